/*
 * Keeps a label's text and look up to date: the setters store a value and at once run the same
 * retranslate or restyle that serves language and size-class changes.
 */
#include "presentation/startup/TrLabel.h"

TrLabel::TrLabel(TrText text, TextStyleFn style, QWidget *parent)
    : Retranslating<TulvoLabel>(parent), _text(std::move(text)), _style(style)
{
    retranslate();
}

void TrLabel::setTrText(TrText text)
{
    _text = std::move(text);
    retranslate();
}

void TrLabel::setTextStyle(TextStyleFn style)
{
    _style = style;
    restyle();
}

void TrLabel::setColor(const QColor &color)
{
    _color = color;
    restyle();
}

void TrLabel::retranslate()
{
    setText(_text.text());
}

void TrLabel::restyle()
{
    if (!_style)
        return;
    TextStyle style = _style(this);
    // An invalid colour, the initial state, leaves the style's own.
    if (_color.isValid())
        style.color = _color;
    applyTextStyle(this, style);
}
