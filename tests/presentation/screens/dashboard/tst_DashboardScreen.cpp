// The dashboard of a logged-in user against the stand-in server with its demo
// logbooks and a real local database: the list requests, paging, search,
// status filter and sort, the online/offline switch, the row actions and the
// hand-over to the qualification progress.

#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/dialogs/TulvoSyncingPopup.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/datatable/DalmiDataGridModel.h"
#include "presentation/form-controls/datatable/GridPagination.h"
#include "presentation/form-controls/navbar/MenuDrawer.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoLoader.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/dashboard/DashboardRowActions.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/screens/dashboard/LogbookEmailDialog.h"
#include "presentation/screens/dashboard/OnlineOfflineToggle.h"
#include "presentation/screens/dashboard/ResetLogbookDialog.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "presentation/session/UserTokenTimer.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TrLabel.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/components/InternetCheck.h"
#include "servicelayer/components/ExportToExcel.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/SampleRecords.h"
#include "servicelayer/data/TulvoFileService.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include "presentation/form-controls/TulvoSearchBox.h"
#include "support/AwaitTask.h"
#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

// Wraps a ready value in a task, so that a plain bool can stand where the internet checker has to
// be awaited. The parameter is taken by value and lives in the coroutine's frame, so the result is
// the value at the moment of the call, even if `_internet` changes afterwards.
QCoro::Task<bool> answer(bool value)
{
    co_return value;
}

// Compact text of a whole body. Comparing texts instead of single fields also pins the order of
// the keys and the type of the values: 25 and "25" differ here.
QString dumped(const Json &j)
{
    return QString::fromStdString(j.dump());
}

} // namespace

