#pragma once

#include "domain/model/iq/QualificationRowRecord.h"

// One deviation recorded during a qualification: a grid row of the IQ and OQ deviation steps.
struct Deviation : QualificationRowRecord<Deviation> {
    std::optional<QString> deviationNo;  // "IQ_DA_<n>_<year>" or "OQ_DA_<n>_<year>", set by the step screen
    std::optional<QString> description;
    std::optional<QString> deviationSignature;  // PNG image of the pad, Base64
    std::optional<qint64> deviationID = 0;      // 0 until the server knows the deviation
    std::optional<QString> deviationPageNo;

    template <class IO>
    void io(IO &f);
};
