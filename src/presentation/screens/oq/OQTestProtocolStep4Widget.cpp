/*
 * Builds the form for the OQ's test documents and turns it back into JSON. prepare() fetches the
 * logbook's common values first, and the constructor uses them only when the record holds no list
 * yet. The constructor fills _rows, puts the shared row editor over that same vector, and body()
 * reads it back when the step is saved.
 */
#include "presentation/screens/oq/OQTestProtocolStep4Widget.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/oq/TextAndChoiceRowEditor.h"
#include "servicelayer/steps/StepRules.h"

#include <QVBoxLayout>

// The identifier comes in by value because a coroutine can be suspended after its caller's own
// string is gone.
QCoro::Task<CommonValues> OQTestProtocolStep4Widget::prepare(QString logBookID)
{
    co_return co_await StepFlow::commonValues(std::move(logBookID));
}

std::vector<TestDocuments> OQTestProtocolStep4Widget::defaultDocuments(const CommonValues &commonValues)
{
    std::vector<TestDocuments> rows;
    for (const char *key : {"LBLMinimuminitialweight", "oq.LBLCalibrationcertificate", "oq.LBLInstallationsite",
                            "oq.LBLCheckweighing"}) {
        TestDocuments row;
        row.testDocumentId = 0;
        row.testDocuments = tulvoText(QString::fromLatin1(key));
        row.availability = QString();
        row.protocolNumber = QString();
        row.isDefault = true;
        rows.push_back(row);
    }
    // With log number "A12" the row gets protocol number "A12" and availability Yes. A missing or
    // empty log number leaves both cells empty, so the row still counts as unanswered.
    const auto propose = [](TestDocuments &row, const std::optional<QString> &logNumber) {
        row.protocolNumber = logNumber.value_or(QString());
        row.availability = row.protocolNumber->isEmpty() ? QString() : tulvoText(QStringLiteral("LBLYes"));
    };
    // The indices rely on the order of the keys in the loop above: reordering them would put a log
    // number on the wrong document.
    propose(rows[0], commonValues.oqStep3USPLogNumber);
    propose(rows[1], commonValues.oqStep3DakksLogNumber);
    return rows;
}

OQTestProtocolStep4Widget::OQTestProtocolStep4Widget(StepView *view, const CommonValues &commonValues)
    : StepForm(view)
{
    const Json &record = view->record();
    // A saved list stays as it is, also when empty.
    const OperationQualificationStep4 step = OperationQualificationStep4::fromJson(record);
    _rows = step.testDocuments ? *step.testDocuments : defaultDocuments(commonValues);

    using Editor = TextAndChoiceRowEditor<TestDocuments>;
    // predefinedRows makes Clear keep the title of rows 0 to 3. The read-only title and the ban on
    // deleting go by the row's isDefault flag instead, so the two must agree for the default rows.
    auto editor = std::make_shared<Editor>(
        _rows, Editor::Spec{.title = &TestDocuments::testDocuments,
                            .titleField = {"oq.LBLTestdocumenttitle", "oq.LBLEnterthetestdocumenttitlehere",
                                           "oq.LBLPleaseprovideinputfortestdocument"},
                            .second = &TestDocuments::protocolNumber,
                            .secondField = {"oq.LBLProtocolnumber", "oq.LBLEntertheprotocolnumberhere",
                                            "oq.LBLPleaseprovideinputforprotocolnumber"},
                            .choice = &TestDocuments::availability,
                            .choiceField = {.optionSet = 0,
                                            .label = "oq.LBLAvailability",
                                            .missingMessage = "oq.LBLPleaseprovideinputforavailability"},
                            .predefinedRows = 4,
                            // The title from the sixth row on.
                            .focusLimit = [](int, int) { return 4; }});
    // layOut() sets _documents through its reference parameter and returns the remarks box, so
    // both members are valid once this call is done.
    _remarks = textandchoice::layOut(
        this, view, _documents,
        {.title = "oq.LBLTestDocument",
         .addTooltip = "oq.LBLAddtestdocument",
         .dialogTitle = "oq.LBLAddtestdocument",
         .columns = {GridColumn{"oq.LBLTestDocument", textandchoice::column(200)},
                     GridColumn{"oq.LBLAvailability", textandchoice::column(100)},
                     GridColumn{"oq.LBLProtocolnumber", textandchoice::column(200)}},
         .columnKeys = {QStringLiteral("testDocuments"), QStringLiteral("availability"),
                        QStringLiteral("protocolNumber")}},
        editor, QStringLiteral("testDocuments"), QStringLiteral("oqStep4TestDocumentsRemarks"));
}

Json OQTestProtocolStep4Widget::body(const StepBodyValues &values)
{
    // Unanswered cells go out as N/A; the rows on screen keep what the user chose.
    Json rows = Json::array();
    // Each row is copied on purpose: the N/A texts set below must not reach _rows, which the list
    // on screen works on.
    for (TestDocuments row : _rows) {
        row.availability = textandchoice::orNotApplicable(row.availability, values);
        row.protocolNumber = textandchoice::orNotApplicable(row.protocolNumber, values);
        rows.push_back(row.toJson());
    }
    Json body = Json::object();
    body["testDocuments"] = std::move(rows);
    // Predefined and added documents alike travel in testDocuments, so this list goes out empty.
    body["otherTestDocuments"] = Json::array();
    body["oqStep4TestDocumentsRemarks"] = values.remark(_remarks->text()).toStdString();
    return body;
}
