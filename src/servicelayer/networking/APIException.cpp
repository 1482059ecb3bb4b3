/*
 * Gives a failed exchange its text and code, and reads the server's own answer back out of a
 * refusal. The message is kept as received and parsed again at each question; answerCode() and
 * answerMessage() return nothing when it is not a JSON object.
 */
#include "APIException.h"

#include "domain/model/common/Json.h"

namespace {

// The server's envelope in a refusal's message, or null.
Json answerOf(const QString &message)
{
    // With exceptions off, text that is not JSON parses to a discarded value, which is no object
    // and so ends as null.
    const Json answer = Json::parse(message.toStdString(), nullptr, false);
    return answer.is_object() ? answer : Json();
}

} // namespace

// toString() reads the other three members, so _text must stay declared last: members are
// initialised in declaration order.
APIException::APIException(QString message, QString prefix, int code)
    : _message(std::move(message)), _prefix(std::move(prefix)), _code(code), _text(toString().toStdString())
{
}

std::optional<qint64> APIException::answerCode() const
{
    const Json answer = answerOf(_message);
    const auto code = answer.is_object() ? answer.find("responseCode") : answer.end();
    if (code == answer.end())
        return std::nullopt;
    if (code->is_number_integer())
        return code->get<qint64>();
    // The code may come as text: "10014" gives 10014, while "10014x" leaves ok false and yields
    // nothing.
    if (code->is_string()) {
        bool ok = false;
        const qint64 value = QString::fromStdString(code->get<std::string>()).toLongLong(&ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

std::optional<QString> APIException::answerMessage() const
{
    const Json answer = answerOf(_message);
    const auto error = answer.is_object() ? answer.find("error") : answer.end();
    if (error == answer.end() || !error->is_object())
        return std::nullopt;
    const auto message = error->find("message");
    // An empty message counts as absent.
    if (message == error->end() || !message->is_string() || message->get<std::string>().empty())
        return std::nullopt;
    return QString::fromStdString(message->get<std::string>());
}

QString APIException::toString() const
{
    return _prefix + _message + QString::number(_code);
}

DataException::DataException(QString message)
    : APIException(std::move(message), QStringLiteral("Error During Communication: "), communicationCode)
{
}

BadRequestException::BadRequestException(QString message)
    : APIException(std::move(message), QStringLiteral("Invalid Request: "), 1002)
{
}

UnauthorisedException::UnauthorisedException(QString message, int status)
    : APIException(std::move(message), QStringLiteral("Unauthorised: "), 1003), _status(status)
{
}
