/*
 * Collects the closing answers of a qualification together with the officer's and the reviewer's
 * signatures. prepareFinalReport first fetches the user and a default reviewer, and the
 * constructor then reads the record and builds the answers, the officer and the review in that
 * order. For a new report, requestReview opens the signature dialog, onReviewerSigned takes over
 * the result, checkBeforeSave tests the whole form and body writes it out. A read-only view shows
 * the saved executor and reviewer instead, and its answers change one by one through the bound
 * edit fields, guarded by checkBeforeEdit.
 */
#include "presentation/screens/common/FinalReportStepForm.h"

#include "domain/model/common/DateTimeHelper.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/screens/common/AcceptanceStepForm.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrLabel.h"
#include "repository/AuthLoginRepo.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/edit/EditDataManager.h"
#include "servicelayer/steps/StepRules.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace finalreport {

constexpr int assessmentOptions = 9;
constexpr int completionOptions = 2;
// The reviewed date of a draft: the review has not happened yet.
const char *const draftReviewedDate = "1753-01-01T00:00:00";

// The completion answers by option, in whichever language they were saved.
bool isWithReservations(const QString &answer)
{
    return ChoiceOption("LBLWithreservations").matches(answer);
}

// An empty or unknown answer is neither yes nor no, so completionChanges does not take it for a
// switch between answers.
bool isYesOrNo(const QString &answer)
{
    return ChoiceOption("LBLYes").matches(answer) || ChoiceOption("LBLNo").matches(answer);
}

TextStyle finalReportSectionStyle(const QWidget *context)
{
    return headerlabel2(context);
}

} // namespace finalreport

// The parameters are taken by value because the coroutine suspends several times and still needs
// them afterwards, when a caller's temporaries could be gone.
QCoro::Task<FinalReportPrepared> FinalReportStepForm::prepareFinalReport(QString logBookID, qint64 reviewerTypeID)
{
    FinalReportPrepared prepared;
    const bool offline = co_await StepFlow::isOffline();
    const QString userID = (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"))).value_or(QString());
    // The user who created and tested the IQ: what could be read, silently.
    try {
        // A failed lookup leaves prepared.user at its defaults, and the form still opens, with
        // whatever name and signature that gives.
        User answer;
        if (offline)
            answer = co_await LogBookData().getUserDetails(userID);
        else
            answer = co_await AuthLoginRepo().getLoggedInUserDetails(userID);
        if (answer.data)
            prepared.user = *answer.data;
    } catch (...) {
    }
    if (offline) {
        // Offline the reviewer comes from the logbook's stored common values; a missing reviewer
        // leaves the default one.
        const TulvoResponse stored = co_await LogBookData().getCommonValues(logBookID);
        if (stored.data.is_object()) {
            const CommonValues values = CommonValues::fromJson(stored.data);
            if (values.reviewer)
                prepared.defaultReviewer = *values.reviewer;
        }
    } else {
        // This has its own try block, apart from the user's, so that failing to get the reviewer
        // does not lose a user already found.
        try {
            const QString language = co_await InterfaceLanguage::getCurrentLanguage();
            Json request = Json::object();
            request["logBookID"] = logBookID.toStdString();
            request["language"] = language.toStdString();
            request["qualificationTypeID"] = reviewerTypeID;
            const TulvoResponse answer = co_await LogBookRepo().getQualificationReviewer(std::move(request));
            if (answer.data.is_object())
                prepared.defaultReviewer = Reviewer::fromJson(answer.data);
        } catch (...) {
        }
    }
    co_return prepared;
}

// readRecord has to run before the add methods, which take their starting values from the members
// it fills. The trailing stretch keeps the content at the top. While a new report is unsigned, the
// save button stays outlined; onReviewerSigned fills it.
FinalReportStepForm::FinalReportStepForm(StepView *view, const FinalReportPrepared &prepared,
                                         FinalReportFields fields)
    : StepForm(view), _names(std::move(fields)), _user(prepared.user)
{
    readRecord(prepared.defaultReviewer);
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 10, 10, 10);
    _column->setSpacing(14);
    // In form order: the answers and the details, the officer, the review.
    addAnswers();
    addOfficer();
    addReview();
    _column->addStretch(1);
    if (!view->isReadOnly())
        view->setSaveButtonOutlined(true);
}

