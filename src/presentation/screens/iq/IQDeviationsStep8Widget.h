#pragma once

#include "domain/model/iq/Deviation.h"
#include "presentation/common/Signaturepad.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/common/StepRowEditor.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <vector>

// The dialog of one deviation: its number (made from the list, never typed),
// description, page or paragraph and the signature of the person who found
// it. An edited row shows its stored signature until Clear; otherwise the pad
// takes its place and must hold a stroke. Done marks every failing field and
// scrolls to the first; a delete renumbers the rows that remain.
class DeviationRowEditor : public RowEditorOf<Deviation> {
public:
    explicit DeviationRowEditor(std::vector<Deviation> &rows) : RowEditorOf(rows), _deviations(&rows) {}

    void remove(int row) override;
    void buildFields(QWidget *content, const Dialog &dialog) override;
    bool check(QWidget *content, const Dialog &dialog) override;
    void clearFields(const Dialog &dialog) override;

    TulvoFormTextBox *numberField() const { return _number; }
    TulvoFormTextBox *descriptionField() const { return _description; }
    TulvoFormTextBox *pageField() const { return _page; }
    // The pad, or nullptr while the stored signature is shown.
    Signaturepad *pad() const { return _pad; }
    QLabel *storedSignature() const { return _storedImage; }
    QFrame *signatureBox() const { return _box; }
    QLabel *signatureError() const { return _signatureMessage; }
    bool hasSignatureError() const { return _signatureError; }

protected:
    Deviation newRow() const override;
    void writeFields(Deviation &row, const Dialog &dialog) override;
    void forgetFields() override;

private:
    void showSignatureBoxContent(bool isReadOnly);
    void showSignatureError();

    std::vector<Deviation> *_deviations;
    QPointer<TulvoFormTextBox> _number;
    QPointer<TulvoFormTextBox> _description;
    QPointer<TulvoFormTextBox> _page;
    QPointer<QFrame> _box;
    QPointer<Signaturepad> _pad;
    QPointer<QLabel> _storedImage;
    QPointer<QLabel> _signatureMessage;
    bool _cleared = false;
    bool _signatureError = false;
    // The pad's drawing as Done found it; empty while the stored one is kept.
    QString _newSignature;
};

// IQ step 8: the deviations found during the installation, each numbered,
// described, referenced to a page and signed, and the step's remarks. The step
// saves without checks; a completed IQ changes only its remarks.
class IQDeviationsStep8Widget : public StepForm {
    Q_OBJECT
public:
    explicit IQDeviationsStep8Widget(StepView *view);

    Json body(const StepBodyValues &values) override;
    // The step may be saved with no deviation and without remarks.
    bool checkBeforeSave() override { return true; }

    StepEntryList *deviationList() const { return _list; }
    DeviationRowEditor *editor() const { return _editor.get(); }
    TulvoFormTextBox *remarksField() const { return _remarks; }
    const std::vector<Deviation> &deviations() const { return _deviations; }

private:
    std::vector<Deviation> _deviations;
    std::shared_ptr<DeviationRowEditor> _editor;
    StepEntryList *_list = nullptr;
    TulvoFormTextBox *_remarks = nullptr;
};
