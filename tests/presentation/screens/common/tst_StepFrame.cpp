/*
 * Runs the step-screen frame inside a started and logged-in program, with a small form and a
 * qualification whose load and save callbacks write down their calls in one global Services
 * object. A test sets the stored record and the failure switches, opens a step through the router,
 * acts on the view or its footer, and then reads the form, the route, the step backup and the
 * snack bar. The program, its router and logbook 12 are shared by the tests, so init() resets the
 * switches and removes the backup, and cleanup() closes dialogs and drops the message. Variants
 * and form options must be set before the screen is opened, because they are read while it is
 * built.
 */
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/CommentDialogBox.h"
#include "presentation/dialogs/InformationPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/BottomNavigationBarWidget.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoEditToggleSwitch.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/screens/common/ChoiceListSection.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/common/StepScreen.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/session/UserTokenTimer.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/BackupDataManager.h"
#include "servicelayer/networking/APIException.h"
#include "servicelayer/steps/StepRules.h"

#include "support/AwaitTask.h"
#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"

#include <QCoro/QCoroTimer>
#include <QDate>
#include <QFile>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <deque>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// The step-screen frame on a small step of its own: a qualification of four
// steps whose step records hold a note and a remark, kept by a recording
// stand-in of its services (the frame's backups, secure-store values and
// router are the program's own).
namespace {

using Button = BottomNavigationBarWidget::Button;

// The record type the form reads its note and remark from. The keys "date", "answer" and "items"
// are not part of it; addEditKinds() takes those from the raw record.
struct NoteStep : JsonRecord<NoteStep> {
    std::optional<bool> isSavedForLater = false;
    std::optional<QString> note;
    std::optional<QString> remark;
    std::optional<qint64> logBookID;
    std::optional<qint64> installationQualificationID;
    std::optional<QString> language;

    // One list of keys and members; the IO type passed in decides what is done with them, so a new
    // member needs a line here to take part.
    template <class IO>
    void io(IO &f)
    {
        f("isSavedForLater", isSavedForLater);
        f("note", note);
        f("remark", remark);
        f("logBookID", logBookID);
        f("installationQualificationID", installationQualificationID);
        f("language", language);
    }
};

// The qualification's services as the frame calls them.
struct Services {
    // Holds the whole qualification, with the steps under their own keys, as storedRecord() builds
    // it.
    Json record = Json::object();  // the stored qualification record, online and offline
    Json saveData = 1;             // data of a save's answer; null: the save is not taken
    // failSaves makes both the online and the offline save throw. failLoads acts on the online
    // load alone.
    bool failSaves = false;
    bool failLoads = false;
    // Names of the callbacks in the order they were called. The offline load appends the logbook
    // identifier, as in "loadOffline:12", so a test can see which logbook was asked for.
    QStringList calls;
    Json lastRequest;
    Json lastSaved;  // the body online, the record offline
    // This flag and the step number are filled by the offline save; an online save leaves them at
    // their defaults.
    bool lastSavedForLater = false;
    qint64 lastStepNo = 0;

    void reset() { *this = Services(); }
};
// The callbacks reach this object when they run, not when they are made, so a test can change an
// answer between two saves of the same screen.
Services services;

// Built on first use: the step descriptions read keys that another file
// initialises, which a list made before main() would find empty.
const QStringList &routeNames()
{
    // Index 0 is step 1. NoteScreen therefore adds one to the index it finds, and
    // routeNames()[step] is the name of the step after it.
    static const QStringList names{iqVisualCheckStep1().routeName, iqPlaceOfInstallationStep2().routeName,
                                   iqHardwareInstallationStep3().routeName, iqEquipmentSettingsStep4().routeName};
    return names;
}

PageRouteInfo noteRoute(int step, const StepRouteValues &v)
{
    return stepRoute(QualificationType::IQ, step, v);
}

// The values of whichever of the four routes is shown.
StepRouteValues valuesOf(const PageRouteInfo &route)
{
    // A route outside the step table gives default values, so a comparison with the expected ones
    // fails instead of reading an empty optional.
    const std::optional<StepRouteTarget> target = stepRouteTarget(route);
    return target ? target->values : StepRouteValues{};
}

const QualificationSteps &noteQualification()
{
    // Built once and kept for the whole run; the step descriptions are made from this same object.
    static const QualificationSteps q = [] {
        QualificationSteps s;
        s.code = QStringLiteral("TQ");
        // Its steps take the IQ's routes in the step-route table.
        s.typeID = qualificationtype::id(QualificationType::IQ);
        // The prefix and the step's number form the key of a step record, for example
        // "installationQualificationStep2". storedRecord() writes the same key, and the two must
        // stay alike or the frame finds no step record.
        s.idKey = QStringLiteral("installationQualificationID");
        s.statusKey = QStringLiteral("installationQualificationStatus");
        s.stepKeyPrefix = QStringLiteral("installationQualificationStep");
        // Makes step 4 the last one, which changes its footer: no save for later, and the save
        // button reads as submit.
        s.lastStep = 4;
        s.headerTitle = TrText::plain(QStringLiteral("Test qualification"));
        // The coroutine lambdas here capture nothing and use the global object. Captures would
        // live in the lambda and not in the coroutine frame, so they could be gone when the
        // coroutine resumes.
        s.loadOnline = [](Json request) -> QCoro::Task<Json> {
            services.calls << QStringLiteral("loadOnline");
            services.lastRequest = request;
            // The call and the request are noted before the throw, so a failed load is still
            // visible in services.calls.
            if (services.failLoads)
                throw DataException(QStringLiteral("the server did not answer"));
            co_return services.record;
        };
        s.loadOffline = [](QString logBookID, qint64) -> QCoro::Task<Json> {
            services.calls << QStringLiteral("loadOffline:") + logBookID;
            co_return services.record;
        };
        // Gets the complete qualification record, unlike the online save, which gets the body of
        // one step. What it was given is kept before any failure, so a test can look at it either
        // way.
        s.storeOffline = [](Json record, bool later, qint64 stepNo) -> QCoro::Task<std::optional<TulvoResponse>> {
            services.calls << QStringLiteral("storeOffline");
            services.lastSaved = record;
            services.lastSavedForLater = later;
            services.lastStepNo = stepNo;
            if (services.failSaves)
                throw std::runtime_error("database is locked");
            // Offline, a record that was not written is an empty optional; online, the same switch
            // gives an answer whose data is null. The frame has to treat both as not taken.
            if (services.saveData.is_null())
                co_return std::nullopt;
            TulvoResponse answer;
            answer.data = services.saveData;
            co_return answer;
        };
        return s;
    }();
    return q;
}

// Takes step numbers 1 to 4 and does no range check: n is used as index n - 1. The list is
// complete before the first reference is handed out, so the references stay valid.
const StepDescription &noteStep(int n)
{
    static const std::vector<StepDescription> steps = [] {
        std::vector<StepDescription> list;
        // Step 2 is the one that does not stamp the modification; 1, 3 and 4 do.
        // offlineSaveWritesTheStoredRecord() relies on that difference.
        for (int i = 1; i <= 4; ++i)
            list.push_back(describeStep<NoteStep>(
                noteQualification(), {i, routeNames()[i - 1]}, {"note screen", "note widget", "notestep"},
                [](Json body, RequestKey) -> QCoro::Task<TulvoResponse> {
                    // Keeps the body before it may throw. With saveData at null the answer still
                    // arrives, but without data.
                    services.calls << QStringLiteral("saveOnline");
                    services.lastSaved = body;
                    if (services.failSaves)
                        throw DataException(QStringLiteral("the server did not answer"));
                    TulvoResponse answer;
                    answer.data = services.saveData;
                    co_return answer;
                },
                {.stampsModification = i != 2, .bodyLeadingKeys = {"note", "remark", "isSavedForLater"}}));
        return list;
    }();
    return steps[n - 1];
}

// A step of the four with options of its own; the note screens use it in
// place of the plain step of its number while it is set.
const StepDescription *variantStep = nullptr;

// Copies the plain step, lets the caller change the copy and makes it the current variant. The
// copies are kept in a deque because push_back() on one leaves references to its elements valid;
// in a vector, a screen opened with an earlier variant could be left with a dangling description.
const StepDescription &useVariant(int n, const std::function<void(StepDescription &)> &change)
{
    static std::deque<StepDescription> variants;
    StepDescription step = noteStep(n);
    change(step);
    variants.push_back(std::move(step));
    variantStep = &variants.back();
    return *variantStep;
}

// The variant replaces the step of its own number alone. With a variant of step 2 set, opening
// step 3 still gives the plain description.
const StepDescription &noteStepFor(int n)
{
    return variantStep && variantStep->number == n ? *variantStep : noteStep(n);
}

// What the small form does beyond a note and a remark.
struct NoteFormOptions {
    bool requiresRemark = false;  // a required answer of its own (missingAnswer)
    bool ownNext = false;         // takes over Next and Back
    // Also a date, a choice and a list of ticked items, each changed through
    // its own edit icon (keys "date", "answer", "items").
    bool editKinds = false;
    QStringList moves;            // the Next and Back it took over
    bool submitFails = false;     // its submit throws past its own handling
};
// editKinds is read while a form is built, the other switches when the form is asked to move,
// submit or name a missing answer.
NoteFormOptions noteFormOptions;

// A mandatory note and a free remark, with switches for behaviour that real forms may add. It
// hooks into the frame by overriding body(), missingAnswer(), submit(), next() and back(), and
// hands its fields to the view with bindEditField().
class NoteForm : public StepForm {
public:
    explicit NoteForm(StepView *view) : StepForm(view)
    {
        // Unset values become empty texts, so a step without a record starts with empty fields.
        const NoteStep record = view->recordAs<NoteStep>();
        note = record.note.value_or(QString());
        remark = record.remark.value_or(QString());
        auto *column = new QVBoxLayout(this);
        // The note follows each change and is taken again on saving. The validator refuses an
        // empty text, which is what stops save and next in the tests that type nothing.
        noteField = new TulvoFormTextBox({.isMandatory = true,
                                          .labelText = TrText::plain("Note"),
                                          .initialValue = note,
                                          .validator = [](const QString &t) -> std::optional<TrText> {
                                              return t.isEmpty() ? std::optional<TrText>(TrText::plain("required"))
                                                                 : std::nullopt;
                                          },
                                          .onChanged = [this](const QString &t) { note = t; },
                                          .onSaved = [this](const QString &t) { note = t; },
                                          .maxLines = 1,
                                          .isReadOnly = view->isReadOnly()},
                                         this);
        // The remark has no onChanged: the member keeps its old text until the field is saved.
        // Code that needs the text as typed has to ask the field, as missingAnswer() does.
        remarkField = new TulvoFormTextBox({.labelText = TrText::plain("Remark"),
                                            .initialValue = remark,
                                            .onSaved = [this](const QString &t) { remark = t; },
                                            .maxLines = 1,
                                            .isReadOnly = view->isReadOnly()},
                                           this);
        column->addWidget(noteField);
        column->addWidget(remarkField);
        // The key is the field's name in the step record and in the history list. newValue is a
        // function so that the member is read when the value is needed, not when the field is
        // bound.
        view->bindEditField(noteField, {.key = "note", .newValue = [this] { return note; }});
        view->bindEditField(remarkField, {.key = "remark", .newValue = [this] { return remark; }});
        if (noteFormOptions.editKinds)
            addEditKinds(view, column);
    }

