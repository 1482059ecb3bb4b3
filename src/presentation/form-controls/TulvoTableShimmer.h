#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// The placeholder of the logbook list while its first load runs: rows of
// rounded bars under a highlight band that sweeps from left to right every
// 1500 ms.
class TulvoTableShimmer : public QWidget {
    Q_OBJECT
public:
    explicit TulvoTableShimmer(QWidget *parent = nullptr);

    // Bars in widget coordinates for a window of the given width.
    QList<QRectF> bars(double windowWidth) const;
    // Position of the highlight band, 0 to 1, at a time in the sweep.
    static double sweepPosition(qint64 elapsedMs) { return double(elapsedMs % 1500) / 1500.0; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer _tick;
    QElapsedTimer _clock;
};
