// The dashboard's first list page sent ahead: what is offered, to whom and
// for how long, against the stand-in server with the demo user logged in.

#include "domain/model/dashboard/DashboardListRequest.h"
#include "repository/DashboardListPreload.h"

#include "repository/RepositoryTestServer.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {

qint64 listRequests(const RepositoryTestServer &server)
{
    const Json bodies = server.server.received(QStringLiteral("api/v1/Dashboard"));
    return bodies.is_array() ? qint64(bodies.size()) : -1;
}

} // namespace

class TestDashboardListPreload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(_server.start()); }
    void init() { QVERIFY(_server.prepare()); }

    // Sent once, when the offer is made; the same request takes the page.
    void theSameRequestTakesTheAnswerOnce()
    {
        QVERIFY(_server.server.control({{"demo", true}}));  // a page of logbooks
        const Json request = DashboardListRequest::firstLoad(QStringLiteral("1"));
        DashboardListPreload ahead(request);
        QTRY_COMPARE(listRequests(_server), 1);
        QCOMPARE(_server.server.received(QStringLiteral("api/v1/Dashboard")).back(), request);

        std::optional<QCoro::Task<std::optional<DashboardView>>> taken = DashboardListPreload::take(request);
        QVERIFY(taken);
        const std::optional<DashboardView> page = awaitTask(std::move(*taken));
        QVERIFY(page);
        QVERIFY(page->data && page->data->filteredList && !page->data->filteredList->empty());
        QVERIFY(!DashboardListPreload::take(request));
        QCOMPARE(listRequests(_server), 1);
    }

    // What is not offered: another request (another user, a reload), and
    // anything once the offer's maker is gone.
    void otherRequestsAndEndedOffersTakeNothing()
    {
        const Json request = DashboardListRequest::firstLoad(QStringLiteral("1"));
        {
            DashboardListPreload ahead(request);
            QVERIFY(!DashboardListPreload::take(DashboardListRequest::firstLoad(QStringLiteral("2"))));
            QVERIFY(!DashboardListPreload::take(DashboardListRequest().prepare(1, QStringLiteral("25"), QString(),
                                                                               QString(), QString(),
                                                                               QStringLiteral("1"))));
        }
        QVERIFY(!DashboardListPreload::take(request));
        // The dropped answer still comes in and goes nowhere.
        QTRY_COMPARE(listRequests(_server), 1);
    }

    // A request that failed offers nothing to show: the taker asks again.
    void aFailedRequestOffersNoPage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << 500 << QByteArray("{}");
        QTest::newRow("row without its fields") << 200
                                                << QByteArray(R"({"data":{"totalRecords":1,"filteredList":[{"companyName":"x"}]},)"
                                                              R"("responseCode":1,"message":""})");
    }
    void aFailedRequestOffersNoPage()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QVERIFY(_server.script(QStringLiteral("api/v1/Dashboard"), body, status));
        const Json request = DashboardListRequest::firstLoad(QStringLiteral("1"));
        DashboardListPreload ahead(request);
        std::optional<QCoro::Task<std::optional<DashboardView>>> taken = DashboardListPreload::take(request);
        QVERIFY(taken);
        QVERIFY(!awaitTask(std::move(*taken)));
    }

private:
    RepositoryTestServer _server;
};

TULVO_TEST_GUILESS_MAIN(TestDashboardListPreload)
#include "tst_DashboardListPreload.moc"
