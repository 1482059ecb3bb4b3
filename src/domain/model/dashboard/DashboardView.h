#pragma once

#include "FilteredList.h"
#include "domain/model/common/JsonRecord.h"

// One page of the logbook list.
struct Data : JsonRecord<Data> {
    std::optional<std::vector<FilteredList>> filteredList;
    std::optional<qint64> totalRecords;  // matches over all pages

    template <class IO>
    void io(IO &f);
};

struct DashboardView : TypedResponse<DashboardView, Data> {};
