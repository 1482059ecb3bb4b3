/*
 * Exercises a small three-step qualification form inside a StepView, against a controllable test
 * server or a local database, and checks the test list, the certificate uploads, the sections they
 * open and the edit mode. A typical test makes a logbook, opens the form on a step record, acts
 * through the list, its dialog or a label's icons, and then compares fields, the body to send and
 * what the server or database holds. The tests share one program, one prompt recorder, one
 * temporary folder and one current view. Opening a form deletes the view before it, and a recorded
 * edit reloads the form, so pointers into an earlier form must not be used afterwards.
 */
#include "QualificationTestSupport.h"

#include "domain/model/mq/MQDetails.h"
#include "domain/model/mq/MQListDetails.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/MetrologicalProtocolParts.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/common/StepEntryList.h"
#include "repository/MQRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/data/MQData.h"
#include "servicelayer/sync/MQSync.h"

#include "support/DialogShot.h"
#include "support/MetrologicalProtocolFixtures.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace qualtest;

// The metrological tests, their certificates, the USP, DAkkS and
// reproducibility sections and their edit mode, on a small protocol form of
// a maintenance qualification's third step: a maintenance date, the test list
// and the sections over the step record's maintenance log.
namespace {

// The object inside the step record that holds the protocol's values. The host's date and the
// parts are both bound to it, so an edit of either lands in the same log.
const QString logKey = QStringLiteral("maintenanceLog");

// The step description below stores this object's address, so it has to outlive the views: a
// function-local static, built on the first call and kept until the program ends.
const QualificationSteps &maintenanceSteps()
{
    static const QualificationSteps q = [] {
        QualificationSteps s;
        s.code = QStringLiteral("MQ");
        s.typeID = 1006;
        s.idKey = QStringLiteral("maintenanceQualificationID");
        s.statusKey = QStringLiteral("maintenanceQualificationStatus");
        s.stepKeyPrefix = QStringLiteral("maintenanceQualificationStep");
        s.lastStep = 3;
        s.listRoute = [] { return PageRouteInfo(MaintenanceQualificationListRoute()); };
        s.editedFieldsByQualification = true;
        s.headerTitle = TrText::plain(QStringLiteral("Maintenance"));
        return s;
    }();
    return q;
}

// Static for the same reason as the qualification. Its number 3 agrees with lastStep above and
// with the stepNo that openForm puts in the route.
const StepDescription &protocolStep()
{
    static const StepDescription d = [] {
        StepDescription step;
        step.qualification = &maintenanceSteps();
        step.number = 3;
        step.routeName = QStringLiteral("MQMaintenanceProtocolStep3Route");
        step.labels = {.screen = QStringLiteral("maintenanceprotocol screen"),
                       .view = QStringLiteral("maintenanceprotocol widget"),
                       .source = QStringLiteral("maintenanceprotocolstep3")};
        return step;
    }();
    return d;
}

// The least a form needs around the parts: a date field of its own, the test list and the sections
// in one column, and the two overrides through which the view gets the body and the first open
// answer.
class ProtocolHost : public StepForm {
public:
    ProtocolHost(StepView *view, const CommonValues &values) : StepForm(view)
    {
        auto *column = new QVBoxLayout(this);
        const Json &record = view->record();
        // The order of the checks matters: reading an absent key of a const Json by [] is
        // undefined, so contains() has to come first. A new protocol arrives as an empty object
        // and leaves the log null.
        const Json log = record.is_object() && record.contains("maintenanceLog") ? record["maintenanceLog"] : Json();
        // value() throws on anything but an object, so is_object() guards it. A log without a
        // date, or with one that is not a string, gives nullopt instead of an exception.
        date = new TulvoFormTextBox({.labelText = TrText::plain(QStringLiteral("Maintenance date")),
                                     .initialValue = DateTimeHelper::toShortDateForUI(
                                         log.is_object() && log.value("maintenanceDate", Json()).is_string()
                                             ? std::optional<QString>(QString::fromStdString(log["maintenanceDate"]))
                                             : std::nullopt),
                                     .maxLines = 1,
                                     .isReadOnly = view->isReadOnly()},
                                    this);
        date->setObjectName(QStringLiteral("maintenanceDate"));
        // The date is the host's own field, outside the parts, so the host binds it for edit mode
        // itself, under the same record key that the parts receive.
        view->bindEditField(date, ProtocolEditField::date(view, logKey, QStringLiteral("maintenanceDate"), date));
        // The common values go straight to the parts, which make the weight proposals for a new
        // protocol from them; the host does not look at them.
        parts = new MetrologicalProtocolParts({.view = view,
                                               .recordKey = logKey,
                                               .logScreen = QStringLiteral("maintenanceprotocol widget"),
                                               .logSource = QStringLiteral("maintenanceprotocolstep3"),
                                               .commonValues = values},
                                              this);
        column->addWidget(date);
        column->addWidget(parts->testList());
        column->addWidget(parts->sections());
        column->addStretch(1);
    }

    // Starts from the log already in the record and lets the parts write over it, so that entries
    // of the log the parts don't touch are sent back as they came. Without a usable log it starts
    // from a default MaintenanceLog, which gives the body its full set of keys.
    Json body(const StepBodyValues &) override
    {
        const Json &record = view()->record();
        Json log = record.is_object() && record.contains("maintenanceLog") && record["maintenanceLog"].is_object()
                       ? record["maintenanceLog"]
                       : MaintenanceLog().toJson();
        parts->writeTo(log);
        return Json{{"maintenanceLog", log}};
    }

    // The answers live in the parts, so the question is passed on to them.
    QWidget *missingAnswer() override { return parts->missingAnswer(); }

    // Public because the tests reach through the host to the date field and the parts. Both are
    // created with this form as their parent argument.
    TulvoFormTextBox *date = nullptr;
    MetrologicalProtocolParts *parts = nullptr;
};

} // namespace

// Qt Test runs the private slots on one object of this class: initTestCase() once, a _data slot
// before its test, and cleanup() after each data row. The members below therefore live across
// tests, and a test must not count on finding them fresh.
class tst_MetrologicalProtocol : public QObject {
    Q_OBJECT

    QualificationProgram _app;
    // Stands in for the comment, message and history prompts and notes what was asked. Its counts
    // and lists carry on from test to test, so a test takes the count beforehand or clears the
    // list before the step it checks.
    std::shared_ptr<RecordingPrompts> _prompts;
    // Holds the made-up certificates until the test object ends. Several tests use the same file
    // names; a later one overwrites the earlier file.
    QTemporaryDir _files;
    // A QPointer turns null when the view is deleted, which lets host() and parts() return null
    // rather than a dangling pointer.
    QPointer<StepView> _view;

