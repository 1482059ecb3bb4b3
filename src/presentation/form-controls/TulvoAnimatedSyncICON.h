#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QVariantAnimation>
#include <functional>

// The turning sync icon of the synchronisation dialogs: the sync glyph (blue)
// turned about its centre by the current value of an animation, in radians,
// and redrawn on every tick of it. A tap calls the callback. The animation
// belongs to the caller, which starts, pauses and resets it.
class TulvoAnimatedSyncICON : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int defaultSize = 22;

    TulvoAnimatedSyncICON(QVariantAnimation *animation, std::function<void()> onTap, int size = defaultSize,
                          QWidget *parent = nullptr);

    int iconSize() const { return _size; }
    // The angle drawn, in radians.
    double angle() const;

    QSize sizeHint() const override { return {_size, _size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QVariantAnimation> _animation;
    std::function<void()> _onTap;
    int _size;
};
