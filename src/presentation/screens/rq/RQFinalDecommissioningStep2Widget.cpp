/*
 * Collects the final decommissioning step of an RQ: a date, whether the equipment was scrapped
 * properly, the responsible person and remarks. prepare() comes first: it loads the user's name
 * and step 1's decommissioning answer, which the constructor takes to build the fields. The
 * constructor turns that answer into _isDateAsked, which decides whether body() sends the entered
 * date or the empty one. The scrapped answer is held in _answer, shared by the radio button, the
 * missing-answer check, the edit binding and body(), while the other values are read from their
 * fields when needed.
 */
#include "presentation/screens/rq/RQFinalDecommissioningStep2Widget.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/PersonName.h"
#include "presentation/form-controls/TulvoDatePicker.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/common/HalfAndHalfRow.h"
#include "presentation/screens/common/MetrologicalProtocolForm.h"
#include "presentation/screens/common/RemarksBox.h"
#include "servicelayer/steps/StepFlow.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/TulvoIcon.h"
#include "repository/AuthLoginRepo.h"
#include "repository/RQRepo.h"
#include "servicelayer/components/DateFieldCheck.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/RQData.h"
#include "servicelayer/logbook/LogbookDateRules.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/steps/StepRules.h"

#include <QPointer>
#include <QVBoxLayout>

namespace rqstep2 {

// These keys name the JSON fields both where the record is read and where body() writes them, so a
// changed key affects loading and saving together. The first three also identify the fields bound
// for editing.
const QString dateKey = QStringLiteral("dateOfFinalDecommissioning");
const QString answerKey = QStringLiteral("equipmentScrappedProperly");
const QString remarksKey = QStringLiteral("remarks");
const QString responsibleKey = QStringLiteral("responsiblePersonName");

} // namespace rqstep2

