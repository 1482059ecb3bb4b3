#include "presentation/dialogs/EditDialogPrompts.h"

#include "presentation/dialogs/CommentDialogBox.h"
#include "presentation/dialogs/EditTransactionDialog.h"
#include "presentation/dialogs/SnackBar.h"

#include <QCoro/QCoroSignal>
#include <QTimer>

EditDialogPrompts::EditDialogPrompts(ContextWidget contextWidget) : _contextWidget(std::move(contextWidget)) {}

QCoro::Task<std::optional<QString>> EditDialogPrompts::askForComment(QObject *context)
{
    auto comment = std::make_shared<std::optional<QString>>();
    auto *dialog = new CommentDialogBox([] {}, [comment](const QString &text) { *comment = text; },
                                        _contextWidget(context));
    dialog->setAttribute(Qt::WA_DeleteOnClose);

    // The answer is in once the dialog has closed or is gone (its window may
    // close with it); the dialog itself cannot carry the wake-up, as it is
    // deleted right after it closes.
    QTimer settled;
    settled.setSingleShot(true);
    QObject::connect(dialog, &QDialog::finished, &settled, [&settled] { settled.start(0); });
    QObject::connect(dialog, &QObject::destroyed, &settled, [&settled] { settled.start(0); });
    dialog->open();
    co_await qCoro(&settled, &QTimer::timeout);
    co_return *comment;
}

void EditDialogPrompts::showHistory(QObject *context, const EditedFieldDetails &history)
{
    showEditTransaction(_contextWidget(context), history);
}

void EditDialogPrompts::showMessage(QObject *context, const QString &message, bool isError)
{
    QWidget *window = _contextWidget(context);
    if (!window)
        return;
    if (isError)
        errorSnackBar(window, message);
    else
        successSnackBar(window, message);
}
