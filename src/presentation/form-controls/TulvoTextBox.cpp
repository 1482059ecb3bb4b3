/*
 * Implements two one-line fields, each wrapping a QLineEdit and passing typing, Return and icon
 * clicks to optional callbacks. The first adds a label, a validator and an error line: validate()
 * stores the error, and updateBorder() derives the whole style sheet from that state. Its floating
 * label depends on focus and content, so typing, setText() and focus events each lead to
 * updateFloatingLabel(). The second field has a fixed sheet and an icon that can come and go. In
 * both, retranslate() renews texts and restyle() renews fonts and colours.
 */
#include "presentation/form-controls/TulvoTextBox.h"

#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

TulvoTextBox::TulvoTextBox(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (!_params.isFloatingLabel) {
        _label = new TrLabel(_params.labelText, labelTextStyle, this);
        _label->setObjectName(QStringLiteral("labelText"));
        column->addWidget(_label);
    }
    _edit = new QLineEdit(_params.initialValue.value_or(QString()), this);
    _edit->setObjectName(QStringLiteral("field"));
    _edit->setFixedHeight(45);
    _edit->setReadOnly(_params.isReadOnly);
    _edit->setEchoMode(_params.obscureText ? QLineEdit::Password : QLineEdit::Normal);
    // An empty pattern means no restriction, so no validator is installed. With one, QLineEdit
    // also holds back returnPressed until the text is acceptable.
    if (!_params.inputFormatters.allowed.pattern().isEmpty())
        _edit->setValidator(new QRegularExpressionValidator(_params.inputFormatters.allowed, _edit));
    if (_params.inputFormatters.maxLength > 0)
        _edit->setMaxLength(_params.inputFormatters.maxLength);
    // Focus changes of the inner field reach this widget only through the filter; without it the
    // floating label would not move when the field is entered or left.
    _edit->installEventFilter(this);
    column->addWidget(_edit);

    if (_params.isFloatingLabel) {
        // A child of the field, so its positions are in the field's coordinates. It lets mouse
        // events through, so that a click on the resting label still lands in the field.
        _floating = new TulvoLabel(_edit);
        _floating->setObjectName(QStringLiteral("floatingLabel"));
        _floating->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (_params.suffixIcon) {
        // The layout sits on the field itself and its stretch pushes the icon to the right end.
        // updateBorder() reserves the text padding that keeps typed text from running under it.
        auto *row = new QHBoxLayout(_edit);
        row->setContentsMargins(0, 0, 10, 0);
        row->addStretch();
        _suffix = new TulvoIconButton(*_params.suffixIcon, 20, _params.suffixIconColor, {}, _edit);
        _suffix->setObjectName(QStringLiteral("suffixIcon"));
        row->addWidget(_suffix);
        connect(_suffix, &QToolButton::clicked, this, [this] {
            if (_params.onSuffixIconPressed)
                _params.onSuffixIconPressed();
        });
    }
    _error = new TulvoLabel(this);
    _error->setObjectName(QStringLiteral("errorText"));
    _error->setWordWrap(true);
    // Hidden, the error line takes no room in the column until validate() finds an error.
    _error->hide();
    column->addWidget(_error);

    // textEdited fires for the user's edits but not for setText(), so a value set by the program
    // does not call onChanged.
    connect(_edit, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (_params.onChanged)
            _params.onChanged(t);
        updateFloatingLabel();
    });
    connect(_edit, &QLineEdit::returnPressed, this, [this] {
        if (_params.onFieldSubmitted)
            _params.onFieldSubmitted(_edit->text());
        // Focus moves on only after the submit callback has run.
        if (_params.textInputAction == TextInputAction::Next)
            focusNextChild();
    });

    // An explicit width wins over the limits. Otherwise ten pixels come off maxWidth, with
    // minWidth as the floor: 475 gives 465, while 90 with a minimum of 100 gives 100.
    if (_params.width)
        setFixedWidth(*_params.width);
    else
        setFixedWidth(std::max(_params.maxWidth - 10, _params.minWidth));
    // Focus is requested once control returns to the event loop. The field is the timer's context,
    // so the call is dropped if the field is destroyed first.
    if (_params.autofocus)
        QTimer::singleShot(0, _edit, [this] { _edit->setFocus(); });
    retranslate();
    updateBorder();
}

