/*
 * Runs the step on which the persons involved are listed and sign. The constructor reads them from
 * the step record into _members, and the grid is given the address of that same list, so each
 * later addition, change or removal is followed by a call that tells the grid. Adding, editing and
 * viewing go through one signature dialog that works on a copy, and onMemberSigned writes the
 * result back. On saving, checkBeforeSave refuses an empty list and stampedMembers turns the
 * members into JSON.
 */
#include "presentation/screens/common/SignatureIdentificationStepForm.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/PersonName.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace signatureidentification {

constexpr double nameColumnWidth = 200;
constexpr double signatureColumnWidth = 80;

TextStyle memberSectionStyle(const QWidget *context)
{
    return headerlabel2(context);
}

// The company is only a proposal taken from the logbook's common values; without one the field
// starts as an empty string.
Reviewer newMember(const std::optional<QString> &company)
{
    Reviewer member;
    member.reviewerIsAgreementSigned = false;
    member.isSelected = false;
    member.isDefault = false;
    member.reviewerCompanyName = company.value_or(QString());
    return member;
}

// The names say who signed; the company and the designation do not.
bool isSameSigner(const Reviewer &a, const Reviewer &b)
{
    return a.reviewerFirstName.value_or(QString()) == b.reviewerFirstName.value_or(QString())
        && a.reviewerLastName.value_or(QString()) == b.reviewerLastName.value_or(QString());
}

} // namespace signatureidentification

// Fetches the common values that the constructor takes as prepared; this form uses their company
// name for new members. The identifier is taken by value so that the coroutine owns it while
// suspended.
QCoro::Task<CommonValues> SignatureIdentificationStepForm::prepare(QString logBookID)
{
    co_return co_await StepFlow::commonValues(std::move(logBookID));
}

