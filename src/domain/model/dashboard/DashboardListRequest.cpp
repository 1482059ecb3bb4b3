/*
 * Builds the JSON bodies of the logbook list request. firstLoad makes a fresh body on each call,
 * while an instance keeps one body that setSortOrder and prepare change in place, so the last sort
 * direction carries over into later reloads. Both take their filter block from the same helper.
 */
#include "DashboardListRequest.h"

namespace {

// The caller names the status key because the two bodies spell it differently. An empty text still
// yields all six keys, each with an empty string.
Json filters(const QString &text, const char *statusKey, const QString &status)
{
    const std::string t = text.toStdString();
    Json logBooks = Json::object();
    logBooks["companyName"] = t;
    logBooks["logBookNumber"] = t;
    logBooks["manufacturer"] = t;
    logBooks["equipmentType"] = t;
    logBooks["executedBy"] = t;
    logBooks[statusKey] = status.toStdString();
    return logBooks;
}

} // namespace

Json DashboardListRequest::firstLoad(const QString &userID)
{
    Json body = Json::object();
    body["logBooks"] = filters(QString(), "logBookStaus", QString());
    body["sortParam"] = "";
    body["sortOrder"] = "";
    body["noOfItems"] = firstPageSize;
    body["pageNo"] = 1;
    body["isExport"] = false;
    body["userID"] = userID.toStdString();
    return body;
}

DashboardListRequest::DashboardListRequest()
{
    m_body = Json::object();
    m_body["logBooks"] = filters(QString(), "logBookStatus", QString());
    m_body["sortParam"] = "";
    m_body["sortOrder"] = "";
    m_body["noOfItems"] = std::to_string(firstPageSize);
    m_body["pageNo"] = 1;
    m_body["isExport"] = false;
    m_body["userID"] = "";
}

void DashboardListRequest::setSortOrder(bool ascending)
{
    m_body["sortOrder"] = ascending ? "asc" : "desc";
}

// Replaces everything except sortOrder and isExport. The reference returned is to the member
// itself, so a later prepare or setSortOrder changes what the caller sees through it.
const Json &DashboardListRequest::prepare(qint64 pageNo, const QString &pageSize, const QString &searchText,
                                          const QString &statusText, const QString &sortParam, const QString &userID)
{
    m_body["logBooks"] = filters(searchText, "logBookStatus", statusText);
    m_body["pageNo"] = pageNo;
    m_body["noOfItems"] = pageSize.toStdString();
    m_body["sortParam"] = sortParam.toStdString();
    m_body["userID"] = userID.toStdString();
    return m_body;
}
