/*
 * Shows who carried out a qualification, collects a reviewer's signature and submits the review.
 * The static loaders supply the record the constructor reads; requestReview opens the signature
 * dialog, and onReviewerSigned stores its result and redraws the form. submit passes a signed
 * review to _reviewLogBook, which fills _request and sends it to the server or, offline, through
 * _updateOffline to the step's completion function. _isSigned opens the way to sending and
 * _reviewed closes it after success. The coroutines hold a QPointer to the form because it can
 * disappear while they wait.
 */
#include "presentation/screens/common/AcceptanceStepForm.h"

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/PersonName.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoLabel.h"
#include "repository/AuthLoginRepo.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/Base64Text.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/InterfaceLanguage.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/writes/QualificationWrites.h"

#include <QCache>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

TextStyle sectionStyle(const QWidget *context)
{
    return headerlabel2(context);
}

QString acceptanceFullName(const std::optional<QString> &first, const std::optional<QString> &last)
{
    return PersonName::fullName(first, last);
}

// The review request as the step starts it; Submit fills in its values.
Json emptyReviewRequest(qint64 typeID)
{
    // The key qualificationName carries the numeric type id. _reviewLogBook overwrites these
    // placeholders before sending, except reviewerCompanyName, which it leaves as it is here, and
    // adds the language.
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
                {"qualificationName", typeID},
                {"qualificationID", 0}};
}

TulvoFormTextBox *acceptanceValueField(const TrText &label, const QString &value, QWidget *parent)
{
    auto *field = new TulvoFormTextBox({.isMandatory = true,
                                        .labelText = label,
                                        .initialValue = value,
                                        .inputFormatters = {.maxLength = 500},
                                        .maxLines = 1,
                                        .isReadOnly = true},
                                       parent);
    // The label's value doubles as the object name by which the field can be found.
    field->setObjectName(label.value());
    return field;
}

// Loads the local record, stamps the review on it and has it written.
QCoro::Task<std::optional<TulvoResponse>> completeLocalRecord(const QualificationSteps *qualification,
                                                              AcceptanceStep::RecordCompletion complete,
                                                              AcceptanceCompletion completion)
{
    Json record = co_await qualification->loadOffline(completion.logBookID, 0);
    // No local record is not an exception: the empty result travels back to _reviewLogBook, which
    // shows the error bar and leaves the step signed.
    if (record.is_null())
        co_return std::nullopt;
    const auto stored = record.find("executor");
    if (stored == record.end() || stored->is_null())
        throw std::runtime_error("the local " + qualification->code.toStdString() + " has no executor");
    // The stored executor is parsed and only its names, signature and date are overwritten, so its
    // other fields survive. The reviewer below is replaced as a whole.
    Executor executor = Executor::fromJson(*stored);
    executor.executorFirstName = completion.officer.firstName;
    executor.executorLastName = completion.officer.lastName;
    executor.executorSignature = completion.officer.signature;
    executor.executedDate = completion.executedDate;
    record["reviewer"] = completion.reviewer.toJson();
    record["executor"] = executor.toJson();
    record["modifiedDate"] = DateTimeHelper::toLongDateTimeForServer(QString());
    record["modifiedBy"] = completion.userID;
    // The key of the status differs between kinds, so it comes from the description.
    record[qualification->statusKey.toStdString()] = 3;

    // The stamped record exists only in memory up to here, so a throw below gives up before
    // complete receives anything.
    const TulvoResponse common = co_await LogBookData().getCommonValues(completion.logBookID);
    if (!common.data.is_object())
        throw std::runtime_error("the logbook has no common values");
    CommonValues values = CommonValues::fromJson(common.data);
    // The reviewer goes into the common values as well as the record. loggedInUserWithReviewer
    // reads it from there when it proposes a reviewer offline.
    values.reviewer = completion.reviewer;
    co_return co_await complete(std::move(record), std::move(values));
}

} // namespace

// The first argument, which loggedInUserWithReviewer fills with the logbook id, is not read; the
// user is looked up by userID alone, in local data when offline and from the server otherwise.
QCoro::Task<Json> AcceptanceStep::loggedInUser(QString, QString userID)
{
    User answer;
    const bool offline = co_await StepFlow::isOffline();
    if (offline)
        answer = co_await LogBookData().getUserDetails(userID);
    else
        answer = co_await AuthLoginRepo().getLoggedInUserDetails(userID);
    // Tests that the values are present, not that they hold text: an empty first name passes, a
    // missing one throws.
    if (!answer.data || !answer.data->firstName || !answer.data->lastName || !answer.data->signature)
        throw std::runtime_error("the logged-in user has no first name, last name or signature");
    co_return answer.data->toJson();
}

