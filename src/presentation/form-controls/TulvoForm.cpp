/*
 * Finds the form fields below a widget and runs their validation or save one after another;
 * nothing is registered, so each call works on the fields present at that moment.
 */
#include "presentation/form-controls/TulvoForm.h"

#include <QWidget>

QList<TulvoFormField *> TulvoForm::fields(QWidget *root)
{
    QList<TulvoFormField *> result;
    const auto widgets = root->findChildren<QWidget *>();
    // TulvoFormField is no QObject, so findChildren cannot look for it directly; root itself is
    // not included.
    for (QWidget *w : widgets) {
        if (auto *field = dynamic_cast<TulvoFormField *>(w))
            result << field;
    }
    return result;
}

QWidget *TulvoForm::validate(QWidget *root)
{
    QWidget *firstInvalid = nullptr;
    for (TulvoFormField *field : fields(root)) {
        // validate() stands first in the condition so that it still runs, and shows its message,
        // after an earlier field has failed.
        if (!field->validate() && !firstInvalid)
            firstInvalid = dynamic_cast<QWidget *>(field);
    }
    return firstInvalid;
}

void TulvoForm::save(QWidget *root)
{
    for (TulvoFormField *field : fields(root))
        field->save();
}
