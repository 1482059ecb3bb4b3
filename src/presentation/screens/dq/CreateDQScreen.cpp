/*
 * Shows the page from which a design qualification is started or skipped, and creates the record
 * for either choice. The logbook's identifier is read from the progress provider and refreshed
 * whenever that provider changes. The button and the skip link both lead to _createDQ(), which
 * writes through the server or the local store, then replaces the page with the first step or
 * shows a confirmation. As the page may vanish during an await, the coroutine keeps a guarded
 * pointer to it.
 */
#include "presentation/screens/dq/CreateDQScreen.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/dq/DQDetails.h"
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/routes/StepRouteTable.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/SvgPicture.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/DQData.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/writes/QualificationWrites.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString createDQScreenLabel = QStringLiteral("createdq screen");
const QString createDQSourceLabel = QStringLiteral("dqcreate");

TextStyle startTitleStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 16, 20), QFont::DemiBold), QColor::fromRgb(TulvoColors::darkGrey)};
}

TextStyle startTextStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 12, 14)), QColor::fromRgb(TulvoColors::darkGrey)};
}

// The answer's data as the text a route is built from ("null" when it has none).
QString dataText(const Json &data)
{
    // A string is taken as it is, since dump() would put quotes around it: the string "42" and the
    // number 42 both give 42.
    if (data.is_null())
        return QStringLiteral("null");
    if (data.is_string())
        return QString::fromStdString(data.get<std::string>());
    return QString::fromStdString(data.dump());
}

} // namespace

CreateDQScreen::CreateDQScreen(QWidget *parent) : TulvoWidget(parent)
{
    setObjectName(QStringLiteral("CreateDQRoute"));
    // A QWidget subclass needs this attribute to paint a background that comes from a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    // The selector matches the object name set above and keeps the rule from spreading to the
    // child widgets; the two must change together.
    setStyleSheet(QStringLiteral("#CreateDQRoute { background: #FFFFFF; border-top-left-radius: 20px; }"));

    auto *page = new QVBoxLayout(this);
    // With one part of stretch here and two at the end, the content sits a third of the way down
    // the free space.
    page->addStretch(1);
    auto *titleRow = new QHBoxLayout;
    titleRow->addStretch(1);
    auto *picture = new TulvoLabel(this);
    picture->setObjectName(QStringLiteral("designPicture"));
    picture->setPixmap(svgPicture(QStringLiteral(":/assets/images/factory/design.svg"), QSize(36, 36)));
    titleRow->addWidget(picture);
    titleRow->addSpacing(10);
    auto *title = new TrLabel("dq.LBLDQstartedpopup", startTitleStyle, this);
    title->setObjectName(QStringLiteral("startTitle"));
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    page->addLayout(titleRow);
    page->addSpacing(40);

    _text = new TrLabel("dq.LBLDQstartedpopuptext", startTextStyle, this);
    _text->setObjectName(QStringLiteral("startText"));
    _text->setWordWrap(true);
    _text->setAlignment(Qt::AlignJustify);
    page->addWidget(_text, 0, Qt::AlignHCenter);
    page->addSpacing(40);

    const QPointer<CreateDQScreen> self(this);
    _getStarted = new TulvoButton(TulvoButton::primary(
                                      "dq.LBLDQgetstarted",
                                      [self] {
                                          // The identifier is read at the moment of the press, so
                                          // a change of logbook after construction is respected.
                                          if (self)
                                              self->_createDQ(self->_logBookID, getStarted);
                                      },
                                      180, 45),
                                  this);
    _getStarted->setObjectName(QStringLiteral("getStartedButton"));
    page->addWidget(_getStarted, 0, Qt::AlignHCenter);
    page->addSpacing(20);

    _skip = new TrLabel("dq.LBLDQskipped", startTextStyle, this);
    _skip->setObjectName(QStringLiteral("skipLink"));
    QFont underlined = _skip->font();
    underlined.setUnderline(true);
    _skip->setFont(underlined);
    _skip->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so eventFilter() turns the mouse release into the skip
    // action.
    _skip->installEventFilter(this);
    page->addWidget(_skip, 0, Qt::AlignHCenter);
    page->addStretch(2);

    // The first read covers a logbook that is already open; the connection below covers later
    // changes.
    readLogBookID();
    if (ProgressProvider *progress = ProgressProvider::current())
        connect(progress, &ProgressProvider::changed, this, &CreateDQScreen::readLogBookID);
    // The home frame shows the qualification progress beside the page.
    QTimer::singleShot(0, this, [] {
        // Runs from the event loop once the constructor has returned; with the page as context the
        // call is dropped if the page is destroyed first.
        if (LayoutProvider *layout = LayoutProvider::current())
            layout->setQualificationProgress(true);
    });
}

