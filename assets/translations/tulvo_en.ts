<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="LBLExit">
        <source>LBLExit</source>
        <translation>Exit</translation>
    </message>
    <message id="LBLBack">
        <source>LBLBack</source>
        <translation>Back</translation>
    </message>
    <message id="LBLSaveforlater">
        <source>LBLSaveforlater</source>
        <translation>Save as draft</translation>
    </message>
    <message id="LBLSaveandnext">
        <source>LBLSaveandnext</source>
        <translation>Save &amp; continue</translation>
    </message>
    <message id="LBLNext">
        <source>LBLNext</source>
        <translation>Next</translation>
    </message>
    <message id="LBLWelcometo">
        <source>LBLWelcometo</source>
        <translation>Welcome to </translation>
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
        <translation>Powered by </translation>
    </message>
    <message id="LBLSave">
        <source>LBLSave</source>
        <translation>Save</translation>
    </message>
    <message id="LBLClear">
        <source>LBLClear</source>
        <translation>Clear</translation>
    </message>
    <message id="LBLPencolor">
        <source>LBLPencolor</source>
        <translation>Pen color</translation>
    </message>
    <message id="LBLSignpadtitle">
        <source>LBLSignpadtitle</source>
        <translation>Signature pad</translation>
    </message>
    <message id="LBLSignaturebutton">
        <source>LBLSignaturebutton</source>
        <translation>Sign</translation>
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
        <translation>Logbook</translation>
    </message>
    <message id="LBLDatabase">
        <source>LBLDatabase</source>
        <translation>Database</translation>
    </message>
    <message id="LBLSettings">
        <source>LBLSettings</source>
        <translation>Settings</translation>
    </message>
    <message id="LBLLogin">
        <source>LBLLogin</source>
        <translation>Login</translation>
    </message>
    <message id="LBLLogout">
        <source>LBLLogout</source>
        <translation>Logout</translation>
    </message>
    <message id="LBLNewqualification">
        <source>LBLNewqualification</source>
        <translation>Qualification process</translation>
    </message>
    <message id="LBLProceed">
        <source>LBLProceed</source>
        <translation>Proceed</translation>
    </message>
    <message id="LBLSuccess">
        <source>LBLSuccess</source>
        <translation>Success!</translation>
    </message>
    <message id="LBLAlert">
        <source>LBLAlert</source>
        <translation>Alert!</translation>
    </message>
    <message id="LBLGeneratepdf">
        <source>LBLGeneratepdf</source>
        <translation>Generate PDF</translation>
    </message>
    <message id="LBLCreatelogbooksucces1">
        <source>LBLCreatelogbooksucces1</source>
        <translation>Logbook </translation>
    </message>
    <message id="LBLCreatelogbooksucces2">
        <source>LBLCreatelogbooksucces2</source>
        <translation> has been activated</translation>
    </message>
    <message id="LBLCreatelogbooksucces3">
        <source>LBLCreatelogbooksucces3</source>
        <translation>and is ready for the qualification</translation>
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
        <translation>The process has not been saved,</translation>
    </message>
    <message id="LBLExitconfirmation2">
        <source>LBLExitconfirmation2</source>
        <translation>would you like to exit.</translation>
    </message>
    <message id="LBLReviewerssignatureforinstallationqualification">
        <source>LBLReviewerssignatureforinstallationqualification</source>
        <translation>Reviewer's signature for installation qualification</translation>
    </message>
    <message id="LBLReviewersfirstname">
        <source>LBLReviewersfirstname</source>
        <translation>Reviewer's first name</translation>
    </message>
    <message id="LBLEnterthereviewersfirstname">
        <source>LBLEnterthereviewersfirstname</source>
        <translation>Enter the reviewer's first name</translation>
    </message>
    <message id="LBLReviewerslastname">
        <source>LBLReviewerslastname</source>
        <translation>Reviewer's last name</translation>
    </message>
    <message id="LBLEnterthereviewerslastname">
        <source>LBLEnterthereviewerslastname</source>
        <translation>Enter the reviewer's last name</translation>
    </message>
    <message id="LBLDesignation">
        <source>LBLDesignation</source>
        <translation>Designation</translation>
    </message>
    <message id="LBLEnterthedesignationofthereviewer">
        <source>LBLEnterthedesignationofthereviewer</source>
        <translation>Enter the designation of the reviewer</translation>
    </message>
    <message id="LBLSignhere">
        <source>LBLSignhere</source>
        <translation>Sign here</translation>
    </message>
    <message id="LBLSignature">
        <source>LBLSignature</source>
        <translation>Signature</translation>
    </message>
    <message id="LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures">
        <source>LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures</source>
        <translation>By signing this document with an electronic signature, I agree that such
