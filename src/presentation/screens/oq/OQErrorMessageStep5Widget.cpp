#include "presentation/screens/oq/OQErrorMessageStep5Widget.h"

#include "presentation/common/Responsive.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/helpers/StepRules.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/oq/TextAndChoiceRowEditor.h"

#include <QVBoxLayout>

namespace oqstep5 {

std::shared_ptr<ColumnConfig> messageColumn(double width)
{
    auto column = std::make_shared<ColumnConfig>();
    column->columnWidth = width;
    return column;
}

QString orNotApplicable(const std::optional<QString> &text, const StepBodyValues &values)
{
    const QString value = text.value_or(QString());
    return value.isEmpty() && !values.isSavedForLater ? values.notApplicable : value;
}

} // namespace oqstep5

std::vector<ErrorMessages> OQErrorMessageStep5Widget::defaultMessages()
{
    std::vector<ErrorMessages> rows;
    for (const char *key : {"oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload",
                            "oq.LBLRemoveweighingpanmaxunderload"}) {
        ErrorMessages row;
        row.errorMessageID = 0;
        row.errorDescription = tulvoText(QString::fromLatin1(key));
        row.correctErrorMessage = QString();
        row.functionality = QString();
        row.isDefault = true;
        rows.push_back(row);
    }
    return rows;
}

OQErrorMessageStep5Widget::OQErrorMessageStep5Widget(StepView *view) : StepForm(view)
{
    const Json &record = view->record();
    // A saved list stays as it is, also when empty.
    const OperationQualificationStep5 step = OperationQualificationStep5::fromJson(record);
    _rows = step.errorMessages ? *step.errorMessages : defaultMessages();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    const bool readOnly = view->isReadOnly();
    using Editor = TextAndChoiceRowEditor<ErrorMessages>;
    auto editor = std::make_shared<Editor>(
        _rows,
        Editor::Spec{.title = &ErrorMessages::errorDescription,
                     .titleField = {"oq.LBLTestdescriptions", "oq.LBLEnterthetestdescription",
                                    "oq.LBLPleaseprovideinputfortestdescription"},
                     .second = &ErrorMessages::correctErrorMessage,
                     .secondField = {"oq.LBLCorrecterrormessages", "oq.LBLEnterthecorrecterrormessages",
                                     "oq.LBLPleaseprovideinputforcorrecterrormessage"},
                     .choice = &ErrorMessages::functionality,
                     .choiceField = {.optionSet = 0,
                                     .label = "oq.LBLIsthefunctionalityingoodworkingcondition",
                                     .missingMessage =
                                         "oq.LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition"},
                     .predefinedRows = 2,
                     // The situations are known by their place: the first two.
                     .keepsTitle = [](const ErrorMessages &, int index) { return index < 2; },
                     // The description from the fourth row on, the correct
                     // message on every row there is.
                     .focusLimit = [](int rowCount, int field) { return field == 0 ? 2 : rowCount - 1; }});
    const bool desktop = Responsive::isDesktop(view);
    _messages = new StepEntryList(
        {.title = "oq.LBLErrormessages",
         .addTooltip = "oq.LBLAdderrormessages",
         .dialogTitle = "oq.LBLErrormessages",
         .columns = {GridColumn{"oq.LBLTestDocument", oqstep5::messageColumn(desktop ? 300 : 200)},
                     GridColumn{"oq.LBLCorrecterrormessages", oqstep5::messageColumn(desktop ? 200 : 100)},
                     GridColumn{"oq.LBLFunctionality", oqstep5::messageColumn(desktop ? 100 : 80)}},
         .columnKeys = {QStringLiteral("errorDescription"), QStringLiteral("correctErrorMessage"),
                        QStringLiteral("functionality")},
         .editor = editor,
         .isReadOnly = readOnly,
         .dialogWidth = 600,
         .dialogHeight = 300,
         .addClosesOnOutsideClick = true,
         .fitTo = view},
        this);
    _messages->setObjectName(QStringLiteral("errorMessages"));
    column->addWidget(_messages);

    _remarks = new TulvoFormTextBox({.labelText = "oq.LBLRemarks",
                                     .hintText = "iq.LBLEnterTheRemarks",
                                     .initialValue = StepRules::fieldText(record, "oqStep5ErrorMessagesRemarks"),
                                     .maxLines = readOnly ? std::nullopt : std::optional<int>(6),
                                     .isReadOnly = readOnly,
                                     .maxWidth = QWIDGETSIZE_MAX},
                                    this);
    _remarks->setObjectName(QStringLiteral("oqStep5ErrorMessagesRemarks"));
    column->addWidget(_remarks);
    view->bindEditField(_remarks, {.key = QStringLiteral("oqStep5ErrorMessagesRemarks"),
                                   .newValue = [this] { return _remarks->text(); }});
    column->addStretch(1);
}

Json OQErrorMessageStep5Widget::body(const StepBodyValues &values)
{
    // Unanswered cells go out as N/A; the rows on screen keep what the user chose.
    Json rows = Json::array();
    for (ErrorMessages row : _rows) {
        row.correctErrorMessage = oqstep5::orNotApplicable(row.correctErrorMessage, values);
        row.functionality = oqstep5::orNotApplicable(row.functionality, values);
        rows.push_back(row.toJson());
    }
    Json body = Json::object();
    body["errorMessages"] = std::move(rows);
    body["oqStep5ErrorMessagesRemarks"] = values.remark(_remarks->text()).toStdString();
    return body;
}
