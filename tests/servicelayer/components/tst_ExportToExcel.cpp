// The spreadsheet export of the logbook list against the stand-in server with
// its demo logbooks: the request, the workbook read back from the .xlsx
// (sheet, header and data cells, styles), replacing and keeping files.

#include "presentation/startup/Localisation.h"
#include "repository/RepositoryTestServer.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/components/ExportToExcel.h"
#include "servicelayer/data/TulvoFileService.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// What a test reads back of an .xlsx file: the cells of its first sheet
// (reference -> text and style number) and the style of each style number.
struct Workbook {
    // One cellXfs entry with its font and fill already looked up. The defaults, size 0 and no font
    // name, are what a lookup past the end of the list returns.
    struct Style {
        QString font;
        double size = 0;
        bool bold = false;
        QString fill;  // ARGB of the solid fill, empty without one
        bool wrap = false;
    };
    QString sheetName;
    QMap<QString, QString> text;
    QMap<QString, int> style;
    QList<Style> styles;

    // An unknown cell reference yields style number 0 and so the first style, not an error.
    Style styleOf(const QString &cell) const { return styles.value(style.value(cell)); }
    // Gives the highest row number in use, not a count of rows, so a gap would still be counted.
    // mid(1) drops one column letter: "G12" gives 12, while "AA12" would give 0, so this holds for
    // columns A to Z only.
    int rowCount() const
    {
        int rows = 0;
        for (const QString &ref : text.keys())
            rows = std::max(rows, ref.mid(1).toInt());
        return rows;
    }
};

// Returns the raw bytes of one file inside the archive, using the unzip program, which must be on
// the path. Any failure ends the whole run, because an empty result would otherwise parse as a
// workbook without cells.
QByteArray member(const QString &file, const QString &name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, name});
    if (!unzip.waitForFinished(20000) || unzip.exitCode() != 0)
        qFatal("cannot read %s from %s", qPrintable(name), qPrintable(file));
    return unzip.readAllStandardOutput();
}

// Shared strings are read before the sheet because cells refer to them by position. The style
// numbers are only stored with the cells and are resolved later by styleOf(), so the styles can
// come last.
Workbook readWorkbook(const QString &file)
{
    Workbook book;
    QStringList shared;
    {
        QXmlStreamReader xml(member(file, QStringLiteral("xl/sharedStrings.xml")));
        QString current;
        while (!xml.atEnd()) {
            xml.readNext();
            // One si entry may hold several t runs, so their texts are joined and the entry is
            // added only at its end tag. That keeps one list item per si, which the cell indexes
            // depend on.
            if (xml.isStartElement() && xml.name() == QLatin1String("si"))
                current.clear();
            else if (xml.isStartElement() && xml.name() == QLatin1String("t"))
                current += xml.readElementText();
            else if (xml.isEndElement() && xml.name() == QLatin1String("si"))
                shared << current;
        }
    }
    {
        QXmlStreamReader xml(member(file, QStringLiteral("xl/workbook.xml")));
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
                book.sheetName = xml.attributes().value(QLatin1String("name")).toString();
    }
    {
        QXmlStreamReader xml(member(file, QStringLiteral("xl/worksheets/sheet1.xml")));
        QString ref;
        bool isShared = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
                ref = xml.attributes().value(QLatin1String("r")).toString();
                isShared = xml.attributes().value(QLatin1String("t")) == QLatin1String("s");
                // A cell without an s attribute gets 0 here, which is the format's default style.
                book.style[ref] = xml.attributes().value(QLatin1String("s")).toInt();
                // Entered before any value is seen, so a cell without a v element is still present
                // with empty text and counts in rowCount().
                book.text[ref] = QString();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("v")) {
                const QString v = xml.readElementText();
                // A cell marked t="s" holds an index, not text: a v of 0 means the first shared
                // string. Other cells keep the value as written.
                book.text[ref] = isShared ? shared.value(v.toInt()) : v;
            }
        }
    }
    {
        QXmlStreamReader xml(member(file, QStringLiteral("xl/styles.xml")));
        QList<Workbook::Style> fonts;
        QStringList fills;
        QString section;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const auto name = xml.name();
            const auto attr = [&xml](const char *a) { return xml.attributes().value(QLatin1String(a)).toString(); };
            // The name xf occurs in both cellStyleXfs and cellXfs, and only the latter is numbered
            // by the cells. Remembering the last section entered keeps the two apart; cellStyleXfs
            // is listed just so that its entries are skipped.
            if (name == QLatin1String("fonts") || name == QLatin1String("fills") || name == QLatin1String("cellXfs")
                || name == QLatin1String("cellStyleXfs"))
                section = name.toString();
            else if (section == QLatin1String("fonts") && name == QLatin1String("font"))
                fonts << Workbook::Style{};
            else if (section == QLatin1String("fonts") && name == QLatin1String("b"))
                fonts.last().bold = true;
            else if (section == QLatin1String("fonts") && name == QLatin1String("sz"))
                fonts.last().size = attr("val").toDouble();
            else if (section == QLatin1String("fonts") && name == QLatin1String("name"))
                fonts.last().font = attr("val");
            else if (section == QLatin1String("fills") && name == QLatin1String("fill"))
                fills << QString();
            else if (section == QLatin1String("fills") && name == QLatin1String("fgColor"))
                fills.last() = attr("rgb");
            else if (section == QLatin1String("cellXfs") && name == QLatin1String("xf")) {
                // Fonts and fills precede cellXfs in a style sheet, so both lists are complete
                // here. A fontId of 1 picks the second font; a fill without fgColor has stayed an
                // empty string.
                Workbook::Style style = fonts.value(attr("fontId").toInt());
                style.fill = fills.value(attr("fillId").toInt());
                // The position in this list is the number that a cell's s attribute carries, so
                // every xf must be added, even one no cell uses.
                book.styles << style;
            } else if (section == QLatin1String("cellXfs") && name == QLatin1String("alignment"))
                book.styles.last().wrap = attr("wrapText") == QLatin1String("1");
        }
    }
    return book;
}

} // namespace

