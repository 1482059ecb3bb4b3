/*
 * Lets the user list the trainers and trainees of a briefing, each signed in a dialog, and saves
 * both lists with the remarks. prepare() must finish first, since the constructor cannot wait for
 * the user's details and the common values it needs. The form's two vectors hold the rows; the
 * grids only point to them, so each change to a vector is followed by a call that tells its grid.
 * Adding, editing and viewing all go through openDialog(), and a signed row comes back through
 * onRowSigned().
 */
#include "presentation/screens/oq/OQBriefingOfUsersStep6Widget.h"

#include "domain/model/common/DateTimeHelper.h"
#include "domain/model/common/PersonName.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/dialogs/TrainerAndTraineeSignaturePad.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoIcon.h"
#include "repository/AuthLoginRepo.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/security/TulvoLocalStorage.h"
#include "servicelayer/steps/StepRules.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace oqstep6 {

using Group = OQBriefingOfUsersStep6Widget::Group;

// The texts of one group: its section and dialog title, its grid's headings.
struct GroupTexts {
    TrText title;
    TrText firstName;
    TrText lastName;
};

GroupTexts textsOf(Group group)
{
    if (group == Group::Trainers)
        return {"oq.LBLTrainerdetails", "oq.LBLTrainersfirstname", "oq.LBLTrainerslastname"};
    return {"oq.LBLTraineedetails", "oq.LBLTraineesfirstname", "oq.LBLTraineeslastname"};
}

// The rows of a record's list; an absent list counts as empty.
std::vector<Reviewer> rowsOf(const Json &record, const char *key)
{
    // A record that is no object, a missing key and a value that is no array all give an empty
    // result instead of an error.
    std::vector<Reviewer> rows;
    const auto list = record.is_object() ? record.find(key) : record.end();
    if (list != record.end() && list->is_array())
        for (const Json &row : *list)
            rows.push_back(Reviewer::fromJson(row));
    return rows;
}

// Tells an absent list from an empty one. body() writes both lists even when they are empty, so a
// saved briefing whose last trainer was deleted stays without trainers and does not get the
// default one again.
bool hasList(const Json &record, const char *key)
{
    const auto list = record.is_object() ? record.find(key) : record.end();
    return list != record.end() && list->is_array();
}

Reviewer newRow(const QString &company)
{
    Reviewer row;
    row.reviewerIsAgreementSigned = false;
    row.isSelected = false;
    row.isDefault = false;
    row.reviewerCompanyName = company;
    return row;
}

// The logged-in user as the first trainer; his names and signature stay
// empty when they could not be read. Dated by the first save.
Reviewer defaultTrainer(const OQBriefingPrepared &prepared)
{
    Reviewer row = newRow(prepared.userCompany);
    row.reviewerFirstName = prepared.user.firstName.value_or(QString());
    row.reviewerLastName = prepared.user.lastName.value_or(QString());
    row.reviewerFullName = PersonName::fullName(row.reviewerFirstName, row.reviewerLastName);
    row.signature = prepared.user.signature.value_or(QString());
    // Sets the shown date only; reviewedDate is left for body() to fill.
    row.showReviewedDate = DateTimeHelper::toShortDateForUI(QString());
    row.reviewerDesignation = tulvoText(QStringLiteral("LBLQualificationofficer"));
    return row;
}

bool hasCompany(const Reviewer &row)
{
    return !row.reviewerCompanyName.value_or(QString()).isEmpty();
}

} // namespace oqstep6