QCoro::Task<Json> AcceptanceStep::loggedInUserWithReviewer(QString logBookID, QString userID, qint64 previousTypeID)
{
    std::optional<Reviewer> proposed;
    try {
        const bool offline = co_await StepFlow::isOffline();
        // Offline the proposal is the one reviewer kept in the logbook's common values, and
        // previousTypeID plays no part. Online the server is asked for the reviewer of that
        // qualification type.
        if (offline) {
            const TulvoResponse common = co_await LogBookData().getCommonValues(logBookID);
            if (common.data.is_object())
                proposed = CommonValues::fromJson(common.data).reviewer;
        } else {
            const QString language = co_await InterfaceLanguage::getCurrentLanguage();
            Json request = Json::object();
            request["logBookID"] = logBookID.toStdString();
            request["language"] = language.toStdString();
            request["qualificationTypeID"] = previousTypeID;
            const TulvoResponse answer = co_await LogBookRepo().getQualificationReviewer(std::move(request));
            if (answer.data.is_object())
                proposed = Reviewer::fromJson(answer.data);
        }
    } catch (...) {
        // The reviewer is only a proposal: without it the dialog opens empty.
        proposed.reset();
    }
    // Stands outside the try block on purpose of the result: the form cannot do without the user,
    // so a failure here reaches the caller, while a failed proposal does not.
    Json user = co_await loggedInUser(logBookID, userID);
    if (proposed) {
        // Names and designation only: the reviewer signs and agrees anew in this
        // step; a signature stored with an earlier review is never carried over.
        Reviewer reviewer;
        reviewer.reviewerFirstName = proposed->reviewerFirstName;
        reviewer.reviewerLastName = proposed->reviewerLastName;
        reviewer.reviewerDesignation = proposed->reviewerDesignation;
        reviewer.reviewerIsAgreementSigned = false;
        reviewer.isSelected = false;
        reviewer.isDefault = false;
        // The proposal travels inside the user's own JSON under a separate key, so the form
        // receives both in one record and the constructor picks them apart.
        user[prefilledReviewerKey] = reviewer.toJson();
    }
    co_return user;
}

std::function<QCoro::Task<std::optional<TulvoResponse>>(AcceptanceCompletion completion)>
AcceptanceStep::completingLocalRecord(const QualificationSteps &qualification, RecordCompletion complete)
{
    // Captures the address of the description, which must therefore outlive the returned function.
    // The lambda is no coroutine itself: it copies complete into the coroutine's parameters, so a
    // running completion does not depend on the lambda still existing.
    return [qualification = &qualification, complete = std::move(complete)](AcceptanceCompletion completion) {
        return completeLocalRecord(qualification, complete, std::move(completion));
    };
}

AcceptanceStep AcceptanceStep::withReviewTexts(
    const StepDescription *step, QString successFirst, QString successSecond,
    std::function<QCoro::Task<std::optional<TulvoResponse>>(AcceptanceCompletion completion)> completeOffline)
{
    // The label keys are shared by the steps built this way; only the two success texts and the
    // offline completion vary.
    return {.step = step,
            .createdBy = "oq.LBLCreatedandtestedby",
            .requestReview = "oq.LBLRequestreview",
            .reviewedBy = "dq.LBLReviewedandpassedby",
            .reviewerName = "oq.LBLReviewersname",
            .reviewedDate = "oq.LBLRevieweddate",
            .dialogTitle = "oq.LBLReviewerssignatureforqualificationteam",
            .successFirst = std::move(successFirst),
            .successSecond = std::move(successSecond),
            .completeOffline = std::move(completeOffline)};
}

