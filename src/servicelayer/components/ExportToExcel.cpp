/*
 * Fetches the full logbook list and saves it as a spreadsheet, which is then opened on the
 * desktop. The data runs from the server's answer through saveExcelFile(), which translates the
 * titles and picks the path, to writeWorkbook(), which fills a temporary file and renames it into
 * place. The cells are written through the C library libxlsxwriter, whose error codes become
 * exceptions here. Titles and row values are matched by position alone, so both lists must keep
 * the same order.
 */
#include "ExportToExcel.h"

#include "repository/LogBookRepo.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/TulvoFileService.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryFile>
#include <filesystem>
#include <stdexcept>
#include <xlsxwriter.h>

namespace {

struct WorkbookError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "#RRGGBB" as the writer's colour value.
lxw_color_t colourValue(const char *hex)
{
    // The first character is dropped unseen and the rest read in base 16: "#BFC8C7" becomes
    // 0xBFC8C7. A text without the leading "#" would lose a digit instead of being refused.
    bool ok = false;
    const uint value = QString::fromLatin1(hex).mid(1).toUInt(&ok, 16);
    if (!ok)
        throw std::invalid_argument(std::string("not a colour: ") + hex);
    return lxw_color_t(value);
}

lxw_format *cellFormat(lxw_workbook *workbook, double size, bool header)
{
    // The workbook owns the format and frees it when closed, so it must not be freed here or used
    // after that.
    lxw_format *format = workbook_add_format(workbook);
    format_set_font_name(format, ExportToExcel::fontName);
    format_set_font_size(format, size);
    if (header) {
        format_set_bold(format);
        format_set_bg_color(format, colourValue(ExportToExcel::headerBackground));
    }
    format_set_text_wrap(format);
    return format;
}

void writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, const QString &text, lxw_format *format)
{
    // Kept in a named variable so that the bytes outlive the call that reads them. An empty text
    // leaves a blank cell that still carries the format.
    const QByteArray utf8 = text.toUtf8();
    const lxw_error error = worksheet_write_string(sheet, row, column, utf8.constData(), format);
    if (error != LXW_NO_ERROR)
        throw WorkbookError(std::string("cannot write a cell of the export: ") + lxw_strerror(error));
}

// Builds and closes the workbook at path (a file of our own).
void buildWorkbook(const QString &path, const QStringList &headers, const std::vector<FilteredList> &rows)
{
    const QByteArray nativePath = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new(nativePath.constData());
    if (!workbook)
        throw WorkbookError("cannot create the export's workbook");
    // libxlsxwriter knows nothing of exceptions, so the workbook has to be closed by hand on this
    // way out too; workbook_close() is also what frees it, along with its sheet and formats.
    try {
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, ExportToExcel::sheetName);
        if (!sheet)
            throw WorkbookError("cannot add the export's worksheet");
        lxw_format *data = cellFormat(workbook, ExportToExcel::dataFontSize, false);
        lxw_format *header = cellFormat(workbook, ExportToExcel::headerFontSize, true);
        for (int c = 0; c < headers.size(); ++c)
            writeCell(sheet, 0, lxw_col_t(c), headers[c], header);
        // Row 0 holds the titles, so the first list entry goes to row 1; an empty list leaves a
        // sheet with titles only.
        lxw_row_t r = 1;
        for (const FilteredList &row : rows) {
            const QStringList values = ExportToExcel::rowValues(row);
            for (int c = 0; c < values.size(); ++c)
                writeCell(sheet, r, lxw_col_t(c), values[c], data);
            ++r;
        }
    } catch (...) {
        // The result is ignored because the exception in flight already tells the cause. Whatever
        // the close still writes ends in the caller's temporary file.
        workbook_close(workbook);
        throw;
    }
    // The file is written out at this point, so a full disk may show only now. It stands outside
    // the try because the workbook is freed even on an error and must not be closed twice.
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        throw WorkbookError(std::string("cannot write the export file: ") + lxw_strerror(error));
}

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

} // namespace

const Json &ExportToExcel::userExportRequest()
{
    // The lambda is called on the spot, so the body is filled in on the first call and shared,
    // unchanged, by later ones.
    static const Json request = [] {
        Json logBooks = Json::object();
        // Each filter is sent as an empty text instead of being left out.
        for (const char *key : {"companyName", "logBookNumber", "manufacturer", "model", "executedBy", "logBookStaus"})
            logBooks[key] = "";
        Json body = Json::object();
        body["logBooks"] = logBooks;
        body["sortParam"] = "";
        body["sortOrder"] = "";
        body["noOfItems"] = 0;
        body["pageNo"] = 0;
        body["isExport"] = true;
        return body;
    }();
    return request;
}

