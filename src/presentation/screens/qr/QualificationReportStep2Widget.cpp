/*
 * Shows the qualification report, takes the reviewer's signature and the maintenance schedule, and
 * sends both. The constructor builds the overview grid and, for an open report, the acceptance;
 * signing it triggers buildSchedule(), while a complete report gets the schedule at once,
 * read-only. submit() runs firstFailing() and then _reviewLogBook(), which writes to the server
 * or, through _updateQROffline(), to the local record. A coroutine that needs the widget after a
 * wait checks a QPointer first, since the widget can be deleted in the meantime.
 */
#include "presentation/screens/qr/QualificationReportStep2Widget.h"


#include "domain/model/common/CommonValues.h"
#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/QualificationType.h"
#include "domain/model/qr/QualificationReportDetails.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/dashboard/LogbookEmailDialog.h"
#include "presentation/screens/dashboard/LogbookReportActions.h"
#include "presentation/screens/qr/QRSteps.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrLabel.h"
#include "repository/LogBookRepo.h"
#include "repository/QRRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/QRData.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/steps/StepRules.h"
#include "servicelayer/writes/QualificationWrites.h"

#include <QFrame>
#include <QVBoxLayout>

namespace qrreportwidget {

// A day count of the schedule: empty, or 999 and more, fails with its message.
FieldValidator dayCheck(std::function<bool()> isAsked, const char *tooLarge)
{
    // isAsked runs at each check, not when the box is built, so the rule follows the current
    // choice and a value that is not asked for passes with any text. When asked, "998" passes and
    // "999" fails; digits too long for toLongLong() leave isNumber false and fail as too large as
    // well.
    return [isAsked = std::move(isAsked), tooLarge](const QString &text) -> std::optional<TrText> {
        if (!isAsked())
            return std::nullopt;
        if (text.trimmed().isEmpty())
            return TrText("mq.LBLPleaseprovideinputforMaintenanceinterval");
        bool isNumber = false;
        const qint64 days = text.trimmed().toLongLong(&isNumber);
        if (!isNumber || days >= 999)
            return TrText(tooLarge);
        return std::nullopt;
    };
}

// Reads a day count for the schedule to be sent: " 30 " gives 30. A box that was not built, or a
// text that is no number, gives 0 instead of an error, as reporting bad input is the work of
// dayCheck().
qint64 daysOf(const TulvoFormTextBox *box)
{
    if (!box)
        return 0;
    bool isNumber = false;
    const qint64 days = box->text().trimmed().toLongLong(&isNumber);
    return isNumber ? days : 0;
}

// Gives an empty code for the report's own type, which openQualification() takes as nothing to
// open.
QString codeOfType(qint64 typeID)
{
    // The report itself is no qualification of its own here.
    return typeID == qualificationtype::id(QualificationType::QR) ? QString() : qualificationtype::code(typeID);
}

} // namespace qrreportwidget

const AcceptanceStep &QualificationReportStep2Widget::acceptanceStep()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // the acceptance form that receives it.
    static const AcceptanceStep step{.step = &qrQualificationReportStep2(),
                                     .createdBy = "oq.LBLCreatedandtestedby",
                                     .requestReview = "oq.LBLRequestreview",
                                     .reviewedBy = "dq.LBLReviewedandpassedby",
                                     .reviewerName = "oq.LBLReviewersname",
                                     .reviewedDate = "oq.LBLRevieweddate",
                                     .dialogTitle = "oq.LBLReviewerssignatureforqualificationteam",
                                     .successFirst = QStringLiteral("qr.LBLQualificationreportsuccess1"),
                                     .successSecond = QStringLiteral("qr.LBLQualificationreportsuccess2")};
    return step;
}

