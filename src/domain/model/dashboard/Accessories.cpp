#include "Accessories.h"

template <class IO>
void Accessories::io(IO &f)
{
    f("connectedAccessories", accessoryName);
    f.constant("accessories", nullptr);
    // User-added rows can always be removed, so the written flag is fixed.
    f.constant("isDefault", false);
}

TULVO_RECORD_IO(Accessories)
