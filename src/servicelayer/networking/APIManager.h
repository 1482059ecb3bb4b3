#pragma once

#include "APIProvider.h"
#include "PathParameter.h"
#include "RequestKey.h"

#include <functional>

// The one road to the qualification server. Builds the address from the
// configured "baseurl" and scheme ("secureapi"), adds the JSON and bearer
// headers (the token is read from the secure store for every request), and
// hands the exchange to APIProvider. Paths are given without a leading slash
// ("api/v1/...").
//
// A request the server refuses with 401 (other than an expired session,
// 10014) is sent once more after the session cure (a token refresh,
// installed by the session layer) has renewed the token: the server took
// nothing of a refused request. A refusal the cure cannot mend is raised.
// Two kinds of request. A read (get, post, put) may reach the server twice:
// the network layer sends it again on a new connection when the old one
// closed before the answer, which changes nothing on the server. A write
// (postOnce, putOnce, postFile) carries its action's key as
// "Idempotency-Key" and is sent exactly once per call: a connection that
// closes before its answer fails the call as a lost answer, and the caller
// (OnceOnlyWrite) asks the server what it holds before it sends anything
// again. The session cure's re-sending of a refused write carries the same key.
//
// Failures: ConfigurationError before sending (missing or malformed settings),
// InvalidPathSegment, the APIException kinds, TimeoutException, FormatException,
// JsonTypeError, NetworkException, SecureStoreError.
class APIManager {
public:
    // Reads, and writes that change nothing when repeated (a mode set again).
    static QCoro::Task<Json> get(QString path, PathParameter additionalparameter = {});
    static QCoro::Task<Json> post(QString path, Json body, PathParameter additionalparameter = {});
    static QCoro::Task<Json> put(QString path, Json body);

    // Writes: sent once, with their key.
    static QCoro::Task<Json> postOnce(QString path, Json body, RequestKey key);
    static QCoro::Task<Json> putOnce(QString path, Json body, RequestKey key);

    // Multipart upload to "api/v1/Attachment", a write. Logs its own failure
    // (label "APIManager", "postFile", "apimanager") and raises it again.
    static QCoro::Task<Json> postFile(FormFields fields, FilePart file, RequestKey key);

    // scheme://baseurl/path[/parameter segments], each segment percent-encoded.
    static QUrl uriforGetMethod(const QString &path, const PathParameter &parameter = {});

    // headers plus "Accept" and "Content-Type" application/json and
    // "Authorization: Bearer <token>" ("0" when none is stored).
    static QCoro::Task<Headers> addHeaders(Headers headers = {});

    // Renews the session after the server refused the given bearer token;
    // true when a renewed token is stored. Never throws.
    using SessionCure = std::function<QCoro::Task<bool>(QByteArray refusedToken)>;
    static void setSessionCure(SessionCure cure);
};