// The tests share one server, one output folder and one list of opened paths. init() resets all
// three before each test, so a test that needs the demo logbooks has to switch them on itself.
class TestExportToExcel : public QObject {
    Q_OBJECT

    RepositoryTestServer m_server;
    QTemporaryDir m_dir;
    QStringList m_opened;

    // A subfolder of the temporary folder, so that init() can delete it whole while m_dir itself
    // stays.
    QString documents() const { return m_dir.filePath(QStringLiteral("Documents")); }
    QString todaysFile() const { return QDir(documents()).filePath(ExportToExcel::fileName(QDate::currentDate())); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QVERIFY(m_server.prepare(QStringLiteral("en")));
        TulvoFileService::setDownloadDirectoryOverride(documents());
        // Stands in for the desktop: the path is recorded and reported as opened, so no
        // spreadsheet program starts during the run.
        DesktopOpener::setOpener([this](const QString &path) {
            m_opened << path;
            return true;
        });
    }
    void init()
    {
        QVERIFY(m_server.prepare(QStringLiteral("en")));
        // Exports of one day share a file name, so a file left by an earlier test could otherwise
        // pass for the result of the next.
        QDir(documents()).removeRecursively();
        m_opened.clear();
        Localisation::instance().setLocale(QStringLiteral("en"));
    }
    void cleanupTestCase()
    {
        TulvoFileService::setDownloadDirectoryOverride({});
        // The opener captures this object, so it is taken out before the object goes away.
        DesktopOpener::setOpener({});
        Localisation::instance().setLocale(QStringLiteral("en"));
    }

    void theExportAsksForEveryLogbookWithItsOwnBody()
    {
        const Json body = ExportToExcel::userExportRequest();
        // The comparison is on the dumped text, so the order and exact spelling of the keys count,
        // logBookStaus included.
        QCOMPARE(QString::fromStdString(body.dump()),
                 QStringLiteral(R"({"logBooks":{"companyName":"","logBookNumber":"","manufacturer":"","model":"",)"
                                R"("executedBy":"","logBookStaus":""},"sortParam":"","sortOrder":"","noOfItems":0,)"
                                R"("pageNo":0,"isExport":true})"));
        QVERIFY(m_server.server.control({{"demo", true}}));
        const DashboardView answer = awaitTask(ExportToExcel::_getUsersExport());
        // The array has a single element, so a second request to the same address would fail the
        // test as well.
        QCOMPARE(m_server.server.received(QStringLiteral("api/v1/Dashboard")), Json::array({body}));
        QVERIFY(answer.data && answer.data->filteredList);
        QCOMPARE(qint64(answer.data->filteredList->size()), qint64(72));
    }

