#include "TulvoLocalStorage.h"

#include <QCoro/QCoroSignal>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <qt6keychain/keychain.h>

namespace {

// The entry that holds the session values together.
const QString sessionEntryName = QStringLiteral("session");

QString &service()
{
    static QString name = QStringLiteral("Tulvo");
    return name;
}

// While the session entry is being read, further readers wait for the gate
// to open (its name changes) instead of reading it again. The wake-up is an
// event posted to the gate, so every waiter holds the gate until it has woken:
// a gate deleted first (a flush of deferred deletions can come before the
// next pass of events) would take the wake-up with it.
using Gate = std::shared_ptr<QObject>;

Gate makeGate()
{
    return Gate(new QObject, [](QObject *gate) { gate->deleteLater(); });
}

// What the program has read or written so far under the current service name.
// A value of nullopt is a stored empty text.
struct StoreMemory {
    QHash<QString, std::optional<QString>> values;
    bool sessionLoaded = false;
    Gate sessionLoading;
    // Bumped whenever memory is dropped: a job started before must not refill it.
    quint64 generation = 0;
    TulvoLocalStorage::JobCounts counts;
    // Batches open now; the keys written in memory and not yet persisted.
    int openBatches = 0;
    QSet<QString> unpersisted;
};

StoreMemory &memory()
{
    static StoreMemory m;
    return m;
}

void openGate(const QObject *gate);

void dropMemory()
{
    StoreMemory &m = memory();
    m.values.clear();
    m.unpersisted.clear();
    m.sessionLoaded = false;
    ++m.generation;
    // Waiting readers wake up and read again under the new generation.
    if (m.sessionLoading)
        openGate(m.sessionLoading.get());
}

struct DeleteJobLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

template <class JobType>
using JobPtr = std::unique_ptr<JobType, DeleteJobLater>;

template <class JobType>
JobPtr<JobType> makeJob(const QString &key)
{
    JobPtr<JobType> job(new JobType(service()));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);  // never fall back to a clear-text file
    job->setKey(key);
    return job;
}

// Starts the job once the caller waits for its end, so a job that finishes at
// once cannot emit before anyone listens. The store runs its jobs one after
// another in the order they were started, so the last write started wins.
QCoro::Task<> run(QKeychain::Job *job)
{
    QTimer::singleShot(0, job, &QKeychain::Job::start);
    co_await qCoro(job, &QKeychain::Job::finished);
}

[[noreturn]] void fail(const char *what, const QKeychain::Job &job)
{
    throw SecureStoreError(std::string("secure store: cannot ") + what + " \"" + job.key().toStdString()
                           + "\": " + job.errorString().toStdString());
}

// The stored text of one entry as readFromStore answers it.
QCoro::Task<std::optional<QString>> readEntry(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(key);
    ++memory().counts.reads;
    co_await run(job.get());
    if (job->error() == QKeychain::EntryNotFound)
        co_return QStringLiteral("0");
    if (job->error() != QKeychain::NoError)
        fail("read", *job);
    const QString value = job->textData();
    if (value.isEmpty())
        co_return std::nullopt;
    co_return value;
}

QCoro::Task<> writeEntry(QString key, QString value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(value);
    ++memory().counts.writes;
    co_await run(job.get());
    if (job->error() != QKeychain::NoError)
        fail("write", *job);
}

// Wakes the readers that wait for the session entry. The gate goes once the
// last of them (and the reader that opened it) lets go of it.
void openGate(const QObject *gate)
{
    StoreMemory &m = memory();
    if (m.sessionLoading.get() != gate)
        return;  // memory was dropped meanwhile and the gate opened then
    const Gate opened = std::exchange(m.sessionLoading, nullptr);
    opened->setObjectName(QStringLiteral("open"));
}

// The session values the store holds. A store written before the values were
// kept together still holds one entry per value: those are read instead, and
// the next write keeps them together.
QCoro::Task<QHash<QString, std::optional<QString>>> readSessionValues()
{
    QHash<QString, std::optional<QString>> found;
    const std::optional<QString> text = co_await readEntry(sessionEntryName);
    if (text == QLatin1String("0")) {
        for (const QString &key : TulvoLocalStorage::sessionKeys()) {
            const std::optional<QString> value = co_await readEntry(key);
            if (value != QLatin1String("0"))
                found.insert(key, value);
        }
        co_return found;
    }
    const nlohmann::json stored = nlohmann::json::parse(text.value_or(QString()).toStdString(), nullptr, false);
    if (!stored.is_object())
        throw SecureStoreError("secure store: the session entry is malformed");
    for (const auto &[key, value] : stored.items()) {
        if (!value.is_string())
            continue;
        const QString name = QString::fromStdString(key);
        const QString valueText = QString::fromStdString(value.get<std::string>());
        found.insert(name, valueText.isEmpty() ? std::nullopt : std::optional<QString>(valueText));
    }
    co_return found;
}

