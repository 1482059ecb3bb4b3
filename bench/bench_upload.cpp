// The upload of one logbook worked offline, next to its floor in the same
// binary: the chain DQ to QR, an MQ and an RQ (8 uploads, 6 PDF documents
// embedded in four of them), sent by the program's synchronisers to the
// stand-in server on loopback (a child process, as in the tests).
//
// The floor (BM_LogbookUpload_Raw) does with bare libraries what the upload
// cannot do without: it reads each stored record and file the upload sends
// from the local database (SQLite's C API), turns the stored text into the
// cipher's bytes, decrypts them (OpenSSL's EVP) and parses the JSON
// (nlohmann), reads each record's edit history (the upload sends the edited
// fields), then sends the requests the upload sent (its 8 bodies and the 2
// list requests that let the MQ's and RQ's uploads be applied once) from a
// bare client: each request's head and body written at once on one
// kept-alive connection without Nagle's algorithm, the answer read whole.
// Around the MQ's and RQ's bodies it writes what applying them once needs at
// the least: their request key committed before the body is sent, and after
// the answer, in one transaction, the uploaded row removed with its edit
// history, the files it sent and its key (the program commits once more
// between these, marking the upload accepted). The bodies are sent as the
// program wrote them: writing them is not part of the floor.
// BM_LogbookUploadBodiesOnly is the former floor: the 8 bodies alone, the sum
// of their server time.
//
// BM_LogbookUploadHeldBack shows what a body costs when its end waits for the
// server's acknowledgement: the 8 bodies from the same bare client with
// Nagle's algorithm on, writing the head and then the body in pieces of
// 16 KB, as the network manager does.
//
// Run inside a secure-store session (scripts/bench runs it in a private keyring).
#include "domain/model/common/QualificationType.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/MQData.h"
#include "servicelayer/data/RQData.h"
#include "servicelayer/sync/DQSync.h"
#include "servicelayer/sync/IQSync.h"
#include "servicelayer/sync/MQSync.h"
#include "servicelayer/sync/OQSync.h"
#include "servicelayer/sync/PQSync.h"
#include "servicelayer/sync/QRSync.h"
#include "servicelayer/sync/RCSync.h"
#include "servicelayer/sync/RQSync.h"

#include "servicelayer/edit/EditTestSupport.h"
#include "support/OfflineUploads.h"

#include "WidgetBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <memory>

#include <openssl/evp.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using namespace storetest;
using namespace edittest;
using namespace offlineuploads;

// A PDF document of about 85 KB (115 KB as Base64), different for each seed.
QString pdfDocument(quint32 seed)
{
    QByteArray bytes("%PDF-1.4\n");
    QRandomGenerator random(seed);
    while (bytes.size() < 85 * 1024)
        bytes.append(char('0' + random.bounded(75)));
    bytes.append("\n%%EOF\n");
    return QString::fromLatin1(bytes.toBase64());
}

struct Request {
    QByteArray method;
    QByteArray path;
    QByteArray body;
};

class Fixture;
std::unique_ptr<Fixture> theFixture;

class Fixture {
public:
    static Fixture &instance()
    {
        if (!theFixture)
            theFixture.reset(new Fixture);
        return *theFixture;
    }
    ~Fixture() { store.tearDown(); }

    bool started() const { return _started; }

    // A logbook on the server, kept offline with its whole chain, an MQ and an
    // RQ ready for the upload.
    qint64 prepare()
    {
        const qint64 id = freshServerWithLogbook(server, QStringLiteral("tulvo-upload-bench"), true);
        store.freshDatabase();
        takeOffline(id);
        const QString text = QString::number(id);
        const auto attach = [&](const char *name) {
            return awaitTask(LogBookData().addAttachment(pdfDocument(quint32(++_documents)), QString::fromLatin1(name), text))
                .data.get<qint64>();
        };
        const auto record = [&](const char *json) { return logbookRecord(id, json); };
        Json dq = record(R"({"designQualificationStatus":3,"language":"de",
            "designQualificationStep1":{"description":"Analytical balance for the QC lab"},
            "designQualificationStep2":{"interfaces":[],"dqOtherWeights":null,"dqOtherApplications":[]},
            "designQualificationStep3":{"dqOtherDocuments":[]},"designQualificationStep4":{"dqOtherServices":[]}})");
        dq["designQualificationStep1"]["serviceDocumentID"] = attach("contract.pdf");
        storeChainRecord(text, QualificationType::DQ, dq);

