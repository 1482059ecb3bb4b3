/*
 * Data-driven Qt tests for converting between server date text, dd-MM-yyyy screen dates and picker
 * dates, and for the checks on typed dates and e-mail addresses. Several tables repeat their rows
 * in three time zones, because a server date is read as UTC while the screen shows a local day.
 * Two pieces of process-wide state drive the results: the TZ variable and the clock installed in
 * DateTimeHelper. A row sets the zone first and the clock second, and cleanup() resets both before
 * the next row.
 */
#include "domain/model/common/DateTimeHelper.h"
#include "servicelayer/components/DateFieldCheck.h"
#include "servicelayer/components/RegExHelper.h"
#include "support/TestMain.h"

#include <QtTest>

#include <ctime>

namespace {

// UTC, a zone east of UTC with daylight saving (UTC+12, UTC+13 in its summer) and one west (UTC-8/-7).
const QList<QByteArray> zones{"UTC", "Pacific/Auckland", "America/Los_Angeles"};

// tzset() makes the C library read TZ again; changing the variable alone may leave the earlier
// zone in use.
void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Rows carry "now" as ISO text: without an offset it is a local wall time in the row's zone, with "Z" an
// instant. It is read only after the zone is switched.
void useClock(const QString &iso)
{
    // The text is parsed at each call of the clock, not here, so a wall time takes the zone in
    // force at that moment. The lambda keeps its own copy of the text because it outlives this
    // function.
    DateTimeHelper::setClockForTesting([iso] { return QDateTime::fromString(iso, Qt::ISODate); });
}

// Selects the row's zone and clock; every table below has the columns "zone" and "now".
void applyRow()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, now);
    useTimeZone(zone);
    useClock(now);
}

// Values are streamed into a row in column order, so a table calls this before adding its own
// columns. A plain literal would be stored as a QString, hence the explicit QByteArray around the
// zone in single rows.
void addZoneAndClockColumns()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("now");
}

// An empty id means no message and stays empty. qtTrId returns the id itself when no loaded
// catalogue has it, so the expected text is then the bare id.
QString translated(const QString &id)
{
    return id.isEmpty() ? QString() : qtTrId(id.toLatin1().constData());
}

} // namespace

// Qt Test runs each private slot as a test and lets the slot of the same name ending in _data fill
// its table; the test then runs once per row.
class TestDateTimeHelper : public QObject {
    Q_OBJECT
private slots:
    // Without this, a row's fixed time or zone would carry over into tests that do not set their
    // own, such as isEmptyDate().
    void cleanup()
    {
        DateTimeHelper::setClockForTesting({});
        useTimeZone("UTC");
    }

