#pragma once

#include <QColor>
#include <QPushButton>

// The caption of a TulvoButton: a flat push button that draws its own box (a
// filled, outlined rectangle with rounded corners) and its centred caption.
// It paints itself rather than taking a style sheet: under a sheet, Qt's
// style-sheet style drew the rounded outline and the clipped ground on every
// press, release and change of state at several times the cost.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int outlineWidth = 1;
    static constexpr int standardCornerRadius = 5;
    static constexpr int standardPadding = 12;

    struct Look {
        QColor background;
        QColor text;
        QColor outline;
        QColor disabledBackground;  // also the disabled outline
        QColor disabledText;
        int cornerRadius = standardCornerRadius;
        int padding = standardPadding;  // beside the caption, within the outline
        bool operator==(const Look &) const = default;
    };

    explicit CaptionButton(QWidget *parent = nullptr);

    void setLook(const Look &look);
    const Look &look() const { return _look; }

    // The caption at the button's font, with the padding and the outline
    // around it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look _look;
};
