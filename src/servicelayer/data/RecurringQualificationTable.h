#pragma once

// The local table of the qualifications a logbook may hold any number of,
// the maintenance (MQ, TulvoMQLogBookDetails) and the repair qualifications
// (RQ, TulvoRQLogBookDetails): one row each, the whole record encrypted in one
// column and what the list shows in plain columns. MQData and RQData read and
// write their table through it; it knows the table by its names alone.

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/Json.h"
#include "domain/model/common/QualificationType.h"
#include "domain/model/common/TulvoResponse.h"
#include "servicelayer/data/DBHelper.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>
#include <optional>

class RecurringQualificationTable {
public:
    // The table of a recurring kind, named by its registry entry.
    static RecurringQualificationTable of(QualificationType type);

    QString code;          // "MQ": the errors name it
    QString table;         // "TulvoMQLogBookDetails"
    QString idColumn;      // "maintenanceQualificationID"
    QString numberColumn;  // "maintenanceQualificationNumber"
    QString recordColumn;  // "mq": the encrypted record

    // What a new row holds besides who created it and when.
    struct NewRow {
        std::optional<qint64> logBookID;
        std::optional<QString> logbookNumber;
        Json record;
        std::optional<bool> isSavedForLater;
        std::optional<qint64> stepStatus;
        std::optional<qint64> stepNo;
        std::optional<qint64> id;
        std::optional<QString> number;
        std::optional<QString> executorFullName;
        std::optional<QString> language;
    };
    // Of a list row (MQListDetails, RQListDetails) and its record.
    template <class Row>
    static NewRow newRow(const Row &row, Json record, const std::optional<qint64> &id,
                         const std::optional<QString> &number)
    {
        return {.logBookID = row.logBookID,
                .logbookNumber = row.logbookNumber,
                .record = std::move(record),
                .isSavedForLater = row.isSavedForLater,
                .stepStatus = row.stepStatus,
                .stepNo = row.stepNo,
                .id = id,
                .number = number,
                .executorFullName = row.executorFullName,
                .language = row.language};
    }

    // The logbook's rows as the list reads them (creation date as
    // "createdDate"), newest first.
    QCoro::Task<std::vector<Json>> listRows(QString logBookID) const;
    // Those rows as list rows (MQListDetails, RQListDetails).
    template <class Row>
    static std::vector<Row> rowsAs(const std::vector<Json> &rows)
    {
        std::vector<Row> list;
        list.reserve(rows.size());
        for (const Json &row : rows)
            list.push_back(Row::fromJson(row));
        return list;
    }
    // The row's decrypted record; nothing when it holds none yet. Fails when no row matches.
    QCoro::Task<std::optional<Json>> loadStored(QString logBookID, qint64 id) const;

    // data: the new row's id.
    QCoro::Task<TulvoResponse> insert(NewRow row) const;
    // The row and the logbook's common values (the raised reference counter)
    // in one transaction: the common values added, or updated where they
    // must be stored already. data: the new row's id. Refuses
    // (LocalStoreError) an identifier the logbook already holds, writing nothing.
    QCoro::Task<TulvoResponse> insertWithCommonValues(NewRow row, CommonValues commonValues,
                                                      bool addsCommonValues) const;

    // What an update of a row writes.
    struct Update {
        Json record;
        std::optional<bool> isSavedForLater;
        std::optional<qint64> stepStatus;
        std::optional<qint64> stepNo;
        std::optional<QString> modifiedBy;
        std::optional<QString> modifiedDate;
        std::optional<qint64> logBookID;
        std::optional<qint64> id;
    };
    // Of a record (MQDetails, RQDetails) and its identifier.
    template <class Record>
    static Update updateOf(const Record &record, const std::optional<qint64> &id)
    {
        return {.record = record.toJson(),
                .isSavedForLater = record.isSavedForLater,
                .stepStatus = record.stepStatus,
                .stepNo = record.stepNo,
                .modifiedBy = record.modifiedBy,
                .modifiedDate = record.modifiedDate,
                .logBookID = record.logBookID,
                .id = id};
    }
    // data: rows changed.
    QCoro::Task<TulvoResponse> update(Update values) const;

    // One above the largest identifier stored for the logbook or listed by the caller.
    QCoro::Task<qint64> nextID(QString logBookID, qint64 largestListedID) const;

private:
    qint64 savedForLaterColumn(const std::optional<bool> &flag) const;
    QString insertSql() const;
    QVariantList insertParams(const NewRow &row, const QString &userId, const QString &time) const;
};
