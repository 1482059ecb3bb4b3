#pragma once

// The spreadsheet export of the dashboard's logbook list: the server's whole
// list (one request for every row, regardless of the dashboard's search,
// filter, sort and page) written as an xlsx workbook into the documents folder
// under "TulvoQualificationList_<dd-MM-yyyy>.xlsx" and opened with the
// program the desktop associates with it.
//
// The workbook is written to a temporary file beside the target and renamed
// over it only once complete, so a failed export never leaves half a file in
// place of an earlier export of the same day.

#include "domain/model/dashboard/DashboardView.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class ExportToExcel {
public:
    static constexpr const char *sheetName = "Sheet1";
    static constexpr const char *fontName = "Calibri";
    static constexpr double headerFontSize = 13;
    static constexpr double dataFontSize = 11;
    static constexpr const char *headerBackground = "#BFC8C7";

    // The export body: every logbook, no filter, no sort, no user. Built once.
    static const Json &userExportRequest();

    // The localisation keys of the seven column titles, in column order.
    static const QStringList &headerKeys();
    // The seven values of a row's cells; the status is written as the server
    // sends it, untranslated.
    static QStringList rowValues(const FilteredList &row);

    // "TulvoQualificationList_<dd-MM-yyyy>.xlsx".
    static QString fileName(const QDate &day);

    // Writes the workbook (header row of the titles, then one row per list
    // entry) to path, replacing a file there only when the workbook is
    // complete. Throws when it cannot be written; the target is then untouched.
    static void writeWorkbook(const QString &path, const QStringList &headers, const std::vector<FilteredList> &rows);

    // Asks the server for the whole list (POST api/v1/Dashboard).
    static QCoro::Task<DashboardView> _getUsersExport();

    // Writes today's file into the documents folder; its path.
    static QString saveExcelFile(const std::vector<FilteredList> &rows);

    // The whole export under the loader, then the saved file opened with
    // DesktopOpener::openSavedFile (which tells the user where it is when no
    // program takes it); the saved file's path. Failures go to
    // the caller (the request, an answer without rows, the folder, the file),
    // which logs them with its context; the loader is then still shown, as
    // logging with a context hides it.
    static QCoro::Task<QString> exportToExcel(QObject *context);
};
