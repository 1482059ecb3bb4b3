/*
 * Builds a labelled input with an error line below it, on either a QLineEdit or a QPlainTextEdit.
 * Parameters and the editing flag together decide whether the field is read-only, and applyState()
 * carries that decision to the field, its focus policy, suffix icon and colours. Whatever changes
 * one of these inputs must therefore end in applyState(), or in the narrower updateSuffix() or
 * updateBorder(). The label starts and ends editing, and the box passes that on to the caller.
 */
#include "presentation/form-controls/TulvoFormTextBox.h"

#include "presentation/form-controls/BusyAnimation.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The fixed height of a single-line field and the lower bound for a multi-line one.
constexpr int fieldHeight = 45;
constexpr int labelArea = TulvoLabelText::fieldLabelHeight; // the field starts this far below the label's top

} // namespace

TulvoFormTextBox::TulvoFormTextBox(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    EditModeParams labelEdit = _params.edit;
    labelEdit.onEditingChanged = nullptr; // the box takes the flag first, then tells the caller
    _label = new TulvoLabelText({.isMandatory = _params.isMandatory,
                                 .labelText = _params.labelText,
                                 .labelStyle = _params.labelStyle,
                                 .edit = labelEdit},
                                this);
    _label->setMinimumHeight(labelArea);
    _label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    column->addWidget(_label, 0, Qt::AlignTop);
    connect(_label, &TulvoLabelText::editingChanged, this, &TulvoFormTextBox::setEditing);

    _busy = new BusyAnimation(this);
    // Each step of the animation draws the suffix icon anew; updateSuffix() picks the busy picture
    // only while isBusy is set.
    connect(_busy, &BusyAnimation::angleChanged, this, [this] { updateSuffix(); });

    // The order of construction counts: the column must already be the layout, and the field, the
    // busy animation and the error label must all exist before applyState() touches them.
    buildField();

    _error = new TulvoLabel(this);
    _error->setObjectName(QStringLiteral("errorText"));
    _error->setWordWrap(true);
    _error->hide();
    column->addWidget(_error);
    column->addStretch();

    // A given width is fixed; otherwise the box may range from 100 px up to maxWidth.
    if (_params.width) {
        setFixedWidth(*_params.width);
    } else {
        setMaximumWidth(_params.maxWidth);
        setMinimumWidth(100);
    }
    setMinimumHeight(labelArea + _params.minHeight);
    setMaximumHeight(labelArea + _params.maxHeight);

    applyState();
    retranslate();
    // A loaded text takes the height its lines need, as a typed one does
    // (measured in the field's own font, which the state above sets).
    if (_textEdit)
        fitTextHeight();
    if (_params.autofocus)
        QTimer::singleShot(0, this, [this] { field()->setFocus(); });
}

TulvoFormTextBox::~TulvoFormTextBox() = default;

