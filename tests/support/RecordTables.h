#pragma once

// Table-driven checks of record conversions: each row names a record and gives
// JSON text; decoding and encoding it again must give the expected text, which
// shows key order, kinds and every conversion on the way at once.

#include "domain/model/common/Json.h"
#include "domain/model/common/RecordErrors.h"

#include <QtTest>

#include <functional>
#include <map>

namespace recordtables {

// Decode-then-encode of each record under the name the rows use.
using Conversions = std::map<QString, std::function<Json(const Json &)>>;

template <class R>
Json viaRecord(const Json &in)
{
    return R::fromJson(in).toJson();
}

// The text as the encoder writes it (no blanks), so fixtures may be laid out freely.
inline QString canonical(const QString &json)
{
    return json::dump(json::parse(json));
}

// Columns record, input, expected; an empty expectation means "the same as the input".
inline void addRoundTripColumns()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
}

inline void checkRoundTrip(const Conversions &records)
{
    QFETCH(QString, record);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(json::dump(records.at(record)(json::parse(input))), expected.isEmpty() ? input : expected);
}

// Columns record, input: decoding the input must fail with a type error.
inline void addTypeErrorColumns()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("input");
}

inline void checkTypeError(const Conversions &records)
{
    QFETCH(QString, record);
    QFETCH(QString, input);
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, records.at(record)(json::parse(input)));
}

// Columns actual, expected: values computed while building the table.
inline void addValueColumns()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
}

inline void checkValue()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

} // namespace recordtables
