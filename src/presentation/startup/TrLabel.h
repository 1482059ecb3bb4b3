#pragma once

#include "presentation/startup/Constants.h"
#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoLabel.h"
#include "presentation/startup/TulvoWidget.h"

using TextStyleFn = TextStyle (*)(const QWidget *);

// A label showing a text (usually a localisation key) in a shared text style;
// it follows language and size-class changes by itself. Plain text, as every
// TulvoLabel.
class TrLabel : public Retranslating<TulvoLabel> {
    Q_OBJECT
public:
    explicit TrLabel(TrText text = {}, TextStyleFn style = labelTextStyle, QWidget *parent = nullptr);

    void setTrText(TrText text);
    const TrText &trText() const { return _text; }
    void setTextStyle(TextStyleFn style);
    // A fixed colour in place of the style's.
    void setColor(const QColor &color);

protected:
    void retranslate() override;
    void restyle() override;

private:
    TrText _text;
    TextStyleFn _style;
    QColor _color;
};
