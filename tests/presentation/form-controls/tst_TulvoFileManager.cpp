/*
 * Checks picking and opening files without a real file dialog: a callback given to the manager
 * takes its place and returns the path to pick. The size limit is read from the AppSettings
 * singleton, loaded before the first test and cleared after the last, so a test that changes it
 * has to put it back. The files live in a temporary directory that goes with the test object.
 */
#include "presentation/form-controls/TulvoFileManager.h"
#include "servicelayer/configuration/AppSettings.h"
#include "support/AwaitTask.h"
#include "support/TestMain.h"

#include <QtTest>

class TestTulvoFileManager : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QWidget m_window;

    // Only the length matters, so resize() sets it and no content is written.
    QString fileOfSize(const QString &name, qint64 size)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
            qFatal("cannot create the test file");
        return f.fileName();
    }

private slots:
    void initTestCase() { AppSettings::instance().loadFromMap(Json{{"uploadfilesize", "5"}}); }
    void cleanupTestCase() { AppSettings::instance().clear(); }

    void thePickerOffersTheAllowedTypesOnly()
    {
        QCOMPARE(TulvoFileManager::dialogFilter({}), QStringLiteral("*.pdf"));
        QCOMPARE(TulvoFileManager::dialogFilter({"xlsx", "pdf", "docx"}), QStringLiteral("*.xlsx *.pdf *.docx"));

        TulvoFileManager manager(&m_window);
        QString shownFilter;
        QWidget *shownParent = nullptr;
        manager.setFileDialog([&](QWidget *parent, const QString &filter) {
            shownParent = parent;
            shownFilter = filter;
            return QString();
        });
        QVERIFY(!awaitTask(manager.pickFile()));  // cancelled
        QCOMPARE(shownFilter, QStringLiteral("*.pdf"));
        QCOMPARE(shownParent, &m_window);
        QVERIFY(!manager.pickedFile());
    }

    void aPickedFileMustKeepWithinTheLimit()
    {
        // The limit of 5 is 5 * 1048576 = 5242880 bytes and is inclusive: exactly that many pass,
        // one more is refused.
        const QString exact = fileOfSize("exact.pdf", 5 * 1048576LL);
        const QString larger = fileOfSize("larger.pdf", 5 * 1048576LL + 1);
        TulvoFileManager manager;
        QString next;
        manager.setFileDialog([&](QWidget *, const QString &) { return next; });

        next = exact;
        QCOMPARE(awaitTask(manager.pickFile()), std::optional<QString>(exact));
        next = larger;
        QVERIFY(!awaitTask(manager.pickFile()));
        // A refused file yields no result, yet pickedFile() still names it.
        QCOMPARE(manager.pickedFile(), std::optional<QString>(larger));

        AppSettings::instance().loadFromMap(Json{{"uploadfilesize", "five"}});
        QVERIFY_THROWS_EXCEPTION(ConfigurationError, awaitTask(manager.pickFile()));
        AppSettings::instance().loadFromMap(Json{{"uploadfilesize", "5"}});
    }

    void onlyPickerTypesAreOpened()
    {
        const QString script = fileOfSize("evil.sh", 10);
        const QString desktop = fileOfSize("run.desktop", 10);
        // Both files exist, so it is their type that is refused; the last one has an allowed type
        // but does not exist.
        QVERIFY(!TulvoFileManager::openFile(script));
        QVERIFY(!TulvoFileManager::openFile(desktop));
        QVERIFY(!TulvoFileManager::openFile(m_dir.filePath("missing.pdf")));
    }
};

TULVO_TEST_MAIN(TestTulvoFileManager)
#include "tst_TulvoFileManager.moc"
