/*
 * Joins an icon button acting as the tick box to a label that carries the edit icons. The tick
 * lives in _isChecked, and updateBox() brings the glyph, cursor and focus policy into line with it
 * and the read-only flag, so a change to either must be followed by that call. Exceptions while
 * building the control or taking new edit parameters go to the error log instead of the caller.
 */
#include "presentation/form-controls/TulvoCheckBox.h"

#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "servicelayer/components/Errorlog.h"

#include <QHBoxLayout>

namespace {

// Dark grey, 12 (14 on wide layouts).
TextStyle checkBoxLabelStyle(const QWidget *context)
{
    return {tulvoFont(responsiveWidgetSizer(context, 12, 14)), QColor::fromRgb(TulvoColors::darkGrey)};
}

const Errorlog::Source checkBoxErrors{QStringLiteral("TulvoCheckBox"), QStringLiteral("checkbox")};

} // namespace

TulvoCheckBox::TulvoCheckBox(Params params, QWidget *parent)
    : TulvoWidget(parent), _params(std::move(params)), _isChecked(_params.value)
{
    try {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        _box = new TulvoIconButton(boxGlyph(_isChecked), 18, Qt::black, {}, this);
        _box->setObjectName(QStringLiteral("checkBox"));
        row->addWidget(_box, 0, Qt::AlignVCenter);
        row->addSpacing(10);

        EditModeParams labelEdit = _params.edit;
        labelEdit.onEditingChanged = nullptr; // the box stores the flag first, then tells the caller
        _label = new TulvoLabelText(
            {.labelText = _params.labelText, .labelStyle = checkBoxLabelStyle, .edit = labelEdit}, this);
        row->addWidget(_label, 1, Qt::AlignVCenter);
        connect(_label, &TulvoLabelText::editingChanged, this, [this](bool editing) {
            _isEditing = editing;
            if (_params.edit.onEditingChanged)
                _params.edit.onEditingChanged(editing);
        });
        connect(_box, &QToolButton::clicked, this, &TulvoCheckBox::onTap);

        if (_params.width)
            setFixedWidth(*_params.width);
        // Heights below 20 are raised: 12 becomes 20, while 32 stays 32.
        if (_params.height)
            setFixedHeight(std::max(*_params.height, 20));
        updateBox();
    } catch (...) {
        checkBoxErrors.captureCurrent("initState", this);
    }
}

int TulvoCheckBox::boxGlyph(bool checked)
{
    return checked ? TulvoIcon::checkBoxTicked : TulvoIcon::checkBoxBlank;
}

void TulvoCheckBox::onTap()
{
    if (_params.isReadOnly)
        return;
    _isChecked = !_isChecked;
    updateBox();
    // Taken after the flip, so an unticked box reports false here while isChecked() already
    // returns true to the callback. The local copy also keeps the signal's value the same if the
    // callback calls setChecked().
    const bool before = !_isChecked;
    if (_params.onChanged)
        _params.onChanged(before);
    emit changed(before);
}

void TulvoCheckBox::setEditModeParams(EditModeParams edit)
{
    try {
        // Switching edit mode on or off ends a running edit; new parameters with the same mode
        // leave it running.
        if (edit.isEditMode != _params.edit.isEditMode)
            _isEditing = false;
        // Stored with the callback still in place, before the label's copy loses it. The
        // constructor's lambda reads _params at each call, so the new callback works without
        // reconnecting.
        _params.edit = edit;
        edit.onEditingChanged = nullptr;
        _label->setEditModeParams(std::move(edit));
    } catch (...) {
        checkBoxErrors.captureCurrent("didUpdateWidget", this);
    }
}

void TulvoCheckBox::setReadOnly(bool isReadOnly)
{
    _params.isReadOnly = isReadOnly;
    updateBox();
}

void TulvoCheckBox::setChecked(bool checked)
{
    _isChecked = checked;
    updateBox();
}

void TulvoCheckBox::updateBox()
{
    _box->setGlyph(boxGlyph(_isChecked), Qt::black);
    _box->setCursor(_params.isReadOnly ? Qt::ArrowCursor : Qt::PointingHandCursor);
    _box->setFocusPolicy(_params.isReadOnly ? Qt::NoFocus : Qt::TabFocus);
}

void TulvoCheckBox::restyle()
{
    _box->setGlyphSize(responsiveWidgetSizer(this, 18, 20));
}