    // The headers follow the interface language, the status stays as the
    // server sends it; every cell is text in the given fonts.
    void theWorkbookHoldsTheListAsText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("firstHeader");
        QTest::newRow("English") << "en" << "Logbook no.";
        QTest::newRow("German") << "de" << "Logbuch-Nr.";
    }
    void theWorkbookHoldsTheListAsText()
    {
        QFETCH(QString, locale);
        QFETCH(QString, firstHeader);
        Localisation::instance().setLocale(locale);
        QVERIFY(m_server.server.control({{"demo", true}}));
        // Fetched separately to supply the expected values; the export below makes its own
        // request. rows refers into answer, which therefore has to stay alive to the end of the
        // test.
        const DashboardView answer = awaitTask(ExportToExcel::_getUsersExport());
        const std::vector<FilteredList> &rows = *answer.data->filteredList;

        const QString path = awaitTask(ExportToExcel::exportToExcel(nullptr));
        QCOMPARE(path, todaysFile());
        QCOMPARE(m_opened, QStringList{path});
        const Workbook book = readWorkbook(path);
        QCOMPARE(book.sheetName, QStringLiteral("Sheet1"));
        // One row more than the list has entries, for the header: 72 entries end in row 73.
        QCOMPARE(book.rowCount(), int(rows.size()) + 1);
        // Compared with a written-out text because qtTrId returns the id itself when a translation
        // is missing. The check of all headers below uses the same lookup and could not notice
        // that.
        QCOMPARE(book.text["A1"], firstHeader);
        QStringList headers;
        for (const QString &key : ExportToExcel::headerKeys())
            headers << qtTrId(key.toUtf8().constData());
        QCOMPARE((QStringList{book.text["A1"], book.text["B1"], book.text["C1"], book.text["D1"], book.text["E1"],
                              book.text["F1"], book.text["G1"]}),
                 headers);

        // Row 2 is the first list entry, the status untranslated, the date as the grid shows it.
        const FilteredList &first = rows.front();
        QCOMPARE(book.text["A2"], *first.logBookNumber);
        QCOMPARE(book.text["B2"], *first.manufacturer);
        QCOMPARE(book.text["C2"], *first.equipmentType);
        QCOMPARE(book.text["D2"], *first.companyName);
        QCOMPARE(book.text["E2"], *first.executedBy);
        // Checks the form, such as 07-03-2025, on its own; the next comparison alone would accept
        // any form the server sent.
        QVERIFY(QDate::fromString(book.text["F2"], QStringLiteral("dd-MM-yyyy")).isValid());
        QCOMPARE(book.text["F2"], *first.executedDate);
        QStringList statuses;
        for (int r = 2; r <= book.rowCount(); ++r)
            statuses << book.text[QStringLiteral("G%1").arg(r)];
        // Reduced to the distinct values and sorted, so the result does not depend on the order of
        // the rows. In the German run this shows that the status is not translated.
        statuses.removeDuplicates();
        statuses.sort();
        QCOMPARE(statuses, (QStringList{"Completed", "In-Progress"}));

        const Workbook::Style header = book.styleOf("A1");
        QCOMPARE(header.font, QStringLiteral("Calibri"));
        QCOMPARE(header.size, 13.0);
        QVERIFY(header.bold);
        // The colour is read as ARGB, and the last six digits leave out the alpha part: "FFBFC8C7"
        // becomes "BFC8C7".
        QCOMPARE(header.fill.right(6).toUpper(), QStringLiteral("BFC8C7"));
        QVERIFY(header.wrap);
        const Workbook::Style data = book.styleOf("G2");
        QCOMPARE(data.font, QStringLiteral("Calibri"));
        QCOMPARE(data.size, 11.0);
        QVERIFY(!data.bold);
        QVERIFY(data.fill.isEmpty());
        QVERIFY(data.wrap);
    }

    // The demo logbooks are not switched on here, so the list is empty. The export must still
    // succeed and write row 1.
    void anEmptyListGivesTheHeaderRowOnly()
    {
        const QString path = awaitTask(ExportToExcel::exportToExcel(nullptr));
        const Workbook book = readWorkbook(path);
        QCOMPARE(book.rowCount(), 1);
        QCOMPARE(book.text["G1"], qtTrId("LBLStatus"));
    }

    // The day's second export replaces the first; a failed one leaves it as it was.
    void theDaysFileIsReplacedOnlyByACompleteExport()
    {
        QVERIFY(m_server.server.control({{"demo", true}}));
        const QString path = awaitTask(ExportToExcel::exportToExcel(nullptr));
        // Sets permissions that the second export has to carry over to the file that replaces this
        // one.
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Empties the list, so the second export has one row and can be told from the first.
        QVERIFY(m_server.server.control({{"resetData", true}}));
        QCOMPARE(awaitTask(ExportToExcel::exportToExcel(nullptr)), path);
        QCOMPARE(readWorkbook(path).rowCount(), 1);
        // Owner, group and other bits; the "user" bits repeat the owner's.
        QCOMPARE(QFile(path).permissions() & QFileDevice::Permissions(0x7077), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The bytes of the good file, compared again after the three failures below. If it could
        // not be read this would be empty, and the comparison at the end would fail.
        const QByteArray before = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        // The request fails: nothing is written or opened.
        m_opened.clear();
        QVERIFY(m_server.script(QStringLiteral("api/v1/Dashboard"), "{}", 500));
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(ExportToExcel::exportToExcel(nullptr)));
        QVERIFY(m_opened.isEmpty());
        // An answer without a list is a failure too.
        QVERIFY(m_server.script(QStringLiteral("api/v1/Dashboard"), R"({"version":"1","responseCode":10000,"data":null})"));
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(ExportToExcel::exportToExcel(nullptr)));

        // The workbook fails half-way (a cell longer than a sheet takes): the
        // earlier file stays whole and no temporary file is left behind.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 ExportToExcel::writeWorkbook(path, {QStringLiteral("A"), QString(40000, QLatin1Char('x'))}, {}));
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
        // Hidden files are listed too, so a leftover whose name starts with a dot would show up.
        QCOMPARE(QDir(documents()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    }

    void theFileIsNamedAfterTheDay()
    {
        // Day and month are different single digits, so both their order and the leading zeros are
        // checked.
        QCOMPARE(ExportToExcel::fileName(QDate(2025, 3, 7)), QStringLiteral("TulvoQualificationList_07-03-2025.xlsx"));
    }
};

TULVO_TEST_MAIN(TestExportToExcel)
#include "tst_ExportToExcel.moc"
