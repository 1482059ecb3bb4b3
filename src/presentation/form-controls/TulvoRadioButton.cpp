/*
 * Draws and runs groups of radio options with a label above and an error line below. A tap travels
 * upwards: LabeledRadio reports its index and text to RadioFieldWithLabel, which passes them to
 * TulvoRadioButton, which calls the caller's callback and emits changed. The selection travels
 * downwards: setValue stores a value, and refresh finds the matching option and colours the
 * radios. A tap alone therefore does not move the dot; the owner has to hand the new value back
 * through setValue. Option texts are looked up from numbered key sets, so they can be rebuilt when
 * the language changes.
 */
#include "presentation/form-controls/TulvoRadioButton.h"

#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/WrapLayout.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int ringSize = 16;  // a ring of 2 around a dot of 8
// The ring's stroke lies inside the 16, leaving 12 within it; a dot of 8 then has a gap of 2 on
// each side.
constexpr int ringWidth = 2;
constexpr int dotSize = 8;
constexpr int textGap = 10;
constexpr QRgb grey = 0xFF9E9E9E;

TextStyle optionStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 12, 14)), Qt::black};
}

} // namespace

// ---- WrappedErrorLine -------------------------------------------------------

void WrappedErrorLine::setPreferredWidth(int width)
{
    if (width == _preferred)
        return;
    _preferred = width;
    // The size hint depends on the preferred width, so the layout has to ask for it again.
    updateGeometry();
}

QSize WrappedErrorLine::sizeHint() const
{
    return {_preferred, heightForWidth(_preferred)};
}

// A width of 1 lets a narrow form squeeze the line below its preferred width; the text then wraps
// into more lines.
QSize WrappedErrorLine::minimumSizeHint() const
{
    return {1, fontMetrics().height()};
}

// Extra width beyond the preferred one is ignored: with 300 preferred, an offer of 800 is still
// measured at 300, in step with sizeHint.
int WrappedErrorLine::heightForWidth(int width) const
{
    return TulvoLabel::heightForWidth(std::min(width, _preferred));
}

// ---- LabeledRadio -----------------------------------------------------------

LabeledRadio::LabeledRadio(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    setPlainToolTip(this, _params.optionText);
    // As high as its text needs at its width (it wraps).
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Passing the stored flag back in looks redundant, but the call also sets the cursor and focus
    // policy that belong to it.
    setReadOnly(_params.isReadOnly);
}

// A repaint is enough here, as neither selection nor colour enters into the size.
void LabeledRadio::setSelected(bool isSelected, const QColor &color)
{
    _params.isSelected = isSelected;
    _params.color = color;
    update();
}

void LabeledRadio::setOptionText(const QString &text)
{
    if (text == _params.optionText)
        return;
    _params.optionText = text;
    setPlainToolTip(this, text);
    // Width and height hints are computed from the text, so a new text needs a new layout as well
    // as a repaint.
    updateGeometry();
    update();
}

void LabeledRadio::setReadOnly(bool isReadOnly)
{
    _params.isReadOnly = isReadOnly;
    setCursor(isReadOnly ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // A read-only option drops out of the Tab order. An editable one takes focus by Tab but not by
    // click.
    setFocusPolicy(isReadOnly ? Qt::NoFocus : Qt::TabFocus);
}

namespace {

// Shared by measuring and painting: if the two used different flags, the text could break into
// other lines than the height was computed for.
constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// The height of the text broken between words into lines of a width.
int wrappedTextHeight(const QFontMetrics &fm, const QString &text, int width)
{
    // At least 1 wide, because callers subtract ring and gap first and can arrive at zero or less.
    // The huge height leaves the number of lines unbounded.
    return fm.boundingRect(QRect(0, 0, std::max(1, width), QWIDGETSIZE_MAX), textFlags, text).height();
}

// The widest word: an option is never narrower.
int widestWord(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    // Splits at spaces only, so a hyphenated word counts as one piece. An empty text gives 0.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    return widest;
}

} // namespace

QSize LabeledRadio::sizeHint() const
{
    const QFontMetrics fm(font());
    // A wide label takes 57 % of the window whatever its text: a window 1000 wide gives 570 for
    // the text and 596 with ring and gap. Otherwise the whole text on one line decides, plus 2 to
    // spare.
    const int textWidth = _params.isWideLabel ? int(0.57 * Responsive::windowWidth(this))
                                              : fm.horizontalAdvance(_params.optionText) + 2;
    const int width = ringSize + textGap + textWidth;
    return {width, heightForWidth(width)};
}

QSize LabeledRadio::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    const int width = ringSize + textGap + widestWord(fm, _params.optionText) + 2;
    // The height of a single line; the height for a wrapped text comes from heightForWidth, which
    // the size policy switches on.
    return {width, std::max(ringSize + 4, fm.height() + 4)};
}

