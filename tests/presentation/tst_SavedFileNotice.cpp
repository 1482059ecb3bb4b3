// A file the program saves for the user (the list export, the logbook report,
// a help document) and hands to the desktop: when no program opens it, a
// notice in the window names where it was saved; when one does, nothing
// shows. The whole program against the stand-in server, the desktop's opener
// replaced by one that answers as the row says.

#include "domain/providers/LayoutProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/datatable/DalmiDataGridModel.h"
#include "presentation/routes/AppRoutes.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/dashboard/DashboardRowActions.h"
#include "presentation/screens/dashboard/DashboardWidget.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/logbook/LogbookScreen.h"
#include "presentation/session/UserTokenTimer.h"
#include "servicelayer/components/DesktopOpener.h"
#include "servicelayer/components/ExportToExcel.h"
#include "servicelayer/components/HelpDocuments.h"
#include "servicelayer/data/TulvoFileService.h"

#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

enum class SavedFile { Export, Report, HelpDocument };

} // namespace

// Lets the enum travel in a QVariant, which QTest's data columns and QFETCH need. The macro has to
// stand at global scope, so the unnamed namespace is closed before it.
Q_DECLARE_METATYPE(SavedFile)

class TestSavedFileNotice : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramUnderTest> _program;
    // Downloads and help documents are both directed here, so one folder shows all that a test
    // saved. init() empties it before each row.
    QTemporaryDir _documents;
    // The paths handed to the opener, in order. A path is added before the opener answers, so a
    // file no program takes is listed too.
    QStringList _opened;
    // What the opener answers. It is read at the moment of the call, so a test must set it before
    // it starts a save.
    bool _programTakesIt = true;

    HomeScreen *home() const { return _program->home(); }

    // Gives null while there is no home screen or while another kind of screen is shown, so a wait
    // condition can keep asking during a change of route.
    template <class Screen>
    Screen *shownScreen() const
    {
        return home() ? qobject_cast<Screen *>(home()->outlet()->currentWidget()) : nullptr;
    }

    // Replaces the current route by the dashboard and waits until the new screen has loaded and
    // has its list. Gives null when that takes longer than waitMs.
    DashboardWidget *freshDashboard()
    {
        // The old screen may be destroyed during the wait. A QPointer then turns null, so a new
        // screen that happens to get the same address is not mistaken for the old one.
        QPointer<DashboardScreen> old = shownScreen<DashboardScreen>();
        home()->replaceChild(DashboardRoute());
        DashboardScreen *screen = nullptr;
        if (!TestWait::waitFor([&] { return (screen = shownScreen<DashboardScreen>()) && screen != old
                                          && screen->isLoaded() && screen->listBody(); },
                             waitMs))
            return nullptr;
        return screen->listBody();
    }

    // Saves the file as the user would and answers its expected path.
    QString save(SavedFile file)
    {
        DashboardWidget *dashboard = freshDashboard();
        if (!dashboard)
            return {};
        // Each case starts the save and answers the path without waiting for the file; the caller
        // waits until the opener has been called.
        switch (file) {
        case SavedFile::Export:
            QTest::mouseClick(dashboard->exportButton()->textButton(), Qt::LeftButton);
            return QDir(_documents.path()).filePath(ExportToExcel::fileName(QDate::currentDate()));
        case SavedFile::Report:
            // The action is called directly, and its last argument names the file: "LB-00001_V1"
            // is expected as "LB-00001_V1.pdf". The click on the icon itself is made in
            // aReportThatIsNoPdfIsRefused().
            dashboard->rowActions()->_onPDFICONClick(QStringLiteral("1"), QStringLiteral("LB-00001"), QStringLiteral("LB-00001_V1"));
            return QDir(_documents.path()).filePath(QStringLiteral("LB-00001_V1.pdf"));
        case SavedFile::HelpDocument: {
            // The help icon in the header of the logbook creation form.
            QTest::mouseClick(dashboard->createButton()->textButton(), Qt::LeftButton);
            LogbookScreen *screen = nullptr;
            if (!TestWait::waitFor([&] { return (screen = shownScreen<LogbookScreen>()) && screen->form(); }, waitMs))
                return {};
            auto *help = screen->findChild<QToolButton *>(QStringLiteral("helpIcon"));
            if (!help)
                return {};
            help->click();
            return QDir(_documents.path()).filePath(QStringLiteral("Logbook_en.pdf"));
        }
        }
        // Each listed kind has returned by now. An empty path means failure, here and above, and
        // the caller checks for it first.
        return {};
    }

    // The dashboard row of the logbook whose PDF icon shows, or -1.
    static int reportRow(DashboardWidget *dashboard, qint64 logBookID)
    {
        auto *grid = qobject_cast<DalmiDataGrid *>(dashboard->grid());
        const std::vector<FilteredList> &rows = dashboard->rows();
        // The test of grid stands in the loop condition, so a grid of another type ends in -1
        // without being used. A row counts when its identifier matches and its PDF icon has a
        // valid rectangle.
        for (std::size_t i = 0; grid && i < rows.size(); ++i)
            if (rows[i].logBookID == logBookID && grid->actionRect(int(i), GridAction::pdf).isValid())
                return int(i);
        return -1;
    }

    void removeNotices()
    {
        // findChildren() returns a separate list, so deleting the bars does not disturb the loop.
        // They are deleted at once, not with deleteLater(), so that no old notice is found by the
        // next check.
        for (SnackBar *bar : _program->root()->window()->findChildren<SnackBar *>())
            delete bar;
    }

