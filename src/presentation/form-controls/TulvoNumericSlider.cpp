/*
 * Keeps two slider thumbs, two text boxes and the caller's callbacks on one temperature range,
 * whichever control the user changes. Slider moves arrive in sliderChanged and typed text in
 * minSliderValue and maxSliderValue; both paths write the shared range fields and then the
 * opposite control. One-shot skip flags make the next call from the opposite side pass without
 * changing the applied range. updateMode chooses between the editable boxes and the read-only
 * values, so it has to run after a change to the editing flag or the edit parameters.
 */
#include "presentation/form-controls/TulvoNumericSlider.h"

#include "presentation/form-controls/RangeSlider.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoTextBox.h"
#include "presentation/startup/TulvoLabel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Rounds to the nearest whole number, halves away from zero: 20.4 gives 20 and 20.5 gives 21.
QString wholeNumber(double v)
{
    return QString::number(std::lround(v));
}

// A read-only value: the text centred in a thin box 57 wide.
QLabel *valueBox(QWidget *parent, const QString &name)
{
    auto *box = new TulvoLabel(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedSize(57, 45);
    const QColor b = borderColorReadOnly();
    box->setStyleSheet(QStringLiteral("QLabel { border: 1px solid rgba(%1,%2,%3,%4); border-radius: 5px; }")
                           .arg(b.red()).arg(b.green()).arg(b.blue()).arg(b.alpha()));
    return box;
}

} // namespace

// The range fields read _params because the params argument has already been moved from. This
// relies on _params being declared before them in the class, as members are initialised in
// declaration order.
TulvoNumericSlider::TulvoNumericSlider(Params params, QWidget *parent)
    : TulvoWidget(parent), _params(std::move(params)), _currentRangeValues(_params.initialRange),
      _currentSliderMinValue(_params.initialRange.first), _currentSliderMaxValue(_params.initialRange.second)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    EditModeParams labelEdit = _params.edit;
    // The label gets a copy without the caller's callback. The caller is told from the handler
    // below instead, once _isEditing holds the new state, so a callback that asks isEditing() or
    // isInteractive() gets the current answer.
    labelEdit.onEditingChanged = nullptr;
    _label = new TulvoLabelText({.labelText = "dq.LBLTemperatureoperativerange", .edit = labelEdit}, this);
    column->addWidget(_label);
    connect(_label, &TulvoLabelText::editingChanged, this, [this](bool editing) {
        _isEditing = editing;
        if (_params.edit.onEditingChanged)
            _params.edit.onEditingChanged(editing);
        updateMode();
    });

    auto *rowWidget = new QWidget(this);
    // Up to 500 wide; beside another field in a narrow form it gives up
    // width (the slider is shorter) rather than squeeze its neighbour or
    // take more than its half of the row (the fields of the rows above and
    // below then stand in other columns).
    rowWidget->setFixedHeight(45);
    rowWidget->setMaximumWidth(500);
    auto *row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new TrLabel(TrText::plain(QStringLiteral("0")), inputTextStyle, rowWidget));
    _slider = new RangeSlider(0, 200, rowWidget);
    _slider->setObjectName(QStringLiteral("rangeSlider"));
    _slider->setRange(_currentRangeValues.first, _currentRangeValues.second);
    row->addWidget(_slider, 1);
    row->addWidget(new TrLabel(TrText::plain(QStringLiteral("200")), inputTextStyle, rowWidget));
    row->addWidget(new TrLabel("dq.LBLFrom", inputTextStyle, rowWidget));

    const auto makeBox = [this, rowWidget](const char *name, TextCallback onChanged) {
        auto *box = new TulvoTextBox({.initialValue = QString(),
                                      .onChanged = std::move(onChanged),
                                      .inputFormatters = InputFormat::digitsOnly(),
                                      .highlightFocus = false,
                                      .maxWidth = 300,
                                      .minWidth = 60,
                                      .width = 57},
                                     rowWidget);
        box->setObjectName(QLatin1String(name));
        if (auto *emptyLabel = box->findChild<QLabel *>(QStringLiteral("labelText")))
            emptyLabel->hide();
        return box;
    };
    // Editable box and read-only value are two pages of one stack with a fixed size, so switching
    // modes does not shift the rest of the row.
    _fromStack = new QStackedWidget(rowWidget);
    _fromBox = makeBox("fromBox", [this](const QString &t) { minSliderValue(t); });
    _fromValue = valueBox(rowWidget, QStringLiteral("fromValue"));
    _fromStack->addWidget(_fromBox);
    _fromStack->addWidget(_fromValue);
    _fromStack->setFixedSize(57, 45);
    row->addWidget(_fromStack);
    row->addWidget(new TrLabel("dq.LBLTo", inputTextStyle, rowWidget));
    _toStack = new QStackedWidget(rowWidget);
    _toBox = makeBox("toBox", [this](const QString &t) { maxSliderValue(t); });
    _toValue = valueBox(rowWidget, QStringLiteral("toValue"));
    _toStack->addWidget(_toBox);
    _toStack->addWidget(_toValue);
    _toStack->setFixedSize(57, 45);
    row->addWidget(_toStack);
    column->addWidget(rowWidget);

    // Filled after the slider and both boxes exist, because the text handlers dereference them.
    // The slider's signal is connected afterwards, so the initial setRange above cannot reach
    // sliderChanged.
    _fromBox->setText(wholeNumber(_currentRangeValues.first));
    _toBox->setText(wholeNumber(_currentRangeValues.second));
    connect(_slider, &RangeSlider::rangeChanged, this, &TulvoNumericSlider::sliderChanged);
    updateMode();
}