int LabeledRadio::heightForWidth(int width) const
{
    const QFontMetrics fm(font());
    // The text gets what ring and gap leave: 174 of a width of 200. A wrapped text 34 high gives
    // 38, while one 14 high gives 18 and is raised to 20 so that the ring fits.
    return std::max(ringSize + 4, wrappedTextHeight(fm, _params.optionText, width - ringSize - textGap) + 4);
}

QRect LabeledRadio::textRect() const
{
    return QRect(ringSize + textGap, 0, std::max(0, width() - ringSize - textGap), height());
}

void LabeledRadio::restyle()
{
    applyTextStyle(this, optionStyle(this));
    // The style may change the font, on which the size hints depend.
    updateGeometry();
}

void LabeledRadio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Level with the first line of a text that wraps.
    const int firstLine = std::min(height(), std::max(ringSize + 4, fontMetrics().height() + 4));
    // The pen is centred on the outline, so the ellipse is inset by half the stroke. With a font
    // 20 high, firstLine is 24 and the ellipse starts at y = 5; its stroke then covers 4 to 20,
    // centred in that line.
    const QRectF ring(ringWidth / 2.0, (firstLine - ringSize) / 2.0 + ringWidth / 2.0, ringSize - ringWidth,
                      ringSize - ringWidth);
    p.setPen(QPen(_params.color, ringWidth));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    if (isSelected()) {
        p.setPen(Qt::NoPen);
        p.setBrush(_params.color);
        p.drawEllipse(ring.center(), dotSize / 2.0, dotSize / 2.0);
    }
    p.setPen(Qt::black);
    p.setFont(font());
    const QRect text = textRect();
    p.drawText(text, textFlags, _params.optionText);
    if (hasFocus()) {
        p.setPen(QPen(withOpacity(TulvoColors::blue, 0.4), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring.adjusted(-2, -2, 2, 2));
    }
}

void LabeledRadio::mousePressEvent(QMouseEvent *event)
{
    // Accepting the left press makes this widget the one that gets the release. Presses of other
    // buttons are ignored and go on to the parent.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void LabeledRadio::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Letting go outside the option cancels the tap.
    if (event->button() != Qt::LeftButton || !rect().contains(pos))
        return;
    // The text shows itself when tapped, whether or not the option can be chosen.
    if (textRect().contains(pos))
        showPlainToolTip(event->globalPosition().toPoint(), _params.optionText, this);
    tap(textRect().contains(pos));
}

void LabeledRadio::keyPressEvent(QKeyEvent *event)
{
    // Space does the same as a click, without the tooltip. It is consumed even when the option is
    // read-only; other keys go on to the base class.
    if (event->key() == Qt::Key_Space) {
        tap(false);
        return;
    }
    TulvoWidget::keyPressEvent(event);
}

// Reports the choice without touching isSelected. Read-only is checked here because clicks still
// arrive in that state. Tapping the option already selected reports it again.
void LabeledRadio::tap(bool)
{
    if (_params.isReadOnly)
        return;
    if (_params.onChanged)
        _params.onChanged(_params.index, _params.optionText);
}

// ---- RadioFieldWithLabel ----------------------------------------------------

QStringList RadioFieldWithLabel::optionKeys(int optionSet)
{
    // Both positions carry meaning: callers name a set by its index, and onChanged reports an
    // option's index within its set. New sets therefore belong at the end, and reordering an
    // existing one changes what is reported.
    static const QList<QStringList> sets{
        {"LBLYes", "LBLNo", "LBLNA"},
        {"LBLVerystable", "LBLStable", "LBLUnstable", "LBLVeryunstable"},
        {"LBLYes", "LBLNo", "LBLWithreservations"},
        {"LBLDaily", "LBLWeekly", "LBLMonthly", "pq.LBLCustom"},
        {"mq.LBLMonthly", "mq.LBLYearly", "mq.LBLCustom", "mq.LBLNotrequired"},
        {"50", "60"},
        {"LBLQualificationofficer", "LBLCustomer"},
        {"LBLYes", "LBLNo"},
        {"oq.LBLInternallyadjusted", "oq.LBLExternallyadjusted", "LBLNA"},
        {"iq.LBLWithoutcrucialdeviation", "iq.LBLCrucialdeviationeliminated", "iq.LBLCrucialdeviation"},
    };
    // An unknown set number gives an empty list, which leads to a field without options.
    return optionSet >= 0 && optionSet < sets.size() ? sets.at(optionSet) : QStringList();
}

