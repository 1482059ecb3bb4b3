/*
 * Builds the maintenance log form of a qualification and, after its save, leads back to the
 * qualification list. The constructor fills one column from top to bottom with the dates, the
 * performer, the answers and the metrology section, using the field makers of the base form. The
 * prepared data supplies the user's name and the common values. Saving relies on the base form
 * too, which is told here which log type and identifier key to use.
 */
#include "presentation/screens/mq/MQMaintenanceProtocolStep3Widget.h"

#include "domain/model/mq/MaintenanceLog.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/common/HalfAndHalfRow.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Localisation.h"

#include <QVBoxLayout>

namespace mqstep3 {

const QString protocolKey = QStringLiteral("maintenanceLog");

} // namespace mqstep3

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The constructor passes four of these names to makeAnswer, and the spelling has to
// agree in both places.
const QStringList &MQMaintenanceProtocolStep3Widget::answerKeys()
{
    static const QStringList keys{"equipmentCleaned",          "metrologicalTestPerformed",
                                  "certificateIssued",         "testPerformedSuccessfully",
                                  "readabilitySpecifications", "weighingRangeSpecifications"};
    return keys;
}

// Picks the weight keys by comparing the whole text with the current translations of the two
// standards. A text that matches no form gives an empty list.
QStringList MQMaintenanceProtocolStep3Widget::netInitialWeightKeys(const QString &minSampleWeight)
{
    const QString usp = tulvoText(QStringLiteral("dq.LBLAsperusp"));
    const QString dakks = tulvoText(QStringLiteral("dq.LBLAsperdakks"));
    if (minSampleWeight == usp)
        return {QStringLiteral("minimumInitialWeight")};
    if (minSampleWeight == dakks)
        return {QStringLiteral("dakksRequirements")};
    // The joining word is fixed and the order counts: only the first standard followed by the
    // second gives both keys.
    if (minSampleWeight == usp + QStringLiteral(" and ") + dakks)
        return {QStringLiteral("minimumInitialWeight"), QStringLiteral("dakksRequirements")};
    return {};
}

MQMaintenanceProtocolStep3Widget::MQMaintenanceProtocolStep3Widget(StepView *view, const Prepared &prepared)
    : MetrologicalProtocolForm(view, mqstep3::protocolKey)
{
    // Never translated: the number follows the words as they stand.
    QVBoxLayout *column = createColumn(QStringLiteral("Maintenance Log ") + view->route().qualificationNo,
                                       QStringLiteral("maintenanceLogTitle"));

    // Created in form order: the validators run in it, the answers are required in it.
    TulvoFormTextBox *date = makeDate(QStringLiteral("maintenanceDate"), MaintenanceDate::Performed, "mq.LBLDate",
                                      "mq.LBLPleaseprovideinputforDate");
    TulvoFormTextBox *performedBy = makePerson(QStringLiteral("performedBy"), "mq.LBLPerformedby",
                                               "mq.LBLEntertheperformanceofficername", prepared.userFullName);
    addHalfAndHalfRow(column, date, performedBy);
    addHalfAndHalfRow(column, makeAnswer("equipmentCleaned", "mq.LBLEquipmentwascleaned",
                                         "mq.LBLPleaseprovideinputforEquipmentwasclosed"),
                      makeAnswer("metrologicalTestPerformed", "mq.LBLMetrologicaltestperformed",
                                 "mq.LBLPleaseprovideinputforMeterlogicaltestperformed"));
    addHalfAndHalfRow(column, makeAnswer("certificateIssued", "mq.LBLTestcertificatewasissued",
                                         "mq.LBLPleaseprovideinputforTestcertificate"),
                      makeAnswer("testPerformedSuccessfully", "mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3",
                                 "mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed"));
    // This date has no partner, so the other half of its row is passed as null.
    addHalfAndHalfRow(column,
                      makeDate(QStringLiteral("nextMaintenance"), MaintenanceDate::Next, "mq.LBLNextmaintenance",
                               "mq.LBLPleaseprovideinputforNextMaintenance"),
                      nullptr);
    // Added last to stand below the general answers; it works from the logbook's common values
    // handed over in prepared.
    addMetrology(column,
                 {.logScreen = QStringLiteral("maintenanceprotocol widget"),
                  .logSource = QStringLiteral("maintenanceprotocolstep3")},
                 prepared.commonValues);
}

Json MQMaintenanceProtocolStep3Widget::body(const StepBodyValues &values)
{
    // The template argument selects the log type, and the text names the key of the log's
    // identifier.
    return protocolBody<MaintenanceLog>(values, "maintenanceLogID");
}

void MQMaintenanceProtocolStep3Widget::afterSaveAndNext(const TulvoResponse &)
{
    // Replaces this step instead of putting the list on top of it. The response isn't needed for
    // that, and without a router the screen stays as it is.
    if (StackRouter *router = StackRouter::of(this))
        router->replace(MaintenanceQualificationListRoute());
}
