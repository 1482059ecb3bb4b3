// The one apply-once mechanism of every write, against a scripted server
// stand-in (a send that answers, fails or loses its answer) and a real
// SQLite file: which key each try sends, when the server is asked, what a
// failure of the key store does.

#include "servicelayer/data/OfflineStoreFixture.h"

#include "servicelayer/networking/APIException.h"
#include "servicelayer/networking/NetworkErrors.h"
#include "servicelayer/writes/OnceOnlyWrite.h"
#include "support/TestMain.h"

using namespace storetest;

namespace {

// A scripted server: each send records its key and does what the script says next.
struct ScriptedServer {
    enum class Reply { Answer, Refuse, LoseAnswer };
    QList<Reply> script;
    QStringList keys;
    Json held;  // what a look-up finds: null when the server holds nothing

    std::function<QCoro::Task<TulvoResponse>(RequestKey)> send()
    {
        return [this](RequestKey key) -> QCoro::Task<TulvoResponse> {
            keys << key.text();
            const Reply reply = script.isEmpty() ? Reply::Answer : script.takeFirst();
            if (reply == Reply::LoseAnswer)
                throw TimeoutException();
            if (reply == Reply::Refuse)
                throw BadRequestException(QStringLiteral("refused"));
            TulvoResponse answer;
            answer.data = 1;
            co_return answer;
        };
    }
    std::function<QCoro::Task<std::optional<TulvoResponse>>(Json)> found()
    {
        return [this](Json) -> QCoro::Task<std::optional<TulvoResponse>> {
            std::optional<TulvoResponse> answer;
            if (!held.is_null()) {
                answer.emplace();
                answer->data = held;
            }
            co_return answer;
        };
    }
};

OnceOnlyWrite save(ScriptedServer &server, Json body)
{
    OnceOnlyWrite write;
    write.action = QStringLiteral("save/1002/5/3/2");
    write.owner = {5, 1002};
    write.identity = body;
    write.body = std::move(body);
    write.send = server.send();
    return write;
}

OnceOnlyWrite create(ScriptedServer &server, Json body)
{
    OnceOnlyWrite write;
    write.action = QStringLiteral("save/1002/5/0/1");
    write.owner = {5, 1002};
    write.body = std::move(body);
    write.snapshot = []() -> QCoro::Task<Json> { co_return Json{{"id", 0}}; };
    write.send = server.send();
    write.found = server.found();
    return write;
}

bool failsAsLost(OnceOnlyWrite write)
{
    try {
        awaitTask(OnceOnlyWrite::run(std::move(write)));
    } catch (const TimeoutException &) {
        return true;
    }
    return false;
}

} // namespace

class TestOnceOnlyWrite : public QObject {
    Q_OBJECT

    OfflineStoreFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.setUpOnce(); }
    void init() { m_fixture.freshDatabase(); }
    void cleanupTestCase() { m_fixture.tearDown(); }

    // A save that is not a create: a retry with the same body sends the same
    // key, one with a changed form is a save of its own with a new key; an
    // answer, taken or refused, lets the key go.
    void aSaveIsToldByItsBody()
    {
        ScriptedServer server;
        server.script = {ScriptedServer::Reply::LoseAnswer, ScriptedServer::Reply::LoseAnswer,
                         ScriptedServer::Reply::LoseAnswer, ScriptedServer::Reply::Refuse};
        const Json first{{"note", "FIRST"}};
        QVERIFY(failsAsLost(save(server, first)));
        QVERIFY(failsAsLost(save(server, first)));
        QCOMPARE(server.keys[0], server.keys[1]);
        QVERIFY(failsAsLost(save(server, Json{{"note", "SECOND"}})));
        QVERIFY(server.keys[2] != server.keys[1]);
        QVERIFY_THROWS_EXCEPTION(BadRequestException, awaitTask(OnceOnlyWrite::run(save(server, Json{{"note", "SECOND"}}))));
        QCOMPARE(server.keys[3], server.keys[2]);
        // Refused: nothing was applied, the key stays for a retry of the same body.
        QVERIFY(awaitTask(OnceOnlyWrite::run(save(server, Json{{"note", "SECOND"}}))).taken());
        QCOMPARE(server.keys[4], server.keys[2]);
        QCOMPARE(countRows(QStringLiteral("TulvoRequestKey")), 0);
        QVERIFY(awaitTask(OnceOnlyWrite::run(save(server, Json{{"note", "SECOND"}}))).taken());
        QVERIFY(server.keys[5] != server.keys[4]);
    }

    // A create keeps its key whatever the form holds, and a kept key first
    // asks the server: found there, nothing is sent again, and the outcome
    // says whether the server holds this try's body.
    void aCreateIsLookedUpBeforeItIsSentAgain()
    {
        ScriptedServer server;
        server.script = {ScriptedServer::Reply::LoseAnswer, ScriptedServer::Reply::LoseAnswer};
        QVERIFY(failsAsLost(create(server, Json{{"note", "FIRST"}})));
        QVERIFY(failsAsLost(create(server, Json{{"note", "SECOND"}})));
        QCOMPARE(server.keys.size(), 2);
        QCOMPARE(server.keys[0], server.keys[1]);

        // The server held the second try's body: found, not sent again, nothing to correct.
        server.held = Json{{"installationQualificationID", 44}};
        WriteOutcome outcome = awaitTask(OnceOnlyWrite::run(create(server, Json{{"note", "SECOND"}})));
        QVERIFY(outcome.found && outcome.taken() && !outcome.holdsOtherBody);
        QCOMPARE(server.keys.size(), 2);
        QCOMPARE(countRows(QStringLiteral("TulvoRequestKey")), 0);

        // Lost, found after the loss, then looked up for a changed form: another body is held.
        server.held = Json();
        server.script = {ScriptedServer::Reply::LoseAnswer};
        QVERIFY(failsAsLost(create(server, Json{{"note", "FIRST"}})));
        server.held = Json{{"installationQualificationID", 45}};
        outcome = awaitTask(OnceOnlyWrite::run(create(server, Json{{"note", "THIRD"}})));
        QVERIFY(outcome.found && outcome.holdsOtherBody);
        QCOMPARE(server.keys.size(), 3);
    }

    // Without its key store a write sends nothing: a retry could not tell a
    // write the server already holds.
    void aWriteWithoutItsKeyStoreSendsNothing()
    {
        ScriptedServer server;
        DBHelper::closeDatabase();
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(OnceOnlyWrite::run(save(server, Json{{"note", "A"}}))));
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(OnceOnlyWrite::run(create(server, Json{{"note", "A"}}))));
        QVERIFY(server.keys.isEmpty());
    }

    // An upload whose local write follows: once taken, its key stays marked
    // until that local write removes it, and every try meanwhile (also after
    // a restart, when only the store's mark is left) reports it taken unsent.
    void aTakenUploadIsNotSentAgainBeforeItsLocalWrite()
    {
        ScriptedServer server;
        const auto upload = [&server] {
            OnceOnlyWrite write;
            write.action = RequestKeyStore::chainUploadAction(5, 1001);
            write.owner = {5, 1001};
            write.keepUntilRecorded = true;
            write.send = server.send();
            write.found = server.found();
            return write;
        };
        QVERIFY(awaitTask(OnceOnlyWrite::run(upload())).taken());
        QVERIFY(awaitTask(RequestKeyStore::find(RequestKeyStore::chainUploadAction(5, 1001)))->accepted);
        QVERIFY(awaitTask(OnceOnlyWrite::run(upload())).found);
        AcceptedWrites::forgetAll();
        QVERIFY(awaitTask(OnceOnlyWrite::run(upload())).found);
        QCOMPARE(server.keys.size(), 1);
    }
};

TULVO_TEST_GUILESS_MAIN(TestOnceOnlyWrite)
#include "tst_OnceOnlyWrite.moc"
