#pragma once

// Table-driven checks of records against their JSON text: a row names the
// conversion, the input text and the text expected back.

#include "domain/model/common/Json.h"
#include "domain/model/common/RecordErrors.h"

#include <QtTest>

namespace recordtest {
using Reencode = QString (*)(const QString &);
} // namespace recordtest

// Declared before the first QFETCH below uses it: a metatype declared after its
// first use is a specialisation after instantiation.
Q_DECLARE_METATYPE(recordtest::Reencode)

namespace recordtest {

// Decodes the JSON text as R and answers the text of its encoding.
template <class R>
QString reencode(const QString &text)
{
    return json::dump(R::fromJson(json::parse(text)).toJson());
}

// The encoding of a record the program makes itself (the input is ignored).
template <class R>
QString fresh(const QString &)
{
    return json::dump(R().toJson());
}

inline QString compact(const QString &text) { return json::dump(json::parse(text)); }

// Columns convert, input, expected; an empty expectation means the input
// comes back unchanged, key order included.
inline void addRoundTripColumns()
{
    QTest::addColumn<Reencode>("convert");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
}

inline void checkRoundTrip()
{
    QFETCH(Reencode, convert);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(convert(input), expected.isEmpty() ? compact(input) : expected);
}

// Columns convert, input: decoding the input must fail with a type error.
inline void addTypeErrorColumns()
{
    QTest::addColumn<Reencode>("convert");
    QTest::addColumn<QString>("input");
}

inline void checkTypeError()
{
    QFETCH(Reencode, convert);
    QFETCH(QString, input);
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, convert(input));
}

} // namespace recordtest
