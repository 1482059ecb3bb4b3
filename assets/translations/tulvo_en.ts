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
    <message id="dashboard.LBLUnreadableOfflineLogbooks">
        <source>dashboard.LBLUnreadableOfflineLogbooks</source>
        <translation>Logbooks kept offline that could not be read and are not listed: %1</translation>
    </message>
</context>
</TS>