    // Adds the three further kinds of field. They are built only on request, so the tests that do
    // not set editKinds work with null pointers in dateField, answerField and items.
    void addEditKinds(StepView *view, QVBoxLayout *column)
    {
        const Json &record = view->record();
        // The validator takes real dates in the form dd-MM-yyyy: "05-03-2026" passes, "31-02-2026"
        // does not, since February has no such day. An empty text is refused as well.
        dateField = new TulvoFormTextBox({.labelText = TrText::plain("Date"),
                                          .initialValue = StepRules::fieldText(record, "date"),
                                          .validator = [](const QString &t) -> std::optional<TrText> {
                                              return QDate::fromString(t, "dd-MM-yyyy").isValid()
                                                         ? std::nullopt
                                                         : std::optional<TrText>(TrText::plain("no date"));
                                          },
                                          .inputFormatters = InputFormat::screenDate(),
                                          .maxLines = 1,
                                          .isReadOnly = view->isReadOnly()},
                                         this);
        answer = StepRules::fieldText(record, "answer");
        // The handler keeps the answer in the form and sets it on the control too, so both hold
        // the same value after a click.
        answerField = new TulvoRadioButton({.optionSet = 0,
                                            .value = answer,
                                            .onChanged = [this](int, const QString &t) {
                                                answer = t;
                                                answerField->setValue(t);
                                            },
                                            .labelText = TrText::plain("Answer"),
                                            .isReadOnly = view->isReadOnly()},
                                           this);
        QStringList ticked;
        // A record without "items" gives an empty array here, and the section starts with nothing
        // ticked.
        for (const Json &item : record.value("items", Json::array()))
            ticked << QString::fromStdString(item.get<std::string>());
        // The section gets the view and its own key, "items", so it is not bound below as the date
        // and the answer are.
        items = new ChoiceListSection(view,
                                      {.choicesKey = "items",
                                       .choicesLabel = TrText::plain("Items"),
                                       .choices = {TrText::plain("Printer"), TrText::plain("Display")},
                                       .rowKey = "otherItems",
                                       .othersLabel = TrText::plain("Other items"),
                                       .columnTitle = TrText::plain("Item"),
                                       .hidesEmptyGrid = true},
                                      ticked, {}, this);
        column->addWidget(dateField);
        column->addWidget(answerField);
        column->addWidget(items);
        view->bindEditField(dateField, {.key = "date", .newValue = [this] { return dateField->text(); }});
        view->bindEditField(answerField, {.key = "answer", .newValue = [this] { return answer; }});
    }

    // Supplies just the note and the remark. The saved-for-later flag, the identifiers and the
    // language seen in the saved body are added by the frame; date, answer and items are not sent.
    Json body(const StepBodyValues &) override
    {
        Json body = Json::object();
        body["note"] = note.toStdString();
        body["remark"] = remark.toStdString();
        return body;
    }

    // Returns the field that still needs an answer, or null when nothing is missing. It reads the
    // field's text because the remark member lags behind the typing.
    QWidget *missingAnswer() override
    {
        return noteFormOptions.requiresRemark && remarkField->text().isEmpty() ? remarkField : nullptr;
    }

    // Without the switch this is the inherited submit. With it, the coroutine first suspends for a
    // moment, so the exception reaches the awaiting code after a turn of the event loop and not
    // during the click itself.
    QCoro::Task<> submit() override
    {
        if (!noteFormOptions.submitFails)
            co_return co_await StepForm::submit();
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        throw std::runtime_error("the local settings could not be read");
    }

    // With ownNext set, the move is written down and the inherited one is left out, so the route
    // must stay where it is. back() works the same way.
    void next() override
    {
        if (!noteFormOptions.ownNext)
            return StepForm::next();
        noteFormOptions.moves << QStringLiteral("next");
    }

    void back() override
    {
        if (!noteFormOptions.ownNext)
            return StepForm::back();
        noteFormOptions.moves << QStringLiteral("back");
    }

