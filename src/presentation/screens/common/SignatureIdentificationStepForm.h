#pragma once

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/Reviewer.h"
#include "presentation/screens/common/StepForm.h"

#include <vector>

class DalmiDataGrid;
class TulvoIconButton;

// What one qualification's signature identification calls its list and
// how its success popup reads.
struct SignatureIdentificationTexts {
    QString membersKey;        // the step record's list of members
    QString successText;       // the popup's two lines (localisation keys)
    QString successText2;
};

// The last step of a qualification (IQ step 11, OQ step 10): everyone who
// took part signs. The grid lists the members (those proposed are view
// only); the user adds members, each signing in the signature dialog.
// Submit sends the list and completes the qualification; its success popup
// reloads the progress, which opens the next qualification.
class SignatureIdentificationStepForm : public StepForm {
    Q_OBJECT
public:
    // The logbook's common values: their company prefills a new member's.
    using Prepared = CommonValues;
    static QCoro::Task<CommonValues> prepare(QString logBookID);
    // Offline, the members proposed to a step with nothing saved begin with
    // the qualification officer (the user, with the company he logged in
    // for) and the logbook's reviewer (with the logbook's company), both even
    // when they are one person. Without the user's record the officer is left
    // out; without common values the reviewer.
    static QCoro::Task<std::vector<Reviewer>> officerAndLogbookReviewer(QString logBookID);

    SignatureIdentificationStepForm(StepView *view, const CommonValues &prepared, SignatureIdentificationTexts texts);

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
    // The members as a submit sends them: each stamped once, with the submit
    // time unless he signed here before.
    Json stampedMembers(const StepBodyValues &values);
    DalmiDataGrid *grid() const { return _grid; }
    TulvoIconButton *addButton() const { return _addButton; }

private:
    void openDialog(std::optional<int> row, bool isReadOnly);

    SignatureIdentificationTexts _texts;
    CommonValues _commonValues;
    std::vector<Reviewer> _members;
    DalmiDataGrid *_grid = nullptr;
    TulvoIconButton *_addButton = nullptr;
};