// Runs before the widget exists, because the constructor cannot wait for a load. The offline state
// is read once, so the user and the RQ come from the same side, local data or server, even if the
// connection changes in between.
QCoro::Task<RQDecommissioningPrepared> RQFinalDecommissioningStep2Widget::prepare(QString logBookID,
                                                                               StepRouteValues route)
{
    RQDecommissioningPrepared prepared;
    const QString userID = (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"))).value_or(QString());
    const bool offline = co_await StepFlow::isOffline();
    User user;
    if (offline)
        user = co_await LogBookData().getUserDetails(userID);
    else
        user = co_await AuthLoginRepo().getLoggedInUserDetails(userID);
    if (user.data)
        prepared.userFullName = PersonName::fullName(user.data->firstName, user.data->lastName);

    // Step 1 decides whether a decommissioning date belongs to this RQ.
    RQView rq;
    if (offline) {
        rq = co_await RQData().details(logBookID, route.qualificationID);
    } else {
        // The server is asked for step 1, although this is step 2, because the decommissioning
        // answer is stored there.
        Json request = Json::object();
        request["language"] = (co_await InterfaceLanguage::getCurrentLanguage()).toStdString();
        request["logBookID"] = logBookID.toStdString();
        request["repairQualificationID"] = route.qualificationID;
        request["stepNo"] = 1;
        rq = co_await RQRepo().getRQ(std::move(request));
    }
    // Each level can be absent, so all three are tested before the answer is read. If one is
    // missing, decommissioned keeps its initial value and asksDate() judges that.
    if (rq.data && rq.data->repairQualificationStep1 && rq.data->repairQualificationStep1->faultDetection)
        prepared.decommissioned =
            rq.data->repairQualificationStep1->faultDetection->equipmentDecommisioned.value_or(QString());
    co_return prepared;
}

// Works by exclusion: whatever YesNo does not recognise as No or N/A asks for the date, not just a
// recognised Yes.
bool RQFinalDecommissioningStep2Widget::asksDate(const QString &decommissioned)
{
    // Step 1's answer may have been saved in another language.
    return !YesNo::isNoOrNA(decommissioned);
}

// Gives the error to show, or nullopt when the text passes. It serves both the field's validator
// and openDatePicker(), so the calendar and the form agree on what a valid date is.
std::optional<TrText> RQFinalDecommissioningStep2Widget::dateError(const QString &text)
{
    if (text.isEmpty())
        return TrText("rq.LBLPleaseprovideinputfordateoffinaldecommissioning");
    const std::optional<QString> failure = DateFieldCheck::dateValidation(text);
    // A failure holding an empty text counts as passed, just like no failure at all. The message
    // is wrapped as plain text, whereas the one for an empty field is a translation key.
    if (failure && !failure->isEmpty())
        return TrText::plain(*failure);
    return std::nullopt;
}

// Turns the stored date into the screen format. When the record is no object, lacks the key or
// holds something other than a string there, today's date is the default, so a new step opens with
// the current day filled in.
QString RQFinalDecommissioningStep2Widget::shownDate(const Json &record)
{
    const auto date = record.is_object() ? record.find(rqstep2::dateKey.toStdString()) : record.end();
    if (!record.is_object() || date == record.end() || !date->is_string())
        return DateTimeHelper::now().date().toString(QString::fromLatin1(DateTimeHelper::screenFormat));
    return MetrologicalProtocolForm::screenDate(QString::fromStdString(date->get<std::string>()));
}

RQFinalDecommissioningStep2Widget::RQFinalDecommissioningStep2Widget(StepView *view,
                                                                     const RQDecommissioningPrepared &prepared)
    : StepForm(view), _isDateAsked(asksDate(prepared.decommissioned))
{
    const Json &record = view->record();
    const bool readOnly = view->isReadOnly();
    _answer = StepRules::fieldText(record, rqstep2::answerKey);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);

    // A record kept from before this rule still shows the date it holds.
    const bool holdsDate = !DateTimeHelper::isEmptyDate(StepRules::fieldText(record, rqstep2::dateKey));
    // Showing and asking are separate. With No in step 1 and a stored date, a read-only view gives
    // false || (true && true), so the date is visible; an editable one gives false || (false &&
    // true), so it stays hidden. Visibility and validation follow _isDateShown, body() follows
    // _isDateAsked.
    _isDateShown = _isDateAsked || (readOnly && holdsDate);

    // The callbacks below capture this guarded pointer, which turns null once the widget is
    // destroyed. A late call then does nothing, yields an empty value or, for the edit checks,
    // refuses.
    const QPointer<RQFinalDecommissioningStep2Widget> self(this);
    _date = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "rq.LBLDateoffinaldecommissioning",
         .hintText = "LBLDatepattern",
         .initialValue = _isDateShown ? shownDate(record) : QString(),
         .validator = [self](const QString &text) -> std::optional<TrText> {
             return self && self->_isDateShown ? dateError(text) : std::nullopt;
         },
         .inputFormatters = InputFormat::screenDate(),
         .maxLines = 1,
         .isReadOnly = readOnly,
         // Editable: the calendar is always there; read-only: while the date is edited.
         .suffixIcon = TulvoIcon::date,
         .onSuffixIconPressed =
             [self] {
                 if (self)
                     self->openDatePicker();
             },
         .isSuffixIconEnabled = true,
         .showSuffixIconWhileEditing = readOnly},
        this);
    _date->setObjectName(rqstep2::dateKey);
    _date->setVisible(_isDateShown);
    // The new value is read from the field when the callback runs, not when it is bound, so it
    // reflects what the user has typed by then.
    view->bindEditField(_date, {.key = rqstep2::dateKey,
                                .newValue = [self] {
                                    return self ? DateTimeHelper::toLongDateTimeForServer(self->_date->text())
                                                : QString();
                                },
                                .check = [self] { return self && self->checkBeforeEdit(); },
                                .historyOptions = {.isDatePickerField = true}});

    _answerField = new TulvoRadioButton({.optionSet = 0,
                                         .value = _answer,
                                         .onChanged = [this](int, const QString &text) { chooseAnswer(text); },
                                         .labelText = "rq.LBLEquipmentwasscrappedproperly",
                                         .isMandatory = true,
                                         .errorText = "rq.LBLPleaseprovideinputforEquipmentwasscrappedproperly",
                                         .isReadOnly = readOnly},
                                        this);
    _answerField->setObjectName(rqstep2::answerKey);
    view->bindEditField(_answerField, {.key = rqstep2::answerKey,
                                       .newValue = [self] { return self ? self->_answer : QString(); },
                                       .check = [self] { return self && self->checkBeforeEdit(); }});

    // The logged-in user while the step is filled in; read-only, the person
    // the record names. Never edited.
    const QString storedResponsible = StepRules::fieldText(record, rqstep2::responsibleKey);
    // A read-only record without a stored name falls back to the logged-in user's name. body()
    // sends this field's text, so the name shown is the name saved.
    _responsible = new TulvoFormTextBox({.isMandatory = true,
                                         .labelText = "rq.LBLResponsibleperson",
                                         .hintText = "rq.LBLEnterthenamewhoisresponsible",
                                         .initialValue = readOnly && !storedResponsible.isEmpty()
                                                             ? storedResponsible
                                                             : prepared.userFullName,
                                         .maxLines = 1,
                                         .isReadOnly = true,
                                         .isAlwaysReadOnly = true},
                                        this);
    _responsible->setObjectName(QStringLiteral("responsiblePerson"));

    _remarks = makeRemarksBox(view, this, {.key = rqstep2::remarksKey,
                                           .label = "oq.LBLRemarks",
                                           .hint = "oq.LBLEnteryourremarks",
                                           .check = [self] { return self && self->checkBeforeEdit(); }});

    // The date shares a row with the scrapped answer, and the responsible person has the second
    // row without a partner. The final stretch takes up spare height, keeping the fields at the
    // top.
    addHalfAndHalfRow(column, _date, _answerField);
    addHalfAndHalfRow(column, _responsible, nullptr);
    column->addWidget(_remarks);
    column->addStretch(1);
}

