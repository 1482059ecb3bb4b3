#pragma once

#include "domain/model/iq/QualificationRowRecord.h"

// One customised standard work instruction of the routine check (grid row).
struct Instructions : QualificationRowRecord<Instructions> {
    std::optional<QString> instructionsTitle;
    std::optional<QString> instructionsDescription;

    template <class IO>
    void io(IO &f);
};
