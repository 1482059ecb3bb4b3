#pragma once

#include "presentation/startup/TrText.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
class StepView;
class TulvoFormTextBox;

// The remarks of a step form: a text box across the form's width that grows
// up to maxLines while it takes input and shows its whole text read-only,
// named after its JSON key and changed in edit mode under that key.
struct RemarksBox {
    QString key;
    // What it shows first; by default the step record's value under key.
    std::optional<QString> value;
    TrText label = TrText("iq.LBLRemarks");
    TrText hint = TrText("iq.LBLEnterTheRemarks");
    int maxLines = 6;
    std::optional<int> minHeight;
    std::optional<int> maxHeight;
    // Edit mode: runs before the comment is asked for; by default the form's
    // validators.
    std::function<bool()> check;
};

TulvoFormTextBox *makeRemarksBox(StepView *view, QWidget *parent, const RemarksBox &remarks);
