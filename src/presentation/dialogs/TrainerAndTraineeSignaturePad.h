#pragma once

#include "presentation/dialogs/SignatureDialog.h"

// The dialog in which a trainer or a trainee of the briefing of users signs:
// first and last name, company or department, designation, a hand-drawn
// signature and the agreement to the electronic signature.
//
// Parameters:
// - title: the dialog's title, already translated.
// - onCancel: called once when the dialog closes without a successful Submit
//   (Cancel, Escape, the window's close button).
// - onSubmit: called by a successful Submit with the record, just before the
//   dialog closes.
// - isTrainee: trainee labels, hints and messages; unset: trainer ones.
// - signer: the record the dialog prefills from and edits in place; the
//   shared handle keeps it alive while the dialog is open. None: an empty one.
// - isReadOnly: view only; the fields cannot be edited, there is no Clear and
//   no Submit, the tick shows ticked and does not react, and nothing is
//   written into the record.
//
// What it writes: tapping the tick writes reviewerIsAgreementSigned at once
// (this stays after Cancel too; the tick always starts unticked). A
// successful Submit writes reviewerSignature (the new drawing as Base64 PNG
// text; a stored signature that was not cleared stays as it is),
// showReviewedDate and reviewedDate (now in the server form, the hour capped
// at 11), reviewerFirstName, reviewerLastName, reviewerCompanyName,
// reviewerDesignation and reviewerFullName (first name, one blank, last
// name, trimmed). Nothing else of the record is touched.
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
