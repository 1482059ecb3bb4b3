#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/Executor.h"
#include "domain/model/common/Reviewer.h"
#include "domain/model/common/UserDetails.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/startup/TrText.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;
class TulvoButton;
class TulvoFormTextBox;

// What an offline acceptance writes: the review as signed and the officer who
// executed the qualification.
struct AcceptanceCompletion {
    QString logBookID;
    QString userID;          // the logged-in user (modifiedBy)
    UserDetails officer;     // the logged-in user's names and signature
    Reviewer reviewer;       // as signed, with its full name
    QString executedDate;    // the review's time in server form
};

// The qualification an acceptance step completes.
struct AcceptanceStep {
    const StepDescription *step = nullptr;  // load style Prefill, prefill = loggedInUser
    TrText createdBy = "iq.LBLCreatedandtestedby";
    TrText requestReview = "dq.LBLRequestreview";
    TrText reviewedBy = "dq.LBLReviewedandpassedby";
    TrText reviewerName = "dq.LBLReviewersname";
    TrText reviewedDate = "dq.LBLRevieweddate";
    TrText dialogTitle = "dq.LBLReviewerssignatureforqualificationteam";
    QString successFirst;   // "dq.LBLDesignqualificationsuccess1"
    QString successSecond;  // "dq.LBLDesignqualificationsuccess2"
    // Offline: completes the local qualification with the reviewer and the
    // executor, makes the reviewer the logbook's default one and moves the
    // logbook on, in one transaction. Nothing when the record was not written.
    std::function<QCoro::Task<std::optional<TulvoResponse>>(AcceptanceCompletion completion)> completeOffline;

    // The prefill of every acceptance step: the logged-in user, who must have
    // a first name, a last name and a signature.
    static QCoro::Task<Json> loggedInUser(QString logBookID, QString userID);

    // The prefill of an acceptance that proposes a reviewer (PQ, RC): the
    // logged-in user, and under "prefilledReviewer" the reviewer of the
    // qualification before it (online the server's reviewer of
    // previousTypeID, offline the logbook's default reviewer). Without one,
    // or when it cannot be read, the dialog opens empty.
    static QCoro::Task<Json> loggedInUserWithReviewer(QString logBookID, QString userID, qint64 previousTypeID);
    // The key of the proposed reviewer in such a prefill.
    static constexpr const char *prefilledReviewerKey = "prefilledReviewer";

    // How a qualification whose local record takes its review writes it: the
    // completed record (as its record type reads it) and the logbook's common
    // values, in one transaction. Nothing when the record was not written.
    using RecordCompletion =
        std::function<QCoro::Task<std::optional<TulvoResponse>>(Json record, CommonValues values)>;
    // The offline completion of such a qualification (PQ, RC): its local
    // record takes the reviewer, the officer as executor, the modification
    // and the completed status; the reviewer becomes the logbook's default
    // one. Fails when the record has no executor or the logbook no common
    // values; nothing when the logbook holds no such record.
    static std::function<QCoro::Task<std::optional<TulvoResponse>>(AcceptanceCompletion completion)>
    completingLocalRecord(const QualificationSteps &qualification, RecordCompletion complete);

    // An acceptance with the texts of the PQ and RC reviews.
    static AcceptanceStep withReviewTexts(
        const StepDescription *step, QString successFirst, QString successSecond,
        std::function<QCoro::Task<std::optional<TulvoResponse>>(AcceptanceCompletion completion)> completeOffline);
};

// The acceptance step's form: the logged-in user stands as the qualification
// officer who created and tested the qualification; a reviewer signs in the
// reviewer's dialog, and Submit records the review. Online the server
// completes the qualification; offline the acceptance's completeOffline does.
class AcceptanceStepForm : public StepForm {
    Q_OBJECT
public:
    AcceptanceStepForm(StepView *view, const AcceptanceStep &acceptance);

    // The step sends no step record.
    Json body(const StepBodyValues &) override { return Json::object(); }
    // Submit: the review, once the reviewer has signed.
    QCoro::Task<> submit() override;
    // The review has been taken: its completion popup leads on.
    bool hasSubmitted() const override { return _reviewed; }

    // Opens the reviewer's signature dialog.
    void requestReview();
    // The dialog's Submit: the reviewer signed.
    void onReviewerSigned(const Reviewer &reviewer);

    // The reviewer the dialog opens with, before anyone signed here: the
    // names only (the signature and the agreement are given in the dialog).
    void presetReviewer(const Reviewer &reviewer);

    bool isSigned() const { return _isSigned; }
    const Reviewer &reviewer() const { return _reviewer; }
    const Json &reviewRequest() const { return _request; }
    TulvoButton *requestReviewButton() const { return _requestButton; }
    TulvoFormTextBox *officerField() const { return _officer; }
    TulvoFormTextBox *createdDateField() const { return _createdDate; }
    TulvoFormTextBox *reviewerNameField() const { return _reviewerName; }
    TulvoFormTextBox *reviewedDateField() const { return _reviewedDate; }
    QLabel *officerSignature() const { return _officerSignature; }
    QLabel *reviewerSignature() const { return _reviewerSignatureImage; }
    // The mandatory "reviewed and passed by" label (where a missing review points).
    QWidget *reviewedByLabel() const { return _reviewedByLabel; }

    // The pieces every step with a review shows: a bordered signature image
    // (empty without a decodable one), a read-only value with its star, and a
    // person's name as first name, blank, last name.
    static QLabel *signatureImage(const std::optional<QString> &base64, QWidget *parent);
    static TulvoFormTextBox *valueField(const TrText &label, const QString &value, QWidget *parent);
    static QString fullName(const std::optional<QString> &first, const std::optional<QString> &last);

signals:
    // A Submit ended (whatever its outcome).
    void submitFinished();
    // The reviewer signed in the dialog.
    void reviewerSigned();

private:
    QCoro::Task<> _reviewLogBook();
    QCoro::Task<std::optional<TulvoResponse>> _updateOffline(QString logBookID, Json request);
    void _proceedPopup();
    void buildReviewerBlock();
    void rebuildRequestButton();
    QLabel *signatureImage(const std::optional<QString> &base64);
    void logFailure(const QString &method);

    const AcceptanceStep &_acceptance;
    bool _isSigned = false;
    bool _reviewed = false;
    Reviewer _reviewer;
    UserDetails _user;       // editable step: the logged-in user
    Executor _executor;      // read-only step: who executed the completed qualification
    Reviewer _savedReviewer; // read-only step: who reviewed it
    QString _today;
    Json _request;

    QVBoxLayout *_column = nullptr;
    QGridLayout *_signatureRow = nullptr;
    TulvoFormTextBox *_officer = nullptr;
    TulvoFormTextBox *_createdDate = nullptr;
    QLabel *_officerSignature = nullptr;
    TulvoButton *_requestButton = nullptr;
    QWidget *_reviewerBlock = nullptr;
    TulvoFormTextBox *_reviewerName = nullptr;
    TulvoFormTextBox *_reviewedDate = nullptr;
    QLabel *_reviewerSignatureImage = nullptr;
    QWidget *_reviewedByLabel = nullptr;
};