void FinalReportStepForm::readRecord(const Reviewer &defaultReviewer)
{
    const Json &record = view()->record();
    _assessment = StepRules::fieldText(record, _names.assessmentKey);
    _completion = StepRules::fieldText(record, _names.completionKey);
    _details = StepRules::fieldText(record, _names.detailsKey);
    // The dialog proposes the default reviewer's names and designation; his
    // stored signature and agreement are his own to give again here.
    _reviewer = defaultReviewer;
    // Without these resets the default reviewer's stored signature could be shown and sent in the
    // body as if it had been given for this report.
    _reviewer.signature = QString();
    _reviewer.reviewerIsAgreementSigned = false;
    _reviewer.reviewedDate.reset();
    _reviewer.isSelected = false;
    _reviewer.isDefault = false;
    const auto executor = record.find("executor");
    if (executor != record.end() && executor->is_object())
        _executor = Executor::fromJson(*executor);
    // The saved reviewer is kept apart from _reviewer: the read-only block shows the saved one,
    // while the dialog and body work with the other.
    const auto reviewer = record.find("reviewer");
    if (reviewer != record.end() && reviewer->is_object())
        _savedReviewer = Reviewer::fromJson(*reviewer);
}

// The overall assessment, the completion and, with reservations, their details.
void FinalReportStepForm::addAnswers()
{
    const bool readOnly = view()->isReadOnly();
    // The entries hold references to the form's members, so the loop below can store each new
    // radio button in its own member through field. The array lives only during this method.
    struct Answer {
        TulvoRadioButton *&field;
        const QString &key;
        int optionSet;
        const QString &value;
        const char *label;
        const char *error;
        bool isVertical;
        void (FinalReportStepForm::*choose)(const QString &);
    };
    const Answer answers[] = {
        {_assessmentField, _names.assessmentKey, finalreport::assessmentOptions, _assessment, _names.assessmentLabel,
         _names.assessmentError, true, &FinalReportStepForm::chooseAssessment},
        {_completionField, _names.completionKey, finalreport::completionOptions, _completion, _names.completionLabel,
         "oq.LBLPleaseprovideinputwhetherqualificationiscompleted", false, &FinalReportStepForm::chooseCompletion},
    };
    for (const Answer &a : answers) {
        // The handler copies the member function pointer out of the entry, since the entry is gone
        // by the time the user picks an option.
        a.field = new TulvoRadioButton(
            {.optionSet = a.optionSet,
             .value = a.value,
             .onChanged = [this, choose = a.choose](int, const QString &text) { (this->*choose)(text); },
             .labelText = a.label,
             .isMandatory = true,
             .errorText = a.error,
             .isReadOnly = readOnly,
             .isVertical = a.isVertical},
            this);
        a.field->setObjectName(a.key);
        _column->addWidget(a.field);
    }
    // The fields can be bound only now that the loop has created them. newValue reads the member
    // when it is called, so it gives the choice of that moment and not the one at binding.
    view()->bindEditField(_assessmentField, {.key = _names.assessmentKey,
                                             .newValue = [this] { return _assessment; },
                                             .check = [this] { return checkBeforeEdit(); }});
    // Changing the completion can also change the details, so this field alone brings
    // dependentChanges. Its onEditing passes the edit state on to the details field, which has no
    // say of its own over its lock.
    view()->bindEditField(_completionField,
                          {.key = _names.completionKey,
                           .newValue = [this] { return _completion; },
                           .check = [this] { return checkBeforeEdit(); },
                           .dependentChanges = [this] { return completionChanges(); },
                           .onEditing =
                               [this](bool isEditing) {
                                   _completionEditing = isEditing;
                                   updateDetailsField();
                               }});

    _detailsField = new TulvoFormTextBox(
        {.isMandatory = true,
         .labelText = "oq.LBLDetailsofreservation",
         .hintText = "oq.LBLEnterthedetailsofreservation",
         .initialValue = _details,
         .validator = [this](const QString &text) -> std::optional<TrText> {
             // The completion is looked up at each validation. With the answer "yes" an empty text
             // passes, although the field is marked mandatory; with reservations the same empty
             // text fails.
             if (finalreport::isWithReservations(_completion) && text.isEmpty())
                 return TrText("oq.LBLPleaseprovideinputfordetailsofreservation");
             return std::nullopt;
         },
         .onChanged = [this](const QString &text) { _details = text; },
         .maxLines = readOnly ? std::nullopt : std::optional<int>(_names.detailsLines),
         .isReadOnly = readOnly,
         .maxWidth = QWIDGETSIZE_MAX},
        this);
    _detailsField->setObjectName(_names.detailsKey);
    _column->addWidget(_detailsField);
    view()->bindEditField(_detailsField, {.key = _names.detailsKey,
                                          .newValue = [this] { return _detailsField->text(); },
                                          .check = [this] { return checkBeforeEdit(); }});
    // Sets the first visibility and lock from the record's completion; it needs _detailsField, so
    // it follows its creation.
    updateDetailsField();
}

