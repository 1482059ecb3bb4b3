#pragma once

#include <QToolButton>

class LayoutProvider;
class QPropertyAnimation;

// The floating icon that expands and collapses the side menu; it rides on
// the menu's edge and leaves the window in full screen.
class ExpandMenuIcon : public QToolButton {
    Q_OBJECT
public:
    explicit ExpandMenuIcon(QWidget *parent = nullptr);

    bool isMenuCollapsed() const { return _isMenuCollapsed; }
    // Where the icon belongs now (its position after the animation).
    QPoint targetPosition() const;

private:
    void refresh();
    void render();
    void toggle();
    void moveToTarget(bool animated);

    LayoutProvider *_layout;
    bool _isMenuCollapsed = true;
    bool _isFullScreen = false;
    QPropertyAnimation *_move;
};
