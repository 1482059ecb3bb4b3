/*
 * Shows the step's deviations in a grid with an add and edit dialog, and the remarks below it. The
 * constructor reads the record's deviations into _deviations and gives that same vector to the
 * DeviationRowEditor, so the dialog's changes land directly in the form's list. body turns the
 * list and the remarks back into JSON when the step is saved.
 */
#include "presentation/screens/common/DeviationsStepForm.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Responsive.h"
#include "servicelayer/steps/StepRules.h"

#include <QVBoxLayout>

namespace deviationsstep {

// The record's deviations; a record without a list opens with none.
std::vector<Deviation> deviationsOf(const Json &record)
{
    std::vector<Deviation> rows;
    const auto list = record.is_object() ? record.find("deviations") : record.end();
    // A missing key, a null or any other value that is not an array counts as no deviations
    // instead of failing.
    if (list == record.end() || !list->is_array())
        return rows;
    for (const Json &row : *list)
        rows.push_back(Deviation::fromJson(row));
    return rows;
}

ColumnConfigPtr widthColumn(double width)
{
    auto column = std::make_shared<ColumnConfig>();
    column->columnWidth = width;
    return column;
}

} // namespace deviationsstep

DeviationsStepForm::DeviationsStepForm(StepView *view, Spec spec)
    : StepForm(view), _spec(std::move(spec)), _deviations(deviationsstep::deviationsOf(view->record()))
{
    // The editor keeps a pointer to _deviations, so the vector has to be filled in place and must
    // not be swapped for another object. The initialiser list has already filled it here.
    _editor = std::make_shared<DeviationRowEditor>(_deviations, _spec.dialog);
    const bool readOnly = view->isReadOnly();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);

    GridColumn description{"LBLDescription"};
    // The pair holds the desktop width first and the width for smaller windows second. Without a
    // pair the column's config stays unset.
    if (_spec.descriptionWidths) {
        const bool desktop = Responsive::isDesktop(view);
        description.config = deviationsstep::widthColumn(desktop ? _spec.descriptionWidths->first
                                                                 : _spec.descriptionWidths->second);
    }
    // Columns and columnKeys belong together by position: the third title, LBLParagraph, goes with
    // deviationPageNo. A column added to one list needs its key at the same place in the other.
    _list = new StepEntryList({.title = _spec.title,
                               .addTooltip = "iq.LBLAddNewDeviations",
                               .dialogTitle = "iq.LBLDeviations",
                               .columns = {GridColumn{_spec.numberColumn}, description, GridColumn{"LBLParagraph"},
                                           GridColumn{"LBLSignature"}},
                               .columnKeys = {QStringLiteral("deviationNo"), QStringLiteral("description"),
                                              QStringLiteral("deviationPageNo"), QStringLiteral("signature")},
                               .editor = _editor,
                               .isReadOnly = readOnly,
                               .hidesEmptyGrid = true,
                               .dialogWidth = DeviationRowEditor::dialogWidth,
                               .dialogHeight = DeviationRowEditor::dialogHeight,
                               .fitTo = view},
                              this);
    _list->setObjectName(QStringLiteral("deviationList"));
    // A delete renumbers the rows after it: the grid reads them all again.
    connect(_list, &StepEntryList::rowsChanged, _list, &StepEntryList::refresh);
    column->addWidget(_list);

    _remarks = makeRemarksBox(view, this, {.key = _spec.remarksKey,
                                           .label = _spec.remarksLabel,
                                           .maxLines = _spec.remarksLines,
                                           // Edit mode changes the remarks only, without the form's checks.
                                           .check = [] { return true; }});
    column->addWidget(_remarks);
    column->addStretch(1);
}

Json DeviationsStepForm::body(const StepBodyValues &values)
{
    Json body = Json::object();
    Json rows = Json::array();
    // The rows are read from the list the editor writes to, not from the grid. With no deviations
    // the body still carries an empty array under its key.
    for (const Deviation &row : _deviations)
        rows.push_back(row.toJson());
    body["deviations"] = std::move(rows);
    // The key comes from the Spec, so the same form serves records that name their remarks
    // differently.
    body[_spec.remarksKey.toStdString()] = values.remark(_remarks->text()).toStdString();
    return body;
}
