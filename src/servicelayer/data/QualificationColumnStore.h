#pragma once

// The common part of the stores of the qualification chain (DQData to QRData):
// each keeps its qualification's record, encrypted, in one column of the
// logbook's TulvoLogBook row and, after a write that changed exactly that row,
// moves the logbook's progress record on.

#include "domain/model/common/CommonValues.h"
#include "domain/model/common/Executor.h"
#include "domain/model/common/TulvoResponse.h"
#include "domain/model/common/QualificationType.h"
#include "servicelayer/data/QualificationStatusData.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The column of the logbook table that holds a chain qualification's record
// (its registry entry's): a fixed name, never a text from outside. Throws
// std::logic_error for a kind kept in a table of its own (MQ, RQ).
QLatin1String qualificationColumnName(QualificationType type);

// The (stepNo, status) a saved step stands for in a qualification of
// `lastStep` steps: steps before the last are in progress (1), the last one
// completes it (4), any other number counts as step 0 in progress.
struct StepProgress {
    qint64 stepNo;
    qint64 status;
};
StepProgress chainStepProgress(qint64 stepNo, qint64 lastStep);

class QualificationColumnStore {
public:
    explicit QualificationColumnStore(QualificationType type);

    QualificationType type() const { return m_type; }
    // Its steps (the registry's): saving the last one completes it.
    int lastStep() const { return qualificationtype::entry(m_type).lastStep; }

protected:
    // The stored record's JSON object. Fails when the logbook has no row or the
    // column holds no record yet (NULL or the empty text of a new logbook).
    QCoro::Task<Json> loadRecordJson(QString logBookID);

    // Writes the record over the column, with the executor as the row's last
    // modifier, and the store's entry of the progress record advanced, in
    // one transaction; answers the progress write's result, or nothing (and
    // writes nothing) when the logbook has no row.
    // Fails before writing when the record has no executor. With
    // blankMissingModifier an empty executedBy/executedDate is written as "".
    QCoro::Task<std::optional<TulvoResponse>> writeAndAdvance(Json recordJson, std::optional<qint64> logBookID,
                                                              std::optional<Executor> executor,
                                                              QualificationStatusUpdate update,
                                                              bool blankMissingModifier = false);

    // The logbook's common values, the record and its progress entry in one
    // transaction: all are written or none. Fails when the record has no
    // executor or a write does not change its one row.
    QCoro::Task<TulvoResponse> writeWithCommonValues(Json recordJson, std::optional<qint64> logBookID,
                                                     std::optional<Executor> executor,
                                                     QualificationStatusUpdate update, CommonValues commonValues);

    // The statement writeAndAdvance runs for the record (for a batch of statements).
    SqlCommand writeCommand(const Json &recordJson, std::optional<qint64> logBookID, const Executor &executor,
                            bool blankMissingModifier = false) const;

    QualificationStatusData m_statusData;

private:
    QualificationType m_type;
    QString m_selectSql;
    QString m_updateSql;
};

// Load and edit-mode load of one record type, for the stores of the chain.
template <class Record, class View>
class QualificationRecordStore : public QualificationColumnStore {
public:
    using QualificationColumnStore::QualificationColumnStore;

protected:
    QCoro::Task<View> loadView(QString logBookID)
    {
        const Json stored = co_await loadRecordJson(logBookID);
        View view;
        view.data = Record::fromJson(stored);
        co_return view;
    }

    // The stored JSON object as it stands, for the edit manager, which changes
    // single keys in it.
    QCoro::Task<TulvoResponse> loadMap(QString logBookID)
    {
        TulvoResponse response;
        response.data = co_await loadRecordJson(logBookID);
        co_return response;
    }
};
