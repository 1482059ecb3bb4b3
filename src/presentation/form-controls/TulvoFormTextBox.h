#pragma once

#include "presentation/form-controls/EditModeParams.h"
#include "presentation/form-controls/InputFormat.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/startup/TrLabel.h"

#include <QColor>
#include <functional>
#include <optional>

class BusyAnimation;
class QAction;
class QLineEdit;
class QPlainTextEdit;
class TulvoLabelText;

// A field's validation: nothing when the text is valid, else the message to
// show, as a key (with its arguments) so that it follows a language switch.
using FieldValidator = std::function<std::optional<TrText>(const QString &)>;
using TextCallback = std::function<void(const QString &)>;

// A form field: its label (with the edit-mode icons) above a text field. A
// completed qualification opens the field for editing with the label's edit
// icon.
class TulvoFormTextBox : public TulvoWidget, public TulvoFormField {
    Q_OBJECT
public:
    struct Params {
        bool isMandatory = false;
        TrText labelText;
        TextStyleFn labelStyle = labelTextStyle;
        TrText hintText;
        std::optional<QString> initialValue;
        FieldValidator validator;        // none: every text is valid
        TextCallback onChanged;
        TextCallback onFieldSubmitted;   // Enter
        TextCallback onSaved;            // the form's save
        InputFormat inputFormatters;
        std::optional<int> maxLines;     // none: grows with its text
        bool autofocus = false;
        TextStyleFn inputTextStyle = ::inputTextStyle;
        bool isReadOnly = false;
        bool isAlwaysReadOnly = false;
        bool keepReadOnlyWhileEditing = false;
        std::optional<int> suffixIcon;   // code point of the icon font
        std::function<void()> onSuffixIconPressed;
        bool isSuffixIconEnabled = false;
        bool showSuffixIconWhileEditing = false;
        bool isHighlighted = false;
        bool isBusy = false;
        std::optional<QColor> backgroundColor;
        std::optional<int> width;
        int maxWidth = 500;
        int minHeight = 75;
        int maxHeight = 700;
        EditModeParams edit;
    };

    explicit TulvoFormTextBox(Params params, QWidget *parent = nullptr);
    ~TulvoFormTextBox() override;

    QString text() const;
    void setText(const QString &text);

    bool validate() override;
    void save() override;

    // New parameters from the parent.
    void setEditModeParams(EditModeParams edit);
    void setBusy(bool isBusy);
    void setReadOnly(bool isReadOnly);

    bool isEditing() const { return _isEditing; }
    bool isFieldReadOnly() const;
    QString errorText() const;

    TulvoLabelText *label() const { return _label; }
    QLineEdit *lineEdit() const { return _lineEdit; }
    QPlainTextEdit *textEdit() const { return _textEdit; }
    QWidget *field() const;
    // The icon at the end of the field (busy, date or the caller's icon), if any.
    QAction *suffixAction() const { return _suffixAction; }
    BusyAnimation *busyAnimation() const { return _busy; }

protected:
    void retranslate() override;
    void restyle() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildField();
    void fitTextHeight();
    void showStartWhenReadOnly();
    void applyState();
    void updateSuffix();
    void updateBorder();
    void setEditing(bool editing);
    bool readOnlyLook() const { return _params.isReadOnly && !_isEditing; }

    Params _params;
    bool _isEditing = false;
    bool _hasError = false;
    TrText _errorMessage; // kept as its key, so a language switch retranslates it
    TulvoLabelText *_label = nullptr;
    QLineEdit *_lineEdit = nullptr;
    QPlainTextEdit *_textEdit = nullptr;
    QLabel *_error = nullptr;
    QAction *_suffixAction = nullptr;
    BusyAnimation *_busy = nullptr;
};