void TulvoNumericSlider::setEditModeParams(EditModeParams edit)
{
    // Editing ends when edit mode is switched on or off; new parameters with the same mode leave a
    // running edit alone.
    if (edit.isEditMode != _params.edit.isEditMode)
        _isEditing = false;
    // The full copy, callback included, is stored before the callback is cleared for the label; in
    // the other order the caller would no longer hear of editing changes.
    _params.edit = edit;
    edit.onEditingChanged = nullptr;
    _label->setEditModeParams(std::move(edit));
    updateMode();
}

void TulvoNumericSlider::updateMode()
{
    const bool interactive = isInteractive();
    _slider->setEnabled(interactive);
    // The read-only boxes show the caller's minText and maxText as given, independent of
    // currentRange().
    _fromValue->setText(_params.minText);
    _toValue->setText(_params.maxText);
    applyTextStyle(_fromValue, inputTextStyle(this));
    applyTextStyle(_toValue, inputTextStyle(this));
    _fromStack->setCurrentWidget(interactive ? static_cast<QWidget *>(_fromBox) : _fromValue);
    _toStack->setCurrentWidget(interactive ? static_cast<QWidget *>(_toBox) : _toValue);
}

void TulvoNumericSlider::sliderChanged(double start, double end)
{
    // A typed value was applied just before: this call is dropped, the thumbs are put back on the
    // applied range and no callback runs.
    if (skipNextSlide) {
        skipNextSlide = false;
        _slider->setRange(_currentRangeValues.first, _currentRangeValues.second);
        return;
    }
    // The range keeps the slider's exact values while boxes and callbacks get whole numbers: 20.4
    // to 99.6 is stored as such but reported as 20 and 100.
    _currentRangeValues = {start, end};
    _currentSliderMinValue = start;
    _currentSliderMaxValue = end;
    _fromBox->setText(wholeNumber(start));
    _toBox->setText(wholeNumber(end));
    if (_params.onMinTextChanged)
        _params.onMinTextChanged(_fromBox->text());
    if (_params.onMaxTextChanged)
        _params.onMaxTextChanged(_toBox->text());
    // Raised after the boxes are written, so they act on the next run of each text handler: that
    // run leaves slider and applied range alone but still reports the box's text.
    skipNextMaxText = true;
    skipNextMinText = true;
    if (_params.onMinChanged)
        _params.onMinChanged(wholeNumber(start));
    if (_params.onMaxChanged)
        _params.onMaxChanged(wholeNumber(end));
}

void TulvoNumericSlider::minSliderValue(const QString &text)
{
    bool ok = false;
    const double typed = text.toDouble(&ok);
    // An emptied box holds no number: the slider keeps its range.
    if (ok) {
        _currentSliderMinValue = typed;
        if (skipNextMinText) {
            skipNextMinText = false;
        } else {
            // A From value above 200 falls back to 0, not to the upper end: typing 250 puts 0 in
            // the box and starts the range at 0.
            if (_currentSliderMinValue > 200) {
                _currentSliderMinValue = 0;
                _fromBox->setText(QStringLiteral("0"));
            }
            // A From value above To is remembered but not applied. With 20 to 100 applied, typing
            // 150 leaves the slider as it is; typing 180 in the To box then gives 150 to 180.
            if (_currentSliderMaxValue >= _currentSliderMinValue) {
                _currentRangeValues = {_currentSliderMinValue, _currentSliderMaxValue};
                _slider->setRange(_currentRangeValues.first, _currentRangeValues.second);
                skipNextSlide = true;
                if (_params.onMinChanged)
                    _params.onMinChanged(wholeNumber(_currentSliderMinValue));
            }
        }
    }
    // Reports the box's own text rather than the argument, so a corrected entry goes out as
    // corrected. It also runs for text that is no number.
    if (_params.onMinTextChanged)
        _params.onMinTextChanged(_fromBox->text());
}

void TulvoNumericSlider::maxSliderValue(const QString &text)
{
    bool ok = false;
    const double typed = text.toDouble(&ok);
    if (skipNextMaxText) {
        skipNextMaxText = false;
    } else if (ok) {
        _currentSliderMaxValue = typed;
        // Unlike From, a To value above 200 stops at the upper end: 250 becomes 200.
        if (_currentSliderMaxValue > 200) {
            _currentSliderMaxValue = 200;
            _toBox->setText(QStringLiteral("200"));
        }
        // Half-typed numbers often fail this test. With From at 20, typing 100 digit by digit
        // gives 1 and 10, which are not applied, and then 100, which is.
        if (_currentSliderMaxValue >= _currentSliderMinValue) {
            _currentRangeValues = {_currentSliderMinValue, _currentSliderMaxValue};
            _slider->setRange(_currentRangeValues.first, _currentRangeValues.second);
            skipNextSlide = true;
            if (_params.onMaxChanged)
                _params.onMaxChanged(wholeNumber(_currentSliderMaxValue));
        }
    }
    if (_params.onMaxTextChanged)
        _params.onMaxTextChanged(_toBox->text());
}