QualificationReportStep2Widget::QualificationReportStep2Widget(StepView *view, QualificationReportLoad load)
    : StepForm(view), _load(std::move(load))
{
    // A stored schedule missing values shows them empty.
    if (isComplete() && _load.schedule) {
        // Only the text is restored. _intervalIndex stays -1 on a complete report, which also
        // keeps the custom day box read-only in rebuildScheduleFields().
        _interval_text = _load.schedule->maintenanceInterval.value_or(QString());
        _isNotified = _load.schedule->isMQEmailNotificationRequired.value_or(false);
    }
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 10, 10, 10);
    _column->setSpacing(12);

    const QPointer<QualificationReportStep2Widget> self(this);
    DalmiDataGridParams::Options options;
    options.isQualificationReport = true;
    // Offline the report offers neither the PDF nor the e-mail.
    options.isDashboardOffline = _load.isOffline;
    // The row is ignored, as the PDF belongs to the whole logbook. The returned task is dropped: a
    // QCoro task runs on without its handle, and the method catches its own errors.
    options.rowGeneratePDFEvent = [self](GridRow &, int) {
        if (self)
            self->_getLogBookDocument(self->view()->logBookID());
    };
    options.sendEmailEvent = [self](GridRow &, int index) {
        if (!self || index < 0 || index >= int(self->_load.rows.size()))
            return;
        // A row without a logbook ID of its own falls back to the logbook on screen.
        const std::optional<qint64> id = self->_load.rows[std::size_t(index)].logBookID;
        self->_onClickEmailIcon(id ? QString::number(*id) : self->view()->logBookID());
    };
    // The grid gets the address of _load.rows, not a copy, and the callbacks index the same
    // vector, so the rows must not be replaced or reordered behind the grid.
    _grid = new DalmiDataGrid(
        {{"qr.LBLQualificationName"}, {"qr.LBLReviewedandpassed"}, {"LBLCreateddate"}, {"LBLStatus"}},
        {"qualificationName", "reviewedBy", "executedDate", "status"}, &_load.rows,
        [self](GridRow &, int index) {
            if (self && index >= 0 && index < int(self->_load.rows.size()))
                self->openQualification(self->_load.rows[std::size_t(index)]);
        },
        [](int, bool) {}, view->gridWidth(), options, this);
    _grid->setObjectName(QStringLiteral("statusOverview"));
    view->fitToForm(_grid);
    _column->addWidget(_grid, 0, Qt::AlignLeft);

    // An open report starts with the acceptance alone and waits for reviewerSigned before it shows
    // a schedule. On a complete one _acceptance stays null, which firstFailing() allows for.
    if (!isComplete()) {
        _acceptance = new AcceptanceStepForm(view, acceptanceStep());
        _acceptance->setObjectName(QStringLiteral("reportAcceptance"));
        _acceptance->presetReviewer(_load.prefilledReviewer);
        _column->addWidget(_acceptance);
        connect(_acceptance, &AcceptanceStepForm::reviewerSigned, this, [this] { buildSchedule(); });
    } else {
        buildSchedule();
    }
    // On a complete report the schedule is already in the column here, on an open one it comes
    // later; buildSchedule() therefore works out its position itself.
    _column->addStretch(1);
}

void QualificationReportStep2Widget::buildSchedule()
{
    // The section is built once. A repeated signal from the acceptance returns here, so a
    // frequency already chosen is not lost.
    if (_schedule)
        return;
    const bool readOnly = isComplete();
    _schedule = new QWidget(this);
    _schedule->setObjectName(QStringLiteral("maintenanceSchedule"));
    auto *section = new QVBoxLayout(_schedule);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(12);
    auto *divider = new QFrame(_schedule);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: rgba(43,43,43,40);"));
    section->addWidget(divider);
    section->addWidget(new TrLabel("qr.LBLSchedulemaintenancequalification", headerlabel2, _schedule));

    const QPointer<QualificationReportStep2Widget> self(this);
    // Option set 4: monthly, yearly, custom, not required.
    _interval = new TulvoRadioButton({.optionSet = 4,
                                      .value = _interval_text,
                                      .onChanged =
                                          [self](int index, const QString &) {
                                              if (self)
                                                  self->chooseInterval(index);
                                          },
                                      .labelText = "mq.LBLMaintenancefrequency",
                                      .isMandatory = true,
                                      .errorText = "mq.LBLPleaseprovideinputforMaintenanceinterval",
                                      .isReadOnly = readOnly},
                                     _schedule);
    _interval->setObjectName(QStringLiteral("maintenanceInterval"));
    section->addWidget(_interval);
    _scheduleFields = new QVBoxLayout;
    _scheduleFields->setSpacing(12);
    section->addLayout(_scheduleFields);
    // Needs _schedule as the parent and _scheduleFields as the layout, so both are set before this
    // call.
    rebuildScheduleFields();
    // Before the stretch (and, while open, after the acceptance).
    _column->insertWidget(_column->count() - (_column->itemAt(_column->count() - 1)->spacerItem() ? 1 : 0), _schedule);
}

