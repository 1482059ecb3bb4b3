/*
 * Shows a logbook's qualification stages as a vertical stepper and opens the screen that belongs
 * to a stage. Provider changes arrive in dependencyChanged, which copies the shared values and
 * starts a reload, a jump from the report or a mode switch. A reload reads the status record from
 * the local store or the server, publishes it, turns it into stage states and navigates to the
 * current stage; a tap goes straight to opening its stage. The reads are coroutines and the column
 * may be deleted while one is suspended, so code after them checks a QPointer or uses locals.
 */
#include "presentation/screens/layouts/QualificationProgress.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoAvatar.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/routes/StepRegistry.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/session/SessionEnd.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/networking/APIException.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// The failure in flight is the server not being reached or not answering in
// time (not an answer of the server, such as an expired session).
bool progressFailureIsUnreachableServer()
{
    // Rethrows the exception being handled to sort it by type, so the function must be called from
    // inside a catch block; with no exception in flight, a bare throw ends the program.
    try {
        throw;
    } catch (const DataException &e) {
        // A lost or refused connection; a status the server answered (500) is not.
        return e.message() == QLatin1String("No Internet connection");
    } catch (const TimeoutException &) {
        return true;
    } catch (const NetworkException &) {
        return true;
    } catch (...) {
        // Anything else, such as a parse error or the missing language in reloadStatus, is not a
        // connection problem and leads to the login alert there.
        return false;
    }
}

const QString screenLabel = QStringLiteral("QualificationProgress");
const QString fileLabel = QStringLiteral("qualificationprogress");

// The stage the user last opened; shared by every column of the program.
int activeMark = QualificationProgress::LogBookStart;

// The reference points into the record passed in, so it must not outlive that record. The pointer
// from statusFor is dereferenced unchecked: the id has to be one the record knows.
const std::optional<QualificationStatus> &entryOf(const LogBookStatusDetails &record, QualificationType q)
{
    return *record.statusFor(qualificationtype::id(q));
}

// An empty optional equals neither number, so a missing status counts as not completed.
bool isCompletedStatus(const std::optional<qint64> &status)
{
    return status == 3 || status == 4;
}

// The code becomes part of a resource path: "en" gives ":/assets/images/factory/enlogo.svg".
// Callers pass "en" or a code that isSupportedLanguage has accepted.
QString languageFlag(const QString &code)
{
    return QStringLiteral(":/assets/images/factory/%1logo.svg").arg(code);
}

bool isSupportedLanguage(const std::optional<QString> &code)
{
    return code && Localisation::supportedLocales().contains(*code);
}

// The flag is stored as text. co_await binds tighter than ==, so the comparison is made on the
// value read, and anything but exactly "true" means online.
QCoro::Task<bool> readsOffline()
{
    co_return co_await TulvoLocalStorage::readFromStore(QStringLiteral("isOffline")) == QStringLiteral("true");
}

// The stage of the chain's last qualification (the report).
constexpr QualificationProgress::Stage lastChainStage =
    QualificationProgress::stageOf(qualificationtype::chain().back().type);

} // namespace

// Holds translation keys, not translated text, indexed by stage. The table is built once, on the
// first call, and placing each key through stageOf keeps titles and stages in step whatever the
// order of the entries.
const std::array<const char *, QualificationProgress::StageCount> &QualificationProgress::stageTitles()
{
    static const std::array<const char *, StageCount> titles = [] {
        std::array<const char *, StageCount> made{};
        made[LogBookStart] = "LogBook.LBLLogbookstart";
        for (const qualificationtype::Entry &kind : qualificationtype::all)
            made[std::size_t(stageOf(kind.type))] = kind.nameKey;
        return made;
    }();
    return titles;
}