        Json iq = record(R"({"language":"de","installationQualificationStep5":{"cleaned":"Yes"},
            "installationQualificationStep6":{"instructions":[{"workInstructionsTitle":"Daily"}]}})");
        iq["installationQualificationStep5"]["cleaningDocumentID"] = attach("cleaning.pdf");
        iq["installationQualificationStep6"]["instructions"][0]["documentNumber"] = attach("daily.pdf");
        storeChainRecord(text, QualificationType::IQ, iq);

        Json oq = record(R"({"language":"de","operationQualificationStep3":{"metrologicalTests":[
            {"testTitle":"Eccentricity"},{"testTitle":"Repeatability"},{"testTitle":"Linearity"}]}})");
        oq["operationQualificationStep3"]["metrologicalTests"][0]["documentID"] = attach("eccentricity.pdf");
        oq["operationQualificationStep3"]["metrologicalTests"][2]["documentID"] = attach("linearity.pdf");
        storeChainRecord(text, QualificationType::OQ, oq);

        storeChainRecord(text, QualificationType::PQ,
                         record(R"({"language":"de","performanceQualificationStep1":{"result":"ok"}})"));
        storeChainRecord(text, QualificationType::RC,
                         record(R"({"language":"de","routineCheckStep1":{"testInterval":"weekly"}})"));
        storeChainRecord(text, QualificationType::QR,
                         record(R"({"qualificationReportStep1":{"qrRemarks":"passed"},"status":3})"));

        Json mq = record(R"({"language":"de","maintenanceQualificationID":1,
            "maintenanceQualificationStep1":{"mqStep1PersonName":"Kim"},
            "maintenanceQualificationStep3":{"maintenanceLog":{"performedBy":"Dana",
                "metrologicalTests":[{"testTitle":"Eccentricity"}]}}})");
        mq["maintenanceQualificationStep3"]["maintenanceLog"]["metrologicalTests"][0]["documentID"] = attach("mq.pdf");
        storeCompletedMQ(id, 1, mq);
        storeCompletedRQ(id, 1, record(R"({"language":"de","repairQualificationID":1,
            "repairQualificationStep2":{"remarks":"drift corrected"}})"));
        return id;
    }

    // The synchronisers' upload of the whole logbook; true when all 8 were accepted.
    static bool upload(qint64 id)
    {
        const QString text = QString::number(id);
        return awaitTask(DQSync().callDQAPI(text, RequestKey::generate())) && awaitTask(IQSync().callIQAPI(text, RequestKey::generate()))
            && awaitTask(OQSync().callOQAPI(text, RequestKey::generate())) && awaitTask(PQSync().callPQAPI(text, RequestKey::generate()))
            && awaitTask(RCSync().callRCAPI(text, RequestKey::generate())) && awaitTask(QRSync().callQRAPI(text, RequestKey::generate()))
            && awaitTask(MQSync().upload(id, 1)) && awaitTask(RQSync().upload(id, 1));
    }

    // The requests the server received from the given one on, in order: all
    // of them, or the uploads' bodies alone.
    std::vector<Request> sentRequests(std::size_t from = 0, bool bodiesOnly = true)
    {
        std::vector<Request> sent;
        const Json requests = server.requests();
        for (std::size_t i = from; i < requests.size(); ++i) {
            const Json &request = requests[i];
            const std::string path = request["path"].get<std::string>();
            const bool body = path.size() > 5 && path.compare(path.size() - 5, 5, "/Sync") == 0;
            if (bodiesOnly && !body)
                continue;
            sent.push_back({QByteArray::fromStdString(request["method"].get<std::string>()),
                            QByteArray::fromStdString("/" + path),
                            body ? QByteArray::fromStdString(request["body"].dump()) : QByteArray()});
        }
        return sent;
    }

    std::size_t requestCount() const { return server.requests().size(); }

    OfflineStoreFixture store;
    StandinServer server;

private:
    Fixture()
    {
        store.setUpOnce();
        _started = server.start();
        if (_started)
            server.pointAppSettingsAtIt(QStringLiteral("30"));
    }

    bool _started = false;
    int _documents = 0;
};

// A bare HTTP/1.1 client on one kept-alive connection.
class BareClient {
public:
    BareClient(quint16 port, QByteArray token, bool lowDelay, bool inPieces)
        : _token(std::move(token)), _inPieces(inPieces)
    {
        _socket.connectToHost(QHostAddress::LocalHost, port);
        _socket.waitForConnected(5000);
        _socket.setSocketOption(QAbstractSocket::LowDelayOption, lowDelay ? 1 : 0);
    }

