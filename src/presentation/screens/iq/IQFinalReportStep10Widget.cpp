#include "presentation/screens/iq/IQFinalReportStep10Widget.h"

#include "presentation/common/SignaturePadDialogBox.h"
#include "presentation/common/SnackBar.h"
#include "presentation/common/TrLabel.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/helpers/CommonHelper.h"
#include "presentation/helpers/DateTimeHelper.h"
#include "presentation/helpers/StepRules.h"
#include "presentation/localisation/Localisation.h"
#include "presentation/screens/common/AcceptanceStepForm.h"
#include "presentation/screens/common/StepView.h"
#include "repository/AuthLoginRepo.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace iqstep10 {

constexpr int assessmentOptions = 9;
constexpr int completionOptions = 2;
constexpr qint64 designQualificationType = 1001;
// The reviewed date of a draft: the review has not happened yet.
const char *const draftReviewedDate = "1753-01-01T00:00:00";

QString withReservations()
{
    return tulvoText(QStringLiteral("LBLWithreservations"));
}

bool isYesOrNo(const QString &answer)
{
    return !answer.isEmpty()
           && (answer == tulvoText(QStringLiteral("LBLYes")) || answer == tulvoText(QStringLiteral("LBLNo")));
}

EditedFieldTransaction finalReportChange(const QString &key, const QString &newValue, const QString &oldValue)
{
    EditedFieldTransaction t;
    t.fieldKey = key;
    t.newValue = newValue.toStdString();
    t.oldValue = oldValue.toStdString();
    t.comments = QString();
    t.modifiedDate = DateTimeHelper::toLongDateTimeForServer(QString());
    t.hasDependentFields = false;
    return t;
}

TextStyle finalReportSectionStyle(const QWidget *context)
{
    return headerlabel2(context);
}

} // namespace iqstep10

