// The logbook creation without widgets: the create request, the date rules,
// the answer of the create request, the look-ups that depend on each other,
// the two roads after creation and the read of the start data, against the
// stand-in server and a real local database.

#include "domain/model/common/DateTimeHelper.h"
#include "domain/providers/LayoutProvider.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/logbook/LogbookDateRules.h"
#include "servicelayer/logbook/LogbookLookups.h"
#include "servicelayer/logbook/LogbookProceed.h"
#include "servicelayer/logbook/LogbookRequest.h"

#include "repository/RepositoryTestServer.h"
#include "servicelayer/data/OfflineStoreFixture.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QtTest>

using namespace storetest;

namespace {

// The two defaulted values are set to an empty text, not left unset. A test that needs an unset
// value has to reset it itself.
Range range(const char *max, const char *readOut, const char *verification = "", const char *minimum = "")
{
    Range r;
    r.maxWeight = QString::fromUtf8(max);
    r.readOutWeight = QString::fromUtf8(readOut);
    r.verificationValue = QString::fromUtf8(verification);
    r.minWeight = QString::fromUtf8(minimum);
    r.weighingPlatform = QString();
    r.isDefault = false;
    r.isSelected = false;
    return r;
}

Accessories accessory(const QString &name)
{
    Accessories a;
    a.accessoryName = name;
    return a;
}

// A form that passes as complete, with the out-of-service date left open. rangeCount may go from 0
// to 3, because the maximum weights come from an array of three; with 2 the ranges are "220 g" and
// "120 g".
LogbookFormValues filledForm(int rangeCount = 1)
{
    LogbookFormValues form;
    form.serialNumber = QStringLiteral("SN 4711/2");
    form.inventoryNumber = QStringLiteral("INV-9");
    form.companyName = QStringLiteral("Example Labs");
    form.companyEmailId = QStringLiteral("qa@example.test");
    form.forerunnerNo = QStringLiteral("LB-00001");
    form.operatingInstructionsManagedby = QStringLiteral("Lab lead");
    form.dateofInstallation = QStringLiteral("05-03-2024");
    form.serviceContract = QStringLiteral("Full service");
    form.manufacturer = QStringLiteral("Demo Scales Ltd");
    form.manufacturerID = 1;
    form.serviceCaseTelephone = QStringLiteral("+49 30 123");
    const char *max[] = {"220 g", "120 g", "60 g"};
    for (int i = 0; i < rangeCount; ++i)
        form.ranges.push_back(range(max[i], "0.1 mg", "1 mg", "10 mg"));
    form.language = QStringLiteral("de");
    form.equipmentType = QStringLiteral("Analytical balance");
    form.model = QStringLiteral("Analytical balance DX-200");
    form.verified = true;
    form.accessories = {accessory("Printer"), accessory("Draft shield")};
    form.userID = QStringLiteral("1");
    return form;
}

// Throws when the value is not a JSON string, so a number in place of a text fails the test
// instead of being converted.
QString text(const Json &value)
{
    return QString::fromStdString(value.get<std::string>());
}

} // namespace

// Follows a new logbook from the filled form to the start data read back later. Each test starts
// with a fresh local database, a prepared server and no fixed clock, so the tests do not lean on
// each other's rows. The layout provider is the exception: it lives for the whole run and keeps
// its mode, which is why the tests that look at it set it first.
class TestLogbookCreation : public QObject {
    Q_OBJECT

    RepositoryTestServer m_server;
    OfflineStoreFixture m_store;
    // Created once and owned by the test object. LogbookProceed::proceed() is not handed this
    // object, yet the tests read the mode it leaves behind here.
    LayoutProvider *m_layout = nullptr;

    // Creates a logbook on the stand-in from a filled form.
    NewLogbook createOnServer(const LogbookFormValues &form, qint64 localAttachment = 0,
                              const QString &fileName = {})
    {
        // The same request is sent to the server and handed to createdLogbook(), which fills the
        // local record from it; the answer itself adds the id and the number.
        const Json request = LogbookRequest::createRequest(form);
        const TulvoResponse answer = awaitTask(LogBookRepo().createLogBook(request, RequestKey::generate()));
        const std::optional<NewLogbook> created =
            LogbookRequest::createdLogbook(answer, request, localAttachment, fileName, QStringLiteral("Dana Demo"));
        // QVERIFY cannot be used here, as it leaves the function with a plain return and this one
        // has a value to return. Going on would dereference an empty optional.
        if (!created)
            qFatal("the stand-in created no logbook");
        return *created;
    }

    // A key that is not in the store reads as an empty text, so the callers compare with "true" or
    // "false" and a missing entry fails.
    static QString stored(const char *key)
    {
        return awaitTask(TulvoLocalStorage::readFromStore(QString::fromLatin1(key))).value_or(QString());
    }

private slots:
    void initTestCase()
    {
        m_store.setUpOnce();
        QVERIFY(m_server.start());
        m_layout = new LayoutProvider(this);
        DateTimeHelper::setClockForTesting({});
    }

