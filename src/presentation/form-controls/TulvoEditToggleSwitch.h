#pragma once

#include "presentation/startup/TulvoWidget.h"

#include <QAbstractButton>
#include <functional>

class TrLabel;

// The switch itself: a track with a round thumb.
class TulvoSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit TulvoSwitch(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {40, 24}; }
    QColor thumbColor() const;
    QColor trackColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The switch with which the user puts a completed qualification into edit
// mode: "LBLEditMode" followed by the switch. It shows nothing while a sample
// logbook is open (LayoutProvider's isSampleLogbook, read when first shown and
// on every change of the layout state).
//
//   auto *toggle = new TulvoEditToggleSwitch({.value = isEditMode,
//                                             .onChanged = [this](bool on) { setEditMode(on); }});
//   toggle->setValue(isEditMode);  // the position is taken again at every update
//
// Turning the switch stores the new position and calls onChanged (and emits
// changed) with it.
class TulvoEditToggleSwitch : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        bool value = false;                  // the switch position
        std::function<void(bool)> onChanged; // receives the new position
    };

    explicit TulvoEditToggleSwitch(Params params, QWidget *parent = nullptr);

    void setValue(bool value);
    bool value() const { return _value; }
    // True while a sample logbook is open: the control shows nothing.
    bool isSwitchHidden() const { return _isHidden; }

    TulvoSwitch *switchButton() const { return _switch; }
    TrLabel *label() const { return _label; }

signals:
    void changed(bool value);

protected:
    void retranslate() override;
    void showEvent(QShowEvent *event) override;

private:
    void takeLayoutState();
    void updateLook();

    Params _params;
    bool _value = false;
    bool _isHidden = false;
    QWidget *_row = nullptr;
    TrLabel *_label = nullptr;
    TulvoSwitch *_switch = nullptr;
};