    QString note;
    QString remark;
    // Set in the constructor for every form. The pointers below that start at null are filled by
    // addEditKinds() alone.
    TulvoFormTextBox *noteField;
    TulvoFormTextBox *remarkField;
    QString answer;
    TulvoFormTextBox *dateField = nullptr;
    TulvoRadioButton *answerField = nullptr;
    ChoiceListSection *items = nullptr;
};

// Finds its step from the route: the third name has index 2 and gives step 3. An unknown name
// would give index -1 and step 0, which noteStep() cannot serve, so the class is registered for
// the four names alone. The description is chosen at construction, so a variant set later does not
// change an open screen.
class NoteScreen : public StepScreen {
public:
    NoteScreen(const PageRouteInfo &route)
        : StepScreen(noteStepFor(int(routeNames().indexOf(route.routeName())) + 1), valuesOf(route))
    {
    }

protected:
    StepForm *createForm(StepView *view) override { return new NoteForm(view); }
};

// Turns the button kinds into integers, in footer order, so that they can be compared with lists
// held in test columns.
QList<int> kinds(BottomNavigationBarWidget *bar)
{
    QList<int> list;
    for (Button b : bar->buttonKinds())
        list << int(b);
    return list;
}

// A qualification with a record for a single step; the other steps have no key at all, which is
// how a missing step record is produced. The tests use status 1 for a qualification in progress
// and 3 for a completed one. No field is marked as edited until a test fills editedFields.
Json storedRecord(int step, const Json &stepRecord, qint64 status = 1)
{
    Json record = Json::object();
    record["logBookID"] = 12;
    record["installationQualificationID"] = 5;
    record["installationQualificationStatus"] = status;
    record["installationQualificationStep" + std::to_string(step)] = stepRecord;
    record["editedFields"] = Json::array();
    return record;
}

} // namespace

// Lets test columns and QFETCH carry route values. The macro has to stand outside any namespace,
// hence its place after the closing brace.
Q_DECLARE_METATYPE(StepRouteValues)

class tst_StepFrame : public QObject {
    Q_OBJECT

    ProgramUnderTest *_program = nullptr;

    // Step pages are replaced in this nested router, so its top page is the step screen itself.
    StackRouter *router() const { return _program->root()->router()->nested(); }

    // Opens step n with the route values; the screen once its load has ended.
    NoteScreen *open(int n, const StepRouteValues &values)
    {
        // This waits for the change of route, not for the screen's load, which is followed
        // separately below.
        awaitTask(router()->replace(noteRoute(n, values)));
        // Null when another page came up, for instance after a refused route. Tests that go on to
        // use the screen can check it first.
        auto *screen = dynamic_cast<NoteScreen *>(router()->topPage());
        if (!screen)
            return nullptr;
        // Waits here rather than with QTRY_ (which returns without a value on failure).
        (void)TestWait::waitFor([screen] {
            // Failed ends the wait as well as Shown. After ten seconds the screen is returned in
            // whatever state it has, so a test that depends on the state compares it itself.
            return screen->state() == StepScreen::State::Shown || screen->state() == StepScreen::State::Failed;
        }, 10000);
        return screen;
    }

    // Null without a screen or without a view. The cast holds because NoteScreen creates no other
    // kind of form. Leaving edit mode can replace the form, so a pointer from before must be
    // fetched again.
    NoteForm *formOf(NoteScreen *screen) const
    {
        return screen && screen->view() ? static_cast<NoteForm *>(screen->view()->form()) : nullptr;
    }

    // Reads the backup of logbook 12 for a step number. The last argument has to match the one
    // used by the addBackupData() calls, or nothing is found. The tests meet an empty backup as an
    // answer with null data.
    static std::optional<TulvoResponse> backup(qint64 stepNo)
    {
        return awaitTask(BackupDataManager::getBackupData(nullptr, "12", stepNo, 1002));
    }

    void closeDialogs()
    {
        // Searches below the program's main window, so dialogs opened by the frame or by a form
        // are found whichever widget is their parent.
        for (QDialog *d : _program->root()->window()->findChildren<QDialog *>())
            d->close();
    }

private slots:
    void initTestCase()
    {
        _program = new ProgramUnderTest;
        QVERIFY(_program->start());
        // A real session: the server refuses the requests of a session it
        // does not know, which ends the session.
        QVERIFY(_program->logIn());
        // These values come back in the checks: the language goes into requests and saved bodies,
        // and the user 42 appears as "modifiedBy" and in the prefilled note.
        ProgramUnderTest::store("authenticated", "true");
        ProgramUnderTest::store("language", "en");
        ProgramUnderTest::store("appUserId", "42");
        ProgramUnderTest::store("isOffline", "false");
        // From here on, opening one of the four step routes builds a NoteScreen for it.
        for (const QString &name : routeNames())
            _program->root()->router()->pages().add(name, [](const PageRouteInfo &route) { return new NoteScreen(route); });
        // The nested router belongs to the home page, so this route has to be in place before a
        // test calls router().
        QVERIFY(awaitTask(_program->rootRouter()->replace(HomeRoute({DashboardRoute()}))));
        // The open logbook. It is the 12 in the load requests and in the backups the tests write
        // and read.
        _program->root()->progressProvider()->setLogBookDetails("logBookID", "12");
    }

    void init()
    {
        // Clears the recorded calls and the failure switches, so a test starts with saves that are
        // taken and an empty stored record.
        services.reset();
        variantStep = nullptr;
        noteFormOptions = NoteFormOptions();
        // Several tests switch to offline and do not switch back. A backup left behind would
        // likewise be offered to the next step opened at its number.
        ProgramUnderTest::store("isOffline", "false");
        awaitTask(BackupDataManager::deleteBackupData(nullptr, "12"));
    }

    void cleanup()
    {
        closeDialogs();
        // A message outlives its test by five seconds; the next test must not read it.
        delete SnackBar::current(_program->root());
    }

    void cleanupTestCase()
    {
        // The session timer is stopped while the program still exists.
        UserTokenTimer::stopCurrent();
        delete _program;
    }

    void loadRule_data()
    {
        // A route decides between three sources: the saved record, the backup or an empty form.
        // The note tells which one was used, since the saved record and the backup carry different
        // texts.
        QTest::addColumn<StepRouteValues>("route");
        QTest::addColumn<bool>("hasBackup");
        QTest::addColumn<QString>("note");       // what the form shows
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("loadsSaved");
        QTest::addColumn<bool>("backupNotice");
        using R = StepRouteValues;
        QTest::newRow("read-only route") << R{.qualificationID = 5, .isReadOnly = true, .stepNo = 2} << true
                                         << "saved" << true << true << false;
        // The route is not marked read-only, but the qualification stands at step 3 while step 2
        // is opened. That alone makes the step read-only and loads the saved record, although a
        // backup exists.
        QTest::newRow("qualification past the step") << R{.qualificationID = 5, .stepNo = 3} << true << "saved"
                                                     << true << true << false;
        QTest::newRow("draft at the step") << R{.qualificationID = 5, .isSavedDraft = true, .stepNo = 2} << false
                                           << "saved" << false << true << false;
        // Every save taken removes the logbook's backup: one that is there was written after the draft.
        QTest::newRow("draft at the step, a backup written after it")
            << R{.qualificationID = 5, .isSavedDraft = true, .stepNo = 2} << true << "from backup" << false << false
            << true;
        QTest::newRow("backup offered") << R{.qualificationID = 5, .stepNo = 2} << true << "from backup" << false
                                        << false << true;
        // The stored record does hold a note for step 2, yet the form stays empty: the step is the
        // current one, there is no draft and no backup, so the server is not asked.
        QTest::newRow("empty record") << R{.qualificationID = 5, .stepNo = 2} << false << "" << false << false
                                      << false;
    }

