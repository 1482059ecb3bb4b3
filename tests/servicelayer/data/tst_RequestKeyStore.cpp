// The store of request keys: what a kept key holds besides (digests and
// counts, never what the user typed), read within the depth limit, brought
// to this form from an earlier one, and gone with its logbook or after its
// lifetime. On real SQLite files.

#include "servicelayer/data/OfflineStoreFixture.h"

#include "servicelayer/data/RequestKeyStore.h"
#include "servicelayer/data/SqliteDatabase.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "servicelayer/writes/OnceOnlyWrite.h"
#include "support/TestMain.h"

#include <QDateTime>

using namespace storetest;

namespace {

QString storedDetailText(const QString &action)
{
    const SqlRows rows = DBHelper::database().query(QStringLiteral("SELECT detail FROM TulvoRequestKey WHERE action = ?"),
                                                    {action});
    return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("detail")).toString();
}

// A write whose answer is lost (a time-out) and that the server cannot be asked about: its key stays.
OnceOnlyWrite lostWrite(const QString &action, Json identity, int *sends)
{
    OnceOnlyWrite write;
    write.action = action;
    write.owner = {5, 1001};
    write.identity = std::move(identity);
    write.send = [sends](RequestKey) -> QCoro::Task<TulvoResponse> {
        ++*sends;
        throw TimeoutException();
        co_return TulvoResponse();
    };
    return write;
}

} // namespace

