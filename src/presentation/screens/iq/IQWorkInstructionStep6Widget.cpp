/*
 * Builds a form with a list of work instructions above a remarks box and turns both into the JSON
 * that is saved. The constructor copies the record's rows into a member vector, the list's editor
 * is made over a reference to it, and body() serialises that same vector. A read-only step hands
 * the list a second vector whose document names are shortened for display.
 */
#include "presentation/screens/iq/IQWorkInstructionStep6Widget.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/iq/WorkInstructionRowEditor.h"
#include "servicelayer/steps/StepRules.h"

#include <QVBoxLayout>

// The search is case-sensitive: "a.pdf.pdf" gives "a", "a.PDF" stays whole, and ".pdf" leaves
// nothing and so gives the label.
QString IQWorkInstructionStep6Widget::shownDocumentName(const QString &documentName)
{
    const qsizetype pdf = documentName.indexOf(QLatin1String(".pdf"));
    const QString shown = pdf < 0 ? documentName : documentName.left(pdf);
    return shown.isEmpty() ? tulvoText(QStringLiteral("LBLNA")) : shown;
}

IQWorkInstructionStep6Widget::IQWorkInstructionStep6Widget(StepView *view) : StepForm(view)
{
    const InstallationQualificationStep6 record = view->recordAs<InstallationQualificationStep6>();
    _instructions = record.instructions.value_or(std::vector<WorkInstructions>());
    const bool readOnly = view->isReadOnly();
    if (readOnly) {
        _shownInstructions = _instructions;
        for (WorkInstructions &row : _shownInstructions)
            row.documentName = shownDocumentName(row.documentName.value_or(QString()));
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);

    // The list works on a reference to the chosen vector, so both are members: a local of this
    // constructor would be gone when it returns.
    _list = new StepEntryList(workInstructionListParams(readOnly ? _shownInstructions : _instructions, view), this);
    _list->setObjectName(QStringLiteral("workInstructions"));
    column->addWidget(_list);

    _remarks = makeRemarksBox(view, this, {.key = QStringLiteral("workInstructionRemarks"),
                                           // A completed IQ changes the remarks without a check of the form.
                                           .check = [] { return true; }});
    column->addWidget(_remarks);
    column->addStretch(1);
}

WorkInstructionRowEditor *IQWorkInstructionStep6Widget::rowEditor() const
{
    // The cast is unchecked and relies on workInstructionListParams() creating a
    // WorkInstructionRowEditor.
    return static_cast<WorkInstructionRowEditor *>(_list->editor());
}

Json IQWorkInstructionStep6Widget::body(const StepBodyValues &values)
{
    Json rows = Json::array();
    for (const WorkInstructions &row : _instructions)
        rows.push_back(row.toJson());
    Json body = Json::object();
    body["instructions"] = std::move(rows);
    body["workInstructionRemarks"] = values.remark(_remarks->text()).toStdString();
    return body;
}
