#include "servicelayer/components/LoaderHook.h"
#include "support/AwaitTask.h"
#include "support/TestMain.h"

#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

namespace {

// An operation under the loader that waits a turn of the event loop and then
// ends as the row says.
QCoro::Task<> operation(QPointer<QObject> owner, QString ending)
{
    LoaderScope loader(owner.data());
    QTimer turn;
    turn.start(1);
    co_await turn;
    if (!owner)
        co_return;
    if (ending == QLatin1String("fails"))
        throw std::runtime_error("the operation failed");
    if (ending == QLatin1String("dismisses early")) {
        loader.dismiss();
        loader.dismiss();
    }
}

} // namespace

class TestLoaderHook : public QObject {
    Q_OBJECT

    QStringList _events;

private slots:
    void init()
    {
        _events.clear();
        LoaderHook::install([this](QObject *) { _events << QStringLiteral("show"); },
                            [this](QObject *) { _events << QStringLiteral("dismiss"); });
    }
    void cleanup() { LoaderHook::install({}, {}); }

    // However an operation ends, the loader it showed goes, and goes once: a
    // second dismiss would hide a loader another operation has shown since.
    void theLoaderGoesOnceHoweverTheOperationEnds_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("ownerGone");
        QTest::newRow("ends") << QStringLiteral("ends") << false;
        QTest::newRow("its owner gone meanwhile") << QStringLiteral("ends") << true;
        QTest::newRow("fails") << QStringLiteral("fails") << false;
        QTest::newRow("dismisses early, twice") << QStringLiteral("dismisses early") << false;
    }
    void theLoaderGoesOnceHoweverTheOperationEnds()
    {
        QFETCH(QString, ending);
        QFETCH(bool, ownerGone);
        auto *owner = new QObject(this);
        QCoro::Task<> running = operation(owner, ending);
        QCOMPARE(_events, QStringList{QStringLiteral("show")});
        if (ownerGone)
            delete owner;
        bool failed = false;
        try {
            awaitTask(std::move(running));
        } catch (const std::runtime_error &) {
            failed = true;
        }
        QCOMPARE(failed, ending == QLatin1String("fails"));
        QCOMPARE(_events, (QStringList{QStringLiteral("show"), QStringLiteral("dismiss")}));
    }
};

TULVO_TEST_GUILESS_MAIN(TestLoaderHook)
#include "tst_LoaderHook.moc"