void CreateDQScreen::readLogBookID()
{
    try {
        ProgressProvider *progress = ProgressProvider::current();
        // Without a provider or an open logbook the last known identifier stays in place; it is
        // not cleared.
        if (const std::optional<QString> id = progress ? progress->openLogBookID() : std::nullopt)
            _logBookID = *id;
    } catch (...) {
        Errorlog::capture(createDQScreenLabel, QStringLiteral("didChangeDependencies"), createDQSourceLabel,
                          Errorlog::currentErrorText(), QString(), this);
    }
}

// The explanation is half the window wide and as high as its wrapped lines.
void CreateDQScreen::fitText()
{
    // A window 1200 wide gives a text 600 wide. The height depends on that width as well as on the
    // font and the wording, so resizing, restyling and a language change each lead back here.
    const int width = int(Responsive::windowWidth(this) / 2);
    _text->setFixedWidth(width);
    _text->setFixedHeight(_text->heightForWidth(width));
}

void CreateDQScreen::restyle()
{
    fitText();
    TulvoWidget::restyle();
}

void CreateDQScreen::retranslate()
{
    // The label takes its new text in its own language-change event.
    QTimer::singleShot(0, this, &CreateDQScreen::fitText);
}

void CreateDQScreen::resizeEvent(QResizeEvent *event)
{
    TulvoWidget::resizeEvent(event);
    fitText();
}

bool CreateDQScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _skip && event->type() == QEvent::MouseButtonRelease) {
        _createDQ(_logBookID, skipped);
        // The release is consumed, so the label does not handle it as well.
        return true;
    }
    return TulvoWidget::eventFilter(watched, event);
}

