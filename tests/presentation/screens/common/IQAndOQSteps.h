#pragma once

// Shared by the tests of the forms the IQ and the OQ share (deviations,
// their assessment, the final report, the signatures): each test runs once
// per qualification, its table's rows named after it.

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

} // namespace qualtest
