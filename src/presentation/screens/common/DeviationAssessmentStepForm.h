#pragma once

#include "domain/model/iq/Deviations.h"
#include "presentation/screens/common/StepDescription.h"
#include "presentation/screens/common/StepForm.h"

#include <QPointer>
#include <vector>

class TrLabel;
class TulvoCheckBox;
class TulvoDropDownSelection;
class TulvoExpansionPanel;
class TulvoFormTextBox;
class TulvoRadioButton;

// The assessment of the deviations a qualification recorded (IQ step 9, OQ
// step 8). One panel per deviation (the first open) with its type, impact, assessment, measure of elimination,
// remarks and whether it was eliminated: by whom, or whether the customer
// confirmed it. The answers are kept per row as they change, so a closed panel
// loses nothing. Without deviations the step only passes: Next saves the empty list.
class DeviationAssessmentStepForm : public StepForm {
    Q_OBJECT
public:
    explicit DeviationAssessmentStepForm(StepView *view);

    // The server's list of a qualification's deviations to assess.
    using DeviationsRequest = std::function<QCoro::Task<GetAssessmentDeviation>(qint64 logBookID, qint64 qualificationID)>;
    // The step's empty-record fill: the deviations to assess, one row per
    // deviation that step deviationsStep of the qualification recorded.
    // Online the server lists them (request); an answer without a list is a
    // failure, not "no deviations". Offline they are read from the local
    // record's deviations step, which must have its list.
    static std::function<QCoro::Task<Json>(Json emptyRecord, QString logBookID, StepRouteValues route)>
    deviationsToAssess(const QualificationSteps &qualification, int deviationsStep, DeviationsRequest request);

    Json body(const StepBodyValues &values) override;
    // Opens every panel, then checks every row; the first failing field is pointed at.
    bool checkBeforeSave() override;
    // Every panel opened; offline a save and next that goes ahead sends every
    // row without its identifier (the form's rows keep theirs).
    QCoro::Task<> submit() override;
    // Without deviations, an editable step saves the empty list in place of moving on.
    void next() override;

    // The controls of a row while its panel is open (else null).
    struct RowFields {
        QPointer<TulvoDropDownSelection> type;
        QPointer<TulvoFormTextBox> number;
        QPointer<TulvoFormTextBox> description;
        QPointer<TulvoFormTextBox> impact;
        QPointer<TulvoFormTextBox> assessment;
        QPointer<TulvoFormTextBox> measure;
        QPointer<TulvoFormTextBox> remarks;
        QPointer<TulvoRadioButton> eliminated;
        QPointer<TulvoRadioButton> resolvedBy;
        QPointer<TulvoCheckBox> customerConfirmed;
    };

    // The answers as the user gives them.
    void chooseType(int row, const QString &type);
    void chooseEliminated(int row, const QString &answer);
    void chooseResolvedBy(int row, const QString &answer);
    void setCustomerConfirmed(int row, bool confirmed);

    void expandAll();
    const std::vector<Deviations> &deviations() const { return _deviations; }
    const QList<TulvoExpansionPanel *> &panels() const { return _panels; }
    const RowFields &rowFields(int row) const { return _fields.at(row); }
    TrLabel *noDeviationsLabel() const { return _noDeviations; }
    const QStringList &deviationTypes() const { return _deviationTypes; }

private:
    QWidget *buildRow(int row, QWidget *parent);
    TulvoFormTextBox *rowText(int row, QWidget *parent, std::optional<QString> Deviations::*member, const char *label,
                              const char *hint, const char *error, bool editable);
    void showBesideAnswer(int row);

    std::vector<Deviations> _deviations;
    std::vector<RowFields> _fields;
    std::vector<bool> _eliminatedErrors;
    std::vector<bool> _resolvedByErrors;
    QStringList _deviationTypes;
    QList<TulvoExpansionPanel *> _panels;
    TrLabel *_noDeviations = nullptr;
    // Set while an offline save and next runs: its body numbers no row.
    bool _sendsWithoutIdentifiers = false;
};
