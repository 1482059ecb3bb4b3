/*
 * Builds the fault detection form of a new RQ, turns its input into the request body and opens
 * step 2 once the save went through. The constructor makes the controls from the base class's
 * helpers, and their order there is also the order of checking. body() writes them as a
 * FaultDetection, and afterSaveAndNext() carries the identifier from the answer into the route of
 * step 2.
 */
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Widget.h"

#include "domain/model/rq/FaultDetection.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/HalfAndHalfRow.h"
#include "presentation/screens/common/StepView.h"
#include "servicelayer/steps/StepRules.h"

#include <QVBoxLayout>

namespace rqstep1 {

// The protocol's key, handed to the base class. Step 1's description names the same text among its
// leading body keys, so the two have to change together.
const QString protocolKey = QStringLiteral("faultDetection");

} // namespace rqstep1

// The first five keys are those given to makeAnswer() in the constructor, in the same order and
// with the same spelling, the single "s" in "equipmentDecommisioned" included. The last two have
// no makeAnswer() call here; they stand at the end as addMetrology() is called last. A question
// added or moved in the constructor needs the same change in this list.
const QStringList &RQProtocolsoffailuresandrepairStep1Widget::answerKeys()
{
    static const QStringList keys{"equipmentDecommisioned",    "equipmentRepaired",
                                  "metrologicalTestPerformed", "certificateIssued",
                                  "testPerformedSuccessfully", "readabilitySpecifications",
                                  "weighingRangeSpecifications"};
    return keys;
}

RQProtocolsoffailuresandrepairStep1Widget::RQProtocolsoffailuresandrepairStep1Widget(StepView *view,
                                                                                     const Prepared &prepared)
    : MetrologicalProtocolForm(view, rqstep1::protocolKey)
{
    // Never translated: the number follows the words as they stand.
    QVBoxLayout *column = createColumn(QStringLiteral("Fault Detection ") + view->route().qualificationNo,
                                       QStringLiteral("faultDetectionTitle"));

    // Created in form order: the validators run in it, the answers are required in it.
    addHalfAndHalfRow(column,
                      makeDate(QStringLiteral("failureDetectionDate"), MaintenanceDate::Performed,
                               "rq.LBLDateoffailuredetection", "rq.LBLPleaseprovideinputforDateoffailuredetection"),
                      makeAnswer("equipmentDecommisioned", "rq.LBLEquipmentdecommisioned",
                                 "rq.LBLPleaseprovideinputforequipmentdecommissioned"));
    _failureDetectedBy = makePerson(QStringLiteral("failureDetectedBy"), "rq.LBLFailuredetectedby",
                                    "rq.LBLEnterthenamewhodetectedthefailure", prepared.userFullName);
    // A null second control: the person stands alone in the row.
    addHalfAndHalfRow(column, _failureDetectedBy, nullptr);
    column->addWidget(makeText("failureRemarks", "oq.LBLRemarks", "oq.LBLEnteryourremarks", nullptr,
                               loadedText(QStringLiteral("failureRemarks")), true));
    savesEmptyAsNotApplicable(QStringLiteral("failureRemarks"));
    _performedBy = makePerson(QStringLiteral("performedBy"), "mq.LBLPerformedby",
                              "mq.LBLEntertheperformanceofficername", prepared.userFullName);
    addHalfAndHalfRow(column,
                      makeDate(QStringLiteral("repairDate"), MaintenanceDate::Performed, "mq.LBLDate",
                               "mq.LBLPleaseprovideinputforDate"),
                      _performedBy);
    addHalfAndHalfRow(column,
                      makeAnswer("equipmentRepaired", "rq.LBLEquipmentwasrepaired", "rq.LBLPleaseprovideequipmentwasrepaired"),
                      makeAnswer("metrologicalTestPerformed", "mq.LBLMetrologicaltestperformed",
                                 "mq.LBLPleaseprovideinputforMeterlogicaltestperformed"));
    addHalfAndHalfRow(column,
                      makeAnswer("certificateIssued", "mq.LBLTestcertificatewasissued",
                                 "mq.LBLPleaseprovideinputforTestcertificate"),
                      makeAnswer("testPerformedSuccessfully", "mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3",
                                 "mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed"));
    // The one date here that looks ahead: it is made with NextWithinYear, while the failure and
    // repair dates are made with Performed.
    addHalfAndHalfRow(column,
                      makeDate(QStringLiteral("nextMaintenance"), MaintenanceDate::NextWithinYear, "mq.LBLNextmaintenance",
                               "mq.LBLPleaseprovideinputforNextMaintenance"),
                      nullptr);
    addMetrology(column,
                 {.logScreen = QStringLiteral("protocolsoffailuresandrepairs widget"),
                  .logSource = QStringLiteral("protocolsoffailuresandrepairstep1")},
                 prepared.commonValues);
}

Json RQProtocolsoffailuresandrepairStep1Widget::body(const StepBodyValues &values)
{
    // The identifier key named here belongs to the fault detection; the RQ's own key is the one
    // afterSaveAndNext() looks up.
    return protocolBody<FaultDetection>(values, "faultDetectionID");
}

// Starts from the route values StepRules gives for step 2 and replaces the identifier only when
// the answer holds a whole number under the RQ's key. If the route says 4 and the server created
// 57, step 2 opens with 57. An answer without the key, or with the number as text, leaves the
// identifier from StepRules::afterSave() in place.
void RQProtocolsoffailuresandrepairStep1Widget::afterSaveAndNext(const TulvoResponse &answer)
{
    const std::string key = view()->step().q().idKey.toStdString();
    StepRouteValues values = StepRules::afterSave(view()->route(), 2);
    // The order of the tests matters: contains() has to come before the lookup, since operator[]
    // on a const Json requires the key to exist.
    if (answer.data.is_object() && answer.data.contains(key) && answer.data[key].is_number_integer())
        values.qualificationID = answer.data[key].get<qint64>();
    view()->openStep(2, values);
}