AcceptanceStepForm::AcceptanceStepForm(StepView *view, const AcceptanceStep &acceptance)
    : StepForm(view), _acceptance(acceptance), _today(DateTimeHelper::toShortDateForUI(std::nullopt)),
      _request(emptyReviewRequest(view->step().q().typeID))
{
    // Set explicitly to false, so the reviewer starts as not agreed, whatever is prefilled later.
    _reviewer.reviewerIsAgreementSigned = false;
    _reviewer.isSelected = false;
    _reviewer.isDefault = false;
    const bool readOnly = view->isReadOnly();
    QString officer, created;
    std::optional<QString> officerSignature;
    // The view's record means two different things: for a read-only step it is the completed
    // qualification with its executor and reviewer, otherwise it is the logged-in user's details,
    // perhaps with a proposed reviewer.
    if (readOnly) {
        const Json &record = view->record();
        const auto executor = record.find("executor");
        const auto reviewer = record.find("reviewer");
        // A completed qualification must hold both objects. Otherwise the constructor throws
        // before any widget is created.
        if (executor == record.end() || !executor->is_object() || reviewer == record.end() || !reviewer->is_object())
            throw std::runtime_error("the completed qualification has no executor or reviewer");
        _executor = Executor::fromJson(*executor);
        _savedReviewer = Reviewer::fromJson(*reviewer);
        officer = acceptanceFullName(_executor.executorFirstName, _executor.executorLastName);
        created = DateTimeHelper::toShortDateForUI(_executor.executedDate);
        officerSignature = _executor.executorSignature;
    } else {
        _user = view->recordAs<UserDetails>();
        const Json &record = view->record();
        const auto proposed = record.find(AcceptanceStep::prefilledReviewerKey);
        if (proposed != record.end() && proposed->is_object()) {
            const Reviewer reviewer = Reviewer::fromJson(*proposed);
            // Only these three fields are taken over, even if the proposal holds more, so a
            // prefilled reviewer brings no signature or consent with it.
            _reviewer.reviewerFirstName = reviewer.reviewerFirstName;
            _reviewer.reviewerLastName = reviewer.reviewerLastName;
            _reviewer.reviewerDesignation = reviewer.reviewerDesignation;
        }
        officer = acceptanceFullName(_user.firstName, _user.lastName);
        // The date shown is fixed when the form is built; the dates that are sent are worked out
        // in _reviewLogBook.
        created = _today;
        officerSignature = _user.signature;
    }

    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 10, 10, 10);
    _column->setSpacing(12);
    auto *createdBy = new TrLabel(_acceptance.createdBy, sectionStyle, this);
    _column->addWidget(createdBy);
    auto *fields = new QHBoxLayout;
    fields->setSpacing(20);
    _officer = acceptanceValueField("LBLQualificationofficer", officer, this);
    _createdDate = acceptanceValueField("LBLCreateddate", created, this);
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
    // The empty third column takes the spare width and keeps the signature and the button together
    // on the left.
    _signatureRow->setColumnStretch(2, 1);
    _column->addLayout(_signatureRow);
    // Needs _signatureRow, since it places the button in that grid.
    rebuildRequestButton();

    _reviewedByLabel = new TulvoLabelText({.isMandatory = true, .labelText = _acceptance.reviewedBy}, this);
    _reviewedByLabel->setObjectName(QStringLiteral("reviewedByLabel"));
    _column->addWidget(_reviewedByLabel);
    // A read-only form shows the saved reviewer at once and before the stretch is added;
    // buildReviewerBlock relies on this when it works out its position. An open form gets the
    // block only after signing.
    if (readOnly)
        buildReviewerBlock();
    _column->addStretch(1);
    // Submit stays outlined until onReviewerSigned makes it the filled button.
    view->setSaveButtonOutlined(true);
}

QLabel *AcceptanceStepForm::signatureImage(const std::optional<QString> &base64)
{
    return signatureImage(base64, this);
}

TulvoFormTextBox *AcceptanceStepForm::valueField(const TrText &label, const QString &value, QWidget *parent)
{
    return acceptanceValueField(label, value, parent);
}

QString AcceptanceStepForm::fullName(const std::optional<QString> &first, const std::optional<QString> &last)
{
    return acceptanceFullName(first, last);
}

