#pragma once

#include "presentation/startup/TulvoWidget.h"

#include <functional>

class QToolButton;

// The dashboard's two segments "online" and "offline": the selected online
// segment green, the selected offline one red, the other in the common border
// colour. A press on either (also on the selected one) reports its index; the
// owner decides and then selects.
class OnlineOfflineToggle : public TulvoWidget {
    Q_OBJECT
public:
    static constexpr int online = 0;
    static constexpr int offline = 1;

    OnlineOfflineToggle(int selected, std::function<void(int)> onPressed, QWidget *parent = nullptr);

    int selected() const { return _selected; }
    void select(int index);
    QToolButton *segment(int index) const { return _segments[index]; }

protected:
    void retranslate() override;
    void restyle() override;

private:
    void render();

    int _selected;
    std::function<void(int)> _onPressed;
    QToolButton *_segments[2];
};