signature will be as valid as handwritten signatures</translation>
    </message>
    <message id="LBLCancel">
        <source>LBLCancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="LBLSubmit">
        <source>LBLSubmit</source>
        <translation>Submit</translation>
    </message>
    <message id="LBLDone">
        <source>LBLDone</source>
        <translation>Done</translation>
    </message>
    <message id="LBLYes">
        <source>LBLYes</source>
        <translation>Yes</translation>
    </message>
    <message id="LBLNo">
        <source>LBLNo</source>
        <translation>No</translation>
    </message>
    <message id="LBLNA">
        <source>LBLNA</source>
        <translation>N/A</translation>
    </message>
    <message id="LBLWithreservations">
        <source>LBLWithreservations</source>
        <translation>With reservations</translation>
    </message>
    <message id="LBLStable">
        <source>LBLStable</source>
        <translation>Stable</translation>
    </message>
    <message id="LBLVerystable">
        <source>LBLVerystable</source>
        <translation>Very stable</translation>
    </message>
    <message id="LBLUnstable">
        <source>LBLUnstable</source>
        <translation>Unstable</translation>
    </message>
    <message id="LBLVeryunstable">
        <source>LBLVeryunstable</source>
        <translation>Very unstable</translation>
    </message>
    <message id="LBLCreatedby">
        <source>LBLCreatedby</source>
        <translation>Created by</translation>
    </message>
    <message id="LBLEnterweighingrange">
        <source>LBLEnterweighingrange</source>
        <translation>Enter weighing range</translation>
    </message>
    <message id="ERREnterweighingrange">
        <source>ERREnterweighingrange</source>
        <translation>Enter weighing range</translation>
    </message>
    <message id="LBLDaily">
        <source>LBLDaily</source>
        <translation>Daily</translation>
    </message>
    <message id="LBLWeekly">
        <source>LBLWeekly</source>
        <translation>Weekly</translation>
    </message>
    <message id="LBLMonthly">
        <source>LBLMonthly</source>
        <translation>Monthly</translation>
    </message>
    <message id="LBLYearly">
        <source>LBLYearly</source>
        <translation>Yearly</translation>
    </message>
    <message id="LBLDatahasbeensavedsuccessfully">
        <source>LBLDatahasbeensavedsuccessfully</source>
        <translation>Data has been saved successfully</translation>
    </message>
    <message id="LBLPleaseprovideinputfortherequiredfields">
        <source>LBLPleaseprovideinputfortherequiredfields</source>
        <translation>Please provide input for the required fields</translation>
    </message>
    <message id="LBLEdit">
        <source>LBLEdit</source>
        <translation>Edit</translation>
    </message>
    <message id="LBLDelete">
        <source>LBLDelete</source>
        <translation>Delete</translation>
    </message>
    <message id="LBLView">
        <source>LBLView</source>
        <translation>View</translation>
    </message>
    <message id="LBLDate">
        <source>LBLDate</source>
        <translation>Date</translation>
    </message>
    <message id="LBLCreateddate">
        <source>LBLCreateddate</source>
        <translation>Created date</translation>
    </message>
    <message id="LBLQualificationofficer">
        <source>LBLQualificationofficer</source>
        <translation>Qualification officer</translation>
    </message>
    <message id="LBLCustomer">
        <source>LBLCustomer</source>
        <translation>Customer</translation>
    </message>
    <message id="LBLParagraph">
        <source>LBLParagraph</source>
        <translation>Paragraph/page</translation>
    </message>
    <message id="LBLEnterPage">
        <source>LBLEnterPage</source>
        <translation>Enter paragraph/page</translation>
    </message>
    <message id="ERREnterpage">
        <source>ERREnterpage</source>
        <translation>Please enter the Paragraph/page</translation>
    </message>
    <message id="LBLDeviationeliminated">
        <source>LBLDeviationeliminated</source>
        <translation>Deviation eliminated</translation>
    </message>
    <message id="ERREnterdeviationeliminated">
        <source>ERREnterdeviationeliminated</source>
        <translation>Please provide the input for deviation eliminated</translation>
    </message>
    <message id="LBLCustomerconfirm">
        <source>LBLCustomerconfirm</source>
        <translation>Customer confirmation</translation>
    </message>
    <message id="ERRCustomerconfirm">
        <source>ERRCustomerconfirm</source>
        <translation>Please provide the input for resolving the deviation</translation>
    </message>
    <message id="LBLResolvedby">
        <source>LBLResolvedby</source>
        <translation>Resolved by</translation>
    </message>
    <message id="ERREnterresolvedby">
        <source>ERREnterresolvedby</source>
        <translation>Please provide the input for resolved by</translation>
    </message>
    <message id="LBLHelpinfo">
        <source>LBLHelpinfo</source>
        <translation>Help info</translation>
    </message>
    <message id="LBLMaximize">
        <source>LBLMaximize</source>
        <translation>Maximize</translation>
    </message>
    <message id="LBLMinimize">
        <source>LBLMinimize</source>
        <translation>Minimize</translation>
    </message>
    <message id="LBLNomqrecords">
        <source>LBLNomqrecords</source>
        <translation>No maintainance qualification have been performed yet</translation>
    </message>
    <message id="LBLNorqrecords">
        <source>LBLNorqrecords</source>
        <translation>No repair qualification have been performed yet</translation>
    </message>
    <message id="ERREntertesttitle">
        <source>ERREntertesttitle</source>
        <translation>Please provide the input for test title</translation>
    </message>
    <message id="ERREnterperformancestate">
        <source>ERREnterperformancestate</source>
        <translation>Please provide the input for performance state</translation>
    </message>
    <message id="ERREntercalibratecertificatenum">
        <source>ERREntercalibratecertificatenum</source>
        <translation>Please provide the input for calibration certificate number</translation>
    </message>
    <message id="LBLAddmetrologicaltest">
        <source>LBLAddmetrologicaltest</source>
        <translation>Add metrological test</translation>
    </message>
    <message id="LBLStatus">
        <source>LBLStatus</source>
        <translation>Status</translation>
    </message>
    <message id="LBLPleaseprovidecertficate">
        <source>LBLPleaseprovidecertficate</source>
        <translation>Please upload USP &amp; DAkkS certificate</translation>
    </message>
    <message id="LBLTestdescription">
        <source>LBLTestdescription</source>
        <translation>Test description</translation>
    </message>
    <message id="LBLAcceptancecriterion">
        <source>LBLAcceptancecriterion</source>
        <translation>Acceptance criterion</translation>
    </message>
    <message id="LBLMinimuminitialweight">
        <source>LBLMinimuminitialweight</source>
        <translation>Minimum initial weight</translation>
    </message>
    <message id="LBLDAkkScalibrationcertificateissued">
        <source>LBLDAkkScalibrationcertificateissued</source>
        <translation>DAkkS calibration certificate issued</translation>
    </message>
    <message id="LBLMeasuringdetermined">
        <source>LBLMeasuringdetermined</source>
        <translation>Measurement uncertainty determined</translation>
    </message>
    <message id="LBLTracebilityofbalance">
        <source>LBLTracebilityofbalance</source>
        <translation>Traceability of the balance</translation>
    </message>
    <message id="LBLAppliesmeasuringdetermined">
        <source>LBLAppliesmeasuringdetermined</source>
        <translation>Applies: measurement uncertainty determined</translation>
    </message>
    <message id="LBLAppliestracebilityofbalance">
        <source>LBLAppliestracebilityofbalance</source>
        <translation>Applies: traceability of the balance</translation>
    </message>
    <message id="LBLRegister">
        <source>LBLRegister</source>
        <translation>Register</translation>
    </message>
    <message id="LBLClicktosave">
        <source>LBLClicktosave</source>
        <translation>Click here to save the edited changes</translation>
    </message>
    <message id="LBLClicktoedit">
        <source>LBLClicktoedit</source>
        <translation>Click here to edit the field</translation>
    </message>
    <message id="LBLClicktosee">
        <source>LBLClicktosee</source>
        <translation>Click here to see transaction details</translation>
    </message>
    <message id="LBLAddcomments">
        <source>LBLAddcomments</source>
        <translation>Add comments</translation>
    </message>
    <message id="Entercomments">
        <source>Entercomments</source>
        <translation>Enter comments</translation>
    </message>
    <message id="LBLComments">
        <source>LBLComments</source>
        <translation>Comments</translation>
    </message>
    <message id="ERREntercomments">
        <source>ERREntercomments</source>
        <translation>Please provide input for the comments</translation>
    </message>
    <message id="LBLSwitchtoeditmode">
        <source>LBLSwitchtoeditmode</source>
        <translation>Switch to edit mode</translation>
    </message>
    <message id="LBLSwitchtoviewmode">
        <source>LBLSwitchtoviewmode</source>
        <translation>Switch to view mode</translation>
    </message>
    <message id="LBLActions">
        <source>LBLActions</source>
        <translation>Actions</translation>
    </message>
    <message id="LBLDatepattern">
        <source>LBLDatepattern</source>
        <translation>DD-MM-YYYY</translation>
    </message>
    <message id="LBLLoading">
        <source>LBLLoading</source>
        <translation>Loading...</translation>
    </message>
    <message id="LBLCLearall">
        <source>LBLCLearall</source>
        <translation>Clear all</translation>
    </message>
    <message id="LBLGeneratelogbook">
        <source>LBLGeneratelogbook</source>
        <translation>Generate logbook</translation>
    </message>
    <message id="LBLLanguage">
        <source>LBLLanguage</source>
        <translation>Language</translation>
    </message>
    <message id="LBLQualificationstatus">
        <source>LBLQualificationstatus</source>
        <translation>Qualification status</translation>
    </message>
    <message id="LBLThisisrequiredfield">
        <source>LBLThisisrequiredfield</source>
        <translation>This is required field</translation>
    </message>
    <message id="LBLProceedonline">
        <source>LBLProceedonline</source>
        <translation>Proceed Online</translation>
    </message>
    <message id="LBLProceedoffline">
        <source>LBLProceedoffline</source>
        <translation>Proceed Offline</translation>
    </message>
    <message id="LBLMode">
        <source>LBLMode</source>
        <translation>Mode</translation>
    </message>
    <message id="LBLSynclogbook">
        <source>LBLSynclogbook</source>
        <translation>Sync logbook</translation>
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
        <translation>Application mode</translation>
    </message>
    <message id="ERREnteremailid">
        <source>ERREnteremailid</source>
        <translation>Please provide input for the email address</translation>
    </message>
    <message id="LBLNointernet">
        <source>LBLNointernet</source>
        <translation>No internet available</translation>
    </message>
    <message id="LBLDatahasbeensync">
        <source>LBLDatahasbeensync</source>
        <translation>Data has been sync</translation>
    </message>
    <message id="LBLToThedatabase">
        <source>LBLToThedatabase</source>
        <translation>to the database</translation>
    </message>
    <message id="LBLPleaseConnectToTheInternetToSync">
        <source>LBLPleaseConnectToTheInternetToSync</source>
        <translation>please connect to the internet to sync</translation>
    </message>
    <message id="LBLSwitchToOnlineMode">
        <source>LBLSwitchToOnlineMode</source>
        <translation>Switch to online mode</translation>
    </message>
    <message id="LBLSwitchToOfflineMode">
        <source>LBLSwitchToOfflineMode</source>
        <translation>Switch to offline mode</translation>
    </message>
    <message id="LBLEditMode">
        <source>LBLEditMode</source>
        <translation>Edit mode</translation>
    </message>
    <message id="LBLNewValue">
        <source>LBLNewValue</source>
        <translation>New value : </translation>
    </message>
    <message id="LBLOldValue">
        <source>LBLOldValue</source>
        <translation>Old value : </translation>
    </message>
    <message id="LBLEditComments">
        <source>LBLEditComments</source>
        <translation>Comments : </translation>
    </message>
    <message id="LBLNone">
        <source>LBLNone</source>
        <translation>None</translation>
    </message>
    <message id="LBLDataHasBeenChangedSuccessfully">
        <source>LBLDataHasBeenChangedSuccessfully</source>
        <translation>Data has been changed successfully</translation>
    </message>
    <message id="LBLErrorwhileChangingTheData">
        <source>LBLErrorwhileChangingTheData</source>
        <translation>Error while changing the data</translation>
    </message>
    <message id="LBLPleaseConnectToTheInternetToLogin">
        <source>LBLPleaseConnectToTheInternetToLogin</source>
        <translation>please connect to the internet to login</translation>
    </message>
    <message id="LBLSomethingWentWrongPleaseContactTheAdministrator">
        <source>LBLSomethingWentWrongPleaseContactTheAdministrator</source>
        <translation>Something went wrong!. Please contact the administrator</translation>
    </message>
    <message id="LBLSystemInternalError">
        <source>LBLSystemInternalError</source>
        <translation>System internal error, please retry or contact admin</translation>
    </message>
    <message id="LBLInvalidDateFormat">
        <source>LBLInvalidDateFormat</source>
        <translation>Invalid date format(DD-MM-YYYY)</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDate</source>
        <translation>Please enter current date or future date</translation>
    </message>
    <message id="LBLPleaseEnterTheCurrentDateOrPreviousDate">
        <source>LBLPleaseEnterTheCurrentDateOrPreviousDate</source>
        <translation>Please enter the current date or previous date</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate</source>
        <translation>Please enter current date or future date within one year from the current date</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate</source>
        <translation>Please enter current date or future date within five years from the current date</translation>
    </message>
    <message id="LBLEnterTheDescription">
        <source>LBLEnterTheDescription</source>
        <translation>Enter the description</translation>
    </message>
    <message id="LBLDescription">
        <source>LBLDescription</source>
        <translation>Description</translation>
    </message>
    <message id="LBLViewsamplelogbook">
        <source>LBLViewsamplelogbook</source>
        <translation>View sample logbook</translation>
    </message>
    <message id="LBLAllowtheusertoviewsamplelogbook">
        <source>LBLAllowtheusertoviewsamplelogbook</source>
        <translation>Allow the user to view sample logbook</translation>
    </message>
    <message id="LBLNosamplelogbookavailable">
        <source>LBLNosamplelogbookavailable</source>
        <translation>Sample Logbook is not available </translation>
    </message>
    <message id="LBLBasicqualificationsync">
        <source>LBLBasicqualificationsync</source>
        <translation>Basic qualification sync</translation>
    </message>
    <message id="LBLMaintenancequalificationsync">
        <source>LBLMaintenancequalificationsync</source>
        <translation>Maintainenance qualification sync</translation>
    </message>
    <message id="LBLRepairqualificationsync">
        <source>LBLRepairqualificationsync</source>
        <translation>Repair qualification sync</translation>
    </message>
    <message id="LBLInternetConnectedsuccessfully">
        <source>LBLInternetConnectedsuccessfully</source>
        <translation>Internet connected successfully</translation>
    </message>
    <message id="LBLNoInternetConnectionAvailable">
        <source>LBLNoInternetConnectionAvailable</source>
        <translation>No internet connection available</translation>
    </message>
    <message id="LBLErrorduringcommunication">
        <source>LBLErrorduringcommunication</source>
        <translation>Error during communication</translation>
    </message>
    <message id="LBLSomethingwentwrong">
        <source>LBLSomethingwentwrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message id="LBLPleaseloginagain">
        <source>LBLPleaseloginagain</source>
        <translation>please login again</translation>
    </message>
    <message id="LBLInformation">
        <source>LBLInformation</source>
        <translation>Information</translation>
    </message>
    <message id="LBLDataBackupInfoMessage">
        <source>LBLDataBackupInfoMessage</source>
        <translation>The unsaved data of this step has been restored</translation>
    </message>
    <message id="LBLSessionExpired">
        <source>LBLSessionExpired</source>
        <translation>Session expired</translation>
    </message>
    <message id="LBLSessionExpiredLoginAgain">
        <source>LBLSessionExpiredLoginAgain</source>
        <translation>Your session has expired, please login again to continue</translation>
    </message>
    <message id="LBLPdfCannotBeShown">
        <source>LBLPdfCannotBeShown</source>
        <translation>The document cannot be shown: it is damaged or not a PDF file.</translation>
    </message>
    <message id="LBLDiskFull">
        <source>LBLDiskFull</source>
        <translation>The disk is full: the data could not be saved. Please free some space on the disk and try again.</translation>
    </message>
    <message id="LBLServerCertificateNotTrusted">
        <source>LBLServerCertificateNotTrusted</source>
        <translation>The server's certificate is not trusted: the connection was refused and nothing was sent. Please contact your administrator.</translation>
    </message>
    <message id="LBLFileSavedNoProgramToOpen">
        <source>LBLFileSavedNoProgramToOpen</source>
        <translation>The file was saved as %1, but no program on this computer could open it.</translation>
    </message>
    <message id="LBLFileTooLargeToAttach">
        <source>LBLFileTooLargeToAttach</source>
        <translation>The file %1 is larger than %2 MB and cannot be attached.</translation>
    </message>
    <message id="LBLLocalDataKeyMissing">
        <source>LBLLocalDataKeyMissing</source>
        <translation>The offline data on this computer cannot be read: its key is missing from the secure store.</translation>
    </message>
    <message id="LBLLocalDataKeyMissingDetail">
        <source>LBLLocalDataKeyMissingDetail</source>
        <translation>Nothing has been changed or deleted. You can go on working online; offline work is available again once the key is restored.</translation>
    </message>
    <message id="LBLProgramNotLoaded">
        <source>LBLProgramNotLoaded</source>
        <translation>Tulvo could not be loaded completely: %1</translation>
    </message>
    <message id="LBLNotavailableyet">
        <source>LBLNotavailableyet</source>
        <translation>This qualification is not available yet</translation>
    </message>
    <message id="LBLProgramAlreadyRunning">
        <source>LBLProgramAlreadyRunning</source>
        <translation>Tulvo is already running for this user. Use the open window.</translation>
    </message>
    <message id="LBLSyncNotAccepted">
        <source>LBLSyncNotAccepted</source>
        <translation>The server did not accept this upload.</translation>
    </message>
    <message id="LogBook.LBLCreatenewqualification">
        <source>LogBook.LBLCreatenewqualification</source>
        <translation>Create new qualification</translation>
    </message>
    <message id="LogBook.LBLLogbookstart">
        <source>LogBook.LBLLogbookstart</source>
        <translation>Logbook start</translation>
    </message>
    <message id="LogBook.LBLDocumentinformation">
        <source>LogBook.LBLDocumentinformation</source>
        <translation>Document information</translation>
    </message>
    <message id="LogBook.LBLEquipmentmanufacturername">
        <source>LogBook.LBLEquipmentmanufacturername</source>
        <translation>Equipment manufacturer name</translation>
    </message>
    <message id="LogBook.LBLEnterEquipmentmanufacturername">
        <source>LogBook.LBLEnterEquipmentmanufacturername</source>
        <translation>Enter equipment manufacturer name</translation>
    </message>
    <message id="LogBook.ERREnterequipmentmanufacturername">
        <source>LogBook.ERREnterequipmentmanufacturername</source>
        <translation>Please provide input for the manufacturer's name</translation>
    </message>
    <message id="LogBook.LBLEquipmenttype">
        <source>LogBook.LBLEquipmenttype</source>
        <translation>Equipment type</translation>
    </message>
    <message id="LogBook.LBLEnterEquipmenttype">
        <source>LogBook.LBLEnterEquipmenttype</source>
        <translation>Enter equipment type</translation>
    </message>
    <message id="LogBook.ERREnterequipmenttype">
        <source>LogBook.ERREnterequipmenttype</source>
        <translation>Please provide input for the equipment type</translation>
    </message>
    <message id="LogBook.LBLModel">
        <source>LogBook.LBLModel</source>
        <translation>Model</translation>
    </message>
    <message id="LogBook.LBLEnterModel">
        <source>LogBook.LBLEnterModel</source>
        <translation>Enter model</translation>
    </message>
    <message id="LogBook.ERREnterModel">
        <source>LogBook.ERREnterModel</source>
        <translation>Please provide input for the model</translation>
    </message>
    <message id="LogBook.LBLEquipmentserialnumber">
        <source>LogBook.LBLEquipmentserialnumber</source>
        <translation>Equipment serial number</translation>
    </message>
    <message id="LogBook.LBLEnterequipmentserialnumber">
        <source>LogBook.LBLEnterequipmentserialnumber</source>
        <translation>Enter equipment serial number</translation>
    </message>
    <message id="LogBook.ERREnterequipmentserialnumber">
        <source>LogBook.ERREnterequipmentserialnumber</source>
        <translation>Please provide input for the equipment serial number</translation>
    </message>
    <message id="LogBook.LBLInventorynumber">
        <source>LogBook.LBLInventorynumber</source>
        <translation>Inventory number</translation>
    </message>
    <message id="LogBook.LBLEnterInventorynumber">
        <source>LogBook.LBLEnterInventorynumber</source>
        <translation>Enter inventory number</translation>
    </message>
    <message id="LogBook.ERREnterinventorynumber">
        <source>LogBook.ERREnterinventorynumber</source>
        <translation>Please provide input for the inventory number</translation>
    </message>
    <message id="LogBook.LBLCompanyname">
        <source>LogBook.LBLCompanyname</source>
        <translation>Company name</translation>
    </message>
    <message id="LogBook.LBLEnterCompanyname">
        <source>LogBook.LBLEnterCompanyname</source>
        <translation>Enter company name</translation>
    </message>
    <message id="LogBook.ERREntercompanyname">
        <source>LogBook.ERREntercompanyname</source>
        <translation>Please provide input for the company name</translation>
    </message>
    <message id="LogBook.LBLCompanyemailid">
        <source>LogBook.LBLCompanyemailid</source>
        <translation>Company email address</translation>
    </message>
    <message id="LogBook.LBLEnterCompanyemailid">
        <source>LogBook.LBLEnterCompanyemailid</source>
        <translation>Enter company email address</translation>
    </message>
    <message id="LogBook.ERREntercompanyemailid">
        <source>LogBook.ERREntercompanyemailid</source>
        <translation>Please provide input for the company email address</translation>
    </message>
    <message id="LogBook.ERRInvalidemail">
        <source>LogBook.ERRInvalidemail</source>
        <translation>Please enter valid email</translation>
    </message>
    <message id="LogBook.LBLForerunnerlogbooknumber">
        <source>LogBook.LBLForerunnerlogbooknumber</source>
        <translation>Forerunner logbook number</translation>
    </message>
    <message id="LogBook.LBLEnterForerunnerlogbooknumber">
        <source>LogBook.LBLEnterForerunnerlogbooknumber</source>
        <translation>Enter forerunner logbook number</translation>
    </message>
    <message id="LogBook.ERREnterforerunnerlogbooknumber">
        <source>LogBook.ERREnterforerunnerlogbooknumber</source>
        <translation>Please provide input for the forerunner logbook number</translation>
    </message>
    <message id="LogBook.LBLSubsequentlogbooknumber">
        <source>LogBook.LBLSubsequentlogbooknumber</source>
        <translation>Subsequent logbook number</translation>
    </message>
    <message id="LogBook.LBLEnterSubsequentlogbooknumber">
        <source>LogBook.LBLEnterSubsequentlogbooknumber</source>
        <translation>Enter subsequent logbook number</translation>
    </message>
    <message id="LogBook.ERREntersubsequentlogbooknumber">
        <source>LogBook.ERREntersubsequentlogbooknumber</source>
        <translation>Please provide input for the subsequent logbook number</translation>
    </message>
    <message id="LogBook.LBLConnectedaccessories">
        <source>LogBook.LBLConnectedaccessories</source>
        <translation>Connected accessories</translation>
    </message>
    <message id="LogBook.LBLEnterConnectedaccessories">
        <source>LogBook.LBLEnterConnectedaccessories</source>
        <translation>Enter connected accessories</translation>
    </message>
    <message id="LogBook.LBLUploadservicecontract">
        <source>LogBook.LBLUploadservicecontract</source>
        <translation>Upload service contract</translation>
    </message>
    <message id="LogBook.LBLUploadyourservicecontract">
        <source>LogBook.LBLUploadyourservicecontract</source>
        <translation>Upload your service contract</translation>
    </message>
    <message id="LogBook.LBLServicecontract">
        <source>LogBook.LBLServicecontract</source>
        <translation>Service contract</translation>
    </message>
    <message id="LogBook.LBLEnterServicecontract">
        <source>LogBook.LBLEnterServicecontract</source>
        <translation>Enter service contract</translation>
    </message>
    <message id="LogBook.LBLServicetelephonenumber">
        <source>LogBook.LBLServicetelephonenumber</source>
        <translation>Service telephone number</translation>
    </message>
    <message id="LogBook.LBLEnterServicetelephonenumber">
        <source>LogBook.LBLEnterServicetelephonenumber</source>
        <translation>Enter service telephone number</translation>
    </message>
    <message id="LogBook.LBLEquipmentdetails">
        <source>LogBook.LBLEquipmentdetails</source>
        <translation>Equipment details</translation>
    </message>
    <message id="LogBook.LBLVerifieddevice">
        <source>LogBook.LBLVerifieddevice</source>
        <translation>Verified device</translation>
    </message>
    <message id="LogBook.LBLDevicetype">
        <source>LogBook.LBLDevicetype</source>
        <translation>Weighing device type</translation>
    </message>
    <message id="LogBook.ERRDevicetype">
        <source>LogBook.ERRDevicetype</source>
        <translation>Please provide input for the weighing device type</translation>
    </message>
    <message id="LogBook.LBLSinglerangedevice">
        <source>LogBook.LBLSinglerangedevice</source>
        <translation>Single range device</translation>
    </message>
    <message id="LogBook.LBLMultirangedevice">
        <source>LogBook.LBLMultirangedevice</source>
        <translation>Multi range device</translation>
    </message>
    <message id="LogBook.LBLMultiintervaldevice">
        <source>LogBook.LBLMultiintervaldevice</source>
        <translation>Multi interval device</translation>
    </message>
    <message id="LogBook.LBLInstallationdate">
        <source>LogBook.LBLInstallationdate</source>
        <translation>Date of installation</translation>
    </message>
    <message id="LogBook.ERREnterinstallationdate">
        <source>LogBook.ERREnterinstallationdate</source>
        <translation>Please provide input for the date of installation</translation>
    </message>
    <message id="LogBook.LBLDateofputtingoutofservice">
        <source>LogBook.LBLDateofputtingoutofservice</source>
        <translation>Date of putting out of service</translation>
    </message>
    <message id="LogBook.ERREnterdateofputtingoutofservice">
        <source>LogBook.ERREnterdateofputtingoutofservice</source>
        <translation>Please provide input for the date of putting out of service</translation>
    </message>
    <message id="LogBook.LBLDesignqualification">
        <source>LogBook.LBLDesignqualification</source>
        <translation>Design qualification</translation>
    </message>
    <message id="LogBook.LBLInstallationqualification">
        <source>LogBook.LBLInstallationqualification</source>
        <translation>Installation qualification</translation>
    </message>
    <message id="LogBook.LBLOperationqualification">
        <source>LogBook.LBLOperationqualification</source>
        <translation>Operational qualification</translation>
    </message>
    <message id="LogBook.LBLPerformancequalification">
        <source>LogBook.LBLPerformancequalification</source>
        <translation>Performance qualification</translation>
    </message>
    <message id="LogBook.LBLRoutinecheck">
        <source>LogBook.LBLRoutinecheck</source>
        <translation>Routine check</translation>
    </message>
    <message id="LogBook.LBLMaintenancequalification">
        <source>LogBook.LBLMaintenancequalification</source>
        <translation>Maintenance qualification</translation>
    </message>
    <message id="LogBook.LBLRepairqualification">
        <source>LogBook.LBLRepairqualification</source>
        <translation>Repair qualification</translation>
    </message>
    <message id="LogBook.LBLQualificationsReport">
        <source>LogBook.LBLQualificationsReport</source>
        <translation>Qualification report</translation>
    </message>
    <message id="LogBook.LBLCreatenewlogbook">
        <source>LogBook.LBLCreatenewlogbook</source>
        <translation>Create new logbook</translation>
    </message>
    <message id="LogBook.LBLAdddevicedetails">
        <source>LogBook.LBLAdddevicedetails</source>
        <translation>Add device details</translation>
    </message>
    <message id="LogBook.LBLAdddivision">
        <source>LogBook.LBLAdddivision</source>
        <translation>Add division</translation>
    </message>
    <message id="LogBook.LBLAddconnectedaccessories">
        <source>LogBook.LBLAddconnectedaccessories</source>
        <translation>Add connected accessories</translation>
    </message>
    <message id="LogBook.LBLAccessoryname">
        <source>LogBook.LBLAccessoryname</source>
        <translation>Accessory name</translation>
    </message>
    <message id="LogBook.LBLEnteraccessoryname">
        <source>LogBook.LBLEnteraccessoryname</source>
        <translation>Enter accessory name</translation>
    </message>
    <message id="LogBook.ERREnteraccessoryname">
        <source>LogBook.ERREnteraccessoryname</source>
        <translation>Please provide input for the accessories name</translation>
    </message>
    <message id="LogBook.LBLAddaccessories">
        <source>LogBook.LBLAddaccessories</source>
        <translation>Add accessories</translation>
    </message>
    <message id="LogBook.LBLWeighingrange">
        <source>LogBook.LBLWeighingrange</source>
        <translation>Weighing range</translation>
    </message>
    <message id="LogBook.LBLEnterweighingrange">
        <source>LogBook.LBLEnterweighingrange</source>
        <translation>Enter weighing range</translation>
    </message>
    <message id="LogBook.ERREnterweighingrange">
        <source>LogBook.ERREnterweighingrange</source>
        <translation>Please provide input for the weighing range</translation>
    </message>
    <message id="LogBook.LBLScaleinterval">
        <source>LogBook.LBLScaleinterval</source>
        <translation>Scale interval</translation>
    </message>
    <message id="LogBook.LBLEnterscaleinterval">
        <source>LogBook.LBLEnterscaleinterval</source>
        <translation>Enter scale interval</translation>
    </message>
    <message id="LogBook.ERREnterscaleinterval">
        <source>LogBook.ERREnterscaleinterval</source>
        <translation>Please provide input for the scale interval</translation>
    </message>
    <message id="LogBook.LBLVerficationvalue">
        <source>LogBook.LBLVerficationvalue</source>
        <translation>Verification value</translation>
    </message>
    <message id="LogBook.LBLEnterverficationvalue">
        <source>LogBook.LBLEnterverficationvalue</source>
        <translation>Enter verification value</translation>
    </message>
    <message id="LogBook.ERREnterverficationvalue">
        <source>LogBook.ERREnterverficationvalue</source>
        <translation>Please provide input for the verfication value</translation>
    </message>
    <message id="LogBook.LBLMinimumvalue">
        <source>LogBook.LBLMinimumvalue</source>
        <translation>Minimum value</translation>
    </message>
    <message id="LogBook.LBLEnterminimumvalue">
        <source>LogBook.LBLEnterminimumvalue</source>
        <translation>Enter minimum value</translation>
    </message>
    <message id="LogBook.ERREnterminimumvalue">
        <source>LogBook.ERREnterminimumvalue</source>
        <translation>Please provide input for the minimum value</translation>
    </message>
    <message id="LogBook.LBLOperatinginstructionsmanagedby">
        <source>LogBook.LBLOperatinginstructionsmanagedby</source>
        <translation>Operating instructions managed by</translation>
    </message>
    <message id="LogBook.LBLEnterOperatinginstructionsmanagedby">
        <source>LogBook.LBLEnterOperatinginstructionsmanagedby</source>
        <translation>Enter who manages the operating instructions</translation>
    </message>
    <message id="LogBook.ERROperatinginstructionsmanagedby">
        <source>LogBook.ERROperatinginstructionsmanagedby</source>
        <translation>Please provide input for the operating instructions managed by</translation>
    </message>
    <message id="LogBook.LBLDependentChangesComment">
        <source>LogBook.LBLDependentChangesComment</source>
        <translation>Changed together with a dependent field</translation>
    </message>
    <message id="LogBook.ERRAccessorynamesemicolon">
        <source>LogBook.ERRAccessorynamesemicolon</source>
        <translation>An accessory name cannot contain ";"</translation>
    </message>
    <message id="LogBook.ERRChoosemanufacturerfromlist">
        <source>LogBook.ERRChoosemanufacturerfromlist</source>
        <translation>Choose the manufacturer from the list</translation>
    </message>
    <message id="Login.LBLWelcometo">
        <source>Login.LBLWelcometo</source>
        <translation>Welcome to </translation>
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
        <translation>Powered by </translation>
    </message>
    <message id="Login.LBLLogin">
        <source>Login.LBLLogin</source>
        <translation>Login</translation>
    </message>
    <message id="Login.LBLPassword">
        <source>Login.LBLPassword</source>
        <translation>Password</translation>
    </message>
    <message id="Login.LBLEnglish">
        <source>Login.LBLEnglish</source>
        <translation>English</translation>
    </message>
    <message id="Login.LBLDeutsch">
        <source>Login.LBLDeutsch</source>
        <translation>German</translation>
    </message>
    <message id="Login.LBLEspanol">
        <source>Login.LBLEspanol</source>
        <translation>Spanish</translation>
    </message>
    <message id="Login.LBLItaliano">
        <source>Login.LBLItaliano</source>
        <translation>Italian</translation>
    </message>
    <message id="Login.LBLFrancais">
        <source>Login.LBLFrancais</source>
        <translation>French</translation>
    </message>
    <message id="Login.LBLBuildversion">
        <source>Login.LBLBuildversion</source>
        <translation>Version</translation>
    </message>
    <message id="Login.LBLHandcrafted">
        <source>Login.LBLHandcrafted</source>
        <translation>Handcrafted by Quorbitane</translation>
    </message>
    <message id="Login.LBLEnterusernameandpassword">
        <source>Login.LBLEnterusernameandpassword</source>
        <translation>Enter your username and password to continue</translation>
    </message>
    <message id="Login.LBLWeighingrange">
        <source>Login.LBLWeighingrange</source>
        <translation>Weighing range</translation>
    </message>
    <message id="Login.LBLScaleinterval">
        <source>Login.LBLScaleinterval</source>
        <translation>Scale interval</translation>
    </message>
    <message id="Login.LBLEnterscaleinterval">
        <source>Login.LBLEnterscaleinterval</source>
        <translation>Enter scale interval</translation>
    </message>
    <message id="Login.ERREnterscaleinterval">
        <source>Login.ERREnterscaleinterval</source>
        <translation>Please provide input for the scale interval</translation>
    </message>
    <message id="Login.LBLVerficationvalue">
        <source>Login.LBLVerficationvalue</source>
        <translation>Verification value</translation>
    </message>
    <message id="Login.LBLEnterverficationvalue">
        <source>Login.LBLEnterverficationvalue</source>
        <translation>Enter verification value</translation>
    </message>
    <message id="Login.ERREnterverficationvalue">
        <source>Login.ERREnterverficationvalue</source>
        <translation>Please provide input for the verfication value</translation>
    </message>
    <message id="Login.LBLMinimumvalue">
        <source>Login.LBLMinimumvalue</source>
        <translation>Minimum value</translation>
    </message>
    <message id="Login.LBLEnterminimumvalue">
        <source>Login.LBLEnterminimumvalue</source>
        <translation>Enter minimum value</translation>
    </message>
    <message id="Login.ERREnterminimumvalue">
        <source>Login.ERREnterminimumvalue</source>
        <translation>Please provide input for the minimum value</translation>
    </message>
    <message id="Login.LBLAdddevicedetails">
        <source>Login.LBLAdddevicedetails</source>
        <translation>Add device details</translation>
    </message>
    <message id="Login.LBLAdddivision">
        <source>Login.LBLAdddivision</source>
        <translation>Add division</translation>
    </message>
    <message id="Login.LBLAddconnectedaccessories">
        <source>Login.LBLAddconnectedaccessories</source>
        <translation>Add connected accessories</translation>
    </message>
    <message id="Login.LBLAccessoryname">
        <source>Login.LBLAccessoryname</source>
        <translation>Accessory name</translation>
    </message>
    <message id="Login.LBLEnteraccessoryname">
        <source>Login.LBLEnteraccessoryname</source>
        <translation>Enter accessory name</translation>
    </message>
    <message id="Login.ERREnteraccessoryname">
        <source>Login.ERREnteraccessoryname</source>
        <translation>Please provide input for the accessory name</translation>
    </message>
    <message id="Login.LBLAddaccessories">
        <source>Login.LBLAddaccessories</source>
        <translation>Add accessories</translation>
    </message>
    <message id="Login.LBLReviewerssignatureforinstallationqualification">
        <source>Login.LBLReviewerssignatureforinstallationqualification</source>
        <translation>Reviewer's signature for installation qualification</translation>
    </message>
    <message id="Login.LBLUsername">
        <source>Login.LBLUsername</source>
        <translation>Username</translation>
    </message>
    <message id="Login.ERREnterusername">
        <source>Login.ERREnterusername</source>
        <translation>Please provide input for the username</translation>
    </message>
    <message id="Login.ERREnterpassword">
        <source>Login.ERREnterpassword</source>
        <translation>Please provide input for the password</translation>
    </message>
    <message id="Login.ERRInvaliduser">
        <source>Login.ERRInvaliduser</source>
        <translation>Invalid username or password</translation>
    </message>
    <message id="Login.ERRRestricteduser">
        <source>Login.ERRRestricteduser</source>
        <translation>User qualification level restricted. Please contact administrator.</translation>
    </message>
    <message id="Login.ERRUnauthorized">
        <source>Login.ERRUnauthorized</source>
        <translation>Unauthorized access. Please contact administrator.</translation>
    </message>
    <message id="dashboard.LBLLogbookno">
        <source>dashboard.LBLLogbookno</source>
        <translation>Logbook no.</translation>
    </message>
    <message id="dashboard.LBLEquipment">
        <source>dashboard.LBLEquipment</source>
        <translation>Equipment</translation>
    </message>
    <message id="dashboard.LBLCreatelogbook">
        <source>dashboard.LBLCreatelogbook</source>
        <translation>Create logbook</translation>
    </message>
    <message id="dashboard.LBLSearch">
        <source>dashboard.LBLSearch</source>
        <translation>Search</translation>
    </message>
    <message id="dashboard.LBLAll">
        <source>dashboard.LBLAll</source>
        <translation>All</translation>
    </message>
    <message id="dashboard.LBLInprogress">
        <source>dashboard.LBLInprogress</source>
        <translation>In progress</translation>
    </message>
    <message id="dashboard.LBLCompleted">
        <source>dashboard.LBLCompleted</source>
        <translation>Completed</translation>
    </message>
    <message id="dashboard.LBLExport">
        <source>dashboard.LBLExport</source>
        <translation>Export</translation>
    </message>
    <message id="dashboard.LBLNorecords">
        <source>dashboard.LBLNorecords</source>
        <translation>No records found</translation>
    </message>
    <message id="dashboard.LBLEmailid">
        <source>dashboard.LBLEmailid</source>
        <translation>Email id</translation>
    </message>
    <message id="dashboard.LBLEnteremailid">
        <source>dashboard.LBLEnteremailid</source>
        <translation> Enter mail id's</translation>
    </message>
    <message id="dashboard.LBLSendlogbook">
        <source>dashboard.LBLSendlogbook</source>
        <translation>Send qualification report PDF</translation>
    </message>
    <message id="dashboard.LBLEmailsuccess">
        <source>dashboard.LBLEmailsuccess</source>
        <translation>Email sent successfully</translation>
    </message>
    <message id="dashboard.LBLEmailfailiure">
        <source>dashboard.LBLEmailfailiure</source>
        <translation>Error in sending email</translation>
    </message>
    <message id="dashboard.LBLKindlyuse">
        <source>dashboard.LBLKindlyuse</source>
        <translation>Kindly use ";" as separator for sending the qualification to multiple recipients.</translation>
    </message>
    <message id="dashboard.LBLMaintenanceDue">
        <source>dashboard.LBLMaintenanceDue</source>
        <translation>Maintenance Due</translation>
    </message>
    <message id="dashboard.LBLViewLogbook">
        <source>dashboard.LBLViewLogbook</source>
        <translation>View logbook</translation>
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
        <translation>Rows per page</translation>
    </message>
    <message id="dashboard.LBLAreYouSureThatYouWantToDelete">
        <source>dashboard.LBLAreYouSureThatYouWantToDelete</source>
        <translation>Are you sure, that you want to delete</translation>
    </message>
    <message id="dashboard.LBLSampleLogbookAlert1">
        <source>dashboard.LBLSampleLogbookAlert1</source>
        <translation>For your reference the sample logbook will be</translation>
    </message>
    <message id="dashboard.LBLSampleLogbookAlert2">
        <source>dashboard.LBLSampleLogbookAlert2</source>
        <translation>available in the settings section</translation>
    </message>
    <message id="dashboard.LBLBasicQualificationSync">
        <source>dashboard.LBLBasicQualificationSync</source>
        <translation>Basic Qualification Sync</translation>
    </message>
    <message id="dashboard.LBLClose">
        <source>dashboard.LBLClose</source>
        <translation>Close</translation>
    </message>
    <message id="dashboard.LBLQualificationofficer">
        <source>dashboard.LBLQualificationofficer</source>
        <translation>Qualification officer</translation>
    </message>
    <message id="dashboard.LBLCreateddate">
        <source>dashboard.LBLCreateddate</source>
        <translation>Created date</translation>
    </message>
    <message id="dashboard.LBLUnreadableOfflineLogbooks">
        <source>dashboard.LBLUnreadableOfflineLogbooks</source>
        <translation>Logbooks kept offline that could not be read and are not listed: %1</translation>
    </message>
    <message id="dashboard.LBLResetRefusedAfterUpload">
        <source>dashboard.LBLResetRefusedAfterUpload</source>
        <translation>This logbook cannot be reset: part of it is already uploaded to the server. Finish the upload first.</translation>
    </message>
    <message id="dq.LBLDescriptionstep1">
        <source>dq.LBLDescriptionstep1</source>
        <translation>Description of the planned application</translation>
    </message>
    <message id="dq.LBLEnterdescriptionstep1">
        <source>dq.LBLEnterdescriptionstep1</source>
        <translation>Enter the description of the planned application</translation>
    </message>
    <message id="dq.LBLPleaseprovidedescriptionstep1">
        <source>dq.LBLPleaseprovidedescriptionstep1</source>
        <translation>Please provide the description of planned application</translation>
    </message>
    <message id="dq.LBLSignature">
        <source>dq.LBLSignature</source>
        <translation>Signature</translation>
    </message>
    <message id="dq.LBLAddCalibrate">
        <source>dq.LBLAddCalibrate</source>
        <translation>Add calibrating method</translation>
    </message>
    <message id="dq.LBLCalibrate">
        <source>dq.LBLCalibrate</source>
        <translation>Calibrating method</translation>
    </message>
    <message id="dq.LBLEnterthecalibrate">
        <source>dq.LBLEnterthecalibrate</source>
        <translation>Enter the calibrating method</translation>
    </message>
    <message id="dq.LBLAccessories">
        <source>dq.LBLAccessories</source>
        <translation>Accessories</translation>
    </message>
    <message id="dq.LBLEntertheequipmentmanufacturer">
        <source>dq.LBLEntertheequipmentmanufacturer</source>
        <translation>Enter the equipment manufacturer</translation>
    </message>
    <message id="dq.LBLEquipmentmanufacturername">
        <source>dq.LBLEquipmentmanufacturername</source>
        <translation>Equipment manufacturer name</translation>
    </message>
    <message id="dq.LBLModelEquipmenttype">
        <source>dq.LBLModelEquipmenttype</source>
        <translation>Model / equipment type</translation>
    </message>
    <message id="dq.LBLEquipmentweighingplatform">
        <source>dq.LBLEquipmentweighingplatform</source>
        <translation>Weighing platform</translation>
    </message>
    <message id="dq.LBLAddAccessories">
        <source>dq.LBLAddAccessories</source>
        <translation>Add accessories</translation>
    </message>
    <message id="dq.LBLEnteryourremarks">
        <source>dq.LBLEnteryourremarks</source>
        <translation>Enter your remarks</translation>
    </message>
    <message id="dq.LBLServicetype">
        <source>dq.LBLServicetype</source>
        <translation>Service type</translation>
    </message>
    <message id="dq.LBLEnterservicetype">
        <source>dq.LBLEnterservicetype</source>
        <translation>Enter the service type</translation>
    </message>
    <message id="dq.LBLChooseyourserviceprovider">
        <source>dq.LBLChooseyourserviceprovider</source>
        <translation>Select the required services and applications</translation>
    </message>
    <message id="dq.LBLOnsitetestservice">
        <source>dq.LBLOnsitetestservice</source>
        <translation>On-site test service</translation>
    </message>
    <message id="dq.LBLEquipmentQualification">
        <source>dq.LBLEquipmentQualification</source>
        <translation>Equipment qualification</translation>
    </message>
    <message id="dq.LBLEquipmentMaintenanceContracts">
        <source>dq.LBLEquipmentMaintenanceContracts</source>
        <translation>Equipment maintenance and maintenance contracts</translation>
    </message>
    <message id="dq.LBLIssueOfDaaks">
        <source>dq.LBLIssueOfDaaks</source>
        <translation>Issue of DAkkS calibration certificates</translation>
    </message>
    <message id="dq.LBLDeterminationUSP">
        <source>dq.LBLDeterminationUSP</source>
        <translation>Determination of the minimum sample weight as per USP</translation>
    </message>
    <message id="dq.LBLEmergencyservice">
        <source>dq.LBLEmergencyservice</source>
        <translation>Emergency service</translation>
    </message>
    <message id="dq.LBLBriefingequipments">
        <source>dq.LBLBriefingequipments</source>
        <translation>Briefing of the users on the equipment</translation>
    </message>
    <message id="dq.LBLSharepartslistsincludingprice">
        <source>dq.LBLSharepartslistsincludingprice</source>
        <translation>Spare parts lists including prices</translation>
    </message>
    <message id="dq.LBLDeterminationofminimuminitialweightPH">
        <source>dq.LBLDeterminationofminimuminitialweightPH</source>
        <translation>Determination of the minimum sample weight as per Ph. Eur.</translation>
    </message>
    <message id="dq.LBLProvisionLoanUnits">
        <source>dq.LBLProvisionLoanUnits</source>
        <translation>Provision of loan units</translation>
    </message>
    <message id="dq.LBLOtherServicesTypes">
        <source>dq.LBLOtherServicesTypes</source>
        <translation>Other service types</translation>
    </message>
    <message id="dq.LBLAddservicestypes">
        <source>dq.LBLAddservicestypes</source>
        <translation>Add service types</translation>
    </message>
    <message id="dq.LBLChooseyourtypedocumentations">
        <source>dq.LBLChooseyourtypedocumentations</source>
        <translation>Choose the types of documentation</translation>
    </message>
    <message id="dq.LBLDakkScalibrationcertificates">
        <source>dq.LBLDakkScalibrationcertificates</source>
        <translation>DAkkS calibration certificates</translation>
    </message>
    <message id="dq.LBLQualification">
        <source>dq.LBLQualification</source>
        <translation>Qualification</translation>
    </message>
    <message id="dq.LBLCEmarking">
        <source>dq.LBLCEmarking</source>
        <translation>CE marking</translation>
    </message>
    <message id="dq.LBLQualificationdocuments">
        <source>dq.LBLQualificationdocuments</source>
        <translation>Qualification documents</translation>
    </message>
    <message id="dq.LBLOtherDocumentations">
        <source>dq.LBLOtherDocumentations</source>
        <translation>Other documentation</translation>
    </message>
    <message id="dq.LBLAdddocumentations">
        <source>dq.LBLAdddocumentations</source>
        <translation>Add documentation</translation>
    </message>
    <message id="dq.LBLDocumenttype">
        <source>dq.LBLDocumenttype</source>
        <translation>Document type</translation>
    </message>
    <message id="dq.LBLEnterthedocumenttype">
        <source>dq.LBLEnterthedocumenttype</source>
        <translation>Enter the document type</translation>
    </message>
    <message id="dq.LBLApplicationName">
        <source>dq.LBLApplicationName</source>
        <translation>Application name</translation>
    </message>
    <message id="dq.LBLEntertheapplicationname">
        <source>dq.LBLEntertheapplicationname</source>
        <translation>Enter the application name</translation>
    </message>
    <message id="dq.LBLAdjustment">
        <source>dq.LBLAdjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message id="dq.LBLEntertheweighingrange">
        <source>dq.LBLEntertheweighingrange</source>
        <translation>Enter the weighing range</translation>
    </message>
    <message id="dq.LBLReadoutaccuracy">
        <source>dq.LBLReadoutaccuracy</source>
        <translation>Readout accuracy</translation>
    </message>
    <message id="dq.LBLUnit">
        <source>dq.LBLUnit</source>
        <translation>Unit</translation>
    </message>
    <message id="dq.LBLVerifiability">
        <source>dq.LBLVerifiability</source>
        <translation>Verifiable</translation>
    </message>
    <message id="dq.LBLVerified">
        <source>dq.LBLVerified</source>
        <translation>Verified</translation>
    </message>
    <message id="dq.LBLEntertheminimumsampleweight">
        <source>dq.LBLEntertheminimumsampleweight</source>
        <translation>Enter the minimum sample weight</translation>
    </message>
    <message id="dq.LBLMinimumsampleweight">
        <source>dq.LBLMinimumsampleweight</source>
        <translation>Minimum sample weight</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforminimumsampleweigh">
        <source>dq.LBLPleaseprovideinputforminimumsampleweigh</source>
        <translation>Please provide input for minimum sample weight</translation>
    </message>
    <message id="dq.LBLSmallestnetinitialweight">
        <source>dq.LBLSmallestnetinitialweight</source>
        <translation>Smallest net sample weight</translation>
    </message>
    <message id="dq.LBLEntertareweight">
        <source>dq.LBLEntertareweight</source>
        <translation>Enter the tare weight</translation>
    </message>
    <message id="dq.LBLTareweight">
        <source>dq.LBLTareweight</source>
        <translation>Tare weight</translation>
    </message>
    <message id="dq.LBLEnterrequiredaccuracy">
        <source>dq.LBLEnterrequiredaccuracy</source>
        <translation>Enter the required accuracy</translation>
    </message>
    <message id="dq.LBLRequiredAccuracy">
        <source>dq.LBLRequiredAccuracy</source>
        <translation>Required accuracy</translation>
    </message>
    <message id="dq.LBLEnterReproducibilty">
        <source>dq.LBLEnterReproducibilty</source>
        <translation>Enter the reproducibility</translation>
    </message>
    <message id="dq.LBLReproducibilty">
        <source>dq.LBLReproducibilty</source>
        <translation>Reproducibility</translation>
    </message>
    <message id="dq.LBLEnterthelinearity">
        <source>dq.LBLEnterthelinearity</source>
        <translation>Enter the linearity</translation>
    </message>
    <message id="dq.LBLLinearity">
        <source>dq.LBLLinearity</source>
        <translation>Linearity</translation>
    </message>
    <message id="dq.LBLStabilizationtime">
        <source>dq.LBLStabilizationtime</source>
        <translation>Stabilization time</translation>
    </message>
    <message id="dq.LBLInterface">
        <source>dq.LBLInterface</source>
        <translation>Interface</translation>
    </message>
    <message id="dq.LBLEntertheinterface">
        <source>dq.LBLEntertheinterface</source>
        <translation>Enter the interface</translation>
    </message>
    <message id="dq.LBLTechnical">
        <source>dq.LBLTechnical</source>
        <translation>Technical feature</translation>
    </message>
    <message id="dq.LBLEnterDimensionweighing">
        <source>dq.LBLEnterDimensionweighing</source>
        <translation>Enter the dimensions of the weighing platform</translation>
    </message>
    <message id="dq.LBLDimensionplatform">
        <source>dq.LBLDimensionplatform</source>
        <translation>Dimensions of the weighing platform</translation>
    </message>
    <message id="dq.LBLEnterplatformheight">
        <source>dq.LBLEnterplatformheight</source>
        <translation>Enter the weighing platform</translation>
    </message>
    <message id="dq.LBLWindshield">
        <source>dq.LBLWindshield</source>
        <translation>Draft shield</translation>
    </message>
    <message id="dq.LBLChoosethecalibratingoptions">
        <source>dq.LBLChoosethecalibratingoptions</source>
        <translation>Choose the calibrating and adjustment options</translation>
    </message>
    <message id="dq.LBLUsingExternalWeights">
        <source>dq.LBLUsingExternalWeights</source>
        <translation>Using external weights</translation>
    </message>
    <message id="dq.LBLFullyAutomatedInternalWeights">
        <source>dq.LBLFullyAutomatedInternalWeights</source>
        <translation>Fully automatic with internal weights</translation>
    </message>
    <message id="dq.LBLUsingInternalWeights">
        <source>dq.LBLUsingInternalWeights</source>
        <translation>Using internal weights</translation>
    </message>
    <message id="dq.LBLOthercalibrating">
        <source>dq.LBLOthercalibrating</source>
        <translation>Other calibrating methods</translation>
    </message>
    <message id="dq.LBLAddAdjustments">
        <source>dq.LBLAddAdjustments</source>
        <translation>Add calibrating methods</translation>
    </message>
    <message id="dq.Calibrate">
        <source>dq.Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message id="dq.LBLAddinterfaces">
        <source>dq.LBLAddinterfaces</source>
        <translation>Add interfaces</translation>
    </message>
    <message id="dq.LBLChoosethetechnicalfeatures">
        <source>dq.LBLChoosethetechnicalfeatures</source>
        <translation>Choose the technical features</translation>
    </message>
    <message id="dq.LBLMeasuringuncertainityreadout">
        <source>dq.LBLMeasuringuncertainityreadout</source>
        <translation>Measurement uncertainty readout</translation>
    </message>
    <message id="dq.LBLIoniser">
        <source>dq.LBLIoniser</source>
        <translation>Ioniser</translation>
    </message>
    <message id="dq.LBLAlphanumeric">
        <source>dq.LBLAlphanumeric</source>
        <translation>Alphanumeric display</translation>
    </message>
    <message id="dq.LBLOthertechnicalfeatures">
        <source>dq.LBLOthertechnicalfeatures</source>
        <translation>Other technical features</translation>
    </message>
    <message id="dq.LBLAddtechnicalfeatures">
        <source>dq.LBLAddtechnicalfeatures</source>
        <translation>Add technical features</translation>
    </message>
    <message id="dq.LBLTechnicalfeature">
        <source>dq.LBLTechnicalfeature</source>
        <translation>Technical feature</translation>
    </message>
    <message id="dq.LBLEnterthetechfeature">
        <source>dq.LBLEnterthetechfeature</source>
        <translation>Enter the technical feature</translation>
    </message>
    <message id="dq.LBLWeighing">
        <source>dq.LBLWeighing</source>
        <translation>Weighing</translation>
    </message>
    <message id="dq.LBLSecondtarememory">
        <source>dq.LBLSecondtarememory</source>
        <translation>Second tare memory</translation>
    </message>
    <message id="dq.LBLUnitCommunication">
        <source>dq.LBLUnitCommunication</source>
        <translation>Unit conversion</translation>
    </message>
    <message id="dq.LBLCounting">
        <source>dq.LBLCounting</source>
        <translation>Counting</translation>
    </message>
    <message id="dq.LBLNeutralMeasuring">
        <source>dq.LBLNeutralMeasuring</source>
        <translation>Neutral measurement</translation>
    </message>
    <message id="dq.LBLMeanValuegeneration">
        <source>dq.LBLMeanValuegeneration</source>
        <translation>Mean value calculation</translation>
    </message>
    <message id="dq.LBLPercentweighing">
        <source>dq.LBLPercentweighing</source>
        <translation>Percent weighing</translation>
    </message>
    <message id="dq.LBLWeighingvalueidentification">
        <source>dq.LBLWeighingvalueidentification</source>
        <translation>Weighing value identification</translation>
    </message>
    <message id="dq.LBLISOcomplaintlogbook">
        <source>dq.LBLISOcomplaintlogbook</source>
        <translation>ISO-compliant logbook</translation>
    </message>
    <message id="dq.LBLClassifying">
        <source>dq.LBLClassifying</source>
        <translation>Classifying</translation>
    </message>
    <message id="dq.LBLTotalization">
        <source>dq.LBLTotalization</source>
        <translation>Totalizing</translation>
    </message>
    <message id="dq.LBLAccounting">
        <source>dq.LBLAccounting</source>
        <translation>Net total</translation>
    </message>
    <message id="dq.LBLStatistics">
        <source>dq.LBLStatistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="dq.LBLDensitydetermination">
        <source>dq.LBLDensitydetermination</source>
        <translation>Density determination</translation>
    </message>
    <message id="dq.LBLDosing">
        <source>dq.LBLDosing</source>
        <translation>Dosing</translation>
    </message>
    <message id="dq.LBLDifferentialweighing">
        <source>dq.LBLDifferentialweighing</source>
        <translation>Differential weighing</translation>
    </message>
    <message id="dq.LBLFormulation">
        <source>dq.LBLFormulation</source>
        <translation>Formulation</translation>
    </message>
    <message id="dq.LBLVolumecontrol">
        <source>dq.LBLVolumecontrol</source>
        <translation>Fill quantity control</translation>
    </message>
    <message id="dq.LBLInspection">
        <source>dq.LBLInspection</source>
        <translation>Check weighing</translation>
    </message>
    <message id="dq.LBLOtherApplications">
        <source>dq.LBLOtherApplications</source>
        <translation>Other applications</translation>
    </message>
    <message id="dq.LBLAddApplications">
        <source>dq.LBLAddApplications</source>
        <translation>Add applications</translation>
    </message>
    <message id="dq.LBLDeviceRange">
        <source>dq.LBLDeviceRange</source>
        <translation>Device range</translation>
    </message>
    <message id="dq.LBLSelectTheDeviceRange">
        <source>dq.LBLSelectTheDeviceRange</source>
        <translation>Select the device range</translation>
    </message>
    <message id="dq.LBLAddinterface">
        <source>dq.LBLAddinterface</source>
        <translation>Add interface</translation>
    </message>
    <message id="dq.LBLEnteraccessories">
        <source>dq.LBLEnteraccessories</source>
        <translation>Enter the accessory</translation>
    </message>
    <message id="dq.LBLEnteraccessoriestype">
        <source>dq.LBLEnteraccessoriestype</source>
        <translation>Enter the accessory type</translation>
    </message>
    <message id="dq.LBLDescriptionplannedapplication">
        <source>dq.LBLDescriptionplannedapplication</source>
        <translation>Description of the planned application</translation>
    </message>
    <message id="dq.LBLEnterthedescriptionplannedapplication">
        <source>dq.LBLEnterthedescriptionplannedapplication</source>
        <translation>Enter the description of the planned application</translation>
    </message>
    <message id="dq.LBLPleaseprovidedescriptionofplannedapplication">
        <source>dq.LBLPleaseprovidedescriptionofplannedapplication</source>
        <translation>Please provide description of planned application</translation>
    </message>
    <message id="dq.LBLAutomatic">
        <source>dq.LBLAutomatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="dq.LBLManual">
        <source>dq.LBLManual</source>
        <translation>Manual</translation>
    </message>
    <message id="dq.LBLBalanceweighingsystem">
        <source>dq.LBLBalanceweighingsystem</source>
        <translation>Balance / weighing system</translation>
    </message>
    <message id="dq.LBLServiceperformance">
        <source>dq.LBLServiceperformance</source>
        <translation>Service performance</translation>
    </message>
    <message id="dq.LBLDecisionbalance">
        <source>dq.LBLDecisionbalance</source>
        <translation>Decision for the balance</translation>
    </message>
    <message id="dq.LBLAcceptancedesignqualification">
        <source>dq.LBLAcceptancedesignqualification</source>
        <translation>Acceptance of the design qualification</translation>
    </message>
    <message id="dq.LBLDocumentation">
        <source>dq.LBLDocumentation</source>
        <translation>Documentation</translation>
    </message>
    <message id="dq.LBLReviewerssignatureforqualificationteam">
        <source>dq.LBLReviewerssignatureforqualificationteam</source>
        <translation>Reviewer's signature for the qualification team</translation>
    </message>
    <message id="dq.LBLRequestreview">
        <source>dq.LBLRequestreview</source>
        <translation>Request review</translation>
    </message>
    <message id="dq.LBLReviewedandpassedby">
        <source>dq.LBLReviewedandpassedby</source>
        <translation>Reviewed and passed by</translation>
    </message>
    <message id="dq.LBLReviewersname">
        <source>dq.LBLReviewersname</source>
        <translation>Reviewer's name</translation>
    </message>
    <message id="dq.LBLRevieweddate">
        <source>dq.LBLRevieweddate</source>
        <translation>Review date</translation>
    </message>
    <message id="dq.LBLReviewersignature">
        <source>dq.LBLReviewersignature</source>
        <translation>Reviewer's signature</translation>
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
        <translation>Electrical protection class</translation>
    </message>
    <message id="dq.LBLSelecttheElectricalprotectionclass">
        <source>dq.LBLSelecttheElectricalprotectionclass</source>
        <translation>Select the electrical protection class</translation>
    </message>
    <message id="dq.LBLCleanroomclass">
        <source>dq.LBLCleanroomclass</source>
        <translation>Clean room class</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforqualificationofficer">
        <source>dq.LBLPleaseprovideinputforqualificationofficer</source>
        <translation>Please provide input for qualification officer</translation>
    </message>
    <message id="dq.LBLTemperatureoperativerange">
        <source>dq.LBLTemperatureoperativerange</source>
        <translation>Operating temperature range</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforCreatedDate">
        <source>dq.LBLPleaseprovideinputforCreatedDate</source>
        <translation>Please provide input for Created date</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforSignature">
        <source>dq.LBLPleaseprovideinputforSignature</source>
        <translation>Please provide input for signature</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReviewersignature">
        <source>dq.LBLPleaseprovideinputforReviewersignature</source>
        <translation>Please provide input for reviewer signature</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer">
        <source>dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer</source>
        <translation>Please provide input for enter the equipment manufacturer</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforServicetype">
        <source>dq.LBLPleaseprovideinputforServicetype</source>
        <translation>Please provide input for service type</translation>
    </message>
    <message id="dq.LBLEnterTheModelEquipmenttype">
        <source>dq.LBLEnterTheModelEquipmenttype</source>
        <translation>Enter the model / equipment type</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforModelEquipmenttype">
        <source>dq.LBLPleaseprovideinputforModelEquipmenttype</source>
        <translation>Please provide input for enter the equipment type</translation>
    </message>
    <message id="dq.LBLEnterTheEquipmentweighingplatform">
        <source>dq.LBLEnterTheEquipmentweighingplatform</source>
        <translation>Enter the weighing platform</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEnterTheEquipmentweighingplatform">
        <source>dq.LBLPleaseprovideinputforEnterTheEquipmentweighingplatform</source>
        <translation>Please provide input for equipment weighing platform</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforServiceType">
        <source>dq.LBLPleaseprovideinputforServiceType</source>
        <translation>Please provide input for service type</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforDocumenttype">
        <source>dq.LBLPleaseprovideinputforDocumenttype</source>
        <translation>Please provide input for document type</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEntertheweighingrange">
        <source>dq.LBLPleaseprovideinputforEntertheweighingrange</source>
        <translation>Please provide input for enter the weighing range</translation>
    </message>
    <message id="dq.LBLSupplyvoltage">
        <source>dq.LBLSupplyvoltage</source>
        <translation>Supply voltage</translation>
    </message>
    <message id="dq.LBLFrom">
        <source>dq.LBLFrom</source>
        <translation>From</translation>
    </message>
    <message id="dq.LBLTo">
        <source>dq.LBLTo</source>
        <translation>To</translation>
    </message>
    <message id="dq.LBLSupplyfrequency">
        <source>dq.LBLSupplyfrequency</source>
        <translation>Supply frequency</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforCalibrate">
        <source>dq.LBLPleaseprovideinputforCalibrate</source>
        <translation>Please provide input for calibrate</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforTechnicalfeature">
        <source>dq.LBLPleaseprovideinputforTechnicalfeature</source>
        <translation>Please provide input for technical feature</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforAccessories">
        <source>dq.LBLPleaseprovideinputforAccessories</source>
        <translation>Please provide input for accessories</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforaccessorytype">
        <source>dq.LBLPleaseprovideinputforaccessorytype</source>
        <translation>Please provide input for accessory type</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforInterface">
        <source>dq.LBLPleaseprovideinputforInterface</source>
        <translation>Please provide input for interface</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforApplicationName">
        <source>dq.LBLPleaseprovideinputforApplicationName</source>
        <translation>Please provide input for application name</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfordimensionplatform">
        <source>dq.LBLPleaseprovideinputfordimensionplatform</source>
        <translation>Please provide input for dimension platform</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforWeighingrange">
        <source>dq.LBLPleaseprovideinputforWeighingrange</source>
        <translation>Please provide input for weighing range</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforweighingrange">
        <source>dq.LBLPleaseprovideinputforweighingrange</source>
        <translation>Please provide input for weighing range</translation>
    </message>
    <message id="dq.LBLEnterthestabilizationtime">
        <source>dq.LBLEnterthestabilizationtime</source>
        <translation>Enter the stabilization time</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforstabilizationtime">
        <source>dq.LBLPleaseprovideinputforstabilizationtime</source>
        <translation>Please provide input for stabilization time</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforLinearity">
        <source>dq.LBLPleaseprovideinputforLinearity</source>
        <translation>Please provide input for linearity</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReproducibilty">
        <source>dq.LBLPleaseprovideinputforReproducibilty</source>
        <translation>Please provide input for reproducibilty</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforRequiredAccuracy">
        <source>dq.LBLPleaseprovideinputforRequiredAccuracy</source>
        <translation>Please provide input for required accuracy</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforTareweight">
        <source>dq.LBLPleaseprovideinputforTareweight</source>
        <translation>Please provide input for tare weight</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforSmallestnetinitialweight">
        <source>dq.LBLPleaseprovideinputforSmallestnetinitialweight</source>
        <translation>Please provide input for smallest net initial weight</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforminimumsampleweight">
        <source>dq.LBLPleaseprovideinputforminimumsampleweight</source>
        <translation>Please provide input for minimum sample weight</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReadoutaccuracy">
        <source>dq.LBLPleaseprovideinputforReadoutaccuracy</source>
        <translation>Please provide input for readout accuracy</translation>
    </message>
    <message id="dq.LBLEnterTheReadoutaccuracy">
        <source>dq.LBLEnterTheReadoutaccuracy</source>
        <translation>Enter the readout accuracy</translation>
    </message>
    <message id="dq.LBLWeighingplatformheight">
        <source>dq.LBLWeighingplatformheight</source>
        <translation>Weighing platform height</translation>
    </message>
    <message id="dq.LBLEnterweighingplatformheight">
        <source>dq.LBLEnterweighingplatformheight</source>
        <translation>Enter the weighing platform height</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforWeighingplatformheight">
        <source>dq.LBLPleaseprovideinputforWeighingplatformheight</source>
        <translation>Please provide input for weighing platform height</translation>
    </message>
    <message id="dq.LBLAccessoriesType">
        <source>dq.LBLAccessoriesType</source>
        <translation>Accessory type</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfortechnicalfeatures">
        <source>dq.LBLPleaseprovideinputfortechnicalfeatures</source>
        <translation>Please provide input for technical features</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputserviceprovider">
        <source>dq.LBLPleaseprovideinputserviceprovider</source>
        <translation>Please provide input for service provider</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforcalibratingoptions">
        <source>dq.LBLPleaseprovideinputforcalibratingoptions</source>
        <translation>Please provide input for calibrating options</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforunits">
        <source>dq.LBLPleaseprovideinputforunits</source>
        <translation>Please provide input for units</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfortemperature">
        <source>dq.LBLPleaseprovideinputfortemperature</source>
        <translation>Please provide input for temperature operative range</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforsupplyvoltage">
        <source>dq.LBLPleaseprovideinputforsupplyvoltage</source>
        <translation>Please provide input for supply voltage from and to</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforsupplyfrequency">
        <source>dq.LBLPleaseprovideinputforsupplyfrequency</source>
        <translation>Please provide input for supply frequency</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforelectricalprotection">
        <source>dq.LBLPleaseprovideinputforelectricalprotection</source>
        <translation>Please provide input for electrical protection class</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforcleanroomclass">
        <source>dq.LBLPleaseprovideinputforcleanroomclass</source>
        <translation>Please provide input for clean room class</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforinterface">
        <source>dq.LBLPleaseprovideinputforinterface</source>
        <translation>Please provide input for interface</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputtypeOfdocumentation">
        <source>dq.LBLPleaseprovideinputtypeOfdocumentation</source>
        <translation>Please provide input for type of documentation</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfordevicerange">
        <source>dq.LBLPleaseprovideinputfordevicerange</source>
        <translation>Please provide input for weighing device range</translation>
    </message>
    <message id="dq.LBLPleaseprovidecorrecttemperaturerangevalues">
        <source>dq.LBLPleaseprovidecorrecttemperaturerangevalues</source>
        <translation>Please provide correct temperature range values</translation>
    </message>
    <message id="dq.LBLDesignqualificationsuccess1">
        <source>dq.LBLDesignqualificationsuccess1</source>
        <translation>Design qualification has been</translation>
    </message>
    <message id="dq.LBLDesignqualificationsuccess2">
        <source>dq.LBLDesignqualificationsuccess2</source>
        <translation>successfully completed</translation>
    </message>
    <message id="dq.LBLDesignqualificationskipped1">
        <source>dq.LBLDesignqualificationskipped1</source>
        <translation>Design qualification has been</translation>
    </message>
    <message id="dq.LBLDesignqualificationskipped2">
        <source>dq.LBLDesignqualificationskipped2</source>
        <translation>successfully skipped</translation>
    </message>
    <message id="dq.LBLDQstartedpopup">
        <source>dq.LBLDQstartedpopup</source>
        <translation>Design qualification</translation>
    </message>
    <message id="dq.LBLDQstartedpopuptext">
        <source>dq.LBLDQstartedpopuptext</source>
        <translation>The design qualification (DQ) documents what the balance or weighing system must do for its intended use: the planned application, the required weighing range and accuracy, the documentation and the services expected from the service provider. It is the basis against which the installation, operational and performance qualifications are carried out. Where the instrument has already been chosen and its requirements are documented elsewhere, the DQ can be skipped.</translation>
    </message>
    <message id="dq.LBLDQgetstarted">
        <source>dq.LBLDQgetstarted</source>
        <translation>Get started</translation>
    </message>
    <message id="dq.LBLDQskipped">
        <source>dq.LBLDQskipped</source>
        <translation>Skip the design qualification</translation>
    </message>
    <message id="dq.LBLNotrelevant">
        <source>dq.LBLNotrelevant</source>
        <translation>Not relevant</translation>
    </message>
    <message id="dq.LBLAsperusp">
        <source>dq.LBLAsperusp</source>
        <translation>As per USP</translation>
    </message>
    <message id="dq.LBLAsperdakks">
        <source>dq.LBLAsperdakks</source>
        <translation>As per DAkkS</translation>
    </message>
    <message id="dq.LBLUploadDescription">
        <source>dq.LBLUploadDescription</source>
        <translation>Upload description document</translation>
    </message>
    <message id="dq.LBLEntrUploadDescription">
        <source>dq.LBLEntrUploadDescription</source>
        <translation>Choose the description document</translation>
    </message>
    <message id="dq.LBLDescriptionReference">
        <source>dq.LBLDescriptionReference</source>
        <translation>Please refer the attached specification sheet for more details.</translation>
    </message>
    <message id="dq.LBLPrinter">
        <source>dq.LBLPrinter</source>
        <translation>Printer</translation>
    </message>
    <message id="dq.LBLSeconddisplay">
        <source>dq.LBLSeconddisplay</source>
        <translation>Second display</translation>
    </message>
    <message id="dq.LBLHandfootswitch">
        <source>dq.LBLHandfootswitch</source>
        <translation>Hand/foot switch</translation>
    </message>
    <message id="dq.LBLDensitydeterminationset">
        <source>dq.LBLDensitydeterminationset</source>
        <translation>Density determination kit</translation>
    </message>
    <message id="dq.LBLDqstep5description">
        <source>dq.LBLDqstep5description</source>
        <translation>Record the balance or weighing system that was chosen on the basis of the requirements of this design qualification.</translation>
    </message>
    <message id="dq.LBLDQDataSyncing">
        <source>dq.LBLDQDataSyncing</source>
        <translation>DQ Syncing...</translation>
    </message>
    <message id="dq.LBLAsPer">
        <source>dq.LBLAsPer</source>
        <translation>As per Ph. Eur. 2.1.7</translation>
    </message>
    <message id="dq.LBLDesignqualificationstartedinstead">
        <source>dq.LBLDesignqualificationstartedinstead</source>
        <translation>The design qualification had already been started, so it was not skipped. It opens at its first step.</translation>
    </message>
    <message id="iq.LBLDeliveryBill">
        <source>iq.LBLDeliveryBill</source>
        <translation>Delivery note</translation>
    </message>
    <message id="iq.LBLTypeOfEquipment">
        <source>iq.LBLTypeOfEquipment</source>
        <translation>Type of equipment</translation>
    </message>
    <message id="iq.LBLEnterTheDeliveryNoteNumber">
        <source>iq.LBLEnterTheDeliveryNoteNumber</source>
        <translation>Enter the delivery note number</translation>
    </message>
    <message id="iq.LBLDeliveryNoteNumber">
        <source>iq.LBLDeliveryNoteNumber</source>
        <translation>Delivery note number</translation>
    </message>
    <message id="iq.LBLEnterTheType">
        <source>iq.LBLEnterTheType</source>
        <translation>Enter the type</translation>
    </message>
    <message id="iq.LBLEnterTheSerialNo">
        <source>iq.LBLEnterTheSerialNo</source>
        <translation>Enter the serial number</translation>
    </message>
    <message id="iq.LBLSerialNo">
        <source>iq.LBLSerialNo</source>
        <translation>Serial number</translation>
    </message>
    <message id="iq.LBLPowerSupplyUnit">
        <source>iq.LBLPowerSupplyUnit</source>
        <translation>Power supply unit</translation>
    </message>
    <message id="iq.LBLWeighingPlate">
        <source>iq.LBLWeighingPlate</source>
        <translation>Weighing pan</translation>
    </message>
    <message id="iq.LBLType">
        <source>iq.LBLType</source>
        <translation>Type</translation>
    </message>
    <message id="iq.LBLEnterThePublicationNumber">
        <source>iq.LBLEnterThePublicationNumber</source>
        <translation>Enter the publication number</translation>
    </message>
    <message id="iq.LBLPublicationNumber">
        <source>iq.LBLPublicationNumber</source>
        <translation>Publication number</translation>
    </message>
    <message id="iq.LBLCEDeclarationOfConformity">
        <source>iq.LBLCEDeclarationOfConformity</source>
        <translation>CE declaration of conformity</translation>
    </message>
    <message id="iq.LBLEnterTheBuildingName">
        <source>iq.LBLEnterTheBuildingName</source>
        <translation>Enter the building</translation>
    </message>
    <message id="iq.LBLBuilding">
        <source>iq.LBLBuilding</source>
        <translation>Building</translation>
    </message>
    <message id="iq.LBLEnterTheRoomNumber">
        <source>iq.LBLEnterTheRoomNumber</source>
        <translation>Enter the room number</translation>
    </message>
    <message id="iq.LBLRoom">
        <source>iq.LBLRoom</source>
        <translation>Room</translation>
    </message>
    <message id="iq.LBLEnterTheFloorNumber">
        <source>iq.LBLEnterTheFloorNumber</source>
        <translation>Enter the floor</translation>
    </message>
    <message id="iq.LBLFloor">
        <source>iq.LBLFloor</source>
        <translation>Floor</translation>
    </message>
    <message id="iq.LBLEnterThePlaceOfInstallation">
        <source>iq.LBLEnterThePlaceOfInstallation</source>
        <translation>Enter the place of installation</translation>
    </message>
    <message id="iq.LBLPlaceOfInstallation">
        <source>iq.LBLPlaceOfInstallation</source>
        <translation>Place of installation</translation>
    </message>
    <message id="iq.LBLAddress">
        <source>iq.LBLAddress</source>
        <translation>Address</translation>
    </message>
    <message id="iq.LBLEnterTheStreet">
        <source>iq.LBLEnterTheStreet</source>
        <translation>Enter the street</translation>
    </message>
    <message id="iq.LBLStreet">
        <source>iq.LBLStreet</source>
        <translation>Street</translation>
    </message>
    <message id="iq.LBLEnterTheCity">
        <source>iq.LBLEnterTheCity</source>
        <translation>Enter the city</translation>
    </message>
    <message id="iq.LBLCity">
        <source>iq.LBLCity</source>
        <translation>City</translation>
    </message>
    <message id="iq.LBLEnterThePostalcode">
        <source>iq.LBLEnterThePostalcode</source>
        <translation>Enter the postal code</translation>
    </message>
    <message id="iq.LBLPostalcode">
        <source>iq.LBLPostalcode</source>
        <translation>Postal code</translation>
    </message>
    <message id="iq.LBLCountry">
        <source>iq.LBLCountry</source>
        <translation>Country</translation>
    </message>
    <message id="iq.LBLEnterTheCountry">
        <source>iq.LBLEnterTheCountry</source>
        <translation>Enter the country</translation>
    </message>
    <message id="iq.LBLIsCloseToHeatOrWarm">
        <source>iq.LBLIsCloseToHeatOrWarm</source>
        <translation>Is it close to heat or warm radiation?</translation>
    </message>
    <message id="iq.LBLIsPlacedBelowWindowOrFan">
        <source>iq.LBLIsPlacedBelowWindowOrFan</source>
        <translation>Is it placed below an open window, fan etc.?</translation>
    </message>
    <message id="iq.LBLAmbientConditionAccordingOwneroperator">
        <source>iq.LBLAmbientConditionAccordingOwneroperator</source>
        <translation>Ambient conditions according to the owner-operator's instructions</translation>
    </message>
    <message id="iq.LBLVeryStable">
        <source>iq.LBLVeryStable</source>
        <translation>Very stable</translation>
    </message>
    <message id="iq.LBLStable">
        <source>iq.LBLStable</source>
        <translation>Stable</translation>
    </message>
    <message id="iq.LBLUnstable">
        <source>iq.LBLUnstable</source>
        <translation>Unstable</translation>
    </message>
    <message id="iq.LBLVeryUnstable">
        <source>iq.LBLVeryUnstable</source>
        <translation>Very unstable</translation>
    </message>
    <message id="iq.LBLIsMainVoltageWithinInstallationOrOperationInstructions">
        <source>iq.LBLIsMainVoltageWithinInstallationOrOperationInstructions</source>
        <translation>Is the mains voltage within the installation / operating instructions?</translation>
    </message>
    <message id="iq.LBLIsMainFrequencyWithinInstallationOrOperation">
        <source>iq.LBLIsMainFrequencyWithinInstallationOrOperation</source>
        <translation>Is the mains frequency within the installation / operating instructions?</translation>
    </message>
    <message id="iq.LBLEnterTheRemarks">
        <source>iq.LBLEnterTheRemarks</source>
        <translation>Enter the remarks</translation>
    </message>
    <message id="iq.LBLIsInterfaceParametersSetFitPeripherals">
        <source>iq.LBLIsInterfaceParametersSetFitPeripherals</source>
        <translation>Are the interface parameters set to fit the peripherals?</translation>
    </message>
    <message id="iq.LBLConditionAccordingEquipmentSettings">
        <source>iq.LBLConditionAccordingEquipmentSettings</source>
        <translation>Condition according to the equipment settings</translation>
    </message>
    <message id="iq.LBLEquipmentSettingsAmbientConditionsPerIQ2">
        <source>iq.LBLEquipmentSettingsAmbientConditionsPerIQ2</source>
        <translation>Equipment settings for the ambient conditions as per IQ_3</translation>
    </message>
    <message id="iq.LBLIsCompiledWithWarmupTimePerInstallations">
        <source>iq.LBLIsCompiledWithWarmupTimePerInstallations</source>
        <translation>Has the warm-up time as per the installation instructions been complied with?</translation>
    </message>
    <message id="iq.LBLIsTheEquipmentLevel">
        <source>iq.LBLIsTheEquipmentLevel</source>
        <translation>Is the equipment level?</translation>
    </message>
    <message id="iq.LBLIsConnectionPeripheralsSupplyEstablished">
        <source>iq.LBLIsConnectionPeripheralsSupplyEstablished</source>
        <translation>Is the connection to the peripherals established?</translation>
    </message>
    <message id="iq.LBLIsConnectionPowerSupplyEstablished">
        <source>iq.LBLIsConnectionPowerSupplyEstablished</source>
        <translation>Is the connection to the power supply established?</translation>
    </message>
    <message id="iq.LBLIsThePowerCableConnectedEquipment">
        <source>iq.LBLIsThePowerCableConnectedEquipment</source>
        <translation>Is the power cable connected to the equipment?</translation>
    </message>
    <message id="iq.LBLIsInstallationBalancePerInstallations">
        <source>iq.LBLIsInstallationBalancePerInstallations</source>
        <translation>Has the balance been installed as per the installation instructions?</translation>
    </message>
    <message id="iq.LBLRemarks">
        <source>iq.LBLRemarks</source>
        <translation>Remarks</translation>
    </message>
    <message id="iq.LBLPerformedDate">
        <source>iq.LBLPerformedDate</source>
        <translation>Date performed</translation>
    </message>
    <message id="iq.LBLInitialCleaningPerformedBy">
        <source>iq.LBLInitialCleaningPerformedBy</source>
        <translation>Initial cleaning performed by</translation>
    </message>
    <message id="iq.LBLEnterNameWhoPerformedInitialCleaning">
        <source>iq.LBLEnterNameWhoPerformedInitialCleaning</source>
        <translation>Enter the name of the person who performed the initial cleaning</translation>
    </message>
    <message id="iq.LBLPlaceOfStorage">
        <source>iq.LBLPlaceOfStorage</source>
        <translation>Place of storage</translation>
    </message>
    <message id="iq.LBLEnterThePlaceStorage">
        <source>iq.LBLEnterThePlaceStorage</source>
        <translation>Enter the place of storage</translation>
    </message>
    <message id="iq.LBLEnterDocumentNumber">
        <source>iq.LBLEnterDocumentNumber</source>
        <translation>Enter the document number</translation>
    </message>
    <message id="iq.LBLDocumentNumber">
        <source>iq.LBLDocumentNumber</source>
        <translation>Document number</translation>
    </message>
    <message id="iq.LBLAreCleaningInstructionAvailable">
        <source>iq.LBLAreCleaningInstructionAvailable</source>
        <translation>Are cleaning instructions available?</translation>
    </message>
    <message id="iq.LBLIsTemperatureWithinInstallationOrOperation">
        <source>iq.LBLIsTemperatureWithinInstallationOrOperation</source>
        <translation>Is the temperature within the installation / operating instructions?</translation>
    </message>
    <message id="iq.LBLInstallationOrOperationInstructions">
        <source>iq.LBLInstallationOrOperationInstructions</source>
        <translation>Installation / operating instructions</translation>
    </message>
    <message id="iq.LBLEnterTheWorkInstructions">
        <source>iq.LBLEnterTheWorkInstructions</source>
        <translation>Work instructions</translation>
    </message>
    <message id="iq.LBLAddNewWorkInstructions">
        <source>iq.LBLAddNewWorkInstructions</source>
        <translation>Add new work instructions</translation>
    </message>
    <message id="iq.LBLCreatedby">
        <source>iq.LBLCreatedby</source>
        <translation>Created by</translation>
    </message>
    <message id="iq.LBLEnterTheImpactOfDeviation">
        <source>iq.LBLEnterTheImpactOfDeviation</source>
        <translation>Enter the impact of the deviation</translation>
    </message>
    <message id="iq.LBLEnterTheAssessmentOfDeviation">
        <source>iq.LBLEnterTheAssessmentOfDeviation</source>
        <translation>Enter the assessment of the deviation</translation>
    </message>
    <message id="iq.LBLEnterTheDescriptionOfMeasureOfElimination">
        <source>iq.LBLEnterTheDescriptionOfMeasureOfElimination</source>
        <translation>Enter the description of the corrective measure</translation>
    </message>
    <message id="iq.LBLDeviationType">
        <source>iq.LBLDeviationType</source>
        <translation>Deviation type</translation>
    </message>
    <message id="iq.LBLEnterTheDeviationNumber">
        <source>iq.LBLEnterTheDeviationNumber</source>
        <translation>Enter the deviation number</translation>
    </message>
    <message id="iq.LBLDeviationNumber">
        <source>iq.LBLDeviationNumber</source>
        <translation>Deviation number</translation>
    </message>
    <message id="iq.LBLImpactOfDeviation">
        <source>iq.LBLImpactOfDeviation</source>
        <translation>Impact of the deviation</translation>
    </message>
    <message id="iq.LBLAssessmentOfDeviation">
        <source>iq.LBLAssessmentOfDeviation</source>
        <translation>Assessment of the deviation</translation>
    </message>
    <message id="iq.LBLDescriptionOfMeasureOfElimination">
        <source>iq.LBLDescriptionOfMeasureOfElimination</source>
        <translation>Description of the corrective measure</translation>
    </message>
    <message id="iq.LBLEnterTheDeviations">
        <source>iq.LBLEnterTheDeviations</source>
        <translation>Deviations</translation>
    </message>
    <message id="iq.LBLAddNewDeviations">
        <source>iq.LBLAddNewDeviations</source>
        <translation>Add new deviation</translation>
    </message>
    <message id="iq.LBLAssessmentOfIQ">
        <source>iq.LBLAssessmentOfIQ</source>
        <translation>Assessment of the IQ</translation>
    </message>
    <message id="iq.LBLDetailsOfReservation">
        <source>iq.LBLDetailsOfReservation</source>
        <translation>Details of the reservation</translation>
    </message>
    <message id="iq.LBLQualificationTeam">
        <source>iq.LBLQualificationTeam</source>
        <translation>Qualification team</translation>
    </message>
    <message id="iq.LBLCreatedandtestedby">
        <source>iq.LBLCreatedandtestedby</source>
        <translation>Created and tested by</translation>
    </message>
    <message id="iq.LBLEnterTheAuthorName">
        <source>iq.LBLEnterTheAuthorName</source>
        <translation>Enter the author's name</translation>
    </message>
    <message id="iq.LBLAuthor">
        <source>iq.LBLAuthor</source>
        <translation>Author</translation>
    </message>
    <message id="iq.LBLEquipmentManufacturerName">
        <source>iq.LBLEquipmentManufacturerName</source>
        <translation>Equipment manufacturer name</translation>
    </message>
    <message id="iq.LBLEnterTheEquipmentManufacturerName">
        <source>iq.LBLEnterTheEquipmentManufacturerName</source>
        <translation>Enter the equipment manufacturer name</translation>
    </message>
    <message id="iq.LBLVisualCheckOfSystemComponents">
        <source>iq.LBLVisualCheckOfSystemComponents</source>
        <translation>Visual check of the system components</translation>
    </message>
    <message id="iq.LBLGenericRiskAnalysis">
        <source>iq.LBLGenericRiskAnalysis</source>
        <translation>Generic risk analysis</translation>
    </message>
    <message id="iq.LBLDeviations">
        <source>iq.LBLDeviations</source>
        <translation>Deviations</translation>
    </message>
    <message id="iq.LBLAssessmentOfDeviations">
        <source>iq.LBLAssessmentOfDeviations</source>
        <translation>Assessment of the deviations</translation>
    </message>
    <message id="iq.LBLFinalReport">
        <source>iq.LBLFinalReport</source>
        <translation>Final report</translation>
    </message>
    <message id="iq.LBLInitialCleaning">
        <source>iq.LBLInitialCleaning</source>
        <translation>Initial cleaning</translation>
    </message>
    <message id="iq.LBLHardwareInstallation">
        <source>iq.LBLHardwareInstallation</source>
        <translation>Hardware installation</translation>
    </message>
    <message id="iq.LBLSignatureidentification">
        <source>iq.LBLSignatureidentification</source>
        <translation>Signature identification</translation>
    </message>
    <message id="iq.LBLAddidentification">
        <source>iq.LBLAddidentification</source>
        <translation>Add identification</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDeliveryBill">
        <source>iq.LBLPleaseProvideInputForDeliveryBill</source>
        <translation>Please provide input for delivery bill</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForTypeOfEquipment">
        <source>iq.LBLPleaseProvideInputForTypeOfEquipment</source>
        <translation>Please provide input for type Of equipment</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPowerSupplyUnit">
        <source>iq.LBLPleaseProvideInputForPowerSupplyUnit</source>
        <translation>Please provide input for power supply unit</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForWeighingPlate">
        <source>iq.LBLPleaseProvideInputForWeighingPlate</source>
        <translation>Please provide input for weighing plate</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForInstallationOperationInstructions">
        <source>iq.LBLPleaseProvideInputForInstallationOperationInstructions</source>
        <translation>Please provide input for installation / operation instructions</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCEDeclarationOfConformity">
        <source>iq.LBLPleaseProvideInputForCEDeclarationOfConformity</source>
        <translation>Please provide input for CE declaration Of conformity</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDeliveryNoteNumber">
        <source>iq.LBLPleaseProvideInputForDeliveryNoteNumber</source>
        <translation>Please provide input for delivery note number</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForType">
        <source>iq.LBLPleaseProvideInputForType</source>
        <translation>Please provide input for type</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForSerialNo">
        <source>iq.LBLPleaseProvideInputForSerialNo</source>
        <translation>Please provide input for serial No</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForBuildingName">
        <source>iq.LBLPleaseProvideInputForBuildingName</source>
        <translation>Please provide input for building name</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPublicationNumber">
        <source>iq.LBLPleaseProvideInputForPublicationNumber</source>
        <translation>Please provide input for publication number</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForFloorNumber">
        <source>iq.LBLPleaseProvideInputForFloorNumber</source>
        <translation>Please provide input for floor number</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForRoom">
        <source>iq.LBLPleaseProvideInputForRoom</source>
        <translation>Please provide input for room</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPlaceOfInstallation">
        <source>iq.LBLPleaseProvideInputForPlaceOfInstallation</source>
        <translation>Please provide input for place of installation</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForStreet">
        <source>iq.LBLPleaseProvideInputForStreet</source>
        <translation>Please provide input for street</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCity">
        <source>iq.LBLPleaseProvideInputForCity</source>
        <translation>Please provide input for city</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPostalcode">
        <source>iq.LBLPleaseProvideInputForPostalcode</source>
        <translation>Please provide input for postal code</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCountry">
        <source>iq.LBLPleaseProvideInputForCountry</source>
        <translation>Please provide input for country</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsCloseToHeatOrWarm">
        <source>iq.LBLPleaseProvideInputForIsCloseToHeatOrWarm</source>
        <translation>Please provide input for Is it close to heat or warm radiation</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsPlacedBelowWindowOrFan">
        <source>iq.LBLPleaseProvideInputForIsPlacedBelowWindowOrFan</source>
        <translation>Please provide input for Is it placed below open window,fan etc.</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator">
        <source>iq.LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator</source>
        <translation>Please provide input for ambient condition according to owner-operator instructions</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation">
        <source>iq.LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation</source>
        <translation>Please provide input for Is the temperature within the installation/ operation instructions</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions">
        <source>iq.LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions</source>
        <translation>Please provide input for Is the main voltage within the installation/ operation instructions</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation">
        <source>iq.LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation</source>
        <translation>Please provide input for Is the main frequency within the installation/ operation instructions</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions">
        <source>iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions</source>
        <translation>Please provide input for Is the installation of balance as per the instructions</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment">
        <source>iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment</source>
        <translation>Please provide input for Is the power cable connected to equipment</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished">
        <source>iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished</source>
        <translation>Please provide input for Is the connection to the power supply established</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment">
        <source>iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment</source>
        <translation>Please provide input for Is the connection to the peripherals supply established</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsTheEquipmentLevel">
        <source>iq.LBLPleaseProvideInputForIsTheEquipmentLevel</source>
        <translation>Please provide input for Is the equipment level</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations">
        <source>iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations</source>
        <translation>Please provide input for Is it compiled with warm-up time as per installations</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2">
        <source>iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2</source>
        <translation>Please provide input for Equipment settings for ambient conditions as per IQ_3</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings">
        <source>iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings</source>
        <translation>Please provide input for Condition according to equipment settings</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals">
        <source>iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals</source>
        <translation>Please provide input for Is the interface parameters are set to fit the peripherals</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForAreCleaningInstructionAvailable">
        <source>iq.LBLPleaseProvideInputForAreCleaningInstructionAvailable</source>
        <translation>Please provide input for Are the cleaning instructions available</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDocumentNumber">
        <source>iq.LBLPleaseProvideInputForDocumentNumber</source>
        <translation>Please provide input for document number</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForInitialCleaningPerformedBy">
        <source>iq.LBLPleaseProvideInputForInitialCleaningPerformedBy</source>
        <translation>Please provide input for initial cleaning performed by</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPlaceOfStorage">
        <source>iq.LBLPleaseProvideInputForPlaceOfStorage</source>
        <translation>Please provide input for place of storage</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPerformedDate">
        <source>iq.LBLPleaseProvideInputForPerformedDate</source>
        <translation>Please provide input for performed date</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForEquipmentManufacturerName">
        <source>iq.LBLPleaseProvideInputForEquipmentManufacturerName</source>
        <translation>Please provide input for equipment manufacturer name</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForModelOrEquipmentType">
        <source>iq.LBLPleaseProvideInputForModelOrEquipmentType</source>
        <translation>Please provide input for model or equipment type</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCreatedDate">
        <source>iq.LBLPleaseProvideInputForCreatedDate</source>
        <translation>Please provide input for created date</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputfordeviationnumber">
        <source>iq.LBLPleaseProvideInputfordeviationnumber</source>
        <translation>Please provide input for deviation number</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputforsignature">
        <source>iq.LBLPleaseProvideInputforsignature</source>
        <translation>Please provide input for signature</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputfordescription">
        <source>iq.LBLPleaseProvideInputfordescription</source>
        <translation>Please provide input for description</translation>
    </message>
    <message id="iq.LBLTitle">
        <source>iq.LBLTitle</source>
        <translation>Title</translation>
    </message>
    <message id="iq.LBLAvailableAndApproved">
        <source>iq.LBLAvailableAndApproved</source>
        <translation>Available and approved</translation>
    </message>
    <message id="iq.LBLRevisionNumber">
        <source>iq.LBLRevisionNumber</source>
        <translation>Revision number</translation>
    </message>
    <message id="iq.LBLEnterthetitle">
        <source>iq.LBLEnterthetitle</source>
        <translation>Enter the title</translation>
    </message>
    <message id="iq.LBLPleaseprovidethetitle">
        <source>iq.LBLPleaseprovidethetitle</source>
        <translation>Please provide the title</translation>
    </message>
    <message id="iq.LBLAvailableintheapprovedmanner">
        <source>iq.LBLAvailableintheapprovedmanner</source>
        <translation>Available in the approved form</translation>
    </message>
    <message id="iq.LBLEnterthedocumentnumber">
        <source>iq.LBLEnterthedocumentnumber</source>
        <translation>Enter the document number</translation>
    </message>
    <message id="iq.LBLPleaseprovidethedocumentnumber">
        <source>iq.LBLPleaseprovidethedocumentnumber</source>
        <translation>Please provide the document number</translation>
    </message>
    <message id="iq.LBLPleaseprovidetherevisionnumber">
        <source>iq.LBLPleaseprovidetherevisionnumber</source>
        <translation>Please provide the revision number</translation>
    </message>
    <message id="iq.LBLRevisionnumber">
        <source>iq.LBLRevisionnumber</source>
        <translation>Revision number</translation>
    </message>
    <message id="iq.LBLEntertherevisionnumber">
        <source>iq.LBLEntertherevisionnumber</source>
        <translation>Enter the revision number</translation>
    </message>
    <message id="iq.LBLWorkInstructions">
        <source>iq.LBLWorkInstructions</source>
        <translation>Work instructions</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputforAuthorName">
        <source>iq.LBLPleaseProvideInputforAuthorName</source>
        <translation>Please provide input for author name</translation>
    </message>
    <message id="iq.LBLEquipmentSettings">
        <source>iq.LBLEquipmentSettings</source>
        <translation>Equipment settings</translation>
    </message>
    <message id="iq.LBLCritical">
        <source>iq.LBLCritical</source>
        <translation>Critical</translation>
    </message>
    <message id="iq.LBLMajor">
        <source>iq.LBLMajor</source>
        <translation>Major</translation>
    </message>
    <message id="iq.LBLNormal">
        <source>iq.LBLNormal</source>
        <translation>Normal</translation>
    </message>
    <message id="iq.LBLMinor">
        <source>iq.LBLMinor</source>
        <translation>Minor</translation>
    </message>
    <message id="iq.LBLWithoutcrucialdeviation">
        <source>iq.LBLWithoutcrucialdeviation</source>
        <translation>All tests performed successfully without crucial deviations and forms filled in.</translation>
    </message>
    <message id="iq.LBLCrucialdeviationeliminated">
        <source>iq.LBLCrucialdeviationeliminated</source>
        <translation>All tests performed successfully crucial deviations eliminated and forms filled in.</translation>
    </message>
    <message id="iq.LBLCrucialdeviation">
        <source>iq.LBLCrucialdeviation</source>
        <translation>Crucial deviations were detected; the qualification cannot be completed until they are eliminated.</translation>
    </message>
    <message id="iq.LBLInstallationqualificationsuccess1">
        <source>iq.LBLInstallationqualificationsuccess1</source>
        <translation>Installation qualification has been</translation>
    </message>
    <message id="iq.LBLInstallationqualificationsuccess2">
        <source>iq.LBLInstallationqualificationsuccess2</source>
        <translation>successfully completed</translation>
    </message>
    <message id="iq.LBLNodeviations">
        <source>iq.LBLNodeviations</source>
        <translation>No deviations has been identified</translation>
    </message>
    <message id="iq.LBLIqstep1testdescription">
        <source>iq.LBLIqstep1testdescription</source>
        <translation>  Check the scope of delivery against the delivery note and the order, and inspect the system components for visible damage.</translation>
    </message>
    <message id="iq.LBLIqstep1acceptancecriterion">
        <source>iq.LBLIqstep1acceptancecriterion</source>
        <translation>  The delivery is complete and the components are undamaged.</translation>
    </message>
    <message id="iq.LBLIqstep2testdescription">
        <source>iq.LBLIqstep2testdescription</source>
        <translation>  Check that the place of installation meets the requirements of the installation instructions (heat, draught, vibration, temperature, mains supply).</translation>
    </message>
    <message id="iq.LBLIqstep2acceptancecriterion">
        <source>iq.LBLIqstep2acceptancecriterion</source>
        <translation>  The place of installation is suitable for the equipment.</translation>
    </message>
    <message id="iq.LBLSubtitlePOI">
        <source>iq.LBLSubtitlePOI</source>
        <translation>Place of installation</translation>
    </message>
    <message id="iq.LBLSubtiltescopeofdelivery">
        <source>iq.LBLSubtiltescopeofdelivery</source>
        <translation>Scope of delivery</translation>
    </message>
    <message id="iq.LBLSubtitlePOICondition">
        <source>iq.LBLSubtitlePOICondition</source>
        <translation>Conditions at the place of installation</translation>
    </message>
    <message id="iq.LBLSubsubtitleheatradiation">
        <source>iq.LBLSubsubtitleheatradiation</source>
        <translation>Heat radiation</translation>
    </message>
    <message id="iq.LBLSubsubtitledirectdraft">
        <source>iq.LBLSubsubtitledirectdraft</source>
        <translation>Direct draught</translation>
    </message>
    <message id="iq.LBLSubsubtitleambientcondition">
        <source>iq.LBLSubsubtitleambientcondition</source>
        <translation>Ambient conditions</translation>
    </message>
    <message id="iq.LBLSubsubtitletemperature">
        <source>iq.LBLSubsubtitletemperature</source>
        <translation>Temperature</translation>
    </message>
    <message id="iq.LBLSubsubtitlemainsvoltage">
        <source>iq.LBLSubsubtitlemainsvoltage</source>
        <translation>Mains voltage</translation>
    </message>
    <message id="iq.LBLSubsubtitlemainsfrequency">
        <source>iq.LBLSubsubtitlemainsfrequency</source>
        <translation>Mains frequency</translation>
    </message>
    <message id="iq.LBLIqstep3testdescription">
        <source>iq.LBLIqstep3testdescription</source>
        <translation>  Install the balance as described in the installation instructions and connect it to the power supply and the peripherals.</translation>
    </message>
    <message id="iq.LBLIqstep3acceptancecriterion">
        <source>iq.LBLIqstep3acceptancecriterion</source>
        <translation>  The balance is installed, level and connected correctly.</translation>
    </message>
    <message id="iq.LBLSubtitlesystemcomponents">
        <source>iq.LBLSubtitlesystemcomponents</source>
        <translation>System components</translation>
    </message>
    <message id="iq.LBLIqstep4testdescription">
        <source>iq.LBLIqstep4testdescription</source>
        <translation>  Set the equipment for the ambient conditions of the place of installation and set the interface parameters for the connected peripherals.</translation>
    </message>
    <message id="iq.LBLIqstep4acceptancecriterion">
        <source>iq.LBLIqstep4acceptancecriterion</source>
        <translation>  The equipment settings match the ambient conditions and the peripherals.</translation>
    </message>
    <message id="iq.LBLSubtitleequipmentsettings">
        <source>iq.LBLSubtitleequipmentsettings</source>
        <translation>Equipment settings</translation>
    </message>
    <message id="iq.LBLIqstep5testdescription">
        <source>iq.LBLIqstep5testdescription</source>
        <translation>  Clean the equipment before first use as described in the cleaning instructions and document the cleaning.</translation>
    </message>
    <message id="iq.LBLIqstep5acceptancecriterion">
        <source>iq.LBLIqstep5acceptancecriterion</source>
        <translation>  The initial cleaning has been performed and documented.</translation>
    </message>
    <message id="iq.LBLIqstep6testdescription">
        <source>iq.LBLIqstep6testdescription</source>
        <translation>  List the work instructions that apply to the equipment and check that they are available in the approved form.</translation>
    </message>
    <message id="iq.LBLIqstep6acceptancecriterion">
        <source>iq.LBLIqstep6acceptancecriterion</source>
        <translation>  The work instructions are available and approved.</translation>
    </message>
    <message id="iq.LBLWasinstallationqualificationcompletedsuccessfully">
        <source>iq.LBLWasinstallationqualificationcompletedsuccessfully</source>
        <translation>Was the installation qualification completed successfully?</translation>
    </message>
    <message id="iq.LBLUploadinitialcleaningdocument">
        <source>iq.LBLUploadinitialcleaningdocument</source>
        <translation>Upload the initial cleaning document</translation>
    </message>
    <message id="iq.LBLPleaseprovideAvailableInTheApprovedManner">
        <source>iq.LBLPleaseprovideAvailableInTheApprovedManner</source>
        <translation>Please provide available in the approved manner</translation>
    </message>
    <message id="iq.LBLPleaseprovideinputforassessmentofIQ">
        <source>iq.LBLPleaseprovideinputforassessmentofIQ</source>
        <translation>Please provide input for assessment of IQ</translation>
    </message>
    <message id="iq.LBLIQDataSyncing">
        <source>iq.LBLIQDataSyncing</source>
        <translation>IQ Syncing...</translation>
    </message>
    <message id="iq.ERRReadGenericRiskAnalysis">
        <source>iq.ERRReadGenericRiskAnalysis</source>
        <translation>Kindly read the "Generic Risk Analysis Document" before submiting IQ Step7</translation>
    </message>
    <message id="iq.LBLEnsureReadGenericRiskAnalysis">
        <source>iq.LBLEnsureReadGenericRiskAnalysis</source>
        <translation>Kindly ensure, you have read the "Generic Risk Analysis Document" before submiting the IQ Step7</translation>
    </message>
    <message id="iq.LBLReadGenericRiskAnalysis">
        <source>iq.LBLReadGenericRiskAnalysis</source>
        <translation>Read the generic risk analysis</translation>
    </message>
    <message id="mq.LBLMaintenancequalification">
        <source>mq.LBLMaintenancequalification</source>
        <translation>Maintenance qualification</translation>
    </message>
    <message id="mq.LBLServiceprovider">
        <source>mq.LBLServiceprovider</source>
        <translation>Service provider</translation>
    </message>
    <message id="mq.LBLMaintenancefrequency">
        <source>mq.LBLMaintenancefrequency</source>
        <translation>Maintenance frequency</translation>
    </message>
    <message id="mq.LBLMaintenanceprotocol">
        <source>mq.LBLMaintenanceprotocol</source>
        <translation>Maintenance protocol</translation>
    </message>
    <message id="mq.LBLAcceptanceofMQ">
        <source>mq.LBLAcceptanceofMQ</source>
        <translation>Acceptance of MQ</translation>
    </message>
    <message id="mq.LBLPerformmaintenancequalification">
        <source>mq.LBLPerformmaintenancequalification</source>
        <translation>Perform maintenance qualification</translation>
    </message>
    <message id="mq.LBLQualificationnumber">
        <source>mq.LBLQualificationnumber</source>
        <translation>Qualification number</translation>
    </message>
    <message id="mq.LBLReviewedby">
        <source>mq.LBLReviewedby</source>
        <translation>Reviewed by</translation>
    </message>
    <message id="mq.LBLRevieweddate">
        <source>mq.LBLRevieweddate</source>
        <translation>Review date</translation>
    </message>
    <message id="mq.LBLNameofthecontactperson">
        <source>mq.LBLNameofthecontactperson</source>
        <translation>Name of the contact person</translation>
    </message>
    <message id="mq.LBLEnterthenameofcontactperson">
        <source>mq.LBLEnterthenameofcontactperson</source>
        <translation>Enter the name of the contact person</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforNameofthecontactperson">
        <source>mq.LBLPleaseprovideinputforNameofthecontactperson</source>
        <translation>Please provide input for Name of the contact person</translation>
    </message>
    <message id="mq.LBLFax">
        <source>mq.LBLFax</source>
        <translation>Fax</translation>
    </message>
    <message id="mq.LBLEnterthefax">
        <source>mq.LBLEnterthefax</source>
        <translation>Enter the fax number</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforfax">
        <source>mq.LBLPleaseprovideinputforfax</source>
        <translation>Please provide input for fax</translation>
    </message>
    <message id="mq.LBLAddress">
        <source>mq.LBLAddress</source>
        <translation>Address</translation>
    </message>
    <message id="mq.LBLContactnumber">
        <source>mq.LBLContactnumber</source>
        <translation>Contact number</translation>
    </message>
    <message id="mq.LBLEnterthecontactnumber">
        <source>mq.LBLEnterthecontactnumber</source>
        <translation>Enter the contact number</translation>
    </message>
    <message id="mq.LBLPleaseproivdeinputforcontactnumber">
        <source>mq.LBLPleaseproivdeinputforcontactnumber</source>
        <translation>Please proivde input for contact number</translation>
    </message>
    <message id="mq.LBLEmail">
        <source>mq.LBLEmail</source>
        <translation>Email</translation>
    </message>
    <message id="mq.LBLEntertheemailaddress">
        <source>mq.LBLEntertheemailaddress</source>
        <translation>Enter the email address</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforemail">
        <source>mq.LBLPleaseprovideinputforemail</source>
        <translation>Please provide input for email</translation>
    </message>
    <message id="mq.LBLMaintenancecontactavailable">
        <source>mq.LBLMaintenancecontactavailable</source>
        <translation>Maintenance contract available</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputformaintenancecontact">
        <source>mq.LBLPleaseprovideinputformaintenancecontact</source>
        <translation>Please provide input for maintenance contact</translation>
    </message>
    <message id="mq.LBLMaintenancequalificationinterval">
        <source>mq.LBLMaintenancequalificationinterval</source>
        <translation>Maintenance qualification interval</translation>
    </message>
    <message id="mq.LBLMonthly">
        <source>mq.LBLMonthly</source>
        <translation>Monthly</translation>
    </message>
    <message id="mq.LBLYearly">
        <source>mq.LBLYearly</source>
        <translation>Yearly</translation>
    </message>
    <message id="mq.LBLCustom">
        <source>mq.LBLCustom</source>
        <translation>Custom</translation>
    </message>
    <message id="mq.LBLNotrequired">
        <source>mq.LBLNotrequired</source>
        <translation>Not required</translation>
    </message>
    <message id="mq.LBLMaintenanceintervalindays">
        <source>mq.LBLMaintenanceintervalindays</source>
        <translation>Maintenance interval (in days)</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMaintenanceinterval">
        <source>mq.LBLPleaseprovideinputforMaintenanceinterval</source>
        <translation>Please provide input for Maintenance interval</translation>
    </message>
    <message id="mq.LBLWouldyouliketoalterthemaintenancequalificationscheduling">
        <source>mq.LBLWouldyouliketoalterthemaintenancequalificationscheduling</source>
        <translation>Would you like to alter the maintenance qualification scheduling</translation>
    </message>
    <message id="mq.LBLDate">
        <source>mq.LBLDate</source>
        <translation>Date</translation>
    </message>
    <message id="mq.LBLPerformedby">
        <source>mq.LBLPerformedby</source>
        <translation>Performed by</translation>
    </message>
    <message id="mq.LBLEntertheperformanceofficername">
        <source>mq.LBLEntertheperformanceofficername</source>
        <translation>Enter the name of the person who performed it</translation>
    </message>
    <message id="mq.LBLSignature">
        <source>mq.LBLSignature</source>
        <translation>Signature</translation>
    </message>
    <message id="mq.LBLEntertheequipmentmanufacturer">
        <source>mq.LBLEntertheequipmentmanufacturer</source>
        <translation>Enter the equipment manufacturer</translation>
    </message>
    <message id="mq.LBLEquipmentwascleaned">
        <source>mq.LBLEquipmentwascleaned</source>
        <translation>Equipment was cleaned</translation>
    </message>
    <message id="mq.LBLMetrologicaltestperformed">
        <source>mq.LBLMetrologicaltestperformed</source>
        <translation>Metrological test performed</translation>
    </message>
    <message id="mq.LBLTestcertificatewasissued">
        <source>mq.LBLTestcertificatewasissued</source>
        <translation>Test certificate was issued</translation>
    </message>
    <message id="mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3">
        <source>mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3</source>
        <translation>Metrological test was performed successfully as per OQ_3</translation>
    </message>
    <message id="mq.LBLNextmaintenance">
        <source>mq.LBLNextmaintenance</source>
        <translation>Next maintenance</translation>
    </message>
    <message id="mq.LBLAddmaintenancelog">
        <source>mq.LBLAddmaintenancelog</source>
        <translation>Add maintenance log entry</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforDate">
        <source>mq.LBLPleaseprovideinputforDate</source>
        <translation>Please provide input for Date</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforperformedby">
        <source>mq.LBLPleaseprovideinputforperformedby</source>
        <translation>Please provide input for performed by</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforsignature">
        <source>mq.LBLPleaseprovideinputforsignature</source>
        <translation>Please provide input for signature</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforEquipmentwasrepaired">
        <source>mq.LBLPleaseprovideinputforEquipmentwasrepaired</source>
        <translation>Please provide input for Equipment was repaired</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMeterlogicaltestperformed">
        <source>mq.LBLPleaseprovideinputforMeterlogicaltestperformed</source>
        <translation>Please provide input for Meterlogical test performed</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforTestcertificate">
        <source>mq.LBLPleaseprovideinputforTestcertificate</source>
        <translation>Please provide input for Test certificate</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed">
        <source>mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed</source>
        <translation>Please provide input for Meterlogical test was performed</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforNextMaintenance">
        <source>mq.LBLPleaseprovideinputforNextMaintenance</source>
        <translation>Please provide input for Next Maintenance</translation>
    </message>
    <message id="mq.LBLMQDataSyncing">
        <source>mq.LBLMQDataSyncing</source>
        <translation>MQ Syncing...</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforEquipmentwasclosed">
        <source>mq.LBLPleaseprovideinputforEquipmentwasclosed</source>
        <translation>Please provide input for Equipmentwas closed</translation>
    </message>
    <message id="oq.LBLIstheswitchontheunitingoodworkingcondition">
        <source>oq.LBLIstheswitchontheunitingoodworkingcondition</source>
        <translation>Is the switch-on of the unit in good working condition?</translation>
    </message>
    <message id="oq.LBLIsturningofftheapplianceingoodworkingcondition">
        <source>oq.LBLIsturningofftheapplianceingoodworkingcondition</source>
        <translation>Is the switch-off of the appliance in good working condition?</translation>
    </message>
    <message id="oq.LBLIsthetarefunctionontheunitingoodworkingcondition">
        <source>oq.LBLIsthetarefunctionontheunitingoodworkingcondition</source>
        <translation>Is the tare function of the unit in good working condition?</translation>
    </message>
    <message id="oq.LBLIstheprintfunctionontheunitingoodworkingcondition">
        <source>oq.LBLIstheprintfunctionontheunitingoodworkingcondition</source>
        <translation>Is the print function of the unit in good working condition?</translation>
    </message>
    <message id="oq.LBLSpecialfunctions">
        <source>oq.LBLSpecialfunctions</source>
        <translation>Special functions</translation>
    </message>
    <message id="oq.LBLAddnewfunctions">
        <source>oq.LBLAddnewfunctions</source>
        <translation>Add new function</translation>
    </message>
    <message id="oq.LBLRemarks">
        <source>oq.LBLRemarks</source>
        <translation>Remarks</translation>
    </message>
    <message id="oq.LBLEnteryourremarks">
        <source>oq.LBLEnteryourremarks</source>
        <translation>Enter your remarks</translation>
    </message>
    <message id="oq.LBLEquipmentmovestoOnmode">
        <source>oq.LBLEquipmentmovestoOnmode</source>
        <translation>Switch the equipment on: it moves to on mode.</translation>
    </message>
    <message id="oq.LBLEquipmentmovestoOFFStandbymode">
        <source>oq.LBLEquipmentmovestoOFFStandbymode</source>
        <translation>Switch the equipment off: it moves to off / standby mode.</translation>
    </message>
    <message id="oq.LBLPutloadonweighingpanpressthetareKeybalancereadoutwillshowzero">
        <source>oq.LBLPutloadonweighingpanpressthetareKeybalancereadoutwillshowzero</source>
        <translation>Put a load on the weighing pan and press the tare key: the balance readout shows zero.</translation>
    </message>
    <message id="oq.LBLPutloadonweighingpantriggerprintweighedresultwillbeissuedviainterface">
        <source>oq.LBLPutloadonweighingpantriggerprintweighedresultwillbeissuedviainterface</source>
        <translation>Put a load on the weighing pan and trigger a print: the weighing result is issued via the interface.</translation>
    </message>
    <message id="oq.LBLFunctionname">
        <source>oq.LBLFunctionname</source>
        <translation>Function name</translation>
    </message>
    <message id="oq.LBLEnterthefunctionsname">
        <source>oq.LBLEnterthefunctionsname</source>
        <translation>Enter the function name</translation>
    </message>
    <message id="oq.LBLDescriptiononthefunction">
        <source>oq.LBLDescriptiononthefunction</source>
        <translation>Description of the function</translation>
    </message>
    <message id="oq.LBLEnterthedescriptionofthefunction">
        <source>oq.LBLEnterthedescriptionofthefunction</source>
        <translation>Enter the description of the function</translation>
    </message>
    <message id="oq.LBLIsthefunctionalityingoodworkingcondition">
        <source>oq.LBLIsthefunctionalityingoodworkingcondition</source>
        <translation>Is the functionality in good working condition?</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition</source>
        <translation>Please provide input for is the switch-on of the unit in good working condition</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition</source>
        <translation>Please provide input for is the switch-off of the appliance in good working condition</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition</source>
        <translation>Please provide input for is the tare function of the unit in good working condition</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition</source>
        <translation>Please provide input for is the print function of the unit in good working condition</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforFunctionName">
        <source>oq.LBLPleaseprovideinputforFunctionName</source>
        <translation>Please provide input for Function Name</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDescriptiononthefunction">
        <source>oq.LBLPleaseprovideinputforDescriptiononthefunction</source>
        <translation>Please provide input for Description on the function</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforfunctionalityworkingcondition">
        <source>oq.LBLPleaseprovideinputforfunctionalityworkingcondition</source>
        <translation>Please provide input for functionality working condition</translation>
    </message>
    <message id="oq.LBLWasthebalanceadjusted">
        <source>oq.LBLWasthebalanceadjusted</source>
        <translation>How was the balance adjusted?</translation>
    </message>
    <message id="oq.LBLGMPGLPprint">
        <source>oq.LBLGMPGLPprint</source>
        <translation>GMP / GLP printout</translation>
    </message>
    <message id="oq.LBLWastheadjustmentsuccessful">
        <source>oq.LBLWastheadjustmentsuccessful</source>
        <translation>Was the adjustment successful?</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforwasthebalanceadjusted">
        <source>oq.LBLPleaseprovideinputforwasthebalanceadjusted</source>
        <translation>Please provide input for how was the balance adjusted</translation>
    </message>
    <message id="oq.LBLMetrologicaltests">
        <source>oq.LBLMetrologicaltests</source>
        <translation>Metrological tests</translation>
    </message>
    <message id="oq.LBLAddtest">
        <source>oq.LBLAddtest</source>
        <translation>Add test</translation>
    </message>
    <message id="oq.LBLTest">
        <source>oq.LBLTest</source>
        <translation>Test</translation>
    </message>
    <message id="oq.LBLPerformedstate">
        <source>oq.LBLPerformedstate</source>
        <translation>Performed</translation>
    </message>
    <message id="oq.LBLDocument">
        <source>oq.LBLDocument</source>
        <translation>Document</translation>
    </message>
    <message id="oq.LBLTestdocumenttitle">
        <source>oq.LBLTestdocumenttitle</source>
        <translation>Test document title</translation>
    </message>
    <message id="oq.LBLEnterthetestdocumenttitlehere">
        <source>oq.LBLEnterthetestdocumenttitlehere</source>
        <translation>Enter the test document title here</translation>
    </message>
    <message id="oq.LBLAvailability">
        <source>oq.LBLAvailability</source>
        <translation>Availability</translation>
    </message>
    <message id="oq.LBLProtocolnumber">
        <source>oq.LBLProtocolnumber</source>
        <translation>Protocol number</translation>
    </message>
    <message id="oq.LBLEntertheprotocolnumberhere">
        <source>oq.LBLEntertheprotocolnumberhere</source>
        <translation>Enter the protocol number here</translation>
    </message>
    <message id="oq.LBLTesttitle">
        <source>oq.LBLTesttitle</source>
        <translation>Test title</translation>
    </message>
    <message id="oq.LBLEnterthetesttitlehere">
        <source>oq.LBLEnterthetesttitlehere</source>
        <translation>Enter the test title here</translation>
    </message>
    <message id="oq.LBLPerformancestate">
        <source>oq.LBLPerformancestate</source>
        <translation>Performed</translation>
    </message>
    <message id="oq.LBLCalibrationcertificatenumber">
        <source>oq.LBLCalibrationcertificatenumber</source>
        <translation>Calibration certificate number</translation>
    </message>
    <message id="oq.LBLUploadyourdocumenthere">
        <source>oq.LBLUploadyourdocumenthere</source>
        <translation>Upload your document here</translation>
    </message>
    <message id="oq.LBLReadability">
        <source>oq.LBLReadability</source>
        <translation>Readability</translation>
    </message>
    <message id="oq.LBLReadabilityasperspecifications">
        <source>oq.LBLReadabilityasperspecifications</source>
        <translation>Readability as per specifications</translation>
    </message>
    <message id="oq.LBLEnterthereadability">
        <source>oq.LBLEnterthereadability</source>
        <translation>Enter the readability</translation>
    </message>
    <message id="oq.LBLReadabilityofequipmentmeetsspecifications">
        <source>oq.LBLReadabilityofequipmentmeetsspecifications</source>
        <translation>Readability of the equipment meets the specifications</translation>
    </message>
    <message id="oq.LBLWeighingrange">
        <source>oq.LBLWeighingrange</source>
        <translation>Weighing range</translation>
    </message>
    <message id="oq.LBLWeighingrangeasperspecifications">
        <source>oq.LBLWeighingrangeasperspecifications</source>
        <translation>Weighing range as per specifications</translation>
    </message>
    <message id="oq.LBLEntertheweighingrange">
        <source>oq.LBLEntertheweighingrange</source>
        <translation>Enter the weighing range</translation>
    </message>
    <message id="oq.LBLWeighingrangeofequipmentmeetsspecifications">
        <source>oq.LBLWeighingrangeofequipmentmeetsspecifications</source>
        <translation>Weighing range of the equipment meets the specifications</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperUSP">
        <source>oq.LBLMinimuminitialweightasperUSP</source>
        <translation>Minimum sample weight as per USP</translation>
    </message>
    <message id="oq.LBLLognumber">
        <source>oq.LBLLognumber</source>
        <translation>Log number</translation>
    </message>
    <message id="oq.LBLEnterthelognumber">
        <source>oq.LBLEnterthelognumber</source>
        <translation>Enter the log number</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperrequirements">
        <source>oq.LBLMinimuminitialweightasperrequirements</source>
        <translation>Minimum sample weight as per requirements</translation>
    </message>
    <message id="oq.LBLEntertheminimuminitialweightasperrequirements">
        <source>oq.LBLEntertheminimuminitialweightasperrequirements</source>
        <translation>Enter the minimum sample weight as per requirements</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements">
        <source>oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements</source>
        <translation>Minimum sample weight as per USP protocol meets the requirements</translation>
    </message>
    <message id="oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements">
        <source>oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements</source>
        <translation>Read-out error as per USP protocol meets USP requirements</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperDAkkS">
        <source>oq.LBLMinimuminitialweightasperDAkkS</source>
        <translation>Minimum sample weight as per DAkkS</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightofequipmentmeetsspecifications">
        <source>oq.LBLMinimuminitialweightofequipmentmeetsspecifications</source>
        <translation>Minimum sample weight of the equipment meets the specifications</translation>
    </message>
    <message id="oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight">
        <source>oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight</source>
        <translation>Reproducibility (e.g. as per USP protocol, minimum sample weight)</translation>
    </message>
    <message id="oq.LBLStandarddeviationsforreproducibilityasperrequirements">
        <source>oq.LBLStandarddeviationsforreproducibilityasperrequirements</source>
        <translation>Standard deviation for reproducibility as per requirements</translation>
    </message>
    <message id="oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment">
        <source>oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment</source>
        <translation>The standard deviation for reproducibility as per calibration certificate is within the maximum standard deviation specified for the equipment</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadability">
        <source>oq.LBLPleaseprovideinputforreadability</source>
        <translation>Please provide input for readability</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications</source>
        <translation>Please provide input for readability of equipment meets specifications</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforweighingrange">
        <source>oq.LBLPleaseprovideinputforweighingrange</source>
        <translation>Please provide input for weighing range</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications</source>
        <translation>Please provide input for weighing range of equipment meets specifications</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements</source>
        <translation>Please provide input for minimum initial weight as per requirements</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements</source>
        <translation>Please provide input for minimum initial weight as per usp protocol meets requirements</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements">
        <source>oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements</source>
        <translation>Please provide input for read-out error as per usp protocol meets usp requirements</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightofequipmentmeetsspecifications</source>
        <translation>Please provide input for minimum initial weight of equipment meets specifications</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforstandarddeviationsforreproducibilityasperrequirements">
        <source>oq.LBLPleaseprovideinputforstandarddeviationsforreproducibilityasperrequirements</source>
        <translation>Please provide input for standard deviations for reproducibility as per requirements</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate">
        <source>oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate</source>
        <translation>Please provide input for the standard deviation for reproducibility as per calibration certificate</translation>
    </message>
    <message id="oq.LBLTestDocument">
        <source>oq.LBLTestDocument</source>
        <translation>Test description</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfortestdocument">
        <source>oq.LBLPleaseprovideinputfortestdocument</source>
        <translation>Please provide input for test description</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforavailability">
        <source>oq.LBLPleaseprovideinputforavailability</source>
        <translation>Please provide input for availability</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforprotocolnumber">
        <source>oq.LBLPleaseprovideinputforprotocolnumber</source>
        <translation>Please provide input for protocol number</translation>
    </message>
    <message id="oq.LBLProtocolNumber">
        <source>oq.LBLProtocolNumber</source>
        <translation>Protocol number</translation>
    </message>
    <message id="oq.LBLErrormessages">
        <source>oq.LBLErrormessages</source>
        <translation>Error messages</translation>
    </message>
    <message id="oq.LBLAdderrormessages">
        <source>oq.LBLAdderrormessages</source>
        <translation>Add error messages</translation>
    </message>
    <message id="oq.LBLTestdescriptions">
        <source>oq.LBLTestdescriptions</source>
        <translation>Test description</translation>
    </message>
    <message id="oq.LBLEnterthetestdescription">
        <source>oq.LBLEnterthetestdescription</source>
        <translation>Enter the test description</translation>
    </message>
    <message id="oq.LBLCorrecterrormessages">
        <source>oq.LBLCorrecterrormessages</source>
        <translation>Correct error messages</translation>
    </message>
    <message id="oq.LBLFunctionality">
        <source>oq.LBLFunctionality</source>
        <translation>Functionality</translation>
    </message>
    <message id="oq.LBLEnterthecorrecterrormessages">
        <source>oq.LBLEnterthecorrecterrormessages</source>
        <translation>Enter the correct error messages</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfortestdescription">
        <source>oq.LBLPleaseprovideinputfortestdescription</source>
        <translation>Please provide input for test description</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforcorrecterrormessage">
        <source>oq.LBLPleaseprovideinputforcorrecterrormessage</source>
        <translation>Please provide input for correct error message</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition</source>
        <translation>Please provide input for is the functionality in good working condition</translation>
    </message>
    <message id="oq.LBLTrainer">
        <source>oq.LBLTrainer</source>
        <translation>Trainer</translation>
    </message>
    <message id="oq.LBLAddtrainers">
        <source>oq.LBLAddtrainers</source>
        <translation>Add trainer</translation>
    </message>
    <message id="oq.LBLTrainees">
        <source>oq.LBLTrainees</source>
        <translation>Trainees</translation>
    </message>
    <message id="oq.LBLAddtrainees">
        <source>oq.LBLAddtrainees</source>
        <translation>Add trainee</translation>
    </message>
    <message id="oq.LBLTrainerdetails">
        <source>oq.LBLTrainerdetails</source>
        <translation>Trainer details</translation>
    </message>
    <message id="oq.LBLTrainersfirstname">
        <source>oq.LBLTrainersfirstname</source>
        <translation>Trainer's first name</translation>
    </message>
    <message id="oq.LBLEnterthetrainersfirstname">
        <source>oq.LBLEnterthetrainersfirstname</source>
        <translation>Enter the trainer's first name</translation>
    </message>
    <message id="oq.LBLTrainerslastname">
        <source>oq.LBLTrainerslastname</source>
        <translation>Trainer's last name</translation>
    </message>
    <message id="oq.LBLEnterthetrainerslastname">
        <source>oq.LBLEnterthetrainerslastname</source>
        <translation>Enter the trainer's last name</translation>
    </message>
    <message id="oq.LBLCompanynamedepartment">
        <source>oq.LBLCompanynamedepartment</source>
        <translation>Company name / department</translation>
    </message>
    <message id="oq.LBLEnterthecompanynameofthereviewer">
        <source>oq.LBLEnterthecompanynameofthereviewer</source>
        <translation>Enter the company name of the reviewer</translation>
    </message>
    <message id="oq.LBLEnterthecompanydepartmentofthetrainer">
        <source>oq.LBLEnterthecompanydepartmentofthetrainer</source>
        <translation>Enter the company / department</translation>
    </message>
    <message id="oq.LBLDesignation">
        <source>oq.LBLDesignation</source>
        <translation>Designation</translation>
    </message>
    <message id="oq.LBLEnterthedesignationofthetrainer">
        <source>oq.LBLEnterthedesignationofthetrainer</source>
        <translation>Enter the designation</translation>
    </message>
    <message id="oq.LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures">
        <source>oq.LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures</source>
        <translation>By signing this document with an electronic signature, I agree that such
