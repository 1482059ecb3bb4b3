#pragma once

#include "FilteredList.h"
#include "domain/model/common/JsonRecord.h"

#include <memory>

class OfflineListRows;

// One page of the logbook list.
struct Data : JsonRecord<Data> {
    std::optional<std::vector<FilteredList>> filteredList;
    std::optional<qint64> totalRecords;  // matches over all pages

    template <class IO>
    void io(IO &f);
};

struct DashboardView : TypedResponse<DashboardView, Data> {
    // Offline only: stored logbooks the list could not read and left out.
    qint64 unreadableOfflineRows = 0;  // not part of the JSON
    // Offline only: the stored rows, decoded as the list shows them (the
    // dashboard's offline list; filteredList then stays empty).
    std::shared_ptr<OfflineListRows> offlineRows;  // not part of the JSON
};
