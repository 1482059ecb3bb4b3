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
    <message id="LBLPdfCannotBeShown">
        <source>LBLPdfCannotBeShown</source>
        <translation>Impossibile visualizzare il documento: è danneggiato o non è un file PDF.</translation>
    </message>
    <message id="LBLDiskFull">
        <source>LBLDiskFull</source>
        <translation>Il disco è pieno: non è stato possibile salvare i dati. Liberare spazio sul disco e riprovare.</translation>
    </message>
    <message id="LBLServerCertificateNotTrusted">
        <source>LBLServerCertificateNotTrusted</source>
        <translation>Il certificato del server non è attendibile: la connessione è stata rifiutata e non è stato inviato nulla. Contattare l'amministratore.</translation>
    </message>
    <message id="LBLFileSavedNoProgramToOpen">
        <source>LBLFileSavedNoProgramToOpen</source>
        <translation>Il file è stato salvato come %1, ma nessun programma di questo computer è riuscito ad aprirlo.</translation>
    </message>
    <message id="LBLFileTooLargeToAttach">
        <source>LBLFileTooLargeToAttach</source>
        <translation>Il file %1 supera i %2 MB e non può essere allegato.</translation>
    </message>
    <message id="LBLLocalDataKeyMissing">
        <source>LBLLocalDataKeyMissing</source>
        <translation>I dati offline di questo computer non possono essere letti: la loro chiave manca dall'archivio sicuro.</translation>
    </message>
    <message id="LBLLocalDataKeyMissingDetail">
        <source>LBLLocalDataKeyMissingDetail</source>
        <translation>Nulla è stato modificato o eliminato. Puoi continuare a lavorare online; il lavoro offline sarà di nuovo disponibile non appena la chiave sarà ripristinata.</translation>
    </message>
    <message id="LBLProgramNotLoaded">
        <source>LBLProgramNotLoaded</source>
        <translation>Non è stato possibile caricare Tulvo completamente: %1</translation>
    </message>
    <message id="LBLNotavailableyet">
        <source>LBLNotavailableyet</source>
        <translation>Questa qualifica non è ancora disponibile</translation>
    </message>
    <message id="LBLProgramAlreadyRunning">
        <source>LBLProgramAlreadyRunning</source>
        <translation>Tulvo è già in esecuzione per questo utente. Utilizzare la finestra aperta.</translation>
    </message>
    <message id="LBLSyncNotAccepted">
        <source>LBLSyncNotAccepted</source>
        <translation>Il server non ha accettato questo caricamento.</translation>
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
    <message id="LogBook.ERRAccessorynamesemicolon">
        <source>LogBook.ERRAccessorynamesemicolon</source>
        <translation>Il nome di un accessorio non può contenere ";"</translation>
    </message>
    <message id="LogBook.ERRChoosemanufacturerfromlist">
        <source>LogBook.ERRChoosemanufacturerfromlist</source>
        <translation>Selezionare il produttore dall'elenco</translation>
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
    <message id="dashboard.LBLQualificationofficer">
        <source>dashboard.LBLQualificationofficer</source>
        <translation>Responsabile della qualifica</translation>
    </message>
    <message id="dashboard.LBLCreateddate">
        <source>dashboard.LBLCreateddate</source>
        <translation>Data di creazione</translation>
    </message>
    <message id="dashboard.LBLUnreadableOfflineLogbooks">
        <source>dashboard.LBLUnreadableOfflineLogbooks</source>
        <translation>Registri salvati offline non leggibili e non elencati: %1</translation>
    </message>
    <message id="dashboard.LBLResetRefusedAfterUpload">
        <source>dashboard.LBLResetRefusedAfterUpload</source>
        <translation>Questo registro non può essere reimpostato: una parte è già stata caricata sul server. Completare prima il caricamento.</translation>
    </message>
    <message id="dq.LBLDescriptionstep1">
        <source>dq.LBLDescriptionstep1</source>
        <translation>Descrizione dell'applicazione prevista</translation>
    </message>
    <message id="dq.LBLEnterdescriptionstep1">
        <source>dq.LBLEnterdescriptionstep1</source>
        <translation>Inserire la descrizione dell'applicazione prevista</translation>
    </message>
    <message id="dq.LBLPleaseprovidedescriptionstep1">
        <source>dq.LBLPleaseprovidedescriptionstep1</source>
        <translation>Indicare la descrizione dell'applicazione prevista</translation>
    </message>
    <message id="dq.LBLSignature">
        <source>dq.LBLSignature</source>
        <translation>Firma</translation>
    </message>
    <message id="dq.LBLAddCalibrate">
        <source>dq.LBLAddCalibrate</source>
        <translation>Aggiungi metodo di calibrazione</translation>
    </message>
    <message id="dq.LBLCalibrate">
        <source>dq.LBLCalibrate</source>
        <translation>Metodo di calibrazione</translation>
    </message>
    <message id="dq.LBLEnterthecalibrate">
        <source>dq.LBLEnterthecalibrate</source>
        <translation>Inserire il metodo di calibrazione</translation>
    </message>
    <message id="dq.LBLAccessories">
        <source>dq.LBLAccessories</source>
        <translation>Accessori</translation>
    </message>
    <message id="dq.LBLEntertheequipmentmanufacturer">
        <source>dq.LBLEntertheequipmentmanufacturer</source>
        <translation>Inserire il produttore dell'apparecchiatura</translation>
    </message>
    <message id="dq.LBLEquipmentmanufacturername">
        <source>dq.LBLEquipmentmanufacturername</source>
        <translation>Nome del produttore dell'apparecchiatura</translation>
    </message>
    <message id="dq.LBLModelEquipmenttype">
        <source>dq.LBLModelEquipmenttype</source>
        <translation>Modello / tipo di apparecchiatura</translation>
    </message>
    <message id="dq.LBLEquipmentweighingplatform">
        <source>dq.LBLEquipmentweighingplatform</source>
        <translation>Piattaforma di pesatura</translation>
    </message>
    <message id="dq.LBLAddAccessories">
        <source>dq.LBLAddAccessories</source>
        <translation>Aggiungi accessori</translation>
    </message>
    <message id="dq.LBLEnteryourremarks">
        <source>dq.LBLEnteryourremarks</source>
        <translation>Inserire le osservazioni</translation>
    </message>
    <message id="dq.LBLServicetype">
        <source>dq.LBLServicetype</source>
        <translation>Tipo di servizio</translation>
    </message>
    <message id="dq.LBLEnterservicetype">
        <source>dq.LBLEnterservicetype</source>
        <translation>Inserire il tipo di servizio</translation>
    </message>
    <message id="dq.LBLChooseyourserviceprovider">
        <source>dq.LBLChooseyourserviceprovider</source>
        <translation>Selezionare i servizi e le applicazioni richiesti</translation>
    </message>
    <message id="dq.LBLOnsitetestservice">
        <source>dq.LBLOnsitetestservice</source>
        <translation>Servizio di prova in loco</translation>
    </message>
    <message id="dq.LBLEquipmentQualification">
        <source>dq.LBLEquipmentQualification</source>
        <translation>Qualifica dell'apparecchiatura</translation>
    </message>
    <message id="dq.LBLEquipmentMaintenanceContracts">
        <source>dq.LBLEquipmentMaintenanceContracts</source>
        <translation>Manutenzione dell'apparecchiatura e contratti di manutenzione</translation>
    </message>
    <message id="dq.LBLIssueOfDaaks">
        <source>dq.LBLIssueOfDaaks</source>
        <translation>Emissione di certificati di taratura DAkkS</translation>
    </message>
    <message id="dq.LBLDeterminationUSP">
        <source>dq.LBLDeterminationUSP</source>
        <translation>Determinazione della pesata minima secondo USP</translation>
    </message>
    <message id="dq.LBLEmergencyservice">
        <source>dq.LBLEmergencyservice</source>
        <translation>Servizio di emergenza</translation>
    </message>
    <message id="dq.LBLBriefingequipments">
        <source>dq.LBLBriefingequipments</source>
        <translation>Istruzione degli utenti sull'apparecchiatura</translation>
    </message>
    <message id="dq.LBLSharepartslistsincludingprice">
        <source>dq.LBLSharepartslistsincludingprice</source>
        <translation>Elenchi dei ricambi con prezzi</translation>
    </message>
    <message id="dq.LBLDeterminationofminimuminitialweightPH">
        <source>dq.LBLDeterminationofminimuminitialweightPH</source>
        <translation>Determinazione della pesata minima secondo Ph. Eur.</translation>
    </message>
    <message id="dq.LBLProvisionLoanUnits">
        <source>dq.LBLProvisionLoanUnits</source>
        <translation>Fornitura di apparecchi in prestito</translation>
    </message>
    <message id="dq.LBLOtherServicesTypes">
        <source>dq.LBLOtherServicesTypes</source>
        <translation>Altri tipi di servizio</translation>
    </message>
    <message id="dq.LBLAddservicestypes">
        <source>dq.LBLAddservicestypes</source>
        <translation>Aggiungi tipi di servizio</translation>
    </message>
    <message id="dq.LBLChooseyourtypedocumentations">
        <source>dq.LBLChooseyourtypedocumentations</source>
        <translation>Selezionare i tipi di documentazione</translation>
    </message>
    <message id="dq.LBLDakkScalibrationcertificates">
        <source>dq.LBLDakkScalibrationcertificates</source>
        <translation>Certificati di taratura DAkkS</translation>
    </message>
    <message id="dq.LBLQualification">
        <source>dq.LBLQualification</source>
        <translation>Qualifica</translation>
    </message>
    <message id="dq.LBLCEmarking">
        <source>dq.LBLCEmarking</source>
        <translation>Marcatura CE</translation>
    </message>
    <message id="dq.LBLQualificationdocuments">
        <source>dq.LBLQualificationdocuments</source>
        <translation>Documenti di qualifica</translation>
    </message>
    <message id="dq.LBLOtherDocumentations">
        <source>dq.LBLOtherDocumentations</source>
        <translation>Altra documentazione</translation>
    </message>
    <message id="dq.LBLAdddocumentations">
        <source>dq.LBLAdddocumentations</source>
        <translation>Aggiungi documentazione</translation>
    </message>
    <message id="dq.LBLDocumenttype">
        <source>dq.LBLDocumenttype</source>
        <translation>Tipo di documento</translation>
    </message>
    <message id="dq.LBLEnterthedocumenttype">
        <source>dq.LBLEnterthedocumenttype</source>
        <translation>Inserire il tipo di documento</translation>
    </message>
    <message id="dq.LBLApplicationName">
        <source>dq.LBLApplicationName</source>
        <translation>Nome dell'applicazione</translation>
    </message>
    <message id="dq.LBLEntertheapplicationname">
        <source>dq.LBLEntertheapplicationname</source>
        <translation>Inserire il nome dell'applicazione</translation>
    </message>
    <message id="dq.LBLAdjustment">
        <source>dq.LBLAdjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message id="dq.LBLEntertheweighingrange">
        <source>dq.LBLEntertheweighingrange</source>
        <translation>Inserire il campo di pesatura</translation>
    </message>
    <message id="dq.LBLReadoutaccuracy">
        <source>dq.LBLReadoutaccuracy</source>
        <translation>Precisione di lettura</translation>
    </message>
    <message id="dq.LBLUnit">
        <source>dq.LBLUnit</source>
        <translation>Unità</translation>
    </message>
    <message id="dq.LBLVerifiability">
        <source>dq.LBLVerifiability</source>
        <translation>Verificabile</translation>
    </message>
    <message id="dq.LBLVerified">
        <source>dq.LBLVerified</source>
        <translation>Verificata</translation>
    </message>
    <message id="dq.LBLEntertheminimumsampleweight">
        <source>dq.LBLEntertheminimumsampleweight</source>
        <translation>Inserire la pesata minima</translation>
    </message>
    <message id="dq.LBLMinimumsampleweight">
        <source>dq.LBLMinimumsampleweight</source>
        <translation>Pesata minima</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforminimumsampleweigh">
        <source>dq.LBLPleaseprovideinputforminimumsampleweigh</source>
        <translation>Indicare la pesata minima</translation>
    </message>
    <message id="dq.LBLSmallestnetinitialweight">
        <source>dq.LBLSmallestnetinitialweight</source>
        <translation>Pesata netta minima</translation>
    </message>
    <message id="dq.LBLEntertareweight">
        <source>dq.LBLEntertareweight</source>
        <translation>Inserire il peso della tara</translation>
    </message>
    <message id="dq.LBLTareweight">
        <source>dq.LBLTareweight</source>
        <translation>Peso della tara</translation>
    </message>
    <message id="dq.LBLEnterrequiredaccuracy">
        <source>dq.LBLEnterrequiredaccuracy</source>
        <translation>Inserire la precisione richiesta</translation>
    </message>
    <message id="dq.LBLRequiredAccuracy">
        <source>dq.LBLRequiredAccuracy</source>
        <translation>Precisione richiesta</translation>
    </message>
    <message id="dq.LBLEnterReproducibilty">
        <source>dq.LBLEnterReproducibilty</source>
        <translation>Inserire la riproducibilità</translation>
    </message>
    <message id="dq.LBLReproducibilty">
        <source>dq.LBLReproducibilty</source>
        <translation>Riproducibilità</translation>
    </message>
    <message id="dq.LBLEnterthelinearity">
        <source>dq.LBLEnterthelinearity</source>
        <translation>Inserire la linearità</translation>
    </message>
    <message id="dq.LBLLinearity">
        <source>dq.LBLLinearity</source>
        <translation>Linearità</translation>
    </message>
    <message id="dq.LBLStabilizationtime">
        <source>dq.LBLStabilizationtime</source>
        <translation>Tempo di stabilizzazione</translation>
    </message>
    <message id="dq.LBLInterface">
        <source>dq.LBLInterface</source>
        <translation>Interfaccia</translation>
    </message>
    <message id="dq.LBLEntertheinterface">
        <source>dq.LBLEntertheinterface</source>
        <translation>Inserire l'interfaccia</translation>
    </message>
    <message id="dq.LBLTechnical">
        <source>dq.LBLTechnical</source>
        <translation>Caratteristica tecnica</translation>
    </message>
    <message id="dq.LBLEnterDimensionweighing">
        <source>dq.LBLEnterDimensionweighing</source>
        <translation>Inserire le dimensioni della piattaforma di pesatura</translation>
    </message>
    <message id="dq.LBLDimensionplatform">
        <source>dq.LBLDimensionplatform</source>
        <translation>Dimensioni della piattaforma di pesatura</translation>
    </message>
    <message id="dq.LBLEnterplatformheight">
        <source>dq.LBLEnterplatformheight</source>
        <translation>Inserire la piattaforma di pesatura</translation>
    </message>
    <message id="dq.LBLWindshield">
        <source>dq.LBLWindshield</source>
        <translation>Paravento</translation>
    </message>
    <message id="dq.LBLChoosethecalibratingoptions">
        <source>dq.LBLChoosethecalibratingoptions</source>
        <translation>Selezionare le opzioni di calibrazione e regolazione</translation>
    </message>
    <message id="dq.LBLUsingExternalWeights">
        <source>dq.LBLUsingExternalWeights</source>
        <translation>Con pesi esterni</translation>
    </message>
    <message id="dq.LBLFullyAutomatedInternalWeights">
        <source>dq.LBLFullyAutomatedInternalWeights</source>
        <translation>Completamente automatica con pesi interni</translation>
    </message>
    <message id="dq.LBLUsingInternalWeights">
        <source>dq.LBLUsingInternalWeights</source>
        <translation>Con pesi interni</translation>
    </message>
    <message id="dq.LBLOthercalibrating">
        <source>dq.LBLOthercalibrating</source>
        <translation>Altri metodi di calibrazione</translation>
    </message>
    <message id="dq.LBLAddAdjustments">
        <source>dq.LBLAddAdjustments</source>
        <translation>Aggiungi metodi di calibrazione</translation>
    </message>
    <message id="dq.LBLAddinterfaces">
        <source>dq.LBLAddinterfaces</source>
        <translation>Aggiungi interfacce</translation>
    </message>
    <message id="dq.LBLChoosethetechnicalfeatures">
        <source>dq.LBLChoosethetechnicalfeatures</source>
        <translation>Selezionare le caratteristiche tecniche</translation>
    </message>
    <message id="dq.LBLMeasuringuncertainityreadout">
        <source>dq.LBLMeasuringuncertainityreadout</source>
        <translation>Visualizzazione dell'incertezza di misura</translation>
    </message>
    <message id="dq.LBLIoniser">
        <source>dq.LBLIoniser</source>
        <translation>Ionizzatore</translation>
    </message>
    <message id="dq.LBLAlphanumeric">
        <source>dq.LBLAlphanumeric</source>
        <translation>Display alfanumerico</translation>
    </message>
    <message id="dq.LBLOthertechnicalfeatures">
        <source>dq.LBLOthertechnicalfeatures</source>
        <translation>Altre caratteristiche tecniche</translation>
    </message>
    <message id="dq.LBLAddtechnicalfeatures">
        <source>dq.LBLAddtechnicalfeatures</source>
        <translation>Aggiungi caratteristiche tecniche</translation>
    </message>
    <message id="dq.LBLTechnicalfeature">
        <source>dq.LBLTechnicalfeature</source>
        <translation>Caratteristica tecnica</translation>
    </message>
    <message id="dq.LBLEnterthetechfeature">
        <source>dq.LBLEnterthetechfeature</source>
        <translation>Inserire la caratteristica tecnica</translation>
    </message>
    <message id="dq.LBLWeighing">
        <source>dq.LBLWeighing</source>
        <translation>Pesatura</translation>
    </message>
    <message id="dq.LBLSecondtarememory">
        <source>dq.LBLSecondtarememory</source>
        <translation>Seconda memoria di tara</translation>
    </message>
    <message id="dq.LBLUnitCommunication">
        <source>dq.LBLUnitCommunication</source>
        <translation>Conversione delle unità</translation>
    </message>
    <message id="dq.LBLCounting">
        <source>dq.LBLCounting</source>
        <translation>Conteggio pezzi</translation>
    </message>
    <message id="dq.LBLNeutralMeasuring">
        <source>dq.LBLNeutralMeasuring</source>
        <translation>Misurazione neutra</translation>
    </message>
    <message id="dq.LBLMeanValuegeneration">
        <source>dq.LBLMeanValuegeneration</source>
        <translation>Calcolo del valore medio</translation>
    </message>
    <message id="dq.LBLPercentweighing">
        <source>dq.LBLPercentweighing</source>
        <translation>Pesatura percentuale</translation>
    </message>
    <message id="dq.LBLWeighingvalueidentification">
        <source>dq.LBLWeighingvalueidentification</source>
        <translation>Identificazione del valore di pesata</translation>
    </message>
    <message id="dq.LBLISOcomplaintlogbook">
        <source>dq.LBLISOcomplaintlogbook</source>
        <translation>Registro conforme ISO</translation>
    </message>
    <message id="dq.LBLClassifying">
        <source>dq.LBLClassifying</source>
        <translation>Classificazione</translation>
    </message>
    <message id="dq.LBLTotalization">
        <source>dq.LBLTotalization</source>
        <translation>Totalizzazione</translation>
    </message>
    <message id="dq.LBLAccounting">
        <source>dq.LBLAccounting</source>
        <translation>Totale netto</translation>
    </message>
    <message id="dq.LBLStatistics">
        <source>dq.LBLStatistics</source>
        <translation>Statistica</translation>
    </message>
    <message id="dq.LBLDensitydetermination">
        <source>dq.LBLDensitydetermination</source>
        <translation>Determinazione della densità</translation>
    </message>
    <message id="dq.LBLDosing">
        <source>dq.LBLDosing</source>
        <translation>Dosaggio</translation>
    </message>
    <message id="dq.LBLDifferentialweighing">
        <source>dq.LBLDifferentialweighing</source>
        <translation>Pesata differenziale</translation>
    </message>
    <message id="dq.LBLFormulation">
        <source>dq.LBLFormulation</source>
        <translation>Formulazione</translation>
    </message>
    <message id="dq.LBLVolumecontrol">
        <source>dq.LBLVolumecontrol</source>
        <translation>Controllo della quantità di riempimento</translation>
    </message>
    <message id="dq.LBLInspection">
        <source>dq.LBLInspection</source>
        <translation>Pesatura di controllo</translation>
    </message>
    <message id="dq.LBLOtherApplications">
        <source>dq.LBLOtherApplications</source>
        <translation>Altre applicazioni</translation>
    </message>
    <message id="dq.LBLAddApplications">
        <source>dq.LBLAddApplications</source>
        <translation>Aggiungi applicazioni</translation>
    </message>
    <message id="dq.LBLDeviceRange">
        <source>dq.LBLDeviceRange</source>
        <translation>Tipo di campo dell'apparecchio</translation>
    </message>
    <message id="dq.LBLSelectTheDeviceRange">
        <source>dq.LBLSelectTheDeviceRange</source>
        <translation>Selezionare il tipo di campo dell'apparecchio</translation>
    </message>
    <message id="dq.LBLAddinterface">
        <source>dq.LBLAddinterface</source>
        <translation>Aggiungi interfaccia</translation>
    </message>
    <message id="dq.LBLEnteraccessories">
        <source>dq.LBLEnteraccessories</source>
        <translation>Inserire l'accessorio</translation>
    </message>
    <message id="dq.LBLEnteraccessoriestype">
        <source>dq.LBLEnteraccessoriestype</source>
        <translation>Inserire il tipo di accessorio</translation>
    </message>
    <message id="dq.LBLDescriptionplannedapplication">
        <source>dq.LBLDescriptionplannedapplication</source>
        <translation>Descrizione dell'applicazione prevista</translation>
    </message>
    <message id="dq.LBLEnterthedescriptionplannedapplication">
        <source>dq.LBLEnterthedescriptionplannedapplication</source>
        <translation>Inserire la descrizione dell'applicazione prevista</translation>
    </message>
    <message id="dq.LBLPleaseprovidedescriptionofplannedapplication">
        <source>dq.LBLPleaseprovidedescriptionofplannedapplication</source>
        <translation>Indicare la descrizione dell'applicazione prevista</translation>
    </message>
    <message id="dq.LBLAutomatic">
        <source>dq.LBLAutomatic</source>
        <translation>Automatico</translation>
    </message>
    <message id="dq.LBLManual">
        <source>dq.LBLManual</source>
        <translation>Manuale</translation>
    </message>
    <message id="dq.LBLBalanceweighingsystem">
        <source>dq.LBLBalanceweighingsystem</source>
        <translation>Bilancia / sistema di pesatura</translation>
    </message>
    <message id="dq.LBLServiceperformance">
        <source>dq.LBLServiceperformance</source>
        <translation>Prestazioni di servizio</translation>
    </message>
    <message id="dq.LBLDecisionbalance">
        <source>dq.LBLDecisionbalance</source>
        <translation>Scelta della bilancia</translation>
    </message>
    <message id="dq.LBLAcceptancedesignqualification">
        <source>dq.LBLAcceptancedesignqualification</source>
        <translation>Accettazione della qualifica di progetto</translation>
    </message>
    <message id="dq.LBLDocumentation">
        <source>dq.LBLDocumentation</source>
        <translation>Documentazione</translation>
    </message>
    <message id="dq.LBLReviewerssignatureforqualificationteam">
        <source>dq.LBLReviewerssignatureforqualificationteam</source>
        <translation>Firma del revisore per il team di qualifica</translation>
    </message>
    <message id="dq.LBLRequestreview">
        <source>dq.LBLRequestreview</source>
        <translation>Richiedi revisione</translation>
    </message>
    <message id="dq.LBLReviewedandpassedby">
        <source>dq.LBLReviewedandpassedby</source>
        <translation>Revisionato e approvato da</translation>
    </message>
    <message id="dq.LBLReviewersname">
        <source>dq.LBLReviewersname</source>
        <translation>Nome del revisore</translation>
    </message>
    <message id="dq.LBLRevieweddate">
        <source>dq.LBLRevieweddate</source>
        <translation>Data di revisione</translation>
    </message>
    <message id="dq.LBLReviewersignature">
        <source>dq.LBLReviewersignature</source>
        <translation>Firma del revisore</translation>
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
        <translation>Classe di protezione elettrica</translation>
    </message>
    <message id="dq.LBLSelecttheElectricalprotectionclass">
        <source>dq.LBLSelecttheElectricalprotectionclass</source>
        <translation>Selezionare la classe di protezione elettrica</translation>
    </message>
    <message id="dq.LBLCleanroomclass">
        <source>dq.LBLCleanroomclass</source>
        <translation>Classe di camera bianca</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforqualificationofficer">
        <source>dq.LBLPleaseprovideinputforqualificationofficer</source>
        <translation>Indicare il responsabile della qualifica</translation>
    </message>
    <message id="dq.LBLTemperatureoperativerange">
        <source>dq.LBLTemperatureoperativerange</source>
        <translation>Intervallo di temperatura di esercizio</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforCreatedDate">
        <source>dq.LBLPleaseprovideinputforCreatedDate</source>
        <translation>Indicare la data di creazione</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforSignature">
        <source>dq.LBLPleaseprovideinputforSignature</source>
        <translation>Inserire la firma</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReviewersignature">
        <source>dq.LBLPleaseprovideinputforReviewersignature</source>
        <translation>Inserire la firma del revisore</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer">
        <source>dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer</source>
        <translation>Indicare il produttore dell'apparecchiatura</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforServicetype">
        <source>dq.LBLPleaseprovideinputforServicetype</source>
        <translation>Indicare il tipo di servizio</translation>
    </message>
    <message id="dq.LBLEnterTheModelEquipmenttype">
        <source>dq.LBLEnterTheModelEquipmenttype</source>
        <translation>Inserire il modello / tipo di apparecchiatura</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforModelEquipmenttype">
        <source>dq.LBLPleaseprovideinputforModelEquipmenttype</source>
        <translation>Indicare il tipo di apparecchiatura</translation>
    </message>
    <message id="dq.LBLEnterTheEquipmentweighingplatform">
        <source>dq.LBLEnterTheEquipmentweighingplatform</source>
        <translation>Inserire la piattaforma di pesatura</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEnterTheEquipmentweighingplatform">
        <source>dq.LBLPleaseprovideinputforEnterTheEquipmentweighingplatform</source>
        <translation>Indicare la piattaforma di pesatura</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforServiceType">
        <source>dq.LBLPleaseprovideinputforServiceType</source>
        <translation>Indicare il tipo di servizio</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforDocumenttype">
        <source>dq.LBLPleaseprovideinputforDocumenttype</source>
        <translation>Indicare il tipo di documento</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEntertheweighingrange">
        <source>dq.LBLPleaseprovideinputforEntertheweighingrange</source>
        <translation>Indicare il campo di pesatura</translation>
    </message>
    <message id="dq.LBLSupplyvoltage">
        <source>dq.LBLSupplyvoltage</source>
        <translation>Tensione di alimentazione</translation>
    </message>
    <message id="dq.LBLFrom">
        <source>dq.LBLFrom</source>
        <translation>Da</translation>
    </message>
    <message id="dq.LBLTo">
        <source>dq.LBLTo</source>
        <translation>A</translation>
    </message>
    <message id="dq.LBLSupplyfrequency">
        <source>dq.LBLSupplyfrequency</source>
        <translation>Frequenza di alimentazione</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforCalibrate">
        <source>dq.LBLPleaseprovideinputforCalibrate</source>
        <translation>Indicare il metodo di calibrazione</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforTechnicalfeature">
        <source>dq.LBLPleaseprovideinputforTechnicalfeature</source>
        <translation>Indicare la caratteristica tecnica</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforAccessories">
        <source>dq.LBLPleaseprovideinputforAccessories</source>
        <translation>Indicare gli accessori</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforaccessorytype">
        <source>dq.LBLPleaseprovideinputforaccessorytype</source>
        <translation>Indicare il tipo di accessorio</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforInterface">
        <source>dq.LBLPleaseprovideinputforInterface</source>
        <translation>Indicare l'interfaccia</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforApplicationName">
        <source>dq.LBLPleaseprovideinputforApplicationName</source>
        <translation>Indicare il nome dell'applicazione</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfordimensionplatform">
        <source>dq.LBLPleaseprovideinputfordimensionplatform</source>
        <translation>Indicare le dimensioni della piattaforma di pesatura</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforWeighingrange">
        <source>dq.LBLPleaseprovideinputforWeighingrange</source>
        <translation>Indicare il campo di pesatura</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforweighingrange">
        <source>dq.LBLPleaseprovideinputforweighingrange</source>
        <translation>Indicare il campo di pesatura</translation>
    </message>
    <message id="dq.LBLEnterthestabilizationtime">
        <source>dq.LBLEnterthestabilizationtime</source>
        <translation>Inserire il tempo di stabilizzazione</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforstabilizationtime">
        <source>dq.LBLPleaseprovideinputforstabilizationtime</source>
        <translation>Indicare il tempo di stabilizzazione</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforLinearity">
        <source>dq.LBLPleaseprovideinputforLinearity</source>
        <translation>Indicare la linearità</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReproducibilty">
        <source>dq.LBLPleaseprovideinputforReproducibilty</source>
        <translation>Indicare la riproducibilità</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforRequiredAccuracy">
        <source>dq.LBLPleaseprovideinputforRequiredAccuracy</source>
        <translation>Indicare la precisione richiesta</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforTareweight">
        <source>dq.LBLPleaseprovideinputforTareweight</source>
        <translation>Indicare il peso della tara</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforSmallestnetinitialweight">
        <source>dq.LBLPleaseprovideinputforSmallestnetinitialweight</source>
        <translation>Indicare la pesata netta minima</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforminimumsampleweight">
        <source>dq.LBLPleaseprovideinputforminimumsampleweight</source>
        <translation>Indicare la pesata minima</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReadoutaccuracy">
        <source>dq.LBLPleaseprovideinputforReadoutaccuracy</source>
        <translation>Indicare la precisione di lettura</translation>
    </message>
    <message id="dq.LBLEnterTheReadoutaccuracy">
        <source>dq.LBLEnterTheReadoutaccuracy</source>
        <translation>Inserire la precisione di lettura</translation>
    </message>
    <message id="dq.LBLWeighingplatformheight">
        <source>dq.LBLWeighingplatformheight</source>
        <translation>Altezza della piattaforma di pesatura</translation>
    </message>
    <message id="dq.LBLEnterweighingplatformheight">
        <source>dq.LBLEnterweighingplatformheight</source>
        <translation>Inserire l'altezza della piattaforma di pesatura</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforWeighingplatformheight">
        <source>dq.LBLPleaseprovideinputforWeighingplatformheight</source>
        <translation>Indicare l'altezza della piattaforma di pesatura</translation>
    </message>
    <message id="dq.LBLAccessoriesType">
        <source>dq.LBLAccessoriesType</source>
        <translation>Tipo di accessorio</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfortechnicalfeatures">
        <source>dq.LBLPleaseprovideinputfortechnicalfeatures</source>
        <translation>Indicare le caratteristiche tecniche</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputserviceprovider">
        <source>dq.LBLPleaseprovideinputserviceprovider</source>
        <translation>Indicare il fornitore di servizi</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforcalibratingoptions">
        <source>dq.LBLPleaseprovideinputforcalibratingoptions</source>
        <translation>Indicare le opzioni di calibrazione</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforunits">
        <source>dq.LBLPleaseprovideinputforunits</source>
        <translation>Indicare le unità</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfortemperature">
        <source>dq.LBLPleaseprovideinputfortemperature</source>
        <translation>Indicare l'intervallo di temperatura di esercizio</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforsupplyvoltage">
        <source>dq.LBLPleaseprovideinputforsupplyvoltage</source>
        <translation>Indicare la tensione di alimentazione minima e massima</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforsupplyfrequency">
        <source>dq.LBLPleaseprovideinputforsupplyfrequency</source>
        <translation>Indicare la frequenza di alimentazione</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforelectricalprotection">
        <source>dq.LBLPleaseprovideinputforelectricalprotection</source>
        <translation>Indicare la classe di protezione elettrica</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforcleanroomclass">
        <source>dq.LBLPleaseprovideinputforcleanroomclass</source>
        <translation>Indicare la classe di camera bianca</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforinterface">
        <source>dq.LBLPleaseprovideinputforinterface</source>
        <translation>Indicare l'interfaccia</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputtypeOfdocumentation">
        <source>dq.LBLPleaseprovideinputtypeOfdocumentation</source>
        <translation>Indicare il tipo di documentazione</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfordevicerange">
        <source>dq.LBLPleaseprovideinputfordevicerange</source>
        <translation>Indicare il tipo di campo dello strumento di pesatura</translation>
    </message>
    <message id="dq.LBLPleaseprovidecorrecttemperaturerangevalues">
        <source>dq.LBLPleaseprovidecorrecttemperaturerangevalues</source>
        <translation>Indicare valori corretti per l'intervallo di temperatura</translation>
    </message>
    <message id="dq.LBLDesignqualificationsuccess1">
        <source>dq.LBLDesignqualificationsuccess1</source>
        <translation>La qualifica di progetto è stata</translation>
    </message>
    <message id="dq.LBLDesignqualificationsuccess2">
        <source>dq.LBLDesignqualificationsuccess2</source>
        <translation>completata con successo</translation>
    </message>
    <message id="dq.LBLDesignqualificationskipped1">
        <source>dq.LBLDesignqualificationskipped1</source>
        <translation>La qualifica di progetto è stata</translation>
    </message>
    <message id="dq.LBLDesignqualificationskipped2">
        <source>dq.LBLDesignqualificationskipped2</source>
        <translation>saltata con successo</translation>
    </message>
    <message id="dq.LBLDQstartedpopup">
        <source>dq.LBLDQstartedpopup</source>
        <translation>Qualifica di progetto</translation>
    </message>
    <message id="dq.LBLDQstartedpopuptext">
        <source>dq.LBLDQstartedpopuptext</source>
        <translation>La qualifica di progetto (DQ) documenta ciò che la bilancia o il sistema di pesatura deve garantire per l'uso previsto: l'applicazione prevista, il campo di pesatura e la precisione richiesti, la documentazione e i servizi attesi dal fornitore. È la base su cui si eseguono le qualifiche di installazione, operativa e di prestazione. Se lo strumento è già stato scelto e i suoi requisiti sono documentati altrove, la DQ può essere saltata.</translation>
    </message>
    <message id="dq.LBLDQgetstarted">
        <source>dq.LBLDQgetstarted</source>
        <translation>Inizia</translation>
    </message>
    <message id="dq.LBLDQskipped">
        <source>dq.LBLDQskipped</source>
        <translation>Salta la qualifica di progetto</translation>
    </message>
    <message id="dq.LBLNotrelevant">
        <source>dq.LBLNotrelevant</source>
        <translation>Non rilevante</translation>
    </message>
    <message id="dq.LBLAsperusp">
        <source>dq.LBLAsperusp</source>
        <translation>Secondo USP</translation>
    </message>
    <message id="dq.LBLAsperdakks">
        <source>dq.LBLAsperdakks</source>
        <translation>Secondo DAkkS</translation>
    </message>
    <message id="dq.LBLUploadDescription">
        <source>dq.LBLUploadDescription</source>
        <translation>Carica documento di descrizione</translation>
    </message>
    <message id="dq.LBLEntrUploadDescription">
        <source>dq.LBLEntrUploadDescription</source>
        <translation>Selezionare il documento di descrizione</translation>
    </message>
    <message id="dq.LBLDescriptionReference">
        <source>dq.LBLDescriptionReference</source>
        <translation>Per maggiori dettagli consultare la scheda tecnica allegata.</translation>
    </message>
    <message id="dq.LBLPrinter">
        <source>dq.LBLPrinter</source>
        <translation>Stampante</translation>
    </message>
    <message id="dq.LBLSeconddisplay">
        <source>dq.LBLSeconddisplay</source>
        <translation>Secondo display</translation>
    </message>
    <message id="dq.LBLHandfootswitch">
        <source>dq.LBLHandfootswitch</source>
        <translation>Interruttore a mano/a pedale</translation>
    </message>
    <message id="dq.LBLDensitydeterminationset">
        <source>dq.LBLDensitydeterminationset</source>
        <translation>Kit per la determinazione della densità</translation>
    </message>
    <message id="dq.LBLDqstep5description">
        <source>dq.LBLDqstep5description</source>
        <translation>Registrare la bilancia o il sistema di pesatura scelto in base ai requisiti di questa qualifica di progetto.</translation>
    </message>
    <message id="dq.LBLDQDataSyncing">
        <source>dq.LBLDQDataSyncing</source>
        <translation>Sincronizzazione DQ...</translation>
    </message>
    <message id="dq.LBLAsPer">
        <source>dq.LBLAsPer</source>
        <translation>Secondo Ph. Eur. 2.1.7</translation>
    </message>
    <message id="dq.LBLDesignqualificationstartedinstead">
        <source>dq.LBLDesignqualificationstartedinstead</source>
        <translation>La qualifica di progetto era già stata avviata, quindi non è stata saltata. Si apre al suo primo passaggio.</translation>
    </message>
    <message id="iq.LBLDeliveryBill">
        <source>iq.LBLDeliveryBill</source>
        <translation>Documento di trasporto</translation>
    </message>
    <message id="iq.LBLTypeOfEquipment">
        <source>iq.LBLTypeOfEquipment</source>
        <translation>Tipo di apparecchiatura</translation>
    </message>
    <message id="iq.LBLEnterTheDeliveryNoteNumber">
        <source>iq.LBLEnterTheDeliveryNoteNumber</source>
        <translation>Inserire il numero del documento di trasporto</translation>
    </message>
    <message id="iq.LBLDeliveryNoteNumber">
        <source>iq.LBLDeliveryNoteNumber</source>
        <translation>Numero del documento di trasporto</translation>
    </message>
    <message id="iq.LBLEnterTheType">
        <source>iq.LBLEnterTheType</source>
        <translation>Inserire il tipo</translation>
    </message>
    <message id="iq.LBLEnterTheSerialNo">
        <source>iq.LBLEnterTheSerialNo</source>
        <translation>Inserire il numero di serie</translation>
    </message>
    <message id="iq.LBLSerialNo">
        <source>iq.LBLSerialNo</source>
        <translation>Numero di serie</translation>
    </message>
    <message id="iq.LBLPowerSupplyUnit">
        <source>iq.LBLPowerSupplyUnit</source>
        <translation>Alimentatore</translation>
    </message>
    <message id="iq.LBLWeighingPlate">
        <source>iq.LBLWeighingPlate</source>
        <translation>Piatto di pesatura</translation>
    </message>
    <message id="iq.LBLType">
        <source>iq.LBLType</source>
        <translation>Tipo</translation>
    </message>
    <message id="iq.LBLEnterThePublicationNumber">
        <source>iq.LBLEnterThePublicationNumber</source>
        <translation>Inserire il numero di pubblicazione</translation>
    </message>
    <message id="iq.LBLPublicationNumber">
        <source>iq.LBLPublicationNumber</source>
        <translation>Numero di pubblicazione</translation>
    </message>
    <message id="iq.LBLCEDeclarationOfConformity">
        <source>iq.LBLCEDeclarationOfConformity</source>
        <translation>Dichiarazione di conformità CE</translation>
    </message>
    <message id="iq.LBLEnterTheBuildingName">
        <source>iq.LBLEnterTheBuildingName</source>
        <translation>Inserire l'edificio</translation>
    </message>
    <message id="iq.LBLBuilding">
        <source>iq.LBLBuilding</source>
        <translation>Edificio</translation>
    </message>
    <message id="iq.LBLEnterTheRoomNumber">
        <source>iq.LBLEnterTheRoomNumber</source>
        <translation>Inserire il numero del locale</translation>
    </message>
    <message id="iq.LBLRoom">
        <source>iq.LBLRoom</source>
        <translation>Locale</translation>
    </message>
    <message id="iq.LBLEnterTheFloorNumber">
        <source>iq.LBLEnterTheFloorNumber</source>
        <translation>Inserire il piano</translation>
    </message>
    <message id="iq.LBLFloor">
        <source>iq.LBLFloor</source>
        <translation>Piano</translation>
    </message>
    <message id="iq.LBLEnterThePlaceOfInstallation">
        <source>iq.LBLEnterThePlaceOfInstallation</source>
        <translation>Inserire il luogo di installazione</translation>
    </message>
    <message id="iq.LBLPlaceOfInstallation">
        <source>iq.LBLPlaceOfInstallation</source>
        <translation>Luogo di installazione</translation>
    </message>
    <message id="iq.LBLAddress">
        <source>iq.LBLAddress</source>
        <translation>Indirizzo</translation>
    </message>
    <message id="iq.LBLEnterTheStreet">
        <source>iq.LBLEnterTheStreet</source>
        <translation>Inserire la via</translation>
    </message>
    <message id="iq.LBLStreet">
        <source>iq.LBLStreet</source>
        <translation>Via</translation>
    </message>
    <message id="iq.LBLEnterTheCity">
        <source>iq.LBLEnterTheCity</source>
        <translation>Inserire la città</translation>
    </message>
    <message id="iq.LBLCity">
        <source>iq.LBLCity</source>
        <translation>Città</translation>
    </message>
    <message id="iq.LBLEnterThePostalcode">
        <source>iq.LBLEnterThePostalcode</source>
        <translation>Inserire il codice postale</translation>
    </message>
    <message id="iq.LBLPostalcode">
        <source>iq.LBLPostalcode</source>
        <translation>Codice postale</translation>
    </message>
    <message id="iq.LBLCountry">
        <source>iq.LBLCountry</source>
        <translation>Paese</translation>
    </message>
    <message id="iq.LBLEnterTheCountry">
        <source>iq.LBLEnterTheCountry</source>
        <translation>Inserire il paese</translation>
    </message>
    <message id="iq.LBLIsCloseToHeatOrWarm">
        <source>iq.LBLIsCloseToHeatOrWarm</source>
        <translation>È vicina a fonti di calore o di irraggiamento termico?</translation>
    </message>
    <message id="iq.LBLIsPlacedBelowWindowOrFan">
        <source>iq.LBLIsPlacedBelowWindowOrFan</source>
        <translation>È posizionata sotto una finestra aperta, un ventilatore ecc.?</translation>
    </message>
    <message id="iq.LBLAmbientConditionAccordingOwneroperator">
        <source>iq.LBLAmbientConditionAccordingOwneroperator</source>
        <translation>Condizioni ambientali secondo le istruzioni del gestore</translation>
    </message>
    <message id="iq.LBLVeryStable">
        <source>iq.LBLVeryStable</source>
        <translation>Molto stabile</translation>
    </message>
    <message id="iq.LBLStable">
        <source>iq.LBLStable</source>
        <translation>Stabile</translation>
    </message>
    <message id="iq.LBLUnstable">
        <source>iq.LBLUnstable</source>
        <translation>Instabile</translation>
    </message>
    <message id="iq.LBLVeryUnstable">
        <source>iq.LBLVeryUnstable</source>
        <translation>Molto instabile</translation>
    </message>
    <message id="iq.LBLIsMainVoltageWithinInstallationOrOperationInstructions">
        <source>iq.LBLIsMainVoltageWithinInstallationOrOperationInstructions</source>
        <translation>La tensione di rete rientra nelle istruzioni di installazione / d'uso?</translation>
    </message>
    <message id="iq.LBLIsMainFrequencyWithinInstallationOrOperation">
        <source>iq.LBLIsMainFrequencyWithinInstallationOrOperation</source>
        <translation>La frequenza di rete rientra nelle istruzioni di installazione / d'uso?</translation>
    </message>
    <message id="iq.LBLEnterTheRemarks">
        <source>iq.LBLEnterTheRemarks</source>
        <translation>Inserire le osservazioni</translation>
    </message>
    <message id="iq.LBLIsInterfaceParametersSetFitPeripherals">
        <source>iq.LBLIsInterfaceParametersSetFitPeripherals</source>
        <translation>I parametri dell'interfaccia sono impostati per le periferiche?</translation>
    </message>
    <message id="iq.LBLConditionAccordingEquipmentSettings">
        <source>iq.LBLConditionAccordingEquipmentSettings</source>
        <translation>Condizione secondo le impostazioni dell'apparecchiatura</translation>
    </message>
    <message id="iq.LBLEquipmentSettingsAmbientConditionsPerIQ2">
        <source>iq.LBLEquipmentSettingsAmbientConditionsPerIQ2</source>
        <translation>Impostazioni dell'apparecchiatura per le condizioni ambientali secondo IQ_3</translation>
    </message>
    <message id="iq.LBLIsCompiledWithWarmupTimePerInstallations">
        <source>iq.LBLIsCompiledWithWarmupTimePerInstallations</source>
        <translation>È stato rispettato il tempo di riscaldamento secondo le istruzioni di installazione?</translation>
    </message>
    <message id="iq.LBLIsTheEquipmentLevel">
        <source>iq.LBLIsTheEquipmentLevel</source>
        <translation>L'apparecchiatura è in bolla?</translation>
    </message>
    <message id="iq.LBLIsConnectionPeripheralsSupplyEstablished">
        <source>iq.LBLIsConnectionPeripheralsSupplyEstablished</source>
        <translation>Il collegamento alle periferiche è stabilito?</translation>
    </message>
    <message id="iq.LBLIsConnectionPowerSupplyEstablished">
        <source>iq.LBLIsConnectionPowerSupplyEstablished</source>
        <translation>Il collegamento all'alimentazione elettrica è stabilito?</translation>
    </message>
    <message id="iq.LBLIsThePowerCableConnectedEquipment">
        <source>iq.LBLIsThePowerCableConnectedEquipment</source>
        <translation>Il cavo di alimentazione è collegato all'apparecchiatura?</translation>
    </message>
    <message id="iq.LBLIsInstallationBalancePerInstallations">
        <source>iq.LBLIsInstallationBalancePerInstallations</source>
        <translation>La bilancia è stata installata secondo le istruzioni di installazione?</translation>
    </message>
    <message id="iq.LBLRemarks">
        <source>iq.LBLRemarks</source>
        <translation>Osservazioni</translation>
    </message>
    <message id="iq.LBLPerformedDate">
        <source>iq.LBLPerformedDate</source>
        <translation>Data di esecuzione</translation>
    </message>
    <message id="iq.LBLInitialCleaningPerformedBy">
        <source>iq.LBLInitialCleaningPerformedBy</source>
        <translation>Pulizia iniziale eseguita da</translation>
    </message>
    <message id="iq.LBLEnterNameWhoPerformedInitialCleaning">
        <source>iq.LBLEnterNameWhoPerformedInitialCleaning</source>
        <translation>Inserire il nome di chi ha eseguito la pulizia iniziale</translation>
    </message>
    <message id="iq.LBLPlaceOfStorage">
        <source>iq.LBLPlaceOfStorage</source>
        <translation>Luogo di conservazione</translation>
    </message>
    <message id="iq.LBLEnterThePlaceStorage">
        <source>iq.LBLEnterThePlaceStorage</source>
        <translation>Inserire il luogo di conservazione</translation>
    </message>
    <message id="iq.LBLEnterDocumentNumber">
        <source>iq.LBLEnterDocumentNumber</source>
        <translation>Inserire il numero del documento</translation>
    </message>
    <message id="iq.LBLDocumentNumber">
        <source>iq.LBLDocumentNumber</source>
        <translation>Numero del documento</translation>
    </message>
    <message id="iq.LBLAreCleaningInstructionAvailable">
        <source>iq.LBLAreCleaningInstructionAvailable</source>
        <translation>Sono disponibili istruzioni per la pulizia?</translation>
    </message>
    <message id="iq.LBLIsTemperatureWithinInstallationOrOperation">
        <source>iq.LBLIsTemperatureWithinInstallationOrOperation</source>
        <translation>La temperatura rientra nelle istruzioni di installazione / d'uso?</translation>
    </message>
    <message id="iq.LBLInstallationOrOperationInstructions">
        <source>iq.LBLInstallationOrOperationInstructions</source>
        <translation>Istruzioni di installazione / d'uso</translation>
    </message>
    <message id="iq.LBLEnterTheWorkInstructions">
        <source>iq.LBLEnterTheWorkInstructions</source>
        <translation>Istruzioni di lavoro</translation>
    </message>
    <message id="iq.LBLAddNewWorkInstructions">
        <source>iq.LBLAddNewWorkInstructions</source>
        <translation>Aggiungi nuove istruzioni di lavoro</translation>
    </message>
    <message id="iq.LBLCreatedby">
        <source>iq.LBLCreatedby</source>
        <translation>Creato da</translation>
    </message>
    <message id="iq.LBLEnterTheImpactOfDeviation">
        <source>iq.LBLEnterTheImpactOfDeviation</source>
        <translation>Inserire l'impatto della deviazione</translation>
    </message>
    <message id="iq.LBLEnterTheAssessmentOfDeviation">
        <source>iq.LBLEnterTheAssessmentOfDeviation</source>
        <translation>Inserire la valutazione della deviazione</translation>
    </message>
    <message id="iq.LBLEnterTheDescriptionOfMeasureOfElimination">
        <source>iq.LBLEnterTheDescriptionOfMeasureOfElimination</source>
        <translation>Inserire la descrizione della misura correttiva</translation>
    </message>
    <message id="iq.LBLDeviationType">
        <source>iq.LBLDeviationType</source>
        <translation>Tipo di deviazione</translation>
    </message>
    <message id="iq.LBLEnterTheDeviationNumber">
        <source>iq.LBLEnterTheDeviationNumber</source>
        <translation>Inserire il numero della deviazione</translation>
    </message>
    <message id="iq.LBLDeviationNumber">
        <source>iq.LBLDeviationNumber</source>
        <translation>Numero della deviazione</translation>
    </message>
    <message id="iq.LBLImpactOfDeviation">
        <source>iq.LBLImpactOfDeviation</source>
        <translation>Impatto della deviazione</translation>
    </message>
    <message id="iq.LBLAssessmentOfDeviation">
        <source>iq.LBLAssessmentOfDeviation</source>
        <translation>Valutazione della deviazione</translation>
    </message>
    <message id="iq.LBLDescriptionOfMeasureOfElimination">
        <source>iq.LBLDescriptionOfMeasureOfElimination</source>
        <translation>Descrizione della misura correttiva</translation>
    </message>
    <message id="iq.LBLEnterTheDeviations">
        <source>iq.LBLEnterTheDeviations</source>
        <translation>Deviazioni</translation>
    </message>
    <message id="iq.LBLAddNewDeviations">
        <source>iq.LBLAddNewDeviations</source>
        <translation>Aggiungi nuova deviazione</translation>
    </message>
    <message id="iq.LBLAssessmentOfIQ">
        <source>iq.LBLAssessmentOfIQ</source>
        <translation>Valutazione della IQ</translation>
    </message>
    <message id="iq.LBLDetailsOfReservation">
        <source>iq.LBLDetailsOfReservation</source>
        <translation>Dettagli della riserva</translation>
    </message>
    <message id="iq.LBLQualificationTeam">
        <source>iq.LBLQualificationTeam</source>
        <translation>Team di qualifica</translation>
    </message>
    <message id="iq.LBLCreatedandtestedby">
        <source>iq.LBLCreatedandtestedby</source>
        <translation>Creato e verificato da</translation>
    </message>
    <message id="iq.LBLEnterTheAuthorName">
        <source>iq.LBLEnterTheAuthorName</source>
        <translation>Inserire il nome dell'autore</translation>
    </message>
    <message id="iq.LBLAuthor">
        <source>iq.LBLAuthor</source>
        <translation>Autore</translation>
    </message>
    <message id="iq.LBLEquipmentManufacturerName">
        <source>iq.LBLEquipmentManufacturerName</source>
        <translation>Nome del produttore dell'apparecchiatura</translation>
    </message>
    <message id="iq.LBLEnterTheEquipmentManufacturerName">
        <source>iq.LBLEnterTheEquipmentManufacturerName</source>
        <translation>Inserire il nome del produttore dell'apparecchiatura</translation>
    </message>
    <message id="iq.LBLVisualCheckOfSystemComponents">
        <source>iq.LBLVisualCheckOfSystemComponents</source>
        <translation>Controllo visivo dei componenti del sistema</translation>
    </message>
    <message id="iq.LBLGenericRiskAnalysis">
        <source>iq.LBLGenericRiskAnalysis</source>
        <translation>Analisi dei rischi generica</translation>
    </message>
    <message id="iq.LBLDeviations">
        <source>iq.LBLDeviations</source>
        <translation>Deviazioni</translation>
    </message>
    <message id="iq.LBLAssessmentOfDeviations">
        <source>iq.LBLAssessmentOfDeviations</source>
        <translation>Valutazione delle deviazioni</translation>
    </message>
    <message id="iq.LBLFinalReport">
        <source>iq.LBLFinalReport</source>
        <translation>Rapporto finale</translation>
    </message>
    <message id="iq.LBLInitialCleaning">
        <source>iq.LBLInitialCleaning</source>
        <translation>Pulizia iniziale</translation>
    </message>
    <message id="iq.LBLHardwareInstallation">
        <source>iq.LBLHardwareInstallation</source>
        <translation>Installazione dell'hardware</translation>
    </message>
    <message id="iq.LBLSignatureidentification">
        <source>iq.LBLSignatureidentification</source>
        <translation>Identificazione delle firme</translation>
    </message>
    <message id="iq.LBLAddidentification">
        <source>iq.LBLAddidentification</source>
        <translation>Aggiungi identificazione</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDeliveryBill">
        <source>iq.LBLPleaseProvideInputForDeliveryBill</source>
        <translation>Indicare il documento di trasporto</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForTypeOfEquipment">
        <source>iq.LBLPleaseProvideInputForTypeOfEquipment</source>
        <translation>Indicare il tipo di apparecchiatura</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPowerSupplyUnit">
        <source>iq.LBLPleaseProvideInputForPowerSupplyUnit</source>
        <translation>Indicare l'alimentatore</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForWeighingPlate">
        <source>iq.LBLPleaseProvideInputForWeighingPlate</source>
        <translation>Indicare il piatto di pesatura</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForInstallationOperationInstructions">
        <source>iq.LBLPleaseProvideInputForInstallationOperationInstructions</source>
        <translation>Indicare le istruzioni di installazione / d'uso</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCEDeclarationOfConformity">
        <source>iq.LBLPleaseProvideInputForCEDeclarationOfConformity</source>
        <translation>Indicare la dichiarazione di conformità CE</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDeliveryNoteNumber">
        <source>iq.LBLPleaseProvideInputForDeliveryNoteNumber</source>
        <translation>Indicare il numero del documento di trasporto</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForType">
        <source>iq.LBLPleaseProvideInputForType</source>
        <translation>Indicare il tipo</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForSerialNo">
        <source>iq.LBLPleaseProvideInputForSerialNo</source>
        <translation>Indicare il numero di serie</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForBuildingName">
        <source>iq.LBLPleaseProvideInputForBuildingName</source>
        <translation>Indicare l'edificio</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPublicationNumber">
        <source>iq.LBLPleaseProvideInputForPublicationNumber</source>
        <translation>Indicare il numero di pubblicazione</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForFloorNumber">
        <source>iq.LBLPleaseProvideInputForFloorNumber</source>
        <translation>Indicare il piano</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForRoom">
        <source>iq.LBLPleaseProvideInputForRoom</source>
        <translation>Indicare il locale</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPlaceOfInstallation">
        <source>iq.LBLPleaseProvideInputForPlaceOfInstallation</source>
        <translation>Indicare il luogo di installazione</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForStreet">
        <source>iq.LBLPleaseProvideInputForStreet</source>
        <translation>Indicare la via</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCity">
        <source>iq.LBLPleaseProvideInputForCity</source>
        <translation>Indicare la città</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPostalcode">
        <source>iq.LBLPleaseProvideInputForPostalcode</source>
        <translation>Indicare il codice postale</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCountry">
        <source>iq.LBLPleaseProvideInputForCountry</source>
        <translation>Indicare il paese</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsCloseToHeatOrWarm">
        <source>iq.LBLPleaseProvideInputForIsCloseToHeatOrWarm</source>
        <translation>Indicare se è vicina a fonti di calore o di irraggiamento termico</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsPlacedBelowWindowOrFan">
        <source>iq.LBLPleaseProvideInputForIsPlacedBelowWindowOrFan</source>
        <translation>Indicare se è posizionata sotto una finestra aperta, un ventilatore ecc.</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator">
        <source>iq.LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator</source>
        <translation>Indicare le condizioni ambientali secondo le istruzioni del gestore</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation">
        <source>iq.LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation</source>
        <translation>Indicare se la temperatura rientra nelle istruzioni di installazione / d'uso</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions">
        <source>iq.LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions</source>
        <translation>Indicare se la tensione di rete rientra nelle istruzioni di installazione / d'uso</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation">
        <source>iq.LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation</source>
        <translation>Indicare se la frequenza di rete rientra nelle istruzioni di installazione / d'uso</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions">
        <source>iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions</source>
        <translation>Indicare se la bilancia è stata installata secondo le istruzioni</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment">
        <source>iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment</source>
        <translation>Indicare se il cavo di alimentazione è collegato all'apparecchiatura</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished">
        <source>iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished</source>
        <translation>Indicare se il collegamento all'alimentazione elettrica è stabilito</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment">
        <source>iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment</source>
        <translation>Indicare se il collegamento alle periferiche è stabilito</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsTheEquipmentLevel">
        <source>iq.LBLPleaseProvideInputForIsTheEquipmentLevel</source>
        <translation>Indicare se l'apparecchiatura è in bolla</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations">
        <source>iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations</source>
        <translation>Indicare se è stato rispettato il tempo di riscaldamento secondo le istruzioni di installazione</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2">
        <source>iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2</source>
        <translation>Indicare le impostazioni dell'apparecchiatura per le condizioni ambientali secondo IQ_3</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings">
        <source>iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings</source>
        <translation>Indicare la condizione secondo le impostazioni dell'apparecchiatura</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals">
        <source>iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals</source>
        <translation>Indicare se i parametri dell'interfaccia sono impostati per le periferiche</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForAreCleaningInstructionAvailable">
        <source>iq.LBLPleaseProvideInputForAreCleaningInstructionAvailable</source>
        <translation>Indicare se sono disponibili istruzioni per la pulizia</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDocumentNumber">
        <source>iq.LBLPleaseProvideInputForDocumentNumber</source>
        <translation>Indicare il numero del documento</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForInitialCleaningPerformedBy">
        <source>iq.LBLPleaseProvideInputForInitialCleaningPerformedBy</source>
        <translation>Indicare chi ha eseguito la pulizia iniziale</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPlaceOfStorage">
        <source>iq.LBLPleaseProvideInputForPlaceOfStorage</source>
        <translation>Indicare il luogo di conservazione</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPerformedDate">
        <source>iq.LBLPleaseProvideInputForPerformedDate</source>
        <translation>Indicare la data di esecuzione</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForEquipmentManufacturerName">
        <source>iq.LBLPleaseProvideInputForEquipmentManufacturerName</source>
        <translation>Indicare il nome del produttore dell'apparecchiatura</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForModelOrEquipmentType">
        <source>iq.LBLPleaseProvideInputForModelOrEquipmentType</source>
        <translation>Indicare il modello o il tipo di apparecchiatura</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCreatedDate">
        <source>iq.LBLPleaseProvideInputForCreatedDate</source>
        <translation>Indicare la data di creazione</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputfordeviationnumber">
        <source>iq.LBLPleaseProvideInputfordeviationnumber</source>
        <translation>Indicare il numero della deviazione</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputforsignature">
        <source>iq.LBLPleaseProvideInputforsignature</source>
        <translation>Inserire la firma</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputfordescription">
        <source>iq.LBLPleaseProvideInputfordescription</source>
        <translation>Indicare la descrizione</translation>
    </message>
    <message id="iq.LBLTitle">
        <source>iq.LBLTitle</source>
        <translation>Titolo</translation>
    </message>
    <message id="iq.LBLAvailableAndApproved">
        <source>iq.LBLAvailableAndApproved</source>
        <translation>Disponibile e approvato</translation>
    </message>
    <message id="iq.LBLRevisionNumber">
        <source>iq.LBLRevisionNumber</source>
        <translation>Numero di revisione</translation>
    </message>
    <message id="iq.LBLEnterthetitle">
        <source>iq.LBLEnterthetitle</source>
        <translation>Inserire il titolo</translation>
    </message>
    <message id="iq.LBLPleaseprovidethetitle">
        <source>iq.LBLPleaseprovidethetitle</source>
        <translation>Indicare il titolo</translation>
    </message>
    <message id="iq.LBLAvailableintheapprovedmanner">
        <source>iq.LBLAvailableintheapprovedmanner</source>
        <translation>Disponibile nella forma approvata</translation>
    </message>
    <message id="iq.LBLEnterthedocumentnumber">
        <source>iq.LBLEnterthedocumentnumber</source>
        <translation>Inserire il numero del documento</translation>
    </message>
    <message id="iq.LBLPleaseprovidethedocumentnumber">
        <source>iq.LBLPleaseprovidethedocumentnumber</source>
        <translation>Indicare il numero del documento</translation>
    </message>
    <message id="iq.LBLPleaseprovidetherevisionnumber">
        <source>iq.LBLPleaseprovidetherevisionnumber</source>
        <translation>Indicare il numero di revisione</translation>
    </message>
    <message id="iq.LBLRevisionnumber">
        <source>iq.LBLRevisionnumber</source>
        <translation>Numero di revisione</translation>
    </message>
    <message id="iq.LBLEntertherevisionnumber">
        <source>iq.LBLEntertherevisionnumber</source>
        <translation>Inserire il numero di revisione</translation>
    </message>
    <message id="iq.LBLWorkInstructions">
        <source>iq.LBLWorkInstructions</source>
        <translation>Istruzioni di lavoro</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputforAuthorName">
        <source>iq.LBLPleaseProvideInputforAuthorName</source>
        <translation>Indicare il nome dell'autore</translation>
    </message>
    <message id="iq.LBLEquipmentSettings">
        <source>iq.LBLEquipmentSettings</source>
        <translation>Impostazioni dell'apparecchiatura</translation>
    </message>
    <message id="iq.LBLCritical">
        <source>iq.LBLCritical</source>
        <translation>Critica</translation>
    </message>
    <message id="iq.LBLMajor">
        <source>iq.LBLMajor</source>
        <translation>Grave</translation>
    </message>
    <message id="iq.LBLNormal">
        <source>iq.LBLNormal</source>
        <translation>Normale</translation>
    </message>
    <message id="iq.LBLMinor">
        <source>iq.LBLMinor</source>
        <translation>Lieve</translation>
    </message>
    <message id="iq.LBLWithoutcrucialdeviation">
        <source>iq.LBLWithoutcrucialdeviation</source>
        <translation>Tutte le prove sono state eseguite con successo senza deviazioni critiche e i moduli sono stati compilati.</translation>
    </message>
    <message id="iq.LBLCrucialdeviationeliminated">
        <source>iq.LBLCrucialdeviationeliminated</source>
        <translation>Tutte le prove sono state eseguite con successo, le deviazioni critiche sono state eliminate e i moduli sono stati compilati.</translation>
    </message>
    <message id="iq.LBLCrucialdeviation">
        <source>iq.LBLCrucialdeviation</source>
        <translation>Sono state rilevate deviazioni critiche; la qualifica non può essere completata finché non vengono eliminate.</translation>
    </message>
    <message id="iq.LBLInstallationqualificationsuccess1">
        <source>iq.LBLInstallationqualificationsuccess1</source>
        <translation>La qualifica di installazione è stata</translation>
    </message>
    <message id="iq.LBLInstallationqualificationsuccess2">
        <source>iq.LBLInstallationqualificationsuccess2</source>
        <translation>completata con successo</translation>
    </message>
    <message id="iq.LBLNodeviations">
        <source>iq.LBLNodeviations</source>
        <translation>Non è stata rilevata alcuna deviazione</translation>
    </message>
    <message id="iq.LBLIqstep1testdescription">
        <source>iq.LBLIqstep1testdescription</source>
        <translation>  Verificare la fornitura rispetto al documento di trasporto e all'ordine e ispezionare i componenti del sistema per individuare danni visibili.</translation>
    </message>
    <message id="iq.LBLIqstep1acceptancecriterion">
        <source>iq.LBLIqstep1acceptancecriterion</source>
        <translation>  La fornitura è completa e i componenti sono integri.</translation>
    </message>
    <message id="iq.LBLIqstep2testdescription">
        <source>iq.LBLIqstep2testdescription</source>
        <translation>  Verificare che il luogo di installazione soddisfi i requisiti delle istruzioni di installazione (calore, correnti d'aria, vibrazioni, temperatura, alimentazione di rete).</translation>
    </message>
    <message id="iq.LBLIqstep2acceptancecriterion">
        <source>iq.LBLIqstep2acceptancecriterion</source>
        <translation>  Il luogo di installazione è adatto all'apparecchiatura.</translation>
    </message>
    <message id="iq.LBLSubtitlePOI">
        <source>iq.LBLSubtitlePOI</source>
        <translation>Luogo di installazione</translation>
    </message>
    <message id="iq.LBLSubtiltescopeofdelivery">
        <source>iq.LBLSubtiltescopeofdelivery</source>
        <translation>Contenuto della fornitura</translation>
    </message>
    <message id="iq.LBLSubtitlePOICondition">
        <source>iq.LBLSubtitlePOICondition</source>
        <translation>Condizioni nel luogo di installazione</translation>
    </message>
    <message id="iq.LBLSubsubtitleheatradiation">
        <source>iq.LBLSubsubtitleheatradiation</source>
        <translation>Irraggiamento termico</translation>
    </message>
    <message id="iq.LBLSubsubtitledirectdraft">
        <source>iq.LBLSubsubtitledirectdraft</source>
        <translation>Corrente d'aria diretta</translation>
    </message>
    <message id="iq.LBLSubsubtitleambientcondition">
        <source>iq.LBLSubsubtitleambientcondition</source>
        <translation>Condizioni ambientali</translation>
    </message>
    <message id="iq.LBLSubsubtitletemperature">
        <source>iq.LBLSubsubtitletemperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="iq.LBLSubsubtitlemainsvoltage">
        <source>iq.LBLSubsubtitlemainsvoltage</source>
        <translation>Tensione di rete</translation>
    </message>
    <message id="iq.LBLSubsubtitlemainsfrequency">
        <source>iq.LBLSubsubtitlemainsfrequency</source>
        <translation>Frequenza di rete</translation>
    </message>
    <message id="iq.LBLIqstep3testdescription">
        <source>iq.LBLIqstep3testdescription</source>
        <translation>  Installare la bilancia secondo le istruzioni di installazione e collegarla all'alimentazione elettrica e alle periferiche.</translation>
    </message>
    <message id="iq.LBLIqstep3acceptancecriterion">
        <source>iq.LBLIqstep3acceptancecriterion</source>
        <translation>  La bilancia è installata, in bolla e collegata correttamente.</translation>
    </message>
    <message id="iq.LBLSubtitlesystemcomponents">
        <source>iq.LBLSubtitlesystemcomponents</source>
        <translation>Componenti del sistema</translation>
    </message>
    <message id="iq.LBLIqstep4testdescription">
        <source>iq.LBLIqstep4testdescription</source>
        <translation>  Impostare l'apparecchiatura per le condizioni ambientali del luogo di installazione e impostare i parametri dell'interfaccia per le periferiche collegate.</translation>
    </message>
    <message id="iq.LBLIqstep4acceptancecriterion">
        <source>iq.LBLIqstep4acceptancecriterion</source>
        <translation>  Le impostazioni dell'apparecchiatura corrispondono alle condizioni ambientali e alle periferiche.</translation>
    </message>
    <message id="iq.LBLSubtitleequipmentsettings">
        <source>iq.LBLSubtitleequipmentsettings</source>
        <translation>Impostazioni dell'apparecchiatura</translation>
    </message>
    <message id="iq.LBLIqstep5testdescription">
        <source>iq.LBLIqstep5testdescription</source>
        <translation>  Pulire l'apparecchiatura prima del primo utilizzo secondo le istruzioni per la pulizia e documentare la pulizia.</translation>
    </message>
    <message id="iq.LBLIqstep5acceptancecriterion">
        <source>iq.LBLIqstep5acceptancecriterion</source>
        <translation>  La pulizia iniziale è stata eseguita e documentata.</translation>
    </message>
    <message id="iq.LBLIqstep6testdescription">
        <source>iq.LBLIqstep6testdescription</source>
        <translation>  Elencare le istruzioni di lavoro applicabili all'apparecchiatura e verificare che siano disponibili nella forma approvata.</translation>
    </message>
    <message id="iq.LBLIqstep6acceptancecriterion">
        <source>iq.LBLIqstep6acceptancecriterion</source>
        <translation>  Le istruzioni di lavoro sono disponibili e approvate.</translation>
    </message>
    <message id="iq.LBLWasinstallationqualificationcompletedsuccessfully">
        <source>iq.LBLWasinstallationqualificationcompletedsuccessfully</source>
        <translation>La qualifica di installazione è stata completata con successo?</translation>
    </message>
    <message id="iq.LBLUploadinitialcleaningdocument">
        <source>iq.LBLUploadinitialcleaningdocument</source>
        <translation>Caricare il documento della pulizia iniziale</translation>
    </message>
    <message id="iq.LBLPleaseprovideAvailableInTheApprovedManner">
        <source>iq.LBLPleaseprovideAvailableInTheApprovedManner</source>
        <translation>Indicare se sono disponibili nella forma approvata</translation>
    </message>
    <message id="iq.LBLPleaseprovideinputforassessmentofIQ">
        <source>iq.LBLPleaseprovideinputforassessmentofIQ</source>
        <translation>Indicare la valutazione della IQ</translation>
    </message>
    <message id="iq.LBLIQDataSyncing">
        <source>iq.LBLIQDataSyncing</source>
        <translation>Sincronizzazione IQ...</translation>
    </message>
    <message id="iq.ERRReadGenericRiskAnalysis">
        <source>iq.ERRReadGenericRiskAnalysis</source>
        <translation>Leggere il "documento di analisi dei rischi generica" prima di inviare il passo 7 della IQ</translation>
    </message>
    <message id="iq.LBLEnsureReadGenericRiskAnalysis">
        <source>iq.LBLEnsureReadGenericRiskAnalysis</source>
        <translation>Assicurarsi di aver letto il "documento di analisi dei rischi generica" prima di inviare il passo 7 della IQ</translation>
    </message>
    <message id="iq.LBLReadGenericRiskAnalysis">
        <source>iq.LBLReadGenericRiskAnalysis</source>
        <translation>Leggi l'analisi dei rischi generica</translation>
    </message>
    <message id="mq.LBLMaintenancequalification">
        <source>mq.LBLMaintenancequalification</source>
        <translation>Qualifica di manutenzione</translation>
    </message>
    <message id="mq.LBLServiceprovider">
        <source>mq.LBLServiceprovider</source>
        <translation>Fornitore di servizi</translation>
    </message>
    <message id="mq.LBLMaintenancefrequency">
        <source>mq.LBLMaintenancefrequency</source>
        <translation>Frequenza di manutenzione</translation>
    </message>
    <message id="mq.LBLMaintenanceprotocol">
        <source>mq.LBLMaintenanceprotocol</source>
        <translation>Protocollo di manutenzione</translation>
    </message>
    <message id="mq.LBLAcceptanceofMQ">
        <source>mq.LBLAcceptanceofMQ</source>
        <translation>Accettazione della MQ</translation>
    </message>
    <message id="mq.LBLPerformmaintenancequalification">
        <source>mq.LBLPerformmaintenancequalification</source>
        <translation>Esegui qualifica di manutenzione</translation>
    </message>
    <message id="mq.LBLQualificationnumber">
        <source>mq.LBLQualificationnumber</source>
        <translation>Numero di qualifica</translation>
    </message>
    <message id="mq.LBLReviewedby">
        <source>mq.LBLReviewedby</source>
        <translation>Revisionato da</translation>
    </message>
    <message id="mq.LBLRevieweddate">
        <source>mq.LBLRevieweddate</source>
        <translation>Data di revisione</translation>
    </message>
    <message id="mq.LBLNameofthecontactperson">
        <source>mq.LBLNameofthecontactperson</source>
        <translation>Nome della persona di contatto</translation>
    </message>
    <message id="mq.LBLEnterthenameofcontactperson">
        <source>mq.LBLEnterthenameofcontactperson</source>
        <translation>Inserire il nome della persona di contatto</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforNameofthecontactperson">
        <source>mq.LBLPleaseprovideinputforNameofthecontactperson</source>
        <translation>Indicare il nome della persona di contatto</translation>
    </message>
    <message id="mq.LBLFax">
        <source>mq.LBLFax</source>
        <translation>Fax</translation>
    </message>
    <message id="mq.LBLEnterthefax">
        <source>mq.LBLEnterthefax</source>
        <translation>Inserire il numero di fax</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforfax">
        <source>mq.LBLPleaseprovideinputforfax</source>
        <translation>Indicare il numero di fax</translation>
    </message>
    <message id="mq.LBLAddress">
        <source>mq.LBLAddress</source>
        <translation>Indirizzo</translation>
    </message>
    <message id="mq.LBLContactnumber">
        <source>mq.LBLContactnumber</source>
        <translation>Numero di contatto</translation>
    </message>
    <message id="mq.LBLEnterthecontactnumber">
        <source>mq.LBLEnterthecontactnumber</source>
        <translation>Inserire il numero di contatto</translation>
    </message>
    <message id="mq.LBLPleaseproivdeinputforcontactnumber">
        <source>mq.LBLPleaseproivdeinputforcontactnumber</source>
        <translation>Indicare il numero di contatto</translation>
    </message>
    <message id="mq.LBLEmail">
        <source>mq.LBLEmail</source>
        <translation>E-mail</translation>
    </message>
    <message id="mq.LBLEntertheemailaddress">
        <source>mq.LBLEntertheemailaddress</source>
        <translation>Inserire l'indirizzo e-mail</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforemail">
        <source>mq.LBLPleaseprovideinputforemail</source>
        <translation>Indicare l'indirizzo e-mail</translation>
    </message>
    <message id="mq.LBLMaintenancecontactavailable">
        <source>mq.LBLMaintenancecontactavailable</source>
        <translation>Contratto di manutenzione disponibile</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputformaintenancecontact">
        <source>mq.LBLPleaseprovideinputformaintenancecontact</source>
        <translation>Indicare se è disponibile un contratto di manutenzione</translation>
    </message>
    <message id="mq.LBLMaintenancequalificationinterval">
        <source>mq.LBLMaintenancequalificationinterval</source>
        <translation>Intervallo della qualifica di manutenzione</translation>
    </message>
    <message id="mq.LBLMonthly">
        <source>mq.LBLMonthly</source>
        <translation>Mensile</translation>
    </message>
    <message id="mq.LBLYearly">
        <source>mq.LBLYearly</source>
        <translation>Annuale</translation>
    </message>
    <message id="mq.LBLCustom">
        <source>mq.LBLCustom</source>
        <translation>Personalizzato</translation>
    </message>
    <message id="mq.LBLNotrequired">
        <source>mq.LBLNotrequired</source>
        <translation>Non richiesto</translation>
    </message>
    <message id="mq.LBLMaintenanceintervalindays">
        <source>mq.LBLMaintenanceintervalindays</source>
        <translation>Intervallo di manutenzione (in giorni)</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMaintenanceinterval">
        <source>mq.LBLPleaseprovideinputforMaintenanceinterval</source>
        <translation>Indicare l'intervallo di manutenzione</translation>
    </message>
    <message id="mq.LBLWouldyouliketoalterthemaintenancequalificationscheduling">
        <source>mq.LBLWouldyouliketoalterthemaintenancequalificationscheduling</source>
        <translation>Si desidera modificare la pianificazione della qualifica di manutenzione?</translation>
    </message>
    <message id="mq.LBLDate">
        <source>mq.LBLDate</source>
        <translation>Data</translation>
    </message>
    <message id="mq.LBLPerformedby">
        <source>mq.LBLPerformedby</source>
        <translation>Eseguito da</translation>
    </message>
    <message id="mq.LBLEntertheperformanceofficername">
        <source>mq.LBLEntertheperformanceofficername</source>
        <translation>Inserire il nome di chi l'ha eseguito</translation>
    </message>
    <message id="mq.LBLSignature">
        <source>mq.LBLSignature</source>
        <translation>Firma</translation>
    </message>
    <message id="mq.LBLEntertheequipmentmanufacturer">
        <source>mq.LBLEntertheequipmentmanufacturer</source>
        <translation>Inserire il produttore dell'apparecchiatura</translation>
    </message>
    <message id="mq.LBLEquipmentwascleaned">
        <source>mq.LBLEquipmentwascleaned</source>
        <translation>L'apparecchiatura è stata pulita</translation>
    </message>
    <message id="mq.LBLMetrologicaltestperformed">
        <source>mq.LBLMetrologicaltestperformed</source>
        <translation>Prova metrologica eseguita</translation>
    </message>
    <message id="mq.LBLTestcertificatewasissued">
        <source>mq.LBLTestcertificatewasissued</source>
        <translation>Il certificato di prova è stato emesso</translation>
    </message>
    <message id="mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3">
        <source>mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3</source>
        <translation>La prova metrologica è stata eseguita con successo secondo OQ_3</translation>
    </message>
    <message id="mq.LBLNextmaintenance">
        <source>mq.LBLNextmaintenance</source>
        <translation>Prossima manutenzione</translation>
    </message>
    <message id="mq.LBLAddmaintenancelog">
        <source>mq.LBLAddmaintenancelog</source>
        <translation>Aggiungi voce di manutenzione</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforDate">
        <source>mq.LBLPleaseprovideinputforDate</source>
        <translation>Indicare la data</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforperformedby">
        <source>mq.LBLPleaseprovideinputforperformedby</source>
        <translation>Indicare chi l'ha eseguito</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforsignature">
        <source>mq.LBLPleaseprovideinputforsignature</source>
        <translation>Inserire la firma</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMeterlogicaltestperformed">
        <source>mq.LBLPleaseprovideinputforMeterlogicaltestperformed</source>
        <translation>Indicare se è stata eseguita la prova metrologica</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforTestcertificate">
        <source>mq.LBLPleaseprovideinputforTestcertificate</source>
        <translation>Indicare se è stato emesso il certificato di prova</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed">
        <source>mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed</source>
        <translation>Indicare se la prova metrologica è stata eseguita con successo secondo OQ_3</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforNextMaintenance">
        <source>mq.LBLPleaseprovideinputforNextMaintenance</source>
        <translation>Indicare la prossima manutenzione</translation>
    </message>
    <message id="mq.LBLMQDataSyncing">
        <source>mq.LBLMQDataSyncing</source>
        <translation>Sincronizzazione MQ...</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforEquipmentwasclosed">
        <source>mq.LBLPleaseprovideinputforEquipmentwasclosed</source>
        <translation>Indicare se l'apparecchiatura è stata pulita</translation>
    </message>
    <message id="oq.LBLIstheswitchontheunitingoodworkingcondition">
        <source>oq.LBLIstheswitchontheunitingoodworkingcondition</source>
        <translation>L'accensione dell'apparecchio funziona correttamente?</translation>
    </message>
    <message id="oq.LBLIsturningofftheapplianceingoodworkingcondition">
        <source>oq.LBLIsturningofftheapplianceingoodworkingcondition</source>
        <translation>Lo spegnimento dell'apparecchio funziona correttamente?</translation>
    </message>
    <message id="oq.LBLIsthetarefunctionontheunitingoodworkingcondition">
        <source>oq.LBLIsthetarefunctionontheunitingoodworkingcondition</source>
        <translation>La funzione di tara dell'apparecchio funziona correttamente?</translation>
    </message>
    <message id="oq.LBLIstheprintfunctionontheunitingoodworkingcondition">
        <source>oq.LBLIstheprintfunctionontheunitingoodworkingcondition</source>
        <translation>La funzione di stampa dell'apparecchio funziona correttamente?</translation>
    </message>
    <message id="oq.LBLSpecialfunctions">
        <source>oq.LBLSpecialfunctions</source>
        <translation>Funzioni speciali</translation>
    </message>
    <message id="oq.LBLAddnewfunctions">
        <source>oq.LBLAddnewfunctions</source>
        <translation>Aggiungi nuova funzione</translation>
    </message>
    <message id="oq.LBLRemarks">
        <source>oq.LBLRemarks</source>
        <translation>Osservazioni</translation>
    </message>
    <message id="oq.LBLEnteryourremarks">
        <source>oq.LBLEnteryourremarks</source>
        <translation>Inserire le osservazioni</translation>
    </message>
    <message id="oq.LBLEquipmentmovestoOnmode">
        <source>oq.LBLEquipmentmovestoOnmode</source>
        <translation>Accendere l'apparecchiatura: passa in modalità di funzionamento.</translation>
    </message>
    <message id="oq.LBLEquipmentmovestoOFFStandbymode">
        <source>oq.LBLEquipmentmovestoOFFStandbymode</source>
        <translation>Spegnere l'apparecchiatura: passa in modalità spenta / standby.</translation>
    </message>
    <message id="oq.LBLPutloadonweighingpanpressthetareKeybalancereadoutwillshowzero">
        <source>oq.LBLPutloadonweighingpanpressthetareKeybalancereadoutwillshowzero</source>
        <translation>Porre un carico sul piatto e premere il tasto di tara: il display della bilancia indica zero.</translation>
    </message>
    <message id="oq.LBLPutloadonweighingpantriggerprintweighedresultwillbeissuedviainterface">
        <source>oq.LBLPutloadonweighingpantriggerprintweighedresultwillbeissuedviainterface</source>
        <translation>Porre un carico sul piatto e avviare la stampa: il risultato di pesata viene trasmesso tramite l'interfaccia.</translation>
    </message>
    <message id="oq.LBLFunctionname">
        <source>oq.LBLFunctionname</source>
        <translation>Nome della funzione</translation>
    </message>
    <message id="oq.LBLEnterthefunctionsname">
        <source>oq.LBLEnterthefunctionsname</source>
        <translation>Inserire il nome della funzione</translation>
    </message>
    <message id="oq.LBLDescriptiononthefunction">
        <source>oq.LBLDescriptiononthefunction</source>
        <translation>Descrizione della funzione</translation>
    </message>
    <message id="oq.LBLEnterthedescriptionofthefunction">
        <source>oq.LBLEnterthedescriptionofthefunction</source>
        <translation>Inserire la descrizione della funzione</translation>
    </message>
    <message id="oq.LBLIsthefunctionalityingoodworkingcondition">
        <source>oq.LBLIsthefunctionalityingoodworkingcondition</source>
        <translation>La funzione è in buone condizioni di funzionamento?</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition</source>
        <translation>Indicare se l'accensione dell'apparecchio funziona correttamente</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition</source>
        <translation>Indicare se lo spegnimento dell'apparecchio funziona correttamente</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition</source>
        <translation>Indicare se la funzione di tara dell'apparecchio funziona correttamente</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition</source>
        <translation>Indicare se la funzione di stampa dell'apparecchio funziona correttamente</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforFunctionName">
        <source>oq.LBLPleaseprovideinputforFunctionName</source>
        <translation>Indicare il nome della funzione</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDescriptiononthefunction">
        <source>oq.LBLPleaseprovideinputforDescriptiononthefunction</source>
        <translation>Indicare la descrizione della funzione</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforfunctionalityworkingcondition">
        <source>oq.LBLPleaseprovideinputforfunctionalityworkingcondition</source>
        <translation>Indicare se la funzione è in buone condizioni di funzionamento</translation>
    </message>
    <message id="oq.LBLWasthebalanceadjusted">
        <source>oq.LBLWasthebalanceadjusted</source>
        <translation>Come è stata regolata la bilancia?</translation>
    </message>
    <message id="oq.LBLGMPGLPprint">
        <source>oq.LBLGMPGLPprint</source>
        <translation>Stampa GMP / GLP</translation>
    </message>
    <message id="oq.LBLWastheadjustmentsuccessful">
        <source>oq.LBLWastheadjustmentsuccessful</source>
        <translation>La regolazione è riuscita?</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforwasthebalanceadjusted">
        <source>oq.LBLPleaseprovideinputforwasthebalanceadjusted</source>
        <translation>Indicare come è stata regolata la bilancia</translation>
    </message>
    <message id="oq.LBLMetrologicaltests">
        <source>oq.LBLMetrologicaltests</source>
        <translation>Prove metrologiche</translation>
    </message>
    <message id="oq.LBLAddtest">
        <source>oq.LBLAddtest</source>
        <translation>Aggiungi prova</translation>
    </message>
    <message id="oq.LBLTest">
        <source>oq.LBLTest</source>
        <translation>Prova</translation>
    </message>
    <message id="oq.LBLPerformedstate">
        <source>oq.LBLPerformedstate</source>
        <translation>Eseguita</translation>
    </message>
    <message id="oq.LBLDocument">
        <source>oq.LBLDocument</source>
        <translation>Documento</translation>
    </message>
    <message id="oq.LBLTestdocumenttitle">
        <source>oq.LBLTestdocumenttitle</source>
        <translation>Titolo del documento di prova</translation>
    </message>
    <message id="oq.LBLEnterthetestdocumenttitlehere">
        <source>oq.LBLEnterthetestdocumenttitlehere</source>
        <translation>Inserire qui il titolo del documento di prova</translation>
    </message>
    <message id="oq.LBLAvailability">
        <source>oq.LBLAvailability</source>
        <translation>Disponibilità</translation>
    </message>
    <message id="oq.LBLProtocolnumber">
        <source>oq.LBLProtocolnumber</source>
        <translation>Numero di protocollo</translation>
    </message>
    <message id="oq.LBLEntertheprotocolnumberhere">
        <source>oq.LBLEntertheprotocolnumberhere</source>
        <translation>Inserire qui il numero di protocollo</translation>
    </message>
    <message id="oq.LBLTesttitle">
        <source>oq.LBLTesttitle</source>
        <translation>Titolo della prova</translation>
    </message>
    <message id="oq.LBLEnterthetesttitlehere">
        <source>oq.LBLEnterthetesttitlehere</source>
        <translation>Inserire qui il titolo della prova</translation>
    </message>
    <message id="oq.LBLPerformancestate">
        <source>oq.LBLPerformancestate</source>
        <translation>Eseguita</translation>
    </message>
    <message id="oq.LBLCalibrationcertificatenumber">
        <source>oq.LBLCalibrationcertificatenumber</source>
        <translation>Numero del certificato di taratura</translation>
    </message>
    <message id="oq.LBLUploadyourdocumenthere">
        <source>oq.LBLUploadyourdocumenthere</source>
        <translation>Caricare qui il documento</translation>
    </message>
    <message id="oq.LBLReadability">
        <source>oq.LBLReadability</source>
        <translation>Leggibilità</translation>
    </message>
    <message id="oq.LBLReadabilityasperspecifications">
        <source>oq.LBLReadabilityasperspecifications</source>
        <translation>Leggibilità secondo le specifiche</translation>
    </message>
    <message id="oq.LBLEnterthereadability">
        <source>oq.LBLEnterthereadability</source>
        <translation>Inserire la leggibilità</translation>
    </message>
    <message id="oq.LBLReadabilityofequipmentmeetsspecifications">
        <source>oq.LBLReadabilityofequipmentmeetsspecifications</source>
        <translation>La leggibilità dell'apparecchiatura soddisfa le specifiche</translation>
    </message>
    <message id="oq.LBLWeighingrange">
        <source>oq.LBLWeighingrange</source>
        <translation>Campo di pesatura</translation>
    </message>
    <message id="oq.LBLWeighingrangeasperspecifications">
        <source>oq.LBLWeighingrangeasperspecifications</source>
        <translation>Campo di pesatura secondo le specifiche</translation>
    </message>
    <message id="oq.LBLEntertheweighingrange">
        <source>oq.LBLEntertheweighingrange</source>
        <translation>Inserire il campo di pesatura</translation>
    </message>
    <message id="oq.LBLWeighingrangeofequipmentmeetsspecifications">
        <source>oq.LBLWeighingrangeofequipmentmeetsspecifications</source>
        <translation>Il campo di pesatura dell'apparecchiatura soddisfa le specifiche</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperUSP">
        <source>oq.LBLMinimuminitialweightasperUSP</source>
        <translation>Pesata minima secondo USP</translation>
    </message>
    <message id="oq.LBLLognumber">
        <source>oq.LBLLognumber</source>
        <translation>Numero di registro</translation>
    </message>
    <message id="oq.LBLEnterthelognumber">
        <source>oq.LBLEnterthelognumber</source>
        <translation>Inserire il numero di registro</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperrequirements">
        <source>oq.LBLMinimuminitialweightasperrequirements</source>
        <translation>Pesata minima secondo i requisiti</translation>
    </message>
    <message id="oq.LBLEntertheminimuminitialweightasperrequirements">
        <source>oq.LBLEntertheminimuminitialweightasperrequirements</source>
        <translation>Inserire la pesata minima secondo i requisiti</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements">
        <source>oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements</source>
        <translation>La pesata minima secondo il protocollo USP soddisfa i requisiti</translation>
    </message>
    <message id="oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements">
        <source>oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements</source>
        <translation>L'errore di lettura secondo il protocollo USP soddisfa i requisiti USP</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperDAkkS">
        <source>oq.LBLMinimuminitialweightasperDAkkS</source>
        <translation>Pesata minima secondo DAkkS</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightofequipmentmeetsspecifications">
        <source>oq.LBLMinimuminitialweightofequipmentmeetsspecifications</source>
        <translation>La pesata minima dell'apparecchiatura soddisfa le specifiche</translation>
    </message>
    <message id="oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight">
        <source>oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight</source>
        <translation>Riproducibilità (ad es. secondo protocollo USP, pesata minima)</translation>
    </message>
    <message id="oq.LBLStandarddeviationsforreproducibilityasperrequirements">
        <source>oq.LBLStandarddeviationsforreproducibilityasperrequirements</source>
        <translation>Deviazione standard della riproducibilità secondo i requisiti</translation>
    </message>
    <message id="oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment">
        <source>oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment</source>
        <translation>La deviazione standard della riproducibilità secondo il certificato di taratura rientra nella deviazione standard massima specificata per l'apparecchiatura</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadability">
        <source>oq.LBLPleaseprovideinputforreadability</source>
        <translation>Indicare la leggibilità</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications</source>
        <translation>Indicare se la leggibilità dell'apparecchiatura soddisfa le specifiche</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforweighingrange">
        <source>oq.LBLPleaseprovideinputforweighingrange</source>
        <translation>Indicare il campo di pesatura</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications</source>
        <translation>Indicare se il campo di pesatura dell'apparecchiatura soddisfa le specifiche</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements</source>
        <translation>Indicare la pesata minima secondo i requisiti</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements</source>
        <translation>Indicare se la pesata minima secondo il protocollo USP soddisfa i requisiti</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements">
        <source>oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements</source>
        <translation>Indicare se l'errore di lettura secondo il protocollo USP soddisfa i requisiti USP</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightofequipmentmeetsspecifications</source>
        <translation>Indicare se la pesata minima dell'apparecchiatura soddisfa le specifiche</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforstandarddeviationsforreproducibilityasperrequirements">
        <source>oq.LBLPleaseprovideinputforstandarddeviationsforreproducibilityasperrequirements</source>
        <translation>Indicare la deviazione standard della riproducibilità secondo i requisiti</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate">
        <source>oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate</source>
        <translation>Indicare la deviazione standard della riproducibilità secondo il certificato di taratura</translation>
    </message>
    <message id="oq.LBLTestDocument">
        <source>oq.LBLTestDocument</source>
        <translation>Descrizione della prova</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfortestdocument">
        <source>oq.LBLPleaseprovideinputfortestdocument</source>
        <translation>Indicare la descrizione della prova</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforavailability">
        <source>oq.LBLPleaseprovideinputforavailability</source>
        <translation>Indicare la disponibilità</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforprotocolnumber">
        <source>oq.LBLPleaseprovideinputforprotocolnumber</source>
        <translation>Indicare il numero di protocollo</translation>
    </message>
    <message id="oq.LBLProtocolNumber">
        <source>oq.LBLProtocolNumber</source>
        <translation>Numero di protocollo</translation>
    </message>
    <message id="oq.LBLErrormessages">
        <source>oq.LBLErrormessages</source>
        <translation>Messaggi di errore</translation>
    </message>
    <message id="oq.LBLAdderrormessages">
        <source>oq.LBLAdderrormessages</source>
        <translation>Aggiungi messaggi di errore</translation>
    </message>
    <message id="oq.LBLTestdescriptions">
        <source>oq.LBLTestdescriptions</source>
        <translation>Descrizione della prova</translation>
    </message>
    <message id="oq.LBLEnterthetestdescription">
        <source>oq.LBLEnterthetestdescription</source>
        <translation>Inserire la descrizione della prova</translation>
    </message>
    <message id="oq.LBLCorrecterrormessages">
        <source>oq.LBLCorrecterrormessages</source>
        <translation>Messaggi di errore corretti</translation>
    </message>
    <message id="oq.LBLFunctionality">
        <source>oq.LBLFunctionality</source>
        <translation>Funzionalità</translation>
    </message>
    <message id="oq.LBLEnterthecorrecterrormessages">
        <source>oq.LBLEnterthecorrecterrormessages</source>
        <translation>Inserire i messaggi di errore corretti</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfortestdescription">
        <source>oq.LBLPleaseprovideinputfortestdescription</source>
        <translation>Indicare la descrizione della prova</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforcorrecterrormessage">
        <source>oq.LBLPleaseprovideinputforcorrecterrormessage</source>
        <translation>Indicare il messaggio di errore corretto</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition</source>
        <translation>Indicare se la funzione è in buone condizioni di funzionamento</translation>
    </message>
    <message id="oq.LBLTrainer">
        <source>oq.LBLTrainer</source>
        <translation>Formatore</translation>
    </message>
    <message id="oq.LBLAddtrainers">
        <source>oq.LBLAddtrainers</source>
        <translation>Aggiungi formatore</translation>
    </message>
    <message id="oq.LBLTrainees">
        <source>oq.LBLTrainees</source>
        <translation>Partecipanti</translation>
    </message>
    <message id="oq.LBLAddtrainees">
        <source>oq.LBLAddtrainees</source>
        <translation>Aggiungi partecipante</translation>
    </message>
    <message id="oq.LBLTrainerdetails">
        <source>oq.LBLTrainerdetails</source>
        <translation>Dati del formatore</translation>
    </message>
    <message id="oq.LBLTrainersfirstname">
        <source>oq.LBLTrainersfirstname</source>
        <translation>Nome del formatore</translation>
    </message>
    <message id="oq.LBLEnterthetrainersfirstname">
        <source>oq.LBLEnterthetrainersfirstname</source>
        <translation>Inserire il nome del formatore</translation>
    </message>
    <message id="oq.LBLTrainerslastname">
        <source>oq.LBLTrainerslastname</source>
        <translation>Cognome del formatore</translation>
    </message>
    <message id="oq.LBLEnterthetrainerslastname">
        <source>oq.LBLEnterthetrainerslastname</source>
        <translation>Inserire il cognome del formatore</translation>
    </message>
    <message id="oq.LBLCompanynamedepartment">
        <source>oq.LBLCompanynamedepartment</source>
        <translation>Nome dell'azienda / reparto</translation>
    </message>
    <message id="oq.LBLEnterthecompanynameofthereviewer">
        <source>oq.LBLEnterthecompanynameofthereviewer</source>
        <translation>Inserire il nome dell'azienda del revisore</translation>
    </message>
    <message id="oq.LBLEnterthecompanydepartmentofthetrainer">
        <source>oq.LBLEnterthecompanydepartmentofthetrainer</source>
        <translation>Inserire l'azienda / il reparto</translation>
    </message>
    <message id="oq.LBLDesignation">
        <source>oq.LBLDesignation</source>
        <translation>Ruolo</translation>
    </message>
    <message id="oq.LBLEnterthedesignationofthetrainer">
        <source>oq.LBLEnterthedesignationofthetrainer</source>
        <translation>Inserire il ruolo</translation>
    </message>
    <message id="oq.LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures">
        <source>oq.LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures</source>
        <translation>Firmando questo documento con una firma elettronica, accetto che tale
firma abbia la stessa validità di una firma autografa</translation>
    </message>
    <message id="oq.LBLTraineedetails">
        <source>oq.LBLTraineedetails</source>
        <translation>Dati del partecipante</translation>
    </message>
    <message id="oq.LBLTraineesfirstname">
        <source>oq.LBLTraineesfirstname</source>
        <translation>Nome del partecipante</translation>
    </message>
    <message id="oq.LBLTraineeslastname">
        <source>oq.LBLTraineeslastname</source>
        <translation>Cognome del partecipante</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTrainerfirstname">
        <source>oq.LBLPleaseprovideinputforTrainerfirstname</source>
        <translation>Indicare il nome del formatore</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTrainersecondname">
        <source>oq.LBLPleaseprovideinputforTrainersecondname</source>
        <translation>Indicare il cognome del formatore</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDepartment">
        <source>oq.LBLPleaseprovideinputforDepartment</source>
        <translation>Indicare il reparto</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDesignation">
        <source>oq.LBLPleaseprovideinputforDesignation</source>
        <translation>Indicare il ruolo</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforSignature">
        <source>oq.LBLPleaseprovideinputforSignature</source>
        <translation>Inserire la firma</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTraineefirstname">
        <source>oq.LBLPleaseprovideinputforTraineefirstname</source>
        <translation>Indicare il nome del partecipante</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTraineesecondname">
        <source>oq.LBLPleaseprovideinputforTraineesecondname</source>
        <translation>Indicare il cognome del partecipante</translation>
    </message>
    <message id="oq.LBLEnterthetraineesfirstname">
        <source>oq.LBLEnterthetraineesfirstname</source>
        <translation>Inserire il nome del partecipante</translation>
    </message>
    <message id="oq.LBLEnterthetraineeslastname">
        <source>oq.LBLEnterthetraineeslastname</source>
        <translation>Inserire il cognome del partecipante</translation>
    </message>
    <message id="oq.LBLEnterthedeviations">
        <source>oq.LBLEnterthedeviations</source>
        <translation>Deviazioni</translation>
    </message>
    <message id="oq.LBLAddnewdeviaition">
        <source>oq.LBLAddnewdeviaition</source>
        <translation>Aggiungi nuova deviazione</translation>
    </message>
    <message id="oq.LBLDeviation">
        <source>oq.LBLDeviation</source>
        <translation>Deviazione</translation>
    </message>
    <message id="oq.LBLDeviationnumber">
        <source>oq.LBLDeviationnumber</source>
        <translation>Numero della deviazione</translation>
    </message>
    <message id="oq.LBLEnterthedeviationnumber">
        <source>oq.LBLEnterthedeviationnumber</source>
        <translation>Inserire il numero della deviazione</translation>
    </message>
    <message id="oq.LBLDeviationtype">
        <source>oq.LBLDeviationtype</source>
        <translation>Tipo di deviazione</translation>
    </message>
    <message id="oq.LBLSelectyourdeviationtype">
        <source>oq.LBLSelectyourdeviationtype</source>
        <translation>Selezionare il tipo di deviazione</translation>
    </message>
    <message id="oq.LBLImpactofdeviation">
        <source>oq.LBLImpactofdeviation</source>
        <translation>Impatto della deviazione</translation>
    </message>
    <message id="oq.LBLEntertheimpactofdeviation">
        <source>oq.LBLEntertheimpactofdeviation</source>
        <translation>Inserire l'impatto della deviazione</translation>
    </message>
    <message id="oq.LBLAssessmentofdeviation">
        <source>oq.LBLAssessmentofdeviation</source>
        <translation>Valutazione della deviazione</translation>
    </message>
    <message id="oq.LBLEntertheassessmentofdeviation">
        <source>oq.LBLEntertheassessmentofdeviation</source>
        <translation>Inserire la valutazione della deviazione</translation>
    </message>
    <message id="oq.LBLDescriptionofmeasureofelimination">
        <source>oq.LBLDescriptionofmeasureofelimination</source>
        <translation>Descrizione della misura correttiva</translation>
    </message>
    <message id="oq.LBLEnterthedescriptionofmeasureofelimination">
        <source>oq.LBLEnterthedescriptionofmeasureofelimination</source>
        <translation>Inserire la descrizione della misura correttiva</translation>
    </message>
    <message id="oq.LBLAssessmentofOQ">
        <source>oq.LBLAssessmentofOQ</source>
        <translation>Valutazione della OQ</translation>
    </message>
    <message id="oq.LBLSelecttheyourassessmentofOQ">
        <source>oq.LBLSelecttheyourassessmentofOQ</source>
        <translation>Selezionare la valutazione della OQ</translation>
    </message>
    <message id="oq.LBLWasoperationqualificationcompletedsuccessfully">
        <source>oq.LBLWasoperationqualificationcompletedsuccessfully</source>
        <translation>La qualifica operativa è stata completata con successo?</translation>
    </message>
    <message id="oq.LBLDetailsofreservation">
        <source>oq.LBLDetailsofreservation</source>
        <translation>Dettagli della riserva</translation>
    </message>
    <message id="oq.LBLEnterthedetailsofreservation">
        <source>oq.LBLEnterthedetailsofreservation</source>
        <translation>Inserire i dettagli della riserva</translation>
    </message>
    <message id="oq.LBLQualificationteam">
        <source>oq.LBLQualificationteam</source>
        <translation>Team di qualifica</translation>
    </message>
    <message id="oq.LBLCreatedandtestedby">
        <source>oq.LBLCreatedandtestedby</source>
        <translation>Creato e verificato da</translation>
    </message>
    <message id="oq.LBLReviewerssignatureforqualificationteam">
        <source>oq.LBLReviewerssignatureforqualificationteam</source>
        <translation>Firma del revisore per il team di qualifica</translation>
    </message>
    <message id="oq.LBLSignatureidentification">
        <source>oq.LBLSignatureidentification</source>
        <translation>Identificazione delle firme</translation>
    </message>
    <message id="oq.LBLAddidentification">
        <source>oq.LBLAddidentification</source>
        <translation>Aggiungi identificazione</translation>
    </message>
    <message id="oq.LBLName">
        <source>oq.LBLName</source>
        <translation>Nome</translation>
    </message>
    <message id="oq.LBLReviewedandpassedby">
        <source>oq.LBLReviewedandpassedby</source>
        <translation>Revisionato e approvato da</translation>
    </message>
    <message id="oq.LBLReviewersname">
        <source>oq.LBLReviewersname</source>
        <translation>Nome del revisore</translation>
    </message>
    <message id="oq.LBLRevieweddate">
        <source>oq.LBLRevieweddate</source>
        <translation>Data di revisione</translation>
    </message>
    <message id="oq.LBLReviewersignature">
        <source>oq.LBLReviewersignature</source>
        <translation>Firma del revisore</translation>
    </message>
    <message id="oq.LBLRequestreview">
        <source>oq.LBLRequestreview</source>
        <translation>Richiedi revisione</translation>
    </message>
    <message id="oq.LBLAcceptanceofOQ">
        <source>oq.LBLAcceptanceofOQ</source>
        <translation>Accettazione della OQ</translation>
    </message>
    <message id="oq.LBLFinalreport">
        <source>oq.LBLFinalreport</source>
        <translation>Rapporto finale</translation>
    </message>
    <message id="oq.LBLAssessmentofdeviations">
        <source>oq.LBLAssessmentofdeviations</source>
        <translation>Valutazione delle deviazioni</translation>
    </message>
    <message id="oq.LBLDeviations">
        <source>oq.LBLDeviations</source>
        <translation>Deviazioni</translation>
    </message>
    <message id="oq.LBLBriefingofusers">
        <source>oq.LBLBriefingofusers</source>
        <translation>Istruzione degli utenti</translation>
    </message>
    <message id="oq.LBLTestprotocols">
        <source>oq.LBLTestprotocols</source>
        <translation>Protocolli di prova</translation>
    </message>
    <message id="oq.LBLMetrologicaltest">
        <source>oq.LBLMetrologicaltest</source>
        <translation>Prova metrologica</translation>
    </message>
    <message id="oq.LBLAdjustment">
        <source>oq.LBLAdjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message id="oq.LBLTestbasicfunctions">
        <source>oq.LBLTestbasicfunctions</source>
        <translation>Prova delle funzioni di base</translation>
    </message>
    <message id="oq.LBLPleaseenterthereviewerfirstname">
        <source>oq.LBLPleaseenterthereviewerfirstname</source>
        <translation>Inserire il nome del revisore</translation>
    </message>
    <message id="oq.LBLPleaseenterthereviewerlastname">
        <source>oq.LBLPleaseenterthereviewerlastname</source>
        <translation>Inserire il cognome del revisore</translation>
    </message>
    <message id="oq.LBLPleaseenterthedesignation">
        <source>oq.LBLPleaseenterthedesignation</source>
        <translation>Inserire il ruolo</translation>
    </message>
    <message id="oq.LBLPleaseenterthesignature">
        <source>oq.LBLPleaseenterthesignature</source>
        <translation>Inserire la firma</translation>
    </message>
    <message id="oq.LBLPleaseenterthedisclaimerconfirmation">
        <source>oq.LBLPleaseenterthedisclaimerconfirmation</source>
        <translation>Confermare la dichiarazione</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordeviationtype">
        <source>oq.LBLPleaseprovideinputfordeviationtype</source>
        <translation>Indicare il tipo di deviazione</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordeviationnumber">
        <source>oq.LBLPleaseprovideinputfordeviationnumber</source>
        <translation>Indicare il numero della deviazione</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordescription">
        <source>oq.LBLPleaseprovideinputfordescription</source>
        <translation>Indicare la descrizione</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforimpactofdeviation">
        <source>oq.LBLPleaseprovideinputforimpactofdeviation</source>
        <translation>Indicare l'impatto della deviazione</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforassessmentofdeviation">
        <source>oq.LBLPleaseprovideinputforassessmentofdeviation</source>
        <translation>Indicare la valutazione della deviazione</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordescriptionofmeasureofelimination">
        <source>oq.LBLPleaseprovideinputfordescriptionofmeasureofelimination</source>
        <translation>Indicare la descrizione della misura correttiva</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforassessmentofOQ">
        <source>oq.LBLPleaseprovideinputforassessmentofOQ</source>
        <translation>Indicare la valutazione della OQ</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputwhetherqualificationiscompleted">
        <source>oq.LBLPleaseprovideinputwhetherqualificationiscompleted</source>
        <translation>Indicare se la qualifica è stata completata</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordetailsofreservation">
        <source>oq.LBLPleaseprovideinputfordetailsofreservation</source>
        <translation>Indicare i dettagli della riserva</translation>
    </message>
    <message id="oq.LBLPLeaseclickonthe">
        <source>oq.LBLPLeaseclickonthe</source>
        <translation>Fare clic sull'</translation>
    </message>
    <message id="oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter">
        <source>oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter</source>
        <translation>icona per visualizzare tutte le informazioni relative al capitolo corrente</translation>
    </message>
    <message id="oq.LBLOperationqualificationsuccess1">
        <source>oq.LBLOperationqualificationsuccess1</source>
        <translation>La qualifica operativa è stata</translation>
    </message>
    <message id="oq.LBLOperationqualificationsuccess2">
        <source>oq.LBLOperationqualificationsuccess2</source>
        <translation>completata con successo</translation>
    </message>
    <message id="oq.LBLAddtestdocument">
        <source>oq.LBLAddtestdocument</source>
        <translation>Aggiungi documento di prova</translation>
    </message>
    <message id="oq.LBLOqstep1testdescription">
        <source>oq.LBLOqstep1testdescription</source>
        <translation>  Verificare le funzioni di base dell'apparecchiatura: accensione e spegnimento, tara, stampa ed eventuali funzioni speciali.</translation>
    </message>
    <message id="oq.LBLOqstep1acceptancecriterion">
        <source>oq.LBLOqstep1acceptancecriterion</source>
        <translation>  Tutte le funzioni di base funzionano come descritto nelle istruzioni d'uso.</translation>
    </message>
    <message id="oq.LBLSubtitlebasicfunction">
        <source>oq.LBLSubtitlebasicfunction</source>
        <translation>Funzioni di base</translation>
    </message>
    <message id="oq.LBLSubsubtitleswitchunit">
        <source>oq.LBLSubsubtitleswitchunit</source>
        <translation>Accensione dell'apparecchio</translation>
    </message>
    <message id="oq.LBLSubsubtitleturnappliance">
        <source>oq.LBLSubsubtitleturnappliance</source>
        <translation>Spegnimento dell'apparecchio</translation>
    </message>
    <message id="oq.LBLSubsubtitletarefunction">
        <source>oq.LBLSubsubtitletarefunction</source>
        <translation>Funzione di tara</translation>
    </message>
    <message id="oq.LBLSubsubtitleprintfunction">
        <source>oq.LBLSubsubtitleprintfunction</source>
        <translation>Funzione di stampa</translation>
    </message>
    <message id="oq.LBLOqstep2testdescription">
        <source>oq.LBLOqstep2testdescription</source>
        <translation>  Regolare la bilancia internamente o con un peso esterno secondo le istruzioni d'uso.</translation>
    </message>
    <message id="oq.LBLOqstep2acceptancecriterion">
        <source>oq.LBLOqstep2acceptancecriterion</source>
        <translation>  La bilancia è stata regolata senza messaggi di errore.</translation>
    </message>
    <message id="oq.LBLOqstep3testdescription">
        <source>oq.LBLOqstep3testdescription</source>
        <translation>  Confrontare la leggibilità, il campo di pesatura, la pesata minima e la riproducibilità dell'apparecchiatura con le specifiche e il certificato di taratura.</translation>
    </message>
    <message id="oq.LBLOqstep3acceptancecriterion">
        <source>oq.LBLOqstep3acceptancecriterion</source>
        <translation>  I valori metrologici soddisfano le specifiche e i requisiti.</translation>
    </message>
    <message id="oq.LBLOqstep4testdescription">
        <source>oq.LBLOqstep4testdescription</source>
        <translation>  Elencare i protocolli della prova metrologica e verificarne la disponibilità.</translation>
    </message>
    <message id="oq.LBLOqstep4acceptancecriterion">
        <source>oq.LBLOqstep4acceptancecriterion</source>
        <translation>  Tutti i protocolli di prova sono disponibili.</translation>
    </message>
    <message id="oq.LBLOqstep5testdescription">
        <source>oq.LBLOqstep5testdescription</source>
        <translation>  Verificare con la documentazione tecnica che l'apparecchiatura emetta correttamente i principali messaggi di errore.</translation>
    </message>
    <message id="oq.LBLOqstep5acceptancecriterion">
        <source>oq.LBLOqstep5acceptancecriterion</source>
        <translation>  I messaggi di errore vengono visualizzati correttamente.</translation>
    </message>
    <message id="oq.LBLOqstep6testdescription">
        <source>oq.LBLOqstep6testdescription</source>
        <translation>  Istruire gli utenti sull'uso dell'apparecchiatura e registrare il formatore e i partecipanti.</translation>
    </message>
    <message id="oq.LBLOqstep6acceptancecriterion">
        <source>oq.LBLOqstep6acceptancecriterion</source>
        <translation>  Gli utenti sono stati istruiti e hanno firmato.</translation>
    </message>
    <message id="oq.LBLInternallyadjusted">
        <source>oq.LBLInternallyadjusted</source>
        <translation>Regolata internamente</translation>
    </message>
    <message id="oq.LBLExternallyadjusted">
        <source>oq.LBLExternallyadjusted</source>
        <translation>Regolata esternamente</translation>
    </message>
    <message id="oq.LBLInstallationsite">
        <source>oq.LBLInstallationsite</source>
        <translation>Luogo di installazione (andamento della temperatura, …)</translation>
    </message>
    <message id="oq.LBLCheckweighing">
        <source>oq.LBLCheckweighing</source>
        <translation>Verifica del campo di pesatura / riproducibilità</translation>
    </message>
    <message id="oq.LBLCalibrationcertificate">
        <source>oq.LBLCalibrationcertificate</source>
        <translation>Certificato di taratura con precisione applicativa secondo DAkkS</translation>
    </message>
    <message id="oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload">
        <source>oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload</source>
        <translation>Porre un carico &gt; campo di pesatura sul piatto (sovraccarico max.)</translation>
    </message>
    <message id="oq.LBLRemoveweighingpanmaxunderload">
        <source>oq.LBLRemoveweighingpanmaxunderload</source>
        <translation>Rimuovere il piatto (sottocarico max.)</translation>
    </message>
    <message id="oq.LBLIsthefunctionalityingoodworkingconditionPopup">
        <source>oq.LBLIsthefunctionalityingoodworkingconditionPopup</source>
        <translation>La funzione è in buone condizioni di funzionamento?</translation>
    </message>
    <message id="oq.LBLOQDataSyncing">
        <source>oq.LBLOQDataSyncing</source>
        <translation>Sincronizzazione OQ...</translation>
    </message>
    <message id="pq.LBLPerformanceOfPQ1">
        <source>pq.LBLPerformanceOfPQ1</source>
        <translation>L'esecuzione della PQ per la bilancia / </translation>
    </message>
    <message id="pq.LBLPerformanceOfPQ2">
        <source>pq.LBLPerformanceOfPQ2</source>
        <translation> è necessaria</translation>
    </message>
    <message id="pq.LBLPleaseProvidePerformanceOfPQ">
        <source>pq.LBLPleaseProvidePerformanceOfPQ</source>
        <translation>Indicare se è necessaria l'esecuzione della PQ per la bilancia / il sistema di pesatura</translation>
    </message>
    <message id="pq.LBLBalanceWeighingIsOperationalPQ">
        <source>pq.LBLBalanceWeighingIsOperationalPQ</source>
        <translation>La bilancia / il sistema di pesatura è operativo nelle attuali condizioni di applicazione</translation>
    </message>
    <message id="pq.LBLPleaseProvideBalanceWeighingIsOperationalPQ">
        <source>pq.LBLPleaseProvideBalanceWeighingIsOperationalPQ</source>
        <translation>Indicare se la bilancia / il sistema di pesatura è operativo nelle attuali condizioni di applicazione</translation>
    </message>
    <message id="pq.LBLPleaseProvideEquipmentMeetAll">
        <source>pq.LBLPleaseProvideEquipmentMeetAll</source>
        <translation>Indicare se l'apparecchiatura soddisfa tutti i requisiti specificati nella DQ</translation>
    </message>
    <message id="pq.LBLEquipmentMeetAll">
        <source>pq.LBLEquipmentMeetAll</source>
        <translation>L'apparecchiatura soddisfa tutti i requisiti specificati nella DQ</translation>
    </message>
    <message id="pq.LBLBalanceWeighing">
        <source>pq.LBLBalanceWeighing</source>
        <translation>La bilancia / il sistema di pesatura è stato installato, configurato e messo in servizio correttamente</translation>
    </message>
    <message id="pq.LBLPleaseProvideBalanceWeighing">
        <source>pq.LBLPleaseProvideBalanceWeighing</source>
        <translation>Indicare se la bilancia / il sistema di pesatura è stato installato, configurato e messo in servizio correttamente</translation>
    </message>
    <message id="pq.LBLEquipmentAreCarriedOutAccordingToTheTestSequence">
        <source>pq.LBLEquipmentAreCarriedOutAccordingToTheTestSequence</source>
        <translation>Le prove dell'apparecchiatura sono eseguite secondo la sequenza di prova</translation>
    </message>
    <message id="pq.LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence">
        <source>pq.LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence</source>
        <translation>Indicare se le prove dell'apparecchiatura sono eseguite secondo la sequenza di prova</translation>
    </message>
    <message id="pq.LBLCustomisedStandardWork">
        <source>pq.LBLCustomisedStandardWork</source>
        <translation>Istruzione di lavoro standard personalizzata</translation>
    </message>
    <message id="pq.LBLCustomisedInstruction">
        <source>pq.LBLCustomisedInstruction</source>
        <translation>Istruzione personalizzata</translation>
    </message>
    <message id="pq.LBLAddSteps">
        <source>pq.LBLAddSteps</source>
        <translation>Aggiungi passo</translation>
    </message>
    <message id="pq.LBLTestConfirmationInterval">
        <source>pq.LBLTestConfirmationInterval</source>
        <translation>Intervallo di prova / conferma</translation>
    </message>
    <message id="pq.LBLPleaseProvideTestConfirmationInterval">
        <source>pq.LBLPleaseProvideTestConfirmationInterval</source>
        <translation>Indicare l'intervallo di prova / conferma</translation>
    </message>
    <message id="pq.LBLFromDate">
        <source>pq.LBLFromDate</source>
        <translation>Dalla data</translation>
    </message>
    <message id="pq.LBLToDate">
        <source>pq.LBLToDate</source>
        <translation>Alla data</translation>
    </message>
    <message id="pq.LBLTestWeights">
        <source>pq.LBLTestWeights</source>
        <translation>Pesi di prova</translation>
    </message>
    <message id="pq.LBLAddTestWeights">
        <source>pq.LBLAddTestWeights</source>
        <translation>Aggiungi peso di prova</translation>
    </message>
    <message id="pq.LBLStepTitle">
        <source>pq.LBLStepTitle</source>
        <translation>Titolo del passo</translation>
    </message>
    <message id="pq.LBLDescriptionOnStep">
        <source>pq.LBLDescriptionOnStep</source>
        <translation>Descrizione del passo</translation>
    </message>
    <message id="pq.LBLPleaseProvideDescriptionOnStep">
        <source>pq.LBLPleaseProvideDescriptionOnStep</source>
        <translation>Indicare la descrizione del passo</translation>
    </message>
    <message id="pq.LBLEnterTheStepTitle">
        <source>pq.LBLEnterTheStepTitle</source>
        <translation>Inserire il titolo del passo</translation>
    </message>
    <message id="pq.LBLPleaseProvideStepTitle">
        <source>pq.LBLPleaseProvideStepTitle</source>
        <translation>Indicare il titolo del passo</translation>
    </message>
    <message id="pq.LBLRating">
        <source>pq.LBLRating</source>
        <translation>Valore nominale</translation>
    </message>
    <message id="pq.LBLEnterTheRating">
        <source>pq.LBLEnterTheRating</source>
        <translation>Inserire il valore nominale</translation>
    </message>
    <message id="pq.LBLPleaseProvideRating">
        <source>pq.LBLPleaseProvideRating</source>
        <translation>Indicare il valore nominale</translation>
    </message>
    <message id="pq.LBLWeightClass">
        <source>pq.LBLWeightClass</source>
        <translation>Classe del peso</translation>
    </message>
    <message id="pq.LBLEnterTheWeightClass">
        <source>pq.LBLEnterTheWeightClass</source>
        <translation>Inserire la classe del peso</translation>
    </message>
    <message id="pq.LBLPleaseProvideWeightClass">
        <source>pq.LBLPleaseProvideWeightClass</source>
        <translation>Indicare la classe del peso</translation>
    </message>
    <message id="pq.LBLErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Errore massimo tollerato della classe
del peso secondo OIML R111</translation>
    </message>
    <message id="pq.LBLEnterTheErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLEnterTheErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Errore massimo tollerato della classe del peso secondo OIML R111</translation>
    </message>
    <message id="pq.LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Indicare l'errore massimo tollerato della classe del peso secondo OIML R111</translation>
    </message>
    <message id="pq.LBLDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLDaaksCalibrationCertificateIssuedOn</source>
        <translation>Certificato di taratura DAkkS
emesso il</translation>
    </message>
    <message id="pq.LBLEnterTheDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLEnterTheDaaksCalibrationCertificateIssuedOn</source>
        <translation>Inserire la data di emissione del certificato di taratura DAkkS</translation>
    </message>
    <message id="pq.LBLPleaseProvideDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLPleaseProvideDaaksCalibrationCertificateIssuedOn</source>
        <translation>Indicare la data di emissione del certificato di taratura DAkkS</translation>
    </message>
    <message id="pq.LBLMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Errore di lettura massimo
 ammesso della bilancia</translation>
    </message>
    <message id="pq.LBLEnterTheMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLEnterTheMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Inserire l'errore di lettura massimo ammesso della bilancia</translation>
    </message>
    <message id="pq.LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Indicare l'errore di lettura massimo ammesso della bilancia</translation>
    </message>
    <message id="pq.LBLSerialNumberTestSubstanceNumber">
        <source>pq.LBLSerialNumberTestSubstanceNumber</source>
        <translation>Numero di serie /
numero della sostanza di prova</translation>
    </message>
    <message id="pq.LBLEnterTheSerialNumberTestSubstanceNumber">
        <source>pq.LBLEnterTheSerialNumberTestSubstanceNumber</source>
        <translation>Inserire il numero di serie / numero della sostanza di prova</translation>
    </message>
    <message id="pq.LBLPleaseProvideSerialNumberTestSubstanceNumber">
        <source>pq.LBLPleaseProvideSerialNumberTestSubstanceNumber</source>
        <translation>Indicare il numero di serie / numero della sostanza di prova</translation>
    </message>
    <message id="pq.LBLAcceptanceofPQ">
        <source>pq.LBLAcceptanceofPQ</source>
        <translation>Accettazione della PQ</translation>
    </message>
    <message id="pq.LBLAcceptanceofRC">
        <source>pq.LBLAcceptanceofRC</source>
        <translation>Accettazione del RC</translation>
    </message>
    <message id="pq.LBLRoutineChecksByUser">
        <source>pq.LBLRoutineChecksByUser</source>
        <translation>Controlli di routine da parte dell'utente</translation>
    </message>
    <message id="pq.LBLEquipmentQualification">
        <source>pq.LBLEquipmentQualification</source>
        <translation>Qualifica dell'apparecchiatura</translation>
    </message>
    <message id="pq.LBLBasicFunctions">
        <source>pq.LBLBasicFunctions</source>
        <translation>Funzioni di base</translation>
    </message>
    <message id="pq.LBLPerformanceQualification">
        <source>pq.LBLPerformanceQualification</source>
        <translation>Qualifica delle prestazioni</translation>
    </message>
    <message id="pq.LBLSkipifnotapplicable">
        <source>pq.LBLSkipifnotapplicable</source>
        <translation>Saltare se non applicabile</translation>
    </message>
    <message id="pq.LBLGetStarted">
        <source>pq.LBLGetStarted</source>
        <translation>Inizia</translation>
    </message>
    <message id="pq.LBLPQstartedpopuptext">
        <source>pq.LBLPQstartedpopuptext</source>
        <translation>La PQ costituisce la prova documentata che la bilancia o il sistema di pesatura funziona come previsto nell'applicazione scelta. Ciò viene garantito eseguendo una prova di prestazione dell'apparecchiatura in condizioni reali per quanto riguarda l'ambiente e i compiti assegnati. Se la bilancia o il sistema di pesatura deve essere utilizzato «solo» per pesare, non è necessario eseguire una PQ, poiché la capacità di funzionamento è già stata dimostrata durante la prova metrologica. La procedura di prova viene eseguita secondo le specifiche del cliente.</translation>
    </message>
    <message id="pq.LBLCustom">
        <source>pq.LBLCustom</source>
        <translation>Personalizzato</translation>
    </message>
    <message id="pq.LBLPerformancequalificationsuccess1">
        <source>pq.LBLPerformancequalificationsuccess1</source>
        <translation>La qualifica delle prestazioni è stata</translation>
    </message>
    <message id="pq.LBLRoutinechecksuccess1">
        <source>pq.LBLRoutinechecksuccess1</source>
        <translation>La verifica di routine è stata</translation>
    </message>
    <message id="pq.LBLPerformancequalificationsuccess2">
        <source>pq.LBLPerformancequalificationsuccess2</source>
        <translation>completata con successo</translation>
    </message>
    <message id="pq.LBLPleaseprovidecustomisedinstructions">
        <source>pq.LBLPleaseprovidecustomisedinstructions</source>
        <translation>Indicare le istruzioni personalizzate</translation>
    </message>
    <message id="pq.LBLPerformancequalificationskipped1">
        <source>pq.LBLPerformancequalificationskipped1</source>
        <translation>La qualifica delle prestazioni è stata</translation>
    </message>
    <message id="pq.LBLPerformancequalificationskipped2">
        <source>pq.LBLPerformancequalificationskipped2</source>
        <translation>saltata con successo</translation>
    </message>
    <message id="pq.LBLRoutineintervalindays">
        <source>pq.LBLRoutineintervalindays</source>
        <translation>Intervallo di routine (in giorni)</translation>
    </message>
    <message id="pq.LBLPleaseprovideinputforRoutineTestinterval">
        <source>pq.LBLPleaseprovideinputforRoutineTestinterval</source>
        <translation>Indicare l'intervallo del controllo di routine</translation>
    </message>
    <message id="pq.LBLErrorLimitOfWeightClassAsPerOIMLPopup">
        <source>pq.LBLErrorLimitOfWeightClassAsPerOIMLPopup</source>
        <translation>Errore massimo tollerato della classe del peso secondo OIML R111</translation>
    </message>
    <message id="pq.LBLDaaksCalibrationCertificateIssuedOnPopup">
        <source>pq.LBLDaaksCalibrationCertificateIssuedOnPopup</source>
        <translation>Certificato di taratura DAkkS emesso il</translation>
    </message>
    <message id="pq.LBLMaxAdmissibleReadOutErrorOfBalancePopup">
        <source>pq.LBLMaxAdmissibleReadOutErrorOfBalancePopup</source>
        <translation>Errore di lettura massimo ammesso della bilancia</translation>
    </message>
    <message id="pq.LBLSerialNumberTestSubstanceNumberPopup">
        <source>pq.LBLSerialNumberTestSubstanceNumberPopup</source>
        <translation>Numero di serie / numero della sostanza di prova</translation>
    </message>
    <message id="pq.LBLWeightClassPopup">
        <source>pq.LBLWeightClassPopup</source>
        <translation>Classe del peso</translation>
    </message>
    <message id="pq.LBLPQDataSyncing">
        <source>pq.LBLPQDataSyncing</source>
        <translation>Sincronizzazione PQ...</translation>
    </message>
    <message id="pq.LBLRCDataSyncing">
        <source>pq.LBLRCDataSyncing</source>
        <translation>Sincronizzazione RC...</translation>
    </message>
    <message id="pq.LBLPleaseProvideTheDescription">
        <source>pq.LBLPleaseProvideTheDescription</source>
        <translation>Indicare la descrizione</translation>
    </message>
    <message id="qr.LBLQualificationName">
        <source>qr.LBLQualificationName</source>
        <translation>Qualifica</translation>
    </message>
    <message id="qr.LBLReviewedandpassed">
        <source>qr.LBLReviewedandpassed</source>
        <translation>Eseguito da</translation>
    </message>
    <message id="qr.LBLQualificationreportsuccess1">
        <source>qr.LBLQualificationreportsuccess1</source>
        <translation>La qualifica di base è stata</translation>
    </message>
    <message id="qr.LBLQualificationreportsuccess2">
        <source>qr.LBLQualificationreportsuccess2</source>
        <translation>completata con successo</translation>
    </message>
    <message id="qr.LBLSchedulemaintenancequalification">
        <source>qr.LBLSchedulemaintenancequalification</source>
        <translation>Pianifica la qualifica di manutenzione</translation>
    </message>
    <message id="qr.LBLEntertheinterval">
        <source>qr.LBLEntertheinterval</source>
        <translation>Inserire l'intervallo</translation>
    </message>
    <message id="qr.ERRthreedigit">
        <source>qr.ERRthreedigit</source>
        <translation>Il valore deve avere al massimo tre cifre</translation>
    </message>
    <message id="qr.LBLPromptmessage">
        <source>qr.LBLPromptmessage</source>
        <translation>Messaggio di promemoria</translation>
    </message>
    <message id="qr.LBLReminderoccursbefore">
        <source>qr.LBLReminderoccursbefore</source>
        <translation>Promemoria anticipato (in giorni)</translation>
    </message>
    <message id="qr.LBLEnterthereminderdays">
        <source>qr.LBLEnterthereminderdays</source>
        <translation>Inserire il numero di giorni</translation>
    </message>
    <message id="qr.LBLFinaLDataSyncing">
        <source>qr.LBLFinaLDataSyncing</source>
        <translation>Sincronizzazione finale...</translation>
    </message>
    <message id="rq.LBLRepairqualification">
        <source>rq.LBLRepairqualification</source>
        <translation>Qualifica di riparazione</translation>
    </message>
    <message id="rq.LBLPerformrepairqualification">
        <source>rq.LBLPerformrepairqualification</source>
        <translation>Esegui qualifica di riparazione</translation>
    </message>
    <message id="rq.LBLDateoffailuredetection">
        <source>rq.LBLDateoffailuredetection</source>
        <translation>Data di rilevamento del guasto</translation>
    </message>
    <message id="rq.LBLEquipmentdecommisioned">
        <source>rq.LBLEquipmentdecommisioned</source>
        <translation>Apparecchiatura messa fuori servizio</translation>
    </message>
    <message id="rq.LBLFailuredetectedby">
        <source>rq.LBLFailuredetectedby</source>
        <translation>Guasto rilevato da</translation>
    </message>
    <message id="rq.LBLEnterthenamewhodetectedthefailure">
        <source>rq.LBLEnterthenamewhodetectedthefailure</source>
        <translation>Inserire il nome di chi ha rilevato il guasto</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforDateoffailuredetection">
        <source>rq.LBLPleaseprovideinputforDateoffailuredetection</source>
        <translation>Indicare la data di rilevamento del guasto</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforequipmentdecommissioned">
        <source>rq.LBLPleaseprovideinputforequipmentdecommissioned</source>
        <translation>Indicare se l'apparecchiatura è stata messa fuori servizio</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforFailuredetectedby">
        <source>rq.LBLPleaseprovideinputforFailuredetectedby</source>
        <translation>Indicare chi ha rilevato il guasto</translation>
    </message>
    <message id="rq.LBLAddfaultdetection">
        <source>rq.LBLAddfaultdetection</source>
        <translation>Aggiungi rilevamento guasto</translation>
    </message>
    <message id="rq.LBLDateoffinaldecommissioning">
        <source>rq.LBLDateoffinaldecommissioning</source>
        <translation>Data della messa fuori servizio definitiva</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputfordateoffinaldecommissioning">
        <source>rq.LBLPleaseprovideinputfordateoffinaldecommissioning</source>
        <translation>Indicare la data della messa fuori servizio definitiva</translation>
    </message>
    <message id="rq.LBLEquipmentwasscrappedproperly">
        <source>rq.LBLEquipmentwasscrappedproperly</source>
        <translation>L'apparecchiatura è stata smaltita correttamente</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforEquipmentwasscrappedproperly">
        <source>rq.LBLPleaseprovideinputforEquipmentwasscrappedproperly</source>
        <translation>Indicare se l'apparecchiatura è stata smaltita correttamente</translation>
    </message>
    <message id="rq.LBLResponsibleperson">
        <source>rq.LBLResponsibleperson</source>
        <translation>Persona responsabile</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforresponsibleperson">
        <source>rq.LBLPleaseprovideinputforresponsibleperson</source>
        <translation>Indicare la persona responsabile</translation>
    </message>
    <message id="rq.LBLEnterthenamewhoisresponsible">
        <source>rq.LBLEnterthenamewhoisresponsible</source>
        <translation>Inserire il nome della persona responsabile</translation>
    </message>
    <message id="rq.LBLAcceptanceofRQ">
        <source>rq.LBLAcceptanceofRQ</source>
        <translation>Accettazione della RQ</translation>
    </message>
    <message id="rq.LBLFinaldecommissioningofbalanceweighingsystem">
        <source>rq.LBLFinaldecommissioningofbalanceweighingsystem</source>
        <translation>Messa fuori servizio definitiva della bilancia / del sistema di pesatura</translation>
    </message>
    <message id="rq.LBLProtocolsoffailuresandrepairs">
        <source>rq.LBLProtocolsoffailuresandrepairs</source>
        <translation>Protocolli di guasti e riparazioni</translation>
    </message>
    <message id="rq.LBLEquipmentwasrepaired">
        <source>rq.LBLEquipmentwasrepaired</source>
        <translation>L'apparecchiatura è stata riparata</translation>
    </message>
    <message id="rq.LBLDateofrepair">
        <source>rq.LBLDateofrepair</source>
        <translation>Data di riparazione</translation>
    </message>
    <message id="rq.LBLPleaseprovideequipmentwasrepaired">
        <source>rq.LBLPleaseprovideequipmentwasrepaired</source>
        <translation>Indicare se l'apparecchiatura è stata riparata</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforDateofRepair">
        <source>rq.LBLPleaseprovideinputforDateofRepair</source>
        <translation>Indicare la data di riparazione</translation>
    </message>
    <message id="rq.LBLRQDataSyncing">
        <source>rq.LBLRQDataSyncing</source>
        <translation>Sincronizzazione RQ...</translation>
    </message>
</context>
</TS>
