#include "presentation/screens/dq/DQAcceptanceStep6Widget.h"

#include "domain/model/common/CommonValues.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/common/ConfirmationPopup.h"
#include "presentation/common/SignaturePadDialogBox.h"
#include "presentation/common/SnackBar.h"
#include "presentation/common/TrLabel.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/helpers/CommonHelper.h"
#include "presentation/helpers/DateTimeHelper.h"
#include "presentation/helpers/Errorlog.h"
#include "presentation/helpers/LoaderHook.h"
#include "presentation/screens/common/StepView.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/data/DQData.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr qint64 dqType = 1001;

TextStyle sectionStyle(const QWidget *context)
{
    return headerlabel2(context);
}

QString fullName(const std::optional<QString> &first, const std::optional<QString> &last)
{
    return first.value_or(QString()) + QLatin1Char(' ') + last.value_or(QString());
}

// The review request as the step starts it; Submit fills in its values.
Json emptyReviewRequest()
{
    return Json{{"reviewer",
                 {{"reviewerFirstName", ""},
                  {"reviewerLastName", ""},
                  {"reviewerCompanyName", ""},
                  {"reviewerDesignation", ""},
                  {"reviewerIsAgreementSigned", true},
                  {"reviewerSignature", ""},
                  {"reviewedDate", ""}}},
                {"logBookID", ""},
                {"executor", {{"executedDate", ""}, {"executorID", ""}}},
                {"qualificationName", dqType},
                {"qualificationID", 0}};
}

TulvoFormTextBox *valueField(const char *label, const QString &value, QWidget *parent)
{
    auto *field = new TulvoFormTextBox({.isMandatory = true,
                                        .labelText = label,
                                        .initialValue = value,
                                        .inputFormatters = {.maxLength = 500},
                                        .maxLines = 1,
                                        .isReadOnly = true},
                                       parent);
    field->setObjectName(QString::fromLatin1(label));
    return field;
}

} // namespace

DQAcceptanceStep6Widget::DQAcceptanceStep6Widget(StepView *view)
    : StepForm(view), _today(DateTimeHelper::toShortDateForUI(std::nullopt)), _request(emptyReviewRequest())
{
    _reviewer.reviewerIsAgreementSigned = false;
    _reviewer.isSelected = false;
    _reviewer.isDefault = false;
    const bool readOnly = view->isReadOnly();
    QString officer, created;
    std::optional<QString> officerSignature;
    if (readOnly) {
        _dq = view->recordAs<DQDetails>();
        if (!_dq->executor || !_dq->reviewer)
            throw std::runtime_error("the completed DQ has no executor or reviewer");
        officer = fullName(_dq->executor->executorFirstName, _dq->executor->executorLastName);
        created = DateTimeHelper::toShortDateForUI(_dq->executor->executedDate);
        officerSignature = _dq->executor->executorSignature;
    } else {
        _user = view->recordAs<UserDetails>();
        officer = fullName(_user.firstName, _user.lastName);
        created = _today;
        officerSignature = _user.signature;
    }

    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 10, 10, 10);
    _column->setSpacing(12);
    auto *createdBy = new TrLabel("iq.LBLCreatedandtestedby", sectionStyle, this);
    _column->addWidget(createdBy);
    auto *fields = new QHBoxLayout;
    fields->setSpacing(20);
    _officer = valueField("LBLQualificationofficer", officer, this);
    _createdDate = valueField("LBLCreateddate", created, this);
    fields->addWidget(_officer);
    fields->addWidget(_createdDate);
    fields->addStretch(1);
    _column->addLayout(fields);

    _signatureRow = new QGridLayout;
    _signatureRow->setHorizontalSpacing(30);
    _signatureRow->addWidget(new TulvoLabelText({.labelText = "LBLSignature"}, this), 0, 0);
    _officerSignature = signatureImage(officerSignature);
    _officerSignature->setObjectName(QStringLiteral("officerSignature"));
    _signatureRow->addWidget(_officerSignature, 1, 0);
    _signatureRow->setColumnStretch(2, 1);
    _column->addLayout(_signatureRow);
    rebuildRequestButton();

    _column->addWidget(new TulvoLabelText({.isMandatory = true, .labelText = "dq.LBLReviewedandpassedby"}, this));
    if (readOnly)
        buildReviewerBlock();
    _column->addStretch(1);
    view->setSaveButtonOutlined(true);
}