// Reads the session entry into memory once; a value it lacks reads as never
// written. Readers that come while it is read wait for that one read.
QCoro::Task<> loadSession()
{
    StoreMemory &m = memory();
    while (!m.sessionLoaded) {
        if (m.sessionLoading) {
            const Gate gate = m.sessionLoading;
            co_await qCoro(gate.get(), &QObject::objectNameChanged);
            continue;  // loaded, failed or dropped: look again
        }
        const quint64 generation = m.generation;
        const Gate gate = makeGate();
        m.sessionLoading = gate;
        QHash<QString, std::optional<QString>> found;
        try {
            found = co_await readSessionValues();
        } catch (...) {
            openGate(gate.get());
            throw;
        }
        if (generation == m.generation) {
            for (auto it = found.cbegin(); it != found.cend(); ++it)
                if (!m.values.contains(it.key()))  // a value written since the read started is newer
                    m.values.insert(it.key(), it.value());
            m.sessionLoaded = true;
        }
        openGate(gate.get());  // after the values are in: the readers it wakes read them
    }
}

// The session values in memory as the text of the session entry.
QString sessionText()
{
    nlohmann::json stored = nlohmann::json::object();
    const StoreMemory &m = memory();
    for (auto it = m.values.cbegin(); it != m.values.cend(); ++it)
        if (TulvoLocalStorage::isSessionKey(it.key()))
            stored[it.key().toStdString()] = it.value().value_or(QString()).toStdString();
    return QString::fromStdString(stored.dump());
}

// Writes what memory holds and the store does not yet: the session entry
// whole, and each other key on its own.
QCoro::Task<> persistUnwritten()
{
    StoreMemory &m = memory();
    const QSet<QString> keys = std::exchange(m.unpersisted, {});
    bool touchesSession = false;
    for (const QString &key : keys)
        touchesSession = touchesSession || TulvoLocalStorage::isSessionKey(key);
    try {
        if (touchesSession)
            co_await writeEntry(sessionEntryName, sessionText());
        for (const QString &key : keys)
            if (!TulvoLocalStorage::isSessionKey(key))
                co_await writeEntry(key, m.values.value(key).value_or(QString()));
    } catch (...) {
        // What the store holds is not known now: ask it again next time.
        dropMemory();
        throw;
    }
}

} // namespace

const QStringList &TulvoLocalStorage::sessionKeys()
{
    static const QStringList keys = {
        QStringLiteral("authenticated"), QStringLiteral("isValidSession"), QStringLiteral("isOffline"),
        QStringLiteral("language"),      QStringLiteral("appUserId"),      QStringLiteral("appFirstName"),
        QStringLiteral("appLastName"),   QStringLiteral("appFUName"),      QStringLiteral("appVisa"),
        QStringLiteral("appLoginUserEmailId"), QStringLiteral("token"),    QStringLiteral("refreshToken")};
    return keys;
}

bool TulvoLocalStorage::isSessionKey(const QString &key)
{
    return sessionKeys().contains(key);
}

QCoro::Task<std::optional<QString>> TulvoLocalStorage::readFromStore(QString key)
{
    StoreMemory &m = memory();
    if (isSessionKey(key)) {
        co_await loadSession();
        co_return m.values.value(key, QStringLiteral("0"));
    }
    if (const auto it = m.values.constFind(key); it != m.values.cend())
        co_return *it;
    const quint64 generation = m.generation;
    const std::optional<QString> value = co_await readEntry(key);
    if (generation != m.generation)
        co_return value;
    // A value written while the read ran is newer.
    if (const auto it = m.values.constFind(key); it != m.values.cend())
        co_return *it;
    m.values.insert(key, value);
    co_return value;
}

QCoro::Task<> TulvoLocalStorage::writeToStore(QString key, QString value)
{
    const Values one{{key, value}};
    co_await writeAllToStore(one);
}

QCoro::Task<> TulvoLocalStorage::writeAllToStore(Values values)
{
    StoreMemory &m = memory();
    bool touchesSession = false;
    for (const auto &[key, value] : values)
        touchesSession = touchesSession || isSessionKey(key);
    // The whole session entry is written: what it holds must be known first.
    if (touchesSession)
        co_await loadSession();
    for (const auto &[key, value] : values) {
        m.values.insert(key, value.isEmpty() ? std::nullopt : std::optional<QString>(value));
        m.unpersisted.insert(key);
    }
    if (m.openBatches > 0)
        co_return;  // the batch's commit persists it
    co_await persistUnwritten();
}

TulvoLocalStorage::Batch::Batch()
{
    ++memory().openBatches;
}

TulvoLocalStorage::Batch::~Batch()
{
    if (_open)
        --memory().openBatches;
}

QCoro::Task<> TulvoLocalStorage::Batch::commit()
{
    if (!_open)
        co_return;
    _open = false;
    if (--memory().openBatches > 0)
        co_return;  // an enclosing batch persists it
    co_await persistUnwritten();
}

QCoro::Task<> TulvoLocalStorage::removeFromStore()
{
    // "0" is what a removed entry reads as.
    const Values removed{{QStringLiteral("isValidSession"), QStringLiteral("0")}};
    co_await writeAllToStore(removed);
}

QString TulvoLocalStorage::serviceName()
{
    return service();
}

void TulvoLocalStorage::setServiceName(const QString &name)
{
    if (service() == name)
        return;
    service() = name;
    dropMemory();
}

TulvoLocalStorage::JobCounts TulvoLocalStorage::jobCounts()
{
    return memory().counts;
}

void TulvoLocalStorage::forgetMemory()
{
    dropMemory();
}
