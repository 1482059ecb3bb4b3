#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace rlottie {
class Animation;
}

// Plays a JSON vector animation (an application asset) in a loop, scaled to
// fit the widget.
class LottieView : public QWidget {
    Q_OBJECT
public:
    explicit LottieView(const QString &resourcePath, QWidget *parent = nullptr);
    ~LottieView() override;

    bool isLoaded() const { return bool(_animation); }
    size_t frameCount() const;
    size_t currentFrame() const { return _frame; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void advance();

    std::unique_ptr<rlottie::Animation> _animation;
    QTimer _timer;
    size_t _frame = 0;
    QImage _image;
};
