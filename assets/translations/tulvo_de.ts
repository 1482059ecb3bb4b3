<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="LBLExit">
        <source>LBLExit</source>
        <translation>Beenden</translation>
    </message>
    <message id="LBLBack">
        <source>LBLBack</source>
        <translation>Zurück</translation>
    </message>
    <message id="LBLSaveforlater">
        <source>LBLSaveforlater</source>
        <translation>Als Entwurf speichern</translation>
    </message>
    <message id="LBLSaveandnext">
        <source>LBLSaveandnext</source>
        <translation>Speichern &amp; weiter</translation>
    </message>
    <message id="LBLNext">
        <source>LBLNext</source>
        <translation>Weiter</translation>
    </message>
    <message id="LBLWelcometo">
        <source>LBLWelcometo</source>
        <translation>Willkommen bei </translation>
    </message>
    <message id="LBLTulvotitle">
        <source>LBLTulvotitle</source>
        <translation>Brivane Tulvo</translation>
    </message>
    <message id="LBLTULVO">
        <source>LBLTULVO</source>
        <translation>Tulvo</translation>
    </message>
    <message id="LBLPoweredby">
        <source>LBLPoweredby</source>
        <translation>Unterstützt durch</translation>
    </message>
    <message id="LBLSave">
        <source>LBLSave</source>
        <translation>Speichern</translation>
    </message>
    <message id="LBLClear">
        <source>LBLClear</source>
        <translation>Löschen</translation>
    </message>
    <message id="LBLPencolor">
        <source>LBLPencolor</source>
        <translation>Stiftfarbe</translation>
    </message>
    <message id="LBLSignpadtitle">
        <source>LBLSignpadtitle</source>
        <translation>Unterschriftenfeld</translation>
    </message>
    <message id="LBLSignaturebutton">
        <source>LBLSignaturebutton</source>
        <translation>Unterschreiben</translation>
    </message>
    <message id="LBLPassword">
        <source>LBLPassword</source>
        <translation>Passwort</translation>
    </message>
    <message id="LBLDashboard">
        <source>LBLDashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="LBLLogbook">
        <source>LBLLogbook</source>
        <translation>Logbuch</translation>
    </message>
    <message id="LBLDatabase">
        <source>LBLDatabase</source>
        <translation>Datenbank</translation>
    </message>
    <message id="LBLSettings">
        <source>LBLSettings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="LBLLogin">
        <source>LBLLogin</source>
        <translation>Anmelden</translation>
    </message>
    <message id="LBLLogout">
        <source>LBLLogout</source>
        <translation>Abmelden</translation>
    </message>
    <message id="LBLNewqualification">
        <source>LBLNewqualification</source>
        <translation>Qualifizierungsprozess</translation>
    </message>
    <message id="LBLProceed">
        <source>LBLProceed</source>
        <translation>Fortfahren</translation>
    </message>
    <message id="LBLSuccess">
        <source>LBLSuccess</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message id="LBLAlert">
        <source>LBLAlert</source>
        <translation>Achtung!</translation>
    </message>
    <message id="LBLGeneratepdf">
        <source>LBLGeneratepdf</source>
        <translation>PDF erstellen</translation>
    </message>
    <message id="LBLCreatelogbooksucces1">
        <source>LBLCreatelogbooksucces1</source>
        <translation>Logbuch </translation>
    </message>
    <message id="LBLCreatelogbooksucces2">
        <source>LBLCreatelogbooksucces2</source>
        <translation> wurde aktiviert</translation>
    </message>
    <message id="LBLCreatelogbooksucces3">
        <source>LBLCreatelogbooksucces3</source>
        <translation>und ist bereit für die Qualifizierung</translation>
    </message>
    <message id="LBLOkay">
        <source>LBLOkay</source>
        <translation>OK</translation>
    </message>
    <message id="LBLConfirmation">
        <source>LBLConfirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message id="LBLExitconfirmation1">
        <source>LBLExitconfirmation1</source>
        <translation>Der Vorgang wurde nicht gespeichert,</translation>
    </message>
    <message id="LBLExitconfirmation2">
        <source>LBLExitconfirmation2</source>
        <translation>möchten Sie ihn trotzdem verlassen?</translation>
    </message>
    <message id="LBLReviewerssignatureforinstallationqualification">
        <source>LBLReviewerssignatureforinstallationqualification</source>
        <translation>Unterschrift des Prüfers zur Installationsqualifizierung</translation>
    </message>
    <message id="LBLReviewersfirstname">
        <source>LBLReviewersfirstname</source>
        <translation>Vorname des Prüfers</translation>
    </message>
    <message id="LBLEnterthereviewersfirstname">
        <source>LBLEnterthereviewersfirstname</source>
        <translation>Vorname des Prüfers eingeben</translation>
    </message>
    <message id="LBLReviewerslastname">
        <source>LBLReviewerslastname</source>
        <translation>Nachname des Prüfers</translation>
    </message>
    <message id="LBLEnterthereviewerslastname">
        <source>LBLEnterthereviewerslastname</source>
        <translation>Nachname des Prüfers eingeben</translation>
    </message>
    <message id="LBLDesignation">
        <source>LBLDesignation</source>
        <translation>Funktion</translation>
    </message>
    <message id="LBLEnterthedesignationofthereviewer">
        <source>LBLEnterthedesignationofthereviewer</source>
        <translation>Funktion des Prüfers eingeben</translation>
    </message>
    <message id="LBLSignhere">
        <source>LBLSignhere</source>
        <translation>Hier unterschreiben</translation>
    </message>
    <message id="LBLSignature">
        <source>LBLSignature</source>
        <translation>Unterschrift</translation>
    </message>
    <message id="LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures">
        <source>LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures</source>
        <translation>Mit der elektronischen Unterschrift dieses Dokuments stimme ich zu, dass diese
