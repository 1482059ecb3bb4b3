// The server's answers are read within the configured limit
// ("apiMaxAnswerMiB"): an answer that would grow past it is aborted while it
// arrives and refused as a communication error, and the memory of the
// process stays within the limit and a margin, however long the answer.

#include "servicelayer/networking/APIException.h"
#include "servicelayer/networking/APIManager.h"
#include "servicelayer/networking/APIProvider.h"
#include "servicelayer/networking/NetworkErrors.h"

#include "domain/model/common/RecordErrors.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/datafolder/AppPaths.h"
#include "servicelayer/security/TulvoLocalStorage.h"

#include "repository/RepositoryTestServer.h"
#include "support/AwaitTask.h"
#include "support/TestMain.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <functional>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

constexpr qint64 MiB = 1024 * 1024;

// One answer of the loopback server, made while it is sent: a head, then
// count items joined by commas between a prefix and a suffix. The server
// holds a few hundred KiB of it at a time, whatever its length.
struct LongAnswer {
    enum class Framing { Declared, Chunked, UntilClosed };
    Framing framing = Framing::Declared;
    QByteArray prefix;
    QByteArray item;
    qint64 count = 0;
    QByteArray suffix;

    qint64 length() const
    {
        return prefix.size() + count * item.size() + std::max<qint64>(0, count - 1) + suffix.size();
    }
};

// Answers every request on its connection with the scripted long answer.
class StreamingServer : public QObject {
public:
    explicit StreamingServer(LongAnswer answer) : _answer(std::move(answer))
    {
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = _server.nextPendingConnection())
                serve(socket);
        });
    }

    bool listen() { return _server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return _server.serverPort(); }
    // The body bytes written to the sockets so far.
    qint64 sentBodyBytes() const { return _sent; }
    int requests() const { return _requests; }