QCoro::Task<IQFinalReportPrepared> IQFinalReportStep10Widget::prepare(QString logBookID)
{
    IQFinalReportPrepared prepared;
    const bool offline = co_await StepFlow::isOffline();
    const QString userID = (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"))).value_or(QString());
    // The user who created and tested the IQ: what could be read, silently.
    try {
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
        const TulvoResponse stored = co_await LogBookData().getCommonValues(logBookID);
        if (stored.data.is_object()) {
            const CommonValues values = CommonValues::fromJson(stored.data);
            if (values.reviewer)
                prepared.defaultReviewer = *values.reviewer;
        }
    } else {
        try {
            const QString language = co_await CommonHelper::getCurrentLanguage();
            Json request = Json::object();
            request["logBookID"] = logBookID.toStdString();
            request["language"] = language.toStdString();
            request["qualificationTypeID"] = iqstep10::designQualificationType;
            const TulvoResponse answer = co_await LogBookRepo().getQualificationReviewer(std::move(request));
            if (answer.data.is_object())
                prepared.defaultReviewer = Reviewer::fromJson(answer.data);
        } catch (...) {
        }
    }
    co_return prepared;
}

IQFinalReportStep10Widget::IQFinalReportStep10Widget(StepView *view, const IQFinalReportPrepared &prepared)
    : StepForm(view), _user(prepared.user)
{
    const Json &record = view->record();
    const bool readOnly = view->isReadOnly();
    _assessment = StepRules::fieldText(record, QStringLiteral("assessmentOfIQ"));
    _completion = StepRules::fieldText(record, QStringLiteral("qualificationCompleted"));
    _details = StepRules::fieldText(record, QStringLiteral("reservationDetails"));
    // The dialog proposes the default reviewer's names and designation; his
    // stored signature and agreement are his own to give again here.
    _reviewer = prepared.defaultReviewer;
    _reviewer.signature = QString();
    _reviewer.reviewerIsAgreementSigned = false;
    _reviewer.reviewedDate.reset();
    _reviewer.isSelected = false;
    _reviewer.isDefault = false;
    const auto executor = record.find("executor");
    if (executor != record.end() && executor->is_object())
        _executor = Executor::fromJson(*executor);
    const auto reviewer = record.find("reviewer");
    if (reviewer != record.end() && reviewer->is_object())
        _savedReviewer = Reviewer::fromJson(*reviewer);

    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 10, 10, 10);
    _column->setSpacing(14);

    _assessmentField = new TulvoRadioButton({.optionSet = iqstep10::assessmentOptions,
                                             .value = _assessment,
                                             .onChanged = [this](int, const QString &text) { chooseAssessment(text); },
                                             .labelText = "iq.LBLAssessmentOfIQ",
                                             .isMandatory = true,
                                             .errorText = "iq.LBLPleaseprovideinputforassessmentofIQ",
                                             .isReadOnly = readOnly,
                                             .isVertical = true},
                                            this);
    _assessmentField->setObjectName(QStringLiteral("assessmentOfIQ"));
    _column->addWidget(_assessmentField);
    view->bindEditField(_assessmentField, {.key = QStringLiteral("assessmentOfIQ"),
                                           .newValue = [this] { return _assessment; },
                                           .check = [this] { return checkBeforeEdit(); }});

    _completionField = new TulvoRadioButton({.optionSet = iqstep10::completionOptions,
                                             .value = _completion,
                                             .onChanged = [this](int, const QString &text) { chooseCompletion(text); },
                                             .labelText = "iq.LBLWasinstallationqualificationcompletedsuccessfully",
                                             .isMandatory = true,
                                             .errorText = "oq.LBLPleaseprovideinputwhetherqualificationiscompleted",
                                             .isReadOnly = readOnly},
                                            this);
    _completionField->setObjectName(QStringLiteral("qualificationCompleted"));
    _column->addWidget(_completionField);
    view->bindEditField(_completionField,
                        {.key = QStringLiteral("qualificationCompleted"),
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
             if (_completion == iqstep10::withReservations() && text.isEmpty())
                 return TrText("oq.LBLPleaseprovideinputfordetailsofreservation");
             return std::nullopt;
         },
         .onChanged = [this](const QString &text) { _details = text; },
         .maxLines = readOnly ? std::nullopt : std::optional<int>(3),
         .isReadOnly = readOnly,
         .maxWidth = QWIDGETSIZE_MAX},
        this);
    _detailsField->setObjectName(QStringLiteral("reservationDetails"));
    _column->addWidget(_detailsField);
    view->bindEditField(_detailsField, {.key = QStringLiteral("reservationDetails"),
                                        .newValue = [this] { return _detailsField->text(); },
                                        .check = [this] { return checkBeforeEdit(); }});
    updateDetailsField();

    _column->addWidget(new TrLabel("oq.LBLCreatedandtestedby", iqstep10::finalReportSectionStyle, this));
    auto *officerRow = new QHBoxLayout;
    officerRow->setSpacing(20);
    // The officer's name even when he has no stored signature.
    const QString officer = readOnly ? AcceptanceStepForm::fullName(_executor.executorFirstName, _executor.executorLastName)
                                     : AcceptanceStepForm::fullName(_user.firstName, _user.lastName);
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
    std::function<void()> onRequest;
    if (!readOnly)
        onRequest = [this] { requestReview(); };
    _requestButton = new TulvoButton(TulvoButton::primary("oq.LBLRequestreview", onRequest, 180, 40), this);
    _requestButton->setObjectName(QStringLiteral("requestReviewButton"));
    signatureRow->addWidget(_requestButton, 1, 1, Qt::AlignBottom);
    signatureRow->setColumnStretch(2, 1);
    _column->addLayout(signatureRow);

    _reviewedByLabel = new TulvoLabelText({.isMandatory = true, .labelText = "dq.LBLReviewedandpassedby"}, this);
    _reviewedByLabel->setObjectName(QStringLiteral("reviewedByLabel"));
    _column->addWidget(_reviewedByLabel);
    if (readOnly)
        buildReviewerBlock();
    _column->addStretch(1);
    if (!readOnly)
        view->setSaveButtonOutlined(true);
}

void IQFinalReportStep10Widget::updateDetailsField()
{
    const bool shown = _completion == iqstep10::withReservations();
    _detailsField->setVisible(shown);
    // Edit mode: the completion's edit icon unlocks the details exactly while they are asked for.
    if (view()->isReadOnly())
        _detailsField->setReadOnly(!(_completionEditing && shown));
}