Unterschrift ebenso gültig ist wie eine handschriftliche Unterschrift</translation>
    </message>
    <message id="LBLCancel">
        <source>LBLCancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="LBLSubmit">
        <source>LBLSubmit</source>
        <translation>Senden</translation>
    </message>
    <message id="LBLDone">
        <source>LBLDone</source>
        <translation>Fertig</translation>
    </message>
    <message id="LBLYes">
        <source>LBLYes</source>
        <translation>Ja</translation>
    </message>
    <message id="LBLNo">
        <source>LBLNo</source>
        <translation>Nein</translation>
    </message>
    <message id="LBLNA">
        <source>LBLNA</source>
        <translation>k. A.</translation>
    </message>
    <message id="LBLWithreservations">
        <source>LBLWithreservations</source>
        <translation>Mit Vorbehalt</translation>
    </message>
    <message id="LBLStable">
        <source>LBLStable</source>
        <translation>Stabil</translation>
    </message>
    <message id="LBLVerystable">
        <source>LBLVerystable</source>
        <translation>Sehr stabil</translation>
    </message>
    <message id="LBLUnstable">
        <source>LBLUnstable</source>
        <translation>Instabil</translation>
    </message>
    <message id="LBLVeryunstable">
        <source>LBLVeryunstable</source>
        <translation>Sehr instabil</translation>
    </message>
    <message id="LBLCreatedby">
        <source>LBLCreatedby</source>
        <translation>Erstellt von</translation>
    </message>
    <message id="LBLEnterweighingrange">
        <source>LBLEnterweighingrange</source>
        <translation>Wägebereich eingeben</translation>
    </message>
    <message id="ERREnterweighingrange">
        <source>ERREnterweighingrange</source>
        <translation>Bitte Wägebereich eingeben</translation>
    </message>
    <message id="LBLDaily">
        <source>LBLDaily</source>
        <translation>Täglich</translation>
    </message>
    <message id="LBLWeekly">
        <source>LBLWeekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message id="LBLMonthly">
        <source>LBLMonthly</source>
        <translation>Monatlich</translation>
    </message>
    <message id="LBLYearly">
        <source>LBLYearly</source>
        <translation>Jährlich</translation>
    </message>
    <message id="LBLDatahasbeensavedsuccessfully">
        <source>LBLDatahasbeensavedsuccessfully</source>
        <translation>Die Daten wurden erfolgreich gespeichert</translation>
    </message>
    <message id="LBLPleaseprovideinputfortherequiredfields">
        <source>LBLPleaseprovideinputfortherequiredfields</source>
        <translation>Bitte füllen Sie die Pflichtfelder aus</translation>
    </message>
    <message id="LBLEdit">
        <source>LBLEdit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="LBLDelete">
        <source>LBLDelete</source>
        <translation>Löschen</translation>
    </message>
    <message id="LBLView">
        <source>LBLView</source>
        <translation>Ansehen</translation>
    </message>
    <message id="LBLDate">
        <source>LBLDate</source>
        <translation>Datum</translation>
    </message>
    <message id="LBLCreateddate">
        <source>LBLCreateddate</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message id="LBLQualificationofficer">
        <source>LBLQualificationofficer</source>
        <translation>Qualifizierungsbeauftragter</translation>
    </message>
    <message id="LBLCustomer">
        <source>LBLCustomer</source>
        <translation>Kunde</translation>
    </message>
    <message id="LBLParagraph">
        <source>LBLParagraph</source>
        <translation>Absatz/Seite</translation>
    </message>
    <message id="LBLEnterPage">
        <source>LBLEnterPage</source>
        <translation>Absatz/Seite eingeben</translation>
    </message>
    <message id="ERREnterpage">
        <source>ERREnterpage</source>
        <translation>Bitte Absatz/Seite eingeben</translation>
    </message>
    <message id="LBLDeviationeliminated">
        <source>LBLDeviationeliminated</source>
        <translation>Abweichung behoben</translation>
    </message>
    <message id="ERREnterdeviationeliminated">
        <source>ERREnterdeviationeliminated</source>
        <translation>Bitte geben Sie an, ob die Abweichung behoben wurde</translation>
    </message>
    <message id="LBLCustomerconfirm">
        <source>LBLCustomerconfirm</source>
        <translation>Bestätigung durch den Kunden</translation>
    </message>
    <message id="ERRCustomerconfirm">
        <source>ERRCustomerconfirm</source>
        <translation>Bitte geben Sie an, wie die Abweichung behoben wurde</translation>
    </message>
    <message id="LBLResolvedby">
        <source>LBLResolvedby</source>
        <translation>Behoben durch</translation>
    </message>
    <message id="ERREnterresolvedby">
        <source>ERREnterresolvedby</source>
        <translation>Bitte geben Sie an, wer die Abweichung behoben hat</translation>
    </message>
    <message id="LBLHelpinfo">
        <source>LBLHelpinfo</source>
        <translation>Hilfe</translation>
    </message>
    <message id="LBLMaximize">
        <source>LBLMaximize</source>
        <translation>Maximieren</translation>
    </message>
    <message id="LBLMinimize">
        <source>LBLMinimize</source>
        <translation>Minimieren</translation>
    </message>
    <message id="LBLNomqrecords">
        <source>LBLNomqrecords</source>
        <translation>Es wurden noch keine Wartungsqualifizierungen durchgeführt</translation>
    </message>
    <message id="LBLNorqrecords">
        <source>LBLNorqrecords</source>
        <translation>Es wurden noch keine Reparaturqualifizierungen durchgeführt</translation>
    </message>
    <message id="ERREntertesttitle">
        <source>ERREntertesttitle</source>
        <translation>Bitte Titel der Prüfung eingeben</translation>
    </message>
    <message id="ERREnterperformancestate">
        <source>ERREnterperformancestate</source>
        <translation>Bitte Durchführungsstatus eingeben</translation>
    </message>
    <message id="ERREntercalibratecertificatenum">
        <source>ERREntercalibratecertificatenum</source>
        <translation>Bitte Nummer des Kalibrierscheins eingeben</translation>
    </message>
    <message id="LBLAddmetrologicaltest">
        <source>LBLAddmetrologicaltest</source>
        <translation>Messtechnische Prüfung hinzufügen</translation>
    </message>
    <message id="LBLStatus">
        <source>LBLStatus</source>
        <translation>Status</translation>
    </message>
    <message id="LBLPleaseprovidecertficate">
        <source>LBLPleaseprovidecertficate</source>
        <translation>Bitte USP- &amp; DAkkS-Zertifikat hochladen</translation>
    </message>
    <message id="LBLTestdescription">
        <source>LBLTestdescription</source>
        <translation>Prüfbeschreibung</translation>
    </message>
    <message id="LBLAcceptancecriterion">
        <source>LBLAcceptancecriterion</source>
        <translation>Akzeptanzkriterium</translation>
    </message>
    <message id="LBLMinimuminitialweight">
        <source>LBLMinimuminitialweight</source>
        <translation>Mindesteinwaage</translation>
    </message>
    <message id="LBLDAkkScalibrationcertificateissued">
        <source>LBLDAkkScalibrationcertificateissued</source>
        <translation>DAkkS-Kalibrierschein ausgestellt</translation>
    </message>
    <message id="LBLMeasuringdetermined">
        <source>LBLMeasuringdetermined</source>
        <translation>Messunsicherheit bestimmt</translation>
    </message>
    <message id="LBLTracebilityofbalance">
        <source>LBLTracebilityofbalance</source>
        <translation>Rückführbarkeit der Waage</translation>
    </message>
    <message id="LBLAppliesmeasuringdetermined">
        <source>LBLAppliesmeasuringdetermined</source>
        <translation>Trifft zu: Messunsicherheit bestimmt</translation>
    </message>
    <message id="LBLAppliestracebilityofbalance">
        <source>LBLAppliestracebilityofbalance</source>
        <translation>Trifft zu: Rückführbarkeit der Waage</translation>
    </message>
    <message id="LBLRegister">
        <source>LBLRegister</source>
        <translation>Registrieren</translation>
    </message>
    <message id="LBLClicktosave">
        <source>LBLClicktosave</source>
        <translation>Hier klicken, um die Änderungen zu speichern</translation>
    </message>
    <message id="LBLClicktoedit">
        <source>LBLClicktoedit</source>
        <translation>Hier klicken, um das Feld zu bearbeiten</translation>
    </message>
    <message id="LBLClicktosee">
        <source>LBLClicktosee</source>
        <translation>Hier klicken, um den Änderungsverlauf anzuzeigen</translation>
    </message>
    <message id="LBLAddcomments">
        <source>LBLAddcomments</source>
        <translation>Kommentar hinzufügen</translation>
    </message>
    <message id="Entercomments">
        <source>Entercomments</source>
        <translation>Kommentar eingeben</translation>
    </message>
    <message id="LBLComments">
        <source>LBLComments</source>
        <translation>Kommentare</translation>
    </message>
    <message id="ERREntercomments">
        <source>ERREntercomments</source>
        <translation>Bitte Kommentar eingeben</translation>
    </message>
    <message id="LBLSwitchtoeditmode">
        <source>LBLSwitchtoeditmode</source>
        <translation>In den Bearbeitungsmodus wechseln</translation>
    </message>
    <message id="LBLSwitchtoviewmode">
        <source>LBLSwitchtoviewmode</source>
        <translation>In den Ansichtsmodus wechseln</translation>
    </message>
    <message id="LBLActions">
        <source>LBLActions</source>
        <translation>Aktionen</translation>
    </message>
    <message id="LBLDatepattern">
        <source>LBLDatepattern</source>
        <translation>TT-MM-JJJJ</translation>
    </message>
    <message id="LBLLoading">
        <source>LBLLoading</source>
        <translation>Wird geladen...</translation>
    </message>
    <message id="LBLCLearall">
        <source>LBLCLearall</source>
        <translation>Alle löschen</translation>
    </message>
    <message id="LBLGeneratelogbook">
        <source>LBLGeneratelogbook</source>
        <translation>Logbuch erstellen</translation>
    </message>
    <message id="LBLLanguage">
        <source>LBLLanguage</source>
        <translation>Sprache</translation>
    </message>
    <message id="LBLQualificationstatus">
        <source>LBLQualificationstatus</source>
        <translation>Qualifizierungsstatus</translation>
    </message>
    <message id="LBLThisisrequiredfield">
        <source>LBLThisisrequiredfield</source>
        <translation>Dies ist ein Pflichtfeld</translation>
    </message>
    <message id="LBLProceedonline">
        <source>LBLProceedonline</source>
        <translation>Online fortfahren</translation>
    </message>
    <message id="LBLProceedoffline">
        <source>LBLProceedoffline</source>
        <translation>Offline fortfahren</translation>
    </message>
    <message id="LBLMode">
        <source>LBLMode</source>
        <translation>Modus</translation>
    </message>
    <message id="LBLSynclogbook">
        <source>LBLSynclogbook</source>
        <translation>Logbuch synchronisieren</translation>
    </message>
    <message id="LBLDashboardOffline">
        <source>LBLDashboardOffline</source>
        <translation>Dashboard offline</translation>
    </message>
    <message id="LBLDashboardOnline">
        <source>LBLDashboardOnline</source>
        <translation>Dashboard online</translation>
    </message>
    <message id="LBLApplicationmode">
        <source>LBLApplicationmode</source>
        <translation>Anwendungsmodus</translation>
    </message>
    <message id="ERREnteremailid">
        <source>ERREnteremailid</source>
        <translation>Bitte E-Mail-Adresse eingeben</translation>
    </message>
    <message id="LBLNointernet">
        <source>LBLNointernet</source>
        <translation>Kein Internet verfügbar</translation>
    </message>
    <message id="LBLDatahasbeensync">
        <source>LBLDatahasbeensync</source>
        <translation>Die Daten wurden synchronisiert</translation>
    </message>
    <message id="LBLToThedatabase">
        <source>LBLToThedatabase</source>
        <translation>mit der Datenbank</translation>
    </message>
    <message id="LBLPleaseConnectToTheInternetToSync">
        <source>LBLPleaseConnectToTheInternetToSync</source>
        <translation>bitte verbinden Sie sich zum Synchronisieren mit dem Internet</translation>
    </message>
    <message id="LBLSwitchToOnlineMode">
        <source>LBLSwitchToOnlineMode</source>
        <translation>In den Online-Modus wechseln</translation>
    </message>
    <message id="LBLSwitchToOfflineMode">
        <source>LBLSwitchToOfflineMode</source>
        <translation>In den Offline-Modus wechseln</translation>
    </message>
    <message id="LBLEditMode">
        <source>LBLEditMode</source>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message id="LBLNewValue">
        <source>LBLNewValue</source>
        <translation>Neuer Wert : </translation>
    </message>
    <message id="LBLOldValue">
        <source>LBLOldValue</source>
        <translation>Alter Wert : </translation>
    </message>
    <message id="LBLEditComments">
        <source>LBLEditComments</source>
        <translation>Kommentare : </translation>
    </message>
    <message id="LBLNone">
        <source>LBLNone</source>
        <translation>Keine</translation>
    </message>
    <message id="LBLDataHasBeenChangedSuccessfully">
        <source>LBLDataHasBeenChangedSuccessfully</source>
        <translation>Die Daten wurden erfolgreich geändert</translation>
    </message>
    <message id="LBLErrorwhileChangingTheData">
        <source>LBLErrorwhileChangingTheData</source>
        <translation>Fehler beim Ändern der Daten</translation>
    </message>
    <message id="LBLPleaseConnectToTheInternetToLogin">
        <source>LBLPleaseConnectToTheInternetToLogin</source>
        <translation>bitte verbinden Sie sich zum Anmelden mit dem Internet</translation>
    </message>
    <message id="LBLSomethingWentWrongPleaseContactTheAdministrator">
        <source>LBLSomethingWentWrongPleaseContactTheAdministrator</source>
        <translation>Etwas ist schiefgelaufen! Bitte wenden Sie sich an den Administrator</translation>
    </message>
    <message id="LBLSystemInternalError">
        <source>LBLSystemInternalError</source>
        <translation>Interner Systemfehler, bitte erneut versuchen oder den Administrator kontaktieren</translation>
    </message>
    <message id="LBLInvalidDateFormat">
        <source>LBLInvalidDateFormat</source>
        <translation>Ungültiges Datumsformat (TT-MM-JJJJ)</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDate</source>
        <translation>Bitte das heutige oder ein zukünftiges Datum eingeben</translation>
    </message>
    <message id="LBLPleaseEnterTheCurrentDateOrPreviousDate">
        <source>LBLPleaseEnterTheCurrentDateOrPreviousDate</source>
        <translation>Bitte das heutige oder ein vergangenes Datum eingeben</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate</source>
        <translation>Bitte das heutige oder ein zukünftiges Datum innerhalb eines Jahres ab heute eingeben</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate</source>
        <translation>Bitte das heutige oder ein zukünftiges Datum innerhalb von fünf Jahren ab heute eingeben</translation>
    </message>
    <message id="LBLEnterTheDescription">
        <source>LBLEnterTheDescription</source>
        <translation>Beschreibung eingeben</translation>
    </message>
    <message id="LBLDescription">
        <source>LBLDescription</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="LBLViewsamplelogbook">
        <source>LBLViewsamplelogbook</source>
        <translation>Beispiel-Logbuch ansehen</translation>
    </message>
    <message id="LBLAllowtheusertoviewsamplelogbook">
        <source>LBLAllowtheusertoviewsamplelogbook</source>
        <translation>Dem Benutzer das Ansehen des Beispiel-Logbuchs erlauben</translation>
    </message>
    <message id="LBLNosamplelogbookavailable">
        <source>LBLNosamplelogbookavailable</source>
        <translation>Kein Beispiel-Logbuch verfügbar </translation>
    </message>
    <message id="LBLBasicqualificationsync">
        <source>LBLBasicqualificationsync</source>
        <translation>Synchronisierung der Basisqualifizierung</translation>
    </message>
    <message id="LBLMaintenancequalificationsync">
        <source>LBLMaintenancequalificationsync</source>
        <translation>Synchronisierung der Wartungsqualifizierung</translation>
    </message>
    <message id="LBLRepairqualificationsync">
        <source>LBLRepairqualificationsync</source>
        <translation>Synchronisierung der Reparaturqualifizierung</translation>
    </message>
    <message id="LBLInternetConnectedsuccessfully">
        <source>LBLInternetConnectedsuccessfully</source>
        <translation>Internetverbindung hergestellt</translation>
    </message>
    <message id="LBLNoInternetConnectionAvailable">
        <source>LBLNoInternetConnectionAvailable</source>
        <translation>Keine Internetverbindung verfügbar</translation>
    </message>
    <message id="LBLErrorduringcommunication">
        <source>LBLErrorduringcommunication</source>
        <translation>Fehler bei der Kommunikation</translation>
    </message>
    <message id="LBLSomethingwentwrong">
        <source>LBLSomethingwentwrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message id="LBLPleaseloginagain">
        <source>LBLPleaseloginagain</source>
        <translation>bitte melden Sie sich erneut an</translation>
    </message>
    <message id="LBLInformation">
        <source>LBLInformation</source>
        <translation>Information</translation>
    </message>
    <message id="LBLDataBackupInfoMessage">
        <source>LBLDataBackupInfoMessage</source>
        <translation>Die nicht gespeicherten Daten dieses Schritts wurden wiederhergestellt</translation>
    </message>
    <message id="LBLSessionExpired">
        <source>LBLSessionExpired</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
    <message id="LBLSessionExpiredLoginAgain">
        <source>LBLSessionExpiredLoginAgain</source>
        <translation>Ihre Sitzung ist abgelaufen, bitte melden Sie sich erneut an, um fortzufahren</translation>
    </message>
    <message id="LBLPdfCannotBeShown">
        <source>LBLPdfCannotBeShown</source>
        <translation>Das Dokument kann nicht angezeigt werden: Es ist beschädigt oder keine PDF-Datei.</translation>
    </message>
    <message id="LBLDiskFull">
        <source>LBLDiskFull</source>
        <translation>Der Datenträger ist voll: Die Daten konnten nicht gespeichert werden. Bitte geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message id="LBLServerCertificateNotTrusted">
        <source>LBLServerCertificateNotTrusted</source>
        <translation>Das Zertifikat des Servers ist nicht vertrauenswürdig: Die Verbindung wurde abgelehnt und es wurde nichts gesendet. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message id="LBLFileSavedNoProgramToOpen">
        <source>LBLFileSavedNoProgramToOpen</source>
        <translation>Die Datei wurde als %1 gespeichert, aber kein Programm auf diesem Computer konnte sie öffnen.</translation>
    </message>
    <message id="LBLFileTooLargeToAttach">
        <source>LBLFileTooLargeToAttach</source>
        <translation>Die Datei %1 ist größer als %2 MB und kann nicht angehängt werden.</translation>
    </message>
    <message id="LBLLocalDataKeyMissing">
        <source>LBLLocalDataKeyMissing</source>
        <translation>Die Offline-Daten auf diesem Computer können nicht gelesen werden: Ihr Schlüssel fehlt im sicheren Speicher.</translation>
    </message>
    <message id="LBLLocalDataKeyMissingDetail">
        <source>LBLLocalDataKeyMissingDetail</source>
        <translation>Es wurde nichts geändert oder gelöscht. Sie können online weiterarbeiten; die Offline-Arbeit ist wieder verfügbar, sobald der Schlüssel wiederhergestellt ist.</translation>
    </message>
    <message id="LBLProgramNotLoaded">
        <source>LBLProgramNotLoaded</source>
        <translation>Tulvo konnte nicht vollständig geladen werden: %1</translation>
    </message>
    <message id="LBLNotavailableyet">
        <source>LBLNotavailableyet</source>
        <translation>Diese Qualifizierung ist noch nicht verfügbar</translation>
    </message>
    <message id="LBLProgramAlreadyRunning">
        <source>LBLProgramAlreadyRunning</source>
        <translation>Tulvo läuft für diesen Benutzer bereits. Verwenden Sie das geöffnete Fenster.</translation>
    </message>
    <message id="LBLSyncNotAccepted">
        <source>LBLSyncNotAccepted</source>
        <translation>Der Server hat diese Übertragung nicht angenommen.</translation>
    </message>
    <message id="LogBook.LBLCreatenewqualification">
        <source>LogBook.LBLCreatenewqualification</source>
        <translation>Neue Qualifizierung anlegen</translation>
    </message>
    <message id="LogBook.LBLLogbookstart">
        <source>LogBook.LBLLogbookstart</source>
        <translation>Logbuch-Start</translation>
    </message>
    <message id="LogBook.LBLDocumentinformation">
        <source>LogBook.LBLDocumentinformation</source>
        <translation>Dokumentinformationen</translation>
    </message>
    <message id="LogBook.LBLEquipmentmanufacturername">
        <source>LogBook.LBLEquipmentmanufacturername</source>
        <translation>Name des Geräteherstellers</translation>
    </message>
    <message id="LogBook.LBLEnterEquipmentmanufacturername">
        <source>LogBook.LBLEnterEquipmentmanufacturername</source>
        <translation>Namen des Geräteherstellers eingeben</translation>
    </message>
    <message id="LogBook.ERREnterequipmentmanufacturername">
        <source>LogBook.ERREnterequipmentmanufacturername</source>
        <translation>Bitte Namen des Herstellers eingeben</translation>
    </message>
    <message id="LogBook.LBLEquipmenttype">
        <source>LogBook.LBLEquipmenttype</source>
        <translation>Gerätetyp</translation>
    </message>
    <message id="LogBook.LBLEnterEquipmenttype">
        <source>LogBook.LBLEnterEquipmenttype</source>
        <translation>Gerätetyp eingeben</translation>
    </message>
    <message id="LogBook.ERREnterequipmenttype">
        <source>LogBook.ERREnterequipmenttype</source>
        <translation>Bitte Gerätetyp eingeben</translation>
    </message>
    <message id="LogBook.LBLModel">
        <source>LogBook.LBLModel</source>
        <translation>Modell</translation>
    </message>
    <message id="LogBook.LBLEnterModel">
        <source>LogBook.LBLEnterModel</source>
        <translation>Modell eingeben</translation>
    </message>
    <message id="LogBook.ERREnterModel">
        <source>LogBook.ERREnterModel</source>
        <translation>Bitte Modell eingeben</translation>
    </message>
    <message id="LogBook.LBLEquipmentserialnumber">
        <source>LogBook.LBLEquipmentserialnumber</source>
        <translation>Seriennummer des Geräts</translation>
    </message>
    <message id="LogBook.LBLEnterequipmentserialnumber">
        <source>LogBook.LBLEnterequipmentserialnumber</source>
        <translation>Seriennummer des Geräts eingeben</translation>
    </message>
    <message id="LogBook.ERREnterequipmentserialnumber">
        <source>LogBook.ERREnterequipmentserialnumber</source>
        <translation>Bitte Seriennummer des Geräts eingeben</translation>
    </message>
    <message id="LogBook.LBLInventorynumber">
        <source>LogBook.LBLInventorynumber</source>
        <translation>Inventarnummer</translation>
    </message>
    <message id="LogBook.LBLEnterInventorynumber">
        <source>LogBook.LBLEnterInventorynumber</source>
        <translation>Inventarnummer eingeben</translation>
    </message>
    <message id="LogBook.ERREnterinventorynumber">
        <source>LogBook.ERREnterinventorynumber</source>
        <translation>Bitte Inventarnummer eingeben</translation>
    </message>
    <message id="LogBook.LBLCompanyname">
        <source>LogBook.LBLCompanyname</source>
        <translation>Firmenname</translation>
    </message>
    <message id="LogBook.LBLEnterCompanyname">
        <source>LogBook.LBLEnterCompanyname</source>
        <translation>Firmennamen eingeben</translation>
    </message>
    <message id="LogBook.ERREntercompanyname">
        <source>LogBook.ERREntercompanyname</source>
        <translation>Bitte Firmennamen eingeben</translation>
    </message>
    <message id="LogBook.LBLCompanyemailid">
        <source>LogBook.LBLCompanyemailid</source>
        <translation>E-Mail-Adresse der Firma</translation>
    </message>
    <message id="LogBook.LBLEnterCompanyemailid">
        <source>LogBook.LBLEnterCompanyemailid</source>
        <translation>E-Mail-Adresse der Firma eingeben</translation>
    </message>
    <message id="LogBook.ERREntercompanyemailid">
        <source>LogBook.ERREntercompanyemailid</source>
        <translation>Bitte E-Mail-Adresse der Firma eingeben</translation>
    </message>
    <message id="LogBook.ERRInvalidemail">
        <source>LogBook.ERRInvalidemail</source>
        <translation>Bitte gültige E-Mail-Adresse eingeben</translation>
    </message>
    <message id="LogBook.LBLForerunnerlogbooknumber">
        <source>LogBook.LBLForerunnerlogbooknumber</source>
        <translation>Nummer des Vorgänger-Logbuchs</translation>
    </message>
    <message id="LogBook.LBLEnterForerunnerlogbooknumber">
        <source>LogBook.LBLEnterForerunnerlogbooknumber</source>
        <translation>Nummer des Vorgänger-Logbuchs eingeben</translation>
    </message>
    <message id="LogBook.ERREnterforerunnerlogbooknumber">
        <source>LogBook.ERREnterforerunnerlogbooknumber</source>
        <translation>Bitte Nummer des Vorgänger-Logbuchs eingeben</translation>
    </message>
    <message id="LogBook.LBLSubsequentlogbooknumber">
        <source>LogBook.LBLSubsequentlogbooknumber</source>
        <translation>Nummer des Nachfolger-Logbuchs</translation>
    </message>
    <message id="LogBook.LBLEnterSubsequentlogbooknumber">
        <source>LogBook.LBLEnterSubsequentlogbooknumber</source>
        <translation>Nummer des Nachfolger-Logbuchs eingeben</translation>
    </message>
    <message id="LogBook.ERREntersubsequentlogbooknumber">
        <source>LogBook.ERREntersubsequentlogbooknumber</source>
        <translation>Bitte Nummer des Nachfolger-Logbuchs eingeben</translation>
    </message>
    <message id="LogBook.LBLConnectedaccessories">
        <source>LogBook.LBLConnectedaccessories</source>
        <translation>Angeschlossenes Zubehör</translation>
    </message>
    <message id="LogBook.LBLEnterConnectedaccessories">
        <source>LogBook.LBLEnterConnectedaccessories</source>
        <translation>Angeschlossenes Zubehör eingeben</translation>
    </message>
    <message id="LogBook.LBLUploadservicecontract">
        <source>LogBook.LBLUploadservicecontract</source>
        <translation>Servicevertrag hochladen</translation>
    </message>
    <message id="LogBook.LBLUploadyourservicecontract">
        <source>LogBook.LBLUploadyourservicecontract</source>
        <translation>Laden Sie Ihren Servicevertrag hoch</translation>
    </message>
    <message id="LogBook.LBLServicecontract">
        <source>LogBook.LBLServicecontract</source>
        <translation>Servicevertrag</translation>
    </message>
    <message id="LogBook.LBLEnterServicecontract">
        <source>LogBook.LBLEnterServicecontract</source>
        <translation>Servicevertrag eingeben</translation>
    </message>
    <message id="LogBook.LBLServicetelephonenumber">
        <source>LogBook.LBLServicetelephonenumber</source>
        <translation>Telefonnummer des Service</translation>
    </message>
    <message id="LogBook.LBLEnterServicetelephonenumber">
        <source>LogBook.LBLEnterServicetelephonenumber</source>
        <translation>Telefonnummer des Service eingeben</translation>
    </message>
    <message id="LogBook.LBLEquipmentdetails">
        <source>LogBook.LBLEquipmentdetails</source>
        <translation>Gerätedaten</translation>
    </message>
    <message id="LogBook.LBLVerifieddevice">
        <source>LogBook.LBLVerifieddevice</source>
        <translation>Geeichtes Gerät</translation>
    </message>
    <message id="LogBook.LBLDevicetype">
        <source>LogBook.LBLDevicetype</source>
        <translation>Art des Wägegeräts</translation>
    </message>
    <message id="LogBook.ERRDevicetype">
        <source>LogBook.ERRDevicetype</source>
        <translation>Bitte Art des Wägegeräts angeben</translation>
    </message>
    <message id="LogBook.LBLSinglerangedevice">
        <source>LogBook.LBLSinglerangedevice</source>
        <translation>Einbereichswaage</translation>
    </message>
    <message id="LogBook.LBLMultirangedevice">
        <source>LogBook.LBLMultirangedevice</source>
        <translation>Mehrbereichswaage</translation>
    </message>
    <message id="LogBook.LBLMultiintervaldevice">
        <source>LogBook.LBLMultiintervaldevice</source>
        <translation>Mehrteilungswaage</translation>
    </message>
    <message id="LogBook.LBLInstallationdate">
        <source>LogBook.LBLInstallationdate</source>
        <translation>Installationsdatum</translation>
    </message>
    <message id="LogBook.ERREnterinstallationdate">
        <source>LogBook.ERREnterinstallationdate</source>
        <translation>Bitte Installationsdatum eingeben</translation>
    </message>
    <message id="LogBook.LBLDateofputtingoutofservice">
        <source>LogBook.LBLDateofputtingoutofservice</source>
        <translation>Datum der Außerbetriebnahme</translation>
    </message>
    <message id="LogBook.ERREnterdateofputtingoutofservice">
        <source>LogBook.ERREnterdateofputtingoutofservice</source>
        <translation>Bitte Datum der Außerbetriebnahme eingeben</translation>
    </message>
    <message id="LogBook.LBLDesignqualification">
        <source>LogBook.LBLDesignqualification</source>
        <translation>Design­qualifizierung</translation>
    </message>
    <message id="LogBook.LBLInstallationqualification">
        <source>LogBook.LBLInstallationqualification</source>
        <translation>Installations­qualifizierung</translation>
    </message>
    <message id="LogBook.LBLOperationqualification">
        <source>LogBook.LBLOperationqualification</source>
        <translation>Funktions­qualifizierung</translation>
    </message>
    <message id="LogBook.LBLPerformancequalification">
        <source>LogBook.LBLPerformancequalification</source>
        <translation>Leistungs­qualifizierung</translation>
    </message>
    <message id="LogBook.LBLRoutinecheck">
        <source>LogBook.LBLRoutinecheck</source>
        <translation>Routine­prüfung</translation>
    </message>
    <message id="LogBook.LBLMaintenancequalification">
        <source>LogBook.LBLMaintenancequalification</source>
        <translation>Wartungs­qualifizierung</translation>
    </message>
    <message id="LogBook.LBLRepairqualification">
        <source>LogBook.LBLRepairqualification</source>
        <translation>Reparatur­qualifizierung</translation>
    </message>
    <message id="LogBook.LBLQualificationsReport">
        <source>LogBook.LBLQualificationsReport</source>
        <translation>Qualifizierungs­bericht</translation>
    </message>
    <message id="LogBook.LBLCreatenewlogbook">
        <source>LogBook.LBLCreatenewlogbook</source>
        <translation>Neues Logbuch anlegen</translation>
    </message>
    <message id="LogBook.LBLAdddevicedetails">
        <source>LogBook.LBLAdddevicedetails</source>
        <translation>Gerätedaten hinzufügen</translation>
    </message>
    <message id="LogBook.LBLAdddivision">
        <source>LogBook.LBLAdddivision</source>
        <translation>Bereich hinzufügen</translation>
    </message>
    <message id="LogBook.LBLAddconnectedaccessories">
        <source>LogBook.LBLAddconnectedaccessories</source>
        <translation>Angeschlossenes Zubehör hinzufügen</translation>
    </message>
    <message id="LogBook.LBLAccessoryname">
        <source>LogBook.LBLAccessoryname</source>
        <translation>Zubehörname</translation>
    </message>
    <message id="LogBook.LBLEnteraccessoryname">
        <source>LogBook.LBLEnteraccessoryname</source>
        <translation>Zubehörname eingeben</translation>
    </message>
    <message id="LogBook.ERREnteraccessoryname">
        <source>LogBook.ERREnteraccessoryname</source>
        <translation>Bitte Zubehörname eingeben</translation>
    </message>
    <message id="LogBook.LBLAddaccessories">
        <source>LogBook.LBLAddaccessories</source>
        <translation>Zubehör hinzufügen</translation>
    </message>
    <message id="LogBook.LBLWeighingrange">
        <source>LogBook.LBLWeighingrange</source>
        <translation>Wägebereich</translation>
    </message>
    <message id="LogBook.LBLEnterweighingrange">
        <source>LogBook.LBLEnterweighingrange</source>
        <translation>Wägebereich eingeben</translation>
    </message>
    <message id="LogBook.ERREnterweighingrange">
        <source>LogBook.ERREnterweighingrange</source>
        <translation>Bitte Wägebereich eingeben</translation>
    </message>
    <message id="LogBook.LBLScaleinterval">
        <source>LogBook.LBLScaleinterval</source>
        <translation>Teilungswert</translation>
    </message>
    <message id="LogBook.LBLEnterscaleinterval">
        <source>LogBook.LBLEnterscaleinterval</source>
        <translation>Teilungswert eingeben</translation>
    </message>
    <message id="LogBook.ERREnterscaleinterval">
        <source>LogBook.ERREnterscaleinterval</source>
        <translation>Bitte Teilungswert eingeben</translation>
    </message>
    <message id="LogBook.LBLVerficationvalue">
        <source>LogBook.LBLVerficationvalue</source>
        <translation>Eichwert</translation>
    </message>
    <message id="LogBook.LBLEnterverficationvalue">
        <source>LogBook.LBLEnterverficationvalue</source>
        <translation>Eichwert eingeben</translation>
    </message>
    <message id="LogBook.ERREnterverficationvalue">
        <source>LogBook.ERREnterverficationvalue</source>
        <translation>Bitte Eichwert eingeben</translation>
    </message>
    <message id="LogBook.LBLMinimumvalue">
        <source>LogBook.LBLMinimumvalue</source>
        <translation>Mindestlast</translation>
    </message>
    <message id="LogBook.LBLEnterminimumvalue">
        <source>LogBook.LBLEnterminimumvalue</source>
        <translation>Mindestlast eingeben</translation>
    </message>
    <message id="LogBook.ERREnterminimumvalue">
        <source>LogBook.ERREnterminimumvalue</source>
        <translation>Bitte Mindestlast eingeben</translation>
    </message>
    <message id="LogBook.LBLOperatinginstructionsmanagedby">
        <source>LogBook.LBLOperatinginstructionsmanagedby</source>
        <translation>Betriebsanleitung verwaltet von</translation>
    </message>
    <message id="LogBook.LBLEnterOperatinginstructionsmanagedby">
        <source>LogBook.LBLEnterOperatinginstructionsmanagedby</source>
        <translation>Verwalter der Betriebsanleitung eingeben</translation>
    </message>
    <message id="LogBook.ERROperatinginstructionsmanagedby">
        <source>LogBook.ERROperatinginstructionsmanagedby</source>
        <translation>Bitte angeben, wer die Betriebsanleitung verwaltet</translation>
    </message>
    <message id="LogBook.LBLDependentChangesComment">
        <source>LogBook.LBLDependentChangesComment</source>
        <translation>Zusammen mit einem abhängigen Feld geändert</translation>
    </message>
    <message id="LogBook.ERRAccessorynamesemicolon">
        <source>LogBook.ERRAccessorynamesemicolon</source>
        <translation>Ein Zubehörname darf kein ";" enthalten</translation>
    </message>
    <message id="LogBook.ERRChoosemanufacturerfromlist">
        <source>LogBook.ERRChoosemanufacturerfromlist</source>
        <translation>Bitte den Hersteller aus der Liste auswählen</translation>
    </message>
    <message id="Login.LBLWelcometo">
        <source>Login.LBLWelcometo</source>
        <translation>Willkommen bei </translation>
    </message>
    <message id="Login.LBLTulvotitle">
        <source>Login.LBLTulvotitle</source>
        <translation>Brivane Tulvo</translation>
    </message>
    <message id="Login.LBLTULVO">
        <source>Login.LBLTULVO</source>
        <translation>Tulvo</translation>
    </message>
    <message id="Login.LBLPoweredby">
        <source>Login.LBLPoweredby</source>
        <translation>Angetrieben durch </translation>
    </message>
    <message id="Login.LBLLogin">
        <source>Login.LBLLogin</source>
        <translation>Anmelden</translation>
    </message>
    <message id="Login.LBLPassword">
        <source>Login.LBLPassword</source>
        <translation>Passwort</translation>
    </message>
    <message id="Login.LBLEnglish">
        <source>Login.LBLEnglish</source>
        <translation>Englisch</translation>
    </message>
    <message id="Login.LBLDeutsch">
        <source>Login.LBLDeutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message id="Login.LBLEspanol">
        <source>Login.LBLEspanol</source>
        <translation>Spanisch</translation>
    </message>
    <message id="Login.LBLItaliano">
        <source>Login.LBLItaliano</source>
        <translation>Italienisch</translation>
    </message>
    <message id="Login.LBLFrancais">
        <source>Login.LBLFrancais</source>
        <translation>Französisch</translation>
    </message>
    <message id="Login.LBLBuildversion">
        <source>Login.LBLBuildversion</source>
        <translation>Version</translation>
    </message>
    <message id="Login.LBLHandcrafted">
        <source>Login.LBLHandcrafted</source>
        <translation>Entwickelt von Quorbitane</translation>
    </message>
    <message id="Login.LBLEnterusernameandpassword">
        <source>Login.LBLEnterusernameandpassword</source>
        <translation>Geben Sie Benutzername und Passwort ein, um fortzufahren</translation>
    </message>
    <message id="Login.LBLWeighingrange">
        <source>Login.LBLWeighingrange</source>
        <translation>Wägebereich</translation>
    </message>
    <message id="Login.LBLScaleinterval">
        <source>Login.LBLScaleinterval</source>
        <translation>Teilungswert</translation>
    </message>
    <message id="Login.LBLEnterscaleinterval">
        <source>Login.LBLEnterscaleinterval</source>
        <translation>Teilungswert eingeben</translation>
    </message>
    <message id="Login.ERREnterscaleinterval">
        <source>Login.ERREnterscaleinterval</source>
        <translation>Bitte Teilungswert eingeben</translation>
    </message>
    <message id="Login.LBLVerficationvalue">
        <source>Login.LBLVerficationvalue</source>
        <translation>Eichwert</translation>
    </message>
    <message id="Login.LBLEnterverficationvalue">
        <source>Login.LBLEnterverficationvalue</source>
        <translation>Eichwert eingeben</translation>
    </message>
    <message id="Login.ERREnterverficationvalue">
        <source>Login.ERREnterverficationvalue</source>
        <translation>Bitte Eichwert eingeben</translation>
    </message>
    <message id="Login.LBLMinimumvalue">
        <source>Login.LBLMinimumvalue</source>
        <translation>Mindestlast</translation>
    </message>
    <message id="Login.LBLEnterminimumvalue">
        <source>Login.LBLEnterminimumvalue</source>
        <translation>Mindestlast eingeben</translation>
    </message>
    <message id="Login.ERREnterminimumvalue">
        <source>Login.ERREnterminimumvalue</source>
        <translation>Bitte Mindestlast eingeben</translation>
    </message>
    <message id="Login.LBLAdddevicedetails">
        <source>Login.LBLAdddevicedetails</source>
        <translation>Gerätedaten hinzufügen</translation>
    </message>
    <message id="Login.LBLAdddivision">
        <source>Login.LBLAdddivision</source>
        <translation>Bereich hinzufügen</translation>
    </message>
    <message id="Login.LBLAddconnectedaccessories">
        <source>Login.LBLAddconnectedaccessories</source>
        <translation>Angeschlossenes Zubehör hinzufügen</translation>
    </message>
    <message id="Login.LBLAccessoryname">
        <source>Login.LBLAccessoryname</source>
        <translation>Zubehörname</translation>
    </message>
    <message id="Login.LBLEnteraccessoryname">
        <source>Login.LBLEnteraccessoryname</source>
        <translation>Zubehörname eingeben</translation>
    </message>
    <message id="Login.ERREnteraccessoryname">
        <source>Login.ERREnteraccessoryname</source>
        <translation>Bitte Zubehörname eingeben</translation>
    </message>
    <message id="Login.LBLAddaccessories">
        <source>Login.LBLAddaccessories</source>
        <translation>Zubehör hinzufügen</translation>
    </message>
    <message id="Login.LBLReviewerssignatureforinstallationqualification">
        <source>Login.LBLReviewerssignatureforinstallationqualification</source>
        <translation>Unterschrift des Prüfers zur Installationsqualifizierung</translation>
    </message>
    <message id="Login.LBLUsername">
        <source>Login.LBLUsername</source>
        <translation>Benutzername</translation>
    </message>
    <message id="Login.ERREnterusername">
        <source>Login.ERREnterusername</source>
        <translation>Bitte Benutzernamen eingeben</translation>
    </message>
    <message id="Login.ERREnterpassword">
        <source>Login.ERREnterpassword</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message id="Login.ERRInvaliduser">
        <source>Login.ERRInvaliduser</source>
        <translation>Ungültiger Benutzername oder ungültiges Passwort</translation>
    </message>
    <message id="Login.ERRRestricteduser">
        <source>Login.ERRRestricteduser</source>
        <translation>Qualifikationsstufe des Benutzers eingeschränkt. Bitte wenden Sie sich an den Administrator.</translation>
    </message>
    <message id="Login.ERRUnauthorized">
        <source>Login.ERRUnauthorized</source>
        <translation>Unberechtigter Zugriff. Bitte wenden Sie sich an den Administrator.</translation>
    </message>
    <message id="dashboard.LBLLogbookno">
        <source>dashboard.LBLLogbookno</source>
        <translation>Logbuch-Nr.</translation>
    </message>
    <message id="dashboard.LBLEquipment">
        <source>dashboard.LBLEquipment</source>
        <translation>Gerät</translation>
    </message>
    <message id="dashboard.LBLCreatelogbook">
        <source>dashboard.LBLCreatelogbook</source>
        <translation>Logbuch anlegen</translation>
    </message>
    <message id="dashboard.LBLSearch">
        <source>dashboard.LBLSearch</source>
        <translation>Suchen</translation>
    </message>
    <message id="dashboard.LBLAll">
        <source>dashboard.LBLAll</source>
        <translation>Alle</translation>
    </message>
    <message id="dashboard.LBLInprogress">
        <source>dashboard.LBLInprogress</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message id="dashboard.LBLCompleted">
        <source>dashboard.LBLCompleted</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message id="dashboard.LBLExport">
        <source>dashboard.LBLExport</source>
        <translation>Exportieren</translation>
    </message>
    <message id="dashboard.LBLNorecords">
        <source>dashboard.LBLNorecords</source>
        <translation>Keine Einträge gefunden</translation>
    </message>
    <message id="dashboard.LBLEmailid">
        <source>dashboard.LBLEmailid</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message id="dashboard.LBLEnteremailid">
        <source>dashboard.LBLEnteremailid</source>
        <translation> E-Mail-Adressen eingeben</translation>
    </message>
    <message id="dashboard.LBLSendlogbook">
        <source>dashboard.LBLSendlogbook</source>
        <translation>Qualifizierungsbericht als PDF senden</translation>
    </message>
    <message id="dashboard.LBLEmailsuccess">
        <source>dashboard.LBLEmailsuccess</source>
        <translation>E-Mail erfolgreich gesendet</translation>
    </message>
    <message id="dashboard.LBLEmailfailiure">
        <source>dashboard.LBLEmailfailiure</source>
        <translation>Fehler beim Senden der E-Mail</translation>
    </message>
    <message id="dashboard.LBLKindlyuse">
        <source>dashboard.LBLKindlyuse</source>
        <translation>Bitte verwenden Sie ";" als Trennzeichen, um die Qualifizierung an mehrere Empfänger zu senden.</translation>
    </message>
    <message id="dashboard.LBLMaintenanceDue">
        <source>dashboard.LBLMaintenanceDue</source>
        <translation>Wartung fällig</translation>
    </message>
    <message id="dashboard.LBLViewLogbook">
        <source>dashboard.LBLViewLogbook</source>
        <translation>Logbuch ansehen</translation>
    </message>
    <message id="dashboard.LBLOnline">
        <source>dashboard.LBLOnline</source>
        <translation>Online</translation>
    </message>
    <message id="dashboard.LBLOffline">
        <source>dashboard.LBLOffline</source>
        <translation>Offline</translation>
    </message>
    <message id="dashboard.LBLRowsPerPage">
        <source>dashboard.LBLRowsPerPage</source>
        <translation>Zeilen pro Seite</translation>
    </message>
    <message id="dashboard.LBLAreYouSureThatYouWantToDelete">
        <source>dashboard.LBLAreYouSureThatYouWantToDelete</source>
        <translation>Möchten Sie wirklich löschen</translation>
    </message>
    <message id="dashboard.LBLSampleLogbookAlert1">
        <source>dashboard.LBLSampleLogbookAlert1</source>
        <translation>Zu Ihrer Information: Das Beispiel-Logbuch ist</translation>
    </message>
    <message id="dashboard.LBLSampleLogbookAlert2">
        <source>dashboard.LBLSampleLogbookAlert2</source>
        <translation>im Bereich Einstellungen verfügbar</translation>
    </message>
    <message id="dashboard.LBLBasicQualificationSync">
        <source>dashboard.LBLBasicQualificationSync</source>
        <translation>Synchronisierung der Basisqualifizierung</translation>
    </message>
    <message id="dashboard.LBLClose">
        <source>dashboard.LBLClose</source>
        <translation>Schließen</translation>
    </message>
    <message id="dashboard.LBLQualificationofficer">
        <source>dashboard.LBLQualificationofficer</source>
        <translation>Qualifizierungs­beauftragter</translation>
    </message>
    <message id="dashboard.LBLCreateddate">
        <source>dashboard.LBLCreateddate</source>
        <translation>Erstellungs­datum</translation>
    </message>
    <message id="dashboard.LBLUnreadableOfflineLogbooks">
        <source>dashboard.LBLUnreadableOfflineLogbooks</source>
        <translation>Offline gespeicherte Logbücher, die nicht gelesen werden konnten und nicht aufgeführt sind: %1</translation>
    </message>
    <message id="dashboard.LBLResetRefusedAfterUpload">
        <source>dashboard.LBLResetRefusedAfterUpload</source>
        <translation>Dieses Logbuch kann nicht zurückgesetzt werden: Ein Teil davon ist bereits auf den Server hochgeladen. Schließen Sie zuerst das Hochladen ab.</translation>
    </message>
    <message id="dq.LBLDescriptionstep1">
        <source>dq.LBLDescriptionstep1</source>
        <translation>Beschreibung der geplanten Anwendung</translation>
    </message>
    <message id="dq.LBLEnterdescriptionstep1">
        <source>dq.LBLEnterdescriptionstep1</source>
        <translation>Beschreibung der geplanten Anwendung eingeben</translation>
    </message>
    <message id="dq.LBLPleaseprovidedescriptionstep1">
        <source>dq.LBLPleaseprovidedescriptionstep1</source>
        <translation>Bitte geben Sie die Beschreibung der geplanten Anwendung an</translation>
    </message>
    <message id="dq.LBLSignature">
        <source>dq.LBLSignature</source>
        <translation>Unterschrift</translation>
    </message>
    <message id="dq.LBLAddCalibrate">
        <source>dq.LBLAddCalibrate</source>
        <translation>Kalibriermethode hinzufügen</translation>
    </message>
    <message id="dq.LBLCalibrate">
        <source>dq.LBLCalibrate</source>
        <translation>Kalibriermethode</translation>
    </message>
    <message id="dq.LBLEnterthecalibrate">
        <source>dq.LBLEnterthecalibrate</source>
        <translation>Kalibriermethode eingeben</translation>
    </message>
    <message id="dq.LBLAccessories">
        <source>dq.LBLAccessories</source>
        <translation>Zubehör</translation>
    </message>
    <message id="dq.LBLEntertheequipmentmanufacturer">
        <source>dq.LBLEntertheequipmentmanufacturer</source>
        <translation>Gerätehersteller eingeben</translation>
    </message>
    <message id="dq.LBLEquipmentmanufacturername">
        <source>dq.LBLEquipmentmanufacturername</source>
        <translation>Name des Geräteherstellers</translation>
    </message>
    <message id="dq.LBLModelEquipmenttype">
        <source>dq.LBLModelEquipmenttype</source>
        <translation>Modell / Gerätetyp</translation>
    </message>
    <message id="dq.LBLEquipmentweighingplatform">
        <source>dq.LBLEquipmentweighingplatform</source>
        <translation>Wägeplattform</translation>
    </message>
    <message id="dq.LBLAddAccessories">
        <source>dq.LBLAddAccessories</source>
        <translation>Zubehör hinzufügen</translation>
    </message>
    <message id="dq.LBLEnteryourremarks">
        <source>dq.LBLEnteryourremarks</source>
        <translation>Bemerkungen eingeben</translation>
    </message>
    <message id="dq.LBLServicetype">
        <source>dq.LBLServicetype</source>
        <translation>Serviceart</translation>
    </message>
    <message id="dq.LBLEnterservicetype">
        <source>dq.LBLEnterservicetype</source>
        <translation>Serviceart eingeben</translation>
    </message>
    <message id="dq.LBLChooseyourserviceprovider">
        <source>dq.LBLChooseyourserviceprovider</source>
        <translation>Erforderliche Leistungen und Anwendungen auswählen</translation>
    </message>
    <message id="dq.LBLOnsitetestservice">
        <source>dq.LBLOnsitetestservice</source>
        <translation>Prüfservice vor Ort</translation>
    </message>
    <message id="dq.LBLEquipmentQualification">
        <source>dq.LBLEquipmentQualification</source>
        <translation>Gerätequalifizierung</translation>
    </message>
    <message id="dq.LBLEquipmentMaintenanceContracts">
        <source>dq.LBLEquipmentMaintenanceContracts</source>
        <translation>Gerätewartung und Wartungsverträge</translation>
    </message>
    <message id="dq.LBLIssueOfDaaks">
        <source>dq.LBLIssueOfDaaks</source>
        <translation>Ausstellung von DAkkS-Kalibrierscheinen</translation>
    </message>
    <message id="dq.LBLDeterminationUSP">
        <source>dq.LBLDeterminationUSP</source>
        <translation>Bestimmung der Mindesteinwaage nach USP</translation>
    </message>
    <message id="dq.LBLEmergencyservice">
        <source>dq.LBLEmergencyservice</source>
        <translation>Notdienst</translation>
    </message>
    <message id="dq.LBLBriefingequipments">
        <source>dq.LBLBriefingequipments</source>
        <translation>Einweisung der Anwender in das Gerät</translation>
    </message>
    <message id="dq.LBLSharepartslistsincludingprice">
        <source>dq.LBLSharepartslistsincludingprice</source>
        <translation>Ersatzteillisten mit Preisen</translation>
    </message>
    <message id="dq.LBLDeterminationofminimuminitialweightPH">
        <source>dq.LBLDeterminationofminimuminitialweightPH</source>
        <translation>Bestimmung der Mindesteinwaage nach Ph. Eur.</translation>
    </message>
    <message id="dq.LBLProvisionLoanUnits">
        <source>dq.LBLProvisionLoanUnits</source>
        <translation>Bereitstellung von Leihgeräten</translation>
    </message>
    <message id="dq.LBLOtherServicesTypes">
        <source>dq.LBLOtherServicesTypes</source>
        <translation>Weitere Servicearten</translation>
    </message>
    <message id="dq.LBLAddservicestypes">
        <source>dq.LBLAddservicestypes</source>
        <translation>Servicearten hinzufügen</translation>
    </message>
    <message id="dq.LBLChooseyourtypedocumentations">
        <source>dq.LBLChooseyourtypedocumentations</source>
        <translation>Arten der Dokumentation auswählen</translation>
    </message>
    <message id="dq.LBLDakkScalibrationcertificates">
        <source>dq.LBLDakkScalibrationcertificates</source>
        <translation>DAkkS-Kalibrierscheine</translation>
    </message>
    <message id="dq.LBLQualification">
        <source>dq.LBLQualification</source>
        <translation>Qualifizierung</translation>
    </message>
    <message id="dq.LBLCEmarking">
        <source>dq.LBLCEmarking</source>
        <translation>CE-Kennzeichnung</translation>
    </message>
    <message id="dq.LBLQualificationdocuments">
        <source>dq.LBLQualificationdocuments</source>
        <translation>Qualifizierungsdokumente</translation>
    </message>
    <message id="dq.LBLOtherDocumentations">
        <source>dq.LBLOtherDocumentations</source>
        <translation>Weitere Dokumentation</translation>
    </message>
    <message id="dq.LBLAdddocumentations">
        <source>dq.LBLAdddocumentations</source>
        <translation>Dokumentation hinzufügen</translation>
    </message>
    <message id="dq.LBLDocumenttype">
        <source>dq.LBLDocumenttype</source>
        <translation>Dokumentart</translation>
    </message>
    <message id="dq.LBLEnterthedocumenttype">
        <source>dq.LBLEnterthedocumenttype</source>
        <translation>Dokumentart eingeben</translation>
    </message>
    <message id="dq.LBLApplicationName">
        <source>dq.LBLApplicationName</source>
        <translation>Name der Anwendung</translation>
    </message>
    <message id="dq.LBLEntertheapplicationname">
        <source>dq.LBLEntertheapplicationname</source>
        <translation>Name der Anwendung eingeben</translation>
    </message>
    <message id="dq.LBLAdjustment">
        <source>dq.LBLAdjustment</source>
        <translation>Justierung</translation>
    </message>
    <message id="dq.LBLEntertheweighingrange">
        <source>dq.LBLEntertheweighingrange</source>
        <translation>Wägebereich eingeben</translation>
    </message>
    <message id="dq.LBLReadoutaccuracy">
        <source>dq.LBLReadoutaccuracy</source>
        <translation>Ablesegenauigkeit</translation>
    </message>
    <message id="dq.LBLUnit">
        <source>dq.LBLUnit</source>
        <translation>Einheit</translation>
    </message>
    <message id="dq.LBLVerifiability">
        <source>dq.LBLVerifiability</source>
        <translation>Eichfähig</translation>
    </message>
    <message id="dq.LBLVerified">
        <source>dq.LBLVerified</source>
        <translation>Geeicht</translation>
    </message>
    <message id="dq.LBLEntertheminimumsampleweight">
        <source>dq.LBLEntertheminimumsampleweight</source>
        <translation>Mindesteinwaage eingeben</translation>
    </message>
    <message id="dq.LBLMinimumsampleweight">
        <source>dq.LBLMinimumsampleweight</source>
        <translation>Mindesteinwaage</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforminimumsampleweigh">
        <source>dq.LBLPleaseprovideinputforminimumsampleweigh</source>
        <translation>Bitte geben Sie die Mindesteinwaage an</translation>
    </message>
    <message id="dq.LBLSmallestnetinitialweight">
        <source>dq.LBLSmallestnetinitialweight</source>
        <translation>Kleinste Netto-Einwaage</translation>
    </message>
    <message id="dq.LBLEntertareweight">
        <source>dq.LBLEntertareweight</source>
        <translation>Taragewicht eingeben</translation>
    </message>
    <message id="dq.LBLTareweight">
        <source>dq.LBLTareweight</source>
        <translation>Taragewicht</translation>
    </message>
    <message id="dq.LBLEnterrequiredaccuracy">
        <source>dq.LBLEnterrequiredaccuracy</source>
        <translation>Erforderliche Genauigkeit eingeben</translation>
    </message>
    <message id="dq.LBLRequiredAccuracy">
        <source>dq.LBLRequiredAccuracy</source>
        <translation>Erforderliche Genauigkeit</translation>
    </message>
    <message id="dq.LBLEnterReproducibilty">
        <source>dq.LBLEnterReproducibilty</source>
        <translation>Reproduzierbarkeit eingeben</translation>
    </message>
    <message id="dq.LBLReproducibilty">
        <source>dq.LBLReproducibilty</source>
        <translation>Reproduzierbarkeit</translation>
    </message>
    <message id="dq.LBLEnterthelinearity">
        <source>dq.LBLEnterthelinearity</source>
        <translation>Linearität eingeben</translation>
    </message>
    <message id="dq.LBLLinearity">
        <source>dq.LBLLinearity</source>
        <translation>Linearität</translation>
    </message>
    <message id="dq.LBLStabilizationtime">
        <source>dq.LBLStabilizationtime</source>
        <translation>Einschwingzeit</translation>
    </message>
    <message id="dq.LBLInterface">
        <source>dq.LBLInterface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message id="dq.LBLEntertheinterface">
        <source>dq.LBLEntertheinterface</source>
        <translation>Schnittstelle eingeben</translation>
    </message>
    <message id="dq.LBLTechnical">
        <source>dq.LBLTechnical</source>
        <translation>Technisches Merkmal</translation>
    </message>
    <message id="dq.LBLEnterDimensionweighing">
        <source>dq.LBLEnterDimensionweighing</source>
        <translation>Abmessungen der Wägeplattform eingeben</translation>
    </message>
    <message id="dq.LBLDimensionplatform">
        <source>dq.LBLDimensionplatform</source>
        <translation>Abmessungen der Wägeplattform</translation>
    </message>
    <message id="dq.LBLEnterplatformheight">
        <source>dq.LBLEnterplatformheight</source>
        <translation>Wägeplattform eingeben</translation>
    </message>
    <message id="dq.LBLWindshield">
        <source>dq.LBLWindshield</source>
        <translation>Windschutz</translation>
    </message>
    <message id="dq.LBLChoosethecalibratingoptions">
        <source>dq.LBLChoosethecalibratingoptions</source>
        <translation>Kalibrier- und Justieroptionen auswählen</translation>
    </message>
    <message id="dq.LBLUsingExternalWeights">
        <source>dq.LBLUsingExternalWeights</source>
        <translation>Mit externen Gewichten</translation>
    </message>
    <message id="dq.LBLFullyAutomatedInternalWeights">
        <source>dq.LBLFullyAutomatedInternalWeights</source>
        <translation>Vollautomatisch mit internen Gewichten</translation>
    </message>
    <message id="dq.LBLUsingInternalWeights">
        <source>dq.LBLUsingInternalWeights</source>
        <translation>Mit internen Gewichten</translation>
    </message>
    <message id="dq.LBLOthercalibrating">
        <source>dq.LBLOthercalibrating</source>
        <translation>Weitere Kalibriermethoden</translation>
    </message>
    <message id="dq.LBLAddAdjustments">
        <source>dq.LBLAddAdjustments</source>
        <translation>Kalibriermethoden hinzufügen</translation>
    </message>
    <message id="dq.LBLAddinterfaces">
        <source>dq.LBLAddinterfaces</source>
        <translation>Schnittstellen hinzufügen</translation>
    </message>
    <message id="dq.LBLChoosethetechnicalfeatures">
        <source>dq.LBLChoosethetechnicalfeatures</source>
        <translation>Technische Merkmale auswählen</translation>
    </message>
    <message id="dq.LBLMeasuringuncertainityreadout">
        <source>dq.LBLMeasuringuncertainityreadout</source>
        <translation>Anzeige der Messunsicherheit</translation>
    </message>
    <message id="dq.LBLIoniser">
        <source>dq.LBLIoniser</source>
        <translation>Ionisator</translation>
    </message>
    <message id="dq.LBLAlphanumeric">
        <source>dq.LBLAlphanumeric</source>
        <translation>Alphanumerische Anzeige</translation>
    </message>
    <message id="dq.LBLOthertechnicalfeatures">
        <source>dq.LBLOthertechnicalfeatures</source>
        <translation>Weitere technische Merkmale</translation>
    </message>
    <message id="dq.LBLAddtechnicalfeatures">
        <source>dq.LBLAddtechnicalfeatures</source>
        <translation>Technische Merkmale hinzufügen</translation>
    </message>
    <message id="dq.LBLTechnicalfeature">
        <source>dq.LBLTechnicalfeature</source>
        <translation>Technisches Merkmal</translation>
    </message>
    <message id="dq.LBLEnterthetechfeature">
        <source>dq.LBLEnterthetechfeature</source>
        <translation>Technisches Merkmal eingeben</translation>
    </message>
    <message id="dq.LBLWeighing">
        <source>dq.LBLWeighing</source>
        <translation>Wägen</translation>
    </message>
    <message id="dq.LBLSecondtarememory">
        <source>dq.LBLSecondtarememory</source>
        <translation>Zweiter Taraspeicher</translation>
    </message>
    <message id="dq.LBLUnitCommunication">
        <source>dq.LBLUnitCommunication</source>
        <translation>Einheitenumschaltung</translation>
    </message>
    <message id="dq.LBLCounting">
        <source>dq.LBLCounting</source>
        <translation>Zählen</translation>
    </message>
    <message id="dq.LBLNeutralMeasuring">
        <source>dq.LBLNeutralMeasuring</source>
        <translation>Neutrales Messen</translation>
    </message>
    <message id="dq.LBLMeanValuegeneration">
        <source>dq.LBLMeanValuegeneration</source>
        <translation>Mittelwertbildung</translation>
    </message>
    <message id="dq.LBLPercentweighing">
        <source>dq.LBLPercentweighing</source>
        <translation>Prozentwägen</translation>
    </message>
    <message id="dq.LBLWeighingvalueidentification">
        <source>dq.LBLWeighingvalueidentification</source>
        <translation>Wägewert-Identifikation</translation>
    </message>
    <message id="dq.LBLISOcomplaintlogbook">
        <source>dq.LBLISOcomplaintlogbook</source>
        <translation>ISO-konformes Logbuch</translation>
    </message>
    <message id="dq.LBLClassifying">
        <source>dq.LBLClassifying</source>
        <translation>Klassieren</translation>
    </message>
    <message id="dq.LBLTotalization">
        <source>dq.LBLTotalization</source>
        <translation>Summieren</translation>
    </message>
    <message id="dq.LBLAccounting">
        <source>dq.LBLAccounting</source>
        <translation>Nettosumme</translation>
    </message>
    <message id="dq.LBLStatistics">
        <source>dq.LBLStatistics</source>
        <translation>Statistik</translation>
    </message>
    <message id="dq.LBLDensitydetermination">
        <source>dq.LBLDensitydetermination</source>
        <translation>Dichtebestimmung</translation>
    </message>
    <message id="dq.LBLDosing">
        <source>dq.LBLDosing</source>
        <translation>Dosieren</translation>
    </message>
    <message id="dq.LBLDifferentialweighing">
        <source>dq.LBLDifferentialweighing</source>
        <translation>Differenzwägen</translation>
    </message>
    <message id="dq.LBLFormulation">
        <source>dq.LBLFormulation</source>
        <translation>Rezeptieren</translation>
    </message>
    <message id="dq.LBLVolumecontrol">
        <source>dq.LBLVolumecontrol</source>
        <translation>Füllmengenkontrolle</translation>
    </message>
    <message id="dq.LBLInspection">
        <source>dq.LBLInspection</source>
        <translation>Kontrollwägen</translation>
    </message>
    <message id="dq.LBLOtherApplications">
        <source>dq.LBLOtherApplications</source>
        <translation>Weitere Anwendungen</translation>
    </message>
    <message id="dq.LBLAddApplications">
        <source>dq.LBLAddApplications</source>
        <translation>Anwendungen hinzufügen</translation>
    </message>
    <message id="dq.LBLDeviceRange">
        <source>dq.LBLDeviceRange</source>
        <translation>Bereichsart des Geräts</translation>
    </message>
    <message id="dq.LBLSelectTheDeviceRange">
        <source>dq.LBLSelectTheDeviceRange</source>
        <translation>Bereichsart des Geräts auswählen</translation>
    </message>
    <message id="dq.LBLAddinterface">
        <source>dq.LBLAddinterface</source>
        <translation>Schnittstelle hinzufügen</translation>
    </message>
    <message id="dq.LBLEnteraccessories">
        <source>dq.LBLEnteraccessories</source>
        <translation>Zubehör eingeben</translation>
    </message>
    <message id="dq.LBLEnteraccessoriestype">
        <source>dq.LBLEnteraccessoriestype</source>
        <translation>Zubehörtyp eingeben</translation>
    </message>
    <message id="dq.LBLDescriptionplannedapplication">
        <source>dq.LBLDescriptionplannedapplication</source>
        <translation>Beschreibung der geplanten Anwendung</translation>
    </message>
    <message id="dq.LBLEnterthedescriptionplannedapplication">
        <source>dq.LBLEnterthedescriptionplannedapplication</source>
        <translation>Beschreibung der geplanten Anwendung eingeben</translation>
    </message>
    <message id="dq.LBLPleaseprovidedescriptionofplannedapplication">
        <source>dq.LBLPleaseprovidedescriptionofplannedapplication</source>
        <translation>Bitte geben Sie die Beschreibung der geplanten Anwendung an</translation>
    </message>
    <message id="dq.LBLAutomatic">
        <source>dq.LBLAutomatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="dq.LBLManual">
        <source>dq.LBLManual</source>
        <translation>Manuell</translation>
    </message>
    <message id="dq.LBLBalanceweighingsystem">
        <source>dq.LBLBalanceweighingsystem</source>
        <translation>Waage / Wägesystem</translation>
    </message>
    <message id="dq.LBLServiceperformance">
        <source>dq.LBLServiceperformance</source>
        <translation>Serviceleistungen</translation>
    </message>
    <message id="dq.LBLDecisionbalance">
        <source>dq.LBLDecisionbalance</source>
        <translation>Entscheidung für die Waage</translation>
    </message>
    <message id="dq.LBLAcceptancedesignqualification">
        <source>dq.LBLAcceptancedesignqualification</source>
        <translation>Abnahme der Designqualifizierung</translation>
    </message>
    <message id="dq.LBLDocumentation">
        <source>dq.LBLDocumentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message id="dq.LBLReviewerssignatureforqualificationteam">
        <source>dq.LBLReviewerssignatureforqualificationteam</source>
        <translation>Unterschrift des Prüfers für das Qualifizierungsteam</translation>
    </message>
    <message id="dq.LBLRequestreview">
        <source>dq.LBLRequestreview</source>
        <translation>Prüfung anfordern</translation>
    </message>
    <message id="dq.LBLReviewedandpassedby">
        <source>dq.LBLReviewedandpassedby</source>
        <translation>Geprüft und freigegeben von</translation>
    </message>
    <message id="dq.LBLReviewersname">
        <source>dq.LBLReviewersname</source>
        <translation>Name des Prüfers</translation>
    </message>
    <message id="dq.LBLRevieweddate">
        <source>dq.LBLRevieweddate</source>
        <translation>Prüfdatum</translation>
    </message>
    <message id="dq.LBLReviewersignature">
        <source>dq.LBLReviewersignature</source>
        <translation>Unterschrift des Prüfers</translation>
    </message>
    <message id="dq.LBLug">
        <source>dq.LBLug</source>
        <translation>µg</translation>
    </message>
    <message id="dq.LBLg">
        <source>dq.LBLg</source>
        <translation>g</translation>
    </message>
    <message id="dq.LBLkg">
        <source>dq.LBLkg</source>
        <translation>kg</translation>
    </message>
    <message id="dq.LBLmg">
        <source>dq.LBLmg</source>
        <translation>mg</translation>
    </message>
    <message id="dq.LBLElectricalprotectionclass">
        <source>dq.LBLElectricalprotectionclass</source>
        <translation>Elektrische Schutzklasse</translation>
    </message>
    <message id="dq.LBLSelecttheElectricalprotectionclass">
        <source>dq.LBLSelecttheElectricalprotectionclass</source>
        <translation>Elektrische Schutzklasse auswählen</translation>
    </message>
    <message id="dq.LBLCleanroomclass">
        <source>dq.LBLCleanroomclass</source>
        <translation>Reinraumklasse</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforqualificationofficer">
        <source>dq.LBLPleaseprovideinputforqualificationofficer</source>
        <translation>Bitte geben Sie den Qualifizierungsbeauftragten an</translation>
    </message>
    <message id="dq.LBLTemperatureoperativerange">
        <source>dq.LBLTemperatureoperativerange</source>
        <translation>Betriebstemperaturbereich</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforCreatedDate">
        <source>dq.LBLPleaseprovideinputforCreatedDate</source>
        <translation>Bitte geben Sie das Erstellungsdatum an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforSignature">
        <source>dq.LBLPleaseprovideinputforSignature</source>
        <translation>Bitte geben Sie die Unterschrift an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReviewersignature">
        <source>dq.LBLPleaseprovideinputforReviewersignature</source>
        <translation>Bitte geben Sie die Unterschrift des Prüfers an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer">
        <source>dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer</source>
        <translation>Bitte geben Sie den Gerätehersteller an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforServicetype">
        <source>dq.LBLPleaseprovideinputforServicetype</source>
        <translation>Bitte geben Sie die Serviceart an</translation>
    </message>
    <message id="dq.LBLEnterTheModelEquipmenttype">
        <source>dq.LBLEnterTheModelEquipmenttype</source>
        <translation>Modell / Gerätetyp eingeben</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforModelEquipmenttype">
        <source>dq.LBLPleaseprovideinputforModelEquipmenttype</source>
        <translation>Bitte geben Sie den Gerätetyp an</translation>
    </message>
    <message id="dq.LBLEnterTheEquipmentweighingplatform">
        <source>dq.LBLEnterTheEquipmentweighingplatform</source>
        <translation>Wägeplattform eingeben</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEnterTheEquipmentweighingplatform">
        <source>dq.LBLPleaseprovideinputforEnterTheEquipmentweighingplatform</source>
        <translation>Bitte geben Sie die Wägeplattform an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforServiceType">
        <source>dq.LBLPleaseprovideinputforServiceType</source>
        <translation>Bitte geben Sie die Serviceart an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforDocumenttype">
        <source>dq.LBLPleaseprovideinputforDocumenttype</source>
        <translation>Bitte geben Sie die Dokumentart an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEntertheweighingrange">
        <source>dq.LBLPleaseprovideinputforEntertheweighingrange</source>
        <translation>Bitte geben Sie den Wägebereich an</translation>
    </message>
    <message id="dq.LBLSupplyvoltage">
        <source>dq.LBLSupplyvoltage</source>
        <translation>Versorgungsspannung</translation>
    </message>
    <message id="dq.LBLFrom">
        <source>dq.LBLFrom</source>
        <translation>Von</translation>
    </message>
    <message id="dq.LBLTo">
        <source>dq.LBLTo</source>
        <translation>Bis</translation>
    </message>
    <message id="dq.LBLSupplyfrequency">
        <source>dq.LBLSupplyfrequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforCalibrate">
        <source>dq.LBLPleaseprovideinputforCalibrate</source>
        <translation>Bitte geben Sie die Kalibriermethode an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforTechnicalfeature">
        <source>dq.LBLPleaseprovideinputforTechnicalfeature</source>
        <translation>Bitte geben Sie das technische Merkmal an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforAccessories">
        <source>dq.LBLPleaseprovideinputforAccessories</source>
        <translation>Bitte geben Sie das Zubehör an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforaccessorytype">
        <source>dq.LBLPleaseprovideinputforaccessorytype</source>
        <translation>Bitte geben Sie den Zubehörtyp an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforInterface">
        <source>dq.LBLPleaseprovideinputforInterface</source>
        <translation>Bitte geben Sie die Schnittstelle an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforApplicationName">
        <source>dq.LBLPleaseprovideinputforApplicationName</source>
        <translation>Bitte geben Sie den Namen der Anwendung an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfordimensionplatform">
        <source>dq.LBLPleaseprovideinputfordimensionplatform</source>
        <translation>Bitte geben Sie die Abmessungen der Wägeplattform an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforWeighingrange">
        <source>dq.LBLPleaseprovideinputforWeighingrange</source>
        <translation>Bitte geben Sie den Wägebereich an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforweighingrange">
        <source>dq.LBLPleaseprovideinputforweighingrange</source>
        <translation>Bitte geben Sie den Wägebereich an</translation>
    </message>
    <message id="dq.LBLEnterthestabilizationtime">
        <source>dq.LBLEnterthestabilizationtime</source>
        <translation>Einschwingzeit eingeben</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforstabilizationtime">
        <source>dq.LBLPleaseprovideinputforstabilizationtime</source>
        <translation>Bitte geben Sie die Einschwingzeit an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforLinearity">
        <source>dq.LBLPleaseprovideinputforLinearity</source>
        <translation>Bitte geben Sie die Linearität an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReproducibilty">
        <source>dq.LBLPleaseprovideinputforReproducibilty</source>
        <translation>Bitte geben Sie die Reproduzierbarkeit an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforRequiredAccuracy">
        <source>dq.LBLPleaseprovideinputforRequiredAccuracy</source>
        <translation>Bitte geben Sie die erforderliche Genauigkeit an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforTareweight">
        <source>dq.LBLPleaseprovideinputforTareweight</source>
        <translation>Bitte geben Sie das Taragewicht an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforSmallestnetinitialweight">
        <source>dq.LBLPleaseprovideinputforSmallestnetinitialweight</source>
        <translation>Bitte geben Sie die kleinste Netto-Einwaage an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforminimumsampleweight">
        <source>dq.LBLPleaseprovideinputforminimumsampleweight</source>
        <translation>Bitte geben Sie die Mindesteinwaage an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReadoutaccuracy">
        <source>dq.LBLPleaseprovideinputforReadoutaccuracy</source>
        <translation>Bitte geben Sie die Ablesegenauigkeit an</translation>
    </message>
    <message id="dq.LBLEnterTheReadoutaccuracy">
        <source>dq.LBLEnterTheReadoutaccuracy</source>
        <translation>Ablesegenauigkeit eingeben</translation>
    </message>
    <message id="dq.LBLWeighingplatformheight">
        <source>dq.LBLWeighingplatformheight</source>
        <translation>Höhe der Wägeplattform</translation>
    </message>
    <message id="dq.LBLEnterweighingplatformheight">
        <source>dq.LBLEnterweighingplatformheight</source>
        <translation>Höhe der Wägeplattform eingeben</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforWeighingplatformheight">
        <source>dq.LBLPleaseprovideinputforWeighingplatformheight</source>
        <translation>Bitte geben Sie die Höhe der Wägeplattform an</translation>
    </message>
    <message id="dq.LBLAccessoriesType">
        <source>dq.LBLAccessoriesType</source>
        <translation>Zubehörtyp</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfortechnicalfeatures">
        <source>dq.LBLPleaseprovideinputfortechnicalfeatures</source>
        <translation>Bitte geben Sie die technischen Merkmale an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputserviceprovider">
        <source>dq.LBLPleaseprovideinputserviceprovider</source>
        <translation>Bitte geben Sie den Dienstleister an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforcalibratingoptions">
        <source>dq.LBLPleaseprovideinputforcalibratingoptions</source>
        <translation>Bitte geben Sie die Kalibrieroptionen an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforunits">
        <source>dq.LBLPleaseprovideinputforunits</source>
        <translation>Bitte geben Sie die Einheiten an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfortemperature">
        <source>dq.LBLPleaseprovideinputfortemperature</source>
        <translation>Bitte geben Sie den Betriebstemperaturbereich an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforsupplyvoltage">
        <source>dq.LBLPleaseprovideinputforsupplyvoltage</source>
        <translation>Bitte geben Sie die Versorgungsspannung von und bis an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforsupplyfrequency">
        <source>dq.LBLPleaseprovideinputforsupplyfrequency</source>
        <translation>Bitte geben Sie die Netzfrequenz an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforelectricalprotection">
        <source>dq.LBLPleaseprovideinputforelectricalprotection</source>
        <translation>Bitte geben Sie die elektrische Schutzklasse an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforcleanroomclass">
        <source>dq.LBLPleaseprovideinputforcleanroomclass</source>
        <translation>Bitte geben Sie die Reinraumklasse an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforinterface">
        <source>dq.LBLPleaseprovideinputforinterface</source>
        <translation>Bitte geben Sie die Schnittstelle an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputtypeOfdocumentation">
        <source>dq.LBLPleaseprovideinputtypeOfdocumentation</source>
        <translation>Bitte geben Sie die Art der Dokumentation an</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfordevicerange">
        <source>dq.LBLPleaseprovideinputfordevicerange</source>
        <translation>Bitte geben Sie die Bereichsart des Wägegeräts an</translation>
    </message>
    <message id="dq.LBLPleaseprovidecorrecttemperaturerangevalues">
        <source>dq.LBLPleaseprovidecorrecttemperaturerangevalues</source>
        <translation>Bitte geben Sie gültige Werte für den Temperaturbereich an</translation>
    </message>
    <message id="dq.LBLDesignqualificationsuccess1">
        <source>dq.LBLDesignqualificationsuccess1</source>
        <translation>Die Designqualifizierung wurde</translation>
    </message>
    <message id="dq.LBLDesignqualificationsuccess2">
        <source>dq.LBLDesignqualificationsuccess2</source>
        <translation>erfolgreich abgeschlossen</translation>
    </message>
    <message id="dq.LBLDesignqualificationskipped1">
        <source>dq.LBLDesignqualificationskipped1</source>
        <translation>Die Designqualifizierung wurde</translation>
    </message>
    <message id="dq.LBLDesignqualificationskipped2">
        <source>dq.LBLDesignqualificationskipped2</source>
        <translation>erfolgreich übersprungen</translation>
    </message>
    <message id="dq.LBLDQstartedpopup">
        <source>dq.LBLDQstartedpopup</source>
        <translation>Designqualifizierung</translation>
    </message>
    <message id="dq.LBLDQstartedpopuptext">
        <source>dq.LBLDQstartedpopuptext</source>
        <translation>Die Designqualifizierung (DQ) dokumentiert, was die Waage oder das Wägesystem für den vorgesehenen Einsatz leisten muss: die geplante Anwendung, den erforderlichen Wägebereich und die erforderliche Genauigkeit, die Dokumentation und die vom Dienstleister erwarteten Leistungen. Sie ist die Grundlage, an der Installations-, Funktions- und Leistungsqualifizierung durchgeführt werden. Wurde das Gerät bereits ausgewählt und sind seine Anforderungen anderweitig dokumentiert, kann die DQ übersprungen werden.</translation>
    </message>
    <message id="dq.LBLDQgetstarted">
        <source>dq.LBLDQgetstarted</source>
        <translation>Starten</translation>
    </message>
    <message id="dq.LBLDQskipped">
        <source>dq.LBLDQskipped</source>
        <translation>Designqualifizierung überspringen</translation>
    </message>
    <message id="dq.LBLNotrelevant">
        <source>dq.LBLNotrelevant</source>
        <translation>Nicht relevant</translation>
    </message>
    <message id="dq.LBLAsperusp">
        <source>dq.LBLAsperusp</source>
        <translation>Nach USP</translation>
    </message>
    <message id="dq.LBLAsperdakks">
        <source>dq.LBLAsperdakks</source>
        <translation>Nach DAkkS</translation>
    </message>
    <message id="dq.LBLUploadDescription">
        <source>dq.LBLUploadDescription</source>
        <translation>Beschreibungsdokument hochladen</translation>
    </message>
    <message id="dq.LBLEntrUploadDescription">
        <source>dq.LBLEntrUploadDescription</source>
        <translation>Beschreibungsdokument auswählen</translation>
    </message>
    <message id="dq.LBLDescriptionReference">
        <source>dq.LBLDescriptionReference</source>
        <translation>Weitere Einzelheiten entnehmen Sie bitte dem beigefügten Datenblatt.</translation>
    </message>
    <message id="dq.LBLPrinter">
        <source>dq.LBLPrinter</source>
        <translation>Drucker</translation>
    </message>
    <message id="dq.LBLSeconddisplay">
        <source>dq.LBLSeconddisplay</source>
        <translation>Zweitanzeige</translation>
    </message>
    <message id="dq.LBLHandfootswitch">
        <source>dq.LBLHandfootswitch</source>
        <translation>Hand-/Fußschalter</translation>
    </message>
    <message id="dq.LBLDensitydeterminationset">
        <source>dq.LBLDensitydeterminationset</source>
        <translation>Dichtebestimmungsset</translation>
    </message>
    <message id="dq.LBLDqstep5description">
        <source>dq.LBLDqstep5description</source>
        <translation>Erfassen Sie die Waage oder das Wägesystem, die bzw. das anhand der Anforderungen dieser Designqualifizierung ausgewählt wurde.</translation>
    </message>
    <message id="dq.LBLDQDataSyncing">
        <source>dq.LBLDQDataSyncing</source>
        <translation>DQ wird synchronisiert...</translation>
    </message>
    <message id="dq.LBLAsPer">
        <source>dq.LBLAsPer</source>
        <translation>Nach Ph. Eur. 2.1.7</translation>
    </message>
    <message id="dq.LBLDesignqualificationstartedinstead">
        <source>dq.LBLDesignqualificationstartedinstead</source>
        <translation>Die Designqualifizierung war bereits gestartet und wurde daher nicht übersprungen. Sie öffnet sich bei ihrem ersten Schritt.</translation>
    </message>
    <message id="iq.LBLDeliveryBill">
        <source>iq.LBLDeliveryBill</source>
        <translation>Lieferschein</translation>
    </message>
    <message id="iq.LBLTypeOfEquipment">
        <source>iq.LBLTypeOfEquipment</source>
        <translation>Gerätetyp</translation>
    </message>
    <message id="iq.LBLEnterTheDeliveryNoteNumber">
        <source>iq.LBLEnterTheDeliveryNoteNumber</source>
        <translation>Lieferscheinnummer eingeben</translation>
    </message>
    <message id="iq.LBLDeliveryNoteNumber">
        <source>iq.LBLDeliveryNoteNumber</source>
        <translation>Lieferscheinnummer</translation>
    </message>
    <message id="iq.LBLEnterTheType">
        <source>iq.LBLEnterTheType</source>
        <translation>Typ eingeben</translation>
    </message>
    <message id="iq.LBLEnterTheSerialNo">
        <source>iq.LBLEnterTheSerialNo</source>
        <translation>Seriennummer eingeben</translation>
    </message>
    <message id="iq.LBLSerialNo">
        <source>iq.LBLSerialNo</source>
        <translation>Seriennummer</translation>
    </message>
    <message id="iq.LBLPowerSupplyUnit">
        <source>iq.LBLPowerSupplyUnit</source>
        <translation>Netzteil</translation>
    </message>
    <message id="iq.LBLWeighingPlate">
        <source>iq.LBLWeighingPlate</source>
        <translation>Waagschale</translation>
    </message>
    <message id="iq.LBLType">
        <source>iq.LBLType</source>
        <translation>Typ</translation>
    </message>
    <message id="iq.LBLEnterThePublicationNumber">
        <source>iq.LBLEnterThePublicationNumber</source>
        <translation>Publikationsnummer eingeben</translation>
    </message>
    <message id="iq.LBLPublicationNumber">
        <source>iq.LBLPublicationNumber</source>
        <translation>Publikationsnummer</translation>
    </message>
    <message id="iq.LBLCEDeclarationOfConformity">
        <source>iq.LBLCEDeclarationOfConformity</source>
        <translation>CE-Konformitätserklärung</translation>
    </message>
    <message id="iq.LBLEnterTheBuildingName">
        <source>iq.LBLEnterTheBuildingName</source>
        <translation>Gebäude eingeben</translation>
    </message>
    <message id="iq.LBLBuilding">
        <source>iq.LBLBuilding</source>
        <translation>Gebäude</translation>
    </message>
    <message id="iq.LBLEnterTheRoomNumber">
        <source>iq.LBLEnterTheRoomNumber</source>
        <translation>Raumnummer eingeben</translation>
    </message>
    <message id="iq.LBLRoom">
        <source>iq.LBLRoom</source>
        <translation>Raum</translation>
    </message>
    <message id="iq.LBLEnterTheFloorNumber">
        <source>iq.LBLEnterTheFloorNumber</source>
        <translation>Stockwerk eingeben</translation>
    </message>
    <message id="iq.LBLFloor">
        <source>iq.LBLFloor</source>
        <translation>Stockwerk</translation>
    </message>
    <message id="iq.LBLEnterThePlaceOfInstallation">
        <source>iq.LBLEnterThePlaceOfInstallation</source>
        <translation>Aufstellort eingeben</translation>
    </message>
    <message id="iq.LBLPlaceOfInstallation">
        <source>iq.LBLPlaceOfInstallation</source>
        <translation>Aufstellort</translation>
    </message>
    <message id="iq.LBLAddress">
        <source>iq.LBLAddress</source>
        <translation>Adresse</translation>
    </message>
    <message id="iq.LBLEnterTheStreet">
        <source>iq.LBLEnterTheStreet</source>
        <translation>Straße eingeben</translation>
    </message>
    <message id="iq.LBLStreet">
        <source>iq.LBLStreet</source>
        <translation>Straße</translation>
    </message>
    <message id="iq.LBLEnterTheCity">
        <source>iq.LBLEnterTheCity</source>
        <translation>Ort eingeben</translation>
    </message>
    <message id="iq.LBLCity">
        <source>iq.LBLCity</source>
        <translation>Ort</translation>
    </message>
    <message id="iq.LBLEnterThePostalcode">
        <source>iq.LBLEnterThePostalcode</source>
        <translation>Postleitzahl eingeben</translation>
    </message>
    <message id="iq.LBLPostalcode">
        <source>iq.LBLPostalcode</source>
        <translation>Postleitzahl</translation>
    </message>
    <message id="iq.LBLCountry">
        <source>iq.LBLCountry</source>
        <translation>Land</translation>
    </message>
    <message id="iq.LBLEnterTheCountry">
        <source>iq.LBLEnterTheCountry</source>
        <translation>Land eingeben</translation>
    </message>
    <message id="iq.LBLIsCloseToHeatOrWarm">
        <source>iq.LBLIsCloseToHeatOrWarm</source>
        <translation>Befindet sie sich in der Nähe von Wärme- oder Heizstrahlung?</translation>
    </message>
    <message id="iq.LBLIsPlacedBelowWindowOrFan">
        <source>iq.LBLIsPlacedBelowWindowOrFan</source>
        <translation>Steht sie unter einem offenen Fenster, Ventilator o. Ä.?</translation>
    </message>
    <message id="iq.LBLAmbientConditionAccordingOwneroperator">
        <source>iq.LBLAmbientConditionAccordingOwneroperator</source>
        <translation>Umgebungsbedingungen nach Vorgabe des Betreibers</translation>
    </message>
    <message id="iq.LBLVeryStable">
        <source>iq.LBLVeryStable</source>
        <translation>Sehr stabil</translation>
    </message>
    <message id="iq.LBLStable">
        <source>iq.LBLStable</source>
        <translation>Stabil</translation>
    </message>
    <message id="iq.LBLUnstable">
        <source>iq.LBLUnstable</source>
        <translation>Instabil</translation>
    </message>
    <message id="iq.LBLVeryUnstable">
        <source>iq.LBLVeryUnstable</source>
        <translation>Sehr instabil</translation>
    </message>
    <message id="iq.LBLIsMainVoltageWithinInstallationOrOperationInstructions">
        <source>iq.LBLIsMainVoltageWithinInstallationOrOperationInstructions</source>
        <translation>Liegt die Netzspannung innerhalb der Installations-/Bedienungsanleitung?</translation>
    </message>
    <message id="iq.LBLIsMainFrequencyWithinInstallationOrOperation">
        <source>iq.LBLIsMainFrequencyWithinInstallationOrOperation</source>
        <translation>Liegt die Netzfrequenz innerhalb der Installations-/Bedienungsanleitung?</translation>
    </message>
    <message id="iq.LBLEnterTheRemarks">
        <source>iq.LBLEnterTheRemarks</source>
        <translation>Bemerkungen eingeben</translation>
    </message>
    <message id="iq.LBLIsInterfaceParametersSetFitPeripherals">
        <source>iq.LBLIsInterfaceParametersSetFitPeripherals</source>
        <translation>Sind die Schnittstellenparameter passend zu den Peripheriegeräten eingestellt?</translation>
    </message>
    <message id="iq.LBLConditionAccordingEquipmentSettings">
        <source>iq.LBLConditionAccordingEquipmentSettings</source>
        <translation>Zustand gemäß den Geräteeinstellungen</translation>
    </message>
    <message id="iq.LBLEquipmentSettingsAmbientConditionsPerIQ2">
        <source>iq.LBLEquipmentSettingsAmbientConditionsPerIQ2</source>
        <translation>Geräteeinstellungen für die Umgebungsbedingungen gemäß IQ_3</translation>
    </message>
    <message id="iq.LBLIsCompiledWithWarmupTimePerInstallations">
        <source>iq.LBLIsCompiledWithWarmupTimePerInstallations</source>
        <translation>Wurde die Anwärmzeit gemäß Installationsanleitung eingehalten?</translation>
    </message>
    <message id="iq.LBLIsTheEquipmentLevel">
        <source>iq.LBLIsTheEquipmentLevel</source>
        <translation>Ist das Gerät nivelliert?</translation>
    </message>
    <message id="iq.LBLIsConnectionPeripheralsSupplyEstablished">
        <source>iq.LBLIsConnectionPeripheralsSupplyEstablished</source>
        <translation>Ist die Verbindung zu den Peripheriegeräten hergestellt?</translation>
    </message>
    <message id="iq.LBLIsConnectionPowerSupplyEstablished">
        <source>iq.LBLIsConnectionPowerSupplyEstablished</source>
        <translation>Ist die Verbindung zur Stromversorgung hergestellt?</translation>
    </message>
    <message id="iq.LBLIsThePowerCableConnectedEquipment">
        <source>iq.LBLIsThePowerCableConnectedEquipment</source>
        <translation>Ist das Netzkabel mit dem Gerät verbunden?</translation>
    </message>
    <message id="iq.LBLIsInstallationBalancePerInstallations">
        <source>iq.LBLIsInstallationBalancePerInstallations</source>
        <translation>Wurde die Waage gemäß Installationsanleitung aufgestellt?</translation>
    </message>
    <message id="iq.LBLRemarks">
        <source>iq.LBLRemarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message id="iq.LBLPerformedDate">
        <source>iq.LBLPerformedDate</source>
        <translation>Durchgeführt am</translation>
    </message>
    <message id="iq.LBLInitialCleaningPerformedBy">
        <source>iq.LBLInitialCleaningPerformedBy</source>
        <translation>Erstreinigung durchgeführt von</translation>
    </message>
    <message id="iq.LBLEnterNameWhoPerformedInitialCleaning">
        <source>iq.LBLEnterNameWhoPerformedInitialCleaning</source>
        <translation>Name der Person eingeben, die die Erstreinigung durchgeführt hat</translation>
    </message>
    <message id="iq.LBLPlaceOfStorage">
        <source>iq.LBLPlaceOfStorage</source>
        <translation>Aufbewahrungsort</translation>
    </message>
    <message id="iq.LBLEnterThePlaceStorage">
        <source>iq.LBLEnterThePlaceStorage</source>
        <translation>Aufbewahrungsort eingeben</translation>
    </message>
    <message id="iq.LBLEnterDocumentNumber">
        <source>iq.LBLEnterDocumentNumber</source>
        <translation>Dokumentnummer eingeben</translation>
    </message>
    <message id="iq.LBLDocumentNumber">
        <source>iq.LBLDocumentNumber</source>
        <translation>Dokumentnummer</translation>
    </message>
    <message id="iq.LBLAreCleaningInstructionAvailable">
        <source>iq.LBLAreCleaningInstructionAvailable</source>
        <translation>Sind Reinigungsanweisungen vorhanden?</translation>
    </message>
    <message id="iq.LBLIsTemperatureWithinInstallationOrOperation">
        <source>iq.LBLIsTemperatureWithinInstallationOrOperation</source>
        <translation>Liegt die Temperatur innerhalb der Installations-/Bedienungsanleitung?</translation>
    </message>
    <message id="iq.LBLInstallationOrOperationInstructions">
        <source>iq.LBLInstallationOrOperationInstructions</source>
        <translation>Installations-/Bedienungsanleitung</translation>
    </message>
    <message id="iq.LBLEnterTheWorkInstructions">
        <source>iq.LBLEnterTheWorkInstructions</source>
        <translation>Arbeitsanweisungen</translation>
    </message>
    <message id="iq.LBLAddNewWorkInstructions">
        <source>iq.LBLAddNewWorkInstructions</source>
        <translation>Neue Arbeitsanweisung hinzufügen</translation>
    </message>
    <message id="iq.LBLCreatedby">
        <source>iq.LBLCreatedby</source>
        <translation>Erstellt von</translation>
    </message>
    <message id="iq.LBLEnterTheImpactOfDeviation">
        <source>iq.LBLEnterTheImpactOfDeviation</source>
        <translation>Auswirkung der Abweichung eingeben</translation>
    </message>
    <message id="iq.LBLEnterTheAssessmentOfDeviation">
        <source>iq.LBLEnterTheAssessmentOfDeviation</source>
        <translation>Bewertung der Abweichung eingeben</translation>
    </message>
    <message id="iq.LBLEnterTheDescriptionOfMeasureOfElimination">
        <source>iq.LBLEnterTheDescriptionOfMeasureOfElimination</source>
        <translation>Beschreibung der Maßnahme zur Beseitigung eingeben</translation>
    </message>
    <message id="iq.LBLDeviationType">
        <source>iq.LBLDeviationType</source>
        <translation>Art der Abweichung</translation>
    </message>
    <message id="iq.LBLEnterTheDeviationNumber">
        <source>iq.LBLEnterTheDeviationNumber</source>
        <translation>Abweichungsnummer eingeben</translation>
    </message>
    <message id="iq.LBLDeviationNumber">
        <source>iq.LBLDeviationNumber</source>
        <translation>Abweichungsnummer</translation>
    </message>
    <message id="iq.LBLImpactOfDeviation">
        <source>iq.LBLImpactOfDeviation</source>
        <translation>Auswirkung der Abweichung</translation>
    </message>
    <message id="iq.LBLAssessmentOfDeviation">
        <source>iq.LBLAssessmentOfDeviation</source>
        <translation>Bewertung der Abweichung</translation>
    </message>
    <message id="iq.LBLDescriptionOfMeasureOfElimination">
        <source>iq.LBLDescriptionOfMeasureOfElimination</source>
        <translation>Beschreibung der Maßnahme zur Beseitigung</translation>
    </message>
    <message id="iq.LBLEnterTheDeviations">
        <source>iq.LBLEnterTheDeviations</source>
        <translation>Abweichungen</translation>
    </message>
    <message id="iq.LBLAddNewDeviations">
        <source>iq.LBLAddNewDeviations</source>
        <translation>Neue Abweichung hinzufügen</translation>
    </message>
    <message id="iq.LBLAssessmentOfIQ">
        <source>iq.LBLAssessmentOfIQ</source>
        <translation>Bewertung der IQ</translation>
    </message>
    <message id="iq.LBLDetailsOfReservation">
        <source>iq.LBLDetailsOfReservation</source>
        <translation>Einzelheiten des Vorbehalts</translation>
    </message>
    <message id="iq.LBLQualificationTeam">
        <source>iq.LBLQualificationTeam</source>
        <translation>Qualifizierungsteam</translation>
    </message>
    <message id="iq.LBLCreatedandtestedby">
        <source>iq.LBLCreatedandtestedby</source>
        <translation>Erstellt und geprüft von</translation>
    </message>
    <message id="iq.LBLEnterTheAuthorName">
        <source>iq.LBLEnterTheAuthorName</source>
        <translation>Name des Autors eingeben</translation>
    </message>
    <message id="iq.LBLAuthor">
        <source>iq.LBLAuthor</source>
        <translation>Autor</translation>
    </message>
    <message id="iq.LBLEquipmentManufacturerName">
        <source>iq.LBLEquipmentManufacturerName</source>
        <translation>Name des Geräteherstellers</translation>
    </message>
    <message id="iq.LBLEnterTheEquipmentManufacturerName">
        <source>iq.LBLEnterTheEquipmentManufacturerName</source>
        <translation>Name des Geräteherstellers eingeben</translation>
    </message>
    <message id="iq.LBLVisualCheckOfSystemComponents">
        <source>iq.LBLVisualCheckOfSystemComponents</source>
        <translation>Sichtprüfung der Systemkomponenten</translation>
    </message>
    <message id="iq.LBLGenericRiskAnalysis">
        <source>iq.LBLGenericRiskAnalysis</source>
        <translation>Generische Risikoanalyse</translation>
    </message>
    <message id="iq.LBLDeviations">
        <source>iq.LBLDeviations</source>
        <translation>Abweichungen</translation>
    </message>
    <message id="iq.LBLAssessmentOfDeviations">
        <source>iq.LBLAssessmentOfDeviations</source>
        <translation>Bewertung der Abweichungen</translation>
    </message>
    <message id="iq.LBLFinalReport">
        <source>iq.LBLFinalReport</source>
        <translation>Abschlussbericht</translation>
    </message>
    <message id="iq.LBLInitialCleaning">
        <source>iq.LBLInitialCleaning</source>
        <translation>Erstreinigung</translation>
    </message>
    <message id="iq.LBLHardwareInstallation">
        <source>iq.LBLHardwareInstallation</source>
        <translation>Hardware-Installation</translation>
    </message>
    <message id="iq.LBLSignatureidentification">
        <source>iq.LBLSignatureidentification</source>
        <translation>Unterschriftenverzeichnis</translation>
    </message>
    <message id="iq.LBLAddidentification">
        <source>iq.LBLAddidentification</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDeliveryBill">
        <source>iq.LBLPleaseProvideInputForDeliveryBill</source>
        <translation>Bitte geben Sie den Lieferschein an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForTypeOfEquipment">
        <source>iq.LBLPleaseProvideInputForTypeOfEquipment</source>
        <translation>Bitte geben Sie den Gerätetyp an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPowerSupplyUnit">
        <source>iq.LBLPleaseProvideInputForPowerSupplyUnit</source>
        <translation>Bitte geben Sie das Netzteil an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForWeighingPlate">
        <source>iq.LBLPleaseProvideInputForWeighingPlate</source>
        <translation>Bitte geben Sie die Waagschale an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForInstallationOperationInstructions">
        <source>iq.LBLPleaseProvideInputForInstallationOperationInstructions</source>
        <translation>Bitte geben Sie die Installations-/Bedienungsanleitung an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCEDeclarationOfConformity">
        <source>iq.LBLPleaseProvideInputForCEDeclarationOfConformity</source>
        <translation>Bitte geben Sie die CE-Konformitätserklärung an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDeliveryNoteNumber">
        <source>iq.LBLPleaseProvideInputForDeliveryNoteNumber</source>
        <translation>Bitte geben Sie die Lieferscheinnummer an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForType">
        <source>iq.LBLPleaseProvideInputForType</source>
        <translation>Bitte geben Sie den Typ an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForSerialNo">
        <source>iq.LBLPleaseProvideInputForSerialNo</source>
        <translation>Bitte geben Sie die Seriennummer an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForBuildingName">
        <source>iq.LBLPleaseProvideInputForBuildingName</source>
        <translation>Bitte geben Sie das Gebäude an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPublicationNumber">
        <source>iq.LBLPleaseProvideInputForPublicationNumber</source>
        <translation>Bitte geben Sie die Publikationsnummer an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForFloorNumber">
        <source>iq.LBLPleaseProvideInputForFloorNumber</source>
        <translation>Bitte geben Sie das Stockwerk an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForRoom">
        <source>iq.LBLPleaseProvideInputForRoom</source>
        <translation>Bitte geben Sie den Raum an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPlaceOfInstallation">
        <source>iq.LBLPleaseProvideInputForPlaceOfInstallation</source>
        <translation>Bitte geben Sie den Aufstellort an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForStreet">
        <source>iq.LBLPleaseProvideInputForStreet</source>
        <translation>Bitte geben Sie die Straße an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCity">
        <source>iq.LBLPleaseProvideInputForCity</source>
        <translation>Bitte geben Sie den Ort an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPostalcode">
        <source>iq.LBLPleaseProvideInputForPostalcode</source>
        <translation>Bitte geben Sie die Postleitzahl an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCountry">
        <source>iq.LBLPleaseProvideInputForCountry</source>
        <translation>Bitte geben Sie das Land an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsCloseToHeatOrWarm">
        <source>iq.LBLPleaseProvideInputForIsCloseToHeatOrWarm</source>
        <translation>Bitte geben Sie an, ob sie sich in der Nähe von Wärme- oder Heizstrahlung befindet</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsPlacedBelowWindowOrFan">
        <source>iq.LBLPleaseProvideInputForIsPlacedBelowWindowOrFan</source>
        <translation>Bitte geben Sie an, ob sie unter einem offenen Fenster, Ventilator o. Ä. steht</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator">
        <source>iq.LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator</source>
        <translation>Bitte geben Sie die Umgebungsbedingungen nach Vorgabe des Betreibers an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation">
        <source>iq.LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation</source>
        <translation>Bitte geben Sie an, ob die Temperatur innerhalb der Installations-/Bedienungsanleitung liegt</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions">
        <source>iq.LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions</source>
        <translation>Bitte geben Sie an, ob die Netzspannung innerhalb der Installations-/Bedienungsanleitung liegt</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation">
        <source>iq.LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation</source>
        <translation>Bitte geben Sie an, ob die Netzfrequenz innerhalb der Installations-/Bedienungsanleitung liegt</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions">
        <source>iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions</source>
        <translation>Bitte geben Sie an, ob die Waage gemäß Anleitung aufgestellt wurde</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment">
        <source>iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment</source>
        <translation>Bitte geben Sie an, ob das Netzkabel mit dem Gerät verbunden ist</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished">
        <source>iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished</source>
        <translation>Bitte geben Sie an, ob die Verbindung zur Stromversorgung hergestellt ist</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment">
        <source>iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment</source>
        <translation>Bitte geben Sie an, ob die Verbindung zu den Peripheriegeräten hergestellt ist</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsTheEquipmentLevel">
        <source>iq.LBLPleaseProvideInputForIsTheEquipmentLevel</source>
        <translation>Bitte geben Sie an, ob das Gerät nivelliert ist</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations">
        <source>iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations</source>
        <translation>Bitte geben Sie an, ob die Anwärmzeit gemäß Installationsanleitung eingehalten wurde</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2">
        <source>iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2</source>
        <translation>Bitte geben Sie die Geräteeinstellungen für die Umgebungsbedingungen gemäß IQ_3 an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings">
        <source>iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings</source>
        <translation>Bitte geben Sie den Zustand gemäß den Geräteeinstellungen an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals">
        <source>iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals</source>
        <translation>Bitte geben Sie an, ob die Schnittstellenparameter passend zu den Peripheriegeräten eingestellt sind</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForAreCleaningInstructionAvailable">
        <source>iq.LBLPleaseProvideInputForAreCleaningInstructionAvailable</source>
        <translation>Bitte geben Sie an, ob Reinigungsanweisungen vorhanden sind</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDocumentNumber">
        <source>iq.LBLPleaseProvideInputForDocumentNumber</source>
        <translation>Bitte geben Sie die Dokumentnummer an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForInitialCleaningPerformedBy">
        <source>iq.LBLPleaseProvideInputForInitialCleaningPerformedBy</source>
        <translation>Bitte geben Sie an, wer die Erstreinigung durchgeführt hat</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPlaceOfStorage">
        <source>iq.LBLPleaseProvideInputForPlaceOfStorage</source>
        <translation>Bitte geben Sie den Aufbewahrungsort an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPerformedDate">
        <source>iq.LBLPleaseProvideInputForPerformedDate</source>
        <translation>Bitte geben Sie das Durchführungsdatum an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForEquipmentManufacturerName">
        <source>iq.LBLPleaseProvideInputForEquipmentManufacturerName</source>
        <translation>Bitte geben Sie den Namen des Geräteherstellers an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForModelOrEquipmentType">
        <source>iq.LBLPleaseProvideInputForModelOrEquipmentType</source>
        <translation>Bitte geben Sie das Modell oder den Gerätetyp an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCreatedDate">
        <source>iq.LBLPleaseProvideInputForCreatedDate</source>
        <translation>Bitte geben Sie das Erstellungsdatum an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputfordeviationnumber">
        <source>iq.LBLPleaseProvideInputfordeviationnumber</source>
        <translation>Bitte geben Sie die Abweichungsnummer an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputforsignature">
        <source>iq.LBLPleaseProvideInputforsignature</source>
        <translation>Bitte geben Sie die Unterschrift an</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputfordescription">
        <source>iq.LBLPleaseProvideInputfordescription</source>
        <translation>Bitte geben Sie die Beschreibung an</translation>
    </message>
    <message id="iq.LBLTitle">
        <source>iq.LBLTitle</source>
        <translation>Titel</translation>
    </message>
    <message id="iq.LBLAvailableAndApproved">
        <source>iq.LBLAvailableAndApproved</source>
        <translation>Vorhanden und freigegeben</translation>
    </message>
    <message id="iq.LBLRevisionNumber">
        <source>iq.LBLRevisionNumber</source>
        <translation>Revisionsnummer</translation>
    </message>
    <message id="iq.LBLEnterthetitle">
        <source>iq.LBLEnterthetitle</source>
        <translation>Titel eingeben</translation>
    </message>
    <message id="iq.LBLPleaseprovidethetitle">
        <source>iq.LBLPleaseprovidethetitle</source>
        <translation>Bitte geben Sie den Titel an</translation>
    </message>
    <message id="iq.LBLAvailableintheapprovedmanner">
        <source>iq.LBLAvailableintheapprovedmanner</source>
        <translation>In freigegebener Form vorhanden</translation>
    </message>
    <message id="iq.LBLEnterthedocumentnumber">
        <source>iq.LBLEnterthedocumentnumber</source>
        <translation>Dokumentnummer eingeben</translation>
    </message>
    <message id="iq.LBLPleaseprovidethedocumentnumber">
        <source>iq.LBLPleaseprovidethedocumentnumber</source>
        <translation>Bitte geben Sie die Dokumentnummer an</translation>
    </message>
    <message id="iq.LBLPleaseprovidetherevisionnumber">
        <source>iq.LBLPleaseprovidetherevisionnumber</source>
        <translation>Bitte geben Sie die Revisionsnummer an</translation>
    </message>
    <message id="iq.LBLRevisionnumber">
        <source>iq.LBLRevisionnumber</source>
        <translation>Revisionsnummer</translation>
    </message>
    <message id="iq.LBLEntertherevisionnumber">
        <source>iq.LBLEntertherevisionnumber</source>
        <translation>Revisionsnummer eingeben</translation>
    </message>
    <message id="iq.LBLWorkInstructions">
        <source>iq.LBLWorkInstructions</source>
        <translation>Arbeitsanweisungen</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputforAuthorName">
        <source>iq.LBLPleaseProvideInputforAuthorName</source>
        <translation>Bitte geben Sie den Namen des Autors an</translation>
    </message>
    <message id="iq.LBLEquipmentSettings">
        <source>iq.LBLEquipmentSettings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message id="iq.LBLCritical">
        <source>iq.LBLCritical</source>
        <translation>Kritisch</translation>
    </message>
    <message id="iq.LBLMajor">
        <source>iq.LBLMajor</source>
        <translation>Schwerwiegend</translation>
    </message>
    <message id="iq.LBLNormal">
        <source>iq.LBLNormal</source>
        <translation>Normal</translation>
    </message>
    <message id="iq.LBLMinor">
        <source>iq.LBLMinor</source>
        <translation>Geringfügig</translation>
    </message>
    <message id="iq.LBLWithoutcrucialdeviation">
        <source>iq.LBLWithoutcrucialdeviation</source>
        <translation>Alle Prüfungen ohne entscheidende Abweichungen erfolgreich durchgeführt und Formulare ausgefüllt.</translation>
    </message>
    <message id="iq.LBLCrucialdeviationeliminated">
        <source>iq.LBLCrucialdeviationeliminated</source>
        <translation>Alle Prüfungen erfolgreich durchgeführt, entscheidende Abweichungen beseitigt und Formulare ausgefüllt.</translation>
    </message>
    <message id="iq.LBLCrucialdeviation">
        <source>iq.LBLCrucialdeviation</source>
        <translation>Es wurden entscheidende Abweichungen festgestellt; die Qualifizierung kann erst nach deren Beseitigung abgeschlossen werden.</translation>
    </message>
    <message id="iq.LBLInstallationqualificationsuccess1">
        <source>iq.LBLInstallationqualificationsuccess1</source>
        <translation>Die Installationsqualifizierung wurde</translation>
    </message>
    <message id="iq.LBLInstallationqualificationsuccess2">
        <source>iq.LBLInstallationqualificationsuccess2</source>
        <translation>erfolgreich abgeschlossen</translation>
    </message>
    <message id="iq.LBLNodeviations">
        <source>iq.LBLNodeviations</source>
        <translation>Es wurden keine Abweichungen festgestellt</translation>
    </message>
    <message id="iq.LBLIqstep1testdescription">
        <source>iq.LBLIqstep1testdescription</source>
        <translation>  Lieferumfang anhand von Lieferschein und Bestellung prüfen und die Systemkomponenten auf sichtbare Schäden untersuchen.</translation>
    </message>
    <message id="iq.LBLIqstep1acceptancecriterion">
        <source>iq.LBLIqstep1acceptancecriterion</source>
        <translation>  Die Lieferung ist vollständig und die Komponenten sind unbeschädigt.</translation>
    </message>
    <message id="iq.LBLIqstep2testdescription">
        <source>iq.LBLIqstep2testdescription</source>
        <translation>  Prüfen, ob der Aufstellort die Anforderungen der Installationsanleitung erfüllt (Wärme, Luftzug, Erschütterungen, Temperatur, Netzversorgung).</translation>
    </message>
    <message id="iq.LBLIqstep2acceptancecriterion">
        <source>iq.LBLIqstep2acceptancecriterion</source>
        <translation>  Der Aufstellort ist für das Gerät geeignet.</translation>
    </message>
    <message id="iq.LBLSubtitlePOI">
        <source>iq.LBLSubtitlePOI</source>
        <translation>Aufstellort</translation>
    </message>
    <message id="iq.LBLSubtiltescopeofdelivery">
        <source>iq.LBLSubtiltescopeofdelivery</source>
        <translation>Lieferumfang</translation>
    </message>
    <message id="iq.LBLSubtitlePOICondition">
        <source>iq.LBLSubtitlePOICondition</source>
        <translation>Bedingungen am Aufstellort</translation>
    </message>
    <message id="iq.LBLSubsubtitleheatradiation">
        <source>iq.LBLSubsubtitleheatradiation</source>
        <translation>Wärmestrahlung</translation>
    </message>
    <message id="iq.LBLSubsubtitledirectdraft">
        <source>iq.LBLSubsubtitledirectdraft</source>
        <translation>Direkter Luftzug</translation>
    </message>
    <message id="iq.LBLSubsubtitleambientcondition">
        <source>iq.LBLSubsubtitleambientcondition</source>
        <translation>Umgebungsbedingungen</translation>
    </message>
    <message id="iq.LBLSubsubtitletemperature">
        <source>iq.LBLSubsubtitletemperature</source>
        <translation>Temperatur</translation>
    </message>
    <message id="iq.LBLSubsubtitlemainsvoltage">
        <source>iq.LBLSubsubtitlemainsvoltage</source>
        <translation>Netzspannung</translation>
    </message>
    <message id="iq.LBLSubsubtitlemainsfrequency">
        <source>iq.LBLSubsubtitlemainsfrequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message id="iq.LBLIqstep3testdescription">
        <source>iq.LBLIqstep3testdescription</source>
        <translation>  Waage gemäß Installationsanleitung aufstellen und an Stromversorgung und Peripheriegeräte anschließen.</translation>
    </message>
    <message id="iq.LBLIqstep3acceptancecriterion">
        <source>iq.LBLIqstep3acceptancecriterion</source>
        <translation>  Die Waage ist korrekt aufgestellt, nivelliert und angeschlossen.</translation>
    </message>
    <message id="iq.LBLSubtitlesystemcomponents">
        <source>iq.LBLSubtitlesystemcomponents</source>
        <translation>Systemkomponenten</translation>
    </message>
    <message id="iq.LBLIqstep4testdescription">
        <source>iq.LBLIqstep4testdescription</source>
        <translation>  Gerät auf die Umgebungsbedingungen des Aufstellorts einstellen und die Schnittstellenparameter für die angeschlossenen Peripheriegeräte einstellen.</translation>
    </message>
    <message id="iq.LBLIqstep4acceptancecriterion">
        <source>iq.LBLIqstep4acceptancecriterion</source>
        <translation>  Die Geräteeinstellungen passen zu den Umgebungsbedingungen und Peripheriegeräten.</translation>
    </message>
    <message id="iq.LBLSubtitleequipmentsettings">
        <source>iq.LBLSubtitleequipmentsettings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message id="iq.LBLIqstep5testdescription">
        <source>iq.LBLIqstep5testdescription</source>
        <translation>  Gerät vor der ersten Verwendung gemäß Reinigungsanweisung reinigen und die Reinigung dokumentieren.</translation>
    </message>
    <message id="iq.LBLIqstep5acceptancecriterion">
        <source>iq.LBLIqstep5acceptancecriterion</source>
        <translation>  Die Erstreinigung wurde durchgeführt und dokumentiert.</translation>
    </message>
    <message id="iq.LBLIqstep6testdescription">
        <source>iq.LBLIqstep6testdescription</source>
        <translation>  Die für das Gerät geltenden Arbeitsanweisungen auflisten und prüfen, ob sie in freigegebener Form vorliegen.</translation>
    </message>
    <message id="iq.LBLIqstep6acceptancecriterion">
        <source>iq.LBLIqstep6acceptancecriterion</source>
        <translation>  Die Arbeitsanweisungen sind vorhanden und freigegeben.</translation>
    </message>
    <message id="iq.LBLWasinstallationqualificationcompletedsuccessfully">
        <source>iq.LBLWasinstallationqualificationcompletedsuccessfully</source>
        <translation>Wurde die Installationsqualifizierung erfolgreich abgeschlossen?</translation>
    </message>
    <message id="iq.LBLUploadinitialcleaningdocument">
        <source>iq.LBLUploadinitialcleaningdocument</source>
        <translation>Dokument der Erstreinigung hochladen</translation>
    </message>
    <message id="iq.LBLPleaseprovideAvailableInTheApprovedManner">
        <source>iq.LBLPleaseprovideAvailableInTheApprovedManner</source>
        <translation>Bitte geben Sie an, ob sie in freigegebener Form vorhanden sind</translation>
    </message>
    <message id="iq.LBLPleaseprovideinputforassessmentofIQ">
        <source>iq.LBLPleaseprovideinputforassessmentofIQ</source>
        <translation>Bitte geben Sie die Bewertung der IQ an</translation>
    </message>
    <message id="iq.LBLIQDataSyncing">
        <source>iq.LBLIQDataSyncing</source>
        <translation>IQ wird synchronisiert...</translation>
    </message>
    <message id="iq.ERRReadGenericRiskAnalysis">
        <source>iq.ERRReadGenericRiskAnalysis</source>
        <translation>Bitte lesen Sie das „Dokument zur generischen Risikoanalyse“, bevor Sie IQ-Schritt 7 absenden</translation>
    </message>
    <message id="iq.LBLEnsureReadGenericRiskAnalysis">
        <source>iq.LBLEnsureReadGenericRiskAnalysis</source>
        <translation>Bitte stellen Sie sicher, dass Sie das „Dokument zur generischen Risikoanalyse“ gelesen haben, bevor Sie IQ-Schritt 7 absenden</translation>
    </message>
    <message id="iq.LBLReadGenericRiskAnalysis">
        <source>iq.LBLReadGenericRiskAnalysis</source>
        <translation>Generische Risikoanalyse lesen</translation>
    </message>
    <message id="mq.LBLMaintenancequalification">
        <source>mq.LBLMaintenancequalification</source>
        <translation>Wartungsqualifizierung</translation>
    </message>
    <message id="mq.LBLServiceprovider">
        <source>mq.LBLServiceprovider</source>
        <translation>Dienstleister</translation>
    </message>
    <message id="mq.LBLMaintenancefrequency">
        <source>mq.LBLMaintenancefrequency</source>
        <translation>Wartungshäufigkeit</translation>
    </message>
    <message id="mq.LBLMaintenanceprotocol">
        <source>mq.LBLMaintenanceprotocol</source>
        <translation>Wartungsprotokoll</translation>
    </message>
    <message id="mq.LBLAcceptanceofMQ">
        <source>mq.LBLAcceptanceofMQ</source>
        <translation>Abnahme der MQ</translation>
    </message>
    <message id="mq.LBLPerformmaintenancequalification">
        <source>mq.LBLPerformmaintenancequalification</source>
        <translation>Wartungsqualifizierung durchführen</translation>
    </message>
    <message id="mq.LBLQualificationnumber">
        <source>mq.LBLQualificationnumber</source>
        <translation>Qualifizierungsnummer</translation>
    </message>
    <message id="mq.LBLReviewedby">
        <source>mq.LBLReviewedby</source>
        <translation>Geprüft von</translation>
    </message>
    <message id="mq.LBLRevieweddate">
        <source>mq.LBLRevieweddate</source>
        <translation>Prüfdatum</translation>
    </message>
    <message id="mq.LBLNameofthecontactperson">
        <source>mq.LBLNameofthecontactperson</source>
        <translation>Name der Kontaktperson</translation>
    </message>
    <message id="mq.LBLEnterthenameofcontactperson">
        <source>mq.LBLEnterthenameofcontactperson</source>
        <translation>Name der Kontaktperson eingeben</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforNameofthecontactperson">
        <source>mq.LBLPleaseprovideinputforNameofthecontactperson</source>
        <translation>Bitte geben Sie den Namen der Kontaktperson an</translation>
    </message>
    <message id="mq.LBLFax">
        <source>mq.LBLFax</source>
        <translation>Fax</translation>
    </message>
    <message id="mq.LBLEnterthefax">
        <source>mq.LBLEnterthefax</source>
        <translation>Faxnummer eingeben</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforfax">
        <source>mq.LBLPleaseprovideinputforfax</source>
        <translation>Bitte geben Sie die Faxnummer an</translation>
    </message>
    <message id="mq.LBLAddress">
        <source>mq.LBLAddress</source>
        <translation>Adresse</translation>
    </message>
    <message id="mq.LBLContactnumber">
        <source>mq.LBLContactnumber</source>
        <translation>Telefonnummer</translation>
    </message>
    <message id="mq.LBLEnterthecontactnumber">
        <source>mq.LBLEnterthecontactnumber</source>
        <translation>Telefonnummer eingeben</translation>
    </message>
    <message id="mq.LBLPleaseproivdeinputforcontactnumber">
        <source>mq.LBLPleaseproivdeinputforcontactnumber</source>
        <translation>Bitte geben Sie die Telefonnummer an</translation>
    </message>
    <message id="mq.LBLEmail">
        <source>mq.LBLEmail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="mq.LBLEntertheemailaddress">
        <source>mq.LBLEntertheemailaddress</source>
        <translation>E-Mail-Adresse eingeben</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforemail">
        <source>mq.LBLPleaseprovideinputforemail</source>
        <translation>Bitte geben Sie die E-Mail-Adresse an</translation>
    </message>
    <message id="mq.LBLMaintenancecontactavailable">
        <source>mq.LBLMaintenancecontactavailable</source>
        <translation>Wartungsvertrag vorhanden</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputformaintenancecontact">
        <source>mq.LBLPleaseprovideinputformaintenancecontact</source>
        <translation>Bitte geben Sie an, ob ein Wartungsvertrag vorhanden ist</translation>
    </message>
    <message id="mq.LBLMaintenancequalificationinterval">
        <source>mq.LBLMaintenancequalificationinterval</source>
        <translation>Intervall der Wartungsqualifizierung</translation>
    </message>
    <message id="mq.LBLMonthly">
        <source>mq.LBLMonthly</source>
        <translation>Monatlich</translation>
    </message>
    <message id="mq.LBLYearly">
        <source>mq.LBLYearly</source>
        <translation>Jährlich</translation>
    </message>
    <message id="mq.LBLCustom">
        <source>mq.LBLCustom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="mq.LBLNotrequired">
        <source>mq.LBLNotrequired</source>
        <translation>Nicht erforderlich</translation>
    </message>
    <message id="mq.LBLMaintenanceintervalindays">
        <source>mq.LBLMaintenanceintervalindays</source>
        <translation>Wartungsintervall (in Tagen)</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMaintenanceinterval">
        <source>mq.LBLPleaseprovideinputforMaintenanceinterval</source>
        <translation>Bitte geben Sie das Wartungsintervall an</translation>
    </message>
    <message id="mq.LBLWouldyouliketoalterthemaintenancequalificationscheduling">
        <source>mq.LBLWouldyouliketoalterthemaintenancequalificationscheduling</source>
        <translation>Möchten Sie die Planung der Wartungsqualifizierung ändern?</translation>
    </message>
    <message id="mq.LBLDate">
        <source>mq.LBLDate</source>
        <translation>Datum</translation>
    </message>
    <message id="mq.LBLPerformedby">
        <source>mq.LBLPerformedby</source>
        <translation>Durchgeführt von</translation>
    </message>
    <message id="mq.LBLEntertheperformanceofficername">
        <source>mq.LBLEntertheperformanceofficername</source>
        <translation>Namen der durchführenden Person eingeben</translation>
    </message>
    <message id="mq.LBLSignature">
        <source>mq.LBLSignature</source>
        <translation>Unterschrift</translation>
    </message>
    <message id="mq.LBLEntertheequipmentmanufacturer">
        <source>mq.LBLEntertheequipmentmanufacturer</source>
        <translation>Gerätehersteller eingeben</translation>
    </message>
    <message id="mq.LBLEquipmentwascleaned">
        <source>mq.LBLEquipmentwascleaned</source>
        <translation>Gerät wurde gereinigt</translation>
    </message>
    <message id="mq.LBLMetrologicaltestperformed">
        <source>mq.LBLMetrologicaltestperformed</source>
        <translation>Messtechnische Prüfung durchgeführt</translation>
    </message>
    <message id="mq.LBLTestcertificatewasissued">
        <source>mq.LBLTestcertificatewasissued</source>
        <translation>Prüfzertifikat wurde ausgestellt</translation>
    </message>
    <message id="mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3">
        <source>mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3</source>
        <translation>Messtechnische Prüfung wurde gemäß OQ_3 erfolgreich durchgeführt</translation>
    </message>
    <message id="mq.LBLNextmaintenance">
        <source>mq.LBLNextmaintenance</source>
        <translation>Nächste Wartung</translation>
    </message>
    <message id="mq.LBLAddmaintenancelog">
        <source>mq.LBLAddmaintenancelog</source>
        <translation>Wartungseintrag hinzufügen</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforDate">
        <source>mq.LBLPleaseprovideinputforDate</source>
        <translation>Bitte geben Sie das Datum an</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforperformedby">
        <source>mq.LBLPleaseprovideinputforperformedby</source>
        <translation>Bitte geben Sie an, wer die Wartung durchgeführt hat</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforsignature">
        <source>mq.LBLPleaseprovideinputforsignature</source>
        <translation>Bitte geben Sie die Unterschrift an</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMeterlogicaltestperformed">
        <source>mq.LBLPleaseprovideinputforMeterlogicaltestperformed</source>
        <translation>Bitte geben Sie an, ob die messtechnische Prüfung durchgeführt wurde</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforTestcertificate">
        <source>mq.LBLPleaseprovideinputforTestcertificate</source>
        <translation>Bitte geben Sie an, ob ein Prüfzertifikat ausgestellt wurde</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed">
        <source>mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed</source>
        <translation>Bitte geben Sie an, ob die messtechnische Prüfung gemäß OQ_3 erfolgreich durchgeführt wurde</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforNextMaintenance">
        <source>mq.LBLPleaseprovideinputforNextMaintenance</source>
        <translation>Bitte geben Sie die nächste Wartung an</translation>
    </message>
    <message id="mq.LBLMQDataSyncing">
        <source>mq.LBLMQDataSyncing</source>
        <translation>MQ wird synchronisiert...</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforEquipmentwasclosed">
        <source>mq.LBLPleaseprovideinputforEquipmentwasclosed</source>
        <translation>Bitte geben Sie an, ob das Gerät gereinigt wurde</translation>
    </message>
    <message id="oq.LBLIstheswitchontheunitingoodworkingcondition">
        <source>oq.LBLIstheswitchontheunitingoodworkingcondition</source>
        <translation>Funktioniert das Einschalten des Geräts einwandfrei?</translation>
    </message>
    <message id="oq.LBLIsturningofftheapplianceingoodworkingcondition">
        <source>oq.LBLIsturningofftheapplianceingoodworkingcondition</source>
        <translation>Funktioniert das Ausschalten des Geräts einwandfrei?</translation>
    </message>
    <message id="oq.LBLIsthetarefunctionontheunitingoodworkingcondition">
        <source>oq.LBLIsthetarefunctionontheunitingoodworkingcondition</source>
        <translation>Funktioniert die Tarierfunktion des Geräts einwandfrei?</translation>
    </message>
    <message id="oq.LBLIstheprintfunctionontheunitingoodworkingcondition">
        <source>oq.LBLIstheprintfunctionontheunitingoodworkingcondition</source>
        <translation>Funktioniert die Druckfunktion des Geräts einwandfrei?</translation>
    </message>
    <message id="oq.LBLSpecialfunctions">
        <source>oq.LBLSpecialfunctions</source>
        <translation>Sonderfunktionen</translation>
    </message>
    <message id="oq.LBLAddnewfunctions">
        <source>oq.LBLAddnewfunctions</source>
        <translation>Neue Funktion hinzufügen</translation>
    </message>
    <message id="oq.LBLRemarks">
        <source>oq.LBLRemarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message id="oq.LBLEnteryourremarks">
        <source>oq.LBLEnteryourremarks</source>
        <translation>Bemerkungen eingeben</translation>
    </message>
    <message id="oq.LBLEquipmentmovestoOnmode">
        <source>oq.LBLEquipmentmovestoOnmode</source>
        <translation>Gerät einschalten: Es wechselt in den Betriebsmodus.</translation>
    </message>
    <message id="oq.LBLEquipmentmovestoOFFStandbymode">
        <source>oq.LBLEquipmentmovestoOFFStandbymode</source>
        <translation>Gerät ausschalten: Es wechselt in den Aus-/Standby-Modus.</translation>
    </message>
    <message id="oq.LBLPutloadonweighingpanpressthetareKeybalancereadoutwillshowzero">
        <source>oq.LBLPutloadonweighingpanpressthetareKeybalancereadoutwillshowzero</source>
        <translation>Last auf die Waagschale legen und Tariertaste drücken: Die Anzeige der Waage zeigt null.</translation>
    </message>
    <message id="oq.LBLPutloadonweighingpantriggerprintweighedresultwillbeissuedviainterface">
        <source>oq.LBLPutloadonweighingpantriggerprintweighedresultwillbeissuedviainterface</source>
        <translation>Last auf die Waagschale legen und Druck auslösen: Das Wägeergebnis wird über die Schnittstelle ausgegeben.</translation>
    </message>
    <message id="oq.LBLFunctionname">
        <source>oq.LBLFunctionname</source>
        <translation>Name der Funktion</translation>
    </message>
    <message id="oq.LBLEnterthefunctionsname">
        <source>oq.LBLEnterthefunctionsname</source>
        <translation>Name der Funktion eingeben</translation>
    </message>
    <message id="oq.LBLDescriptiononthefunction">
        <source>oq.LBLDescriptiononthefunction</source>
        <translation>Beschreibung der Funktion</translation>
    </message>
    <message id="oq.LBLEnterthedescriptionofthefunction">
        <source>oq.LBLEnterthedescriptionofthefunction</source>
        <translation>Beschreibung der Funktion eingeben</translation>
    </message>
    <message id="oq.LBLIsthefunctionalityingoodworkingcondition">
        <source>oq.LBLIsthefunctionalityingoodworkingcondition</source>
        <translation>Funktioniert die Funktion einwandfrei?</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition</source>
        <translation>Bitte geben Sie an, ob das Einschalten des Geräts einwandfrei funktioniert</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition</source>
        <translation>Bitte geben Sie an, ob das Ausschalten des Geräts einwandfrei funktioniert</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition</source>
        <translation>Bitte geben Sie an, ob die Tarierfunktion des Geräts einwandfrei funktioniert</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition</source>
        <translation>Bitte geben Sie an, ob die Druckfunktion des Geräts einwandfrei funktioniert</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforFunctionName">
        <source>oq.LBLPleaseprovideinputforFunctionName</source>
        <translation>Bitte geben Sie den Namen der Funktion an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDescriptiononthefunction">
        <source>oq.LBLPleaseprovideinputforDescriptiononthefunction</source>
        <translation>Bitte geben Sie die Beschreibung der Funktion an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforfunctionalityworkingcondition">
        <source>oq.LBLPleaseprovideinputforfunctionalityworkingcondition</source>
        <translation>Bitte geben Sie an, ob die Funktion einwandfrei funktioniert</translation>
    </message>
    <message id="oq.LBLWasthebalanceadjusted">
        <source>oq.LBLWasthebalanceadjusted</source>
        <translation>Wie wurde die Waage justiert?</translation>
    </message>
    <message id="oq.LBLGMPGLPprint">
        <source>oq.LBLGMPGLPprint</source>
        <translation>GMP-/GLP-Ausdruck</translation>
    </message>
    <message id="oq.LBLWastheadjustmentsuccessful">
        <source>oq.LBLWastheadjustmentsuccessful</source>
        <translation>War die Justierung erfolgreich?</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforwasthebalanceadjusted">
        <source>oq.LBLPleaseprovideinputforwasthebalanceadjusted</source>
        <translation>Bitte geben Sie an, wie die Waage justiert wurde</translation>
    </message>
    <message id="oq.LBLMetrologicaltests">
        <source>oq.LBLMetrologicaltests</source>
        <translation>Messtechnische Prüfungen</translation>
    </message>
    <message id="oq.LBLAddtest">
        <source>oq.LBLAddtest</source>
        <translation>Prüfung hinzufügen</translation>
    </message>
    <message id="oq.LBLTest">
        <source>oq.LBLTest</source>
        <translation>Prüfung</translation>
    </message>
    <message id="oq.LBLPerformedstate">
        <source>oq.LBLPerformedstate</source>
        <translation>Durchgeführt</translation>
    </message>
    <message id="oq.LBLDocument">
        <source>oq.LBLDocument</source>
        <translation>Dokument</translation>
    </message>
    <message id="oq.LBLTestdocumenttitle">
        <source>oq.LBLTestdocumenttitle</source>
        <translation>Titel des Prüfdokuments</translation>
    </message>
    <message id="oq.LBLEnterthetestdocumenttitlehere">
        <source>oq.LBLEnterthetestdocumenttitlehere</source>
        <translation>Titel des Prüfdokuments hier eingeben</translation>
    </message>
    <message id="oq.LBLAvailability">
        <source>oq.LBLAvailability</source>
        <translation>Verfügbarkeit</translation>
    </message>
    <message id="oq.LBLProtocolnumber">
        <source>oq.LBLProtocolnumber</source>
        <translation>Protokollnummer</translation>
    </message>
    <message id="oq.LBLEntertheprotocolnumberhere">
        <source>oq.LBLEntertheprotocolnumberhere</source>
        <translation>Protokollnummer hier eingeben</translation>
    </message>
    <message id="oq.LBLTesttitle">
        <source>oq.LBLTesttitle</source>
        <translation>Titel der Prüfung</translation>
    </message>
    <message id="oq.LBLEnterthetesttitlehere">
        <source>oq.LBLEnterthetesttitlehere</source>
        <translation>Titel der Prüfung hier eingeben</translation>
    </message>
    <message id="oq.LBLPerformancestate">
        <source>oq.LBLPerformancestate</source>
        <translation>Durchgeführt</translation>
    </message>
    <message id="oq.LBLCalibrationcertificatenumber">
        <source>oq.LBLCalibrationcertificatenumber</source>
        <translation>Nummer des Kalibrierscheins</translation>
    </message>
    <message id="oq.LBLUploadyourdocumenthere">
        <source>oq.LBLUploadyourdocumenthere</source>
        <translation>Dokument hier hochladen</translation>
    </message>
    <message id="oq.LBLReadability">
        <source>oq.LBLReadability</source>
        <translation>Ablesbarkeit</translation>
    </message>
    <message id="oq.LBLReadabilityasperspecifications">
        <source>oq.LBLReadabilityasperspecifications</source>
        <translation>Ablesbarkeit laut Spezifikation</translation>
    </message>
    <message id="oq.LBLEnterthereadability">
        <source>oq.LBLEnterthereadability</source>
        <translation>Ablesbarkeit eingeben</translation>
    </message>
    <message id="oq.LBLReadabilityofequipmentmeetsspecifications">
        <source>oq.LBLReadabilityofequipmentmeetsspecifications</source>
        <translation>Ablesbarkeit des Geräts entspricht der Spezifikation</translation>
    </message>
    <message id="oq.LBLWeighingrange">
        <source>oq.LBLWeighingrange</source>
        <translation>Wägebereich</translation>
    </message>
    <message id="oq.LBLWeighingrangeasperspecifications">
        <source>oq.LBLWeighingrangeasperspecifications</source>
        <translation>Wägebereich laut Spezifikation</translation>
    </message>
    <message id="oq.LBLEntertheweighingrange">
        <source>oq.LBLEntertheweighingrange</source>
        <translation>Wägebereich eingeben</translation>
    </message>
    <message id="oq.LBLWeighingrangeofequipmentmeetsspecifications">
        <source>oq.LBLWeighingrangeofequipmentmeetsspecifications</source>
        <translation>Wägebereich des Geräts entspricht der Spezifikation</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperUSP">
        <source>oq.LBLMinimuminitialweightasperUSP</source>
        <translation>Mindesteinwaage nach USP</translation>
    </message>
    <message id="oq.LBLLognumber">
        <source>oq.LBLLognumber</source>
        <translation>Protokollnummer</translation>
    </message>
    <message id="oq.LBLEnterthelognumber">
        <source>oq.LBLEnterthelognumber</source>
        <translation>Protokollnummer eingeben</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperrequirements">
        <source>oq.LBLMinimuminitialweightasperrequirements</source>
        <translation>Mindesteinwaage laut Anforderung</translation>
    </message>
    <message id="oq.LBLEntertheminimuminitialweightasperrequirements">
        <source>oq.LBLEntertheminimuminitialweightasperrequirements</source>
        <translation>Mindesteinwaage laut Anforderung eingeben</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements">
        <source>oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements</source>
        <translation>Mindesteinwaage laut USP-Protokoll erfüllt die Anforderungen</translation>
    </message>
    <message id="oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements">
        <source>oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements</source>
        <translation>Anzeigefehler laut USP-Protokoll erfüllt die USP-Anforderungen</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperDAkkS">
        <source>oq.LBLMinimuminitialweightasperDAkkS</source>
        <translation>Mindesteinwaage nach DAkkS</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightofequipmentmeetsspecifications">
        <source>oq.LBLMinimuminitialweightofequipmentmeetsspecifications</source>
        <translation>Mindesteinwaage des Geräts entspricht der Spezifikation</translation>
    </message>
    <message id="oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight">
        <source>oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight</source>
        <translation>Reproduzierbarkeit (z. B. laut USP-Protokoll, Mindesteinwaage)</translation>
    </message>
    <message id="oq.LBLStandarddeviationsforreproducibilityasperrequirements">
        <source>oq.LBLStandarddeviationsforreproducibilityasperrequirements</source>
        <translation>Standardabweichung der Reproduzierbarkeit laut Anforderung</translation>
    </message>
    <message id="oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment">
        <source>oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment</source>
        <translation>Die Standardabweichung der Reproduzierbarkeit laut Kalibrierschein liegt innerhalb der für das Gerät spezifizierten maximalen Standardabweichung</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadability">
        <source>oq.LBLPleaseprovideinputforreadability</source>
        <translation>Bitte geben Sie die Ablesbarkeit an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications</source>
        <translation>Bitte geben Sie an, ob die Ablesbarkeit des Geräts der Spezifikation entspricht</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforweighingrange">
        <source>oq.LBLPleaseprovideinputforweighingrange</source>
        <translation>Bitte geben Sie den Wägebereich an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications</source>
        <translation>Bitte geben Sie an, ob der Wägebereich des Geräts der Spezifikation entspricht</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements</source>
        <translation>Bitte geben Sie die Mindesteinwaage laut Anforderung an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements</source>
        <translation>Bitte geben Sie an, ob die Mindesteinwaage laut USP-Protokoll die Anforderungen erfüllt</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements">
        <source>oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements</source>
        <translation>Bitte geben Sie an, ob der Anzeigefehler laut USP-Protokoll die USP-Anforderungen erfüllt</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightofequipmentmeetsspecifications</source>
        <translation>Bitte geben Sie an, ob die Mindesteinwaage des Geräts der Spezifikation entspricht</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforstandarddeviationsforreproducibilityasperrequirements">
        <source>oq.LBLPleaseprovideinputforstandarddeviationsforreproducibilityasperrequirements</source>
        <translation>Bitte geben Sie die Standardabweichung der Reproduzierbarkeit laut Anforderung an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate">
        <source>oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate</source>
        <translation>Bitte geben Sie die Standardabweichung der Reproduzierbarkeit laut Kalibrierschein an</translation>
    </message>
    <message id="oq.LBLTestDocument">
        <source>oq.LBLTestDocument</source>
        <translation>Prüfbeschreibung</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfortestdocument">
        <source>oq.LBLPleaseprovideinputfortestdocument</source>
        <translation>Bitte geben Sie die Prüfbeschreibung an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforavailability">
        <source>oq.LBLPleaseprovideinputforavailability</source>
        <translation>Bitte geben Sie die Verfügbarkeit an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforprotocolnumber">
        <source>oq.LBLPleaseprovideinputforprotocolnumber</source>
        <translation>Bitte geben Sie die Protokollnummer an</translation>
    </message>
    <message id="oq.LBLProtocolNumber">
        <source>oq.LBLProtocolNumber</source>
        <translation>Protokollnummer</translation>
    </message>
    <message id="oq.LBLErrormessages">
        <source>oq.LBLErrormessages</source>
        <translation>Fehlermeldungen</translation>
    </message>
    <message id="oq.LBLAdderrormessages">
        <source>oq.LBLAdderrormessages</source>
        <translation>Fehlermeldungen hinzufügen</translation>
    </message>
    <message id="oq.LBLTestdescriptions">
        <source>oq.LBLTestdescriptions</source>
        <translation>Prüfbeschreibung</translation>
    </message>
    <message id="oq.LBLEnterthetestdescription">
        <source>oq.LBLEnterthetestdescription</source>
        <translation>Prüfbeschreibung eingeben</translation>
    </message>
    <message id="oq.LBLCorrecterrormessages">
        <source>oq.LBLCorrecterrormessages</source>
        <translation>Korrekte Fehlermeldungen</translation>
    </message>
    <message id="oq.LBLFunctionality">
        <source>oq.LBLFunctionality</source>
        <translation>Funktionsfähigkeit</translation>
    </message>
    <message id="oq.LBLEnterthecorrecterrormessages">
        <source>oq.LBLEnterthecorrecterrormessages</source>
        <translation>Korrekte Fehlermeldungen eingeben</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfortestdescription">
        <source>oq.LBLPleaseprovideinputfortestdescription</source>
        <translation>Bitte geben Sie die Prüfbeschreibung an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforcorrecterrormessage">
        <source>oq.LBLPleaseprovideinputforcorrecterrormessage</source>
        <translation>Bitte geben Sie die korrekte Fehlermeldung an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition</source>
        <translation>Bitte geben Sie an, ob die Funktion einwandfrei funktioniert</translation>
    </message>
    <message id="oq.LBLTrainer">
        <source>oq.LBLTrainer</source>
        <translation>Schulungsleiter</translation>
    </message>
    <message id="oq.LBLAddtrainers">
        <source>oq.LBLAddtrainers</source>
        <translation>Schulungsleiter hinzufügen</translation>
    </message>
    <message id="oq.LBLTrainees">
        <source>oq.LBLTrainees</source>
        <translation>Teilnehmer</translation>
    </message>
    <message id="oq.LBLAddtrainees">
        <source>oq.LBLAddtrainees</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message id="oq.LBLTrainerdetails">
        <source>oq.LBLTrainerdetails</source>
        <translation>Angaben zum Schulungsleiter</translation>
    </message>
    <message id="oq.LBLTrainersfirstname">
        <source>oq.LBLTrainersfirstname</source>
        <translation>Vorname des Schulungsleiters</translation>
    </message>
    <message id="oq.LBLEnterthetrainersfirstname">
        <source>oq.LBLEnterthetrainersfirstname</source>
        <translation>Vorname des Schulungsleiters eingeben</translation>
    </message>
    <message id="oq.LBLTrainerslastname">
        <source>oq.LBLTrainerslastname</source>
        <translation>Nachname des Schulungsleiters</translation>
    </message>
    <message id="oq.LBLEnterthetrainerslastname">
        <source>oq.LBLEnterthetrainerslastname</source>
        <translation>Nachname des Schulungsleiters eingeben</translation>
    </message>
    <message id="oq.LBLCompanynamedepartment">
        <source>oq.LBLCompanynamedepartment</source>
        <translation>Firmenname / Abteilung</translation>
    </message>
    <message id="oq.LBLEnterthecompanynameofthereviewer">
        <source>oq.LBLEnterthecompanynameofthereviewer</source>
        <translation>Firmenname des Prüfers eingeben</translation>
    </message>
    <message id="oq.LBLEnterthecompanydepartmentofthetrainer">
        <source>oq.LBLEnterthecompanydepartmentofthetrainer</source>
        <translation>Firma / Abteilung eingeben</translation>
    </message>
    <message id="oq.LBLDesignation">
        <source>oq.LBLDesignation</source>
        <translation>Funktion</translation>
    </message>
    <message id="oq.LBLEnterthedesignationofthetrainer">
        <source>oq.LBLEnterthedesignationofthetrainer</source>
        <translation>Funktion eingeben</translation>
    </message>
    <message id="oq.LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures">
        <source>oq.LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures</source>
        <translation>Mit der elektronischen Unterzeichnung dieses Dokuments stimme ich zu, dass diese
