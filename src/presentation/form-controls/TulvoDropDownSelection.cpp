/*
 * Builds a form field that cannot be typed in and ties its keyboard focus to a list overlay. Focus
 * entering the field fills and opens the overlay, and focus leaving closes it, so the other ways
 * to close also clear the focus. A picked row comes back as an index into _allItems, which is why
 * the texts given to the overlay keep that order. _selectedText holds what the field shows and is
 * handed to the overlay at each filling.
 */
#include "presentation/form-controls/TulvoDropDownSelection.h"

#include "presentation/form-controls/SelectionListOverlay.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/Errorlog.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr QRgb entryGrey = 0xFF606060;
}

TulvoDropDownSelection::TulvoDropDownSelection(Params params, QWidget *parent)
    : TulvoWidget(parent), _params(std::move(params)), _allItems(_params.items)
{
    // Items win over options: the option texts become the entries only when no items were given.
    if (_allItems.isEmpty())
        for (const QString &text : ChoiceOption::texts(_params.options))
            _allItems << text;
    _selectedText = shownText(_params.value);
    try {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        // isAlwaysReadOnly keeps the text untypeable even while the field is being edited. With
        // isSuffixIconEnabled false the box ignores presses on the arrow itself, so the connection
        // below handles them.
        _box = new TulvoFormTextBox({.isMandatory = _params.isMandatory,
                                     .labelText = _params.labelText,
                                     .labelStyle = labelTextStyle,
                                     .initialValue = _selectedText,
                                     .validator = _params.validator,
                                     .maxLines = 1,
                                     .isReadOnly = _params.isReadOnly,
                                     .isAlwaysReadOnly = true,
                                     .suffixIcon = TulvoIcon::dropDown,
                                     .isSuffixIconEnabled = false,
                                     .backgroundColor = _params.backgroundColor,
                                     .width = _params.width,
                                     .maxWidth = 300,
                                     .edit = _params.edit},
                                    this);
        column->addWidget(_box);
        column->addStretch();
        setFixedWidth(_params.width);
        if (_params.height)
            setFixedHeight(*_params.height);

        QLineEdit *field = _box->lineEdit();
        field->setCursor(Qt::PointingHandCursor);
        // The arrow belongs to the field: a press on it focuses the field like a press on the text.
        if (QAction *arrow = _box->suffixAction())
            connect(arrow, &QAction::triggered, field, [field] {
                // The box sets NoFocus in its read-only look, so a press on the arrow then leaves
                // the list closed.
                if (field->focusPolicy() != Qt::NoFocus)
                    field->setFocus(Qt::MouseFocusReason);
            });

        _overlay = new SelectionListOverlay(
            this, field,
            {.placement =
                 [this](const QRect &control) {
                     // The list starts at the control's set height, or else 25 px above the bottom
                     // of the rectangle: one 70 px high gives a top offset of 45.
                     const int top = _params.height ? *_params.height : control.height() - 25;
                     return QRect(control.left(), control.top() + top, control.width(), _params.listHeight);
                 },
             .hasBarrier = true,
             .rowHeight = [] { return 40; },
             .rowFont = [this] { return tulvoFont(responsiveWidgetSizer(this, 10.0, 13.5)); },
             .rowColor = QColor::fromRgb(entryGrey)});
        _overlay->onPicked = [this](int entry) { pick(entry); };
        _overlay->onFocusIn = [this] { _createOverlayLayout(); };
        _overlay->onFocusOut = [this] { _removeOverlayLayout(); };
        // Clearing the focus matters as much as closing: a field that kept it would get no new
        // focus-in, and the next press would not open the list.
        _overlay->onOutsideTap = [this] {
            _box->lineEdit()->clearFocus();
            _removeOverlayLayout();
        };
        // Escape closes the list as a tap beside it does.
        _overlay->onEscape = _overlay->onOutsideTap;
    } catch (...) {
        Errorlog::capture(QStringLiteral("TulvoDropDownSelection"), QStringLiteral("initState"),
                          QStringLiteral("dropdown"), Errorlog::currentErrorText(), QString(), this);
    }
}

TulvoDropDownSelection::~TulvoDropDownSelection() = default;

// Text i belongs to _allItems[i]; pick() relies on this when it turns a row number back into an
// entry.
QStringList TulvoDropDownSelection::texts() const
{
    QStringList list;
    for (const QVariant &item : _allItems)
        list << item.toString();
    return list;
}

QString TulvoDropDownSelection::shownText(const QString &value) const
{
    return _params.options.isEmpty() ? value : ChoiceOption::shownText(_params.options, value);
}

void TulvoDropDownSelection::retranslate()
{
    // Only fixed entries have texts of a language; free items stay as given.
    if (_params.options.isEmpty() || !_params.items.isEmpty() || !_box)
        return;
    // The entries are replaced in place, so from here on onSelected reports texts in the new
    // language.
    _allItems.clear();
    for (const QString &text : ChoiceOption::texts(_params.options))
        _allItems << text;
    // The entry shown is the same option, in the new language.
    _selectedText = ChoiceOption::shownText(_params.options, _selectedText);
    _box->setText(_selectedText);
    if (isListOpen())
        _overlay->setEntries(texts(), _selectedText);
}

bool TulvoDropDownSelection::isListOpen() const
{
    // Counts as closed while there is no overlay, so this may be asked at any time.
    return _overlay && _overlay->isOpen();
}

void TulvoDropDownSelection::_createOverlayLayout()
{
    // Filled at each opening, because the selection or the language may have changed since the
    // last one.
    _overlay->setEntries(texts(), _selectedText);
    _overlay->open();
}

void TulvoDropDownSelection::_removeOverlayLayout()
{
    _overlay->close();
}

void TulvoDropDownSelection::pick(int entry)
{
    // An index outside the entries is ignored: with three entries only 0 to 2 are taken.
    if (entry < 0 || entry >= _allItems.size())
        return;
    // Copied before anything else runs, so the entry stays valid even if a callback leads to
    // _allItems being rebuilt.
    const QVariant chosen = _allItems.at(entry);
    _box->lineEdit()->clearFocus(); // closes the list
    _removeOverlayLayout();
    _selectedText = chosen.toString();
    _box->setText(_selectedText);
    // Called after the field and _selectedText are updated, so a callback that reads
    // selectedText() gets the new entry. The signal follows the callback.
    if (_params.onSelected)
        _params.onSelected(chosen);
    emit selected(chosen);
}

void TulvoDropDownSelection::setValue(const QString &value)
{
    _params.value = value;
    _selectedText = shownText(value);
    // The text is read when the timer fires, not when it is set: after setValue("A") and
    // setValue("B") in one event, both calls show "B". Neither onSelected nor selected() is
    // triggered. With this as the context, the call is dropped if the control is destroyed first.
    QTimer::singleShot(0, this, [this] { _box->setText(_selectedText); });
}

void TulvoDropDownSelection::setReadOnly(bool isReadOnly)
{
    _params.isReadOnly = isReadOnly;
    _box->setReadOnly(isReadOnly);
}

void TulvoDropDownSelection::setEditModeParams(EditModeParams edit)
{
    // Copied before the move below, which may leave edit empty.
    _params.edit = edit;
    _box->setEditModeParams(std::move(edit));
}