QualificationProgress::QualificationProgress(QWidget *parent)
    : TulvoWidget(parent), _layout(LayoutProvider::current()), _progress(ProgressProvider::current())
{
    // The members are given a drawable state before any widget exists: the logbook start is open
    // for editing and the other stages are disabled, as in resetToEmpty.
    setObjectName(QStringLiteral("QualificationProgress"));
    _record.isOffLine = false;
    _states.fill(TulvoStepState::disabled);
    _states[LogBookStart] = TulvoStepState::editing;
    try {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);

        // The card under the logbook-start stage: number with the language
        // mark, company, instrument and the date the logbook was started.
        _card = new QWidget;
        _card->setObjectName(QStringLiteral("logBookCard"));
        auto *rows = new QVBoxLayout(_card);
        rows->setContentsMargins(0, 4, 4, 4);
        rows->setSpacing(6);
        // The order fixes the meaning of the card's rows, which updateCard and cardText address by
        // index: 0 number, 1 company, 2 instrument, 3 date. Changing it here means changing
        // updateCard too.
        const std::array<int, 4> icons{TulvoIcon::logbook, TulvoIcon::company, TulvoIcon::equipment, TulvoIcon::date};
        for (std::size_t i = 0; i < icons.size(); ++i) {
            auto *row = new QHBoxLayout;
            row->setSpacing(8);
            _cardIcons[i] = new TulvoLabel(TulvoIcon::glyph(icons[i]), _card);
            _cardIcons[i]->setFont(TulvoIcon::font(16));
            _cardIcons[i]->setAlignment(Qt::AlignTop);
            _cardIcons[i]->setStyleSheet(QStringLiteral("color: #2A58AD;"));
            _cardTexts[i] = new TulvoLabel(_card);
            _cardTexts[i]->setObjectName(QStringLiteral("cardText%1").arg(i));
            _cardTexts[i]->setFont(tulvoFont(12));
            _cardTexts[i]->setStyleSheet(QStringLiteral("color: #2B2B2B;"));
            _cardTexts[i]->setWordWrap(i == 1);
            // With the Ignored policy the text's own width does not count in the layout, so a long
            // company or instrument name cannot widen the column.
            _cardTexts[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            row->addWidget(_cardIcons[i]);
            row->addWidget(_cardTexts[i], 1);
            if (i == 0) {
                _markStack = new QStackedWidget(_card);
                _markStack->setObjectName(QStringLiteral("languageMark"));
                _markStack->setFixedSize(24, 24);
                // Page 0 stays blank; updateLanguageMark switches to it by index when there is no
                // language to show, so it has to be added first.
                _markStack->addWidget(new QWidget(_markStack));
                _sampleMark = new TulvoLabel(TulvoIcon::glyph(TulvoIcon::sample), _markStack);
                _sampleMark->setFont(TulvoIcon::font(22));
                _sampleMark->setStyleSheet(QStringLiteral("color: #2A58AD;"));
                _markStack->addWidget(_sampleMark);
                // The English flag is a starting value; updateLanguageMark sets the proper asset
                // before it brings this page to the front.
                _flagMark = new TulvoFlagCircleAvatar({.assetPath = languageFlag(QStringLiteral("en")), .diameter = 22},
                                                      _markStack);
                _markStack->addWidget(_flagMark);
                row->addWidget(_markStack);
            }
            rows->addLayout(row);
        }

        QList<TulvoStep> steps;
        for (int i = 0; i < StageCount; ++i)
            steps << TulvoStep{.title = stageTitles()[std::size_t(i)], .state = _states[std::size_t(i)],
                               .isActive = isActive(i)};
        steps[0].content = _card;
        // The stepper keeps the tap callback, so it captures a guarded pointer: a tap delivered
        // after the column is gone does nothing.
        QPointer<QualificationProgress> self(this);
        _stepper = new TulvoStepper({.steps = steps,
                                     .type = TulvoStepperType::vertical,
                                     .currentStep = 0,
                                     .onStepTapped =
                                         [self](const TulvoStep &, int index) {
                                             if (self)
                                                 self->onStageTapped(index);
                                         }},
                                    nullptr);
        // The nine stages and the card may be taller than a small window:
        // the column scrolls rather than squeezing the card.
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("progressScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
        scroll->setWidget(_stepper);
        column->addWidget(scroll, 1);

        if (_layout)
            connect(_layout, &LayoutProvider::changed, this, &QualificationProgress::dependencyChanged);
        if (_progress)
            connect(_progress, &ProgressProvider::changed, this, &QualificationProgress::dependencyChanged);
    } catch (...) {
        Errorlog::capture(screenLabel, QStringLiteral("initState"), fileLabel, Errorlog::currentErrorText(), QString(),
                          this);
    }
    // Runs once by hand because the providers signal only later changes; it takes over their
    // present values and causes the first drawing.
    dependencyChanged();
}

QualificationProgress::~QualificationProgress() = default;

// Compares with the file-wide mark rather than a member, so a newly built column shows the stage
// that was last opened in an earlier one.
bool QualificationProgress::isActive(int stage)
{
    return activeMark == stage;
}

int QualificationProgress::activeStage()
{
    return activeMark;
}

// Stores the mark without repainting. Callers follow it with redraw, directly or at the end of the
// reload.
void QualificationProgress::markActive(Stage stage)
{
    activeMark = stage;
}

QString QualificationProgress::cardText(int row) const
{
    return _cardTexts.at(std::size_t(row))->text();
}

// ---- shared state ------------------------------------------------------------

void QualificationProgress::dependencyChanged()
{
    // Copies the providers' values into members first, so that the decisions below work on one
    // consistent set. A provider that is absent leaves its members as they were.
    try {
        if (_layout) {
            _isFullScreen = _layout->isFullScreen();
            _isSampleLogbook = _layout->isSampleLogbook();
        }
        if (_progress) {
            _logBookDetails = _progress->logBookDetails();
            _reloadStepper = _progress->reloadStepper();
            _isFromQualificationReport = _progress->isFromQualificationReport();
            _isMQRQMode = _progress->isMQRQMode();
        }
        // A logbook is loaded only on request; the first run of a new column
        // only draws what it has.
        if (_reloadStepper || _isFromQualificationReport || !_initialised)
            manageQualificationStatus();
        // The comparison with the mode last applied keeps unrelated provider changes from running
        // the switch again. checkMQRQMode records the new mode before its first suspension, so a
        // change arriving during its read does not start a second one.
        if (_isMQRQMode != _appliedMQRQMode)
            checkMQRQMode();
    } catch (...) {
        Errorlog::capture(screenLabel, QStringLiteral("didChangeDependencies"), fileLabel,
                          Errorlog::currentErrorText(), QString(), this);
    }
}

QCoro::Task<> QualificationProgress::manageQualificationStatus()
{
    // Each co_await below returns to the event loop, where this widget may be deleted; the guarded
    // pointer is what tells the resumed code.
    QPointer<QualificationProgress> self(this);
    // Set before any suspension, so later provider changes come in here only for a reload or a
    // jump from the report.
    _initialised = true;
    // No details at all means nothing was handed over yet: the present state is drawn and kept.
    // Details without an id, further down, do clear the column.
    if (_logBookDetails.isEmpty()) {
        redraw();
        emit statusManaged();
        co_return;
    }
    _logBookID = _logBookDetails.value(QStringLiteral("logBookID"));
    if (_logBookID.isEmpty()) {
        resetToEmpty();
        emit statusManaged();
        co_return;
    }
    // A jump from the report wins over a reload and returns before that branch. Chain
    // qualifications open with a fresh status and recurring ones open their list; QR itself and
    // unknown codes open nothing.
    if (_isFromQualificationReport) {
        _isFromQualificationReport = false;
        const QString code = _progress ? _progress->reportQualification() : QString();
        try {
            const std::optional<QualificationType> kind = qualificationtype::fromCode(code);
            if (kind && qualificationtype::entry(*kind).inChain() && *kind != QualificationType::QR)
                co_await openQualification(*kind, true);
            else if (kind && qualificationtype::entry(*kind).isRecurring())
                openList(stageOf(*kind));
        } catch (...) {
            // The report's jump is dropped; the failure is only logged.
            Errorlog::capture(screenLabel, QStringLiteral("_manageQualificationStatus"), fileLabel,
                              Errorlog::currentErrorText(), QString());
        }
        if (!self)
            co_return;
        // Reached after a failed jump as well, so the request is withdrawn either way and the next
        // provider change does not repeat it.
        if (_progress)
            _progress->setFromQualificationReport(false, QString());
        emit statusManaged();
        co_return;
    }
    if (_reloadStepper) {
        _reloadStepper = false;
        // One reload per request: the request is withdrawn after this frame.
        const bool isNewRequest = !_reloadRequestUp;
        _reloadRequestUp = true;
        // Passing this as the context object drops the timer's call if the column is deleted
        // first, which makes the plain capture of this valid.
        QTimer::singleShot(0, this, [this] {
            _reloadRequestUp = false;
            if (_progress)
                _progress->reLoadStepper(false);
        });
        // The request stays up until the next frame, and every change of the
        // providers meanwhile arrives here again: one reload serves them all,
        // so that a late second reload cannot move the stage a tap opened since.
        // A request made after that one was withdrawn is a new one (a save or
        // a completion since): the status read in flight may predate it, so
        // it is read once more when that read ends.
        if (_isReloading) {
            // Example: a request starts a read and the timer withdraws it. A save then raises
            // another while the read is still running; _reloadRequestUp is false again, so it
            // counts as new and the loop below runs once more. A language change before the timer
            // fires finds the flag still up and adds nothing.
            if (isNewRequest)
                _reloadAgain = true;
            // No statusManaged here: the run that is already reading emits it when it is done.
            co_return;
        }
        _isReloading = true;
        try {
            do {
                // Cleared before the read, not after it, so a request that comes in during the
                // read survives until the loop's condition. That condition tests self first
                // because _reloadAgain is a member of a column that may be gone.
                _reloadAgain = false;
                co_await reloadStatus();
            } while (self && _reloadAgain);
        } catch (...) {
            // Without this release a failure would leave _isReloading set, and every later reload
            // request would be turned away above.
            if (self)
                _isReloading = false;
            throw;
        }
        if (!self)
            co_return;
        _isReloading = false;
    }
    redraw();
    emit statusManaged();
}

QCoro::Task<> QualificationProgress::reloadStatus()
{
    QPointer<QualificationProgress> self(this);
    // The mark goes back to the start before the read; setStepperStatus moves it on once the
    // current qualification is known. This is also why a needless second reload would undo a tap.
    markActive(LogBookStart);
    try {
        // The loader goes with the read, also when the column went meanwhile
        // (the user left for the dashboard).
        LoaderScope loader(this);
        const std::optional<LogBookStatusDetails> loaded = co_await loadStatusRecord();
        // Taken down before the record is applied, so that the loader does not stay over the
        // screen opened by setStepperStatus.
        loader.dismiss();
        if (!self)
            co_return;
        // A read without a record is not treated as a failure: the stages and the published record
        // stay as they are.
        if (loaded) {
            _record = *loaded;
            publishRecord();
            co_await setStepperStatus();
            if (!self)
                co_return;
            // Thrown after the stages were applied. It ends in the handler below, where it is no
            // connection failure and therefore brings up the alert that logs the user out.
            if (!_record.language)
                throw std::runtime_error("the logbook's status record has no language");
            // Only the five interface languages are switched to; any other
            // code leaves the interface as it is.
            if (isSupportedLanguage(_record.language))
                co_await Localisation::setCurrentLanguage(*_record.language);
        }
    } catch (...) {
        // An unreachable server is a communication error: the user stays logged in.
        const bool unreachable = progressFailureIsUnreachableServer();
        // An unreachable server gives a passing message, any other failure the alert. If the
        // column is gone, neither is shown.
        if (self && unreachable) {
            errorlogSnackBar(this, true);
        } else if (self) {
            showReloadFailure();
        }
    }
}

// Reads from the local store when offline and from the server otherwise. Both an absent answer and
// an answer without data come back as nullopt; exceptions pass through to the caller, which
// decides how to report them.
QCoro::Task<std::optional<LogBookStatusDetails>> QualificationProgress::loadStatusRecord()
{
    // Only locals after the first suspension: the column may be gone by then.
    const QString logBookID = _logBookID;
    std::optional<LogBookStatus> answer;
    const bool offline = co_await readsOffline();
    if (offline)
        answer = co_await LogBookData().getLogBookStatus(logBookID);
    else
        answer = co_await LogBookRepo().getLogBookStatus(logBookID);
    if (!answer || !answer->data)
        co_return std::nullopt;
    co_return answer->data;
}

// The alert whose button logs the user out.
void QualificationProgress::showReloadFailure()
{
    // The loader is dismissed before the alert opens, so that it cannot cover the alert's button.
    LoaderHook::dismiss(this);
    // The logout runs in the context of the window, not the column, because the column may be gone
    // by the time the button is pressed. The guarded pointer covers the window closing as well.
    QPointer<QWidget> context(window());
    confirmationPopup(
        this,
        [context] {
            if (context)
                onLogout(context);
        },
        tulvoText(QStringLiteral("LBLSomethingwentwrong")),
        {.isAlertPopup = true, .textcontent2 = tulvoText(QStringLiteral("LBLPleaseloginagain"))});
}

// Used when the details carry no logbook id. The record, the states and the shared mark are reset
// together, since a leftover of the former logbook in one of them would be drawn with the others.
void QualificationProgress::resetToEmpty()
{
    _record = LogBookStatusDetails();
    _record.isOffLine = false;
    _states.fill(TulvoStepState::disabled);
    _states[LogBookStart] = TulvoStepState::editing;
    markActive(LogBookStart);
    redraw();
}

void QualificationProgress::publishRecord()
{
    if (_progress)
        _progress->logBookStatusDetails = _record;
}

// ---- applying a status record --------------------------------------------------

QCoro::Task<> QualificationProgress::setStepperStatus()
{
    // Without an id the record describes no logbook, so neither states nor screen change.
    if (!_record.logBookID)
        co_return;
    if (_record.tulvoStatus == 0 || _record.tulvoStatus == 2)
        setState(LogBookStart, TulvoStepState::complete);
    // Has to run before the current qualification is handled, whose "editing" overrides what its
    // entry says. Example: with DQ at status 3 and IQ current, the entries complete the start and
    // DQ, then IQ is set to editing and opened.
    setStatesFromQualifications();

    const QString current = _record.currentQualification.value_or(QString());
    if (const auto qualification = chainQualificationFromCode(current)) {
        if (*qualification == QualificationType::DQ)
            setState(LogBookStart, TulvoStepState::complete);
        setState(stageOf(*qualification), TulvoStepState::editing);
        // No refresh: the record was read a moment ago, so its entry is current.
        co_await openQualification(*qualification, false);
        co_return;
    }
    markActive(LogBookStart);
    if (current == QStringLiteral("LogBook")) {
        // The recurring lists are opened for work unless the record says it is offline. A missing
        // isOffLine differs from true and so counts as online.
        if (_record.isOffLine != true)
            for (const qualificationtype::Entry &kind : qualificationtype::recurring())
                setState(stageOf(kind.type), TulvoStepState::editing);
        redraw();
        navigate(LogBookViewRoute({.logId = _record.logBookID}));
        co_return;
    }
    // With any other current qualification the logbook view opens under the id this column was
    // given. The drawing follows in manageQualificationStatus once the reload returns.
    navigate(LogBookViewRoute({.logId = _logBookID}));
}

// Covers the chain only; the recurring stages get their states from setStepperStatus.
void QualificationProgress::setStatesFromQualifications()
{
    for (const qualificationtype::Entry &kind : qualificationtype::chain())
        setStatesFromEntry(kind.type, entryOf(_record, kind.type));
}

void QualificationProgress::setStatesFromEntry(QualificationType qualification,
                                               const std::optional<QualificationStatus> &entry)
{
    // A stage without an entry or status keeps its present state. So does one with a number not
    // handled below, such as 2.
    if (!entry || !entry->status)
        return;
    const qint64 status = *entry->status;
    const Stage stage = stageOf(qualification);
    if (qualification == QualificationType::RC && isCompletedStatus(status) && entry->stepNo == 1)
        _isRCSkipped = true; // finished in its first step, without acceptance
    // DQ is handled apart because any of its known statuses also completes the logbook start, and
    // skipping it opens the next stage.
    if (qualification == QualificationType::DQ) {
        // A skipped DQ (status 0) hands on to the IQ.
        if (status == 0) {
            setState(LogBookStart, TulvoStepState::complete);
            setState(stage, TulvoStepState::error);
            setState(stageOf(QualificationType::IQ), TulvoStepState::editing);
        } else if (status == 1) {
            setState(LogBookStart, TulvoStepState::complete);
            setState(stage, TulvoStepState::editing);
        } else if (isCompletedStatus(status)) {
            setState(LogBookStart, TulvoStepState::complete);
            setState(stage, TulvoStepState::complete);
        }
        return;
    }
    if (status == 0)
        setState(stage, TulvoStepState::error);
    else if (status == 1)
        setState(stage, TulvoStepState::editing);
    else if (isCompletedStatus(status))
        setState(stage, TulvoStepState::complete);
}

// While a maintenance or repair list works offline only their two stages can
// be tapped; switching back restores the chain's stages from the server or
// the local store.
QCoro::Task<> QualificationProgress::checkMQRQMode()
{
    QPointer<QualificationProgress> self(this);
    _appliedMQRQMode = _isMQRQMode;
    if (_isMQRQMode) {
        // Runs from the start to the last chain stage. The recurring stages lie outside this range
        // and keep their states, which leaves them open to taps.
        for (Stage stage = LogBookStart; stage <= lastChainStage; ++stage)
            setState(stage, TulvoStepState::disabled);
        redraw();
        emit mqrqModeApplied(true);
        co_return;
    }
    try {
        const std::optional<LogBookStatusDetails> loaded = co_await loadStatusRecord();
        if (!self)
            co_return;
        if (loaded) {
            _record = *loaded;
            publishRecord();
        }
        // Also runs when the read brought no record: the states are then rebuilt from the record
        // already held.
        setStatesFromQualifications();
        redraw();
    } catch (...) {
        Errorlog::capture(screenLabel, QStringLiteral("_checkMQRQMode"), fileLabel, Errorlog::currentErrorText(),
                          QString());
    }
    // Emitted after a failed read too, so a listener waiting for the switch is not left hanging.
    if (self)
        emit mqrqModeApplied(false);
}

// ---- opening stages ------------------------------------------------------------

QCoro::Task<> QualificationProgress::onStageTapped(int stage)
{
    QPointer<QualificationProgress> self(this);
    try {
        // The logbook view needs an id, so before a record is loaded a tap on the start neither
        // moves the mark nor navigates.
        if (stage == LogBookStart) {
            if (_record.logBookID) {
                markActive(LogBookStart);
                redraw();
                navigate(LogBookViewRoute({.logId = _record.logBookID}));
            }
        } else if (stage > LogBookStart && stage < StageCount) {
            // The start takes stage 0, so stage n belongs to entry n - 1: stage 1 is all[0]. The
            // range check above keeps the index within the table.
            const qualificationtype::Entry &kind = qualificationtype::all.at(std::size_t(stage - 1));
            if (kind.inChain())
                co_await openQualification(kind.type, true);
            else
                openList(stage);
        }
    } catch (...) {
        // self.data() is null if the column was deleted during the read, so the log call never
        // receives a dangling pointer.
        Errorlog::capture(screenLabel, QStringLiteral("_onStepTappedInt"), fileLabel, Errorlog::currentErrorText(),
                          QString(), self.data());
    }
    if (self)
        emit stageTapHandled(stage);
}

QCoro::Task<> QualificationProgress::openQualification(QualificationType qualification, bool refresh)
{
    QPointer<QualificationProgress> self(this);
    const Stage stage = stageOf(qualification);
    // Marked and drawn before the read, so the tapped stage is highlighted at once, however long
    // the answer takes.
    markActive(stage);
    redraw();

    QualificationOpening opening{.qualification = qualification,
                                 .entry = entryOf(_record, qualification),
                                 .isRCSkipped = _isRCSkipped};
    // Taps and jumps from the report ask for a fresh status; the opening that ends a reload does
    // not.
    if (refresh) {
        // Copied to locals because they are used after the first suspension, when the members may
        // no longer exist.
        const QString logBookID = _logBookID;
        const qint64 type = qualificationtype::id(qualification);
        std::optional<TulvoResponse> answer;
        const bool offline = co_await readsOffline();
        if (offline)
            answer = co_await LogBookData().getQualificationStatus(logBookID, type);
        else
            answer = co_await LogBookRepo().getQualificationStatus(logBookID, QString::number(type));
        // From here on members are touched again, so the column must still exist.
        if (!self)
            co_return;
        if (answer && !answer->data.is_null()) {
            // Both callers that ask for a refresh catch this and log it; the stage stays marked
            // but no screen opens.
            if (!answer->data.is_object())
                throw std::runtime_error("the qualification's status is not a JSON object: " + answer->data.dump());
            opening.freshEntry = QualificationStatus::fromJson(answer->data);
            // The record takes the fresh values, unless the read restarts the
            // qualification (step 0), which leaves the record as it was.
            std::optional<QualificationStatus> &entry = *_record.statusFor(qualificationtype::id(qualification));
            // Example: the record has IQ at step 3 and the fresh status says step 0. The record
            // keeps step 3, while the opening carries the fresh entry. For DQ the same answer is
            // copied into the record. A missing step number is not 0 and counts as no restart.
            const bool restarts = qualification != QualificationType::DQ && opening.freshEntry->stepNo == 0;
            // If the record has no entry for this qualification, none is created; the fresh values
            // then travel only in the opening.
            if (entry && !restarts) {
                copyFreshStatus(*entry, *opening.freshEntry);
                publishRecord();
            }
        }
    }
    opening.recordLogBookID = _record.logBookID;
    // Asked after the read on purpose: the user may have tapped another stage meanwhile, and the
    // choice of route is told so.
    opening.isStillActive = isActive(stage);
    if (const std::optional<PageRouteInfo> route = qualificationStepRoute(opening))
        navigate(*route);
}

// Expects a stage after the start, since it looks up entry stage - 1. A kind without a list route
// is marked and drawn, but nothing opens.
void QualificationProgress::openList(Stage stage)
{
    markActive(stage);
    redraw();
    const QualificationSteps &kind = describedQualification(qualificationtype::all.at(std::size_t(stage - 1)).type);
    if (kind.listRoute)
        navigate(kind.listRoute());
}

void QualificationProgress::navigate(const PageRouteInfo &route)
{
    // A navigator that has been set takes precedence and replaces the search for the home screen.
    if (_navigator) {
        _navigator(route);
        return;
    }
    // Climbs the parent chain to the nearest HomeScreen, whose work area shows the route. The
    // column must therefore sit somewhere inside one; otherwise the call has no effect.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *home = qobject_cast<HomeScreen *>(w)) {
            home->replaceChild(route);
            return;
        }
    }
}