// Who created and tested the qualification: the executor of a completed one,
// else the user; his signature and the request for review beside it.
void FinalReportStepForm::addOfficer()
{
    const bool readOnly = view()->isReadOnly();
    _column->addWidget(new TrLabel("oq.LBLCreatedandtestedby", finalreport::finalReportSectionStyle, this));
    auto *officerRow = new QHBoxLayout;
    officerRow->setSpacing(20);
    // The officer's name even when he has no stored signature.
    const QString officer = readOnly ? AcceptanceStepForm::fullName(_executor.executorFirstName, _executor.executorLastName)
                                     : AcceptanceStepForm::fullName(_user.firstName, _user.lastName);
    // A name of nothing but spaces is passed on as an empty text.
    _officer = AcceptanceStepForm::valueField("LBLQualificationofficer",
                                              officer.trimmed().isEmpty() ? QString() : officer, this);
    _createdDate = AcceptanceStepForm::valueField(
        "LBLCreateddate",
        readOnly ? DateTimeHelper::toShortDateForUI(_executor.executedDate) : DateTimeHelper::toShortDateForUI(std::nullopt),
        this);
    officerRow->addWidget(_officer);
    officerRow->addWidget(_createdDate);
    officerRow->addStretch(1);
    _column->addLayout(officerRow);

    auto *signatureRow = new QGridLayout;
    signatureRow->setHorizontalSpacing(30);
    signatureRow->addWidget(new TulvoLabelText({.labelText = "LBLSignature"}, this), 0, 0);
    QLabel *officerSignature =
        AcceptanceStepForm::signatureImage(readOnly ? _executor.executorSignature : _user.signature, this);
    officerSignature->setObjectName(QStringLiteral("officerSignature"));
    signatureRow->addWidget(officerSignature, 1, 0);
    // In a read-only view the function stays empty, so the button is there but has no action to
    // call.
    std::function<void()> onRequest;
    if (!readOnly)
        onRequest = [this] { requestReview(); };
    _requestButton = new TulvoButton(TulvoButton::primary("oq.LBLRequestreview", onRequest, 180, 40), this);
    _requestButton->setObjectName(QStringLiteral("requestReviewButton"));
    signatureRow->addWidget(_requestButton, 1, 1, Qt::AlignBottom);
    // The empty third column takes the spare width, which keeps the signature and the button
    // together on the left.
    signatureRow->setColumnStretch(2, 1);
    _column->addLayout(signatureRow);
}

// The reviewer: a completed report shows who reviewed it; a new one asks for
// the review, whose block follows once the reviewer signed.
void FinalReportStepForm::addReview()
{
    // The label serves three ends: heading, the place after which buildReviewerBlock inserts its
    // block, and the widget pointed at when the signature is missing. It must be in the column
    // before the block is built.
    _reviewedByLabel = new TulvoLabelText({.isMandatory = true, .labelText = "dq.LBLReviewedandpassedby"}, this);
    _reviewedByLabel->setObjectName(QStringLiteral("reviewedByLabel"));
    _column->addWidget(_reviewedByLabel);
    if (view()->isReadOnly())
        buildReviewerBlock();
}

