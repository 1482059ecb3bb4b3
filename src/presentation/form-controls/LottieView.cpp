/*
 * Loads the animation once, then lets a timer step through its frames while the widget is shown.
 * Each step asks for a repaint, which renders the current frame into a reused image. If loading
 * fails, the timer never starts and nothing is painted.
 */
#include "presentation/form-controls/LottieView.h"

#include <QFile>
#include <QPainter>
#include <rlottie.h>

LottieView::LottieView(const QString &resourcePath, QWidget *parent) : QWidget(parent)
{
    QFile file(resourcePath);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray json = file.readAll();
        _animation = rlottie::Animation::loadFromData(json.toStdString(), resourcePath.toStdString());
    }
    if (!_animation) {
        qWarning("Animation %s could not be loaded", qPrintable(resourcePath));
        return;
    }
    const double rate = _animation->frameRate() > 0 ? _animation->frameRate() : 30.0;
    // Whole milliseconds: 60 frames a second give 16.
    _timer.setInterval(int(1000.0 / rate));
    connect(&_timer, &QTimer::timeout, this, &LottieView::advance);
}

// Defined here because deleting the animation needs its complete type, which the header merely
// declares.
LottieView::~LottieView() = default;

size_t LottieView::frameCount() const
{
    return _animation ? _animation->totalFrame() : 0;
}

void LottieView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each showing plays from the first frame.
    _frame = 0;
    if (_animation)
        _timer.start();
}

void LottieView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    _timer.stop();
}

void LottieView::advance()
{
    const size_t total = frameCount();
    _frame = total ? (_frame + 1) % total : 0;
    update();
}

void LottieView::paintEvent(QPaintEvent *)
{
    if (!_animation || width() <= 0 || height() <= 0)
        return;
    const qreal dpr = devicePixelRatioF();
    // Rendered in device pixels to stay sharp: 100 wide at ratio 2 gives 200.
    const QSize size = this->size() * dpr;
    if (_image.size() != size)
        _image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // The image still holds the previous frame, which would show through.
    _image.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(_image.bits()), size_t(_image.width()),
                             size_t(_image.height()), size_t(_image.bytesPerLine()));
    _animation->renderSync(_frame, surface, true);
    // Makes drawImage lay the device pixels out at the widget's logical size.
    _image.setDevicePixelRatio(dpr);
    QPainter(this).drawImage(0, 0, _image);
}