Unterschrift ebenso gültig ist wie eine handschriftliche Unterschrift</translation>
    </message>
    <message id="oq.LBLTraineedetails">
        <source>oq.LBLTraineedetails</source>
        <translation>Angaben zum Teilnehmer</translation>
    </message>
    <message id="oq.LBLTraineesfirstname">
        <source>oq.LBLTraineesfirstname</source>
        <translation>Vorname des Teilnehmers</translation>
    </message>
    <message id="oq.LBLTraineeslastname">
        <source>oq.LBLTraineeslastname</source>
        <translation>Nachname des Teilnehmers</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTrainerfirstname">
        <source>oq.LBLPleaseprovideinputforTrainerfirstname</source>
        <translation>Bitte geben Sie den Vornamen des Schulungsleiters an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTrainersecondname">
        <source>oq.LBLPleaseprovideinputforTrainersecondname</source>
        <translation>Bitte geben Sie den Nachnamen des Schulungsleiters an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDepartment">
        <source>oq.LBLPleaseprovideinputforDepartment</source>
        <translation>Bitte geben Sie die Abteilung an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDesignation">
        <source>oq.LBLPleaseprovideinputforDesignation</source>
        <translation>Bitte geben Sie die Funktion an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforSignature">
        <source>oq.LBLPleaseprovideinputforSignature</source>
        <translation>Bitte geben Sie die Unterschrift an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTraineefirstname">
        <source>oq.LBLPleaseprovideinputforTraineefirstname</source>
        <translation>Bitte geben Sie den Vornamen des Teilnehmers an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTraineesecondname">
        <source>oq.LBLPleaseprovideinputforTraineesecondname</source>
        <translation>Bitte geben Sie den Nachnamen des Teilnehmers an</translation>
    </message>
    <message id="oq.LBLEnterthetraineesfirstname">
        <source>oq.LBLEnterthetraineesfirstname</source>
        <translation>Vorname des Teilnehmers eingeben</translation>
    </message>
    <message id="oq.LBLEnterthetraineeslastname">
        <source>oq.LBLEnterthetraineeslastname</source>
        <translation>Nachname des Teilnehmers eingeben</translation>
    </message>
    <message id="oq.LBLEnterthedeviations">
        <source>oq.LBLEnterthedeviations</source>
        <translation>Abweichungen</translation>
    </message>
    <message id="oq.LBLAddnewdeviaition">
        <source>oq.LBLAddnewdeviaition</source>
        <translation>Neue Abweichung hinzufügen</translation>
    </message>
    <message id="oq.LBLDeviation">
        <source>oq.LBLDeviation</source>
        <translation>Abweichung</translation>
    </message>
    <message id="oq.LBLDeviationnumber">
        <source>oq.LBLDeviationnumber</source>
        <translation>Abweichungsnummer</translation>
    </message>
    <message id="oq.LBLEnterthedeviationnumber">
        <source>oq.LBLEnterthedeviationnumber</source>
        <translation>Abweichungsnummer eingeben</translation>
    </message>
    <message id="oq.LBLDeviationtype">
        <source>oq.LBLDeviationtype</source>
        <translation>Art der Abweichung</translation>
    </message>
    <message id="oq.LBLSelectyourdeviationtype">
        <source>oq.LBLSelectyourdeviationtype</source>
        <translation>Art der Abweichung auswählen</translation>
    </message>
    <message id="oq.LBLImpactofdeviation">
        <source>oq.LBLImpactofdeviation</source>
        <translation>Auswirkung der Abweichung</translation>
    </message>
    <message id="oq.LBLEntertheimpactofdeviation">
        <source>oq.LBLEntertheimpactofdeviation</source>
        <translation>Auswirkung der Abweichung eingeben</translation>
    </message>
    <message id="oq.LBLAssessmentofdeviation">
        <source>oq.LBLAssessmentofdeviation</source>
        <translation>Bewertung der Abweichung</translation>
    </message>
    <message id="oq.LBLEntertheassessmentofdeviation">
        <source>oq.LBLEntertheassessmentofdeviation</source>
        <translation>Bewertung der Abweichung eingeben</translation>
    </message>
    <message id="oq.LBLDescriptionofmeasureofelimination">
        <source>oq.LBLDescriptionofmeasureofelimination</source>
        <translation>Beschreibung der Maßnahme zur Beseitigung</translation>
    </message>
    <message id="oq.LBLEnterthedescriptionofmeasureofelimination">
        <source>oq.LBLEnterthedescriptionofmeasureofelimination</source>
        <translation>Beschreibung der Maßnahme zur Beseitigung eingeben</translation>
    </message>
    <message id="oq.LBLAssessmentofOQ">
        <source>oq.LBLAssessmentofOQ</source>
        <translation>Bewertung der OQ</translation>
    </message>
    <message id="oq.LBLSelecttheyourassessmentofOQ">
        <source>oq.LBLSelecttheyourassessmentofOQ</source>
        <translation>Bewertung der OQ auswählen</translation>
    </message>
    <message id="oq.LBLWasoperationqualificationcompletedsuccessfully">
        <source>oq.LBLWasoperationqualificationcompletedsuccessfully</source>
        <translation>Wurde die Funktionsqualifizierung erfolgreich abgeschlossen?</translation>
    </message>
    <message id="oq.LBLDetailsofreservation">
        <source>oq.LBLDetailsofreservation</source>
        <translation>Einzelheiten des Vorbehalts</translation>
    </message>
    <message id="oq.LBLEnterthedetailsofreservation">
        <source>oq.LBLEnterthedetailsofreservation</source>
        <translation>Einzelheiten des Vorbehalts eingeben</translation>
    </message>
    <message id="oq.LBLQualificationteam">
        <source>oq.LBLQualificationteam</source>
        <translation>Qualifizierungsteam</translation>
    </message>
    <message id="oq.LBLCreatedandtestedby">
        <source>oq.LBLCreatedandtestedby</source>
        <translation>Erstellt und geprüft von</translation>
    </message>
    <message id="oq.LBLReviewerssignatureforqualificationteam">
        <source>oq.LBLReviewerssignatureforqualificationteam</source>
        <translation>Unterschrift des Prüfers für das Qualifizierungsteam</translation>
    </message>
    <message id="oq.LBLSignatureidentification">
        <source>oq.LBLSignatureidentification</source>
        <translation>Unterschriftenverzeichnis</translation>
    </message>
    <message id="oq.LBLAddidentification">
        <source>oq.LBLAddidentification</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message id="oq.LBLName">
        <source>oq.LBLName</source>
        <translation>Name</translation>
    </message>
    <message id="oq.LBLReviewedandpassedby">
        <source>oq.LBLReviewedandpassedby</source>
        <translation>Geprüft und freigegeben von</translation>
    </message>
    <message id="oq.LBLReviewersname">
        <source>oq.LBLReviewersname</source>
        <translation>Name des Prüfers</translation>
    </message>
    <message id="oq.LBLRevieweddate">
        <source>oq.LBLRevieweddate</source>
        <translation>Prüfdatum</translation>
    </message>
    <message id="oq.LBLReviewersignature">
        <source>oq.LBLReviewersignature</source>
        <translation>Unterschrift des Prüfers</translation>
    </message>
    <message id="oq.LBLRequestreview">
        <source>oq.LBLRequestreview</source>
        <translation>Prüfung anfordern</translation>
    </message>
    <message id="oq.LBLAcceptanceofOQ">
        <source>oq.LBLAcceptanceofOQ</source>
        <translation>Abnahme der OQ</translation>
    </message>
    <message id="oq.LBLFinalreport">
        <source>oq.LBLFinalreport</source>
        <translation>Abschlussbericht</translation>
    </message>
    <message id="oq.LBLAssessmentofdeviations">
        <source>oq.LBLAssessmentofdeviations</source>
        <translation>Bewertung der Abweichungen</translation>
    </message>
    <message id="oq.LBLDeviations">
        <source>oq.LBLDeviations</source>
        <translation>Abweichungen</translation>
    </message>
    <message id="oq.LBLBriefingofusers">
        <source>oq.LBLBriefingofusers</source>
        <translation>Einweisung der Anwender</translation>
    </message>
    <message id="oq.LBLTestprotocols">
        <source>oq.LBLTestprotocols</source>
        <translation>Prüfprotokolle</translation>
    </message>
    <message id="oq.LBLMetrologicaltest">
        <source>oq.LBLMetrologicaltest</source>
        <translation>Messtechnische Prüfung</translation>
    </message>
    <message id="oq.LBLAdjustment">
        <source>oq.LBLAdjustment</source>
        <translation>Justierung</translation>
    </message>
    <message id="oq.LBLTestbasicfunctions">
        <source>oq.LBLTestbasicfunctions</source>
        <translation>Prüfung der Grundfunktionen</translation>
    </message>
    <message id="oq.LBLPleaseenterthereviewerfirstname">
        <source>oq.LBLPleaseenterthereviewerfirstname</source>
        <translation>Bitte geben Sie den Vornamen des Prüfers ein</translation>
    </message>
    <message id="oq.LBLPleaseenterthereviewerlastname">
        <source>oq.LBLPleaseenterthereviewerlastname</source>
        <translation>Bitte geben Sie den Nachnamen des Prüfers ein</translation>
    </message>
    <message id="oq.LBLPleaseenterthedesignation">
        <source>oq.LBLPleaseenterthedesignation</source>
        <translation>Bitte geben Sie die Funktion ein</translation>
    </message>
    <message id="oq.LBLPleaseenterthesignature">
        <source>oq.LBLPleaseenterthesignature</source>
        <translation>Bitte geben Sie die Unterschrift ein</translation>
    </message>
    <message id="oq.LBLPleaseenterthedisclaimerconfirmation">
        <source>oq.LBLPleaseenterthedisclaimerconfirmation</source>
        <translation>Bitte bestätigen Sie den Hinweis</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordeviationtype">
        <source>oq.LBLPleaseprovideinputfordeviationtype</source>
        <translation>Bitte geben Sie die Art der Abweichung an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordeviationnumber">
        <source>oq.LBLPleaseprovideinputfordeviationnumber</source>
        <translation>Bitte geben Sie die Abweichungsnummer an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordescription">
        <source>oq.LBLPleaseprovideinputfordescription</source>
        <translation>Bitte geben Sie die Beschreibung an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforimpactofdeviation">
        <source>oq.LBLPleaseprovideinputforimpactofdeviation</source>
        <translation>Bitte geben Sie die Auswirkung der Abweichung an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforassessmentofdeviation">
        <source>oq.LBLPleaseprovideinputforassessmentofdeviation</source>
        <translation>Bitte geben Sie die Bewertung der Abweichung an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordescriptionofmeasureofelimination">
        <source>oq.LBLPleaseprovideinputfordescriptionofmeasureofelimination</source>
        <translation>Bitte geben Sie die Beschreibung der Maßnahme zur Beseitigung an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforassessmentofOQ">
        <source>oq.LBLPleaseprovideinputforassessmentofOQ</source>
        <translation>Bitte geben Sie die Bewertung der OQ an</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputwhetherqualificationiscompleted">
        <source>oq.LBLPleaseprovideinputwhetherqualificationiscompleted</source>
        <translation>Bitte geben Sie an, ob die Qualifizierung abgeschlossen ist</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordetailsofreservation">
        <source>oq.LBLPleaseprovideinputfordetailsofreservation</source>
        <translation>Bitte geben Sie die Einzelheiten des Vorbehalts an</translation>
    </message>
    <message id="oq.LBLPLeaseclickonthe">
        <source>oq.LBLPLeaseclickonthe</source>
        <translation>Bitte klicken Sie auf das</translation>
    </message>
    <message id="oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter">
        <source>oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter</source>
        <translation>Symbol, um alle Informationen zum aktuellen Kapitel anzuzeigen</translation>
    </message>
    <message id="oq.LBLOperationqualificationsuccess1">
        <source>oq.LBLOperationqualificationsuccess1</source>
        <translation>Die Funktionsqualifizierung wurde</translation>
    </message>
    <message id="oq.LBLOperationqualificationsuccess2">
        <source>oq.LBLOperationqualificationsuccess2</source>
        <translation>erfolgreich abgeschlossen</translation>
    </message>
    <message id="oq.LBLAddtestdocument">
        <source>oq.LBLAddtestdocument</source>
        <translation>Prüfdokument hinzufügen</translation>
    </message>
    <message id="oq.LBLOqstep1testdescription">
        <source>oq.LBLOqstep1testdescription</source>
        <translation>  Grundfunktionen des Geräts prüfen: Ein- und Ausschalten, Tarieren, Drucken und etwaige Sonderfunktionen.</translation>
    </message>
    <message id="oq.LBLOqstep1acceptancecriterion">
        <source>oq.LBLOqstep1acceptancecriterion</source>
        <translation>  Alle Grundfunktionen arbeiten wie in der Bedienungsanleitung beschrieben.</translation>
    </message>
    <message id="oq.LBLSubtitlebasicfunction">
        <source>oq.LBLSubtitlebasicfunction</source>
        <translation>Grundfunktionen</translation>
    </message>
    <message id="oq.LBLSubsubtitleswitchunit">
        <source>oq.LBLSubsubtitleswitchunit</source>
        <translation>Einschalten des Geräts</translation>
    </message>
    <message id="oq.LBLSubsubtitleturnappliance">
        <source>oq.LBLSubsubtitleturnappliance</source>
        <translation>Ausschalten des Geräts</translation>
    </message>
    <message id="oq.LBLSubsubtitletarefunction">
        <source>oq.LBLSubsubtitletarefunction</source>
        <translation>Tarierfunktion</translation>
    </message>
    <message id="oq.LBLSubsubtitleprintfunction">
        <source>oq.LBLSubsubtitleprintfunction</source>
        <translation>Druckfunktion</translation>
    </message>
    <message id="oq.LBLOqstep2testdescription">
        <source>oq.LBLOqstep2testdescription</source>
        <translation>  Waage intern oder mit einem externen Gewicht gemäß Bedienungsanleitung justieren.</translation>
    </message>
    <message id="oq.LBLOqstep2acceptancecriterion">
        <source>oq.LBLOqstep2acceptancecriterion</source>
        <translation>  Die Waage wurde ohne Fehlermeldung justiert.</translation>
    </message>
    <message id="oq.LBLOqstep3testdescription">
        <source>oq.LBLOqstep3testdescription</source>
        <translation>  Ablesbarkeit, Wägebereich, Mindesteinwaage und Reproduzierbarkeit des Geräts mit der Spezifikation und dem Kalibrierschein vergleichen.</translation>
    </message>
    <message id="oq.LBLOqstep3acceptancecriterion">
        <source>oq.LBLOqstep3acceptancecriterion</source>
        <translation>  Die messtechnischen Werte erfüllen Spezifikation und Anforderungen.</translation>
    </message>
    <message id="oq.LBLOqstep4testdescription">
        <source>oq.LBLOqstep4testdescription</source>
        <translation>  Prüfprotokolle der messtechnischen Prüfung auflisten und ihre Verfügbarkeit prüfen.</translation>
    </message>
    <message id="oq.LBLOqstep4acceptancecriterion">
        <source>oq.LBLOqstep4acceptancecriterion</source>
        <translation>  Alle Prüfprotokolle sind vorhanden.</translation>
    </message>
    <message id="oq.LBLOqstep5testdescription">
        <source>oq.LBLOqstep5testdescription</source>
        <translation>  Anhand der technischen Dokumentation prüfen, ob die wichtigsten Fehlermeldungen vom Gerät korrekt ausgegeben werden.</translation>
    </message>
    <message id="oq.LBLOqstep5acceptancecriterion">
        <source>oq.LBLOqstep5acceptancecriterion</source>
        <translation>  Fehlermeldungen werden korrekt angezeigt.</translation>
    </message>
    <message id="oq.LBLOqstep6testdescription">
        <source>oq.LBLOqstep6testdescription</source>
        <translation>  Anwender in die Bedienung des Geräts einweisen und Schulungsleiter und Teilnehmer erfassen.</translation>
    </message>
    <message id="oq.LBLOqstep6acceptancecriterion">
        <source>oq.LBLOqstep6acceptancecriterion</source>
        <translation>  Die Anwender wurden eingewiesen und haben unterschrieben.</translation>
    </message>
    <message id="oq.LBLInternallyadjusted">
        <source>oq.LBLInternallyadjusted</source>
        <translation>Intern justiert</translation>
    </message>
    <message id="oq.LBLExternallyadjusted">
        <source>oq.LBLExternallyadjusted</source>
        <translation>Extern justiert</translation>
    </message>
    <message id="oq.LBLInstallationsite">
        <source>oq.LBLInstallationsite</source>
        <translation>Aufstellort (Temperaturverlauf, …)</translation>
    </message>
    <message id="oq.LBLCheckweighing">
        <source>oq.LBLCheckweighing</source>
        <translation>Prüfung Wägebereich / Reproduzierbarkeit</translation>
    </message>
    <message id="oq.LBLCalibrationcertificate">
        <source>oq.LBLCalibrationcertificate</source>
        <translation>Kalibrierschein mit Anwendungsgenauigkeit nach DAkkS</translation>
    </message>
    <message id="oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload">
        <source>oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload</source>
        <translation>Last &gt; Wägebereich auf die Waagschale legen (max. Überlast)</translation>
    </message>
    <message id="oq.LBLRemoveweighingpanmaxunderload">
        <source>oq.LBLRemoveweighingpanmaxunderload</source>
        <translation>Waagschale abnehmen (max. Unterlast)</translation>
    </message>
    <message id="oq.LBLIsthefunctionalityingoodworkingconditionPopup">
        <source>oq.LBLIsthefunctionalityingoodworkingconditionPopup</source>
        <translation>Funktioniert die Funktion einwandfrei?</translation>
    </message>
    <message id="oq.LBLOQDataSyncing">
        <source>oq.LBLOQDataSyncing</source>
        <translation>OQ wird synchronisiert...</translation>
    </message>
    <message id="pq.LBLPerformanceOfPQ1">
        <source>pq.LBLPerformanceOfPQ1</source>
        <translation>Die Durchführung der PQ für die Waage / </translation>
    </message>
    <message id="pq.LBLPerformanceOfPQ2">
        <source>pq.LBLPerformanceOfPQ2</source>
        <translation> ist erforderlich</translation>
    </message>
    <message id="pq.LBLPleaseProvidePerformanceOfPQ">
        <source>pq.LBLPleaseProvidePerformanceOfPQ</source>
        <translation>Bitte geben Sie an, ob die Durchführung der PQ für die Waage / das Wägesystem erforderlich ist</translation>
    </message>
    <message id="pq.LBLBalanceWeighingIsOperationalPQ">
        <source>pq.LBLBalanceWeighingIsOperationalPQ</source>
        <translation>Die Waage / das Wägesystem ist unter den vorliegenden Einsatzbedingungen funktionsfähig</translation>
    </message>
    <message id="pq.LBLPleaseProvideBalanceWeighingIsOperationalPQ">
        <source>pq.LBLPleaseProvideBalanceWeighingIsOperationalPQ</source>
        <translation>Bitte geben Sie an, ob die Waage / das Wägesystem unter den vorliegenden Einsatzbedingungen funktionsfähig ist</translation>
    </message>
    <message id="pq.LBLPleaseProvideEquipmentMeetAll">
        <source>pq.LBLPleaseProvideEquipmentMeetAll</source>
        <translation>Bitte geben Sie an, ob das Gerät alle in der DQ festgelegten Anforderungen erfüllt</translation>
    </message>
    <message id="pq.LBLEquipmentMeetAll">
        <source>pq.LBLEquipmentMeetAll</source>
        <translation>Das Gerät erfüllt alle in der DQ festgelegten Anforderungen</translation>
    </message>
    <message id="pq.LBLBalanceWeighing">
        <source>pq.LBLBalanceWeighing</source>
        <translation>Die Waage / das Wägesystem wurde ordnungsgemäß installiert, konfiguriert und in Betrieb genommen</translation>
    </message>
    <message id="pq.LBLPleaseProvideBalanceWeighing">
        <source>pq.LBLPleaseProvideBalanceWeighing</source>
        <translation>Bitte geben Sie an, ob die Waage / das Wägesystem ordnungsgemäß installiert, konfiguriert und in Betrieb genommen wurde</translation>
    </message>
    <message id="pq.LBLEquipmentAreCarriedOutAccordingToTheTestSequence">
        <source>pq.LBLEquipmentAreCarriedOutAccordingToTheTestSequence</source>
        <translation>Die Prüfungen des Geräts werden gemäß der Prüfabfolge durchgeführt</translation>
    </message>
    <message id="pq.LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence">
        <source>pq.LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence</source>
        <translation>Bitte geben Sie an, ob die Prüfungen des Geräts gemäß der Prüfabfolge durchgeführt werden</translation>
    </message>
    <message id="pq.LBLCustomisedStandardWork">
        <source>pq.LBLCustomisedStandardWork</source>
        <translation>Kundenspezifische Standardarbeitsanweisung</translation>
    </message>
    <message id="pq.LBLCustomisedInstruction">
        <source>pq.LBLCustomisedInstruction</source>
        <translation>Kundenspezifische Anweisung</translation>
    </message>
    <message id="pq.LBLAddSteps">
        <source>pq.LBLAddSteps</source>
        <translation>Schritt hinzufügen</translation>
    </message>
    <message id="pq.LBLTestConfirmationInterval">
        <source>pq.LBLTestConfirmationInterval</source>
        <translation>Prüf- / Bestätigungsintervall</translation>
    </message>
    <message id="pq.LBLPleaseProvideTestConfirmationInterval">
        <source>pq.LBLPleaseProvideTestConfirmationInterval</source>
        <translation>Bitte geben Sie das Prüf- / Bestätigungsintervall an</translation>
    </message>
    <message id="pq.LBLFromDate">
        <source>pq.LBLFromDate</source>
        <translation>Von Datum</translation>
    </message>
    <message id="pq.LBLToDate">
        <source>pq.LBLToDate</source>
        <translation>Bis Datum</translation>
    </message>
    <message id="pq.LBLTestWeights">
        <source>pq.LBLTestWeights</source>
        <translation>Prüfgewichte</translation>
    </message>
    <message id="pq.LBLAddTestWeights">
        <source>pq.LBLAddTestWeights</source>
        <translation>Prüfgewicht hinzufügen</translation>
    </message>
    <message id="pq.LBLStepTitle">
        <source>pq.LBLStepTitle</source>
        <translation>Titel des Schritts</translation>
    </message>
    <message id="pq.LBLDescriptionOnStep">
        <source>pq.LBLDescriptionOnStep</source>
        <translation>Beschreibung des Schritts</translation>
    </message>
    <message id="pq.LBLPleaseProvideDescriptionOnStep">
        <source>pq.LBLPleaseProvideDescriptionOnStep</source>
        <translation>Bitte geben Sie die Beschreibung des Schritts an</translation>
    </message>
    <message id="pq.LBLEnterTheStepTitle">
        <source>pq.LBLEnterTheStepTitle</source>
        <translation>Titel des Schritts eingeben</translation>
    </message>
    <message id="pq.LBLPleaseProvideStepTitle">
        <source>pq.LBLPleaseProvideStepTitle</source>
        <translation>Bitte geben Sie den Titel des Schritts an</translation>
    </message>
    <message id="pq.LBLRating">
        <source>pq.LBLRating</source>
        <translation>Nennwert</translation>
    </message>
    <message id="pq.LBLEnterTheRating">
        <source>pq.LBLEnterTheRating</source>
        <translation>Nennwert eingeben</translation>
    </message>
    <message id="pq.LBLPleaseProvideRating">
        <source>pq.LBLPleaseProvideRating</source>
        <translation>Bitte geben Sie den Nennwert an</translation>
    </message>
    <message id="pq.LBLWeightClass">
        <source>pq.LBLWeightClass</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message id="pq.LBLEnterTheWeightClass">
        <source>pq.LBLEnterTheWeightClass</source>
        <translation>Gewichtsklasse eingeben</translation>
    </message>
    <message id="pq.LBLPleaseProvideWeightClass">
        <source>pq.LBLPleaseProvideWeightClass</source>
        <translation>Bitte geben Sie die Gewichtsklasse an</translation>
    </message>
    <message id="pq.LBLErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Fehlergrenze der Gewichtsklasse