namespace {

// A stored signature decoded and scaled to the box it is shown in, once per
// text: every open of an acceptance step shows the same officer's signature
// again, and decoding and smooth-scaling the picture each time cost more than
// building the rest of its row. Keyed by the whole text, so a picture is only
// ever reused for the very same signature. A null picture: none or unreadable.
QPixmap scaledSignature(const std::optional<QString> &base64, const QSize &box)
{
    if (!base64 || base64->isEmpty())
        return QPixmap();
    // Each picture is inserted at the default cost of 1, so at most 16 are kept and the least
    // recently used goes first. The cache has no lock, so it must stay on the GUI thread, where
    // QPixmap belongs anyway.
    static QCache<QString, QPixmap> cache(16);
    // The box size is part of the key: the same text scaled for another box is another entry. For
    // a box of 252 by 102 the key starts with 252x102: and the text follows.
    const QString key = QString::number(box.width()) + u'x' + QString::number(box.height()) + u':' + *base64;
    // The cache owns the object and may delete it at a later insert, so a copy is returned and the
    // pointer is not kept.
    if (const QPixmap *kept = cache.object(key))
        return *kept;
    const std::optional<QByteArray> bytes = Base64Text::convertStringToBytes(base64);
    QPixmap picture;
    if (bytes && picture.loadFromData(*bytes))
        picture = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else
        picture = QPixmap();
    // A failed decoding is stored too, as a null picture, so unreadable text is not decoded at
    // every opening. The cache takes ownership of what it is given, hence the separate copy.
    cache.insert(key, new QPixmap(picture));
    return picture;
}

} // namespace

QLabel *AcceptanceStepForm::signatureImage(const std::optional<QString> &base64, QWidget *parent)
{
    auto *image = new TulvoLabel(parent);
    image->setFixedSize(260, 110);
    image->setAlignment(Qt::AlignCenter);
    image->setStyleSheet(QStringLiteral("QLabel { border: 1px solid rgba(43,43,43,128); border-radius: 5px; "
                                        "background: #FFFFFF; }"));
    // The 8 pixels off each side length leave room for the border: 260 by 110 becomes 252 by 102.
    // A picture of 504 by 204 would fill that width exactly and come out at 252 by 102; one of 504
    // by 102 becomes 252 by 51.
    const QPixmap picture = scaledSignature(base64, image->size() - QSize(8, 8));
    // Without a picture the label stays an empty frame of the same size, so the layout does not
    // shift.
    if (!picture.isNull())
        image->setPixmap(picture);
    return image;
}

// Before signing the request is the filled button and Submit the outlined one; afterwards they swap.
void AcceptanceStepForm::rebuildRequestButton()
{
    // Deleting the widget also takes it out of the grid and frees the cell for its successor.
    delete _requestButton;
    const bool readOnly = view()->isReadOnly();
    const QPointer<AcceptanceStepForm> self(this);
    std::function<void()> onPressed;
    // On a read-only form the handler stays empty, so the button is shown but starts no review.
    if (!readOnly)
        onPressed = [self] {
            if (self)
                self->requestReview();
        };
    TulvoButton::Params params = _isSigned || readOnly ? TulvoButton::secondary(_acceptance.requestReview, onPressed, 180, 40)
                                                       : TulvoButton::primary(_acceptance.requestReview, onPressed, 180, 40);
    _requestButton = new TulvoButton(params, this);
    _requestButton->setObjectName(QStringLiteral("requestReviewButton"));
    _signatureRow->addWidget(_requestButton, 1, 1, Qt::AlignBottom);
}