// Creates the record, then takes one of two ways: a start opens step 1, a skip asks the user to
// confirm the move onwards. The identifier is passed by value because the coroutine outlives the
// call, and a reference to the page's member could dangle after an await. The button and the event
// filter discard the returned task, so failures are dealt with inside.
QCoro::Task<> CreateDQScreen::_createDQ(QString logBookID, qint64 status)
{
    const QPointer<CreateDQScreen> self(this);
    try {
        LoaderScope loader(this);
        const QString language = co_await InterfaceLanguage::getCurrentLanguage();
        // The flag is stored as text; a missing entry compares unequal and means online.
        const bool isOffline =
            co_await TulvoLocalStorage::readFromStore(QStringLiteral("isOffline")) == QStringLiteral("true");
        // Stays "0" when the offline creation returns no answer.
        QString createdID = QStringLiteral("0");
        // A skip that found the DQ started by an earlier start: the DQ opens as after a start.
        bool startedInstead = false;
        if (isOffline) {
            const std::optional<TulvoResponse> answer = co_await _createDQOffline(logBookID, status);
            if (answer)
                createdID = dataText(answer->data);
        } else {
            // One DQ, however the answers go (QualificationWrites).
            const QualificationWrites::DQCreation creation =
                co_await QualificationWrites::createDQ(logBookID, status, language);
            // Without the new DQ's identifier the server did not take it: nothing to open.
            if (creation.answer.data.is_null()) {
                // The loader is taken down before the message appears, and the page stays open so
                // that the user can try again.
                loader.dismiss();
                if (self) {
                    errorlogSnackBar(self, true);
                    emit self->createFinished();
                }
                co_return;
            }
            createdID = dataText(creation.answer.data);
            startedInstead = creation.startedInstead;
        }
        // Dismissed by hand because the scope object lives until the coroutine ends, which for a
        // skip is after the popup has been answered.
        loader.dismiss();
        if (!self)
            co_return;

        // The requested status alone does not decide: a skip (0) that met a DQ already started has
        // startedInstead set, so it gets the message and step 1, not the skip popup.
        if (status != skipped || startedInstead) {
            if (startedInstead)
                errorSnackBar(this, tulvoText(QStringLiteral("dq.LBLDesignqualificationstartedinstead")), true);
            bool ok = false;
            // "57" gives 57 with ok true; the text "null" cannot be converted, so ok is false and
            // the route below gets 0.
            const qint64 dqID = createdID.toLongLong(&ok);
            StackRouter *router = StackRouter::of(this);
            // Caught by the handler at the end of this method, which logs it and reports the
            // creation as finished.
            if (!router)
                throw std::logic_error("the start page is not shown by a router");
            // Emitted before the route is replaced, because the replacement may destroy this page
            // while the call is awaited.
            emit createFinished();
            const StepRouteValues firstStep{.qualificationID = ok ? dqID : 0, .isReadOnly = false,
                                            .isCompleted = false, .isSavedDraft = false, .stepNo = 1};
            co_await router->replace(stepRoute(QualificationType::DQ, 1, firstStep));
            co_return;
        }
        // Captures values and not the page, so it does not depend on the page's lifetime; the
        // provider is looked up when the user proceeds, as it may have changed by then.
        const auto onProceed = [isOffline, createdID] {
            ProgressProvider *progress = ProgressProvider::current();
            if (!progress)
                return;
            // Offline the stepper is told to reload; online the new identifier is entered in the
            // logbook details instead.
            if (isOffline) {
                progress->reLoadStepper(true);
                return;
            }
            // Deferred to the event loop, with the provider as context, so the call is dropped if
            // the provider is gone by then.
            QTimer::singleShot(0, progress, [progress, createdID] {
                progress->setLogBookDetails(QStringLiteral("dqID"), createdID);
            });
        };
        // Listeners are told before the popup opens and need not wait for the user's answer.
        emit createFinished();
        // Locals, not temporaries of the awaited call (CoroutineRules.h).
        ConfirmationOptions options;
        options.isReloaderPopup = true;
        options.textcontent2 = tulvoText(QStringLiteral("dq.LBLDesignqualificationskipped2"));
        const QString text = tulvoText(QStringLiteral("dq.LBLDesignqualificationskipped1"));
        co_await confirmationPopup(this, onProceed, text, options);
    } catch (...) {
        // The exception is not passed on. Logging and the signal both need the page, so they are
        // skipped when it no longer exists.
        if (self) {
            Errorlog::capture(createDQScreenLabel, QStringLiteral("_createDQ"), createDQSourceLabel, Errorlog::currentErrorText(),
                              QString(), self);
            emit self->createFinished();
        }
    }
}

// Builds the complete record on the device, including the user and the times, and hands it to the
// local store. Exceptions reach the handler in _createDQ().
QCoro::Task<std::optional<TulvoResponse>> CreateDQScreen::_createDQOffline(QString logBookID, qint64 status)
{
    const std::optional<QString> userID = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"));
    const std::optional<QString> language = co_await TulvoLocalStorage::readFromStore(QStringLiteral("language"));
    // Taken once, so the executed, created and modified dates of the record are identical.
    const QString now = DateTimeHelper::toLongDateTimeForServer(QString());
    bool ok = false;
    const qint64 id = logBookID.toLongLong(&ok);

    DQDetails record;
    record.designQualificationStatus = status;
    // An identifier that is not a number, the empty text included, leaves the field unset instead
    // of storing 0 as if it were a logbook.
    record.logBookID = ok ? std::optional<qint64>(id) : std::nullopt;
    record.designQualificationId = 0;
    record.language = language.value_or(QString());
    Executor executor;
    // The same user is entered as executor, creator and modifier; if none is stored, all three are
    // empty texts.
    executor.executedBy = userID.value_or(QString());
    executor.executedDate = now;
    record.executor = executor;
    record.createdBy = userID.value_or(QString());
    record.modifiedBy = userID.value_or(QString());
    record.createdDate = now;
    record.modifiedDate = now;
    // The record is moved because it is not used again here; the status goes along separately as
    // well as inside it.
    co_return co_await DQData().createDQ(std::move(record), status);
}
