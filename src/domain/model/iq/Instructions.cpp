/*
 * Maps one instruction row to JSON and back, ending with ioWrittenDefault.
 */
#include "domain/model/iq/Instructions.h"

template <class IO>
void Instructions::io(IO &f)
{
    f("instructionsTitle", instructionsTitle);
    f("instructionsDescription", instructionsDescription);
    ioWrittenDefault(f);
}

TULVO_RECORD_IO(Instructions)
