/*
 * Maps one list page to JSON: its rows and the total count.
 */
#include "DashboardView.h"

template <class IO>
void Data::io(IO &f)
{
    f("filteredList", filteredList);
    f("totalRecords", totalRecords);
}

TULVO_RECORD_IO(Data)
