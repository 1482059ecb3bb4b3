#pragma once

#include "presentation/common/TulvoWidget.h"

class LottieView;
class TrLabel;

// The waiting overlay: dims the area it covers, takes every click and key
// while shown, and plays the loader animation above "LBLLoading".
class TulvoLoader : public TulvoWidget {
    Q_OBJECT
public:
    explicit TulvoLoader(QWidget *parent = nullptr);

    LottieView *animation() const { return _animation; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void coverParent();
    LottieView *_animation;
    TrLabel *_text;
};

// The error box shown in place of content that could not be built.
class TulvoErrorContainer : public TulvoWidget {
    Q_OBJECT
public:
    explicit TulvoErrorContainer(QWidget *parent = nullptr);

protected:
    void restyle() override;

private:
    class QLabel *_icon;
    TrLabel *_text;
};