    void loadRule()
    {
        QFETCH(StepRouteValues, route);
        QFETCH(bool, hasBackup);
        QFETCH(QString, note);
        QFETCH(bool, readOnly);
        QFETCH(bool, loadsSaved);
        QFETCH(bool, backupNotice);
        // The saved note is present in every case, so an empty form or "from backup" shows that
        // the record was not used.
        services.record = storedRecord(2, {{"note", "saved"}, {"logBookID", 12}});
        if (hasBackup)
            awaitTask(BackupDataManager::addBackupData(nullptr, "12", 2, 1002, {{"note", "from backup"}}));

        NoteScreen *screen = open(2, route);
        QVERIFY(screen);
        QCOMPARE(screen->state(), StepScreen::State::Shown);
        NoteForm *form = formOf(screen);
        QCOMPARE(form->noteField->text(), note);
        QCOMPARE(screen->view()->isReadOnly(), readOnly);
        QCOMPARE(form->noteField->lineEdit()->isReadOnly(), readOnly);
        QCOMPARE(services.calls.contains("loadOnline"), loadsSaved);
        if (loadsSaved) {
            // The request carries the number of the opened step. In the case where the route
            // stands at 3 it is still 2.
            const Json expected = Json::parse(
                R"({"language":"en","logBookID":12,"installationQualificationID":5,"stepNo":2})");
            QCOMPARE(services.lastRequest, expected);
        }
        // The notice may not exist at all; the null check turns that into false for the
        // comparison.
        auto *notice = _program->root()->window()->findChild<InformationDialog *>();
        QCOMPARE(notice && notice->isVisible(), backupNotice);
        const QList<int> readOnlyButtons{int(Button::Back), int(Button::Next)};
        const QList<int> editableButtons{int(Button::Exit), int(Button::Back), int(Button::SaveForLater),
                                         int(Button::SaveAndNext)};
        QCOMPARE(kinds(screen->view()->footer()), readOnly ? readOnlyButtons : editableButtons);
        // The loader may still be up when the screen is already shown. Waiting here keeps it out
        // of the next case.
        QTRY_VERIFY(!_program->root()->layoutProvider()->showLoader());
    }

    void missingStepRecordOrFailedLoadShowsTheErrorBox()
    {
        // The stored record has step 3 only, and the route asks for the saved record of step 2.
        // The load itself works, so the error box appears without a message about communication.
        services.record = storedRecord(3, {{"note", "another step"}});
        NoteScreen *screen = open(2, {.qualificationID = 5, .isReadOnly = true, .stepNo = 4});
        QCOMPARE(screen->state(), StepScreen::State::Failed);
        QVERIFY(screen->findChild<TulvoErrorContainer *>());
        QVERIFY(!SnackBar::current(screen) || !SnackBar::current(screen)->isVisible());

        // Now the load throws. The same error box is shown, and this time the communication error
        // comes with it.
        services.failLoads = true;
        screen = open(2, {.qualificationID = 5, .isReadOnly = true, .stepNo = 4});
        QCOMPARE(screen->state(), StepScreen::State::Failed);
        QTRY_VERIFY(SnackBar::current(screen));
        QCOMPARE(SnackBar::current(screen)->text(), qtTrId("LBLErrorduringcommunication"));
        QTRY_VERIFY(!_program->root()->layoutProvider()->showLoader());
    }