// Gathers what the constructor needs. Failing to read the user is tolerated, and the form then
// starts with the fields that were read by then.
QCoro::Task<OQBriefingPrepared> OQBriefingOfUsersStep6Widget::prepare(QString logBookID)
{
    OQBriefingPrepared prepared;
    const bool offline = co_await StepFlow::isOffline();
    // The user and his company: what could be read, silently.
    try {
        const QString userID =
            (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appUserId"))).value_or(QString());
        // Read before the user's details, so the company is kept even if that request throws.
        prepared.userCompany =
            (co_await TulvoLocalStorage::readFromStore(QStringLiteral("appFUName"))).value_or(QString());
        User answer;
        if (offline)
            answer = co_await LogBookData().getUserDetails(userID);
        else
            answer = co_await AuthLoginRepo().getLoggedInUserDetails(userID);
        if (answer.data)
            prepared.user = *answer.data;
    } catch (...) {
    }
    // Stands outside the try block: a failure here is not swallowed but reaches the caller of
    // prepare().
    prepared.commonValues = co_await StepFlow::commonValues(std::move(logBookID));
    co_return prepared;
}

OQBriefingOfUsersStep6Widget::OQBriefingOfUsersStep6Widget(StepView *view, const OQBriefingPrepared &prepared)
    : StepForm(view), _prepared(prepared)
{
    const Json &record = view->record();
    const bool readOnly = view->isReadOnly();
    // A record without either list is a new briefing: the user gave it.
    if (!oqstep6::hasList(record, "trainers") && !oqstep6::hasList(record, "trainees")) {
        _trainers.push_back(oqstep6::defaultTrainer(prepared));
    } else {
        _trainers = oqstep6::rowsOf(record, "trainers");
        _trainees = oqstep6::rowsOf(record, "trainees");
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    // The sections come after the lists are filled, because each grid is made with a pointer to
    // its list.
    addSection(Group::Trainers, column);
    addSection(Group::Trainees, column);

    _remarks = makeRemarksBox(view, this, {.key = QStringLiteral("oqStep6UserRemarks"),
                                           .label = "oq.LBLRemarks",
                                           .maxLines = 12,
                                           // Edit mode changes the remarks only, without the form's checks.
                                           .check = [] { return true; }});
    column->addWidget(_remarks);
    column->addStretch(1);
}

// Builds the title, the add button and the grid of one group. Both groups share this code, and the
// captured group tells the handlers which list they work on.
void OQBriefingOfUsersStep6Widget::addSection(Group group, QVBoxLayout *column)
{
    const bool readOnly = view()->isReadOnly();
    const oqstep6::GroupTexts texts = oqstep6::textsOf(group);
    const bool isTrainers = group == Group::Trainers;

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    titleRow->addWidget(new TulvoGridLabelText({.labelText = texts.title}, this));
    auto *add = new TulvoIconButton(TulvoIcon::add, 24,
                                    readOnly ? borderColor() : QColor::fromRgb(TulvoColors::blue), TrText(), this);
    add->setObjectName(isTrainers ? QStringLiteral("addTrainerButton") : QStringLiteral("addTraineeButton"));
    add->setEnabled(!readOnly);
    connect(add, &QToolButton::clicked, this, [this, group] { addRow(group); });
    titleRow->addWidget(add);
    titleRow->addStretch(1);
    column->addLayout(titleRow);

    const QPointer<OQBriefingOfUsersStep6Widget> self(this);
    // The grid gets the address of the group's vector, so that vector may change its rows but must
    // live as long as the grid. A read-only step offers the view icon, an open one edit and
    // delete; the first callback opens the read-only dialog in both cases.
    auto *grid = new DalmiDataGrid(
        {{texts.firstName}, {texts.lastName}, {"LogBook.LBLCompanyname"}, {"LBLDate"}},
        {"reviewerFirstName", "reviewerLastName", "reviewerCompanyName", "showReviewedDate"}, &rows(group),
        [self, group](GridRow &, int row) {
            if (self)
                self->viewRow(group, row);
        },
        [](int, bool) {}, view()->gridWidth(),
        {.rightViewIconEvent = readOnly,
         .rightEditIconEvent = !readOnly,
         .rightDeleteIconEvent = !readOnly,
         .rowEditEvent =
             [self, group](GridRow &, int row) {
                 if (self)
                     self->editRow(group, row);
             },
         .rowDeleteEvent =
             [self, group](GridRow &, int row) {
                 if (self)
                     self->deleteRow(group, row);
             }},
        this);
    grid->setObjectName(isTrainers ? QStringLiteral("trainerGrid") : QStringLiteral("traineeGrid"));
    view()->fitToForm(grid);
    column->addWidget(grid);
    (isTrainers ? _trainerGrid : _traineeGrid) = grid;
    (isTrainers ? _addTrainer : _addTrainee) = add;
}

void OQBriefingOfUsersStep6Widget::openDialog(Group group, std::optional<int> row, bool isReadOnly)
{
    // The dialog edits a copy: Cancel (and a tick before it) changes nothing.
    // A new trainer works for the user's company, a new trainee for the logbook's.
    const QString company = group == Group::Trainers ? _prepared.userCompany
                                                     : _prepared.commonValues.companyName.value_or(QString());
    // The company is used for a new row only; an existing one keeps its own. at() throws on a bad
    // index, so editRow() and viewRow() check the range before they call this.
    auto signer = std::make_shared<Reviewer>(row ? rows(group).at(*row) : oqstep6::newRow(company));
    const QPointer<OQBriefingOfUsersStep6Widget> self(this);
    TrainerAndTraineeSignaturePad::showModal(this, {.title = oqstep6::textsOf(group).title.text(),
                                                    .onCancel = [] {},
                                                    .onSubmit =
                                                        [self, group, row](Reviewer &signedBy) {
                                                            if (self)
                                                                self->onRowSigned(group, signedBy, row);
                                                        },
                                                    .isTrainee = group == Group::Trainees,
                                                    .signer = signer,
                                                    .isReadOnly = isReadOnly});
}

void OQBriefingOfUsersStep6Widget::addRow(Group group)
{
    if (!view()->isReadOnly())
        openDialog(group, std::nullopt, false);
}

void OQBriefingOfUsersStep6Widget::editRow(Group group, int row)
{
    if (row >= 0 && row < int(rows(group).size()) && !view()->isReadOnly())
        openDialog(group, row, false);
}

void OQBriefingOfUsersStep6Widget::viewRow(Group group, int row)
{
    // No test for a read-only step is needed here, as the dialog itself is opened read-only.
    if (row >= 0 && row < int(rows(group).size()))
        openDialog(group, row, true);
}

// The row is erased before the grid is told, so the grid finds the list in its new state. Later
// rows move up: after deleting row 1 of three, the old row 2 is row 1.
void OQBriefingOfUsersStep6Widget::deleteRow(Group group, int row)
{
    std::vector<Reviewer> &list = rows(group);
    if (row < 0 || row >= int(list.size()) || view()->isReadOnly())
        return;
    list.erase(list.begin() + row);
    grid(group)->rowsRemoved(row);
}

// Takes over the signed copy. A row index replaces that entry; without one, or with an index past
// the end because the list has shrunk meanwhile, the signer is appended, so a signature is not
// lost. With two rows before, the new one is reported to the grid as index 2.
void OQBriefingOfUsersStep6Widget::onRowSigned(Group group, const Reviewer &signer, std::optional<int> row)
{
    std::vector<Reviewer> &list = rows(group);
    if (row && *row < int(list.size())) {
        list[*row] = signer;
        grid(group)->rowChanged(*row);
    } else {
        list.push_back(signer);
        grid(group)->rowsAdded(int(list.size()) - 1);
    }
}

// Requires a company name in every row of both lists. An empty list passes, since all_of is true
// for no elements, so a briefing without trainees is not held back here.
bool OQBriefingOfUsersStep6Widget::checkBeforeAnySave()
{
    // The trainees are looked at first, as the message names no row.
    const bool complete = std::all_of(_trainees.begin(), _trainees.end(), oqstep6::hasCompany)
                          && std::all_of(_trainers.begin(), _trainers.end(), oqstep6::hasCompany);
    if (!complete)
        errorSnackBar(this, tulvoText(QStringLiteral("LogBook.ERREntercompanyname")));
    return complete;
}

// Builds the JSON to save, but also changes the form: a missing date is put into the row itself,
// not just into the output. A second save therefore finds the date and keeps it.
Json OQBriefingOfUsersStep6Widget::body(const StepBodyValues &values)
{
    // A row keeps the date it was signed; only a row without one (the
    // default trainer, a row with the empty date) is dated by the save.
    const auto list = [&values](std::vector<Reviewer> &rows) {
        Json out = Json::array();
        for (Reviewer &row : rows) {
            // All rows dated in one save get the same values.now.
            if (DateTimeHelper::isEmptyDate(row.reviewedDate))
                row.reviewedDate = values.now;
            out.push_back(row.toJson());
        }
        return out;
    };
    Json body = Json::object();
    body["trainers"] = list(_trainers);
    body["trainees"] = list(_trainees);
    body["oqStep6UserRemarks"] = values.remark(_remarks->text()).toStdString();
    return body;
}
