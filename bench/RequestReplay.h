#pragma once

// The requests a screen of the program sent, noted and sent again by the
// floors of the benchmarks with the bare network manager: the same
// operations, addresses and headers, the bodies the server received, one
// after the other, each answer read and its JSON parsed.

#include "domain/model/common/Json.h"
#include "servicelayer/networking/APIProvider.h"

#include "WidgetBenchmarks.h"

#include <benchmark/benchmark.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <vector>

// A request as the program sent it: replayed by the floor.
struct SentRequest {
    QNetworkAccessManager::Operation operation;
    QNetworkRequest request;
    QByteArray body;  // what the server received (requests with a body)
};

// Notes the requests the program hands to the network while it lives.
class RequestLog : public QObject {
public:
    RequestLog()
    {
        connect(&APIProvider::network(), &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
            QNetworkRequest request = reply->request();
            // The body sent again sets its own length.
            request.setHeader(QNetworkRequest::ContentLengthHeader, QVariant());
            sent.push_back({reply->operation(), request, {}});
        });
    }
    std::vector<SentRequest> sent;
};

// Sends the requests one after the other, each once the one before is answered.
inline bool replay(const std::vector<SentRequest> &requests)
{
    for (const SentRequest &sent : requests) {
        QNetworkReply *reply = nullptr;
        QNetworkAccessManager &network = APIProvider::network();
        switch (sent.operation) {
        case QNetworkAccessManager::GetOperation: reply = network.get(sent.request); break;
        case QNetworkAccessManager::HeadOperation: reply = network.head(sent.request); break;
        case QNetworkAccessManager::PostOperation: reply = network.post(sent.request, sent.body); break;
        case QNetworkAccessManager::PutOperation: reply = network.put(sent.request, sent.body); break;
        case QNetworkAccessManager::CustomOperation:
            reply = network.sendCustomRequest(
                sent.request, sent.request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray(), sent.body);
            break;
        default:
            qWarning("request %s: operation %d not replayed", qPrintable(sent.request.url().path()), int(sent.operation));
            return false;
        }
        const bool answered = runUntil([&] { return reply->isFinished(); });
        // An answer is read as the program reads it: its JSON parsed.
        const QByteArray answer = reply->readAll();
        const Json parsed = Json::parse(answer.constData(), answer.constData() + answer.size(), nullptr, false);
        benchmark::DoNotOptimize(parsed.is_discarded());
        reply->deleteLater();
        if (!answered) {
            qWarning("request %s not answered", qPrintable(sent.request.url().path()));
            return false;
        }
    }
    return true;
}