void QualificationReportStep2Widget::rebuildScheduleFields()
{
    if (!_scheduleFields)
        return;
    const bool readOnly = isComplete();
    // The typed text is saved before the boxes are deleted. With "45" in the custom box, ticking
    // the notification rebuilds it with "45"; choosing monthly removes the box and its text, so
    // going back to custom starts empty.
    const QString customText = _customDays ? _customDays->text() : QString();
    const QString reminderText = _reminder ? _reminder->text() : QString();
    // Deleting at once works because the calls come from the radio button and the check box, which
    // stay; a box deleted inside its own handler would still be in use.
    delete _customDays;
    _customDays = nullptr;
    delete _reminder;
    _reminder = nullptr;
    const QPointer<QualificationReportStep2Widget> self(this);
    const auto isCustom = [self] { return self && self->_intervalIndex == 2; };

    // The text decides here, not the index, because a stored schedule brings only its text.
    if (ChoiceOption("mq.LBLCustom").matches(_interval_text)) {
        // Stored days are shown only on a complete report; an open one shows what was typed. A
        // schedule without a day count gives an empty box, not 0.
        const std::optional<qint64> stored = readOnly && _load.schedule ? _load.schedule->maintenanceIntervalDays
                                                                        : std::nullopt;
        _customDays = new TulvoFormTextBox({.labelText = "mq.LBLMaintenanceintervalindays",
                                            .hintText = "qr.LBLEntertheinterval",
                                            .initialValue = readOnly ? (stored ? QString::number(*stored) : QString())
                                                                     : customText,
                                            .validator = qrreportwidget::dayCheck(isCustom, "qr.LBLEntertheinterval"),
                                            .inputFormatters = InputFormat::digitsOnly(),
                                            .maxLines = 1,
                                            .isReadOnly = _intervalIndex != 2},
                                           _schedule);
        _customDays->setObjectName(QStringLiteral("maintenanceIntervalDays"));
        // Position 0 keeps the custom days above the notification, which is already in the layout
        // on later rebuilds. The reminder is appended and so comes below it.
        _scheduleFields->insertWidget(0, _customDays);
    }
    // Built once and kept: its own onChanged leads back into this method through
    // setNotification(), so deleting it here would destroy it in the middle of its handler.
    if (!_notification) {
        _notification = new TulvoCheckBox({.value = _isNotified,
                                           .onChanged =
                                               [self](bool before) {
                                                   // The check box reports its state before the click,
                                                   // so the new state is the opposite.
                                                   if (self)
                                                       self->setNotification(!before);
                                               },
                                           .labelText = "qr.LBLPromptmessage",
                                           .height = 20,
                                           .width = 500,
                                           .isReadOnly = readOnly},
                                          _schedule);
        _notification->setObjectName(QStringLiteral("isMQEmailNotificaitonRequired"));
        _scheduleFields->addWidget(_notification);
    }
    if (_isNotified) {
        const std::optional<qint64> stored = readOnly && _load.schedule ? _load.schedule->remindBefore : std::nullopt;
        const auto isAsked = [self] { return self && self->_isNotified; };
        _reminder = new TulvoFormTextBox({.labelText = "qr.LBLReminderoccursbefore",
                                          .hintText = "qr.LBLEnterthereminderdays",
                                          .initialValue = readOnly ? (stored ? QString::number(*stored) : QString())
                                                                   : reminderText,
                                          .validator = qrreportwidget::dayCheck(isAsked, "qr.ERRthreedigit"),
                                          .inputFormatters = InputFormat::digitsOnly(),
                                          .maxLines = 1,
                                          .isReadOnly = readOnly},
                                         _schedule);
        _reminder->setObjectName(QStringLiteral("remindBefore"));
        _scheduleFields->addWidget(_reminder);
    }
}