QStringList RadioFieldWithLabel::optionTexts(int optionSet)
{
    QStringList texts = optionKeys(optionSet);
    if (optionSet == 5)
        return texts; // literal numbers, the same in every language
    for (QString &text : texts)
        text = tulvoText(text);
    return texts;
}

QList<ChoiceOption> RadioFieldWithLabel::choiceOptions(int optionSet)
{
    QList<ChoiceOption> options;
    // Set 5 holds plain numbers, so its entries become literals here just as optionTexts leaves
    // them untranslated; the two have to agree on which set is literal.
    for (const QString &key : optionKeys(optionSet))
        options << (optionSet == 5 ? ChoiceOption::literal(key) : ChoiceOption::key(key));
    return options;
}

int RadioFieldWithLabel::optionIndex(int optionSet, const QString &value)
{
    return ChoiceOption::indexIn(choiceOptions(optionSet), value);
}

RadioFieldWithLabel::RadioFieldWithLabel(Params params, QWidget *parent)
    : TulvoWidget(parent), _params(std::move(params))
{
    // Has to come first: the number of radios built below is the size of _label, which this fills.
    translateOptions();
    QLayout *layout = nullptr;
    if (_params.isVertical) {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(20);
        layout = column;
    } else {
        layout = new WrapLayout(20, 10, this);
    }
    for (int i = 0; i < _label.size(); ++i) {
        auto *option = new LabeledRadio({.optionText = _label.at(i),
                                         .index = i,
                                         .onChanged =
                                             [this](int index, const QString &text) {
                                                 // The tapped text is kept for this field, but
                                                 // refresh does not read it; the shown selection
                                                 // follows _params.value.
                                                 _localSelection = text;
                                                 if (_params.onChanged)
                                                     _params.onChanged(index, text);
                                             },
                                         .isWideLabel = _params.isWideLabel},
                                        this);
        option->setObjectName(QStringLiteral("option%1").arg(i));
        _options << option;
        if (_params.isVertical)
            static_cast<QVBoxLayout *>(layout)->addWidget(option, 0, Qt::AlignLeft);
        else
            layout->addWidget(option);
    }
    // The radios were built without a selection or a read-only state; both are applied here.
    refresh();
}

void RadioFieldWithLabel::translateOptions()
{
    _optionLists.clear();
    // This bound has to match the number of sets in optionKeys. A set added there at index 10
    // would stay without texts here until the bound is raised.
    for (int set = 0; set < 10; ++set)
        _optionLists << optionTexts(set);
    _label = _params.optionSet >= 0 && _params.optionSet < _optionLists.size() ? _optionLists.at(_params.optionSet)
                                                                              : QStringList();
}

// The options read in the new language; the selection stays on its option
// (it follows the value, whatever language that was stored in).
void RadioFieldWithLabel::retranslate()
{
    translateOptions();
    // The radios are kept and renamed by index, since a set has the same number of options in
    // every language. An index without a text would get an empty string.
    for (LabeledRadio *option : std::as_const(_options))
        option->setOptionText(_label.value(option->params().index));
    refresh();
}

void RadioFieldWithLabel::setValue(const QString &value)
{
    _params.value = value;
    refresh();
}

void RadioFieldWithLabel::setReadOnly(bool isReadOnly)
{
    _params.isReadOnly = isReadOnly;
    refresh();
}

void RadioFieldWithLabel::refresh()
{
    // Selection is worked out anew from the stored value instead of being remembered as an index.
    // If the result equals no radio's index, all of them are drawn grey and without a dot.
    const int selected = optionIndex(_params.optionSet, _params.value);
    for (LabeledRadio *option : std::as_const(_options)) {
        const bool chosen = option->params().index == selected;
        option->setSelected(chosen, QColor::fromRgb(chosen ? TulvoColors::blue : grey));
        option->setReadOnly(_params.isReadOnly);
    }
}

// ---- TulvoRadioButton -------------------------------------------------------

