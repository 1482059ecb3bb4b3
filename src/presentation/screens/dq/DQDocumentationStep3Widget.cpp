/*
 * Fills a choice list section from the step's saved record and turns its current state back into
 * the body to save. The constructor reads the record once; from then on the section holds the
 * answers, and both the check before saving and the body read them from there.
 */
#include "presentation/screens/dq/DQDocumentationStep3Widget.h"

#include "domain/model/dq/DesignQualificationStep3.h"
#include "presentation/screens/common/StepView.h"

namespace {

QStringList otherDocuments(const DesignQualificationStep3 &record)
{
    QStringList texts;
    // An absent list becomes an empty vector, which the loop keeps alive until it ends. A row
    // without text still adds an empty string, so rows and texts stay equal in number.
    for (const ServiceDocument &row : record.dqOtherDocuments.value_or(std::vector<ServiceDocument>{}))
        texts << row.document.value_or(QString());
    return texts;
}

} // namespace

ChoiceListSpec DQDocumentationStep3Widget::spec()
{
    return {.choicesKey = QStringLiteral("dqDocuments"),
            .choicesLabel = "dq.LBLChooseyourtypedocumentations",
            .choices = {"dq.LBLDakkScalibrationcertificates", "dq.LBLQualification", "dq.LBLCEmarking",
                        "LBLMinimuminitialweight", "dq.LBLQualificationdocuments"},
            .isChoiceRequired = true,
            .noChoiceMessage = "dq.LBLPleaseprovideinputtypeOfdocumentation",
            .rowKey = QStringLiteral("dqotherDocuments"),
            .othersLabel = "dq.LBLOtherDocumentations",
            .columnTitle = "dq.LBLDocumenttype",
            .addTooltip = "dq.LBLAdddocumentations",
            .dialogTitle = "dq.LBLOtherDocumentations",
            .entryLabel = "dq.LBLDocumenttype",
            .entryHint = "dq.LBLEnterthedocumenttype",
            .entryMessage = "dq.LBLPleaseprovideinputforDocumenttype"};
}

DQDocumentationStep3Widget::DQDocumentationStep3Widget(StepView *view) : StepForm(view)
{
    const auto record = view->recordAs<DesignQualificationStep3>();
    _choiceList =
        ChoiceListSection::fill(this, spec(), record.dqDocuments.value_or(QStringList{}), otherDocuments(record));
}

bool DQDocumentationStep3Widget::checkBeforeSave()
{
    return _choiceList->check();
}

Json DQDocumentationStep3Widget::body(const StepBodyValues &)
{
    // Both lists start as arrays so that an empty one is written as [] and its key is still
    // present.
    Json body = Json::object();
    body["dqDocuments"] = Json::array();
    for (const QString &text : _choiceList->choices())
        body["dqDocuments"].push_back(text.toStdString());
    body["dqOtherDocuments"] = Json::array();
    for (const QString &text : _choiceList->otherTexts())
        body["dqOtherDocuments"].push_back(text.toStdString());
    return body;
}