nach OIML R111</translation>
    </message>
    <message id="pq.LBLEnterTheErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLEnterTheErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Fehlergrenze der Gewichtsklasse nach OIML R111 eingeben</translation>
    </message>
    <message id="pq.LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Bitte geben Sie die Fehlergrenze der Gewichtsklasse nach OIML R111 an</translation>
    </message>
    <message id="pq.LBLDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLDaaksCalibrationCertificateIssuedOn</source>
        <translation>DAkkS-Kalibrierschein
ausgestellt am</translation>
    </message>
    <message id="pq.LBLEnterTheDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLEnterTheDaaksCalibrationCertificateIssuedOn</source>
        <translation>Ausstellungsdatum des DAkkS-Kalibrierscheins eingeben</translation>
    </message>
    <message id="pq.LBLPleaseProvideDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLPleaseProvideDaaksCalibrationCertificateIssuedOn</source>
        <translation>Bitte geben Sie das Ausstellungsdatum des DAkkS-Kalibrierscheins an</translation>
    </message>
    <message id="pq.LBLMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Max. zulässiger Anzeigefehler
 der Waage</translation>
    </message>
    <message id="pq.LBLEnterTheMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLEnterTheMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Max. zulässigen Anzeigefehler der Waage eingeben</translation>
    </message>
    <message id="pq.LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Bitte geben Sie den max. zulässigen Anzeigefehler der Waage an</translation>
    </message>
    <message id="pq.LBLSerialNumberTestSubstanceNumber">
        <source>pq.LBLSerialNumberTestSubstanceNumber</source>
        <translation>Seriennummer /
