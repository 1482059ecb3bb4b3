/*
 * Draws one glyph of the icon font as a flat button. The constructor and both setters store their
 * values and then call render, while the tooltip is set separately by retranslate.
 */
#include "presentation/form-controls/TulvoIconButton.h"

#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"

TulvoIconButton::TulvoIconButton(int codePoint, int pixelSize, const QColor &color, TrText tooltip, QWidget *parent)
    : Retranslating<QToolButton>(parent), _codePoint(codePoint), _pixelSize(pixelSize), _color(color),
      _tooltip(std::move(tooltip))
{
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was, such as in a text field.
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; background: transparent; }"));
    render();
    retranslate();
}

void TulvoIconButton::setGlyph(int codePoint, const QColor &color)
{
    _codePoint = codePoint;
    _color = color;
    render();
}

void TulvoIconButton::setGlyphSize(int pixelSize)
{
    _pixelSize = pixelSize;
    render();
}

void TulvoIconButton::render()
{
    setIcon(TulvoIcon::icon(_codePoint, _pixelSize, _color));
    setIconSize(QSize(_pixelSize, _pixelSize));
    // With a pixel size of 18, icon and button both measure 18 by 18.
    setFixedSize(_pixelSize, _pixelSize);
}

void TulvoIconButton::retranslate()
{
    setPlainToolTip(this, _tooltip.text());
}