void AcceptanceStepForm::buildReviewerBlock()
{
    // One block at a time: to show a new reviewer, onReviewerSigned clears the pointer first,
    // otherwise this return would keep the old block.
    if (_reviewerBlock)
        return;
    const bool readOnly = view()->isReadOnly();
    _reviewerBlock = new QWidget(this);
    auto *block = new QVBoxLayout(_reviewerBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(12);
    auto *fields = new QHBoxLayout;
    fields->setSpacing(20);
    // A read-only form shows the reviewer from the record, an open one the reviewer who has just
    // signed.
    const QString name = readOnly ? acceptanceFullName(_savedReviewer.reviewerFirstName, _savedReviewer.reviewerLastName)
                                  : acceptanceFullName(_reviewer.reviewerFirstName, _reviewer.reviewerLastName);
    _reviewerName = acceptanceValueField(_acceptance.reviewerName, name, _reviewerBlock);
    _reviewedDate = acceptanceValueField(_acceptance.reviewedDate,
                                         readOnly ? DateTimeHelper::toShortDateForUI(_savedReviewer.reviewedDate) : _today,
                                         _reviewerBlock);
    fields->addWidget(_reviewerName);
    fields->addWidget(_reviewedDate);
    fields->addStretch(1);
    block->addLayout(fields);
    block->addWidget(new TulvoLabelText({.labelText = "LBLSignature"}, _reviewerBlock));
    _reviewerSignatureImage = signatureImage(readOnly ? _savedReviewer.signature : _reviewer.signature);
    // The short overload makes the form the parent; under the block, the image is deleted together
    // with it.
    _reviewerSignatureImage->setParent(_reviewerBlock);
    _reviewerSignatureImage->setObjectName(QStringLiteral("reviewerSignature"));
    block->addWidget(_reviewerSignatureImage);
    // Places the block after the label in both modes. The open form's column holds five items, the
    // last being the stretch, so the index is 5 - 1 = 4; a read-only form has no stretch yet and
    // holds four, so the index is 4 as well.
    _column->insertWidget(_column->count() - (readOnly ? 0 : 1), _reviewerBlock);
}

void AcceptanceStepForm::requestReview()
{
    // The dialog edits a copy of the step's reviewer: opening it again shows what
    // was signed last, and only a successful Submit hands the record back.
    const QPointer<AcceptanceStepForm> self(this);
    // Cancel has nothing to undo, because the dialog works on its own copy. The submit handler
    // checks that the form still exists before handing the result over.
    SignaturePadDialogBox::showModal(this, {.title = _acceptance.dialogTitle.text(),
                                            .onCancel = [] {},
                                            .onSubmit =
                                                [self](Reviewer &signedBy) {
                                                    if (self)
                                                        self->onReviewerSigned(signedBy);
                                                },
                                            .reviewer = std::make_shared<Reviewer>(_reviewer)});
}

void AcceptanceStepForm::presetReviewer(const Reviewer &reviewer)
{
    // Once signed, a preset would wipe the signature while _isSigned stayed true, so it is
    // ignored.
    if (_isSigned)
        return;
    // Starting from an empty reviewer drops whatever was prefilled before, including the
    // designation; only the two names are set again. Widgets are not touched here, the names
    // appear when the dialog is opened.
    _reviewer = Reviewer();
    _reviewer.reviewerFirstName = reviewer.reviewerFirstName;
    _reviewer.reviewerLastName = reviewer.reviewerLastName;
    _reviewer.reviewerIsAgreementSigned = false;
    _reviewer.isSelected = false;
    _reviewer.isDefault = false;
}

void AcceptanceStepForm::onReviewerSigned(const Reviewer &reviewer)
{
    // The reviewer and the flag come first because the rebuilding below reads both: the block
    // takes its name and signature from _reviewer, the button its style from _isSigned.
    _reviewer = reviewer;
    _isSigned = true;
    if (_reviewerBlock) {
        // The old block is only scheduled for deletion, so the pointer is cleared by hand to let
        // buildReviewerBlock make the new one straight away.
        _reviewerBlock->deleteLater();
        _reviewerBlock = nullptr;
    }
    buildReviewerBlock();
    rebuildRequestButton();
    view()->setSaveButtonOutlined(false);
    // Emitted last, when the form already shows the signed state to whoever listens.
    emit reviewerSigned();
}

void AcceptanceStepForm::logFailure(const QString &method)
{
    // Called from the catch block in submit, while the exception is still the current one; its
    // text is fetched here and not passed in.
    const StepLogLabels &labels = view()->step().labels;
    Errorlog::capture(labels.view, labels.method(method), labels.formSource(), Errorlog::currentErrorText(), QString(),
                      this);
}

QCoro::Task<> AcceptanceStepForm::submit()
{
    // Three cases: not signed shows the error bar, signed and not yet reviewed sends the review,
    // already reviewed does nothing. submitFinished follows in all three and after a logged
    // failure, provided the form still exists, so it marks the end of the attempt and not its
    // success.
    const QPointer<AcceptanceStepForm> self(this);
    try {
        // A review the server has taken is never sent again.
        if (!_isSigned && !_reviewed)
            errorSnackBar(this);
        else if (!_reviewed)
            co_await _reviewLogBook();
    } catch (...) {
        if (self)
            self->logFailure(self->view()->step().method("_save"));
    }
    if (self)
        emit self->submitFinished();
}

QCoro::Task<> AcceptanceStepForm::_reviewLogBook()
{
    const QPointer<AcceptanceStepForm> self(this);
    LoaderScope loader(this);
    const QString logBookID = view()->logBookID();
    // This reference points into the form's own _request, so it is used only before the first
    // co_await.
    Json &reviewer = _request["reviewer"];
    // Values the reviewer lacks are sent as empty text, and a missing agreement as false, so the
    // keys are present in any case.
    reviewer["reviewerFirstName"] = _reviewer.reviewerFirstName.value_or(QString()).toStdString();
    reviewer["reviewerLastName"] = _reviewer.reviewerLastName.value_or(QString()).toStdString();
    reviewer["reviewerDesignation"] = _reviewer.reviewerDesignation.value_or(QString()).toStdString();
    reviewer["reviewerIsAgreementSigned"] = _reviewer.reviewerIsAgreementSigned.value_or(false);
    reviewer["reviewerSignature"] = _reviewer.signature.value_or(QString()).toStdString();
    reviewer["reviewedDate"] = DateTimeHelper::toLongDateTimeForServer(QString()).toStdString();
    _request["logBookID"] = logBookID.toStdString();
    const QString language = co_await InterfaceLanguage::getCurrentLanguage();
    const std::optional<QString> userID = co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"));
    // Until this check only local variables are touched after the waits; the request is completed
    // once the form is known to exist.
    if (!self)
        co_return;
    _request["language"] = language.toStdString();
    _request["executor"]["executedDate"] = DateTimeHelper::toLongDateTimeForServer(QString()).toStdString();
    _request["executor"]["executorID"] = userID.value_or(QString()).toStdString();
    _request["qualificationName"] = view()->step().q().typeID;
    _request["qualificationID"] = view()->route().qualificationID;

    std::optional<TulvoResponse> answer;
    const bool offline = co_await StepFlow::isOffline();
    // Both ways read the form: a form taken away meanwhile sends nothing.
    if (!self)
        co_return;
    if (offline) {
        // The request is handed over by value, so the offline coroutine works on its own copy.
        answer = co_await _updateOffline(logBookID, _request);
    } else {
        // Applied once by the server, whatever becomes of its answers (QualificationWrites).
        answer = co_await QualificationWrites::review(view()->step().q().typeID, logBookID,
                                                      view()->route().qualificationID, _request);
    }
    // The loader goes before the popup or the error bar appears.
    loader.dismiss();
    if (!self)
        co_return;
    // Both an absent answer and one with null data count as not taken. Offline, the absent answer
    // is how a missing local record shows up.
    if (answer && !answer->data.is_null()) {
        // Set before the popup opens, so a further Submit sends nothing.
        _reviewed = true;
        _proceedPopup();
        co_return;
    }
    // The server did not take the review: the step stays signed, Submit can be pressed again.
    errorlogSnackBar(this, true);
}

QCoro::Task<std::optional<TulvoResponse>> AcceptanceStepForm::_updateOffline(QString logBookID, Json request)
{
    // Gathers what the completion needs into one object before the co_await, so the form's fields
    // need not be read afterwards.
    AcceptanceCompletion completion;
    completion.logBookID = logBookID;
    completion.userID = view()->userID();
    completion.officer = _user;
    // Reads the reviewer back from the request, so the local record gets the same signature and
    // review date that the server would have been sent.
    completion.reviewer = Reviewer::fromJson(request["reviewer"]);
    // The request has no full name, so it is put together from the two names.
    completion.reviewer.reviewerFullName =
        acceptanceFullName(completion.reviewer.reviewerFirstName, completion.reviewer.reviewerLastName);
    // A missing date gives an empty text here and does not throw.
    completion.executedDate = QString::fromStdString(request["executor"].value("executedDate", std::string()));
    co_return co_await _acceptance.completeOffline(std::move(completion));
}

void AcceptanceStepForm::_proceedPopup()
{
    confirmationPopup(
        this,
        [] {
            // The handler captures nothing from the form, so it works even if the form has gone.
            // Without a current ProgressProvider the stepper is not reloaded.
            if (ProgressProvider *progress = ProgressProvider::current())
                progress->reLoadStepper(true);
        },
        tulvoText(_acceptance.successFirst),
        {.isReloaderPopup = true, .textcontent2 = tulvoText(_acceptance.successSecond)});
}
