/*
 * Shows an editable list of error messages with a remarks box and turns both back into JSON for a
 * save. The constructor takes the rows from the record, or from defaultMessages() when the record
 * has no list, and gives them to an editor that drives the entry list. body() later reads the rows
 * and the remarks box, so it relies on the constructor having laid the form out.
 */
#include "presentation/screens/oq/OQErrorMessageStep5Widget.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/oq/TextAndChoiceRowEditor.h"
#include "presentation/startup/Responsive.h"
#include "servicelayer/steps/StepRules.h"

#include <QVBoxLayout>

// The descriptions are translated when the rows are made and then stored as plain text. A row that
// has been saved therefore keeps the language it was created in.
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
    // The optional separates no list from an empty one: a record without the list gives the two
    // default rows, a saved empty list gives none.
    _rows = step.errorMessages ? *step.errorMessages : defaultMessages();

    using Editor = TextAndChoiceRowEditor<ErrorMessages>;
    // The count of two stands in predefinedRows, keepsTitle and the limit for field 0, and must
    // change together with the rows defaultMessages() makes. With five rows, focusLimit gives 2
    // for the description and 4 for the correct message.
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
    _remarks = textandchoice::layOut(
        this, view, _messages,
        {.title = "oq.LBLErrormessages",
         .addTooltip = "oq.LBLAdderrormessages",
         .dialogTitle = "oq.LBLErrormessages",
         .columns = {GridColumn{"oq.LBLTestDocument", textandchoice::column(desktop ? 300 : 200)},
                     GridColumn{"oq.LBLCorrecterrormessages", textandchoice::column(desktop ? 200 : 100)},
                     GridColumn{"oq.LBLFunctionality", textandchoice::column(desktop ? 100 : 80)}},
         .columnKeys = {QStringLiteral("errorDescription"), QStringLiteral("correctErrorMessage"),
                        QStringLiteral("functionality")}},
        editor, QStringLiteral("errorMessages"), QStringLiteral("oqStep5ErrorMessagesRemarks"));
}

Json OQErrorMessageStep5Widget::body(const StepBodyValues &values)
{
    // Unanswered cells go out as N/A; the rows on screen keep what the user chose.
    Json rows = Json::array();
    // Each row is taken by value; a reference here would write the N/A into _rows and so into what
    // the user chose.
    for (ErrorMessages row : _rows) {
        row.correctErrorMessage = textandchoice::orNotApplicable(row.correctErrorMessage, values);
        row.functionality = textandchoice::orNotApplicable(row.functionality, values);
        rows.push_back(row.toJson());
    }
    Json body = Json::object();
    body["errorMessages"] = std::move(rows);
    // Both keys written here must stay the same as the ones given to layOut() in the constructor.
    body["oqStep5ErrorMessagesRemarks"] = values.remark(_remarks->text()).toStdString();
    return body;
}
