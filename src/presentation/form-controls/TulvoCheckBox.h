#pragma once

#include "presentation/form-controls/EditModeParams.h"
#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <functional>
#include <optional>

class TulvoIconButton;
class TulvoLabelText;

// A labelled check box with the edit-mode icons of the field label.
//
//   new TulvoCheckBox({.value = row.verified,
//                      .onChanged = [](bool before) { verified = !before; },
//                      .labelText = "LogBook.LBLVerified",
//                      .height = 20, .width = 500});
//
// A tap (or Space) on the box, unless isReadOnly, flips the tick and calls
// onChanged with the value the box had BEFORE the tap; callers take the new
// value as its negation. The box takes `value` only when it is created: to
// show another value, create the control anew. While isReadOnly the box has
// no tap action, even while the field is being edited through its edit icon.
// The signal changed(valueBeforeTap) accompanies onChanged.
class TulvoCheckBox : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        bool value = false;                 // the tick when created
        std::function<void(bool)> onChanged; // receives the value before the tap
        TrText labelText;                   // text after the box
        std::optional<int> height;          // callers pass 20
        std::optional<int> width;           // callers pass 500
        bool isReadOnly = false;
        EditModeParams edit;
    };

    explicit TulvoCheckBox(Params params, QWidget *parent = nullptr);

    bool isChecked() const { return _isChecked; }
    bool isEditing() const { return _isEditing; }

    // New parameters from the parent (the tick is not taken over).
    void setEditModeParams(EditModeParams edit);
    void setReadOnly(bool isReadOnly);
    bool isReadOnly() const { return _params.isReadOnly; }
    // Sets the tick from outside (no onChanged, no signal).
    void setChecked(bool checked);

    TulvoIconButton *box() const { return _box; }
    TulvoLabelText *label() const { return _label; }

    // Code point of the box glyph for a tick state (59658 ticked, 59657 not).
    static int boxGlyph(bool checked);

signals:
    void changed(bool valueBeforeTap);

protected:
    void restyle() override;

private:
    void onTap();
    void updateBox();

    Params _params;
    bool _isChecked = false;
    bool _isEditing = false;
    TulvoIconButton *_box = nullptr;
    TulvoLabelText *_label = nullptr;
};
