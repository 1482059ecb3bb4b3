#pragma once

// The look-ups of the logbook creation form that depend on each other: the
// manufacturer list, the equipment types of the manufacturer picked last, and
// the model and the proposed ranges of the equipment type picked last.
//
// A manufacturer is looked up by its identifier, model and ranges by the
// type's name. A model or ranges answer sets the lookup lock (the model field
// becomes read-only and no range may be added); picking a manufacturer
// releases it and empties model and ranges. An answer that arrives after a
// newer choice was made belongs to the earlier choice and is dropped.
//
// Failures are logged (and shown through the context's error message); the
// lists, the model and the lock then stay as they were.

#include "domain/model/common/Json.h"
#include "domain/model/common/TulvoResponse.h"
#include "domain/model/dashboard/Range.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <vector>

class LogBookRepo;

class LogbookLookups : public QObject {
    Q_OBJECT
public:
    // manufacturers: identifier text to name, as the server lists them.
    // context: the screen that shows the loader and the error messages.
    explicit LogbookLookups(Json manufacturers, QObject *context = nullptr, QObject *parent = nullptr);

    QStringList manufacturerNames() const { return namesOf(_manufacturers); }
    QStringList equipmentTypeNames() const { return namesOf(_equipmentTypes); }

    // The manufacturer picked last: its identifier (0 before the first pick)
    // and name.
    qint64 manufacturerID() const { return _manufacturerID; }
    const QString &manufacturerName() const { return _manufacturerName; }
    // The manufacturer box's check at saving: its text must be the name of
    // the manufacturer picked last, so that name and identifier agree. The
    // translated message (an empty box, or a name typed but not picked from
    // the list, whatever its length), or nothing when it passes.
    std::optional<QString> manufacturerError(const QString &boxText) const;

    const QString &equipmentType() const { return _equipmentType; }
    // The model the look-up delivered (empty until then).
    const QString &model() const { return _model; }

    std::vector<Range> &ranges() { return _ranges; }
    const std::vector<Range> &ranges() const { return _ranges; }

    bool isLocked() const { return _isLocked; }
    // Ranges are only viewed, not edited: set by a type's choice.
    bool isRangeView() const { return _isRangeView; }
    void setRangeView(bool view) { _isRangeView = view; }

    // Picking a manufacturer from the list: its types replace the type list;
    // then model and ranges are emptied and the lock released.
    QCoro::Task<> chooseManufacturer(QString name);
    // Picking an equipment type from the list: model and ranges are looked up
    // side by side. The returned task ends when both have.
    QCoro::Task<> chooseEquipmentType(QString name);

    QCoro::Task<> lookUpModel(QString equipmentType);
    QCoro::Task<> lookUpRanges(QString equipmentType);

signals:
    // The type list was replaced; the type box empties.
    void equipmentTypesChanged();
    void modelChanged(const QString &model);
    void rangesChanged();
    void lockChanged(bool isLocked);

private:
    template <class Answer>
    using RepositoryRequest = QCoro::Task<std::optional<Answer>> (LogBookRepo::*)(QString);

    static QStringList namesOf(const Json &map);
    void setLocked(bool locked);
    void capture(const char *method);

    template <class Answer>
    QCoro::Task<> lookUp(quint64 choice, RepositoryRequest<Answer> request, QString argument, const char *method,
                         void (LogbookLookups::*apply)(const Answer &));
    // An answer of the latest choice taken in; each throws on an answer of the wrong shape.
    void takeEquipmentTypes(const TulvoResponse &answer);
    void takeModel(const TulvoResponse &answer);
    void takeRanges(const EquipmentRanges &answer);

    Json _manufacturers;
    Json _equipmentTypes = Json::object();
    QPointer<QObject> _context;
    qint64 _manufacturerID = 0;
    QString _manufacturerName;
    QString _equipmentType;
    QString _model;
    std::vector<Range> _ranges;
    bool _isLocked = false;
    bool _isRangeView = false;
    // Raised by every choice; an answer for an older one is dropped.
    quint64 _choice = 0;
};
