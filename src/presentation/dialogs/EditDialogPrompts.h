#pragma once

#include "servicelayer/edit/EditDataManager.h"

#include <functional>

class QWidget;

// The dialogs of the field-edit flow: the comment dialog (closed only by its
// buttons; any other close counts as cancel), the history dialog and the
// outcome's snack bar. The program installs them at start-up
// (EditDataManager::setPrompts), so every screen's edits go through them.
class EditDialogPrompts : public EditPrompts {
public:
    // The widget a core caller's context stands for (the program's window
    // when it names none).
    using ContextWidget = std::function<QWidget *(QObject *context)>;

    explicit EditDialogPrompts(ContextWidget contextWidget);

    QCoro::Task<std::optional<QString>> askForComment(QObject *context) override;
    void showHistory(QObject *context, const EditedFieldDetails &history) override;
    void showMessage(QObject *context, const QString &message, bool isError) override;

private:
    ContextWidget _contextWidget;
};
