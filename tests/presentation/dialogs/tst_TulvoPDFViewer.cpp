/*
 * Opens the PDF viewer dialog over one shared window, drives it with clicks and keys, and checks
 * what it shows, when it closes and what it reports. Test documents are generated in memory, and
 * open() hands them to the viewer and waits until either the pages or the error label appear. The
 * viewer's onRead callback appends to _reports, which is emptied before each test, so an empty
 * list proves that the current test reported nothing. Tests hold the viewer in a QPointer, which
 * turns null on deletion and so shows that the dialog is really gone.
 */
#include "presentation/dialogs/TulvoPDFViewer.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/TulvoIcon.h"
#include "support/DialogShot.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QPushButton>
#include <QtTest>

namespace {

// A small PDF of the given number of pages.
QByteArray pdfWithPages(int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one painter unit is one point, so the coordinates below are in points.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        // Starting the painter already opens the first page, so three pages need only two
        // newPage() calls; one more would leave a blank page in front.
        if (page > 1)
            writer.newPage();
        painter.setFont(QFont(QStringLiteral("Sans"), 24));
        painter.drawText(QRect(40, 40, 500, 60), QStringLiteral("Generic risk analysis, page %1").arg(page));
        painter.drawRect(40, 120, 500, 600);
    }
    // Ending the painter completes the PDF in the buffer; without it, bytes would be returned
    // before the closing part of the file is written.
    painter.end();
    return bytes;
}

// Some of the page's black text or lines are drawn.
bool hasInk(const QImage &image)
{
    // Every second pixel in both directions is sampled, a quarter of the image. At least 21
    // samples darker than grey 60 are needed, so a few stray dark pixels do not count, and a null
    // image gives false.
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 60)
                ++dark;
    return dark > 20;
}

} // namespace

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included at the end of
// the file.
class tst_TulvoPDFViewer : public QObject {
    Q_OBJECT

    QWidget *_window = nullptr;
    QList<bool> _reports;

    TulvoPDFViewer *open(bool isRead, bool isReadOnly, QByteArray document = pdfWithPages(2))
    {
        auto *viewer = TulvoPDFViewer::showModal(_window, {.document = std::move(document),
                                                           .isRead = isRead,
                                                           .onRead = [this](bool read) { _reports << read; },
                                                           .isReadOnly = isReadOnly});
        // QTRY_VERIFY leaves its function with a plain return on failure, which does not compile
        // where a pointer must be returned; the lambda takes that return. After a time-out the
        // failure is recorded, but the viewer is still returned.
        [&] { QTRY_VERIFY(viewer->isDocumentShown() || viewer->documentError()->isVisible()); }();
        return viewer;
    }

    // True only when the icon and the statement are both red.
    static bool isRed(TulvoPDFViewer *viewer)
    {
        const QColor red = QColor::fromRgb(TulvoColors::errorRed);
        return viewer->tickIcon()->color() == red && viewer->statement()->palette().color(QPalette::WindowText) == red;
    }

private slots:
    void initTestCase()
    {
        // The expected texts below are English, so the language is fixed first.
        Localisation::instance().setLocale(QStringLiteral("en"));
        _window = new QWidget;
        _window->resize(1400, 900);
        _window->show();
    }
    void cleanupTestCase() { delete _window; }
    void init() { _reports.clear(); }

    void showsEveryPage()
    {
        QPointer<TulvoPDFViewer> viewer = open(false, false, pdfWithPages(3));
        QCOMPARE(viewer->pdfDocument()->pageCount(), 3);
        QCOMPARE(viewer->view()->pageMode(), QPdfView::PageMode::MultiPage);
        QVERIFY(!viewer->documentError()->isVisible());
        QCOMPARE(viewer->statement()->text(),
                 QStringLiteral("Kindly ensure, you have read the \"Generic Risk Analysis Document\" before submiting "
                                "the IQ Step7"));
        // Escape closes without a report.
        QTest::keyClick(viewer, Qt::Key_Escape);
        // Deletion may need the event loop, so this waits instead of checking at once.
        QTRY_VERIFY(!viewer);
        QVERIFY(_reports.isEmpty());
    }

