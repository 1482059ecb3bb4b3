<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="LBLExit">
        <source>LBLExit</source>
        <translation>Esci</translation>
    </message>
    <message id="LBLBack">
        <source>LBLBack</source>
        <translation>Indietro</translation>
    </message>
    <message id="LBLSaveforlater">
        <source>LBLSaveforlater</source>
        <translation>Salva come bozza</translation>
    </message>
    <message id="LBLSaveandnext">
        <source>LBLSaveandnext</source>
        <translation>Salva e continua</translation>
    </message>
    <message id="LBLNext">
        <source>LBLNext</source>
        <translation>Avanti</translation>
    </message>
    <message id="LBLWelcometo">
        <source>LBLWelcometo</source>
        <translation>Benvenuto in </translation>
    </message>
    <message id="LBLTulvotitle">
        <source>LBLTulvotitle</source>
        <translation>Tulvo Brivane</translation>
    </message>
    <message id="LBLTULVO">
        <source>LBLTULVO</source>
        <translation>Tulvo</translation>
    </message>
    <message id="LBLPoweredby">
        <source>LBLPoweredby</source>
        <translation>Realizzato da </translation>
    </message>
    <message id="LBLSave">
        <source>LBLSave</source>
        <translation>Salva</translation>
    </message>
    <message id="LBLClear">
        <source>LBLClear</source>
        <translation>Cancella</translation>
    </message>
    <message id="LBLPencolor">
        <source>LBLPencolor</source>
        <translation>Colore della penna</translation>
    </message>
    <message id="LBLSignpadtitle">
        <source>LBLSignpadtitle</source>
        <translation>Area della firma</translation>
    </message>
    <message id="LBLSignaturebutton">
        <source>LBLSignaturebutton</source>
        <translation>Firma</translation>
    </message>
    <message id="LBLPassword">
        <source>LBLPassword</source>
        <translation>Password</translation>
    </message>
    <message id="LBLDashboard">
        <source>LBLDashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="LBLLogbook">
        <source>LBLLogbook</source>
        <translation>Registro</translation>
    </message>
    <message id="LBLDatabase">
        <source>LBLDatabase</source>
        <translation>Database</translation>
    </message>
    <message id="LBLSettings">
        <source>LBLSettings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="LBLLogin">
        <source>LBLLogin</source>
        <translation>Accedi</translation>
    </message>
    <message id="LBLLogout">
        <source>LBLLogout</source>
        <translation>Disconnetti</translation>
    </message>
    <message id="LBLNewqualification">
        <source>LBLNewqualification</source>
        <translation>Processo di qualifica</translation>
    </message>
    <message id="LBLProceed">
        <source>LBLProceed</source>
        <translation>Procedi</translation>
    </message>
    <message id="LBLSuccess">
        <source>LBLSuccess</source>
        <translation>Operazione riuscita!</translation>
    </message>
    <message id="LBLAlert">
        <source>LBLAlert</source>
        <translation>Attenzione!</translation>
    </message>
    <message id="LBLGeneratepdf">
        <source>LBLGeneratepdf</source>
        <translation>Genera PDF</translation>
    </message>
    <message id="LBLCreatelogbooksucces1">
        <source>LBLCreatelogbooksucces1</source>
        <translation>Il registro </translation>
    </message>
    <message id="LBLCreatelogbooksucces2">
        <source>LBLCreatelogbooksucces2</source>
        <translation> è stato attivato</translation>
    </message>
    <message id="LBLCreatelogbooksucces3">
        <source>LBLCreatelogbooksucces3</source>
        <translation>ed è pronto per la qualifica</translation>
    </message>
    <message id="LBLOkay">
        <source>LBLOkay</source>
        <translation>OK</translation>
    </message>
    <message id="LBLConfirmation">
        <source>LBLConfirmation</source>
        <translation>Conferma</translation>
    </message>
    <message id="LBLExitconfirmation1">
        <source>LBLExitconfirmation1</source>
        <translation>Il processo non è stato salvato,</translation>
    </message>
    <message id="LBLExitconfirmation2">
        <source>LBLExitconfirmation2</source>
        <translation>vuoi uscire?</translation>
    </message>
    <message id="LBLReviewerssignatureforinstallationqualification">
        <source>LBLReviewerssignatureforinstallationqualification</source>
        <translation>Firma del revisore per la qualifica di installazione</translation>
    </message>
    <message id="LBLReviewersfirstname">
        <source>LBLReviewersfirstname</source>
        <translation>Nome del revisore</translation>
    </message>
    <message id="LBLEnterthereviewersfirstname">
        <source>LBLEnterthereviewersfirstname</source>
        <translation>Inserisci il nome del revisore</translation>
    </message>
    <message id="LBLReviewerslastname">
        <source>LBLReviewerslastname</source>
        <translation>Cognome del revisore</translation>
    </message>
    <message id="LBLEnterthereviewerslastname">
        <source>LBLEnterthereviewerslastname</source>
        <translation>Inserisci il cognome del revisore</translation>
    </message>
    <message id="LBLDesignation">
        <source>LBLDesignation</source>
        <translation>Ruolo</translation>
    </message>
    <message id="LBLEnterthedesignationofthereviewer">
        <source>LBLEnterthedesignationofthereviewer</source>
        <translation>Inserisci il ruolo del revisore</translation>
    </message>
    <message id="LBLSignhere">
        <source>LBLSignhere</source>
        <translation>Firma qui</translation>
    </message>
    <message id="LBLSignature">
        <source>LBLSignature</source>
        <translation>Firma</translation>
    </message>
    <message id="LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures">
        <source>LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures</source>
        <translation>Firmando questo documento con una firma elettronica, accetto che tale
