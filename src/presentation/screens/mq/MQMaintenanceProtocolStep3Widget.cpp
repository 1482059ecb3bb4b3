#include "presentation/screens/mq/MQMaintenanceProtocolStep3Widget.h"

#include "domain/model/mq/MaintenanceLog.h"
#include "presentation/common/Constants.h"
#include "presentation/common/TrLabel.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/localisation/Localisation.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/common/MetrologicalProtocolParts.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepFlow.h"
#include "presentation/screens/common/StepView.h"
#include "repository/AuthLoginRepo.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QVBoxLayout>
#include <stdexcept>

namespace mqstep3 {

const QString protocolKey = QStringLiteral("maintenanceLog");

TextStyle sectionTitleStyle(const QWidget *)
{
    return {tulvoFont(18, QFont::Medium), QColor::fromRgb(TulvoColors::darkGrey)};
}

} // namespace mqstep3

const QStringList &MQMaintenanceProtocolStep3Widget::answerKeys()
{
    static const QStringList keys{"equipmentCleaned",          "metrologicalTestPerformed",
                                  "certificateIssued",         "testPerformedSuccessfully",
                                  "readabilitySpecifications", "weighingRangeSpecifications"};
    return keys;
}

QStringList MQMaintenanceProtocolStep3Widget::netInitialWeightKeys(const QString &minSampleWeight)
{
    const QString usp = tulvoText(QStringLiteral("dq.LBLAsperusp"));
    const QString dakks = tulvoText(QStringLiteral("dq.LBLAsperdakks"));
    if (minSampleWeight == usp)
        return {QStringLiteral("minimumInitialWeight")};
    if (minSampleWeight == dakks)
        return {QStringLiteral("dakksRequirements")};
    if (minSampleWeight == usp + QStringLiteral(" and ") + dakks)
        return {QStringLiteral("minimumInitialWeight"), QStringLiteral("dakksRequirements")};
    return {};
}