void TulvoFormTextBox::buildField()
{
    auto *column = static_cast<QVBoxLayout *>(layout());
    const QString initial = _params.initialValue.value_or(QString());
    // Exactly one of _lineEdit and _textEdit is set from here on, and the other methods test
    // which. An unset maxLines is not equal to 1 and gives the multi-line field.
    if (_params.maxLines == 1) {
        _lineEdit = new QLineEdit(initial, this);
        _lineEdit->setObjectName(QStringLiteral("field"));
        _lineEdit->setFixedHeight(fieldHeight);
        if (!_params.inputFormatters.allowed.pattern().isEmpty())
            _lineEdit->setValidator(new QRegularExpressionValidator(_params.inputFormatters.allowed, _lineEdit));
        if (_params.inputFormatters.maxLength > 0)
            _lineEdit->setMaxLength(_params.inputFormatters.maxLength);
        // textEdited reports only the user's edits, so setText() on a single-line box does not
        // call onChanged.
        connect(_lineEdit, &QLineEdit::textEdited, this, [this](const QString &t) {
            if (_params.onChanged)
                _params.onChanged(t);
        });
        // Qt emits returnPressed only when the validator, if there is one, accepts the text, so an
        // incomplete input is not submitted.
        connect(_lineEdit, &QLineEdit::returnPressed, this, [this] {
            if (_params.onFieldSubmitted)
                _params.onFieldSubmitted(_lineEdit->text());
        });
        column->addWidget(_lineEdit);
    } else {
        _textEdit = new QPlainTextEdit(initial, this);
        _textEdit->setObjectName(QStringLiteral("field"));
        // Tab moves on to the next field as in a single-line box, instead of entering a tab
        // character.
        _textEdit->setTabChangesFocus(true);
        _textEdit->setMinimumHeight(fieldHeight);
        // Unlike textEdited, this also fires when the program sets the text, so setText() on a
        // multi-line box reaches onChanged. The initial text does not, as it is set before the
        // connection.
        connect(_textEdit, &QPlainTextEdit::textChanged, this, [this] {
            QString t = _textEdit->toPlainText();
            if (_params.inputFormatters.maxLength > 0 && t.size() > _params.inputFormatters.maxLength) {
                t.truncate(_params.inputFormatters.maxLength);
                // Setting the cut text runs this handler again, now within the limit: with a limit
                // of 5, "abcdef" comes back as "abcde", and that inner run fits the height and
                // calls onChanged. The return below keeps the outer run from reporting a second
                // time.
                _textEdit->setPlainText(t);
                _textEdit->moveCursor(QTextCursor::End);
                return;
            }
            fitTextHeight();
            if (_params.onChanged)
                _params.onChanged(t);
        });
        // Its font may come later (a style sheet applied when shown): the
        // height follows it.
        _textEdit->installEventFilter(this);
        column->addWidget(_textEdit);
    }
}

bool TulvoFormTextBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _textEdit && (event->type() == QEvent::FontChange || event->type() == QEvent::Polish))
        fitTextHeight();
    return TulvoWidget::eventFilter(watched, event);
}

// Grows with its text up to the line limit. It stands at least at the
// caller's least height, or as high as its line limit allows when that is
// less: a box of two lines does not stand three lines high.
void TulvoFormTextBox::fitTextHeight()
{
    const int lineSpacing = _textEdit->fontMetrics().lineSpacing();
    // Counts paragraphs, so a long line that wraps still counts as one; an empty text counts as
    // one line.
    const int lines = std::max(1, int(_textEdit->document()->blockCount()));
    const int shown = _params.maxLines ? std::min(lines, *_params.maxLines) : lines;
    int least = _params.minHeight;
    if (_params.maxLines)
        least = std::min(least, *_params.maxLines * lineSpacing + 20);
    least = std::max(least, fieldHeight);
    // With a line spacing of 16, minHeight 70 and a limit of 2 lines, least drops to 52, and five
    // lines of text also give 2 * 16 + 20 = 52. Without a limit, least stays 70 and five lines
    // give 100.
    const int height = shown * lineSpacing + 20;
    // The upper bound is raised to least where maxHeight is smaller, because std::clamp requires
    // that its lower bound not exceed the upper one.
    _textEdit->setFixedHeight(std::clamp(height, least, std::max(least, _params.maxHeight)));
}

QWidget *TulvoFormTextBox::field() const
{
    return _lineEdit ? static_cast<QWidget *>(_lineEdit) : static_cast<QWidget *>(_textEdit);
}

QString TulvoFormTextBox::text() const
{
    return _lineEdit ? _lineEdit->text() : _textEdit->toPlainText();
}

void TulvoFormTextBox::setText(const QString &text)
{
    if (_lineEdit) {
        // Setting the text leaves the cursor at the end, so the start is brought back into view
        // afterwards.
        _lineEdit->setText(text);
        showStartWhenReadOnly();
    } else {
        _textEdit->setPlainText(text);
    }
}

// A read-only box too narrow for its text shows the text's start, not its
// end (where setting a text leaves the cursor): "Renate Größer-O'Neil" is
// never shown as "enate Größer-O'Neil".
void TulvoFormTextBox::showStartWhenReadOnly()
{
    if (_lineEdit && _lineEdit->isReadOnly())
        _lineEdit->setCursorPosition(0);
}

bool TulvoFormTextBox::isFieldReadOnly() const
{
    // The first rule that applies decides. keepReadOnlyWhileEditing leaves it to isReadOnly alone,
    // even against isAlwaysReadOnly; next, isAlwaysReadOnly beats a running edit, and a running
    // edit beats isReadOnly.
    if (_params.keepReadOnlyWhileEditing)
        return _params.isReadOnly;
    if (_params.isAlwaysReadOnly)
        return true;
    if (_isEditing)
        return false;
    return _params.isReadOnly;
}