    // Sends the request and reads its answer; false unless it is a 200.
    bool send(const Request &request)
    {
        const QByteArray head = request.method + " " + request.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
            + "Authorization: Bearer " + _token + "\r\nAccept: application/json\r\n"
            + "Content-Type: application/json; charset=utf-8\r\nContent-Length: "
            + QByteArray::number(request.body.size()) + "\r\n\r\n";
        if (_inPieces) {
            // The head with the first piece, then the rest piece by piece.
            constexpr qsizetype piece = 16 * 1024;
            write(head + request.body.left(piece));
            for (qsizetype at = piece; at < request.body.size(); at += piece)
                write(request.body.mid(at, piece));
        } else {
            write(head + request.body);
        }
        return readAnswer();
    }

private:
    void write(const QByteArray &bytes)
    {
        _socket.write(bytes);
        while (_socket.bytesToWrite() > 0 && _socket.waitForBytesWritten(5000)) {
        }
    }

    bool readAnswer()
    {
        QByteArray answer;
        qsizetype headEnd = -1;
        qsizetype length = -1;
        while (true) {
            if (headEnd < 0 && (headEnd = answer.indexOf("\r\n\r\n")) >= 0) {
                const QByteArray head = answer.left(headEnd).toLower();
                const qsizetype at = head.indexOf("content-length:");
                length = at < 0 ? 0 : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
            }
            if (headEnd >= 0 && answer.size() >= headEnd + 4 + length)
                return answer.startsWith("HTTP/1.1 200");
            if (!_socket.waitForReadyRead(5000))
                return false;
            answer += _socket.readAll();
        }
    }

    QTcpSocket _socket;
    QByteArray _token;
    bool _inPieces;
};

// Reads, decrypts and parses the stored records and files of one logbook's
// upload with the bare libraries, from its own connection to the database file.
class BareStoreReader {
public:
    BareStoreReader(const QString &file, qint64 logBookID) : _logBookID(logBookID), _key(storetest::testKey)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &_db, SQLITE_OPEN_READWRITE, nullptr);
        // The copy keeps the program's write-ahead log mode; commits flushed as the program's are.
        sqlite3_exec(_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        // The schema is read now, as the program's long-open connection has.
        sqlite3_exec(_db, "SELECT 1 FROM TulvoRequestKey LIMIT 0", nullptr, nullptr, nullptr);
    }
    ~BareStoreReader() { sqlite3_close_v2(_db); }

    // The request key of an upload, committed before its body is sent.
    bool keepKey(const char *action)
    {
        return run("INSERT INTO TulvoRequestKey (action, requestKey, accepted, detail) VALUES (?, ?, 0, '{}')",
                   action, "00000000-0000-4000-8000-000000000000");
    }

    // After the answer: the uploaded row, its edit history, the files it sent
    // and its key go in one transaction.
    bool removeUploaded(const char *table, const char *idColumn, qint64 typeID, const char *action)
    {
        bool done = run("BEGIN IMMEDIATE", nullptr, nullptr)
                    && run(QByteArray("DELETE FROM ") + table + " WHERE logBookID = ? AND " + idColumn + " = 1",
                           nullptr, nullptr, true)
                    && run("DELETE FROM TulvoEditDetails WHERE logBookID = ? AND qualificationID = 1 "
                           "AND qualificationTypeID = " + QByteArray::number(typeID),
                           nullptr, nullptr, true);
        for (const qint64 file : typeID == qualificationtype::id(QualificationType::MQ) ? _mqFiles : QList<qint64>())
            done = done && run("DELETE FROM TulvoLogBookAttachment WHERE id = " + QByteArray::number(file), nullptr,
                               nullptr);
        return done && run("DELETE FROM TulvoRequestKey WHERE action = ?", action, nullptr)
               && run("COMMIT", nullptr, nullptr);
    }

    // The files the MQ named at the last read.
    qsizetype mqFiles() const { return _mqFiles.size(); }

    // The number of records and files read; -1 when one could not be read.
    int readAll()
    {
        int read = 0;
        const std::pair<const char *, qint64> chain[] = {{"dq", qualificationtype::id(QualificationType::DQ)}, {"iq", qualificationtype::id(QualificationType::IQ)},
                                                         {"oq", qualificationtype::id(QualificationType::OQ)}, {"pq", qualificationtype::id(QualificationType::PQ)},
                                                         {"rc", qualificationtype::id(QualificationType::RC)}, {"qr", qualificationtype::id(QualificationType::QR)}};
        for (const auto &[column, typeID] : chain) {
            read += readEach(QByteArray("SELECT ") + column + " FROM TulvoLogBook WHERE logBookID = ?");
            readEditHistory(typeID, "");
        }
        _mqFiles.clear();
        read += readEach("SELECT mq FROM TulvoMQLogBookDetails WHERE logBookID = ?", &_mqFiles);
        readEditHistory(qualificationtype::id(QualificationType::MQ), " AND qualificationID = 1");
        read += readEach("SELECT rq FROM TulvoRQLogBookDetails WHERE logBookID = ?");
        readEditHistory(qualificationtype::id(QualificationType::RQ), " AND qualificationID = 1");
        read += readEach("SELECT attachmentDetails FROM TulvoLogBookAttachment WHERE logBookID = ?");
        return _failed ? -1 : read;
    }

