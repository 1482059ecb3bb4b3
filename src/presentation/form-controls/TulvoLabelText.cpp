#include "presentation/form-controls/TulvoLabelText.h"

#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/TulvoIcon.h"

#include <QHBoxLayout>
#include <QTextDocument>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// A wrapping label that asks for its whole line, so that it wraps only where
// its row is narrower (QLabel's own hint wraps any text beyond a few words).
class LineLabel : public TrLabel {
public:
    using TrLabel::TrLabel;

    QSize sizeHint() const override
    {
        if (!wordWrap())
            return TrLabel::sizeHint();
        // Layouts ask again and again while a page is built and shown; the
        // text is laid out again only when it or its font has changed.
        keepMeasuresValid();
        if (_hint.isValid())
            return _hint;
        const QMargins m = contentsMargins();
        QTextDocument document;
        document.setDefaultFont(font());
        document.setDocumentMargin(0);
        document.setHtml(text());
        const int width = int(std::ceil(document.idealWidth())) + m.left() + m.right() + 2 * margin() + 1;
        _hint = {width, heightForWidth(width)};
        return _hint;
    }

    // A page's layouts ask each label's height for the same few widths many
    // times over while the page is built, shown and resized, and QLabel lays
    // a rich text out twice for every answer (once at the width, once back
    // at the width it had): the answers are kept for as long as the text and
    // what it is measured with stay the same.
    int heightForWidth(int width) const override
    {
        keepMeasuresValid();
        for (const auto &[asked, height] : _heights)
            if (asked == width)
                return height;
        const int height = TrLabel::heightForWidth(width);
        if (_heights.size() >= maxHeights)
            _heights.erase(_heights.begin());
        _heights.push_back({width, height});
        return height;
    }

private:
    // What a measure of the text depends on besides the width.
    struct MeasuredWith {
        QString text;
        QFont font;
        QMargins contentsMargins;
        int margin = 0;
        int indent = 0;
        int frameWidth = 0;
        Qt::Alignment alignment;
        bool wordWrap = false;
        Qt::TextFormat format = Qt::AutoText;
        QSize minimumSize;
        QSize maximumSize;
        int dpiX = 0;
        int dpiY = 0;

        bool operator==(const MeasuredWith &) const = default;
    };

    MeasuredWith measuredWith() const
    {
        return {.text = text(),
                .font = font(),
                .contentsMargins = contentsMargins(),
                .margin = margin(),
                .indent = indent(),
                .frameWidth = frameWidth(),
                .alignment = alignment(),
                .wordWrap = wordWrap(),
                .format = textFormat(),
                .minimumSize = minimumSize(),
                .maximumSize = maximumSize(),
                .dpiX = logicalDpiX(),
                .dpiY = logicalDpiY()};
    }

    // Forgets the kept measures when anything they depend on has changed.
    void keepMeasuresValid() const
    {
        MeasuredWith now = measuredWith();
        if (now == _measuredWith)
            return;
        _measuredWith = std::move(now);
        _hint = QSize();
        _heights.clear();
    }

    static constexpr std::size_t maxHeights = 8;
    mutable MeasuredWith _measuredWith;
    mutable QSize _hint;
    mutable std::vector<std::pair<int, int>> _heights;
};

} // namespace

TulvoLabelText::TulvoLabelText(Params params, QWidget *parent) : TulvoLabelText(std::move(params), true, parent) {}

TulvoLabelText::TulvoLabelText(Params params, bool wraps, QWidget *parent)
    : TulvoWidget(parent), _params(std::move(params))
{
    build(wraps);
    retranslate();
    updateIcons();
}

void TulvoLabelText::build(bool wraps)
{
    _row = new QHBoxLayout(this);
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(0);
    _label = new LineLabel({}, _params.labelStyle, this);
    _label->setObjectName(QStringLiteral("labelText"));
    _label->showOwnRichText();
    _label->setWordWrap(wraps);
    _row->addWidget(_label);
    // Each icon stands between two gaps of 8; the icons themselves are made
    // when one is first shown or asked for (most fields never show one).
    for (int gap = 0; gap < 6; ++gap)
        _row->addSpacing(8);
    _row->addStretch();
}