private slots:
    // The order matters: the server must run before it can be reset and filled with demo data, and
    // the login needs that data. The overrides stay in force for the whole class.
    void initTestCase()
    {
        QVERIFY(_documents.isValid());
        _program = std::make_unique<ProgramUnderTest>();
        QVERIFY(_program->start());
        QVERIFY(_program->server().control({{"reset", true}, {"demo", true}}));
        QVERIFY(_program->logIn());
        TulvoFileService::setDownloadDirectoryOverride(_documents.path());
        HelpDocuments::setDocumentsFolderOverride(_documents.path());
        // The opener captures this object, so cleanupTestCase() takes it out again before the
        // object goes.
        DesktopOpener::setOpener([this](const QString &path) {
            _opened << path;
            return _programTakesIt;
        });
    }
    void init()
    {
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        // The help document is expected as "Logbook_en.pdf", so the stored language has to be
        // English.
        ProgramUnderTest::store(QStringLiteral("language"), QStringLiteral("en"));
        _opened.clear();
        removeNotices();
        // A report saved again would get a numbered name.
        for (const QString &name : QDir(_documents.path()).entryList(QDir::Files))
            QFile::remove(_documents.filePath(name));
    }
    void cleanupTestCase()
    {
        DesktopOpener::setOpener({});
        HelpDocuments::setDocumentsFolderOverride({});
        TulvoFileService::setDownloadDirectoryOverride({});
        UserTokenTimer::stopCurrent();
        // Ended here and not by the destructor: _documents is declared after _program and would be
        // removed first, while the program still ran.
        _program.reset();
    }

    void aSavedFileNoProgramOpensIsNamed_data()
    {
        QTest::addColumn<SavedFile>("file");
        QTest::addColumn<bool>("programTakesIt");
        const std::pair<const char *, SavedFile> files[] = {
            {"export", SavedFile::Export}, {"report", SavedFile::Report}, {"help document", SavedFile::HelpDocument}};
        // Three kinds of file with two answers each give six rows, such as "report, opened" and
        // "report, no program".
        for (const auto &[name, file] : files) {
            QTest::newRow(qPrintable(QStringLiteral("%1, opened").arg(name))) << file << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, no program").arg(name))) << file << false;
        }
    }
    void aSavedFileNoProgramOpensIsNamed()
    {
        QFETCH(SavedFile, file);
        QFETCH(bool, programTakesIt);
        _programTakesIt = programTakesIt;
        const QString path = save(file);
        QVERIFY(!path.isEmpty());
        // Compares the whole list, so a wrong path or a second call of the opener fails as well as
        // no call.
        QTRY_COMPARE_WITH_TIMEOUT(_opened, QStringList{path}, waitMs);
        QVERIFY(QFileInfo(path).isFile());
        // The notice comes at once after the opener's answer, or never.
        QCoreApplication::processEvents();
        SnackBar *notice = SnackBar::current(_program->root());
        if (programTakesIt) {
            QVERIFY(!notice);
            return;
        }
        QVERIFY(notice);
        QCOMPARE(notice->text(), qtTrId("LBLFileSavedNoProgramToOpen").arg(QDir::toNativeSeparators(path)));
        // qtTrId() gives back the bare identifier when it finds no translation, and the comparison
        // above could then still hold. This check insists that the user can read the path.
        QVERIFY(notice->text().contains(path));
        QCOMPARE(notice->kind(), SnackBar::Kind::Error);
        QVERIFY(notice->isVisible());
    }

    // A report whose bytes are not a PDF (an error page, a damaged answer) is
    // refused with the text that says so: nothing is saved under ".pdf" and
    // nothing is handed to the desktop. The PDF icon of the dashboard row.
    void aReportThatIsNoPdfIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("an error page") << QByteArray("<html><body><h1>500 Internal Server Error</h1></body></html>");
        // One space, not zero bytes, so the answer does carry data.
        QTest::newRow("empty text") << QByteArray(" ");
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n").append(QByteArray(2048, 'x'));
        // Puts "%PDF-" at byte 1100, beyond the first 1024 bytes in which PDF readers commonly
        // accept the header.
        QTest::newRow("PDF header too late") << QByteArray(1100, ' ').append("%PDF-1.4\n");
    }
    void aReportThatIsNoPdfIsRefused()
    {
        QFETCH(QByteArray, bytes);
        // Apart from the bytes the answer is a success, with status 200 and response code 10000,
        // so a refusal can come from the content alone.
        const Json answer{{"version", "1.0"}, {"responseCode", 10000}, {"error", nullptr},
                          {"data", bytes.toBase64().toStdString()}};
        QVERIFY(_program->server().control(
            {{"fault", {{"path", "api/v1/Document"}, {"status", 200}, {"body", answer.dump()}}}}));
        DashboardWidget *dashboard = freshDashboard();
        QVERIFY(dashboard);
        auto *grid = qobject_cast<DalmiDataGrid *>(dashboard->grid());
        QVERIFY(grid);
        const int row = reportRow(dashboard, 1);
        QVERIFY(row >= 0);
        // Set up before the click, so that the signal cannot be missed.
        QSignalSpy handled(dashboard, &DashboardWidget::handled);
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                          grid->actionRect(row, GridAction::pdf).center());
        // A refused report never reaches the opener, so _opened gives nothing to wait for. The end
        // of the action is awaited instead, and the notice is read straight after it.
        QTRY_VERIFY_WITH_TIMEOUT(handled.contains(QVariantList{QStringLiteral("_onPDFICONClick")}), waitMs);
        SnackBar *notice = SnackBar::current(_program->root());
        QVERIFY(notice);
        QCOMPARE(notice->kind(), SnackBar::Kind::Error);
        QCOMPARE(notice->text(), qtTrId("LBLPdfCannotBeShown"));
        // An untranslated text would be the identifier itself, which begins with "LBL" and would
        // pass the comparison above.
        QVERIFY(!qtTrId("LBLPdfCannotBeShown").startsWith(QLatin1String("LBL")));
        QVERIFY(_opened.isEmpty());
        // Looks at all files in the folder, so a report saved under another name or ending would
        // be found too.
        QCOMPARE(QDir(_documents.path()).entryList(QDir::Files), QStringList());
        QTRY_VERIFY(!_program->root()->layoutProvider()->showLoader());

        // The next download, a PDF again, is saved and opened as before.
        removeNotices();
        handled.clear();
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                          grid->actionRect(row, GridAction::pdf).center());
        // The scripted answer is used up by the first click, so the server now sends its own
        // report. init() cleared _opened and the refusal added nothing, so a size of 1 is this
        // download.
        QTRY_COMPARE_WITH_TIMEOUT(_opened.size(), 1, waitMs);
        QVERIFY(_opened.first().endsWith(QStringLiteral(".pdf")));
        QVERIFY(QFileInfo(_opened.first()).isFile());
    }
};

TULVO_TEST_MAIN(TestSavedFileNotice)
#include "tst_SavedFileNotice.moc"
