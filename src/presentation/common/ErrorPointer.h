#pragma once

#include <QString>

class QWidget;

// Points the user at the first field a form found missing: scrolls the field
// into view within 300 ms (every scroll area around it) and, unless isPopup
// (a dialog that shows its own messages), shows the error snack bar with
// errorText, or with "LBLPleaseprovideinputfortherequiredfields" when empty.
void errorPointer(QWidget *field, QWidget *context, const QString &errorText = {}, bool isPopup = false);
