/*
 * Works out how a step opens, which route values the neighbouring step gets, how the stepper
 * looks, and how JSON identifiers and fields are read. Nothing is kept between calls: the route
 * methods change a copy of the route, and the isReadOnly, isSavedDraft and stepNo they set are the
 * values decideLoad tests. Unusable identifiers come back as null JSON rather than as an error.
 */
#include "servicelayer/steps/StepRules.h"

#include <QStringList>

StepLoadDecision StepRules::decideLoad(bool isReadOnly, const StepRouteValues &route, int stepNumber,
                                       bool knowsDraft)
{
    if (isReadOnly)
        return {.loadsSaved = true, .isReadOnly = true};
    // For step 2, a stepNo of 3 or more ends here even with a draft flag set; stepNo 2 goes on to
    // the draft test.
    if (route.stepNo >= stepNumber + 1)
        return {.loadsSaved = true, .isReadOnly = true};
    if (knowsDraft && route.isSavedDraft && route.stepNo == stepNumber)
        return {.loadsSaved = true, .isReadOnly = false};
    return {.loadsSaved = false, .isReadOnly = false};
}

StepRouteValues StepRules::next(const StepRouteValues &route, int stepNumber)
{
    StepRouteValues values = route;
    values.isReadOnly = route.isCompleted;
    if (stepNumber == 1 && route.isCompleted)
        values.stepNo = 2;
    return values;
}

StepRouteValues StepRules::back(const StepRouteValues &route, const SavedLaterMemory &memory)
{
    StepRouteValues values = route;
    values.isReadOnly = true;
    values.isSavedDraft = memory.isSavedDraft(route);
    values.stepNo = memory.stepNo(route);
    return values;
}

StepRouteValues StepRules::afterSave(const StepRouteValues &route, int nextStepNumber)
{
    StepRouteValues values = route;
    values.isReadOnly = false;
    values.isSavedDraft = false;
    values.stepNo = nextStepNumber;
    return values;
}

QList<StepperState> StepRules::stepperStates(int stepCount, qint64 stepNo, bool isCompleted)
{
    QList<StepperState> states(stepCount, StepperState::Disabled);
    if (isCompleted) {
        states.fill(StepperState::Complete);
        return states;
    }
    // Keeps the index stepNo - 1 inside the list; 0 or stepCount + 1 would fall outside it.
    if (stepNo < 1 || stepNo > stepCount)
        return states;
    // With stepCount 4 and stepNo 3: Complete, Complete, Editing, Disabled.
    for (qint64 i = 0; i < stepNo - 1; ++i)
        states[i] = StepperState::Complete;
    states[stepNo - 1] = StepperState::Editing;
    return states;
}

Json StepRules::createdIdentifier(const Json &data, const QString &idKey)
{
    const std::string key = idKey.toStdString();
    Json id;
    if (data.is_number_integer())
        id = data;
    else if (data.is_object() && data.contains(key) && data[key].is_number_integer())
        id = data[key];
    // The null test comes first because get on a null value would throw.
    if (id.is_null() || id.get<qint64>() <= 0)
        return Json();
    return Json{{key, id.get<qint64>()}};
}

Json StepRules::logBookIDValue(const QString &logBookID)
{
    bool ok = false;
    // Empty, non-numeric or overflowing text clears ok, so it gives null and not 0.
    const qint64 id = logBookID.trimmed().toLongLong(&ok);
    return ok ? Json(id) : Json();
}

QString StepRules::fieldText(const Json &stepRecord, const QString &key)
{
    if (!stepRecord.is_object())
        return {};
    const auto it = stepRecord.find(key.toStdString());
    if (it == stepRecord.end() || it->is_null())
        return {};
    // Taken directly, since dump would put quotes around the text.
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    // ["a", 2] becomes "a;2"; an empty list reads the same as an absent field.
    if (it->is_array()) {
        QStringList parts;
        for (const Json &item : *it)
            parts << (item.is_string() ? QString::fromStdString(item.get<std::string>())
                                       : QString::fromStdString(item.dump()));
        return parts.join(QLatin1Char(';'));
    }
    return QString::fromStdString(it->dump());
}
