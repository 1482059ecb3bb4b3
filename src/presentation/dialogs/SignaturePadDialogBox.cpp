/*
 * Gives the shared signature dialog its reviewer wording and sizes; the base class builds the
 * form, validates it and closes. A successful Submit saves the fields, then calls completeRecord
 * for the full name, then the caller's onSubmit.
 */
#include "presentation/dialogs/SignaturePadDialogBox.h"

#include "domain/model/common/PersonName.h"
#include "presentation/form-controls/Signaturepad.h"

namespace {

SignatureDialog::Layout reviewerLayout(const QString &title, bool showCompany)
{
    // Without a company the base builds no such field, and the record keeps the company it had.
    // The form height is only an upper limit; Clear leaves the marks of the last Submit standing.
    return {.title = title,
            .firstName = {"LBLReviewersfirstname", "LBLEnterthereviewersfirstname",
                          "oq.LBLPleaseenterthereviewerfirstname"},
            .lastName = {"LBLReviewerslastname", "LBLEnterthereviewerslastname", "oq.LBLPleaseenterthereviewerlastname"},
            .company = showCompany ? std::optional(SignatureDialog::Field{
                                         "oq.LBLCompanynamedepartment", "oq.LBLEnterthecompanynameofthereviewer",
                                         "oq.LBLPleaseprovideinputforDepartment"})
                                   : std::nullopt,
            .designation = {"LBLDesignation", "LBLEnterthedesignationofthereviewer", "oq.LBLPleaseenterthedesignation"},
            .signatureMessage = "oq.LBLPleaseenterthesignature",
            .agreementStatement =
                "LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures",
            .formHeight = 680,
            .signatureBoxHeight = 150,
            .blankLimit = SignatureLimits::reviewer,
            .clearResetsErrors = false};
}

} // namespace

SignaturePadDialogBox::SignaturePadDialogBox(Params params, QWidget *parent)
    : SignatureDialog(reviewerLayout(params.title, params.showCompany), std::move(params.reviewer),
                      params.isReadOnly, std::move(params.onCancel), std::move(params.onSubmit),
                      QStringLiteral("SignaturePadDialogBox"), parent)
{
    setObjectName(QStringLiteral("SignaturePadDialogBox"));
}

// Returns at once: the outcome arrives through the callbacks. The pointer dangles once the dialog
// has closed and deleted itself.
SignaturePadDialogBox *SignaturePadDialogBox::showModal(QWidget *parent, Params params)
{
    auto *dialog = new SignaturePadDialogBox(std::move(params), parent);
    dialog->open();
    return dialog;
}

void SignaturePadDialogBox::completeRecord(Reviewer &record)
{
    // Both names are already saved here, so the full name follows what was typed.
    record.reviewerFullName = PersonName::fullName(record.reviewerFirstName, record.reviewerLastName);
}
