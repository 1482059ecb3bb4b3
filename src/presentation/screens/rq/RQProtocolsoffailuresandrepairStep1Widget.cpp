#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Widget.h"

#include "domain/model/rq/FaultDetection.h"
#include "presentation/common/Constants.h"
#include "presentation/common/TrLabel.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/common/MetrologicalProtocolParts.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepView.h"

#include <QVBoxLayout>

namespace rqstep1 {

const QString protocolKey = QStringLiteral("faultDetection");

TextStyle faultDetectionTitleStyle(const QWidget *)
{
    return {tulvoFont(18, QFont::Medium), QColor::fromRgb(TulvoColors::darkGrey)};
}

} // namespace rqstep1

const QStringList &RQProtocolsoffailuresandrepairStep1Widget::answerKeys()
{
    static const QStringList keys{"equipmentDecommisioned",    "equipmentRepaired",
                                  "metrologicalTestPerformed", "certificateIssued",
                                  "testPerformedSuccessfully", "readabilitySpecifications",
                                  "weighingRangeSpecifications"};
    return keys;
}

QCoro::Task<RQProtocolsoffailuresandrepairStep1Widget::Prepared>
RQProtocolsoffailuresandrepairStep1Widget::prepare(QString logBookID)
{
    co_return co_await MQMaintenanceProtocolStep3Widget::prepare(std::move(logBookID));
}

RQProtocolsoffailuresandrepairStep1Widget::RQProtocolsoffailuresandrepairStep1Widget(StepView *view,
                                                                                     const Prepared &prepared)
    : MetrologicalProtocolForm(view, rqstep1::protocolKey)
{
    const bool readOnly = view->isReadOnly();
    QString readability = loadedText(QStringLiteral("readabilityNumber"));
    QString weighingRange = loadedText(QStringLiteral("weighingRangeNumber"));
    if (isNewProtocol()) {
        const std::optional<EquipmentRange> &range = prepared.commonValues.equipmentRange;
        readability = range ? range->readOutWeight.value_or(QString()) : QString();
        weighingRange = range ? range->maxWeight.value_or(QString()) : QString();
    }
    // The names of who found the failure and who repaired it: the stored
    // ones when read-only, else the logged-in user.
    const auto person = [&](const QString &key) { return readOnly ? loadedText(key) : prepared.userFullName; };
    const auto personField = [this](const char *label, const char *hint, const QString &name, const QString &key) {
        auto *box = new TulvoFormTextBox({.isMandatory = true,
                                          .labelText = label,
                                          .hintText = hint,
                                          .initialValue = name,
                                          .maxLines = 1,
                                          .isReadOnly = true,
                                          .isAlwaysReadOnly = true},
                                         this);
        box->setObjectName(key);
        return box;
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 10, 20);
    column->setSpacing(12);
    // Never translated: the number follows the words as they stand.
    auto *title = new TrLabel(TrText::plain(QStringLiteral("Fault Detection ") + view->route().qualificationNo),
                              rqstep1::faultDetectionTitleStyle, this);
    title->setObjectName(QStringLiteral("faultDetectionTitle"));
    _title = title;
    column->addWidget(title);

    // Created in form order: the validators run in it, the answers are required in it.
    addPair(column,
            makeDate(QStringLiteral("failureDetectionDate"), MaintenanceDate::Performed,
                     "rq.LBLDateoffailuredetection", "rq.LBLPleaseprovideinputforDateoffailuredetection"),
            makeAnswer("equipmentDecommisioned", "rq.LBLEquipmentdecommisioned",
                       "rq.LBLPleaseprovideinputforequipmentdecommissioned"));
    _failureDetectedBy = personField("rq.LBLFailuredetectedby", "rq.LBLEnterthenamewhodetectedthefailure",
                                     person(QStringLiteral("failureDetectedBy")),
                                     QStringLiteral("failureDetectedBy"));
    addPair(column, _failureDetectedBy, nullptr);
    column->addWidget(makeText("failureRemarks", "oq.LBLRemarks", "oq.LBLEnteryourremarks", nullptr,
                               loadedText(QStringLiteral("failureRemarks")), true));
    savesEmptyAsNotApplicable(QStringLiteral("failureRemarks"));
    _performedBy = personField("mq.LBLPerformedby", "mq.LBLEntertheperformanceofficername",
                               person(QStringLiteral("performedBy")), QStringLiteral("performedBy"));
    addPair(column,
            makeDate(QStringLiteral("repairDate"), MaintenanceDate::Performed, "mq.LBLDate",
                     "mq.LBLPleaseprovideinputforDate"),
            _performedBy);
    addPair(column,
            makeAnswer("equipmentRepaired", "rq.LBLEquipmentwasrepaired", "rq.LBLPleaseprovideequipmentwasrepaired"),
            makeAnswer("metrologicalTestPerformed", "mq.LBLMetrologicaltestperformed",
                       "mq.LBLPleaseprovideinputforMeterlogicaltestperformed"));
    addPair(column,
            makeAnswer("certificateIssued", "mq.LBLTestcertificatewasissued",
                       "mq.LBLPleaseprovideinputforTestcertificate"),
            makeAnswer("testPerformedSuccessfully", "mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3",
                       "mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed"));
    addPair(column,
            makeDate(QStringLiteral("nextMaintenance"), MaintenanceDate::NextWithinYear, "mq.LBLNextmaintenance",
                     "mq.LBLPleaseprovideinputforNextMaintenance"),
            nullptr);
    // The tests and the sections work on the form's rows; the sections
    // propose the minimum initial weights of a new protocol.
    _metrology = new MetrologicalProtocolParts({.view = view,
                                                .recordKey = rqstep1::protocolKey,
                                                .logScreen = QStringLiteral("protocolsoffailuresandrepairs widget"),
                                                .logSource = QStringLiteral("protocolsoffailuresandrepairstep1"),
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

Json RQProtocolsoffailuresandrepairStep1Widget::body(const StepBodyValues &values)
{
    Json fault = protocol(values.isSavedForLater);
    // The rows as the protocol sends them; the sections' texts where shown, their answers always.
    const Json tests = fault["metrologicalTests"];
    _metrology->writeTo(fault);
    fault["metrologicalTests"] = tests;
    fault["failureDetectedBy"] = _failureDetectedBy->text().toStdString();
    fault["performedBy"] = _performedBy->text().toStdString();
    if (!fault.contains("faultDetectionID") || fault["faultDetectionID"].is_null())
        fault["faultDetectionID"] = 0;
    Json body = Json::object();
    body["userID"] = values.userID.toStdString();
    body["faultDetection"] = FaultDetection::fromJson(fault).toJson();
    return body;
}

QWidget *RQProtocolsoffailuresandrepairStep1Widget::missingAnswer()
{
    QWidget *first = MetrologicalProtocolForm::missingAnswer();
    QWidget *section = _metrology->missingAnswer();
    return first ? first : section;
}

void RQProtocolsoffailuresandrepairStep1Widget::afterSaveAndNext(const TulvoResponse &answer)
{
    const std::string key = view()->step().q().idKey.toStdString();
    StepRouteValues values = StepRules::afterSave(view()->route(), 2);
    if (answer.data.is_object() && answer.data.contains(key) && answer.data[key].is_number_integer())
        values.qualificationID = answer.data[key].get<qint64>();
    view()->openStep(2, values);
}
