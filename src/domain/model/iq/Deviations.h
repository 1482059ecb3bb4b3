#pragma once

#include "domain/model/iq/QualificationRowRecord.h"

// One assessed deviation: a grid row of the IQ and OQ assessment steps.
// Neither grid flag is a JSON key: a decoded row keeps both empty, so the grid
// treats it as predefined and offers no delete.
struct Deviations : QualificationRowRecord<Deviations> {
    std::optional<qint64> deviationID;
    std::optional<QString> deviationNo;
    std::optional<QString> description;
    std::optional<QString> deviationType;  // option text: critical, major, normal or minor
    std::optional<QString> impactOfDeviation;
    std::optional<QString> assessmentOfDeviation;
    std::optional<QString> descriptionOfMeasureOfElimination;
    std::optional<QString> remarks;
    std::optional<QString> checkedByName;
    std::optional<QString> isDeviationEliminated;  // option text, not a flag
    std::optional<bool> isCustomerConfirmed = false;
    std::optional<QString> resolvedBy;

    template <class IO>
    void io(IO &f);
};

// The server's list of the deviations a qualification has to assess.
struct GetAssessmentDeviation : TypedResponse<GetAssessmentDeviation, std::vector<Deviations>> {};
