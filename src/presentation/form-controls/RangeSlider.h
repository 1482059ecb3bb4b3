#pragma once

#include <QWidget>

// A two-thumb slider over whole numbers. Dragging reports every step with
// rangeChanged; setting the range from code reports nothing.
class RangeSlider : public QWidget {
    Q_OBJECT
public:
    RangeSlider(int minimum, int maximum, QWidget *parent = nullptr);

    double start() const { return _start; }
    double end() const { return _end; }
    void setRange(double start, double end);
    void setActiveColor(const QColor &c) { _active = c; update(); }
    void setInactiveColor(const QColor &c) { _inactive = c; update(); }

    // Simulates dragging a thumb to a value (tests, keyboard).
    void dragTo(bool startThumb, double value);

    QSize sizeHint() const override { return {200, 36}; }

signals:
    void rangeChanged(double start, double end);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double valueAt(double x) const;
    double xOf(double value) const;

    int _minimum;
    int _maximum;
    double _start = 0;
    double _end = 0;
    int _dragging = -1; // 0 start thumb, 1 end thumb
    QColor _active;
    QColor _inactive;
};
