/*
 * Declares a tool button that keeps its glyph's code point, size and colour, so that a setter can
 * change some and redraw with the rest.
 */
#pragma once

#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <QToolButton>

// A flat, tappable glyph of the icon font with an optional tooltip key.
class TulvoIconButton : public Retranslating<QToolButton> {
    Q_OBJECT
public:
    TulvoIconButton(int codePoint, int pixelSize, const QColor &color, TrText tooltip = {},
                    QWidget *parent = nullptr);

    void setGlyph(int codePoint, const QColor &color);
    void setGlyphSize(int pixelSize);
    int codePoint() const { return _codePoint; }
    QColor color() const { return _color; }

protected:
    void retranslate() override;

private:
    // Must run after a change to these values; storing them alone leaves the old icon.
    void render();
    int _codePoint;
    int _pixelSize;
    QColor _color;
    TrText _tooltip;
};