signature will be as valid as handwritten signatures</translation>
    </message>
    <message id="oq.LBLTraineedetails">
        <source>oq.LBLTraineedetails</source>
        <translation>Trainee details</translation>
    </message>
    <message id="oq.LBLTraineesfirstname">
        <source>oq.LBLTraineesfirstname</source>
        <translation>Trainee's first name</translation>
    </message>
    <message id="oq.LBLTraineeslastname">
        <source>oq.LBLTraineeslastname</source>
        <translation>Trainee's last name</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTrainerfirstname">
        <source>oq.LBLPleaseprovideinputforTrainerfirstname</source>
        <translation>Please provide input for Trainer first name</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTrainersecondname">
        <source>oq.LBLPleaseprovideinputforTrainersecondname</source>
        <translation>Please provide input for Trainer second name</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDepartment">
        <source>oq.LBLPleaseprovideinputforDepartment</source>
        <translation>Please provide input for Department</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDesignation">
        <source>oq.LBLPleaseprovideinputforDesignation</source>
        <translation>Please provide input for Designation</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforSignature">
        <source>oq.LBLPleaseprovideinputforSignature</source>
        <translation>Please provide input for Signature</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTraineefirstname">
        <source>oq.LBLPleaseprovideinputforTraineefirstname</source>
        <translation>Please provide input for Trainee first name</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTraineesecondname">
        <source>oq.LBLPleaseprovideinputforTraineesecondname</source>
        <translation>Please provide input for Trainee second name</translation>
    </message>
    <message id="oq.LBLEnterthetraineesfirstname">
        <source>oq.LBLEnterthetraineesfirstname</source>
        <translation>Enter the trainee's first name</translation>
    </message>
    <message id="oq.LBLEnterthetraineeslastname">
        <source>oq.LBLEnterthetraineeslastname</source>
        <translation>Enter the trainee's last name</translation>
    </message>
    <message id="oq.LBLEnterthedeviations">
        <source>oq.LBLEnterthedeviations</source>
        <translation>Deviations</translation>
    </message>
    <message id="oq.LBLAddnewdeviaition">
        <source>oq.LBLAddnewdeviaition</source>
        <translation>Add new deviation</translation>
    </message>
    <message id="oq.LBLDeviation">
        <source>oq.LBLDeviation</source>
        <translation>Deviation</translation>
    </message>
    <message id="oq.LBLDeviationnumber">
        <source>oq.LBLDeviationnumber</source>
        <translation>Deviation number</translation>
    </message>
    <message id="oq.LBLEnterthedeviationnumber">
        <source>oq.LBLEnterthedeviationnumber</source>
        <translation>Enter the deviation number</translation>
    </message>
    <message id="oq.LBLDeviationtype">
        <source>oq.LBLDeviationtype</source>
        <translation>Deviation type</translation>
    </message>
    <message id="oq.LBLSelectyourdeviationtype">
        <source>oq.LBLSelectyourdeviationtype</source>
        <translation>Select the deviation type</translation>
    </message>
    <message id="oq.LBLImpactofdeviation">
        <source>oq.LBLImpactofdeviation</source>
        <translation>Impact of the deviation</translation>
    </message>
    <message id="oq.LBLEntertheimpactofdeviation">
        <source>oq.LBLEntertheimpactofdeviation</source>
        <translation>Enter the impact of the deviation</translation>
    </message>
    <message id="oq.LBLAssessmentofdeviation">
        <source>oq.LBLAssessmentofdeviation</source>
        <translation>Assessment of the deviation</translation>
    </message>
    <message id="oq.LBLEntertheassessmentofdeviation">
        <source>oq.LBLEntertheassessmentofdeviation</source>
        <translation>Enter the assessment of the deviation</translation>
    </message>
    <message id="oq.LBLDescriptionofmeasureofelimination">
        <source>oq.LBLDescriptionofmeasureofelimination</source>
        <translation>Description of the corrective measure</translation>
    </message>
    <message id="oq.LBLEnterthedescriptionofmeasureofelimination">
        <source>oq.LBLEnterthedescriptionofmeasureofelimination</source>
        <translation>Enter the description of the corrective measure</translation>
    </message>
    <message id="oq.LBLAssessmentofOQ">
        <source>oq.LBLAssessmentofOQ</source>
        <translation>Assessment of the OQ</translation>
    </message>
    <message id="oq.LBLSelecttheyourassessmentofOQ">
        <source>oq.LBLSelecttheyourassessmentofOQ</source>
        <translation>Select your assessment of the OQ</translation>
    </message>
    <message id="oq.LBLWasoperationqualificationcompletedsuccessfully">
        <source>oq.LBLWasoperationqualificationcompletedsuccessfully</source>
        <translation>Was the operational qualification completed successfully?</translation>
    </message>
    <message id="oq.LBLDetailsofreservation">
        <source>oq.LBLDetailsofreservation</source>
        <translation>Details of the reservation</translation>
    </message>
    <message id="oq.LBLEnterthedetailsofreservation">
        <source>oq.LBLEnterthedetailsofreservation</source>
        <translation>Enter the details of the reservation</translation>
    </message>
    <message id="oq.LBLQualificationteam">
        <source>oq.LBLQualificationteam</source>
        <translation>Qualification team</translation>
    </message>
    <message id="oq.LBLCreatedandtestedby">
        <source>oq.LBLCreatedandtestedby</source>
        <translation>Created and tested by</translation>
    </message>
    <message id="oq.LBLReviewerssignatureforqualificationteam">
        <source>oq.LBLReviewerssignatureforqualificationteam</source>
        <translation>Reviewer's signature for the qualification team</translation>
    </message>
    <message id="oq.LBLSignatureidentification">
        <source>oq.LBLSignatureidentification</source>
        <translation>Signature identification</translation>
    </message>
    <message id="oq.LBLAddidentification">
        <source>oq.LBLAddidentification</source>
        <translation>Add identification</translation>
    </message>
    <message id="oq.LBLName">
        <source>oq.LBLName</source>
        <translation>Name</translation>
    </message>
    <message id="oq.LBLReviewedandpassedby">
        <source>oq.LBLReviewedandpassedby</source>
        <translation>Reviewed and passed by</translation>
    </message>
    <message id="oq.LBLReviewersname">
        <source>oq.LBLReviewersname</source>
        <translation>Reviewer's name</translation>
    </message>
    <message id="oq.LBLRevieweddate">
        <source>oq.LBLRevieweddate</source>
        <translation>Review date</translation>
    </message>
    <message id="oq.LBLReviewersignature">
        <source>oq.LBLReviewersignature</source>
        <translation>Reviewer's signature</translation>
    </message>
    <message id="oq.LBLRequestreview">
        <source>oq.LBLRequestreview</source>
        <translation>Request review</translation>
    </message>
    <message id="oq.LBLAcceptanceofOQ">
        <source>oq.LBLAcceptanceofOQ</source>
        <translation>Acceptance of the OQ</translation>
    </message>
    <message id="oq.LBLFinalreport">
        <source>oq.LBLFinalreport</source>
        <translation>Final report</translation>
    </message>
    <message id="oq.LBLAssessmentofdeviations">
        <source>oq.LBLAssessmentofdeviations</source>
        <translation>Assessment of the deviations</translation>
    </message>
    <message id="oq.LBLDeviations">
        <source>oq.LBLDeviations</source>
        <translation>Deviations</translation>
    </message>
    <message id="oq.LBLBriefingofusers">
        <source>oq.LBLBriefingofusers</source>
        <translation>Briefing of users</translation>
    </message>
    <message id="oq.LBLTestprotocols">
        <source>oq.LBLTestprotocols</source>
        <translation>Test protocols</translation>
    </message>
    <message id="oq.LBLMetrologicaltest">
        <source>oq.LBLMetrologicaltest</source>
        <translation>Metrological test</translation>
    </message>
    <message id="oq.LBLAdjustment">
        <source>oq.LBLAdjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message id="oq.LBLTestbasicfunctions">
        <source>oq.LBLTestbasicfunctions</source>
        <translation>Test of basic functions</translation>
    </message>
    <message id="oq.LBLPleaseenterthereviewerfirstname">
        <source>oq.LBLPleaseenterthereviewerfirstname</source>
        <translation>Please enter the reviewer's first name</translation>
    </message>
    <message id="oq.LBLPleaseenterthereviewerlastname">
        <source>oq.LBLPleaseenterthereviewerlastname</source>
        <translation>Please enter the reviewer's last name</translation>
    </message>
    <message id="oq.LBLPleaseenterthedesignation">
        <source>oq.LBLPleaseenterthedesignation</source>
        <translation>Please enter the designation</translation>
    </message>
    <message id="oq.LBLPleaseenterthesignature">
        <source>oq.LBLPleaseenterthesignature</source>
        <translation>Please enter the signature</translation>
    </message>
    <message id="oq.LBLPleaseenterthedisclaimerconfirmation">
        <source>oq.LBLPleaseenterthedisclaimerconfirmation</source>
        <translation>Please enter the disclaimer confirmation</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordeviationtype">
        <source>oq.LBLPleaseprovideinputfordeviationtype</source>
        <translation>Please provide input for deviation type</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordeviationnumber">
        <source>oq.LBLPleaseprovideinputfordeviationnumber</source>
        <translation>Please provide input for deviation number</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordescription">
        <source>oq.LBLPleaseprovideinputfordescription</source>
        <translation>Please provide input for description</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforimpactofdeviation">
        <source>oq.LBLPleaseprovideinputforimpactofdeviation</source>
        <translation>Please provide input for impact of deviation</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforassessmentofdeviation">
        <source>oq.LBLPleaseprovideinputforassessmentofdeviation</source>
        <translation>Please provide input for assessment of deviation</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordescriptionofmeasureofelimination">
        <source>oq.LBLPleaseprovideinputfordescriptionofmeasureofelimination</source>
        <translation>Please provide input for description of measure of elimination</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforassessmentofOQ">
        <source>oq.LBLPleaseprovideinputforassessmentofOQ</source>
        <translation>Please provide input for assessment of OQ</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputwhetherqualificationiscompleted">
        <source>oq.LBLPleaseprovideinputwhetherqualificationiscompleted</source>
        <translation>Please provide input whether qualification is completed</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordetailsofreservation">
        <source>oq.LBLPleaseprovideinputfordetailsofreservation</source>
        <translation>Please provide input for Details of reservation</translation>
    </message>
    <message id="oq.LBLPLeaseclickonthe">
        <source>oq.LBLPLeaseclickonthe</source>
        <translation>Please click on the</translation>
    </message>
    <message id="oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter">
        <source>oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter</source>
        <translation>icon to view all the information related to the current chapter</translation>
    </message>
    <message id="oq.LBLOperationqualificationsuccess1">
        <source>oq.LBLOperationqualificationsuccess1</source>
        <translation>Operation qualification has been</translation>
    </message>
    <message id="oq.LBLOperationqualificationsuccess2">
        <source>oq.LBLOperationqualificationsuccess2</source>
        <translation>successfully completed</translation>
    </message>
    <message id="oq.LBLAddtestdocument">
        <source>oq.LBLAddtestdocument</source>
        <translation>Add test document</translation>
    </message>
    <message id="oq.LBLOqstep1testdescription">
        <source>oq.LBLOqstep1testdescription</source>
        <translation>  Check the basic functions of the equipment: switching on and off, taring, printing and any special functions.</translation>
    </message>
    <message id="oq.LBLOqstep1acceptancecriterion">
        <source>oq.LBLOqstep1acceptancecriterion</source>
        <translation>  All basic functions work as described in the operating instructions.</translation>
    </message>
    <message id="oq.LBLSubtitlebasicfunction">
        <source>oq.LBLSubtitlebasicfunction</source>
        <translation>Basic functions</translation>
    </message>
    <message id="oq.LBLSubsubtitleswitchunit">
        <source>oq.LBLSubsubtitleswitchunit</source>
        <translation>Switching on the unit</translation>
    </message>
    <message id="oq.LBLSubsubtitleturnappliance">
        <source>oq.LBLSubsubtitleturnappliance</source>
        <translation>Switching off the appliance</translation>
    </message>
    <message id="oq.LBLSubsubtitletarefunction">
        <source>oq.LBLSubsubtitletarefunction</source>
        <translation>Tare function</translation>
    </message>
    <message id="oq.LBLSubsubtitleprintfunction">
        <source>oq.LBLSubsubtitleprintfunction</source>
        <translation>Print function</translation>
    </message>
    <message id="oq.LBLOqstep2testdescription">
        <source>oq.LBLOqstep2testdescription</source>
        <translation>  Adjust the balance internally or with an external weight as described in the operating instructions.</translation>
    </message>
    <message id="oq.LBLOqstep2acceptancecriterion">
        <source>oq.LBLOqstep2acceptancecriterion</source>
        <translation>  Balance was adjusted without error message.</translation>
    </message>
    <message id="oq.LBLOqstep3testdescription">
        <source>oq.LBLOqstep3testdescription</source>
        <translation>  Compare the readability, the weighing range, the minimum sample weight and the reproducibility of the equipment with its specifications and the calibration certificate.</translation>
    </message>
    <message id="oq.LBLOqstep3acceptancecriterion">
        <source>oq.LBLOqstep3acceptancecriterion</source>
        <translation>  The metrological values meet the specifications and requirements.</translation>
    </message>
    <message id="oq.LBLOqstep4testdescription">
        <source>oq.LBLOqstep4testdescription</source>
        <translation>  List the test protocols of the metrological test and check that they are available.</translation>
    </message>
    <message id="oq.LBLOqstep4acceptancecriterion">
        <source>oq.LBLOqstep4acceptancecriterion</source>
        <translation>  All test protocols are available.</translation>
    </message>
    <message id="oq.LBLOqstep5testdescription">
        <source>oq.LBLOqstep5testdescription</source>
        <translation>  Use the technical documentation to check whether the most important error messages are issued correctly by the equipment.</translation>
    </message>
    <message id="oq.LBLOqstep5acceptancecriterion">
        <source>oq.LBLOqstep5acceptancecriterion</source>
        <translation>  Error messages are correctly displayed.</translation>
    </message>
    <message id="oq.LBLOqstep6testdescription">
        <source>oq.LBLOqstep6testdescription</source>
        <translation>  Brief the users on the operation of the equipment and record the trainer and the trainees.</translation>
    </message>
    <message id="oq.LBLOqstep6acceptancecriterion">
        <source>oq.LBLOqstep6acceptancecriterion</source>
        <translation>  The users have been briefed and have signed.</translation>
    </message>
    <message id="oq.LBLInternallyadjusted">
        <source>oq.LBLInternallyadjusted</source>
        <translation>Internally adjusted</translation>
    </message>
    <message id="oq.LBLExternallyadjusted">
        <source>oq.LBLExternallyadjusted</source>
        <translation>Externally adjusted</translation>
    </message>
    <message id="oq.LBLInstallationsite">
        <source>oq.LBLInstallationsite</source>
        <translation>Installation site (Temperature progression, …)</translation>
    </message>
    <message id="oq.LBLCheckweighing">
        <source>oq.LBLCheckweighing</source>
        <translation>Check weighing range / reproducibility</translation>
    </message>
    <message id="oq.LBLCalibrationcertificate">
        <source>oq.LBLCalibrationcertificate</source>
        <translation>Calibration certificate with application accuracy as per DAkkS</translation>
    </message>
    <message id="oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload">
        <source>oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload</source>
        <translation>Place load &gt; weighing range on weighing pan (max overload)</translation>
    </message>
    <message id="oq.LBLRemoveweighingpanmaxunderload">
        <source>oq.LBLRemoveweighingpanmaxunderload</source>
        <translation>Remove weighing pan (max underload)</translation>
    </message>
    <message id="oq.LBLIsthefunctionalityingoodworkingconditionPopup">
        <source>oq.LBLIsthefunctionalityingoodworkingconditionPopup</source>
        <translation>Is the functionality in good working condition?</translation>
    </message>
    <message id="oq.LBLOQDataSyncing">
        <source>oq.LBLOQDataSyncing</source>
        <translation>OQ Syncing...</translation>
    </message>
    <message id="pq.LBLPerformanceOfPQ1">
        <source>pq.LBLPerformanceOfPQ1</source>
        <translation>Performance of PQ for the balance / </translation>
    </message>
    <message id="pq.LBLPerformanceOfPQ2">
        <source>pq.LBLPerformanceOfPQ2</source>
        <translation> is required</translation>
    </message>
    <message id="pq.LBLPleaseProvidePerformanceOfPQ">
        <source>pq.LBLPleaseProvidePerformanceOfPQ</source>
        <translation>Please provide the input for performance of PQ for the balance / weighing system is required</translation>
    </message>
    <message id="pq.LBLBalanceWeighingIsOperationalPQ">
        <source>pq.LBLBalanceWeighingIsOperationalPQ</source>
        <translation>The balance / weighing system is operational under the present application conditions</translation>
    </message>
    <message id="pq.LBLPleaseProvideBalanceWeighingIsOperationalPQ">
        <source>pq.LBLPleaseProvideBalanceWeighingIsOperationalPQ</source>
        <translation>Please provide the input for the balance / weighing system is operational under the present application conditions</translation>
    </message>
    <message id="pq.LBLPleaseProvideEquipmentMeetAll">
        <source>pq.LBLPleaseProvideEquipmentMeetAll</source>
        <translation>Please provide the input for equipment meets all the requirements specified in DQ</translation>
    </message>
    <message id="pq.LBLEquipmentMeetAll">
        <source>pq.LBLEquipmentMeetAll</source>
        <translation>The equipment meets all the requirements specified in the DQ</translation>
    </message>
    <message id="pq.LBLBalanceWeighing">
        <source>pq.LBLBalanceWeighing</source>
        <translation>The balance / weighing system was installed, configured and put into operation in the correct way</translation>
    </message>
    <message id="pq.LBLPleaseProvideBalanceWeighing">
        <source>pq.LBLPleaseProvideBalanceWeighing</source>
        <translation>Please provide the input for balance / weighing system was installed, configured and put into operation in the correct way</translation>
    </message>
    <message id="pq.LBLEquipmentAreCarriedOutAccordingToTheTestSequence">
        <source>pq.LBLEquipmentAreCarriedOutAccordingToTheTestSequence</source>
        <translation>The tests of the equipment are carried out according to the test sequence</translation>
    </message>
    <message id="pq.LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence">
        <source>pq.LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence</source>
        <translation>Please provide the input for equipment are carried out according to the test sequence</translation>
    </message>
    <message id="pq.LBLCustomisedStandardWork">
        <source>pq.LBLCustomisedStandardWork</source>
        <translation>Customised standard work instruction</translation>
    </message>
    <message id="pq.LBLCustomisedInstruction">
        <source>pq.LBLCustomisedInstruction</source>
        <translation>Customised instruction</translation>
    </message>
    <message id="pq.LBLAddSteps">
        <source>pq.LBLAddSteps</source>
        <translation>Add step</translation>
    </message>
    <message id="pq.LBLTestConfirmationInterval">
        <source>pq.LBLTestConfirmationInterval</source>
        <translation>Test / confirmation interval</translation>
    </message>
    <message id="pq.LBLPleaseProvideTestConfirmationInterval">
        <source>pq.LBLPleaseProvideTestConfirmationInterval</source>
        <translation>Please provide the input for Test / Confirmation interval</translation>
    </message>
    <message id="pq.LBLFromDate">
        <source>pq.LBLFromDate</source>
        <translation>From date</translation>
    </message>
    <message id="pq.LBLToDate">
        <source>pq.LBLToDate</source>
        <translation>To date</translation>
    </message>
    <message id="pq.LBLTestWeights">
        <source>pq.LBLTestWeights</source>
        <translation>Test weights</translation>
    </message>
    <message id="pq.LBLAddTestWeights">
        <source>pq.LBLAddTestWeights</source>
        <translation>Add test weight</translation>
    </message>
    <message id="pq.LBLStepTitle">
        <source>pq.LBLStepTitle</source>
        <translation>Step title</translation>
    </message>
    <message id="pq.LBLDescriptionOnStep">
        <source>pq.LBLDescriptionOnStep</source>
        <translation>Description of the step</translation>
    </message>
    <message id="pq.LBLPleaseProvideDescriptionOnStep">
        <source>pq.LBLPleaseProvideDescriptionOnStep</source>
        <translation>Please provide the input for description on the step</translation>
    </message>
    <message id="pq.LBLEnterTheStepTitle">
        <source>pq.LBLEnterTheStepTitle</source>
        <translation>Enter the step title</translation>
    </message>
    <message id="pq.LBLPleaseProvideStepTitle">
        <source>pq.LBLPleaseProvideStepTitle</source>
        <translation>Please provide the input for step title</translation>
    </message>
    <message id="pq.LBLRating">
        <source>pq.LBLRating</source>
        <translation>Rating</translation>
    </message>
    <message id="pq.LBLEnterTheRating">
        <source>pq.LBLEnterTheRating</source>
        <translation>Enter the rating</translation>
    </message>
    <message id="pq.LBLPleaseProvideRating">
        <source>pq.LBLPleaseProvideRating</source>
        <translation>Please provide the input for Rating</translation>
    </message>
    <message id="pq.LBLWeightClass">
        <source>pq.LBLWeightClass</source>
        <translation>Weight class</translation>
    </message>
    <message id="pq.LBLEnterTheWeightClass">
        <source>pq.LBLEnterTheWeightClass</source>
        <translation>Enter the weight class</translation>
    </message>
    <message id="pq.LBLPleaseProvideWeightClass">
        <source>pq.LBLPleaseProvideWeightClass</source>
        <translation>Please provide the input for Weight class</translation>
    </message>
    <message id="pq.LBLErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Error limit of weight class