QString TulvoFormTextBox::errorText() const
{
    return _hasError ? _error->text() : QString();
}

bool TulvoFormTextBox::validate()
{
    // No validator, or one that returns nothing, means valid, and an earlier message is then
    // cleared and hidden.
    std::optional<TrText> error;
    if (_params.validator)
        error = _params.validator(text());
    _hasError = error.has_value();
    // Kept as a TrText and not only as a string, so that retranslate() can show the message in a
    // new language without validating again.
    _errorMessage = error.value_or(TrText());
    _error->setText(_errorMessage.text());
    _error->setVisible(_hasError);
    updateBorder();
    return !_hasError;
}

void TulvoFormTextBox::save()
{
    if (_params.onSaved)
        _params.onSaved(text());
}

void TulvoFormTextBox::setEditing(bool editing)
{
    _isEditing = editing;
    // Called after the flag is stored but before the look is applied, so changes the callback
    // makes to the box are included in applyState() below.
    if (_params.edit.onEditingChanged)
        _params.edit.onEditingChanged(editing);
    applyState();
}

void TulvoFormTextBox::setEditModeParams(EditModeParams edit)
{
    // Switching edit mode on or off ends a running edit of this field, without a call of
    // onEditingChanged.
    if (edit.isEditMode != _params.edit.isEditMode)
        _isEditing = false;
    _params.edit = edit;
    // The box has just stored its own copy with the callback. The label gets one without it, as in
    // the constructor, so the caller hears of a change through setEditing() alone.
    edit.onEditingChanged = nullptr;
    _label->setEditModeParams(std::move(edit));
    applyState();
}

void TulvoFormTextBox::setBusy(bool isBusy)
{
    _params.isBusy = isBusy;
    if (isBusy && isVisible())
        _busy->start();
    updateSuffix();
}

void TulvoFormTextBox::setReadOnly(bool isReadOnly)
{
    _params.isReadOnly = isReadOnly;
    applyState();
}

void TulvoFormTextBox::showEvent(QShowEvent *event)
{
    TulvoWidget::showEvent(event);
    updateSuffix();
}

void TulvoFormTextBox::applyState()
{
    const bool readOnly = isFieldReadOnly();
    if (_lineEdit) {
        // Must come before showStartWhenReadOnly(), which asks the field itself whether it is
        // read-only.
        _lineEdit->setReadOnly(readOnly);
        showStartWhenReadOnly();
    } else
        _textEdit->setReadOnly(readOnly);
    // In the read-only look a tap does not take the focus.
    field()->setFocusPolicy(readOnlyLook() ? Qt::NoFocus : Qt::StrongFocus);
    updateSuffix();
    restyle();
}

void TulvoFormTextBox::updateSuffix()
{
    // Only the single-line field has a place for an icon; a multi-line box ignores all suffix
    // settings.
    if (!_lineEdit)
        return;
    QIcon icon;
    bool tappable = false;
    // Busy comes first, then the date icon, then suffixIcon. With showSuffixIconWhileEditing set,
    // a box that is not being edited shows no icon, even if suffixIcon is given.
    if (_params.isBusy) {
        icon = QIcon(_busy->pixmap(20));
    } else if (_params.showSuffixIconWhileEditing) {
        if (_isEditing) {
            icon = TulvoIcon::icon(TulvoIcon::date, 20,
                                   _params.isSuffixIconEnabled ? QColor::fromRgb(TulvoColors::blue) : borderColor());
            tappable = _params.isSuffixIconEnabled;
        }
    } else if (_params.suffixIcon) {
        icon = TulvoIcon::icon(*_params.suffixIcon, 20,
                               _params.isSuffixIconEnabled ? QColor::fromRgb(TulvoColors::blue) : borderColor());
        tappable = _params.isSuffixIconEnabled;
    }
    if (icon.isNull()) {
        if (_suffixAction) {
            _lineEdit->removeAction(_suffixAction);
            // Deleted later and not at once, because this can run from within the action's own
            // triggered signal, when onSuffixIconPressed changes the box's state.
            _suffixAction->deleteLater();
            _suffixAction = nullptr;
        }
        return;
    }
    // The action is made once and then reused, so the connection is not repeated at each animation
    // step. Whether a press counts is read from the property at the time of the press.
    if (!_suffixAction) {
        _suffixAction = _lineEdit->addAction(icon, QLineEdit::TrailingPosition);
        _suffixAction->setObjectName(QStringLiteral("suffixIcon"));
        connect(_suffixAction, &QAction::triggered, this, [this] {
            if (_suffixAction && _suffixAction->property("tappable").toBool() && _params.onSuffixIconPressed)
                _params.onSuffixIconPressed();
        });
    }
    _suffixAction->setIcon(icon);
    _suffixAction->setProperty("tappable", tappable);
    _suffixAction->setProperty("codePoint", _params.isBusy ? TulvoIcon::sync
                                             : _params.showSuffixIconWhileEditing ? TulvoIcon::date
                                                                                  : _params.suffixIcon.value_or(0));
}