void TulvoLabelText::ensureIcons()
{
    if (_editIcon)
        return;
    int at = 2; // after the label and the first icon's leading gap
    const auto makeIcon = [this, &at](int codePoint, QRgb color, const char *tooltip, const char *name) {
        auto *icon = new TulvoIconButton(codePoint, 18, QColor::fromRgb(color), tooltip, this);
        icon->setObjectName(QLatin1String(name));
        icon->hide();
        _row->insertWidget(at, icon);
        at += 3; // past the icon, its trailing gap and the next icon's leading gap
        return icon;
    };
    _editIcon = makeIcon(TulvoIcon::edit, TulvoColors::blue, "LBLClicktoedit", "editIcon");
    _saveIcon = makeIcon(TulvoIcon::saveDisk, TulvoColors::blue, "LBLClicktosave", "saveIcon");
    _historyIcon = makeIcon(TulvoIcon::history, TulvoColors::red, "LBLClicktosee", "historyIcon");
    connect(_editIcon, &QToolButton::clicked, this, &TulvoLabelText::onEditTapped);
    connect(_saveIcon, &QToolButton::clicked, this, &TulvoLabelText::onSaveTapped);
    connect(_historyIcon, &QToolButton::clicked, this, [this] {
        if (_params.edit.onHistory)
            _params.edit.onHistory();
    });
}

TulvoIconButton *TulvoLabelText::editIcon() const
{
    const_cast<TulvoLabelText *>(this)->ensureIcons();
    return _editIcon;
}

TulvoIconButton *TulvoLabelText::saveIcon() const
{
    const_cast<TulvoLabelText *>(this)->ensureIcons();
    return _saveIcon;
}

TulvoIconButton *TulvoLabelText::historyIcon() const
{
    const_cast<TulvoLabelText *>(this)->ensureIcons();
    return _historyIcon;
}

void TulvoLabelText::retranslate()
{
    // The star is red, 12 pt and medium weight; without it a blank follows the text.
    const QString text = ownRichText::escaped(_params.labelText.text());
    const QString suffix = _params.isMandatory
        ? QStringLiteral("<span style=\"color:#ff0000; font-size:12px; font-weight:500;\"> * </span>")
        : QStringLiteral("&nbsp;");
    _label->setTrText(TrText::plain(text + suffix));
}

void TulvoLabelText::restyle()
{
    _label->setTextStyle(_params.labelStyle);
}

void TulvoLabelText::setLabelText(TrText text)
{
    _params.labelText = std::move(text);
    retranslate();
}

void TulvoLabelText::setEditModeParams(EditModeParams edit)
{
    if (edit.isEditMode != _params.edit.isEditMode)
        _isEditing = false;
    _params.edit = std::move(edit);
    updateIcons();
}

void TulvoLabelText::updateIcons()
{
    const EditModeParams &e = _params.edit;
    const bool edit = e.isEditMode && !_isEditing && !e.hideEditIcon;
    const bool save = e.isEditMode && _isEditing;
    const bool history = e.hasHistory && !e.isEditMode && !_isEditing;
    if (!_editIcon && !edit && !save && !history)
        return;
    ensureIcons();
    _editIcon->setVisible(edit);
    _saveIcon->setVisible(save);
    _historyIcon->setVisible(history);
}

void TulvoLabelText::onEditTapped()
{
    _isEditing = true;
    if (_params.edit.onEditingChanged)
        _params.edit.onEditingChanged(true);
    emit editingChanged(true);
    updateIcons();
}

// The field stays open after a save; the screen reloads it once the change is recorded.
void TulvoLabelText::onSaveTapped()
{
    if (_params.edit.onEditingChanged)
        _params.edit.onEditingChanged(_isEditing);
    emit editingChanged(_isEditing);
    updateIcons();
    if (_params.edit.onSave)
        _params.edit.onSave();
}
