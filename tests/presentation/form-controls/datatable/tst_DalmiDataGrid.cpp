/*
 * Drives the data grid and its page bar through Qt Test and checks texts, colours, painted pixels,
 * geometry and callbacks. Small builders make domain rows, the test keeps them in a vector, and
 * the grid gets a pointer to that vector, so a test can change a row, call refresh() and look
 * again. Cell texts are read through the model, while taps go to the viewport at rectangles the
 * grid itself reports. Grids that must be painted or clicked are created with new and handed to a
 * host window; grids used for their model alone live on the stack. The language is state of the
 * whole process, so tests that switch it set English again.
 */
#include "domain/model/common/Reviewer.h"
#include "domain/model/dq/AccessoriesStep.h"
#include "domain/model/qr/OverallStatus.h"
#include "domain/model/rq/RQListDetails.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/datatable/GridPagination.h"
#include "presentation/form-controls/SelectionListOverlay.h"
#include "presentation/form-controls/TulvoDropDownSelection.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoTheme.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include "support/GridSamples.h"
#include "support/LayoutFaults.h"
#include "support/TestMain.h"

using Options = DalmiDataGrid::Options;
// The data table of rowActions() carries Options values through QVariant, which needs the type
// known to Qt's meta-type system. The macro has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Options)

namespace {

// A window of the given width holding the widget, shown.
struct GridHost {
    // Adding the content to this window's layout makes it a child, so the window deletes it. Tests
    // declare their rows before the host; the grid therefore goes first and the vector it points
    // to outlives it.
    QWidget window;
    // Blocks until the window is exposed. Visibility, layout rectangles, grabbed pixels and mouse
    // clicks mean nothing before that, so tests build the host before they ask for any of them.
    explicit GridHost(QWidget *content, int width = 1600, int height = 800)
    {
        window.resize(width, height);
        auto *layout = new QVBoxLayout(&window);
        // With an alignment set, the layout gives the content its own preferred size instead of
        // stretching it over the window. The width checks depend on this.
        layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignTop);
        layout->addStretch();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// Makes new config objects on each call. The tests switch sorting off in them and the grid writes
// its sort state into them, so shared ones would carry state from one test to the next.
ColumnConfigs dashboardColumns()
{
    ColumnConfigs columns;
    // The flag column has no heading and keeps the default config; the sort test relies on it
    // having no arrow.
    columns << GridColumn{TrText::plain(QString()), std::make_shared<ColumnConfig>()};
    for (const char *title : {"dashboard.LBLLogbookNo", "LogBook.LBLManufacturer", "LogBook.LBLEquipmenttype",
                              "LogBook.LBLCompanyname", "dashboard.LBLExecutedby", "dashboard.LBLExecutedon",
                              "dashboard.LBLStatus"})
        columns << GridColumn{title, std::make_shared<ColumnConfig>(ColumnConfig{.isSortable = true})};
    return columns;
}

// Keys and columns are matched by position: key 0, "language", feeds the column without a heading,
// and key 7, "logBookStatus", the status column. A column added to one list needs its partner in
// the other.
const QStringList dashboardKeys{"language",    "logBookNumber", "manufacturer", "equipmentType",
                                "companyName", "executedBy",    "executedDate", "logBookStatus"};

// The type and the status together decide which icons a report row gets: rowActions() uses type
// 1000 for the report's own row and 1002 for an IQ row.
OverallStatus reportRow(qint64 type, qint64 status, const QString &name = QStringLiteral("IQ"))
{
    OverallStatus row;
    row.qualificationTypeID = type;
    row.qualificationName = name;
    row.executedBy = QStringLiteral("Anna Berg");
    row.status = status;
    return row;
}

// Only the step status varies, as it alone decides the status cell and, in offline lists, whether
// the synchronise icon shows.
RQListDetails repairRow(qint64 stepStatus)
{
    RQListDetails row;
    row.repairQualificationNumber = QStringLiteral("LB-0007_RQ1");
    row.executorFullName = QStringLiteral("Jon Sand");
    row.stepStatus = stepStatus;
    return row;
}

// The selection is given a definite value even when it is false. The ticking test compares with
// std::optional<bool>(false), which an unset optional would not equal.
AccessoriesStep accessoryRow(const QString &name, bool isDefault, bool selected = false)
{
    AccessoriesStep row;
    row.accessoryName = name;
    row.accessoryType = QString();
    row.isDefault = isDefault;
    row.isSelected = selected;
    return row;
}

// A small PNG as Base64, as the signature pad stores it.
QString signaturePng()
{
    // The line is about 110 pixels long and 4 thick, some 440 pixels of ink, so the signature
    // test's limit of 50 leaves room for scaling. Its blue has a lightness of 126 and so counts as
    // ink in inkIn().
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(QColor(0xFF235DD9), 4));
    p.drawLine(5, 20, 115, 20);
    // The painter has to let go of the image before it is saved; otherwise it would still be
    // active on it.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// The slots of a row as words: the action's name when shown, "_" for an empty slot.
QString slotWords(const DalmiDataGridModel::Row &row)
{
    // An action missing from this table would come out as an empty word, so a new GridAction needs
    // an entry here before a test can expect it. A completed dashboard row, for instance, reads
    // "view pdf email _".
    static const QHash<int, QString> names{{int(GridAction::view), "view"},      {int(GridAction::edit), "edit"},
                                           {int(GridAction::deleteRow), "delete"}, {int(GridAction::pdf), "pdf"},
                                           {int(GridAction::email), "email"},      {int(GridAction::maintenance), "maintenance"},
                                           {int(GridAction::sync), "sync"}};
    QStringList words;
    for (const GridActionSlot &slot : row.actions)
        words << (slot.shown ? names.value(int(slot.action)) : QStringLiteral("_"));
    return words.join(' ');
}

// Non-background pixels of a cell of the view (its divider line left out).
int inkIn(QTableView *view, const QRect &rect)
{
    // The rectangle is in viewport coordinates, as visualRect() returns it. Ink is a pixel that is
    // not transparent, not the row background #F3F9FF and darker than lightness 235; the
    // background has 249, so faint edges of smoothed glyphs fall out as well.
    const QImage image = view->viewport()->grab(rect.adjusted(0, 0, 0, -1)).toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != QColor(0xF3, 0xF9, 0xFF) && qAlpha(image.pixel(x, y)) > 0
                && QColor(image.pixel(x, y)).lightness() < 235)
                ++n;
    return n;
}

// A row that counts how often the grid reads it.
struct CountingRow : GridRow {
    // One counter for all rows, since the test asks how much the grid reads in total. It keeps its
    // value between uses and has to be set to 0 before a measurement.
    static inline int reads = 0;
    int n = 0;
    // Counts before it looks at the key, so a failing read counts too. Only "name" has a value;
    // another key throws, as this row has no other field.
    Json get(const QString &key) const override
    {
        ++reads;
        if (key == QLatin1String("name"))
            return "Row " + std::to_string(n);
        throw ArgumentError("propery not found");
    }
    // Fixed answers that do not touch the counter: reads measures cell values alone, not questions
    // about selection or deletion.
    bool selected() const override { return false; }
    void setSelected(bool) override {}
    bool deletable() const override { return false; }
    std::optional<bool> defaultFlag() const override { return true; }
};

// Checks the grid's model against the rules of Qt's item models for as long
// as the grid lives: every change it signals must hold together.
void watchModel(DalmiDataGrid *grid)
{
    // As a child of the grid the tester is deleted with it. In QtTest mode a broken rule fails the
    // running test instead of only being logged, so a test calls this right after building the
    // grid to cover what follows.
    new QAbstractItemModelTester(grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, grid);
}

} // namespace