void IQFinalReportStep10Widget::chooseAssessment(const QString &text)
{
    _assessment = text;
    _assessmentField->setValue(text);
}

void IQFinalReportStep10Widget::chooseCompletion(const QString &text)
{
    _completion = text;
    _completionField->setValue(text);
    if (text != iqstep10::withReservations()) {
        _details.clear();
        _detailsField->setText(QString());
    }
    updateDetailsField();
}

void IQFinalReportStep10Widget::buildReviewerBlock()
{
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
    const int after = _column->indexOf(_reviewedByLabel) + 1;
    _column->insertWidget(after, _reviewerBlock);
}

void IQFinalReportStep10Widget::requestReview()
{
    // The dialog edits a copy: only its Submit hands a reviewer back.
    const QPointer<IQFinalReportStep10Widget> self(this);
    SignaturePadDialogBox::showModal(this, {.title = tulvoText(QStringLiteral("oq.LBLReviewerssignatureforqualificationteam")),
                                            .onCancel = [] {},
                                            .onSubmit =
                                                [self](Reviewer &signedBy) {
                                                    if (self)
                                                        self->onReviewerSigned(signedBy);
                                                },
                                            .reviewer = std::make_shared<Reviewer>(_reviewer)});
}

void IQFinalReportStep10Widget::onReviewerSigned(const Reviewer &reviewer)
{
    _reviewer = reviewer;
    _isSigned = true;
    if (_reviewerBlock) {
        _reviewerBlock->hide();
        _reviewerBlock->deleteLater();
        _reviewerBlock = nullptr;
    }
    buildReviewerBlock();
    view()->setSaveButtonOutlined(false);
}

bool IQFinalReportStep10Widget::checkBeforeSave()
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
    if (!_isSigned && !first)
        first = _reviewedByLabel;
    if (!first)
        return true;
    view()->pointAtError(first);
    return false;
}

bool IQFinalReportStep10Widget::checkBeforeEdit()
{
    return TulvoForm::validate(this) == nullptr;
}

std::vector<EditedFieldTransaction> IQFinalReportStep10Widget::completionChanges() const
{
    const Json &record = view()->record();
    const QString oldAnswer = StepRules::fieldText(record, QStringLiteral("qualificationCompleted"));
    const QString reservations = iqstep10::withReservations();
    const bool toReservations = iqstep10::isYesOrNo(oldAnswer) && _completion == reservations;
    const bool fromReservations = oldAnswer == reservations && iqstep10::isYesOrNo(_completion);
    if (!toReservations && !fromReservations)
        return {};
    // Leaving "with reservations" drops the details.
    return {iqstep10::finalReportChange(QStringLiteral("qualificationCompleted"), _completion, oldAnswer),
            iqstep10::finalReportChange(QStringLiteral("reservationDetails"),
                                        fromReservations ? QString() : _detailsField->text(),
                                        StepRules::fieldText(record, QStringLiteral("reservationDetails")))};
}

Json IQFinalReportStep10Widget::body(const StepBodyValues &values)
{
    const std::string reviewedDate =
        values.isSavedForLater ? std::string(iqstep10::draftReviewedDate) : values.now.toStdString();
    const Json reviewer{{"reviewerFirstName", _reviewer.reviewerFirstName.value_or(QString()).toStdString()},
                        {"reviewerLastName", _reviewer.reviewerLastName.value_or(QString()).toStdString()},
                        {"reviewerDesignation", _reviewer.reviewerDesignation.value_or(QString()).toStdString()},
                        {"reviewerSignature", _reviewer.signature.value_or(QString()).toStdString()},
                        {"reviewedDate", reviewedDate},
                        {"reviewerIsAgreementSigned", _reviewer.reviewerIsAgreementSigned.value_or(false)},
                        {"language", values.language.toStdString()}};
    return Json{{"assessmentOfIQ", _assessment.toStdString()},
                {"qualificationCompleted", _completion.toStdString()},
                {"reservationDetails", _details.toStdString()},
                {"qualificationCreatedDate", values.now.toStdString()},
                {"userID", values.userID.toStdString()},
                {"reviewer", reviewer}};
}
