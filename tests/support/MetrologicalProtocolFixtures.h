#pragma once

// Fixtures of the metrological protocol's tests (the maintenance protocol,
// the fault detection and the protocol form alone): a protocol whose first
// two tests carry certificates, a certificate uploaded through a test's
// dialog, and the maintenance log as the step record stores it.

#include "domain/model/common/Json.h"
#include "domain/model/common/MetrologicalProtocol.h"
#include "domain/model/common/TulvoResponse.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/screens/common/MetrologicalProtocolParts.h"
#include "presentation/screens/common/MetrologicalTestRowEditor.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepEntryList.h"
#include "servicelayer/edit/EditDataManager.h"

#include "support/AwaitTask.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The default tests, the first two performed with certificates U-1.pdf and
// D-2.pdf: the USP, reproducibility and DAkkS sections show.
inline std::vector<MetrologicalTests> certifiedTests()
{
    std::vector<MetrologicalTests> rows = MetrologicalTestRowEditor::defaultTests();
    rows[0].documentName = QStringLiteral("U-1.pdf");
    rows[0].documentID = 11;
    rows[0].performedState = QStringLiteral("Yes");
    rows[1].documentName = QStringLiteral("D-2.pdf");
    rows[1].documentID = 12;
    rows[1].performedState = QStringLiteral("Yes");
    return rows;
}

// Fills the metrological part of a protocol (a maintenance log, a fault
// detection) with the certified tests and the sections they open, answered.
inline void fillCertifiedSections(MetrologicalProtocol &protocol)
{
    protocol.metrologicalTests = certifiedTests();
    protocol.uspLogNumber = QStringLiteral("U-1");
    protocol.reProducibilityLogNumber = QStringLiteral("U-1");
    protocol.minimumInitialWeight = QStringLiteral("20 mg");
    protocol.uspMinimumInitialWeight = QStringLiteral("Yes");
    protocol.uspReadOutError = QStringLiteral("Yes");
    protocol.sdCalibration = QStringLiteral("No");
    protocol.dakksLogNumber = QStringLiteral("D-2");
    protocol.sdReproducibilityFrom = QStringLiteral("0.1");
    protocol.sdReproducibilityTo = QStringLiteral("0.2");
}

// Writes a PDF of that name into the folder and uploads it as the
// certificate of test `row` from its dialog, as the file picker hands it
// over; chooses the performed state (if any) and closes the dialog with Done.
inline void uploadCertificate(MetrologicalProtocolParts *parts, int row, const QTemporaryDir &folder,
                              const QString &name, const QString &state = QString())
{
    const QString path = folder.filePath(name);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("%PDF-1.4 certificate");
    out.close();
    StepEntryList *list = parts->testList();
    list->openDialog(StepEntryList::Mode::Edit, row);
    QVERIFY(list->dialog());
    MetrologicalTestRowEditor *editor = parts->testEditor();
    editor->fileManager().setFileDialog([path](QWidget *, const QString &) { return path; });
    awaitTask(editor->uploadDocument());
    QCOMPARE(editor->certificateName(), name);
    if (!state.isEmpty())
        editor->choose(state);
    QTest::mouseClick(list->dialog()->box()->doneButton()->textButton(), Qt::LeftButton);
    QTRY_VERIFY(!list->dialog());
}

// The maintenance log of an MQ's third step as stored now (the server's,
// offline the local database's); null when there is none.
inline Json storedMaintenanceLog(qint64 logBook, qint64 mq)
{
    const std::optional<TulvoResponse> answer =
        awaitTask(EditDataManager::getQualificationDetails(QString::number(logBook), mq, 1006, 3));
    if (!answer || !answer->data.is_object())
        return Json();
    return answer->data["maintenanceQualificationStep3"]["maintenanceLog"];
}
