#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/Reviewer.h"
#include "domain/model/common/UserDetails.h"
#include "presentation/screens/common/StepForm.h"

#include <optional>
#include <vector>

class DalmiDataGrid;
class TulvoFormTextBox;
class TulvoIconButton;

// What step 6 reads before it opens: the logged-in user (the default trainer)
// with his company, and the logbook's common values (a trainee's company).
struct OQBriefingPrepared {
    UserDetails user;
    QString userCompany;
    CommonValues commonValues;
};

// OQ step 6: the briefing of the users. Who gave it (trainers) and who
// received it (trainees), each signing in the trainer and trainee dialog, and
// remarks. Nothing is required, but no save goes out while a row has no
// company. A row keeps the date it was signed; a save dates only rows
// without one (the default trainer).
class OQBriefingOfUsersStep6Widget : public StepForm {
    Q_OBJECT
public:
    using Prepared = OQBriefingPrepared;
    // The user's details fail silently; the common values fail the load.
    static QCoro::Task<OQBriefingPrepared> prepare(QString logBookID);

    OQBriefingOfUsersStep6Widget(StepView *view, const OQBriefingPrepared &prepared);

    Json body(const StepBodyValues &values) override;
    bool checkBeforeSave() override { return true; }
    // Every trainee and trainer needs a company, for either save.
    bool checkBeforeAnySave() override;

    enum class Group { Trainers, Trainees };
    // The grids' actions and the add buttons.
    void addRow(Group group);
    void editRow(Group group, int row);
    void viewRow(Group group, int row);
    void deleteRow(Group group, int row);
    // A row signed in the dialog: appended (no row) or replaced in place.
    void onRowSigned(Group group, const Reviewer &signer, std::optional<int> row);

    const std::vector<Reviewer> &trainers() const { return _trainers; }
    const std::vector<Reviewer> &trainees() const { return _trainees; }
    DalmiDataGrid *grid(Group group) const { return group == Group::Trainers ? _trainerGrid : _traineeGrid; }
    TulvoIconButton *addButton(Group group) const
    {
        return group == Group::Trainers ? _addTrainer : _addTrainee;
    }
    TulvoFormTextBox *remarksField() const { return _remarks; }

private:
    std::vector<Reviewer> &rows(Group group) { return group == Group::Trainers ? _trainers : _trainees; }
    void openDialog(Group group, std::optional<int> row, bool isReadOnly);
    void addSection(Group group, class QVBoxLayout *column);

    OQBriefingPrepared _prepared;
    std::vector<Reviewer> _trainers;
    std::vector<Reviewer> _trainees;
    DalmiDataGrid *_trainerGrid = nullptr;
    DalmiDataGrid *_traineeGrid = nullptr;
    TulvoIconButton *_addTrainer = nullptr;
    TulvoIconButton *_addTrainee = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};
