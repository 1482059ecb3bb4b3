#pragma once

#include "presentation/dialogs/TulvoDialog.h"

#include <QCoro/QCoroTask>

// A titled notice with one "LBLOkay" button, a popup of the main window (no
// window-manager frame); it cannot be dismissed beside its button, closing it
// through the window system does what the button does (it closes), and the
// caller is not told when it closes.
class InformationDialog : public TulvoDialog {
    Q_OBJECT
public:
    // content: a centred text, or a ready-made rich element shown unchanged.
    InformationDialog(QWidget *parent, const QString &title, const QString &content, QWidget *richContent);
};

// Opens the notice and returns at once.
QCoro::Task<> informationPopup(QWidget *context, QString content, QString title);
QCoro::Task<> informationPopup(QWidget *context, QWidget *richContent, QString title);