QString TulvoTextBox::text() const { return _edit->text(); }

void TulvoTextBox::setText(const QString &text)
{
    _edit->setText(text);
    // Needed here because setText() does not emit textEdited: an empty, unfocused field that
    // receives a value must float its label.
    updateFloatingLabel();
}

void TulvoTextBox::setObscureText(bool obscure)
{
    _params.obscureText = obscure;
    _edit->setEchoMode(obscure ? QLineEdit::Password : QLineEdit::Normal);
}

void TulvoTextBox::setSuffixIcon(int codePoint)
{
    // Works only on an icon given at construction; a field built without one has no button and
    // ignores the call.
    if (_suffix)
        _suffix->setGlyph(codePoint, _params.suffixIconColor);
}

bool TulvoTextBox::validate()
{
    // Without a validator the error stays empty, so the field passes and any earlier message and
    // red border are cleared.
    std::optional<TrText> error;
    if (_params.validator)
        error = _params.validator(text());
    _hasError = error.has_value();
    _errorMessage = error.value_or(TrText());
    _error->setText(_errorMessage.text());
    _error->setVisible(_hasError);
    updateBorder();
    return !_hasError;
}

void TulvoTextBox::save()
{
    if (_params.onSaved)
        _params.onSaved(text());
}

QString TulvoTextBox::errorText() const { return _hasError ? _error->text() : QString(); }

void TulvoTextBox::retranslate()
{
    _error->setText(_errorMessage.text());
    if (_floating)
        updateFloatingLabel();
}

void TulvoTextBox::restyle()
{
    applyTextStyle(_edit, _params.textStyle(this));
    // Read back after the text style is applied, so that only the placeholder colour changes.
    QPalette palette = _edit->palette();
    palette.setColor(QPalette::PlaceholderText,
                     QColor::fromRgb(_params.isReadOnly ? TulvoColors::hintGreyReadOnly : TulvoColors::hintGrey));
    _edit->setPalette(palette);
    applyTextStyle(_error, {tulvoFont(responsiveWidgetSizer(this, 10, 12)), QColor::fromRgb(TulvoColors::errorRed)});
    // Caps the message at two lines in the font just set: a line spacing of 15 gives 34 pixels.
    _error->setMaximumHeight(2 * _error->fontMetrics().lineSpacing() + 4);
    updateFloatingLabel();
    updateBorder(true);
}

bool TulvoTextBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        updateFloatingLabel();
        updateBorder();
    }
    // The event is passed on, not consumed, so the field still handles its own focus change.
    return TulvoWidget::eventFilter(watched, event);
}

// Resting inside the field while empty and unfocused; floated onto the top
// border (blue) otherwise.
void TulvoTextBox::updateFloatingLabel()
{
    if (!_floating)
        return;
    const bool floated = _edit->hasFocus() || !_edit->text().isEmpty();
    _floating->setText(_params.labelText.text());
    const QColor colour = floated ? QColor::fromRgb(TulvoColors::blue) : QColor::fromRgb(TulvoColors::darkGrey);
    _floating->setFont(tulvoFont(floated ? 10 : 12));
    // The white background hides the piece of border behind the floated label; at rest nothing
    // needs covering.
    _floating->setStyleSheet(QStringLiteral("color: %1; background: %2; padding: 0px 3px;")
                                 .arg(styleSheetColor(colour),
                                      floated ? QStringLiteral("white") : QStringLiteral("transparent")));
    // The size must follow the new font and text before the move, since centring uses it: a label
    // 17 high in the 45 high field rests at y = 14.
    _floating->adjustSize();
    if (floated)
        _floating->move(10, 0);
    else
        _floating->move(10, (_edit->height() - _floating->height()) / 2);
}

