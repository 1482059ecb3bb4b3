#pragma once

#include <optional>

// The focus rule of the two-field entry dialogs, which edit one row of a list
// whose first rows are defaults with a fixed (read-only) first field: whether
// the field at fieldPosition (0 the first, 1 the second) takes the focus when
// the dialog opens. A new entry focuses the first field; editing a default row
// (index up to lastDefaultIndex; no index counts as 0) the second, a later row
// the first.
bool getAutofocusStatus(std::optional<int> index, int lastDefaultIndex, bool isNewEntry, int fieldPosition);