class TestRequestKeyStore : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.setUpOnce(); }
    void init() { m_fixture.freshDatabase(); }
    void cleanupTestCase() { m_fixture.tearDown(); }

    // A logbook's creation is told from another by its company and serial
    // number: the key keeps their digest, never the texts, and of the
    // company's logbooks before the first try a count and the largest.
    void aKeptKeyHoldsNoPersonalData()
    {
        int sends = 0;
        const Json identity{{"companyName", "Acme Lab Basel"}, {"serialNumber", "SN-4711"}};
        OnceOnlyWrite write = lostWrite(RequestKeyStore::logBookCreateAction(), identity, &sends);
        write.body = Json{{"companyName", "Acme Lab Basel"}, {"serialNumber", "SN-4711"}, {"contactName", "Dana Roth"}};
        write.snapshot = []() -> QCoro::Task<Json> { co_return Json{{"count", 2}, {"largest", 17}}; };
        QVERIFY_THROWS_EXCEPTION(TimeoutException, awaitTask(OnceOnlyWrite::run(write)));
        QCOMPARE(sends, 1);
        const QString stored = storedDetailText(RequestKeyStore::logBookCreateAction());
        QVERIFY(!stored.isEmpty());
        for (const char *typed : {"Acme", "SN-4711", "Dana"})
            QVERIFY2(!stored.contains(QLatin1String(typed)), qPrintable(stored));
        const Json detail = awaitTask(RequestKeyStore::find(RequestKeyStore::logBookCreateAction()))->detail;
        QCOMPARE(detail["identity"], Json(RequestKeyStore::digest(identity)));
        QCOMPARE(detail["before"], (Json{{"count", 2}, {"largest", 17}}));
    }

    // A row tampered with to nest deeper than any record does is read as
    // keeping nothing: the write neither crashes nor trusts it, and sends
    // under the kept key.
    void aTamperedDeepRowIsReadAsKeepingNothing()
    {
        const QString action = RequestKeyStore::saveAction(1002, QStringLiteral("5"), 0, 1);
        const QString deep = QString(100000, QLatin1Char('[')) + QString(100000, QLatin1Char(']'));
        DBHelper::database().execute(
            QStringLiteral("INSERT INTO TulvoRequestKey (action, requestKey, accepted, detail, logBookID, "
                           "qualificationTypeID, createdOn) VALUES (?, 'kept-key', 0, ?, 5, 1002, ?)"),
            {action, deep, QDateTime::currentSecsSinceEpoch()});
        const std::optional<PendingRequest> kept = awaitTask(RequestKeyStore::find(action));
        QVERIFY(kept);
        QCOMPARE(kept->detail, Json::object());

        QString sentKey;
        OnceOnlyWrite write;
        write.action = action;
        write.send = [&sentKey](RequestKey key) -> QCoro::Task<TulvoResponse> {
            sentKey = key.text();
            TulvoResponse answer;
            answer.data = 1;
            co_return answer;
        };
        QVERIFY(awaitTask(OnceOnlyWrite::run(write)).taken());
        QCOMPARE(sentKey, QStringLiteral("kept-key"));
        QCOMPARE(countRows(QStringLiteral("TulvoRequestKey")), 0);
    }

    // A store written before keys kept their owner and age: the columns are
    // added, the logbook's creation loses its clear texts and its list of
    // logbooks, an upload's snapshot moves under "before", every kept key
    // stays (with its key) and is counted from now.
    void aStoreOfAnEarlierFormIsBroughtToThisOne()
    {
        const QString file = m_fixture.folder() + QStringLiteral("/earlier.db");
        {
            SqliteDatabase earlier(file);
            earlier.execute(QStringLiteral("CREATE TABLE TulvoRequestKey (id INTEGER PRIMARY KEY AUTOINCREMENT, action "
                                           "VARCHAR NOT NULL UNIQUE, requestKey VARCHAR NOT NULL, accepted INT NOT NULL "
                                           "DEFAULT 0, detail VARCHAR)"));
            const auto insert = [&earlier](const char *action, const char *key, int accepted, const char *detail) {
                earlier.execute(QStringLiteral("INSERT INTO TulvoRequestKey (action, requestKey, accepted, detail) "
                                               "VALUES (?, ?, ?, ?)"),
                                {QString::fromLatin1(action), QString::fromLatin1(key), accepted,
                                 detail ? QVariant(QString::fromUtf8(detail)) : QVariant()});
            };
            insert("create/logbook", "k1", 0,
                   R"({"identity":{"companyName":"Acme Lab Basel","serialNumber":"SN-4711"},"before":{"ids":[3,7,5]}})");
            insert("upload/chain/12/1001", "k2", 1, R"({"id":4})");
            insert("save/1002/12/0/1", "k3", 0, R"({"body":"abc"})");
            insert("upload/attachment/00ff", "k4", 0, nullptr);
        }
        DBHelper::closeDatabase();
        awaitTask(DBHelper::initializeSchema(file));

        const QString logBookCreate = storedDetailText(QStringLiteral("create/logbook"));
        QVERIFY2(!logBookCreate.contains(QLatin1String("Acme")) && !logBookCreate.contains(QLatin1String("SN-4711")),
                 qPrintable(logBookCreate));
        const Json create = awaitTask(RequestKeyStore::find(QStringLiteral("create/logbook")))->detail;
        QCOMPARE(create["identity"], Json(RequestKeyStore::digest(
                                         Json{{"companyName", "Acme Lab Basel"}, {"serialNumber", "SN-4711"}})));
        QCOMPARE(create["before"], (Json{{"count", 3}, {"largest", 7}}));
        const std::optional<PendingRequest> upload = awaitTask(RequestKeyStore::find(QStringLiteral("upload/chain/12/1001")));
        QVERIFY(upload && upload->accepted);
        QCOMPARE(upload->key.text(), QStringLiteral("k2"));
        QCOMPARE(upload->detail, (Json{{"before", {{"id", 4}}}}));
        QCOMPARE(awaitTask(RequestKeyStore::find(QStringLiteral("save/1002/12/0/1")))->detail, (Json{{"body", "abc"}}));
        QCOMPARE(countRows(QStringLiteral("TulvoRequestKey"), QStringLiteral("logBookID = 12")), 2);
        QCOMPARE(countRows(QStringLiteral("TulvoRequestKey"), QStringLiteral("createdOn > 0")), 4);
    }

    // A key outlives neither its lifetime nor its logbook's local copy; an
    // upload the server took whose local write is outstanding keeps its mark
    // (without it the upload would be sent again). The logbook's MQ and RQ
    // uploads keep theirs: they leave the store on their own.
    void keysGoAfterTheirLifetimeAndWithTheirLogbook()
    {
        const auto keep = [](const QString &action, qint64 logBook, qint64 type) {
            awaitTask(RequestKeyStore::start(action, {logBook, type}, Json::object()));
        };
        keep(RequestKeyStore::chainUploadAction(5, 1001), 5, 1001);
        keep(RequestKeyStore::reviewAction(1002, QStringLiteral("5"), 3), 5, 1002);
        keep(RequestKeyStore::uploadAction(1006, 5, 21), 5, 1006);
        keep(RequestKeyStore::chainUploadAction(6, 1002), 6, 1002);
        awaitTask(RequestKeyStore::markAccepted(RequestKeyStore::chainUploadAction(6, 1002)));

        awaitTask(DBHelper::deleteLogbook(QStringLiteral("5")));
        QVERIFY(!awaitTask(RequestKeyStore::find(RequestKeyStore::chainUploadAction(5, 1001))));
        QVERIFY(!awaitTask(RequestKeyStore::find(RequestKeyStore::reviewAction(1002, QStringLiteral("5"), 3))));
        QVERIFY(awaitTask(RequestKeyStore::find(RequestKeyStore::uploadAction(1006, 5, 21))));

        const qint64 later = QDateTime::currentSecsSinceEpoch() + qint64(RequestKeyStore::keyLifetimeDays + 1) * 86400;
        RequestKeyStore::removeExpired(DBHelper::database(), later);
        QVERIFY(!awaitTask(RequestKeyStore::find(RequestKeyStore::uploadAction(1006, 5, 21))));
        QVERIFY(awaitTask(RequestKeyStore::find(RequestKeyStore::chainUploadAction(6, 1002))));
        RequestKeyStore::removeExpired(DBHelper::database(), QDateTime::currentSecsSinceEpoch());
        QCOMPARE(countRows(QStringLiteral("TulvoRequestKey")), 1);
    }
};

TULVO_TEST_GUILESS_MAIN(TestRequestKeyStore)
#include "tst_RequestKeyStore.moc"