    void init()
    {
        m_store.freshDatabase();
        QVERIFY(m_server.prepare(QStringLiteral("de")));
        // Done before each test and not at the end of the ones that fix the clock, because a
        // failing QCOMPARE leaves a test early and would skip a reset placed there.
        DateTimeHelper::setClockForTesting({});
    }

    void cleanupTestCase()
    {
        DateTimeHelper::setClockForTesting({});
        m_store.tearDown();
    }

    // ---- the create request -------------------------------------------------

    void createRequestHasTheServersKeysInOrder()
    {
        LogbookFormValues form = filledForm(2);
        const Json request = LogbookRequest::createRequest(form);

        // The lists are compared as a whole, so a missing key, an extra key and a changed order
        // all fail. The order is not alphabetical, which works because Json keeps the keys as they
        // were inserted.
        const QStringList expected{"serialNumber", "inventoryNumber", "companyName", "companyEmailId", "forerunnerNo",
                                   "subsequentNo", "operatingInstructionsManagedby", "dateofInstallation",
                                   "dateofPuttingOOS", "serviceContract", "manufacturer", "manufacturerID",
                                   "uploadServiceContract", "serviceCaseTelephone", "ranges", "language",
                                   "equipmentType", "model", "scaleType", "verified", "connectedAccessories",
                                   "singleRangeDevice", "multiRangeDevice", "multiIntervalDevice", "userID"};
        QStringList keys;
        for (const auto &[key, value] : request.items()) {
            keys << QString::fromStdString(key);
            // Two fields are integers and the ranges are an array. Everything else travels as
            // text, including verified and userID, which look like a flag and a number.
            if (key == "manufacturerID" || key == "uploadServiceContract")
                QVERIFY2(value.is_number_integer(), key.c_str());
            else if (key == "ranges")
                QVERIFY(value.is_array());
            else
                QVERIFY2(value.is_string(), key.c_str());
        }
        QCOMPARE(keys, expected);

        // The form holds day, month, year, so 05-03-2024 is the 5th of March. The time 11:59:00 is
        // a fixed part: no clock is set in this test and the result is still the same at any hour.
        QCOMPARE(text(request["dateofInstallation"]), QStringLiteral("2024-03-05T11:59:00"));
        // An out-of-service date left open is sent as this early date, not as null or an empty
        // text. Further down a filled one, 31-12-2030, is converted like the installation date.
        QCOMPARE(text(request["dateofPuttingOOS"]), QStringLiteral("1753-01-01T00:00:00"));
        QCOMPARE(text(request["verified"]), QStringLiteral("Yes"));
        QCOMPARE(text(request["connectedAccessories"]), QStringLiteral("Printer;Draft shield"));
        QCOMPARE(request["manufacturerID"], 1);
        QCOMPARE(request["uploadServiceContract"], 0);
        QCOMPARE(text(request["userID"]), QStringLiteral("1"));
        QCOMPARE(text(request["language"]), QStringLiteral("de"));
        // Each range with its seven keys.
        QCOMPARE(request["ranges"].size(), 2u);
        // Comparing the dumped text checks the key order and the types too: the two flags are real
        // booleans here, unlike the "Yes" and "No" of the request around them.
        QCOMPARE(json::dump(request["ranges"][1]),
                 QStringLiteral(R"({"maxWeight":"120 g","minWeight":"10 mg","readOutWeight":"0.1 mg",)"
                                R"("verificationValue":"1 mg","weighingPlatform":"","isDefault":false,"isSelected":false})"));

        form.dateofPuttingOOS = QStringLiteral("31-12-2030");
        form.verified = false;
        form.accessories.clear();
        const Json second = LogbookRequest::createRequest(form);
        QCOMPARE(text(second["dateofPuttingOOS"]), QStringLiteral("2030-12-31T11:59:00"));
        QCOMPARE(text(second["verified"]), QStringLiteral("No"));
        // Without accessories the key stays and holds an empty text.
        QCOMPARE(text(second["connectedAccessories"]), QString());
    }

    // The number of ranges decides between single-range and multi-range, and the multi-interval
    // flag is added on top without changing that choice. Three ranges with the flag give
    // "Multi-range balance;Multi-Interval balance" as scale type and the device fields No, Yes,
    // Yes.
    void rangesClassifyTheDevice_data()
    {
        QTest::addColumn<int>("ranges");
        QTest::addColumn<bool>("multiInterval");
        QTest::addColumn<QString>("scaleType");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("multiRange");
        QTest::addColumn<QString>("multiIntervalDevice");
        QTest::newRow("one range") << 1 << false << "Single-range balance" << "Yes" << "No" << "No";
        QTest::newRow("one range, multi-interval")
            << 1 << true << "Single-range balance;Multi-Interval balance" << "Yes" << "No" << "Yes";
        QTest::newRow("two ranges") << 2 << false << "Multi-range balance" << "No" << "Yes" << "No";
        QTest::newRow("three ranges, multi-interval")
            << 3 << true << "Multi-range balance;Multi-Interval balance" << "No" << "Yes" << "Yes";
    }

