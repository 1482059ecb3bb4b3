#include "domain/model/iq/Deviation.h"

using namespace record;

template <class IO>
void Deviation::io(IO &f)
{
    f("deviationNo", deviationNo);
    f("description", description);
    f("deviationSignature", deviationSignature);
    f("deviationPageNo", deviationPageNo);
    f("deviationID", deviationID);
    // Written for the grid, but a row read back is never a predefined one.
    f("isDefault", isDefault, WriteOnly{});
    if constexpr (IO::reading) {
        isDefault = false;
        isSelected.reset();
    }
}

TULVO_RECORD_IO(Deviation)
