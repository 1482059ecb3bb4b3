#pragma once

#include "domain/model/common/Reviewer.h"
#include "presentation/dialogs/TulvoDialog.h"
#include "presentation/startup/TrText.h"

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class Signaturepad;
class TulvoButton;
class TulvoFormTextBox;
class TulvoIconButton;

// What the reviewer dialog and the trainer and trainee dialog share: four
// mandatory text fields, the signature box (the pad, or a stored signature's
// image until Clear), the agreement tick, Cancel and Submit.
//
// The dialog edits the caller's Reviewer record in place. Submit checks every
// input at once, marks each missing one, scrolls to the first and stays open;
// when all are given it writes the record, hands it to onSubmit and closes.
// A pad counts as signed when it holds a stroke. A signature is its signer's:
// typing in the first or last name takes away the pad's drawing, a stored
// signature and the tick, so that whoever is named now signs anew, and a
// Submit under other names than the record's clears the record's signing
// dates. The designation and the company say what the signer is, not who:
// filling them in or correcting them keeps the signature and its dates.
// Closing in any other way (Cancel, Escape, the window's close button)
// counts as cancel: onCancel is called once and the record keeps everything
// but the tick's changes. The dialog deletes itself when it closes; create
// it with new and open() it.
// A read-only dialog changes nothing at all.
//
// The dialogs' parameters (each dialog's Params) that they have in common:
// - title: the dialog's title, already translated.
// - onCancel: called once when the dialog closes without a successful Submit
//   (Cancel, Escape, the window's close button).
// - onSubmit: called by a successful Submit with the record, just before the
//   dialog closes.
// - the record the dialog prefills from and edits in place; the shared handle
//   keeps it alive while the dialog is open. None: an empty one.
// - isReadOnly: view only; the fields cannot be edited, there is no Clear and
//   no Submit, the tick shows ticked and does not react, and nothing is
//   written into the record.
//
// What they write: tapping the tick writes reviewerIsAgreementSigned at once
// (this stays after Cancel too; the tick always starts unticked). A
// successful Submit writes reviewerSignature (the new drawing as Base64 PNG
// text; a stored signature that was not cleared stays as it is),
// reviewerFirstName, reviewerLastName, reviewerCompanyName (when shown),
// reviewerDesignation, reviewerFullName (first name, one blank, last name,
// trimmed) and what the dialog's completeRecord adds. Nothing else of the
// record is touched.
class SignatureDialog : public TulvoDialog {
    Q_OBJECT
public:
    struct Field {
        TrText label;
        TrText hint;
        const char *message;  // shown below the field when it is empty
    };
    struct Layout {
        QString title;
        Field firstName;
        Field lastName;
        std::optional<Field> company;  // none: not shown, not validated
        Field designation;
        const char *signatureMessage;
        TrText agreementStatement;
        int formHeight;
        int signatureBoxHeight;
        int blankLimit;  // a stored signature text this short holds no drawing (SignatureLimits)
        bool clearResetsErrors;  // Clear also removes the marks of the last Submit
    };

    ~SignatureDialog() override;

    TulvoFormTextBox *firstNameField() const { return _firstName; }
    TulvoFormTextBox *lastNameField() const { return _lastName; }
    TulvoFormTextBox *companyField() const { return _company; }  // nullptr when not shown
    TulvoFormTextBox *designationField() const { return _designation; }
    // The pad, or nullptr while a stored signature is shown.
    Signaturepad *pad() const { return _pad; }
    QLabel *storedSignatureImage() const { return _storedImage; }
    QFrame *signatureBox() const { return _box; }
    QLabel *signatureErrorLabel() const { return _signatureMessage; }
    TulvoIconButton *tickIcon() const { return _tick; }
    QLabel *agreementStatement() const { return _statement; }
    TulvoButton *clearButton() const { return _clear; }    // nullptr when read-only
    TulvoButton *cancelButton() const { return _cancel; }
    TulvoButton *submitButton() const { return _submit; }  // nullptr when read-only
    // The fields, scrolling where the window is low; the signature box with
    // its message and Clear, the agreement and the buttons stay in sight
    // below it.
    QScrollArea *formArea() const { return _scroll; }

    bool isTicked() const { return _ticked; }
    bool hasSignatureError() const { return _signatureError; }
    bool hasAgreementError() const { return _agreementError; }

    void toggleTick();
    void clear();
    void submit();
    // Every close but a successful Submit ends here.
    void reject() override;

protected:
    SignatureDialog(Layout layout, std::shared_ptr<Reviewer> record, bool isReadOnly,
                    std::function<void()> onCancel, std::function<void(Reviewer &)> onSubmit,
                    const QString &errorLabel, QWidget *parent);

    // What a dialog adds to the record after the fields are saved, before
    // onSubmit is called.
    virtual void completeRecord(Reviewer &record) = 0;

private:
    TulvoFormTextBox *addField(QVBoxLayout *form, const Field &field, const std::optional<QString> &value,
                               bool autofocus, bool namesTheSigner);
    void forgetSignature();
    bool isAnotherSigner() const;
    void showSignatureBoxContent();
    void refresh();
    void saveFields(Reviewer &record) const;
    void fitFormHeight();

    Layout _layout;
    std::shared_ptr<Reviewer> _record;
    bool _isReadOnly;
    std::function<void()> _onCancel;
    std::function<void(Reviewer &)> _onSubmit;
    QString _errorLabel;

    bool _ticked = false;
    bool _signatureError = false;
    bool _agreementError = false;
    bool _cleared = false;
    bool _finished = false;

    QScrollArea *_scroll = nullptr;
    QWidget *_form = nullptr;
    TulvoFormTextBox *_firstName = nullptr;
    TulvoFormTextBox *_lastName = nullptr;
    TulvoFormTextBox *_company = nullptr;
    TulvoFormTextBox *_designation = nullptr;
    QWidget *_signaturePart = nullptr;
    QFrame *_box = nullptr;
    Signaturepad *_pad = nullptr;
    QLabel *_storedImage = nullptr;
    QLabel *_signatureMessage = nullptr;
    QWidget *_agreementRow = nullptr;
    TulvoIconButton *_tick = nullptr;
    QLabel *_statement = nullptr;
    TulvoButton *_clear = nullptr;
    TulvoButton *_cancel = nullptr;
    TulvoButton *_submit = nullptr;
};