    void rangesClassifyTheDevice()
    {
        QFETCH(int, ranges);
        QFETCH(bool, multiInterval);
        QFETCH(QString, scaleType);
        QFETCH(QString, single);
        QFETCH(QString, multiRange);
        QFETCH(QString, multiIntervalDevice);
        LogbookFormValues form = filledForm(ranges);
        form.isMultiInterval = multiInterval;
        const Json request = LogbookRequest::createRequest(form);
        QCOMPARE(text(request["scaleType"]), scaleType);
        QCOMPARE(text(request["singleRangeDevice"]), single);
        QCOMPARE(text(request["multiRangeDevice"]), multiRange);
        QCOMPARE(text(request["multiIntervalDevice"]), multiIntervalDevice);
        // The cast gives both sides the same type, which QCOMPARE needs to compare them.
        QCOMPARE(request["ranges"].size(), size_t(ranges));
    }

    void emptyRangeValuesBecomeNotApplicable()
    {
        std::vector<Range> ranges{range("220 g", "0.1 mg"), range("120 g", "0.01 mg", "1 mg", "10 mg")};
        // The first range now covers both kinds of missing value: an empty verification value and
        // a minimum weight that is not set at all. Both have to come out as "N/A".
        ranges[0].minWeight.reset();
        LogbookRequest::fillEmptyRangeValues(ranges, QStringLiteral("N/A"));
        QCOMPARE(*ranges[0].verificationValue, QStringLiteral("N/A"));
        QCOMPARE(*ranges[0].minWeight, QStringLiteral("N/A"));
        // The second range is complete and must pass through unchanged, as the call works on the
        // list in place.
        QCOMPARE(*ranges[1].verificationValue, QStringLiteral("1 mg"));
        QCOMPARE(*ranges[1].minWeight, QStringLiteral("10 mg"));
    }

    void accessoriesTravelJoinedBySemicolons()
    {
        // The nameless third accessory is there for the end of the list: it leaves a trailing
        // semicolon, and splitting has to turn that back into a third entry instead of dropping
        // it.
        const std::vector<Accessories> list{accessory("Printer"), accessory("Anti-static kit"), accessory("")};
        const QString joined = LogbookRequest::joinAccessories(list);
        QCOMPARE(joined, QStringLiteral("Printer;Anti-static kit;"));
        const std::vector<Accessories> back = LogbookRequest::splitAccessories(joined);
        QCOMPARE(back.size(), 3u);
        QCOMPARE(*back[1].accessoryName, QStringLiteral("Anti-static kit"));
        QCOMPARE(*back[2].accessoryName, QString());
        QVERIFY(!*back[0].isDefault);
        QVERIFY(!*back[0].isSelected);
        // No text gives no accessories, not one accessory with an empty name.
        QVERIFY(LogbookRequest::splitAccessories(QString()).empty());

        // A semicolon in a name would come back from the split as two accessories, "Printer" and
        // "thermal", so such a name is refused. A comma does no harm.
        QVERIFY(LogbookRequest::isAccessoryNameAllowed(QStringLiteral("Printer, thermal")));
        QVERIFY(!LogbookRequest::isAccessoryNameAllowed(QStringLiteral("Printer;thermal")));
    }

    // ---- the dates --------------------------------------------------------------

    void datesFollowTheirRules_data()
    {
        // Each row gives the two dates and the error expected for each of them. An installation
        // date is required and may not lie after today. An out-of-service date may be left empty;
        // otherwise it may not lie before the installation date or, when there is none, before
        // today.
        QTest::addColumn<QString>("installation");
        QTest::addColumn<QString>("outOfService");
        QTest::addColumn<QString>("installationError");
        QTest::addColumn<QString>("outOfServiceError");
        // Today is 15-06-2024 (see the test).
        const QString none;
        const QString required = QStringLiteral("LogBook.ERREnterinstallationdate");
        const QString format = QStringLiteral("LBLInvalidDateFormat");
        const QString notLater = QStringLiteral("LBLPleaseEnterTheCurrentDateOrPreviousDate");
        const QString notEarlier = QStringLiteral("LBLPleaseEnterCurrentDateOrFutureDate");
        QTest::newRow("empty installation, empty out of service") << "" << "" << required << none;
        // 2023 has no 29 February, so the text has the right shape but is no date. The next row
        // shows that the same day passes in 2020.
        QTest::newRow("29 February of a common year") << "29-02-2023" << "" << format << none;
        QTest::newRow("29 February of a past leap year") << "29-02-2020" << "" << none << none;
        QTest::newRow("31 April") << "31-04-2020" << "" << format << none;
        // The day needs both digits: 5-03-2020 is refused although it could be read.
        QTest::newRow("short day") << "5-03-2020" << "" << format << none;
        QTest::newRow("installed today") << "15-06-2024" << "" << none << none;
        QTest::newRow("installed tomorrow") << "16-06-2024" << "" << notLater << none;
        QTest::newRow("out of service on the installation day") << "10-06-2024" << "10-06-2024" << none << none;
        // One day before installation is the nearest day that fails; the row above shows that the
        // same day still passes.
        QTest::newRow("out of service a day before installation")
            << "10-06-2024" << "09-06-2024" << none << notEarlier;
        QTest::newRow("out of service in the past, after installation") << "01-01-2020" << "01-01-2021" << none
                                                                        << none;
        // With no installation date the limit is today, the 15th, so the 14th fails here. The row
        // before it has a date years in the past that passes, because it is measured against an
        // installation in 2020.
        QTest::newRow("out of service in the past without installation") << "" << "14-06-2024" << required
                                                                         << notEarlier;
        QTest::newRow("out of service today without installation") << "" << "15-06-2024" << required << none;
        QTest::newRow("out of service not a date") << "01-01-2020" << "30-02-2030" << none << format;
    }