    void footerPerPlaceAndState_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QList<int>>("buttons");
        // The ends of the qualification lack a direction: step 1 has no Back, step 4 has no Next,
        // and on step 4 save for later is missing as well.
        QTest::newRow("first step editable") << 1 << false << QList<int>{int(Button::Exit), int(Button::SaveForLater),
                                                                       int(Button::SaveAndNext)};
        QTest::newRow("first step read-only") << 1 << true << QList<int>{int(Button::Next)};
        QTest::newRow("last step editable") << 4 << false
                                            << QList<int>{int(Button::Exit), int(Button::Back), int(Button::SaveAndNext)};
        QTest::newRow("last step read-only") << 4 << true << QList<int>{int(Button::Back)};
    }

    void footerPerPlaceAndState()
    {
        QFETCH(int, step);
        QFETCH(bool, readOnly);
        QFETCH(QList<int>, buttons);
        services.record = storedRecord(step, {{"note", "saved"}});
        // The route's step number equals the opened step, so the read-only cases come from the
        // flag and not from a qualification that is further on.
        NoteScreen *screen = open(step, {.qualificationID = 5, .isReadOnly = readOnly, .stepNo = step});
        QCOMPARE(kinds(screen->view()->footer()), buttons);
        // The last step uses the same button kind as the others; just its text changes.
        if (step == 4 && !readOnly) {
            TulvoButton *submit = screen->view()->footer()->button(Button::SaveAndNext);
            QCOMPARE(submit->textButton()->text(), qtTrId("LBLSubmit"));
        }
    }

    void saveAndNextOnlineRemovesTheBackupAndOpensTheNextStep()
    {
        // The backup lies under step 9, not under the step that is saved. It still has to be gone
        // at the end, because a save that is taken clears the backups of the whole logbook.
        awaitTask(BackupDataManager::addBackupData(nullptr, "12", 9, 1002, {{"note", "older"}}));
        NoteScreen *screen = open(2, {.qualificationID = 5, .isCompleted = false, .stepNo = 2});
        NoteForm *form = formOf(screen);
        // An empty required field stops it before anything is sent.
        awaitTask(screen->view()->saveAndNext());
        // The empty note was refused by its validator: nothing was sent, and the message stands at
        // the field.
        QVERIFY(!services.calls.contains("saveOnline"));
        QCOMPARE(form->noteField->errorText(), QStringLiteral("required"));

        QTest::keyClicks(form->noteField->lineEdit(), "balance level");
        QTest::mouseClick(screen->view()->footer()->button(Button::SaveAndNext)->textButton(), Qt::LeftButton);
        QTRY_COMPARE(_program->childRouteName(), iqHardwareInstallationStep3().routeName);
        // Note and remark come from the form's body(), the other four values from the frame.
        QCOMPARE(services.lastSaved, Json::parse(R"({"note":"balance level","remark":"","isSavedForLater":false,
                                                    "logBookID":12,"installationQualificationID":5,"language":"en"})"));
        // The next step is opened with the route moved on: the qualification now stands at 3, and
        // the step is editable.
        QCOMPARE(valuesOf(router()->topRoute()),
                 (StepRouteValues{.qualificationID = 5, .isReadOnly = false, .isSavedDraft = false, .stepNo = 3}));
        // The backup answer is still there, but its data is null after the removal.
        QVERIFY(backup(9)->data.is_null());
        QTRY_VERIFY(!_program->root()->layoutProvider()->showLoader());
    }

    // A save that fails past the form's own handling says so, and its
    // buttons come back: the typed work can be saved again.
    void aSaveThatFailsLeavesTheButtonsForAnotherTry()
    {
        // The exception leaves the form's submit() itself, so none of the inherited handling sees
        // it; the view has to catch it and give the buttons back.
        noteFormOptions.submitFails = true;
        NoteScreen *screen = open(2, {.qualificationID = 5, .isCompleted = false, .stepNo = 2});
        QVERIFY(screen && screen->view());
        TulvoButton *save = screen->view()->footer()->button(Button::SaveAndNext);
        QVERIFY(save);
        QTest::mouseClick(save->textButton(), Qt::LeftButton);
        QTRY_VERIFY(SnackBar::current(screen));
        QCOMPARE(SnackBar::current(screen)->kind(), SnackBar::Kind::Error);
        // The message may come before the buttons are enabled again, so this waits. Once the save
        // button is back, the other one is expected to be back too.
        QTRY_VERIFY(save->isEnabled());
        QVERIFY(screen->view()->footer()->button(Button::SaveForLater)->isEnabled());
        QCOMPARE(_program->childRouteName(), iqPlaceOfInstallationStep2().routeName);
    }

    void offlineSaveWritesTheStoredRecord_data()
    {
        // Steps 3 and 2 differ in stampsModification, which noteStep() switches off for step 2.
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("stamps");
        QTest::newRow("stamping the modification") << 3 << true;
        QTest::newRow("a step that leaves it") << 2 << false;
    }

    void offlineSaveWritesTheStoredRecord()
    {
        QFETCH(int, step);
        QFETCH(bool, stamps);
        // Set before the screen is opened, so that loading and saving both take the offline way.
        ProgramUnderTest::store("isOffline", "true");
        // The stored record holds step 1 alone and was last modified by user 7. After the save it
        // must hold both steps, and "42" replaces "7" just where the step stamps the modification.
        services.record = storedRecord(1, {{"note", "first"}});
        services.record["modifiedBy"] = "7";
        NoteScreen *screen = open(step, {.qualificationID = 5, .stepNo = step});
        NoteForm *form = formOf(screen);
        QTest::keyClicks(form->noteField->lineEdit(), "offline note");
        awaitTask(screen->view()->saveForLater());
        // One read and one write: the new step record is put into the stored qualification, which
        // is then written back as a whole.
        QCOMPARE(services.calls, (QStringList{"loadOffline:12", "storeOffline"}));
        QVERIFY(services.lastSavedForLater);
        QCOMPARE(services.lastStepNo, step);
        const Json &written = services.lastSaved;
        // Step 1 has to survive, which shows that saving one step does not replace the record of
        // another.
        QCOMPARE(written["installationQualificationStep1"]["note"], Json("first"));
        const Json stepRecord = written["installationQualificationStep" + std::to_string(step)];
        QCOMPARE(stepRecord["note"], Json("offline note"));
        QCOMPARE(stepRecord["isSavedForLater"], Json(true));
        QCOMPARE(written["modifiedBy"], stamps ? Json("42") : Json("7"));
        // The date is not in the record at the start, so finding it means that the step was
        // stamped.
        QCOMPARE(written.contains("modifiedDate"), stamps);
        QVERIFY(SnackBar::current(screen));
        QCOMPARE(SnackBar::current(screen)->kind(), SnackBar::Kind::Success);
        QCOMPARE(SnackBar::current(screen)->text(), qtTrId("LBLDatahasbeensavedsuccessfully"));
    }

    // A save for later that the server or the local store did not take keeps
    // the form as the backup and says so; it is never reported as saved.
    void saveForLaterNotTakenIsNoSuccess_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("online answer without data") << false;
        QTest::newRow("offline record not written") << true;
    }

    void saveForLaterNotTakenIsNoSuccess()
    {
        QFETCH(bool, offline);
        ProgramUnderTest::store("isOffline", offline ? "true" : "false");
        services.record = storedRecord(1, {{"note", "first"}});
        // Null data means not taken. The online save then answers without data and the offline
        // save gives no answer at all; neither throws.
        services.saveData = nullptr;
        NoteScreen *screen = open(3, {.qualificationID = 5, .stepNo = 3});
        QTest::keyClicks(formOf(screen)->noteField->lineEdit(), "kept");
        QTest::mouseClick(screen->view()->footer()->button(Button::SaveForLater)->textButton(), Qt::LeftButton);
        QTRY_VERIFY(SnackBar::current(screen));
        QCOMPARE(SnackBar::current(screen)->kind(), SnackBar::Kind::Error);
        QCOMPARE(SnackBar::current(screen)->text(), qtTrId("LBLErrorduringcommunication"));
        // The typed text is kept under the step number even though the save did not go through.
        QCOMPARE(backup(3)->data["note"], Json("kept"));
        QVERIFY(!screen->view()->savedLater().isSet());
        QCOMPARE(_program->childRouteName(), iqHardwareInstallationStep3().routeName);
        QTRY_VERIFY(!_program->root()->layoutProvider()->showLoader());

        // Reopened at the same step number, the form comes back from the backup.
        screen = open(3, {.qualificationID = 5, .stepNo = 3});
        QCOMPARE(formOf(screen)->noteField->text(), QStringLiteral("kept"));
    }

    // Not taken or failed, online and offline: the communication error, the
    // form kept as the step backup, the step stays open.
    void saveAndNextNotTakenOrFailedStaysWithTheBackup_data()
    {
        // The failing case is listed for online. A throw comes before the answer is built, so
        // there the null data plays no part.
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("fails");
        QTest::newRow("online answer without data") << false << false;
        QTest::newRow("offline record not written") << true << false;
        QTest::newRow("online failure") << false << true;
    }

    void saveAndNextNotTakenOrFailedStaysWithTheBackup()
    {
        QFETCH(bool, offline);
        QFETCH(bool, fails);
        ProgramUnderTest::store("isOffline", offline ? "true" : "false");
        services.record = storedRecord(1, {{"note", "first"}});
        services.saveData = nullptr;
        services.failSaves = fails;
        NoteScreen *screen = open(2, {.qualificationID = 5, .stepNo = 2});
        QTest::keyClicks(formOf(screen)->noteField->lineEdit(), "not yet");
        // Awaits the save itself instead of clicking, so the route and the backup can be compared
        // right after it.
        awaitTask(screen->view()->saveAndNext());
        QCOMPARE(_program->childRouteName(), iqPlaceOfInstallationStep2().routeName);
        QCOMPARE(backup(2)->data["note"], Json("not yet"));
        QTRY_VERIFY(SnackBar::current(screen));
        QCOMPARE(SnackBar::current(screen)->kind(), SnackBar::Kind::Error);
        QCOMPARE(SnackBar::current(screen)->text(), qtTrId("LBLErrorduringcommunication"));
        QTRY_VERIFY(!_program->root()->layoutProvider()->showLoader());
    }

    void saveForLaterLeavesADraftForBack()
    {
        NoteScreen *screen = open(3, {.qualificationID = 5, .isSavedDraft = false, .stepNo = 3});
        awaitTask(screen->view()->saveForLater());  // no validation: the empty note is saved
        // An empty note would be refused by save and next. Here it is sent, marked as saved for
        // later.
        QCOMPARE(services.lastSaved["note"], Json(""));
        QCOMPARE(services.lastSaved["isSavedForLater"], Json(true));
        QVERIFY(screen->view()->savedLater().isSet());
        QCOMPARE(_program->childRouteName(), iqHardwareInstallationStep3().routeName);
        // Going back from step 3 opens step 2 read-only, because the qualification stands at 3.
        // The draft flag travels along, so that step 3 can load its saved record when it is opened
        // again.
        screen->view()->back();
        QTRY_COMPARE(_program->childRouteName(), iqPlaceOfInstallationStep2().routeName);
        QCOMPARE(valuesOf(router()->topRoute()),
                 (StepRouteValues{.qualificationID = 5, .isReadOnly = true, .isSavedDraft = true, .stepNo = 3}));
    }

    void nextKeepsTheRouteValues_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<StepRouteValues>("route");
        // "route" is what the step is opened with, "opened" what the following step must receive.
        QTest::addColumn<StepRouteValues>("opened");
        using R = StepRouteValues;
        QTest::newRow("completed: next step read-only")
            << 2 << R{.qualificationID = 5, .isReadOnly = true, .isCompleted = true, .stepNo = 4}
            << R{.qualificationID = 5, .isReadOnly = true, .isCompleted = true, .stepNo = 4};
        // From step 1 the route's number becomes 2, while the case above, from step 2, keeps its
        // 4. Flags and qualification stay the same in both.
        QTest::newRow("first step of a completed qualification")
            << 1 << R{.qualificationID = 5, .isReadOnly = true, .isCompleted = true, .stepNo = 4}
            << R{.qualificationID = 5, .isReadOnly = true, .isCompleted = true, .stepNo = 2};
        // Step 2 is read-only because the qualification stands at 3. The step that follows is the
        // current one, so the read-only flag has to be dropped, while the draft flag stays.
        QTest::newRow("in progress: the next step decides")
            << 2 << R{.qualificationID = 5, .isReadOnly = true, .isSavedDraft = true, .stepNo = 3}
            << R{.qualificationID = 5, .isReadOnly = false, .isSavedDraft = true, .stepNo = 3};
    }

    void nextKeepsTheRouteValues()
    {
        QFETCH(int, step);
        QFETCH(StepRouteValues, route);
        QFETCH(StepRouteValues, opened);
        services.record = storedRecord(step, {{"note", "saved"}});
        NoteScreen *screen = open(step, route);
        QVERIFY(screen && screen->view());
        QTest::mouseClick(screen->view()->footer()->button(Button::Next)->textButton(), Qt::LeftButton);
        // The list starts at index 0, so routeNames()[step] is the following step: for step 2 it
        // is the third name.
        QTRY_COMPARE(_program->childRouteName(), routeNames()[step]);
        QCOMPARE(valuesOf(router()->topRoute()), opened);
    }

    // One field at a time is opened; history icons show outside edit mode.
    void editSwitchOnlyOnACompletedQualification_data()
    {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("shown");
        QTest::newRow("in progress") << qint64(1) << false;
        QTest::newRow("skipped") << qint64(0) << false;
        QTest::newRow("completed") << qint64(3) << true;
    }

    void editSwitchOnlyOnACompletedQualification()
    {
        QFETCH(qint64, status);
        QFETCH(bool, shown);
        services.record = storedRecord(2, {{"note", "saved"}, {"remark", "none"}}, status);
        // The route's flag follows the status, so both say completed for 3 and not completed for 0
        // and 1. The step is read-only in each case, and the switch therefore depends on
        // completion.
        NoteScreen *screen = open(2, {.qualificationID = 5, .isReadOnly = true, .isCompleted = status == 3, .stepNo = 6});
        QVERIFY(screen && screen->view());
        QCOMPARE(screen->view()->editSwitch() != nullptr, shown);
    }

    void editModeUnlocksOneFieldAtATime()
    {
        services.record = storedRecord(2, {{"note", "saved"}, {"remark", "none"}}, 3);
        // One recorded edit of the remark in step 2. The remark therefore has a history and the
        // note has none.
        services.record["editedFields"] = Json::parse(R"([{"fieldName":"remark","fieldID":0,"stepNo":2}])");
        NoteScreen *screen = open(2, {.qualificationID = 5, .isReadOnly = true, .isCompleted = true, .stepNo = 6});
        StepView *view = screen->view();
        NoteForm *form = formOf(screen);
        QCOMPARE(view->status(), 3);
        QVERIFY(view->hasHistory("remark"));
        QVERIFY(!view->hasHistory("note"));
        TulvoLabelText *noteLabel = form->noteField->label();
        TulvoLabelText *remarkLabel = form->remarkField->label();
        // isVisibleTo(form) tells whether an icon would show once the form does, so the result
        // does not depend on the window being on screen.
        QVERIFY(remarkLabel->historyIcon()->isVisibleTo(form));
        QVERIFY(!noteLabel->historyIcon()->isVisibleTo(form));
        QVERIFY(!noteLabel->editIcon()->isVisibleTo(form));

        // The header's switch puts the step into edit mode.
        auto *toggle = qobject_cast<TulvoEditToggleSwitch *>(view->editSwitch());
        QVERIFY(toggle);
        QTest::mouseClick(toggle->switchButton(), Qt::LeftButton);
        // Edit mode swaps the icons: edit icons appear on both fields and the history icon goes.
        QVERIFY(view->isEditMode());
        QTRY_VERIFY(noteLabel->editIcon()->isVisibleTo(form));
        QVERIFY(remarkLabel->editIcon()->isVisibleTo(form));
        QVERIFY(!remarkLabel->historyIcon()->isVisibleTo(form));

        // Opening the note unlocks its line edit and gives it a save icon. The remark loses its
        // edit icon and stays locked, so a second field cannot be opened beside it.
        QTest::mouseClick(noteLabel->editIcon(), Qt::LeftButton);
        QVERIFY(view->isFieldEditing());
        QVERIFY(!form->noteField->lineEdit()->isReadOnly());
        QTRY_VERIFY(!remarkLabel->editIcon()->isVisibleTo(form));
        QVERIFY(noteLabel->saveIcon()->isVisibleTo(form));
        QVERIFY(form->remarkField->lineEdit()->isReadOnly());

        // Leaving edit mode locks the field again and records nothing; the
        // field was opened, so the form is built again from the stored record.
        QTest::mouseClick(toggle->switchButton(), Qt::LeftButton);
        QVERIFY(!view->isEditMode());
        // The old form has been replaced, so the form and both labels are fetched again. The
        // earlier pointers must not be used from here on.
        form = formOf(screen);
        QVERIFY(form);
        noteLabel = form->noteField->label();
        remarkLabel = form->remarkField->label();
        QTRY_VERIFY(form->noteField->lineEdit()->isReadOnly());
        QVERIFY(!view->isFieldEditing());
        QVERIFY(!noteLabel->saveIcon()->isVisibleTo(form));
        QVERIFY(remarkLabel->historyIcon()->isVisibleTo(form));
    }

    // A field opened in edit mode and left without its save: switching edit
    // mode off shows the stored value again, whatever kind of field it is,
    // with no error left from what was typed, and records nothing.
    void leavingEditModeShowsTheStoredValues_data()
    {
        // The same steps run for each kind of field; the kind selects the label to click, the way
        // to change the value and the way to read it.
        QTest::addColumn<QString>("kind");
        QTest::newRow("text") << QStringLiteral("text");
        QTest::newRow("invalid date") << QStringLiteral("date");
        QTest::newRow("choice") << QStringLiteral("choice");
        QTest::newRow("ticked items") << QStringLiteral("items");
    }

    void leavingEditModeShowsTheStoredValues()
    {
        QFETCH(QString, kind);
        noteFormOptions.editKinds = true;
        // The stored answer is made from the translated text, since the radio button works with
        // the shown text as its value.
        const std::string yes = tulvoText(QStringLiteral("LBLYes")).toStdString();
        services.record = storedRecord(
            2, {{"note", "saved"}, {"date", "05-03-2026"}, {"answer", yes}, {"items", Json::array({"Printer"})}}, 3);
        NoteScreen *screen = open(2, {.qualificationID = 5, .isReadOnly = true, .isCompleted = true, .stepNo = 6});
        QVERIFY(screen && screen->view());
        StepView *view = screen->view();
        NoteForm *form = formOf(screen);
        QVERIFY(form && form->dateField && form->answerField && form->items);
        // What each kind shows, in one text.
        const auto shown = [&kind](NoteForm *f) -> QString {
            if (kind == "text")
                return f->noteField->text();
            if (kind == "date")
                return f->dateField->text() + "|" + f->dateField->errorText();
            if (kind == "choice")
                return f->answerField->value();
            return f->items->choices().join(';');
        };
        // Read before the field is opened; it is the reference for the end of the test.
        const QString stored = shown(form);
        TulvoLabelText *label = kind == "text"     ? form->noteField->label()
                                : kind == "date"   ? form->dateField->label()
                                : kind == "choice" ? form->answerField->label()
                                                   : form->items->choicesLabel();
        auto *toggle = qobject_cast<TulvoEditToggleSwitch *>(view->editSwitch());
        QVERIFY(toggle);
        QTest::mouseClick(toggle->switchButton(), Qt::LeftButton);
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        QVERIFY(view->isFieldEditing());
        if (kind == "text") {
            form->noteField->lineEdit()->selectAll();
            QTest::keyClicks(form->noteField->lineEdit(), "typed and left");
        } else if (kind == "date") {
            form->dateField->lineEdit()->selectAll();
            // An unfinished date that the validator refuses. validate() is called so that an error
            // text exists, which must be gone from the new form.
            QTest::keyClicks(form->dateField->lineEdit(), "31-02-20");
            QVERIFY(!form->dateField->validate());
        } else if (kind == "choice") {
            // The second option, so the answer moves away from the stored one.
            QTest::mouseClick(form->answerField->field()->options().at(1), Qt::LeftButton);
        } else {
            // Ticks the second item, "Display", beside the stored "Printer".
            QTest::mouseClick(form->items->checkBoxes().at(1)->box(), Qt::LeftButton);
        }
        // Makes sure that the input had an effect. Without a real change, the comparison at the
        // end would pass even if nothing were restored.
        QVERIFY(shown(form) != stored);

        // Becomes null by itself when the old form is deleted. The deletion is waited for further
        // down, as it need not happen during the click.
        QPointer<NoteForm> left(form);
        QTest::mouseClick(toggle->switchButton(), Qt::LeftButton);
        QVERIFY(!view->isEditMode());
        form = formOf(screen);
        QVERIFY(form);
        QCOMPARE(shown(form), stored);
        QVERIFY(form->noteField->lineEdit()->isReadOnly());
        QVERIFY(form->dateField->lineEdit()->isReadOnly());
        // The form left behind goes; nothing was sent.
        QTRY_VERIFY(!left);
        QVERIFY(!services.calls.contains("saveOnline"));
        // The unsaved value must not lead to a question for a comment either.
        QVERIFY(!_program->root()->window()->findChild<CommentDialogBox *>());
    }

    // The backup and the draft of a step opened where the route stands at
    // another step: the backup goes under the route's stepNo, the draft under
    // the step's own number.
    void routeStepNoOtherThanTheStepsNumber()
    {
        // Step 3 is opened while the route stands at 2, and the backup is found under 2.
        awaitTask(BackupDataManager::addBackupData(nullptr, "12", 2, 1002, {{"note", "kept at 2"}}));
        NoteScreen *screen = open(3, {.qualificationID = 5, .stepNo = 2});
        QVERIFY(screen && screen->view());
        QCOMPARE(formOf(screen)->noteField->text(), QStringLiteral("kept at 2"));
        QVERIFY(screen->view()->isFromBackup());

        // First a save that is not taken: the form is kept as a backup under 2, the route's
        // number, and nothing appears under 3.
        services.saveData = nullptr;
        formOf(screen)->noteField->lineEdit()->clear();
        QTest::keyClicks(formOf(screen)->noteField->lineEdit(), "not taken");
        awaitTask(screen->view()->saveAndNext());
        QCOMPARE(backup(2)->data["note"], Json("not taken"));
        // Both forms of nothing are accepted, an absent answer and one with null data.
        QVERIFY(!backup(3) || backup(3)->data.is_null());
        QCOMPARE(_program->childRouteName(), iqHardwareInstallationStep3().routeName);

        // The same screen now saves for later with success. The draft is kept under 3, the step's
        // own number, although the route still says 2.
        services.saveData = 1;
        awaitTask(screen->view()->saveForLater());
        QVERIFY(screen->view()->savedLater().isSet());
        QCOMPARE(screen->view()->savedLater().stepNo(screen->route()), 3);
        screen->view()->back();
        QTRY_COMPARE(_program->childRouteName(), iqPlaceOfInstallationStep2().routeName);
        // Back uses the draft's number: step 2 is opened with the qualification at 3, hence
        // read-only.
        QCOMPARE(valuesOf(router()->topRoute()),
                 (StepRouteValues{.qualificationID = 5, .isReadOnly = true, .isSavedDraft = true, .stepNo = 3}));
        // The previous step's load ends here, not in the next test.
        auto *previous = dynamic_cast<NoteScreen *>(router()->topPage());
        QVERIFY(previous);
        QTRY_VERIFY(previous->state() == StepScreen::State::Shown || previous->state() == StepScreen::State::Failed);
        QTRY_VERIFY(!_program->root()->layoutProvider()->showLoader());
    }

    // The load styles other than the load rule, on step 2.
    void loadStyles_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<StepRouteValues>("route");
        QTest::addColumn<bool>("hasBackup");
        QTest::addColumn<bool>("hasStepRecord");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("loadsSaved");
        QTest::addColumn<bool>("readOnly");
        using R = StepRouteValues;
        // The two routes used in the table. The editable one stands at step 2 itself, the
        // read-only one further on at 4.
        const R editable{.qualificationID = 5, .stepNo = 2};
        const R readOnly{.qualificationID = 5, .isReadOnly = true, .stepNo = 4};
        QTest::newRow("backup first: the backup of an editable step")
            << "backupFirst" << editable << true << true << "from backup" << false << false;
        // A backup is stored under the route's number, 4, so it would be there to find; the saved
        // record still has to win.
        QTest::newRow("backup first: read-only the saved record, never the backup")
            << "backupFirst" << readOnly << true << true << "saved" << true << true;
        QTest::newRow("backup first: without one the saved record")
            << "backupFirst" << editable << false << true << "saved" << true << false;
        // The load answers with a record of step 3 alone. By the plain load rule a missing step
        // record is an error; this style shows an empty form instead.
        QTest::newRow("backup first: the empty record where the answer has none")
            << "backupFirst" << editable << false << false << "" << true << false;
        QTest::newRow("empty where missing") << "emptyWhenMissing" << readOnly << false << false << "" << true << true;
        // "12/2" is the logbook identifier and the route's step number as handed to fillEmpty. The
        // server is not asked, although it has a record of the step.
        QTest::newRow("empty record filled") << "fillEmpty" << editable << false << true << "filled 12/2" << false
                                             << false;
        QTest::newRow("prefill editable") << "prefill" << editable << false << true << "prefilled for 42" << false
                                          << false;
        // The note "whole" stands at the top level of the qualification record and "saved" inside
        // the step record, so the text shows which of the two was given to the form.
        QTest::newRow("prefill read-only: the whole record") << "prefill" << readOnly << false << true << "whole"
                                                             << true << true;
    }

    void loadStyles()
    {
        QFETCH(QString, variant);
        QFETCH(StepRouteValues, route);
        QFETCH(bool, hasBackup);
        QFETCH(bool, hasStepRecord);
        QFETCH(QString, note);
        QFETCH(bool, loadsSaved);
        QFETCH(bool, readOnly);
        // The function runs inside useVariant(), before it returns, so capturing the variant's
        // name by reference is fine here.
        useVariant(2, [&variant](StepDescription &step) {
            if (variant == "backupFirst")
                step.options.load = StepLoadStyle::BackupFirst;
            else if (variant == "emptyWhenMissing")
                step.options.emptyWhenMissing = true;
            else if (variant == "prefill")
                step.options.load = StepLoadStyle::Prefill;
            step.fillEmpty = [](Json record, QString logBookID, StepRouteValues route) -> QCoro::Task<Json> {
                record["note"] = QStringLiteral("filled %1/%2").arg(logBookID).arg(route.stepNo).toStdString();
                co_return record;
            };
            // fillEmpty acts by being present, so it is taken away for the other variants. prefill
            // can stay in place, because the load style decides whether it is used.
            if (variant != "fillEmpty")
                step.fillEmpty = {};
            step.prefill = [](QString, QString userID) -> QCoro::Task<Json> {
                co_return Json{{"note", ("prefilled for " + userID).toStdString()}};
            };
        });
        // Without a step record the answer still has one for step 3, so the load works and just
        // the wanted key is missing.
        services.record = hasStepRecord ? storedRecord(2, {{"note", "saved"}}) : storedRecord(3, {{"note", "other"}});
        services.record["note"] = "whole";
        if (hasBackup)
            awaitTask(BackupDataManager::addBackupData(nullptr, "12", route.stepNo, 1002, {{"note", "from backup"}}));

        NoteScreen *screen = open(2, route);
        QVERIFY(screen);
        QCOMPARE(screen->state(), StepScreen::State::Shown);
        QCOMPARE(formOf(screen)->noteField->text(), note);
        QCOMPARE(services.calls.contains("loadOnline"), loadsSaved);
        QCOMPARE(screen->view()->isReadOnly(), readOnly);
        // The expected text already tells whether the backup was used, so no column of its own is
        // needed.
        QCOMPARE(screen->view()->isFromBackup(), note == QLatin1String("from backup"));
        QTRY_VERIFY(!_program->root()->layoutProvider()->showLoader());
    }

    // The form's read-only flag from the route: a step past which the
    // qualification stands loads its saved record and stays editable.
    void readOnlyFromTheRoute()
    {
        // In loadRule() the same kind of route, one step further on, makes the form read-only.
        // With this option the route's own flag decides, and that flag is not set here.
        useVariant(2, [](StepDescription &step) { step.options.readOnlyFromRoute = true; });
        services.record = storedRecord(2, {{"note", "saved"}});
        NoteScreen *screen = open(2, {.qualificationID = 5, .stepNo = 3});
        QVERIFY(screen && screen->view());
        QCOMPARE(formOf(screen)->noteField->text(), QStringLiteral("saved"));
        QVERIFY(!screen->view()->isReadOnly());
        QVERIFY(!formOf(screen)->noteField->lineEdit()->isReadOnly());
        // The footer follows the form and offers saving.
        QCOMPARE(kinds(screen->view()->footer()), (QList<int>{int(Button::Exit), int(Button::Back),
                                                              int(Button::SaveForLater), int(Button::SaveAndNext)}));
    }

    // The logbook identifier of the status record in place of the open logbook's.
    void logBookIDFromTheStatusRecord()
    {
        useVariant(2, [](StepDescription &step) { step.options.logBookIDSource = LogBookIDSource::StatusRecord; });
        // The open logbook stays 12; the status record gets 34, so the two sources can be told
        // apart.
        ProgressProvider *progress = _program->root()->progressProvider();
        progress->logBookStatusDetails.logBookID = QStringLiteral("34");
        // The offline load writes the identifier into services.calls, where it can be checked.
        ProgramUnderTest::store("isOffline", "true");
        services.record = storedRecord(2, {{"note", "saved"}});
        NoteScreen *screen = open(2, {.qualificationID = 5, .isReadOnly = true, .stepNo = 3});
        // Taken back before the first check, because a failing QVERIFY returns at once and the 34
        // would stay in the shared provider for later tests.
        progress->logBookStatusDetails.logBookID.reset();
        QVERIFY(screen && screen->view());
        QCOMPARE(screen->logBookID(), QStringLiteral("34"));
        QVERIFY(services.calls.contains("loadOffline:34"));
    }

    // How save and next shows a failed check; a form's own required answer counts as one.
    void checkStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("ownAnswerMissing");
        QTest::addColumn<bool>("snackBar");
        // Where the form's own answer is not missing, the note is left empty, so a validator fails
        // instead.
        QTest::newRow("fields: the messages only") << int(StepCheckStyle::Fields) << false << false;
        QTest::newRow("flags: the snack bar") << int(StepCheckStyle::Flags) << false << true;
        QTest::newRow("flags: the form's own answer") << int(StepCheckStyle::Flags) << true << true;
        QTest::newRow("pointer: the snack bar") << int(StepCheckStyle::Pointer) << false << true;
        QTest::newRow("pointer: the form's own answer") << int(StepCheckStyle::Pointer) << true << true;
    }

    void checkStyles()
    {
        QFETCH(int, style);
        QFETCH(bool, ownAnswerMissing);
        QFETCH(bool, snackBar);
        useVariant(2, [style](StepDescription &step) { step.options.checkStyle = StepCheckStyle(style); });
        // Must be set before saving, since the form reads it when it is asked for a missing
        // answer.
        noteFormOptions.requiresRemark = ownAnswerMissing;
        NoteScreen *screen = open(2, {.qualificationID = 5, .stepNo = 2});
        QVERIFY(screen && screen->view());
        if (ownAnswerMissing)  // the validators pass; only the form's own answer is missing
            QTest::keyClicks(formOf(screen)->noteField->lineEdit(), "a note");
        awaitTask(screen->view()->saveAndNext());
        QVERIFY(!services.calls.contains("saveOnline"));
        // The note shows an error exactly in the cases where it was left empty. Where it was
        // filled, the missing remark alone stops the save.
        QCOMPARE(formOf(screen)->noteField->errorText().isEmpty(), ownAnswerMissing);
        // Null is the expected result for the Fields style; the kind and the text are compared
        // when there is a message.
        SnackBar *bar = SnackBar::current(screen);
        QCOMPARE(bar != nullptr, snackBar);
        if (bar) {
            QCOMPARE(bar->kind(), SnackBar::Kind::Error);
            QCOMPARE(bar->text(), qtTrId("LBLPleaseprovideinputfortherequiredfields"));
        }
        // A refused check must not leave the loader up.
        QVERIFY(!_program->root()->layoutProvider()->showLoader());
    }

    void testDescriptionUnderTheHeader()
    {
        // These texts belong to the description, so a step shows them without any code in its
        // form.
        useVariant(2, [](StepDescription &step) {
            step.options.testTexts = StepTestTexts{"Check the level", "The bubble is centred"};
        });
        NoteScreen *screen = open(2, {.qualificationID = 5, .stepNo = 2});
        QVERIFY(screen && screen->view());
        // Both labels are found by object name, so renaming them in the view breaks this test.
        auto *description = screen->view()->findChild<QLabel *>("testDescription");
        auto *criterion = screen->view()->findChild<QLabel *>("acceptanceCriterion");
        QVERIFY(description && criterion);
        QCOMPARE(description->text(), QStringLiteral("Check the level"));
        QCOMPARE(criterion->text(), QStringLiteral("The bubble is centred"));
        // Above the form, not inside it.
        QVERIFY(!formOf(screen)->isAncestorOf(description));

        // A step without them shows none.
        variantStep = nullptr;
        // Step 3 would get its plain description even with the variant of step 2 in place; the
        // null above makes that independent of the variant.
        screen = open(3, {.qualificationID = 5, .stepNo = 3});
        QVERIFY(!screen->view()->findChild<QLabel *>("testDescription"));
    }

    // A form that takes over Next and Back, and a footer read-only over an editable form.
    void formTakesOverNextAndBack()
    {
        noteFormOptions.ownNext = true;
        NoteScreen *screen = open(2, {.qualificationID = 5, .stepNo = 2});
        QVERIFY(screen && screen->view());
        StepView *view = screen->view();
        // Changes the footer alone: it shows the read-only buttons while the view and the note
        // field stay editable.
        view->setFooterReadOnly(true);
        QCOMPARE(kinds(view->footer()), (QList<int>{int(Button::Back), int(Button::Next)}));
        QVERIFY(!view->isReadOnly());
        QVERIFY(!formOf(screen)->noteField->lineEdit()->isReadOnly());
        QTest::mouseClick(view->footer()->button(Button::Next)->textButton(), Qt::LeftButton);
        // Both clicks end in the form's list of moves, in order, and the route still shows step 2.
        QTest::mouseClick(view->footer()->button(Button::Back)->textButton(), Qt::LeftButton);
        QCOMPARE(noteFormOptions.moves, (QStringList{"next", "back"}));
        QCOMPARE(_program->childRouteName(), iqPlaceOfInstallationStep2().routeName);
        // The switch works in both directions; the editable buttons return without opening the
        // step again.
        view->setFooterReadOnly(false);
        QCOMPARE(kinds(view->footer()), (QList<int>{int(Button::Exit), int(Button::Back), int(Button::SaveForLater),
                                                    int(Button::SaveAndNext)}));
    }

    // A step's own method names and the form's own source label reach the error log.
    void ownLogLabels()
    {
        useVariant(2, [](StepDescription &step) {
            // viewSource replaces the source named for work done in the view. methods maps a name
            // the frame uses to the one that is to be logged.
            step.labels.viewSource = QStringLiteral("notewidgetfile");
            step.labels.methods = {{"_saveTQ2", "saveTQ2own"}, {"_getTQDetails", "getTQDetailsown"}};
        });
        // First a save that fails, then a load that fails, so the log holds one entry of each for
        // this test.
        services.failSaves = true;
        NoteScreen *screen = open(2, {.qualificationID = 5, .stepNo = 2});
        QVERIFY(screen && screen->view());
        QTest::keyClicks(formOf(screen)->noteField->lineEdit(), "fails");
        awaitTask(screen->view()->saveAndNext());
        services.failLoads = true;
        // Read-only and one step further on, so the saved record is requested and the load really
        // runs into the failure.
        open(2, {.qualificationID = 5, .isReadOnly = true, .stepNo = 3});
        // The log file is found by the current date and time and may hold older entries, so the
        // last occurrence of each name is looked up.
        QFile log(Errorlog::filePath(QDateTime::currentDateTime()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // Cuts out 300 characters before the name and 300 from its start on, enough to hold the
        // source that stands near it. The cut is passed as the message, so a failure shows the log
        // text.
        const QString save = text.mid(text.lastIndexOf(QStringLiteral("saveTQ2own")) - 300, 600);
        QVERIFY2(save.contains(QStringLiteral("notewidgetfile")), qPrintable(save));
        const QString load = text.mid(text.lastIndexOf(QStringLiteral("getTQDetailsown")) - 300, 600);
        // The load is logged under the step's own source, "notestep"; the changed viewSource
        // applies to the save.
        QVERIFY2(load.contains(QStringLiteral("notestep")), qPrintable(load));
        QTRY_VERIFY(!_program->root()->layoutProvider()->showLoader());
    }
};

// As the test class is declared in a .cpp with Q_OBJECT, its moc output is included right after
// this line.
TULVO_TEST_MAIN(tst_StepFrame)
#include "tst_StepFrame.moc"
