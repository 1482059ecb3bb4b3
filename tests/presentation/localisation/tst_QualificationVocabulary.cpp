/*
 * Checks that the translations cover the vocabulary of the qualification screens, working from key
 * lists held in the code itself. groupKeys lists the bare keys by group, keysOf cuts one group's
 * block into single keys, and presentOnlyIn names the exceptions. everyKeyResolves joins these for
 * each pair of group and language and checks just that a text exists or is missing as expected.
 * texts then compares chosen keys with their exact wording. Both tests switch the shared
 * Localisation instance, which must happen before a lookup, and English is set again at the end.
 */
#include "presentation/startup/Localisation.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "support/TestMain.h"

#include <QtTest>

// The vocabulary of the qualification screens (groups dq, iq, oq, pq, qr, rq
// and mq) as the program resolves it: every key has a text in each of the five
// languages, except the few that a language deliberately lacks (they show the
// key itself).
namespace {

// Every key of the seven groups.
const QList<std::pair<QString, QString>> &groupKeys()
{
    // Each pair holds a group name and its keys without the prefix, so LBLUnit under dq is tested
    // as dq.LBLUnit. The raw strings keep their line breaks and keysOf splits at whitespace, so
    // lines can be wrapped anywhere between two keys. Case counts: iq lists LBLRevisionNumber and
    // LBLRevisionnumber as separate keys. The same bare key may stand in several groups, as
    // LBLRemarks does in iq and oq, and is then looked up once for each. A key absent from these
    // lists is not checked by everyKeyResolves, so new keys belong here.
    static const QList<std::pair<QString, QString>> groups{
        {"dq", R"(
LBLDescriptionstep1 LBLEnterdescriptionstep1 LBLPleaseprovidedescriptionstep1 LBLSignature LBLAddCalibrate
LBLCalibrate LBLEnterthecalibrate LBLAccessories LBLEntertheequipmentmanufacturer LBLEquipmentmanufacturername
LBLModelEquipmenttype LBLEquipmentweighingplatform LBLAddAccessories LBLEnteryourremarks LBLServicetype
LBLEnterservicetype LBLChooseyourserviceprovider LBLOnsitetestservice LBLEquipmentQualification
LBLEquipmentMaintenanceContracts LBLIssueOfDaaks LBLDeterminationUSP LBLEmergencyservice LBLBriefingequipments
LBLSharepartslistsincludingprice LBLDeterminationofminimuminitialweightPH LBLProvisionLoanUnits
LBLOtherServicesTypes LBLAddservicestypes LBLChooseyourtypedocumentations LBLDakkScalibrationcertificates
LBLQualification LBLCEmarking LBLQualificationdocuments LBLOtherDocumentations LBLAdddocumentations
LBLDocumenttype LBLEnterthedocumenttype LBLApplicationName LBLEntertheapplicationname LBLAdjustment
LBLEntertheweighingrange LBLReadoutaccuracy LBLUnit LBLVerifiability LBLVerified
LBLEntertheminimumsampleweight LBLMinimumsampleweight LBLPleaseprovideinputforminimumsampleweigh
LBLSmallestnetinitialweight LBLEntertareweight LBLTareweight LBLEnterrequiredaccuracy LBLRequiredAccuracy
LBLEnterReproducibilty LBLReproducibilty LBLEnterthelinearity LBLLinearity LBLStabilizationtime LBLInterface
LBLEntertheinterface LBLTechnical LBLEnterDimensionweighing LBLDimensionplatform LBLEnterplatformheight
LBLWindshield LBLChoosethecalibratingoptions LBLUsingExternalWeights LBLFullyAutomatedInternalWeights
LBLUsingInternalWeights LBLOthercalibrating LBLAddAdjustments Calibrate LBLAddinterfaces
LBLChoosethetechnicalfeatures LBLMeasuringuncertainityreadout LBLIoniser LBLAlphanumeric
LBLOthertechnicalfeatures LBLAddtechnicalfeatures LBLTechnicalfeature LBLEnterthetechfeature LBLWeighing
LBLSecondtarememory LBLUnitCommunication LBLCounting LBLNeutralMeasuring LBLMeanValuegeneration
LBLPercentweighing LBLWeighingvalueidentification LBLISOcomplaintlogbook LBLClassifying LBLTotalization
LBLAccounting LBLStatistics LBLDensitydetermination LBLDosing LBLDifferentialweighing LBLFormulation
LBLVolumecontrol LBLInspection LBLOtherApplications LBLAddApplications LBLDeviceRange LBLSelectTheDeviceRange
LBLAddinterface LBLEnteraccessories LBLEnteraccessoriestype LBLDescriptionplannedapplication
LBLEnterthedescriptionplannedapplication LBLPleaseprovidedescriptionofplannedapplication LBLAutomatic
LBLManual LBLBalanceweighingsystem LBLServiceperformance LBLDecisionbalance LBLAcceptancedesignqualification
LBLDocumentation LBLReviewerssignatureforqualificationteam LBLRequestreview LBLReviewedandpassedby
LBLReviewersname LBLRevieweddate LBLReviewersignature LBLug LBLg LBLkg LBLmg LBLElectricalprotectionclass
LBLSelecttheElectricalprotectionclass LBLCleanroomclass LBLPleaseprovideinputforqualificationofficer
LBLTemperatureoperativerange LBLPleaseprovideinputforCreatedDate LBLPleaseprovideinputforSignature
LBLPleaseprovideinputforReviewersignature LBLPleaseprovideinputforEntertheequipmentmanufacturer
LBLPleaseprovideinputforServicetype LBLEnterTheModelEquipmenttype LBLPleaseprovideinputforModelEquipmenttype
LBLEnterTheEquipmentweighingplatform LBLPleaseprovideinputforEnterTheEquipmentweighingplatform
LBLPleaseprovideinputforServiceType LBLPleaseprovideinputforDocumenttype
LBLPleaseprovideinputforEntertheweighingrange LBLSupplyvoltage LBLFrom LBLTo LBLSupplyfrequency
LBLPleaseprovideinputforCalibrate LBLPleaseprovideinputforTechnicalfeature LBLPleaseprovideinputforAccessories
LBLPleaseprovideinputforaccessorytype LBLPleaseprovideinputforInterface
LBLPleaseprovideinputforApplicationName LBLPleaseprovideinputfordimensionplatform
LBLPleaseprovideinputforWeighingrange LBLPleaseprovideinputforweighingrange LBLEnterthestabilizationtime
LBLPleaseprovideinputforstabilizationtime LBLPleaseprovideinputforLinearity
LBLPleaseprovideinputforReproducibilty LBLPleaseprovideinputforRequiredAccuracy
LBLPleaseprovideinputforTareweight LBLPleaseprovideinputforSmallestnetinitialweight
LBLPleaseprovideinputforminimumsampleweight LBLPleaseprovideinputforReadoutaccuracy LBLEnterTheReadoutaccuracy
LBLWeighingplatformheight LBLEnterweighingplatformheight LBLPleaseprovideinputforWeighingplatformheight
LBLAccessoriesType LBLPleaseprovideinputfortechnicalfeatures LBLPleaseprovideinputserviceprovider
LBLPleaseprovideinputforcalibratingoptions LBLPleaseprovideinputforunits LBLPleaseprovideinputfortemperature
LBLPleaseprovideinputforsupplyvoltage LBLPleaseprovideinputforsupplyfrequency
LBLPleaseprovideinputforelectricalprotection LBLPleaseprovideinputforcleanroomclass
LBLPleaseprovideinputforinterface LBLPleaseprovideinputtypeOfdocumentation LBLPleaseprovideinputfordevicerange
LBLPleaseprovidecorrecttemperaturerangevalues LBLDesignqualificationsuccess1 LBLDesignqualificationsuccess2
LBLDesignqualificationskipped1 LBLDesignqualificationskipped2 LBLDQstartedpopup LBLDQstartedpopuptext
LBLDQgetstarted LBLDQskipped LBLNotrelevant LBLAsperusp LBLAsperdakks LBLUploadDescription
LBLEntrUploadDescription LBLDescriptionReference LBLPrinter LBLSeconddisplay LBLHandfootswitch
LBLDensitydeterminationset LBLDqstep5description LBLDQDataSyncing LBLAsPer LBLCalibrateDqstep5description)"},
        {"iq", R"(
LBLDeliveryBill LBLTypeOfEquipment LBLEnterTheDeliveryNoteNumber LBLDeliveryNoteNumber LBLEnterTheType
LBLEnterTheSerialNo LBLSerialNo LBLPowerSupplyUnit LBLWeighingPlate LBLType LBLEnterThePublicationNumber
LBLPublicationNumber LBLCEDeclarationOfConformity LBLEnterTheBuildingName LBLBuilding LBLEnterTheRoomNumber
LBLRoom LBLEnterTheFloorNumber LBLFloor LBLEnterThePlaceOfInstallation LBLPlaceOfInstallation LBLAddress
LBLEnterTheStreet LBLStreet LBLEnterTheCity LBLCity LBLEnterThePostalcode LBLPostalcode LBLCountry
LBLEnterTheCountry LBLIsCloseToHeatOrWarm LBLIsPlacedBelowWindowOrFan
LBLAmbientConditionAccordingOwneroperator LBLVeryStable LBLStable LBLUnstable LBLVeryUnstable
LBLIsMainVoltageWithinInstallationOrOperationInstructions LBLIsMainFrequencyWithinInstallationOrOperation
LBLEnterTheRemarks LBLIsInterfaceParametersSetFitPeripherals LBLConditionAccordingEquipmentSettings
LBLEquipmentSettingsAmbientConditionsPerIQ2 LBLIsCompiledWithWarmupTimePerInstallations LBLIsTheEquipmentLevel
LBLIsConnectionPeripheralsSupplyEstablished LBLIsConnectionPowerSupplyEstablished
LBLIsThePowerCableConnectedEquipment LBLIsInstallationBalancePerInstallations LBLRemarks LBLPerformedDate
LBLInitialCleaningPerformedBy LBLEnterNameWhoPerformedInitialCleaning LBLPlaceOfStorage
LBLEnterThePlaceStorage LBLEnterDocumentNumber LBLDocumentNumber LBLAreCleaningInstructionAvailable
LBLIsTemperatureWithinInstallationOrOperation LBLInstallationOrOperationInstructions
LBLEnterTheWorkInstructions LBLAddNewWorkInstructions LBLCreatedby LBLEnterTheImpactOfDeviation
LBLEnterTheAssessmentOfDeviation LBLEnterTheDescriptionOfMeasureOfElimination LBLDeviationType
LBLEnterTheDeviationNumber LBLDeviationNumber LBLImpactOfDeviation LBLAssessmentOfDeviation
LBLDescriptionOfMeasureOfElimination LBLEnterTheDeviations LBLAddNewDeviations LBLAssessmentOfIQ
LBLDetailsOfReservation LBLQualificationTeam LBLCreatedandtestedby LBLEnterTheAuthorName LBLAuthor
LBLEquipmentManufacturerName LBLEnterTheEquipmentManufacturerName LBLVisualCheckOfSystemComponents
LBLGenericRiskAnalysis LBLDeviations LBLAssessmentOfDeviations LBLFinalReport LBLInitialCleaning
LBLHardwareInstallation LBLSignatureidentification LBLAddidentification LBLPleaseProvideInputForDeliveryBill
LBLPleaseProvideInputForTypeOfEquipment LBLPleaseProvideInputForPowerSupplyUnit
LBLPleaseProvideInputForWeighingPlate LBLPleaseProvideInputForInstallationOperationInstructions
LBLPleaseProvideInputForCEDeclarationOfConformity LBLPleaseProvideInputForDeliveryNoteNumber
LBLPleaseProvideInputForType LBLPleaseProvideInputForSerialNo LBLPleaseProvideInputForBuildingName
LBLPleaseProvideInputForPublicationNumber LBLPleaseProvideInputForFloorNumber LBLPleaseProvideInputForRoom
LBLPleaseProvideInputForPlaceOfInstallation LBLPleaseProvideInputForStreet LBLPleaseProvideInputForCity
LBLPleaseProvideInputForPostalcode LBLPleaseProvideInputForCountry LBLPleaseProvideInputForIsCloseToHeatOrWarm
LBLPleaseProvideInputForIsPlacedBelowWindowOrFan
LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator
LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation
LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions
LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation
LBLPleaseProvideInputForIsInstallationBalancePerInstructions
LBLPleaseProvideInputForIsThePowerCableConnectedEquipment
LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished
LBLPleaseProvideInputForIsThePeripheralConnectedEquipment LBLPleaseProvideInputForIsTheEquipmentLevel
LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations
LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2
LBLPleaseProvideInputForConditionAccordingEquipmentSettings
LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals
LBLPleaseProvideInputForAreCleaningInstructionAvailable LBLPleaseProvideInputForDocumentNumber
LBLPleaseProvideInputForInitialCleaningPerformedBy LBLPleaseProvideInputForPlaceOfStorage
LBLPleaseProvideInputForPerformedDate LBLPleaseProvideInputForEquipmentManufacturerName
LBLPleaseProvideInputForModelOrEquipmentType LBLPleaseProvideInputForCreatedDate
LBLPleaseProvideInputfordeviationnumber LBLPleaseProvideInputforsignature LBLPleaseProvideInputfordescription
LBLTitle LBLAvailableAndApproved LBLRevisionNumber LBLEnterthetitle LBLPleaseprovidethetitle
LBLAvailableintheapprovedmanner LBLEnterthedocumentnumber LBLPleaseprovidethedocumentnumber
LBLPleaseprovidetherevisionnumber LBLRevisionnumber LBLEntertherevisionnumber LBLWorkInstructions
LBLPleaseProvideInputforAuthorName LBLEquipmentSettings LBLCritical LBLMajor LBLNormal LBLMinor
LBLWithoutcrucialdeviation LBLCrucialdeviationeliminated LBLCrucialdeviation
LBLInstallationqualificationsuccess1 LBLInstallationqualificationsuccess2 LBLNodeviations
LBLIqstep1testdescription LBLIqstep1acceptancecriterion LBLIqstep2testdescription
LBLIqstep2acceptancecriterion LBLSubtitlePOI LBLSubtiltescopeofdelivery LBLSubtitlePOICondition
LBLSubsubtitleheatradiation LBLSubsubtitledirectdraft LBLSubsubtitleambientcondition LBLSubsubtitletemperature
LBLSubsubtitlemainsvoltage LBLSubsubtitlemainsfrequency LBLIqstep3testdescription
LBLIqstep3acceptancecriterion LBLSubtitlesystemcomponents LBLIqstep4testdescription
LBLIqstep4acceptancecriterion LBLSubtitleequipmentsettings LBLIqstep5testdescription
LBLIqstep5acceptancecriterion LBLIqstep6testdescription LBLIqstep6acceptancecriterion
LBLWasinstallationqualificationcompletedsuccessfully LBLUploadinitialcleaningdocument
LBLPleaseprovideAvailableInTheApprovedManner LBLPleaseprovideinputforassessmentofIQ LBLIQDataSyncing
ERRReadGenericRiskAnalysis LBLEnsureReadGenericRiskAnalysis LBLReadGenericRiskAnalysis)"},
        {"oq", R"(
LBLIstheswitchontheunitingoodworkingcondition LBLIsturningofftheapplianceingoodworkingcondition
LBLIsthetarefunctionontheunitingoodworkingcondition LBLIstheprintfunctionontheunitingoodworkingcondition
LBLSpecialfunctions LBLAddnewfunctions LBLRemarks LBLEnteryourremarks LBLEquipmentmovestoOnmode
LBLEquipmentmovestoOFFStandbymode LBLPutloadonweighingpanpressthetareKeybalancereadoutwillshowzero
LBLPutloadonweighingpantriggerprintweighedresultwillbeissuedviainterface LBLFunctionname
LBLEnterthefunctionsname LBLDescriptiononthefunction LBLEnterthedescriptionofthefunction
LBLIsthefunctionalityingoodworkingcondition LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition
LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition
LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition
LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition LBLPleaseprovideinputforFunctionName
LBLPleaseprovideinputforDescriptiononthefunction LBLPleaseprovideinputforfunctionalityworkingcondition
LBLWasthebalanceadjusted LBLGMPGLPprint LBLWastheadjustmentsuccessful
LBLPleaseprovideinputforwasthebalanceadjusted LBLMetrologicaltests LBLAddtest LBLTest LBLPerformedstate
LBLDocument LBLTestdocumenttitle LBLEnterthetestdocumenttitlehere LBLAvailability LBLProtocolnumber
LBLEntertheprotocolnumberhere LBLTesttitle LBLEnterthetesttitlehere LBLPerformancestate
LBLCalibrationcertificatenumber LBLUploadyourdocumenthere LBLReadability LBLReadabilityasperspecifications
LBLEnterthereadability LBLReadabilityofequipmentmeetsspecifications LBLWeighingrange
LBLWeighingrangeasperspecifications LBLEntertheweighingrange LBLWeighingrangeofequipmentmeetsspecifications
LBLMinimuminitialweightasperUSP LBLLognumber LBLEnterthelognumber LBLMinimuminitialweightasperrequirements
LBLEntertheminimuminitialweightasperrequirements LBLMinimuminitialweightasperUSPprotocolmeetsrequirements
LBLReadouterrorasperUSPprotocolmeetsUSPrequirements LBLMinimuminitialweightasperDAkkS
LBLMinimuminitialweightofequipmentmeetsspecifications LBLReproducibilityegasperUSPprotocolminimuminitialweight
LBLStandarddeviationsforreproducibilityasperrequirements
LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment
LBLPleaseprovideinputforreadability LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications
LBLPleaseprovideinputforweighingrange LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications
LBLPleaseprovideinputforminimuminitialweightasperrequirements
LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements
LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements
LBLPleaseprovideinputforminimuminitialweightofequipmentmeetsspecifications
LBLPleaseprovideinputforstandarddeviationsforreproducibilityasperrequirements
LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate LBLTestDocument
LBLPleaseprovideinputfortestdocument LBLPleaseprovideinputforavailability
LBLPleaseprovideinputforprotocolnumber LBLProtocolNumber LBLErrormessages LBLAdderrormessages
LBLTestdescriptions LBLEnterthetestdescription LBLCorrecterrormessages LBLFunctionality
LBLEnterthecorrecterrormessages LBLPleaseprovideinputfortestdescription
LBLPleaseprovideinputforcorrecterrormessage LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition
LBLTrainer LBLAddtrainers LBLTrainees LBLAddtrainees LBLTrainerdetails LBLTrainersfirstname
LBLEnterthetrainersfirstname LBLTrainerslastname LBLEnterthetrainerslastname LBLCompanynamedepartment
LBLEnterthecompanynameofthereviewer LBLEnterthecompanydepartmentofthetrainer LBLDesignation
LBLEnterthedesignationofthetrainer
LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures
LBLTraineedetails LBLTraineesfirstname LBLTraineeslastname LBLPleaseprovideinputforTrainerfirstname
LBLPleaseprovideinputforTrainersecondname LBLPleaseprovideinputforDepartment
LBLPleaseprovideinputforDesignation LBLPleaseprovideinputforSignature LBLPleaseprovideinputforTraineefirstname
LBLPleaseprovideinputforTraineesecondname LBLEnterthetraineesfirstname LBLEnterthetraineeslastname
LBLEnterthedeviations LBLAddnewdeviaition LBLDeviation LBLDeviationnumber LBLEnterthedeviationnumber
LBLDeviationtype LBLSelectyourdeviationtype LBLImpactofdeviation LBLEntertheimpactofdeviation
LBLAssessmentofdeviation LBLEntertheassessmentofdeviation LBLDescriptionofmeasureofelimination
LBLEnterthedescriptionofmeasureofelimination LBLAssessmentofOQ LBLSelecttheyourassessmentofOQ
LBLWasoperationqualificationcompletedsuccessfully LBLDetailsofreservation LBLEnterthedetailsofreservation
LBLQualificationteam LBLCreatedandtestedby LBLReviewerssignatureforqualificationteam
LBLSignatureidentification LBLAddidentification LBLName LBLReviewedandpassedby LBLReviewersname
LBLRevieweddate LBLReviewersignature LBLRequestreview LBLAcceptanceofOQ LBLFinalreport
LBLAssessmentofdeviations LBLDeviations LBLBriefingofusers LBLTestprotocols LBLMetrologicaltest LBLAdjustment
LBLTestbasicfunctions LBLPleaseenterthereviewerfirstname LBLPleaseenterthereviewerlastname
LBLPleaseenterthedesignation LBLPleaseenterthesignature LBLPleaseenterthedisclaimerconfirmation
LBLPleaseprovideinputfordeviationtype LBLPleaseprovideinputfordeviationnumber
LBLPleaseprovideinputfordescription LBLPleaseprovideinputforimpactofdeviation
LBLPleaseprovideinputforassessmentofdeviation LBLPleaseprovideinputfordescriptionofmeasureofelimination
LBLPleaseprovideinputforassessmentofOQ LBLPleaseprovideinputwhetherqualificationiscompleted
LBLPleaseprovideinputfordetailsofreservation LBLPLeaseclickonthe
LBLIcontoviewalltheinformationrelatedtothecurrentchapter LBLOperationqualificationsuccess1
LBLOperationqualificationsuccess2 LBLAddtestdocument LBLOqstep1testdescription LBLOqstep1acceptancecriterion
LBLSubtitlebasicfunction LBLSubsubtitleswitchunit LBLSubsubtitleturnappliance LBLSubsubtitletarefunction
LBLSubsubtitleprintfunction LBLOqstep2testdescription LBLOqstep2acceptancecriterion LBLOqstep3testdescription
LBLOqstep3acceptancecriterion LBLOqstep4testdescription LBLOqstep4acceptancecriterion
LBLOqstep5testdescription LBLOqstep5acceptancecriterion LBLOqstep6testdescription
LBLOqstep6acceptancecriterion LBLInternallyadjusted LBLExternallyadjusted LBLInstallationsite LBLCheckweighing
LBLCalibrationcertificate LBLPlaceloadweighingrangeonweighingpanmaxoverload LBLRemoveweighingpanmaxunderload
LBLIsthefunctionalityingoodworkingconditionPopup LBLOQDataSyncing)"},
        {"pq", R"(
LBLPerformanceOfPQ1 LBLPerformanceOfPQ2 LBLPleaseProvidePerformanceOfPQ LBLBalanceWeighingIsOperationalPQ
LBLPleaseProvideBalanceWeighingIsOperationalPQ LBLPleaseProvideEquipmentMeetAll LBLEquipmentMeetAll
LBLBalanceWeighing LBLPleaseProvideBalanceWeighing LBLEquipmentAreCarriedOutAccordingToTheTestSequence
LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence LBLCustomisedStandardWork
LBLCustomisedInstruction LBLAddSteps LBLTestConfirmationInterval LBLPleaseProvideTestConfirmationInterval
LBLFromDate LBLToDate LBLTestWeights LBLAddTestWeights LBLStepTitle LBLDescriptionOnStep
LBLPleaseProvideDescriptionOnStep LBLEnterTheStepTitle LBLPleaseProvideStepTitle LBLRating LBLEnterTheRating
LBLPleaseProvideRating LBLWeightClass LBLEnterTheWeightClass LBLPleaseProvideWeightClass
LBLErrorLimitOfWeightClassAsPerOIML LBLEnterTheErrorLimitOfWeightClassAsPerOIML
LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML LBLDaaksCalibrationCertificateIssuedOn
LBLEnterTheDaaksCalibrationCertificateIssuedOn LBLPleaseProvideDaaksCalibrationCertificateIssuedOn
LBLMaxAdmissibleReadOutErrorOfBalance LBLEnterTheMaxAdmissibleReadOutErrorOfBalance
LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance LBLSerialNumberTestSubstanceNumber
LBLEnterTheSerialNumberTestSubstanceNumber LBLPleaseProvideSerialNumberTestSubstanceNumber LBLAcceptanceofPQ
LBLAcceptanceofRC LBLRoutineChecksByUser LBLEquipmentQualification LBLBasicFunctions
LBLPerformanceQualification LBLSkipifnotapplicable LBLGetStarted LBLPQstartedpopuptext LBLCustom
LBLPerformancequalificationsuccess1 LBLRoutinechecksuccess1 LBLPerformancequalificationsuccess2
LBLPleaseprovidecustomisedinstructions LBLPerformancequalificationskipped1 LBLPerformancequalificationskipped2
LBLRoutineintervalindays LBLPleaseprovideinputforRoutineTestinterval LBLErrorLimitOfWeightClassAsPerOIMLPopup
LBLDaaksCalibrationCertificateIssuedOnPopup LBLMaxAdmissibleReadOutErrorOfBalancePopup
LBLSerialNumberTestSubstanceNumberPopup LBLWeightClassPopup LBLPQDataSyncing LBLRCDataSyncing
LBLPleaseProvideTheDescription)"},
        {"qr", R"(
LBLQualificationName LBLReviewedandpassed LBLQualificationreportsuccess1 LBLQualificationreportsuccess2
LBLSchedulemaintenancequalification LBLEntertheinterval ERRthreedigit LBLPromptmessage LBLReminderoccursbefore
LBLEnterthereminderdays LBLFinaLDataSyncing LBLEquipment LBLCreatelogbook LBLSearch LBLAll LBLInprogress
LBLExport LBLNorecords LBLMaintenanceDue)"},
        {"rq", R"(
LBLRepairqualification LBLPerformrepairqualification LBLDateoffailuredetection LBLEquipmentdecommisioned
LBLFailuredetectedby LBLEnterthenamewhodetectedthefailure LBLPleaseprovideinputforDateoffailuredetection
LBLPleaseprovideinputforequipmentdecommissioned LBLPleaseprovideinputforFailuredetectedby LBLAddfaultdetection
LBLDateoffinaldecommissioning LBLPleaseprovideinputfordateoffinaldecommissioning
LBLEquipmentwasscrappedproperly LBLPleaseprovideinputforEquipmentwasscrappedproperly LBLResponsibleperson
LBLPleaseprovideinputforresponsibleperson LBLEnterthenamewhoisresponsible LBLAcceptanceofRQ
LBLFinaldecommissioningofbalanceweighingsystem LBLProtocolsoffailuresandrepairs LBLEquipmentwasrepaired
LBLDateofrepair LBLPleaseprovideequipmentwasrepaired LBLPleaseprovideinputforDateofRepair LBLRQDataSyncing)"},
        {"mq", R"(
LBLMaintenancequalification LBLServiceprovider LBLMaintenancefrequency LBLMaintenanceprotocol
LBLAcceptanceofMQ LBLPerformmaintenancequalification LBLQualificationnumber LBLReviewedby LBLRevieweddate
LBLNameofthecontactperson LBLEnterthenameofcontactperson LBLPleaseprovideinputforNameofthecontactperson LBLFax
LBLEnterthefax LBLPleaseprovideinputforfax LBLAddress LBLContactnumber LBLEnterthecontactnumber
LBLPleaseproivdeinputforcontactnumber LBLEmail LBLEntertheemailaddress LBLPleaseprovideinputforemail
LBLMaintenancecontactavailable LBLPleaseprovideinputformaintenancecontact LBLMaintenancequalificationinterval
LBLMonthly LBLYearly LBLCustom LBLNotrequired LBLMaintenanceintervalindays
LBLPleaseprovideinputforMaintenanceinterval LBLWouldyouliketoalterthemaintenancequalificationscheduling
LBLDate LBLPerformedby LBLEntertheperformanceofficername LBLSignature LBLEntertheequipmentmanufacturer
LBLEquipmentwascleaned LBLMetrologicaltestperformed LBLTestcertificatewasissued
LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3 LBLNextmaintenance LBLAddmaintenancelog
LBLPleaseprovideinputforDate LBLPleaseprovideinputforperformedby LBLPleaseprovideinputforsignature
LBLPleaseprovideinputforEquipmentwasrepaired LBLPleaseprovideinputforMeterlogicaltestperformed
LBLPleaseprovideinputforTestcertificate LBLPleaseprovideinputforMeterlogicaltestwasperformed
LBLPleaseprovideinputforNextMaintenance LBLMQDataSyncing LBLPleaseprovideinputforEquipmentwasclosed)"},
    };
    return groups;
}

// Keys a language has no text for, with the languages that have one.
const QHash<QString, QStringList> &presentOnlyIn()
{
    // Shared by the seven qr entries below that have a text in German and Spanish but in no other
    // language.
    static const QStringList deEs{"de", "es"};
    // Keys carry their group here, since they are matched against the full name built in
    // everyKeyResolves. A key without an entry must have a text in every supported language. The
    // entries bind in both directions: with qr.LBLSearch listed for de and es, a missing German
    // text fails the row "qr de", and an English text added later fails "qr en" until en is listed
    // too. A new language counts as lacking these keys until it is added to their lists.
    static const QHash<QString, QStringList> keys{
        {"dq.Calibrate", {"en"}},
        {"dq.LBLCalibrateDqstep5description", {"es"}},
        {"mq.LBLPleaseprovideinputforEquipmentwasrepaired", {"en"}},
        {"qr.LBLEquipment", deEs},
        {"qr.LBLCreatelogbook", deEs},
        {"qr.LBLSearch", deEs},
        {"qr.LBLAll", deEs},
        {"qr.LBLInprogress", deEs},
        {"qr.LBLExport", deEs},
        {"qr.LBLNorecords", deEs},
        {"qr.LBLMaintenanceDue", {"fr"}},
    };
    // Returns a reference to one static map. everyKeyResolves relies on this when it compares an
    // iterator from one call with the end taken from another.
    return keys;
}

// Gives the keys of one group in the order they are written, still without the prefix. Duplicates
// are kept, so a key written twice is tested twice.
QStringList keysOf(const QString &group)
{
    // Each block starts with a line break right after its opening bracket, so the split yields an
    // empty first piece, which SkipEmptyParts drops. Without that, dq would also be tested with
    // the nameless key "dq.".
    for (const auto &[name, keys] : groupKeys())
        if (name == group)
            return keys.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Reached for a name that is in no pair. The empty list is not an error here; everyKeyResolves
    // turns it into a failure.
    return {};
}

} // namespace

