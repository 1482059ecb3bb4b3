#include "TulvoLocalStorage.h"

#include <QCoro/QCoroSignal>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

QString &service()
{
    static QString name = QStringLiteral("Tulvo");
    return name;
}

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

template <class JobType>
using JobPtr = std::unique_ptr<JobType, DeleteLater>;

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
// once cannot emit before anyone listens.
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

} // namespace

QCoro::Task<std::optional<QString>> TulvoLocalStorage::readFromStore(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(key);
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

QCoro::Task<> TulvoLocalStorage::writeToStore(QString key, QString value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(value);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError)
        fail("write", *job);
}

QCoro::Task<> TulvoLocalStorage::removeFromStore()
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(QStringLiteral("isValidSession"));
    co_await run(job.get());
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail("remove", *job);
}

QString TulvoLocalStorage::serviceName()
{
    return service();
}

void TulvoLocalStorage::setServiceName(const QString &name)
{
    service() = name;
}
