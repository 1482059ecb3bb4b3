#include "presentation/screens/rq/RQFinalDecommissioningStep2Widget.h"

#include "presentation/common/TulvoIcon.h"
#include "presentation/form-controls/TulvoDatePicker.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/helpers/CommonHelper.h"
#include "presentation/helpers/DateTimeHelper.h"
#include "presentation/helpers/Errorlog.h"
#include "presentation/helpers/LogbookDateRules.h"
#include "presentation/helpers/StepRules.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/common/HalfAndHalfRow.h"
#include "presentation/screens/common/MetrologicalProtocolForm.h"
#include "presentation/screens/common/StepFlow.h"
#include "presentation/screens/common/StepView.h"
#include "repository/AuthLoginRepo.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QPointer>
#include <QVBoxLayout>

namespace rqstep2 {

const QString dateKey = QStringLiteral("dateOfFinalDecommissioning");
const QString answerKey = QStringLiteral("equipmentScrappedProperly");
const QString remarksKey = QStringLiteral("remarks");
constexpr int decommissioningDateLength = 10;

} // namespace rqstep2

QCoro::Task<QString> RQFinalDecommissioningStep2Widget::prepare(QString)
{
    const QString userID = (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"))).value_or(QString());
    User user;
    if (co_await StepFlow::isOffline())
        user = co_await LogBookData().getUserDetails(userID);
    else
        user = co_await AuthLoginRepo().getLoggedInUserDetails(userID);
    if (!user.data)
        co_return QString();
    co_return user.data->firstName.value_or(QString()) + QLatin1Char(' ') + user.data->lastName.value_or(QString());
}

std::optional<TrText> RQFinalDecommissioningStep2Widget::dateError(const QString &text)
{
    if (text.isEmpty())
        return TrText("rq.LBLPleaseprovideinputfordateoffinaldecommissioning");
    const std::optional<QString> failure = CommonHelper::dateValidation(text);
    if (failure && !failure->isEmpty())
        return TrText::plain(*failure);
    return std::nullopt;
}

QString RQFinalDecommissioningStep2Widget::shownDate(const Json &record)
{
    const auto date = record.is_object() ? record.find(rqstep2::dateKey.toStdString()) : record.end();
    if (!record.is_object() || date == record.end() || !date->is_string())
        return DateTimeHelper::now().date().toString(QString::fromLatin1(DateTimeHelper::screenFormat));
    return MetrologicalProtocolForm::screenDate(QString::fromStdString(date->get<std::string>()));
}

RQFinalDecommissioningStep2Widget::RQFinalDecommissioningStep2Widget(StepView *view, const QString &userFullName)
    : StepForm(view)
{
    const Json &record = view->record();
    const bool readOnly = view->isReadOnly();
    _answer = StepRules::fieldText(record, rqstep2::answerKey);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);

    const QPointer<RQFinalDecommissioningStep2Widget> self(this);
    _date = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "rq.LBLDateoffinaldecommissioning",
         .hintText = "LBLDatepattern",
         .initialValue = shownDate(record),
         .validator = &RQFinalDecommissioningStep2Widget::dateError,
         .inputFormatters = {QRegularExpression(QStringLiteral("[-0-9]?[0-9]*")), rqstep2::decommissioningDateLength},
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

    // Always the logged-in user; neither sent nor stored, never edited.
    _responsible = new TulvoFormTextBox({.isMandatory = true,
                                         .labelText = "rq.LBLResponsibleperson",
                                         .hintText = "rq.LBLEnterthenamewhoisresponsible",
                                         .initialValue = userFullName,
                                         .maxLines = 1,
                                         .isReadOnly = true,
                                         .isAlwaysReadOnly = true},
                                        this);
    _responsible->setObjectName(QStringLiteral("responsiblePerson"));

    _remarks = new TulvoFormTextBox({.labelText = "oq.LBLRemarks",
                                     .hintText = "oq.LBLEnteryourremarks",
                                     .initialValue = StepRules::fieldText(record, rqstep2::remarksKey),
                                     .maxLines = readOnly ? std::nullopt : std::optional<int>(6),
                                     .isReadOnly = readOnly,
                                     .maxWidth = QWIDGETSIZE_MAX},
                                    this);
    _remarks->setObjectName(rqstep2::remarksKey);
    view->bindEditField(_remarks, {.key = rqstep2::remarksKey,
                                   .newValue = [self] { return self ? self->_remarks->text() : QString(); },
                                   .check = [self] { return self && self->checkBeforeEdit(); }});

    addHalfAndHalfRow(column, _date, _answerField);
    addHalfAndHalfRow(column, _responsible, nullptr);
    column->addWidget(_remarks);
    column->addStretch(1);
}

void RQFinalDecommissioningStep2Widget::chooseAnswer(const QString &text)
{
    _answer = text;
    _answerField->setValue(text);
}

QWidget *RQFinalDecommissioningStep2Widget::missingAnswer()
{
    _isAnswerMissing = _answer.isEmpty();
    _answerField->setShowError(_isAnswerMissing);
    return _isAnswerMissing ? _answerField : nullptr;
}

bool RQFinalDecommissioningStep2Widget::checkBeforeEdit()
{
    return !TulvoForm::validate(this) && !_isAnswerMissing;
}

Json RQFinalDecommissioningStep2Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    body["userID"] = values.userID.toStdString();
    body[rqstep2::dateKey.toStdString()] = MetrologicalProtocolForm::serverDate(_date->text()).toStdString();
    body[rqstep2::answerKey.toStdString()] = _answer.toStdString();
    body[rqstep2::remarksKey.toStdString()] = values.remark(_remarks->text()).toStdString();
    return body;
}

void RQFinalDecommissioningStep2Widget::afterSaveAndNext(const TulvoResponse &)
{
    if (StackRouter *router = StackRouter::of(this))
        router->replace(RepairQualificationListRoute());
}

void RQFinalDecommissioningStep2Widget::openDatePicker()
{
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
