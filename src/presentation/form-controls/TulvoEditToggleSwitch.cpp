/*
 * Paints a two-state switch and wraps it with a label into a control that reports only the user's
 * own changes. _value is the position that counts: a click or setValue() writes it, and
 * updateLook() carries it to the button and its tooltip. Separately, the layout state decides
 * whether the row with label and switch is visible, and it is read at construction, on each change
 * and on each show.
 */
#include "presentation/form-controls/TulvoEditToggleSwitch.h"

#include "domain/providers/LayoutProvider.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr QRgb trackOn = 0xFFD9EAFF;
constexpr QRgb grey = 0xFF9E9E9E;
} // namespace

TulvoSwitch::TulvoSwitch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the switch but a mouse click does not focus it, so clicking alone does not bring
    // up the focus ring.
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
}

QColor TulvoSwitch::thumbColor() const
{
    return isChecked() ? QColor::fromRgb(TulvoColors::toggleBlue) : withOpacity(TulvoColors::darkGrey, 0.8);
}

QColor TulvoSwitch::trackColor() const
{
    return isChecked() ? QColor::fromRgb(trackOn) : withOpacity(grey, 0.5);
}

void TulvoSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // At the fixed size of 40 by 24 the track is 34 by 14 px, starting at (3, 5).
    const QRectF track(3, (height() - 14) / 2.0, width() - 6, 14);
    p.setBrush(trackColor());
    p.drawRoundedRect(track, 7, 7);
    const qreal d = 20;
    // The thumb touches the left edge when off and the right edge when on: at width 40, x is 0 or
    // 20.
    const qreal x = isChecked() ? width() - d : 0;
    p.setBrush(thumbColor());
    p.drawEllipse(QRectF(x, (height() - d) / 2.0, d, d));
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withOpacity(TulvoColors::blue, 0.4), 1));
        p.drawEllipse(QRectF(x - 1.5, (height() - d) / 2.0 - 1.5, d + 3, d + 3));
    }
}

TulvoEditToggleSwitch::TulvoEditToggleSwitch(Params params, QWidget *parent)
    : TulvoWidget(parent), _params(std::move(params)), _value(_params.value)
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _row = new QWidget(this);
    outer->addWidget(_row);
    auto *row = new QHBoxLayout(_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    _label = new TrLabel("LBLEditMode", toggleEditTextStyle, _row);
    row->addWidget(_label);
    _switch = new TulvoSwitch(_row);
    _switch->setObjectName(QStringLiteral("editModeSwitch"));
    row->addWidget(_switch);
    // Connected to clicked, not toggled: setChecked() in updateLook() does not emit clicked, so a
    // position set by the program never comes back as a user change.
    connect(_switch, &QAbstractButton::clicked, this, [this](bool on) {
        _value = on;
        updateLook();
        if (_params.onChanged)
            _params.onChanged(on);
        emit changed(on);
    });
    // Without a provider at this point no connection is made; the state is then read again only
    // when the control is shown.
    if (LayoutProvider *layout = LayoutProvider::current())
        connect(layout, &LayoutProvider::changed, this, &TulvoEditToggleSwitch::takeLayoutState);
    takeLayoutState();
    updateLook();
}

void TulvoEditToggleSwitch::takeLayoutState()
{
    try {
        LayoutProvider *layout = LayoutProvider::current();
        _isHidden = layout && layout->isSampleLogbook();
        // Hides the inner row and not the control itself, which therefore still gets its show
        // events and can bring the row back. Without a provider the row is visible.
        _row->setVisible(!_isHidden);
    } catch (...) {
        Errorlog::capture(QStringLiteral("TulvoEditToggleSwitch"), QStringLiteral("didChangeDependencies"),
                          QStringLiteral("edittoggleswitch"), Errorlog::currentErrorText(), QString(), this);
    }
}

void TulvoEditToggleSwitch::showEvent(QShowEvent *event)
{
    TulvoWidget::showEvent(event);
    takeLayoutState();
}

void TulvoEditToggleSwitch::setValue(bool value)
{
    _value = value;
    updateLook();
}

void TulvoEditToggleSwitch::updateLook()
{
    // Has no effect after a click, as the button has already changed its state; it is needed for
    // setValue() and the initial value.
    _switch->setChecked(_value);
    retranslate();
    _switch->update();
}

void TulvoEditToggleSwitch::retranslate()
{
    // The tooltip names what a click would do, not the present state, so it has to be renewed with
    // each change of _value as well as of the language.
    setPlainToolTip(_switch,
                    tulvoText(_value ? QStringLiteral("LBLSwitchtoviewmode") : QStringLiteral("LBLSwitchtoeditmode")));
}