const QStringList &ExportToExcel::headerKeys()
{
    // Title n stands above value n of rowValues(); adding or moving a column means changing both
    // lists alike.
    static const QStringList keys{QStringLiteral("dashboard.LBLLogbookno"),   QStringLiteral("dashboard.LBLEquipment"),
                                  QStringLiteral("LogBook.LBLEquipmenttype"), QStringLiteral("LogBook.LBLCompanyname"),
                                  QStringLiteral("LBLQualificationofficer"),  QStringLiteral("LBLCreateddate"),
                                  QStringLiteral("LBLStatus")};
    return keys;
}

QStringList ExportToExcel::rowValues(const FilteredList &row)
{
    // Fields the server left out become empty texts, so a row keeps its seven values and later
    // ones do not slide to the left.
    return {text(row.logBookNumber), text(row.manufacturer), text(row.equipmentType), text(row.companyName),
            text(row.executedBy),    text(row.executedDate), text(row.logBookStatus)};
}

QString ExportToExcel::fileName(const QDate &day)
{
    return QStringLiteral("TulvoQualificationList_%1.xlsx").arg(day.toString(QStringLiteral("dd-MM-yyyy")));
}

void ExportToExcel::writeWorkbook(const QString &path, const QStringList &headers, const std::vector<FilteredList> &rows)
{
    const QFileInfo target(path);
    // The file must be in the target's own folder because a rename cannot cross file systems. Qt
    // replaces the XXXXXX with characters that make the name unique, and the leading dot hides the
    // file on Unix.
    QTemporaryFile temporary(target.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temporary.open())
        throw WorkbookError("cannot create a file in " + target.absolutePath().toStdString() + ": "
                            + temporary.errorString().toStdString());
    // Closing releases the handle but keeps the file and its name, through which the library then
    // opens it for itself.
    temporary.close();
    buildWorkbook(temporary.fileName(), headers, rows);
    // An export that replaces the day's earlier one keeps that file's
    // permissions; a new one gets the usual ones for a document.
    const QFileDevice::Permissions permissions = target.exists()
        ? QFile::permissions(path)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // QTemporaryFile creates its file for the owner alone, and a rename carries permissions along,
    // so they are set before the file takes its final name.
    QFile::setPermissions(temporary.fileName(), permissions);
    std::error_code error;
    // QFile::rename() refuses a target that exists, while this one replaces it. The error_code
    // form does not throw on a failed rename, so the message can name the path.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(temporary.fileName()).toStdString()),
                            std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    if (error)
        throw WorkbookError("cannot save the export as " + path.toStdString() + ": " + error.message());
    // Turned off only after the rename: with an exception from any step above, the destructor
    // still deletes the temporary file.
    temporary.setAutoRemove(false);
}

QCoro::Task<DashboardView> ExportToExcel::_getUsersExport()
{
    co_return co_await LogBookRepo().getQualificationsList(userExportRequest());
}

QString ExportToExcel::saveExcelFile(const std::vector<FilteredList> &rows)
{
    QStringList headers;
    // qtTrId() returns the key itself when no translation is loaded, so a missing title shows as
    // its key.
    for (const QString &key : headerKeys())
        headers << qtTrId(key.toUtf8().constData());
    const QString folder = TulvoFileService::getDownloadDirectory();
    // mkpath() also succeeds when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw WorkbookError("the documents folder is not available");
    const QString path = QDir(folder).filePath(fileName(QDate::currentDate()));
    writeWorkbook(path, headers, rows);
    return path;
}

QCoro::Task<QString> ExportToExcel::exportToExcel(QObject *context)
{
    // The screen may be destroyed while the request is awaited; the guard then turns null instead
    // of dangling.
    QPointer<QObject> guard(context);
    LoaderScope loader(context);
    const DashboardView answer = co_await _getUsersExport();
    // A missing list is a failure, whereas an empty one is a valid answer and gives a workbook
    // without rows.
    if (!answer.data || !answer.data->filteredList)
        throw WorkbookError("the export's answer carries no list");
    const QString path = saveExcelFile(*answer.data->filteredList);
    // Dismissed before the opening is awaited, so the loader does not stay up during it.
    loader.dismiss();
    co_await DesktopOpener::openSavedFile(path, guard.data());
    co_return path;
}