// Qt Test finds the private slots by name: initTestCase runs first, then each test with the rows
// of its _data function, and cleanupTestCase last. A renamed test needs its _data partner renamed
// with it, or QFETCH finds no rows to read from.
class tst_QualificationVocabulary : public QObject {
    Q_OBJECT

private slots:
    // Set before the first use of Localisation, the order the neighbouring tests keep as well. The
    // name differs from the ones they set.
    void initTestCase() { TulvoLocalStorage::setServiceName(QStringLiteral("tulvo-test-vocabulary")); }

    // A full run ends with the last row of texts, which leaves Spanish set. setLocale also writes
    // its choice to QSettings, as tst_Localisation checks, so this call brings both the instance
    // and the saved value back to English.
    void cleanupTestCase() { Localisation::instance().setLocale(QStringLiteral("en")); }

    // Builds one row for each pair of group and language; seven groups and five languages make 35.
    // A failure then names both in its tag, such as "dq de", and a gap in one language doesn't
    // hide the results of the others.
    void everyKeyResolves_data()
    {
        // The names and types of the columns must match the QFETCH lines in everyKeyResolves,
        // which are checked at run time and not by the compiler.
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("locale");
        // The languages come from supportedLocales, so one added to the program is tested without
        // a change here. newRow keeps its own copy of the tag, so the temporary text behind
        // qPrintable need not outlive the statement.
        for (const auto &[group, keys] : groupKeys())
            for (const QString &locale : Localisation::supportedLocales())
                QTest::newRow(qPrintable(group + QLatin1Char(' ') + locale)) << group << locale;
    }

