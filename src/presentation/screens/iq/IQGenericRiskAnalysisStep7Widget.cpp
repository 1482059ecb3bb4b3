/*
 * Builds the form in which the user reads a risk analysis PDF, confirms it and enters the date it
 * was created. prepare() runs first and collects the author and the logbook's values, which the
 * constructor puts into locked boxes, or the recorded ones when the step is read-only. Reading
 * goes from the button through _openRiskAnalysis() to the viewer, whose tick calls confirmRead().
 * That sets _isRead, which checkBeforeSave() demands and which decides the look of the read
 * button. Dates are held on screen in the short form and pass through serverDate() on their way to
 * the server.
 */
#include "presentation/screens/iq/IQGenericRiskAnalysisStep7Widget.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/iq/InstallationQualificationStep7.h"
#include "presentation/dialogs/InformationPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/dialogs/TulvoPDFViewer.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoDatePicker.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/DateFieldCheck.h"
#include "servicelayer/components/HelpDocuments.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/logbook/LogbookDateRules.h"
#include "servicelayer/logbook/LogbookRequest.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/steps/StepRules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace iqstep7 {

constexpr int textMaxLength = 500;
// The property of the step's screen that marks the help notice as shown.
const char *const helpShownProperty = "iqStep7HelpShown";

// The returned validator keeps only the pointer, so errorKey has to outlive it; the callers here
// pass string literals. Only an empty text fails, a text of blanks passes.
FieldValidator requiredText(const char *errorKey)
{
    return [errorKey](const QString &text) -> std::optional<TrText> {
        if (text.isEmpty())
            return TrText(errorKey);
        return std::nullopt;
    };
}

// Required, a real "dd-MM-yyyy" date, not after today.
std::optional<TrText> createdDateError(const QString &text)
{
    if (text.isEmpty())
        return TrText("iq.LBLPleaseProvideInputForCreatedDate");
    // The result has three cases: no value means the text is no date in the right format, an empty
    // string means the date is fine, and other text is a finished message. Swapping the first two
    // would let malformed dates through.
    const std::optional<QString> checked = DateFieldCheck::dateValidation(text);
    if (!checked)
        return TrText("LBLInvalidDateFormat");
    if (checked->isEmpty())
        return std::nullopt;
    // The message is already worded for the user, so it is wrapped as plain text and not as a
    // translation key.
    return TrText::plain(*checked);
}

} // namespace iqstep7

// The ID is taken by value because the coroutine can outlive the caller's argument while it waits
// for the store.
QCoro::Task<IQRiskAnalysisPrefill> IQGenericRiskAnalysisStep7Widget::prepare(QString logBookID)
{
    IQRiskAnalysisPrefill prefill;
    const std::optional<QString> first = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appFirstName"));
    const std::optional<QString> last = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appLastName"));
    prefill.author = LogbookRequest::officerName(first, last);
    prefill.commonValues = co_await StepFlow::commonValues(std::move(logBookID));
    co_return prefill;
}

std::optional<QString> IQGenericRiskAnalysisStep7Widget::riskAnalysisAsset(const QString &language)
{
    // The language comes from the store: only the known codes may form a path.
    static const QStringList languages{"en", "de", "fr", "it", "es"};
    // For example "de" gives genericriskanalysis/iqstep7_riskanalysis_de.pdf, while "pt" gives no
    // value, which _openRiskAnalysis() turns into a logged error. A new language needs its code in
    // this list as well as its PDF.
    if (!languages.contains(language))
        return std::nullopt;
    return QStringLiteral("genericriskanalysis/iqstep7_riskanalysis_%1.pdf").arg(language);
}

QString IQGenericRiskAnalysisStep7Widget::shownDate(const std::optional<QString> &serverDate)
{
    // The server's empty date is a real date text, so it must be caught before the conversion, or
    // the box would show it as a day. A text that can't be converted also leaves the box empty.
    if (DateTimeHelper::isEmptyDate(serverDate))
        return QString();
    return DateTimeHelper::toShortDateForGrid(serverDate).value_or(QString());
}