void FinalReportStepForm::updateDetailsField()
{
    const bool shown = finalreport::isWithReservations(_completion);
    _detailsField->setVisible(shown);
    // Edit mode: the completion's edit icon unlocks the details exactly while they are asked for.
    if (view()->isReadOnly())
        _detailsField->setReadOnly(!(_completionEditing && shown));
}

void FinalReportStepForm::chooseAssessment(const QString &text)
{
    _assessment = text;
    _assessmentField->setValue(text);
}

void FinalReportStepForm::chooseCompletion(const QString &text)
{
    // The member is set first because updateDetailsField, called at the end, decides from it.
    _completion = text;
    _completionField->setValue(text);
    if (!finalreport::isWithReservations(text)) {
        // Both the member and the visible text are emptied. Otherwise details typed before
        // switching to "yes" would stay in the hidden field and go out with the body.
        _details.clear();
        _detailsField->setText(QString());
    }
    updateDetailsField();
}

void FinalReportStepForm::buildReviewerBlock()
{
    // An existing block is left as it is; to show another reviewer the caller must first set the
    // pointer to null, as onReviewerSigned does.
    if (_reviewerBlock)
        return;
    const bool readOnly = view()->isReadOnly();
    const Reviewer &shown = readOnly ? _savedReviewer : _reviewer;
    _reviewerBlock = new QWidget(this);
    _reviewerBlock->setObjectName(QStringLiteral("reviewerBlock"));
    auto *block = new QVBoxLayout(_reviewerBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(12);
    auto *fields = new QHBoxLayout;
    fields->setSpacing(20);
    _reviewerName = AcceptanceStepForm::valueField(
        "oq.LBLReviewersname", AcceptanceStepForm::fullName(shown.reviewerFirstName, shown.reviewerLastName),
        _reviewerBlock);
    fields->addWidget(_reviewerName);
    fields->addWidget(AcceptanceStepForm::valueField(
        "oq.LBLRevieweddate",
        readOnly ? DateTimeHelper::toShortDateForUI(shown.reviewedDate) : DateTimeHelper::toShortDateForUI(std::nullopt),
        _reviewerBlock));
    fields->addStretch(1);
    block->addLayout(fields);
    block->addWidget(new TulvoLabelText({.labelText = "LBLSignature"}, _reviewerBlock));
    QLabel *signature = AcceptanceStepForm::signatureImage(shown.signature, _reviewerBlock);
    signature->setObjectName(QStringLiteral("reviewerSignature"));
    block->addWidget(signature);
    // The position is looked up, not fixed. In a new report the label is item 6, after three
    // answer fields, the section title and two rows, so the block goes in at 7, ahead of the
    // stretch. In a read-only view the stretch is added later and ends up below it.
    const int after = _column->indexOf(_reviewedByLabel) + 1;
    _column->insertWidget(after, _reviewerBlock);
}

void FinalReportStepForm::requestReview()
{
    // The dialog edits a copy: only its Submit hands a reviewer back.
    const QPointer<FinalReportStepForm> self(this);
    SignaturePadDialogBox::showModal(this, {.title = tulvoText(QStringLiteral("oq.LBLReviewerssignatureforqualificationteam")),
                                            .onCancel = [] {},
                                            .onSubmit =
                                                [self](Reviewer &signedBy) {
                                                    if (self)
                                                        self->onReviewerSigned(signedBy);
                                                },
                                            .reviewer = std::make_shared<Reviewer>(_reviewer)});
}

void FinalReportStepForm::onReviewerSigned(const Reviewer &reviewer)
{
    // The new reviewer must be stored before the block is rebuilt, as the block reads him from
    // here. A second request also starts from this signed version and no longer from the default
    // reviewer.
    _reviewer = reviewer;
    _isSigned = true;
    if (_reviewerBlock) {
        // deleteLater removes the old block only once control is back in the event loop, so it is
        // hidden at once to keep two blocks from showing. The pointer is cleared because
        // buildReviewerBlock would otherwise return without building.
        _reviewerBlock->hide();
        _reviewerBlock->deleteLater();
        _reviewerBlock = nullptr;
    }
    buildReviewerBlock();
    // Signed: the request turns outlined (it can be signed again) and Save and next filled.
    _requestButton->setLookOf(TulvoButton::secondary("oq.LBLRequestreview", {}));
    view()->setSaveButtonOutlined(false);
}

// Every check runs even after one has failed, so all the wrong fields show their errors together,
// while first keeps the topmost one in form order. With the completion empty and the details in
// order, for example, the view goes to the completion even if the signature is missing too.
bool FinalReportStepForm::checkBeforeSave()
{
    QWidget *first = nullptr;
    _assessmentField->setShowError(_assessment.isEmpty());
    if (_assessment.isEmpty())
        first = _assessmentField;
    _completionField->setShowError(_completion.isEmpty());
    if (_completion.isEmpty() && !first)
        first = _completionField;
    QWidget *invalid = TulvoForm::validate(this);
    if (invalid && !first)
        first = invalid;
    // The missing signature has no error text of its own; it is pointed at only once everything
    // above it is in order.
    if (!_isSigned && !first)
        first = _reviewedByLabel;
    if (!first)
        return true;
    view()->pointAtError(first);
    return false;
}

// An edit of a single field asks only for the form's validators. Unlike a save it demands no new
// signature, since the saved reviewer stands.
bool FinalReportStepForm::checkBeforeEdit()
{
    return TulvoForm::validate(this) == nullptr;
}

std::vector<EditedFieldTransaction> FinalReportStepForm::completionChanges() const
{
    const Json &record = view()->record();
    const QString oldAnswer = StepRules::fieldText(record, _names.completionKey);
    // The old answer comes from the record, the new one from the form. "Yes" to "with
    // reservations" gives two changes, the completion and the typed details; the way back gives
    // the completion and emptied details. "Yes" to "no" leaves the details alone and gives an
    // empty list.
    const bool toReservations = finalreport::isYesOrNo(oldAnswer) && finalreport::isWithReservations(_completion);
    const bool fromReservations = finalreport::isWithReservations(oldAnswer) && finalreport::isYesOrNo(_completion);
    if (!toReservations && !fromReservations)
        return {};
    // Leaving "with reservations" drops the details.
    return {EditDataManager::fieldChange(_names.completionKey, _completion, oldAnswer),
            EditDataManager::fieldChange(_names.detailsKey,
                                        fromReservations ? QString() : _detailsField->text(),
                                        StepRules::fieldText(record, _names.detailsKey))};
}

Json FinalReportStepForm::body(const StepBodyValues &values)
{
    // A report saved for later carries the fixed draft date; otherwise the moment of saving counts
    // as the time of the review.
    const std::string reviewedDate =
        values.isSavedForLater ? std::string(finalreport::draftReviewedDate) : values.now.toStdString();
    // Reviewer values that are not set go out as empty texts, and an unset agreement as false, so
    // the keys are there even when nobody has signed.
    const Json reviewer{{"reviewerFirstName", _reviewer.reviewerFirstName.value_or(QString()).toStdString()},
                        {"reviewerLastName", _reviewer.reviewerLastName.value_or(QString()).toStdString()},
                        {"reviewerDesignation", _reviewer.reviewerDesignation.value_or(QString()).toStdString()},
                        {"reviewerSignature", _reviewer.signature.value_or(QString()).toStdString()},
                        {"reviewedDate", reviewedDate},
                        {"reviewerIsAgreementSigned", _reviewer.reviewerIsAgreementSigned.value_or(false)},
                        {"language", values.language.toStdString()}};
    // The answers come from the members, which the handlers keep in step with the widgets. Of the
    // officer only the user ID is sent, without name or signature.
    return Json{{_names.assessmentKey.toStdString(), _assessment.toStdString()},
                {_names.completionKey.toStdString(), _completion.toStdString()},
                {_names.detailsKey.toStdString(), _details.toStdString()},
                {"qualificationCreatedDate", values.now.toStdString()},
                {"userID", values.userID.toStdString()},
                {"reviewer", reviewer}};
}
