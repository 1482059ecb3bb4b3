#pragma once

#include <QWidget>

class WindowButtons;

// The login screen's title bar: a blue strip 30 high that moves the window,
// with the window buttons in light grey.
class CustomAppBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int preferredHeight = 30;
    explicit CustomAppBar(QWidget *parent = nullptr);
    WindowButtons *windowButtons() const { return _buttons; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WindowButtons *_buttons;
};
