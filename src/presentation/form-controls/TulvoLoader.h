#pragma once

#include "presentation/startup/TulvoWidget.h"

class LottieView;
class TrLabel;

// The waiting overlay: dims the area it covers, takes every click and key
// while shown, and plays the loader animation above "LBLLoading". It covers
// the content, not the window's own controls: widgets marked with
// leaveUncovered (the title bars' move areas and window buttons) stay usable,
// so the window can be moved, minimised or closed while a request runs.
class TulvoLoader : public TulvoWidget {
    Q_OBJECT
public:
    explicit TulvoLoader(QWidget *parent = nullptr);

    LottieView *animation() const { return _animation; }

    // Marks a widget that no loader covers.
    static void leaveUncovered(QWidget *widget);
    // An uncovered widget below the window was shown, hidden, moved or
    // resized: the window's loader follows it.
    static void uncoveredChanged(QWidget *widget);
    // An uncovered widget draws the loader's veil itself while a loader is
    // shown over its window (it still takes the pointer).
    static void paintVeil(QWidget *widget);
    // The area the loader takes in its own coordinates.
    QRegion coveredRegion() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void coverParent();
    void updateMask();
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
