/*
 * Maps one deviation row to JSON and back, with ioWrittenDefault finishing the row after its own
 * fields.
 */
#include "domain/model/iq/Deviation.h"

template <class IO>
void Deviation::io(IO &f)
{
    f("deviationNo", deviationNo);
    f("description", description);
    f("deviationSignature", deviationSignature);
    f("deviationPageNo", deviationPageNo);
    f("deviationID", deviationID);
    ioWrittenDefault(f);
}

TULVO_RECORD_IO(Deviation)