    // The static_cast holds because the factory in openForm makes nothing but ProtocolHost. The
    // form is looked up on each call, so after a reload this gives the new one.
    ProtocolHost *host() const { return _view ? static_cast<ProtocolHost *>(_view->form()) : nullptr; }
    MetrologicalProtocolParts *parts() const { return host() ? host()->parts : nullptr; }
    // Like editor(), this goes through parts() unchecked, so a form must be open when it is
    // called.
    StepEntryList *list() const { return parts()->testList(); }
    MetrologicalTestRowEditor *editor() const { return parts()->testEditor(); }

    // The form on a step record (a new protocol: none), shown.
    ProtocolHost *openForm(qint64 logBook, qint64 mq, const Json &stepRecord, bool readOnly, bool completed,
                           const CommonValues &values = {}, std::vector<EditedFieldInfo> edited = {})
    {
        // Deletes the view of an earlier openForm in the same test; with none open this is delete
        // on null, which does nothing. Forms, lists and labels taken from the old view end here.
        delete _view.data();
        // A null record becomes an empty object, which is how a new protocol is told from a saved
        // one. Status 3 goes with a completed protocol, as in localMQ; otherwise it is 1.
        StepLoad load{.stepRecord = stepRecord.is_null() ? Json::object() : stepRecord,
                      .isReadOnly = readOnly,
                      .editedFields = std::move(edited),
                      .status = completed ? 3 : 1};
        // The factory keeps its own copy of the common values, because the argument may be a
        // temporary that ends with this call while the view, and with it the factory, can live on.
        _view = new StepView(protocolStep(),
                             {.logBookID = QString::number(logBook),
                              .route = {.qualificationID = mq, .isReadOnly = readOnly, .isCompleted = completed,
                                        .stepNo = 3},
                              .userID = QString::fromLatin1(QualificationProgram::demoUserId),
                              .load = std::move(load)},
                             [values](StepView *view) { return new ProtocolHost(view, values); });
        _view->resize(1000, 900);
        _view->show();
        return host();
    }

    // A PDF of the given size in the temporary folder, offered by the picker.
    QString offerFile(const QString &name, qint64 size = 0)
    {
        // The size counts the filler alone and comes on top of the 20 bytes of the header text.
        // With a limit of 5 MiB, say, a size of 5242880 + 1 gives a file of 5242901 bytes, just
        // past the limit.
        const QString path = _files.filePath(name);
        QFile out(path);
        if (out.open(QIODevice::WriteOnly)) {
            out.write("%PDF-1.4 certificate");
            if (size > 0)
                out.write(QByteArray(size, 'x'));
        }
        // Closing writes out what is still buffered, so the upload reads the whole file.
        out.close();
        // Replaces the native file dialog, which would block the test, by a function that returns
        // the path at once. It captures the path by value since it runs after this method has
        // returned.
        editor()->fileManager().setFileDialog([path](QWidget *, const QString &) { return path; });
        return path;
    }

    // Takes the dialog box's accessor for the button rather than the button itself, so that the
    // button is looked up in the dialog open at that moment. The leading :: reaches the support
    // helper, which this member's name would hide.
    void press(TulvoButton *(TulvoDialogbox::*button)() const) { ::press(list(), button); }

    // Opens test i, uploads the file (if any), picks the state, Done.
    void storeTest(int i, const QString &state, const QString &file = {})
    {
        // A negative index means a new test, which has no row to pass on; it is appended after the
        // existing ones and so becomes row 4 behind the four fixed tests.
        list()->openDialog(i < 0 ? StepEntryList::Mode::Add : StepEntryList::Mode::Edit,
                           i < 0 ? std::nullopt : std::optional<int>(i));
        // A failed check here ends just this helper: the test is marked failed, but the calling
        // slot runs on.
        QVERIFY(list()->dialog());
        if (i < 0)
            editor()->titleField()->setText(QStringLiteral("Linearity"));
        // The upload comes before the choice because a successful upload sets the state to Yes. A
        // caller that wants that state passes an empty one; any other text is chosen over it.
        if (!file.isEmpty()) {
            offerFile(file);
            awaitTask(editor()->uploadDocument());
        }
        if (!state.isEmpty())
            editor()->choose(state);
        press(&TulvoDialogbox::doneButton);
        // The dialog goes away through the event loop, so its end is waited for. Without the wait
        // the next openDialog could meet the old dialog.
        QTRY_VERIFY(!list()->dialog());
    }

    // An MQ of the logbook on the server whose third step holds the log.
    qint64 serverMQ(qint64 logBook, const Json &log, bool complete)
    {
        // Step 1 creates the MQ and yields its ID. Without complete it stays at that step and the
        // log argument goes unused, which is why callers then pass an empty one.
        const TulvoResponse created = awaitTask(MQRepo().createMQStep1({{"logBookID", logBook}, {"language", "en"}}, RequestKey::generate()));
        const qint64 mq = created.data["maintenanceQualificationID"].get<qint64>();
        // Not saved for later means that the third step is handed in as finished, together with
        // the log.
        if (complete)
            awaitTask(MQRepo().updateMQStep3({{"logBookID", logBook}, {"maintenanceQualificationID", mq},
                                              {"isSavedForLater", false}, {"language", "en"},
                                              {"maintenanceLog", log}}, RequestKey::generate()));
        return mq;
    }

    // A completed MQ of the logbook in the local database with the log.
    static qint64 localMQ(qint64 logBook, const Json &log)
    {
        // Fills by hand what a finished protocol looks like offline: the details with the step
        // record inside, and the row for the list. The step number, status, language and logbook
        // have to agree between the two.
        MQDetails record;
        record.logBookID = logBook;
        record.language = QStringLiteral("en");
        record.stepNo = 3;
        record.stepStatus = 3;
        record.maintenanceQualificationStatus = 3;
        record.isSavedForLater = false;
        // An empty list rather than none: the record has edited fields, but nothing has been
        // edited yet.
        record.editedFields = std::vector<EditedFieldInfo>{};
        MaintenanceQualificationStep3 step;
        step.logBookID = logBook;
        step.isSavedForLater = false;
        step.language = QStringLiteral("en");
        step.maintenanceLog = MaintenanceLog::fromJson(log);
        record.maintenanceQualificationStep3 = step;
        // The ID is asked for first and then written to three places, the details, the step inside
        // them and the list row, so that they belong together when they are inserted.
        const qint64 id = awaitTask(MQData().nextID(QString::number(logBook)));
        record.maintenanceQualificationID = id;
        record.maintenanceQualificationStep3->maintenanceQualificationID = id;
        MQListDetails row;
        row.maintenanceQualificationID = id;
        row.logBookID = logBook;
        row.stepNo = 3;
        row.stepStatus = 3;
        row.language = QStringLiteral("en");
        awaitTask(MQData().insert(row, record));
        return id;
    }

    // A completed protocol whose first two tests have certificates.
    static Json certifiedLog()
    {
        // Other tests rely on the values filled in here: log numbers U-1 and D-2, sdCalibration
        // answered No, and a reproducibility range ending at 0.2. A change in the fixture has to
        // be followed in their expected old values.
        MaintenanceLog log;
        log.maintenanceDate = QStringLiteral("2026-03-04T00:00:00");
        fillCertifiedSections(log);
        return log.toJson();
    }

