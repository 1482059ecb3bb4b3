#pragma once

#include "domain/model/common/Reviewer.h"
#include "domain/model/common/UserDetails.h"
#include "domain/model/dq/DQDetails.h"
#include "presentation/screens/common/StepForm.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;
class TulvoButton;
class TulvoFormTextBox;

// DQ step 6: the logged-in user stands as the qualification officer who
// created and tested the DQ; a reviewer signs in the reviewer's dialog, and
// Submit records the review. Online the server completes the DQ; offline the
// step completes the local DQ, stores the reviewer in the logbook's common
// values and moves the logbook on to the IQ, all in one transaction.
class DQAcceptanceStep6Widget : public StepForm {
    Q_OBJECT
public:
    explicit DQAcceptanceStep6Widget(StepView *view);

    // The step sends no step record.
    Json body(const StepBodyValues &) override { return Json::object(); }
    // Submit (_saveDQ6): the review, once the reviewer has signed.
    QCoro::Task<> submit() override;

    // Opens the reviewer's signature dialog.
    void requestReview();
    // The dialog's Submit: the reviewer signed.
    void onReviewerSigned(const Reviewer &reviewer);

    QCoro::Task<> _reviewLogBook();
    QCoro::Task<std::optional<TulvoResponse>> _updateDQ6Offline(QString logBookID, Json request);
    void _proceedPopup();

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

signals:
    // A Submit ended (whatever its outcome).
    void submitFinished();

private:
    void buildReviewerBlock();
    void rebuildRequestButton();
    QLabel *signatureImage(const std::optional<QString> &base64);
    void logFailure(const QString &method);

    bool _isSigned = false;
    Reviewer _reviewer;
    UserDetails _user;            // editable step: the logged-in user
    std::optional<DQDetails> _dq; // read-only step: the completed DQ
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
};