    // Walks through one group in one language and gathers the keys whose result differs from what
    // presentOnlyIn allows. Where a text is expected, any non-empty one other than the key passes,
    // so a text in the wrong language goes unnoticed here. That part is left to texts, for a
    // sample of keys.
    void everyKeyResolves()
    {
        QFETCH(QString, group);
        QFETCH(QString, locale);
        // Must come before the lookups, as tulvoText answers in the language set at that moment.
        Localisation::instance().setLocale(locale);
        const QStringList keys = keysOf(group);
        // Without this, a group whose list came back empty would skip the loop and pass with
        // nothing tested.
        QVERIFY(!keys.isEmpty());
        // Collects the failing keys instead of stopping at the first, so one run shows all the
        // gaps of the group in this language.
        QStringList wrong;
        for (const QString &key : keys) {
            // One string serves three purposes: it is what tulvoText looks up, what it returns
            // when there is no text, and what presentOnlyIn uses as its key. Leaving out the group
            // would break all three.
            const QString full = group + QLatin1Char('.') + key;
            // A missing text comes back as the key with its prefix, not as an empty string. For
            // example, qr.LBLSearch gives "Suchen" in German but "qr.LBLSearch" in English.
            const QString text = tulvoText(full);
            const auto only = presentOnlyIn().constFind(full);
            // No entry means that a text is expected in each language. The end check comes first,
            // because an end iterator must not be dereferenced. dq.LBLUnit has no entry and gives
            // true throughout; dq.Calibrate is listed with en alone and gives true for English and
            // false for German.
            const bool expected = only == presentOnlyIn().constEnd() || only->contains(locale);
            // The two sides are opposites: expected says there is a text, the comparison says
            // there is none, so equal values mean an error. For qr.LBLSearch in English, expected
            // is false and the text equals the key, so false meets true and the key passes. If
            // dq.LBLUnit had no French text, true would meet true and the key would be listed. An
            // empty text is wrong in either case, since it is neither a wording nor the key that
            // marks a gap.
            if (expected == (text == full) || text.isEmpty())
                wrong << full;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

    // Exact wordings for a sample of keys, with at least one row for each group and each language.
    // They catch what everyKeyResolves lets through: a text taken from the wrong language or
    // group, and changed blanks, line breaks or spelling. The match is character for character, so
    // editing one of these translations means editing its row too.
    void texts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("message") << "en" << "dq.LBLPleaseprovideinputfortemperature"
                                 << "Please provide input for temperature operative range";
        QTest::newRow("sentence") << "en" << "dq.LBLDescriptionReference"
                                  << "Please refer the attached specification sheet for more details.";
        // The backslashes belong to C++; the text itself holds plain quotation marks, which must
        // come through the lookup unchanged. The key also shows that a group can hold ERR keys
        // beside its LBL ones.
        QTest::newRow("quotation marks") << "en" << "iq.ERRReadGenericRiskAnalysis"
                                         << "Kindly read the \"Generic Risk Analysis Document\" before submiting IQ Step7";
        // The two blanks in front are part of the text. A lookup that trimmed its result would
        // still pass everyKeyResolves and fail here.
        QTest::newRow("leading blanks") << "en" << "oq.LBLOqstep2acceptancecriterion"
                                        << "  Balance was adjusted without error message.";
        // The line break sits inside the text and is followed by a blank that opens the second
        // line; both must survive.
        QTest::newRow("line break") << "en" << "pq.LBLMaxAdmissibleReadOutErrorOfBalance"
                                    << "Max admissible readout\n error of balance";
        // Starts with a blank, so it can be set directly behind another piece of text without a
        // separator.
        QTest::newRow("joined before a model") << "en" << "pq.LBLPerformanceOfPQ2" << " is required";
        // Key and text share the letter order "proivde", and both are matched as they stand.
        // Changing the wording in the translations alone fails this row, and a key spelled
        // otherwise is a different key to the lookup.
        QTest::newRow("spelling kept") << "en" << "mq.LBLPleaseproivdeinputforcontactnumber"
                                       << "Please proivde input for contact number";
        QTest::newRow("report") << "en" << "qr.LBLQualificationreportsuccess1" << "Basic qualification has been";
        QTest::newRow("repair") << "en" << "rq.LBLRQDataSyncing" << "RQ Syncing...";
        // From here on the rows turn to the other languages. German, Spanish, French and Italian
        // each take a key from a different group, dq, iq, oq and mq, and none of these four keys
        // has an entry in presentOnlyIn.
        QTest::newRow("German") << "de" << "dq.LBLMinimumsampleweight" << "Mindesteinwaage";
        QTest::newRow("Spanish") << "es" << "iq.LBLWeighingPlate" << "Plato de pesaje";
        // The accented letters also test the character encoding: a text decoded in the wrong way
        // would still be non-empty and pass everyKeyResolves, but not this comparison.
        QTest::newRow("French") << "fr" << "oq.LBLCalibrationcertificatenumber" << "Numéro du certificat d'étalonnage";
        QTest::newRow("Italian") << "it" << "mq.LBLMaintenancefrequency" << "Frequenza di manutenzione";
        // Pairs with the next row: the same key has a German text and no English one, which agrees
        // with its entry in presentOnlyIn.
        QTest::newRow("a German text of the report group") << "de" << "qr.LBLSearch" << "Suchen";
        // The expected text is the key itself, because the German and Spanish texts are not used
        // to fill the gap.
        QTest::newRow("missing in English") << "en" << "qr.LBLSearch" << "qr.LBLSearch";
        // This is the one key listed with es alone. dq.LBLDqstep5description is a separate key
        // without an exception, so it needs a text in each language.
        QTest::newRow("only in Spanish") << "es" << "dq.LBLCalibrateDqstep5description"
                                         << "Indique el método de calibración y ajuste de la balanza elegida.";
    }

    void texts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(QString, text);
        // Neighbouring rows often share a language, and setLocale then returns false because
        // nothing changed. That is no failure, so the result is not checked.
        Localisation::instance().setLocale(locale);
        QCOMPARE(tulvoText(key), text);
    }
};

// These tests look up texts and build no widgets, so the main function without a GUI is enough;
// tst_Localisation, which shows a window, uses the other macro. The moc include below is needed
// because the Q_OBJECT class is declared in a .cpp, so its generated code has to be compiled in
// here.
TULVO_TEST_GUILESS_MAIN(tst_QualificationVocabulary)
#include "tst_QualificationVocabulary.moc"
