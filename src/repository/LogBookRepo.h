#pragma once

#include "domain/model/common/TulvoResponse.h"
#include "domain/model/dashboard/DashboardView.h"
#include "domain/model/dashboard/LogBookDetails.h"
#include "domain/model/dashboard/LogBookStatusDetails.h"
#include "domain/model/dashboard/Range.h"
#include "domain/model/mq/MaintenanceInterval.h"

#include "servicelayer/networking/RequestKey.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The server operations that concern a logbook as a whole: the dashboard list
// and its filters, creating and reading a logbook, its status and mode, the
// common values, the PDF report and its dispatch, the reviews that close DQ,
// PQ, RC and QR, field edits and their history, the look-up lists of logbook
// creation, the maintenance interval and the sample logbook.
//
// Bodies are built by the callers and sent unchanged. Where a guard holds the
// operation gives nothing (an empty optional) and sends no request. GET
// requests that end in a language segment read the current interface
// language themselves. Nothing is caught here.
class LogBookRepo {
public:
    // POST api/v1/Dashboard (the list page or the list export). A row without
    // its logBookID or its two flags (isMaintenanceReminderAvailable,
    // isSampleLogBook) fails the whole answer with JsonTypeError.
    QCoro::Task<DashboardView> getQualificationsList(Json request);
    // GET api/v1/LogBook/Dashboard/ColumnValues/<column>/<lang>; nothing for the column "0".
    QCoro::Task<std::optional<DashboardView>> getColumnFiltersList(QString columnName);
    // POST api/v1/LogBook/Dashboard/SelectedValues.
    QCoro::Task<DashboardView> getSelectedValuesList(Json request);
    // POST api/v1/LogBook/Create; data: the new logbook's "id" and "logBookNumber".
    QCoro::Task<TulvoResponse> createLogBook(Json request, RequestKey key);

    // GET api/v1/LogBook/<id>/<lang>; nothing for an empty identifier, an empty
    // LogBook when the answer carries no data.
    QCoro::Task<std::optional<LogBook>> getLogBook(QString logBookID);
    // GET api/v1/LogBook/Status/<id>/<lang>; nothing for an absent or empty
    // identifier, an empty LogBookStatus when the answer carries no data.
    QCoro::Task<std::optional<LogBookStatus>> getLogBookStatus(QString logBookID);
    // GET api/v1/LogBook/Step/<id>/<type> (no language); nothing when the
    // identifier is absent or "0" and the type is "0"; an empty response when
    // the answer carries no data. An absent identifier with another type is
    // refused with ArgumentError before anything is sent.
    QCoro::Task<std::optional<TulvoResponse>> getQualificationStatus(QString logBookID, QString qualificationTypeID);
    // PUT api/v1/LogBook/UpdateLogBookMode with "logBookID" and "isOffline".
    QCoro::Task<TulvoResponse> updateLogbookMode(Json request);
    // GET api/v1/LogBook/CommonValues/<id>/<lang>; nothing for the identifier "0".
    QCoro::Task<std::optional<TulvoResponse>> getCommonValues(QString logBookID);
    // GET api/v1/Document/<id>/<lang>; data: the PDF report as Base64. Nothing
    // for an empty identifier.
    QCoro::Task<std::optional<TulvoResponse>> getLogBookDocument(QString logBookID);
    // GET api/v1/EmailLogBookPDF/<id>/<addresses>/<lang>, the addresses as typed
    // in one segment; data 1 when the mail went out. Nothing when either is empty.
    QCoro::Task<std::optional<TulvoResponse>> sendEmail(QString logBookID, QString emailIds);

    // POST api/v1/LogBook/Review (DQ, PQ, RC and QR reviews).
    QCoro::Task<TulvoResponse> reviewLogBook(Json request, RequestKey key);
    // POST api/v1/LogBook/Reviewer; data: a Reviewer object.
    QCoro::Task<TulvoResponse> getQualificationReviewer(Json request);
    // POST api/v1/LogBook/Qualification: one edited field with its transaction.
    QCoro::Task<TulvoResponse> editQualification(Json request, RequestKey key);
    // POST api/v1/LogBook/QualificationTransactions; data: the field's history.
    QCoro::Task<TulvoResponse> getTransaction(Json request);

    // GET api/v1/LogBook/Manufacturer; data: manufacturer identifier to name.
    QCoro::Task<TulvoResponse> getManufacturers();
    // GET api/v1/LogBook/EquipmentTypes/<manufacturer> (no language); nothing for "0".
    QCoro::Task<std::optional<TulvoResponse>> getEquipmentTypes(QString manufacturerID);
    // GET api/v1/LogBook/Models/<type> (no language); nothing for an empty type.
    QCoro::Task<std::optional<TulvoResponse>> getModelType(QString equipmentType);
    // GET api/v1/LogBook/Ranges/<type>/<lang>; nothing for an empty type.
    QCoro::Task<std::optional<EquipmentRanges>> getEquipmentRanges(QString equipmentType);
    // GET api/v1/QR/Maintenance/<id>/<lang>.
    QCoro::Task<MaintenanceInterval> getMaintenanceFrequency(QString logBookID);
    // GET api/v1/LogBook/Sample; data: the sample logbook's identifier.
    QCoro::Task<TulvoResponse> getSampleLogbook();
};
