#include "servicelayer/edit/EditTestSupport.h"

#include "presentation/dialogs/CommentDialogBox.h"
#include "presentation/dialogs/EditDialogPrompts.h"
#include "presentation/dialogs/EditTransactionDialog.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/startup/Localisation.h"
#include "repository/DQRepo.h"
#include "support/DialogShot.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

using namespace storetest;
using namespace edittest;

// The field-edit flow of the core through the real dialogs: the comment
// dialog asks, the stand-in server records, the history dialog shows.
class tst_EditDialogs : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;
    StandinServer m_server;
    // Owned by the test object from initTestCase to cleanupTestCase. The prompts' lambda reads
    // this member at each call, so it has to stay valid while they are set.
    QWidget *m_window = nullptr;
    qint64 m_logBook = 0;
    qint64 m_dq = 0;

    // QCoro tasks start eagerly, so this call already runs the edit up to its first suspension,
    // and the dialog can be looked for afterwards. The callback writes through reloads, so the
    // caller's counter must outlive the task. The values 1001 and 2 appear again in
    // theHistoryDialogListsTheChanges, where the edits are read back; keep them in step.
    QCoro::Task<qint64> startEdit(const QString &field, const Json &oldValue, const Json &newValue, int *reloads)
    {
        return EditDataManager::showEditedComments(m_window, field, change(oldValue, newValue), m_logBook, m_dq, 1001,
                                                   2, [reloads] { ++*reloads; });
    }

    CommentDialogBox *commentDialog()
    {
        CommentDialogBox *dialog = nullptr;
        // On failure QTRY_VERIFY does a bare return, which a function returning a pointer does not
        // allow; the lambda called on the spot returns void instead. After a timeout the test is
        // already marked as failed and the pointer may be null, so callers check it before use.
        [&] { QTRY_VERIFY((dialog = m_window->findChild<CommentDialogBox *>()) && dialog->isVisible()); }();
        return dialog;
    }

    // Records a change through the comment dialog.
    void editWithComment(const QString &field, const Json &oldValue, const Json &newValue, const QString &comment)
    {
        int reloads = 0;
        QCoro::Task<qint64> edit = startEdit(field, oldValue, newValue, &reloads);
        CommentDialogBox *dialog = commentDialog();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->commentField()->textEdit(), comment);
        QTest::mouseClick(dialog->submitButton()->textButton(), Qt::LeftButton);
        // Awaited after the click, since the edit goes on with the user's answer. A check that
        // fails in this helper returns from the helper alone; the calling test carries on with the
        // failure recorded.
        QCOMPARE(awaitTask(std::move(edit)), EditDataManager::recorded);
    }

    // Reads one label of a history entry by its object name. An absent label gives a text that
    // fails the comparison readably, where a null pointer would crash the test.
    static QString shown(QWidget *change, const char *name)
    {
        auto *label = change->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing>");
    }