void TulvoFormTextBox::updateBorder()
{
    QColor enabled;
    // The first case that applies sets the border at rest: a given background colour, which makes
    // the border blend in, then the highlight, the read-only look and the plain grey. An error
    // overrides both this and the focused colour.
    if (_params.backgroundColor)
        enabled = *_params.backgroundColor;
    else if (_params.isHighlighted)
        enabled = borderColor();
    else if (readOnlyLook())
        enabled = borderColorReadOnly();
    else
        enabled = withOpacity(TulvoColors::darkGrey, 0.3);
    QColor focused = _params.isHighlighted ? borderColor()
        : readOnlyLook()                    ? borderColorReadOnly()
                                            : withOpacity(TulvoColors::darkGrey, 0.3);
    if (_hasError)
        enabled = focused = QColor::fromRgb(TulvoColors::errorRed);
    const QColor fill = _params.backgroundColor.value_or(Qt::transparent);
    const TextStyle input = _params.inputTextStyle(this);
    const QString type = _lineEdit ? QStringLiteral("QLineEdit") : QStringLiteral("QPlainTextEdit");
    // All six values go into one arg() call, which replaces each marker by its number; %1 can
    // therefore appear twice, and %6 can stand before %5.
    const QString sheet = QStringLiteral("%1 { border: 1px solid %2; border-radius: 5px; background: %3; "
                                         "padding: 0px 10px; color: %4; selection-background-color: %6; }"
                                         "%1:focus { border: 1px solid %5; }")
                              .arg(type, styleSheetColor(enabled), styleSheetColor(fill), styleSheetColor(input.color),
                                   styleSheetColor(focused), styleSheetColor(withOpacity(TulvoColors::blue, 0.3)));
    setStyleSheetIfChanged(field(), sheet);
}

void TulvoFormTextBox::retranslate()
{
    // Without an error the stored message is an empty TrText and the label is hidden.
    _error->setText(_errorMessage.text());
    const QString hint = _params.hintText.text();
    if (_lineEdit)
        _lineEdit->setPlaceholderText(hint);
    else
        _textEdit->setPlaceholderText(hint);
}

void TulvoFormTextBox::restyle()
{
    const TextStyle input = _params.inputTextStyle(this);
    // On a multi-line field a changed font raises FontChange, which eventFilter() answers by
    // fitting the height again.
    field()->setFont(input.font);
    QPalette palette = field()->palette();
    palette.setColor(QPalette::PlaceholderText,
                     QColor::fromRgb(readOnlyLook() ? TulvoColors::hintGreyReadOnly : TulvoColors::hintGrey));
    palette.setColor(QPalette::Text, Qt::black);
    field()->setPalette(palette);
    TextStyle error{tulvoFont(responsiveWidgetSizer(this, 10, 12)), QColor::fromRgb(TulvoColors::errorRed)};
    applyTextStyle(_error, error);
    // Leaves room for two lines of the message: at a line spacing of 14 that is 32 px. It is
    // computed after the style is applied, since it depends on the new font.
    _error->setMaximumHeight(2 * _error->fontMetrics().lineSpacing() + 4);
    updateBorder();
}
