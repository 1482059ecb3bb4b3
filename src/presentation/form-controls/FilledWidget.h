#pragma once

#include <QColor>
#include <QWidget>

// A plain widget that paints its ground in one colour itself. A style sheet
// giving it that colour would pass the style-sheet style on to every control
// inside it, which polishes and paints them much more slowly.
class FilledWidget : public QWidget {
public:
    // An opaque colour paints every pixel: what lies below is not painted first.
    explicit FilledWidget(const QColor &color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
};
