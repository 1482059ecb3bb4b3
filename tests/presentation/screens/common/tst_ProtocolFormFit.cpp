// The two protocol forms (a maintenance qualification's third step and a
// repair qualification's first) in the program's window, narrow, usual and
// wide: the form never scrolls sideways, the tests grid, its actions column
// included, lies inside the step's visible area, and paired fields line up.

#include "../dq/DQScreenTestSupport.h"
#include "presentation/screens/mq/MQSteps.h"
#include "presentation/screens/rq/RQSteps.h"

#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/MetrologicalProtocolForm.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/mq/MQMaintenanceProtocolStep3Widget.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Screen.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Widget.h"
#include "repository/MQRepo.h"
#include "support/DialogShot.h"
#include "support/TestMain.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace qualtest;
using MQStep3Screen = StepScreenOf<MQMaintenanceProtocolStep3Widget>;

class tst_ProtocolFormFit : public QObject {
    Q_OBJECT

    QualificationProgram _program;

    QWidget *window() const { return _program.root()->window(); }

    // The step beside the side menu and the logbook's progress column, as a user opens it.
    MetrologicalProtocolForm *openProtocol(const QString &kind)
    {
        const qint64 logBook = _program.newLogbook(false);
        _program.layout()->setQualificationProgress(true);
        QWidget *column = nullptr;
        if (!TestWait::waitFor([&] { return (column = _program.program().home()->qualificationProgressColumn())
                                          && column->isVisible(); }, 15000)
            || !_program.waitForLoader())
            return nullptr;
        StepScreen *screen = nullptr;
        if (kind == QLatin1String("MQ")) {
            const qint64 mq = awaitTask(MQRepo().createMQStep1({{"logBookID", logBook}, {"language", "en"}}, RequestKey::generate()))
                                  .data["maintenanceQualificationID"]
                                  .get<qint64>();
            screen = _program.openStep<MQStep3Screen>(
                mqMaintenanceProtocolStep3().route({.qualificationID = mq, .stepNo = 3, .qualificationNo = "1"}));
        } else {
            screen = _program.openStep<RQProtocolsoffailuresandrepairStep1Screen>(
                rqProtocolsoffailuresandrepairStep1().route({.qualificationID = 1, .stepNo = 1, .qualificationNo = "1"}));
        }
        return formOf<MetrologicalProtocolForm>(screen);
    }

    // The widget lies, left to right, inside the visible part of the step's scroll area.
    static bool acrossTheArea(QScrollArea *area, QWidget *widget, QString *why)
    {
        QWidget *viewport = area->viewport();
        const QRect shown(widget->mapTo(viewport, QPoint()), widget->size());
        *why = QStringLiteral("%1 at x %2..%3 of an area 0..%4")
                   .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                       : widget->objectName())
                   .arg(shown.left())
                   .arg(shown.right())
                   .arg(viewport->width() - 1);
        return shown.left() >= 0 && shown.right() < viewport->width();
    }

private slots:
    void initTestCase() { QVERIFY(_program.start()); }

    void cleanup() { _program.layout()->setQualificationProgress(false); }

    void cleanupTestCase() { _program.stop(); }

    void theFormStaysInItsArea_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        for (const char *kind : {"MQ", "RQ"})
            for (int width : {1000, 1280, 1600})
                QTest::addRow("%s %d", kind, width) << QString::fromLatin1(kind) << width;
    }
    void theFormStaysInItsArea()
    {
        QFETCH(QString, kind);
        QFETCH(int, width);
        window()->resize(width, 900);
        QTRY_COMPARE(window()->width(), width);
        QPointer<MetrologicalProtocolForm> form = openProtocol(kind);
        QVERIFY(form);
        // The page shown, and still shown once the layout has settled (below):
        // the column, loaded before the step opened, opened no other over it.
        QTRY_VERIFY(form && form->isVisible());
        QScrollArea *area = form->view()->scrollArea();
        QVERIFY(area);
        QTRY_VERIFY(area->viewport()->width() > 300);
        // The step's test list in the tests' place, or the form's own grid.
        QVERIFY(form->testsBlock());
        DalmiDataGrid *grid = form->testsGrid() ? form->testsGrid() : form->testsBlock()->findChild<DalmiDataGrid *>();
        QVERIFY(grid);
        // The grid follows the area's width once the layout has settled.
        QTRY_VERIFY2(!area->horizontalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("form %1 in an area of %2")
                                    .arg(form->width())
                                    .arg(area->viewport()->width())));
        QString why;
        QTRY_VERIFY2(acrossTheArea(area, grid, &why), qPrintable(why));
        for (QWidget *part : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (part->isVisible())
                QVERIFY2(acrossTheArea(area, part, &why), qPrintable(why));

        // Paired fields start at the left of their halves: the performer's name
        // lines up with the answers' second column, not centred in its half.
        QWidget *performer = form->findChild<QWidget *>(QStringLiteral("performedBy"));
        QWidget *answer = form->answerField(QStringLiteral("metrologicalTestPerformed"));
        QVERIFY(performer && answer);
        QCOMPARE(performer->mapTo(form, QPoint()).x(), answer->mapTo(form, QPoint()).x());
        QVERIFY(form && form->isVisible());

        // A picture for a look by eye, when TULVO_SHOT_DIR names a folder.
        if (qEnvironmentVariableIsSet("TULVO_SHOT_DIR")) {
            QDir().mkpath(dialogShotFolder());
            QVERIFY(window()->grab().save(
                dialogShotFolder() + QStringLiteral("/protocol-%1-%2.png").arg(kind.toLower()).arg(width)));
        }
    }
};

TULVO_TEST_MAIN(tst_ProtocolFormFit)
#include "tst_ProtocolFormFit.moc"
