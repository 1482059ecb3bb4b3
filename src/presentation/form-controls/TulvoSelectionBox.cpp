/*
 * Offers a list of entries under a text field and narrows it to those containing the typed text.
 * Typing runs filter, which rebuilds _filteredItems from _allItems and opens the list again; a
 * choice in the list runs pick, which looks the entry up in _filteredItems. Both tell the caller
 * through report. If building the control throws, the error is logged and an error box takes its
 * place.
 */
#include "presentation/form-controls/TulvoSelectionBox.h"

#include "presentation/form-controls/SelectionListOverlay.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/startup/Responsive.h"
#include "servicelayer/components/Errorlog.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr QRgb entryColor = 0xFF3C3C3C;

const Errorlog::Source selectionBoxErrors{QStringLiteral("TulvoSelectionBox"), QStringLiteral("selectionbox")};

} // namespace

// Both lists are copied from _params.items, since the move has emptied params; _params is declared
// first, so it is ready by then.
TulvoSelectionBox::TulvoSelectionBox(Params params, QWidget *parent)
    : TulvoWidget(parent), _params(std::move(params)), _allItems(_params.items), _filteredItems(_params.items)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    try {
        _box = new TulvoFormTextBox({.isMandatory = true,
                                     .labelText = _params.labelText,
                                     .labelStyle = _params.labelStyle,
                                     .hintText = _params.hintText,
                                     .validator = _params.validator,
                                     .onChanged = [this](const QString &typed) { filter(typed); },
                                     .onFieldSubmitted = _params.onSaved,
                                     .onSaved = _params.onSaved,
                                     .maxLines = 1,
                                     .inputTextStyle = _params.inputTextStyle,
                                     // The box fills the control, whatever
                                     // width its form gives it later.
                                     .maxWidth = QWIDGETSIZE_MAX,
                                     .minHeight = 75,
                                     .maxHeight = 80},
                                    this);
        column->addWidget(_box);
        setFixedWidth(_params.width);

        _overlay = new SelectionListOverlay(
            this, _box->lineEdit(),
            {.placement = [](const QRect &control) {
                 // The list starts 80 below the control's top, the same as the box's maximum
                 // height, and is 10 narrower than the control. A control 300 wide gets a list of
                 // 290 by 200.
                 return QRect(control.left(), control.top() + 80, control.width() - 10, 200);
             },
             .rowHeight = [this] { return responsiveWidgetSizer(this, 35, 50); },
             .rowFont = [this] { return tulvoFont(responsiveWidgetSizer(this, 12, 14)); },
             .rowColor = QColor::fromRgb(entryColor),
             .scrollBarWidth = 8,
             .showsNoRecords = true});
        _overlay->onPicked = [this](int entry) { pick(entry); };
        _overlay->onFocusIn = [this] { _createOverlayLayout(); };
        _overlay->onFocusOut = [this] { _removeOverlayLayout(); };
    } catch (...) {
        // The control could not be built: the error box stands in its place.
        Errorlog::capture(QStringLiteral("TulvoSelectionBox"), QStringLiteral("build"), QStringLiteral("selectionbox"),
                          Errorlog::currentErrorText(), QString());
        column->addWidget(new TulvoErrorContainer(this));
    }
}

TulvoSelectionBox::~TulvoSelectionBox()
{
    try {
        // Runs before the base class destructor deletes the child widgets, so the overlay goes
        // while the line edit it was given still exists.
        delete _overlay;
        _overlay = nullptr;
    } catch (...) {
        selectionBoxErrors.captureCurrent("dispose", nullptr);
    }
}

QString TulvoSelectionBox::text() const
{
    // _box stays null when building it failed, and the text is then empty.
    return _box ? _box->text() : QString();
}

bool TulvoSelectionBox::isListOpen() const
{
    return _overlay && _overlay->isOpen();
}

void TulvoSelectionBox::_createOverlayLayout()
{
    try {
        QStringList texts;
        for (const QVariant &item : std::as_const(_filteredItems))
            texts << item.toString();
        // The texts keep the order of _filteredItems, because pick uses the entry number as an
        // index into that list.
        _overlay->setEntries(texts, _selectedText);
        _overlay->open();
    } catch (...) {
        selectionBoxErrors.captureCurrent("_createOverlayLayout", this);
    }
}

void TulvoSelectionBox::_removeOverlayLayout()
{
    try {
        _overlay->close();
    } catch (...) {
        selectionBoxErrors.captureCurrent("_removeOverlayLayout", this);
    }
}

void TulvoSelectionBox::filter(const QString &typed)
{
    _removeOverlayLayout();
    // An edited text no longer stands for the chosen entry, so that entry may appear in the list
    // again.
    _selectedText.clear();
    if (typed.isEmpty()) {
        _box->setText(QString());
        // Only an emptied field is reported from here. A partly typed text reports nothing, so the
        // caller keeps the last entry until another is picked or the field is emptied.
        report(std::nullopt);
        _filteredItems = _allItems;
    } else {
        // Both sides are lowered before comparing: typing "PU" keeps "Pump" and "Input" and drops
        // "Valve".
        const QString needle = typed.toLower();
        _filteredItems.clear();
        for (const QVariant &item : std::as_const(_allItems))
            if (item.toString().toLower().contains(needle))
                _filteredItems << item;
    }
    _createOverlayLayout();
}

void TulvoSelectionBox::pick(int entry)
{
    if (entry < 0 || entry >= _filteredItems.size())
        return;
    // Copied out first, so the entry stays valid whatever the calls below do to _filteredItems.
    const QVariant chosen = _filteredItems.at(entry);
    _box->lineEdit()->clearFocus(); // closes the list
    // Covers the case where the field had no focus to lose and clearFocus therefore caused no
    // focus-out.
    _removeOverlayLayout();
    _selectedText = chosen.toString();
    _box->setText(_selectedText);
    report(chosen);
}

void TulvoSelectionBox::report(const std::optional<QVariant> &entry)
{
    // The callback runs before the signal; an empty optional means that the field was emptied.
    if (_params.onSelected)
        _params.onSelected(entry);
    emit selected(entry);
}
