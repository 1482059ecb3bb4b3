#pragma once

#include "domain/model/common/Executor.h"
#include "domain/model/common/TulvoResponse.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// What a qualification's first step stamps on the local record it creates
// offline: the open logbook, the user who creates and executes it, the time
// of creation and (where the record keeps one) the interface language.
struct NewOfflineRecord {
    std::optional<qint64> logBookID;  // unset when the text is no whole number
    QString userID;
    QString now;                      // server form
    std::optional<QString> language;  // unset: read by withLanguage only

    // The logbook, the user and the time, now.
    NewOfflineRecord(const QString &logBookText, QString user);
    // The same with the current interface language; fails when none is stored.
    static QCoro::Task<NewOfflineRecord> withLanguage(QString logBookText, QString user);

    // The user executes the qualification from now on.
    Executor executor() const;

    template <class Record>
    void stampLogBook(Record &record) const
    {
        if (logBookID)
            record.logBookID = *logBookID;
    }
    template <class Record>
    void stampExecutor(Record &record) const
    {
        record.executor = executor();
    }
    // The language and the creation, which is also the last modification.
    template <class Record>
    void stampCreation(Record &record) const
    {
        record.language = language;
        record.createdBy = userID;
        record.modifiedBy = userID;
        record.createdDate = now;
        record.modifiedDate = now;
    }
    // All of the above.
    template <class Record>
    void stamp(Record &record) const
    {
        stampLogBook(record);
        stampCreation(record);
        stampExecutor(record);
    }

    // The answer of an offline create: the store's answer with the new
    // record's identifier under idKey as its data, the local record's 0
    // unless told otherwise; nothing when the store did not take the record.
    static std::optional<TulvoResponse> createdAnswer(const std::optional<TulvoResponse> &stored,
                                                      const QString &idKey, qint64 id = 0);
};
