/*
 * Maps an accessory row to JSON, where name and type carry a dq prefix that their members lack.
 */
#include "domain/model/dq/AccessoriesStep.h"

template <class IO>
void AccessoriesStep::io(IO &f)
{
    f("dqAccessoryName", accessoryName);
    f("dqAccessoryType", accessoryType);
    f("isDefault", isDefault);
    f("isSelected", isSelected);
}

TULVO_RECORD_IO(AccessoriesStep)