QCoro::Task<MQMaintenanceProtocolStep3Widget::Prepared> MQMaintenanceProtocolStep3Widget::prepare(QString logBookID)
{
    const QString userID = (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"))).value_or(QString());
    const bool offline = co_await StepFlow::isOffline();
    User user;
    if (offline)
        user = co_await LogBookData().getUserDetails(userID);
    else
        user = co_await AuthLoginRepo().getLoggedInUserDetails(userID);
    if (!user.data || !user.data->firstName || !user.data->lastName)
        throw std::runtime_error("the logged-in user has no first and last name");
    Prepared prepared;
    prepared.userFullName = *user.data->firstName + QLatin1Char(' ') + *user.data->lastName;
    prepared.commonValues = co_await StepFlow::commonValues(logBookID);
    co_return prepared;
}

MQMaintenanceProtocolStep3Widget::MQMaintenanceProtocolStep3Widget(StepView *view, const Prepared &prepared)
    : MetrologicalProtocolForm(view, mqstep3::protocolKey)
{
    const bool readOnly = view->isReadOnly();
    QString readability = loadedText(QStringLiteral("readabilityNumber"));
    QString weighingRange = loadedText(QStringLiteral("weighingRangeNumber"));
    if (isNewProtocol()) {
        const std::optional<EquipmentRange> &range = prepared.commonValues.equipmentRange;
        readability = range ? range->readOutWeight.value_or(QString()) : QString();
        weighingRange = range ? range->maxWeight.value_or(QString()) : QString();
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 10, 20);
    column->setSpacing(12);
    // Never translated: the number follows the words as they stand.
    auto *title = new TrLabel(TrText::plain(QStringLiteral("Maintenance Log ") + view->route().qualificationNo),
                              mqstep3::sectionTitleStyle, this);
    title->setObjectName(QStringLiteral("maintenanceLogTitle"));
    _title = title;
    column->addWidget(title);

    // Created in form order: the validators run in it, the answers are required in it.
    TulvoFormTextBox *date = makeDate(QStringLiteral("maintenanceDate"), MaintenanceDate::Performed, "mq.LBLDate",
                                      "mq.LBLPleaseprovideinputforDate");
    _performedBy = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "mq.LBLPerformedby",
         .hintText = "mq.LBLEntertheperformanceofficername",
         .initialValue = readOnly ? loadedText(QStringLiteral("performedBy")) : prepared.userFullName,
         .maxLines = 1,
         .isReadOnly = true,
         .isAlwaysReadOnly = true},
        this);
    _performedBy->setObjectName(QStringLiteral("performedBy"));
    addPair(column, date, _performedBy);
    addPair(column, makeAnswer("equipmentCleaned", "mq.LBLEquipmentwascleaned",
                               "mq.LBLPleaseprovideinputforEquipmentwasclosed"),
            makeAnswer("metrologicalTestPerformed", "mq.LBLMetrologicaltestperformed",
                       "mq.LBLPleaseprovideinputforMeterlogicaltestperformed"));
    addPair(column, makeAnswer("certificateIssued", "mq.LBLTestcertificatewasissued",
                               "mq.LBLPleaseprovideinputforTestcertificate"),
            makeAnswer("testPerformedSuccessfully", "mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3",
                       "mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed"));
    addPair(column,
            makeDate(QStringLiteral("nextMaintenance"), MaintenanceDate::Next, "mq.LBLNextmaintenance",
                     "mq.LBLPleaseprovideinputforNextMaintenance"),
            nullptr);
    // The tests and the sections work on the form's rows; the sections
    // propose the minimum initial weights of a new protocol.
    _metrology = new MetrologicalProtocolParts({.view = view,
                                                .recordKey = mqstep3::protocolKey,
                                                .logScreen = QStringLiteral("maintenanceprotocol widget"),
                                                .logSource = QStringLiteral("maintenanceprotocolstep3"),
                                                .marksTestTitle = true,
                                                .commonValues = prepared.commonValues,
                                                .rows = &testRows()},
                                               this);
    useTestsBlock(_metrology->testList());
    column->addWidget(_metrology->testList());
    addHeading(column, "oq.LBLReadability");
    addPair(column,
            makeText("readabilityNumber", "oq.LBLReadabilityasperspecifications", "oq.LBLEnterthereadability",
                     "oq.LBLPleaseprovideinputforreadability", readability),
            makeAnswer("readabilitySpecifications", "oq.LBLReadabilityofequipmentmeetsspecifications",
                       "oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications"));
    addHeading(column, "oq.LBLWeighingrange");
    addPair(column,
            makeText("weighingRangeNumber", "oq.LBLWeighingrangeasperspecifications", "oq.LBLEntertheweighingrange",
                     "oq.LBLPleaseprovideinputforweighingrange", weighingRange),
            makeAnswer("weighingRangeSpecifications", "oq.LBLWeighingrangeofequipmentmeetsspecifications",
                       "oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications"));
    column->addWidget(_metrology->sections());
    addHeading(column, "oq.LBLRemarks");
    column->addWidget(makeText("metrologicalRemarks", "oq.LBLRemarks", "oq.LBLEnteryourremarks", nullptr,
                               loadedText(QStringLiteral("metrologicalRemarks")), true));
    column->addStretch(1);
}

Json MQMaintenanceProtocolStep3Widget::body(const StepBodyValues &values)
{
    Json log = protocol(values.isSavedForLater);
    // The rows as the protocol sends them; the sections' texts where shown, their answers always.
    const Json tests = log["metrologicalTests"];
    _metrology->writeTo(log);
    log["metrologicalTests"] = tests;
    log["performedBy"] = _performedBy->text().toStdString();
    if (!log.contains("maintenanceLogID") || log["maintenanceLogID"].is_null())
        log["maintenanceLogID"] = 0;
    Json body = Json::object();
    body["userID"] = values.userID.toStdString();
    body["maintenanceLog"] = MaintenanceLog::fromJson(log).toJson();
    return body;
}

QWidget *MQMaintenanceProtocolStep3Widget::missingAnswer()
{
    QWidget *first = MetrologicalProtocolForm::missingAnswer();
    QWidget *section = _metrology->missingAnswer();
    return first ? first : section;
}

void MQMaintenanceProtocolStep3Widget::afterSaveAndNext(const TulvoResponse &)
{
    if (StackRouter *router = StackRouter::of(this))
        router->replace(MaintenanceQualificationListRoute());
}