    void okayWantsTheTick()
    {
        QPointer<TulvoPDFViewer> viewer = open(false, false);
        QCOMPARE(viewer->tickIcon()->codePoint(), TulvoIcon::checkBoxBlank);
        press(viewer->okayButton());
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->hasError());
        QVERIFY(isRed(viewer));
        QVERIFY(_reports.isEmpty());
        QTest::mouseClick(viewer->tickIcon(), Qt::LeftButton);
        QVERIFY(!viewer->hasError());
        QVERIFY(!isRed(viewer));
        QCOMPARE(viewer->tickIcon()->codePoint(), TulvoIcon::checkBoxTicked);
        press(viewer->okayButton());
        // The report is already there when the press returns; the count after the deletion shows
        // that closing adds no second one.
        QCOMPARE(_reports, QList<bool>{true});
        QTRY_VERIFY(!viewer);
        QCOMPARE(_reports.size(), 1);
    }

    void readOnlyOnlyCloses()
    {
        QPointer<TulvoPDFViewer> viewer = open(false, true);
        QCOMPARE(viewer->tickIcon()->codePoint(), TulvoIcon::checkBoxTicked);
        QTest::mouseClick(viewer->tickIcon(), Qt::LeftButton);
        // In read-only mode the drawn tick and the state differ: the icon shows a tick although
        // isTicked() is false, and a click changes neither.
        QVERIFY(!viewer->isTicked());
        QCOMPARE(viewer->tickIcon()->codePoint(), TulvoIcon::checkBoxTicked);
        press(viewer->okayButton());
        QTRY_VERIFY(!viewer);
        QVERIFY(_reports.isEmpty());
    }

    void aConfirmedDocumentOpensTicked()
    {
        QPointer<TulvoPDFViewer> viewer = open(true, false);
        QVERIFY(viewer->isTicked());
        press(viewer->okayButton());
        QCOMPARE(_reports, QList<bool>{true});
        QTRY_VERIFY(!viewer);
    }

    void aDocumentThatCannotBeReadSaysSo_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("not a PDF") << QByteArray("this is no PDF at all");
        QTest::newRow("empty") << QByteArray();
        // A PDF keeps its cross-reference table and trailer at the end, so the first 300 bytes
        // have a valid start but lack both.
        QTest::newRow("cut off") << pdfWithPages(1).left(300);
    }
    void aDocumentThatCannotBeReadSaysSo()
    {
        QFETCH(QByteArray, document);
        QPointer<TulvoPDFViewer> viewer = open(false, false, document);
        QVERIFY(!viewer->isDocumentShown());
        QVERIFY(viewer->documentError()->isVisible());
        QCOMPARE(viewer->documentError()->text(),
                 QStringLiteral("The document cannot be shown: it is damaged or not a PDF file."));
        // It cannot be confirmed as read.
        QTest::mouseClick(viewer->tickIcon(), Qt::LeftButton);
        QVERIFY(!viewer->isTicked());
        // Unlike with a readable document, Okay closes the dialog here although nothing is ticked.
        press(viewer->okayButton());
        QTRY_VERIFY(!viewer);
        QVERIFY(_reports.isEmpty());
    }

    // Pictures in a narrow and a wide window: pages 750 or 900 wide, the
    // action bar as wide as the pages, the marks red after Okay unticked.
    void pictures_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("pageWidth");
        QTest::newRow("1000") << QSize(1000, 700) << 750;
        QTest::newRow("1400") << QSize(1400, 900) << 900;
    }
    void pictures()
    {
        QFETCH(QSize, window);
        QFETCH(int, pageWidth);
        _window->resize(window);
        QPointer<TulvoPDFViewer> viewer = open(false, false, pdfWithPages(2));
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        // The pages are rendered in the background.
        QTRY_VERIFY_WITH_TIMEOUT(hasInk(viewer->view()->viewport()->grab().toImage()), 20000);
        press(viewer->okayButton());
        QCOMPARE(viewer->findChild<QWidget *>(QStringLiteral("pdfActionBar"))->size(), QSize(pageWidth, 75));
        const QImage own = saveDialogShot(viewer, window, QStringLiteral("pdf-viewer-marked"));
        // The icon's centre is mapped into the viewer's coordinates to check that the tick lies
        // inside the saved picture.
        const QPoint tickCentre = viewer->tickIcon()->mapTo(viewer, viewer->tickIcon()->rect().center());
        QVERIFY(!own.isNull() && own.rect().contains(tickCentre));
        viewer->reject();

        // No wait for rendering is needed here, as open() returns once the error label is visible.
        QPointer<TulvoPDFViewer> broken = open(false, false, QByteArray("no PDF"));
        QVERIFY(QTest::qWaitForWindowExposed(broken));
        saveDialogShot(broken, window, QStringLiteral("pdf-viewer-broken"));
        broken->reject();
        // The window is shared by all tests, so it goes back to the size set in initTestCase().
        _window->resize(1400, 900);
    }
};

TULVO_TEST_MAIN(tst_TulvoPDFViewer)
#include "tst_TulvoPDFViewer.moc"