private:
    bool run(const QByteArray &sql, const char *first, const char *second, bool logBook = false)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(_db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
            return false;
        if (logBook)
            sqlite3_bind_int64(statement, 1, _logBookID);
        if (first)
            sqlite3_bind_text(statement, 1, first, -1, SQLITE_STATIC);
        if (second)
            sqlite3_bind_text(statement, 2, second, -1, SQLITE_STATIC);
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
        return done;
    }

    // Runs the query for the logbook and hands each row to onRow; the number
    // of rows (0 and a failure when it cannot be prepared).
    template <typename OnRow>
    int eachRow(const QByteArray &sql, OnRow onRow)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(_db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
            _failed = true;
            return 0;
        }
        sqlite3_bind_int64(statement, 1, _logBookID);
        int rows = 0;
        for (; sqlite3_step(statement) == SQLITE_ROW; ++rows)
            onRow(statement);
        sqlite3_finalize(statement);
        return rows;
    }

    // Reads, decrypts and parses each row's record; the identifiers of the
    // files a record names go to files when given.
    int readEach(const QByteArray &sql, QList<qint64> *files = nullptr)
    {
        return eachRow(sql, [&](sqlite3_stmt *row) {
            const Json value = decode(sqlite3_column_text(row, 0), sqlite3_column_bytes(row, 0));
            if (files)
                collectFiles(value, *files);
        });
    }

    // The edit history of one record, every row's columns read.
    void readEditHistory(qint64 typeID, const char *qualification)
    {
        eachRow("SELECT fieldName, stepNo, transactions FROM TulvoEditDetails WHERE logBookID = ? "
                "AND qualificationTypeID = " + QByteArray::number(typeID) + qualification,
                [](sqlite3_stmt *row) {
                    for (int column = 0; column < 3; ++column)
                        benchmark::DoNotOptimize(sqlite3_column_text(row, column));
                });
    }

    static void collectFiles(const Json &value, QList<qint64> &files)
    {
        if (value.is_object()) {
            for (auto member = value.begin(); member != value.end(); ++member) {
                if (member.key() == "documentID" && member.value().is_number_integer())
                    files << member.value().get<qint64>();
                else
                    collectFiles(member.value(), files);
            }
        } else if (value.is_array()) {
            for (const Json &element : value)
                collectFiles(element, files);
        }
    }

    // The stored text holds one character (code 0 to 255) per cipher byte.
    Json decode(const unsigned char *text, int size)
    {
        _cipher.resize(size);
        int bytes = 0;
        for (int i = 0; i < size; ++i) {
            if (text[i] < 0x80) {
                _cipher[bytes++] = char(text[i]);
            } else {
                _cipher[bytes++] = char(((text[i] & 0x03) << 6) | (text[i + 1] & 0x3F));
                ++i;
            }
        }
        _plain.resize(bytes + 16);
        EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
        const auto *k = reinterpret_cast<const unsigned char *>(_key.constData());
        auto *out = reinterpret_cast<unsigned char *>(_plain.data());
        int n = 0;
        int last = 0;
        EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, k, k);
        EVP_DecryptUpdate(ctx, out, &n, reinterpret_cast<const unsigned char *>(_cipher.constData()), bytes);
        if (EVP_DecryptFinal_ex(ctx, out + n, &last) != 1)
            _failed = true;
        EVP_CIPHER_CTX_free(ctx);
        Json value = Json::parse(std::string_view(_plain.constData(), std::size_t(n + last)), nullptr, false);
        if (!value.is_object())
            _failed = true;
        return value;
    }

    sqlite3 *_db = nullptr;
    qint64 _logBookID;
    QByteArray _key;
    QByteArray _cipher;
    QByteArray _plain;
    QList<qint64> _mqFiles;
    bool _failed = false;
};

void BM_LogbookUpload(benchmark::State &state)
{
    Fixture &fixture = Fixture::instance();
    if (!fixture.started()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 id = fixture.prepare();
        state.ResumeTiming();
        if (!Fixture::upload(id)) {
            state.SkipWithError("an upload was not accepted");
            return;
        }
    }
    state.counters["requests"] = double(fixture.sentRequests().size());
}

