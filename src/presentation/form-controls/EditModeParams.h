#pragma once

#include <functional>

// The edit-mode parameters every form control shares: a completed
// qualification is changed field by field with the edit, save and history
// icons of the field's label.
struct EditModeParams {
    bool isEditMode = false;            // the screen is in edit mode
    bool hasHistory = false;            // the field has recorded changes
    std::function<void()> onSave;       // the save icon
    std::function<void()> onHistory;    // the history icon
    std::function<void(bool)> onEditingChanged; // the control's editing flag
    bool hideEditIcon = false;          // another field is being edited
};
