#pragma once

#include "presentation/form-controls/InputFormat.h"
#include "presentation/form-controls/TulvoForm.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/startup/TrLabel.h"

class QLineEdit;
class TulvoIconButton;

// The stand-alone one-line text field of the login form and of the slider's
// value boxes.
class TulvoTextBox : public TulvoWidget, public TulvoFormField {
    Q_OBJECT
public:
    enum class TextInputAction { None, Next, Done };

    struct Params {
        TrText labelText;
        bool isFloatingLabel = false;
        std::optional<QString> initialValue;
        TextCallback onChanged;           // every change typed
        FieldValidator validator;
        TextCallback onSaved;
        TextCallback onFieldSubmitted;    // the keyboard action
        TextInputAction textInputAction = TextInputAction::None;
        std::optional<int> suffixIcon;
        QColor suffixIconColor = QColor::fromRgb(TulvoColors::blue);
        std::function<void()> onSuffixIconPressed;
        bool isReadOnly = false;
        bool obscureText = false;
        bool autofocus = false;
        InputFormat inputFormatters;
        bool highlightFocus = false;
        int maxWidth = 475;
        int minWidth = 100;
        std::optional<int> width;
        TextStyleFn textStyle = inputTextStyle;
    };

    explicit TulvoTextBox(Params params, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setObscureText(bool obscure);
    void setSuffixIcon(int codePoint);

    bool validate() override;
    void save() override;
    QString errorText() const;

    QLineEdit *lineEdit() const { return _edit; }
    TulvoIconButton *suffixButton() const { return _suffix; }
    QLabel *floatingLabel() const { return _floating; }

protected:
    void retranslate() override;
    void restyle() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateFloatingLabel();
    // Polishes the field again only when its sheet changes, unless always:
    // a new font and palette (restyle) are polished with the sheet as before.
    void updateBorder(bool always = false);

    Params _params;
    bool _hasError = false;
    TrText _errorMessage; // kept as its key, so a language switch retranslates it
    QLineEdit *_edit = nullptr;
    TrLabel *_label = nullptr;     // above the field
    QLabel *_floating = nullptr;   // inside the border
    QLabel *_error = nullptr;
    TulvoIconButton *_suffix = nullptr;
};

// A borderless white field, rounded on its left so that it joins a button on
// its right (the search box).
class TextBox : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        TrText hintText;
        std::optional<QString> initialValue;
        TextCallback onChanged;
        TextCallback onFieldSubmitted;
        std::optional<int> suffixIcon;
        std::function<void()> onSuffixIconPressed;
        bool autofocus = false;
    };

    explicit TextBox(Params params, QWidget *parent = nullptr);

    QString text() const;
    void setSuffixIcon(std::optional<int> codePoint);
    QLineEdit *lineEdit() const { return _edit; }
    TulvoIconButton *suffixButton() const { return _suffix; }

protected:
    void retranslate() override;
    void restyle() override;

private:
    Params _params;
    QLineEdit *_edit = nullptr;
    TulvoIconButton *_suffix = nullptr;
};
