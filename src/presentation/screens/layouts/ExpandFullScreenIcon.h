#pragma once

#include "presentation/startup/TulvoWidget.h"

#include <QToolButton>

class LayoutProvider;

// The full-screen toggle that the logbook and step screens place in their
// headings: it turns the frame's full screen on and off.
class ExpandFullScreenIcon : public Retranslating<QToolButton> {
    Q_OBJECT
public:
    explicit ExpandFullScreenIcon(QWidget *parent = nullptr);
    bool isFullScreen() const { return _isFullScreen; }

protected:
    void retranslate() override;

private:
    void refresh();
    void render();
    void toggle();

    LayoutProvider *_layout;
    bool _isFullScreen = false;
};
