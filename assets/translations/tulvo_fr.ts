<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="LBLExit">
        <source>LBLExit</source>
        <translation>Quitter</translation>
    </message>
    <message id="LBLBack">
        <source>LBLBack</source>
        <translation>Retour</translation>
    </message>
    <message id="LBLSaveforlater">
        <source>LBLSaveforlater</source>
        <translation>Enregistrer comme brouillon</translation>
    </message>
    <message id="LBLSaveandnext">
        <source>LBLSaveandnext</source>
        <translation>Enregistrer et continuer</translation>
    </message>
    <message id="LBLNext">
        <source>LBLNext</source>
        <translation>Suivant</translation>
    </message>
    <message id="LBLWelcometo">
        <source>LBLWelcometo</source>
        <translation>Bienvenue sur </translation>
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
        <translation>Propulsé par </translation>
    </message>
    <message id="LBLSave">
        <source>LBLSave</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="LBLClear">
        <source>LBLClear</source>
        <translation>Effacer</translation>
    </message>
    <message id="LBLPencolor">
        <source>LBLPencolor</source>
        <translation>Couleur du stylo</translation>
    </message>
    <message id="LBLSignpadtitle">
        <source>LBLSignpadtitle</source>
        <translation>Zone de signature</translation>
    </message>
    <message id="LBLSignaturebutton">
        <source>LBLSignaturebutton</source>
        <translation>Signer</translation>
    </message>
    <message id="LBLPassword">
        <source>LBLPassword</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="LBLDashboard">
        <source>LBLDashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message id="LBLLogbook">
        <source>LBLLogbook</source>
        <translation>Journal de bord</translation>
    </message>
    <message id="LBLDatabase">
        <source>LBLDatabase</source>
        <translation>Base de données</translation>
    </message>
    <message id="LBLSettings">
        <source>LBLSettings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="LBLLogin">
        <source>LBLLogin</source>
        <translation>Se connecter</translation>
    </message>
    <message id="LBLLogout">
        <source>LBLLogout</source>
        <translation>Déconnexion</translation>
    </message>
    <message id="LBLNewqualification">
        <source>LBLNewqualification</source>
        <translation>Processus de qualification</translation>
    </message>
    <message id="LBLProceed">
        <source>LBLProceed</source>
        <translation>Continuer</translation>
    </message>
    <message id="LBLSuccess">
        <source>LBLSuccess</source>
        <translation>Succès !</translation>
    </message>
    <message id="LBLAlert">
        <source>LBLAlert</source>
        <translation>Attention !</translation>
    </message>
    <message id="LBLGeneratepdf">
        <source>LBLGeneratepdf</source>
        <translation>Générer le PDF</translation>
    </message>
    <message id="LBLCreatelogbooksucces1">
        <source>LBLCreatelogbooksucces1</source>
        <translation>Le journal de bord </translation>
    </message>
    <message id="LBLCreatelogbooksucces2">
        <source>LBLCreatelogbooksucces2</source>
        <translation> a été activé</translation>
    </message>
    <message id="LBLCreatelogbooksucces3">
        <source>LBLCreatelogbooksucces3</source>
        <translation>et est prêt pour la qualification</translation>
    </message>
    <message id="LBLOkay">
        <source>LBLOkay</source>
        <translation>OK</translation>
    </message>
    <message id="LBLConfirmation">
        <source>LBLConfirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message id="LBLExitconfirmation1">
        <source>LBLExitconfirmation1</source>
        <translation>Le processus n'a pas été enregistré,</translation>
    </message>
    <message id="LBLExitconfirmation2">
        <source>LBLExitconfirmation2</source>
        <translation>voulez-vous quitter ?</translation>
    </message>
    <message id="LBLReviewerssignatureforinstallationqualification">
        <source>LBLReviewerssignatureforinstallationqualification</source>
        <translation>Signature du vérificateur pour la qualification d'installation</translation>
    </message>
    <message id="LBLReviewersfirstname">
        <source>LBLReviewersfirstname</source>
        <translation>Prénom du vérificateur</translation>
    </message>
    <message id="LBLEnterthereviewersfirstname">
        <source>LBLEnterthereviewersfirstname</source>
        <translation>Saisissez le prénom du vérificateur</translation>
    </message>
    <message id="LBLReviewerslastname">
        <source>LBLReviewerslastname</source>
        <translation>Nom du vérificateur</translation>
    </message>
    <message id="LBLEnterthereviewerslastname">
        <source>LBLEnterthereviewerslastname</source>
        <translation>Saisissez le nom du vérificateur</translation>
    </message>
    <message id="LBLDesignation">
        <source>LBLDesignation</source>
        <translation>Fonction</translation>
    </message>
    <message id="LBLEnterthedesignationofthereviewer">
        <source>LBLEnterthedesignationofthereviewer</source>
        <translation>Saisissez la fonction du vérificateur</translation>
    </message>
    <message id="LBLSignhere">
        <source>LBLSignhere</source>
        <translation>Signez ici</translation>
    </message>
    <message id="LBLSignature">
        <source>LBLSignature</source>
        <translation>Signature</translation>
    </message>
    <message id="LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures">
        <source>LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures</source>
        <translation>En signant ce document par signature électronique, j'accepte que cette