private:
    struct Progress {
        bool answering = false;
        QByteArray request;
        qint64 nextItem = 0;
        bool suffixSent = false;
    };

    void serve(QTcpSocket *socket)
    {
        auto progress = std::make_shared<Progress>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, progress] {
            progress->request += socket->readAll();
            if (progress->answering || !progress->request.contains("\r\n\r\n"))
                return;
            progress->answering = true;
            ++_requests;
            QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\n";
            switch (_answer.framing) {
            case LongAnswer::Framing::Declared:
                head += "Content-Length: " + QByteArray::number(_answer.length()) + "\r\n";
                break;
            case LongAnswer::Framing::Chunked:
                head += "Transfer-Encoding: chunked\r\n";
                break;
            case LongAnswer::Framing::UntilClosed:
                head += "Connection: close\r\n";
                break;
            }
            socket->write(head + "\r\n");
            writeMore(socket, *progress);
        });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket, progress] {
            if (progress->answering)
                writeMore(socket, *progress);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    // Keeps a small backlog on the socket until the answer is out.
    void writeMore(QTcpSocket *socket, Progress &progress)
    {
        while (socket->state() == QAbstractSocket::ConnectedState && !progress.suffixSent
               && socket->bytesToWrite() < 256 * 1024) {
            QByteArray piece;
            if (progress.nextItem == 0)
                piece += _answer.prefix;
            while (progress.nextItem < _answer.count && piece.size() < 64 * 1024) {
                if (progress.nextItem > 0)
                    piece += ',';
                piece += _answer.item;
                ++progress.nextItem;
            }
            if (progress.nextItem >= _answer.count) {
                piece += _answer.suffix;
                progress.suffixSent = true;
            }
            _sent += piece.size();
            if (_answer.framing == LongAnswer::Framing::Chunked) {
                piece = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
                if (progress.suffixSent)
                    piece += "0\r\n\r\n";
            }
            socket->write(piece);
        }
        if (progress.suffixSent && _answer.framing == LongAnswer::Framing::UntilClosed && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    }

    LongAnswer _answer;
    QTcpServer _server;
    qint64 _sent = 0;
    int _requests = 0;
};

// The bytes the process's allocations hold now: with the address sanitizer
// its allocator's count (what it keeps of freed blocks to find late uses is
// not memory the program holds, and would hide what it does hold), else the
// C library's.
qint64 heldBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

// How far the memory held rose above where it stood while the work ran, at
// its highest (sampled every millisecond on a thread of its own), in bytes.
qint64 peakGrowthWhile(const std::function<void()> &work)
{
    const qint64 before = heldBytes();
    std::atomic<qint64> peak = before;
    std::atomic<bool> running = true;
    std::thread sampler([&] {
        while (running) {
            const qint64 now = heldBytes();
            if (now > peak)
                peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    work();
    running = false;
    sampler.join();
    return std::max(peak.load(), heldBytes()) - before;
}

QString exchangeOutcome(QCoro::Task<Json> &&task)
{
    try {
        const Json answer = awaitTask(std::move(task));
        return QStringLiteral("answer of %1 bytes").arg(answer.dump().size());
    } catch (const APIException &e) {
        return QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        return QStringLiteral("other: ") + QString::fromUtf8(e.what());
    }
}

QCoro::Task<Json> exchangeBy(const QString &method)
{
    if (method == QLatin1String("GET"))
        return APIManager::get(QStringLiteral("api/v1/LogBook/7/en"));
    if (method == QLatin1String("POST"))
        return APIManager::post(QStringLiteral("api/v1/Dashboard"), Json{{"pageNo", 1}});
    if (method == QLatin1String("PUT"))
        return APIManager::put(QStringLiteral("api/v1/IQ/Step2"), Json{{"stepNo", 2}});
    return APIManager::postFile({{"title", "report.pdf"}}, FilePart{"file", "report.pdf", "%PDF-1.4 data"},
                                RequestKey::generate());
}

QString sizeRefusal(qint64 limitMiB)
{
    return DataException(QStringLiteral("The server's answer is larger than %1 MiB, the configured "
                                        "\"apiMaxAnswerMiB\"; it was refused while it arrived")
                             .arg(limitMiB))
        .toString();
}

// A logbook row of the dashboard's list as the server sends it, some 800
// bytes: its status and start-off records travel as JSON text inside it.
QByteArray dashboardListRow()
{
    const Json status{{"logBookID", "4711"}, {"logBookNumber", "LB-04711"}, {"tulvoStatus", 1},
                      {"currentQualification", "IQ"}, {"equipmentName", "Kestrel AX"},
                      {"designQualificationStatus", {{"designQualificationID", 12}, {"status", 4}, {"stepNo", 6}}}};
    const Json startOff{{"logBookID", 4711}, {"companyName", "Northwind Laboratories"},
                        {"equipmentType", "Analytical balance"}, {"manufacturer", "Kestrel"},
                        {"model", "Kestrel AX-220"}, {"serialNumber", "AX-24000"}};
    const Json row{{"companyName", "Northwind Laboratories, Quality Assurance"},
                   {"logBookID", 4711},
                   {"logBookNumber", "LB-04711"},
                   {"logBookVersion", "LB-04711_V1"},
                   {"manufacturer", "Kestrel"},
                   {"equipmentType", "Analytical balance"},
                   {"executedBy", "Renate Groesser"},
                   {"executedDate", "2026-03-05T11:59:00"},
                   {"createdBy", "Renate Groesser"},
                   {"createdOn", "2026-03-05T11:59:00"},
                   {"logBookStatus", "In-Progress"},
                   {"isMaintenanceReminderAvailable", false},
                   {"language", "en"},
                   {"qualificationStatus", status.dump()},
                   {"logBookStartOff", startOff.dump()},
                   {"isSampleLogBook", false}};
    return QByteArray::fromStdString(row.dump());
}

} // namespace

class TestAnswerLimit : public QObject {
    Q_OBJECT

    void configure(quint16 port, std::optional<qint64> limitMiB)
    {
        AppSettings::instance().clear();
        AppSettings::instance().loadFromMap({{"baseurl", QStringLiteral("127.0.0.1:%1").arg(port).toStdString()},
                                             {"secureapi", "false"},
                                             {"apiTimeoutSeconds", "120"}});
        if (limitMiB)
            AppSettings::instance().loadFromMap({{"apiMaxAnswerMiB", std::to_string(*limitMiB)}});
    }

private slots:
    void initTestCase()
    {
        TulvoLocalStorage::setServiceName(QStringLiteral("TulvoTest-limit-%1").arg(QCoreApplication::applicationPid()));
        // A failed upload writes to the error log: keep it out of the user's folder.
        QVERIFY(_logs.isValid());
        AppPaths::setDataFolderOverride(_logs.path());
        awaitTask(TulvoLocalStorage::writeToStore("token", "0"));
    }

    // Answers far over the limit, in each way a body can be framed, are
    // stopped near the limit: refused with the communication error, and
    // the process grew by no more than the limit and a margin meanwhile.
    void longAnswersAreRefusedWhileTheyArrive_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("framing");
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QByteArray>("suffix");
        const QByteArray text(1000, 'x');
        const QByteArray envelope = "{\"version\":\"1.0\",\"responseCode\":10000,\"error\":null,\"data\":";
        const auto declared = int(LongAnswer::Framing::Declared);
        const auto chunked = int(LongAnswer::Framing::Chunked);
        const auto untilClosed = int(LongAnswer::Framing::UntilClosed);
        // 200 MB in one text field, as a body that states its length, in chunks and up to the close.
        const std::pair<const char *, int> framings[] = {{"declared", declared}, {"chunked", chunked},
                                                         {"until closed", untilClosed}};
        for (const auto &[name, framing] : framings)
            QTest::addRow("200 MB text, %s", name) << "GET" << framing << envelope + "\"" << text << qint64(200000)
                                                   << QByteArray("\"}");
        // 10^6 logbook rows, some 800 MB, in a list page.
        const QByteArray list = envelope + "{\"filteredList\":[";
        QTest::newRow("10^6 rows, chunked") << "POST" << chunked << list << dashboardListRow()
                                            << qint64(1000000) << QByteArray("],\"totalRecords\":1000000}}");
        QTest::newRow("10^6 rows, declared") << "POST" << declared << list << dashboardListRow()
                                             << qint64(1000000) << QByteArray("],\"totalRecords\":1000000}}");
        // Every text field of a record 1 MB long.
        QTest::newRow("1 MB in every field, PUT") << "PUT" << chunked << envelope + "{"
                                                  << "\"field\":\"" + QByteArray(1000000, 'y') + "\"" << qint64(200)
                                                  << QByteArray("}}");
        QTest::newRow("200 MB, upload's answer") << "FILE" << untilClosed << envelope + "\"" << text << qint64(200000)
                                                 << QByteArray("\"}");
    }
    void longAnswersAreRefusedWhileTheyArrive()
    {
        QFETCH(QString, method);
        QFETCH(int, framing);
        QFETCH(QByteArray, prefix);
        QFETCH(QByteArray, item);
        QFETCH(qint64, count);
        QFETCH(QByteArray, suffix);
        const qint64 limitMiB = 16;
        StreamingServer server({.framing = LongAnswer::Framing(framing),
                                .prefix = prefix,
                                .item = item,
                                .count = count,
                                .suffix = suffix});
        QVERIFY(server.listen());
        configure(server.port(), limitMiB);
        QString result;
        const qint64 growth = peakGrowthWhile([&] { result = exchangeOutcome(exchangeBy(method)); });
        QCOMPARE(result, sizeRefusal(limitMiB));
        QCOMPARE(server.requests(), 1);
        // Within the limit, the network layer's buffers and a growing body's
        // one copy. The network thread's socket takes what the kernel holds
        // while this side counts, and how far it gets depends on how the
        // threads are scheduled: up to about four times the limit on a busy
        // machine (79 MiB measured). An answer read whole is 200 MB or more.
        const qint64 margin = 4 * limitMiB * MiB + 16 * MiB;
        QVERIFY2(growth <= limitMiB * MiB + margin,
                 qPrintable(QStringLiteral("the process grew by %1 MiB").arg(double(growth) / MiB, 0, 'f', 1)));
        // The rest of the answer was never asked for: the server stopped well
        // before its end, within what this side may have read (the same margin).
        QTRY_VERIFY2_WITH_TIMEOUT(server.sentBodyBytes() < limitMiB * MiB + margin,
                                  qPrintable(QStringLiteral("the server sent %1 MiB")
                                                 .arg(double(server.sentBodyBytes()) / MiB, 0, 'f', 1)),
                                  5000);
    }

    // With the setting absent (a configuration file older than it), the
    // default limit holds: the 200 MB body is refused all the same.
    void theDefaultLimitRefusesWhatNoServerSends()
    {
        StreamingServer server({.framing = LongAnswer::Framing::Chunked,
                                .prefix = "{\"data\":\"",
                                .item = QByteArray(1000, 'x'),
                                .count = 200000,
                                .suffix = "\"}"});
        QVERIFY(server.listen());
        configure(server.port(), std::nullopt);
        const QString result = exchangeOutcome(exchangeBy(QStringLiteral("GET")));
        QVERIFY2(result.startsWith(QStringLiteral("Error During Communication: The server's answer is larger than ")),
                 qPrintable(result));
        QVERIFY(result.endsWith(QStringLiteral("1001")));
    }

    // The largest answer of a qualification server: an OQ uploaded from
    // offline work, whose four default metrological tests each carry a
    // certificate of the largest size a file may be attached with
    // ("uploadfilesize"), read back with the certificates embedded. It
    // arrives under the default limit, which holds it at least twice.
    void theLargestAnswerArrivesUnderTheDefault()
    {
        AppSettings::instance().clear();
        RepositoryTestServer repository;
        QVERIFY(repository.start());
        QVERIFY(repository.prepare(QStringLiteral("en")));
        // Some 54 MiB each way, in a build with the sanitizers.
        repository.server.pointAppSettingsAtIt(QStringLiteral("120"));
        QVERIFY(!AppSettings::instance().getWholeNumber(QStringLiteral("apiMaxAnswerMiB"), 0));
        const Json created = repository.server.controlAt(
            QStringLiteral("__control/logBookStatus"),
            {{"form", {{"companyName", "Northwind"}, {"equipmentType", "Analytical balance"}, {"language", "en"}}}});
        QVERIFY(created.is_object());
        const qint64 logBookID = created.value("logBookID", qint64(0));
        QVERIFY(logBookID > 0);

        QByteArray certificate(AppSettings::instance().getWholeNumber(QStringLiteral("uploadfilesize")) * MiB, '\0');
        for (qsizetype i = 0; i < certificate.size(); ++i)
            certificate[i] = char((i * 2654435761u) >> 13);
        const std::string contents = certificate.toBase64().toStdString();
        Json tests = Json::array();
        for (int test = 1; test <= 4; ++test) {
            const std::string name = "certificate-" + std::to_string(test) + ".pdf";
            tests.push_back({{"testID", test}, {"testTitle", "Test " + std::to_string(test)}, {"performedState", "Yes"},
                             {"documentID", 0}, {"documentName", name},
                             {"metrologicalTestDocuments", {{"id", 0}, {"fileType", "application/octet-stream"},
                                                            {"fileName", name}, {"fileContents", contents},
                                                            {"fileStatus", true}}}});
        }
        const Json upload{{"logBookID", logBookID}, {"language", "en"}, {"operationQualificationStatus", 3},
                          {"operationQualificationStep3", {{"metrologicalTests", tests}}}};
        awaitTask(APIManager::post(QStringLiteral("api/v1/OQ/Sync"), upload));

        const Json details = awaitTask(APIManager::post(
            QStringLiteral("api/v1/OQ"), {{"logBookID", logBookID}, {"language", "en"}, {"stepNo", 3}}));
        const qint64 size = json::dumpBytes(details).size();
        qInfo("the OQ with four certificates of %lld MiB answered %.1f MiB",
              AppSettings::instance().getWholeNumber(QStringLiteral("uploadfilesize")), double(size) / MiB);
        QVERIFY(size > 4 * qint64(contents.size()));
        QVERIFY2(2 * size <= APIProvider::defaultAnswerLimitMiB * MiB,
                 qPrintable(QStringLiteral("%1 MiB").arg(double(size) / MiB)));
    }

    // An answer up to the limit arrives whole, however it is framed.
    void answersWithinTheLimitArriveWhole_data()
    {
        QTest::addColumn<int>("framing");
        QTest::newRow("declared") << int(LongAnswer::Framing::Declared);
        QTest::newRow("chunked") << int(LongAnswer::Framing::Chunked);
        QTest::newRow("until closed") << int(LongAnswer::Framing::UntilClosed);
    }
    void answersWithinTheLimitArriveWhole()
    {
        QFETCH(int, framing);
        // Exactly 4 MiB: {"data":"xxx…"}
        const QByteArray prefix = "{\"data\":\"";
        const QByteArray suffix = "\"}";
        const qint64 count = (4 * MiB - prefix.size() - suffix.size() + 1) / 2;  // "x" items joined by commas
        LongAnswer answer{.framing = LongAnswer::Framing(framing), .prefix = prefix, .item = "x", .count = count,
                          .suffix = suffix};
        QCOMPARE(answer.length(), 4 * MiB);
        StreamingServer server(answer);
        QVERIFY(server.listen());
        configure(server.port(), 4);
        QCOMPARE(exchangeOutcome(exchangeBy(QStringLiteral("GET"))), QStringLiteral("answer of %1 bytes").arg(4 * MiB));
    }

    // A limit that is not a whole number of MiB in range fails before
    // anything is sent, as a missing setting does.
    void aMalformedLimitFailsBeforeSending_data()
    {
        QTest::addColumn<QString>("value");
        for (const char *value : {"0", "-5", "ten", "1.5", "99999"})
            QTest::newRow(value) << QString::fromLatin1(value);
    }
    void aMalformedLimitFailsBeforeSending()
    {
        QFETCH(QString, value);
        StreamingServer server({.prefix = "{}"});
        QVERIFY(server.listen());
        configure(server.port(), std::nullopt);
        AppSettings::instance().loadFromMap({{"apiMaxAnswerMiB", value.toStdString()}});
        for (const QString method : {"GET", "POST", "PUT", "FILE"}) {
            try {
                awaitTask(exchangeBy(method));
                QFAIL("the request went out");
            } catch (const ConfigurationError &) {
            }
        }
        // A request sent after them, with the setting mended, is the first
        // the server sees: the refused ones never left.
        AppSettings::instance().loadFromMap({{"apiMaxAnswerMiB", "1"}});
        QCOMPARE(exchangeOutcome(exchangeBy(QStringLiteral("GET"))), QStringLiteral("answer of 2 bytes"));
        QCOMPARE(server.requests(), 1);
    }

private:
    QTemporaryDir _logs;
};

TULVO_TEST_GUILESS_MAIN(TestAnswerLimit)
#include "tst_AnswerLimit.moc"