// The data grid (cells, actions, sorting, selection) and the page bar.
class tst_DalmiDataGrid : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. The theme has to be in place before a widget
    // is built, and English is the language the expected texts are looked up in unless a test
    // switches.
    void initTestCase()
    {
        TulvoTheme::apply(*qApp);
        Localisation::instance().setLocale(QStringLiteral("en"));
    }

    // ---- cells ----

    void dashboardRowsShowTheirTexts()
    {
        // One row for each case of the flag column: a language with a flag, one without, and a
        // sample logbook, marked by the last argument, which shows the sample icon in place of its
        // language.
        std::vector<FilteredList> rows{sampleLogbookRow("LB-0001", "In-Progress", "de"),
                                       sampleLogbookRow("LB-0002", "Completed", "pt"),
                                       sampleLogbookRow("LB-0003", "Completed", "fr", false, true)};
        auto *grid = new DalmiDataGrid(dashboardColumns(), dashboardKeys, &rows, nullptr, [](int, bool) {}, 1600,
                                       {.isDashboard = true});
        watchModel(grid);
        GridHost host(grid);
        DalmiDataGridModel *model = grid->model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 9); // eight columns and the actions
        // The flag cell has an empty text because its content is painted, so it is checked by
        // pixels further down. The loop covers columns 0 to 7; column 8 holds the actions.
        const QStringList first{"", "LB-0001", "Brivane", "Analytical balance", "Lab Services Ltd", "Anna Berg",
                                "05-03-2024", tulvoText("dashboard.LBLInprogress")};
        for (int c = 0; c < first.size(); ++c)
            QCOMPARE(model->index(0, c).data().toString(), first.at(c));
        // In-progress rows are orange and completed ones green; the colour belongs to the status
        // cell alone, as the black logbook number shows.
        QCOMPARE(model->index(0, 7).data(Qt::ForegroundRole).value<QColor>(), QColor::fromRgb(0xFFF79211));
        QCOMPARE(model->index(1, 7).data().toString(), tulvoText("dashboard.LBLCompleted"));
        QCOMPARE(model->index(1, 7).data(Qt::ForegroundRole).value<QColor>(), QColor::fromRgb(0xFF14872B));
        QCOMPARE(model->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        // Column 0 shows the flag: German has one, "pt" none, a sample logbook the sample icon.
        QTableView *view = grid->view();
        // Gives the cell in viewport coordinates, the same system that grab() and the pixel
        // samples use.
        const auto cell = [&](int r) { return view->visualRect(model->index(r, 0)); };
        // The limit of 20 pixels only tells a drawn icon from an empty cell; it says nothing about
        // which icon it is. For "pt" the count has to be exactly 0.
        QVERIFY(inkIn(view, cell(0)) > 20);
        QCOMPARE(inkIn(view, cell(1)), 0);
        QVERIFY(inkIn(view, cell(2)) > 20);
        // Every row has the same background, selected or not.
        rows[1].isSelected = true;
        // The selection was changed in the vector without the grid being told, so it has to be
        // refreshed before the picture is taken.
        grid->refresh();
        const QImage shot = view->viewport()->grab().toImage();
        // The sample point lies 3 pixels below the upper edge and 20 to the right of the middle.
        // It has to miss the flag in row 0, or the comparison would see the flag's colour instead
        // of the background.
        QCOMPARE(QColor(shot.pixel(cell(1).center().x() + 20, cell(1).top() + 3)).name(), QStringLiteral("#f3f9ff"));
        QCOMPARE(QColor(shot.pixel(cell(0).center().x() + 20, cell(0).top() + 3)).name(), QStringLiteral("#f3f9ff"));
        // "Actions" heads the last column.
        QCOMPARE(grid->header()->height(), 56);
        QCOMPARE(view->rowHeight(0), 48);
    }

    // The same number means different things under the two keys: 1 is just "1" in black under
    // "status" but in progress, in blue, under "stepStatus". A code without a wording is shown as
    // its number. An expected text with a dot is a translation key, one without a dot is compared
    // as it stands; "Skipped" stays English in German too.
    void statusCells_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        const QColor orange(0xF7, 0x92, 0x11), green(0x14, 0x87, 0x2B), blue(0x2A, 0x58, 0xAD);
        QTest::newRow("status 0 in English") << "status" << 0 << "en" << "Skipped" << orange;
        QTest::newRow("status 0 in German") << "status" << 0 << "de" << "Skipped" << orange;
        QTest::newRow("status 3") << "status" << 3 << "de" << "dashboard.LBLCompleted" << green;
        QTest::newRow("status 1") << "status" << 1 << "en" << "1" << QColor(Qt::black);
        QTest::newRow("stepStatus 1") << "stepStatus" << 1 << "en" << "dashboard.LBLInprogress" << blue;
        QTest::newRow("stepStatus 3") << "stepStatus" << 3 << "en" << "dashboard.LBLCompleted" << green;
        QTest::newRow("stepStatus 2") << "stepStatus" << 2 << "en" << "2" << QColor(Qt::black);
    }

    // Runs one table row against a grid that is never shown, since text and colour both come from
    // the model.
    void statusCells()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        // The language is set before the grid is built, so whatever the grid translates while
        // being built is in the tested language too.
        Localisation::instance().setLocale(locale);
        std::vector<OverallStatus> report{reportRow(1002, value)};
        std::vector<RQListDetails> repairs{repairRow(value)};
        // GridRows takes a pointer to a vector of either row type. Both vectors are built in the
        // test's own scope, so the chosen one outlives the grid.
        GridRows rows = key == "status" ? GridRows(&report) : GridRows(&repairs);
        DalmiDataGrid grid({{"LBLName"}, {"LBLStatus"}},
                           {key == "status" ? "qualificationName" : "repairQualificationNumber", key}, rows,
                           [](GridRow &, int) {}, [](int, bool) {}, 800);
        watchModel(&grid);
        // The expectation has to be looked up while the tested language is still active; after the
        // switch back it would be the English text.
        const QString expected = text.contains('.') ? tulvoText(text) : text;
        const QString shown = grid.model()->index(0, 1).data().toString();
        const QColor shownColor = grid.model()->index(0, 1).data(Qt::ForegroundRole).value<QColor>();
        // The language goes back before the comparisons, because a failing QCOMPARE leaves the
        // function at once and the next tests would then run in German.
        Localisation::instance().setLocale(QStringLiteral("en"));
        QCOMPARE(shown, expected);
        QCOMPARE(shownColor, color);
    }

    // A date cell turns an ISO timestamp into day, month and year and drops the time:
    // "2024-03-05T11:59:00" becomes "05-03-2024". The designation is never set, which gives the
    // absent value.
    void reviewedDateAndNullCells()
    {
        std::vector<Reviewer> team(1);
        team[0].reviewerFullName = QStringLiteral("Anna Berg");
        team[0].showReviewedDate = QStringLiteral("2024-03-05T11:59:00");
        DalmiDataGrid grid({{"LBLName"}, {"LBLDate"}, {"LBLDesignation"}},
                           {"reviewerFullName", "showReviewedDate", "reviewerDesignation"}, &team,
                           [](GridRow &, int) {}, [](int, bool) {}, 800);
        watchModel(&grid);
        QCOMPARE(grid.model()->index(0, 1).data().toString(), QStringLiteral("05-03-2024"));
        QCOMPARE(grid.model()->index(0, 2).data().toString(), QString()); // an absent value shows nothing
    }

    // A column headed "LBLSignature" paints the row's signature, whatever its key says. Row 0 has
    // a signature and row 1 has none, so the image and the empty cell are both covered.
    void signatureColumnShowsTheImage()
    {
        std::vector<Reviewer> team(2);
        team[0].reviewerFullName = QStringLiteral("Anna Berg");
        team[0].signature = signaturePng();
        team[1].reviewerFullName = QStringLiteral("Jon Sand");
        // Headed with the translation of "LBLSignature": the key names another field.
        auto *grid = new DalmiDataGrid({{"LBLName"}, {"LBLSignature"}}, {"reviewerFullName", "reviewerFullName"},
                                       &team, [](GridRow &, int) {}, [](int, bool) {}, 900);
        watchModel(grid);
        GridHost host(grid);
        QTableView *view = grid->view();
        // The key names a field that has a value, so the empty text shows that the name is not put
        // into the signature cell as well.
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QString());
        QVERIFY(inkIn(view, view->visualRect(grid->model()->index(0, 1))) > 50);
        // A row without a signature leaves its cell blank and is no error, unlike a signature that
        // cannot be read.
        QCOMPARE(inkIn(view, view->visualRect(grid->model()->index(1, 1))), 0);
    }

    // ---- actions ----

    void rowActions_data()
    {
        // The row kind is a short phrase that rowActions() takes apart to build one row; the
        // expected text is in the form slotWords() gives. "_" is an empty slot that still takes
        // room, so icons of the same kind stay under each other. A slot that is missing altogether
        // takes no room.
        QTest::addColumn<QString>("rowKind");
        QTest::addColumn<Options>("options");
        QTest::addColumn<QString>("expected");
        // Dashboard set, online: view always; PDF and e-mail when completed; the maintenance slot.
        QTest::newRow("dashboard in progress") << "logbook in progress" << Options{.isDashboard = true} << "view _ _ _";
        // The fourth slot is kept for the maintenance notice and stays empty here, although the
        // three icons before it show.
        QTest::newRow("dashboard completed") << "logbook completed" << Options{.isDashboard = true}
                                             << "view pdf email _";
        QTest::newRow("dashboard maintenance due") << "logbook due" << Options{.isDashboard = true}
                                                   << "view _ _ maintenance";
        // Offline set: view, delete, synchronise completed rows.
        QTest::newRow("offline dashboard completed")
            << "logbook completed" << Options{.isDashboard = true, .isDashboardOffline = true, .rightDeleteIconEvent = true}
            << "view delete sync";
        // The synchronise slot is kept but empty until the row is completed. The delete icon shows
        // here even without the right being named in the options.
        QTest::newRow("offline dashboard in progress")
            << "logbook in progress" << Options{.isDashboard = true, .isDashboardOffline = true} << "view delete _";
        // Switching the delete icon off removes its slot: the result is "view sync", not "view _
        // sync".
        QTest::newRow("offline RQ list completed")
            << "repair 3" << Options{.isDashboardOffline = true, .isDeleteIcon = false} << "view sync";
        QTest::newRow("offline RQ list step 2")
            << "repair 2" << Options{.isDashboardOffline = true, .isDeleteIcon = false} << "view _";
        // The qualification report: its own row, skipped rows, offline.
        QTest::newRow("report row") << "report 1000" << Options{.isQualificationReport = true} << "_ pdf email";
        // An IQ row is the reverse of the report's own row: it can be viewed, but its PDF and
        // e-mail slots stay empty.
        QTest::newRow("report completed IQ") << "report IQ 3" << Options{.isQualificationReport = true}
                                             << "view _ _";
        // Status 0 is a skipped qualification. It has nothing to open, yet its three slots stay so
        // that the row lines up with the others.
        QTest::newRow("report skipped") << "report IQ 0" << Options{.isQualificationReport = true} << "_ _ _";
        QTest::newRow("report offline") << "report IQ 3"
                                        << Options{.isDashboardOffline = true, .isQualificationReport = true}
                                        << "view _ _";
        // Generic set of the step lists; an icon no row of the grid can show
        // takes no room.
        QTest::newRow("read-only step") << "user accessory" << Options{} << "view";
        // Without view mode the first icon is edit instead of view. The delete right adds a second
        // slot, which only rows that are not default ones fill.
        QTest::newRow("editable step, user row")
            << "user accessory" << Options{.rightViewIconEvent = false, .rightDeleteIconEvent = true} << "edit delete";
        QTest::newRow("editable step, default row")
            << "default accessory" << Options{.rightViewIconEvent = false, .rightDeleteIconEvent = true} << "edit _";
        // A row whose default flag is unset is handled like a default row: it can be edited but
        // not deleted.
        QTest::newRow("editable step, unknown default flag")
            << "team member without flags" << Options{.rightViewIconEvent = false, .rightDeleteIconEvent = true}
            << "edit _";
        // In the sign view the default flag picks the icon: a default member can only be viewed,
        // while an added one can be edited and deleted, although the edit option is off in both
        // cases.
        QTest::newRow("sign view, default member")
            << "default member" << Options{.isSignView = true, .rightViewIconEvent = false, .rightEditIconEvent = false}
            << "view _";
        QTest::newRow("sign view, added member")
            << "added member"
            << Options{.isSignView = true, .rightViewIconEvent = false, .rightEditIconEvent = false, .rightDeleteIconEvent = true}
            << "edit delete";
        // In the accessories grid the tick decides about editing. An unticked row keeps an empty
        // edit slot but can still be deleted.
        QTest::newRow("accessories grid, unticked")
            << "accessory grid unticked" << Options{.rightViewIconEvent = false, .rightDeleteIconEvent = true}
            << "_ delete";
        QTest::newRow("accessories grid, ticked")
            << "accessory grid ticked" << Options{.rightViewIconEvent = false, .rightDeleteIconEvent = true}
            << "edit delete";
    }

    // Builds one row of the type the phrase names, gives it to a grid with the options under test
    // and reads the slots from the model. No window is needed.
    void rowActions()
    {
        QFETCH(QString, rowKind);
        QFETCH(Options, options);
        QFETCH(QString, expected);
        // All the vectors are declared here and not in the branches, because the grid keeps
        // pointing to the one that is chosen until the end of the function.
        std::vector<FilteredList> logbooks;
        std::vector<OverallStatus> report;
        std::vector<RQListDetails> repairs;
        std::vector<AccessoriesStep> accessories;
        std::vector<Reviewer> team(1);
        GridRows rows;
        QStringList keys;
        if (rowKind.startsWith("logbook")) {
            logbooks.push_back(sampleLogbookRow(
                "LB-0001", rowKind.endsWith("in progress") ? "In-Progress" : "Completed", "en", rowKind.endsWith("due")));
            // The phrase "logbook due" does not end with "in progress", so the row was just built
            // as completed. Resetting the status gives a row in progress with maintenance due;
            // left completed, it would also show its PDF and e-mail icons.
            if (rowKind.endsWith("due"))
                logbooks[0].logBookStatus = QStringLiteral("In-Progress");
            rows = &logbooks;
            keys = dashboardKeys;
        } else if (rowKind.startsWith("repair")) {
            // The last character carries the step status: "repair 3" is completed, anything else
            // becomes step 2.
            repairs.push_back(repairRow(rowKind.endsWith('3') ? 3 : 2));
            rows = &repairs;
            keys = {"repairQualificationNumber", "stepStatus"};
        } else if (rowKind.startsWith("report")) {
            // "report 1000" becomes a completed row of type 1000. The others are IQ rows of type
            // 1002, completed when the phrase ends in 3 and skipped, with status 0, when it does
            // not.
            report.push_back(rowKind == "report 1000" ? reportRow(1000, 3, "QR")
                                                      : reportRow(1002, rowKind.endsWith('3') ? 3 : 0));
            rows = &report;
            keys = {"qualificationName", "executedBy", "status"};
        } else if (rowKind.startsWith("accessory grid")) {
            // "unticked" ends with "ticked" as well, so the second test is needed; without it both
            // phrases would give a ticked row.
            accessories.push_back(accessoryRow("Printer", true, rowKind.endsWith("ticked") && !rowKind.endsWith("unticked")));
            accessories[0].isDefault = false;
            rows = &accessories;
            keys = {"dqAccessoryName"};
        } else if (rowKind.endsWith("accessory")) {
            accessories.push_back(accessoryRow("Printer", rowKind.startsWith("default")));
            rows = &accessories;
            // The key makes the difference to the branch above. With "dqAccessoryName" an unticked
            // row has no edit icon; with "dqAccessoryType" the same unticked row offers edit under
            // the same options.
            keys = {"dqAccessoryType"};
        } else {
            team[0].reviewerFullName = QStringLiteral("Anna Berg");
            // Clearing the flag gives the third state, neither default nor added, which setting it
            // to false would not.
            if (rowKind == "team member without flags")
                team[0].isDefault.reset();
            else
                team[0].isDefault = rowKind == "default member";
            rows = &team;
            keys = {"reviewerFullName"};
        }
        // Plain numbered headings keep the columns ordinary: a translated heading such as
        // "LBLSignature" would change how the grid treats its column.
        ColumnConfigs columns;
        for (int i = 0; i < keys.size(); ++i)
            columns << GridColumn{TrText::plain(QStringLiteral("Column %1").arg(i))};
        DalmiDataGrid grid(columns, keys, rows, [](GridRow &, int) {}, [](int, bool) {}, 1200, options);
        watchModel(&grid);
        const DalmiDataGridModel::Row *row = grid.model()->row(0);
        // Stops the test here if the model has no row 0, since the next line dereferences the
        // pointer.
        QVERIFY(row);
        QCOMPARE(slotWords(*row), expected);
    }

    // Each icon calls its own callback with the row and its index; the maintenance notice calls nothing.
    void actionTapsReachTheirCallbacks()
    {
        // The fourth argument gives the second row its maintenance notice, so one row shows all
        // four icons of the dashboard set.
        std::vector<FilteredList> rows{sampleLogbookRow("LB-0001", "In-Progress"),
                                       sampleLogbookRow("LB-0002", "Completed", "en", true)};
        QStringList calls;
        // Makes a callback that notes its name, the row index and the logbook number, such as "pdf
        // 1 LB-0002". The list is captured by reference, so it has to outlive the grid; the name
        // is copied as a pointer to a string literal.
        const auto recorder = [&](const char *name) {
            return [&calls, name](GridRow &row, int index) {
                // The grid hands over the row as its base type. The cast holds because this grid
                // was built on a vector of FilteredList.
                calls << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(index).arg(
                    *static_cast<FilteredList &>(row).logBookNumber);
            };
        };
        // The view callback is an argument of the constructor, while the PDF and e-mail callbacks
        // come with the options.
        auto *grid = new DalmiDataGrid(dashboardColumns(), dashboardKeys, &rows, recorder("view"), [](int, bool) {},
                                       1600,
                                       {.isDashboard = true, .rowGeneratePDFEvent = recorder("pdf"),
                                        .sendEmailEvent = recorder("email")});
        watchModel(grid);
        GridHost host(grid);
        QWidget *viewport = grid->view()->viewport();
        for (GridAction action : {GridAction::view, GridAction::pdf, GridAction::email}) {
            const QRect slot = grid->actionRect(1, action);
            // Checked before the click: the centre of an invalid rectangle could lie anywhere, and
            // the click would then test nothing.
            QVERIFY(slot.isValid());
            QTest::mouseClick(viewport, Qt::LeftButton, {}, slot.center());
        }
        // The notice has no callback and needs none. The tap must neither add to the list nor
        // bring up the error box, which both checks below confirm.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, grid->actionRect(1, GridAction::maintenance).center());
        QVERIFY(!grid->actionRect(0, GridAction::pdf).isValid()); // in progress: an empty slot
        QCOMPARE(calls, (QStringList{"view 1 LB-0002", "pdf 1 LB-0002", "email 1 LB-0002"}));
        QVERIFY(!grid->isShowingError());
    }

    // A tap whose callback was not given is a fault of the caller: logged, error box.
    void missingCallbackShowsTheErrorBox()
    {
        // The row is completed so that the PDF icon is there to tap; the options below give no
        // callback for it.
        std::vector<FilteredList> rows{sampleLogbookRow("LB-0001", "Completed")};
        auto *grid = new DalmiDataGrid(dashboardColumns(), dashboardKeys, &rows, [](GridRow &, int) {},
                                       [](int, bool) {}, 1600, {.isDashboard = true});
        watchModel(grid);
        GridHost host(grid);
        // The tap is handled while it is delivered, so the error state can be checked at once,
        // without waiting.
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, grid->actionRect(0, GridAction::pdf).center());
        QVERIFY(grid->isShowingError());
        QVERIFY(grid->findChild<TulvoErrorContainer *>()->isVisible());
        // The error box takes the place of the table; the two are not shown together.
        QVERIFY(!grid->view()->isVisible());
    }

    // The key is not checked when the grid is built. The row refuses it once the cell is read, and
    // the grid shows the error box instead of passing the exception on.
    void rowLackingAKeyShowsTheErrorBox()
    {
        std::vector<AccessoriesStep> rows{accessoryRow("Printer", false)};
        auto *grid = new DalmiDataGrid({{"LBLName"}}, {"noSuchKey"}, &rows, [](GridRow &, int) {}, [](int, bool) {},
                                       800);
        watchModel(grid);
        GridHost host(grid);
        // The test waits here because the error may come up only when the event loop runs, for
        // example with a paint.
        QTRY_VERIFY(grid->isShowingError());
    }

    void unreadableSignatureShowsTheErrorBox()
    {
        std::vector<Reviewer> team(1);
        team[0].reviewerFullName = QStringLiteral("Anna Berg");
        // The blank and the exclamation mark are not in the Base64 alphabet, so this is a
        // signature that is present but cannot be turned into an image.
        team[0].signature = QStringLiteral("not Base64!");
        auto *grid = new DalmiDataGrid({{"LBLName"}, {"LBLSignature"}}, {"reviewerFullName", "reviewerFullName"},
                                       &team, [](GridRow &, int) {}, [](int, bool) {}, 900);
        watchModel(grid);
        GridHost host(grid);
        QTRY_VERIFY(grid->isShowingError());
    }

    // ---- sorting ----

    void sortArrowReportsColumnAndDirection()
    {
        // One row is enough: the grid does not reorder anything itself here, it only reports which
        // column is to be sorted and in which direction.
        std::vector<FilteredList> rows{sampleLogbookRow("LB-0001", "Completed")};
        ColumnConfigs columns = dashboardColumns();
        // The config is held by a shared pointer, so copies of the column list share it. That lets
        // the test change it here and read back below what the grid wrote into it.
        columns[2].config->isSortable = false;
        QList<QPair<int, bool>> sorts;
        auto *grid = new DalmiDataGrid(columns, dashboardKeys, &rows, [](GridRow &, int) {},
                                       [&](int column, bool ascending) { sorts << qMakePair(column, ascending); },
                                       1600, {.isDashboard = true});
        watchModel(grid);
        GridHost host(grid);
        QVERIFY(!grid->sortArrowRect(0).isValid());
        QVERIFY(!grid->sortArrowRect(2).isValid()); // not sortable: no arrow
        const QRect arrow = grid->sortArrowRect(1);
        QVERIFY(arrow.isValid());
        // Nothing is marked as sorted before the first click. The first click then asks for
        // ascending order and the second for descending.
        QVERIFY(!columns[1].config->isActiveSort);
        QTest::mouseClick(grid->header()->viewport(), Qt::LeftButton, {}, arrow.center());
        QCOMPARE(sorts, (QList<QPair<int, bool>>{{1, true}}));
        // The grid wrote into the caller's description.
        QVERIFY(columns[1].config->isAscending);
        QVERIFY(columns[1].config->isActiveSort);
        // The rectangle is asked for again, as the first click may have redrawn or moved the
        // arrow.
        QTest::mouseClick(grid->header()->viewport(), Qt::LeftButton, {}, grid->sortArrowRect(1).center());
        QCOMPARE(sorts, (QList<QPair<int, bool>>{{1, true}, {1, false}}));
        // An unsortable column reports nothing, even when asked directly.
        grid->onSortClick(2);
        // The count stays at the two clicks made before.
        QCOMPARE(sorts.size(), 2);
        // The active arrow is blue, the others dark grey.
        const QImage header = grid->header()->viewport()->grab().toImage();
        // Looks for one pixel of exactly this colour. The bounds are inclusive because
        // QRect::right() and bottom() are the last pixels inside the rectangle. Smoothed edges
        // have mixed colours, so a fully covered pixel of the arrow has to be found.
        const auto hasColor = [&](const QRect &r, QRgb rgb) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (QColor(header.pixel(x, y)) == QColor::fromRgb(rgb))
                        return true;
            return false;
        };
        QVERIFY(hasColor(grid->sortArrowRect(1), 0xFF2A58AD));
        QVERIFY(hasColor(grid->sortArrowRect(3), 0xFF333333));
        // Without this check, a header that painted all its arrows blue with some grey beside them
        // would pass.
        QVERIFY(!hasColor(grid->sortArrowRect(3), 0xFF2A58AD));
        // Offline lists show no arrows.
        grid->setOptions({.isDashboard = true, .isDashboardOffline = true});
        // Setting the options takes effect on the living grid, even for a column that is the
        // active sort.
        QVERIFY(!grid->sortArrowRect(1).isValid());
    }

    // ---- selection ----

    void tickingABoxChangesOnlyThatRow()
    {
        std::vector<AccessoriesStep> rows;
        // Rows 0 to 3 are default rows, rows 4 and 5 are not. Row 2 starts ticked, so the test
        // covers both ticking and unticking.
        for (int i = 0; i < 6; ++i)
            rows.push_back(accessoryRow(QStringLiteral("Accessory %1").arg(i), i < 4));
        rows[2].isSelected = true;
        auto *grid = new DalmiDataGrid({{"LBLName"}}, {"dqAccessoryName"}, &rows, [](GridRow &, int) {},
                                       [](int, bool) {}, 1000,
                                       {.rightViewIconEvent = false, .rowEditEvent = [](GridRow &, int) {}});
        watchModel(grid);
        GridHost host(grid, 1000);
        QWidget *viewport = grid->view()->viewport();
        // Row 1 is not ticked yet and so offers no edit icon, although the edit callback is given.
        // The same question is asked again after the tick.
        QVERIFY(!grid->actionRect(1, GridAction::edit).isValid());
        QVERIFY(grid->checkBoxRect(1).isValid());
        QVERIFY(!grid->checkBoxRect(4).isValid()); // rows from 4 on have no box
        QTest::mouseClick(viewport, Qt::LeftButton, {}, grid->checkBoxRect(1).center());
        QList<bool> selected;
        // The selection is optional in the row; an unset one counts as not ticked in this
        // comparison.
        for (const AccessoriesStep &r : rows)
            selected << r.isSelected.value_or(false);
        // Row 1 is new and row 2 was ticked from the start. Another change would mean that the
        // boxes act like a single choice.
        QCOMPARE(selected, (QList<bool>{false, true, true, false, false, false}));
        // The row follows the tick and now offers its edit icon.
        QVERIFY(grid->actionRect(1, GridAction::edit).isValid());
        QTest::mouseClick(viewport, Qt::LeftButton, {}, grid->checkBoxRect(2).center());
        // Unticking stores false and does not clear the value, and it leaves row 1 ticked.
        QCOMPARE(rows[2].isSelected, std::optional<bool>(false));
        QCOMPARE(rows[1].isSelected, std::optional<bool>(true));
        // In view mode the boxes are locked.
        grid->setOptions({.rightViewIconEvent = true});
        QTest::mouseClick(viewport, Qt::LeftButton, {}, grid->checkBoxRect(0).center());
        // Row 0 was never ticked, so a box that still reacted would have turned it to true.
        QCOMPARE(rows[0].isSelected, std::optional<bool>(false));
        // The text of rows 4 and later starts after a gap of 30 in place of the box.
        QCOMPARE(grid->model()->index(4, 0).data().toString(), QStringLiteral("Accessory 4"));
    }

    // ---- lists ----

    void emptyLists_data()
    {
        // The first flag chooses what a list without rows looks like: the headings with a box
        // under them, or nothing at all. The second tells a missing list from an existing one with
        // no rows; both have to look the same with the box.
        QTest::addColumn<bool>("isListEmpty");
        QTest::addColumn<bool>("absent");
        QTest::newRow("empty, with the box") << true << false;
        QTest::newRow("empty, nothing at all") << false << false;
        QTest::newRow("absent, with the box") << true << true;
    }

    void emptyLists()
    {
        QFETCH(bool, isListEmpty);
        QFETCH(bool, absent);
        std::vector<AccessoriesStep> rows;
        // A GridRows built without a vector stands for a list that is not there.
        auto *grid = new DalmiDataGrid({{"LBLName"}}, {"dqAccessoryName"}, absent ? GridRows() : GridRows(&rows),
                                       [](GridRow &, int) {}, [](int, bool) {}, 900,
                                       {.isListEmpty = isListEmpty, .listEmptyLabel = "dashboard.LBLNorecords"});
        watchModel(grid);
        GridHost host(grid);
        // With the box the table stays visible even without rows, because its header is still
        // needed above the box.
        QCOMPARE(grid->view()->isVisible(), isListEmpty);
        QCOMPARE(grid->emptyBox()->isVisible(), isListEmpty);
        if (isListEmpty) {
            QCOMPARE(grid->emptyBox()->text(), tulvoText("dashboard.LBLNorecords"));
            QCOMPARE(grid->emptyBox()->size(), QSize(900, 40));
            QCOMPARE(grid->header()->isVisible(), true);
        } else {
            // An empty size hint lets the surrounding layout close the gap, so the hidden grid
            // takes no room.
            QCOMPARE(grid->sizeHint(), QSize(0, 0));
        }
        // Rows added to the same list show at the next refresh.
        if (!absent) {
            // The grid was given a pointer to the vector, so it finds the new row there without
            // being given the list again. A missing list has no such vector, which is why that
            // case is left out.
            rows.push_back(accessoryRow("Printer", true));
            grid->refresh();
            QCOMPARE(grid->model()->rowCount(), 1);
            QVERIFY(grid->view()->isVisible());
            QVERIFY(!grid->emptyBox()->isVisible());
        }
    }

    // Thousands of rows: only what is on screen is ever read.
    void longListsReadOnlyVisibleRows()
    {
        // The list is far longer than the limits below: a single pass over the rows, for instance
        // to size the column by its texts, would read 20000 cells and fail.
        std::vector<CountingRow> rows(20000);
        for (int i = 0; i < int(rows.size()); ++i)
            rows[size_t(i)].n = i;
        // The counter is static and has to start at 0 before the grid is built, so that the reads
        // made while building count too.
        CountingRow::reads = 0;
        auto *grid = new DalmiDataGrid({{"LBLName"}}, {"name"}, &rows, [](GridRow &, int) {}, [](int, bool) {}, 800);
        watchModel(grid);
        // With a header of 56 and rows of 48 pixels, 600 pixels show about 11 rows. The limit of
        // 200 leaves room for reading a visible cell several times.
        grid->setFixedHeight(600);
        GridHost host(grid);
        QCOMPARE(grid->model()->rowCount(), 20000);
        QVERIFY2(CountingRow::reads < 200, qPrintable(QString::number(CountingRow::reads)));
        grid->view()->scrollToBottom();
        // Pending layout and scroll events run first; repaint() then paints at once rather than
        // later, so the reads of the last screen are counted before the next check.
        QCoreApplication::processEvents();
        grid->view()->viewport()->repaint();
        QVERIFY2(CountingRow::reads < 400, qPrintable(QString::number(CountingRow::reads)));
        // Read after the count was checked, as this access adds to the counter itself.
        QCOMPARE(grid->model()->index(19999, 0).data().toString(), QStringLiteral("Row 19999"));
    }

    // Headings wrap between words only. One that does not fit its column
    // ends in an ellipsis and shows itself whole as the tooltip; one that
    // fits is drawn whole and has no tooltip.
    void headingsAreCutWithAnEllipsis_data()
    {
        // The same four headings meet widths from 330 to 1600 pixels. Only the widest is bound to
        // show them whole; the others may cut some.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("width");
        QTest::newRow("German, narrow") << QStringLiteral("de") << 500;
        QTest::newRow("German, tight") << QStringLiteral("de") << 330;
        QTest::newRow("German, wide") << QStringLiteral("de") << 1600;
        QTest::newRow("English, narrow") << QStringLiteral("en") << 330;
    }
    // Compares each heading as translated with the heading as shown, whose lines are joined by
    // line breaks, and with its tooltip. A tooltip may be there only if something was cut.
    void headingsAreCutWithAnEllipsis()
    {
        QFETCH(QString, locale);
        QFETCH(int, width);
        Localisation::instance().setLocale(locale);
        std::vector<Reviewer> rows(2);
        rows[0].reviewerFullName = QStringLiteral("220 g");
        rows[1].reviewerFullName = QStringLiteral("0.1 mg");
        auto *grid = new DalmiDataGrid({{"LogBook.LBLWeighingrange"},
                                        {"LogBook.LBLScaleinterval"},
                                        {"LogBook.LBLVerficationvalue"},
                                        {"LogBook.LBLMinimumvalue"}},
                                       {"reviewerFullName", "reviewerFullName", "reviewerFullName", "reviewerFullName"},
                                       &rows, [](GridRow &, int) {}, [](int, bool) {}, width);
        watchModel(grid);
        // The window is at least 100 pixels wider than the grid and never under 1000, so it does
        // not squeeze the grid below the width under test.
        GridHost host(grid, std::max(width + 100, 1000));
        bool anyCut = false;
        for (int column = 0; column < 4; ++column) {
            const QString heading = grid->params().columnConfigs.at(column).title.text();
            const QString shown = grid->shownHeading(column);
            const QString tip = grid->headingToolTip(column);
            const QString message = QStringLiteral("%1 shown as \"%2\", tooltip \"%3\"").arg(heading, shown, tip);
            // A heading is whole if its lines, joined with blanks, give the original again:
            // "Performed" above "state" gives "Performed state". A cut one ends in an ellipsis and
            // cannot match.
            if (shown == QString(heading).replace(QLatin1Char(' '), QLatin1Char('\n'))
                || shown.split(QLatin1Char('\n')).join(QLatin1Char(' ')) == heading) {
                QVERIFY2(tip.isEmpty(), qPrintable(message));
                continue;
            }
            anyCut = true;
            // U+2026 is the single ellipsis character, not three dots, which is why chopping one
            // character below is enough to remove it.
            QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(message));
            QCOMPARE(tip, heading);
            // Every line before the last is a run of whole words.
            const QStringList words = heading.split(QLatin1Char(' '));
            for (const QString &line : shown.split(QLatin1Char('\n'))) {
                const QString kept = line.endsWith(QChar(0x2026)) ? line.chopped(1) : line;
                // A line with the ellipsis is excused, since the cut may fall inside a word. The
                // lines before it have to be found in the heading as they are and be made of its
                // whole words.
                QVERIFY2(line.endsWith(QChar(0x2026)) || heading.contains(kept), qPrintable(message));
                for (const QString &word : kept.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    QVERIFY2(words.contains(word) || line.endsWith(QChar(0x2026)), qPrintable(message));
            }
        }
        // At 1600 pixels there is room for the four headings, so a cut there would mean that the
        // room is shared out badly.
        if (width >= 1600)
            QVERIFY(!anyCut);
        Localisation::instance().setLocale(QStringLiteral("en"));
    }

    // Columns are sized by what they hold: a short heading over long texts
    // gets the room for them beside a column of short values; short of room,
    // the widest column is cut and the others keep what they want, no more.
    void columnsAreSizedByWhatTheyHold_data()
    {
        // At 900 pixels the three columns fit with their texts; at 560 something has to give, and
        // it has to be the column with the long text.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("holdsTheLongText");
        QTest::newRow("room for every text") << 900 << true;
        QTest::newRow("short of room") << 560 << false;
    }
    void columnsAreSizedByWhatTheyHold()
    {
        // Measures the texts with the grid's fonts and compares them with the column widths, so
        // the checks do not depend on fixed pixel numbers.
        QFETCH(int, width);
        QFETCH(bool, holdsTheLongText);
        const QString longText = QStringLiteral("Measurement uncertainty determined as per the guideline");
        std::vector<Reviewer> rows(3);
        for (Reviewer &row : rows) {
            row.reviewerFullName = QStringLiteral("Linearity");
            row.reviewerDesignation = QStringLiteral("Yes");
            row.reviewerCompanyName = QStringLiteral("DMS/QA/SOP-CL-100");
        }
        // Only the second row holds the long text, so a grid that sized its columns by the first
        // row would fail.
        rows[1].reviewerFullName = longText;
        auto *grid = new DalmiDataGrid({{TrText::plain(QStringLiteral("Test"))},
                                        {TrText::plain(QStringLiteral("Performed state"))},
                                        {TrText::plain(QStringLiteral("Document"))}},
                                       {"reviewerFullName", "reviewerDesignation", "reviewerCompanyName"}, &rows,
                                       [](GridRow &, int) {}, [](int, bool) {}, width);
        watchModel(grid);
        GridHost host(grid, 1000);
        QTableView *view = grid->view();
        // Both fonts use the sizes the cells and the headings are drawn with. If the grid's sizes
        // change, these have to follow, or the measured widths no longer match.
        const QFontMetrics cell(tulvoFont(responsiveWidgetSizer(view, 12, 14)));
        const QFontMetrics heading(tulvoFont(responsiveWidgetSizer(grid->header(), 12.0, 13.5)));
        // The space in a column beside its text, 12 pixels on each side.
        constexpr int padding = 24;
        // Compares both ways: at 900 pixels the long text has to fit, and at 560 it must not.
        QCOMPARE(view->columnWidth(0) - padding >= cell.horizontalAdvance(longText), holdsTheLongText);
        if (!holdsTheLongText) {
            // The short columns keep their texts whole, their headings wrap,
            // and they give the rest away.
            QCOMPARE(grid->shownHeading(1), QStringLiteral("Performed\nstate"));
            // The column of "Yes" is as wide as its longest heading word needs, and the next check
            // allows it at most 4 pixels more. What it does not need goes to the long text.
            QVERIFY(view->columnWidth(1) - padding >= heading.horizontalAdvance(QStringLiteral("Performed")));
            QVERIFY(view->columnWidth(1) - padding <= heading.horizontalAdvance(QStringLiteral("Performed")) + 4);
            QVERIFY(view->columnWidth(2) - padding >= cell.horizontalAdvance(QStringLiteral("DMS/QA/SOP-CL-100")));
            QVERIFY(view->columnWidth(2) - padding <= cell.horizontalAdvance(QStringLiteral("DMS/QA/SOP-CL-100")) + 4);
        }
        const QStringList faults = layoutfaults::find(&host.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Short of room, a heading wraps to two lines (between words, after a
    // hyphen or at a soft hyphen, which then shows as "-") before a text of
    // another column is cut, and keeps its sort arrow; a grid too narrow
    // even for that cuts the texts, and no heading keeps more than it needs
    // in two lines.
    void headingsWrapBeforeTextsAreCut_data()
    {
        // The expected two lines are listed for each kind of break. A soft hyphen, U+00AD, is
        // invisible in the source text and becomes a "-" at the end of the first line; a real
        // hyphen stays where it is.
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("wrapped");
        QTest::newRow("between words") << QStringLiteral("Qualification officer")
                                       << QStringList{QStringLiteral("Qualification"), QStringLiteral("officer")};
        QTest::newRow("at a soft hyphen")
            << QStringLiteral("Qualifizierungs\u00ADbeauftragter")
            << QStringList{QStringLiteral("Qualifizierungs-"), QStringLiteral("beauftragter")};
        QTest::newRow("after a hyphen") << QStringLiteral("Prüfmittel-Seriennummer")
                                        << QStringList{QStringLiteral("Prüfmittel-"), QStringLiteral("Seriennummer")};
    }
    // Works out from the fonts how much room each column needs, then narrows the same grid in
    // three steps and checks which text gives way at each.
    void headingsWrapBeforeTextsAreCut()
    {
        QFETCH(QString, heading);
        QFETCH(QStringList, wrapped);
        const QString longText = QStringLiteral("Analytical balance with draft shield");
        // The heading without its soft hyphen: this is how it has to read on one line and in the
        // tooltip.
        const QString plain = QString(heading).remove(QChar(0x00AD));
        std::vector<Reviewer> rows(2);
        for (Reviewer &row : rows) {
            row.reviewerFullName = longText;
            // Shorter than either line of the heading, so the heading and not the text decides how
            // wide the second column has to be.
            row.reviewerDesignation = QStringLiteral("Dana Demo");
        }
        // Makes a config of its own for each column. One object used for both would mark them as
        // sorted together.
        const auto sortable = [] { return std::make_shared<ColumnConfig>(ColumnConfig{.isSortable = true}); };
        QList<int> sorts;
        auto *grid = new DalmiDataGrid({{TrText::plain(QStringLiteral("Equipment")), sortable()},
                                        {TrText::plain(heading), sortable()}},
                                       {"reviewerFullName", "reviewerDesignation"}, &rows, [](GridRow &, int) {},
                                       [&sorts](int column, bool) { sorts << column; }, 1200);
        watchModel(grid);
        GridHost host(grid, 1300);
        QTableView *view = grid->view();
        const QFontMetrics cell(tulvoFont(responsiveWidgetSizer(view, 12, 14)));
        const QFontMetrics head(tulvoFont(responsiveWidgetSizer(grid->header(), 12.0, 13.5)));
        constexpr int padding = 24;
        // The icon is 16 pixels wide with a gap of 4 before it; a sortable heading needs this room
        // beside its text.
        constexpr int arrow = 16 + 4;
        // With room to spare the heading is one line, drawn without its soft hyphen.
        QCOMPARE(grid->shownHeading(1), plain);
        // Column 2 holds the actions. Its width is read once and then added to each grid width
        // below, so that the rest is what the two text columns share.
        const int actions = view->columnWidth(2);
        const int textColumn = cell.horizontalAdvance(longText) + 1 + padding;
        // A wrapped heading needs its wider line, the arrow and the padding. With a wider line of
        // 100 pixels that makes 100 + 20 + 24 = 144.
        const int twoLines =
            std::max(head.horizontalAdvance(wrapped.at(0)), head.horizontalAdvance(wrapped.at(1))) + arrow + padding;
        // A condition of the test itself: on one line the heading has to need over 30 pixels more
        // than on two. The next step leaves only 4 pixels to spare, so it is then sure to force
        // the break.
        QVERIFY(twoLines + 30 < head.horizontalAdvance(plain) + arrow + padding);

        // Room for the long text and the heading in two lines, not on one.
        grid->setGridWidth(actions + textColumn + twoLines + 4);
        QVERIFY2(view->columnWidth(0) - padding >= cell.horizontalAdvance(longText),
                 qPrintable(QStringLiteral("the text has %1 px").arg(view->columnWidth(0) - padding)));
        QCOMPARE(grid->shownHeading(1), wrapped.join(QLatin1Char('\n')));
        // A heading that is wrapped but complete counts as shown whole and so has no tooltip.
        QVERIFY(grid->headingToolTip(1).isEmpty());
        // The arrow follows the wider line, inside its column, and sorts.
        const QRect arrowRect = grid->sortArrowRect(1);
        const int sectionLeft = grid->header()->sectionViewportPosition(1);
        // The arrow starts no further left than the end of the wider line. With that line at 100
        // pixels, twoLines is 144 and 144 - 20 - 24 gives back 100; with 12 of padding the arrow
        // begins at least 112 pixels into the section.
        QVERIFY(arrowRect.left() >= sectionLeft + padding / 2 + twoLines - arrow - padding);
        QVERIFY(arrowRect.right() < sectionLeft + grid->header()->sectionSize(1));
        QTest::mouseClick(grid->header()->viewport(), Qt::LeftButton, {}, arrowRect.center());
        // Only the second column is reported, so the moved arrow is also where the click is looked
        // for.
        QCOMPARE(sorts, QList<int>{1});
        QStringList faults = layoutfaults::find(&host.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // Narrower still: the long text is cut, the heading column keeps what
        // its heading in two lines needs, no more.
        grid->setGridWidth(actions + textColumn + twoLines - 60);
        // The grid is now 60 pixels short of what both columns need, and the loss falls on the
        // long text.
        QVERIFY(view->columnWidth(0) - padding < cell.horizontalAdvance(longText));
        QVERIFY2(view->columnWidth(1) <= twoLines + 4,
                 qPrintable(QStringLiteral("%1 px for %2").arg(view->columnWidth(1)).arg(twoLines)));
        QCOMPARE(grid->shownHeading(1), wrapped.join(QLatin1Char('\n')));
        faults = layoutfaults::find(&host.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // So narrow that the heading itself is cut: its tooltip is the
        // heading as written, without its soft hyphen.
        grid->setGridWidth(actions + 2 * (40 + arrow + padding));
        // Each text column has about 84 pixels here, 40 of them for text, which is too little for
        // either line of the heading.
        QVERIFY(grid->shownHeading(1).endsWith(QChar(0x2026)));
        QCOMPARE(grid->headingToolTip(1), plain);
    }

    // ---- the page bar ----

    void pageCounts_data()
    {
        // The page count is rounded up and is at least 1: 26 records at 25 give 2 pages, 100 at 75
        // give 2, and 0 records still give 1. A single page has no bar. The bar shows the current
        // page in brackets with its direct neighbours only, so page 2 of 4 reads "+ 1 [2] 3 +".
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("bar"); // "" no bar; else <left> buttons <right>, arrows + enabled, - disabled
        const struct { int total, size, page, pages; const char *bar; } rows[] = {
            {0, 25, 1, 1, ""},          {0, 50, 1, 1, ""},          {0, 75, 1, 1, ""},
            {0, 100, 1, 1, ""},         {25, 25, 1, 1, ""},         {25, 50, 1, 1, ""},
            {25, 75, 1, 1, ""},         {25, 100, 1, 1, ""},        {26, 25, 1, 2, "- [1] 2 +"},
            {26, 50, 1, 1, ""},         {26, 75, 1, 1, ""},         {26, 100, 1, 1, ""},
            {100, 25, 1, 4, "- [1] 2 +"}, {100, 50, 1, 2, "- [1] 2 +"}, {100, 75, 1, 2, "- [1] 2 +"},
            {100, 100, 1, 1, ""},       {100, 25, 2, 4, "+ 1 [2] 3 +"}, {100, 25, 4, 4, "+ 3 [4] -"},
            {75, 25, 3, 3, "+ 2 [3] -"}, {26, 25, 2, 2, "+ 1 [2] -"},
        };
        // The numbers go into the name of each table row, so a failure tells which case it was.
        for (const auto &r : rows)
            QTest::addRow("%d records, %d per page, page %d", r.total, r.size, r.page)
                << r.total << r.size << r.page << r.pages << QString::fromLatin1(r.bar);
    }

    // Reads the visible parts of the bar back into the notation of the table, then clicks them and
    // compares the pages asked for.
    void pageCounts()
    {
        QFETCH(int, total);
        QFETCH(int, size);
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(QString, bar);
        QList<int> asked;
        // The callback notes the pages in a list of the test; the pager itself loads nothing.
        auto *pager = new GridPagination({.pageClickEvent = [&](int p) { asked << p; },
                                          .rowsPerPageClickEvent = [](const QString &) {},
                                          .totalRecords = total, .rowsPerPage = size, .pageNo = page,
                                          .selectedRowsPerPage = size});
        GridHost host(pager);
        QCOMPARE(pager->pageCount(), pages);
        QString shown;
        // A neighbour that does not exist is hidden, while an arrow that leads nowhere stays
        // visible and is only disabled. So buttons are tested for visibility and arrows for being
        // enabled.
        if (pager->pageBar()->isVisible()) {
            QStringList parts;
            parts << (pager->isLeftArrowEnabled() ? "+" : "-");
            if (pager->previousPageButton()->isVisible())
                parts << pager->previousPageButton()->text();
            parts << "[" + pager->currentPageButton()->text() + "]";
            if (pager->nextPageButton()->isVisible())
                parts << pager->nextPageButton()->text();
            parts << (pager->isRightArrowEnabled() ? "+" : "-");
            shown = parts.join(' ');
            QVERIFY(pager->leftArrow()->isVisible());
            QVERIFY(pager->rightArrow()->isVisible());
            QVERIFY(!pager->emptyBar()->isVisible());
        } else {
            QVERIFY(pager->emptyBar()->isVisible());
            // In place of the bar stands an empty one of fixed width, so the room of the bar is
            // kept.
            QCOMPARE(pager->emptyBar()->width(), 180);
        }
        QCOMPARE(shown, bar);
        // Without a bar there is nothing to click.
        if (bar.isEmpty())
            return;
        // A click reports the right page; an arrow that leads nowhere asks for nothing.
        QTest::mouseClick(pager->leftArrow(), Qt::LeftButton);
        QTest::mouseClick(pager->rightArrow(), Qt::LeftButton);
        QTest::mouseClick(pager->currentPageButton(), Qt::LeftButton);
        if (pager->previousPageButton()->isVisible())
            QTest::mouseClick(pager->previousPageButton(), Qt::LeftButton);
        if (pager->nextPageButton()->isVisible())
            QTest::mouseClick(pager->nextPageButton(), Qt::LeftButton);
        // The expected pages follow the order of the clicks: left arrow, right arrow, current,
        // previous, next. Page 2 of 4 gives 1, 3, 2, 1, 3; page 1 of 2 gives 2, 1, 2, as the left
        // arrow is disabled and there is no previous button.
        QList<int> expected;
        if (page > 1)
            expected << page - 1;
        if (page < pages)
            expected << page + 1;
        // The button of the current page asks for its page too, which amounts to loading it again.
        expected << page;
        if (page > 1)
            expected << page - 1;
        if (page < pages)
            expected << page + 1;
        QCOMPARE(asked, expected);
        // The bar keeps showing its page until the owner gives it another.
        QCOMPARE(pager->currentPage(), page);
        // Changing the page is up to the owner: it loads the rows and then tells the pager. Going
        // to page 1 has to update both the button and the arrow.
        pager->setPaging(total, size, 1, size);
        QVERIFY(!pager->isLeftArrowEnabled());
        QCOMPARE(pager->currentPageButton()->text(), QStringLiteral("1"));
    }

    // Picks another page size from the drop-down, as a user would, and then plays the owner's part
    // by giving the pager the new paging.
    void pageSizes()
    {
        QStringList asked;
        auto *pager = new GridPagination({.pageClickEvent = [](int) {},
                                          .rowsPerPageClickEvent = [&](const QString &s) { asked << s; },
                                          .totalRecords = 130, .rowsPerPage = 50, .pageNo = 1,
                                          .selectedRowsPerPage = 50});
        GridHost host(pager);
        TulvoDropDownSelection *drop = pager->dropDown();
        QCOMPARE(drop->textBox()->text(), QStringLiteral("50"));
        QStringList items;
        for (const QVariant &v : drop->allItems())
            items << v.toString();
        QCOMPARE(items, (QStringList{"25", "50", "75", "100"}));
        QTest::mouseClick(drop->textBox()->lineEdit(), Qt::LeftButton);
        QVERIFY(drop->isListOpen());
        QListWidget *list = drop->overlay()->list();
        // A press alone has to be enough, as the next line already expects the choice. The press
        // goes to the viewport because the item rectangles are in its coordinates.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->findItems("100", Qt::MatchExactly).first()).center());
        QCOMPARE(asked, QStringList{"100"});
        // The pager takes over the chosen size at once, before the owner answers.
        QCOMPARE(pager->pageSize(), 100);
        // The owner reloads page 1 of the new size.
        pager->setPaging(130, 100, 1, 100);
        // 130 records make 3 pages of 50 but only 2 of 100.
        QCOMPARE(pager->pageCount(), 2);
        // The text is polled, since the drop-down may update it a little later than the call
        // returns.
        QTRY_COMPARE(drop->textBox()->text(), QStringLiteral("100"));
    }

    void rowsPerPageLabelAndSizes_data()
    {
        // The window width picks the layout. The label is hidden only in the middle range, at 1000
        // pixels, and the larger buttons and arrows come only with the desktop width.
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("label");
        QTest::addColumn<QSize>("button");
        QTest::addColumn<int>("arrow");
        QTest::newRow("mobile") << 700 << true << QSize(25, 30) << 14;
        QTest::newRow("tablet") << 1000 << false << QSize(25, 30) << 14;
        QTest::newRow("desktop") << 1600 << true << QSize(35, 35) << 16;
    }

    // Page 2 of 3 (60 records at 25 a page) is used so that the bar is complete, with both
    // neighbours and both arrows enabled.
    void rowsPerPageLabelAndSizes()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, label);
        QFETCH(QSize, button);
        QFETCH(int, arrow);
        auto *pager = new GridPagination({.pageClickEvent = [](int) {}, .rowsPerPageClickEvent = [](const QString &) {},
                                          .totalRecords = 60, .rowsPerPage = 25, .pageNo = 2,
                                          .selectedRowsPerPage = 25});
        // The pager follows the width of its window, so the host gets the width under test.
        GridHost host(pager, windowWidth);
        QCOMPARE(pager->rowsPerPageLabel()->isVisible(), label);
        QVERIFY(pager->dropDown()->isVisible());
        QVERIFY(pager->pageBar()->isVisible());
        QCOMPARE(pager->currentPageButton()->size(), button);
        QCOMPARE(pager->leftArrow()->size(), QSize(arrow, arrow));
        QCOMPARE(pager->leftArrow()->codePoint(), 59781);
        QCOMPARE(pager->rightArrow()->codePoint(), 59782);
        QCOMPARE(pager->leftArrow()->color(), QColor::fromRgb(0xFF555555));
    }
};

// The class is declared in a source file and not in a header, so the output of moc has to be
// included below it; without that, the code behind Q_OBJECT would be missing at link time.
TULVO_TEST_MAIN(tst_DalmiDataGrid)
#include "tst_DalmiDataGrid.moc"
