// The list of a logbook's maintenance qualifications inside the home frame,
// as a user sees it: beside the side menu and the progress column, narrow and
// wide, its grid, switch and Exit lie inside the area, which never scrolls
// sideways.

#include "../dq/DQScreenTestSupport.h"

#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/screens/dashboard/OnlineOfflineToggle.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"
#include "support/DialogShot.h"
#include "support/TestMain.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace qualtest;

namespace {

// The part of the widget lies inside the list's visible area and the window.
bool inListArea(QScrollArea *area, QWidget *widget, QString *why)
{
    QWidget *viewport = area->viewport();
    const QRect shown(widget->mapTo(viewport, QPoint()), widget->size());
    const QRect inWindow(viewport->mapTo(viewport->window(), shown.topLeft()), shown.size());
    *why = QStringLiteral("%1 at x %2..%3 of an area 0..%4 (window %5)")
               .arg(widget->objectName())
               .arg(shown.left())
               .arg(shown.right())
               .arg(viewport->width() - 1)
               .arg(viewport->window()->width());
    return viewport->rect().contains(shown) && viewport->window()->rect().contains(inWindow);
}

} // namespace

class tst_QualificationListFit : public QObject {
    Q_OBJECT

    QualificationProgram _list;

    QWidget *window() const { return _list.root()->window(); }

    MaintenanceQualificationListScreen *openList()
    {
        auto *screen = qobject_cast<MaintenanceQualificationListScreen *>(_list.open(MaintenanceQualificationListRoute()));
        if (!screen || !TestWait::waitFor([screen] { return screen->state() == QualificationListScreen::State::Shown; },
                                        15000))
            return nullptr;
        return screen;
    }

    // The scroll area around the list's page while the list is shown.
    static QScrollArea *listArea(QualificationListScreen *screen)
    {
        if (screen->state() != QualificationListScreen::State::Shown || !screen->grid())
            return nullptr;
        for (auto *area : screen->findChildren<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly))
            if (area->widget() && area->widget()->isAncestorOf(screen->grid()) && area->isVisible())
                return area;
        return nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(_list.start()); }

    void cleanup() { _list.layout()->setQualificationProgress(false); }

    void cleanupTestCase() { _list.stop(); }

    void theListStaysInItsArea_data()
    {
        QTest::addColumn<int>("openedAt");
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 1000 << 1000;
        QTest::newRow("usual") << 1280 << 1280;
        QTest::newRow("wide") << 1600 << 1600;
        QTest::newRow("narrowed") << 1600 << 1000;
        QTest::newRow("widened") << 1000 << 1600;
    }
    void theListStaysInItsArea()
    {
        QFETCH(int, openedAt);
        QFETCH(int, width);
        window()->resize(openedAt, 800);
        _list.newLogbook(false);
        _list.layout()->setQualificationProgress(true);
        MaintenanceQualificationListScreen *screen = openList();
        QVERIFY(screen);
        window()->resize(width, 800);
        QTRY_COMPARE(window()->width(), width);
        QTRY_VERIFY(_list.program().home()->qualificationProgressColumn()->isVisible());
        // The list shown again after the column came (a reload), in its own
        // scroll area around its page.
        QScrollArea *area = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((area = listArea(screen)) && area->viewport()->width() > 300, 15000);
        // The list stands beside the menu and the progress column.
        QWidget *column = _list.program().home()->qualificationProgressColumn();
        QTRY_VERIFY2(area->viewport()->width() < width - column->width(),
                     qPrintable(QStringLiteral("area %1, column %2").arg(area->viewport()->width()).arg(column->width())));

        // The grid keeps 80 % of the list's area; nothing reaches past it.
        QTRY_VERIFY2(qAbs(screen->grid()->width() - 0.8 * screen->width()) <= 1,
                     qPrintable(QStringLiteral("grid %1, list %2").arg(screen->grid()->width()).arg(screen->width())));
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QString why;
        for (QWidget *part : {static_cast<QWidget *>(screen->grid()), static_cast<QWidget *>(screen->toggle()),
                              static_cast<QWidget *>(screen->exitButton()->textButton())}) {
            QVERIFY(part);
            QVERIFY2(inListArea(area, part, &why), qPrintable(why));
        }

        // A picture for a look by eye, when TULVO_SHOT_DIR names a folder.
        if (qEnvironmentVariableIsSet("TULVO_SHOT_DIR")) {
            QDir().mkpath(dialogShotFolder());
            QVERIFY(window()->grab().save(dialogShotFolder()
                                          + QStringLiteral("/mq-list-%1-%2.png").arg(openedAt).arg(width)));
        }
    }
};

TULVO_TEST_MAIN(tst_QualificationListFit)
#include "tst_QualificationListFit.moc"