// Both body() and the edit binding convert through here, so a save and a later edit send the date
// in the same form.
QString IQGenericRiskAnalysisStep7Widget::serverDate(const QString &screenDate)
{
    return DateTimeHelper::toServerDateOrEmpty(screenDate);
}

IQGenericRiskAnalysisStep7Widget::IQGenericRiskAnalysisStep7Widget(StepView *view,
                                                                   const IQRiskAnalysisPrefill &prefill)
    : StepForm(view)
{
    const InstallationQualificationStep7 record = view->recordAs<InstallationQualificationStep7>();
    // Read once here; it picks the source of the three locked texts and decides whether the date
    // can be typed.
    const bool readOnly = view->isReadOnly();
    // A read-only step shows what was recorded; an editable one the logbook's
    // current values and the logged-in user.
    const QString manufacturer = readOnly ? record.manufacturer.value_or(QString())
                                          : prefill.commonValues.manufacturer.value_or(QString());
    const QString model = readOnly ? record.model.value_or(QString())
                                   : prefill.commonValues.equipmentType.value_or(QString());
    const QString author = readOnly ? record.analysisByAuthor.value_or(QString()) : prefill.author;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(12);
    column->addLayout(grid);

    // Makes a box the user can't type in, in either mode: its text comes from the record or the
    // prefill alone. The validator still matters, because a logbook without a manufacturer or type
    // gives an empty text. The form is the parent and so owns the box.
    const auto fixedText = [this](const char *label, const char *hint, const char *error, const QString &value) {
        return new TulvoFormTextBox({.isMandatory = true,
                                     .labelText = label,
                                     .hintText = hint,
                                     .initialValue = value,
                                     .validator = iqstep7::requiredText(error),
                                     .inputFormatters = {.maxLength = iqstep7::textMaxLength},
                                     .maxLines = 1,
                                     .isReadOnly = true,
                                     .isAlwaysReadOnly = true},
                                    this);
    };
    // Created in form order: the validators run in it.
    _manufacturer = fixedText("iq.LBLEquipmentManufacturerName", "iq.LBLEnterTheEquipmentManufacturerName",
                              "iq.LBLPleaseProvideInputForEquipmentManufacturerName", manufacturer);
    _manufacturer->setObjectName(QStringLiteral("manufacturer"));
    grid->addWidget(_manufacturer, 0, 0);
    _model = fixedText("LogBook.LBLEquipmenttype", "LogBook.LBLEnterEquipmenttype",
                       "iq.LBLPleaseProvideInputForModelOrEquipmentType", model);
    _model->setObjectName(QStringLiteral("model"));
    grid->addWidget(_model, 0, 1);

    TulvoFormTextBox::Params date{
        .isMandatory = true,
        .labelText = "LBLCreateddate",
        .hintText = "LBLDatepattern",
        .initialValue = shownDate(record.analysisCreatedDate),
        .validator = iqstep7::createdDateError,
        .inputFormatters = InputFormat::screenDate(),
        .maxLines = 1,
        .isReadOnly = readOnly,
        .isSuffixIconEnabled = true,
        // Read-only, the calendar shows only while the date is edited.
        .showSuffixIconWhileEditing = readOnly,
    };
    if (!readOnly)
        date.suffixIcon = TulvoIcon::date;
    date.onSuffixIconPressed = [this] { _selectDatePicker(); };
    _createdDate = new TulvoFormTextBox(std::move(date), this);
    _createdDate->setObjectName(QStringLiteral("analysisCreatedDate"));
    grid->addWidget(_createdDate, 1, 0);
    _author = fixedText("iq.LBLAuthor", "iq.LBLEnterTheAuthorName", "iq.LBLPleaseProvideInputforAuthorName", author);
    _author->setObjectName(QStringLiteral("analysisByAuthor"));
    grid->addWidget(_author, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    _buttonRow = new QHBoxLayout;
    _buttonRow->addStretch(1);
    column->addLayout(_buttonRow);
    // Needs _buttonRow, to which it adds the button. The stretch put in before it keeps the button
    // at the right edge, also after each rebuild.
    rebuildReadButton();
    column->addStretch(1);

    // Copied into the closure below, since record is gone when the constructor returns. It is the
    // date as stored, not as shown, so that old and new value are both in the server's form.
    const QString storedDate = record.analysisCreatedDate.value_or(QString());
    view->bindEditField(_createdDate, {.key = QStringLiteral("analysisCreatedDate"),
                                       .newValue = [this] { return serverDate(_createdDate->text()); },
                                       .oldValue = [storedDate] { return storedDate; },
                                       .check = [this] { return checkBeforeEdit(); },
                                       .historyOptions = {.isDatePickerField = true}});

    // Outlined as long as the analysis is unconfirmed; confirmRead() fills it again.
    if (!readOnly)
        view->setSaveButtonOutlined(true);
    scheduleHelpNotice();
}

TulvoPDFViewer *IQGenericRiskAnalysisStep7Widget::viewer() const
{
    return _viewer.data();
}

// Leaves out read-only steps, saved drafts and steps opened from a backup. The mark is a property
// of the parent screen and not a member, because a member would be lost with each new form.
void IQGenericRiskAnalysisStep7Widget::scheduleHelpNotice()
{
    const StepView *v = view();
    if (v->isReadOnly() || v->route().isSavedDraft || v->isFromBackup())
        return;
    // Once per screen: a reload of the step makes a new form on the same screen.
    QWidget *screen = v->parentWidget();
    if (screen && screen->property(iqstep7::helpShownProperty).toBool())
        return;
    // Set before the timer fires, so that a second form made in the meantime doesn't queue a
    // second notice.
    if (screen)
        screen->setProperty(iqstep7::helpShownProperty, true);
    const QPointer<IQGenericRiskAnalysisStep7Widget> self(this);
    // Runs when control is back in the event loop, after the constructor has finished. With the
    // form as context the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [self] {
        if (self)
            informationPopup(self, helpInfoRichText(self), tulvoText(QStringLiteral("LBLHelpinfo")));
    });
}