    // Two expectations for one input: when the date is absent or unreadable, the UI form falls
    // back to today while the grid form gives no value. A readable date must come out the same
    // from both.
    void toShortDateForUI_data()
    {
        addZoneAndClockColumns();
        QTest::addColumn<std::optional<QString>>("serverDate");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<std::optional<QString>>("gridExpected");
        // The hour 24 counts as unreadable here, although ISO 8601 has allowed 24:00:00 for the
        // end of a day.
        const QString now = QStringLiteral("2024-06-15T23:30:15");
        // 11:59 UTC on 5 March is 00:59 on the 6th in Auckland, at UTC+13 then, and 03:59 on the
        // 5th in Los Angeles. In June Auckland is at UTC+12, so 11:59 becomes 23:59 and the day
        // holds. The row helper returns a pointer because its deduced return type would drop the
        // reference from newRow(), and QTestData cannot be copied.
        for (const QByteArray &zone : zones) {
            auto row = [&](const char *name) { return &QTest::newRow((zone + ": " + name).constData()); };
            *row("entered day") << zone << now << std::optional(QStringLiteral("2024-03-05T11:59:00"))
                                << (zone == "Pacific/Auckland" ? "06-03-2024" : "05-03-2024")
                                << std::optional(zone == "Pacific/Auckland" ? QStringLiteral("06-03-2024")
                                                                             : QStringLiteral("05-03-2024"));
            *row("entered day, UTC+12") << zone << now << std::optional(QStringLiteral("2024-06-05T11:59:00.000Z"))
                                        << "05-06-2024" << std::optional(QStringLiteral("05-06-2024"));
            *row("absent") << zone << now << std::optional<QString>() << "15-06-2024" << std::optional<QString>();
            *row("empty") << zone << now << std::optional(QString()) << "15-06-2024" << std::optional<QString>();
            *row("no date") << zone << now << std::optional(QStringLiteral("soon")) << "15-06-2024"
                            << std::optional<QString>();
            *row("impossible day") << zone << now << std::optional(QStringLiteral("2023-02-29T11:59:00"))
                                   << "15-06-2024" << std::optional<QString>();
            *row("impossible hour") << zone << now << std::optional(QStringLiteral("2024-03-05T24:00:00"))
                                    << "15-06-2024" << std::optional<QString>();
        }
        QTest::newRow("late UTC evening is the next day east") << QByteArray("Pacific/Auckland") << now
            << std::optional(QStringLiteral("2024-06-15T20:00:00")) << "16-06-2024"
            << std::optional(QStringLiteral("16-06-2024"));
        // 02:30 on 10 March 2024 does not exist as a wall time in Los Angeles, where clocks jump
        // from 02:00 to 03:00. Read as UTC it is 18:30 on the 9th; parsing the text as local time
        // first would land in the gap.
        QTest::newRow("inside a local daylight-saving gap") << QByteArray("America/Los_Angeles") << now
            << std::optional(QStringLiteral("2024-03-10T02:30:00")) << "09-03-2024"
            << std::optional(QStringLiteral("09-03-2024"));
        // The empty date is shown as 01-01-1753 and not replaced by today, unlike an absent one.
        QTest::newRow("empty server date, UTC") << QByteArray("UTC") << now
            << std::optional(QString::fromLatin1(DateTimeHelper::emptyServerDate)) << "01-01-1753"
            << std::optional(QStringLiteral("01-01-1753"));
        QTest::newRow("empty server date, east") << QByteArray("Pacific/Auckland") << now
            << std::optional(QString::fromLatin1(DateTimeHelper::emptyServerDate)) << "01-01-1753"
            << std::optional(QStringLiteral("01-01-1753"));
        // The screens take four-digit years only: the last day stays the last day.
        QTest::newRow("last showable day, late evening, east") << QByteArray("Pacific/Auckland") << now
            << std::optional(QStringLiteral("9999-12-31T22:00:00")) << "31-12-9999"
            << std::optional(QStringLiteral("31-12-9999"));
        // About eight hours back from 03:00 on the first day of year 1 would leave the four-digit
        // years, so the day stays put at this end as well.
        QTest::newRow("first showable day, early morning, west") << QByteArray("America/Los_Angeles") << now
            << std::optional(QStringLiteral("0001-01-01T03:00:00")) << "01-01-0001"
            << std::optional(QStringLiteral("01-01-0001"));
        // 20:00 UTC on the 15th is already 08:00 on the 16th in Auckland, so today must come from
        // local time and not from the clock's own UTC date.
        QTest::newRow("today follows the local day") << QByteArray("Pacific/Auckland")
            << QStringLiteral("2024-06-15T20:00:00Z") << std::optional<QString>() << "16-06-2024"
            << std::optional<QString>();
    }
    void toShortDateForUI()
    {
        applyRow();
        QFETCH(std::optional<QString>, serverDate);
        QFETCH(QString, expected);
        QFETCH(std::optional<QString>, gridExpected);
        QCOMPARE(DateTimeHelper::toShortDateForUI(serverDate), expected);
        QCOMPARE(DateTimeHelper::toShortDateForGrid(serverDate), gridExpected);
    }

