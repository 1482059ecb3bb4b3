#pragma once

#include "presentation/dialogs/SignatureDialog.h"

// The dialog in which a reviewer accepts a qualification, or a member of the
// qualification team signs: first and last name, optionally company or
// department, designation, a hand-drawn signature and the agreement that the
// electronic signature is as valid as a handwritten one.
//
//     auto reviewer = std::make_shared<Reviewer>(step.reviewer.value_or(Reviewer{}));
//     SignaturePadDialogBox::showModal(this, {.title = qtTrId("oq.LBLReviewerssignatureforqualificationteam"),
//                                        .onCancel = [] {},
//                                        .onSubmit = [this](Reviewer &signedBy) { keep(signedBy); },
//                                        .reviewer = reviewer});
//
// Parameters:
// - title: the dialog's title, already translated.
// - onCancel: called once when the dialog closes without a successful Submit
//   (Cancel, Escape, the window's close button).
// - onSubmit: called by a successful Submit with the record, just before the
//   dialog closes.
// - showCompany: shows (and requires) the company or department field.
// - reviewer: the record the dialog prefills from and edits in place; the
//   shared handle keeps it alive while the dialog is open. None: an empty one.
// - isReadOnly: view only; the fields cannot be edited, there is no Clear and
//   no Submit, the tick shows ticked, and nothing is written into the record.
//
// What it writes: tapping the tick writes reviewerIsAgreementSigned at once
// (this stays after Cancel too; the tick always starts unticked). A
// successful Submit writes reviewerSignature (the new drawing as Base64 PNG
// text; a stored signature that was not cleared stays as it is),
// reviewerFirstName, reviewerLastName, reviewerCompanyName (only when shown),
// reviewerDesignation and reviewerFullName (first name, one blank, last
// name, trimmed). Nothing else of the record is touched.
class SignaturePadDialogBox : public SignatureDialog {
    Q_OBJECT
public:
    struct Params {
        QString title;
        std::function<void()> onCancel;
        std::function<void(Reviewer &)> onSubmit;
        bool showCompany = false;
        std::shared_ptr<Reviewer> reviewer;
        bool isReadOnly = false;
    };

    // The dialog deletes itself when it closes: create it with new, then open().
    explicit SignaturePadDialogBox(Params params, QWidget *parent = nullptr);

    // Creates the dialog over the parent's window and opens it (window-modal).
    static SignaturePadDialogBox *showModal(QWidget *parent, Params params);

protected:
    void completeRecord(Reviewer &record) override;
};
