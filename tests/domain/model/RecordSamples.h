#pragma once

// Sample JSON shared by the qualification record tests, and the table columns
// of their round trips: a record type, the JSON it reads and the JSON text it
// must write back (the same text when the input is already in written form).

#include "domain/model/common/JsonRecord.h"

#include <QtTest>
#include <string>

namespace samples {

// Already in written form: every key present, in order.
inline const std::string reviewer =
    R"({"reviewerFirstName":"Anna","reviewerLastName":"Berg","reviewerFullName":"Anna Berg",)"
    R"("reviewerCompanyName":"Lab Services Ltd","reviewerDesignation":"Head of QC","reviewerIsAgreementSigned":true,)"
    R"("reviewerSignature":"iVBORw0KGgo=","language":"en","reviewedDate":"2024-03-05T11:59:00",)"
    R"("showReviewedDate":"2024-03-05T11:59:00","isDefault":false})";
inline const std::string executor =
    R"({"executorFirstName":"Jon","executorLastName":"Sand","executorSignature":"iVBORw0KGgo=",)"
    R"("executedBy":"42","executedDate":"2024-03-04T10:00:00"})";
inline const std::string editedFields = R"([{"fieldName":"description","fieldID":0,"stepNo":1}])";
inline const std::string audit =
    R"("createdDate":"2024-03-01T09:00:00","createdBy":"42","modifiedDate":"2024-03-05T11:59:00","modifiedBy":"42")";
inline const std::string emptyAudit = R"("createdDate":null,"createdBy":null,"modifiedDate":null,"modifiedBy":null)";

// A server answer; without data it has no "data" key, as envelopes write it.
inline std::string answer(const std::string &data = {})
{
    const std::string head = R"({"version":"1.0","responseCode":20000,"error":{})";
    return data.empty() ? head + "}" : head + R"(,"data":)" + data + "}";
}

inline QString dumped(const Json &j)
{
    return QString::fromStdString(j.dump());
}

// Whitespace-free form of a JSON literal, so expectations can be written readably.
inline QString compact(const char *json)
{
    return dumped(Json::parse(json));
}

using RoundTrip = Json (*)(const Json &);

} // namespace samples

// Declared before the first QFETCH below uses it.
Q_DECLARE_METATYPE(samples::RoundTrip)

// The round trips themselves, named with their namespace by the tests: the
// record tests are compiled together, and the others' helpers of the same
// names (support/RecordRoundTrip.h) take rows of another form.
namespace samples {

template <class R>
Json roundTrip(const Json &in)
{
    return R::fromJson(in).toJson();
}

inline void addRoundTripColumns()
{
    QTest::addColumn<RoundTrip>("convert");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
}

// A row whose input is already in written form.
template <class R>
void addCanonical(const char *name, const std::string &json)
{
    QTest::newRow(name) << &roundTrip<R> << QString::fromStdString(json) << QString::fromStdString(json);
}

template <class R>
void addConversion(const char *name, const std::string &in, const std::string &out)
{
    QTest::newRow(name) << &roundTrip<R> << QString::fromStdString(in) << QString::fromStdString(out);
}

// Decodes, encodes, and compares the dumped text (key order included); the
// written form must read back to itself unless it is a display form that
// reading does not take (rereads false).
inline void checkRoundTrip(bool rereads = true)
{
    QFETCH(RoundTrip, convert);
    QFETCH(QString, in);
    QFETCH(QString, out);
    const Json written = convert(Json::parse(in.toStdString()));
    QCOMPARE(QString::fromStdString(written.dump()), QString::fromStdString(Json::parse(out.toStdString()).dump()));
    if (rereads)
        QCOMPARE(QString::fromStdString(convert(written).dump()), QString::fromStdString(written.dump()));
}

inline void addTypeErrorColumns()
{
    QTest::addColumn<RoundTrip>("convert");
    QTest::addColumn<QString>("in");
}

template <class R>
void addTypeError(const char *name, const std::string &in)
{
    QTest::newRow(name) << &roundTrip<R> << QString::fromStdString(in);
}

inline void checkTypeError()
{
    QFETCH(RoundTrip, convert);
    QFETCH(QString, in);
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, convert(Json::parse(in.toStdString())));
}

} // namespace samples
