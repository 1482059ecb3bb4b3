/*
 * Decides from plain row values how a listed qualification opens and whether a new one may start.
 * Opening first needs the suffix of the number, then splits on the status: a finished row opens
 * read-only, one in progress resumes at a computed step.
 */
#include "QualificationListRules.h"

std::optional<QString> QualificationListRules::numberSuffix(const QString &number, const QString &marker)
{
    const qsizetype at = number.indexOf(marker);
    // An empty marker is found at position 0 of any text, so it has to be refused by itself.
    if (marker.isEmpty() || at < 0)
        return std::nullopt;
    const QString rest = number.mid(at + marker.size());
    const qsizetype next = rest.indexOf(marker);
    // A second marker ends the suffix: "A_MQ3_MQ4" gives "3".
    return next < 0 ? rest : rest.left(next);
}

std::optional<ListOpening> QualificationListRules::open(const ListedQualificationRow &row, const QString &marker,
                                                         int lastStep)
{
    const std::optional<QString> suffix = numberSuffix(row.number, marker);
    if (!suffix)
        return std::nullopt;
    // A missing status becomes -1 and so opens read-only, as 3 does.
    const qint64 status = row.stepStatus.value_or(-1);
    if (status != 0 && status != 1 && status != 2)
        return ListOpening{.step = 1,
                           .values = {.qualificationID = row.qualificationID,
                                      .isReadOnly = true,
                                      .isCompleted = true,
                                      .isSavedDraft = false,
                                      .stepNo = lastStep,
                                      .qualificationNo = *suffix}};
    if (!row.logBookID || row.qualificationID == 0 || !row.isSavedForLater)
        return std::nullopt;
    const qint64 stepNo = row.stepNo.value_or(0);
    const bool isSavedForLater = *row.isSavedForLater;
    // With lastStep 5, a submitted step 2 resumes at 3 and a draft of step 2 at 2. Steps 0 and 5
    // are not advanced; 0 then opens step 1.
    const qint64 effective = !isSavedForLater && stepNo != 0 && stepNo != lastStep ? stepNo + 1 : stepNo;
    const bool isStep = effective >= 1 && effective <= lastStep;
    return ListOpening{.step = isStep ? int(effective) : 1,
                       .values = {.qualificationID = row.qualificationID,
                                  .isReadOnly = false,
                                  .isCompleted = false,
                                  .isSavedDraft = isStep && isSavedForLater,
                                  .stepNo = effective,
                                  .qualificationNo = *suffix}};
}

bool QualificationListRules::canPerform(const QList<ListedQualificationRow> &rows, bool isSampleLogbook)
{
    if (isSampleLogbook)
        return false;
    for (const ListedQualificationRow &row : rows)
        if (row.stepStatus == 1)
            return false;
    return true;
}
