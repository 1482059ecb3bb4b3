/*
 * Draws a push button's box and caption from a Look, with separate colours for the disabled state.
 * setLook() stores the colours and measures, which sizeHint() and paintEvent() read, so text and
 * box agree on padding and outline.
 */
#include "presentation/form-controls/CaptionButton.h"

#include <QPainter>

CaptionButton::CaptionButton(QWidget *parent) : QPushButton(parent) {}

void CaptionButton::setLook(const Look &look)
{
    if (look == _look)
        return;
    // Of the fields in a Look only the padding enters sizeHint(), so other changes need just a
    // repaint.
    const bool resized = look.padding != _look.padding;
    _look = look;
    if (resized)
        updateGeometry();
    update();
}

QSize CaptionButton::sizeHint() const
{
    // An empty caption is measured as a short word, as a push button's is.
    const QString caption = text().isEmpty() ? QStringLiteral("XXXX") : text();
    const QSize shown = fontMetrics().size(Qt::TextShowMnemonic, caption);
    // A caption 40 wide with padding 12 gives 40 + 2 * (12 + 1) = 66.
    return {shown.width() + 2 * (_look.padding + outlineWidth), shown.height() + 2 * outlineWidth};
}

QSize CaptionButton::minimumSizeHint() const
{
    return sizeHint();
}

void CaptionButton::paintEvent(QPaintEvent *)
{
    const bool enabled = isEnabled();
    const QColor ground = enabled ? _look.background : _look.disabledBackground;
    const QColor outline = enabled ? _look.outline : _look.disabledBackground;
    QPainter painter(this);
    if (_look.cornerRadius > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline's line runs along the middle of the edge pixels.
        const qreal half = outlineWidth / 2.0;
        // The line's centre is inset by 0.5, so a corner radius of 5 becomes 4.5 there and the
        // outer edge keeps 5.
        const qreal radius = _look.cornerRadius - half;
        painter.setPen(QPen(outline, outlineWidth));
        painter.setBrush(ground);
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
    } else {
        // The ground is painted over the outline's colour and leaves a one-pixel rim.
        painter.fillRect(rect(), outline);
        painter.fillRect(rect().adjusted(outlineWidth, outlineWidth, -outlineWidth, -outlineWidth), ground);
    }
    painter.setPen(enabled ? _look.text : _look.disabledText);
    const int edge = _look.padding + outlineWidth;
    painter.drawText(rect().adjusted(edge, outlineWidth, -edge, -outlineWidth), Qt::AlignCenter | Qt::TextShowMnemonic,
                     text());
}