    static Json firstNewValue(const EditedFieldDetails &history)
    {
        // Without transactions, or with an empty list of them, the result is a null Json, so the
        // caller's comparison fails cleanly instead of front() being called on an empty vector.
        const std::vector<EditedFieldTransaction> changes = history.transactions.value_or(std::vector<EditedFieldTransaction>{});
        return changes.empty() ? Json() : changes.front().newValue;
    }

    Json stepRecordOf(qint64 logBook, qint64 mq, const Json &log)
    {
        // Has the same fields that serverMQ and localMQ store, so the form opens on what the
        // server or database holds for this MQ.
        return Json{{"isSavedForLater", false},
                    {"logBookID", logBook},
                    {"maintenanceQualificationID", mq},
                    {"maintenanceLog", log},
                    {"language", "en"}};
    }

private slots:
    void initTestCase()
    {
        // When a check fails here, Qt Test skips the test functions altogether, so they can take
        // the folder and the prompts for granted.
        QVERIFY(_files.isValid());
        _prompts = qualtest::startRecordingEdits(_app);
        QVERIFY(_prompts);
    }

    void cleanup()
    {
        // Runs after failed tests too, which may have left a dialog open. Dialogs are closed while
        // the view that owns them still exists; the empty list covers tests that opened no view.
        for (QDialog *d : _view ? _view->findChildren<QDialog *>() : QList<QDialog *>())
            d->close();
        delete _view.data();
        closeLeftovers(_app);
    }

    void cleanupTestCase() { qualtest::stopRecordingEdits(_app); }

    // A new protocol: the four fixed tests in the current language, no
    // delete icon on them, no section; its body sends the sections' texts
    // as null and their answers as "".
    void newProtocol()
    {
        const qint64 logBook = _app.newLogbook(false);
        // The record is null although the server knows the MQ: the MQ exists from step 1 on, while
        // step 3 has not been filled in yet.
        ProtocolHost *form = openForm(logBook, serverMQ(logBook, {}, false), Json(), false, false);
        QVERIFY(form);
        const std::vector<MetrologicalTests> &rows = parts()->rows();
        QCOMPARE(rows.size(), size_t(4));
        QCOMPARE(rows[0].testTitle.value_or(QString()), text("LBLMinimuminitialweight"));
        QCOMPARE(rows[3].testTitle.value_or(QString()), text("LBLTracebilityofbalance"));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!list()->editor()->isDeletable(i));
        QVERIFY(list()->addButton()->isEnabled());
        // isHidden() reports whether the section itself was hidden and does not depend on its
        // parents being on screen, unlike isVisible().
        QVERIFY(parts()->uspSection()->isHidden());
        QVERIFY(parts()->dakksSection()->isHidden());
        QVERIFY(parts()->reproducibilitySection()->isHidden());
        // Nothing of the sections is asked for.
        QVERIFY(form->checkBeforeSave());

