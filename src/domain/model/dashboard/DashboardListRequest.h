#pragma once

// The bodies of the dashboard's list request (POST api/v1/Dashboard).
//
// The server knows two spellings: the first load of the dashboard names the
// status filter "logBookStaus" and sends the page size as a number; every later
// reload names it "logBookStatus" and sends the page size as text. Both are sent
// exactly so, keys in the order given here.

#include "domain/model/common/Json.h"

#include <QString>

class DashboardListRequest {
public:
    static constexpr qint64 firstPageSize = 25;

    // The body of the dashboard's first load: no filter, no sort, page 1 of 25.
    static Json firstLoad(const QString &userID);

    // The reload body starts with no filter, no sort, page 1 of "25".
    DashboardListRequest();

    // "asc" or "desc" of the last sort; it stays in the body from then on.
    void setSortOrder(bool ascending);

    // Fills the body for one reload and returns it: the search text goes into
    // all five text filters, the status text into "logBookStatus".
    const Json &prepare(qint64 pageNo, const QString &pageSize, const QString &searchText,
                        const QString &statusText, const QString &sortParam, const QString &userID);

    const Json &body() const { return m_body; }

private:
    Json m_body;
};
