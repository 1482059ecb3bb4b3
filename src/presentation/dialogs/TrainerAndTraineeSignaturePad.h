#pragma once

#include "presentation/dialogs/SignatureDialog.h"

// The dialog in which a trainer or a trainee of the briefing of users signs:
// first and last name, company or department, designation, a hand-drawn
// signature and the agreement to the electronic signature.
//
// Parameters and what it writes: as SignatureDialog tells; besides those,
// - isTrainee: trainee labels, hints and messages; unset: trainer ones;
// - signer: the record.
// A Submit also writes showReviewedDate and reviewedDate (now in the server
// form, the hour capped at 11).
class TrainerAndTraineeSignaturePad : public SignatureDialog {
    Q_OBJECT
public:
    struct Params {
        QString title;
        std::function<void()> onCancel;
        std::function<void(Reviewer &)> onSubmit;
        bool isTrainee = false;
        std::shared_ptr<Reviewer> signer;
        bool isReadOnly = false;
    };

    // The dialog deletes itself when it closes: create it with new, then open().
    explicit TrainerAndTraineeSignaturePad(Params params, QWidget *parent = nullptr);

    // Creates the dialog over the parent's window and opens it (window-modal).
    static TrainerAndTraineeSignaturePad *showModal(QWidget *parent, Params params);

protected:
    void completeRecord(Reviewer &record) override;
};
