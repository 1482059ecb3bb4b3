#include "domain/model/iq/Instructions.h"

using namespace record;

template <class IO>
void Instructions::io(IO &f)
{
    f("instructionsTitle", instructionsTitle);
    f("instructionsDescription", instructionsDescription);
    // Written for the grid, but a row read back is never a predefined one.
    f("isDefault", isDefault, WriteOnly{});
    if constexpr (IO::reading) {
        isDefault = false;
        isSelected.reset();
    }
}

TULVO_RECORD_IO(Instructions)
