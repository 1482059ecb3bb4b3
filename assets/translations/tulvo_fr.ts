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
        <translation>Saisissez le numéro du journal de bord précédent</translation>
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
    <message id="dashboard.LBLUnreadableOfflineLogbooks">
        <source>dashboard.LBLUnreadableOfflineLogbooks</source>
        <translation>Journaux de bord enregistrés hors ligne illisibles et non affichés : %1</translation>
    </message>
</context>
</TS>
