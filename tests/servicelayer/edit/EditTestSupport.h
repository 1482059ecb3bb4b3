/*
 * Gives the edit tests their surroundings: prompts that answer by script, a user written into the
 * local store, stored records, and helpers that make offline changes and condense the replayed
 * ones. The usual order is to log the user in, store a logbook, store a qualification record in it
 * and only then record changes, because a change is written into a record that must already be
 * there. Asynchronous calls are run to their end with awaitTask, so a helper's work is done when
 * it returns.
 */
#pragma once

// Shared by the edit and upload tests: a recording stand-in for the dialogs,
// a logged-in user in a secure-store service of their own, and stored records.

#include "servicelayer/data/EditQualificationData.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/OfflineStoreFixture.h"
#include "servicelayer/data/SampleRecords.h"
#include "servicelayer/edit/EditDataManager.h"

#include "repository/AuthLoginRepo.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "support/StandinServer.h"

#include <QFile>

namespace edittest {

// Keeps the arguments of history and message calls in order, so a test can compare what a user
// would have seen. The screen object is ignored, so nullptr will do for it.
class RecordingPrompts : public EditPrompts {
public:
    // The answer to every comment question. Resetting it acts out a user who cancels, since the
    // empty optional is handed on as it is.
    std::optional<QString> comment = QStringLiteral("checked against the certificate");
    // Counts cancelled questions too, which tells a cancelled dialog from one that was never
    // opened.
    int commentsAsked = 0;
    QList<EditedFieldDetails> histories;
    QList<std::pair<QString, bool>> messages;  // text, isError

    QCoro::Task<std::optional<QString>> askForComment(QObject *) override
    {
        ++commentsAsked;
        co_return comment;
    }
    void showHistory(QObject *, const EditedFieldDetails &history) override { histories << history; }
    void showMessage(QObject *, const QString &message, bool isError) override { messages << std::pair{message, isError}; }
};

inline void store(const QString &key, const QString &value)
{
    awaitTask(TulvoLocalStorage::writeToStore(key, value));
}

// The logged-in user "Dana Roth" (42, visa DR), language "de".
inline void logInUser(const QString &serviceName, bool offline)
{
    // The service name is set before the writes, so that they go to the tests' own service.
    TulvoLocalStorage::setServiceName(serviceName);
    store(QStringLiteral("appUserId"), QStringLiteral("42"));
    store(QStringLiteral("appFirstName"), QStringLiteral("Dana"));
    store(QStringLiteral("appLastName"), QStringLiteral("Roth"));
    store(QStringLiteral("appVisa"), QStringLiteral("DR"));
    store(QStringLiteral("language"), QStringLiteral("de"));
    store(QStringLiteral("isOffline"), offline ? QStringLiteral("true") : QStringLiteral("false"));
}

inline void takeOffline(qint64 logBookID)
{
    awaitTask(storetest::storeSampleLogBook(logBookID, {}, QStringLiteral("de")));
}

inline void storeChainRecord(const QString &logBookID, QualificationType column, const Json &record)
{
    awaitTask(EditQualificationData().updateEditedValues(logBookID, column, record));
}

// Leaves the comment empty and fieldKey unset; a test that records several fields in one call
// fills in the keys itself.
inline EditedFieldTransaction change(const Json &oldValue, const Json &newValue,
                                     const QString &date = QStringLiteral("2024-03-05T10:00:00"))
{
    EditedFieldTransaction t;
    t.oldValue = oldValue;
    t.newValue = newValue;
    t.comments = QString();
    t.modifiedDate = date;
    t.hasDependentFields = false;
    return t;
}

// Records one change offline as the edit flow does, with its own comment.
inline void recordOffline(qint64 typeID, qint64 stepNo, const QString &field, const Json &oldValue,
                          const Json &newValue, qint64 qualificationID = 5, const QString &date = "2024-03-05T10:00:00",
                          qint64 logBookID = 12)
{
    EditedFieldTransaction t = change(oldValue, newValue, date);
    // Text is taken bare and other kinds as JSON: "B" for description gives the comment
    // "description: B", while dumping it would add quotes.
    const std::string shown = newValue.is_string() ? newValue.get<std::string>() : newValue.dump();
    t.comments = QStringLiteral("%1: %2").arg(field, QString::fromStdString(shown));
    const qint64 outcome = awaitTask(
        EditDataManager::updateEditedField(field, {t}, logBookID, qualificationID, typeID, stepNo, QStringLiteral("true")));
    // By default a failed QCOMPARE returns only from this helper; the calling test runs on,
    // already marked as failed.
    QCOMPARE(outcome, EditDataManager::recorded);
}

// Replayed edit entries as "field@step:old>new", in their order.
inline QStringList editSummary(const Json &entries)
{
    QStringList summary;
    for (const Json &e : entries) {
        // Values must be text here, as get throws on a number or null. An empty old value leaves
        // nothing before the ">", as in "deliveryNoteNumber@2:>DN-1".
        const Json &t = e["transactions"][0];
        summary << QStringLiteral("%1@%2:%3>%4")
                       .arg(QString::fromStdString(e["fieldName"].get<std::string>()))
                       .arg(e["stepNo"].get<qint64>())
                       .arg(QString::fromStdString(t["oldValue"].get<std::string>()),
                            QString::fromStdString(t["newValue"].get<std::string>()));
    }
    return summary;
}

// Scripts the next answer on a path.
inline bool standinFault(const StandinServer &server, const QString &path, int status = 500,
                         const QByteArray &body = "{}")
{
    Json fault = Json::object();
    fault["path"] = path.toStdString();
    fault["status"] = status;
    fault["body"] = body.toStdString();
    Json command = Json::object();
    command["fault"] = fault;
    return server.control(command);
}

// A fresh stand-in server with the demo user logged in (then the test user's
// values over it) and one logbook; its identifier.
inline qint64 freshServerWithLogbook(const StandinServer &server, const QString &serviceName, bool offline)
{
    server.control({{"reset", true}});
    TulvoLocalStorage::setServiceName(serviceName);
    awaitTask(AuthLoginRepo().validateUserLogin(QStringLiteral("demo"), QStringLiteral("demo1234")));
    // Has to follow the login, which would otherwise replace these values with the demo user's.
    logInUser(serviceName, offline);
    Json form = storetest::sampleLogBook(0).toJson();
    form["language"] = "de";
    const TulvoResponse created = awaitTask(LogBookRepo().createLogBook(form, RequestKey::generate()));
    // The identifier comes from the server's answer, not from the form that was sent.
    return created.data["id"].get<qint64>();
}

inline QString errorLogText()
{
    // A log that cannot be opened reads as empty text, so a search in it simply finds nothing.
    QFile file(Errorlog::filePath(QDateTime::currentDateTime()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace edittest
