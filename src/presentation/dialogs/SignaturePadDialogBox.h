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
// Parameters and what it writes: as SignatureDialog tells; besides those,
// - showCompany: shows (and requires) the company or department field;
// - reviewer: the record.
// A Submit adds nothing to what every signature dialog writes.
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
