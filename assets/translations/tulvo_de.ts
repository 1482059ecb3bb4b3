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
        <translation>Designqualifizierung</translation>
    </message>
    <message id="LogBook.LBLInstallationqualification">
        <source>LogBook.LBLInstallationqualification</source>
        <translation>Installationsqualifizierung</translation>
    </message>
    <message id="LogBook.LBLOperationqualification">
        <source>LogBook.LBLOperationqualification</source>
        <translation>Funktionsqualifizierung</translation>
    </message>
    <message id="LogBook.LBLPerformancequalification">
        <source>LogBook.LBLPerformancequalification</source>
        <translation>Leistungsqualifizierung</translation>
    </message>
    <message id="LogBook.LBLRoutinecheck">
        <source>LogBook.LBLRoutinecheck</source>
        <translation>Routineprüfung</translation>
    </message>
    <message id="LogBook.LBLMaintenancequalification">
        <source>LogBook.LBLMaintenancequalification</source>
        <translation>Wartungsqualifizierung</translation>
    </message>
    <message id="LogBook.LBLRepairqualification">
        <source>LogBook.LBLRepairqualification</source>
        <translation>Reparaturqualifizierung</translation>
    </message>
    <message id="LogBook.LBLQualificationsReport">
        <source>LogBook.LBLQualificationsReport</source>
        <translation>Qualifizierungsbericht</translation>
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
    <message id="dashboard.LBLUnreadableOfflineLogbooks">
        <source>dashboard.LBLUnreadableOfflineLogbooks</source>
        <translation>Offline gespeicherte Logbücher, die nicht gelesen werden konnten und nicht aufgeführt sind: %1</translation>
    </message>
</context>
</TS>