// Both copies of the answer are set: _answer is what gets checked and sent, the radio button is
// what the user sees.
void RQFinalDecommissioningStep2Widget::chooseAnswer(const QString &text)
{
    _answer = text;
    _answerField->setValue(text);
}

// Sets the flag and the field's error display together, so a later call with an answer present
// removes the error again. The result is the field at fault, or null when an answer is chosen.
QWidget *RQFinalDecommissioningStep2Widget::missingAnswer()
{
    _isAnswerMissing = _answer.isEmpty();
    _answerField->setShowError(_isAnswerMissing);
    return _isAnswerMissing ? _answerField : nullptr;
}

// Passes when the form validation reports nothing and the flag stored by missingAnswer() is clear.
// The flag is read after the validation, not worked out here from _answer.
bool RQFinalDecommissioningStep2Widget::checkBeforeEdit()
{
    return !TulvoForm::validate(this) && !_isAnswerMissing;
}

// Builds the whole step's data. If step 1 said No, the date sent is the empty server date even
// when the field holds some text, so a hidden or left-over date cannot reach the record.
Json RQFinalDecommissioningStep2Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    body["userID"] = values.userID.toStdString();
    // Equipment that stays in service has no decommissioning date: the
    // record's and the server's empty date, as an empty field sends it.
    body[rqstep2::dateKey.toStdString()] =
        (_isDateAsked ? MetrologicalProtocolForm::serverDate(_date->text())
                      : QString::fromLatin1(DateTimeHelper::emptyServerDate))
            .toStdString();
    body[rqstep2::answerKey.toStdString()] = _answer.toStdString();
    body[rqstep2::remarksKey.toStdString()] = values.remark(_remarks->text()).toStdString();
    body[rqstep2::responsibleKey.toStdString()] = _responsible->text().toStdString();
    return body;
}

// The step's route is replaced by the repair qualification list instead of being left beneath it.
// Without a router nothing happens, and the save's answer is not used.
void RQFinalDecommissioningStep2Widget::afterSaveAndNext(const TulvoResponse &)
{
    if (StackRouter *router = StackRouter::of(this))
        router->replace(RepairQualificationListRoute());
}

// Lets the user pick the date from a calendar and writes it into the field in the screen's short
// format. Closing the calendar without a choice leaves the text unchanged. Any exception is logged
// with the step's labels and goes no further than this method.
void RQFinalDecommissioningStep2Widget::openDatePicker()
{
    // Text that fails dateError() is passed on as empty, so the bounds are never worked out from
    // an invalid date.
    try {
        // 1 January 1940 to today, opening on the entered day when it passes.
        const DatePickerBounds bounds = LogbookDateRules::installationPicker(dateError(_date->text()) ? QString()
                                                                                                      : _date->text());
        const std::optional<QDate> picked = TulvoDatePicker::pick(this, bounds.initial, bounds.first, bounds.last);
        if (picked)
            _date->setText(DateTimeHelper::toShortDateForUIFromDatePicker(QDateTime(*picked, QTime(0, 0))));
    } catch (...) {
        Errorlog::capture(view()->step().labels.view, QStringLiteral("_failureDatePicker"),
                          view()->step().labels.formSource(), Errorlog::currentErrorText(), QString(), this);
    }
}
