// The upload of one logbook worked offline, next to its floor in the same
// binary: the chain DQ to QR, an MQ and an RQ (8 requests, 7 PDF documents
// embedded in four of them), sent by the program's synchronisers to the
// stand-in server on loopback (a child process, as in the tests), against the
// same 8 bodies sent by a bare client: each request's head and body written
// at once on one kept-alive connection without Nagle's algorithm, the answer
// read whole. The floor is thus the sum of the requests' server time.
//
// BM_LogbookUploadHeldBack shows what a body costs when its end waits for the
// server's acknowledgement: the same bare client with Nagle's algorithm on,
// writing the head and then the body in pieces of 16 KB, as the network
// manager does.
//
// Run inside a secure-store session (scripts/bench runs it in a private keyring).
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
#include <QRandomGenerator>
#include <QTcpSocket>
#include <memory>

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
        storeChainRecord(text, QualificationColumn::dq, dq);

        Json iq = record(R"({"language":"de","installationQualificationStep5":{"cleaned":"Yes"},
            "installationQualificationStep6":{"instructions":[{"workInstructionsTitle":"Daily"}]}})");
        iq["installationQualificationStep5"]["cleaningDocumentID"] = attach("cleaning.pdf");
        iq["installationQualificationStep6"]["instructions"][0]["documentNumber"] = attach("daily.pdf");
        storeChainRecord(text, QualificationColumn::iq, iq);

        Json oq = record(R"({"language":"de","operationQualificationStep3":{"metrologicalTests":[
            {"testTitle":"Eccentricity"},{"testTitle":"Repeatability"},{"testTitle":"Linearity"}]}})");
        oq["operationQualificationStep3"]["metrologicalTests"][0]["documentID"] = attach("eccentricity.pdf");
        oq["operationQualificationStep3"]["metrologicalTests"][2]["documentID"] = attach("linearity.pdf");
        storeChainRecord(text, QualificationColumn::oq, oq);

        storeChainRecord(text, QualificationColumn::pq,
                         record(R"({"language":"de","performanceQualificationStep1":{"result":"ok"}})"));
        storeChainRecord(text, QualificationColumn::rc,
                         record(R"({"language":"de","routineCheckStep1":{"testInterval":"weekly"}})"));
        storeChainRecord(text, QualificationColumn::qr,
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
        return awaitTask(DQSync().callDQAPI(text)) && awaitTask(IQSync().callIQAPI(text))
            && awaitTask(OQSync().callOQAPI(text)) && awaitTask(PQSync().callPQAPI(text))
            && awaitTask(RCSync().callRCAPI(text)) && awaitTask(QRSync().callQRAPI(text))
            && awaitTask(MQSync().upload(id, 1)) && awaitTask(RQSync().upload(id, 1));
    }

    // The bodies one upload sent, in order.
    std::vector<Request> sentRequests()
    {
        std::vector<Request> sent;
        for (const Json &request : server.requests()) {
            const std::string path = request["path"].get<std::string>();
            if (path.size() > 5 && path.compare(path.size() - 5, 5, "/Sync") == 0)
                sent.push_back({QByteArray::fromStdString("/" + path), QByteArray::fromStdString(request["body"].dump())});
        }
        return sent;
    }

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
    bool post(const Request &request)
    {
        const QByteArray head = "POST " + request.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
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

void bareUpload(benchmark::State &state, bool lowDelay, bool inPieces)
{
    Fixture &fixture = Fixture::instance();
    if (!fixture.started()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    // The bodies of one upload by the program (not timed).
    if (!Fixture::upload(fixture.prepare())) {
        state.SkipWithError("an upload was not accepted");
        return;
    }
    const std::vector<Request> requests = fixture.sentRequests();
    if (requests.size() != 8) {
        state.SkipWithError("the upload did not send 8 requests");
        return;
    }
    const QByteArray token =
        awaitTask(TulvoLocalStorage::readFromStore(QStringLiteral("token"))).value_or(QString()).toUtf8();
    BareClient client(fixture.server.port(), token, lowDelay, inPieces);
    qint64 bytes = 0;
    for (auto _ : state) {
        for (const Request &request : requests) {
            if (!client.post(request)) {
                state.SkipWithError("a bare request was not answered with 200");
                return;
            }
            bytes += request.body.size();
        }
    }
    state.counters["body_KB"] = double(bytes) / 1024.0 / double(state.iterations());
}

void BM_LogbookUpload_Raw(benchmark::State &state)
{
    bareUpload(state, true, false);
}

void BM_LogbookUploadHeldBack(benchmark::State &state)
{
    bareUpload(state, false, true);
}

} // namespace

BENCHMARK(BM_LogbookUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_LogbookUpload_Raw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_LogbookUploadHeldBack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv, {}, [] { theFixture.reset(); });
}
