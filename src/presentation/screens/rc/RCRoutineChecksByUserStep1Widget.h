#pragma once

#include "domain/model/common/TestWeights.h"
#include "domain/model/iq/Instructions.h"
#include "presentation/form-controls/TulvoFileManager.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepForm.h"

class QLabel;
class TulvoCheckBox;
class TulvoFormTextBox;
class TulvoLinkLabel;
class TulvoRadioButton;

// RC step 1: the routine checks by the user. Are the routine checks carried
// out according to a test sequence? Yes: optional customised standard work
// instructions, the test interval (a custom one with its day count) and the
// test weights; saving starts the RC, whose acceptance follows. No or N/A:
// an optional PDF document and remarks; saving completes the RC at once and
// the qualification report comes next. No edit mode; the history of four
// fields is shown.
class RCRoutineChecksByUserStep1Widget : public StepForm {
    Q_OBJECT
public:
    explicit RCRoutineChecksByUserStep1Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    // Yes or no answer: the answer, the instructions of a ticked box, the
    // interval and its day count; the first failing one is scrolled into
    // view with the error snack bar. No and N/A need nothing.
    bool checkBeforeSave() override;
    // Yes: the acceptance with the new RC; No and N/A: the success popup,
    // whose Proceed reloads the progress.
    void afterSaveAndNext(const TulvoResponse &answer) override;
    // Read-only Yes: the acceptance, read-only exactly when the RC is completed.
    void next() override;

    // The answer, the box and the interval as the user picks them.
    void answer(const QString &text);
    void setCustomInstructions(bool ticked);
    void chooseInterval(const QString &text);
    // Picks a PDF and uploads it as the document of a No or N/A answer.
    QCoro::Task<> _uploadDocument();
    // The remove icon: the document is forgotten.
    void removeDocument();

    const QString &answerText() const { return _answer; }
    bool isYes() const;
    bool isNoOrNA() const;
    const QString &interval() const { return _interval; }
    const std::vector<Instructions> &instructions() const { return _instructions; }
    const std::vector<TestWeights> &testWeights() const { return _testWeights; }
    qint64 documentID() const { return _documentID; }
    bool hasUploadedDocument() const { return _hasUploaded; }
    TulvoFileManager &fileManager() { return _fileManager; }

    TulvoRadioButton *question() const { return _question; }
    TulvoFormTextBox *documentField() const { return _documentField; }
    TulvoLinkLabel *documentLink() const { return _documentLink; }
    QWidget *yesSection() const { return _yesSection; }
    TulvoCheckBox *customInstructionsBox() const { return _customBox; }
    StepEntryList *instructionList() const { return _instructionList; }
    QLabel *instructionsError() const { return _instructionsError; }
    TulvoRadioButton *intervalField() const { return _intervalField; }
    TulvoFormTextBox *dayCountField() const { return _dayCount; }
    StepEntryList *testWeightList() const { return _weightList; }
    TulvoFormTextBox *remarks() const { return _remarks; }

    // The two lists' parameters over their rows.
    static StepEntryList::Params instructionListParams(std::vector<Instructions> &rows, bool isReadOnly, StepView *view);
    static StepEntryList::Params testWeightListParams(std::vector<TestWeights> &rows, bool isReadOnly, StepView *view);

private:
    void buildDocumentField(QWidget *parent, QLayout *layout);
    void rebuildDocumentField();
    void updateShown();
    QString documentFieldText() const;

    TulvoFileManager _fileManager;
    QString _answer;
    bool _isCustomInstructions = false;
    std::vector<Instructions> _instructions;
    QString _interval;
    std::vector<TestWeights> _testWeights;
    QString _documentName;
    qint64 _documentID = 0;
    bool _hasUploaded = false;

    TulvoRadioButton *_question = nullptr;
    QWidget *_documentSlot = nullptr;
    TulvoFormTextBox *_documentField = nullptr;
    TulvoLinkLabel *_documentLink = nullptr;
    QWidget *_yesSection = nullptr;
    TulvoCheckBox *_customBox = nullptr;
    QWidget *_instructionBlock = nullptr;
    StepEntryList *_instructionList = nullptr;
    QLabel *_instructionsError = nullptr;
    TulvoRadioButton *_intervalField = nullptr;
    TulvoFormTextBox *_dayCount = nullptr;
    StepEntryList *_weightList = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};