as per OIML R111</translation>
    </message>
    <message id="pq.LBLEnterTheErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLEnterTheErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Enter the error limit of the weight class as per OIML R111</translation>
    </message>
    <message id="pq.LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Please provide the input for Error limit of weight class as per OIML,R111</translation>
    </message>
    <message id="pq.LBLDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLDaaksCalibrationCertificateIssuedOn</source>
        <translation>DAkkS calibration certificate
issued on</translation>
    </message>
    <message id="pq.LBLEnterTheDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLEnterTheDaaksCalibrationCertificateIssuedOn</source>
        <translation>Enter the issue date of the DAkkS calibration certificate</translation>
    </message>
    <message id="pq.LBLPleaseProvideDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLPleaseProvideDaaksCalibrationCertificateIssuedOn</source>
        <translation>Please provide the input for Daaks calibration certificate issued on</translation>
    </message>
    <message id="pq.LBLMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Max admissible readout
 error of balance</translation>
    </message>
    <message id="pq.LBLEnterTheMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLEnterTheMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Enter the Max admissible readout error of balance</translation>
    </message>
    <message id="pq.LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Please provide the input for Max admissible readout error of balance</translation>
    </message>
    <message id="pq.LBLSerialNumberTestSubstanceNumber">
        <source>pq.LBLSerialNumberTestSubstanceNumber</source>
        <translation>Serial number /
