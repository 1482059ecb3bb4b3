/*
 * Maps an executor's texts to JSON keys, writing empty ones as null.
 */
#include "Executor.h"

template <class IO>
void Executor::io(IO &f)
{
    f("executorFirstName", executorFirstName);
    f("executorLastName", executorLastName);
    f("executorSignature", executorSignature);
    f("executedBy", executedBy);
    f("executedDate", executedDate);
}

// Instantiated here because the header only declares io().
TULVO_RECORD_IO(Executor)
