/*
 * Fits the shared signature dialog to a trainer or a trainee. signerLayout() chooses the texts and
 * sizes, the constructor passes them to SignatureDialog with the record and callbacks, and
 * completeRecord() adds the review times and the full name to the record.
 */
#include "presentation/dialogs/TrainerAndTraineeSignaturePad.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/PersonName.h"
#include "presentation/form-controls/Signaturepad.h"

namespace {

SignatureDialog::Layout signerLayout(const QString &title, bool isTrainee)
{
    using Field = SignatureDialog::Field;
    const Field trainee[] = {
        {"oq.LBLTraineesfirstname", "oq.LBLEnterthetraineesfirstname", "oq.LBLPleaseprovideinputforTraineefirstname"},
        {"oq.LBLTraineeslastname", "oq.LBLEnterthetraineeslastname", "oq.LBLPleaseprovideinputforTraineesecondname"}};
    const Field trainer[] = {
        {"oq.LBLTrainersfirstname", "oq.LBLEnterthetrainersfirstname", "oq.LBLPleaseprovideinputforTrainerfirstname"},
        {"oq.LBLTrainerslastname", "oq.LBLEnterthetrainerslastname", "oq.LBLPleaseprovideinputforTrainersecondname"}};
    // Both tables keep the same order, which the code below relies on: entry 0 is the first name
    // and entry 1 the last name.
    const Field *names = isTrainee ? trainee : trainer;
    // Designated initializers must follow the order in which Layout declares its members. The
    // agreement key is split over two literals that the compiler joins into one, so a space added
    // at the break would change the key.
    return {.title = title,
            .firstName = names[0],
            .lastName = names[1],
            // Both read the same for trainers and trainees.
            .company = Field{"oq.LBLCompanynamedepartment", "oq.LBLEnterthecompanydepartmentofthetrainer",
                             "oq.LBLPleaseprovideinputforDepartment"},
            .designation = {"oq.LBLDesignation", "oq.LBLEnterthedesignationofthetrainer",
                            "oq.LBLPleaseprovideinputforDesignation"},
            .signatureMessage = "LBLThisisrequiredfield",
            .agreementStatement = "oq.LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewill"
                                  "beasvalidashandwrittensignatures",
            .formHeight = 650,
            .signatureBoxHeight = 140,
            .blankLimit = SignatureLimits::trainer,
            .clearResetsErrors = true};
}

} // namespace

// Each std::move takes a different member of params, and the title and the two flags are only
// read, so the order in which the arguments are evaluated does not matter.
TrainerAndTraineeSignaturePad::TrainerAndTraineeSignaturePad(Params params, QWidget *parent)
    : SignatureDialog(signerLayout(params.title, params.isTrainee), std::move(params.signer), params.isReadOnly,
                      std::move(params.onCancel), std::move(params.onSubmit),
                      QStringLiteral("TrainerAndTraineeSignaturePad"), parent)
{
    setObjectName(QStringLiteral("TrainerAndTraineeSignaturePad"));
}

TrainerAndTraineeSignaturePad *TrainerAndTraineeSignaturePad::showModal(QWidget *parent, Params params)
{
    auto *dialog = new TrainerAndTraineeSignaturePad(std::move(params), parent);
    // open() returns at once, so the result arrives through the callbacks and not from this call.
    dialog->open();
    return dialog;
}

void TrainerAndTraineeSignaturePad::completeRecord(Reviewer &record)
{
    // Taken once, so that both date fields hold exactly the same time.
    const QString now = DateTimeHelper::toLongDateTimeForServer(QString());
    record.showReviewedDate = now;
    record.reviewedDate = now;
    record.reviewerFullName = PersonName::fullName(record.reviewerFirstName, record.reviewerLastName);
}