        // The body is asked for directly, with default values, so nothing is saved or sent by this
        // test.
        const Json log = form->body({})["maintenanceLog"];
        // The key goes into the failure message, since the loop alone would not tell which text
        // was wrong.
        for (const QString &key : MetrologicalProtocolParts::textKeys())
            QVERIFY2(log[key.toStdString()].is_null(), qPrintable(key));
        for (const QString &key : MetrologicalProtocolParts::answerKeys())
            QCOMPARE(log[key.toStdString()], Json(""));
        QCOMPARE(log["metrologicalTests"].size(), 4u);
        QCOMPARE(log["metrologicalTests"][0]["isDefault"], Json(true));
    }

    // The first test's certificate opens USP and reproducibility, the
    // second's DAkkS; the log numbers read the names without ".pdf"; the body
    // carries the tests as rows, rows 2 and 3 with row 1's certificate.
    void certificatesOpenSections()
    {
        const qint64 logBook = _app.newLogbook(false);
        ProtocolHost *form = openForm(logBook, serverMQ(logBook, {}, false), Json(), false, false);
        QVERIFY(form);
        // Cancel after an upload: the test stays as it was.
        list()->openDialog(StepEntryList::Mode::Edit, 0);
        QVERIFY(list()->dialog());
        offerFile(QStringLiteral("U-7.pdf"));
        awaitTask(editor()->uploadDocument());
        QCOMPARE(editor()->certificateName(), QStringLiteral("U-7.pdf"));
        QCOMPARE(editor()->stateField()->value(), text("LBLYes"));
        press(&TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list()->dialog());
        // An uncertified fixed test holds document ID 0, not an absent one. The fallback of -1
        // keeps the two apart, so a missing ID would fail here.
        QCOMPARE(parts()->rows()[0].documentID.value_or(-1), qint64(0));
        QVERIFY(parts()->uspSection()->isHidden());

        // The state is left empty on purpose: Yes has to come from the upload alone.
        storeTest(0, {}, QStringLiteral("U-7.pdf"));
        QVERIFY(parts()->rows()[0].documentID.value_or(0) > 0);
        QCOMPARE(parts()->rows()[0].documentName.value_or(QString()), QStringLiteral("U-7.pdf"));
        // The log number is the document name less its extension: "U-7.pdf" in the row gives "U-7"
        // here. One certificate fills the log numbers of both sections.
        QCOMPARE(parts()->textField("uspLogNumber")->text(), QStringLiteral("U-7"));
        QCOMPARE(parts()->textField("reProducibilityLogNumber")->text(), QStringLiteral("U-7"));
        QVERIFY(!parts()->uspSection()->isHidden());
        QVERIFY(!parts()->reproducibilitySection()->isHidden());
        QVERIFY(parts()->dakksSection()->isHidden());
        // The USP and reproducibility log numbers are never typed, DAkkS's may be.
        QVERIFY(parts()->textField("uspLogNumber")->isFieldReadOnly());
        QVERIFY(parts()->textField("reProducibilityLogNumber")->isFieldReadOnly());
        QVERIFY(!parts()->textField("dakksLogNumber")->isFieldReadOnly());

        // The second test lends its certificate to both others.
        list()->openDialog(StepEntryList::Mode::Edit, 1);
        QVERIFY(list()->dialog());
        QVERIFY(editor()->measuringBox());
        // Both links are set before the upload, so the certificate is already to be shared when
        // Done stores the test.
        editor()->setMeasuringLink(true);
        editor()->setTraceabilityLink(true);
        offerFile(QStringLiteral("D-9.pdf"));
        awaitTask(editor()->uploadDocument());
        press(&TulvoDialogbox::doneButton);
        QTRY_VERIFY(!list()->dialog());
        QCOMPARE(parts()->textField("dakksLogNumber")->text(), QStringLiteral("D-9"));
        QVERIFY(!parts()->dakksSection()->isHidden());

        const Json log = form->body({})["maintenanceLog"];
        const Json &tests = log["metrologicalTests"];
        QCOMPARE(tests.size(), 4u);
        QCOMPARE(tests[1]["isMeasuringUncertaintyChecked"], Json(true));
        // The dialogs of these two rows were never opened. Name, document ID and state Yes all
        // come from row 1, whose ID is compared rather than a fixed number because the server
        // gives it out.
        for (int i : {2, 3}) {
            QCOMPARE(tests[i]["documentName"], Json("D-9.pdf"));
            QCOMPARE(tests[i]["documentID"], tests[1]["documentID"]);
            QCOMPARE(tests[i]["performedState"], Json(text("LBLYes").toStdString()));
        }
        QCOMPARE(log["uspLogNumber"], Json("U-7"));
        QCOMPARE(log["dakksLogNumber"], Json("D-9"));
        QCOMPARE(tests[0]["testID"], Json(0));
    }

    void uploads_data()
    {
        // The names are matched literally in uploads(). A new outcome has to be added to its
        // failed or nothing group, otherwise it is checked as a successful upload.
        QTest::addColumn<QString>("outcome");
        QTest::newRow("cancelled") << "cancelled";
        QTest::newRow("too large") << "tooLarge";
        QTest::newRow("server fails") << "failed";
        QTest::newRow("no identifier") << "noIdentifier";
        QTest::newRow("identifier not a number") << "notANumber";
        QTest::newRow("done") << "done";
        QTest::newRow("done offline") << "offline";
    }

    // An upload: nothing when cancelled; too large, nothing but the snack bar
    // that names the file and the limit; the error line, no snack bar and the
    // old certificate kept when it fails; otherwise the
    // file's base name, state Yes, a multipart titled with the name or,
    // offline, the logbook's attachment row.
    void uploads()
    {
        QFETCH(QString, outcome);
        const bool offline = outcome == "offline";
        const qint64 logBook = _app.newLogbook(offline);
        // Offline there is no MQ on the server, so the ID is simply 1; a real local MQ is made
        // further down, once the certificate is stored.
        ProtocolHost *form = openForm(logBook, offline ? 1 : serverMQ(logBook, {}, false), Json(), false, false);
        QVERIFY(form);
        // 4 - 5 is -1, the index for adding. The new test becomes row 4, and its state NA gives a
        // known value to find again when an upload does not go through.
        storeTest(4 - 5, text("LBLNA"));  // an added test with NA
        QCOMPARE(parts()->rows().size(), size_t(5));
        list()->openDialog(StepEntryList::Mode::Edit, 4);
        QVERIFY(list()->dialog());
        QCOMPARE(editor()->certificateName(), text("LBLNA"));
        // Read from the settings instead of written down here, so that the file size and the
        // expected message follow the configured limit.
        const qint64 limitMiB = AppSettings::instance().getWholeNumber(QStringLiteral("uploadfilesize"));
        const QString path = offerFile(QStringLiteral("Cert 1.pdf"), outcome == "tooLarge" ? limitMiB * 1024 * 1024 + 1 : 0);
        // Replaces the picker that offerFile has just set; an empty path is what a cancelled file
        // dialog returns.
        if (outcome == "cancelled")
            editor()->fileManager().setFileDialog([](QWidget *, const QString &) { return QString(); });
        if (outcome == "failed")
            QVERIFY(_app.server().control({{"fault", {{"path", "api/v1/Attachment"}, {"status", 500}}}}));
        // The request succeeds and the envelope is well formed, yet data holds null or "abc"
        // instead of a number. Both have to end like a server error, because there is no document
        // ID to store.
        if (outcome == "noIdentifier" || outcome == "notANumber")
            QVERIFY(_app.server().control(
                {{"fault",
                  {{"path", "api/v1/Attachment"},
                   {"status", 200},
                   {"body", Json{{"version", "1.0"}, {"responseCode", 10000}, {"error", nullptr},
                                 {"data", outcome == "noIdentifier" ? Json() : Json("abc")}}
                                .dump()}}}}));
        // Counted beforehand, since snack bars from earlier rows may still exist; what matters is
        // that this upload adds none.
        const int snackBars = _app.root()->window()->findChildren<SnackBar *>().size();
        awaitTask(editor()->uploadDocument());
        QVERIFY(!editor()->isUploading());

        // Two ways of ending without a document: failed ones show the error line, the others leave
        // it hidden. Both must leave the draft as it was.
        const bool failed = outcome == "failed" || outcome == "noIdentifier" || outcome == "notANumber";
        const bool nothing = outcome == "cancelled" || outcome == "tooLarge";
        // Compares both ways: the line has to show after a failure and has to stay hidden in all
        // other outcomes.
        QCOMPARE(!editor()->uploadErrorLabel()->isHidden(), failed);
        if (outcome == "tooLarge") {
            SnackBar *told = SnackBar::current(list());
            QVERIFY(told);
            QCOMPARE(told->text(),
                     qtTrId("LBLFileTooLargeToAttach").arg(QStringLiteral("Cert 1.pdf")).arg(limitMiB));
        } else {
            QCOMPARE(_app.root()->window()->findChildren<SnackBar *>().size(), snackBars);
        }
        if (failed || nothing) {
            QCOMPARE(editor()->certificateName(), text("LBLNA"));
            QCOMPARE(editor()->draft().state, text("LBLNA"));
            if (nothing && !offline)
                QVERIFY(_app.received("api/v1/Attachment").empty());
            return;
        }
        QCOMPARE(editor()->certificateName(), QStringLiteral("Cert 1.pdf"));
        QCOMPARE(editor()->draft().state, text("LBLYes"));
        // Taken from the draft while the dialog is open, to be compared with the row after Done.
        const qint64 id = editor()->draft().documentID;
        QVERIFY(id > 0);
        press(&TulvoDialogbox::doneButton);
        QTRY_VERIFY(!list()->dialog());
        QCOMPARE(parts()->rows()[4].documentName.value_or(QString()), QStringLiteral("Cert 1.pdf"));
        QCOMPARE(parts()->rows()[4].documentID.value_or(0), id);
        if (offline) {
            // Offline the document ID is the key of the attachment's row, which must exist once
            // and belong to this logbook.
            const SqlRows rows = awaitTask(DBHelper::getRawQueryResult(
                QStringLiteral("SELECT logBookID FROM TulvoLogBookAttachment WHERE id = ?"), QVariantList{id}));
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().value(QStringLiteral("logBookID")).toLongLong(), logBook);
            // The MQ's upload embeds the certificate in its test.
            Json log = MaintenanceLog().toJson();
            // Lets the parts write the tests as the form holds them, so that the local MQ refers
            // to the document just stored.
            form->parts->writeTo(log);
            MQSync sync;
            // A failing task throws from awaitTask. The exception is turned into a failed check
            // with its text, so that it does not leave the test slot.
            try {
                const qint64 mq = localMQ(logBook, log);
                QVERIFY(awaitTask(sync.upload(logBook, mq)));
            } catch (...) {
                QFAIL(qPrintable(Errorlog::currentErrorText()));
            }
            const Json &tests = sync.request()["maintenanceQualificationStep3"]["maintenanceLog"]["metrologicalTests"];
            QCOMPARE(tests.size(), 5u);
            QVERIFY(!tests[4]["metrologicalTestDocuments"].is_null());
            // Searches the embedded document's text for the name, so the check does not depend on
            // where in the structure it stands.
            QVERIFY(tests[4]["metrologicalTestDocuments"].dump().find("Cert 1.pdf") != std::string::npos);
        } else {
            const Json sent = _app.received("api/v1/Attachment");
            QCOMPARE(sent.size(), 1u);
            // Named by the base name, never the local path.
            QCOMPARE(sent[0]["fields"]["title"], Json("Cert 1.pdf"));
            QCOMPARE(sent[0]["file"]["fileName"], Json("Cert 1.pdf"));
            Q_UNUSED(path);
        }
    }

    // While the upload runs no button, state or (for a new test) title takes input.
    void uploadLocksTheDialog()
    {
        const qint64 logBook = _app.newLogbook(false);
        QVERIFY(openForm(logBook, serverMQ(logBook, {}, false), Json(), false, false));
        list()->openDialog(StepEntryList::Mode::Add);
        QVERIFY(list()->dialog());
        offerFile(QStringLiteral("slow.pdf"));
        // The delay of 600 ms keeps the upload running while the locks are checked. The status 500
        // then makes it fail, which leaves the dialog open, so the unlocking can be checked on the
        // same fields.
        QVERIFY(_app.server().control({{"fault", {{"path", "api/v1/Attachment"}, {"delayMs", 600}, {"status", 500}}}}));
        // A QCoro task starts running when it is called, so keeping it without awaiting it lets
        // the test act in the middle of the upload.
        QCoro::Task<> upload = editor()->uploadDocument();
        QTRY_VERIFY(editor()->isUploading());
        QVERIFY(editor()->titleField()->isFieldReadOnly());
        // Neither Done nor Cancel reacts meanwhile.
        press(&TulvoDialogbox::doneButton);
        press(&TulvoDialogbox::cancelButton);
        QVERIFY(list()->dialog());
        QVERIFY(editor()->stateField()->field()->options().first()->params().isReadOnly);
        // A task can be moved but not copied. It has to be awaited before the slot ends, as the
        // upload would otherwise run on while cleanup() deletes the dialog under it.
        awaitTask(std::move(upload));
        QVERIFY(!editor()->isUploading());
        QVERIFY(!editor()->titleField()->isFieldReadOnly());
    }

    // A read-only protocol: view icons only, the dialog with Cancel alone, the
    // certificate as a link showing its name without ".pdf"; a fixed test's
    // title locked while editing.
    void readOnlyViewAndLockedTitles()
    {
        const qint64 logBook = _app.newLogbook(false);
        const qint64 mq = serverMQ(logBook, certifiedLog(), true);
        ProtocolHost *form = openForm(logBook, mq, stepRecordOf(logBook, mq, certifiedLog()), true, true);
        QVERIFY(form);
        QVERIFY(!list()->addButton()->isEnabled() || list()->addButton()->toolTip().isEmpty());
        // The stored name has no extension here, unlike that of a fresh upload; a test without a
        // certificate has the NA text as its name.
        QCOMPARE(parts()->rows()[0].documentName.value_or(QString()), QStringLiteral("U-1"));
        QCOMPARE(parts()->rows()[2].documentName.value_or(QString()), text("LBLNA"));
        QVERIFY(list()->grid());
        list()->openDialog(StepEntryList::Mode::View, 0);
        QVERIFY(list()->dialog());
        TulvoDialogbox *box = list()->dialog()->box();
        QVERIFY(box->cancelButton()->isVisibleTo(box));
        // The box may leave the button out or keep it hidden; either satisfies the check.
        QVERIFY(!box->doneButton() || !box->doneButton()->isVisibleTo(box));
        QVERIFY(!box->clearButton() || !box->clearButton()->isVisibleTo(box));
        auto *link = list()->dialog()->findChild<TulvoLinkLabel *>(QStringLiteral("certificateLink"));
        QVERIFY(link);
        QCOMPARE(link->textLabel()->text(), QStringLiteral("U-1"));
        QVERIFY(link->hasDocument());
        QVERIFY(editor()->titleField()->isFieldReadOnly());
        press(&TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list()->dialog());

        // Editable: a fixed test's title is locked, an added one's is not.
        ProtocolHost *editable = openForm(logBook, mq, Json(), false, false);
        QVERIFY(editable);
        list()->openDialog(StepEntryList::Mode::Edit, 2);
        QVERIFY(list()->dialog());
        QVERIFY(editor()->titleField()->isFieldReadOnly());
        press(&TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list()->dialog());
        // The added test follows fixed rows 0 to 3 and is therefore opened, checked and deleted as
        // row 4, which brings the list back to four.
        storeTest(-1, text("LBLNA"));
        list()->openDialog(StepEntryList::Mode::Edit, 4);
        QVERIFY(list()->dialog());
        QVERIFY(!editor()->titleField()->isFieldReadOnly());
        press(&TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list()->dialog());
        QVERIFY(list()->editor()->isDeletable(4));
        list()->deleteRow(4);
        QCOMPARE(parts()->rows().size(), size_t(4));
    }

    void certificateOpened_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored on the server") << true;
        QTest::newRow("not found") << false;
    }

    // A read-only protocol's certificate opens from its link; a failed
    // download shows the dialog's error line.
    void certificateOpened()
    {
        QFETCH(bool, stored);
        const qint64 logBook = _app.newLogbook(false);
        Json log = certifiedLog();
        // The ID has to be in the log before both the MQ and the form are made from it. In the
        // other row the log stays as the fixture wrote it, and the download has no file to find.
        if (stored) {
            const QString path = _files.filePath(QStringLiteral("U-1.pdf"));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("%PDF-1.4 certificate");
            out.close();
            const std::optional<QString> id = awaitTask(TulvoFileManager().uploadFile(path, QString::number(logBook)));
            QVERIFY(id);
            log["metrologicalTests"][0]["documentID"] = id->toLongLong();
        }
        const qint64 mq = serverMQ(logBook, log, true);
        QVERIFY(openForm(logBook, mq, stepRecordOf(logBook, mq, log), true, true));
        QStringList opened;
        // Catches the path instead of starting a PDF viewer. The opener is set for the class, not
        // for one link, so it applies to whichever link is clicked next.
        TulvoLinkLabel::setOpener([&opened](const QString &path) { opened << path; });
        list()->openDialog(StepEntryList::Mode::View, 0);
        QVERIFY(list()->dialog());
        auto *link = list()->dialog()->findChild<TulvoLinkLabel *>(QStringLiteral("certificateLink"));
        QVERIFY(link);
        QTest::mouseClick(link->textLabel(), Qt::LeftButton);
        // The click merely starts the download; the outcome can be read once it has ended.
        QTRY_VERIFY(!link->isDownloading());
        // Taken back while the local list still exists, because the opener holds a reference to
        // it.
        TulvoLinkLabel::setOpener({});
        QCOMPARE(opened.size(), stored ? 1 : 0);
        if (stored)
            QVERIFY(opened[0].endsWith(QStringLiteral("U-1.pdf")));
        // The same error line serves uploads and downloads. It must show exactly when the file
        // could not be fetched.
        QCOMPARE(!editor()->uploadErrorLabel()->isHidden(), !stored);
    }

    void visibility_data()
    {
        QTest::addColumn<QString>("uspLog");
        QTest::addColumn<QString>("dakksDocument");
        QTest::addColumn<bool>("usp");
        QTest::addColumn<bool>("dakks");
        // The NA text is taken in the current language, because that is what a saved protocol
        // holds in place of a missing certificate. It counts like an empty name: neither opens a
        // section.
        const QString na = text("LBLNA");
        QTest::newRow("nothing") << "" << "" << false << false;
        QTest::newRow("NA both") << na << na << false << false;
        QTest::newRow("USP set, DAkkS NA") << "U-1" << na << true << false;
        QTest::newRow("USP NA, DAkkS set") << na << "D-2.pdf" << false << true;
        QTest::newRow("both set") << "U-1" << "D-2.pdf" << true << true;
    }

    // Which sections a loaded protocol shows, and what save and next asks
    // for then: the three answers in order while USP shows, the DAkkS
    // question never.
    void visibility()
    {
        QFETCH(QString, uspLog);
        QFETCH(QString, dakksDocument);
        QFETCH(bool, usp);
        QFETCH(bool, dakks);
        Json log = MaintenanceLog().toJson();
        Json tests = Json::array();
        for (MetrologicalTests row : MetrologicalTestRowEditor::defaultTests())
            tests.push_back(row.toJson());
        // Two separate inputs decide: the log's uspLogNumber for the USP and reproducibility
        // sections, and the document name of test 1 for DAkkS. The USP section thus shows without
        // test 0 having a certificate name.
        tests[1]["documentName"] = dakksDocument.toStdString();
        log["metrologicalTests"] = tests;
        log["uspLogNumber"] = uspLog.toStdString();
        const qint64 logBook = _app.newLogbook(false);
        // Nothing is saved in this test, so any MQ ID will do.
        ProtocolHost *form = openForm(logBook, 1, Json{{"logBookID", logBook}, {"maintenanceLog", log}}, false, false);
        QVERIFY(form);
        QCOMPARE(!parts()->uspSection()->isHidden(), usp);
        QCOMPARE(!parts()->reproducibilitySection()->isHidden(), usp);
        QCOMPARE(!parts()->dakksSection()->isHidden(), dakks);

        // Covers the row with DAkkS alone as well: that section shows, yet the check passes at
        // once because nothing in it is required.
        if (!usp) {
            QVERIFY(form->checkBeforeSave());
            return;
        }
        // The weight first, then the answers one by one.
        QVERIFY(!form->checkBeforeSave());
        QCOMPARE(parts()->textField("minimumInitialWeight")->errorText(),
                 qtTrId("oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements"));
        // missingAnswer() gives the first open one of the three, in the order
        // uspMinimumInitialWeight, uspReadOutError, sdCalibration. It moves on by one with each
        // answer below.
        QCOMPARE(parts()->missingAnswer(), parts()->answerField("uspMinimumInitialWeight"));
        parts()->textField("minimumInitialWeight")->setText(QStringLiteral("20 mg"));
        parts()->answer("uspMinimumInitialWeight", text("LBLYes"));
        // Answering clears the message.
        QVERIFY(parts()->answerField("uspMinimumInitialWeight")->errorLabel()->isHidden());
        QCOMPARE(parts()->missingAnswer(), parts()->answerField("uspReadOutError"));
        // No and, below, NA count as answers just as Yes does; what is asked for is that a choice
        // was made.
        parts()->answer("uspReadOutError", text("LBLNo"));
        QCOMPARE(parts()->missingAnswer(), parts()->answerField("sdCalibration"));
        parts()->answer("sdCalibration", text("LBLNA"));
        QVERIFY(form->checkBeforeSave());
        QVERIFY(parts()->answerField("uspMinimumInitialWeight")->errorLabel()->isHidden());
        // With both sections shown, the check above has passed while this answer is still empty.
        QVERIFY(parts()->answerOf("dakksSpecifications").isEmpty());
    }

    void prefill_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("usp");
        QTest::addColumn<QString>("dakks");
        // The choice is saved as a sentence in the language of the time, and two choices are
        // joined by " and ". The parts have to find the standards in that text.
        const QString usp = text("dq.LBLAsperusp"), dakks = text("dq.LBLAsperdakks");
        QTest::newRow("USP") << usp << "20 mg" << "";
        QTest::newRow("DAkkS") << dakks << "" << "20 mg";
        QTest::newRow("both") << usp + " and " + dakks << "20 mg" << "20 mg";
        // The word USP in the text is not enough: a phrase that is none of the known translations
        // proposes nothing, while the next row's German phrase is recognised under another current
        // language.
        QTest::newRow("other language") << "Gemäß USP" << "" << "";
        QTest::newRow("saved in German") << "Nach USP" << "20 mg" << "";
        QTest::newRow("both, saved in French") << "Selon l'USP and Selon DAkkS" << "20 mg" << "20 mg";
    }

    // A new protocol proposes the minimum initial weights; a hidden section's
    // proposal is not sent.
    void prefill()
    {
        QFETCH(QString, choice);
        CommonValues values;
        values.minSampleWeight = choice;
        values.netInitialWeight = QStringLiteral("20 mg");
        const qint64 logBook = _app.newLogbook(false);
        ProtocolHost *form = openForm(logBook, 1, Json(), false, false, values);
        QVERIFY(form);
        // QTEST compares with the column of that name in the current data row.
        QTEST(parts()->textField("minimumInitialWeight")->text(), "usp");
        QTEST(parts()->textField("dakksRequirements")->text(), "dakks");
        // The field shows the proposal, but without a certificate its section is hidden, so the
        // body sends null. Otherwise a weight nobody saw would be stored.
        QVERIFY(form->body({})["maintenanceLog"]["minimumInitialWeight"].is_null());
        // A saved protocol is not proposed anything.
        Json log = MaintenanceLog().toJson();
        // The log with its empty test list marks the protocol as saved. The same common values are
        // passed again, so an empty field can only come from that.
        log["metrologicalTests"] = Json::array();
        QVERIFY(openForm(logBook, 1, Json{{"maintenanceLog", log}}, false, false, values));
        QVERIFY(parts()->textField("minimumInitialWeight")->text().isEmpty());
    }

    // The server's common values carry the DQ's choice of the minimum sample
    // weight; the demo's completed logbooks have one.
    void commonValuesFromDQ()
    {
        const qint64 logBook = _app.newLogbook(false);
        const qint64 dq = _app.newDQ(logBook);
        awaitTask(DQRepo().updateDQStep2({{"logBookID", logBook}, {"designQualificationID", dq}, {"language", "en"},
                                          {"isSavedForLater", false}, {"minSampleWeight", "As per USP"},
                                          {"netInitialWeight", "20 mg"}}, RequestKey::generate()));
        // Asks by the logbook alone: the values written to the DQ's second step have to be found
        // without naming the DQ.
        const CommonValues values = awaitTask(StepFlow::commonValues(QString::number(logBook)));
        QCOMPARE(values.minSampleWeight.value_or(QString()), QStringLiteral("As per USP"));
        QCOMPARE(values.netInitialWeight.value_or(QString()), QStringLiteral("20 mg"));

        QVERIFY(_app.server().control({{"demo", true}}));
        int seeded = 0;
        // Tries the IDs 1 to 59, because the demo's numbering is not fixed here. An unknown
        // logbook throws and is skipped, and one with both values set is enough.
        for (qint64 id = 1; id < 60; ++id) {
            try {
                const CommonValues demo = awaitTask(StepFlow::commonValues(QString::number(id)));
                seeded += demo.minSampleWeight && demo.netInitialWeight ? 1 : 0;
            } catch (...) {
                // not a demo logbook
            }
        }
        QVERIFY(seeded > 0);
    }

    void editOneField_data()
    {
        // typed is what goes into the field and recorded what must be stored. Dates are typed day
        // first, so "05-04-2026" becomes "2026-04-05T" and a time that is not known beforehand. An
        // answer is chosen, not typed, so its typed column is empty.
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("old");
        QTest::newRow("date online") << false << "maintenanceDate" << "05-04-2026" << "2026-04-05T"
                                     << "2026-03-04T00:00:00";
        QTest::newRow("answer online") << false << "sdCalibration" << "" << "Yes" << "No";
        QTest::newRow("log number online") << false << "dakksLogNumber" << "D-3" << "D-3" << "D-2";
        QTest::newRow("date offline") << true << "maintenanceDate" << "05-04-2026" << "2026-04-05T"
                                      << "2026-03-04T00:00:00";
        QTest::newRow("log number offline") << true << "uspLogNumber" << "U-5" << "U-5" << "U-1";
    }

    // Edit mode of a completed protocol: one field recorded with its comment,
    // dates in the server form, answers as texts; the stored log changes
    // inside the maintenance log, the form reloads out of edit mode.
    void editOneField()
    {
        QFETCH(bool, offline);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, recorded);
        QFETCH(QString, old);
        const qint64 logBook = _app.newLogbook(offline);
        const qint64 mq = offline ? localMQ(logBook, certifiedLog()) : serverMQ(logBook, certifiedLog(), true);
        // Edit mode starts from a completed, read-only form; fields are unlocked one at a time by
        // their icon.
        ProtocolHost *form = openForm(logBook, mq, stepRecordOf(logBook, mq, certifiedLog()), true, true);
        QVERIFY(form);
        _view->setEditMode(true);
        // The icons belong to the label, which is found in one of three ways. textField() returns
        // null for an answer's key, and that is what leads to the last branch.
        TulvoLabelText *label = nullptr;
        if (key == "maintenanceDate")
            label = form->date->label();
        else if (parts()->textField(key))
            label = parts()->textField(key)->label();
        else
            label = parts()->answerField(key)->label();
        // The icon is waited for, since a click on a hidden one would reach nothing.
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        if (key == "maintenanceDate")
            form->date->setText(typed);
        else if (parts()->textField(key))
            parts()->textField(key)->setText(typed);
        else
            parts()->answer(key, recorded);
        // The counter runs on across tests, so the check below looks for an increase of exactly
        // one.
        const int asked = _prompts->commentsAsked;
        QSignalSpy recordedSpy(_view.data(), &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        // Offline the recording may end before the click returns.
        QTRY_COMPARE_WITH_TIMEOUT(recordedSpy.count(), 1, 10000);
        QCOMPARE(_prompts->commentsAsked, asked + 1);
        QVERIFY(!_view->isEditMode());
        QVERIFY(_view->hasHistory(key));
        // Read back from where the MQ is stored, not from the form, so the check shows that the
        // edit got through.
        const Json log = storedMaintenanceLog(logBook, mq);
        // A date is sent in the server form, at the time of the recording.
        const QString stored = log[key.toStdString()].is_string() ? QString::fromStdString(log[key.toStdString()]) : QString();
        if (key == "maintenanceDate")
            QVERIFY2(stored.startsWith(recorded.left(11)), qPrintable(stored));
        else
            QCOMPARE(stored, recorded);
        if (!offline) {
            const Json sent = _app.received("api/v1/LogBook/Qualification");
            QCOMPARE(sent.size(), 1u);
            QCOMPARE(sent[0]["fieldName"], Json(key.toStdString()));
            // The value sent has to equal the stored one including the time, which shows that both
            // come from one reading of the clock.
            QCOMPARE(QString::fromStdString(sent[0]["transactions"][0]["newValue"]), stored);
            QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json(old.toStdString()));
        }
        // A date's history asks for dates.
        if (key == "maintenanceDate") {
            _prompts->histories.clear();
            // Taken from host() again, as the form has been reloaded and the earlier label belongs
            // to the old one.
            TulvoLabelText *reloaded = host()->date->label();
            QTRY_VERIFY(reloaded->historyIcon()->isVisibleTo(host()));
            QTest::mouseClick(reloaded->historyIcon(), Qt::LeftButton);
            QTRY_COMPARE(_prompts->histories.size(), 1);
            // The history turns the server's date back into the form in which it was typed.
            QCOMPARE(firstNewValue(_prompts->histories[0]), Json("05-04-2026"));
        }
    }

    // A gap elsewhere in the form: no comment dialog opens.
    void editBlockedByGap()
    {
        const qint64 logBook = _app.newLogbook(false);
        Json log = certifiedLog();
        // The log number U-1 keeps the USP section open, which makes this weight required. It is
        // emptied before the MQ and the form are made, so both hold the gap.
        log["minimumInitialWeight"] = "";
        const qint64 mq = serverMQ(logBook, log, true);
        ProtocolHost *form = openForm(logBook, mq, stepRecordOf(logBook, mq, log), true, true);
        QVERIFY(form);
        _view->setEditMode(true);
        TulvoLabelText *label = parts()->textField("dakksLogNumber")->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        // A valid change in another section: the refusal has to come from the gap, not from the
        // edited field.
        parts()->textField("dakksLogNumber")->setText(QStringLiteral("D-4"));
        const int asked = _prompts->commentsAsked;
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        // The check runs before anything is asked or sent: its message shows the refusal.
        QVERIFY(!parts()->textField("minimumInitialWeight")->errorText().isEmpty());
        QCOMPARE(_prompts->commentsAsked, asked);
        QVERIFY(_app.received("api/v1/LogBook/Qualification").empty());
    }

    void editRange_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("firstFails");
        // The failing row exists online alone, because the fault is set on the test server.
        QTest::newRow("online") << false << false;
        QTest::newRow("online, first not taken") << false << true;
        QTest::newRow("offline") << true << false;
    }

    // The range: both ends editable at once, two recordings under one
    // comment, success only when both were taken; its history joins the ends.
    void editRange()
    {
        QFETCH(bool, offline);
        QFETCH(bool, firstFails);
        const qint64 logBook = _app.newLogbook(offline);
        const qint64 mq = offline ? localMQ(logBook, certifiedLog()) : serverMQ(logBook, certifiedLog(), true);
        ProtocolHost *form = openForm(logBook, mq, stepRecordOf(logBook, mq, certifiedLog()), true, true);
        QVERIFY(form);
        _view->setEditMode(true);
        TulvoFormTextBox *from = parts()->textField("sdReproducibilityFrom");
        TulvoFormTextBox *to = parts()->textField("sdReproducibilityTo");
        // The second end has no icons of its own in this test; those on the first end's label
        // unlock and save both.
        QVERIFY(to->isFieldReadOnly());
        QTRY_VERIFY(from->label()->editIcon()->isVisibleTo(form));
        QTest::mouseClick(from->label()->editIcon(), Qt::LeftButton);
        QVERIFY(!to->isFieldReadOnly());
        from->setText(QStringLiteral("0.3"));
        to->setText(QStringLiteral("0.4"));
        // Fails the recording of the first end. The second must then not be recorded either, since
        // half a range would no longer fit together.
        if (firstFails)
            QVERIFY(_app.server().control({{"fault", {{"path", "api/v1/LogBook/Qualification"}, {"status", 500}}}}));
        const int asked = _prompts->commentsAsked;
        _prompts->messages.clear();
        QSignalSpy recorded(_view.data(), &StepView::editRecorded);
        QTest::mouseClick(from->label()->saveIcon(), Qt::LeftButton);
        // The signal comes once for the pair, not once per end, and it comes after a failure too.
        QTRY_COMPARE_WITH_TIMEOUT(recorded.count(), 1, 10000);
        QCOMPARE(_prompts->commentsAsked, asked + 1);
        QTRY_COMPARE(_prompts->messages.size(), 1);
        // The flag beside the message marks it as an error, so it has to equal firstFails.
        QCOMPARE(_prompts->messages[0].second, firstFails);
        // Looked up again instead of using the pointer from above, which belongs to the form
        // before the reload.
        QVERIFY(parts()->textField("sdReproducibilityTo")->isFieldReadOnly());
        const Json log = storedMaintenanceLog(logBook, mq);
        if (firstFails) {
            QCOMPARE(_prompts->messages[0].first, qtTrId("LBLErrorwhileChangingTheData"));
            // Still the fixture's value: the new 0.4 has not been stored.
            QCOMPARE(log["sdReproducibilityTo"], Json("0.2"));
            return;
        }
        QCOMPARE(log["sdReproducibilityFrom"], Json("0.3"));
        QCOMPARE(log["sdReproducibilityTo"], Json("0.4"));
        if (!offline) {
            const Json sent = _app.received("api/v1/LogBook/Qualification");
            QCOMPARE(sent.size(), 2u);
            // The order is fixed: the start of the range is sent before its end, each as a request
            // of its own with the same comment text.
            QCOMPARE(sent[0]["fieldName"], Json("sdReproducibilityFrom"));
            QCOMPARE(sent[1]["fieldName"], Json("sdReproducibilityTo"));
            QCOMPARE(sent[0]["transactions"][0]["comments"], sent[1]["transactions"][0]["comments"]);
            QCOMPARE(sent[1]["transactions"][0]["oldValue"], Json("0.2"));
        }
        // The history joins the two ends.
        _prompts->histories.clear();
        TulvoLabelText *label = parts()->textField("sdReproducibilityFrom")->label();
        QTRY_VERIFY(label->historyIcon()->isVisibleTo(host()));
        QTest::mouseClick(label->historyIcon(), Qt::LeftButton);
        QTRY_COMPARE(_prompts->histories.size(), 1);
        QCOMPARE(firstNewValue(_prompts->histories[0]), Json("0.3 - 0.4"));
    }

    void shots_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1000") << 1000;
        QTest::newRow("1600") << 1600;
    }

    // Pictures for a look by eye (TULVO_SHOT_DIR): the dialog to add, on the
    // second test and to view; the form with its sections; edit mode.
    void shots()
    {
        QFETCH(int, width);
        // Whole-number arithmetic for a 16:10 window: 1000 gives 1000 x 625, and 1600 gives 1600 x
        // 1000.
        const QSize window(width, width * 10 / 16);
        const qint64 logBook = _app.newLogbook(false);
        const qint64 mq = serverMQ(logBook, certifiedLog(), true);
        QVERIFY(openForm(logBook, mq, Json(), false, false));
        _view->resize(window);
        list()->openDialog(StepEntryList::Mode::Add);
        QVERIFY(list()->dialog());
        saveDialogShot(list()->dialog(), window, QStringLiteral("protocol-test-add"));
        press(&TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list()->dialog());
        list()->openDialog(StepEntryList::Mode::Edit, 1);
        QVERIFY(list()->dialog());
        saveDialogShot(list()->dialog(), window, QStringLiteral("protocol-test-row1"));
        press(&TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list()->dialog());
        // The two certificates open all three sections, without which the picture would show just
        // the test list.
        storeTest(0, {}, QStringLiteral("U-7.pdf"));
        storeTest(1, {}, QStringLiteral("D-9.pdf"));
        // Lets pending layout and show events run, so that the picture has the newly opened
        // sections in place.
        QCoreApplication::processEvents();
        _view->grab().save(dialogShotFolder() + QStringLiteral("/protocol-sections-%1.png").arg(width));

        QVERIFY(openForm(logBook, mq, stepRecordOf(logBook, mq, certifiedLog()), true, true));
        _view->resize(window);
        list()->openDialog(StepEntryList::Mode::View, 0);
        QVERIFY(list()->dialog());
        saveDialogShot(list()->dialog(), window, QStringLiteral("protocol-test-view"));
        press(&TulvoDialogbox::cancelButton);
        QTRY_VERIFY(!list()->dialog());
        _view->setEditMode(true);
        QCoreApplication::processEvents();
        // Scrolling needs the layout of edit mode, hence the events before it; the events after it
        // let the scrolled content settle before the picture is taken.
        _view->scrollArea()->ensureWidgetVisible(parts()->sections());
        QCoreApplication::processEvents();
        _view->grab().save(dialogShotFolder() + QStringLiteral("/protocol-edit-%1.png").arg(width));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the class, for the program to link.
TULVO_TEST_MAIN(tst_MetrologicalProtocol)
#include "tst_MetrologicalProtocol.moc"
