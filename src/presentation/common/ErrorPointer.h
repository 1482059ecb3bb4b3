#pragma once

#include <QString>

class QWidget;

// Points the user at the field that failed a form's validation: scrolls it
// into view within 300 ms and, unless the form sits in a popup, shows the
// error snack bar with errorText ("LBLPleaseprovideinputfortherequiredfields"
// when it is empty).
void errorPointer(QWidget *field, QWidget *context, const QString &errorText = {}, bool isPopup = false);
