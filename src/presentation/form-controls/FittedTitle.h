#pragma once

#include "presentation/startup/TrLabel.h"

// A title that stays on one line: where its room is too narrow it is drawn
// a little smaller (down to three quarters of its size), and where even that
// does not fit it ends in an ellipsis and shows itself whole as its tooltip.
// It never holds its layout wider than a few letters.
class FittedTitle : public TrLabel {
    Q_OBJECT
public:
    explicit FittedTitle(TrText text = {}, TextStyleFn style = labelTextStyle, QWidget *parent = nullptr);

    // The whole title, as translated (text() is what is drawn).
    QString wholeText() const { return _whole; }
    bool isCut() const { return text() != _whole; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void retranslate() override;
    void restyle() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QString _whole;
    QFont _styleFont;
    bool _fitting = false;
};