signature ait la même valeur qu'une signature manuscrite</translation>
    </message>
    <message id="LBLCancel">
        <source>LBLCancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="LBLSubmit">
        <source>LBLSubmit</source>
        <translation>Valider</translation>
    </message>
    <message id="LBLDone">
        <source>LBLDone</source>
        <translation>Terminé</translation>
    </message>
    <message id="LBLYes">
        <source>LBLYes</source>
        <translation>Oui</translation>
    </message>
    <message id="LBLNo">
        <source>LBLNo</source>
        <translation>Non</translation>
    </message>
    <message id="LBLNA">
        <source>LBLNA</source>
        <translation>N/A</translation>
    </message>
    <message id="LBLWithreservations">
        <source>LBLWithreservations</source>
        <translation>Avec réserves</translation>
    </message>
    <message id="LBLStable">
        <source>LBLStable</source>
        <translation>Stable</translation>
    </message>
    <message id="LBLVerystable">
        <source>LBLVerystable</source>
        <translation>Très stable</translation>
    </message>
    <message id="LBLUnstable">
        <source>LBLUnstable</source>
        <translation>Instable</translation>
    </message>
    <message id="LBLVeryunstable">
        <source>LBLVeryunstable</source>
        <translation>Très instable</translation>
    </message>
    <message id="LBLCreatedby">
        <source>LBLCreatedby</source>
        <translation>Créé par</translation>
    </message>
    <message id="LBLEnterweighingrange">
        <source>LBLEnterweighingrange</source>
        <translation>Saisissez la plage de pesée</translation>
    </message>
    <message id="ERREnterweighingrange">
        <source>ERREnterweighingrange</source>
        <translation>Veuillez saisir la plage de pesée</translation>
    </message>
    <message id="LBLDaily">
        <source>LBLDaily</source>
        <translation>Quotidien</translation>
    </message>
    <message id="LBLWeekly">
        <source>LBLWeekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message id="LBLMonthly">
        <source>LBLMonthly</source>
        <translation>Mensuel</translation>
    </message>
    <message id="LBLYearly">
        <source>LBLYearly</source>
        <translation>Annuel</translation>
    </message>
    <message id="LBLDatahasbeensavedsuccessfully">
        <source>LBLDatahasbeensavedsuccessfully</source>
        <translation>Les données ont été enregistrées avec succès</translation>
    </message>
    <message id="LBLPleaseprovideinputfortherequiredfields">
        <source>LBLPleaseprovideinputfortherequiredfields</source>
        <translation>Veuillez remplir les champs obligatoires</translation>
    </message>
    <message id="LBLEdit">
        <source>LBLEdit</source>
        <translation>Modifier</translation>
    </message>
    <message id="LBLDelete">
        <source>LBLDelete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="LBLView">
        <source>LBLView</source>
        <translation>Afficher</translation>
    </message>
    <message id="LBLDate">
        <source>LBLDate</source>
        <translation>Date</translation>
    </message>
    <message id="LBLCreateddate">
        <source>LBLCreateddate</source>
        <translation>Date de création</translation>
    </message>
    <message id="LBLQualificationofficer">
        <source>LBLQualificationofficer</source>
        <translation>Responsable de la qualification</translation>
    </message>
    <message id="LBLCustomer">
        <source>LBLCustomer</source>
        <translation>Client</translation>
    </message>
    <message id="LBLParagraph">
        <source>LBLParagraph</source>
        <translation>Paragraphe/page</translation>
    </message>
    <message id="LBLEnterPage">
        <source>LBLEnterPage</source>
        <translation>Saisissez le paragraphe/la page</translation>
    </message>
    <message id="ERREnterpage">
        <source>ERREnterpage</source>
        <translation>Veuillez saisir le paragraphe/la page</translation>
    </message>
    <message id="LBLDeviationeliminated">
        <source>LBLDeviationeliminated</source>
        <translation>Écart éliminé</translation>
    </message>
    <message id="ERREnterdeviationeliminated">
        <source>ERREnterdeviationeliminated</source>
        <translation>Veuillez indiquer si l'écart a été éliminé</translation>
    </message>
    <message id="LBLCustomerconfirm">
        <source>LBLCustomerconfirm</source>
        <translation>Confirmation du client</translation>
    </message>
    <message id="ERRCustomerconfirm">
        <source>ERRCustomerconfirm</source>
        <translation>Veuillez indiquer comment l'écart a été résolu</translation>
    </message>
    <message id="LBLResolvedby">
        <source>LBLResolvedby</source>
        <translation>Résolu par</translation>
    </message>
    <message id="ERREnterresolvedby">
        <source>ERREnterresolvedby</source>
        <translation>Veuillez indiquer qui a résolu l'écart</translation>
    </message>
    <message id="LBLHelpinfo">
        <source>LBLHelpinfo</source>
        <translation>Aide</translation>
    </message>
    <message id="LBLMaximize">
        <source>LBLMaximize</source>
        <translation>Agrandir</translation>
    </message>
    <message id="LBLMinimize">
        <source>LBLMinimize</source>
        <translation>Réduire</translation>
    </message>
    <message id="LBLNomqrecords">
        <source>LBLNomqrecords</source>
        <translation>Aucune qualification de maintenance n'a encore été effectuée</translation>
    </message>
    <message id="LBLNorqrecords">
        <source>LBLNorqrecords</source>
        <translation>Aucune qualification de réparation n'a encore été effectuée</translation>
    </message>
    <message id="ERREntertesttitle">
        <source>ERREntertesttitle</source>
        <translation>Veuillez saisir le titre du test</translation>
    </message>
    <message id="ERREnterperformancestate">
        <source>ERREnterperformancestate</source>
        <translation>Veuillez saisir l'état d'exécution</translation>
    </message>
    <message id="ERREntercalibratecertificatenum">
        <source>ERREntercalibratecertificatenum</source>
        <translation>Veuillez saisir le numéro du certificat d'étalonnage</translation>
    </message>
    <message id="LBLAddmetrologicaltest">
        <source>LBLAddmetrologicaltest</source>
        <translation>Ajouter un test métrologique</translation>
    </message>
    <message id="LBLStatus">
        <source>LBLStatus</source>
        <translation>Statut</translation>
    </message>
    <message id="LBLPleaseprovidecertficate">
        <source>LBLPleaseprovidecertficate</source>
        <translation>Veuillez téléverser le certificat USP et DAkkS</translation>
    </message>
    <message id="LBLTestdescription">
        <source>LBLTestdescription</source>
        <translation>Description du test</translation>
    </message>
    <message id="LBLAcceptancecriterion">
        <source>LBLAcceptancecriterion</source>
        <translation>Critère d'acceptation</translation>
    </message>
    <message id="LBLMinimuminitialweight">
        <source>LBLMinimuminitialweight</source>
        <translation>Pesée minimale</translation>
    </message>
    <message id="LBLDAkkScalibrationcertificateissued">
        <source>LBLDAkkScalibrationcertificateissued</source>
        <translation>Certificat d'étalonnage DAkkS délivré</translation>
    </message>
    <message id="LBLMeasuringdetermined">
        <source>LBLMeasuringdetermined</source>
        <translation>Incertitude de mesure déterminée</translation>
    </message>
    <message id="LBLTracebilityofbalance">
        <source>LBLTracebilityofbalance</source>
        <translation>Traçabilité de la balance</translation>
    </message>
    <message id="LBLAppliesmeasuringdetermined">
        <source>LBLAppliesmeasuringdetermined</source>
        <translation>Applicable : incertitude de mesure déterminée</translation>
    </message>
    <message id="LBLAppliestracebilityofbalance">
        <source>LBLAppliestracebilityofbalance</source>
        <translation>Applicable : traçabilité de la balance</translation>
    </message>
    <message id="LBLRegister">
        <source>LBLRegister</source>
        <translation>S'inscrire</translation>
    </message>
    <message id="LBLClicktosave">
        <source>LBLClicktosave</source>
        <translation>Cliquez ici pour enregistrer les modifications</translation>
    </message>
    <message id="LBLClicktoedit">
        <source>LBLClicktoedit</source>
        <translation>Cliquez ici pour modifier le champ</translation>
    </message>
    <message id="LBLClicktosee">
        <source>LBLClicktosee</source>
        <translation>Cliquez ici pour voir l'historique des modifications</translation>
    </message>
    <message id="LBLAddcomments">
        <source>LBLAddcomments</source>
        <translation>Ajouter des commentaires</translation>
    </message>
    <message id="Entercomments">
        <source>Entercomments</source>
        <translation>Saisissez des commentaires</translation>
    </message>
    <message id="LBLComments">
        <source>LBLComments</source>
        <translation>Commentaires</translation>
    </message>
    <message id="ERREntercomments">
        <source>ERREntercomments</source>
        <translation>Veuillez saisir un commentaire</translation>
    </message>
    <message id="LBLSwitchtoeditmode">
        <source>LBLSwitchtoeditmode</source>
        <translation>Passer en mode modification</translation>
    </message>
    <message id="LBLSwitchtoviewmode">
        <source>LBLSwitchtoviewmode</source>
        <translation>Passer en mode consultation</translation>
    </message>
    <message id="LBLActions">
        <source>LBLActions</source>
        <translation>Actions</translation>
    </message>
    <message id="LBLDatepattern">
        <source>LBLDatepattern</source>
        <translation>JJ-MM-AAAA</translation>
    </message>
    <message id="LBLLoading">
        <source>LBLLoading</source>
        <translation>Chargement...</translation>
    </message>
    <message id="LBLCLearall">
        <source>LBLCLearall</source>
        <translation>Tout effacer</translation>
    </message>
    <message id="LBLGeneratelogbook">
        <source>LBLGeneratelogbook</source>
        <translation>Générer le journal de bord</translation>
    </message>
    <message id="LBLLanguage">
        <source>LBLLanguage</source>
        <translation>Langue</translation>
    </message>
    <message id="LBLQualificationstatus">
        <source>LBLQualificationstatus</source>
        <translation>Statut de la qualification</translation>
    </message>
    <message id="LBLThisisrequiredfield">
        <source>LBLThisisrequiredfield</source>
        <translation>Ce champ est obligatoire</translation>
    </message>
    <message id="LBLProceedonline">
        <source>LBLProceedonline</source>
        <translation>Continuer en ligne</translation>
    </message>
    <message id="LBLProceedoffline">
        <source>LBLProceedoffline</source>
        <translation>Continuer hors ligne</translation>
    </message>
    <message id="LBLMode">
        <source>LBLMode</source>
        <translation>Mode</translation>
    </message>
    <message id="LBLSynclogbook">
        <source>LBLSynclogbook</source>
        <translation>Synchroniser le journal de bord</translation>
    </message>
    <message id="LBLDashboardOffline">
        <source>LBLDashboardOffline</source>
        <translation>Tableau de bord hors ligne</translation>
    </message>
    <message id="LBLDashboardOnline">
        <source>LBLDashboardOnline</source>
        <translation>Tableau de bord en ligne</translation>
    </message>
    <message id="LBLApplicationmode">
        <source>LBLApplicationmode</source>
        <translation>Mode de l'application</translation>
    </message>
    <message id="ERREnteremailid">
        <source>ERREnteremailid</source>
        <translation>Veuillez saisir l'adresse e-mail</translation>
    </message>
    <message id="LBLNointernet">
        <source>LBLNointernet</source>
        <translation>Pas d'accès à Internet</translation>
    </message>
    <message id="LBLDatahasbeensync">
        <source>LBLDatahasbeensync</source>
        <translation>Les données ont été synchronisées</translation>
    </message>
    <message id="LBLToThedatabase">
        <source>LBLToThedatabase</source>
        <translation>avec la base de données</translation>
    </message>
    <message id="LBLPleaseConnectToTheInternetToSync">
        <source>LBLPleaseConnectToTheInternetToSync</source>
        <translation>veuillez vous connecter à Internet pour synchroniser</translation>
    </message>
    <message id="LBLSwitchToOnlineMode">
        <source>LBLSwitchToOnlineMode</source>
        <translation>Passer en mode en ligne</translation>
    </message>
    <message id="LBLSwitchToOfflineMode">
        <source>LBLSwitchToOfflineMode</source>
        <translation>Passer en mode hors ligne</translation>
    </message>
    <message id="LBLEditMode">
        <source>LBLEditMode</source>
        <translation>Mode modification</translation>
    </message>
    <message id="LBLNewValue">
        <source>LBLNewValue</source>
        <translation>Nouvelle valeur : </translation>
    </message>
    <message id="LBLOldValue">
        <source>LBLOldValue</source>
        <translation>Ancienne valeur : </translation>
    </message>
    <message id="LBLEditComments">
        <source>LBLEditComments</source>
        <translation>Commentaires : </translation>
    </message>
    <message id="LBLNone">
        <source>LBLNone</source>
        <translation>Aucun</translation>
    </message>
    <message id="LBLDataHasBeenChangedSuccessfully">
        <source>LBLDataHasBeenChangedSuccessfully</source>
        <translation>Les données ont été modifiées avec succès</translation>
    </message>
    <message id="LBLErrorwhileChangingTheData">
        <source>LBLErrorwhileChangingTheData</source>
        <translation>Erreur lors de la modification des données</translation>
    </message>
    <message id="LBLPleaseConnectToTheInternetToLogin">
        <source>LBLPleaseConnectToTheInternetToLogin</source>
        <translation>veuillez vous connecter à Internet pour ouvrir une session</translation>
    </message>
    <message id="LBLSomethingWentWrongPleaseContactTheAdministrator">
        <source>LBLSomethingWentWrongPleaseContactTheAdministrator</source>
        <translation>Une erreur s'est produite ! Veuillez contacter l'administrateur</translation>
    </message>
    <message id="LBLSystemInternalError">
        <source>LBLSystemInternalError</source>
        <translation>Erreur interne du système, veuillez réessayer ou contacter l'administrateur</translation>
    </message>
    <message id="LBLInvalidDateFormat">
        <source>LBLInvalidDateFormat</source>
        <translation>Format de date non valide (JJ-MM-AAAA)</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDate</source>
        <translation>Veuillez saisir la date du jour ou une date future</translation>
    </message>
    <message id="LBLPleaseEnterTheCurrentDateOrPreviousDate">
        <source>LBLPleaseEnterTheCurrentDateOrPreviousDate</source>
        <translation>Veuillez saisir la date du jour ou une date antérieure</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate</source>
        <translation>Veuillez saisir la date du jour ou une date future dans un délai d'un an</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate</source>
        <translation>Veuillez saisir la date du jour ou une date future dans un délai de cinq ans</translation>
    </message>
    <message id="LBLEnterTheDescription">
        <source>LBLEnterTheDescription</source>
        <translation>Saisissez la description</translation>
    </message>
    <message id="LBLDescription">
        <source>LBLDescription</source>
        <translation>Description</translation>
    </message>
    <message id="LBLViewsamplelogbook">
        <source>LBLViewsamplelogbook</source>
        <translation>Voir le journal de bord exemple</translation>
    </message>
    <message id="LBLAllowtheusertoviewsamplelogbook">
        <source>LBLAllowtheusertoviewsamplelogbook</source>
        <translation>Autoriser l'utilisateur à voir le journal de bord exemple</translation>
    </message>
    <message id="LBLNosamplelogbookavailable">
        <source>LBLNosamplelogbookavailable</source>
        <translation>Le journal de bord exemple n'est pas disponible </translation>
    </message>
    <message id="LBLBasicqualificationsync">
        <source>LBLBasicqualificationsync</source>
        <translation>Synchronisation de la qualification de base</translation>
    </message>
    <message id="LBLMaintenancequalificationsync">
        <source>LBLMaintenancequalificationsync</source>
        <translation>Synchronisation de la qualification de maintenance</translation>
    </message>
    <message id="LBLRepairqualificationsync">
        <source>LBLRepairqualificationsync</source>
        <translation>Synchronisation de la qualification de réparation</translation>
    </message>
    <message id="LBLInternetConnectedsuccessfully">
        <source>LBLInternetConnectedsuccessfully</source>
        <translation>Connexion Internet établie</translation>
    </message>
    <message id="LBLNoInternetConnectionAvailable">
        <source>LBLNoInternetConnectionAvailable</source>
        <translation>Aucune connexion Internet disponible</translation>
    </message>
    <message id="LBLErrorduringcommunication">
        <source>LBLErrorduringcommunication</source>
        <translation>Erreur de communication</translation>
    </message>
    <message id="LBLSomethingwentwrong">
        <source>LBLSomethingwentwrong</source>
        <translation>Une erreur s'est produite</translation>
    </message>
    <message id="LBLPleaseloginagain">
        <source>LBLPleaseloginagain</source>
        <translation>veuillez vous reconnecter</translation>
    </message>
    <message id="LBLInformation">
        <source>LBLInformation</source>
        <translation>Information</translation>
    </message>
    <message id="LBLDataBackupInfoMessage">
        <source>LBLDataBackupInfoMessage</source>
        <translation>Les données non enregistrées de cette étape ont été restaurées</translation>
    </message>
    <message id="LBLSessionExpired">
        <source>LBLSessionExpired</source>
        <translation>Session expirée</translation>
    </message>
    <message id="LBLSessionExpiredLoginAgain">
        <source>LBLSessionExpiredLoginAgain</source>
        <translation>Votre session a expiré, veuillez vous reconnecter pour continuer</translation>
    </message>
    <message id="ERREnterusernamechange">
        <source>ERREnterusernamechange</source>
        <translation>Veuillez saisir le nom d'utilisateur</translation>
    </message>
    <message id="LBLPdfCannotBeShown">
        <source>LBLPdfCannotBeShown</source>
        <translation>Le document ne peut pas être affiché : il est endommagé ou n'est pas un fichier PDF.</translation>
    </message>
    <message id="LBLDiskFull">
        <source>LBLDiskFull</source>
        <translation>Le disque est plein : les données n'ont pas pu être enregistrées. Veuillez libérer de l'espace sur le disque et réessayer.</translation>
    </message>
    <message id="LBLServerCertificateNotTrusted">
        <source>LBLServerCertificateNotTrusted</source>
        <translation>Le certificat du serveur n'est pas digne de confiance : la connexion a été refusée et rien n'a été envoyé. Veuillez contacter votre administrateur.</translation>
    </message>
    <message id="LBLFileSavedNoProgramToOpen">
        <source>LBLFileSavedNoProgramToOpen</source>
        <translation>Le fichier a été enregistré sous %1, mais aucun programme de cet ordinateur n'a pu l'ouvrir.</translation>
    </message>
    <message id="LBLFileTooLargeToAttach">
        <source>LBLFileTooLargeToAttach</source>
        <translation>Le fichier %1 dépasse %2 Mo et ne peut pas être joint.</translation>
    </message>
    <message id="LBLLocalDataKeyMissing">
        <source>LBLLocalDataKeyMissing</source>
        <translation>Les données hors ligne de cet ordinateur ne peuvent pas être lues : leur clé manque dans le stockage sécurisé.</translation>
    </message>
    <message id="LBLLocalDataKeyMissingDetail">
        <source>LBLLocalDataKeyMissingDetail</source>
        <translation>Rien n'a été modifié ni supprimé. Vous pouvez continuer à travailler en ligne ; le travail hors ligne sera de nouveau disponible dès que la clé sera restaurée.</translation>
    </message>
    <message id="LBLProgramNotLoaded">
        <source>LBLProgramNotLoaded</source>
        <translation>Tulvo n'a pas pu être chargé entièrement : %1</translation>
    </message>
    <message id="LBLNotavailableyet">
        <source>LBLNotavailableyet</source>
        <translation>Cette qualification n'est pas encore disponible</translation>
    </message>
    <message id="LBLProgramAlreadyRunning">
        <source>LBLProgramAlreadyRunning</source>
        <translation>Tulvo est déjà en cours d'exécution pour cet utilisateur. Utilisez la fenêtre ouverte.</translation>
    </message>
    <message id="LBLSyncNotAccepted">
        <source>LBLSyncNotAccepted</source>
        <translation>Le serveur n'a pas accepté ce transfert.</translation>
    </message>
    <message id="LogBook.LBLCreatenewqualification">
        <source>LogBook.LBLCreatenewqualification</source>
        <translation>Créer une nouvelle qualification</translation>
    </message>
    <message id="LogBook.LBLLogbookstart">
        <source>LogBook.LBLLogbookstart</source>
        <translation>Début du journal de bord</translation>
    </message>
    <message id="LogBook.LBLDocumentinformation">
        <source>LogBook.LBLDocumentinformation</source>
        <translation>Informations sur le document</translation>
    </message>
    <message id="LogBook.LBLEquipmentmanufacturername">
        <source>LogBook.LBLEquipmentmanufacturername</source>
        <translation>Nom du fabricant de l'équipement</translation>
    </message>
    <message id="LogBook.LBLEnterEquipmentmanufacturername">
        <source>LogBook.LBLEnterEquipmentmanufacturername</source>
        <translation>Saisissez le nom du fabricant de l'équipement</translation>
    </message>
    <message id="LogBook.ERREnterequipmentmanufacturername">
        <source>LogBook.ERREnterequipmentmanufacturername</source>
        <translation>Veuillez saisir le nom du fabricant</translation>
    </message>
    <message id="LogBook.LBLEquipmenttype">
        <source>LogBook.LBLEquipmenttype</source>
        <translation>Type d'équipement</translation>
    </message>
    <message id="LogBook.LBLEnterEquipmenttype">
        <source>LogBook.LBLEnterEquipmenttype</source>
        <translation>Saisissez le type d'équipement</translation>
    </message>
    <message id="LogBook.ERREnterequipmenttype">
        <source>LogBook.ERREnterequipmenttype</source>
        <translation>Veuillez saisir le type d'équipement</translation>
    </message>
    <message id="LogBook.LBLModel">
        <source>LogBook.LBLModel</source>
        <translation>Modèle</translation>
    </message>
    <message id="LogBook.LBLEnterModel">
        <source>LogBook.LBLEnterModel</source>
        <translation>Saisissez le modèle</translation>
    </message>
    <message id="LogBook.ERREnterModel">
        <source>LogBook.ERREnterModel</source>
        <translation>Veuillez saisir le modèle</translation>
    </message>
    <message id="LogBook.LBLEquipmentserialnumber">
        <source>LogBook.LBLEquipmentserialnumber</source>
        <translation>Numéro de série de l'équipement</translation>
    </message>
    <message id="LogBook.LBLEnterequipmentserialnumber">
        <source>LogBook.LBLEnterequipmentserialnumber</source>
        <translation>Saisissez le numéro de série de l'équipement</translation>
    </message>
    <message id="LogBook.ERREnterequipmentserialnumber">
        <source>LogBook.ERREnterequipmentserialnumber</source>
        <translation>Veuillez saisir le numéro de série de l'équipement</translation>
    </message>
    <message id="LogBook.LBLInventorynumber">
        <source>LogBook.LBLInventorynumber</source>
        <translation>Numéro d'inventaire</translation>
    </message>
    <message id="LogBook.LBLEnterInventorynumber">
        <source>LogBook.LBLEnterInventorynumber</source>
        <translation>Saisissez le numéro d'inventaire</translation>
    </message>
    <message id="LogBook.ERREnterinventorynumber">
        <source>LogBook.ERREnterinventorynumber</source>
        <translation>Veuillez saisir le numéro d'inventaire</translation>
    </message>
    <message id="LogBook.LBLCompanyname">
        <source>LogBook.LBLCompanyname</source>
        <translation>Nom de l'entreprise</translation>
    </message>
    <message id="LogBook.LBLEnterCompanyname">
        <source>LogBook.LBLEnterCompanyname</source>
        <translation>Saisissez le nom de l'entreprise</translation>
    </message>
    <message id="LogBook.ERREntercompanyname">
        <source>LogBook.ERREntercompanyname</source>
        <translation>Veuillez saisir le nom de l'entreprise</translation>
    </message>
    <message id="LogBook.LBLCompanyemailid">
        <source>LogBook.LBLCompanyemailid</source>
        <translation>Adresse e-mail de l'entreprise</translation>
    </message>
    <message id="LogBook.LBLEnterCompanyemailid">
        <source>LogBook.LBLEnterCompanyemailid</source>
        <translation>Saisissez l'adresse e-mail de l'entreprise</translation>
    </message>
    <message id="LogBook.ERREntercompanyemailid">
        <source>LogBook.ERREntercompanyemailid</source>
        <translation>Veuillez saisir l'adresse e-mail de l'entreprise</translation>
    </message>
    <message id="LogBook.ERRInvalidemail">
        <source>LogBook.ERRInvalidemail</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message id="LogBook.LBLForerunnerlogbooknumber">
        <source>LogBook.LBLForerunnerlogbooknumber</source>
        <translation>Numéro du journal de bord précédent</translation>
    </message>
    <message id="LogBook.LBLEnterForerunnerlogbooknumber">
        <source>LogBook.LBLEnterForerunnerlogbooknumber</source>
        <translation>Saisissez le n° du journal de bord précédent</translation>
    </message>
    <message id="LogBook.ERREnterforerunnerlogbooknumber">
        <source>LogBook.ERREnterforerunnerlogbooknumber</source>
        <translation>Veuillez saisir le numéro du journal de bord précédent</translation>
    </message>
    <message id="LogBook.LBLSubsequentlogbooknumber">
        <source>LogBook.LBLSubsequentlogbooknumber</source>
        <translation>Numéro du journal de bord suivant</translation>
    </message>
    <message id="LogBook.LBLEnterSubsequentlogbooknumber">
        <source>LogBook.LBLEnterSubsequentlogbooknumber</source>
        <translation>Saisissez le numéro du journal de bord suivant</translation>
    </message>
    <message id="LogBook.ERREntersubsequentlogbooknumber">
        <source>LogBook.ERREntersubsequentlogbooknumber</source>
        <translation>Veuillez saisir le numéro du journal de bord suivant</translation>
    </message>
    <message id="LogBook.LBLConnectedaccessories">
        <source>LogBook.LBLConnectedaccessories</source>
        <translation>Accessoires connectés</translation>
    </message>
    <message id="LogBook.LBLEnterConnectedaccessories">
        <source>LogBook.LBLEnterConnectedaccessories</source>
        <translation>Saisissez les accessoires connectés</translation>
    </message>
    <message id="LogBook.LBLUploadservicecontract">
        <source>LogBook.LBLUploadservicecontract</source>
        <translation>Téléverser le contrat de service</translation>
    </message>
    <message id="LogBook.LBLUploadyourservicecontract">
        <source>LogBook.LBLUploadyourservicecontract</source>
        <translation>Téléversez votre contrat de service</translation>
    </message>
    <message id="LogBook.LBLServicecontract">
        <source>LogBook.LBLServicecontract</source>
        <translation>Contrat de service</translation>
    </message>
    <message id="LogBook.LBLEnterServicecontract">
        <source>LogBook.LBLEnterServicecontract</source>
        <translation>Saisissez le contrat de service</translation>
    </message>
    <message id="LogBook.LBLServicetelephonenumber">
        <source>LogBook.LBLServicetelephonenumber</source>
        <translation>Numéro de téléphone du service</translation>
    </message>
    <message id="LogBook.LBLEnterServicetelephonenumber">
        <source>LogBook.LBLEnterServicetelephonenumber</source>
        <translation>Saisissez le numéro de téléphone du service</translation>
    </message>
    <message id="LogBook.LBLEquipmentdetails">
        <source>LogBook.LBLEquipmentdetails</source>
        <translation>Données de l'équipement</translation>
    </message>
    <message id="LogBook.LBLVerifieddevice">
        <source>LogBook.LBLVerifieddevice</source>
        <translation>Appareil vérifié</translation>
    </message>
    <message id="LogBook.LBLDevicetype">
        <source>LogBook.LBLDevicetype</source>
        <translation>Type d'instrument de pesage</translation>
    </message>
    <message id="LogBook.ERRDevicetype">
        <source>LogBook.ERRDevicetype</source>
        <translation>Veuillez indiquer le type d'instrument de pesage</translation>
    </message>
    <message id="LogBook.LBLSinglerangedevice">
        <source>LogBook.LBLSinglerangedevice</source>
        <translation>Instrument à étendue unique</translation>
    </message>
    <message id="LogBook.LBLMultirangedevice">
        <source>LogBook.LBLMultirangedevice</source>
        <translation>Instrument à étendues multiples</translation>
    </message>
    <message id="LogBook.LBLMultiintervaldevice">
        <source>LogBook.LBLMultiintervaldevice</source>
        <translation>Instrument à échelons multiples</translation>
    </message>
    <message id="LogBook.LBLInstallationdate">
        <source>LogBook.LBLInstallationdate</source>
        <translation>Date d'installation</translation>
    </message>
    <message id="LogBook.ERREnterinstallationdate">
        <source>LogBook.ERREnterinstallationdate</source>
        <translation>Veuillez saisir la date d'installation</translation>
    </message>
    <message id="LogBook.LBLDateofputtingoutofservice">
        <source>LogBook.LBLDateofputtingoutofservice</source>
        <translation>Date de mise hors service</translation>
    </message>
    <message id="LogBook.ERREnterdateofputtingoutofservice">
        <source>LogBook.ERREnterdateofputtingoutofservice</source>
        <translation>Veuillez saisir la date de mise hors service</translation>
    </message>
    <message id="LogBook.LBLDesignqualification">
        <source>LogBook.LBLDesignqualification</source>
        <translation>Qualification de conception</translation>
    </message>
    <message id="LogBook.LBLInstallationqualification">
        <source>LogBook.LBLInstallationqualification</source>
        <translation>Qualification d'installation</translation>
    </message>
    <message id="LogBook.LBLOperationqualification">
        <source>LogBook.LBLOperationqualification</source>
        <translation>Qualification opérationnelle</translation>
    </message>
    <message id="LogBook.LBLPerformancequalification">
        <source>LogBook.LBLPerformancequalification</source>
        <translation>Qualification de performance</translation>
    </message>
    <message id="LogBook.LBLRoutinecheck">
        <source>LogBook.LBLRoutinecheck</source>
        <translation>Contrôle de routine</translation>
    </message>
    <message id="LogBook.LBLMaintenancequalification">
        <source>LogBook.LBLMaintenancequalification</source>
        <translation>Qualification de maintenance</translation>
    </message>
    <message id="LogBook.LBLRepairqualification">
        <source>LogBook.LBLRepairqualification</source>
        <translation>Qualification de réparation</translation>
    </message>
    <message id="LogBook.LBLQualificationsReport">
        <source>LogBook.LBLQualificationsReport</source>
        <translation>Rapport de qualification</translation>
    </message>
    <message id="LogBook.LBLCreatenewlogbook">
        <source>LogBook.LBLCreatenewlogbook</source>
        <translation>Créer un nouveau journal de bord</translation>
    </message>
    <message id="LogBook.LBLAdddevicedetails">
        <source>LogBook.LBLAdddevicedetails</source>
        <translation>Ajouter les données de l'appareil</translation>
    </message>
    <message id="LogBook.LBLAdddivision">
        <source>LogBook.LBLAdddivision</source>
        <translation>Ajouter une étendue</translation>
    </message>
    <message id="LogBook.LBLAddconnectedaccessories">
        <source>LogBook.LBLAddconnectedaccessories</source>
        <translation>Ajouter des accessoires connectés</translation>
    </message>
    <message id="LogBook.LBLAccessoryname">
        <source>LogBook.LBLAccessoryname</source>
        <translation>Nom de l'accessoire</translation>
    </message>
    <message id="LogBook.LBLEnteraccessoryname">
        <source>LogBook.LBLEnteraccessoryname</source>
        <translation>Saisissez le nom de l'accessoire</translation>
    </message>
    <message id="LogBook.ERREnteraccessoryname">
        <source>LogBook.ERREnteraccessoryname</source>
        <translation>Veuillez saisir le nom de l'accessoire</translation>
    </message>
    <message id="LogBook.LBLAddaccessories">
        <source>LogBook.LBLAddaccessories</source>
        <translation>Ajouter des accessoires</translation>
    </message>
    <message id="LogBook.LBLWeighingrange">
        <source>LogBook.LBLWeighingrange</source>
        <translation>Plage de pesée</translation>
    </message>
    <message id="LogBook.LBLEnterweighingrange">
        <source>LogBook.LBLEnterweighingrange</source>
        <translation>Saisissez la plage de pesée</translation>
    </message>
    <message id="LogBook.ERREnterweighingrange">
        <source>LogBook.ERREnterweighingrange</source>
        <translation>Veuillez saisir la plage de pesée</translation>
    </message>
    <message id="LogBook.LBLScaleinterval">
        <source>LogBook.LBLScaleinterval</source>
        <translation>Échelon</translation>
    </message>
    <message id="LogBook.LBLEnterscaleinterval">
        <source>LogBook.LBLEnterscaleinterval</source>
        <translation>Saisissez l'échelon</translation>
    </message>
    <message id="LogBook.ERREnterscaleinterval">
        <source>LogBook.ERREnterscaleinterval</source>
        <translation>Veuillez saisir l'échelon</translation>
    </message>
    <message id="LogBook.LBLVerficationvalue">
        <source>LogBook.LBLVerficationvalue</source>
        <translation>Échelon de vérification</translation>
    </message>
    <message id="LogBook.LBLEnterverficationvalue">
        <source>LogBook.LBLEnterverficationvalue</source>
        <translation>Saisissez l'échelon de vérification</translation>
    </message>
    <message id="LogBook.ERREnterverficationvalue">
        <source>LogBook.ERREnterverficationvalue</source>
        <translation>Veuillez saisir l'échelon de vérification</translation>
    </message>
    <message id="LogBook.LBLMinimumvalue">
        <source>LogBook.LBLMinimumvalue</source>
        <translation>Valeur minimale</translation>
    </message>
    <message id="LogBook.LBLEnterminimumvalue">
        <source>LogBook.LBLEnterminimumvalue</source>
        <translation>Saisissez la valeur minimale</translation>
    </message>
    <message id="LogBook.ERREnterminimumvalue">
        <source>LogBook.ERREnterminimumvalue</source>
        <translation>Veuillez saisir la valeur minimale</translation>
    </message>
    <message id="LogBook.LBLOperatinginstructionsmanagedby">
        <source>LogBook.LBLOperatinginstructionsmanagedby</source>
        <translation>Mode d'emploi géré par</translation>
    </message>
    <message id="LogBook.LBLEnterOperatinginstructionsmanagedby">
        <source>LogBook.LBLEnterOperatinginstructionsmanagedby</source>
        <translation>Saisissez qui gère le mode d'emploi</translation>
    </message>
    <message id="LogBook.ERROperatinginstructionsmanagedby">
        <source>LogBook.ERROperatinginstructionsmanagedby</source>
        <translation>Veuillez indiquer qui gère le mode d'emploi</translation>
    </message>
    <message id="LogBook.LBLDependentChangesComment">
        <source>LogBook.LBLDependentChangesComment</source>
        <translation>Modifié avec un champ dépendant</translation>
    </message>
    <message id="LogBook.ERRAccessorynamesemicolon">
        <source>LogBook.ERRAccessorynamesemicolon</source>
        <translation>Le nom d'un accessoire ne peut pas contenir « ; »</translation>
    </message>
    <message id="LogBook.ERRChoosemanufacturerfromlist">
        <source>LogBook.ERRChoosemanufacturerfromlist</source>
        <translation>Veuillez choisir le fabricant dans la liste</translation>
    </message>
    <message id="Login.LBLWelcometo">
        <source>Login.LBLWelcometo</source>
        <translation>Bienvenue sur </translation>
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
        <translation>Propulsé par </translation>
    </message>
    <message id="Login.LBLLogin">
        <source>Login.LBLLogin</source>
        <translation>Se connecter</translation>
    </message>
    <message id="Login.LBLPassword">
        <source>Login.LBLPassword</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="Login.LBLEnglish">
        <source>Login.LBLEnglish</source>
        <translation>Anglais</translation>
    </message>
    <message id="Login.LBLDeutsch">
        <source>Login.LBLDeutsch</source>
        <translation>Allemand</translation>
    </message>
    <message id="Login.LBLEspanol">
        <source>Login.LBLEspanol</source>
        <translation>Espagnol</translation>
    </message>
    <message id="Login.LBLItaliano">
        <source>Login.LBLItaliano</source>
        <translation>Italien</translation>
    </message>
    <message id="Login.LBLFrancais">
        <source>Login.LBLFrancais</source>
        <translation>Français</translation>
    </message>
    <message id="Login.LBLBuildversion">
        <source>Login.LBLBuildversion</source>
        <translation>Version</translation>
    </message>
    <message id="Login.LBLHandcrafted">
        <source>Login.LBLHandcrafted</source>
        <translation>Conçu par Quorbitane</translation>
    </message>
    <message id="Login.LBLEnterusernameandpassword">
        <source>Login.LBLEnterusernameandpassword</source>
        <translation>Saisissez votre nom d'utilisateur et votre mot de passe pour continuer</translation>
    </message>
    <message id="Login.LBLWeighingrange">
        <source>Login.LBLWeighingrange</source>
        <translation>Plage de pesée</translation>
    </message>
    <message id="Login.LBLScaleinterval">
        <source>Login.LBLScaleinterval</source>
        <translation>Échelon</translation>
    </message>
    <message id="Login.LBLEnterscaleinterval">
        <source>Login.LBLEnterscaleinterval</source>
        <translation>Saisissez l'échelon</translation>
    </message>
    <message id="Login.ERREnterscaleinterval">
        <source>Login.ERREnterscaleinterval</source>
        <translation>Veuillez saisir l'échelon</translation>
    </message>
    <message id="Login.LBLVerficationvalue">
        <source>Login.LBLVerficationvalue</source>
        <translation>Échelon de vérification</translation>
    </message>
    <message id="Login.LBLEnterverficationvalue">
        <source>Login.LBLEnterverficationvalue</source>
        <translation>Saisissez l'échelon de vérification</translation>
    </message>
    <message id="Login.ERREnterverficationvalue">
        <source>Login.ERREnterverficationvalue</source>
        <translation>Veuillez saisir l'échelon de vérification</translation>
    </message>
    <message id="Login.LBLMinimumvalue">
        <source>Login.LBLMinimumvalue</source>
        <translation>Valeur minimale</translation>
    </message>
    <message id="Login.LBLEnterminimumvalue">
        <source>Login.LBLEnterminimumvalue</source>
        <translation>Saisissez la valeur minimale</translation>
    </message>
    <message id="Login.ERREnterminimumvalue">
        <source>Login.ERREnterminimumvalue</source>
        <translation>Veuillez saisir la valeur minimale</translation>
    </message>
    <message id="Login.LBLAdddevicedetails">
        <source>Login.LBLAdddevicedetails</source>
        <translation>Ajouter les données de l'appareil</translation>
    </message>
    <message id="Login.LBLAdddivision">
        <source>Login.LBLAdddivision</source>
        <translation>Ajouter une étendue</translation>
    </message>
    <message id="Login.LBLAddconnectedaccessories">
        <source>Login.LBLAddconnectedaccessories</source>
        <translation>Ajouter des accessoires connectés</translation>
    </message>
    <message id="Login.LBLAccessoryname">
        <source>Login.LBLAccessoryname</source>
        <translation>Nom de l'accessoire</translation>
    </message>
    <message id="Login.LBLEnteraccessoryname">
        <source>Login.LBLEnteraccessoryname</source>
        <translation>Saisissez le nom de l'accessoire</translation>
    </message>
    <message id="Login.ERREnteraccessoryname">
        <source>Login.ERREnteraccessoryname</source>
        <translation>Veuillez saisir le nom de l'accessoire</translation>
    </message>
    <message id="Login.LBLAddaccessories">
        <source>Login.LBLAddaccessories</source>
        <translation>Ajouter des accessoires</translation>
    </message>
    <message id="Login.LBLReviewerssignatureforinstallationqualification">
        <source>Login.LBLReviewerssignatureforinstallationqualification</source>
        <translation>Signature du vérificateur pour la qualification d'installation</translation>
    </message>
    <message id="Login.LBLUsername">
        <source>Login.LBLUsername</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="Login.ERREnterusername">
        <source>Login.ERREnterusername</source>
        <translation>Veuillez saisir le nom d'utilisateur</translation>
    </message>
    <message id="Login.ERREnterpassword">
        <source>Login.ERREnterpassword</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message id="Login.ERRInvaliduser">
        <source>Login.ERRInvaliduser</source>
        <translation>Nom d'utilisateur ou mot de passe non valide</translation>
    </message>
    <message id="Login.ERRRestricteduser">
        <source>Login.ERRRestricteduser</source>
        <translation>Niveau de qualification de l'utilisateur restreint. Veuillez contacter l'administrateur.</translation>
    </message>
    <message id="Login.ERRUnauthorized">
        <source>Login.ERRUnauthorized</source>
        <translation>Accès non autorisé. Veuillez contacter l'administrateur.</translation>
    </message>
    <message id="dashboard.LBLLogbookno">
        <source>dashboard.LBLLogbookno</source>
        <translation>N° de journal de bord</translation>
    </message>
    <message id="dashboard.LBLEquipment">
        <source>dashboard.LBLEquipment</source>
        <translation>Équipement</translation>
    </message>
    <message id="dashboard.LBLCreatelogbook">
        <source>dashboard.LBLCreatelogbook</source>
        <translation>Créer un journal de bord</translation>
    </message>
    <message id="dashboard.LBLSearch">
        <source>dashboard.LBLSearch</source>
        <translation>Rechercher</translation>
    </message>
    <message id="dashboard.LBLAll">
        <source>dashboard.LBLAll</source>
        <translation>Tous</translation>
    </message>
    <message id="dashboard.LBLInprogress">
        <source>dashboard.LBLInprogress</source>
        <translation>En cours</translation>
    </message>
    <message id="dashboard.LBLCompleted">
        <source>dashboard.LBLCompleted</source>
        <translation>Terminé</translation>
    </message>
    <message id="dashboard.LBLExport">
        <source>dashboard.LBLExport</source>
        <translation>Exporter</translation>
    </message>
    <message id="dashboard.LBLNorecords">
        <source>dashboard.LBLNorecords</source>
        <translation>Aucun enregistrement trouvé</translation>
    </message>
    <message id="dashboard.LBLEmailid">
        <source>dashboard.LBLEmailid</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message id="dashboard.LBLEnteremailid">
        <source>dashboard.LBLEnteremailid</source>
        <translation> Saisissez les adresses e-mail</translation>
    </message>
    <message id="dashboard.LBLSendlogbook">
        <source>dashboard.LBLSendlogbook</source>
        <translation>Envoyer le rapport de qualification en PDF</translation>
    </message>
    <message id="dashboard.LBLEmailsuccess">
        <source>dashboard.LBLEmailsuccess</source>
        <translation>E-mail envoyé avec succès</translation>
    </message>
    <message id="dashboard.LBLEmailfailiure">
        <source>dashboard.LBLEmailfailiure</source>
        <translation>Erreur lors de l'envoi de l'e-mail</translation>
    </message>
    <message id="dashboard.LBLKindlyuse">
        <source>dashboard.LBLKindlyuse</source>
        <translation>Veuillez utiliser ";" comme séparateur pour envoyer la qualification à plusieurs destinataires.</translation>
    </message>
    <message id="dashboard.LBLViewLogbook">
        <source>dashboard.LBLViewLogbook</source>
        <translation>Voir le journal de bord</translation>
    </message>
    <message id="dashboard.LBLOnline">
        <source>dashboard.LBLOnline</source>
        <translation>En ligne</translation>
    </message>
    <message id="dashboard.LBLOffline">
        <source>dashboard.LBLOffline</source>
        <translation>Hors ligne</translation>
    </message>
    <message id="dashboard.LBLRowsPerPage">
        <source>dashboard.LBLRowsPerPage</source>
        <translation>Lignes par page</translation>
    </message>
    <message id="dashboard.LBLAreYouSureThatYouWantToDelete">
        <source>dashboard.LBLAreYouSureThatYouWantToDelete</source>
        <translation>Voulez-vous vraiment supprimer</translation>
    </message>
    <message id="dashboard.LBLSampleLogbookAlert1">
        <source>dashboard.LBLSampleLogbookAlert1</source>
        <translation>Pour information, le journal de bord exemple sera</translation>
    </message>
    <message id="dashboard.LBLSampleLogbookAlert2">
        <source>dashboard.LBLSampleLogbookAlert2</source>
        <translation>disponible dans la section Paramètres</translation>
    </message>
    <message id="dashboard.LBLBasicQualificationSync">
        <source>dashboard.LBLBasicQualificationSync</source>
        <translation>Synchronisation de la qualification de base</translation>
    </message>
    <message id="dashboard.LBLClose">
        <source>dashboard.LBLClose</source>
        <translation>Fermer</translation>
    </message>
    <message id="dashboard.LBLQualificationofficer">
        <source>dashboard.LBLQualificationofficer</source>
        <translation>Responsable de la qualification</translation>
    </message>
    <message id="dashboard.LBLCreateddate">
        <source>dashboard.LBLCreateddate</source>
        <translation>Date de création</translation>
    </message>
    <message id="dashboard.LBLUnreadableOfflineLogbooks">
        <source>dashboard.LBLUnreadableOfflineLogbooks</source>
        <translation>Journaux de bord enregistrés hors ligne illisibles et non affichés : %1</translation>
    </message>
    <message id="dashboard.LBLResetRefusedAfterUpload">
        <source>dashboard.LBLResetRefusedAfterUpload</source>
        <translation>Ce journal ne peut pas être réinitialisé : une partie est déjà envoyée au serveur. Terminez d'abord l'envoi.</translation>
    </message>
    <message id="dq.LBLDescriptionstep1">
        <source>dq.LBLDescriptionstep1</source>
        <translation>Description de l'application prévue</translation>
    </message>
    <message id="dq.LBLEnterdescriptionstep1">
        <source>dq.LBLEnterdescriptionstep1</source>
        <translation>Saisissez la description de l'application prévue</translation>
    </message>
    <message id="dq.LBLPleaseprovidedescriptionstep1">
        <source>dq.LBLPleaseprovidedescriptionstep1</source>
        <translation>Veuillez indiquer la description de l'application prévue</translation>
    </message>
    <message id="dq.LBLSignature">
        <source>dq.LBLSignature</source>
        <translation>Signature</translation>
    </message>
    <message id="dq.LBLAddCalibrate">
        <source>dq.LBLAddCalibrate</source>
        <translation>Ajouter une méthode d'étalonnage</translation>
    </message>
    <message id="dq.LBLCalibrate">
        <source>dq.LBLCalibrate</source>
        <translation>Méthode d'étalonnage</translation>
    </message>
    <message id="dq.LBLEnterthecalibrate">
        <source>dq.LBLEnterthecalibrate</source>
        <translation>Saisissez la méthode d'étalonnage</translation>
    </message>
    <message id="dq.LBLAccessories">
        <source>dq.LBLAccessories</source>
        <translation>Accessoires</translation>
    </message>
    <message id="dq.LBLEntertheequipmentmanufacturer">
        <source>dq.LBLEntertheequipmentmanufacturer</source>
        <translation>Saisissez le fabricant de l'équipement</translation>
    </message>
    <message id="dq.LBLEquipmentmanufacturername">
        <source>dq.LBLEquipmentmanufacturername</source>
        <translation>Nom du fabricant de l'équipement</translation>
    </message>
    <message id="dq.LBLModelEquipmenttype">
        <source>dq.LBLModelEquipmenttype</source>
        <translation>Modèle / type d'équipement</translation>
    </message>
    <message id="dq.LBLEquipmentweighingplatform">
        <source>dq.LBLEquipmentweighingplatform</source>
        <translation>Plateforme de pesage</translation>
    </message>
    <message id="dq.LBLAddAccessories">
        <source>dq.LBLAddAccessories</source>
        <translation>Ajouter des accessoires</translation>
    </message>
    <message id="dq.LBLEnteryourremarks">
        <source>dq.LBLEnteryourremarks</source>
        <translation>Saisissez vos remarques</translation>
    </message>
    <message id="dq.LBLServicetype">
        <source>dq.LBLServicetype</source>
        <translation>Type de service</translation>
    </message>
    <message id="dq.LBLEnterservicetype">
        <source>dq.LBLEnterservicetype</source>
        <translation>Saisissez le type de service</translation>
    </message>
    <message id="dq.LBLChooseyourserviceprovider">
        <source>dq.LBLChooseyourserviceprovider</source>
        <translation>Sélectionnez les services et applications requis</translation>
    </message>
    <message id="dq.LBLOnsitetestservice">
        <source>dq.LBLOnsitetestservice</source>
        <translation>Service de test sur site</translation>
    </message>
    <message id="dq.LBLEquipmentQualification">
        <source>dq.LBLEquipmentQualification</source>
        <translation>Qualification de l'équipement</translation>
    </message>
    <message id="dq.LBLEquipmentMaintenanceContracts">
        <source>dq.LBLEquipmentMaintenanceContracts</source>
        <translation>Maintenance de l'équipement et contrats de maintenance</translation>
    </message>
    <message id="dq.LBLIssueOfDaaks">
        <source>dq.LBLIssueOfDaaks</source>
        <translation>Délivrance de certificats d'étalonnage DAkkS</translation>
    </message>
    <message id="dq.LBLDeterminationUSP">
        <source>dq.LBLDeterminationUSP</source>
        <translation>Détermination de la pesée minimale selon l'USP</translation>
    </message>
    <message id="dq.LBLEmergencyservice">
        <source>dq.LBLEmergencyservice</source>
        <translation>Service d'urgence</translation>
    </message>
    <message id="dq.LBLBriefingequipments">
        <source>dq.LBLBriefingequipments</source>
        <translation>Formation des utilisateurs à l'équipement</translation>
    </message>
    <message id="dq.LBLSharepartslistsincludingprice">
        <source>dq.LBLSharepartslistsincludingprice</source>
        <translation>Listes de pièces de rechange avec prix</translation>
    </message>
    <message id="dq.LBLDeterminationofminimuminitialweightPH">
        <source>dq.LBLDeterminationofminimuminitialweightPH</source>
        <translation>Détermination de la pesée minimale selon la Ph. Eur.</translation>
    </message>
    <message id="dq.LBLProvisionLoanUnits">
        <source>dq.LBLProvisionLoanUnits</source>
        <translation>Mise à disposition d'appareils de prêt</translation>
    </message>
    <message id="dq.LBLOtherServicesTypes">
        <source>dq.LBLOtherServicesTypes</source>
        <translation>Autres types de service</translation>
    </message>
    <message id="dq.LBLAddservicestypes">
        <source>dq.LBLAddservicestypes</source>
        <translation>Ajouter des types de service</translation>
    </message>
    <message id="dq.LBLChooseyourtypedocumentations">
        <source>dq.LBLChooseyourtypedocumentations</source>
        <translation>Choisissez les types de documentation</translation>
    </message>
    <message id="dq.LBLDakkScalibrationcertificates">
        <source>dq.LBLDakkScalibrationcertificates</source>
        <translation>Certificats d'étalonnage DAkkS</translation>
    </message>
    <message id="dq.LBLQualification">
        <source>dq.LBLQualification</source>
        <translation>Qualification</translation>
    </message>
    <message id="dq.LBLCEmarking">
        <source>dq.LBLCEmarking</source>
        <translation>Marquage CE</translation>
    </message>
    <message id="dq.LBLQualificationdocuments">
        <source>dq.LBLQualificationdocuments</source>
        <translation>Documents de qualification</translation>
    </message>
    <message id="dq.LBLOtherDocumentations">
        <source>dq.LBLOtherDocumentations</source>
        <translation>Autre documentation</translation>
    </message>
    <message id="dq.LBLAdddocumentations">
        <source>dq.LBLAdddocumentations</source>
        <translation>Ajouter une documentation</translation>
    </message>
    <message id="dq.LBLDocumenttype">
        <source>dq.LBLDocumenttype</source>
        <translation>Type de document</translation>
    </message>
    <message id="dq.LBLEnterthedocumenttype">
        <source>dq.LBLEnterthedocumenttype</source>
        <translation>Saisissez le type de document</translation>
    </message>
    <message id="dq.LBLApplicationName">
        <source>dq.LBLApplicationName</source>
        <translation>Nom de l'application</translation>
    </message>
    <message id="dq.LBLEntertheapplicationname">
        <source>dq.LBLEntertheapplicationname</source>
        <translation>Saisissez le nom de l'application</translation>
    </message>
    <message id="dq.LBLAdjustment">
        <source>dq.LBLAdjustment</source>
        <translation>Ajustage</translation>
    </message>
    <message id="dq.LBLEntertheweighingrange">
        <source>dq.LBLEntertheweighingrange</source>
        <translation>Saisissez la plage de pesée</translation>
    </message>
    <message id="dq.LBLReadoutaccuracy">
        <source>dq.LBLReadoutaccuracy</source>
        <translation>Précision de lecture</translation>
    </message>
    <message id="dq.LBLUnit">
        <source>dq.LBLUnit</source>
        <translation>Unité</translation>
    </message>
    <message id="dq.LBLVerifiability">
        <source>dq.LBLVerifiability</source>
        <translation>Vérifiable</translation>
    </message>
    <message id="dq.LBLVerified">
        <source>dq.LBLVerified</source>
        <translation>Vérifiée</translation>
    </message>
    <message id="dq.LBLEntertheminimumsampleweight">
        <source>dq.LBLEntertheminimumsampleweight</source>
        <translation>Saisissez la pesée minimale</translation>
    </message>
    <message id="dq.LBLMinimumsampleweight">
        <source>dq.LBLMinimumsampleweight</source>
        <translation>Pesée minimale</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforminimumsampleweigh">
        <source>dq.LBLPleaseprovideinputforminimumsampleweigh</source>
        <translation>Veuillez indiquer la pesée minimale</translation>
    </message>
    <message id="dq.LBLSmallestnetinitialweight">
        <source>dq.LBLSmallestnetinitialweight</source>
        <translation>Plus petite pesée nette</translation>
    </message>
    <message id="dq.LBLEntertareweight">
        <source>dq.LBLEntertareweight</source>
        <translation>Saisissez le poids de la tare</translation>
    </message>
    <message id="dq.LBLTareweight">
        <source>dq.LBLTareweight</source>
        <translation>Poids de la tare</translation>
    </message>
    <message id="dq.LBLEnterrequiredaccuracy">
        <source>dq.LBLEnterrequiredaccuracy</source>
        <translation>Saisissez la précision requise</translation>
    </message>
    <message id="dq.LBLRequiredAccuracy">
        <source>dq.LBLRequiredAccuracy</source>
        <translation>Précision requise</translation>
    </message>
    <message id="dq.LBLEnterReproducibilty">
        <source>dq.LBLEnterReproducibilty</source>
        <translation>Saisissez la reproductibilité</translation>
    </message>
    <message id="dq.LBLReproducibilty">
        <source>dq.LBLReproducibilty</source>
        <translation>Reproductibilité</translation>
    </message>
    <message id="dq.LBLEnterthelinearity">
        <source>dq.LBLEnterthelinearity</source>
        <translation>Saisissez la linéarité</translation>
    </message>
    <message id="dq.LBLLinearity">
        <source>dq.LBLLinearity</source>
        <translation>Linéarité</translation>
    </message>
    <message id="dq.LBLStabilizationtime">
        <source>dq.LBLStabilizationtime</source>
        <translation>Temps de stabilisation</translation>
    </message>
    <message id="dq.LBLInterface">
        <source>dq.LBLInterface</source>
        <translation>Interface</translation>
    </message>
    <message id="dq.LBLEntertheinterface">
        <source>dq.LBLEntertheinterface</source>
        <translation>Saisissez l'interface</translation>
    </message>
    <message id="dq.LBLTechnical">
        <source>dq.LBLTechnical</source>
        <translation>Caractéristique technique</translation>
    </message>
    <message id="dq.LBLEnterDimensionweighing">
        <source>dq.LBLEnterDimensionweighing</source>
        <translation>Saisissez les dimensions de la plateforme de pesage</translation>
    </message>
    <message id="dq.LBLDimensionplatform">
        <source>dq.LBLDimensionplatform</source>
        <translation>Dimensions de la plateforme de pesage</translation>
    </message>
    <message id="dq.LBLEnterplatformheight">
        <source>dq.LBLEnterplatformheight</source>
        <translation>Saisissez la plateforme de pesage</translation>
    </message>
    <message id="dq.LBLWindshield">
        <source>dq.LBLWindshield</source>
        <translation>Pare-brise</translation>
    </message>
    <message id="dq.LBLChoosethecalibratingoptions">
        <source>dq.LBLChoosethecalibratingoptions</source>
        <translation>Choisissez les options d'étalonnage et d'ajustage</translation>
    </message>
    <message id="dq.LBLUsingExternalWeights">
        <source>dq.LBLUsingExternalWeights</source>
        <translation>Avec poids externes</translation>
    </message>
    <message id="dq.LBLFullyAutomatedInternalWeights">
        <source>dq.LBLFullyAutomatedInternalWeights</source>
        <translation>Entièrement automatique avec poids internes</translation>
    </message>
    <message id="dq.LBLUsingInternalWeights">
        <source>dq.LBLUsingInternalWeights</source>
        <translation>Avec poids internes</translation>
    </message>
    <message id="dq.LBLOthercalibrating">
        <source>dq.LBLOthercalibrating</source>
        <translation>Autres méthodes d'étalonnage</translation>
    </message>
    <message id="dq.LBLAddAdjustments">
        <source>dq.LBLAddAdjustments</source>
        <translation>Ajouter des méthodes d'étalonnage</translation>
    </message>
    <message id="dq.LBLAddinterfaces">
        <source>dq.LBLAddinterfaces</source>
        <translation>Ajouter des interfaces</translation>
    </message>
    <message id="dq.LBLChoosethetechnicalfeatures">
        <source>dq.LBLChoosethetechnicalfeatures</source>
        <translation>Choisissez les caractéristiques techniques</translation>
    </message>
    <message id="dq.LBLMeasuringuncertainityreadout">
        <source>dq.LBLMeasuringuncertainityreadout</source>
        <translation>Affichage de l'incertitude de mesure</translation>
    </message>
    <message id="dq.LBLIoniser">
        <source>dq.LBLIoniser</source>
        <translation>Ioniseur</translation>
    </message>
    <message id="dq.LBLAlphanumeric">
        <source>dq.LBLAlphanumeric</source>
        <translation>Affichage alphanumérique</translation>
    </message>
    <message id="dq.LBLOthertechnicalfeatures">
        <source>dq.LBLOthertechnicalfeatures</source>
        <translation>Autres caractéristiques techniques</translation>
    </message>
    <message id="dq.LBLAddtechnicalfeatures">
        <source>dq.LBLAddtechnicalfeatures</source>
        <translation>Ajouter des caractéristiques techniques</translation>
    </message>
    <message id="dq.LBLTechnicalfeature">
        <source>dq.LBLTechnicalfeature</source>
        <translation>Caractéristique technique</translation>
    </message>
    <message id="dq.LBLEnterthetechfeature">
        <source>dq.LBLEnterthetechfeature</source>
        <translation>Saisissez la caractéristique technique</translation>
    </message>
    <message id="dq.LBLWeighing">
        <source>dq.LBLWeighing</source>
        <translation>Pesage</translation>
    </message>
    <message id="dq.LBLSecondtarememory">
        <source>dq.LBLSecondtarememory</source>
        <translation>Deuxième mémoire de tare</translation>
    </message>
    <message id="dq.LBLUnitCommunication">
        <source>dq.LBLUnitCommunication</source>
        <translation>Conversion d'unités</translation>
    </message>
    <message id="dq.LBLCounting">
        <source>dq.LBLCounting</source>
        <translation>Comptage</translation>
    </message>
    <message id="dq.LBLNeutralMeasuring">
        <source>dq.LBLNeutralMeasuring</source>
        <translation>Mesure neutre</translation>
    </message>
    <message id="dq.LBLMeanValuegeneration">
        <source>dq.LBLMeanValuegeneration</source>
        <translation>Calcul de la valeur moyenne</translation>
    </message>
    <message id="dq.LBLPercentweighing">
        <source>dq.LBLPercentweighing</source>
        <translation>Pesage en pourcentage</translation>
    </message>
    <message id="dq.LBLWeighingvalueidentification">
        <source>dq.LBLWeighingvalueidentification</source>
        <translation>Identification de la valeur de pesée</translation>
    </message>
    <message id="dq.LBLISOcomplaintlogbook">
        <source>dq.LBLISOcomplaintlogbook</source>
        <translation>Journal conforme ISO</translation>
    </message>
    <message id="dq.LBLClassifying">
        <source>dq.LBLClassifying</source>
        <translation>Classification</translation>
    </message>
    <message id="dq.LBLTotalization">
        <source>dq.LBLTotalization</source>
        <translation>Totalisation</translation>
    </message>
    <message id="dq.LBLAccounting">
        <source>dq.LBLAccounting</source>
        <translation>Total net</translation>
    </message>
    <message id="dq.LBLStatistics">
        <source>dq.LBLStatistics</source>
        <translation>Statistiques</translation>
    </message>
    <message id="dq.LBLDensitydetermination">
        <source>dq.LBLDensitydetermination</source>
        <translation>Détermination de la masse volumique</translation>
    </message>
    <message id="dq.LBLDosing">
        <source>dq.LBLDosing</source>
        <translation>Dosage</translation>
    </message>
    <message id="dq.LBLDifferentialweighing">
        <source>dq.LBLDifferentialweighing</source>
        <translation>Pesée différentielle</translation>
    </message>
    <message id="dq.LBLFormulation">
        <source>dq.LBLFormulation</source>
        <translation>Formulation</translation>
    </message>
    <message id="dq.LBLVolumecontrol">
        <source>dq.LBLVolumecontrol</source>
        <translation>Contrôle des quantités de remplissage</translation>
    </message>
    <message id="dq.LBLInspection">
        <source>dq.LBLInspection</source>
        <translation>Pesage de contrôle</translation>
    </message>
    <message id="dq.LBLOtherApplications">
        <source>dq.LBLOtherApplications</source>
        <translation>Autres applications</translation>
    </message>
    <message id="dq.LBLAddApplications">
        <source>dq.LBLAddApplications</source>
        <translation>Ajouter des applications</translation>
    </message>
    <message id="dq.LBLDeviceRange">
        <source>dq.LBLDeviceRange</source>
        <translation>Type de portée de l'appareil</translation>
    </message>
    <message id="dq.LBLSelectTheDeviceRange">
        <source>dq.LBLSelectTheDeviceRange</source>
        <translation>Sélectionnez le type de portée de l'appareil</translation>
    </message>
    <message id="dq.LBLAddinterface">
        <source>dq.LBLAddinterface</source>
        <translation>Ajouter une interface</translation>
    </message>
    <message id="dq.LBLEnteraccessories">
        <source>dq.LBLEnteraccessories</source>
        <translation>Saisissez l'accessoire</translation>
    </message>
    <message id="dq.LBLEnteraccessoriestype">
        <source>dq.LBLEnteraccessoriestype</source>
        <translation>Saisissez le type d'accessoire</translation>
    </message>
    <message id="dq.LBLDescriptionplannedapplication">
        <source>dq.LBLDescriptionplannedapplication</source>
        <translation>Description de l'application prévue</translation>
    </message>
    <message id="dq.LBLEnterthedescriptionplannedapplication">
        <source>dq.LBLEnterthedescriptionplannedapplication</source>
        <translation>Saisissez la description de l'application prévue</translation>
    </message>
    <message id="dq.LBLPleaseprovidedescriptionofplannedapplication">
        <source>dq.LBLPleaseprovidedescriptionofplannedapplication</source>
        <translation>Veuillez indiquer la description de l'application prévue</translation>
    </message>
    <message id="dq.LBLAutomatic">
        <source>dq.LBLAutomatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="dq.LBLManual">
        <source>dq.LBLManual</source>
        <translation>Manuel</translation>
    </message>
    <message id="dq.LBLBalanceweighingsystem">
        <source>dq.LBLBalanceweighingsystem</source>
        <translation>Balance / système de pesage</translation>
    </message>
    <message id="dq.LBLServiceperformance">
        <source>dq.LBLServiceperformance</source>
        <translation>Prestations de service</translation>
    </message>
    <message id="dq.LBLDecisionbalance">
        <source>dq.LBLDecisionbalance</source>
        <translation>Choix de la balance</translation>
    </message>
    <message id="dq.LBLAcceptancedesignqualification">
        <source>dq.LBLAcceptancedesignqualification</source>
        <translation>Acceptation de la qualification de conception</translation>
    </message>
    <message id="dq.LBLDocumentation">
        <source>dq.LBLDocumentation</source>
        <translation>Documentation</translation>
    </message>
    <message id="dq.LBLReviewerssignatureforqualificationteam">
        <source>dq.LBLReviewerssignatureforqualificationteam</source>
        <translation>Signature du vérificateur pour l'équipe de qualification</translation>
    </message>
    <message id="dq.LBLRequestreview">
        <source>dq.LBLRequestreview</source>
        <translation>Demander une revue</translation>
    </message>
    <message id="dq.LBLReviewedandpassedby">
        <source>dq.LBLReviewedandpassedby</source>
        <translation>Revu et approuvé par</translation>
    </message>
    <message id="dq.LBLReviewersname">
        <source>dq.LBLReviewersname</source>
        <translation>Nom du vérificateur</translation>
    </message>
    <message id="dq.LBLRevieweddate">
        <source>dq.LBLRevieweddate</source>
        <translation>Date de revue</translation>
    </message>
    <message id="dq.LBLReviewersignature">
        <source>dq.LBLReviewersignature</source>
        <translation>Signature du vérificateur</translation>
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
        <translation>Classe de protection électrique</translation>
    </message>
    <message id="dq.LBLSelecttheElectricalprotectionclass">
        <source>dq.LBLSelecttheElectricalprotectionclass</source>
        <translation>Sélectionnez la classe de protection électrique</translation>
    </message>
    <message id="dq.LBLCleanroomclass">
        <source>dq.LBLCleanroomclass</source>
        <translation>Classe de salle propre</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforqualificationofficer">
        <source>dq.LBLPleaseprovideinputforqualificationofficer</source>
        <translation>Veuillez indiquer le responsable de la qualification</translation>
    </message>
    <message id="dq.LBLTemperatureoperativerange">
        <source>dq.LBLTemperatureoperativerange</source>
        <translation>Plage de température de fonctionnement</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforCreatedDate">
        <source>dq.LBLPleaseprovideinputforCreatedDate</source>
        <translation>Veuillez indiquer la date de création</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforSignature">
        <source>dq.LBLPleaseprovideinputforSignature</source>
        <translation>Veuillez fournir la signature</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReviewersignature">
        <source>dq.LBLPleaseprovideinputforReviewersignature</source>
        <translation>Veuillez fournir la signature du vérificateur</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer">
        <source>dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer</source>
        <translation>Veuillez indiquer le fabricant de l'équipement</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforServicetype">
        <source>dq.LBLPleaseprovideinputforServicetype</source>
        <translation>Veuillez indiquer le type de service</translation>
    </message>
    <message id="dq.LBLEnterTheModelEquipmenttype">
        <source>dq.LBLEnterTheModelEquipmenttype</source>
        <translation>Saisissez le modèle / type d'équipement</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforModelEquipmenttype">
        <source>dq.LBLPleaseprovideinputforModelEquipmenttype</source>
        <translation>Veuillez indiquer le type d'équipement</translation>
    </message>
    <message id="dq.LBLEnterTheEquipmentweighingplatform">
        <source>dq.LBLEnterTheEquipmentweighingplatform</source>
        <translation>Saisissez la plateforme de pesage</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEnterTheEquipmentweighingplatform">
        <source>dq.LBLPleaseprovideinputforEnterTheEquipmentweighingplatform</source>
        <translation>Veuillez indiquer la plateforme de pesage</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforServiceType">
        <source>dq.LBLPleaseprovideinputforServiceType</source>
        <translation>Veuillez indiquer le type de service</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforDocumenttype">
        <source>dq.LBLPleaseprovideinputforDocumenttype</source>
        <translation>Veuillez indiquer le type de document</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEntertheweighingrange">
        <source>dq.LBLPleaseprovideinputforEntertheweighingrange</source>
        <translation>Veuillez indiquer la plage de pesée</translation>
    </message>
    <message id="dq.LBLSupplyvoltage">
        <source>dq.LBLSupplyvoltage</source>
        <translation>Tension d'alimentation</translation>
    </message>
    <message id="dq.LBLFrom">
        <source>dq.LBLFrom</source>
        <translation>De</translation>
    </message>
    <message id="dq.LBLTo">
        <source>dq.LBLTo</source>
        <translation>À</translation>
    </message>
    <message id="dq.LBLSupplyfrequency">
        <source>dq.LBLSupplyfrequency</source>
        <translation>Fréquence d'alimentation</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforCalibrate">
        <source>dq.LBLPleaseprovideinputforCalibrate</source>
        <translation>Veuillez indiquer la méthode d'étalonnage</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforTechnicalfeature">
        <source>dq.LBLPleaseprovideinputforTechnicalfeature</source>
        <translation>Veuillez indiquer la caractéristique technique</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforAccessories">
        <source>dq.LBLPleaseprovideinputforAccessories</source>
        <translation>Veuillez indiquer les accessoires</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforaccessorytype">
        <source>dq.LBLPleaseprovideinputforaccessorytype</source>
        <translation>Veuillez indiquer le type d'accessoire</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforInterface">
        <source>dq.LBLPleaseprovideinputforInterface</source>
        <translation>Veuillez indiquer l'interface</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforApplicationName">
        <source>dq.LBLPleaseprovideinputforApplicationName</source>
        <translation>Veuillez indiquer le nom de l'application</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfordimensionplatform">
        <source>dq.LBLPleaseprovideinputfordimensionplatform</source>
        <translation>Veuillez indiquer les dimensions de la plateforme de pesage</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforWeighingrange">
        <source>dq.LBLPleaseprovideinputforWeighingrange</source>
        <translation>Veuillez indiquer la plage de pesée</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforweighingrange">
        <source>dq.LBLPleaseprovideinputforweighingrange</source>
        <translation>Veuillez indiquer la plage de pesée</translation>
    </message>
    <message id="dq.LBLEnterthestabilizationtime">
        <source>dq.LBLEnterthestabilizationtime</source>
        <translation>Saisissez le temps de stabilisation</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforstabilizationtime">
        <source>dq.LBLPleaseprovideinputforstabilizationtime</source>
        <translation>Veuillez indiquer le temps de stabilisation</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforLinearity">
        <source>dq.LBLPleaseprovideinputforLinearity</source>
        <translation>Veuillez indiquer la linéarité</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReproducibilty">
        <source>dq.LBLPleaseprovideinputforReproducibilty</source>
        <translation>Veuillez indiquer la reproductibilité</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforRequiredAccuracy">
        <source>dq.LBLPleaseprovideinputforRequiredAccuracy</source>
        <translation>Veuillez indiquer la précision requise</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforTareweight">
        <source>dq.LBLPleaseprovideinputforTareweight</source>
        <translation>Veuillez indiquer le poids de la tare</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforSmallestnetinitialweight">
        <source>dq.LBLPleaseprovideinputforSmallestnetinitialweight</source>
        <translation>Veuillez indiquer la plus petite pesée nette</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforminimumsampleweight">
        <source>dq.LBLPleaseprovideinputforminimumsampleweight</source>
        <translation>Veuillez indiquer la pesée minimale</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReadoutaccuracy">
        <source>dq.LBLPleaseprovideinputforReadoutaccuracy</source>
        <translation>Veuillez indiquer la précision de lecture</translation>
    </message>
    <message id="dq.LBLEnterTheReadoutaccuracy">
        <source>dq.LBLEnterTheReadoutaccuracy</source>
        <translation>Saisissez la précision de lecture</translation>
    </message>
    <message id="dq.LBLWeighingplatformheight">
        <source>dq.LBLWeighingplatformheight</source>
        <translation>Hauteur de la plateforme de pesage</translation>
    </message>
    <message id="dq.LBLEnterweighingplatformheight">
        <source>dq.LBLEnterweighingplatformheight</source>
        <translation>Saisissez la hauteur de la plateforme de pesage</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforWeighingplatformheight">
        <source>dq.LBLPleaseprovideinputforWeighingplatformheight</source>
        <translation>Veuillez indiquer la hauteur de la plateforme de pesage</translation>
    </message>
    <message id="dq.LBLAccessoriesType">
        <source>dq.LBLAccessoriesType</source>
        <translation>Type d'accessoire</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfortechnicalfeatures">
        <source>dq.LBLPleaseprovideinputfortechnicalfeatures</source>
        <translation>Veuillez indiquer les caractéristiques techniques</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputserviceprovider">
        <source>dq.LBLPleaseprovideinputserviceprovider</source>
        <translation>Veuillez indiquer le prestataire de services</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforcalibratingoptions">
        <source>dq.LBLPleaseprovideinputforcalibratingoptions</source>
        <translation>Veuillez indiquer les options d'étalonnage</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforunits">
        <source>dq.LBLPleaseprovideinputforunits</source>
        <translation>Veuillez indiquer les unités</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfortemperature">
        <source>dq.LBLPleaseprovideinputfortemperature</source>
        <translation>Veuillez indiquer la plage de température de fonctionnement</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforsupplyvoltage">
        <source>dq.LBLPleaseprovideinputforsupplyvoltage</source>
        <translation>Veuillez indiquer la tension d'alimentation minimale et maximale</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforsupplyfrequency">
        <source>dq.LBLPleaseprovideinputforsupplyfrequency</source>
        <translation>Veuillez indiquer la fréquence d'alimentation</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforelectricalprotection">
        <source>dq.LBLPleaseprovideinputforelectricalprotection</source>
        <translation>Veuillez indiquer la classe de protection électrique</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforcleanroomclass">
        <source>dq.LBLPleaseprovideinputforcleanroomclass</source>
        <translation>Veuillez indiquer la classe de salle propre</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforinterface">
        <source>dq.LBLPleaseprovideinputforinterface</source>
        <translation>Veuillez indiquer l'interface</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputtypeOfdocumentation">
        <source>dq.LBLPleaseprovideinputtypeOfdocumentation</source>
        <translation>Veuillez indiquer le type de documentation</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfordevicerange">
        <source>dq.LBLPleaseprovideinputfordevicerange</source>
        <translation>Veuillez indiquer le type de portée de l'instrument de pesage</translation>
    </message>
    <message id="dq.LBLPleaseprovidecorrecttemperaturerangevalues">
        <source>dq.LBLPleaseprovidecorrecttemperaturerangevalues</source>
        <translation>Veuillez indiquer des valeurs correctes pour la plage de température</translation>
    </message>
    <message id="dq.LBLDesignqualificationsuccess1">
        <source>dq.LBLDesignqualificationsuccess1</source>
        <translation>La qualification de conception a été</translation>
    </message>
    <message id="dq.LBLDesignqualificationsuccess2">
        <source>dq.LBLDesignqualificationsuccess2</source>
        <translation>terminée avec succès</translation>
    </message>
    <message id="dq.LBLDesignqualificationskipped1">
        <source>dq.LBLDesignqualificationskipped1</source>
        <translation>La qualification de conception a été</translation>
    </message>
    <message id="dq.LBLDesignqualificationskipped2">
        <source>dq.LBLDesignqualificationskipped2</source>
        <translation>ignorée avec succès</translation>
    </message>
    <message id="dq.LBLDQstartedpopup">
        <source>dq.LBLDQstartedpopup</source>
        <translation>Qualification de conception</translation>
    </message>
    <message id="dq.LBLDQstartedpopuptext">
        <source>dq.LBLDQstartedpopuptext</source>
        <translation>La qualification de conception (DQ) documente ce que la balance ou le système de pesage doit accomplir pour l'usage prévu : l'application prévue, la plage de pesée et la précision requises, la documentation et les prestations attendues du prestataire. Elle sert de référence aux qualifications d'installation, opérationnelle et de performance. Si l'instrument a déjà été choisi et que ses exigences sont documentées ailleurs, la DQ peut être ignorée.</translation>
    </message>
    <message id="dq.LBLDQgetstarted">
        <source>dq.LBLDQgetstarted</source>
        <translation>Commencer</translation>
    </message>
    <message id="dq.LBLDQskipped">
        <source>dq.LBLDQskipped</source>
        <translation>Ignorer la qualification de conception</translation>
    </message>
    <message id="dq.LBLNotrelevant">
        <source>dq.LBLNotrelevant</source>
        <translation>Non pertinent</translation>
    </message>
    <message id="dq.LBLAsperusp">
        <source>dq.LBLAsperusp</source>
        <translation>Selon l'USP</translation>
    </message>
    <message id="dq.LBLAsperdakks">
        <source>dq.LBLAsperdakks</source>
        <translation>Selon DAkkS</translation>
    </message>
    <message id="dq.LBLUploadDescription">
        <source>dq.LBLUploadDescription</source>
        <translation>Téléverser le document de description</translation>
    </message>
    <message id="dq.LBLEntrUploadDescription">
        <source>dq.LBLEntrUploadDescription</source>
        <translation>Choisissez le document de description</translation>
    </message>
    <message id="dq.LBLDescriptionReference">
        <source>dq.LBLDescriptionReference</source>
        <translation>Veuillez consulter la fiche technique jointe pour plus de détails.</translation>
    </message>
    <message id="dq.LBLPrinter">
        <source>dq.LBLPrinter</source>
        <translation>Imprimante</translation>
    </message>
    <message id="dq.LBLSeconddisplay">
        <source>dq.LBLSeconddisplay</source>
        <translation>Deuxième afficheur</translation>
    </message>
    <message id="dq.LBLHandfootswitch">
        <source>dq.LBLHandfootswitch</source>
        <translation>Commande manuelle/à pédale</translation>
    </message>
    <message id="dq.LBLDensitydeterminationset">
        <source>dq.LBLDensitydeterminationset</source>
        <translation>Kit de détermination de la masse volumique</translation>
    </message>
    <message id="dq.LBLDqstep5description">
        <source>dq.LBLDqstep5description</source>
        <translation>Indiquez la balance ou le système de pesage choisi sur la base des exigences de cette qualification de conception.</translation>
    </message>
    <message id="dq.LBLDQDataSyncing">
        <source>dq.LBLDQDataSyncing</source>
        <translation>Synchronisation de la DQ...</translation>
    </message>
    <message id="dq.LBLAsPer">
        <source>dq.LBLAsPer</source>
        <translation>Selon la Ph. Eur. 2.1.7</translation>
    </message>
    <message id="dq.LBLDesignqualificationstartedinstead">
        <source>dq.LBLDesignqualificationstartedinstead</source>
        <translation>La qualification de conception avait déjà été démarrée ; elle n'a donc pas été ignorée. Elle s'ouvre à sa première étape.</translation>
    </message>
    <message id="iq.LBLDeliveryBill">
        <source>iq.LBLDeliveryBill</source>
        <translation>Bon de livraison</translation>
    </message>
    <message id="iq.LBLTypeOfEquipment">
        <source>iq.LBLTypeOfEquipment</source>
        <translation>Type d'équipement</translation>
    </message>
    <message id="iq.LBLEnterTheDeliveryNoteNumber">
        <source>iq.LBLEnterTheDeliveryNoteNumber</source>
        <translation>Saisissez le numéro du bon de livraison</translation>
    </message>
    <message id="iq.LBLDeliveryNoteNumber">
        <source>iq.LBLDeliveryNoteNumber</source>
        <translation>Numéro du bon de livraison</translation>
    </message>
    <message id="iq.LBLEnterTheType">
        <source>iq.LBLEnterTheType</source>
        <translation>Saisissez le type</translation>
    </message>
    <message id="iq.LBLEnterTheSerialNo">
        <source>iq.LBLEnterTheSerialNo</source>
        <translation>Saisissez le numéro de série</translation>
    </message>
    <message id="iq.LBLSerialNo">
        <source>iq.LBLSerialNo</source>
        <translation>Numéro de série</translation>
    </message>
    <message id="iq.LBLPowerSupplyUnit">
        <source>iq.LBLPowerSupplyUnit</source>
        <translation>Bloc d'alimentation</translation>
    </message>
    <message id="iq.LBLWeighingPlate">
        <source>iq.LBLWeighingPlate</source>
        <translation>Plateau de pesée</translation>
    </message>
    <message id="iq.LBLType">
        <source>iq.LBLType</source>
        <translation>Type</translation>
    </message>
    <message id="iq.LBLEnterThePublicationNumber">
        <source>iq.LBLEnterThePublicationNumber</source>
        <translation>Saisissez le numéro de publication</translation>
    </message>
    <message id="iq.LBLPublicationNumber">
        <source>iq.LBLPublicationNumber</source>
        <translation>Numéro de publication</translation>
    </message>
    <message id="iq.LBLCEDeclarationOfConformity">
        <source>iq.LBLCEDeclarationOfConformity</source>
        <translation>Déclaration de conformité CE</translation>
    </message>
    <message id="iq.LBLEnterTheBuildingName">
        <source>iq.LBLEnterTheBuildingName</source>
        <translation>Saisissez le bâtiment</translation>
    </message>
    <message id="iq.LBLBuilding">
        <source>iq.LBLBuilding</source>
        <translation>Bâtiment</translation>
    </message>
    <message id="iq.LBLEnterTheRoomNumber">
        <source>iq.LBLEnterTheRoomNumber</source>
        <translation>Saisissez le numéro de la pièce</translation>
    </message>
    <message id="iq.LBLRoom">
        <source>iq.LBLRoom</source>
        <translation>Pièce</translation>
    </message>
    <message id="iq.LBLEnterTheFloorNumber">
        <source>iq.LBLEnterTheFloorNumber</source>
        <translation>Saisissez l'étage</translation>
    </message>
    <message id="iq.LBLFloor">
        <source>iq.LBLFloor</source>
        <translation>Étage</translation>
    </message>
    <message id="iq.LBLEnterThePlaceOfInstallation">
        <source>iq.LBLEnterThePlaceOfInstallation</source>
        <translation>Saisissez le lieu d'installation</translation>
    </message>
    <message id="iq.LBLPlaceOfInstallation">
        <source>iq.LBLPlaceOfInstallation</source>
        <translation>Lieu d'installation</translation>
    </message>
    <message id="iq.LBLAddress">
        <source>iq.LBLAddress</source>
        <translation>Adresse</translation>
    </message>
    <message id="iq.LBLEnterTheStreet">
        <source>iq.LBLEnterTheStreet</source>
        <translation>Saisissez la rue</translation>
    </message>
    <message id="iq.LBLStreet">
        <source>iq.LBLStreet</source>
        <translation>Rue</translation>
    </message>
    <message id="iq.LBLEnterTheCity">
        <source>iq.LBLEnterTheCity</source>
        <translation>Saisissez la ville</translation>
    </message>
    <message id="iq.LBLCity">
        <source>iq.LBLCity</source>
        <translation>Ville</translation>
    </message>
    <message id="iq.LBLEnterThePostalcode">
        <source>iq.LBLEnterThePostalcode</source>
        <translation>Saisissez le code postal</translation>
    </message>
    <message id="iq.LBLPostalcode">
        <source>iq.LBLPostalcode</source>
        <translation>Code postal</translation>
    </message>
    <message id="iq.LBLCountry">
        <source>iq.LBLCountry</source>
        <translation>Pays</translation>
    </message>
    <message id="iq.LBLEnterTheCountry">
        <source>iq.LBLEnterTheCountry</source>
        <translation>Saisissez le pays</translation>
    </message>
    <message id="iq.LBLIsCloseToHeatOrWarm">
        <source>iq.LBLIsCloseToHeatOrWarm</source>
        <translation>Est-elle proche d'une source de chaleur ou d'un rayonnement thermique ?</translation>
    </message>
    <message id="iq.LBLIsPlacedBelowWindowOrFan">
        <source>iq.LBLIsPlacedBelowWindowOrFan</source>
        <translation>Est-elle placée sous une fenêtre ouverte, un ventilateur, etc. ?</translation>
    </message>
    <message id="iq.LBLAmbientConditionAccordingOwneroperator">
        <source>iq.LBLAmbientConditionAccordingOwneroperator</source>
        <translation>Conditions ambiantes selon les instructions de l'exploitant</translation>
    </message>
    <message id="iq.LBLVeryStable">
        <source>iq.LBLVeryStable</source>
        <translation>Très stable</translation>
    </message>
    <message id="iq.LBLStable">
        <source>iq.LBLStable</source>
        <translation>Stable</translation>
    </message>
    <message id="iq.LBLUnstable">
        <source>iq.LBLUnstable</source>
        <translation>Instable</translation>
    </message>
    <message id="iq.LBLVeryUnstable">
        <source>iq.LBLVeryUnstable</source>
        <translation>Très instable</translation>
    </message>
    <message id="iq.LBLIsMainVoltageWithinInstallationOrOperationInstructions">
        <source>iq.LBLIsMainVoltageWithinInstallationOrOperationInstructions</source>
        <translation>La tension secteur est-elle conforme aux instructions d'installation / d'utilisation ?</translation>
    </message>
    <message id="iq.LBLIsMainFrequencyWithinInstallationOrOperation">
        <source>iq.LBLIsMainFrequencyWithinInstallationOrOperation</source>
        <translation>La fréquence secteur est-elle conforme aux instructions d'installation / d'utilisation ?</translation>
    </message>
    <message id="iq.LBLEnterTheRemarks">
        <source>iq.LBLEnterTheRemarks</source>
        <translation>Saisissez les remarques</translation>
    </message>
    <message id="iq.LBLIsInterfaceParametersSetFitPeripherals">
        <source>iq.LBLIsInterfaceParametersSetFitPeripherals</source>
        <translation>Les paramètres d'interface sont-ils réglés pour les périphériques ?</translation>
    </message>
    <message id="iq.LBLConditionAccordingEquipmentSettings">
        <source>iq.LBLConditionAccordingEquipmentSettings</source>
        <translation>État selon les réglages de l'équipement</translation>
    </message>
    <message id="iq.LBLEquipmentSettingsAmbientConditionsPerIQ2">
        <source>iq.LBLEquipmentSettingsAmbientConditionsPerIQ2</source>
        <translation>Réglages de l'équipement pour les conditions ambiantes selon IQ_3</translation>
    </message>
    <message id="iq.LBLIsCompiledWithWarmupTimePerInstallations">
        <source>iq.LBLIsCompiledWithWarmupTimePerInstallations</source>
        <translation>Le temps de préchauffage selon les instructions d'installation a-t-il été respecté ?</translation>
    </message>
    <message id="iq.LBLIsTheEquipmentLevel">
        <source>iq.LBLIsTheEquipmentLevel</source>
        <translation>L'équipement est-il de niveau ?</translation>
    </message>
    <message id="iq.LBLIsConnectionPeripheralsSupplyEstablished">
        <source>iq.LBLIsConnectionPeripheralsSupplyEstablished</source>
        <translation>La connexion aux périphériques est-elle établie ?</translation>
    </message>
    <message id="iq.LBLIsConnectionPowerSupplyEstablished">
        <source>iq.LBLIsConnectionPowerSupplyEstablished</source>
        <translation>La connexion à l'alimentation électrique est-elle établie ?</translation>
    </message>
    <message id="iq.LBLIsThePowerCableConnectedEquipment">
        <source>iq.LBLIsThePowerCableConnectedEquipment</source>
        <translation>Le câble d'alimentation est-il branché sur l'équipement ?</translation>
    </message>
    <message id="iq.LBLIsInstallationBalancePerInstallations">
        <source>iq.LBLIsInstallationBalancePerInstallations</source>
        <translation>La balance a-t-elle été installée selon les instructions d'installation ?</translation>
    </message>
    <message id="iq.LBLRemarks">
        <source>iq.LBLRemarks</source>
        <translation>Remarques</translation>
    </message>
    <message id="iq.LBLPerformedDate">
        <source>iq.LBLPerformedDate</source>
        <translation>Date de réalisation</translation>
    </message>
    <message id="iq.LBLInitialCleaningPerformedBy">
        <source>iq.LBLInitialCleaningPerformedBy</source>
        <translation>Nettoyage initial effectué par</translation>
    </message>
    <message id="iq.LBLEnterNameWhoPerformedInitialCleaning">
        <source>iq.LBLEnterNameWhoPerformedInitialCleaning</source>
        <translation>Saisissez le nom de la personne ayant effectué le nettoyage initial</translation>
    </message>
    <message id="iq.LBLPlaceOfStorage">
        <source>iq.LBLPlaceOfStorage</source>
        <translation>Lieu de conservation</translation>
    </message>
    <message id="iq.LBLEnterThePlaceStorage">
        <source>iq.LBLEnterThePlaceStorage</source>
        <translation>Saisissez le lieu de conservation</translation>
    </message>
    <message id="iq.LBLEnterDocumentNumber">
        <source>iq.LBLEnterDocumentNumber</source>
        <translation>Saisissez le numéro du document</translation>
    </message>
    <message id="iq.LBLDocumentNumber">
        <source>iq.LBLDocumentNumber</source>
        <translation>Numéro du document</translation>
    </message>
    <message id="iq.LBLAreCleaningInstructionAvailable">
        <source>iq.LBLAreCleaningInstructionAvailable</source>
        <translation>Des instructions de nettoyage sont-elles disponibles ?</translation>
    </message>
    <message id="iq.LBLIsTemperatureWithinInstallationOrOperation">
        <source>iq.LBLIsTemperatureWithinInstallationOrOperation</source>
        <translation>La température est-elle conforme aux instructions d'installation / d'utilisation ?</translation>
    </message>
    <message id="iq.LBLInstallationOrOperationInstructions">
        <source>iq.LBLInstallationOrOperationInstructions</source>
        <translation>Instructions d'installation / d'utilisation</translation>
    </message>
    <message id="iq.LBLEnterTheWorkInstructions">
        <source>iq.LBLEnterTheWorkInstructions</source>
        <translation>Instructions de travail</translation>
    </message>
    <message id="iq.LBLAddNewWorkInstructions">
        <source>iq.LBLAddNewWorkInstructions</source>
        <translation>Ajouter de nouvelles instructions de travail</translation>
    </message>
    <message id="iq.LBLCreatedby">
        <source>iq.LBLCreatedby</source>
        <translation>Créé par</translation>
    </message>
    <message id="iq.LBLEnterTheImpactOfDeviation">
        <source>iq.LBLEnterTheImpactOfDeviation</source>
        <translation>Saisissez l'impact de l'écart</translation>
    </message>
    <message id="iq.LBLEnterTheAssessmentOfDeviation">
        <source>iq.LBLEnterTheAssessmentOfDeviation</source>
        <translation>Saisissez l'évaluation de l'écart</translation>
    </message>
    <message id="iq.LBLEnterTheDescriptionOfMeasureOfElimination">
        <source>iq.LBLEnterTheDescriptionOfMeasureOfElimination</source>
        <translation>Saisissez la description de la mesure corrective</translation>
    </message>
    <message id="iq.LBLDeviationType">
        <source>iq.LBLDeviationType</source>
        <translation>Type d'écart</translation>
    </message>
    <message id="iq.LBLEnterTheDeviationNumber">
        <source>iq.LBLEnterTheDeviationNumber</source>
        <translation>Saisissez le numéro de l'écart</translation>
    </message>
    <message id="iq.LBLDeviationNumber">
        <source>iq.LBLDeviationNumber</source>
        <translation>Numéro de l'écart</translation>
    </message>
    <message id="iq.LBLImpactOfDeviation">
        <source>iq.LBLImpactOfDeviation</source>
        <translation>Impact de l'écart</translation>
    </message>
    <message id="iq.LBLAssessmentOfDeviation">
        <source>iq.LBLAssessmentOfDeviation</source>
        <translation>Évaluation de l'écart</translation>
    </message>
    <message id="iq.LBLDescriptionOfMeasureOfElimination">
        <source>iq.LBLDescriptionOfMeasureOfElimination</source>
        <translation>Description de la mesure corrective</translation>
    </message>
    <message id="iq.LBLEnterTheDeviations">
        <source>iq.LBLEnterTheDeviations</source>
        <translation>Écarts</translation>
    </message>
    <message id="iq.LBLAddNewDeviations">
        <source>iq.LBLAddNewDeviations</source>
        <translation>Ajouter un nouvel écart</translation>
    </message>
    <message id="iq.LBLAssessmentOfIQ">
        <source>iq.LBLAssessmentOfIQ</source>
        <translation>Évaluation de la IQ</translation>
    </message>
    <message id="iq.LBLDetailsOfReservation">
        <source>iq.LBLDetailsOfReservation</source>
        <translation>Détails de la réserve</translation>
    </message>
    <message id="iq.LBLQualificationTeam">
        <source>iq.LBLQualificationTeam</source>
        <translation>Équipe de qualification</translation>
    </message>
    <message id="iq.LBLCreatedandtestedby">
        <source>iq.LBLCreatedandtestedby</source>
        <translation>Créé et testé par</translation>
    </message>
    <message id="iq.LBLEnterTheAuthorName">
        <source>iq.LBLEnterTheAuthorName</source>
        <translation>Saisissez le nom de l'auteur</translation>
    </message>
    <message id="iq.LBLAuthor">
        <source>iq.LBLAuthor</source>
        <translation>Auteur</translation>
    </message>
    <message id="iq.LBLEquipmentManufacturerName">
        <source>iq.LBLEquipmentManufacturerName</source>
        <translation>Nom du fabricant de l'équipement</translation>
    </message>
    <message id="iq.LBLEnterTheEquipmentManufacturerName">
        <source>iq.LBLEnterTheEquipmentManufacturerName</source>
        <translation>Saisissez le nom du fabricant de l'équipement</translation>
    </message>
    <message id="iq.LBLVisualCheckOfSystemComponents">
        <source>iq.LBLVisualCheckOfSystemComponents</source>
        <translation>Contrôle visuel des composants du système</translation>
    </message>
    <message id="iq.LBLGenericRiskAnalysis">
        <source>iq.LBLGenericRiskAnalysis</source>
        <translation>Analyse de risques générique</translation>
    </message>
    <message id="iq.LBLDeviations">
        <source>iq.LBLDeviations</source>
        <translation>Écarts</translation>
    </message>
    <message id="iq.LBLAssessmentOfDeviations">
        <source>iq.LBLAssessmentOfDeviations</source>
        <translation>Évaluation des écarts</translation>
    </message>
    <message id="iq.LBLFinalReport">
        <source>iq.LBLFinalReport</source>
        <translation>Rapport final</translation>
    </message>
    <message id="iq.LBLInitialCleaning">
        <source>iq.LBLInitialCleaning</source>
        <translation>Nettoyage initial</translation>
    </message>
    <message id="iq.LBLHardwareInstallation">
        <source>iq.LBLHardwareInstallation</source>
        <translation>Installation du matériel</translation>
    </message>
    <message id="iq.LBLSignatureidentification">
        <source>iq.LBLSignatureidentification</source>
        <translation>Identification des signatures</translation>
    </message>
    <message id="iq.LBLAddidentification">
        <source>iq.LBLAddidentification</source>
        <translation>Ajouter une identification</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDeliveryBill">
        <source>iq.LBLPleaseProvideInputForDeliveryBill</source>
        <translation>Veuillez indiquer le bon de livraison</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForTypeOfEquipment">
        <source>iq.LBLPleaseProvideInputForTypeOfEquipment</source>
        <translation>Veuillez indiquer le type d'équipement</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPowerSupplyUnit">
        <source>iq.LBLPleaseProvideInputForPowerSupplyUnit</source>
        <translation>Veuillez indiquer le bloc d'alimentation</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForWeighingPlate">
        <source>iq.LBLPleaseProvideInputForWeighingPlate</source>
        <translation>Veuillez indiquer le plateau de pesée</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForInstallationOperationInstructions">
        <source>iq.LBLPleaseProvideInputForInstallationOperationInstructions</source>
        <translation>Veuillez indiquer les instructions d'installation / d'utilisation</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCEDeclarationOfConformity">
        <source>iq.LBLPleaseProvideInputForCEDeclarationOfConformity</source>
        <translation>Veuillez indiquer la déclaration de conformité CE</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDeliveryNoteNumber">
        <source>iq.LBLPleaseProvideInputForDeliveryNoteNumber</source>
        <translation>Veuillez indiquer le numéro du bon de livraison</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForType">
        <source>iq.LBLPleaseProvideInputForType</source>
        <translation>Veuillez indiquer le type</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForSerialNo">
        <source>iq.LBLPleaseProvideInputForSerialNo</source>
        <translation>Veuillez indiquer le numéro de série</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForBuildingName">
        <source>iq.LBLPleaseProvideInputForBuildingName</source>
        <translation>Veuillez indiquer le bâtiment</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPublicationNumber">
        <source>iq.LBLPleaseProvideInputForPublicationNumber</source>
        <translation>Veuillez indiquer le numéro de publication</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForFloorNumber">
        <source>iq.LBLPleaseProvideInputForFloorNumber</source>
        <translation>Veuillez indiquer l'étage</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForRoom">
        <source>iq.LBLPleaseProvideInputForRoom</source>
        <translation>Veuillez indiquer la pièce</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPlaceOfInstallation">
        <source>iq.LBLPleaseProvideInputForPlaceOfInstallation</source>
        <translation>Veuillez indiquer le lieu d'installation</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForStreet">
        <source>iq.LBLPleaseProvideInputForStreet</source>
        <translation>Veuillez indiquer la rue</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCity">
        <source>iq.LBLPleaseProvideInputForCity</source>
        <translation>Veuillez indiquer la ville</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPostalcode">
        <source>iq.LBLPleaseProvideInputForPostalcode</source>
        <translation>Veuillez indiquer le code postal</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCountry">
        <source>iq.LBLPleaseProvideInputForCountry</source>
        <translation>Veuillez indiquer le pays</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsCloseToHeatOrWarm">
        <source>iq.LBLPleaseProvideInputForIsCloseToHeatOrWarm</source>
        <translation>Veuillez indiquer si elle est proche d'une source de chaleur ou d'un rayonnement thermique</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsPlacedBelowWindowOrFan">
        <source>iq.LBLPleaseProvideInputForIsPlacedBelowWindowOrFan</source>
        <translation>Veuillez indiquer si elle est placée sous une fenêtre ouverte, un ventilateur, etc.</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator">
        <source>iq.LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator</source>
        <translation>Veuillez indiquer les conditions ambiantes selon les instructions de l'exploitant</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation">
        <source>iq.LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation</source>
        <translation>Veuillez indiquer si la température est conforme aux instructions d'installation / d'utilisation</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions">
        <source>iq.LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions</source>
        <translation>Veuillez indiquer si la tension secteur est conforme aux instructions d'installation / d'utilisation</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation">
        <source>iq.LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation</source>
        <translation>Veuillez indiquer si la fréquence secteur est conforme aux instructions d'installation / d'utilisation</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions">
        <source>iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions</source>
        <translation>Veuillez indiquer si la balance a été installée selon les instructions</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment">
        <source>iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment</source>
        <translation>Veuillez indiquer si le câble d'alimentation est branché sur l'équipement</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished">
        <source>iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished</source>
        <translation>Veuillez indiquer si la connexion à l'alimentation électrique est établie</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment">
        <source>iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment</source>
        <translation>Veuillez indiquer si la connexion aux périphériques est établie</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsTheEquipmentLevel">
        <source>iq.LBLPleaseProvideInputForIsTheEquipmentLevel</source>
        <translation>Veuillez indiquer si l'équipement est de niveau</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations">
        <source>iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations</source>
        <translation>Veuillez indiquer si le temps de préchauffage selon les instructions d'installation a été respecté</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2">
        <source>iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2</source>
        <translation>Veuillez indiquer les réglages de l'équipement pour les conditions ambiantes selon IQ_3</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings">
        <source>iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings</source>
        <translation>Veuillez indiquer l'état selon les réglages de l'équipement</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals">
        <source>iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals</source>
        <translation>Veuillez indiquer si les paramètres d'interface sont réglés pour les périphériques</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForAreCleaningInstructionAvailable">
        <source>iq.LBLPleaseProvideInputForAreCleaningInstructionAvailable</source>
        <translation>Veuillez indiquer si des instructions de nettoyage sont disponibles</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDocumentNumber">
        <source>iq.LBLPleaseProvideInputForDocumentNumber</source>
        <translation>Veuillez indiquer le numéro du document</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForInitialCleaningPerformedBy">
        <source>iq.LBLPleaseProvideInputForInitialCleaningPerformedBy</source>
        <translation>Veuillez indiquer qui a effectué le nettoyage initial</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPlaceOfStorage">
        <source>iq.LBLPleaseProvideInputForPlaceOfStorage</source>
        <translation>Veuillez indiquer le lieu de conservation</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPerformedDate">
        <source>iq.LBLPleaseProvideInputForPerformedDate</source>
        <translation>Veuillez indiquer la date de réalisation</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForEquipmentManufacturerName">
        <source>iq.LBLPleaseProvideInputForEquipmentManufacturerName</source>
        <translation>Veuillez indiquer le nom du fabricant de l'équipement</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForModelOrEquipmentType">
        <source>iq.LBLPleaseProvideInputForModelOrEquipmentType</source>
        <translation>Veuillez indiquer le modèle ou le type d'équipement</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCreatedDate">
        <source>iq.LBLPleaseProvideInputForCreatedDate</source>
        <translation>Veuillez indiquer la date de création</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputfordeviationnumber">
        <source>iq.LBLPleaseProvideInputfordeviationnumber</source>
        <translation>Veuillez indiquer le numéro de l'écart</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputforsignature">
        <source>iq.LBLPleaseProvideInputforsignature</source>
        <translation>Veuillez fournir la signature</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputfordescription">
        <source>iq.LBLPleaseProvideInputfordescription</source>
        <translation>Veuillez indiquer la description</translation>
    </message>
    <message id="iq.LBLTitle">
        <source>iq.LBLTitle</source>
        <translation>Titre</translation>
    </message>
    <message id="iq.LBLAvailableAndApproved">
        <source>iq.LBLAvailableAndApproved</source>
        <translation>Disponible et approuvé</translation>
    </message>
    <message id="iq.LBLRevisionNumber">
        <source>iq.LBLRevisionNumber</source>
        <translation>Numéro de révision</translation>
    </message>
    <message id="iq.LBLEnterthetitle">
        <source>iq.LBLEnterthetitle</source>
        <translation>Saisissez le titre</translation>
    </message>
    <message id="iq.LBLPleaseprovidethetitle">
        <source>iq.LBLPleaseprovidethetitle</source>
        <translation>Veuillez indiquer le titre</translation>
    </message>
    <message id="iq.LBLAvailableintheapprovedmanner">
        <source>iq.LBLAvailableintheapprovedmanner</source>
        <translation>Disponible sous la forme approuvée</translation>
    </message>
    <message id="iq.LBLEnterthedocumentnumber">
        <source>iq.LBLEnterthedocumentnumber</source>
        <translation>Saisissez le numéro du document</translation>
    </message>
    <message id="iq.LBLPleaseprovidethedocumentnumber">
        <source>iq.LBLPleaseprovidethedocumentnumber</source>
        <translation>Veuillez indiquer le numéro du document</translation>
    </message>
    <message id="iq.LBLPleaseprovidetherevisionnumber">
        <source>iq.LBLPleaseprovidetherevisionnumber</source>
        <translation>Veuillez indiquer le numéro de révision</translation>
    </message>
    <message id="iq.LBLRevisionnumber">
        <source>iq.LBLRevisionnumber</source>
        <translation>Numéro de révision</translation>
    </message>
    <message id="iq.LBLEntertherevisionnumber">
        <source>iq.LBLEntertherevisionnumber</source>
        <translation>Saisissez le numéro de révision</translation>
    </message>
    <message id="iq.LBLWorkInstructions">
        <source>iq.LBLWorkInstructions</source>
        <translation>Instructions de travail</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputforAuthorName">
        <source>iq.LBLPleaseProvideInputforAuthorName</source>
        <translation>Veuillez indiquer le nom de l'auteur</translation>
    </message>
    <message id="iq.LBLEquipmentSettings">
        <source>iq.LBLEquipmentSettings</source>
        <translation>Réglages de l'équipement</translation>
    </message>
    <message id="iq.LBLCritical">
        <source>iq.LBLCritical</source>
        <translation>Critique</translation>
    </message>
    <message id="iq.LBLMajor">
        <source>iq.LBLMajor</source>
        <translation>Majeur</translation>
    </message>
    <message id="iq.LBLNormal">
        <source>iq.LBLNormal</source>
        <translation>Normal</translation>
    </message>
    <message id="iq.LBLMinor">
        <source>iq.LBLMinor</source>
        <translation>Mineur</translation>
    </message>
    <message id="iq.LBLWithoutcrucialdeviation">
        <source>iq.LBLWithoutcrucialdeviation</source>
        <translation>Tous les tests ont été réalisés avec succès sans écart critique et les formulaires ont été remplis.</translation>
    </message>
    <message id="iq.LBLCrucialdeviationeliminated">
        <source>iq.LBLCrucialdeviationeliminated</source>
        <translation>Tous les tests ont été réalisés avec succès, les écarts critiques ont été éliminés et les formulaires ont été remplis.</translation>
    </message>
    <message id="iq.LBLCrucialdeviation">
        <source>iq.LBLCrucialdeviation</source>
        <translation>Des écarts critiques ont été détectés ; la qualification ne peut être terminée qu'après leur élimination.</translation>
    </message>
    <message id="iq.LBLInstallationqualificationsuccess1">
        <source>iq.LBLInstallationqualificationsuccess1</source>
        <translation>La qualification d'installation a été</translation>
    </message>
    <message id="iq.LBLInstallationqualificationsuccess2">
        <source>iq.LBLInstallationqualificationsuccess2</source>
        <translation>terminée avec succès</translation>
    </message>
    <message id="iq.LBLNodeviations">
        <source>iq.LBLNodeviations</source>
        <translation>Aucun écart n'a été identifié</translation>
    </message>
    <message id="iq.LBLIqstep1testdescription">
        <source>iq.LBLIqstep1testdescription</source>
        <translation>  Vérifiez le contenu de la livraison par rapport au bon de livraison et à la commande, et examinez les composants du système pour détecter tout dommage visible.</translation>
    </message>
    <message id="iq.LBLIqstep1acceptancecriterion">
        <source>iq.LBLIqstep1acceptancecriterion</source>
        <translation>  La livraison est complète et les composants sont intacts.</translation>
    </message>
    <message id="iq.LBLIqstep2testdescription">
        <source>iq.LBLIqstep2testdescription</source>
        <translation>  Vérifiez que le lieu d'installation répond aux exigences des instructions d'installation (chaleur, courants d'air, vibrations, température, alimentation secteur).</translation>
    </message>
    <message id="iq.LBLIqstep2acceptancecriterion">
        <source>iq.LBLIqstep2acceptancecriterion</source>
        <translation>  Le lieu d'installation convient à l'équipement.</translation>
    </message>
    <message id="iq.LBLSubtitlePOI">
        <source>iq.LBLSubtitlePOI</source>
        <translation>Lieu d'installation</translation>
    </message>
    <message id="iq.LBLSubtiltescopeofdelivery">
        <source>iq.LBLSubtiltescopeofdelivery</source>
        <translation>Contenu de la livraison</translation>
    </message>
    <message id="iq.LBLSubtitlePOICondition">
        <source>iq.LBLSubtitlePOICondition</source>
        <translation>Conditions sur le lieu d'installation</translation>
    </message>
    <message id="iq.LBLSubsubtitleheatradiation">
        <source>iq.LBLSubsubtitleheatradiation</source>
        <translation>Rayonnement thermique</translation>
    </message>
    <message id="iq.LBLSubsubtitledirectdraft">
        <source>iq.LBLSubsubtitledirectdraft</source>
        <translation>Courant d'air direct</translation>
    </message>
    <message id="iq.LBLSubsubtitleambientcondition">
        <source>iq.LBLSubsubtitleambientcondition</source>
        <translation>Conditions ambiantes</translation>
    </message>
    <message id="iq.LBLSubsubtitletemperature">
        <source>iq.LBLSubsubtitletemperature</source>
        <translation>Température</translation>
    </message>
    <message id="iq.LBLSubsubtitlemainsvoltage">
        <source>iq.LBLSubsubtitlemainsvoltage</source>
        <translation>Tension secteur</translation>
    </message>
    <message id="iq.LBLSubsubtitlemainsfrequency">
        <source>iq.LBLSubsubtitlemainsfrequency</source>
        <translation>Fréquence secteur</translation>
    </message>
    <message id="iq.LBLIqstep3testdescription">
        <source>iq.LBLIqstep3testdescription</source>
        <translation>  Installez la balance selon les instructions d'installation et raccordez-la à l'alimentation électrique et aux périphériques.</translation>
    </message>
    <message id="iq.LBLIqstep3acceptancecriterion">
        <source>iq.LBLIqstep3acceptancecriterion</source>
        <translation>  La balance est correctement installée, mise de niveau et raccordée.</translation>
    </message>
    <message id="iq.LBLSubtitlesystemcomponents">
        <source>iq.LBLSubtitlesystemcomponents</source>
        <translation>Composants du système</translation>
    </message>
    <message id="iq.LBLIqstep4testdescription">
        <source>iq.LBLIqstep4testdescription</source>
        <translation>  Réglez l'équipement selon les conditions ambiantes du lieu d'installation et paramétrez l'interface pour les périphériques raccordés.</translation>
    </message>
    <message id="iq.LBLIqstep4acceptancecriterion">
        <source>iq.LBLIqstep4acceptancecriterion</source>
        <translation>  Les réglages de l'équipement correspondent aux conditions ambiantes et aux périphériques.</translation>
    </message>
    <message id="iq.LBLSubtitleequipmentsettings">
        <source>iq.LBLSubtitleequipmentsettings</source>
        <translation>Réglages de l'équipement</translation>
    </message>
    <message id="iq.LBLIqstep5testdescription">
        <source>iq.LBLIqstep5testdescription</source>
        <translation>  Nettoyez l'équipement avant la première utilisation selon les instructions de nettoyage et documentez le nettoyage.</translation>
    </message>
    <message id="iq.LBLIqstep5acceptancecriterion">
        <source>iq.LBLIqstep5acceptancecriterion</source>
        <translation>  Le nettoyage initial a été effectué et documenté.</translation>
    </message>
    <message id="iq.LBLIqstep6testdescription">
        <source>iq.LBLIqstep6testdescription</source>
        <translation>  Listez les instructions de travail applicables à l'équipement et vérifiez qu'elles sont disponibles sous la forme approuvée.</translation>
    </message>
    <message id="iq.LBLIqstep6acceptancecriterion">
        <source>iq.LBLIqstep6acceptancecriterion</source>
        <translation>  Les instructions de travail sont disponibles et approuvées.</translation>
    </message>
    <message id="iq.LBLWasinstallationqualificationcompletedsuccessfully">
        <source>iq.LBLWasinstallationqualificationcompletedsuccessfully</source>
        <translation>La qualification d'installation a-t-elle été terminée avec succès ?</translation>
    </message>
    <message id="iq.LBLUploadinitialcleaningdocument">
        <source>iq.LBLUploadinitialcleaningdocument</source>
        <translation>Téléversez le document de nettoyage initial</translation>
    </message>
    <message id="iq.LBLPleaseprovideAvailableInTheApprovedManner">
        <source>iq.LBLPleaseprovideAvailableInTheApprovedManner</source>
        <translation>Veuillez indiquer si elles sont disponibles sous la forme approuvée</translation>
    </message>
    <message id="iq.LBLPleaseprovideinputforassessmentofIQ">
        <source>iq.LBLPleaseprovideinputforassessmentofIQ</source>
        <translation>Veuillez indiquer l'évaluation de la IQ</translation>
    </message>
    <message id="iq.LBLIQDataSyncing">
        <source>iq.LBLIQDataSyncing</source>
        <translation>Synchronisation de la IQ...</translation>
    </message>
    <message id="iq.ERRReadGenericRiskAnalysis">
        <source>iq.ERRReadGenericRiskAnalysis</source>
        <translation>Veuillez lire le « document d'analyse de risques générique » avant de soumettre l'étape 7 de la IQ</translation>
    </message>
    <message id="iq.LBLEnsureReadGenericRiskAnalysis">
        <source>iq.LBLEnsureReadGenericRiskAnalysis</source>
        <translation>Veuillez vous assurer d'avoir lu le « document d'analyse de risques générique » avant de soumettre l'étape 7 de la IQ</translation>
    </message>
    <message id="iq.LBLReadGenericRiskAnalysis">
        <source>iq.LBLReadGenericRiskAnalysis</source>
        <translation>Lire l'analyse de risques générique</translation>
    </message>
    <message id="mq.LBLMaintenancequalification">
        <source>mq.LBLMaintenancequalification</source>
        <translation>Qualification de maintenance</translation>
    </message>
    <message id="mq.LBLServiceprovider">
        <source>mq.LBLServiceprovider</source>
        <translation>Prestataire de services</translation>
    </message>
    <message id="mq.LBLMaintenancefrequency">
        <source>mq.LBLMaintenancefrequency</source>
        <translation>Fréquence de maintenance</translation>
    </message>
    <message id="mq.LBLMaintenanceprotocol">
        <source>mq.LBLMaintenanceprotocol</source>
        <translation>Protocole de maintenance</translation>
    </message>
    <message id="mq.LBLAcceptanceofMQ">
        <source>mq.LBLAcceptanceofMQ</source>
        <translation>Acceptation de la MQ</translation>
    </message>
    <message id="mq.LBLPerformmaintenancequalification">
        <source>mq.LBLPerformmaintenancequalification</source>
        <translation>Effectuer une qualification de maintenance</translation>
    </message>
    <message id="mq.LBLQualificationnumber">
        <source>mq.LBLQualificationnumber</source>
        <translation>Numéro de qualification</translation>
    </message>
    <message id="mq.LBLReviewedby">
        <source>mq.LBLReviewedby</source>
        <translation>Revu par</translation>
    </message>
    <message id="mq.LBLRevieweddate">
        <source>mq.LBLRevieweddate</source>
        <translation>Date de revue</translation>
    </message>
    <message id="mq.LBLNameofthecontactperson">
        <source>mq.LBLNameofthecontactperson</source>
        <translation>Nom de la personne à contacter</translation>
    </message>
    <message id="mq.LBLEnterthenameofcontactperson">
        <source>mq.LBLEnterthenameofcontactperson</source>
        <translation>Saisissez le nom de la personne à contacter</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforNameofthecontactperson">
        <source>mq.LBLPleaseprovideinputforNameofthecontactperson</source>
        <translation>Veuillez indiquer le nom de la personne à contacter</translation>
    </message>
    <message id="mq.LBLFax">
        <source>mq.LBLFax</source>
        <translation>Fax</translation>
    </message>
    <message id="mq.LBLEnterthefax">
        <source>mq.LBLEnterthefax</source>
        <translation>Saisissez le numéro de fax</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforfax">
        <source>mq.LBLPleaseprovideinputforfax</source>
        <translation>Veuillez indiquer le numéro de fax</translation>
    </message>
    <message id="mq.LBLAddress">
        <source>mq.LBLAddress</source>
        <translation>Adresse</translation>
    </message>
    <message id="mq.LBLContactnumber">
        <source>mq.LBLContactnumber</source>
        <translation>Numéro de contact</translation>
    </message>
    <message id="mq.LBLEnterthecontactnumber">
        <source>mq.LBLEnterthecontactnumber</source>
        <translation>Saisissez le numéro de contact</translation>
    </message>
    <message id="mq.LBLPleaseproivdeinputforcontactnumber">
        <source>mq.LBLPleaseproivdeinputforcontactnumber</source>
        <translation>Veuillez indiquer le numéro de contact</translation>
    </message>
    <message id="mq.LBLEmail">
        <source>mq.LBLEmail</source>
        <translation>E-mail</translation>
    </message>
    <message id="mq.LBLEntertheemailaddress">
        <source>mq.LBLEntertheemailaddress</source>
        <translation>Saisissez l'adresse e-mail</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforemail">
        <source>mq.LBLPleaseprovideinputforemail</source>
        <translation>Veuillez indiquer l'adresse e-mail</translation>
    </message>
    <message id="mq.LBLMaintenancecontactavailable">
        <source>mq.LBLMaintenancecontactavailable</source>
        <translation>Contrat de maintenance disponible</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputformaintenancecontact">
        <source>mq.LBLPleaseprovideinputformaintenancecontact</source>
        <translation>Veuillez indiquer si un contrat de maintenance existe</translation>
    </message>
    <message id="mq.LBLMaintenancequalificationinterval">
        <source>mq.LBLMaintenancequalificationinterval</source>
        <translation>Intervalle de la qualification de maintenance</translation>
    </message>
    <message id="mq.LBLMonthly">
        <source>mq.LBLMonthly</source>
        <translation>Mensuel</translation>
    </message>
    <message id="mq.LBLYearly">
        <source>mq.LBLYearly</source>
        <translation>Annuel</translation>
    </message>
    <message id="mq.LBLCustom">
        <source>mq.LBLCustom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="mq.LBLNotrequired">
        <source>mq.LBLNotrequired</source>
        <translation>Non requis</translation>
    </message>
    <message id="mq.LBLMaintenanceintervalindays">
        <source>mq.LBLMaintenanceintervalindays</source>
        <translation>Intervalle de maintenance (en jours)</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMaintenanceinterval">
        <source>mq.LBLPleaseprovideinputforMaintenanceinterval</source>
        <translation>Veuillez indiquer l'intervalle de maintenance</translation>
    </message>
    <message id="mq.LBLWouldyouliketoalterthemaintenancequalificationscheduling">
        <source>mq.LBLWouldyouliketoalterthemaintenancequalificationscheduling</source>
        <translation>Souhaitez-vous modifier la planification de la qualification de maintenance ?</translation>
    </message>
    <message id="mq.LBLDate">
        <source>mq.LBLDate</source>
        <translation>Date</translation>
    </message>
    <message id="mq.LBLPerformedby">
        <source>mq.LBLPerformedby</source>
        <translation>Effectué par</translation>
    </message>
    <message id="mq.LBLEntertheperformanceofficername">
        <source>mq.LBLEntertheperformanceofficername</source>
        <translation>Saisissez le nom de la personne qui l'a effectué</translation>
    </message>
    <message id="mq.LBLSignature">
        <source>mq.LBLSignature</source>
        <translation>Signature</translation>
    </message>
    <message id="mq.LBLEntertheequipmentmanufacturer">
        <source>mq.LBLEntertheequipmentmanufacturer</source>
        <translation>Saisissez le fabricant de l'équipement</translation>
    </message>
    <message id="mq.LBLEquipmentwascleaned">
        <source>mq.LBLEquipmentwascleaned</source>
        <translation>L'équipement a été nettoyé</translation>
    </message>
    <message id="mq.LBLMetrologicaltestperformed">
        <source>mq.LBLMetrologicaltestperformed</source>
        <translation>Test métrologique effectué</translation>
    </message>
    <message id="mq.LBLTestcertificatewasissued">
        <source>mq.LBLTestcertificatewasissued</source>
        <translation>Le certificat de test a été délivré</translation>
    </message>
    <message id="mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3">
        <source>mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3</source>
        <translation>Le test métrologique a été réalisé avec succès selon OQ_3</translation>
    </message>
    <message id="mq.LBLNextmaintenance">
        <source>mq.LBLNextmaintenance</source>
        <translation>Prochaine maintenance</translation>
    </message>
    <message id="mq.LBLAddmaintenancelog">
        <source>mq.LBLAddmaintenancelog</source>
        <translation>Ajouter une entrée de maintenance</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforDate">
        <source>mq.LBLPleaseprovideinputforDate</source>
        <translation>Veuillez indiquer la date</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforperformedby">
        <source>mq.LBLPleaseprovideinputforperformedby</source>
        <translation>Veuillez indiquer qui l'a effectué</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforsignature">
        <source>mq.LBLPleaseprovideinputforsignature</source>
        <translation>Veuillez fournir la signature</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMeterlogicaltestperformed">
        <source>mq.LBLPleaseprovideinputforMeterlogicaltestperformed</source>
        <translation>Veuillez indiquer si le test métrologique a été effectué</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforTestcertificate">
        <source>mq.LBLPleaseprovideinputforTestcertificate</source>
        <translation>Veuillez indiquer si le certificat de test a été délivré</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed">
        <source>mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed</source>
        <translation>Veuillez indiquer si le test métrologique a été réalisé avec succès selon OQ_3</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforNextMaintenance">
        <source>mq.LBLPleaseprovideinputforNextMaintenance</source>
        <translation>Veuillez indiquer la prochaine maintenance</translation>
    </message>
    <message id="mq.LBLMQDataSyncing">
        <source>mq.LBLMQDataSyncing</source>
        <translation>Synchronisation de la MQ...</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforEquipmentwasclosed">
        <source>mq.LBLPleaseprovideinputforEquipmentwasclosed</source>
        <translation>Veuillez indiquer si l'équipement a été nettoyé</translation>
    </message>
    <message id="oq.LBLIstheswitchontheunitingoodworkingcondition">
        <source>oq.LBLIstheswitchontheunitingoodworkingcondition</source>
        <translation>La mise en marche de l'appareil fonctionne-t-elle correctement ?</translation>
    </message>
    <message id="oq.LBLIsturningofftheapplianceingoodworkingcondition">
        <source>oq.LBLIsturningofftheapplianceingoodworkingcondition</source>
        <translation>L'arrêt de l'appareil fonctionne-t-il correctement ?</translation>
    </message>
    <message id="oq.LBLIsthetarefunctionontheunitingoodworkingcondition">
        <source>oq.LBLIsthetarefunctionontheunitingoodworkingcondition</source>
        <translation>La fonction de tare de l'appareil fonctionne-t-elle correctement ?</translation>
    </message>
    <message id="oq.LBLIstheprintfunctionontheunitingoodworkingcondition">
        <source>oq.LBLIstheprintfunctionontheunitingoodworkingcondition</source>
        <translation>La fonction d'impression de l'appareil fonctionne-t-elle correctement ?</translation>
    </message>
    <message id="oq.LBLSpecialfunctions">
        <source>oq.LBLSpecialfunctions</source>
        <translation>Fonctions spéciales</translation>
    </message>
    <message id="oq.LBLAddnewfunctions">
        <source>oq.LBLAddnewfunctions</source>
        <translation>Ajouter une nouvelle fonction</translation>
    </message>
    <message id="oq.LBLRemarks">
        <source>oq.LBLRemarks</source>
        <translation>Remarques</translation>
    </message>
    <message id="oq.LBLEnteryourremarks">
        <source>oq.LBLEnteryourremarks</source>
        <translation>Saisissez vos remarques</translation>
    </message>
    <message id="oq.LBLEquipmentmovestoOnmode">
        <source>oq.LBLEquipmentmovestoOnmode</source>
        <translation>Mettez l'équipement sous tension : il passe en mode de fonctionnement.</translation>
    </message>
    <message id="oq.LBLEquipmentmovestoOFFStandbymode">
        <source>oq.LBLEquipmentmovestoOFFStandbymode</source>
        <translation>Mettez l'équipement hors tension : il passe en mode arrêt / veille.</translation>
    </message>
    <message id="oq.LBLPutloadonweighingpanpressthetareKeybalancereadoutwillshowzero">
        <source>oq.LBLPutloadonweighingpanpressthetareKeybalancereadoutwillshowzero</source>
        <translation>Placez une charge sur le plateau et appuyez sur la touche de tare : l'affichage de la balance indique zéro.</translation>
    </message>
    <message id="oq.LBLPutloadonweighingpantriggerprintweighedresultwillbeissuedviainterface">
        <source>oq.LBLPutloadonweighingpantriggerprintweighedresultwillbeissuedviainterface</source>
        <translation>Placez une charge sur le plateau et lancez une impression : le résultat de pesée est transmis par l'interface.</translation>
    </message>
    <message id="oq.LBLFunctionname">
        <source>oq.LBLFunctionname</source>
        <translation>Nom de la fonction</translation>
    </message>
    <message id="oq.LBLEnterthefunctionsname">
        <source>oq.LBLEnterthefunctionsname</source>
        <translation>Saisissez le nom de la fonction</translation>
    </message>
    <message id="oq.LBLDescriptiononthefunction">
        <source>oq.LBLDescriptiononthefunction</source>
        <translation>Description de la fonction</translation>
    </message>
    <message id="oq.LBLEnterthedescriptionofthefunction">
        <source>oq.LBLEnterthedescriptionofthefunction</source>
        <translation>Saisissez la description de la fonction</translation>
    </message>
    <message id="oq.LBLIsthefunctionalityingoodworkingcondition">
        <source>oq.LBLIsthefunctionalityingoodworkingcondition</source>
        <translation>La fonction est-elle en bon état de fonctionnement ?</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition</source>
        <translation>Veuillez indiquer si la mise en marche de l'appareil fonctionne correctement</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition</source>
        <translation>Veuillez indiquer si l'arrêt de l'appareil fonctionne correctement</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition</source>
        <translation>Veuillez indiquer si la fonction de tare de l'appareil fonctionne correctement</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition</source>
        <translation>Veuillez indiquer si la fonction d'impression de l'appareil fonctionne correctement</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforFunctionName">
        <source>oq.LBLPleaseprovideinputforFunctionName</source>
        <translation>Veuillez indiquer le nom de la fonction</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDescriptiononthefunction">
        <source>oq.LBLPleaseprovideinputforDescriptiononthefunction</source>
        <translation>Veuillez indiquer la description de la fonction</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforfunctionalityworkingcondition">
        <source>oq.LBLPleaseprovideinputforfunctionalityworkingcondition</source>
        <translation>Veuillez indiquer si la fonction est en bon état de fonctionnement</translation>
    </message>
    <message id="oq.LBLWasthebalanceadjusted">
        <source>oq.LBLWasthebalanceadjusted</source>
        <translation>Comment la balance a-t-elle été ajustée ?</translation>
    </message>
    <message id="oq.LBLGMPGLPprint">
        <source>oq.LBLGMPGLPprint</source>
        <translation>Impression BPF / BPL</translation>
    </message>
    <message id="oq.LBLWastheadjustmentsuccessful">
        <source>oq.LBLWastheadjustmentsuccessful</source>
        <translation>L'ajustage a-t-il réussi ?</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforwasthebalanceadjusted">
        <source>oq.LBLPleaseprovideinputforwasthebalanceadjusted</source>
        <translation>Veuillez indiquer comment la balance a été ajustée</translation>
    </message>
    <message id="oq.LBLMetrologicaltests">
        <source>oq.LBLMetrologicaltests</source>
        <translation>Tests métrologiques</translation>
    </message>
    <message id="oq.LBLAddtest">
        <source>oq.LBLAddtest</source>
        <translation>Ajouter un test</translation>
    </message>
    <message id="oq.LBLTest">
        <source>oq.LBLTest</source>
        <translation>Test</translation>
    </message>
    <message id="oq.LBLPerformedstate">
        <source>oq.LBLPerformedstate</source>
        <translation>Réalisé</translation>
    </message>
    <message id="oq.LBLDocument">
        <source>oq.LBLDocument</source>
        <translation>Document</translation>
    </message>
    <message id="oq.LBLTestdocumenttitle">
        <source>oq.LBLTestdocumenttitle</source>
        <translation>Titre du document de test</translation>
    </message>
    <message id="oq.LBLEnterthetestdocumenttitlehere">
        <source>oq.LBLEnterthetestdocumenttitlehere</source>
        <translation>Saisissez ici le titre du document de test</translation>
    </message>
    <message id="oq.LBLAvailability">
        <source>oq.LBLAvailability</source>
        <translation>Disponibilité</translation>
    </message>
    <message id="oq.LBLProtocolnumber">
        <source>oq.LBLProtocolnumber</source>
        <translation>Numéro de protocole</translation>
    </message>
    <message id="oq.LBLEntertheprotocolnumberhere">
        <source>oq.LBLEntertheprotocolnumberhere</source>
        <translation>Saisissez ici le numéro de protocole</translation>
    </message>
    <message id="oq.LBLTesttitle">
        <source>oq.LBLTesttitle</source>
        <translation>Titre du test</translation>
    </message>
    <message id="oq.LBLEnterthetesttitlehere">
        <source>oq.LBLEnterthetesttitlehere</source>
        <translation>Saisissez ici le titre du test</translation>
    </message>
    <message id="oq.LBLPerformancestate">
        <source>oq.LBLPerformancestate</source>
        <translation>Réalisé</translation>
    </message>
    <message id="oq.LBLCalibrationcertificatenumber">
        <source>oq.LBLCalibrationcertificatenumber</source>
        <translation>Numéro du certificat d'étalonnage</translation>
    </message>
    <message id="oq.LBLUploadyourdocumenthere">
        <source>oq.LBLUploadyourdocumenthere</source>
        <translation>Téléversez votre document ici</translation>
    </message>
    <message id="oq.LBLReadability">
        <source>oq.LBLReadability</source>
        <translation>Lisibilité</translation>
    </message>
    <message id="oq.LBLReadabilityasperspecifications">
        <source>oq.LBLReadabilityasperspecifications</source>
        <translation>Lisibilité selon les spécifications</translation>
    </message>
    <message id="oq.LBLEnterthereadability">
        <source>oq.LBLEnterthereadability</source>
        <translation>Saisissez la lisibilité</translation>
    </message>
    <message id="oq.LBLReadabilityofequipmentmeetsspecifications">
        <source>oq.LBLReadabilityofequipmentmeetsspecifications</source>
        <translation>La lisibilité de l'équipement est conforme aux spécifications</translation>
    </message>
    <message id="oq.LBLWeighingrange">
        <source>oq.LBLWeighingrange</source>
        <translation>Plage de pesée</translation>
    </message>
    <message id="oq.LBLWeighingrangeasperspecifications">
        <source>oq.LBLWeighingrangeasperspecifications</source>
        <translation>Plage de pesée selon les spécifications</translation>
    </message>
    <message id="oq.LBLEntertheweighingrange">
        <source>oq.LBLEntertheweighingrange</source>
        <translation>Saisissez la plage de pesée</translation>
    </message>
    <message id="oq.LBLWeighingrangeofequipmentmeetsspecifications">
        <source>oq.LBLWeighingrangeofequipmentmeetsspecifications</source>
        <translation>La plage de pesée de l'équipement est conforme aux spécifications</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperUSP">
        <source>oq.LBLMinimuminitialweightasperUSP</source>
        <translation>Pesée minimale selon l'USP</translation>
    </message>
    <message id="oq.LBLLognumber">
        <source>oq.LBLLognumber</source>
        <translation>Numéro de journal</translation>
    </message>
    <message id="oq.LBLEnterthelognumber">
        <source>oq.LBLEnterthelognumber</source>
        <translation>Saisissez le numéro de journal</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperrequirements">
        <source>oq.LBLMinimuminitialweightasperrequirements</source>
        <translation>Pesée minimale selon les exigences</translation>
    </message>
    <message id="oq.LBLEntertheminimuminitialweightasperrequirements">
        <source>oq.LBLEntertheminimuminitialweightasperrequirements</source>
        <translation>Saisissez la pesée minimale selon les exigences</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements">
        <source>oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements</source>
        <translation>La pesée minimale selon le protocole USP satisfait aux exigences</translation>
    </message>
    <message id="oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements">
        <source>oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements</source>
        <translation>L'erreur d'affichage selon le protocole USP satisfait aux exigences USP</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperDAkkS">
        <source>oq.LBLMinimuminitialweightasperDAkkS</source>
        <translation>Pesée minimale selon DAkkS</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightofequipmentmeetsspecifications">
        <source>oq.LBLMinimuminitialweightofequipmentmeetsspecifications</source>
        <translation>La pesée minimale de l'équipement est conforme aux spécifications</translation>
    </message>
    <message id="oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight">
        <source>oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight</source>
        <translation>Reproductibilité (p. ex. selon le protocole USP, pesée minimale)</translation>
    </message>
    <message id="oq.LBLStandarddeviationsforreproducibilityasperrequirements">
        <source>oq.LBLStandarddeviationsforreproducibilityasperrequirements</source>
        <translation>Écart-type de reproductibilité selon les exigences</translation>
    </message>
    <message id="oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment">
        <source>oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment</source>
        <translation>L'écart-type de reproductibilité selon le certificat d'étalonnage est dans la limite de l'écart-type maximal spécifié pour l'équipement</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadability">
        <source>oq.LBLPleaseprovideinputforreadability</source>
        <translation>Veuillez indiquer la lisibilité</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications</source>
        <translation>Veuillez indiquer si la lisibilité de l'équipement est conforme aux spécifications</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforweighingrange">
        <source>oq.LBLPleaseprovideinputforweighingrange</source>
        <translation>Veuillez indiquer la plage de pesée</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications</source>
        <translation>Veuillez indiquer si la plage de pesée de l'équipement est conforme aux spécifications</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements</source>
        <translation>Veuillez indiquer la pesée minimale selon les exigences</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements</source>
        <translation>Veuillez indiquer si la pesée minimale selon le protocole USP satisfait aux exigences</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements">
        <source>oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements</source>
        <translation>Veuillez indiquer si l'erreur d'affichage selon le protocole USP satisfait aux exigences USP</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightofequipmentmeetsspecifications</source>
        <translation>Veuillez indiquer si la pesée minimale de l'équipement est conforme aux spécifications</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforstandarddeviationsforreproducibilityasperrequirements">
        <source>oq.LBLPleaseprovideinputforstandarddeviationsforreproducibilityasperrequirements</source>
        <translation>Veuillez indiquer l'écart-type de reproductibilité selon les exigences</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate">
        <source>oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate</source>
        <translation>Veuillez indiquer l'écart-type de reproductibilité selon le certificat d'étalonnage</translation>
    </message>
    <message id="oq.LBLTestDocument">
        <source>oq.LBLTestDocument</source>
        <translation>Description du test</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfortestdocument">
        <source>oq.LBLPleaseprovideinputfortestdocument</source>
        <translation>Veuillez indiquer la description du test</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforavailability">
        <source>oq.LBLPleaseprovideinputforavailability</source>
        <translation>Veuillez indiquer la disponibilité</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforprotocolnumber">
        <source>oq.LBLPleaseprovideinputforprotocolnumber</source>
        <translation>Veuillez indiquer le numéro de protocole</translation>
    </message>
    <message id="oq.LBLProtocolNumber">
        <source>oq.LBLProtocolNumber</source>
        <translation>Numéro de protocole</translation>
    </message>
    <message id="oq.LBLErrormessages">
        <source>oq.LBLErrormessages</source>
        <translation>Messages d'erreur</translation>
    </message>
    <message id="oq.LBLAdderrormessages">
        <source>oq.LBLAdderrormessages</source>
        <translation>Ajouter des messages d'erreur</translation>
    </message>
    <message id="oq.LBLTestdescriptions">
        <source>oq.LBLTestdescriptions</source>
        <translation>Description du test</translation>
    </message>
    <message id="oq.LBLEnterthetestdescription">
        <source>oq.LBLEnterthetestdescription</source>
        <translation>Saisissez la description du test</translation>
    </message>
    <message id="oq.LBLCorrecterrormessages">
        <source>oq.LBLCorrecterrormessages</source>
        <translation>Messages d'erreur corrects</translation>
    </message>
    <message id="oq.LBLFunctionality">
        <source>oq.LBLFunctionality</source>
        <translation>Fonctionnalité</translation>
    </message>
    <message id="oq.LBLEnterthecorrecterrormessages">
        <source>oq.LBLEnterthecorrecterrormessages</source>
        <translation>Saisissez les messages d'erreur corrects</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfortestdescription">
        <source>oq.LBLPleaseprovideinputfortestdescription</source>
        <translation>Veuillez indiquer la description du test</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforcorrecterrormessage">
        <source>oq.LBLPleaseprovideinputforcorrecterrormessage</source>
        <translation>Veuillez indiquer le message d'erreur correct</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition</source>
        <translation>Veuillez indiquer si la fonction est en bon état de fonctionnement</translation>
    </message>
    <message id="oq.LBLTrainer">
        <source>oq.LBLTrainer</source>
        <translation>Formateur</translation>
    </message>
    <message id="oq.LBLAddtrainers">
        <source>oq.LBLAddtrainers</source>
        <translation>Ajouter un formateur</translation>
    </message>
    <message id="oq.LBLTrainees">
        <source>oq.LBLTrainees</source>
        <translation>Participants</translation>
    </message>
    <message id="oq.LBLAddtrainees">
        <source>oq.LBLAddtrainees</source>
        <translation>Ajouter un participant</translation>
    </message>
    <message id="oq.LBLTrainerdetails">
        <source>oq.LBLTrainerdetails</source>
        <translation>Coordonnées du formateur</translation>
    </message>
    <message id="oq.LBLTrainersfirstname">
        <source>oq.LBLTrainersfirstname</source>
        <translation>Prénom du formateur</translation>
    </message>
    <message id="oq.LBLEnterthetrainersfirstname">
        <source>oq.LBLEnterthetrainersfirstname</source>
        <translation>Saisissez le prénom du formateur</translation>
    </message>
    <message id="oq.LBLTrainerslastname">
        <source>oq.LBLTrainerslastname</source>
        <translation>Nom du formateur</translation>
    </message>
    <message id="oq.LBLEnterthetrainerslastname">
        <source>oq.LBLEnterthetrainerslastname</source>
        <translation>Saisissez le nom du formateur</translation>
    </message>
    <message id="oq.LBLCompanynamedepartment">
        <source>oq.LBLCompanynamedepartment</source>
        <translation>Nom de l'entreprise / service</translation>
    </message>
    <message id="oq.LBLEnterthecompanynameofthereviewer">
        <source>oq.LBLEnterthecompanynameofthereviewer</source>
        <translation>Saisissez le nom de l'entreprise du vérificateur</translation>
    </message>
    <message id="oq.LBLEnterthecompanydepartmentofthetrainer">
        <source>oq.LBLEnterthecompanydepartmentofthetrainer</source>
        <translation>Saisissez l'entreprise / le service</translation>
    </message>
    <message id="oq.LBLDesignation">
        <source>oq.LBLDesignation</source>
        <translation>Fonction</translation>
    </message>
    <message id="oq.LBLEnterthedesignationofthetrainer">
        <source>oq.LBLEnterthedesignationofthetrainer</source>
        <translation>Saisissez la fonction</translation>
    </message>
    <message id="oq.LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures">
        <source>oq.LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures</source>
        <translation>En signant ce document par voie électronique, j'accepte que cette
signature ait la même valeur qu'une signature manuscrite</translation>
    </message>
    <message id="oq.LBLTraineedetails">
        <source>oq.LBLTraineedetails</source>
        <translation>Coordonnées du participant</translation>
    </message>
    <message id="oq.LBLTraineesfirstname">
        <source>oq.LBLTraineesfirstname</source>
        <translation>Prénom du participant</translation>
    </message>
    <message id="oq.LBLTraineeslastname">
        <source>oq.LBLTraineeslastname</source>
        <translation>Nom du participant</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTrainerfirstname">
        <source>oq.LBLPleaseprovideinputforTrainerfirstname</source>
        <translation>Veuillez indiquer le prénom du formateur</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTrainersecondname">
        <source>oq.LBLPleaseprovideinputforTrainersecondname</source>
        <translation>Veuillez indiquer le nom du formateur</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDepartment">
        <source>oq.LBLPleaseprovideinputforDepartment</source>
        <translation>Veuillez indiquer le service</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDesignation">
        <source>oq.LBLPleaseprovideinputforDesignation</source>
        <translation>Veuillez indiquer la fonction</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforSignature">
        <source>oq.LBLPleaseprovideinputforSignature</source>
        <translation>Veuillez fournir la signature</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTraineefirstname">
        <source>oq.LBLPleaseprovideinputforTraineefirstname</source>
        <translation>Veuillez indiquer le prénom du participant</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTraineesecondname">
        <source>oq.LBLPleaseprovideinputforTraineesecondname</source>
        <translation>Veuillez indiquer le nom du participant</translation>
    </message>
    <message id="oq.LBLEnterthetraineesfirstname">
        <source>oq.LBLEnterthetraineesfirstname</source>
        <translation>Saisissez le prénom du participant</translation>
    </message>
    <message id="oq.LBLEnterthetraineeslastname">
        <source>oq.LBLEnterthetraineeslastname</source>
        <translation>Saisissez le nom du participant</translation>
    </message>
    <message id="oq.LBLEnterthedeviations">
        <source>oq.LBLEnterthedeviations</source>
        <translation>Écarts</translation>
    </message>
    <message id="oq.LBLAddnewdeviaition">
        <source>oq.LBLAddnewdeviaition</source>
        <translation>Ajouter un nouvel écart</translation>
    </message>
    <message id="oq.LBLDeviation">
        <source>oq.LBLDeviation</source>
        <translation>Écart</translation>
    </message>
    <message id="oq.LBLDeviationnumber">
        <source>oq.LBLDeviationnumber</source>
        <translation>Numéro de l'écart</translation>
    </message>
    <message id="oq.LBLEnterthedeviationnumber">
        <source>oq.LBLEnterthedeviationnumber</source>
        <translation>Saisissez le numéro de l'écart</translation>
    </message>
    <message id="oq.LBLDeviationtype">
        <source>oq.LBLDeviationtype</source>
        <translation>Type d'écart</translation>
    </message>
    <message id="oq.LBLSelectyourdeviationtype">
        <source>oq.LBLSelectyourdeviationtype</source>
        <translation>Sélectionnez le type d'écart</translation>
    </message>
    <message id="oq.LBLImpactofdeviation">
        <source>oq.LBLImpactofdeviation</source>
        <translation>Impact de l'écart</translation>
    </message>
    <message id="oq.LBLEntertheimpactofdeviation">
        <source>oq.LBLEntertheimpactofdeviation</source>
        <translation>Saisissez l'impact de l'écart</translation>
    </message>
    <message id="oq.LBLAssessmentofdeviation">
        <source>oq.LBLAssessmentofdeviation</source>
        <translation>Évaluation de l'écart</translation>
    </message>
    <message id="oq.LBLEntertheassessmentofdeviation">
        <source>oq.LBLEntertheassessmentofdeviation</source>
        <translation>Saisissez l'évaluation de l'écart</translation>
    </message>
    <message id="oq.LBLDescriptionofmeasureofelimination">
        <source>oq.LBLDescriptionofmeasureofelimination</source>
        <translation>Description de la mesure corrective</translation>
    </message>
    <message id="oq.LBLEnterthedescriptionofmeasureofelimination">
        <source>oq.LBLEnterthedescriptionofmeasureofelimination</source>
        <translation>Saisissez la description de la mesure corrective</translation>
    </message>
    <message id="oq.LBLAssessmentofOQ">
        <source>oq.LBLAssessmentofOQ</source>
        <translation>Évaluation de la OQ</translation>
    </message>
    <message id="oq.LBLSelecttheyourassessmentofOQ">
        <source>oq.LBLSelecttheyourassessmentofOQ</source>
        <translation>Sélectionnez votre évaluation de la OQ</translation>
    </message>
    <message id="oq.LBLWasoperationqualificationcompletedsuccessfully">
        <source>oq.LBLWasoperationqualificationcompletedsuccessfully</source>
        <translation>La qualification opérationnelle a-t-elle été terminée avec succès ?</translation>
    </message>
    <message id="oq.LBLDetailsofreservation">
        <source>oq.LBLDetailsofreservation</source>
        <translation>Détails de la réserve</translation>
    </message>
    <message id="oq.LBLEnterthedetailsofreservation">
        <source>oq.LBLEnterthedetailsofreservation</source>
        <translation>Saisissez les détails de la réserve</translation>
    </message>
    <message id="oq.LBLQualificationteam">
        <source>oq.LBLQualificationteam</source>
        <translation>Équipe de qualification</translation>
    </message>
    <message id="oq.LBLCreatedandtestedby">
        <source>oq.LBLCreatedandtestedby</source>
        <translation>Créé et testé par</translation>
    </message>
    <message id="oq.LBLReviewerssignatureforqualificationteam">
        <source>oq.LBLReviewerssignatureforqualificationteam</source>
        <translation>Signature du vérificateur pour l'équipe de qualification</translation>
    </message>
    <message id="oq.LBLSignatureidentification">
        <source>oq.LBLSignatureidentification</source>
        <translation>Identification des signatures</translation>
    </message>
    <message id="oq.LBLAddidentification">
        <source>oq.LBLAddidentification</source>
        <translation>Ajouter une identification</translation>
    </message>
    <message id="oq.LBLName">
        <source>oq.LBLName</source>
        <translation>Nom</translation>
    </message>
    <message id="oq.LBLReviewedandpassedby">
        <source>oq.LBLReviewedandpassedby</source>
        <translation>Revu et approuvé par</translation>
    </message>
    <message id="oq.LBLReviewersname">
        <source>oq.LBLReviewersname</source>
        <translation>Nom du vérificateur</translation>
    </message>
    <message id="oq.LBLRevieweddate">
        <source>oq.LBLRevieweddate</source>
        <translation>Date de revue</translation>
    </message>
    <message id="oq.LBLReviewersignature">
        <source>oq.LBLReviewersignature</source>
        <translation>Signature du vérificateur</translation>
    </message>
    <message id="oq.LBLRequestreview">
        <source>oq.LBLRequestreview</source>
        <translation>Demander une revue</translation>
    </message>
    <message id="oq.LBLAcceptanceofOQ">
        <source>oq.LBLAcceptanceofOQ</source>
        <translation>Acceptation de la OQ</translation>
    </message>
    <message id="oq.LBLFinalreport">
        <source>oq.LBLFinalreport</source>
        <translation>Rapport final</translation>
    </message>
    <message id="oq.LBLAssessmentofdeviations">
        <source>oq.LBLAssessmentofdeviations</source>
        <translation>Évaluation des écarts</translation>
    </message>
    <message id="oq.LBLDeviations">
        <source>oq.LBLDeviations</source>
        <translation>Écarts</translation>
    </message>
    <message id="oq.LBLBriefingofusers">
        <source>oq.LBLBriefingofusers</source>
        <translation>Formation des utilisateurs</translation>
    </message>
    <message id="oq.LBLTestprotocols">
        <source>oq.LBLTestprotocols</source>
        <translation>Protocoles de test</translation>
    </message>
    <message id="oq.LBLMetrologicaltest">
        <source>oq.LBLMetrologicaltest</source>
        <translation>Test métrologique</translation>
    </message>
    <message id="oq.LBLAdjustment">
        <source>oq.LBLAdjustment</source>
        <translation>Ajustage</translation>
    </message>
    <message id="oq.LBLTestbasicfunctions">
        <source>oq.LBLTestbasicfunctions</source>
        <translation>Test des fonctions de base</translation>
    </message>
    <message id="oq.LBLPleaseenterthereviewerfirstname">
        <source>oq.LBLPleaseenterthereviewerfirstname</source>
        <translation>Veuillez saisir le prénom du vérificateur</translation>
    </message>
    <message id="oq.LBLPleaseenterthereviewerlastname">
        <source>oq.LBLPleaseenterthereviewerlastname</source>
        <translation>Veuillez saisir le nom du vérificateur</translation>
    </message>
    <message id="oq.LBLPleaseenterthedesignation">
        <source>oq.LBLPleaseenterthedesignation</source>
        <translation>Veuillez saisir la fonction</translation>
    </message>
    <message id="oq.LBLPleaseenterthesignature">
        <source>oq.LBLPleaseenterthesignature</source>
        <translation>Veuillez apposer la signature</translation>
    </message>
    <message id="oq.LBLPleaseenterthedisclaimerconfirmation">
        <source>oq.LBLPleaseenterthedisclaimerconfirmation</source>
        <translation>Veuillez confirmer la déclaration</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordeviationtype">
        <source>oq.LBLPleaseprovideinputfordeviationtype</source>
        <translation>Veuillez indiquer le type d'écart</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordeviationnumber">
        <source>oq.LBLPleaseprovideinputfordeviationnumber</source>
        <translation>Veuillez indiquer le numéro de l'écart</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordescription">
        <source>oq.LBLPleaseprovideinputfordescription</source>
        <translation>Veuillez indiquer la description</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforimpactofdeviation">
        <source>oq.LBLPleaseprovideinputforimpactofdeviation</source>
        <translation>Veuillez indiquer l'impact de l'écart</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforassessmentofdeviation">
        <source>oq.LBLPleaseprovideinputforassessmentofdeviation</source>
        <translation>Veuillez indiquer l'évaluation de l'écart</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordescriptionofmeasureofelimination">
        <source>oq.LBLPleaseprovideinputfordescriptionofmeasureofelimination</source>
        <translation>Veuillez indiquer la description de la mesure corrective</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforassessmentofOQ">
        <source>oq.LBLPleaseprovideinputforassessmentofOQ</source>
        <translation>Veuillez indiquer l'évaluation de la OQ</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputwhetherqualificationiscompleted">
        <source>oq.LBLPleaseprovideinputwhetherqualificationiscompleted</source>
        <translation>Veuillez indiquer si la qualification est terminée</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordetailsofreservation">
        <source>oq.LBLPleaseprovideinputfordetailsofreservation</source>
        <translation>Veuillez indiquer les détails de la réserve</translation>
    </message>
    <message id="oq.LBLPLeaseclickonthe">
        <source>oq.LBLPLeaseclickonthe</source>
        <translation>Veuillez cliquer sur l'</translation>
    </message>
    <message id="oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter">
        <source>oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter</source>
        <translation>icône pour afficher toutes les informations relatives au chapitre en cours</translation>
    </message>
    <message id="oq.LBLOperationqualificationsuccess1">
        <source>oq.LBLOperationqualificationsuccess1</source>
        <translation>La qualification opérationnelle a été</translation>
    </message>
    <message id="oq.LBLOperationqualificationsuccess2">
        <source>oq.LBLOperationqualificationsuccess2</source>
        <translation>terminée avec succès</translation>
    </message>
    <message id="oq.LBLAddtestdocument">
        <source>oq.LBLAddtestdocument</source>
        <translation>Ajouter un document de test</translation>
    </message>
    <message id="oq.LBLOqstep1testdescription">
        <source>oq.LBLOqstep1testdescription</source>
        <translation>  Vérifiez les fonctions de base de l'équipement : mise en marche et arrêt, tarage, impression et éventuelles fonctions spéciales.</translation>
    </message>
    <message id="oq.LBLOqstep1acceptancecriterion">
        <source>oq.LBLOqstep1acceptancecriterion</source>
        <translation>  Toutes les fonctions de base fonctionnent comme décrit dans le mode d'emploi.</translation>
    </message>
    <message id="oq.LBLSubtitlebasicfunction">
        <source>oq.LBLSubtitlebasicfunction</source>
        <translation>Fonctions de base</translation>
    </message>
    <message id="oq.LBLSubsubtitleswitchunit">
        <source>oq.LBLSubsubtitleswitchunit</source>
        <translation>Mise en marche de l'appareil</translation>
    </message>
    <message id="oq.LBLSubsubtitleturnappliance">
        <source>oq.LBLSubsubtitleturnappliance</source>
        <translation>Arrêt de l'appareil</translation>
    </message>
    <message id="oq.LBLSubsubtitletarefunction">
        <source>oq.LBLSubsubtitletarefunction</source>
        <translation>Fonction de tare</translation>
    </message>
    <message id="oq.LBLSubsubtitleprintfunction">
        <source>oq.LBLSubsubtitleprintfunction</source>
        <translation>Fonction d'impression</translation>
    </message>
    <message id="oq.LBLOqstep2testdescription">
        <source>oq.LBLOqstep2testdescription</source>
        <translation>  Ajustez la balance en interne ou avec un poids externe selon le mode d'emploi.</translation>
    </message>
    <message id="oq.LBLOqstep2acceptancecriterion">
        <source>oq.LBLOqstep2acceptancecriterion</source>
        <translation>  La balance a été ajustée sans message d'erreur.</translation>
    </message>
    <message id="oq.LBLOqstep3testdescription">
        <source>oq.LBLOqstep3testdescription</source>
        <translation>  Comparez la lisibilité, la plage de pesée, la pesée minimale et la reproductibilité de l'équipement avec ses spécifications et le certificat d'étalonnage.</translation>
    </message>
    <message id="oq.LBLOqstep3acceptancecriterion">
        <source>oq.LBLOqstep3acceptancecriterion</source>
        <translation>  Les valeurs métrologiques satisfont aux spécifications et aux exigences.</translation>
    </message>
    <message id="oq.LBLOqstep4testdescription">
        <source>oq.LBLOqstep4testdescription</source>
        <translation>  Listez les protocoles de test du test métrologique et vérifiez leur disponibilité.</translation>
    </message>
    <message id="oq.LBLOqstep4acceptancecriterion">
        <source>oq.LBLOqstep4acceptancecriterion</source>
        <translation>  Tous les protocoles de test sont disponibles.</translation>
    </message>
    <message id="oq.LBLOqstep5testdescription">
        <source>oq.LBLOqstep5testdescription</source>
        <translation>  À l'aide de la documentation technique, vérifiez que les principaux messages d'erreur sont correctement émis par l'équipement.</translation>
    </message>
    <message id="oq.LBLOqstep5acceptancecriterion">
        <source>oq.LBLOqstep5acceptancecriterion</source>
        <translation>  Les messages d'erreur s'affichent correctement.</translation>
    </message>
    <message id="oq.LBLOqstep6testdescription">
        <source>oq.LBLOqstep6testdescription</source>
        <translation>  Formez les utilisateurs à l'utilisation de l'équipement et enregistrez le formateur et les participants.</translation>
    </message>
    <message id="oq.LBLOqstep6acceptancecriterion">
        <source>oq.LBLOqstep6acceptancecriterion</source>
        <translation>  Les utilisateurs ont été formés et ont signé.</translation>
    </message>
    <message id="oq.LBLInternallyadjusted">
        <source>oq.LBLInternallyadjusted</source>
        <translation>Ajustée en interne</translation>
    </message>
    <message id="oq.LBLExternallyadjusted">
        <source>oq.LBLExternallyadjusted</source>
        <translation>Ajustée en externe</translation>
    </message>
    <message id="oq.LBLInstallationsite">
        <source>oq.LBLInstallationsite</source>
        <translation>Lieu d'installation (évolution de la température, …)</translation>
    </message>
    <message id="oq.LBLCheckweighing">
        <source>oq.LBLCheckweighing</source>
        <translation>Contrôle de la plage de pesée / reproductibilité</translation>
    </message>
    <message id="oq.LBLCalibrationcertificate">
        <source>oq.LBLCalibrationcertificate</source>
        <translation>Certificat d'étalonnage avec précision d'application selon DAkkS</translation>
    </message>
    <message id="oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload">
        <source>oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload</source>
        <translation>Placer une charge &gt; plage de pesée sur le plateau (surcharge max.)</translation>
    </message>
    <message id="oq.LBLRemoveweighingpanmaxunderload">
        <source>oq.LBLRemoveweighingpanmaxunderload</source>
        <translation>Retirer le plateau (sous-charge max.)</translation>
    </message>
    <message id="oq.LBLIsthefunctionalityingoodworkingconditionPopup">
        <source>oq.LBLIsthefunctionalityingoodworkingconditionPopup</source>
        <translation>La fonction est-elle en bon état de fonctionnement ?</translation>
    </message>
    <message id="oq.LBLOQDataSyncing">
        <source>oq.LBLOQDataSyncing</source>
        <translation>Synchronisation de la OQ...</translation>
    </message>
    <message id="pq.LBLPerformanceOfPQ1">
        <source>pq.LBLPerformanceOfPQ1</source>
        <translation>La réalisation de la PQ pour la balance / </translation>
    </message>
    <message id="pq.LBLPerformanceOfPQ2">
        <source>pq.LBLPerformanceOfPQ2</source>
        <translation> est requise</translation>
    </message>
    <message id="pq.LBLPleaseProvidePerformanceOfPQ">
        <source>pq.LBLPleaseProvidePerformanceOfPQ</source>
        <translation>Veuillez indiquer si la réalisation de la PQ pour la balance / le système de pesage est requise</translation>
    </message>
    <message id="pq.LBLBalanceWeighingIsOperationalPQ">
        <source>pq.LBLBalanceWeighingIsOperationalPQ</source>
        <translation>La balance / le système de pesage est opérationnel dans les conditions d'application actuelles</translation>
    </message>
    <message id="pq.LBLPleaseProvideBalanceWeighingIsOperationalPQ">
        <source>pq.LBLPleaseProvideBalanceWeighingIsOperationalPQ</source>
        <translation>Veuillez indiquer si la balance / le système de pesage est opérationnel dans les conditions d'application actuelles</translation>
    </message>
    <message id="pq.LBLPleaseProvideEquipmentMeetAll">
        <source>pq.LBLPleaseProvideEquipmentMeetAll</source>
        <translation>Veuillez indiquer si l'équipement satisfait à toutes les exigences définies dans la DQ</translation>
    </message>
    <message id="pq.LBLEquipmentMeetAll">
        <source>pq.LBLEquipmentMeetAll</source>
        <translation>L'équipement satisfait à toutes les exigences définies dans la DQ</translation>
    </message>
    <message id="pq.LBLBalanceWeighing">
        <source>pq.LBLBalanceWeighing</source>
        <translation>La balance / le système de pesage a été correctement installé, configuré et mis en service</translation>
    </message>
    <message id="pq.LBLPleaseProvideBalanceWeighing">
        <source>pq.LBLPleaseProvideBalanceWeighing</source>
        <translation>Veuillez indiquer si la balance / le système de pesage a été correctement installé, configuré et mis en service</translation>
    </message>
    <message id="pq.LBLEquipmentAreCarriedOutAccordingToTheTestSequence">
        <source>pq.LBLEquipmentAreCarriedOutAccordingToTheTestSequence</source>
        <translation>Les tests de l'équipement sont réalisés selon la séquence de test</translation>
    </message>
    <message id="pq.LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence">
        <source>pq.LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence</source>
        <translation>Veuillez indiquer si les tests de l'équipement sont réalisés selon la séquence de test</translation>
    </message>
    <message id="pq.LBLCustomisedStandardWork">
        <source>pq.LBLCustomisedStandardWork</source>
        <translation>Instruction de travail standard personnalisée</translation>
    </message>
    <message id="pq.LBLCustomisedInstruction">
        <source>pq.LBLCustomisedInstruction</source>
        <translation>Instruction personnalisée</translation>
    </message>
    <message id="pq.LBLAddSteps">
        <source>pq.LBLAddSteps</source>
        <translation>Ajouter une étape</translation>
    </message>
    <message id="pq.LBLTestConfirmationInterval">
        <source>pq.LBLTestConfirmationInterval</source>
        <translation>Intervalle de test / confirmation</translation>
    </message>
    <message id="pq.LBLPleaseProvideTestConfirmationInterval">
        <source>pq.LBLPleaseProvideTestConfirmationInterval</source>
        <translation>Veuillez indiquer l'intervalle de test / confirmation</translation>
    </message>
    <message id="pq.LBLFromDate">
        <source>pq.LBLFromDate</source>
        <translation>Date de début</translation>
    </message>
    <message id="pq.LBLToDate">
        <source>pq.LBLToDate</source>
        <translation>Date de fin</translation>
    </message>
    <message id="pq.LBLTestWeights">
        <source>pq.LBLTestWeights</source>
        <translation>Poids de contrôle</translation>
    </message>
    <message id="pq.LBLAddTestWeights">
        <source>pq.LBLAddTestWeights</source>
        <translation>Ajouter un poids de contrôle</translation>
    </message>
    <message id="pq.LBLStepTitle">
        <source>pq.LBLStepTitle</source>
        <translation>Titre de l'étape</translation>
    </message>
    <message id="pq.LBLDescriptionOnStep">
        <source>pq.LBLDescriptionOnStep</source>
        <translation>Description de l'étape</translation>
    </message>
    <message id="pq.LBLPleaseProvideDescriptionOnStep">
        <source>pq.LBLPleaseProvideDescriptionOnStep</source>
        <translation>Veuillez indiquer la description de l'étape</translation>
    </message>
    <message id="pq.LBLEnterTheStepTitle">
        <source>pq.LBLEnterTheStepTitle</source>
        <translation>Saisissez le titre de l'étape</translation>
    </message>
    <message id="pq.LBLPleaseProvideStepTitle">
        <source>pq.LBLPleaseProvideStepTitle</source>
        <translation>Veuillez indiquer le titre de l'étape</translation>
    </message>
    <message id="pq.LBLRating">
        <source>pq.LBLRating</source>
        <translation>Valeur nominale</translation>
    </message>
    <message id="pq.LBLEnterTheRating">
        <source>pq.LBLEnterTheRating</source>
        <translation>Saisissez la valeur nominale</translation>
    </message>
    <message id="pq.LBLPleaseProvideRating">
        <source>pq.LBLPleaseProvideRating</source>
        <translation>Veuillez indiquer la valeur nominale</translation>
    </message>
    <message id="pq.LBLWeightClass">
        <source>pq.LBLWeightClass</source>
        <translation>Classe de poids</translation>
    </message>
    <message id="pq.LBLEnterTheWeightClass">
        <source>pq.LBLEnterTheWeightClass</source>
        <translation>Saisissez la classe de poids</translation>
    </message>
    <message id="pq.LBLPleaseProvideWeightClass">
        <source>pq.LBLPleaseProvideWeightClass</source>
        <translation>Veuillez indiquer la classe de poids</translation>
    </message>
    <message id="pq.LBLErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Erreur maximale tolérée de la classe
de poids selon l'OIML R111</translation>
    </message>
    <message id="pq.LBLEnterTheErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLEnterTheErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Erreur maximale tolérée de la classe de poids selon l'OIML R111</translation>
    </message>
    <message id="pq.LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Veuillez indiquer l'erreur maximale tolérée de la classe de poids selon l'OIML R111</translation>
    </message>
    <message id="pq.LBLDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLDaaksCalibrationCertificateIssuedOn</source>
        <translation>Certificat d'étalonnage DAkkS
délivré le</translation>
    </message>
    <message id="pq.LBLEnterTheDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLEnterTheDaaksCalibrationCertificateIssuedOn</source>
        <translation>Saisissez la date de délivrance du certificat d'étalonnage DAkkS</translation>
    </message>
    <message id="pq.LBLPleaseProvideDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLPleaseProvideDaaksCalibrationCertificateIssuedOn</source>
        <translation>Veuillez indiquer la date de délivrance du certificat d'étalonnage DAkkS</translation>
    </message>
    <message id="pq.LBLMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Erreur d'affichage maximale
 admissible de la balance</translation>
    </message>
    <message id="pq.LBLEnterTheMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLEnterTheMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Saisissez l'erreur d'affichage maximale admissible de la balance</translation>
    </message>
    <message id="pq.LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Veuillez indiquer l'erreur d'affichage maximale admissible de la balance</translation>
    </message>
    <message id="pq.LBLSerialNumberTestSubstanceNumber">
        <source>pq.LBLSerialNumberTestSubstanceNumber</source>
        <translation>Numéro de série /
numéro de substance d'essai</translation>
    </message>
    <message id="pq.LBLEnterTheSerialNumberTestSubstanceNumber">
        <source>pq.LBLEnterTheSerialNumberTestSubstanceNumber</source>
        <translation>Saisissez le numéro de série / numéro de substance d'essai</translation>
    </message>
    <message id="pq.LBLPleaseProvideSerialNumberTestSubstanceNumber">
        <source>pq.LBLPleaseProvideSerialNumberTestSubstanceNumber</source>
        <translation>Veuillez indiquer le numéro de série / numéro de substance d'essai</translation>
    </message>
    <message id="pq.LBLAcceptanceofPQ">
        <source>pq.LBLAcceptanceofPQ</source>
        <translation>Acceptation de la PQ</translation>
    </message>
    <message id="pq.LBLAcceptanceofRC">
        <source>pq.LBLAcceptanceofRC</source>
        <translation>Acceptation du RC</translation>
    </message>
    <message id="pq.LBLRoutineChecksByUser">
        <source>pq.LBLRoutineChecksByUser</source>
        <translation>Contrôles de routine par l'utilisateur</translation>
    </message>
    <message id="pq.LBLEquipmentQualification">
        <source>pq.LBLEquipmentQualification</source>
        <translation>Qualification de l'équipement</translation>
    </message>
    <message id="pq.LBLBasicFunctions">
        <source>pq.LBLBasicFunctions</source>
        <translation>Fonctions de base</translation>
    </message>
    <message id="pq.LBLPerformanceQualification">
        <source>pq.LBLPerformanceQualification</source>
        <translation>Qualification de performance</translation>
    </message>
    <message id="pq.LBLSkipifnotapplicable">
        <source>pq.LBLSkipifnotapplicable</source>
        <translation>Ignorer si non applicable</translation>
    </message>
    <message id="pq.LBLGetStarted">
        <source>pq.LBLGetStarted</source>
        <translation>Commencer</translation>
    </message>
    <message id="pq.LBLPQstartedpopuptext">
        <source>pq.LBLPQstartedpopuptext</source>
        <translation>La PQ constitue la preuve documentée que la balance ou le système de pesage fonctionne comme prévu dans l'application choisie. Cela est garanti par un test de performance de l'équipement dans des conditions réelles en ce qui concerne l'environnement et les tâches. Si la balance ou le système de pesage doit « seulement » servir à peser, une PQ n'est pas nécessaire, car son aptitude à fonctionner a déjà été démontrée lors du test métrologique. La procédure de test est réalisée selon les spécifications du client.</translation>
    </message>
    <message id="pq.LBLCustom">
        <source>pq.LBLCustom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="pq.LBLPerformancequalificationsuccess1">
        <source>pq.LBLPerformancequalificationsuccess1</source>
        <translation>La qualification de performance a été</translation>
    </message>
    <message id="pq.LBLRoutinechecksuccess1">
        <source>pq.LBLRoutinechecksuccess1</source>
        <translation>La vérification de routine a été</translation>
    </message>
    <message id="pq.LBLPerformancequalificationsuccess2">
        <source>pq.LBLPerformancequalificationsuccess2</source>
        <translation>terminée avec succès</translation>
    </message>
    <message id="pq.LBLPleaseprovidecustomisedinstructions">
        <source>pq.LBLPleaseprovidecustomisedinstructions</source>
        <translation>Veuillez indiquer les instructions personnalisées</translation>
    </message>
    <message id="pq.LBLPerformancequalificationskipped1">
        <source>pq.LBLPerformancequalificationskipped1</source>
        <translation>La qualification de performance a été</translation>
    </message>
    <message id="pq.LBLPerformancequalificationskipped2">
        <source>pq.LBLPerformancequalificationskipped2</source>
        <translation>ignorée avec succès</translation>
    </message>
    <message id="pq.LBLRoutineintervalindays">
        <source>pq.LBLRoutineintervalindays</source>
        <translation>Intervalle de routine (en jours)</translation>
    </message>
    <message id="pq.LBLPleaseprovideinputforRoutineTestinterval">
        <source>pq.LBLPleaseprovideinputforRoutineTestinterval</source>
        <translation>Veuillez indiquer l'intervalle du contrôle de routine</translation>
    </message>
    <message id="pq.LBLErrorLimitOfWeightClassAsPerOIMLPopup">
        <source>pq.LBLErrorLimitOfWeightClassAsPerOIMLPopup</source>
        <translation>Erreur maximale tolérée de la classe de poids selon l'OIML R111</translation>
    </message>
    <message id="pq.LBLDaaksCalibrationCertificateIssuedOnPopup">
        <source>pq.LBLDaaksCalibrationCertificateIssuedOnPopup</source>
        <translation>Certificat d'étalonnage DAkkS délivré le</translation>
    </message>
    <message id="pq.LBLMaxAdmissibleReadOutErrorOfBalancePopup">
        <source>pq.LBLMaxAdmissibleReadOutErrorOfBalancePopup</source>
        <translation>Erreur d'affichage maximale admissible de la balance</translation>
    </message>
    <message id="pq.LBLSerialNumberTestSubstanceNumberPopup">
        <source>pq.LBLSerialNumberTestSubstanceNumberPopup</source>
        <translation>Numéro de série / numéro de substance d'essai</translation>
    </message>
    <message id="pq.LBLWeightClassPopup">
        <source>pq.LBLWeightClassPopup</source>
        <translation>Classe de poids</translation>
    </message>
    <message id="pq.LBLPQDataSyncing">
        <source>pq.LBLPQDataSyncing</source>
        <translation>Synchronisation de la PQ...</translation>
    </message>
    <message id="pq.LBLRCDataSyncing">
        <source>pq.LBLRCDataSyncing</source>
        <translation>Synchronisation du RC...</translation>
    </message>
    <message id="pq.LBLPleaseProvideTheDescription">
        <source>pq.LBLPleaseProvideTheDescription</source>
        <translation>Veuillez indiquer la description</translation>
    </message>
    <message id="qr.LBLQualificationName">
        <source>qr.LBLQualificationName</source>
        <translation>Qualification</translation>
    </message>
    <message id="qr.LBLReviewedandpassed">
        <source>qr.LBLReviewedandpassed</source>
        <translation>Effectué par</translation>
    </message>
    <message id="qr.LBLQualificationreportsuccess1">
        <source>qr.LBLQualificationreportsuccess1</source>
        <translation>La qualification de base a été</translation>
    </message>
    <message id="qr.LBLQualificationreportsuccess2">
        <source>qr.LBLQualificationreportsuccess2</source>
        <translation>terminée avec succès</translation>
    </message>
    <message id="qr.LBLSchedulemaintenancequalification">
        <source>qr.LBLSchedulemaintenancequalification</source>
        <translation>Planifier la qualification de maintenance</translation>
    </message>
    <message id="qr.LBLEntertheinterval">
        <source>qr.LBLEntertheinterval</source>
        <translation>Saisissez l'intervalle</translation>
    </message>
    <message id="qr.ERRthreedigit">
        <source>qr.ERRthreedigit</source>
        <translation>La valeur doit comporter au maximum trois chiffres</translation>
    </message>
    <message id="qr.LBLPromptmessage">
        <source>qr.LBLPromptmessage</source>
        <translation>Message de rappel</translation>
    </message>
    <message id="qr.LBLReminderoccursbefore">
        <source>qr.LBLReminderoccursbefore</source>
        <translation>Rappel effectué avant (en jours)</translation>
    </message>
    <message id="qr.LBLEnterthereminderdays">
        <source>qr.LBLEnterthereminderdays</source>
        <translation>Saisissez le nombre de jours</translation>
    </message>
    <message id="qr.LBLFinaLDataSyncing">
        <source>qr.LBLFinaLDataSyncing</source>
        <translation>Synchronisation finale...</translation>
    </message>
    <message id="qr.LBLMaintenanceDue">
        <source>qr.LBLMaintenanceDue</source>
        <translation>Maintenance à échéance</translation>
    </message>
    <message id="rq.LBLRepairqualification">
        <source>rq.LBLRepairqualification</source>
        <translation>Qualification de réparation</translation>
    </message>
    <message id="rq.LBLPerformrepairqualification">
        <source>rq.LBLPerformrepairqualification</source>
        <translation>Effectuer une qualification de réparation</translation>
    </message>
    <message id="rq.LBLDateoffailuredetection">
        <source>rq.LBLDateoffailuredetection</source>
        <translation>Date de détection de la défaillance</translation>
    </message>
    <message id="rq.LBLEquipmentdecommisioned">
        <source>rq.LBLEquipmentdecommisioned</source>
        <translation>Équipement mis hors service</translation>
    </message>
    <message id="rq.LBLFailuredetectedby">
        <source>rq.LBLFailuredetectedby</source>
        <translation>Défaillance détectée par</translation>
    </message>
    <message id="rq.LBLEnterthenamewhodetectedthefailure">
        <source>rq.LBLEnterthenamewhodetectedthefailure</source>
        <translation>Saisissez qui a détecté la défaillance</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforDateoffailuredetection">
        <source>rq.LBLPleaseprovideinputforDateoffailuredetection</source>
        <translation>Veuillez indiquer la date de détection de la défaillance</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforequipmentdecommissioned">
        <source>rq.LBLPleaseprovideinputforequipmentdecommissioned</source>
        <translation>Veuillez indiquer si l'équipement a été mis hors service</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforFailuredetectedby">
        <source>rq.LBLPleaseprovideinputforFailuredetectedby</source>
        <translation>Veuillez indiquer qui a détecté la défaillance</translation>
    </message>
    <message id="rq.LBLAddfaultdetection">
        <source>rq.LBLAddfaultdetection</source>
        <translation>Ajouter une détection de défaillance</translation>
    </message>
    <message id="rq.LBLDateoffinaldecommissioning">
        <source>rq.LBLDateoffinaldecommissioning</source>
        <translation>Date de la mise hors service définitive</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputfordateoffinaldecommissioning">
        <source>rq.LBLPleaseprovideinputfordateoffinaldecommissioning</source>
        <translation>Veuillez indiquer la date de la mise hors service définitive</translation>
    </message>
    <message id="rq.LBLEquipmentwasscrappedproperly">
        <source>rq.LBLEquipmentwasscrappedproperly</source>
        <translation>L'équipement a été mis au rebut correctement</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforEquipmentwasscrappedproperly">
        <source>rq.LBLPleaseprovideinputforEquipmentwasscrappedproperly</source>
        <translation>Veuillez indiquer si l'équipement a été mis au rebut correctement</translation>
    </message>
    <message id="rq.LBLResponsibleperson">
        <source>rq.LBLResponsibleperson</source>
        <translation>Personne responsable</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforresponsibleperson">
        <source>rq.LBLPleaseprovideinputforresponsibleperson</source>
        <translation>Veuillez indiquer la personne responsable</translation>
    </message>
    <message id="rq.LBLEnterthenamewhoisresponsible">
        <source>rq.LBLEnterthenamewhoisresponsible</source>
        <translation>Saisissez le nom de la personne responsable</translation>
    </message>
    <message id="rq.LBLAcceptanceofRQ">
        <source>rq.LBLAcceptanceofRQ</source>
        <translation>Acceptation de la RQ</translation>
    </message>
    <message id="rq.LBLFinaldecommissioningofbalanceweighingsystem">
        <source>rq.LBLFinaldecommissioningofbalanceweighingsystem</source>
        <translation>Mise hors service définitive de la balance / du système de pesage</translation>
    </message>
    <message id="rq.LBLProtocolsoffailuresandrepairs">
        <source>rq.LBLProtocolsoffailuresandrepairs</source>
        <translation>Protocoles des défaillances et réparations</translation>
    </message>
    <message id="rq.LBLEquipmentwasrepaired">
        <source>rq.LBLEquipmentwasrepaired</source>
        <translation>L'équipement a été réparé</translation>
    </message>
    <message id="rq.LBLDateofrepair">
        <source>rq.LBLDateofrepair</source>
        <translation>Date de réparation</translation>
    </message>
    <message id="rq.LBLPleaseprovideequipmentwasrepaired">
        <source>rq.LBLPleaseprovideequipmentwasrepaired</source>
        <translation>Veuillez indiquer si l'équipement a été réparé</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforDateofRepair">
        <source>rq.LBLPleaseprovideinputforDateofRepair</source>
        <translation>Veuillez indiquer la date de réparation</translation>
    </message>
    <message id="rq.LBLRQDataSyncing">
        <source>rq.LBLRQDataSyncing</source>
        <translation>Synchronisation de la RQ...</translation>
    </message>
</context>
</TS>