private slots:
    void initTestCase()
    {
        m_fixture.setUpOnce();
        // When a check in initTestCase fails, Qt Test runs none of the test functions, so no edit
        // is attempted without the server.
        QVERIFY(m_server.start());
        m_server.pointAppSettingsAtIt(QStringLiteral("5"));
        m_window = new QWidget;
        // The fixed scroll area sizes in the history tests, such as 490 by 279, are shares of this
        // size. A test that resizes the window has to put it back, as pictures does.
        m_window->resize(1400, 900);
        m_window->show();
        EditDataManager::setPrompts(std::make_shared<EditDialogPrompts>([this](QObject *) { return m_window; }));
    }
    void init()
    {
        // Qt Test calls init before every data row as well as before every plain test, so the
        // counts of received requests start from a fresh server each time.
        m_fixture.freshDatabase();
        m_logBook = freshServerWithLogbook(m_server, QStringLiteral("tulvo-edit-dialog-tests"), false);
        Localisation::instance().setLocale(QStringLiteral("en"));
        Json create = Json::object();
        create["logBookID"] = m_logBook;
        create["designQualificationStatus"] = 1;
        create["language"] = "de";
        // Comes after the log book, whose id the new DQ carries. The id in the answer is what the
        // edits and the history lookups name.
        m_dq = awaitTask(DQRepo().createDQ(create, RequestKey::generate())).data.get<qint64>();
    }
    void cleanup()
    {
        // Dialogs are windows of their own even with m_window as parent, so they turn up among the
        // top-level widgets. One left open by a failed check is closed here, before the next test
        // looks for its own.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != m_window && w->isVisible())
                w->close();
    }
    void cleanupTestCase()
    {
        // Dropped before the window is deleted, as the lambda in the prompts would otherwise go on
        // handing out a dangling pointer.
        EditDataManager::setPrompts({});
        delete m_window;
        m_fixture.tearDown();
    }

    void aCommentedEditReachesTheServer()
    {
        int reloads = 0;
        QCoro::Task<qint64> edit = startEdit(QStringLiteral("dqMaxWeight"), "220 g", "210 g", &reloads);
        // The QPointer turns null when the dialog is destroyed, which the last check of this test
        // waits for.
        QPointer<CommentDialogBox> dialog = commentDialog();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->commentField()->textEdit(), QStringLiteral("new certificate"));
        QTest::mouseClick(dialog->submitButton()->textButton(), Qt::LeftButton);

        QCOMPARE(awaitTask(std::move(edit)), EditDataManager::recorded);
        QCOMPARE(reloads, 1);
        const Json sent = m_server.received(QStringLiteral("api/v1/LogBook/Qualification"));
        // A single entry: typing and one click must not send the change twice.
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], "dqMaxWeight");
        QCOMPARE(sent[0]["transactions"][0]["comments"], "new certificate");
        QCOMPARE(sent[0]["transactions"][0]["newValue"], "210 g");
        // Polled for, so that the test does not depend on the snack bar being up at the moment the
        // task finishes.
        QTRY_VERIFY(SnackBar::current(m_window));
        QCOMPARE(SnackBar::current(m_window)->text(), QStringLiteral("Data has been changed successfully"));
        QCOMPARE(SnackBar::current(m_window)->kind(), SnackBar::Kind::Success);
        QTRY_VERIFY(!dialog); // released
    }

    void cancellingRecordsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << QStringLiteral("button");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("window closed") << QStringLiteral("close");
    }
    void cancellingRecordsNothing()
    {
        QFETCH(QString, how);
        // The window is shared, so a snack bar from an earlier test would spoil the check below
        // that none appeared. Deleting a null pointer does nothing.
        delete SnackBar::current(m_window);
        int reloads = 0;
        QCoro::Task<qint64> edit = startEdit(QStringLiteral("dqMaxWeight"), "220 g", "210 g", &reloads);
        QPointer<CommentDialogBox> dialog = commentDialog();
        QVERIFY(dialog);
        // Text is typed first, so the rows show that a cancel drops a comment that was ready to be
        // sent.
        QTest::keyClicks(dialog->commentField()->textEdit(), QStringLiteral("typed, then cancelled"));
        if (how == QLatin1String("button"))
            QTest::mouseClick(dialog->cancelButton()->textButton(), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        QCOMPARE(awaitTask(std::move(edit)), EditDataManager::notYetRecorded);
        QCOMPARE(reloads, 0);
        QVERIFY(m_server.received(QStringLiteral("api/v1/LogBook/Qualification")).empty());
        QVERIFY(!SnackBar::current(m_window));
        QTRY_VERIFY(!dialog);
    }

    void theHistoryDialogListsTheChanges()
    {
        // The three edits form a chain: empty to 220 g, 220 g to 210 g, 210 g to empty. The empty
        // value thus occurs once as the old and once as the new one, and the dialog is expected to
        // show None for both.
        editWithComment(QStringLiteral("dqMaxWeight"), "", "220 g", QStringLiteral("first entry"));
        editWithComment(QStringLiteral("dqMaxWeight"), "220 g", "210 g", QStringLiteral("new certificate"));
        editWithComment(QStringLiteral("dqMaxWeight"), "210 g", "", QStringLiteral("not known yet"));
        const EditedFieldDetails history =
            awaitTask(EditDataManager::fieldHistory(QStringLiteral("dqMaxWeight"), m_logBook, m_dq, 1001, 2));

        // This task finishes with the dialog still open instead of waiting for it to be closed, so
        // the dialog can be looked up right after it.
        awaitTask(EditDataManager::getEditedFieldDetails(m_window, QStringLiteral("dqMaxWeight"), m_logBook, m_dq,
                                                         1001, 2));
        auto *dialog = m_window->findChild<EditTransactionDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        const QList<QWidget *> changes = dialog->changes();
        QCOMPARE(changes.size(), 3);
        // In the order of the list the core hands over.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(shown(changes[i], "comments"), (*history.transactions)[i].comments.value_or(QString()));
        // Fixed texts on top of the comparison with the core's list, which would still pass if
        // both had the same wrong order. Oldest first is expected.
        QCOMPARE(shown(changes[0], "newValue"), QStringLiteral("220 g"));
        QCOMPARE(shown(changes[0], "oldValue"), QStringLiteral("None"));
        QCOMPARE(shown(changes[0], "comments"), QStringLiteral("first entry"));
        QCOMPARE(shown(changes[1], "newValue"), QStringLiteral("210 g"));
        QCOMPARE(shown(changes[1], "oldValue"), QStringLiteral("220 g"));
        QCOMPARE(shown(changes[2], "newValue"), QStringLiteral("None"));
        QCOMPARE(shown(changes[2], "oldValue"), QStringLiteral("210 g"));
        QCOMPARE(shown(changes[0], "changeDate"), QStringLiteral("Date: 05-03-2024"));
        // Three changes have three dividers, the last one included, while a single change has
        // none.
        QCOMPARE(dialog->findChildren<QWidget *>(QStringLiteral("changeDivider")).size(), 3);
        QCOMPARE(dialog->findChild<QScrollArea *>()->size(), QSize(490, 279)); // 35 % by 31 % of the window
        // Taken before the Escape, because the plain pointer says nothing about whether the dialog
        // still exists.
        QPointer<EditTransactionDialog> guard(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!guard);
    }

    void aSingleChangeOpensTheSmallDialog()
    {
        // Built by hand and passed straight to showEditTransaction, so neither the server nor the
        // edit coroutine takes part.
        EditedFieldDetails history;
        EditedFieldTransaction only = change("", "on");
        only.comments = QStringLiteral("set");
        only.userName = QStringLiteral("Dana Roth");
        only.visa = QStringLiteral("DR");
        history.transactions = std::vector{only};
        auto *dialog = showEditTransaction(m_window, history);
        QCOMPARE(dialog->changes().size(), 1);
        QVERIFY(dialog->findChildren<QWidget *>(QStringLiteral("changeDivider")).isEmpty());
        // The width is still 35 % of 1400, but a single change gets a height of 180 in place of
        // the 279 of a longer history.
        QCOMPARE(dialog->findChild<QScrollArea *>()->size(), QSize(490, 180));
        QCOMPARE(shown(dialog->changes()[0], "userName"), QStringLiteral("Dana Roth"));
        dialog->close();
    }

    // Pictures of the comment dialog and of a history of several changes in
    // a narrow and a wide window.
    void pictures_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1000") << QSize(1000, 700);
        QTest::newRow("1400") << QSize(1400, 900);
    }
    void pictures()
    {
        QFETCH(QSize, window);
        m_window->resize(window);
        int reloads = 0;
        QCoro::Task<qint64> edit = startEdit(QStringLiteral("dqMaxWeight"), "220 g", "210 g", &reloads);
        CommentDialogBox *comment = commentDialog();
        QVERIFY(comment);
        QTest::keyClicks(comment->commentField()->textEdit(), QStringLiteral("New calibration certificate"));
        saveDialogShot(comment, window, QStringLiteral("edit-comment"));
        QTest::mouseClick(comment->cancelButton()->textButton(), Qt::LeftButton);
        QCOMPARE(awaitTask(std::move(edit)), EditDataManager::notYetRecorded);

        EditedFieldDetails history;
        std::vector<EditedFieldTransaction> changes;
        // Each std::tuple deduces three const char pointers whatever the length of the texts, so
        // both elements have the one type that the initializer list needs.
        for (const auto &[oldValue, newValue, note] :
             {std::tuple{"", "220 g", "First entry after the installation"},
              std::tuple{"220 g", "210 g", "The new calibration certificate gives a lower maximum weight, so the "
                                           "value follows it"}}) {
            EditedFieldTransaction c = change(oldValue, newValue);
            c.comments = QString::fromUtf8(note);
            c.userName = QStringLiteral("Dana Roth");
            c.visa = QStringLiteral("DR");
            c.modifiedDate = QStringLiteral("05-03-2024");
            changes.push_back(c);
        }
        history.transactions = changes;
        QPointer<EditTransactionDialog> dialog = showEditTransaction(m_window, history);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // For the narrow row this is 350 by 217 (1000 * 0.35 and 700 * 0.31), for the wide one 490
        // by 279.
        QCOMPARE(dialog->findChild<QScrollArea *>()->size(),
                 QSize(qRound(window.width() * 0.35), qRound(window.height() * 0.31)));
        const QImage own = saveDialogShot(dialog, window, QStringLiteral("edit-history"));
        // A pixel just inside the top left corner has to be opaque FEFEFE, which is near white but
        // not pure white.
        QCOMPARE(own.pixelColor(5, 5).rgb(), 0xFFFEFEFEu);
        dialog->close();
        m_window->resize(1400, 900);
    }
};

// The Q_OBJECT class stands in a .cpp file, so the output of moc is included below it, where the
// class is complete.
TULVO_TEST_MAIN(tst_EditDialogs)
#include "tst_EditDialogs.moc"
