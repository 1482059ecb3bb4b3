#pragma once

#include <QObject>
#include <QPixmap>
#include <QVariantAnimation>

// The busy animation of the upload fields and document links: one run of 150
// seconds driving a rotation of 0 to 380 radians (about 0.4 turns a second)
// that turns the sync glyph. Created at rest; a running or finished run is
// not started again.
class BusyAnimation : public QObject {
    Q_OBJECT
public:
    explicit BusyAnimation(QObject *parent = nullptr);

    void start();          // forward, once
    void stopAndReset();   // back to rest (value 0)
    bool hasStarted() const { return _started; }
    bool isRunning() const { return _animation->state() == QAbstractAnimation::Running; }
    double angle() const { return _animation->currentValue().toDouble(); }

    // The sync glyph (blue) turned by the current angle.
    QPixmap pixmap(int size) const;

signals:
    void angleChanged(double radians);

private:
    QVariantAnimation *_animation;
    bool _started = false;
};