TulvoRadioButton::TulvoRadioButton(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    EditModeParams labelEdit = _params.edit;
    labelEdit.onEditingChanged = nullptr; // the group stores the flag first, then tells the caller
    _label = new TulvoLabelText({.isMandatory = _params.isMandatory,
                                 .labelText = _params.labelText,
                                 .labelStyle = labelTextStyle,
                                 .edit = labelEdit},
                                this);
    // Level with the label of a text box beside it.
    _label->setMinimumHeight(TulvoLabelText::fieldLabelHeight);
    _label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    column->addWidget(_label);
    connect(_label, &TulvoLabelText::editingChanged, this, [this](bool editing) {
        // The flag has to be stored before updateField, which derives the field's read-only state
        // from it.
        _isEditing = editing;
        if (_params.edit.onEditingChanged)
            _params.edit.onEditingChanged(editing);
        updateField();
    });
    column->addSpacing(3);

    _field = new RadioFieldWithLabel({.optionSet = _params.optionSet,
                                      .value = _params.value,
                                      .onChanged =
                                          [this](int index, const QString &text) {
                                              // The caller's callback runs before the signal, so
                                              // slots connected to changed see whatever the
                                              // callback has already done.
                                              if (_params.onChanged)
                                                  _params.onChanged(index, text);
                                              emit changed(index, text);
                                          },
                                      .isReadOnly = _params.isReadOnly && !_isEditing,
                                      .isVertical = _params.isVertical,
                                      .isWideLabel = _params.isWideLabel},
                                     this);
    column->addWidget(_field);

    _error = new WrappedErrorLine(this);
    _error->setObjectName(QStringLiteral("errorText"));
    _error->setWordWrap(true);
    _error->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(_error, 0, Qt::AlignLeft);
    // Both calls use _error and updateField also uses _field, so they come after the children are
    // built.
    retranslate();
    updateField();
}

void TulvoRadioButton::setValue(const QString &value)
{
    _params.value = value;
    // The field keeps its own copy of the parameters, so storing the value here alone would not
    // change what is shown.
    _field->setValue(value);
}

void TulvoRadioButton::setShowError(bool showError)
{
    _params.showError = showError;
    updateField();
}

void TulvoRadioButton::setErrorText(TrText errorText)
{
    // Stored as a TrText rather than a finished string, so that retranslate can resolve it again
    // in another language.
    _params.errorText = std::move(errorText);
    retranslate();
}

void TulvoRadioButton::setReadOnly(bool isReadOnly)
{
    _params.isReadOnly = isReadOnly;
    updateField();
}

void TulvoRadioButton::setEditModeParams(EditModeParams edit)
{
    try {
        // Compared before the new parameters are stored, as afterwards both sides would be equal
        // and a mode switch would never end the editing.
        if (edit.isEditMode != _params.edit.isEditMode)
            _isEditing = false;
        _params.edit = edit;
        // Cleared after the copy above has been taken: the group keeps the caller's callback, the
        // label gets none.
        edit.onEditingChanged = nullptr;
        _label->setEditModeParams(std::move(edit));
        updateField();
    } catch (...) {
        // An exception is logged and goes no further, so the caller does not learn of it. Steps
        // finished before it stay in effect; the new parameters may already be stored while the
        // field has not been updated.
        Errorlog::capture(QStringLiteral("TulvoRadioButton"), QStringLiteral("didUpdateWidget"),
                          QStringLiteral("radiogroupbutton"), Errorlog::currentErrorText(), QString(), this);
    }
}

void TulvoRadioButton::updateField()
{
    // Editing overrides read-only: a read-only group accepts taps while its edit is open and locks
    // again when that ends. A group that is not read-only ignores the editing flag.
    _field->setReadOnly(_params.isReadOnly && !_isEditing);
    _error->setVisible(_params.showError);
}

void TulvoRadioButton::retranslate()
{
    _error->setText(_params.errorText.text());
}

void TulvoRadioButton::restyle()
{
    // Red, 10 (12 on wide layouts), in a box 30 % of the window wide.
    applyTextStyle(_error, {tulvoFont(responsiveWidgetSizer(this, 10, 12)), QColor::fromRgb(TulvoColors::errorRed)});
    // A window 1000 wide gives 300. The floor of 1 keeps the width positive while the window has
    // next to none.
    _error->setPreferredWidth(std::max(1, int(0.3 * Responsive::windowWidth(this))));
}

