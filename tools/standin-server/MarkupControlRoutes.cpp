// Test control: a logbook whose texts carry markup, as a hostile or careless
// server would send them, so that a test can look for any screen that renders
// a server's text as markup instead of showing it.
//
// POST /__control/markText with a JSON object:
//   {"logBookID": 3, "payload": "<b>B61</b>"}   (without "logBookID": every logbook)
//       appends the payload to every free text of the logbook: its record, its
//       status record, every qualification of it (all kinds, MQ and RQ too),
//       the attachments they name and the histories of their edited fields.
//       Free texts are the text values under keys that name, number, title,
//       describe or remark on something; dates, identifiers, numbers written
//       as text, the interface language, the qualification names the
//       progress works with and Base64 contents stay as they are, so the
//       logbook still loads and opens as before.
// Answers {"marked": <how many texts>}; an unknown logbook answers 404.

#include "StandinQualifications.h"
#include "StandinRoutes.h"

#include <QRegularExpression>

namespace {

bool isFreeTextKey(const std::string &name)
{
    static const QRegularExpression freeText(
        QStringLiteral("remark|name|title|number|description|comment|company|manufacturer|model|serial|designation|"
                       "deviation|instruction|reason|protocol|value|message|location|place|function"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression machineKey(QStringLiteral("(ID|Id|Date|date|On|Signature|signature|Contents)$"));
    const QString key = QString::fromStdString(name);
    if (key == QLatin1String("qualificationName") || key == QLatin1String("language")
        || key == QLatin1String("currentQualification") || key == QLatin1String("logBookStatus"))
        return false;
    return freeText.match(key).hasMatch() && !machineKey.match(key).hasMatch();
}

bool isMachineText(const std::string &value)
{
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([T ]|$)"));
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9.,]+$"));
    const QString text = QString::fromStdString(value);
    return text.isEmpty() || date.match(text).hasMatch() || number.match(text).hasMatch()
        || (text.size() > 200 && !text.contains(QLatin1Char(' ')));
}

int markFreeTexts(Json &value, const std::string &payload, const std::string &key = {})
{
    int marked = 0;
    if (value.is_object()) {
        for (auto &[name, member] : value.items())
            marked += markFreeTexts(member, payload, name);
    } else if (value.is_array()) {
        for (Json &element : value)
            marked += markFreeTexts(element, payload, key);
    } else if (value.is_string() && isFreeTextKey(key) && !isMachineText(value.get_ref<const std::string &>())) {
        value = value.get<std::string>() + payload;
        ++marked;
    }
    return marked;
}

// The attachments a record names: a whole number under a key that names a
// document ("cleaningDocumentID", "documentNumber") and is a stored attachment.
void markNamedAttachments(StandinStore &store, const Json &record, const std::string &payload, int &marked)
{
    Json &attachments = store.area(QStringLiteral("attachments"));
    if (record.is_object() || record.is_array()) {
        for (const auto &[name, member] : record.items()) {
            if (member.is_number_integer()) {
                const auto it = attachments.find(std::to_string(member.get<qint64>()));
                if (it != attachments.end() && it->is_object()
                    && QString::fromStdString(name).contains(QLatin1String("ocument")))
                    marked += markFreeTexts(*it, payload);
            } else {
                markNamedAttachments(store, member, payload, marked);
            }
        }
    }
}

} // namespace

void registerMarkupControlRoutes(QHttpServer &server, StandinStore &store)
{
    server.route("/__control/markText", QHttpServerRequest::Method::Post, [&store](const QHttpServerRequest &request) {
        const Json command = Json::parse(request.body().constBegin(), request.body().constEnd(), nullptr, false);
        if (!command.is_object() || !command.contains("payload"))
            return QHttpServerResponse("text/plain", "expected {\"logBookID\", \"payload\"}",
                                       QHttpServerResponse::StatusCode::BadRequest);
        const std::string payload = command["payload"].get<std::string>();
        QList<qint64> ids;
        if (command.contains("logBookID")) {
            const qint64 id = standinInteger(command, "logBookID");
            if (!standin::logBook(store, id))
                return QHttpServerResponse("text/plain", "no such logbook", QHttpServerResponse::StatusCode::NotFound);
            ids << id;
        } else {
            for (const auto &[key, entry] : standin::logBooks(store).items())
                ids << QString::fromStdString(key).toLongLong();
        }
        int marked = 0;
        for (const qint64 id : std::as_const(ids)) {
            for (const QualificationKind &kind : qualificationKinds())
                for (Json &q : standin::qualifications(store, kind))
                    if (standin::logBookOf(q) == id) {
                        markNamedAttachments(store, q, payload, marked);
                        marked += markFreeTexts(q, payload);
                    }
            Json &entry = *standin::logBook(store, id);
            markNamedAttachments(store, entry, payload, marked);
            marked += markFreeTexts(entry, payload);
            for (Json &history : store.area(QStringLiteral("edits")))
                if (standinInteger(history, "logBookID") == id)
                    marked += markFreeTexts(history, payload);
        }
        return QHttpServerResponse("application/json", json::dumpBytes(Json{{"marked", marked}}));
    });
}
STANDIN_ROUTES(registerMarkupControlRoutes)