void TulvoTextBox::updateBorder(bool always)
{
    QColor enabled = _params.isReadOnly ? borderColorReadOnly() : borderColor();
    // Without highlightFocus the focused border looks like the unfocused one. An error then
    // overrides both colours, so focusing a faulty field does not hide its red border.
    QColor focused = _params.highlightFocus ? QColor::fromRgb(TulvoColors::blue) : enabled;
    if (_hasError)
        enabled = focused = QColor::fromRgb(TulvoColors::errorRed);
    const int right = _suffix ? 36 : 10;
    const QString sheet = QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 5px; background: transparent;"
                                         " padding: %3px %4px 0px 10px; }"
                                         "QLineEdit:focus { border: 1px solid %2; }")
                              .arg(styleSheetColor(enabled), styleSheetColor(focused))
                              .arg(_floating ? 8 : 0)
                              .arg(right);
    // A focus change or a check that finds no new error keeps the sheet.
    if (always)
        _edit->setStyleSheet(sheet);
    else
        setStyleSheetIfChanged(_edit, sheet);
}

// ---- TextBox ---------------------------------------------------------------

TextBox::TextBox(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    _edit = new QLineEdit(_params.initialValue.value_or(QString()), this);
    _edit->setObjectName(QStringLiteral("field"));
    _edit->setFixedHeight(45);
    _edit->setMinimumWidth(30);
    _edit->setMaximumWidth(400);
    // The right padding is constant, so the text area does not shift when the icon is shown or
    // hidden.
    _edit->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: white; border-top-left-radius: 6px;"
                                        " border-bottom-left-radius: 6px; padding: 0px 34px 0px 10px; }"));
    row->addWidget(_edit);
    auto *inner = new QHBoxLayout(_edit);
    inner->setContentsMargins(0, 0, 8, 0);
    inner->addStretch();
    // The button always exists, so an icon can be added later. The glyph given here is only a
    // start: setSuffixIcon() below replaces it or hides the button.
    _suffix = new TulvoIconButton(TulvoIcon::remove, 20, QColor::fromRgb(TulvoColors::buttonGrey), {}, _edit);
    _suffix->setObjectName(QStringLiteral("suffixIcon"));
    inner->addWidget(_suffix);
    setSuffixIcon(_params.suffixIcon);
    connect(_suffix, &QToolButton::clicked, this, [this] {
        if (_params.onSuffixIconPressed)
            _params.onSuffixIconPressed();
    });
    connect(_edit, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (_params.onChanged)
            _params.onChanged(t);
    });
    connect(_edit, &QLineEdit::returnPressed, this, [this] {
        if (_params.onFieldSubmitted)
            _params.onFieldSubmitted(_edit->text());
    });
    if (_params.autofocus)
        QTimer::singleShot(0, _edit, [this] { _edit->setFocus(); });
    retranslate();
}

QString TextBox::text() const { return _edit->text(); }

void TextBox::setSuffixIcon(std::optional<int> codePoint)
{
    _params.suffixIcon = codePoint;
    // Without a code point the button keeps its last glyph and is merely hidden.
    if (codePoint)
        _suffix->setGlyph(*codePoint, QColor::fromRgb(TulvoColors::buttonGrey));
    _suffix->setVisible(codePoint.has_value());
}

void TextBox::retranslate()
{
    _edit->setPlaceholderText(_params.hintText.text());
}

void TextBox::restyle()
{
    _edit->setFont(tulvoFont(responsiveWidgetSizer(this, 10, 14)));
    QPalette palette = _edit->palette();
    palette.setColor(QPalette::PlaceholderText, QColor::fromRgb(TulvoColors::hintGrey));
    palette.setColor(QPalette::Text, Qt::black);
    _edit->setPalette(palette);
}