Prüfsubstanznummer</translation>
    </message>
    <message id="pq.LBLEnterTheSerialNumberTestSubstanceNumber">
        <source>pq.LBLEnterTheSerialNumberTestSubstanceNumber</source>
        <translation>Seriennummer / Prüfsubstanznummer eingeben</translation>
    </message>
    <message id="pq.LBLPleaseProvideSerialNumberTestSubstanceNumber">
        <source>pq.LBLPleaseProvideSerialNumberTestSubstanceNumber</source>
        <translation>Bitte geben Sie die Seriennummer / Prüfsubstanznummer an</translation>
    </message>
    <message id="pq.LBLAcceptanceofPQ">
        <source>pq.LBLAcceptanceofPQ</source>
        <translation>Abnahme der PQ</translation>
    </message>
    <message id="pq.LBLAcceptanceofRC">
        <source>pq.LBLAcceptanceofRC</source>
        <translation>Abnahme der RC</translation>
    </message>
    <message id="pq.LBLRoutineChecksByUser">
        <source>pq.LBLRoutineChecksByUser</source>
        <translation>Routineprüfungen durch den Anwender</translation>
    </message>
    <message id="pq.LBLEquipmentQualification">
        <source>pq.LBLEquipmentQualification</source>
        <translation>Gerätequalifizierung</translation>
    </message>
    <message id="pq.LBLBasicFunctions">
        <source>pq.LBLBasicFunctions</source>
        <translation>Grundfunktionen</translation>
    </message>
    <message id="pq.LBLPerformanceQualification">
        <source>pq.LBLPerformanceQualification</source>
        <translation>Leistungsqualifizierung</translation>
    </message>
    <message id="pq.LBLSkipifnotapplicable">
        <source>pq.LBLSkipifnotapplicable</source>
        <translation>Überspringen, falls nicht zutreffend</translation>
    </message>
    <message id="pq.LBLGetStarted">
        <source>pq.LBLGetStarted</source>
        <translation>Starten</translation>
    </message>
    <message id="pq.LBLPQstartedpopuptext">
        <source>pq.LBLPQstartedpopuptext</source>
        <translation>Die PQ ist der dokumentierte Nachweis, dass die Waage oder das Wägesystem in der gewählten Anwendung wie vorgesehen funktioniert. Dies wird durch eine Leistungsprüfung des Geräts unter realen Bedingungen hinsichtlich Umgebung und Aufgabenstellung sichergestellt. Soll die Waage oder das Wägesystem „lediglich“ zum Wägen verwendet werden, ist keine PQ erforderlich, da die Funktionsfähigkeit bereits bei der messtechnischen Prüfung nachgewiesen wurde. Das Prüfverfahren wird nach Kundenvorgaben durchgeführt.</translation>
    </message>
    <message id="pq.LBLCustom">
        <source>pq.LBLCustom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="pq.LBLPerformancequalificationsuccess1">
        <source>pq.LBLPerformancequalificationsuccess1</source>
        <translation>Die Leistungsqualifizierung wurde</translation>
    </message>
    <message id="pq.LBLRoutinechecksuccess1">
        <source>pq.LBLRoutinechecksuccess1</source>
        <translation>Die Routineprüfung wurde</translation>
    </message>
    <message id="pq.LBLPerformancequalificationsuccess2">
        <source>pq.LBLPerformancequalificationsuccess2</source>
        <translation>erfolgreich abgeschlossen</translation>
    </message>
    <message id="pq.LBLPleaseprovidecustomisedinstructions">
        <source>pq.LBLPleaseprovidecustomisedinstructions</source>
        <translation>Bitte geben Sie die kundenspezifischen Anweisungen an</translation>
    </message>
    <message id="pq.LBLPerformancequalificationskipped1">
        <source>pq.LBLPerformancequalificationskipped1</source>
        <translation>Die Leistungsqualifizierung wurde</translation>
    </message>
    <message id="pq.LBLPerformancequalificationskipped2">
        <source>pq.LBLPerformancequalificationskipped2</source>
        <translation>erfolgreich übersprungen</translation>
    </message>
    <message id="pq.LBLRoutineintervalindays">
        <source>pq.LBLRoutineintervalindays</source>
        <translation>Routineintervall (in Tagen)</translation>
    </message>
    <message id="pq.LBLPleaseprovideinputforRoutineTestinterval">
        <source>pq.LBLPleaseprovideinputforRoutineTestinterval</source>
        <translation>Bitte geben Sie das Intervall der Routineprüfung an</translation>
    </message>
    <message id="pq.LBLErrorLimitOfWeightClassAsPerOIMLPopup">
        <source>pq.LBLErrorLimitOfWeightClassAsPerOIMLPopup</source>
        <translation>Fehlergrenze der Gewichtsklasse nach OIML R111</translation>
    </message>
    <message id="pq.LBLDaaksCalibrationCertificateIssuedOnPopup">
        <source>pq.LBLDaaksCalibrationCertificateIssuedOnPopup</source>
        <translation>DAkkS-Kalibrierschein ausgestellt am</translation>
    </message>
    <message id="pq.LBLMaxAdmissibleReadOutErrorOfBalancePopup">
        <source>pq.LBLMaxAdmissibleReadOutErrorOfBalancePopup</source>
        <translation>Max. zulässiger Anzeigefehler der Waage</translation>
    </message>
    <message id="pq.LBLSerialNumberTestSubstanceNumberPopup">
        <source>pq.LBLSerialNumberTestSubstanceNumberPopup</source>
        <translation>Seriennummer / Prüfsubstanznummer</translation>
    </message>
    <message id="pq.LBLWeightClassPopup">
        <source>pq.LBLWeightClassPopup</source>
        <translation>Gewichtsklasse</translation>
    </message>
    <message id="pq.LBLPQDataSyncing">
        <source>pq.LBLPQDataSyncing</source>
        <translation>PQ wird synchronisiert...</translation>
    </message>
    <message id="pq.LBLRCDataSyncing">
        <source>pq.LBLRCDataSyncing</source>
        <translation>RC wird synchronisiert...</translation>
    </message>
    <message id="pq.LBLPleaseProvideTheDescription">
        <source>pq.LBLPleaseProvideTheDescription</source>
        <translation>Bitte geben Sie die Beschreibung an</translation>
    </message>
    <message id="qr.LBLQualificationName">
        <source>qr.LBLQualificationName</source>
        <translation>Qualifizierung</translation>
    </message>
    <message id="qr.LBLReviewedandpassed">
        <source>qr.LBLReviewedandpassed</source>
        <translation>Durchgeführt von</translation>
    </message>
    <message id="qr.LBLQualificationreportsuccess1">
        <source>qr.LBLQualificationreportsuccess1</source>
        <translation>Die Basisqualifizierung wurde</translation>
    </message>
    <message id="qr.LBLQualificationreportsuccess2">
        <source>qr.LBLQualificationreportsuccess2</source>
        <translation>erfolgreich abgeschlossen</translation>
    </message>
    <message id="qr.LBLSchedulemaintenancequalification">
        <source>qr.LBLSchedulemaintenancequalification</source>
        <translation>Wartungsqualifizierung planen</translation>
    </message>
    <message id="qr.LBLEntertheinterval">
        <source>qr.LBLEntertheinterval</source>
        <translation>Intervall eingeben</translation>
    </message>
    <message id="qr.ERRthreedigit">
        <source>qr.ERRthreedigit</source>
        <translation>Der Wert darf höchstens dreistellig sein</translation>
    </message>
    <message id="qr.LBLPromptmessage">
        <source>qr.LBLPromptmessage</source>
        <translation>Erinnerungsmeldung</translation>
    </message>
    <message id="qr.LBLReminderoccursbefore">
        <source>qr.LBLReminderoccursbefore</source>
        <translation>Erinnerung erfolgt vorher (in Tagen)</translation>
    </message>
    <message id="qr.LBLEnterthereminderdays">
        <source>qr.LBLEnterthereminderdays</source>
        <translation>Anzahl der Tage eingeben</translation>
    </message>
    <message id="qr.LBLFinaLDataSyncing">
        <source>qr.LBLFinaLDataSyncing</source>
        <translation>Abschließende Synchronisierung...</translation>
    </message>
    <message id="qr.LBLEquipment">
        <source>qr.LBLEquipment</source>
        <translation>Gerät</translation>
    </message>
    <message id="qr.LBLCreatelogbook">
        <source>qr.LBLCreatelogbook</source>
        <translation>Logbuch anlegen</translation>
    </message>
    <message id="qr.LBLSearch">
        <source>qr.LBLSearch</source>
        <translation>Suchen</translation>
    </message>
    <message id="qr.LBLAll">
        <source>qr.LBLAll</source>
        <translation>Alle</translation>
    </message>
    <message id="qr.LBLInprogress">
        <source>qr.LBLInprogress</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message id="qr.LBLExport">
        <source>qr.LBLExport</source>
        <translation>Exportieren</translation>
    </message>
    <message id="qr.LBLNorecords">
        <source>qr.LBLNorecords</source>
        <translation>Keine Einträge gefunden</translation>
    </message>
    <message id="rq.LBLRepairqualification">
        <source>rq.LBLRepairqualification</source>
        <translation>Reparaturqualifizierung</translation>
    </message>
    <message id="rq.LBLPerformrepairqualification">
        <source>rq.LBLPerformrepairqualification</source>
        <translation>Reparaturqualifizierung durchführen</translation>
    </message>
    <message id="rq.LBLDateoffailuredetection">
        <source>rq.LBLDateoffailuredetection</source>
        <translation>Datum der Fehlererkennung</translation>
    </message>
    <message id="rq.LBLEquipmentdecommisioned">
        <source>rq.LBLEquipmentdecommisioned</source>
        <translation>Gerät außer Betrieb genommen</translation>
    </message>
    <message id="rq.LBLFailuredetectedby">
        <source>rq.LBLFailuredetectedby</source>
        <translation>Fehler erkannt von</translation>
    </message>
    <message id="rq.LBLEnterthenamewhodetectedthefailure">
        <source>rq.LBLEnterthenamewhodetectedthefailure</source>
        <translation>Name der Person eingeben, die den Fehler erkannt hat</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforDateoffailuredetection">
        <source>rq.LBLPleaseprovideinputforDateoffailuredetection</source>
        <translation>Bitte geben Sie das Datum der Fehlererkennung an</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforequipmentdecommissioned">
        <source>rq.LBLPleaseprovideinputforequipmentdecommissioned</source>
        <translation>Bitte geben Sie an, ob das Gerät außer Betrieb genommen wurde</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforFailuredetectedby">
        <source>rq.LBLPleaseprovideinputforFailuredetectedby</source>
        <translation>Bitte geben Sie an, wer den Fehler erkannt hat</translation>
    </message>
    <message id="rq.LBLAddfaultdetection">
        <source>rq.LBLAddfaultdetection</source>
        <translation>Fehlererkennung hinzufügen</translation>
    </message>
    <message id="rq.LBLDateoffinaldecommissioning">
        <source>rq.LBLDateoffinaldecommissioning</source>
        <translation>Datum der endgültigen Außerbetriebnahme</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputfordateoffinaldecommissioning">
        <source>rq.LBLPleaseprovideinputfordateoffinaldecommissioning</source>
        <translation>Bitte geben Sie das Datum der endgültigen Außerbetriebnahme an</translation>
    </message>
    <message id="rq.LBLEquipmentwasscrappedproperly">
        <source>rq.LBLEquipmentwasscrappedproperly</source>
        <translation>Gerät wurde ordnungsgemäß verschrottet</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforEquipmentwasscrappedproperly">
        <source>rq.LBLPleaseprovideinputforEquipmentwasscrappedproperly</source>
        <translation>Bitte geben Sie an, ob das Gerät ordnungsgemäß verschrottet wurde</translation>
    </message>
    <message id="rq.LBLResponsibleperson">
        <source>rq.LBLResponsibleperson</source>
        <translation>Verantwortliche Person</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforresponsibleperson">
        <source>rq.LBLPleaseprovideinputforresponsibleperson</source>
        <translation>Bitte geben Sie die verantwortliche Person an</translation>
    </message>
    <message id="rq.LBLEnterthenamewhoisresponsible">
        <source>rq.LBLEnterthenamewhoisresponsible</source>
        <translation>Name der verantwortlichen Person eingeben</translation>
    </message>
    <message id="rq.LBLAcceptanceofRQ">
        <source>rq.LBLAcceptanceofRQ</source>
        <translation>Abnahme der RQ</translation>
    </message>
    <message id="rq.LBLFinaldecommissioningofbalanceweighingsystem">
        <source>rq.LBLFinaldecommissioningofbalanceweighingsystem</source>
        <translation>Endgültige Außerbetriebnahme der Waage / des Wägesystems</translation>
    </message>
    <message id="rq.LBLProtocolsoffailuresandrepairs">
        <source>rq.LBLProtocolsoffailuresandrepairs</source>
        <translation>Protokolle der Fehler und Reparaturen</translation>
    </message>
    <message id="rq.LBLEquipmentwasrepaired">
        <source>rq.LBLEquipmentwasrepaired</source>
        <translation>Gerät wurde repariert</translation>
    </message>
    <message id="rq.LBLDateofrepair">
        <source>rq.LBLDateofrepair</source>
        <translation>Reparaturdatum</translation>
    </message>
    <message id="rq.LBLPleaseprovideequipmentwasrepaired">
        <source>rq.LBLPleaseprovideequipmentwasrepaired</source>
        <translation>Bitte geben Sie an, ob das Gerät repariert wurde</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforDateofRepair">
        <source>rq.LBLPleaseprovideinputforDateofRepair</source>
        <translation>Bitte geben Sie das Reparaturdatum an</translation>
    </message>
    <message id="rq.LBLRQDataSyncing">
        <source>rq.LBLRQDataSyncing</source>
        <translation>RQ wird synchronisiert...</translation>
    </message>
</context>
</TS>
