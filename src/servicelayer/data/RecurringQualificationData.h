#pragma once

// The offline store of the qualifications a logbook may hold any number of
// (MQData, RQData): one row of the kind's RecurringQualificationTable each,
// the whole record encrypted in one column and the values the list shows in
// plain columns, so listing decrypts nothing. A row is found by its logbook
// and its identifier.
//
// A Kind names the kind's records and where a row keeps them:
//   Record, ListRow, List, View  the record, its list row, and their answers
//   table()                      the kind's table
//   rowID(row), rowNumber(row)   a list row's identifier and running number
//   recordID(record)             a record's identifier

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/TulvoResponse.h"
#include "servicelayer/data/RecurringQualificationTable.h"

#include <QCoro/QCoroTask>
#include <QString>

template <class Kind>
class RecurringQualificationData {
public:
    using Record = typename Kind::Record;
    using ListRow = typename Kind::ListRow;

    // The logbook's qualifications of the kind, newest first.
    QCoro::Task<typename Kind::List> list(QString logBookID)
    {
        const std::vector<Json> rows = co_await Kind::table().listRows(logBookID);
        typename Kind::List response;
        response.data = RecurringQualificationTable::rowsAs<ListRow>(rows);
        co_return response;
    }

    // data: the stored record, or empty when the row holds none yet. Fails when
    // no row matches.
    QCoro::Task<typename Kind::View> details(QString logBookID, qint64 id)
    {
        const std::optional<Json> stored = co_await Kind::table().loadStored(logBookID, id);
        typename Kind::View response;
        if (stored)
            response.data = Record::fromJson(*stored);
        co_return response;
    }
    // The stored JSON object as it stands (edit mode), or empty.
    QCoro::Task<TulvoResponse> detailsForEdit(QString logBookID, qint64 id)
    {
        const std::optional<Json> stored = co_await Kind::table().loadStored(logBookID, id);
        TulvoResponse response;
        if (stored)
            response.data = *stored;
        co_return response;
    }

    // data: the new row's id.
    QCoro::Task<TulvoResponse> insert(ListRow listRow, Record record)
    {
        return Kind::table().insert(newRow(listRow, record));
    }
    // A new offline qualification with the logbook's raised reference counter
    // of the kind, in one transaction: the row, and the common values updated,
    // or added when addsCommonValues and the logbook has none stored yet
    // (without it the insert fails unless they are stored). data: the new
    // row's id. Refuses (LocalStoreError) an identifier the logbook already
    // holds; a refused or failed insert writes nothing.
    QCoro::Task<TulvoResponse> insertWithCommonValues(ListRow listRow, Record record, CommonValues commonValues,
                                                      bool addsCommonValues = false)
    {
        return Kind::table().insertWithCommonValues(newRow(listRow, record), std::move(commonValues),
                                                    addsCommonValues);
    }
    // data: rows changed. Creation date, number, executor and language stay.
    QCoro::Task<TulvoResponse> update(Record record)
    {
        return Kind::table().update(RecurringQualificationTable::updateOf(record, Kind::recordID(record)));
    }

    // The identifier for a new offline qualification of the logbook: one above
    // the largest stored for it or listed by the caller, so an identifier is
    // never given twice, not even after an upload removed rows.
    QCoro::Task<qint64> nextID(QString logBookID, qint64 largestListedID = 0)
    {
        return Kind::table().nextID(logBookID, largestListedID);
    }

private:
    static RecurringQualificationTable::NewRow newRow(const ListRow &listRow, const Record &record)
    {
        return RecurringQualificationTable::newRow(listRow, record.toJson(), Kind::rowID(listRow),
                                                   Kind::rowNumber(listRow));
    }
};
