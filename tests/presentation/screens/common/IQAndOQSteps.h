#pragma once

// Shared by the tests of the forms the IQ and the OQ share (deviations,
// their assessment, the final report, the signatures): each test runs once
// per qualification, its table's rows named after it.

#include "domain/model/iq/IQDetails.h"
#include "domain/model/oq/OQDetails.h"
#include "repository/IQRepo.h"
#include "repository/OQRepo.h"
#include "support/AwaitTask.h"
#include "support/QualificationProgram.h"

#include <QString>
#include <QStringList>
#include <QtTest>

namespace qualtest {

// The qualifications whose steps share these forms.
inline const QStringList iqAndOQ{QStringLiteral("IQ"), QStringLiteral("OQ")};

// A table of one column, the qualification: a row "IQ" and a row "OQ".
inline void addQualificationRows()
{
    QTest::addColumn<QString>("qualification");
    for (const QString &qualification : iqAndOQ)
        QTest::newRow(qPrintable(qualification)) << qualification;
}

// A new IQ of the logbook on the stand-in: its identifier.
inline qint64 createIQ(qint64 logBook)
{
    return awaitTask(IQRepo().createIQStep1({{"logBookID", logBook}, {"language", "en"}}, RequestKey::generate()))
        .data["installationQualificationID"]
        .get<qint64>();
}

// A new OQ of the logbook on the stand-in: its identifier.
inline qint64 createOQ(qint64 logBook)
{
    return awaitTask(OQRepo().createOQStep1({{"logBookID", logBook}, {"language", "en"}}, RequestKey::generate()))
        .data["operationQualificationID"]
        .get<qint64>();
}

// The local record of an IQ the demo user began offline: in progress, its
// first step, no server identifier yet. A test adds the steps it needs.
inline IQDetails newLocalIQ(qint64 logBook)
{
    IQDetails record;
    record.logBookID = logBook;
    record.installationQualificationID = 0;
    record.installationQualificationStatus = 1;
    record.installationQualificationStep1 = InstallationQualificationStep1();
    Executor executor;
    executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
    record.executor = executor;
    return record;
}

// The same for an OQ.
inline OQDetails newLocalOQ(qint64 logBook)
{
    OQDetails record;
    record.logBookID = logBook;
    record.operationQualificationID = 0;
    record.operationQualificationStatus = 1;
    record.operationQualificationStep1 = OperationQualificationStep1();
    Executor executor;
    executor.executedBy = QString::fromLatin1(QualificationProgram::demoUserId);
    record.executor = executor;
    return record;
}

} // namespace qualtest
