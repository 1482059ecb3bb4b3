#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/Reviewer.h"
#include "presentation/screens/common/StepForm.h"

#include <vector>

class DalmiDataGrid;
class TulvoIconButton;

// IQ step 11: everyone who took part signs. The grid lists the members
// (offline the qualification officer and the logbook's reviewer are proposed,
// view only); the user adds members, each signing in the signature dialog.
// Submit sends the list and completes the IQ; its success popup reloads the
// progress, which opens the OQ.
class IQSignatureIdentificationStep11Widget : public StepForm {
    Q_OBJECT
public:
    // The logbook's common values: their company prefills a new member's.
    using Prepared = CommonValues;
    static QCoro::Task<CommonValues> prepare(QString logBookID);

    IQSignatureIdentificationStep11Widget(StepView *view, const CommonValues &prepared);

    Json body(const StepBodyValues &values) override;
    // A list without members is refused.
    bool checkBeforeSave() override;
    // The IQ is complete: the success popup, whose button reloads the progress.
    void afterSaveAndNext(const TulvoResponse &answer) override;

    // The grid's actions and the add button.
    void addMember();
    void editMember(int row);
    void viewMember(int row);
    void deleteMember(int row);
    // A member signed in the dialog: appended (no row) or changed in place.
    void onMemberSigned(const Reviewer &member, std::optional<int> row);

    const std::vector<Reviewer> &members() const { return _members; }
    DalmiDataGrid *grid() const { return _grid; }
    TulvoIconButton *addButton() const { return _addButton; }

private:
    void openDialog(std::optional<int> row, bool isReadOnly);

    CommonValues _commonValues;
    std::vector<Reviewer> _members;
    DalmiDataGrid *_grid = nullptr;
    TulvoIconButton *_addButton = nullptr;
};