test substance number</translation>
    </message>
    <message id="pq.LBLEnterTheSerialNumberTestSubstanceNumber">
        <source>pq.LBLEnterTheSerialNumberTestSubstanceNumber</source>
        <translation>Enter the serial number / test substance number</translation>
    </message>
    <message id="pq.LBLPleaseProvideSerialNumberTestSubstanceNumber">
        <source>pq.LBLPleaseProvideSerialNumberTestSubstanceNumber</source>
        <translation>Please provide the input for Serial n umber / test substance number</translation>
    </message>
    <message id="pq.LBLAcceptanceofPQ">
        <source>pq.LBLAcceptanceofPQ</source>
        <translation>Acceptance of PQ</translation>
    </message>
    <message id="pq.LBLAcceptanceofRC">
        <source>pq.LBLAcceptanceofRC</source>
        <translation>Acceptance of RC</translation>
    </message>
    <message id="pq.LBLRoutineChecksByUser">
        <source>pq.LBLRoutineChecksByUser</source>
        <translation>Routine checks by user</translation>
    </message>
    <message id="pq.LBLEquipmentQualification">
        <source>pq.LBLEquipmentQualification</source>
        <translation>Equipment qualification</translation>
    </message>
    <message id="pq.LBLBasicFunctions">
        <source>pq.LBLBasicFunctions</source>
        <translation>Basic functions</translation>
    </message>
    <message id="pq.LBLPerformanceQualification">
        <source>pq.LBLPerformanceQualification</source>
        <translation>Performance qualification</translation>
    </message>
    <message id="pq.LBLSkipifnotapplicable">
        <source>pq.LBLSkipifnotapplicable</source>
        <translation>Skip if not applicable</translation>
    </message>
    <message id="pq.LBLGetStarted">
        <source>pq.LBLGetStarted</source>
        <translation>Get started</translation>
    </message>
    <message id="pq.LBLPQstartedpopuptext">
        <source>pq.LBLPQstartedpopuptext</source>
        <translation>The PQ represents documented evidence that the balance or weighing system functions in the selected application as intended. This is ensured by performing a performance test of the equipment under real conditions with respect to the surroundings and assignment of tasks.If the balance or weighing system is “merely“ to be used for weighing it will not be necessary to carry out a PQ as the ability to function has already been proven during the metrological test.The test procedure will be performed according to customer specifications.</translation>
    </message>
    <message id="pq.LBLCustom">
        <source>pq.LBLCustom</source>
        <translation>Custom</translation>
    </message>
    <message id="pq.LBLPerformancequalificationsuccess1">
        <source>pq.LBLPerformancequalificationsuccess1</source>
        <translation>Performance qualification has been</translation>
    </message>
    <message id="pq.LBLRoutinechecksuccess1">
        <source>pq.LBLRoutinechecksuccess1</source>
        <translation>Routine check has been</translation>
    </message>
    <message id="pq.LBLPerformancequalificationsuccess2">
        <source>pq.LBLPerformancequalificationsuccess2</source>
        <translation>successfully completed</translation>
    </message>
    <message id="pq.LBLPleaseprovidecustomisedinstructions">
        <source>pq.LBLPleaseprovidecustomisedinstructions</source>
        <translation>Please provide input for customised instructions</translation>
    </message>
    <message id="pq.LBLPerformancequalificationskipped1">
        <source>pq.LBLPerformancequalificationskipped1</source>
        <translation>Performance qualification has been</translation>
    </message>
    <message id="pq.LBLPerformancequalificationskipped2">
        <source>pq.LBLPerformancequalificationskipped2</source>
        <translation>successfully skipped</translation>
    </message>
    <message id="pq.LBLRoutineintervalindays">
        <source>pq.LBLRoutineintervalindays</source>
        <translation>Routine interval (in days)</translation>
    </message>
    <message id="pq.LBLPleaseprovideinputforRoutineTestinterval">
        <source>pq.LBLPleaseprovideinputforRoutineTestinterval</source>
        <translation>Please provide input for routine test interval</translation>
    </message>
    <message id="pq.LBLErrorLimitOfWeightClassAsPerOIMLPopup">
        <source>pq.LBLErrorLimitOfWeightClassAsPerOIMLPopup</source>
        <translation>Error limit of weight class as per OIML R111</translation>
    </message>
    <message id="pq.LBLDaaksCalibrationCertificateIssuedOnPopup">
        <source>pq.LBLDaaksCalibrationCertificateIssuedOnPopup</source>
        <translation>DAkkS calibration certificate issued on</translation>
    </message>
    <message id="pq.LBLMaxAdmissibleReadOutErrorOfBalancePopup">
        <source>pq.LBLMaxAdmissibleReadOutErrorOfBalancePopup</source>
        <translation>Max admissible readout error of balance</translation>
    </message>
    <message id="pq.LBLSerialNumberTestSubstanceNumberPopup">
        <source>pq.LBLSerialNumberTestSubstanceNumberPopup</source>
        <translation>Serial number / test substance number</translation>
    </message>
    <message id="pq.LBLWeightClassPopup">
        <source>pq.LBLWeightClassPopup</source>
        <translation>Weight class</translation>
    </message>
    <message id="pq.LBLPQDataSyncing">
        <source>pq.LBLPQDataSyncing</source>
        <translation>PQ Syncing...</translation>
    </message>
    <message id="pq.LBLRCDataSyncing">
        <source>pq.LBLRCDataSyncing</source>
        <translation>RC Syncing...</translation>
    </message>
    <message id="pq.LBLPleaseProvideTheDescription">
        <source>pq.LBLPleaseProvideTheDescription</source>
        <translation>Please provide the description</translation>
    </message>
    <message id="qr.LBLQualificationName">
        <source>qr.LBLQualificationName</source>
        <translation>Qualification</translation>
    </message>
    <message id="qr.LBLReviewedandpassed">
        <source>qr.LBLReviewedandpassed</source>
        <translation>Performed by</translation>
    </message>
    <message id="qr.LBLQualificationreportsuccess1">
        <source>qr.LBLQualificationreportsuccess1</source>
        <translation>Basic qualification has been</translation>
    </message>
    <message id="qr.LBLQualificationreportsuccess2">
        <source>qr.LBLQualificationreportsuccess2</source>
        <translation>successfully completed</translation>
    </message>
    <message id="qr.LBLSchedulemaintenancequalification">
        <source>qr.LBLSchedulemaintenancequalification</source>
        <translation>Schedule maintenance qualification</translation>
    </message>
    <message id="qr.LBLEntertheinterval">
        <source>qr.LBLEntertheinterval</source>
        <translation>Enter the interval</translation>
    </message>
    <message id="qr.ERRthreedigit">
        <source>qr.ERRthreedigit</source>
        <translation>The value should be on three digit</translation>
    </message>
    <message id="qr.LBLPromptmessage">
        <source>qr.LBLPromptmessage</source>
        <translation>Reminder message</translation>
    </message>
    <message id="qr.LBLReminderoccursbefore">
        <source>qr.LBLReminderoccursbefore</source>
        <translation>Reminder occurs before (in days)</translation>
    </message>
    <message id="qr.LBLEnterthereminderdays">
        <source>qr.LBLEnterthereminderdays</source>
        <translation>Enter the number of days</translation>
    </message>
    <message id="qr.LBLFinaLDataSyncing">
        <source>qr.LBLFinaLDataSyncing</source>
        <translation>Final Syncing...</translation>
    </message>
    <message id="rq.LBLRepairqualification">
        <source>rq.LBLRepairqualification</source>
        <translation>Repair qualification</translation>
    </message>
    <message id="rq.LBLPerformrepairqualification">
        <source>rq.LBLPerformrepairqualification</source>
        <translation>Perform repair qualification</translation>
    </message>
    <message id="rq.LBLDateoffailuredetection">
        <source>rq.LBLDateoffailuredetection</source>
        <translation>Date of failure detection</translation>
    </message>
    <message id="rq.LBLEquipmentdecommisioned">
        <source>rq.LBLEquipmentdecommisioned</source>
        <translation>Equipment decommissioned</translation>
    </message>
    <message id="rq.LBLFailuredetectedby">
        <source>rq.LBLFailuredetectedby</source>
        <translation>Failure detected by</translation>
    </message>
    <message id="rq.LBLEnterthenamewhodetectedthefailure">
        <source>rq.LBLEnterthenamewhodetectedthefailure</source>
        <translation>Enter the name of the person who detected the failure</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforDateoffailuredetection">
        <source>rq.LBLPleaseprovideinputforDateoffailuredetection</source>
        <translation>Please provide input for Date of failure detection</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforequipmentdecommissioned">
        <source>rq.LBLPleaseprovideinputforequipmentdecommissioned</source>
        <translation>Please provide input for equipment decommissioned</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforFailuredetectedby">
        <source>rq.LBLPleaseprovideinputforFailuredetectedby</source>
        <translation>Please provide input for Failure detected by</translation>
    </message>
    <message id="rq.LBLAddfaultdetection">
        <source>rq.LBLAddfaultdetection</source>
        <translation>Add failure detection</translation>
    </message>
    <message id="rq.LBLDateoffinaldecommissioning">
        <source>rq.LBLDateoffinaldecommissioning</source>
        <translation>Date of final decommissioning</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputfordateoffinaldecommissioning">
        <source>rq.LBLPleaseprovideinputfordateoffinaldecommissioning</source>
        <translation>Please provide input for date of final decommissioning</translation>
    </message>
    <message id="rq.LBLEquipmentwasscrappedproperly">
        <source>rq.LBLEquipmentwasscrappedproperly</source>
        <translation>Equipment was scrapped properly</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforEquipmentwasscrappedproperly">
        <source>rq.LBLPleaseprovideinputforEquipmentwasscrappedproperly</source>
        <translation>Please provide input for Equipment was scrapped properly</translation>
    </message>
    <message id="rq.LBLResponsibleperson">
        <source>rq.LBLResponsibleperson</source>
        <translation>Responsible person</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforresponsibleperson">
        <source>rq.LBLPleaseprovideinputforresponsibleperson</source>
        <translation>Please provide input for responsible person</translation>
    </message>
    <message id="rq.LBLEnterthenamewhoisresponsible">
        <source>rq.LBLEnterthenamewhoisresponsible</source>
        <translation>Enter the name of the responsible person</translation>
    </message>
    <message id="rq.LBLAcceptanceofRQ">
        <source>rq.LBLAcceptanceofRQ</source>
        <translation>Acceptance of RQ</translation>
    </message>
    <message id="rq.LBLFinaldecommissioningofbalanceweighingsystem">
        <source>rq.LBLFinaldecommissioningofbalanceweighingsystem</source>
        <translation>Final decommissioning of the balance / weighing system</translation>
    </message>
    <message id="rq.LBLProtocolsoffailuresandrepairs">
        <source>rq.LBLProtocolsoffailuresandrepairs</source>
        <translation>Protocols of failures and repairs</translation>
    </message>
    <message id="rq.LBLEquipmentwasrepaired">
        <source>rq.LBLEquipmentwasrepaired</source>
        <translation>Equipment was repaired</translation>
    </message>
    <message id="rq.LBLDateofrepair">
        <source>rq.LBLDateofrepair</source>
        <translation>Date of repair</translation>
    </message>
    <message id="rq.LBLPleaseprovideequipmentwasrepaired">
        <source>rq.LBLPleaseprovideequipmentwasrepaired</source>
        <translation>Please provide equipment was repaired</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforDateofRepair">
        <source>rq.LBLPleaseprovideinputforDateofRepair</source>
        <translation>Please provide input for Date of Repair</translation>
    </message>
    <message id="rq.LBLRQDataSyncing">
        <source>rq.LBLRQDataSyncing</source>
        <translation>RQ Syncing...</translation>
    </message>
</context>
</TS>
