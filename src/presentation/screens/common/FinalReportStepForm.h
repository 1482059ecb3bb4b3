#pragma once

#include "domain/model/common/Executor.h"
#include "domain/model/common/Reviewer.h"
#include "domain/model/common/UserDetails.h"
#include "domain/model/edit/EditedFieldTransaction.h"
#include "presentation/screens/common/StepForm.h"

#include <vector>

class QLabel;
class QVBoxLayout;
class TulvoButton;
class TulvoFormTextBox;
class TulvoRadioButton;

// What a final report reads before it opens: the logged-in user (who created
// and tested the qualification) and the default reviewer, the one of the
// qualification before (online) or of the logbook's common values (offline).
struct FinalReportPrepared {
    UserDetails user;
    Reviewer defaultReviewer;
};

// What one qualification's final report calls its fields.
struct FinalReportFields {
    QString assessmentKey;
    QString completionKey;
    QString detailsKey;
    const char *assessmentLabel = nullptr;
    const char *assessmentError = nullptr;
    const char *completionLabel = nullptr;
    int detailsLines = 3;
};

// The final report of a qualification (IQ step 10, OQ step 9). The overall
// assessment, whether the qualification was completed (with reservations:
// their details), the qualification officer with his signature, and the
// reviewer, who signs in the reviewer's dialog before the step can be saved
// and next. The reviewer goes with the step's own body.
class FinalReportStepForm : public StepForm {
    Q_OBJECT
public:
    using Prepared = FinalReportPrepared;
    // The user's names and signature and the reviewer (online: the one of the
    // qualification type given) fail silently online; the offline common
    // values fail the load.
    static QCoro::Task<FinalReportPrepared> prepareFinalReport(QString logBookID, qint64 reviewerTypeID);

    FinalReportStepForm(StepView *view, const FinalReportPrepared &prepared, FinalReportFields fields);

    Json body(const StepBodyValues &values) override;
    bool checkBeforeSave() override;

    // The answers as the user gives them.
    void chooseAssessment(const QString &text);
    void chooseCompletion(const QString &text);
    // Opens the reviewer's signature dialog.
    void requestReview();
    // The dialog's Submit: the reviewer signed.
    void onReviewerSigned(const Reviewer &reviewer);

    // The changes recorded when the completion answer of a completed IQ
    // changes: between "with reservations" and Yes/No also the details.
    std::vector<EditedFieldTransaction> completionChanges() const;

    bool isSigned() const { return _isSigned; }
    const Reviewer &reviewer() const { return _reviewer; }
    TulvoRadioButton *assessmentField() const { return _assessmentField; }
    TulvoRadioButton *completionField() const { return _completionField; }
    TulvoFormTextBox *detailsField() const { return _detailsField; }
    TulvoFormTextBox *officerField() const { return _officer; }
    TulvoFormTextBox *createdDateField() const { return _createdDate; }
    TulvoButton *requestReviewButton() const { return _requestButton; }
    QWidget *reviewedByLabel() const { return _reviewedByLabel; }
    QWidget *reviewerBlock() const { return _reviewerBlock; }
    TulvoFormTextBox *reviewerNameField() const { return _reviewerName; }

private:
    void readRecord(const Reviewer &defaultReviewer);
    void addAnswers();
    void addOfficer();
    void addReview();
    void buildReviewerBlock();
    void updateDetailsField();
    // Edit mode: the form's checks before the comment is asked for, without a message.
    bool checkBeforeEdit();

    FinalReportFields _names;
    QString _assessment;
    QString _completion;
    QString _details;
    bool _completionEditing = false;
    bool _isSigned = false;
    Reviewer _reviewer;
    Reviewer _savedReviewer;
    Executor _executor;
    UserDetails _user;

    QVBoxLayout *_column = nullptr;
    TulvoRadioButton *_assessmentField = nullptr;
    TulvoRadioButton *_completionField = nullptr;
    TulvoFormTextBox *_detailsField = nullptr;
    TulvoFormTextBox *_officer = nullptr;
    TulvoFormTextBox *_createdDate = nullptr;
    TulvoButton *_requestButton = nullptr;
    QWidget *_reviewedByLabel = nullptr;
    QWidget *_reviewerBlock = nullptr;
    TulvoFormTextBox *_reviewerName = nullptr;
};