    void datesFollowTheirRules()
    {
        // The hour is well into the day on purpose for the rows about today: a date from the form
        // has no time, so the comparison must be one of days.
        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2024, 6, 15), QTime(16, 30)); });
        QFETCH(QString, installation);
        QFETCH(QString, outOfService);
        QFETCH(QString, installationError);
        QFETCH(QString, outOfServiceError);
        // The rules return no value when a date is fine. That is folded into an empty text here,
        // which matches the empty columns of the data rows.
        QCOMPARE(LogbookDateRules::installationDateError(installation).value_or(QString()),
                 installationError);
        QCOMPARE(LogbookDateRules::outOfServiceDateError(outOfService, installation).value_or(QString()),
                 outOfServiceError);
    }

    void datePickersOpenWithinTheirBounds()
    {
        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2024, 6, 15), QTime(9, 0)); });
        const QDate today(2024, 6, 15);

        // The installation picker runs from 1 January 1940 to today, and the date already in the
        // form is moved into that span: 2030 opens at today and 1930 at the first day. A text that
        // is no date opens at today as well.
        DatePickerBounds installed = LogbookDateRules::installationPicker(QStringLiteral("01-02-2020"));
        QCOMPARE(installed.initial, QDate(2020, 2, 1));
        QCOMPARE(installed.first, QDate(1940, 1, 1));
        QCOMPARE(installed.last, today);
        QCOMPARE(LogbookDateRules::installationPicker(QStringLiteral("01-02-2030")).initial, today);
        QCOMPARE(LogbookDateRules::installationPicker(QStringLiteral("nonsense")).initial, today);
        QCOMPARE(LogbookDateRules::installationPicker(QStringLiteral("01-02-1930")).initial, QDate(1940, 1, 1));

        // The out-of-service picker begins at the installation date, or at today without one, and
        // ends 50 years after today: 2024 gives 2074. The day it opens at is held between today
        // and that end, so it can be later than the first day that may be picked.
        DatePickerBounds outOfService = LogbookDateRules::outOfServicePicker(QString(), QStringLiteral("01-02-2020"));
        QCOMPARE(outOfService.initial, today);
        QCOMPARE(outOfService.first, QDate(2020, 2, 1));
        QCOMPARE(outOfService.last, QDate(2074, 6, 15));
        QCOMPARE(LogbookDateRules::outOfServicePicker(QStringLiteral("01-01-2030"), QString()).initial,
                 QDate(2030, 1, 1));
        QCOMPARE(LogbookDateRules::outOfServicePicker(QStringLiteral("01-01-2030"), QString()).first, today);
        // Before today: the picker starts at today.
        QCOMPARE(LogbookDateRules::outOfServicePicker(QStringLiteral("01-01-2021"), QStringLiteral("01-01-2020")).initial,
                 today);
        // 2099 lies beyond the 50 years, so the picker opens at its last day.
        QCOMPARE(LogbookDateRules::outOfServicePicker(QStringLiteral("01-01-2099"), QString()).initial,
                 QDate(2074, 6, 15));
    }

    // ---- the create answer --------------------------------------------------------

    void createAnswerNamesTheNewLogbook()
    {
        const Json request = LogbookRequest::createRequest(filledForm(2));
        // An answer with no data and one with an empty text both mean that no logbook was created,
        // which is an empty result and not an exception. The answers of a wrong shape further down
        // are treated differently.
        TulvoResponse answer;
        QVERIFY(!LogbookRequest::createdLogbook(answer, request, 0, {}, {}));
        answer.data = "";
        QVERIFY(!LogbookRequest::createdLogbook(answer, request, 0, {}, {}));

        // The id arrives as text. It is kept as text in id and is also converted to the number 17
        // for the record.
        answer.data = Json{{"id", "17"}, {"logBookNumber", "LB-00017"}};
        const std::optional<NewLogbook> created =
            LogbookRequest::createdLogbook(answer, request, 5, QStringLiteral("contract.pdf"), QStringLiteral("Dana Demo"));
        QVERIFY(created);
        QCOMPARE(created->id, QStringLiteral("17"));
        QCOMPARE(created->number, QStringLiteral("LB-00017"));
        QCOMPARE(created->localAttachmentId, 5);
        QCOMPARE(*created->record.logBookID, 17);
        QCOMPARE(*created->record.logBookNumber, QStringLiteral("LB-00017"));
        // The request itself carries 0 here. The record gets the id of the local attachment
        // instead, so that it points at the copy in the local database.
        QCOMPARE(created->record.uploadServiceContract, Json(5));
        QCOMPARE(*created->record.serviceContractFileName, QStringLiteral("contract.pdf"));
        QCOMPARE(*created->record.qualificationOfficer, QStringLiteral("Dana Demo"));
        // Ranges and device fields are not part of the answer; they come from the request that was
        // passed in.
        QCOMPARE(created->record.ranges->size(), 2u);
        QCOMPARE(*created->record.multiRangeDevice, QStringLiteral("Yes"));

        answer.data = Json{{"id", "not-a-number"}, {"logBookNumber", "LB-X"}};
        // An id that is text but no number still gives a logbook; just the numeric id of the
        // record stays unset.
        QVERIFY(!LogbookRequest::createdLogbook(answer, request, 0, {}, {})->record.logBookID);
        answer.data = Json{{"id", Json::object()}, {"logBookNumber", "LB-X"}};
        // From here on the answer has the wrong shape: an id that is an object, a missing logbook
        // number, and an array in place of an object. Each of them throws, so a caller can tell it
        // from an answer that created nothing.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, LogbookRequest::createdLogbook(answer, request, 0, {}, {}));
        answer.data = Json{{"id", "3"}};
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, LogbookRequest::createdLogbook(answer, request, 0, {}, {}));
        answer.data = Json::array();
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, LogbookRequest::createdLogbook(answer, request, 0, {}, {}));

        QCOMPARE(LogbookRequest::officerName(QStringLiteral("Dana"), QStringLiteral("Demo")), QStringLiteral("Dana Demo"));
        // Without a first name no blank is left in front of the last name.
        QCOMPARE(LogbookRequest::officerName(std::nullopt, QStringLiteral("Demo")), QStringLiteral("Demo"));
    }

    // ---- the two roads --------------------------------------------------------------

    void proceedingOfflineStoresTheLogbookLocally()
    {
        // The opposite of what is expected later, so that "true" in the store can come from
        // nothing but proceed(). The layout mode is set to the opposite for the same reason.
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("isOffline"), QStringLiteral("false")));
        const TulvoResponse attachment =
            awaitTask(LogBookData().addAttachment(QStringLiteral("JVBERi0="), QStringLiteral("contract.pdf"), QString()));
        const qint64 localAttachment = attachment.data.get<qint64>();
        // The contract was stored locally before there was a logbook, so its id has to be carried
        // along here. Going offline then ties the attachment to the new logbook, which the
        // attachment count below checks.
        const NewLogbook created = createOnServer(filledForm(2), localAttachment, QStringLiteral("contract.pdf"));
        m_layout->setIndicatorMode(false);

        awaitTask(LogbookProceed::proceed(created, true));

        QCOMPARE(stored("isOffline"), QStringLiteral("true"));
        QVERIFY(m_layout->isOfflineMode());
        // The server is told about the change of mode as well, in one request that has the id as
        // text and the mode as a boolean.
        const Json modeRequests = m_server.server.received(QStringLiteral("api/v1/LogBook/UpdateLogBookMode"));
        QCOMPARE(modeRequests.size(), 1u);
        QCOMPARE(json::dump(modeRequests[0]), QStringLiteral(R"({"logBookID":"%1","isOffline":true})").arg(created.id));

        // The rows are looked up by number, while NewLogbook holds the id as text.
        const QVariantList id{created.id.toLongLong()};
        QCOMPARE(countRows("TulvoLogBook", "logBookID = ? AND qualificationsyncstatus = 1001", id), 1);
        QCOMPARE(countRows("TulvoCommonValues", "logBookID = ?", id), 1);
        QCOMPARE(countRows("TulvoLogBookAttachment", "logBookID = ?", id), 1);
        const LogBookStatus status = awaitTask(LogBookData().getLogBookStatus(created.id));
        QCOMPARE(*status.data->currentQualification, QStringLiteral("DQ"));
        QCOMPARE(*status.data->isOffLine, true);
        QCOMPARE(*status.data->tulvoStatus, 1);
        QCOMPARE(*status.data->logBookNumber, created.number);
        QCOMPARE(*status.data->language, QStringLiteral("de"));
        // Neither a status for the qualification nor a version is made up for a logbook that has
        // just been created.
        QVERIFY(!status.data->designQualificationStatus);
        QVERIFY(!status.data->logBookVersion);
        // The server form of now, its hour never after 11.
        QVERIFY(status.data->executedDate->mid(11, 2).toInt() <= 11);

        const Json values = awaitTask(LogBookData().getCommonValues(created.id)).data;
        // The values of the ranges are joined by a slash in the order of the ranges. Equal values
        // are not merged, so two ranges of 0.1 mg read "0.1 mg/0.1 mg".
        QCOMPARE(values["equipmentRange"]["maxWeight"], "220 g/120 g");
        QCOMPARE(values["equipmentRange"]["readOutWeight"], "0.1 mg/0.1 mg");
        QCOMPARE(values["model"], "Analytical balance DX-200");

        // The stored record names the local copy of the contract and the officer.
        const LogBookDetails record = *awaitTask(LogBookData().getLogbookStartOff(created.id)).data;
        QCOMPARE(record.uploadServiceContract, Json(localAttachment));
        QCOMPARE(*record.serviceContractFileName, QStringLiteral("contract.pdf"));
        QCOMPARE(*record.qualificationOfficer, QStringLiteral("Dana Demo"));

        // The dashboard's offline list shows it.
        const OfflineLogbookList offline = awaitTask(LogBookData().getLogbookList());
        QCOMPARE(offline.data->size(), 1u);
        QCOMPARE(*offline.data->front().logBookNumber, created.number);
    }

    void proceedingOnlineWritesNothingLocally()
    {
        // Starts from offline, in the store and in the layout, so that the change to online can be
        // seen in both.
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("isOffline"), QStringLiteral("true")));
        const qint64 localAttachment =
            awaitTask(LogBookData().addAttachment(QStringLiteral("JVBERi0="), QStringLiteral("c.pdf"), QString()))
                .data.get<qint64>();
        const NewLogbook created = createOnServer(filledForm(1), localAttachment, QStringLiteral("c.pdf"));
        m_layout->setIndicatorMode(true);

        awaitTask(LogbookProceed::proceed(created, false));

        QCOMPARE(stored("isOffline"), QStringLiteral("false"));
        QVERIFY(!m_layout->isOfflineMode());
        // The whole list of requests is dumped, so this also checks that there was exactly one.
        QCOMPARE(json::dump(m_server.server.received(QStringLiteral("api/v1/LogBook/UpdateLogBookMode"))),
                 QStringLiteral(R"([{"logBookID":"%1","isOffline":false}])").arg(created.id));
        // The database was fresh at the start of the test, so any row would have been written by
        // proceed().
        QCOMPARE(countRows("TulvoLogBook"), 0);
        QCOMPARE(countRows("TulvoCommonValues"), 0);
        // The local copy of the contract stays with logbook 0.
        QCOMPARE(countRows("TulvoLogBookAttachment", "logBookID = 0"), 1);

        // The server's logbook list holds it.
        const DashboardView list = awaitTask(LogBookRepo().getQualificationsList(
            Json{{"logBooks", Json::object()}, {"pageNo", 1}, {"noOfItems", 10}}));
        // The list may hold other logbooks too, so it is searched for the number instead of
        // comparing one position. An answer without a list counts as not found.
        bool listed = false;
        for (const FilteredList &row : list.data->filteredList.value_or(std::vector<FilteredList>{}))
            listed = listed || row.logBookNumber == created.number;
        QVERIFY(listed);
    }

    // Two ways for the step to fail: an HTTP error, and a 200 whose data is null. Both must stop
    // proceed() with an exception.
    void aFailedOfflineRoadCanBeRepeatedWithoutCopies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << 500 << QByteArray(R"({"message":"down"})");
        QTest::newRow("answer without data")
            << 200 << QByteArray(R"({"version":"1.0","responseCode":10000,"error":null,"data":null})");
    }

    void aFailedOfflineRoadCanBeRepeatedWithoutCopies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        const NewLogbook created = createOnServer(filledForm(3));
        // The scripted answer stands in for the first mode request and is used up by it, so the
        // second attempt reaches the normal behaviour of the server.
        QVERIFY(m_server.script(QStringLiteral("api/v1/LogBook/UpdateLogBookMode"), body, status));

        bool failed = false;
        // Any exception will do, as the two rows need not fail with the same type.
        try {
            awaitTask(LogbookProceed::proceed(created, true));
        } catch (...) {
            failed = true;
        }
        QVERIFY(failed);
        // What was done before the failing step stays done.
        QCOMPARE(stored("isOffline"), QStringLiteral("true"));
        // The local logbook is written before the server is told, so it is already there when the
        // mode request fails.
        QCOMPARE(countRows("TulvoLogBook"), 1);

        // The same NewLogbook goes in again. The counts of 1 below show that the repeat does not
        // add a second copy of the rows.
        awaitTask(LogbookProceed::proceed(created, true));
        QCOMPARE(countRows("TulvoLogBook"), 1);
        QCOMPARE(countRows("TulvoCommonValues"), 1);
        QCOMPARE(*awaitTask(LogBookData().getLogBookStatus(created.id)).data->currentQualification,
                 QStringLiteral("DQ"));
        // One request from the failed attempt and one from the repeat.
        QCOMPARE(m_server.server.received(QStringLiteral("api/v1/LogBook/UpdateLogBookMode")).size(), 2u);
    }

    // ---- the look-ups -----------------------------------------------------------------

    void aSecondManufacturerReplacesTheTypes()
    {
        const TulvoResponse manufacturers = awaitTask(LogBookRepo().getManufacturers());
        LogbookLookups lookups(manufacturers.data);
        QCOMPARE(lookups.manufacturerNames(),
                 QStringList({"Demo Scales Ltd", "Sample Weighing Co", "Example Instruments"}));
        // Set up before the first choice, so that the count of 2 below stands for one signal from
        // each of the two manufacturers.
        QSignalSpy typesChanged(&lookups, &LogbookLookups::equipmentTypesChanged);
        // A name that is in the list is still an error as long as it has not been chosen. An empty
        // name has its own message.
        QCOMPARE(*lookups.manufacturerError(QStringLiteral("Demo Scales Ltd")),
                 QStringLiteral("LogBook.ERRChoosemanufacturerfromlist"));
        QCOMPARE(*lookups.manufacturerError(QString()), QStringLiteral("LogBook.ERREnterequipmentmanufacturername"));

        awaitTask(lookups.chooseManufacturer(QStringLiteral("Sample Weighing Co")));
        QCOMPARE(lookups.manufacturerID(), 2);
        QCOMPARE(lookups.equipmentTypeNames(), QStringList({"Bench scale", "Floor scale"}));
        // Choosing a type fetches its model and its ranges and locks the look-ups; the next choice
        // of a manufacturer has to undo all of that.
        awaitTask(lookups.chooseEquipmentType(QStringLiteral("Bench scale")));
        QVERIFY(lookups.isLocked());
        QCOMPARE(lookups.ranges().size(), 2u);
        QCOMPARE(lookups.model(), QStringLiteral("Bench scale DX-200"));

        // Another manufacturer with as many types still replaces the list and
        // empties model and ranges.
        awaitTask(lookups.chooseManufacturer(QStringLiteral("Example Instruments")));
        // Both manufacturers have two types, so a check that went by the length of the list would
        // miss the change.
        QCOMPARE(typesChanged.count(), 2);
        QCOMPARE(lookups.manufacturerID(), 3);
        QCOMPARE(lookups.equipmentTypeNames(), QStringList({"Moisture analyser", "Precision balance"}));
        QVERIFY(lookups.equipmentType().isEmpty());
        QVERIFY(lookups.model().isEmpty());
        QVERIFY(lookups.ranges().empty());
        QVERIFY(!lookups.isLocked());

        // Only the name of the manufacturer picked last passes.
        QVERIFY(!lookups.manufacturerError(QStringLiteral("Example Instruments")));
        QVERIFY(lookups.manufacturerError(QStringLiteral("Sample Weighing Co")));
        // The beginning of the chosen name is not enough; the full name has to match.
        QVERIFY(lookups.manufacturerError(QStringLiteral("Example")));
        QVERIFY(lookups.manufacturerError(QString()));

        // Collects the paths in a lambda that is called at once, so the list can be const.
        const QStringList paths = [&] {
            QStringList list;
            for (const Json &r : m_server.server.requests())
                list << text(r["path"]);
            return list;
        }();
        QVERIFY(paths.contains("api/v1/LogBook/EquipmentTypes/2"));
        QVERIFY(paths.contains("api/v1/LogBook/EquipmentTypes/3"));
        // The type name is part of the path, so its blank must arrive percent-encoded.
        QVERIFY(paths.contains("api/v1/LogBook/Ranges/Bench%20scale/de"));
    }

    // Each row names the path that is slowed down; the other answer then comes in first.
    void modelAndRangesMayAnswerInEitherOrder_data()
    {
        QTest::addColumn<QString>("slowPath");
        QTest::newRow("ranges first") << "api/v1/LogBook/Models";
        QTest::newRow("model first") << "api/v1/LogBook/Ranges";
    }

    void modelAndRangesMayAnswerInEitherOrder()
    {
        QFETCH(QString, slowPath);
        LogbookLookups lookups(awaitTask(LogBookRepo().getManufacturers()).data);
        awaitTask(lookups.chooseManufacturer(QStringLiteral("Demo Scales Ltd")));
        // The delay applies to one of the two look-ups, and 1.5 seconds leave the other one ample
        // time to finish before it.
        QVERIFY(m_server.server.control({{"fault", {{"path", slowPath.toStdString()}, {"delayMs", 1500}}}}));
        QList<QString> order;
        connect(&lookups, &LogbookLookups::modelChanged, this, [&] { order << "model"; });
        connect(&lookups, &LogbookLookups::rangesChanged, this, [&] { order << "ranges"; });

        // Returns once both answers are in, so the order list is complete when it is compared.
        awaitTask(lookups.chooseEquipmentType(QStringLiteral("Analytical balance")));

        // The slowed look-up is expected last. With the models delayed that is ranges, then model.
        const QList<QString> expected = slowPath.endsWith("Models") ? QList<QString>({"ranges", "model"})
                                                                    : QList<QString>({"model", "ranges"});
        QCOMPARE(order, expected);
        QCOMPARE(lookups.model(), QStringLiteral("Analytical balance DX-200"));
        QCOMPARE(lookups.ranges().size(), 2u);
        QVERIFY(lookups.isLocked());
        QVERIFY(lookups.isRangeView());
    }

    void answersOfAnEarlierChoiceAreDropped()
    {
        LogbookLookups lookups(awaitTask(LogBookRepo().getManufacturers()).data);
        awaitTask(lookups.chooseManufacturer(QStringLiteral("Demo Scales Ltd")));
        // Both answers of the type choice are held back, so that they come in after the
        // manufacturer has been changed.
        QVERIFY(m_server.server.control({{"fault", {{"path", "api/v1/LogBook/Models"}, {"delayMs", 400}}}}));
        QVERIFY(m_server.server.control({{"fault", {{"path", "api/v1/LogBook/Ranges"}, {"delayMs", 400}}}}));
        // A QCoro task begins to run when it is called, so the requests are already on their way
        // although nothing waits for them yet.
        QCoro::Task<> typeChoice = lookups.chooseEquipmentType(QStringLiteral("Analytical balance"));
        awaitTask(lookups.chooseManufacturer(QStringLiteral("Sample Weighing Co")));
        // The late answers must have come in before the checks. Without this wait the empty model
        // and ranges would prove nothing, and the task could still be running when lookups goes
        // out of scope.
        awaitTask(std::move(typeChoice));

        QVERIFY(lookups.model().isEmpty());
        QVERIFY(lookups.ranges().empty());
        QVERIFY(!lookups.isLocked());
    }

    void aFailingLookupKeepsWhatWasThere()
    {
        LogbookLookups lookups(awaitTask(LogBookRepo().getManufacturers()).data);
        awaitTask(lookups.chooseManufacturer(QStringLiteral("Demo Scales Ltd")));
        // The failure is not passed on: the awaited choice below has no handler around it, and an
        // exception would end the test.
        QVERIFY(m_server.script(QStringLiteral("api/v1/LogBook/EquipmentTypes"), "oops", 500));
        awaitTask(lookups.chooseManufacturer(QStringLiteral("Sample Weighing Co")));
        // The old types stay; model and ranges still go.
        QCOMPARE(lookups.equipmentTypeNames().size(), 3);

        // This one succeeds as an HTTP request, but its data has no entry of use for the model.
        // The model stays empty while the ranges are still filled, so one look-up does not hold up
        // the other.
        QVERIFY(m_server.script(QStringLiteral("api/v1/LogBook/Models"),
                                R"({"version":"1.0","responseCode":10000,"error":null,"data":{"Other":1}})"));
        awaitTask(lookups.chooseEquipmentType(QStringLiteral("Analytical balance")));
        QVERIFY(lookups.model().isEmpty());
        QCOMPARE(lookups.ranges().size(), 2u);
    }

    // ---- the start data -----------------------------------------------------------------

    void startDataComesFromWhereTheLogbookIsWorkedOn()
    {
        LogbookFormValues form = filledForm(2);
        form.accessories = {accessory("Printer"), accessory("Anti-static kit")};
        const NewLogbook onServer = createOnServer(form);
        // loadStartData() takes nothing but the id; this entry in the store decides whether it
        // asks the server or the local database.
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("isOffline"), QStringLiteral("false")));
        const std::optional<LogBookDetails> online = awaitTask(LogbookProceed::loadStartData(onServer.id));
        QVERIFY(online);
        QCOMPARE(online->ranges->size(), 2u);
        QCOMPARE(*online->ranges->at(1).maxWeight, QStringLiteral("120 g"));
        QVERIFY(LogbookRequest::isVerified(*online));
        // The accessories come back as the joined text, so they are split the way they were joined
        // for the request.
        const std::vector<Accessories> accessories =
            LogbookRequest::splitAccessories(online->connectedAccessories.value_or(QString()));
        QCOMPARE(accessories.size(), 2u);
        QCOMPARE(*accessories[1].accessoryName, QStringLiteral("Anti-static kit"));
        // An id unknown to the server gives an empty result instead of an exception.
        QVERIFY(!awaitTask(LogbookProceed::loadStartData(QStringLiteral("999"))));

        // Offline: the local copy, and no request at all.
        form.verified = false;
        // verified differs from the first logbook, so a mix-up of the two records would show.
        const NewLogbook offline = createOnServer(form);
        awaitTask(LogbookProceed::proceed(offline, true));
        // Counted after proceed(), which sends a mode request of its own; an earlier count would
        // make the comparison fail.
        const qint64 before = m_server.requestCount();
        const std::optional<LogBookDetails> local = awaitTask(LogbookProceed::loadStartData(offline.id));
        QCOMPARE(m_server.requestCount(), before);
        QVERIFY(local);
        QCOMPARE(*local->logBookNumber, offline.number);
        QVERIFY(!LogbookRequest::isVerified(*local));
        QCOMPARE(*local->connectedAccessories, QStringLiteral("Printer;Anti-static kit"));
    }
};

// Supplies main(). The moc output is included after it because the Q_OBJECT class is declared in
// this source and not in a header.
TULVO_TEST_GUILESS_MAIN(TestLogbookCreation)
#include "tst_LogbookCreation.moc"