firma abbia la stessa validità di una firma autografa</translation>
    </message>
    <message id="LBLCancel">
        <source>LBLCancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="LBLSubmit">
        <source>LBLSubmit</source>
        <translation>Invia</translation>
    </message>
    <message id="LBLDone">
        <source>LBLDone</source>
        <translation>Fatto</translation>
    </message>
    <message id="LBLYes">
        <source>LBLYes</source>
        <translation>Sì</translation>
    </message>
    <message id="LBLNo">
        <source>LBLNo</source>
        <translation>No</translation>
    </message>
    <message id="LBLNA">
        <source>LBLNA</source>
        <translation>N/D</translation>
    </message>
    <message id="LBLWithreservations">
        <source>LBLWithreservations</source>
        <translation>Con riserva</translation>
    </message>
    <message id="LBLStable">
        <source>LBLStable</source>
        <translation>Stabile</translation>
    </message>
    <message id="LBLVerystable">
        <source>LBLVerystable</source>
        <translation>Molto stabile</translation>
    </message>
    <message id="LBLUnstable">
        <source>LBLUnstable</source>
        <translation>Instabile</translation>
    </message>
    <message id="LBLVeryunstable">
        <source>LBLVeryunstable</source>
        <translation>Molto instabile</translation>
    </message>
    <message id="LBLCreatedby">
        <source>LBLCreatedby</source>
        <translation>Creato da</translation>
    </message>
    <message id="LBLEnterweighingrange">
        <source>LBLEnterweighingrange</source>
        <translation>Inserisci il campo di pesatura</translation>
    </message>
    <message id="ERREnterweighingrange">
        <source>ERREnterweighingrange</source>
        <translation>Inserisci il campo di pesatura</translation>
    </message>
    <message id="LBLDaily">
        <source>LBLDaily</source>
        <translation>Giornaliero</translation>
    </message>
    <message id="LBLWeekly">
        <source>LBLWeekly</source>
        <translation>Settimanale</translation>
    </message>
    <message id="LBLMonthly">
        <source>LBLMonthly</source>
        <translation>Mensile</translation>
    </message>
    <message id="LBLYearly">
        <source>LBLYearly</source>
        <translation>Annuale</translation>
    </message>
    <message id="LBLDatahasbeensavedsuccessfully">
        <source>LBLDatahasbeensavedsuccessfully</source>
        <translation>I dati sono stati salvati correttamente</translation>
    </message>
    <message id="LBLPleaseprovideinputfortherequiredfields">
        <source>LBLPleaseprovideinputfortherequiredfields</source>
        <translation>Compila i campi obbligatori</translation>
    </message>
    <message id="LBLEdit">
        <source>LBLEdit</source>
        <translation>Modifica</translation>
    </message>
    <message id="LBLDelete">
        <source>LBLDelete</source>
        <translation>Elimina</translation>
    </message>
    <message id="LBLView">
        <source>LBLView</source>
        <translation>Visualizza</translation>
    </message>
    <message id="LBLDate">
        <source>LBLDate</source>
        <translation>Data</translation>
    </message>
    <message id="LBLCreateddate">
        <source>LBLCreateddate</source>
        <translation>Data di creazione</translation>
    </message>
    <message id="LBLQualificationofficer">
        <source>LBLQualificationofficer</source>
        <translation>Responsabile della qualifica</translation>
    </message>
    <message id="LBLCustomer">
        <source>LBLCustomer</source>
        <translation>Cliente</translation>
    </message>
    <message id="LBLParagraph">
        <source>LBLParagraph</source>
        <translation>Paragrafo/pagina</translation>
    </message>
    <message id="LBLEnterPage">
        <source>LBLEnterPage</source>
        <translation>Inserisci paragrafo/pagina</translation>
    </message>
    <message id="ERREnterpage">
        <source>ERREnterpage</source>
        <translation>Inserisci il paragrafo/la pagina</translation>
    </message>
    <message id="LBLDeviationeliminated">
        <source>LBLDeviationeliminated</source>
        <translation>Deviazione eliminata</translation>
    </message>
    <message id="ERREnterdeviationeliminated">
        <source>ERREnterdeviationeliminated</source>
        <translation>Indica se la deviazione è stata eliminata</translation>
    </message>
    <message id="LBLCustomerconfirm">
        <source>LBLCustomerconfirm</source>
        <translation>Conferma del cliente</translation>
    </message>
    <message id="ERRCustomerconfirm">
        <source>ERRCustomerconfirm</source>
        <translation>Indica come è stata risolta la deviazione</translation>
    </message>
    <message id="LBLResolvedby">
        <source>LBLResolvedby</source>
        <translation>Risolto da</translation>
    </message>
    <message id="ERREnterresolvedby">
        <source>ERREnterresolvedby</source>
        <translation>Indica chi ha risolto la deviazione</translation>
    </message>
    <message id="LBLHelpinfo">
        <source>LBLHelpinfo</source>
        <translation>Guida</translation>
    </message>
    <message id="LBLMaximize">
        <source>LBLMaximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message id="LBLMinimize">
        <source>LBLMinimize</source>
        <translation>Riduci</translation>
    </message>
    <message id="LBLNomqrecords">
        <source>LBLNomqrecords</source>
        <translation>Non è stata ancora eseguita alcuna qualifica di manutenzione</translation>
    </message>
    <message id="LBLNorqrecords">
        <source>LBLNorqrecords</source>
        <translation>Non è stata ancora eseguita alcuna qualifica di riparazione</translation>
    </message>
    <message id="ERREntertesttitle">
        <source>ERREntertesttitle</source>
        <translation>Inserisci il titolo del test</translation>
    </message>
    <message id="ERREnterperformancestate">
        <source>ERREnterperformancestate</source>
        <translation>Inserisci lo stato di esecuzione</translation>
    </message>
    <message id="ERREntercalibratecertificatenum">
        <source>ERREntercalibratecertificatenum</source>
        <translation>Inserisci il numero del certificato di taratura</translation>
    </message>
    <message id="LBLAddmetrologicaltest">
        <source>LBLAddmetrologicaltest</source>
        <translation>Aggiungi test metrologico</translation>
    </message>
    <message id="LBLStatus">
        <source>LBLStatus</source>
        <translation>Stato</translation>
    </message>
    <message id="LBLPleaseprovidecertficate">
        <source>LBLPleaseprovidecertficate</source>
        <translation>Carica il certificato USP e DAkkS</translation>
    </message>
    <message id="LBLTestdescription">
        <source>LBLTestdescription</source>
        <translation>Descrizione del test</translation>
    </message>
    <message id="LBLAcceptancecriterion">
        <source>LBLAcceptancecriterion</source>
        <translation>Criterio di accettazione</translation>
    </message>
    <message id="LBLMinimuminitialweight">
        <source>LBLMinimuminitialweight</source>
        <translation>Pesata minima</translation>
    </message>
    <message id="LBLDAkkScalibrationcertificateissued">
        <source>LBLDAkkScalibrationcertificateissued</source>
        <translation>Certificato di taratura DAkkS rilasciato</translation>
    </message>
    <message id="LBLMeasuringdetermined">
        <source>LBLMeasuringdetermined</source>
        <translation>Incertezza di misura determinata</translation>
    </message>
    <message id="LBLTracebilityofbalance">
        <source>LBLTracebilityofbalance</source>
        <translation>Riferibilità della bilancia</translation>
    </message>
    <message id="LBLAppliesmeasuringdetermined">
        <source>LBLAppliesmeasuringdetermined</source>
        <translation>Applicabile: incertezza di misura determinata</translation>
    </message>
    <message id="LBLAppliestracebilityofbalance">
        <source>LBLAppliestracebilityofbalance</source>
        <translation>Applicabile: riferibilità della bilancia</translation>
    </message>
    <message id="LBLRegister">
        <source>LBLRegister</source>
        <translation>Registrati</translation>
    </message>
    <message id="LBLClicktosave">
        <source>LBLClicktosave</source>
        <translation>Fai clic qui per salvare le modifiche</translation>
    </message>
    <message id="LBLClicktoedit">
        <source>LBLClicktoedit</source>
        <translation>Fai clic qui per modificare il campo</translation>
    </message>
    <message id="LBLClicktosee">
        <source>LBLClicktosee</source>
        <translation>Fai clic qui per vedere lo storico delle modifiche</translation>
    </message>
    <message id="LBLAddcomments">
        <source>LBLAddcomments</source>
        <translation>Aggiungi commenti</translation>
    </message>
    <message id="Entercomments">
        <source>Entercomments</source>
        <translation>Inserisci commenti</translation>
    </message>
    <message id="LBLComments">
        <source>LBLComments</source>
        <translation>Commenti</translation>
    </message>
    <message id="ERREntercomments">
        <source>ERREntercomments</source>
        <translation>Inserisci un commento</translation>
    </message>
    <message id="LBLSwitchtoeditmode">
        <source>LBLSwitchtoeditmode</source>
        <translation>Passa alla modalità modifica</translation>
    </message>
    <message id="LBLSwitchtoviewmode">
        <source>LBLSwitchtoviewmode</source>
        <translation>Passa alla modalità visualizzazione</translation>
    </message>
    <message id="LBLActions">
        <source>LBLActions</source>
        <translation>Azioni</translation>
    </message>
    <message id="LBLDatepattern">
        <source>LBLDatepattern</source>
        <translation>GG-MM-AAAA</translation>
    </message>
    <message id="LBLLoading">
        <source>LBLLoading</source>
        <translation>Caricamento...</translation>
    </message>
    <message id="LBLCLearall">
        <source>LBLCLearall</source>
        <translation>Cancella tutto</translation>
    </message>
    <message id="LBLGeneratelogbook">
        <source>LBLGeneratelogbook</source>
        <translation>Genera registro</translation>
    </message>
    <message id="LBLLanguage">
        <source>LBLLanguage</source>
        <translation>Lingua</translation>
    </message>
    <message id="LBLQualificationstatus">
        <source>LBLQualificationstatus</source>
        <translation>Stato della qualifica</translation>
    </message>
    <message id="LBLThisisrequiredfield">
        <source>LBLThisisrequiredfield</source>
        <translation>Questo campo è obbligatorio</translation>
    </message>
    <message id="LBLProceedonline">
        <source>LBLProceedonline</source>
        <translation>Procedi online</translation>
    </message>
    <message id="LBLProceedoffline">
        <source>LBLProceedoffline</source>
        <translation>Procedi offline</translation>
    </message>
    <message id="LBLMode">
        <source>LBLMode</source>
        <translation>Modalità</translation>
    </message>
    <message id="LBLSynclogbook">
        <source>LBLSynclogbook</source>
        <translation>Sincronizza registro</translation>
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
        <translation>Modalità dell'applicazione</translation>
    </message>
    <message id="ERREnteremailid">
        <source>ERREnteremailid</source>
        <translation>Inserisci l'indirizzo e-mail</translation>
    </message>
    <message id="LBLNointernet">
        <source>LBLNointernet</source>
        <translation>Internet non disponibile</translation>
    </message>
    <message id="LBLDatahasbeensync">
        <source>LBLDatahasbeensync</source>
        <translation>I dati sono stati sincronizzati</translation>
    </message>
    <message id="LBLToThedatabase">
        <source>LBLToThedatabase</source>
        <translation>con il database</translation>
    </message>
    <message id="LBLPleaseConnectToTheInternetToSync">
        <source>LBLPleaseConnectToTheInternetToSync</source>
        <translation>connettiti a internet per sincronizzare</translation>
    </message>
    <message id="LBLSwitchToOnlineMode">
        <source>LBLSwitchToOnlineMode</source>
        <translation>Passa alla modalità online</translation>
    </message>
    <message id="LBLSwitchToOfflineMode">
        <source>LBLSwitchToOfflineMode</source>
        <translation>Passa alla modalità offline</translation>
    </message>
    <message id="LBLEditMode">
        <source>LBLEditMode</source>
        <translation>Modalità modifica</translation>
    </message>
    <message id="LBLNewValue">
        <source>LBLNewValue</source>
        <translation>Nuovo valore : </translation>
    </message>
    <message id="LBLOldValue">
        <source>LBLOldValue</source>
        <translation>Valore precedente : </translation>
    </message>
    <message id="LBLEditComments">
        <source>LBLEditComments</source>
        <translation>Commenti : </translation>
    </message>
    <message id="LBLNone">
        <source>LBLNone</source>
        <translation>Nessuno</translation>
    </message>
    <message id="LBLDataHasBeenChangedSuccessfully">
        <source>LBLDataHasBeenChangedSuccessfully</source>
        <translation>I dati sono stati modificati correttamente</translation>
    </message>
    <message id="LBLErrorwhileChangingTheData">
        <source>LBLErrorwhileChangingTheData</source>
        <translation>Errore durante la modifica dei dati</translation>
    </message>
    <message id="LBLPleaseConnectToTheInternetToLogin">
        <source>LBLPleaseConnectToTheInternetToLogin</source>
        <translation>connettiti a internet per accedere</translation>
    </message>
    <message id="LBLSomethingWentWrongPleaseContactTheAdministrator">
        <source>LBLSomethingWentWrongPleaseContactTheAdministrator</source>
        <translation>Si è verificato un errore! Contatta l'amministratore</translation>
    </message>
    <message id="LBLSystemInternalError">
        <source>LBLSystemInternalError</source>
        <translation>Errore interno del sistema, riprova o contatta l'amministratore</translation>
    </message>
    <message id="LBLInvalidDateFormat">
        <source>LBLInvalidDateFormat</source>
        <translation>Formato della data non valido (GG-MM-AAAA)</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDate</source>
        <translation>Inserisci la data odierna o una data futura</translation>
    </message>
    <message id="LBLPleaseEnterTheCurrentDateOrPreviousDate">
        <source>LBLPleaseEnterTheCurrentDateOrPreviousDate</source>
        <translation>Inserisci la data odierna o una data precedente</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate</source>
        <translation>Inserisci la data odierna o una data futura entro un anno da oggi</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate</source>
        <translation>Inserisci la data odierna o una data futura entro cinque anni da oggi</translation>
    </message>
    <message id="LBLEnterTheDescription">
        <source>LBLEnterTheDescription</source>
        <translation>Inserisci la descrizione</translation>
    </message>
    <message id="LBLDescription">
        <source>LBLDescription</source>
        <translation>Descrizione</translation>
    </message>
    <message id="LBLViewsamplelogbook">
        <source>LBLViewsamplelogbook</source>
        <translation>Visualizza il registro di esempio</translation>
    </message>
    <message id="LBLAllowtheusertoviewsamplelogbook">
        <source>LBLAllowtheusertoviewsamplelogbook</source>
        <translation>Consenti all'utente di visualizzare il registro di esempio</translation>
    </message>
    <message id="LBLNosamplelogbookavailable">
        <source>LBLNosamplelogbookavailable</source>
        <translation>Il registro di esempio non è disponibile </translation>
    </message>
    <message id="LBLBasicqualificationsync">
        <source>LBLBasicqualificationsync</source>
        <translation>Sincronizzazione della qualifica di base</translation>
    </message>
    <message id="LBLMaintenancequalificationsync">
        <source>LBLMaintenancequalificationsync</source>
        <translation>Sincronizzazione della qualifica di manutenzione</translation>
    </message>
    <message id="LBLRepairqualificationsync">
        <source>LBLRepairqualificationsync</source>
        <translation>Sincronizzazione della qualifica di riparazione</translation>
    </message>
    <message id="LBLInternetConnectedsuccessfully">
        <source>LBLInternetConnectedsuccessfully</source>
        <translation>Connessione a internet stabilita</translation>
    </message>
    <message id="LBLNoInternetConnectionAvailable">
        <source>LBLNoInternetConnectionAvailable</source>
        <translation>Nessuna connessione a internet disponibile</translation>
    </message>
    <message id="LBLErrorduringcommunication">
        <source>LBLErrorduringcommunication</source>
        <translation>Errore durante la comunicazione</translation>
    </message>
    <message id="LBLSomethingwentwrong">
        <source>LBLSomethingwentwrong</source>
        <translation>Si è verificato un errore</translation>
    </message>
    <message id="LBLPleaseloginagain">
        <source>LBLPleaseloginagain</source>
        <translation>accedi di nuovo</translation>
    </message>
    <message id="LBLInformation">
        <source>LBLInformation</source>
        <translation>Informazioni</translation>
    </message>
    <message id="LBLDataBackupInfoMessage">
        <source>LBLDataBackupInfoMessage</source>
        <translation>I dati non salvati di questo passaggio sono stati ripristinati</translation>
    </message>
    <message id="LBLSessionExpired">
        <source>LBLSessionExpired</source>
        <translation>Sessione scaduta</translation>
    </message>
    <message id="LBLSessionExpiredLoginAgain">
        <source>LBLSessionExpiredLoginAgain</source>
        <translation>La sessione è scaduta, accedi di nuovo per continuare</translation>
    </message>
    <message id="ERREnterusernamechange">
        <source>ERREnterusernamechange</source>
        <translation>Inserisci il nome utente</translation>
    </message>
    <message id="LogBook.LBLCreatenewqualification">
        <source>LogBook.LBLCreatenewqualification</source>
        <translation>Crea nuova qualifica</translation>
    </message>
    <message id="LogBook.LBLLogbookstart">
        <source>LogBook.LBLLogbookstart</source>
        <translation>Avvio del registro</translation>
    </message>
    <message id="LogBook.LBLDocumentinformation">
        <source>LogBook.LBLDocumentinformation</source>
        <translation>Informazioni sul documento</translation>
    </message>
    <message id="LogBook.LBLEquipmentmanufacturername">
        <source>LogBook.LBLEquipmentmanufacturername</source>
        <translation>Nome del produttore dell'apparecchiatura</translation>
    </message>
    <message id="LogBook.LBLEnterEquipmentmanufacturername">
        <source>LogBook.LBLEnterEquipmentmanufacturername</source>
        <translation>Inserisci il nome del produttore dell'apparecchiatura</translation>
    </message>
    <message id="LogBook.ERREnterequipmentmanufacturername">
        <source>LogBook.ERREnterequipmentmanufacturername</source>
        <translation>Inserisci il nome del produttore</translation>
    </message>
    <message id="LogBook.LBLEquipmenttype">
        <source>LogBook.LBLEquipmenttype</source>
        <translation>Tipo di apparecchiatura</translation>
    </message>
    <message id="LogBook.LBLEnterEquipmenttype">
        <source>LogBook.LBLEnterEquipmenttype</source>
        <translation>Inserisci il tipo di apparecchiatura</translation>
    </message>
    <message id="LogBook.ERREnterequipmenttype">
        <source>LogBook.ERREnterequipmenttype</source>
        <translation>Inserisci il tipo di apparecchiatura</translation>
    </message>
    <message id="LogBook.LBLModel">
        <source>LogBook.LBLModel</source>
        <translation>Modello</translation>
    </message>
    <message id="LogBook.LBLEnterModel">
        <source>LogBook.LBLEnterModel</source>
        <translation>Inserisci il modello</translation>
    </message>
    <message id="LogBook.ERREnterModel">
        <source>LogBook.ERREnterModel</source>
        <translation>Inserisci il modello</translation>
    </message>
    <message id="LogBook.LBLEquipmentserialnumber">
        <source>LogBook.LBLEquipmentserialnumber</source>
        <translation>Numero di serie dell'apparecchiatura</translation>
    </message>
    <message id="LogBook.LBLEnterequipmentserialnumber">
        <source>LogBook.LBLEnterequipmentserialnumber</source>
        <translation>Inserisci il numero di serie dell'apparecchiatura</translation>
    </message>
    <message id="LogBook.ERREnterequipmentserialnumber">
        <source>LogBook.ERREnterequipmentserialnumber</source>
        <translation>Inserisci il numero di serie dell'apparecchiatura</translation>
    </message>
    <message id="LogBook.LBLInventorynumber">
        <source>LogBook.LBLInventorynumber</source>
        <translation>Numero di inventario</translation>
    </message>
    <message id="LogBook.LBLEnterInventorynumber">
        <source>LogBook.LBLEnterInventorynumber</source>
        <translation>Inserisci il numero di inventario</translation>
    </message>
    <message id="LogBook.ERREnterinventorynumber">
        <source>LogBook.ERREnterinventorynumber</source>
        <translation>Inserisci il numero di inventario</translation>
    </message>
    <message id="LogBook.LBLCompanyname">
        <source>LogBook.LBLCompanyname</source>
        <translation>Nome dell'azienda</translation>
    </message>
    <message id="LogBook.LBLEnterCompanyname">
        <source>LogBook.LBLEnterCompanyname</source>
        <translation>Inserisci il nome dell'azienda</translation>
    </message>
    <message id="LogBook.ERREntercompanyname">
        <source>LogBook.ERREntercompanyname</source>
        <translation>Inserisci il nome dell'azienda</translation>
    </message>
    <message id="LogBook.LBLCompanyemailid">
        <source>LogBook.LBLCompanyemailid</source>
        <translation>Indirizzo e-mail dell'azienda</translation>
    </message>
    <message id="LogBook.LBLEnterCompanyemailid">
        <source>LogBook.LBLEnterCompanyemailid</source>
        <translation>Inserisci l'indirizzo e-mail dell'azienda</translation>
    </message>
    <message id="LogBook.ERREntercompanyemailid">
        <source>LogBook.ERREntercompanyemailid</source>
        <translation>Inserisci l'indirizzo e-mail dell'azienda</translation>
    </message>
    <message id="LogBook.ERRInvalidemail">
        <source>LogBook.ERRInvalidemail</source>
        <translation>Inserisci un indirizzo e-mail valido</translation>
    </message>
    <message id="LogBook.LBLForerunnerlogbooknumber">
        <source>LogBook.LBLForerunnerlogbooknumber</source>
        <translation>Numero del registro precedente</translation>
    </message>
    <message id="LogBook.LBLEnterForerunnerlogbooknumber">
        <source>LogBook.LBLEnterForerunnerlogbooknumber</source>
        <translation>Inserisci il numero del registro precedente</translation>
    </message>
    <message id="LogBook.ERREnterforerunnerlogbooknumber">
        <source>LogBook.ERREnterforerunnerlogbooknumber</source>
        <translation>Inserisci il numero del registro precedente</translation>
    </message>
    <message id="LogBook.LBLSubsequentlogbooknumber">
        <source>LogBook.LBLSubsequentlogbooknumber</source>
        <translation>Numero del registro successivo</translation>
    </message>
    <message id="LogBook.LBLEnterSubsequentlogbooknumber">
        <source>LogBook.LBLEnterSubsequentlogbooknumber</source>
        <translation>Inserisci il numero del registro successivo</translation>
    </message>
    <message id="LogBook.ERREntersubsequentlogbooknumber">
        <source>LogBook.ERREntersubsequentlogbooknumber</source>
        <translation>Inserisci il numero del registro successivo</translation>
    </message>
    <message id="LogBook.LBLConnectedaccessories">
        <source>LogBook.LBLConnectedaccessories</source>
        <translation>Accessori collegati</translation>
    </message>
    <message id="LogBook.LBLEnterConnectedaccessories">
        <source>LogBook.LBLEnterConnectedaccessories</source>
        <translation>Inserisci gli accessori collegati</translation>
    </message>
    <message id="LogBook.LBLUploadservicecontract">
        <source>LogBook.LBLUploadservicecontract</source>
        <translation>Carica il contratto di assistenza</translation>
    </message>
    <message id="LogBook.LBLUploadyourservicecontract">
        <source>LogBook.LBLUploadyourservicecontract</source>
        <translation>Carica il tuo contratto di assistenza</translation>
    </message>
    <message id="LogBook.LBLServicecontract">
        <source>LogBook.LBLServicecontract</source>
        <translation>Contratto di assistenza</translation>
    </message>
    <message id="LogBook.LBLEnterServicecontract">
        <source>LogBook.LBLEnterServicecontract</source>
        <translation>Inserisci il contratto di assistenza</translation>
    </message>
    <message id="LogBook.LBLServicetelephonenumber">
        <source>LogBook.LBLServicetelephonenumber</source>
        <translation>Numero di telefono dell'assistenza</translation>
    </message>
    <message id="LogBook.LBLEnterServicetelephonenumber">
        <source>LogBook.LBLEnterServicetelephonenumber</source>
        <translation>Inserisci il numero di telefono dell'assistenza</translation>
    </message>
    <message id="LogBook.LBLEquipmentdetails">
        <source>LogBook.LBLEquipmentdetails</source>
        <translation>Dati dell'apparecchiatura</translation>
    </message>
    <message id="LogBook.LBLVerifieddevice">
        <source>LogBook.LBLVerifieddevice</source>
        <translation>Dispositivo verificato</translation>
    </message>
    <message id="LogBook.LBLDevicetype">
        <source>LogBook.LBLDevicetype</source>
        <translation>Tipo di strumento di pesatura</translation>
    </message>
    <message id="LogBook.ERRDevicetype">
        <source>LogBook.ERRDevicetype</source>
        <translation>Indica il tipo di strumento di pesatura</translation>
    </message>
    <message id="LogBook.LBLSinglerangedevice">
        <source>LogBook.LBLSinglerangedevice</source>
        <translation>Strumento a campo singolo</translation>
    </message>
    <message id="LogBook.LBLMultirangedevice">
        <source>LogBook.LBLMultirangedevice</source>
        <translation>Strumento a campo multiplo</translation>
    </message>
    <message id="LogBook.LBLMultiintervaldevice">
        <source>LogBook.LBLMultiintervaldevice</source>
        <translation>Strumento a divisione multipla</translation>
    </message>
    <message id="LogBook.LBLInstallationdate">
        <source>LogBook.LBLInstallationdate</source>
        <translation>Data di installazione</translation>
    </message>
    <message id="LogBook.ERREnterinstallationdate">
        <source>LogBook.ERREnterinstallationdate</source>
        <translation>Inserisci la data di installazione</translation>
    </message>
    <message id="LogBook.LBLDateofputtingoutofservice">
        <source>LogBook.LBLDateofputtingoutofservice</source>
        <translation>Data di messa fuori servizio</translation>
    </message>
    <message id="LogBook.ERREnterdateofputtingoutofservice">
        <source>LogBook.ERREnterdateofputtingoutofservice</source>
        <translation>Inserisci la data di messa fuori servizio</translation>
    </message>
    <message id="LogBook.LBLDesignqualification">
        <source>LogBook.LBLDesignqualification</source>
        <translation>Qualifica di progetto</translation>
    </message>
    <message id="LogBook.LBLInstallationqualification">
        <source>LogBook.LBLInstallationqualification</source>
        <translation>Qualifica di installazione</translation>
    </message>
    <message id="LogBook.LBLOperationqualification">
        <source>LogBook.LBLOperationqualification</source>
        <translation>Qualifica operativa</translation>
    </message>
    <message id="LogBook.LBLPerformancequalification">
        <source>LogBook.LBLPerformancequalification</source>
        <translation>Qualifica delle prestazioni</translation>
    </message>
    <message id="LogBook.LBLRoutinecheck">
        <source>LogBook.LBLRoutinecheck</source>
        <translation>Controllo di routine</translation>
    </message>
    <message id="LogBook.LBLMaintenancequalification">
        <source>LogBook.LBLMaintenancequalification</source>
        <translation>Qualifica di manutenzione</translation>
    </message>
    <message id="LogBook.LBLRepairqualification">
        <source>LogBook.LBLRepairqualification</source>
        <translation>Qualifica di riparazione</translation>
    </message>
    <message id="LogBook.LBLQualificationsReport">
        <source>LogBook.LBLQualificationsReport</source>
        <translation>Rapporto di qualifica</translation>
    </message>
    <message id="LogBook.LBLCreatenewlogbook">
        <source>LogBook.LBLCreatenewlogbook</source>
        <translation>Crea nuovo registro</translation>
    </message>
    <message id="LogBook.LBLAdddevicedetails">
        <source>LogBook.LBLAdddevicedetails</source>
        <translation>Aggiungi i dati del dispositivo</translation>
    </message>
    <message id="LogBook.LBLAdddivision">
        <source>LogBook.LBLAdddivision</source>
        <translation>Aggiungi campo</translation>
    </message>
    <message id="LogBook.LBLAddconnectedaccessories">
        <source>LogBook.LBLAddconnectedaccessories</source>
        <translation>Aggiungi accessori collegati</translation>
    </message>
    <message id="LogBook.LBLAccessoryname">
        <source>LogBook.LBLAccessoryname</source>
        <translation>Nome dell'accessorio</translation>
    </message>
    <message id="LogBook.LBLEnteraccessoryname">
        <source>LogBook.LBLEnteraccessoryname</source>
        <translation>Inserisci il nome dell'accessorio</translation>
    </message>
    <message id="LogBook.ERREnteraccessoryname">
        <source>LogBook.ERREnteraccessoryname</source>
        <translation>Inserisci il nome dell'accessorio</translation>
    </message>
    <message id="LogBook.LBLAddaccessories">
        <source>LogBook.LBLAddaccessories</source>
        <translation>Aggiungi accessori</translation>
    </message>
    <message id="LogBook.LBLWeighingrange">
        <source>LogBook.LBLWeighingrange</source>
        <translation>Campo di pesatura</translation>
    </message>
    <message id="LogBook.LBLEnterweighingrange">
        <source>LogBook.LBLEnterweighingrange</source>
        <translation>Inserisci il campo di pesatura</translation>
    </message>
    <message id="LogBook.ERREnterweighingrange">
        <source>LogBook.ERREnterweighingrange</source>
        <translation>Inserisci il campo di pesatura</translation>
    </message>
    <message id="LogBook.LBLScaleinterval">
        <source>LogBook.LBLScaleinterval</source>
        <translation>Divisione</translation>
    </message>
    <message id="LogBook.LBLEnterscaleinterval">
        <source>LogBook.LBLEnterscaleinterval</source>
        <translation>Inserisci la divisione</translation>
    </message>
    <message id="LogBook.ERREnterscaleinterval">
        <source>LogBook.ERREnterscaleinterval</source>
        <translation>Inserisci la divisione</translation>
    </message>
    <message id="LogBook.LBLVerficationvalue">
        <source>LogBook.LBLVerficationvalue</source>
        <translation>Divisione di verifica</translation>
    </message>
    <message id="LogBook.LBLEnterverficationvalue">
        <source>LogBook.LBLEnterverficationvalue</source>
        <translation>Inserisci la divisione di verifica</translation>
    </message>
    <message id="LogBook.ERREnterverficationvalue">
        <source>LogBook.ERREnterverficationvalue</source>
        <translation>Inserisci la divisione di verifica</translation>
    </message>
    <message id="LogBook.LBLMinimumvalue">
        <source>LogBook.LBLMinimumvalue</source>
        <translation>Valore minimo</translation>
    </message>
    <message id="LogBook.LBLEnterminimumvalue">
        <source>LogBook.LBLEnterminimumvalue</source>
        <translation>Inserisci il valore minimo</translation>
    </message>
    <message id="LogBook.ERREnterminimumvalue">
        <source>LogBook.ERREnterminimumvalue</source>
        <translation>Inserisci il valore minimo</translation>
    </message>
    <message id="LogBook.LBLOperatinginstructionsmanagedby">
        <source>LogBook.LBLOperatinginstructionsmanagedby</source>
        <translation>Istruzioni per l'uso gestite da</translation>
    </message>
    <message id="LogBook.LBLEnterOperatinginstructionsmanagedby">
        <source>LogBook.LBLEnterOperatinginstructionsmanagedby</source>
        <translation>Inserisci chi gestisce le istruzioni per l'uso</translation>
    </message>
    <message id="LogBook.ERROperatinginstructionsmanagedby">
        <source>LogBook.ERROperatinginstructionsmanagedby</source>
        <translation>Indica chi gestisce le istruzioni per l'uso</translation>
    </message>
    <message id="LogBook.LBLDependentChangesComment">
        <source>LogBook.LBLDependentChangesComment</source>
        <translation>Modificato insieme a un campo dipendente</translation>
    </message>
    <message id="Login.LBLWelcometo">
        <source>Login.LBLWelcometo</source>
        <translation>Benvenuto in </translation>
    </message>
    <message id="Login.LBLTulvotitle">
        <source>Login.LBLTulvotitle</source>
        <translation>Tulvo Brivane</translation>
    </message>
    <message id="Login.LBLTULVO">
        <source>Login.LBLTULVO</source>
        <translation>Tulvo</translation>
    </message>
    <message id="Login.LBLPoweredby">
        <source>Login.LBLPoweredby</source>
        <translation>Realizzato da </translation>
    </message>
    <message id="Login.LBLLogin">
        <source>Login.LBLLogin</source>
        <translation>Accedi</translation>
    </message>
    <message id="Login.LBLPassword">
        <source>Login.LBLPassword</source>
        <translation>Password</translation>
    </message>
    <message id="Login.LBLEnglish">
        <source>Login.LBLEnglish</source>
        <translation>Inglese</translation>
    </message>
    <message id="Login.LBLDeutsch">
        <source>Login.LBLDeutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message id="Login.LBLEspanol">
        <source>Login.LBLEspanol</source>
        <translation>Spagnolo</translation>
    </message>
    <message id="Login.LBLItaliano">
        <source>Login.LBLItaliano</source>
        <translation>Italiano</translation>
    </message>
    <message id="Login.LBLFrancais">
        <source>Login.LBLFrancais</source>
        <translation>Francese</translation>
    </message>
    <message id="Login.LBLBuildversion">
        <source>Login.LBLBuildversion</source>
        <translation>Versione</translation>
    </message>
    <message id="Login.LBLHandcrafted">
        <source>Login.LBLHandcrafted</source>
        <translation>Realizzato da Quorbitane</translation>
    </message>
    <message id="Login.LBLEnterusernameandpassword">
        <source>Login.LBLEnterusernameandpassword</source>
        <translation>Inserisci nome utente e password per continuare</translation>
    </message>
    <message id="Login.LBLWeighingrange">
        <source>Login.LBLWeighingrange</source>
        <translation>Campo di pesatura</translation>
    </message>
    <message id="Login.LBLScaleinterval">
        <source>Login.LBLScaleinterval</source>
        <translation>Divisione</translation>
    </message>
    <message id="Login.LBLEnterscaleinterval">
        <source>Login.LBLEnterscaleinterval</source>
        <translation>Inserisci la divisione</translation>
    </message>
    <message id="Login.ERREnterscaleinterval">
        <source>Login.ERREnterscaleinterval</source>
        <translation>Inserisci la divisione</translation>
    </message>
    <message id="Login.LBLVerficationvalue">
        <source>Login.LBLVerficationvalue</source>
        <translation>Divisione di verifica</translation>
    </message>
    <message id="Login.LBLEnterverficationvalue">
        <source>Login.LBLEnterverficationvalue</source>
        <translation>Inserisci la divisione di verifica</translation>
    </message>
    <message id="Login.ERREnterverficationvalue">
        <source>Login.ERREnterverficationvalue</source>
        <translation>Inserisci la divisione di verifica</translation>
    </message>
    <message id="Login.LBLMinimumvalue">
        <source>Login.LBLMinimumvalue</source>
        <translation>Valore minimo</translation>
    </message>
    <message id="Login.LBLEnterminimumvalue">
        <source>Login.LBLEnterminimumvalue</source>
        <translation>Inserisci il valore minimo</translation>
    </message>
    <message id="Login.ERREnterminimumvalue">
        <source>Login.ERREnterminimumvalue</source>
        <translation>Inserisci il valore minimo</translation>
    </message>
    <message id="Login.LBLAdddevicedetails">
        <source>Login.LBLAdddevicedetails</source>
        <translation>Aggiungi i dati del dispositivo</translation>
    </message>
    <message id="Login.LBLAdddivision">
        <source>Login.LBLAdddivision</source>
        <translation>Aggiungi campo</translation>
    </message>
    <message id="Login.LBLAddconnectedaccessories">
        <source>Login.LBLAddconnectedaccessories</source>
        <translation>Aggiungi accessori collegati</translation>
    </message>
    <message id="Login.LBLAccessoryname">
        <source>Login.LBLAccessoryname</source>
        <translation>Nome dell'accessorio</translation>
    </message>
    <message id="Login.LBLEnteraccessoryname">
        <source>Login.LBLEnteraccessoryname</source>
        <translation>Inserisci il nome dell'accessorio</translation>
    </message>
    <message id="Login.ERREnteraccessoryname">
        <source>Login.ERREnteraccessoryname</source>
        <translation>Inserisci il nome dell'accessorio</translation>
    </message>
    <message id="Login.LBLAddaccessories">
        <source>Login.LBLAddaccessories</source>
        <translation>Aggiungi accessori</translation>
    </message>
    <message id="Login.LBLReviewerssignatureforinstallationqualification">
        <source>Login.LBLReviewerssignatureforinstallationqualification</source>
        <translation>Firma del revisore per la qualifica di installazione</translation>
    </message>
    <message id="Login.LBLUsername">
        <source>Login.LBLUsername</source>
        <translation>Nome utente</translation>
    </message>
    <message id="Login.ERREnterusername">
        <source>Login.ERREnterusername</source>
        <translation>Inserisci il nome utente</translation>
    </message>
    <message id="Login.ERREnterpassword">
        <source>Login.ERREnterpassword</source>
        <translation>Inserisci la password</translation>
    </message>
    <message id="Login.ERRInvaliduser">
        <source>Login.ERRInvaliduser</source>
        <translation>Nome utente o password non validi</translation>
    </message>
    <message id="Login.ERRRestricteduser">
        <source>Login.ERRRestricteduser</source>
        <translation>Livello di qualifica dell'utente limitato. Contatta l'amministratore.</translation>
    </message>
    <message id="Login.ERRUnauthorized">
        <source>Login.ERRUnauthorized</source>
        <translation>Accesso non autorizzato. Contatta l'amministratore.</translation>
    </message>
    <message id="dashboard.LBLLogbookno">
        <source>dashboard.LBLLogbookno</source>
        <translation>N. registro</translation>
    </message>
    <message id="dashboard.LBLEquipment">
        <source>dashboard.LBLEquipment</source>
        <translation>Apparecchiatura</translation>
    </message>
    <message id="dashboard.LBLCreatelogbook">
        <source>dashboard.LBLCreatelogbook</source>
        <translation>Crea registro</translation>
    </message>
    <message id="dashboard.LBLSearch">
        <source>dashboard.LBLSearch</source>
        <translation>Cerca</translation>
    </message>
    <message id="dashboard.LBLAll">
        <source>dashboard.LBLAll</source>
        <translation>Tutti</translation>
    </message>
    <message id="dashboard.LBLInprogress">
        <source>dashboard.LBLInprogress</source>
        <translation>In corso</translation>
    </message>
    <message id="dashboard.LBLCompleted">
        <source>dashboard.LBLCompleted</source>
        <translation>Completato</translation>
    </message>
    <message id="dashboard.LBLExport">
        <source>dashboard.LBLExport</source>
        <translation>Esporta</translation>
    </message>
    <message id="dashboard.LBLNorecords">
        <source>dashboard.LBLNorecords</source>
        <translation>Nessun record trovato</translation>
    </message>
    <message id="dashboard.LBLEmailid">
        <source>dashboard.LBLEmailid</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message id="dashboard.LBLEnteremailid">
        <source>dashboard.LBLEnteremailid</source>
        <translation> Inserisci gli indirizzi e-mail</translation>
    </message>
    <message id="dashboard.LBLSendlogbook">
        <source>dashboard.LBLSendlogbook</source>
        <translation>Invia il rapporto di qualifica in PDF</translation>
    </message>
    <message id="dashboard.LBLEmailsuccess">
        <source>dashboard.LBLEmailsuccess</source>
        <translation>E-mail inviata correttamente</translation>
    </message>
    <message id="dashboard.LBLEmailfailiure">
        <source>dashboard.LBLEmailfailiure</source>
        <translation>Errore durante l'invio dell'e-mail</translation>
    </message>
    <message id="dashboard.LBLKindlyuse">
        <source>dashboard.LBLKindlyuse</source>
        <translation>Usa ";" come separatore per inviare la qualifica a più destinatari.</translation>
    </message>
    <message id="dashboard.LBLMaintenanceDue">
        <source>dashboard.LBLMaintenanceDue</source>
        <translation>Manutenzione in scadenza</translation>
    </message>
    <message id="dashboard.LBLViewLogbook">
        <source>dashboard.LBLViewLogbook</source>
        <translation>Visualizza registro</translation>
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
        <translation>Righe per pagina</translation>
    </message>
    <message id="dashboard.LBLAreYouSureThatYouWantToDelete">
        <source>dashboard.LBLAreYouSureThatYouWantToDelete</source>
        <translation>Sei sicuro di voler eliminare</translation>
    </message>
    <message id="dashboard.LBLSampleLogbookAlert1">
        <source>dashboard.LBLSampleLogbookAlert1</source>
        <translation>Come riferimento, il registro di esempio sarà</translation>
    </message>
    <message id="dashboard.LBLSampleLogbookAlert2">
        <source>dashboard.LBLSampleLogbookAlert2</source>
        <translation>disponibile nella sezione Impostazioni</translation>
    </message>
    <message id="dashboard.LBLBasicQualificationSync">
        <source>dashboard.LBLBasicQualificationSync</source>
        <translation>Sincronizzazione della qualifica di base</translation>
    </message>
    <message id="dashboard.LBLClose">
        <source>dashboard.LBLClose</source>
        <translation>Chiudi</translation>
    </message>
    <message id="dashboard.LBLUnreadableOfflineLogbooks">
        <source>dashboard.LBLUnreadableOfflineLogbooks</source>
        <translation>Registri salvati offline non leggibili e non elencati: %1</translation>
    </message>
</context>
</TS>