// Proposes up to two members, in this order: the logged-in user as qualification officer, then the
// reviewer stored with the logbook. Either is left out when there is no data for it.
QCoro::Task<std::vector<Reviewer>> SignatureIdentificationStepForm::officerAndLogbookReviewer(QString logBookID)
{
    const QString userID = (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"))).value_or(QString());
    const QString company = (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appFUName"))).value_or(QString());
    std::vector<Reviewer> members;
    std::optional<UserDetails> user;
    // Only the user lookup may fail quietly. A failure of getCommonValues further down passes on
    // to the caller.
    try {
        const User answer = co_await LogBookData().getUserDetails(userID);
        user = answer.data;
    } catch (...) {
        // Without the user's record the officer is not proposed.
    }
    // The officer's names and signature come from the user's record, but the company comes from
    // local storage and is empty if nothing is stored there.
    if (user) {
        Reviewer officer;
        officer.reviewerFirstName = user->firstName;
        officer.reviewerLastName = user->lastName;
        officer.reviewerFullName = PersonName::fullName(user->firstName, user->lastName);
        officer.signature = user->signature;
        officer.reviewerDesignation = tulvoText(QStringLiteral("LBLQualificationofficer"));
        officer.reviewerCompanyName = company;
        officer.reviewerIsAgreementSigned = false;
        officer.isSelected = false;
        officer.isDefault = false;
        members.push_back(officer);
    }
    // Data that is no JSON object, such as null, means there are no common values, and the officer
    // alone is returned.
    const TulvoResponse stored = co_await LogBookData().getCommonValues(logBookID);
    if (stored.data.is_object()) {
        const CommonValues values = CommonValues::fromJson(stored.data);
        if (values.reviewer) {
            Reviewer reviewer = *values.reviewer;
            // The logbook's company name replaces whatever company the stored reviewer carried.
            reviewer.reviewerCompanyName = values.companyName;
            members.push_back(reviewer);
        }
    }
    co_return members;
}

SignatureIdentificationStepForm::SignatureIdentificationStepForm(StepView *view, const CommonValues &prepared,
                                                                 SignatureIdentificationTexts texts)
    : StepForm(view), _texts(std::move(texts)), _commonValues(prepared)
{
    const bool readOnly = view->isReadOnly();
    const Json &record = view->record();
    // A missing key or a value that is no array leaves _members empty, and checkBeforeSave then
    // stops the save until a member is added.
    const auto list = record.find(_texts.membersKey.toStdString());
    if (list != record.end() && list->is_array())
        for (const Json &member : *list)
            _members.push_back(Reviewer::fromJson(member));
    // The members proposed to an editable step are only viewed; a restored
    // backup keeps each member's mark as it was sent.
    if (!readOnly && !view->isFromBackup())
        for (Reviewer &member : _members)
            member.isDefault = true;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    titleRow->addWidget(new TrLabel("oq.LBLSignatureidentification", signatureidentification::memberSectionStyle, this));
    // Read-only, the button stays visible but grey, without a tooltip and disabled.
    _addButton = new TulvoIconButton(TulvoIcon::add, 24,
                                     readOnly ? borderColor() : QColor::fromRgb(TulvoColors::blue),
                                     readOnly ? TrText() : TrText("oq.LBLAddidentification"), this);
    _addButton->setObjectName(QStringLiteral("addMemberButton"));
    _addButton->setEnabled(!readOnly);
    connect(_addButton, &QToolButton::clicked, this, &SignatureIdentificationStepForm::addMember);
    titleRow->addWidget(_addButton);
    titleRow->addStretch(1);
    column->addLayout(titleRow);

    const bool desktop = Responsive::isDesktop(this);
    auto nameConfig = std::make_shared<ColumnConfig>();
    nameConfig->columnWidth = signatureidentification::nameColumnWidth;
    auto signatureConfig = std::make_shared<ColumnConfig>();
    signatureConfig->columnWidth = desktop ? 0 : signatureidentification::signatureColumnWidth;
    const QPointer<SignatureIdentificationStepForm> self(this);
    // The four columns and the four keys belong together by position. _members is already filled
    // here, so the first rows need no rowsAdded. The callbacks hold a guarded pointer and do
    // nothing once the form is gone.
    _grid = new DalmiDataGrid(
        {{"oq.LBLName", nameConfig}, {"oq.LBLCompanynamedepartment"}, {"oq.LBLDesignation"}, {"LBLSignature", signatureConfig}},
        {"reviewerFullName", "reviewerCompanyName", "reviewerDesignation", "reviewerSignature"}, &_members,
        [self](GridRow &, int row) {
            if (self)
                self->viewMember(row);
        },
        [](int, bool) {}, view->gridWidth(),
        {.isSignView = !readOnly,
         .rightViewIconEvent = readOnly,
         .rightEditIconEvent = false,
         .rightDeleteIconEvent = !readOnly,
         .rowEditEvent =
             [self](GridRow &, int row) {
                 if (self)
                     self->editMember(row);
             },
         .rowDeleteEvent =
             [self](GridRow &, int row) {
                 if (self)
                     self->deleteMember(row);
             }},
        this);
    _grid->setObjectName(QStringLiteral("memberGrid"));
    view->fitToForm(_grid);
    column->addWidget(_grid);
    column->addStretch(1);
}

// Without a row the dialog starts from a new member, otherwise from a copy of that row. The row
// must be in range, since at() throws otherwise; editMember and viewMember check it first.
void SignatureIdentificationStepForm::openDialog(std::optional<int> row, bool isReadOnly)
{
    // The dialog edits a copy: Cancel changes nothing.
    auto member = std::make_shared<Reviewer>(row ? _members.at(*row) : signatureidentification::newMember(_commonValues.companyName));
    const QPointer<SignatureIdentificationStepForm> self(this);
    // The row number is captured when the dialog opens, and onMemberSigned compares it with the
    // list again when the dialog submits.
    SignaturePadDialogBox::showModal(this, {.title = tulvoText(QStringLiteral("oq.LBLSignatureidentification")),
                                            .onCancel = [] {},
                                            .onSubmit =
                                                [self, row](Reviewer &signedBy) {
                                                    if (self)
                                                        self->onMemberSigned(signedBy, row);
                                                },
                                            .showCompany = true,
                                            .reviewer = member,
                                            .isReadOnly = isReadOnly});
}

void SignatureIdentificationStepForm::addMember()
{
    if (!view()->isReadOnly())
        openDialog(std::nullopt, false);
}

void SignatureIdentificationStepForm::editMember(int row)
{
    if (row >= 0 && row < int(_members.size()) && !view()->isReadOnly())
        openDialog(row, false);
}

// Needs no read-only check, unlike the methods that change the list, because the dialog itself is
// opened read-only.
void SignatureIdentificationStepForm::viewMember(int row)
{
    if (row >= 0 && row < int(_members.size()))
        openDialog(row, true);
}

void SignatureIdentificationStepForm::deleteMember(int row)
{
    if (row < 0 || row >= int(_members.size()) || view()->isReadOnly())
        return;
    // The list changes first and the grid is told afterwards with the old index, so that it finds
    // the shortened list when it reacts. Members behind the row move up by one.
    _members.erase(_members.begin() + row);
    _grid->rowsRemoved(row);
}

// Takes the dialog's result for an existing row or, without a row, for a new member. The row must
// not be negative: only its upper bound is checked here.
void SignatureIdentificationStepForm::onMemberSigned(const Reviewer &member, std::optional<int> row)
{
    Reviewer signedBy = member;
    // A member's review date is when he signed: set when he signs anew or
    // another person takes the row, kept otherwise.
    const bool signedNow = !row || *row >= int(_members.size()) || _members.at(*row).signature != member.signature
                           || !signatureidentification::isSameSigner(_members.at(*row), member);
    // Changing only the company or the designation keeps the date; a different signature or last
    // name sets a new one. A missing name and an empty one count as equal.
    if (signedNow)
        signedBy.reviewedDate = DateTimeHelper::toLongDateTimeForServer(QString());
    // With two members, row 1 is overwritten in place, while no row, or a row 2 that is past the
    // end, appends the member as index 2 and reports that index to the grid.
    if (row && *row < int(_members.size())) {
        _members[*row] = signedBy;
        _grid->rowChanged(*row);
    } else {
        _members.push_back(signedBy);
        _grid->rowsAdded(int(_members.size()) - 1);
    }
}

// One member is enough to pass. With none the user sees the error snack bar, and false tells the
// caller not to save.
bool SignatureIdentificationStepForm::checkBeforeSave()
{
    if (!_members.empty())
        return true;
    errorSnackBar(this);
    return false;
}

// Changes _members as well as returning them: a member stamped at 10:00 in a save that is then
// repeated at 10:05 keeps 10:00, because his date is no longer empty.
Json SignatureIdentificationStepForm::stampedMembers(const StepBodyValues &values)
{
    // Starts as an explicit array so that an empty list is sent as [] and not as null.
    Json members = Json::array();
    for (Reviewer &member : _members) {
        // Stamped once: members who signed here carry their signing time; a
        // member proposed with the empty date has none yet.
        if (DateTimeHelper::isEmptyDate(member.reviewedDate))
            member.reviewedDate = values.now;
        members.push_back(member.toJson());
    }
    return members;
}

// The stepper is reloaded from the popup's callback, not right after the save. The callback
// captures nothing of the form and looks up the current ProgressProvider only when it runs, so it
// does not depend on the form still existing; without a provider it does nothing.
void SignatureIdentificationStepForm::afterSaveAndNext(const TulvoResponse &)
{
    confirmationPopup(
        this,
        [] {
            if (ProgressProvider *progress = ProgressProvider::current())
                progress->reLoadStepper(true);
        },
        tulvoText(_texts.successText), {.isReloaderPopup = true, .textcontent2 = tulvoText(_texts.successText2)});
}
