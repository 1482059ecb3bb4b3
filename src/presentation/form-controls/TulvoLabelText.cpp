#include "presentation/form-controls/TulvoLabelText.h"

#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/TulvoIcon.h"

#include <QHBoxLayout>
#include <QTextDocument>
#include <cmath>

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
        QTextDocument document;
        document.setDefaultFont(font());
        document.setDocumentMargin(0);
        document.setHtml(text());
        const QMargins m = contentsMargins();
        const int width = int(std::ceil(document.idealWidth())) + m.left() + m.right() + 2 * margin() + 1;
        return {width, heightForWidth(width)};
    }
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
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    _label = new LineLabel({}, _params.labelStyle, this);
    _label->setObjectName(QStringLiteral("labelText"));
    _label->setTextFormat(Qt::RichText);
    _label->setWordWrap(wraps);
    row->addWidget(_label);

    const auto makeIcon = [this, row](int codePoint, QRgb color, const char *tooltip, const char *name) {
        auto *icon = new TulvoIconButton(codePoint, 18, QColor::fromRgb(color), tooltip, this);
        icon->setObjectName(QLatin1String(name));
        row->addSpacing(8);
        row->addWidget(icon);
        row->addSpacing(8);
        return icon;
    };
    _editIcon = makeIcon(TulvoIcon::edit, TulvoColors::blue, "LBLClicktoedit", "editIcon");
    _saveIcon = makeIcon(TulvoIcon::saveDisk, TulvoColors::blue, "LBLClicktosave", "saveIcon");
    _historyIcon = makeIcon(TulvoIcon::history, TulvoColors::red, "LBLClicktosee", "historyIcon");
    row->addStretch();
    connect(_editIcon, &QToolButton::clicked, this, &TulvoLabelText::onEditTapped);
    connect(_saveIcon, &QToolButton::clicked, this, &TulvoLabelText::onSaveTapped);
    connect(_historyIcon, &QToolButton::clicked, this, [this] {
        if (_params.edit.onHistory)
            _params.edit.onHistory();
    });
}

void TulvoLabelText::retranslate()
{
    // The star is red, 12 pt and medium weight; without it a blank follows the text.
    const QString text = _params.labelText.text().toHtmlEscaped();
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
    _editIcon->setVisible(e.isEditMode && !_isEditing && !e.hideEditIcon);
    _saveIcon->setVisible(e.isEditMode && _isEditing);
    _historyIcon->setVisible(e.hasHistory && !e.isEditMode && !_isEditing);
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