// The floor: with readStore, the stored records and files are read as the
// upload needs them and every request the upload sent is sent again; without
// it, only the 8 bodies.
void bareUpload(benchmark::State &state, bool lowDelay, bool inPieces, bool readStore)
{
    Fixture &fixture = Fixture::instance();
    if (!fixture.started()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    // The requests of one upload by the program (not timed), and a copy of
    // the database file as the upload found it (the upload removes the MQ and
    // RQ it sent).
    const qint64 id = fixture.prepare();
    const QString stored = DBHelper::database().filePath() + QStringLiteral(".floor");
    QFile::remove(stored);
    // The log folded into the file first: the file alone then holds every commit.
    DBHelper::database().execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    if (readStore && !QFile::copy(DBHelper::database().filePath(), stored)) {
        state.SkipWithError("the database file could not be copied");
        return;
    }
    const std::size_t before = fixture.requestCount();
    if (!Fixture::upload(id)) {
        state.SkipWithError("an upload was not accepted");
        return;
    }
    const std::vector<Request> requests = fixture.sentRequests(before, !readStore);
    if (requests.size() != (readStore ? 10u : 8u)) {
        state.SkipWithError("the upload did not send the requests expected");
        return;
    }
    // Each run works on a fresh copy of that file, copied and flushed to the
    // disk while the time stands (the program's file has no unwritten pages
    // either when its upload starts).
    const QString work = stored + QStringLiteral(".work");
    std::unique_ptr<BareStoreReader> reader;
    const auto freshStore = [&]() -> std::unique_ptr<BareStoreReader> {
        // The last copy's connection is closed first: its log goes with it,
        // and a log left beside a new copy would be read into it.
        reader.reset();
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(work + QLatin1String(suffix));
        if (!QFile::copy(stored, work))
            return nullptr;
        QFile copy(work);
        if (!copy.open(QIODevice::ReadWrite) || ::fsync(copy.handle()) != 0)
            return nullptr;
        copy.close();
        return std::make_unique<BareStoreReader>(work, id);
    };
    if (readStore) {
        reader = freshStore();
        // 8 records and 6 files, one of them named by the MQ.
        const int read = reader ? reader->readAll() : -1;
        if (read != 14 || reader->mqFiles() != 1) {
            state.SkipWithError(("the stored records and files were not read: " + std::to_string(read)).c_str());
            return;
        }
    }
    const QByteArray token =
        awaitTask(TulvoLocalStorage::readFromStore(QStringLiteral("token"))).value_or(QString()).toUtf8();
    BareClient client(fixture.server.port(), token, lowDelay, inPieces);
    qint64 bytes = 0;
    bool written = true;
    for (auto _ : state) {
        if (readStore) {
            state.PauseTiming();
            reader = freshStore();
            state.ResumeTiming();
            if (!reader || reader->readAll() != 14) {
                state.SkipWithError("the stored records and files were not read");
                return;
            }
        }
        for (const Request &request : requests) {
            const bool mq = request.path.endsWith("/MQ/Sync");
            const bool rq = request.path.endsWith("/RQ/Sync");
            const char *action = mq ? "floor-mq" : "floor-rq";
            if (reader && (mq || rq))
                written = written && reader->keepKey(action);
            if (!client.send(request)) {
                state.SkipWithError("a bare request was not answered with 200");
                return;
            }
            if (reader && (mq || rq))
                written = written
                          && (mq ? reader->removeUploaded("TulvoMQLogBookDetails", "maintenanceQualificationID",
                                                          qualificationtype::id(QualificationType::MQ), action)
                                 : reader->removeUploaded("TulvoRQLogBookDetails", "repairQualificationID",
                                                          qualificationtype::id(QualificationType::RQ), action));
            bytes += request.body.size();
        }
    }
    if (!written)
        state.SkipWithError("the floor's writes failed");
    reader.reset();
    QFile::remove(work);
    QFile::remove(stored);
    state.counters["body_KB"] = double(bytes) / 1024.0 / double(state.iterations());
    state.counters["requests"] = double(requests.size());
}

void BM_LogbookUpload_Raw(benchmark::State &state)
{
    bareUpload(state, true, false, true);
}

void BM_LogbookUploadBodiesOnly(benchmark::State &state)
{
    bareUpload(state, true, false, false);
}

void BM_LogbookUploadHeldBack(benchmark::State &state)
{
    bareUpload(state, false, true, false);
}

} // namespace

BENCHMARK(BM_LogbookUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_LogbookUpload_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_LogbookUploadBodiesOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_LogbookUploadHeldBack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv, {}, [] { theFixture.reset(); });
}