// One program and one server serve the whole class, because starting and logging in happen once in
// initTestCase(). Qt Test runs the slots in the order they are declared, and logbooks kept offline
// by one slot remain stored for the later ones unless a slot deletes them. Slots that need an
// exact offline list therefore depend on their place or empty the tables first. What init() resets
// is the stored mode and language, the internet flag, the opened paths and the alerts.
class TestDashboardScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramUnderTest> _program;
    // Downloads and exports are directed here by the override set in initTestCase(), so the slots
    // can name the expected files in full and the user's own folder stays untouched.
    QTemporaryDir _documents;
    // Paths passed to the desktop opener, in call order. init() empties the list, so a slot may
    // compare it with exactly the files it caused to open.
    QStringList _opened;
    // The answer of the replaced internet check. The checker reads it anew on each call, so a slot
    // can cut and restore the connection between two clicks.
    bool _internet = true;

    // Borrowed from the running program, like the server below: usable from the start in
    // initTestCase() until cleanupTestCase() resets `_program`.
    LayoutProvider *layout() const { return _program->root()->layoutProvider(); }
    StandinServer &server() { return _program->server(); }

    // The dashboard now in the outlet, or null while there is no home screen or another screen is
    // shown. It is looked up on each call, because replacing the route puts a new object there.
    DashboardScreen *screen() const
    {
        HomeScreen *home = _program->home();
        return home ? qobject_cast<DashboardScreen *>(home->outlet()->currentWidget()) : nullptr;
    }
    // Null has two causes: no dashboard is shown, or the dashboard's load failed. In the second
    // case isLoaded() is still true, which rowsWithoutTheirFieldsFailTheLoad() relies on.
    DashboardWidget *body() const { return screen() ? screen()->listBody() : nullptr; }

    // A new dashboard, as the menu opens it; its list body once loaded.
    DashboardWidget *freshDashboard()
    {
        // The old dashboard is loaded too, so without this comparison the wait below could end at
        // once on the screen being replaced. A QPointer turns null when its object is destroyed; a
        // raw address could be reused by the new screen and look like the old one.
        QPointer<DashboardScreen> old = screen();
        _program->home()->replaceChild(DashboardRoute());
        (void)TestWait::waitFor([&] { return screen() && screen() != old && screen()->isLoaded(); }, waitMs);
        // The result of the wait is dropped, so after a timeout or a failed load this may be null.
        // Callers check the pointer, or something that cannot hold without it, before going on.
        return body();
    }

    // The latest body sent to the list address, or a null Json if there was none. The Excel export
    // posts to the same address, so after an export this would be the export's body. Call it after
    // handle() has returned, when the request has surely gone out.
    Json lastListRequest()
    {
        const Json bodies = server().received(QStringLiteral("api/v1/Dashboard"));
        return bodies.empty() ? Json() : bodies.back();
    }

    // The first visible confirmation dialog under the main window. Hidden ones are passed over,
    // since a dialog can remain a child of the window after it was closed.
    ConfirmationDialog *alert() const
    {
        for (auto *dialog : _program->root()->window()->findChildren<ConfirmationDialog *>())
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }
    // Empty both without an alert and without the label, so QTRY_COMPARE can poll it until the
    // message appears instead of failing on a null pointer.
    QString alertText() const
    {
        auto *text = alert() ? alert()->findChild<QLabel *>(QStringLiteral("popupText")) : nullptr;
        return text ? text->text() : QString();
    }
    // Deletes at once rather than with deleteLater(), so the next alertText() cannot read an old
    // message. findChildren() returns a separate list, which makes deleting inside the loop
    // harmless to the iteration.
    void closeAlerts()
    {
        for (auto *dialog : _program->root()->window()->findChildren<ConfirmationDialog *>())
            delete dialog;
    }

    // Runs the action and waits until the list body's handler of that name has ended.
    bool handle(DashboardWidget *widget, const QString &name, const std::function<void()> &action)
    {
        // The spy has to exist before the action runs: a handler that finishes inside the call
        // would otherwise emit its signal unheard, and the wait would run into its timeout.
        QSignalSpy handled(widget, &DashboardWidget::handled);
        action();
        // One signal reports the end of different handlers, with the handler's name as first
        // argument, so the name decides and other handlers ending meanwhile are ignored. The
        // events keep running during the wait; false means that the time ran out. The name must
        // match exactly, as a misspelt one looks like a handler that never ended.
        return TestWait::waitFor([&] {
            for (const QList<QVariant> &call : handled)
                if (call.value(0).toString() == name)
                    return true;
            return false;
        }, waitMs);
    }

    // The identifiers in the order of the rows, so a comparison checks the sorting as well. A row
    // without an identifier shows up as "0" and makes the comparison fail instead of reading an
    // empty optional.
    QStringList rowIDs(DashboardWidget *widget) const
    {
        QStringList ids;
        for (const FilteredList &row : widget->rows())
            ids << QString::number(row.logBookID.value_or(0));
        return ids;
    }

    // A logbook kept offline; its progress record with the given tulvoStatus.
    void keepOffline(qint64 id, std::optional<qint64> tulvoStatus)
    {
        // The progress record is the one a newly kept logbook starts with, and the given status
        // then replaces its own. In the offline list a status of 1 or none reads as "In-Progress"
        // and 3 as "Completed".
        const LogBookDetails logBook = storetest::sampleLogBook(id);
        LogBookStatusDetails status = LogBookData::firstProgressRecord(logBook, QStringLiteral("en"));
        status.tulvoStatus = tulvoStatus;
        // Waits for the insert to end, so a dashboard opened right after this call finds the
        // logbook in the store.
        awaitTask(LogBookData().insertLogBookData(logBook, status));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_documents.isValid());
        _program = std::make_unique<ProgramUnderTest>();
        QVERIFY(_program->start());
        // The demo logbooks must be in place before the login, because the login brings up the
        // dashboard and with it the first list request, whose body and rows the first slot checks.
        QVERIFY(server().control({{"reset", true}, {"demo", true}}));
        QVERIFY(_program->logIn());
        QTRY_VERIFY_WITH_TIMEOUT(body(), waitMs);
        TulvoFileService::setDownloadDirectoryOverride(_documents.path());
        // Notes the path and reports success, so the program goes on as if the file had been
        // opened while no viewer is started on the machine running the tests.
        DesktopOpener::setOpener([this](const QString &path) {
            _opened << path;
            return true;
        });
        // The lambda captures this object, not the flag's present value, which is what lets a slot
        // change `_internet` midway. cleanupTestCase() has to take it out again.
        setInternetChecker([this] { return answer(_internet); });
    }
    // Qt Test calls this before each slot and also before each data row of a slot, so the rows of
    // one table do not inherit a mode or an alert from each other.
    void init()
    {
        // Every slot starts online, whatever an earlier one left stored.
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        // Opening a logbook switches the program to the logbook's language, and the slots compare
        // texts in English.
        ProgramUnderTest::store(QStringLiteral("language"), QStringLiteral("en"));
        _internet = true;
        _opened.clear();
        closeAlerts();
    }
    // The two hooks that capture this object are taken out first, then the token timer is stopped,
    // and the program goes last. The explicit reset matters for the order: members are destroyed
    // in reverse order of declaration, so otherwise the temporary folder would vanish while the
    // program still ran.
    void cleanupTestCase()
    {
        setInternetChecker([] { return InternetCheck::internetChecker(); });
        DesktopOpener::setOpener({});
        TulvoFileService::setDownloadDirectoryOverride({});
        UserTokenTimer::stopCurrent();
        _program.reset();
    }

    // The first load after the login: page 1 of 25 with the first body.
    void theFirstLoadShowsTheFirstPage()
    {
        // Uses front() and the dashboard that the login opened, not freshDashboard(): a new
        // dashboard would replace the very screen whose first load is checked. For the same reason
        // this slot has to stay ahead of the others.
        const Json first = server().received(QStringLiteral("api/v1/Dashboard")).front();
        // The page size goes out as the number 25 here, while the reloads in the next slot send it
        // as text. The comparison of whole texts keeps the two forms apart.
        QCOMPARE(dumped(first),
                 QStringLiteral(R"({"logBooks":{"companyName":"","logBookNumber":"","manufacturer":"",)"
                                R"("equipmentType":"","executedBy":"","logBookStaus":""},"sortParam":"","sortOrder":"",)"
                                R"("noOfItems":25,"pageNo":1,"isExport":false,"userID":"1"})"));
        QCOMPARE(screen()->objectName(), QStringLiteral("DashboardRoute"));
        QCOMPARE(body()->rows().size(), size_t(25));
        // 72 logbooks at 25 a page make three pages of 25, 25 and 22. Later slots ask for pages 2
        // and 3 and depend on this demo set.
        QCOMPARE(body()->totalRecords(), qint64(72));
        QVERIFY(!body()->isOffline());
        QCOMPARE(body()->title()->text(), qtTrId("LBLDashboardOnline"));
        QVERIFY(body()->createButton());
        QVERIFY(body()->optionBar());
        QCOMPARE(body()->toggle()->selected(), OnlineOfflineToggle::online);
    }

    // Reloads send the status as "logBookStatus" and the page size as text;
    // a sort keeps the page and its order stays in every later body.
    void reloadsAndSortsSendTheirOwnBody()
    {
        DashboardWidget *widget = freshDashboard();
        QVERIFY(widget);
        // Leaves page 1 first, so that the sorts below can show that they keep the page: on page 1
        // a sort that went back to the start would look the same.
        QVERIFY(handle(widget, "_paginationclick", [&] { widget->_paginationclick(2); }));
        QCOMPARE(dumped(lastListRequest()),
                 QStringLiteral(R"({"logBooks":{"companyName":"","logBookNumber":"","manufacturer":"",)"
                                R"("equipmentType":"","executedBy":"","logBookStatus":""},"sortParam":"","sortOrder":"",)"
                                R"("noOfItems":"25","pageNo":2,"isExport":false,"userID":"1"})"));
        QCOMPARE(widget->pageNumber(), qint64(2));

        // The event's column number is one higher than the widget's own: 7 comes in,
        // activeSortColumn() reports 6, and the request names "logBookStatus".
        QVERIFY(handle(widget, "_sortClickEvent", [&] { widget->_sortClickEvent(7, true); }));
        Json sorted = lastListRequest();
        QCOMPARE(sorted["sortParam"], "logBookStatus");
        QCOMPARE(sorted["sortOrder"], "asc");
        QCOMPARE(sorted["pageNo"], 2);
        QCOMPARE(widget->activeSortColumn(), 6);
        QVERIFY(!widget->isDescending());

        QVERIFY(handle(widget, "_sortClickEvent", [&] { widget->_sortClickEvent(7, false); }));
        sorted = lastListRequest();
        QCOMPARE(dumped(sorted),
                 QStringLiteral(R"({"logBooks":{"companyName":"","logBookNumber":"","manufacturer":"",)"
                                R"("equipmentType":"","executedBy":"","logBookStatus":""},"sortParam":"logBookStatus",)"
                                R"("sortOrder":"desc","noOfItems":"25","pageNo":2,"isExport":false,"userID":"1"})"));
        // Neighbouring rows are compared with >=, because many rows share a status and equal
        // neighbours are in order. The statuses are dereferenced without a check, so this expects
        // the demo rows to carry one.
        QVERIFY(widget->isDescending());
        // The server's page comes sorted by status, descending.
        for (size_t i = 1; i < widget->rows().size(); ++i)
            QVERIFY(*widget->rows()[i - 1].logBookStatus >= *widget->rows()[i].logBookStatus);

        // Paging after a sort must send the sort again, since the server sorts the list and would
        // otherwise return page 1 of another order.
        QVERIFY(handle(widget, "_paginationclick", [&] { widget->_paginationclick(1); }));
        QCOMPARE(lastListRequest()["sortOrder"], "desc");
        QCOMPARE(lastListRequest()["sortParam"], "logBookStatus");
    }

    // A search, a status or a page size goes back to page 1.
    // A reload takes the user and the token from memory (no secure-store job)
    // and refreshes the grid and the pager: the option bar and the body stay.
    void reloadsRefreshTheGridFromMemory()
    {
        DashboardWidget *widget = freshDashboard();
        QVERIFY(widget);
        // Remembers the three widgets through QPointers. Had a reload built one of them again, the
        // old one would be destroyed and its pointer null, so the comparisons at the end would
        // fail even if the new widget got the same address.
        const QPointer<QWidget> optionBar = widget->optionBar();
        const QPointer<QWidget> grid = widget->grid();
        const QPointer<QWidget> pager = widget->pager();
        QVERIFY(optionBar && grid && pager);
        // Counted after the dashboard has opened, because the opening itself may use the secure
        // store. What is measured is the three reloads that follow: a page, a sort and a search.
        const TulvoLocalStorage::JobCounts before = TulvoLocalStorage::jobCounts();
        QVERIFY(handle(widget, "_paginationclick", [&] { widget->_paginationclick(2); }));
        QCOMPARE(qobject_cast<GridPagination *>(widget->pager())->currentPage(), 2);
        QVERIFY(handle(widget, "_sortClickEvent", [&] { widget->_sortClickEvent(2, true); }));
        QVERIFY(handle(widget, "_searchClickEvent", [&] { widget->_searchClickEvent(QStringLiteral("LB")); }));
        const TulvoLocalStorage::JobCounts after = TulvoLocalStorage::jobCounts();
        // Equal counts mean that none of the three reloads read or wrote the store. The stored
        // user identifier is fetched below, after the second count was taken, so the test's own
        // access cannot disturb the result.
        QCOMPARE(after.reads, before.reads);
        QCOMPARE(after.writes, before.writes);
        QCOMPARE(QString::fromStdString(lastListRequest()["userID"].get<std::string>()),
                 ProgramUnderTest::stored("appUserId").value_or(QString()));
        QCOMPARE(widget->optionBar(), optionBar.data());
        QCOMPARE(widget->grid(), grid.data());
        QCOMPARE(widget->pager(), pager.data());
        auto *table = qobject_cast<DalmiDataGrid *>(widget->grid());
        // The grid object is the same as before, so its model has to have been refilled: the
        // number of model rows must match the rows of the latest answer.
        QCOMPARE(table->model()->rowCount(), int(widget->rows().size()));
        QVERIFY(table->params().columnConfigs.size() > 0);
    }

    // Through the search box: a search typed on page 2 asks for page 1 of its
    // results; the clear icon empties the box and lists everything from page 1.
    void theSearchBoxStartsAtPageOneAndClearsItsText()
    {
        // A desktop window: the box stands in the option bar.
        QWidget *window = _program->root()->window();
        const QSize before = window->size();
        window->resize(1400, 800);
        // A failed QVERIFY or QCOMPARE returns from the slot at once. The guard puts the window's
        // size back on that way out too, so later slots do not start with this one's width.
        const auto restore = qScopeGuard([window, before] { window->resize(before); });
        DashboardWidget *widget = freshDashboard();
        QVERIFY(widget && widget->searchBox());
        // Starts from page 2, so that the search's return to page 1 can be seen both in the
        // request and in the pager.
        QVERIFY(handle(widget, "_paginationclick", [&] { widget->_paginationclick(2); }));
        QCOMPARE(lastListRequest()["pageNo"], 2);
        TulvoSearchBox *box = widget->searchBox();
        // Goes through the line edit with key events, as a user would, and the search button sends
        // the request. This covers the wiring of the box, which a direct call of
        // _searchClickEvent() would skip.
        QTest::keyClicks(box->textBox()->lineEdit(), QStringLiteral("Bluebell"));
        QVERIFY(handle(widget, "_searchClickEvent",
                       [&] { QTest::mouseClick(box->searchButton(), Qt::LeftButton); }));
        QCOMPARE(lastListRequest()["pageNo"], 1);
        QCOMPARE(lastListRequest()["logBooks"]["companyName"], "Bluebell");
        QCOMPARE(qobject_cast<GridPagination *>(widget->pager())->currentPage(), 1);

        // Asks for page 2 once more. The search has just gone back to page 1, so without this step
        // the clear icon's own return to page 1 would prove nothing.
        QVERIFY(handle(widget, "_paginationclick", [&] { widget->_paginationclick(2); }));
        box = widget->searchBox();
        // isHidden() tells whether the icon itself was hidden, whatever the state of its parents.
        // With text in the box the icon has to be there, and clicking it runs the same handler as
        // a search.
        QVERIFY(box && !box->textBox()->suffixButton()->isHidden());
        QVERIFY(handle(widget, "_searchClickEvent",
                       [&] { QTest::mouseClick(box->textBox()->suffixButton(), Qt::LeftButton); }));
        QCOMPARE(lastListRequest()["pageNo"], 1);
        QVERIFY(lastListRequest()["logBooks"]["companyName"] != Json("Bluebell"));
        QCOMPARE(widget->searchText(), QString());
        QCOMPARE(widget->searchBox()->textBox()->text(), QString());
    }

    // One dashboard goes through paging, search, status filter, cleared search and page size. The
    // steps build on each other: the status is chosen with the search still set, and the search is
    // cleared with the status still set.
    void searchStatusAndPageSize()
    {
        DashboardWidget *widget = freshDashboard();
        // Page 3 is the last page of the 72 demo logbooks. Starting there makes the search's
        // return to page 1 visible.
        QVERIFY(handle(widget, "_paginationclick", [&] { widget->_paginationclick(3); }));
        QCOMPARE(lastListRequest()["pageNo"], 3);
        // A new search lists its results from their first page.
        QVERIFY(handle(widget, "_searchClickEvent", [&] { widget->_searchClickEvent(QStringLiteral("Bluebell")); }));
        Json request = lastListRequest();
        QCOMPARE(request["pageNo"], 1);
        QCOMPARE(widget->pageNumber(), qint64(1));
        // The one search text is sent in five fields. The status has a field of its own and is not
        // touched by the search.
        for (const char *key : {"companyName", "logBookNumber", "manufacturer", "equipmentType", "executedBy"})
            QCOMPARE(request["logBooks"][key], "Bluebell");
        QCOMPARE(widget->searchText(), QStringLiteral("Bluebell"));

        QVERIFY(handle(widget, "_onRadioButtonClick", [&] { widget->_onRadioButtonClick(QStringLiteral("Completed"), DashboardWidget::statusCompleted); }));
        request = lastListRequest();
        QCOMPARE(request["pageNo"], 1);
        QCOMPARE(request["logBooks"]["logBookStatus"], "Completed");
        QCOMPARE(widget->statusChoice(), DashboardWidget::statusCompleted);
        QVERIFY(widget->statusRadio(DashboardWidget::statusCompleted)->isChecked());

        // Emptying the search keeps the chosen status, so the rows that come back must still be
        // completed ones.
        QVERIFY(handle(widget, "_searchClickEvent", [&] { widget->_searchClickEvent(QString()); }));
        // Guards the loop below, which would pass on an empty list without checking a single row.
        QVERIFY(!widget->rows().empty());
        for (const FilteredList &row : widget->rows())
            QCOMPARE(*row.logBookStatus, QStringLiteral("Completed"));

        QVERIFY(handle(widget, "_paginationdropdownclick", [&] { widget->_paginationdropdownclick(QStringLiteral("50")); }));
        QCOMPARE(lastListRequest()["noOfItems"], "50");
        QCOMPARE(widget->pageNumber(), qint64(1));

        // A failed size change puts the old size and page back.
        QVERIFY(handle(widget, "_paginationclick", [&] { widget->_paginationclick(2); }));
        // The fault answers one list request and is then used up, so it has to be set right before
        // the reload meant to fail. Page 2 and size 50 were reached beforehand, so falling back to
        // them differs from the starting values of page 1 and size 25.
        QVERIFY(server().control({{"fault", {{"path", "api/v1/Dashboard"}, {"status", 500}, {"body", "{}"}}}}));
        QVERIFY(handle(widget, "_paginationdropdownclick", [&] { widget->_paginationdropdownclick(QStringLiteral("100")); }));
        QCOMPARE(widget->pageSize(), QStringLiteral("50"));
        QCOMPARE(widget->pageNumber(), qint64(2));
        // The loader belongs to the window and not to this dashboard. Waiting for it keeps the end
        // of this reload from reaching into the next slot.
        QTRY_VERIFY(!layout()->showLoader());
    }

    // A list answer with a row the list cannot act on (no logbook identifier,
    // a flag left empty) is a failed load, never a page of rows whose view
    // opens nothing: the first load shows the error box with the internal
    // error's message; a reload keeps the page shown and says so too.
    void rowsWithoutTheirFieldsFailTheLoad_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("a row of nulls")
            << QByteArray(R"({"companyName":null,"logBookID":null,"logBookNumber":null,"logBookVersion":null,)"
                          R"("manufacturer":null,"equipmentType":null,"executedBy":null,"executedDate":null,)"
                          R"("createdBy":null,"createdOn":null,"logBookStatus":null,)"
                          R"("isMaintenanceReminderAvailable":null,"language":null,"qualificationStatus":null,)"
                          R"("logBookStartOff":null,"isSampleLogBook":null})");
        QTest::newRow("an empty row") << QByteArray("{}");
        QTest::newRow("no identifier")
            << QByteArray(R"({"logBookNumber":"LB-1","isMaintenanceReminderAvailable":false,"isSampleLogBook":false})");
        QTest::newRow("no sample flag")
            << QByteArray(R"({"logBookID":5,"logBookNumber":"LB-5","isMaintenanceReminderAvailable":false})");
        QTest::newRow("no maintenance flag")
            << QByteArray(R"({"logBookID":5,"logBookNumber":"LB-5","isSampleLogBook":false,)"
                          R"("isMaintenanceReminderAvailable":null})");
    }
    // Runs the same broken page through both ways of loading: first as a new dashboard's first
    // load, which leaves no list body, then as a reload of a good page, which leaves the shown
    // rows as they were.
    void rowsWithoutTheirFieldsFailTheLoad()
    {
        QFETCH(QByteArray, row);
        // A complete row stands before the broken one. If the dashboard dropped bad rows one by
        // one, this row would still be listed; the slot expects the whole page to be refused.
        const QByteArray good = R"({"logBookID":7,"logBookNumber":"LB-00007","logBookStatus":"In-Progress",)"
                                R"("isMaintenanceReminderAvailable":false,"language":"en","isSampleLogBook":false})";
        // Everything around the rows is a normal success: status 200, no error, and a total of 2
        // that matches the two rows. The row under test is thus the sole reason for the failure.
        const QByteArray page = R"({"version":"1.0","responseCode":10000,"error":null,"data":{"filteredList":[)" + good
            + "," + row + R"(],"totalRecords":2}})";
        // Called twice, because the server uses a scripted answer for one request. That is also
        // why the good dashboard opened between the two calls gets the demo list again.
        const auto scriptPage = [&] {
            return server().control(
                {{"fault", {{"path", "api/v1/Dashboard"}, {"status", 200}, {"body", page.toStdString()}}}});
        };
        const QString internalError = qtTrId("LBLSystemInternalError");

        QVERIFY(scriptPage());
        // Repeats the steps of freshDashboard() by hand, because here the wait itself has to be
        // checked: loaded and without a body is the expected outcome, and a timeout must not pass
        // for it.
        QPointer<DashboardScreen> old = screen();
        _program->home()->replaceChild(DashboardRoute());
        QTRY_VERIFY_WITH_TIMEOUT(screen() && screen() != old && screen()->isLoaded(), waitMs);
        QVERIFY(!body());
        QVERIFY(screen()->findChild<TulvoErrorContainer *>());
        QTRY_VERIFY(SnackBar::current(_program->root()));
        QCOMPARE(SnackBar::current(_program->root())->text(), internalError);
        QTRY_VERIFY(!layout()->showLoader());

        // A good first page, then a reload that brings the broken row.
        DashboardWidget *widget = freshDashboard();
        QVERIFY(widget);
        const QStringList shown = rowIDs(widget);
        QCOMPARE(shown.size(), 25);
        // The first load's message may still be showing with the same text. Deleting it makes sure
        // that the message found below comes from the reload.
        delete SnackBar::current(_program->root());
        QVERIFY(scriptPage());
        QVERIFY(handle(widget, "_paginationclick", [&] { widget->_paginationclick(2); }));
        QCOMPARE(rowIDs(widget), shown);
        // Page 2 was asked for and failed, so the page number has to return to 1 along with the
        // rows that stayed. Otherwise the pager and the grid would disagree.
        QCOMPARE(widget->pageNumber(), qint64(1));
        QVERIFY(widget->grid());
        QTRY_VERIFY(SnackBar::current(_program->root()));
        QCOMPARE(SnackBar::current(_program->root())->text(), internalError);
        QTRY_VERIFY(!layout()->showLoader());
    }

    // The column stays beside another screen after a logbook was opened; the
    // dashboard hides it again.
    // The status filter's labels follow a change of language, as the rest
    // of the bar does, without the bar being built again.
    void theStatusFilterFollowsALanguageChange()
    {
        DashboardWidget *widget = freshDashboard();
        // The two buttons are fetched once, before the language changes. The later checks read the
        // same objects, so new texts can only come from relabelling them.
        QRadioButton *all = widget->statusRadio(DashboardWidget::statusAll);
        QRadioButton *completed = widget->statusRadio(DashboardWidget::statusCompleted);
        QVERIFY(all && completed);
        Localisation::instance().setLocale(QStringLiteral("de"));
        QTRY_COMPARE(all->text(), QStringLiteral("Alle"));
        QCOMPARE(completed->text(), QStringLiteral("Abgeschlossen"));
        // The same address before and after the change shows that the bar was not built again.
        QCOMPARE(widget->statusRadio(DashboardWidget::statusAll), all);
        // Later slots find widgets and messages by English texts, so the language goes back here,
        // and the wait makes sure that the labels have followed before the slot ends.
        Localisation::instance().setLocale(QStringLiteral("en"));
        QTRY_COMPARE(all->text(), QStringLiteral("All"));
        QCOMPARE(completed->text(), QStringLiteral("Completed"));
    }

    void theDashboardHidesTheProgressColumn()
    {
        // Shows the column first and waits until it is visible. Without this the check after
        // freshDashboard() would pass even if the dashboard did nothing.
        layout()->setQualificationProgress(true);
        QTRY_VERIFY(_program->home()->qualificationProgressColumn()->isVisible());
        QVERIFY(freshDashboard());
        QTRY_VERIFY(!_program->home()->qualificationProgressColumn()->isVisible());
        // The static flag is checked besides the widget, as the two are separate: a column that is
        // merely hidden while the flag stays true would not be enough.
        QVERIFY(!LayoutProvider::showQualificationProgress);
    }

    void viewingALogbookHandsOverToTheProgress()
    {
        DashboardWidget *widget = freshDashboard();
        ProgressProvider *progress = _program->root()->progressProvider();
        // The second argument arrives as isSampleLogbook(), which is why false is expected there
        // below. The call returns before the hand-over has ended, so the first check polls until
        // the progress provider holds the identifier.
        widget->_onClickViewIcon(QStringLiteral("5"), false);
        QTRY_COMPARE(progress->logBookDetails().value(QStringLiteral("logBookID")), QStringLiteral("5"));
        QCOMPARE(layout()->selectedMenu(), 2);
        QVERIFY(LayoutProvider::showQualificationProgress);
        QVERIFY(!layout()->isSampleLogbook());
        // The progress reload switches to the logbook's language: let it end
        // (the column holds the logbook's record and its language is shown)
        // before the next slot puts English back.
        QualificationProgress *column = nullptr;
        // The assignment inside the condition is repeated on each poll, because the column may be
        // created after the first look. The pointer stays usable for the checks that follow.
        QTRY_VERIFY((column = _program->home()->qualificationProgress()) != nullptr);
        // The language is an optional and is dereferenced on the next line, so its presence has to
        // be waited for first.
        QTRY_VERIFY(column->statusRecord().language.has_value());
        QTRY_COMPARE(Localisation::instance().currentLocale(), *column->statusRecord().language);
        QTRY_VERIFY(!layout()->showLoader());
    }

    // A logbook opened and left through the menu: the dashboard built again
    // draws its title and switch at the size they had before.
    void theTitleKeepsItsSizeAfterALogbookWasOpened()
    {
        DashboardWidget *widget = freshDashboard();
        QVERIFY(widget && widget->title() && widget->toggle());
        QTRY_VERIFY(widget->title()->isVisible());
        // Measured after the title is visible, when the first layout has run. Sizes taken earlier
        // could be ones that no user sees.
        const qreal titleSize = widget->title()->font().pointSizeF();
        const QSize toggleSize = widget->toggle()->size();
        widget->_onClickViewIcon(QStringLiteral("5"), false);
        QTRY_COMPARE(_program->root()->progressProvider()->logBookDetails().value(QStringLiteral("logBookID")),
                     QStringLiteral("5"));
        QTRY_VERIFY(!layout()->showLoader());
        // Returns through the menu instead of replaceChild(), since the way a user leaves a
        // logbook is what this slot is about. freshDashboard() would take the other way.
        _program->home()->menuDrawer()->_onMenuTap(NavigationModel::Dashboard);
        // The order of the conditions matters: each pointer is checked before it is used, because
        // the screen, its body and its title appear one after another.
        QTRY_VERIFY_WITH_TIMEOUT(screen() && screen()->isLoaded() && body() && body()->title()
                                     && body()->title()->isVisible(),
                                 waitMs);
        QCOMPARE(body()->title()->font().pointSizeF(), titleSize);
        QTRY_COMPARE(body()->toggle()->size(), toggleSize);
        QTRY_VERIFY(!layout()->showLoader());
    }

    // The report is saved under the version, or the number without one.
    void aCompletedLogbooksReportIsDownloadedAndOpened()
    {
        DashboardWidget *widget = freshDashboard();
        // The arguments are the identifier, the number and the version. With "LB-00001_V1" as
        // version the file becomes LB-00001_V1.pdf; the second call passes an empty version and
        // gets LB-00057.pdf from the number.
        QVERIFY(handle(widget, "_onPDFICONClick", [&] { widget->rowActions()->_onPDFICONClick(QStringLiteral("1"), QStringLiteral("LB-00001"), QStringLiteral("LB-00001_V1")); }));
        const QString versioned = QDir(_documents.path()).filePath(QStringLiteral("LB-00001_V1.pdf"));
        QCOMPARE(_opened, QStringList{versioned});
        QFile pdf(versioned);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file begins with these characters. The check tells the report itself from an error
        // answer that was saved under the right name.
        QVERIFY(pdf.readAll().startsWith("%PDF"));

        QVERIFY(handle(widget, "_onPDFICONClick", [&] { widget->rowActions()->_onPDFICONClick(QStringLiteral("57"), QStringLiteral("LB-00057"), QString()); }));
        QCOMPARE(_opened.last(), QDir(_documents.path()).filePath(QStringLiteral("LB-00057.pdf")));
        QTRY_VERIFY(!layout()->showLoader());
    }

    // Sends the report once with a typed address and once with an emptied field. The two runs
    // differ in whether a request goes out and in the message shown, while the dialog closes in
    // both.
    void theReportGoesOutByEMail()
    {
        DashboardWidget *widget = freshDashboard();
        QVERIFY(handle(widget, "_onClickEmailIcon", [&] { widget->rowActions()->_onClickEmailIcon(QStringLiteral("1")); }));
        // The dialog is destroyed after Done, and the QPointer then turns null, which is how the
        // test notices the closing without touching a dead object.
        QPointer<LogbookEmailDialog> dialog = widget->rowActions()->emailDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->address(), QStringLiteral("qa@northwind-labs.invalid"));

        // Two addresses travel as one path segment (percent-encoded on the
        // wire, ";" and "@" included), the text as typed.
        QLineEdit *field = dialog->addressField()->lineEdit();
        // The field opens with an address already in it. Selecting it first lets the typed text
        // replace that address instead of being added to it.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("a@lab.invalid;b@lab.invalid"));
        QVERIFY(handle(widget, "_sendEmail", [&] { QTest::mouseClick(dialog->frame()->doneButton()->textButton(), Qt::LeftButton); }));
        QTRY_VERIFY(!dialog);
        const Json last = server().lastRequest();
        // The encoding is checked on the raw path: "@" becomes %40 and ";" becomes %3B. Decoding
        // it must then give back exactly what was typed, which rules out double encoding.
        QCOMPARE(QString::fromStdString(last["path"].get<std::string>()),
                 QStringLiteral("api/v1/EmailLogBookPDF/1/a%40lab.invalid%3Bb%40lab.invalid/en"));
        QCOMPARE(QUrl::fromPercentEncoding(QByteArray::fromStdString(last["path"].get<std::string>())),
                 QStringLiteral("api/v1/EmailLogBookPDF/1/a@lab.invalid;b@lab.invalid/en"));
        QVERIFY(SnackBar::current(widget));
        QCOMPARE(SnackBar::current(widget)->text(), qtTrId("dashboard.LBLEmailsuccess"));

        // The address survives the dialog; cleared, Done sends nothing.
        QVERIFY(handle(widget, "_onClickEmailIcon", [&] { widget->rowActions()->_onClickEmailIcon(QStringLiteral("1")); }));
        dialog = widget->rowActions()->emailDialog();
        QTest::mouseClick(dialog->frame()->clearButton()->textButton(), Qt::LeftButton);
        QCOMPARE(dialog->address(), QString());
        // Counted after the dialog has opened, since opening it may itself ask the server. Done
        // with an empty field must leave the number as it is.
        const int requests = int(server().requests().size());
        QVERIFY(handle(widget, "_sendEmail", [&] { QTest::mouseClick(dialog->frame()->doneButton()->textButton(), Qt::LeftButton); }));
        QTRY_VERIFY(!dialog);
        QCOMPARE(int(server().requests().size()), requests);
        QVERIFY(SnackBar::current(widget));
        QCOMPARE(SnackBar::current(widget)->text(), qtTrId("dashboard.LBLEmailfailiure"));
    }

    // Offline the list comes from the local store, highest identifier first;
    // switching needs the internet in both directions.
    void theOfflineListAndTheSwitch()
    {
        // Stored in the order 7, 12, 9, which is neither rising nor falling, so the expected 12,
        // 9, 7 can only come from sorting. The three status values also cover both texts of the
        // status column.
        keepOffline(7, 1);
        keepOffline(12, std::nullopt);
        keepOffline(9, 3);
        DashboardWidget *widget = freshDashboard();

        // First try without internet: the click is handled, but the alert appears, and both the
        // widget and the stored mode stay online.
        _internet = false;
        QVERIFY(handle(widget, "toggle", [&] { QTest::mouseClick(widget->toggle()->segment(OnlineOfflineToggle::offline), Qt::LeftButton); }));
        QTRY_COMPARE(alertText(), qtTrId("LBLNointernet"));
        QVERIFY(!widget->isOffline());
        QCOMPARE(ProgramUnderTest::stored("isOffline"), std::optional<QString>("false"));
        closeAlerts();

        _internet = true;
        // The same click with internet. The widget is still used afterwards, so the switch has to
        // change the existing list body rather than replace it.
        QVERIFY(handle(widget, "toggle", [&] { QTest::mouseClick(widget->toggle()->segment(OnlineOfflineToggle::offline), Qt::LeftButton); }));
        QVERIFY(widget->isOffline());
        QCOMPARE(ProgramUnderTest::stored("isOffline"), std::optional<QString>("true"));
        QVERIFY(layout()->isOfflineMode());
        QCOMPARE(rowIDs(widget), (QStringList{"12", "9", "7"}));
        // Read in list order: 12 has no status and is in progress, 9 has status 3 and is
        // completed, 7 has status 1 and is in progress.
        QStringList statuses;
        for (const FilteredList &row : widget->rows())
            statuses << *row.logBookStatus;
        QCOMPARE(statuses, (QStringList{"In-Progress", "Completed", "In-Progress"}));
        QCOMPARE(*widget->rows()[0].executedBy, QStringLiteral("Dana Roth"));
        // keepOffline() passes "en" to the first progress record, yet the row reports "de", so
        // that argument does not decide the language shown in the list.
        QCOMPARE(*widget->rows()[0].language, QStringLiteral("de"));
        QCOMPARE(widget->title()->text(), qtTrId("LBLDashboardOffline"));
        // The option bar and the create button are absent, not merely hidden: offline their
        // getters return null. Code that uses them has to check for that.
        QVERIFY(!widget->optionBar());
        QVERIFY(!widget->createButton());
        QCOMPARE(widget->toggle()->selected(), OnlineOfflineToggle::offline);

        // A new dashboard starts offline from the stored mode.
        widget = freshDashboard();
        QVERIFY(widget->isOffline());
        // Exactly three, because no earlier slot keeps a logbook offline. A slot that stores one
        // and is placed before this one would break the count.
        QCOMPARE(widget->rows().size(), size_t(3));

        _internet = false;
        QVERIFY(handle(widget, "toggle", [&] { QTest::mouseClick(widget->toggle()->segment(OnlineOfflineToggle::online), Qt::LeftButton); }));
        QTRY_COMPARE(alertText(), qtTrId("LBLNointernet"));
        QVERIFY(widget->isOffline());
        closeAlerts();

        _internet = true;
        // Going online loads the first page from the server again: 25 rows and a request for page
        // 1.
        QVERIFY(handle(widget, "toggle", [&] { QTest::mouseClick(widget->toggle()->segment(OnlineOfflineToggle::online), Qt::LeftButton); }));
        QVERIFY(!widget->isOffline());
        QCOMPARE(ProgramUnderTest::stored("isOffline"), std::optional<QString>("false"));
        QCOMPARE(widget->rows().size(), size_t(25));
        QCOMPARE(lastListRequest()["pageNo"], 1);
        QVERIFY(!layout()->isOfflineMode());
    }

    // Delete resets the offline logbook to the start of its chain; it stays listed.
    void deleteResetsAnOfflineLogbook()
    {
        keepOffline(21, 3);
        // Fills two parts of the chain by hand, so that the reset has something to remove and the
        // NULL checks below mean something.
        DBHelper::database().execute(QStringLiteral("UPDATE TulvoLogBook SET dq = 'x', iq = 'y' WHERE logBookID = 21"));
        // Stored before the dashboard is opened, because a new dashboard takes its mode from the
        // store. The indicator is set to online on purpose: if it reads offline afterwards,
        // opening the dashboard must have changed it.
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("true"));
        layout()->setIndicatorMode(false);
        DashboardWidget *widget = freshDashboard();
        QVERIFY(widget->isOffline());
        QVERIFY(layout()->isOfflineMode()); // the status bar follows the stored mode

        // This call merely opens the question. The reset runs once the okay button is clicked,
        // which is why handle() waits for "_resetLogbook" further down and not here.
        widget->rowActions()->_onDeleteICONClick(QStringLiteral("21"));
        ResetLogbookDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = _program->root()->window()->findChild<ResetLogbookDialog *>()) && dialog->isVisible());
        QVERIFY(handle(widget, "_resetLogbook", [&] { QTest::mouseClick(dialog->okayButton()->textButton(), Qt::LeftButton); }));
        // Fetched anew, so that the checks do not depend on the list body from before the reset
        // still being the one shown.
        widget = body();
        // Reads the columns from the table itself, as the list shows a status but not whether the
        // parts are really gone.
        const SqlRows stored = DBHelper::database().query(
            QStringLiteral("SELECT dq, iq FROM TulvoLogBook WHERE logBookID = 21"));
        QCOMPARE(stored.size(), 1);
        QVERIFY(stored.first().value(QStringLiteral("dq")).isNull());
        QVERIFY(stored.first().value(QStringLiteral("iq")).isNull());
        // After the reset the progress record stands at "DQ" again and has no status, although the
        // logbook was stored with 3. The list therefore shows it as in progress.
        const LogBookStatus status = awaitTask(LogBookData().getLogBookStatus(QStringLiteral("21")));
        QCOMPARE(status.data->currentQualification.value_or(QString()), QStringLiteral("DQ"));
        QVERIFY(!status.data->tulvoStatus);
        QVERIFY(rowIDs(widget).contains(QStringLiteral("21")));
        for (const FilteredList &row : widget->rows())
            if (row.logBookID == 21)
                QCOMPARE(*row.logBookStatus, QStringLiteral("In-Progress"));
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
    }

    // Part of the chain is on the server: the reset is refused with the reason,
    // and the logbook keeps its records.
    void aPartlyUploadedLogbookIsNotReset()
    {
        keepOffline(22, 3);
        // The logbook is stored with status 3 and a filled dq, much like the one that can be
        // reset. The value must still be "x" at the end, which shows that the refusal comes before
        // anything is deleted.
        DBHelper::database().execute(QStringLiteral("UPDATE TulvoLogBook SET dq = 'x', qualificationsyncstatus = 1003 "
                                                    "WHERE logBookID = 22"));
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("true"));
        layout()->setIndicatorMode(false);
        DashboardWidget *widget = freshDashboard();

        widget->rowActions()->_onDeleteICONClick(QStringLiteral("22"));
        ResetLogbookDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = _program->root()->window()->findChild<ResetLogbookDialog *>()) && dialog->isVisible());
        // The same clicks as for a reset that succeeds. The refusal comes after okay, as a message
        // in the snack bar, and not by holding the dialog back.
        QVERIFY(handle(widget, "_resetLogbook", [&] { QTest::mouseClick(dialog->okayButton()->textButton(), Qt::LeftButton); }));
        QVERIFY(SnackBar::current(widget));
        QCOMPARE(SnackBar::current(widget)->text(), qtTrId("dashboard.LBLResetRefusedAfterUpload"));
        QCOMPARE(DBHelper::database()
                     .query(QStringLiteral("SELECT dq FROM TulvoLogBook WHERE logBookID = 22"))
                     .first()
                     .value(QStringLiteral("dq"))
                     .toString(),
                 QStringLiteral("x"));
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
    }

    // A stored logbook that cannot be read is left out of the offline list, and
    // the dashboard says how many were: on a dashboard opened offline and after
    // the switch to offline. Online, and once the row is gone, no notice shows.
    void unreadableOfflineLogbooksAreCounted()
    {
        keepOffline(41, 1);
        keepOffline(42, 3);
        keepOffline(43, 1);
        // The column is expected to hold cipher text, so plain text makes the reading of this one
        // logbook fail. Its neighbours 41 and 43 stay readable and show that a single bad row does
        // not cost the others.
        DBHelper::database().execute(QStringLiteral("UPDATE TulvoLogBook SET qualificationStatus = ? WHERE logBookID = 42"),
                                     {QStringLiteral("not cipher text")});
        const QString notice = qtTrId("dashboard.LBLUnreadableOfflineLogbooks").arg(1);

        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("true"));
        DashboardWidget *widget = freshDashboard();
        QVERIFY(widget && widget->isOffline());
        QVERIFY(rowIDs(widget).contains(QStringLiteral("43")));
        QVERIFY(!rowIDs(widget).contains(QStringLiteral("42")));
        QVERIFY(widget->offlineNotice());
        QCOMPARE(widget->offlineNotice()->text(), notice);

        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        widget = freshDashboard();
        QVERIFY(widget && !widget->isOffline());
        QVERIFY(!widget->offlineNotice());
        // Second way into offline mode: the same dashboard is switched over instead of being
        // opened offline. Both ways have to count the row left out.
        QVERIFY(handle(widget, "toggle", [&] { QTest::mouseClick(widget->toggle()->segment(OnlineOfflineToggle::offline), Qt::LeftButton); }));
        widget = body();
        QVERIFY(widget->isOffline());
        QVERIFY(widget->offlineNotice());
        QCOMPARE(widget->offlineNotice()->text(), notice);

        // Removes the unreadable logbook and opens a new dashboard, which reads the store again.
        // The notice has to go with its cause.
        awaitTask(DBHelper::deleteLogbook(QStringLiteral("42")));
        widget = freshDashboard();
        QVERIFY(widget && widget->isOffline());
        QVERIFY(!widget->offlineNotice());
        // The remaining two are deleted as well, so that this slot leaves nothing behind in the
        // offline list.
        for (const char *id : {"41", "43"})
            awaitTask(DBHelper::deleteLogbook(QString::fromLatin1(id)));
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        layout()->setIndicatorMode(false);
    }

    // The offline list decodes the rows on screen and a page beyond: an
    // unreadable row further down is found, left out and counted when the
    // list is scrolled to it; the rows are then the same as a full reading's.
    void anUnreadableRowFurtherDownIsCountedWhenScrolledTo()
    {
        // 120 logbooks, from 101 to 220. The unreadable one is 101, the lowest identifier: with
        // the highest first it stands at the very end, as far as possible from the rows read at
        // the start.
        constexpr qint64 first = 101, last = 220;
        // Only this slot's logbooks are stored.
        DBHelper::database().execute(QStringLiteral("DELETE FROM TulvoLogBook"));
        // Earlier slots leave logbooks and their values behind, while this one checks exact row
        // counts, so both tables are emptied.
        DBHelper::database().execute(QStringLiteral("DELETE FROM TulvoCommonValues"));
        // Odd identifiers get status 1 and even ones 3. That makes 102, the last row left in the
        // end, a completed one.
        for (qint64 id = first; id <= last; ++id)
            keepOffline(id, id % 2 ? 1 : 3);
        DBHelper::database().execute(QStringLiteral("UPDATE TulvoLogBook SET logBookStartOff = ? WHERE logBookID = ?"),
                                     {QStringLiteral("not cipher text"), first});
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("true"));
        DashboardWidget *widget = freshDashboard();
        QVERIFY(widget && widget->isOffline());
        auto *grid = qobject_cast<DalmiDataGrid *>(widget->grid());
        QVERIFY(grid);
        // How many rows are on screen follows from the height of the view. Before the layout has
        // run the height can be zero, and the checks on what was read would mean little.
        QTRY_VERIFY(grid->view()->viewport()->height() > 0);
        QVERIFY(!widget->offlineNotice());
        // All 120 rows are counted at this point, including the one that cannot be read, because
        // nothing has tried to decode it yet.
        QCOMPARE(grid->model()->rowCount(), int(last - first + 1));

        grid->view()->scrollToBottom();
        // Scrolling brings row 101 into reach. It is then found unreadable, the notice appears,
        // and the model shrinks from 120 rows to 119.
        QTRY_VERIFY(widget->offlineNotice());
        QCOMPARE(widget->offlineNotice()->text(), qtTrId("dashboard.LBLUnreadableOfflineLogbooks").arg(1));
        QCOMPARE(grid->model()->rowCount(), int(last - first));
        QVERIFY(!grid->isShowingError());

        QStringList expected;
        // Runs from 220 down to 102; the condition id > first leaves out the unreadable 101.
        // Comparing the complete list shows that removing the row neither shifted nor repeated
        // another.
        for (qint64 id = last; id > first; --id)
            expected << QString::number(id);
        QCOMPARE(rowIDs(widget), expected);
        // The last row is now 102, which has status 3. Its status was not part of the first
        // reading, so this also shows that late rows are decoded in full.
        QCOMPARE(widget->rows().back().logBookStatus, std::optional<QString>(QStringLiteral("Completed")));

        for (qint64 id = first; id <= last; ++id)
            awaitTask(DBHelper::deleteLogbook(QString::number(id)));
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        layout()->setIndicatorMode(false);
    }

    // The synchronisation opens at the stored progress; without internet it is refused.
    void synchronisingAnOfflineLogbook()
    {
        keepOffline(3, 3);
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("true"));
        DashboardWidget *widget = freshDashboard();

        _internet = false;
        // The handler ends normally without internet: it shows the alert and creates no popup,
        // which is why the absence of the popup can be checked right away.
        QVERIFY(handle(widget, "_onReSyncICONClick", [&] { widget->rowActions()->_onReSyncICONClick(QStringLiteral("3")); }));
        QTRY_COMPARE(alertText(), qtTrId("LBLNointernet"));
        QVERIFY(!_program->root()->window()->findChild<TulvoSyncingPopup *>());
        closeAlerts();

        _internet = true;
        // The sync status is stored before the popup opens, as the popup takes its starting point
        // from it: with this value row 0 is already done and the work begins at row 1.
        awaitTask(LogBookData().updateLogbookSyncStatus(1002, QStringLiteral("3")));
        QVERIFY(handle(widget, "_onReSyncICONClick", [&] { widget->rowActions()->_onReSyncICONClick(QStringLiteral("3")); }));
        QPointer<TulvoSyncingPopup> popup = _program->root()->window()->findChild<TulvoSyncingPopup *>();
        QVERIFY(popup);
        QCOMPARE(popup->logBookID(), QStringLiteral("3"));
        QCOMPARE(popup->rowState(0), SyncRow::State::Done);
        // No IQ is stored: the upload fails and the dialog can be closed.
        QTRY_VERIFY_WITH_TIMEOUT(popup->isCloseEnabled(), waitMs);
        QCOMPARE(popup->rowState(1), SyncRow::State::Failed);
        // Set up before the click, because closing the dialog starts the reload and its signal
        // could come before the wait begins.
        QSignalSpy redrawn(widget, &DashboardWidget::redrawn);
        QTest::mouseClick(popup->closeButton()->textButton(), Qt::LeftButton);
        QTRY_VERIFY(!popup);
        // The reload may already have ended while the dialog went away.
        QTRY_VERIFY_WITH_TIMEOUT(!redrawn.isEmpty(), waitMs);
        QVERIFY(rowIDs(widget).contains(QStringLiteral("3")));
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
    }

    // Clicks the button and follows the export to its file. The file name is built by the same
    // function with today's date, so the test does not repeat the naming rule.
    void theExportButtonWritesTheServersList()
    {
        DashboardWidget *widget = freshDashboard();
        QVERIFY(widget && widget->exportButton());
        QVERIFY(handle(widget, "_onClickExportButton", [&] { QTest::mouseClick(widget->exportButton()->textButton(), Qt::LeftButton); }));
        const QString file = QDir(_documents.path()).filePath(ExportToExcel::fileName(QDate::currentDate()));
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(_opened, QStringList{file});
        // The export fetches its own list from the address of the dashboard list, with a body of
        // its own. The rows in the grid are not what is written.
        QCOMPARE(server().received(QStringLiteral("api/v1/Dashboard")).back(), ExportToExcel::userExportRequest());
        QTRY_VERIFY(!layout()->showLoader());
    }

    // Pictures of the dashboard to look at (TULVO_SHOT_DIR, else the temp
    // folder): online with the demo logbooks, the e-mail dialog, and offline,
    // narrow and wide. The grid shows one model row per logbook, not widgets.
    void screenshots_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 1000;
        QTest::newRow("wide") << 1600;
    }
    void screenshots()
    {
        QFETCH(int, width);
        // The variable lets the caller choose the folder. It must exist already, since saving a
        // picture does not create it and the check on save() would fail.
        const QString dir = qEnvironmentVariableIsSet("TULVO_SHOT_DIR") ? qEnvironmentVariable("TULVO_SHOT_DIR")
                                                                         : QDir::tempPath();
        QWidget *window = _program->root()->window();
        window->resize(width, 800);
        DashboardWidget *widget = freshDashboard();
        QVERIFY(widget);
        QCOMPARE(widget->rows().size(), size_t(25));
        auto *grid = qobject_cast<DalmiDataGrid *>(widget->grid());
        QVERIFY(grid);
        QCOMPARE(grid->model()->rowCount(), 25);
        QVERIFY(window->grab().save(dir + QStringLiteral("/tulvo-dashboard-online-%1.png").arg(width)));

        // The e-mail dialog of a completed logbook.
        QString completed;
        // Picks the first completed logbook of the page; the isEmpty() test keeps later ones from
        // replacing it. Comparing the optional directly with a text is false for a row without a
        // status.
        for (const FilteredList &row : widget->rows())
            if (row.logBookStatus == QStringLiteral("Completed") && completed.isEmpty())
                completed = QString::number(*row.logBookID);
        QVERIFY(!completed.isEmpty());
        QVERIFY(handle(widget, "_onClickEmailIcon", [&] { widget->rowActions()->_onClickEmailIcon(completed); }));
        QTRY_VERIFY(widget->rowActions()->emailDialog() && widget->rowActions()->emailDialog()->isVisible());
        QVERIFY(widget->rowActions()->emailDialog()->grab().save(dir + QStringLiteral("/tulvo-dashboard-email-%1.png").arg(width)));
        // Closes the dialog before the offline picture is taken, which would otherwise show it on
        // top.
        widget->rowActions()->emailDialog()->reject();

        // One completed and one in progress, so that the offline picture contains both kinds of
        // row.
        keepOffline(5, 3);
        keepOffline(6, 1);
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("true"));
        widget = freshDashboard();
        QVERIFY(widget && widget->isOffline());
        QVERIFY(window->grab().save(dir + QStringLiteral("/tulvo-dashboard-offline-%1.png").arg(width)));
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
    }

    // The table takes the width beside the side menu, not the window's: the
    // row actions at its right edge stay in sight, also after the window was
    // resized with the dashboard open.
    void theRowActionsStayInSight_data()
    {
        // The window's width when the dashboard is built and the width it has when measured. Where
        // they differ the row tests the resizing; where they are equal, the first layout.
        QTest::addColumn<int>("openedAt");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("offline");
        QTest::newRow("narrow online") << 1000 << 1000 << false;
        QTest::newRow("wide online") << 1600 << 1600 << false;
        QTest::newRow("narrowed online") << 1600 << 1000 << false;
        QTest::newRow("widened online") << 1000 << 1600 << false;
        QTest::newRow("narrow offline") << 1000 << 1000 << true;
        QTest::newRow("narrowed offline") << 1600 << 1000 << true;
        QTest::newRow("wide offline") << 1600 << 1600 << true;
    }
    void theRowActionsStayInSight()
    {
        QFETCH(int, openedAt);
        QFETCH(int, width);
        QFETCH(bool, offline);
        QWidget *window = _program->root()->window();
        const QSize before = window->size();
        if (offline) {
            // 31 is the highest identifier stored when the slots run in order: the scrolling slot
            // emptied the tables, and the slots after it add 3, 5 and 6. It is therefore row 0,
            // the row measured below.
            keepOffline(31, 3); // completed: view, delete and synchronise
            ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("true"));
        }
        window->resize(openedAt, 800);
        DashboardWidget *widget = freshDashboard();
        QVERIFY(widget && widget->isOffline() == offline);
        window->resize(width, 800);

        auto *grid = qobject_cast<DalmiDataGrid *>(widget->grid());
        auto *scroll = widget->findChild<QScrollArea *>(QStringLiteral("dashboardScroll"));
        QVERIFY(grid && scroll);
        // The viewport is the part of the scroll area that can be seen. An icon may lie inside the
        // grid and still be scrolled out of sight, so positions are measured against this.
        QWidget *area = scroll->viewport();
        // The three icons differ by mode: delete and synchronise stand offline where report and
        // e-mail stand online.
        const QList<GridAction> actions = offline ? QList<GridAction>{GridAction::view, GridAction::deleteRow, GridAction::sync}
                                                  : QList<GridAction>{GridAction::view, GridAction::pdf, GridAction::email};
        // Each icon of the first row, in the visible area's coordinates.
        auto iconIn = [&](GridAction action) {
            // The icon's place is given in the coordinates of the grid's own viewport. It is
            // computed anew on each call, because the columns may still be moving after the
            // resize.
            const QRect icon = grid->actionRect(0, action);
            return QRect(grid->view()->viewport()->mapTo(area, icon.topLeft()), icon.size());
        };
        QTRY_VERIFY2(window->width() == width && area->width() < width, qPrintable(QStringLiteral("window %1, visible area %2").arg(window->width()).arg(area->width()))); // the side menu takes its share
        for (GridAction action : actions) {
            QTRY_VERIFY2(area->rect().contains(iconIn(action)),
                         qPrintable(QStringLiteral("icon %1 at %2..%3, visible 0..%4")
                                        .arg(int(action)).arg(iconIn(action).left()).arg(iconIn(action).right())
                                        .arg(area->width())));
            // Being inside the visible area is not enough if that area itself reached beyond the
            // window, so the icon is checked against the window too.
            QVERIFY(window->rect().contains(QRect(area->mapTo(window, iconIn(action).topLeft()), iconIn(action).size())));
        }
        // The whole table is in sight and still uses the area.
        const int right = grid->view()->mapTo(area, QPoint(grid->view()->width(), 0)).x();
        // The table may end up to 40 pixels before the edge but not beyond it: in an area 800 wide
        // the end has to lie between 760 and 800. The lower limit catches a table that stays
        // narrow after the window was widened.
        QVERIFY2(right <= area->width() && right >= area->width() - 40,
                 qPrintable(QStringLiteral("table ends at %1 of %2").arg(right).arg(area->width())));

        window->resize(before);
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included at the end of this same file; without it the program would not link.
TULVO_TEST_MAIN(TestDashboardScreen)
#include "tst_DashboardScreen.moc"
