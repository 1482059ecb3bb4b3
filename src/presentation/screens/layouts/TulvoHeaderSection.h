#pragma once

#include <QWidget>

class LayoutProvider;
class QVariantAnimation;
class WindowButtons;

// The home layout's header: a strip 40 high (none in full screen) that moves
// the window and ends with the window buttons in dark grey.
class TulvoHeaderSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 40;
    explicit TulvoHeaderSection(LayoutProvider *layout, QWidget *parent = nullptr);

    bool isFullScreen() const { return _isFullScreen; }
    WindowButtons *windowButtons() const { return _buttons; }

private:
    void refresh();

    LayoutProvider *_layout;
    bool _isFullScreen = false;
    WindowButtons *_buttons;
    QVariantAnimation *_heightAnimation;
};