void QualificationReportStep2Widget::chooseInterval(int index)
{
    const QStringList texts = RadioFieldWithLabel::optionTexts(4);
    // Ignored before the section exists, on a complete report and for an index outside the option
    // set, which keeps texts.at(index) in range.
    if (!_interval || index < 0 || index >= texts.size() || isComplete())
        return;
    // Index and text change together and before the rebuild: the text makes the day box appear,
    // while index 2 makes it editable and checked and lets its days be sent.
    _intervalIndex = index;
    _interval_text = texts.at(index);
    _interval->setValue(_interval_text);
    // An error mark left by an earlier Submit goes as soon as a choice is made.
    _interval->setShowError(false);
    rebuildScheduleFields();
}

void QualificationReportStep2Widget::setNotification(bool on)
{
    if (isComplete() || on == _isNotified)
        return;
    _isNotified = on;
    rebuildScheduleFields();
}

void QualificationReportStep2Widget::openQualification(const OverallStatus &row)
{
    // A row without a type is looked up as 0.
    const QString code = qrreportwidget::codeOfType(row.qualificationTypeID.value_or(0));
    if (code.isEmpty())
        return;
    if (ProgressProvider *progress = ProgressProvider::current())
        progress->setFromQualificationReport(true, code);
}

QWidget *QualificationReportStep2Widget::firstFailing()
{
    // Checking goes on after a failure so that later marks are updated too; first keeps the
    // earliest control for pointAtError(). Null means the form may be sent.
    QWidget *first = nullptr;
    if (_acceptance && !_acceptance->isSigned())
        first = _acceptance->reviewedByLabel();
    // The frequency is asked for only after the signature, since the schedule does not exist
    // before it.
    if (_acceptance && _acceptance->isSigned() && _interval) {
        const bool missing = _interval_text.isEmpty();
        _interval->setShowError(missing);
        if (missing && !first)
            first = _interval;
    }
    if (_schedule) {
        QWidget *invalid = TulvoForm::validate(_schedule);
        if (invalid && !first)
            first = invalid;
    }
    return first;
}

void QualificationReportStep2Widget::logFailure(const QString &method)
{
    // The error text is not a parameter but comes from Errorlog::currentErrorText(), so the
    // callers run this inside their catch blocks.
    const StepLogLabels &labels = view()->step().labels;
    Errorlog::capture(labels.view, method, labels.formSource(), Errorlog::currentErrorText(), QString(), this);
}

QCoro::Task<> QualificationReportStep2Widget::submit()
{
    const QPointer<QualificationReportStep2Widget> self(this);
    try {
        // On a complete report Submit writes nothing and goes straight to handled().
        if (!isComplete()) {
            if (QWidget *failing = firstFailing())
                view()->pointAtError(failing);
            else
                co_await _reviewLogBook();
        }
    } catch (...) {
        if (self)
            self->logFailure(QStringLiteral("_save"));
    }
    // Sent after a failed check or a logged error too, so a listener must not read it as success.
    if (self)
        emit self->handled(QStringLiteral("_save"));
}

