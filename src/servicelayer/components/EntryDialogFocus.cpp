#include "EntryDialogFocus.h"

bool getAutofocusStatus(std::optional<int> index, int lastDefaultIndex, bool isNewEntry, int fieldPosition)
{
    if (isNewEntry)
        return fieldPosition == 0;
    // A default row's first field is fixed, so its second takes the focus.
    const int row = index.value_or(0);
    return row <= lastDefaultIndex ? fieldPosition == 1 : fieldPosition == 0;
}
