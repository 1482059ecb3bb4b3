#pragma once

#include "domain/model/common/JsonRecord.h"

// Grid rows that the step and list screens create themselves: a new row is
// neither predefined nor selected. Decoding never takes either flag from JSON.
template <class Derived>
struct QualificationRowRecord : GridRowRecord<Derived> {
    QualificationRowRecord()
    {
        this->isDefault = false;
        this->isSelected = false;
    }

protected:
    // Rows that write isDefault for the grid: a decoded row is never a predefined one.
    template <class IO>
    void ioWrittenDefault(IO &f)
    {
        f("isDefault", this->isDefault, record::WriteOnly{});
        if constexpr (IO::reading) {
            this->isDefault = false;
            this->isSelected.reset();
        }
    }

    // Rows whose flags are no JSON keys: a decoded row keeps both empty, so the
    // grid treats it as predefined and offers no delete.
    template <class IO>
    void ioFlagsNotInJson(IO &)
    {
        if constexpr (IO::reading) {
            this->isDefault.reset();
            this->isSelected.reset();
        }
    }
};