QCoro::Task<> QualificationReportStep2Widget::_reviewLogBook()
{
    const QPointer<QualificationReportStep2Widget> self(this);
    LoaderScope loader(this);
    // The ID and the signature are taken from the widget before the first co_await, as the widget
    // may be gone afterwards.
    const QString logBookID = view()->logBookID();
    const Reviewer signedBy = _acceptance->reviewer();
    // One time stamp serves as review date, execution date and, offline, created date, so the
    // three agree.
    const QString now = DateTimeHelper::toLongDateTimeForServer(QString());
    const QString language = co_await InterfaceLanguage::getCurrentLanguage();
    const QString userID =
        (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"))).value_or(QString());
    const bool offline = co_await StepFlow::isOffline();
    // One check covers the three waits above, because nothing between them touches the widget.
    if (!self)
        co_return;
    Json review{{"reviewer",
                 {{"reviewerFirstName", signedBy.reviewerFirstName.value_or(QString()).toStdString()},
                  {"reviewerLastName", signedBy.reviewerLastName.value_or(QString()).toStdString()},
                  {"reviewerCompanyName", ""},
                  {"reviewerDesignation", signedBy.reviewerDesignation.value_or(QString()).toStdString()},
                  {"reviewerIsAgreementSigned", signedBy.reviewerIsAgreementSigned.value_or(false)},
                  {"reviewerSignature", signedBy.signature.value_or(QString()).toStdString()},
                  {"reviewedDate", now.toStdString()}}},
                {"logBookID", logBookID.toStdString()},
                {"executor", {{"executedDate", now.toStdString()}, {"executorID", userID.toStdString()}}},
                {"qualificationName", qualificationtype::id(QualificationType::QR)},
                {"qualificationID", 0}};
    review["language"] = language.toStdString();
    // Days are sent only where they are asked for. Custom with "45" and a reminder of "7" gives 45
    // and 7; monthly without notification gives 0 and 0.
    Json maintenance{{"status", true},
                     {"logBookID", logBookID.toStdString()},
                     {"maintenanceInterval", _interval_text.toStdString()},
                     {"maintenanceIntervalDays", _intervalIndex == 2 ? qrreportwidget::daysOf(_customDays) : 0},
                     {"isMQEmailNotificaitonRequired", _isNotified},
                     {"remindBefore", _isNotified ? qrreportwidget::daysOf(_reminder) : 0},
                     {"language", language.toStdString()}};

    std::optional<TulvoResponse> result;
    if (offline) {
        // _updateQROffline() reads this entry as qint64, so the text ID is replaced by a number.
        // Anything else throws, and submit() logs it with nothing written.
        const Json id = StepRules::logBookIDValue(logBookID);
        if (!id.is_number_integer())
            throw std::runtime_error("the logbook identifier is not a number");
        maintenance["logBookID"] = id;
        result = co_await _updateQROffline(std::move(review), std::move(maintenance));
    } else {
        // The schedule goes only with a review the server took; after that a
        // new Submit sends the schedule alone.
        if (!_reviewTaken) {
            // Applied once by the server, whatever becomes of its answers (QualificationWrites).
            const TulvoResponse reviewed =
                co_await QualificationWrites::review(qualificationtype::id(QualificationType::QR), logBookID, 0, review);
            // Checked before _reviewTaken, a member, is written.
            if (!self)
                co_return;
            // An answer without data counts as not taken, so the next Submit sends the review
            // again.
            _reviewTaken = !reviewed.data.is_null();
        }
        // A test of its own, not an else, so the schedule follows in the same Submit. If only the
        // schedule fails, result stays empty while the flag stays set, and the next Submit starts
        // here.
        if (_reviewTaken) {
            const TulvoResponse scheduled = co_await QualificationWrites::saveSchedule(logBookID, maintenance);
            if (!scheduled.data.is_null())
                result = scheduled;
        }
    }
    loader.dismiss();
    if (!self)
        co_return;
    // Offline, result is also empty when the logbook holds no local report.
    if (result && !result->data.is_null()) {
        _proceedPopup();
        co_return;
    }
    // Not taken: the form stays as it is; Submit can be pressed again.
    errorlogSnackBar(this, true);
}

QCoro::Task<std::optional<TulvoResponse>> QualificationReportStep2Widget::_updateQROffline(Json review,
                                                                                         Json maintenance)
{
    // The view is used only before the first wait; after it the method works on its parameters and
    // locals, so it needs no QPointer. Errors other than LocalStoreError go on to submit().
    StoredQRView stored;
    try {
        stored = co_await QRData().getQRDetails(view()->logBookID());
    } catch (const LocalStoreError &) {
        stored = StoredQRView();  // the logbook holds no local report
    }
    if (!stored.data)
        co_return std::nullopt;
    QualificationReportDetails record = *stored.data;
    // Relies on the caller having replaced the text ID with a number.
    record.logBookID = maintenance["logBookID"].get<qint64>();
    record.scheduleMaintenance = MaintenanceIntervalData::fromJson(maintenance);
    Reviewer reviewer = Reviewer::fromJson(review["reviewer"]);
    reviewer.reviewerFullName = AcceptanceStepForm::fullName(reviewer.reviewerFirstName, reviewer.reviewerLastName);
    record.reviewer = reviewer;
    const QString executedDate = QString::fromStdString(review["executor"].value("executedDate", std::string()));
    record.createdDate = executedDate;
    Executor executor;
    executor.executedDate = executedDate;
    executor.executedBy = QString::fromStdString(review["executor"].value("executorID", std::string()));
    record.executor = executor;
    // The status is kept twice, as the text "3" and, where the step 1 part exists, as the number
    // 3; change both together.
    record.status = QStringLiteral("3");
    if (record.qualificationReportStep1)
        record.qualificationReportStep1->qualificationReportStatus = 3;
    co_return co_await QRData().updateQR(std::move(record), 2);
}

void QualificationReportStep2Widget::_proceedPopup()
{
    confirmationPopup(
        this,
        [] {
            // The provider is looked up when the callback runs and may be missing by then; the
            // callback holds nothing of the widget.
            if (ProgressProvider *progress = ProgressProvider::current())
                progress->reLoadStepper(true);
        },
        tulvoText(QStringLiteral("qr.LBLQualificationreportsuccess1")),
        {.isReloaderPopup = true, .textcontent2 = tulvoText(QStringLiteral("qr.LBLQualificationreportsuccess2"))});
}

QCoro::Task<> QualificationReportStep2Widget::_getLogBookDocument(QString logBookID)
{
    const QPointer<QualificationReportStep2Widget> self(this);
    try {
        co_await LogbookReportActions::downloadAndOpen(
            this, logBookID,
            LogbookReportActions::documentFileName(_load.serverStatus.logBookNumber.value_or(QString()),
                                                   _load.serverStatus.logBookVersion.value_or(QString())));
    } catch (...) {
        if (self)
            self->logFailure(QStringLiteral("_getLogBookDocument"));
    }
    if (self)
        emit self->handled(QStringLiteral("_getLogBookDocument"));
}

QCoro::Task<> QualificationReportStep2Widget::_onClickEmailIcon(QString logBookID)
{
    const QPointer<QualificationReportStep2Widget> self(this);
    try {
        LoaderScope loader(this);
        const std::optional<TulvoResponse> answer = co_await LogBookRepo().getCommonValues(logBookID);
        if (!self)
            co_return;
        // An answer without an object keeps the address from before, which may be one typed in an
        // earlier dialog.
        if (answer && answer->data.is_object())
            _emailAddress = CommonValues::fromJson(answer->data).companyEmailId.value_or(QString());
        loader.dismiss();
        auto *dialog = new LogbookEmailDialog(
            {.address = _emailAddress,
             .onChanged =
                 [self](const QString &text) {
                     if (self)
                         self->_emailAddress = text;
                 },
             .onDone =
                 [self, logBookID](const QString &address) {
                     if (self)
                         self->_sendEmail(logBookID, address);
                 }},
            this);
        // Kept so that _sendEmail() can close the dialog; the QPointer turns null once the dialog
        // is deleted.
        _emailDialog = dialog;
        // Cancelling deletes the dialog here. accept() does not emit rejected, so _sendEmail()
        // deletes it itself.
        connect(dialog, &QDialog::rejected, dialog, &QObject::deleteLater);
        // open() returns at once, so the handled() below tells that the dialog is up, not that a
        // mail was sent.
        dialog->open();
    } catch (...) {
        if (self)
            self->logFailure(QStringLiteral("_onClickEmailIcon"));
    }
    if (self)
        emit self->handled(QStringLiteral("_onClickEmailIcon"));
}

QCoro::Task<> QualificationReportStep2Widget::_sendEmail(QString logBookID, QString address)
{
    const QPointer<QualificationReportStep2Widget> self(this);
    _emailAddress = address;
    try {
        co_await LogbookReportActions::sendByEmail(this, _emailDialog, logBookID, address);
    } catch (...) {
        if (self)
            self->logFailure(QStringLiteral("_sendEmail"));
    }
    if (!self)
        co_return;
    // The dialog may have been cancelled and deleted while the mail was being sent.
    if (_emailDialog) {
        _emailDialog->accept();
        _emailDialog->deleteLater();
    }
    emit handled(QStringLiteral("_sendEmail"));
}