// ---- drawing ---------------------------------------------------------------------

void QualificationProgress::redraw()
{
    // Builds the whole step list anew from the states and the shared mark, so it may be called
    // after any change. A failure is logged here and does not reach the callers.
    try {
        QList<TulvoStep> steps;
        for (int i = 0; i < StageCount; ++i)
            steps << TulvoStep{.title = stageTitles()[std::size_t(i)], .state = _states[std::size_t(i)],
                               .isActive = isActive(i)};
        // The steps are new objects, so the card has to be attached again at each drawing.
        steps[0].content = _card;
        updateCard();
        _stepper->setSteps(steps);
        _stepper->setCurrentStep(0);
        // The card is shown only once the logbook has a start date; after resetToEmpty it is
        // hidden.
        _stepper->setShowFirstStepContent(_record.executedDate.has_value());
    } catch (...) {
        Errorlog::capture(screenLabel, QStringLiteral("_getWidget"), fileLabel, Errorlog::currentErrorText(),
                          QString());
    }
}

// Missing values become empty text, which clears what a former logbook left in the card.
void QualificationProgress::updateCard()
{
    _cardTexts[0]->setText(_record.logBookNumber.value_or(QString()));
    const QString company = _record.companyName.value_or(QString());
    _cardTexts[1]->setText(company);
    setPlainToolTip(_cardTexts[1], company);
    // Limits the wrapped company name to two lines plus 2 pixels: a line spacing of 15 gives 32.
    // The tooltip holds the full name for when it is cut.
    _cardTexts[1]->setMaximumHeight(_cardTexts[1]->fontMetrics().lineSpacing() * 2 + 2);
    _cardTexts[2]->setText(_record.equipmentName.value_or(QString()));
    const QString executed = _record.executedDate.value_or(QString());
    // An empty date is kept away from the conversion and leaves the row blank.
    _cardTexts[3]->setText(executed.isEmpty() ? QString() : DateTimeHelper::toShortDateForUI(executed));
    updateLanguageMark();
}

// The mark beside the logbook number; while a logbook is open the interface
// follows its language (the sample logbook is always shown in English).
void QualificationProgress::updateLanguageMark()
{
    // Stays empty when neither branch finds a language, and the interface is then left alone. The
    // comparison at the end matters because this runs with each drawing: a language already shown
    // is not set again.
    QString language;
    // Tested before the record's language, so a sample logbook recorded in another language still
    // gets the sample mark and English.
    if (_isSampleLogbook) {
        language = QStringLiteral("en");
        _markKind = QStringLiteral("sample");
        _markStack->setCurrentWidget(_sampleMark);
    } else if (isSupportedLanguage(_record.language)) {
        language = *_record.language;
        _markKind = language;
        _flagMark->setAssetPath(languageFlag(language));
        _markStack->setCurrentWidget(_flagMark);
    } else {
        _markKind.clear();
        // Shows the blank page added first in the constructor; the stack keeps its fixed size, so
        // the number beside it does not shift.
        _markStack->setCurrentIndex(0);
    }
    // The stored language is written by the reload; a drawing only switches
    // when the interface shows another language.
    if (!language.isEmpty() && Localisation::instance().currentLocale() != language)
        Localisation::setCurrentLanguage(language);
}