void IQGenericRiskAnalysisStep7Widget::rebuildReadButton()
{
    // The style is chosen when the button is made, so a change of state needs a new one. Deleting
    // the old widget also takes it out of the row; on the first call the pointer is null and
    // nothing happens.
    delete _readButton;
    const QPointer<IQGenericRiskAnalysisStep7Widget> self(this);
    // Nobody awaits the task, so _openRiskAnalysis() has to deal with its own errors.
    const auto open = [self] {
        if (self)
            self->_openRiskAnalysis();
    };
    // Filled until the analysis is confirmed; outlined once it is, or when
    // there is nothing to confirm.
    const bool outlined = _isRead || view()->isReadOnly();
    TulvoButton::Params params = outlined ? TulvoButton::secondary("iq.LBLReadGenericRiskAnalysis", open, 260)
                                          : TulvoButton::primary("iq.LBLReadGenericRiskAnalysis", open, 260);
    _readButton = new TulvoButton(std::move(params), this);
    _readButton->setObjectName(QStringLiteral("readGenericRiskAnalysis"));
    _buttonRow->addWidget(_readButton);
}

QCoro::Task<> IQGenericRiskAnalysisStep7Widget::_openRiskAnalysis()
{
    // The form can be closed during either wait below, so self is checked before members are
    // touched again.
    const QPointer<IQGenericRiskAnalysisStep7Widget> self(this);
    try {
        const QString language = co_await InterfaceLanguage::getCurrentLanguage();
        const std::optional<QString> asset = riskAnalysisAsset(language);
        // Thrown so that an unknown language is logged in the same way as a failed read.
        if (!asset)
            throw std::invalid_argument("no generic risk analysis for the language \"" + language.toStdString() + "\"");
        QByteArray document = co_await HelpDocuments::readFileDataFromAsset(*asset);
        if (self)
            self->_document = std::move(document);
    } catch (...) {
        // The viewer opens with the document read before (none at first).
        if (self)
            Errorlog::capture(view()->step().labels.view, QStringLiteral("_openRiskAnalysis"),
                              view()->step().labels.formSource(), Errorlog::currentErrorText(), QString());
    }
    // Checked after the waits, not before: of two quick presses both may load the document, but
    // the second finds the first one's viewer and stops. The QPointer turns null when the viewer
    // is destroyed, which lets the next press open a new one.
    if (!self || _viewer)
        co_return;
    _viewer = TulvoPDFViewer::showModal(this, {.document = _document,
                                               // Read-only, the tick shows set.
                                               .isRead = _readTick || view()->isReadOnly(),
                                               .onRead =
                                                   [self](bool read) {
                                                       // Only a set tick counts. A call with false is
                                                       // ignored, so a confirmation is not taken back
                                                       // within this form.
                                                       if (self && read)
                                                           self->confirmRead();
                                                   },
                                               .isReadOnly = view()->isReadOnly()});
    _viewer->setObjectName(QStringLiteral("riskAnalysisViewer"));
}

