/*
 * Shows the step's saved services in a choice list section and builds the body to save from what
 * the section then holds. Fixed choices and typed texts travel separately, from the record into
 * the section and from the section into two arrays of the body.
 */
#include "presentation/screens/dq/DQServicePerformanceStep4Widget.h"

#include "domain/model/dq/DesignQualificationStep4.h"
#include "presentation/screens/common/StepView.h"

namespace {

QStringList otherServices(const DesignQualificationStep4 &record)
{
    QStringList texts;
    // The record's list and a row's text have names that differ only in the case of one letter:
    // dqOtherServices is the list, dqotherServices the text. A row without text becomes an empty
    // string.
    for (const ServicePerformance &row : record.dqOtherServices.value_or(std::vector<ServicePerformance>{}))
        texts << row.dqotherServices.value_or(QString());
    return texts;
}

} // namespace

ChoiceListSpec DQServicePerformanceStep4Widget::spec()
{
    return {.choicesKey = QStringLiteral("dqServices"),
            .choicesLabel = "dq.LBLChooseyourserviceprovider",
            .choices = {"dq.LBLOnsitetestservice", "dq.LBLEquipmentQualification",
                        "dq.LBLEquipmentMaintenanceContracts", "dq.LBLIssueOfDaaks", "dq.LBLBriefingequipments",
                        "dq.LBLEmergencyservice", "dq.LBLDeterminationUSP", "dq.LBLSharepartslistsincludingprice",
                        "dq.LBLDeterminationofminimuminitialweightPH", "dq.LBLProvisionLoanUnits"},
            .twoColumnsOnDesktop = true,
            .rowKey = QStringLiteral("dqotherServices"),
            .othersLabel = "dq.LBLOtherServicesTypes",
            .columnTitle = "dq.LBLServicetype",
            .hidesEmptyGrid = true,
            .addTooltip = "dq.LBLAdddocumentations",
            .dialogTitle = "dq.LBLServicetype",
            .entryLabel = "dq.LBLServicetype",
            .entryHint = "dq.LBLEnterservicetype",
            .entryMessage = "dq.LBLPleaseprovideinputforServiceType"};
}

DQServicePerformanceStep4Widget::DQServicePerformanceStep4Widget(StepView *view) : StepForm(view)
{
    const auto record = view->recordAs<DesignQualificationStep4>();
    _choiceList =
        ChoiceListSection::fill(this, spec(), record.dqServices.value_or(QStringList{}), otherServices(record));
}

bool DQServicePerformanceStep4Widget::checkBeforeSave()
{
    return _choiceList->check();
}

Json DQServicePerformanceStep4Widget::body(const StepBodyValues &)
{
    // The body is built afresh from the section, so with nothing chosen and nothing typed it still
    // carries two empty arrays.
    Json body = Json::object();
    body["dqServices"] = Json::array();
    for (const QString &text : _choiceList->choices())
        body["dqServices"].push_back(text.toStdString());
    body["dqOtherServices"] = Json::array();
    for (const QString &text : _choiceList->otherTexts())
        body["dqOtherServices"].push_back(text.toStdString());
    return body;
}