QLabel *DQAcceptanceStep6Widget::signatureImage(const std::optional<QString> &base64)
{
    auto *image = new QLabel(this);
    image->setFixedSize(260, 110);
    image->setAlignment(Qt::AlignCenter);
    image->setStyleSheet(QStringLiteral("QLabel { border: 1px solid rgba(43,43,43,128); border-radius: 5px; "
                                        "background: #FFFFFF; }"));
    const std::optional<QByteArray> bytes = CommonHelper::convertStringToBytes(base64);
    QPixmap picture;
    if (bytes && picture.loadFromData(*bytes))
        image->setPixmap(picture.scaled(image->size() - QSize(8, 8), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return image;
}

// Before signing the request is the filled button and Submit the outlined one; afterwards they swap.
void DQAcceptanceStep6Widget::rebuildRequestButton()
{
    delete _requestButton;
    const bool readOnly = view()->isReadOnly();
    const QPointer<DQAcceptanceStep6Widget> self(this);
    std::function<void()> onPressed;
    if (!readOnly)
        onPressed = [self] {
            if (self)
                self->requestReview();
        };
    TulvoButton::Params params = _isSigned || readOnly ? TulvoButton::secondary("dq.LBLRequestreview", onPressed, 180, 40)
                                                       : TulvoButton::primary("dq.LBLRequestreview", onPressed, 180, 40);
    _requestButton = new TulvoButton(params, this);
    _requestButton->setObjectName(QStringLiteral("requestReviewButton"));
    _signatureRow->addWidget(_requestButton, 1, 1, Qt::AlignBottom);
}

void DQAcceptanceStep6Widget::buildReviewerBlock()
{
    if (_reviewerBlock)
        return;
    const bool readOnly = view()->isReadOnly();
    _reviewerBlock = new QWidget(this);
    auto *block = new QVBoxLayout(_reviewerBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(12);
    auto *fields = new QHBoxLayout;
    fields->setSpacing(20);
    const QString name = readOnly ? fullName(_dq->reviewer->reviewerFirstName, _dq->reviewer->reviewerLastName)
                                  : fullName(_reviewer.reviewerFirstName, _reviewer.reviewerLastName);
    _reviewerName = valueField("dq.LBLReviewersname", name, _reviewerBlock);
    _reviewedDate = valueField("dq.LBLRevieweddate",
                               readOnly ? DateTimeHelper::toShortDateForUI(_dq->reviewer->reviewedDate) : _today,
                               _reviewerBlock);
    fields->addWidget(_reviewerName);
    fields->addWidget(_reviewedDate);
    fields->addStretch(1);
    block->addLayout(fields);
    block->addWidget(new TulvoLabelText({.labelText = "LBLSignature"}, _reviewerBlock));
    _reviewerSignatureImage = signatureImage(readOnly ? _dq->reviewer->signature : _reviewer.signature);
    _reviewerSignatureImage->setParent(_reviewerBlock);
    _reviewerSignatureImage->setObjectName(QStringLiteral("reviewerSignature"));
    block->addWidget(_reviewerSignatureImage);
    _column->insertWidget(_column->count() - (readOnly ? 0 : 1), _reviewerBlock);
}

void DQAcceptanceStep6Widget::requestReview()
{
    // The dialog edits a copy of the step's reviewer: opening it again shows what
    // was signed last, and only a successful Submit hands the record back.
    const QPointer<DQAcceptanceStep6Widget> self(this);
    SignaturePadDialogBox::showModal(this, {.title = qtTrId("dq.LBLReviewerssignatureforqualificationteam"),
                                            .onCancel = [] {},
                                            .onSubmit =
                                                [self](Reviewer &signedBy) {
                                                    if (self)
                                                        self->onReviewerSigned(signedBy);
                                                },
                                            .reviewer = std::make_shared<Reviewer>(_reviewer)});
}

void DQAcceptanceStep6Widget::onReviewerSigned(const Reviewer &reviewer)
{
    _reviewer = reviewer;
    _isSigned = true;
    if (_reviewerBlock) {
        _reviewerBlock->deleteLater();
        _reviewerBlock = nullptr;
    }
    buildReviewerBlock();
    rebuildRequestButton();
    view()->setSaveButtonOutlined(false);
}

void DQAcceptanceStep6Widget::logFailure(const QString &method)
{
    Errorlog::capture(view()->step().labels.view, method, view()->step().labels.source, Errorlog::currentErrorText(),
                      QString(), this);
}

QCoro::Task<> DQAcceptanceStep6Widget::submit()
{
    const QPointer<DQAcceptanceStep6Widget> self(this);
    try {
        if (!_isSigned)
            errorSnackBar(this);
        else
            co_await _reviewLogBook();
    } catch (...) {
        if (self)
            self->logFailure(QStringLiteral("_saveDQ6"));
    }
    if (self)
        emit self->submitFinished();
}

QCoro::Task<> DQAcceptanceStep6Widget::_reviewLogBook()
{
    const QPointer<DQAcceptanceStep6Widget> self(this);
    LoaderHook::show(this);
    const QString logBookID = view()->logBookID();
    Json &reviewer = _request["reviewer"];
    reviewer["reviewerFirstName"] = _reviewer.reviewerFirstName.value_or(QString()).toStdString();
    reviewer["reviewerLastName"] = _reviewer.reviewerLastName.value_or(QString()).toStdString();
    reviewer["reviewerDesignation"] = _reviewer.reviewerDesignation.value_or(QString()).toStdString();
    reviewer["reviewerIsAgreementSigned"] = _reviewer.reviewerIsAgreementSigned.value_or(false);
    reviewer["reviewerSignature"] = _reviewer.signature.value_or(QString()).toStdString();
    reviewer["reviewedDate"] = DateTimeHelper::toLongDateTimeForServer(QString()).toStdString();
    _request["logBookID"] = logBookID.toStdString();
    const QString language = co_await CommonHelper::getCurrentLanguage();
    const std::optional<QString> userID = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"));
    if (!self)
        co_return;
    _request["language"] = language.toStdString();
    _request["executor"]["executedDate"] = DateTimeHelper::toLongDateTimeForServer(QString()).toStdString();
    _request["executor"]["executorID"] = userID.value_or(QString()).toStdString();
    _request["qualificationName"] = dqType;
    _request["qualificationID"] = view()->route().qualificationID;

    std::optional<TulvoResponse> answer;
    if (co_await StepFlow::isOffline())
        answer = co_await _updateDQ6Offline(logBookID, _request);
    else
        answer = co_await LogBookRepo().reviewLogBook(_request);
    LoaderHook::dismiss(self);
    if (!self)
        co_return;
    if (answer && !answer->data.is_null()) {
        _proceedPopup();
        co_return;
    }
    // The server did not take the review: the step stays signed, Submit can be pressed again.
    errorlogSnackBar(this, true);
}

QCoro::Task<std::optional<TulvoResponse>> DQAcceptanceStep6Widget::_updateDQ6Offline(QString logBookID, Json request)
{
    const UserDetails user = _user;
    const QString userID = view()->userID();
    const DQView stored = co_await DQData().getDQDetails(logBookID);
    if (!stored.data)
        co_return std::nullopt;
    DQDetails record = *stored.data;

    const Json &signedBy = request["reviewer"];
    Reviewer reviewer = Reviewer::fromJson(signedBy);
    reviewer.reviewerFullName = fullName(reviewer.reviewerFirstName, reviewer.reviewerLastName);
    record.reviewer = reviewer;

    Executor executor = record.executor.value_or(Executor{});
    executor.executorFirstName = user.firstName;
    executor.executorLastName = user.lastName;
    executor.executorSignature = user.signature;
    executor.executedDate = QString::fromStdString(request["executor"].value("executedDate", std::string()));
    record.executor = executor;
    record.modifiedDate = DateTimeHelper::toLongDateTimeForServer(QString());
    record.modifiedBy = userID;
    record.designQualificationStatus = 3;

    const TulvoResponse common = co_await LogBookData().getCommonValues(logBookID);
    if (!common.data.is_object())
        throw std::runtime_error("the logbook has no common values");
    CommonValues values = CommonValues::fromJson(common.data);
    values.reviewer = reviewer;
    co_return co_await DQData().completeDQ(std::move(record), std::move(values));
}

void DQAcceptanceStep6Widget::_proceedPopup()
{
    confirmationPopup(
        this,
        [] {
            if (ProgressProvider *progress = ProgressProvider::current())
                progress->reLoadStepper(true);
        },
        tulvoText(QStringLiteral("dq.LBLDesignqualificationsuccess1")),
        {.isReloaderPopup = true, .textcontent2 = tulvoText(QStringLiteral("dq.LBLDesignqualificationsuccess2"))});
}
