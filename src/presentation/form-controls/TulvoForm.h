#pragma once

#include <QList>

class QWidget;

// A field that takes part in its form's validation and save.
class TulvoFormField {
public:
    virtual ~TulvoFormField() = default;
    // Runs the field's validator and shows its message; true when valid.
    virtual bool validate() = 0;
    // Hands the field's value to its onSaved.
    virtual void save() = 0;
};

// The form of a screen or dialog: every TulvoFormField below a widget.
class TulvoForm {
public:
    // Validates every field (each shows its message); returns the first field
    // that failed, in layout order, or nullptr when all are valid.
    static QWidget *validate(QWidget *root);
    static void save(QWidget *root);
    static QList<TulvoFormField *> fields(QWidget *root);
};
