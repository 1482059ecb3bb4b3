#pragma once

#include "domain/model/common/Json.h"

#include <QCoro/QCoroTask>
#include <QString>

// What every repository does with a server answer.
namespace repository {

// The answer decoded into R; an empty R when no answer value came back (a
// JSON null). Any other value that is not an object fails with JsonTypeError.
template <class R>
R decodeAnswer(const Json &answer)
{
    return answer.is_null() ? R{} : R::fromJson(answer);
}

// True when the answer is an object whose "data" holds something: not absent,
// null, the empty text, an empty object or an empty list.
bool hasData(const Json &answer);

// The answer decoded into R only when it carries data, else an empty R.
template <class R>
R decodeWhenData(const Json &answer)
{
    return hasData(answer) ? R::fromJson(answer) : R{};
}

// The interface language for the last path segment of GET requests.
QCoro::Task<QString> currentLanguage();

} // namespace repository

#include "servicelayer/networking/APIManager.h"

namespace repository {

// One POST or PUT whose answer is decoded into R: a read, or a write that
// changes nothing when repeated.
template <class R>
QCoro::Task<R> postFor(QString path, Json body)
{
    co_return decodeAnswer<R>(co_await APIManager::post(std::move(path), std::move(body)));
}

template <class R>
QCoro::Task<R> putFor(QString path, Json body)
{
    co_return decodeAnswer<R>(co_await APIManager::put(std::move(path), std::move(body)));
}

// One write, sent once with its key, whose answer is decoded into R.
template <class R>
QCoro::Task<R> postOnceFor(QString path, Json body, RequestKey key)
{
    co_return decodeAnswer<R>(co_await APIManager::postOnce(std::move(path), std::move(body), std::move(key)));
}

template <class R>
QCoro::Task<R> putOnceFor(QString path, Json body, RequestKey key)
{
    co_return decodeAnswer<R>(co_await APIManager::putOnce(std::move(path), std::move(body), std::move(key)));
}

// The path parameter of the given segments (kept out of coroutine bodies:
// nothing braced inside an await, CoroutineRules.h).
template <class... Segments>
PathParameter segments(const Segments &...values)
{
    QStringList list;
    (list << ... << values);
    return PathParameter::segments(list);
}

// One GET whose last segment is the current language.
template <class R, class... Segments>
QCoro::Task<R> getWithLanguageFor(QString path, Segments... values)
{
    const QString language = co_await currentLanguage();
    co_return decodeAnswer<R>(co_await APIManager::get(std::move(path), segments(values..., language)));
}

// "api/v1/<area>/Step<n>".
QString stepPath(const QString &area, int stepNo);

} // namespace repository