void IQGenericRiskAnalysisStep7Widget::confirmRead()
{
    // The tick is what the next viewer opens with, so a user who looks again finds it set.
    // Repeated calls stop after this line and don't rebuild the button.
    _readTick = true;
    if (_isRead)
        return;
    _isRead = true;
    rebuildReadButton();
    view()->setSaveButtonOutlined(false);
}

void IQGenericRiskAnalysisStep7Widget::_selectDatePicker()
{
    try {
        // From 1 January 1940 to today, opening at the entered date when it is valid.
        const DatePickerBounds bounds = LogbookDateRules::installationPicker(_createdDate->text());
        const std::optional<QDate> picked = TulvoDatePicker::pick(this, bounds.initial, bounds.first, bounds.last);
        // Without a picked day the box keeps its text. The picker gives a bare day, so midnight is
        // added only to suit the conversion.
        if (picked)
            _createdDate->setText(DateTimeHelper::toShortDateForUIFromDatePicker(QDateTime(*picked, QTime(0, 0))));
    } catch (...) {
        Errorlog::capture(view()->step().labels.view, QStringLiteral("_selectDatePicker"),
                          view()->step().labels.formSource(), Errorlog::currentErrorText(), QString());
    }
}

bool IQGenericRiskAnalysisStep7Widget::checkBeforeSave()
{
    // A non-null result is a field that failed. The fields come first, so the user sees one
    // message at a time and is asked for the reading only once they are in order.
    if (TulvoForm::validate(this)) {
        errorSnackBar(this);
        return false;
    }
    if (!_isRead) {
        errorSnackBar(this, tulvoText(QStringLiteral("iq.ERRReadGenericRiskAnalysis")), true);
        return false;
    }
    return true;
}

// Doesn't ask for the reading confirmation, unlike checkBeforeSave(): _isRead starts as false in
// each new form and would block changes to a recorded step.
bool IQGenericRiskAnalysisStep7Widget::checkBeforeEdit()
{
    if (!TulvoForm::validate(this))
        return true;
    errorSnackBar(this, tulvoText(QStringLiteral("LBLErrorwhileChangingTheData")));
    return false;
}

Json IQGenericRiskAnalysisStep7Widget::body(const StepBodyValues &)
{
    // The user goes with the online request only (the step's save).
    Json body = Json::object();
    body["manufacturer"] = _manufacturer->text().toStdString();
    body["model"] = _model->text().toStdString();
    // A draft may lack a full date; serverDate() then gives the empty date, so the key is present
    // in each body.
    body["analysisCreatedDate"] = serverDate(_createdDate->text()).toStdString();
    body["analysisByAuthor"] = _author->text().toStdString();
    return body;
}
