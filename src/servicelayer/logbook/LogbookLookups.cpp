/*
 * Runs the server look-ups behind the manufacturer and equipment type choices and takes their
 * answers into the object's state. Both kinds of choice raise the shared counter _choice, and
 * lookUp compares the number it was started with against it once the answer is there. Answers that
 * still count go to a take method, which checks the shape before changing state and then emits
 * signals. Coroutines may outlive the object, so they hold a QPointer to it and test that after
 * waiting, before touching members.
 */
#include "LogbookLookups.h"

#include "domain/model/common/RecordErrors.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/Errorlog.h"
#include "servicelayer/components/LoaderHook.h"

namespace {

QString textOf(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

} // namespace

// A list that is no JSON object becomes an empty one, so the loops over items() find no entries.
LogbookLookups::LogbookLookups(Json manufacturers, QObject *context, QObject *parent)
    : QObject(parent), _manufacturers(manufacturers.is_object() ? std::move(manufacturers) : Json::object()),
      _context(context)
{
}

QStringList LogbookLookups::namesOf(const Json &map)
{
    QStringList names;
    for (const auto &[id, name] : map.items())
        names << textOf(name);
    return names;
}

// The identifier is 0 before the first pick and also after a pick whose name is not in the list.
// If "Abc" was picked and the box now reads "Abcd", the names differ and the check fails.
std::optional<QString> LogbookLookups::manufacturerError(const QString &boxText) const
{
    if (boxText.isEmpty())
        return qtTrId("LogBook.ERREnterequipmentmanufacturername");
    // Typed, not picked: the name would travel with another manufacturer's identifier.
    if (_manufacturerID == 0 || boxText != _manufacturerName)
        return qtTrId("LogBook.ERRChoosemanufacturerfromlist");
    return std::nullopt;
}

// Emits only on a real change: when model and ranges answers both lock, lockChanged is sent once.
void LogbookLookups::setLocked(bool locked)
{
    if (_isLocked == locked)
        return;
    _isLocked = locked;
    emit lockChanged(locked);
}

void LogbookLookups::capture(const char *method)
{
    Errorlog::capture(QStringLiteral("logbook widget"), QString::fromLatin1(method), QStringLiteral("logbook"),
                      Errorlog::currentErrorText(), QString(), _context.data());
}

// The look-ups' common course: the loader shown while the repository answers;
// an answer for the latest choice is handed to apply, one for an older choice
// dropped. A failure, in the request or in apply, is logged under method.
template <class Answer>
QCoro::Task<> LogbookLookups::lookUp(quint64 choice, RepositoryRequest<Answer> request, QString argument,
                                     const char *method, void (LogbookLookups::*apply)(const Answer &))
{
    QPointer<LogbookLookups> self(this);
    try {
        LoaderScope loader(_context.data());
        LogBookRepo repository;
        const std::optional<Answer> answer = co_await (repository.*request)(argument);
        if (!self)
            co_return;
        loader.dismiss();
        // With two quick picks numbered 1 and 2, the late answer to pick 1 finds _choice at 2 and
        // ends here.
        if (choice != _choice)
            co_return;
        // An empty answer changes nothing and is not logged here.
        if (answer)
            (this->*apply)(*answer);
    } catch (...) {
        if (self)
            capture(method);
    }
}

QCoro::Task<> LogbookLookups::chooseManufacturer(QString name)
{
    QPointer<LogbookLookups> self(this);
    const quint64 choice = ++_choice;
    _manufacturerName = name;
    qint64 id = 0;
    for (const auto &[key, value] : _manufacturers.items()) {
        if (textOf(value) == name) {
            id = QString::fromStdString(key).toLongLong();
            break;
        }
    }
    // Set before the request is awaited, so manufacturerError already judges by the new pick while
    // the types are loading.
    _manufacturerID = id;
    co_await lookUp(choice, &LogBookRepo::getEquipmentTypes, QString::number(id), "_getEquipment",
                    &LogbookLookups::takeEquipmentTypes);
    if (!self || choice != _choice)
        co_return;
    // Whether or not the types arrived, the previous type's model and ranges go.
    _model.clear();
    emit modelChanged(_model);
    _ranges.clear();
    emit rangesChanged();
    setLocked(false);
}

QCoro::Task<> LogbookLookups::chooseEquipmentType(QString name)
{
    // Raised once for both look-ups; raising it in each would make the second outdate the first.
    // It also outdates a manufacturer look-up still under way.
    ++_choice;
    _isRangeView = true;
    _equipmentType = name;
    // Both start at once; their answers may come in either order.
    QCoro::Task<> model = lookUpModel(name);
    QCoro::Task<> ranges = lookUpRanges(name);
    co_await std::move(model);
    co_await std::move(ranges);
}

QCoro::Task<> LogbookLookups::lookUpModel(QString equipmentType)
{
    return lookUp(_choice, &LogBookRepo::getModelType, std::move(equipmentType), "_getModels",
                  &LogbookLookups::takeModel);
}

QCoro::Task<> LogbookLookups::lookUpRanges(QString equipmentType)
{
    return lookUp(_choice, &LogBookRepo::getEquipmentRanges, std::move(equipmentType), "_getEquipmentRanges",
                  &LogbookLookups::takeRanges);
}

void LogbookLookups::takeEquipmentTypes(const TulvoResponse &answer)
{
    if (!answer.data.is_object())
        throw JsonTypeError("the equipment types are no map: " + answer.data.dump());
    _equipmentTypes = answer.data;
    _equipmentType.clear();
    emit equipmentTypesChanged();
}

void LogbookLookups::takeModel(const TulvoResponse &answer)
{
    const Json &data = answer.data;
    const Json model = data.is_object() ? data.value("EquipmentName", Json()) : Json();
    // Thrown before any member changes, so model and lock keep their state; lookUp catches and
    // logs it.
    if (!model.is_string())
        throw JsonTypeError("the model answer has no \"EquipmentName\" text: " + data.dump());
    _model = textOf(model);
    setLocked(true);
    emit modelChanged(_model);
}

void LogbookLookups::takeRanges(const EquipmentRanges &answer)
{
    if (!answer.data)
        throw JsonTypeError("the ranges answer carries no list of ranges");
    _ranges = *answer.data;
    // Locked before rangesChanged, so its receivers already see the new lock state.
    setLocked(true);
    emit rangesChanged();
}
