#include "DQScreenTestSupport.h"

#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/common/StepScreen.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/dq/DQSteps.h"

using namespace dqtest;

// Every DQ step that saves a body: each key of the body is one its record type
// reads. The offline save keeps only what the record reads, so a misspelt key
// would be dropped there without a word.
class tst_DQStepBodies : public QObject {
    Q_OBJECT

    DQProgram _dq;

private slots:
    void initTestCase() { QVERIFY(_dq.start()); }

    void cleanupTestCase() { _dq.stop(); }

    void bodyKeysAreReadByTheRecord_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("isSavedForLater");
        for (int step = 1; step <= 5; ++step) {
            QTest::addRow("step %d", step) << step << false;
            QTest::addRow("step %d saved for later", step) << step << true;
        }
    }

    void bodyKeysAreReadByTheRecord()
    {
        QFETCH(int, step);
        QFETCH(bool, isSavedForLater);
        const qint64 logBook = _dq.newLogbook(false);
        const qint64 dq = _dq.newDQ(logBook);
        auto *screen = _dq.openStep<StepScreen>(dqStepRoute(step, {.qualificationID = dq, .stepNo = step}));
        QVERIFY(screen && screen->view() && screen->view()->form());
        StepView *view = screen->view();
        const Json body = view->form()->body({.isSavedForLater = isSavedForLater,
                                              .language = QStringLiteral("en"),
                                              .logBookID = logBook,
                                              .qualificationID = dq});
        QVERIFY(body.is_object());
        const Json record = view->step().stepRecordFromBody(body);
        QStringList dropped;
        for (const auto &[key, value] : body.items())
            if (!record.contains(key))
                dropped << QString::fromStdString(key);
        QVERIFY2(dropped.isEmpty(), qPrintable(QStringLiteral("not read: ") + dropped.join(QStringLiteral(", "))));
        QVERIFY(record.contains(dqSteps().idKey.toStdString()));
        QCOMPARE(record[dqSteps().idKey.toStdString()], Json(dq));
        _dq.waitForLoader();
    }
};

QTEST_MAIN(tst_DQStepBodies)
#include "tst_DQStepBodies.moc"