    // The grid's day of a server date is the local day QDateTime gives, over
    // the centuries, across daylight-saving changes and in every zone.
    void gridDayIsTheLocalDayOfQDateTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        // These add a half-hour offset, a half-hour daylight-saving step, UTC+14 and a European
        // changeover to the three shared zones.
        const QList<QByteArray> more{"Asia/Kolkata", "Australia/Lord_Howe", "Pacific/Kiritimati", "Europe/Dublin"};
        for (const QByteArray &zone : zones + more)
            QTest::newRow(zone.constData()) << zone;
    }
    void gridDayIsTheLocalDayOfQDateTime()
    {
        QFETCH(QByteArray, zone);
        useTimeZone(zone);
        // The instants sit at edges: 2^31 seconds before and after the start of 1970 (in 1901 and
        // 2038), the second before a change and the change itself (10:00 UTC on 10 March is 02:00
        // in Los Angeles), and the turn of the year, where 10:00 UTC is midnight at UTC+14. The
        // last one is 30 December 9999, so that no zone reaches year 10000, where the helper keeps
        // the last day and QDateTime goes on.
        const QStringList instants{
            "1753-01-01T00:00:00", "1850-06-30T23:59:59", "1901-12-13T20:45:52", "1969-12-31T23:30:00",
            "1970-01-01T00:00:00", "2000-02-29T12:00:00", "2024-03-10T09:59:59", "2024-03-10T10:00:00",
            "2024-03-31T00:59:59", "2024-03-31T01:00:00", "2024-04-06T15:00:00", "2024-10-26T23:00:00",
            "2024-12-31T10:00:00", "2024-12-31T14:00:00", "2038-01-19T03:14:08", "2100-07-01T21:30:00",
            "2999-12-31T11:00:00", "9999-12-30T12:00:00"};
        for (const QString &instant : instants) {
            // The parts are joined with Qt::UTC by hand, because QDateTime::fromString takes a
            // text without an offset as local time.
            const QDateTime at(QDate::fromString(instant.left(10), Qt::ISODate),
                               QTime::fromString(instant.mid(11), Qt::ISODate), Qt::UTC);
            const QString expected = at.toLocalTime().date().toString(QStringLiteral("dd-MM-yyyy"));
            QCOMPARE(DateTimeHelper::toShortDateForGrid(instant), std::optional(expected));
        }
    }

    void toLongDateTimeForServer_data()
    {
        addZoneAndClockColumns();
        QTest::addColumn<QString>("screenDate");
        QTest::addColumn<QString>("expected");
        // An entered day gets the fixed time 11:59:00. Empty text means now with the hour limited
        // to 11 and the minutes and seconds kept: 23:30:15 becomes 11:30:15 and 12:00:00 becomes
        // 11:00:00, while 09:05:00 stays. Text that is present but unreadable also means now, yet
        // without that limit.
        for (const QByteArray &zone : zones) {
            auto row = [&](const char *name) { return &QTest::newRow((zone + ": " + name).constData()); };
            const QString late = QStringLiteral("2024-06-15T23:30:15");
            *row("entered day") << zone << late << "05-03-2024" << "2024-03-05T11:59:00";
            *row("leap day") << zone << late << "29-02-2024" << "2024-02-29T11:59:00";
            *row("now, late") << zone << late << "" << "2024-06-15T11:30:15";
            *row("now, noon") << zone << "2024-06-15T12:00:00" << "" << "2024-06-15T11:00:00";
            *row("now, morning") << zone << "2024-06-15T09:05:00" << "" << "2024-06-15T09:05:00";
            *row("now, just before noon") << zone << "2024-06-15T11:59:59" << "" << "2024-06-15T11:59:59";
            *row("unreadable is now, uncapped") << zone << late << "31-02-2024" << "2024-06-15T23:30:15";
            *row("server form is unreadable") << zone << late << "2024-03-05" << "2024-06-15T23:30:15";
        }
        // The limit on the hour must look at the local hour, 8, and not at the 20 of the UTC time,
        // which would have been cut to 11.
        QTest::newRow("now is the local wall time") << QByteArray("Pacific/Auckland") << "2024-06-15T20:10:00Z"
            << "" << "2024-06-16T08:10:00";
    }
    void toLongDateTimeForServer()
    {
        applyRow();
        QFETCH(QString, screenDate);
        QFETCH(QString, expected);
        QCOMPARE(DateTimeHelper::toLongDateTimeForServer(screenDate), expected);
    }

    void toServerDateOrEmpty_data()
    {
        // A day must exist and be complete, with two-digit day and month. Other text is stored as
        // the empty date, where toLongDateTimeForServer() would fall back to the current time.
        QTest::addColumn<QString>("screenDate");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a whole day") << "05-03-2024" << "2024-03-05T11:59:00";
        QTest::newRow("no day") << "" << "1753-01-01T00:00:00";
        QTest::newRow("typed in part") << "05-03-20" << "1753-01-01T00:00:00";
        QTest::newRow("one-digit day and month") << "5-3-2024" << "1753-01-01T00:00:00";
        QTest::newRow("a day that does not exist") << "31-02-2024" << "1753-01-01T00:00:00";
    }
    // What a draft stores for a date box: the day entered, else the empty date, never the moment of saving.
    void toServerDateOrEmpty()
    {
        // The clock differs from both expected results, so a fallback to now would show up as a
        // mismatch.
        useClock(QStringLiteral("2024-06-15T09:00:00"));
        QFETCH(QString, screenDate);
        QFETCH(QString, expected);
        QCOMPARE(DateTimeHelper::toServerDateOrEmpty(screenDate), expected);
    }

    void isEmptyDate_data()
    {
        // The flag is needed because the text column alone cannot tell an absent date from an
        // empty one; when it is set, the text is ignored.
        QTest::addColumn<bool>("absent");
        QTest::addColumn<QString>("serverDate");
        QTest::addColumn<bool>("expected");
        QTest::newRow("absent") << true << "" << true;
        QTest::newRow("empty text") << false << "" << true;
        QTest::newRow("the empty date") << false << "1753-01-01T00:00:00" << true;
        // The fractions rule out a plain comparison with the 19-character text
        // 1753-01-01T00:00:00.
        QTest::newRow("the empty date with fractions") << false << "1753-01-01T00:00:00.000" << true;
        QTest::newRow("a day") << false << "2024-03-05T11:59:00" << false;
    }
    void isEmptyDate()
    {
        QFETCH(bool, absent);
        QFETCH(QString, serverDate);
        QFETCH(bool, expected);
        QCOMPARE(DateTimeHelper::isEmptyDate(absent ? std::nullopt : std::optional<QString>(serverDate)), expected);
    }

    void convertStringToDateTime_data()
    {
        addZoneAndClockColumns();
        QTest::addColumn<QString>("screenDate");
        QTest::addColumn<bool>("isDateValidation");
        QTest::addColumn<Qt::TimeSpec>("spec");
        QTest::addColumn<QString>("wallTime");
        // The flag picks whose midnight a readable day gets: UTC without it, the local zone with
        // it. Unreadable text gives the clock's time as local time, not an invalid value.
        for (const QByteArray &zone : zones) {
            auto row = [&](const char *name) { return &QTest::newRow((zone + ": " + name).constData()); };
            const QString now = QStringLiteral("2024-06-15T23:30:15");
            *row("midnight UTC") << zone << now << "05-03-2024" << false << Qt::UTC << "2024-03-05T00:00:00";
            *row("local midnight") << zone << now << "05-03-2024" << true << Qt::LocalTime << "2024-03-05T00:00:00";
            *row("unreadable is now") << zone << now << "5.3.2024" << false << Qt::LocalTime << "2024-06-15T23:30:15";
        }
    }
    void convertStringToDateTime()
    {
        applyRow();
        QFETCH(QString, screenDate);
        QFETCH(bool, isDateValidation);
        QFETCH(Qt::TimeSpec, spec);
        QFETCH(QString, wallTime);
        const QDateTime dt = DateTimeHelper::convertStringToDateTime(screenDate, isDateValidation);
        // The time specification is compared on its own because the formatted text has no offset:
        // both midnights read 2024-03-05T00:00:00.
        QCOMPARE(dt.timeSpec(), spec);
        QCOMPARE(dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), wallTime);
    }

    void toShortDateForUIFromDatePicker()
    {
        for (const QByteArray &zone : zones) {
            useTimeZone(zone);
            useClock(QStringLiteral("2024-06-15T23:30:15"));
            QCOMPARE(DateTimeHelper::toShortDateForUIFromDatePicker(QDateTime(QDate(2024, 3, 5), QTime(0, 0))),
                     QStringLiteral("05-03-2024"));
            // The picker's date is used as it stands. Converted to local time, 23:00 UTC on 5
            // March would be noon on the 6th in Auckland.
            QCOMPARE(DateTimeHelper::toShortDateForUIFromDatePicker(
                         QDateTime(QDate(2024, 3, 5), QTime(23, 0), Qt::UTC)),
                     QStringLiteral("05-03-2024"));
            QCOMPARE(DateTimeHelper::toShortDateForUIFromDatePicker(std::nullopt), QStringLiteral("15-06-2024"));
            QCOMPARE(DateTimeHelper::toShortDateForUIFromDatePicker(QDateTime()), QStringLiteral("15-06-2024"));
        }
    }

    void isInputDateCompliant_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("compliant");
        QTest::newRow("31 April") << "31-04-2024" << false;
        QTest::newRow("29 Feb, common year") << "29-02-2023" << false;
        QTest::newRow("one-digit parts") << "1-1-2024" << false;
        QTest::newRow("29 Feb, leap year") << "29-02-2024" << true;
        QTest::newRow("30 April") << "30-04-2024" << true;
        QTest::newRow("31 December") << "31-12-2024" << true;
        // The accepted years have no single lower bound: 29 February 1600 passes although
        // 28-02-1899 and 01-01-1753 are refused. Leap years follow the Gregorian rule, so 1900 has
        // no 29 February while 1600 and 2000 do.
        QTest::newRow("29 Feb 1600") << "29-02-1600" << true;
        QTest::newRow("29 Feb 1900") << "29-02-1900" << false;
        QTest::newRow("29 Feb 2000") << "29-02-2000" << true;
        QTest::newRow("28 Feb 1899") << "28-02-1899" << false;
        QTest::newRow("the empty date") << "01-01-1753" << false;
        QTest::newRow("year 9999") << "31-12-9999" << true;
        QTest::newRow("month 13") << "01-13-2024" << false;
        QTest::newRow("day 00") << "00-01-2024" << false;
        QTest::newRow("server form") << "2024-03-05" << false;
        QTest::newRow("slashes") << "05/03/2024" << false;
        QTest::newRow("trailing text") << "05-03-2024x" << false;
        // In Perl-style patterns $ also matches before a final line break, so a check ending in $
        // alone would let this text through.
        QTest::newRow("trailing line break") << "05-03-2024\n" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isInputDateCompliant()
    {
        QFETCH(QString, text);
        QFETCH(bool, compliant);
        QCOMPARE(RegExHelper::isInputDateCompliant(text), compliant);
    }

    void isEmailAddressCompliant_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("compliant");
        // The last domain part must be 2 to 63 letters, 63 being the longest label DNS allows.
        // Digits are accepted in an earlier part, as in Lab-3.
        QTest::newRow("plain") << "anna.meier@example.com" << true;
        QTest::newRow("upper case") << "Anna_Meier@Lab-3.Example.DE" << true;
        QTest::newRow("four-letter top level") << "a@b.info" << true;
        QTest::newRow("five-letter top level") << "a@b.email" << true;
        QTest::newRow("seven-letter top level") << "x@firm.digital" << true;
        QTest::newRow("reserved top level") << "lab@example.invalid" << true;
        QTest::newRow("63-letter top level") << QString("a@b." + QString(63, 'x')) << true;
        QTest::newRow("64-letter top level") << QString("a@b." + QString(64, 'x')) << false;
        QTest::newRow("digit in top level") << "a@b.c0m" << false;
        QTest::newRow("one-letter top level") << "a@b.c" << false;
        // The rule is narrower than the mail standards, which allow a plus sign in the local part.
        QTest::newRow("plus in local part") << "anna+lab@example.com" << false;
        QTest::newRow("no domain dot") << "anna@localhost" << false;
        QTest::newRow("two at-signs") << "a@b@example.com" << false;
        QTest::newRow("empty dot piece") << "anna..meier@example.com" << false;
        QTest::newRow("space") << "anna meier@example.com" << false;
        QTest::newRow("trailing line break") << "anna@example.com\n" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isEmailAddressCompliant()
    {
        QFETCH(QString, text);
        QFETCH(bool, compliant);
        QCOMPARE(RegExHelper::isEmailAddressCompliant(text), compliant);
    }

    // The message column holds the id of the expected text, empty where the date is accepted.
    void dateValidation_data()
    {
        addZoneAndClockColumns();
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("dependent");
        QTest::addColumn<bool>("future");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("message");

        const QString past = QStringLiteral("LBLPleaseEnterTheCurrentDateOrPreviousDate");
        const QString future = QStringLiteral("LBLPleaseEnterCurrentDateOrFutureDate");
        const QString oneYear = QStringLiteral("LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate");
        const QString fiveYears =
            QStringLiteral("LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate");
        const QString invalid = QStringLiteral("LBLInvalidDateFormat");

        // A dependent date takes the place of today as the lower bound, so 01-01-2030 passes
        // against 10-06-2024 even with isFutureDate false. A period of 1 or 5 accepts dates up to
        // the same day that many years on, 15-06-2025 or 15-06-2029, and has its own message. A
        // period of 2 has no message of its own, so isFutureDate chooses between the two general
        // ones.
        for (const QByteArray &zone : zones) {
            auto row = [&](const char *name) { return &QTest::newRow((zone + ": " + name).constData()); };
            const QString now = QStringLiteral("2024-06-15T23:30:15");
            *row("today") << zone << now << "15-06-2024" << "" << false << 0 << "";
            *row("yesterday") << zone << now << "14-06-2024" << "" << false << 0 << "";
            *row("tomorrow") << zone << now << "16-06-2024" << "" << false << 0 << past;
            *row("future: today") << zone << now << "15-06-2024" << "" << true << 0 << "";
            *row("future: tomorrow") << zone << now << "16-06-2024" << "" << true << 0 << "";
            *row("future: yesterday") << zone << now << "14-06-2024" << "" << true << 0 << future;
            *row("1 year: today") << zone << now << "15-06-2024" << "" << false << 1 << "";
            *row("1 year: limit") << zone << now << "15-06-2025" << "" << false << 1 << "";
            *row("1 year: after limit") << zone << now << "16-06-2025" << "" << false << 1 << oneYear;
            *row("1 year: yesterday") << zone << now << "14-06-2024" << "" << false << 1 << oneYear;
            *row("5 years: limit") << zone << now << "15-06-2029" << "" << false << 5 << "";
            *row("5 years: after limit") << zone << now << "16-06-2029" << "" << true << 5 << fiveYears;
            *row("2 years: after limit") << zone << now << "16-06-2026" << "" << false << 2 << past;
            *row("2 years, future: after") << zone << now << "16-06-2026" << "" << true << 2 << future;
            *row("dependent: same day") << zone << now << "10-06-2024" << "10-06-2024" << false << 0 << "";
            *row("dependent: later") << zone << now << "01-01-2030" << "10-06-2024" << false << 0 << "";
            *row("dependent: before") << zone << now << "09-06-2024" << "10-06-2024" << false << 0 << past;
            *row("dependent, future: before") << zone << now << "09-06-2024" << "10-06-2024" << true << 0 << future;
            *row("impossible day") << zone << now << "31-02-2024" << "" << true << 5 << invalid;
            *row("one-digit parts") << zone << now << "1-1-2024" << "" << false << 0 << invalid;
            *row("empty") << zone << now << "" << "" << false << 0 << invalid;
        }
        // The same instant is the 15th in the west and the 16th in the east.
        const QString instant = QStringLiteral("2024-06-15T20:00:00Z");
        // At 20:00 UTC it is still the 15th, so the 16th is tomorrow and refused, as it is in Los
        // Angeles at 13:00. In Auckland the 16th is today.
        QTest::newRow("instant: UTC") << QByteArray("UTC") << instant << "16-06-2024" << "" << false << 0 << past;
        QTest::newRow("instant: east") << QByteArray("Pacific/Auckland") << instant << "16-06-2024" << "" << false
                                       << 0 << "";
        QTest::newRow("instant: west") << QByteArray("America/Los_Angeles") << instant << "16-06-2024" << ""
                                       << false << 0 << past;
        // From a leap day the one-year limit is 28 February.
        const QString leapDay = QStringLiteral("2024-02-29T10:00:00");
        // A limit counted as 366 days would reach 01-03-2025, so the year has to be a calendar
        // year.
        QTest::newRow("leap day: limit") << QByteArray("UTC") << leapDay << "28-02-2025" << "" << false << 1 << "";
        QTest::newRow("leap day: after") << QByteArray("UTC") << leapDay << "01-03-2025" << "" << false << 1
                                         << oneYear;
    }
    void dateValidation()
    {
        applyRow();
        QFETCH(QString, date);
        QFETCH(QString, dependent);
        QFETCH(bool, future);
        QFETCH(int, period);
        QFETCH(QString, message);
        const auto answer = DateFieldCheck::dateValidation(
            date, {.isDependentDate = dependent, .isFutureDate = future, .specifiTimpePeriod = period});
        // QVERIFY leaves the function when it fails, so an empty answer is not dereferenced below.
        QVERIFY(answer.has_value());
        QCOMPARE(*answer, translated(message));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its generated meta-object code is included
// after it.
TULVO_TEST_GUILESS_MAIN(TestDateTimeHelper)
#include "tst_DateTimeHelper.moc"
