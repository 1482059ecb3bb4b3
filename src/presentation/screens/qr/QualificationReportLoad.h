#pragma once

// What the qualification report (QR step 2) shows, and how it is read: the
// status overview's rows, the prefilled reviewer, the logged-in user, the
// maintenance schedule and (online) the server's logbook status record.

#include "domain/model/common/Reviewer.h"
#include "domain/model/common/UserDetails.h"
#include "domain/model/dashboard/LogBookStatusDetails.h"
#include "domain/model/mq/MaintenanceInterval.h"
#include "domain/model/qr/OverallStatus.h"

#include <QCoro/QCoroTask>
#include <vector>

struct QualificationReportLoad {
    bool isOffline = false;
    UserDetails user;
    QString userFullName;
    Reviewer prefilledReviewer;         // names only: the reviewer signs anew
    std::vector<OverallStatus> rows;
    std::optional<MaintenanceIntervalData> schedule;
    LogBookStatusDetails serverStatus;  // online: the PDF's file name

    // The report is complete once its own row (QualificationType::QR) is listed.
    bool isComplete() const;

    // Reads everything; fails (the error box) where the report cannot be
    // shown: no user names, an online answer without rows, offline common
    // values without a reviewer, an offline report record without status.
    // Online the reviewer of the RC is prefilled, or of the PQ
    // when the RC ended without a review; a failed prefill leaves it empty.
    static QCoro::Task<QualificationReportLoad> read(QString logBookID, bool isRCSkipped);

    // The rows offline, from the local records of the chain; the report's own
    // row and its schedule only once the logbook is complete ("LogBook").
    static QCoro::Task<> readLocalRows(QualificationReportLoad &load, QString logBookID);

    // A server row's name as shown (translated where the table knows it).
    static QString shownName(const QString &serverName);
};
