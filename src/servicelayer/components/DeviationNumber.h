/*
 * Numbers deviations by their place in a list: a new one follows the list's size, while a reset
 * rewrites the rows from 1. Both go through deviationNumber, which keeps the form the same.
 */
#pragma once

#include "Errorlog.h"

#include <QString>
#include <optional>
#include <vector>

class DeviationNumber {
public:
    // "IQ_DA_<n>_<year>" (or "OQ_DA_...") for a new deviation, n = count + 1.
    template <class Row>
    static QString getDeviationNumber(const std::optional<std::vector<Row>> &deviations, bool isIQ)
    {
        // An absent list is logged and yields an empty text; a present but empty list yields
        // number 1.
        if (!deviations) {
            Errorlog::capture(QStringLiteral("CommonHelper"), QStringLiteral("getDeviationNumber"),
                              QStringLiteral("commonhelper"), QStringLiteral("the list of deviations is absent"),
                              QString());
            return {};
        }
        return deviationNumber(int(deviations->size()) + 1, isIQ);
    }
    template <class Row>
    static QString getDeviationNumber(const std::vector<Row> &deviations, bool isIQ)
    {
        return deviationNumber(int(deviations.size()) + 1, isIQ);
    }

    // Renumbers every deviation in list order (1, 2, ...) with the current year.
    template <class Row>
    static std::vector<Row> &resetDeviationNumber(std::vector<Row> &deviations, bool isIQ)
    {
        // Raised before each use, so the first row gets 1. Rows change in place, overwriting their
        // earlier numbers.
        int number = 0;
        for (Row &row : deviations)
            row.deviationNo = deviationNumber(++number, isIQ);
        return deviations;
    }

    static QString deviationNumber(int runningNumber, bool isIQ);
};
