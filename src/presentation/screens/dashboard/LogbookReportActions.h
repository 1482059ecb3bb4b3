#pragma once

// What the dashboard and the qualification report do with a completed
// logbook's report: download its PDF and open it, and send it by e-mail.

#include <QCoro/QCoroTask>
#include <QString>

class LogbookEmailDialog;
class QWidget;

namespace LogbookReportActions {

// The PDF's file name: the logbook's version, or its number when the version
// is empty, with ".pdf" appended.
QString documentFileName(const QString &logBookNumber, const QString &logBookVersion);

// Downloads the PDF into the documents folder under fileName and opens it;
// nothing is opened when no file came back. Shows and hides the loader;
// failures are passed on.
QCoro::Task<> downloadAndOpen(QWidget *context, QString logBookID, QString fileName);

// Sends the report to the addresses (several separated by ";") while the
// dialog shows it is busy, then shows the outcome: the success snack bar for
// an answer of 1, the failure snack bar otherwise. Failures are passed on
// (the dialog is no longer busy).
QCoro::Task<> sendByEmail(QWidget *context, LogbookEmailDialog *dialog, QString logBookID, QString addresses);

} // namespace LogbookReportActions
