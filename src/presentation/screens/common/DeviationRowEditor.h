#pragma once

#include "domain/model/iq/Deviation.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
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
    // How the IQ and the OQ differ in the dialog.
    struct Spec {
        bool isIQ = true;                 // the number's prefix: "IQ_DA" or "OQ_DA"
        int descriptionLines = 5;         // the description's lines while editable
        QString logSource;                // the step's source label in the error log
    };

    // The dialog's size, the same in both qualifications.
    static constexpr int dialogWidth = 600;
    static constexpr int dialogHeight = 610;

    DeviationRowEditor(std::vector<Deviation> &rows, Spec spec)
        : RowEditorOf(rows), _deviations(&rows), _spec(std::move(spec))
    {
    }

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
    Spec _spec;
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
