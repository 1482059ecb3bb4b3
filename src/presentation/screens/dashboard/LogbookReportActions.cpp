/*
 * These coroutines carry out what the user can do with a completed logbook's report: fetch the PDF
 * and hand the saved file to the desktop, or send it and show the result. Both suspend while the
 * work runs, so the widgets they were given are held through guarded pointers and tested again
 * afterwards.
 */
#include "presentation/screens/dashboard/LogbookReportActions.h"

#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoFileManager.h"
#include "presentation/screens/dashboard/LogbookEmailDialog.h"
#include "presentation/startup/Localisation.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/components/LoaderHook.h"

#include <QPointer>

namespace LogbookReportActions {

QString documentFileName(const QString &logBookNumber, const QString &logBookVersion)
{
    // Number "LB7" gives "LB7.pdf" when the version is empty; with version "LB7-2" the result is
    // "LB7-2.pdf".
    return (logBookVersion.isEmpty() ? logBookNumber : logBookVersion) + QStringLiteral(".pdf");
}

QCoro::Task<> downloadAndOpen(QWidget *context, QString logBookID, QString fileName)
{
    const QPointer<QWidget> self(context);
    LoaderScope loader(context);
    TulvoFileManager files(context);
    const std::optional<QString> saved = co_await files.downloadLogBookDocument(logBookID, fileName);
    if (saved)
        DesktopOpener::openSavedFile(*saved, self.data());
}

QCoro::Task<> sendByEmail(QWidget *context, LogbookEmailDialog *dialog, QString logBookID, QString addresses)
{
    const QPointer<QWidget> self(context);
    const QPointer<LogbookEmailDialog> box(dialog);
    try {
        if (box)
            box->setBusy(true);
        const std::optional<TulvoResponse> answer = co_await LogBookRepo().sendEmail(logBookID, addresses);
        if (box)
            box->setBusy(false);
        // The dialog is released before this check because it and the context are guarded
        // separately; without the context there is no widget to show a snack bar on.
        if (!self)
            co_return;
        if (answer && answer->data == 1)
            successSnackBar(self, tulvoText(QStringLiteral("dashboard.LBLEmailsuccess")));
        else
            errorSnackBar(self, tulvoText(QStringLiteral("dashboard.LBLEmailfailiure")));
    } catch (...) {
        // Without this a failed send would leave the dialog busy, and a busy dialog cannot be
        // cancelled.
        if (box)
            box->setBusy(false);
        throw;
    }
}

} // namespace LogbookReportActions
