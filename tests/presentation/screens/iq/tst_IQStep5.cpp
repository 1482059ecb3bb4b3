/*
 * Runs the step 5 form from end to end: a test makes a logbook and an IQ, opens the step through
 * its route, fills or edits fields, triggers a save, and then compares what the server received or
 * what the local database holds with the expected JSON. One started program and one recorder of
 * prompts are shared by the whole class, so each test makes its own logbook and leftovers are
 * closed in between. Checks on exact request counts need the list of received requests to start
 * without those of earlier tests. The completed-IQ tests take another way in: they store a
 * finished record first, open it read-only and switch on edit mode.
 */
#include "presentation/screens/common/IQAndOQSteps.h"
#include "../dq/DQScreenTestSupport.h"

#include "presentation/dialogs/SnackBar.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLabelText.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/iq/IQInitialCleaningStep5Widget.h"
#include "presentation/screens/iq/IQSteps.h"
#include "presentation/startup/TulvoIcon.h"
#include "repository/IQRepo.h"
#include "servicelayer/configuration/AppSettings.h"
#include "servicelayer/data/IQData.h"
#include "support/TestMain.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace qualtest;
using IQInitialCleaningStep5Screen = StepScreenOf<IQInitialCleaningStep5Widget>;

namespace {

// Pictures for a look by eye, when IQ_SHOTS names a folder: the step's window
// 1000 and 1600 wide.
void shootStep5(QWidget *target, const QString &name)
{
    // An unset variable reads as an empty string, so an ordinary run returns at the check below
    // without touching the window.
    const QString folder = qEnvironmentVariable("IQ_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // The top-level window is resized and grabbed, not the form alone, so the layout around the
    // form takes part in the picture.
    QWidget *frame = target->window();
    const QSize size = frame->size();
    for (const int width : {1000, 1600}) {
        frame->resize(width, 900);
        // Resize and layout work is delivered through the event loop; without this turn the grab
        // could still show the previous width.
        QCoreApplication::processEvents();
        // The name fills the first place and the width the second: "iq-step5-LBLYes" at 1000
        // becomes "iq-step5-LBLYes-1000.png".
        frame->grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(name).arg(width)));
    }
    // The test goes on after the pictures, so the window gets back the size it had before.
    frame->resize(size);
    QCoreApplication::processEvents();
}

} // namespace

// IQ step 5, the initial cleaning, against the stand-in server (online) and
// the program's local database (offline).
class tst_IQStep5 : public QObject {
    Q_OBJECT

    QualificationProgram _iq;
    // Held here as well as by EditDataManager, so that tests can read and reset what the prompts
    // recorded, such as commentsAsked and histories.
    std::shared_ptr<RecordingPrompts> _prompts;
    // The folder and what is left in it are removed when the test object is destroyed.
    QTemporaryDir _files;

    // JSON texts are compared as std::string, while text() gives a QString.
    static std::string textOf(const char *key) { return text(key).toStdString(); }
    static QString screenDate(const QDate &day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }
    static QString today() { return screenDate(QDate::currentDate()); }
    // Turns a day as typed on the screen into the form that is stored: "05-03-2024" becomes
    // "2024-03-05T11:59:00". The input must be a whole, existing day, because an invalid QDate
    // prints as nothing and only the time part would remain.
    static std::string serverDay(const QString &screen)
    {
        return QDate::fromString(screen, QStringLiteral("dd-MM-yyyy")).toString(QStringLiteral("yyyy-MM-dd")).toStdString()
               + "T11:59:00";
    }

    // Built from the stored first and last name in the way the form is expected to show it. A
    // missing name counts as empty, but the space between the two stays.
    static QString userFullName()
    {
        return ProgramUnderTest::stored(QStringLiteral("appFirstName")).value_or(QString()) + QLatin1Char(' ')
               + ProgramUnderTest::stored(QStringLiteral("appLastName")).value_or(QString());
    }

    // The route values choose how the step opens: new, as a saved draft, or read-only for a
    // completed IQ. Callers check the result with QVERIFY before they use it.
    IQInitialCleaningStep5Widget *openStep5(const StepRouteValues &values)
    {
        auto *screen = _iq.openStep<IQInitialCleaningStep5Screen>(iqInitialCleaningStep5().route(values));
        return formOf<IQInitialCleaningStep5Widget>(screen);
    }

    // Instructions available, kept in cabinet 3 under SOP-12, cleaned today.
    static void fill(IQInitialCleaningStep5Widget *form)
    {
        // Yes is the answer that needs both the place of storage and the document number. Tests
        // for another answer change it after this call, so they also cover what happens to details
        // already typed.
        form->answerInstructions(text("LBLYes"));
        form->placeOfStorageField()->setText("Cabinet 3");
        form->documentNumberField()->setText("SOP-12");
        form->performedDateField()->setText(today());
    }

    // A local IQ at step 4, as the steps before leave it offline.
    static void newOfflineIQ(qint64 logBook)
    {
        IQDetails record = qualtest::newLocalIQ(logBook);
        // A failing QVERIFY returns from this helper only; the calling test is marked as failed
        // but carries on with its next line.
        QVERIFY(awaitTask(IQData().updateIQ(record, false, 4)));
    }

    // A completed IQ on the server whose step 5 holds the record.
    static qint64 completedIQ(qint64 logBook, Json step5)
    {
        // The record is taken by value, so the keys added here do not reach the caller's JSON.
        // Callers give only the step's own fields; the identifiers, the language and the
        // final-save flag are set here.
        const qint64 iq = qualtest::createIQ(logBook);
        step5["logBookID"] = logBook;
        step5["installationQualificationID"] = iq;
        step5["isSavedForLater"] = false;
        step5["language"] = "en";
        awaitTask(IQRepo().updateIQStep5(step5, RequestKey::generate()));
        // The save of step 11, also not for later, comes after step 5 and closes the IQ. Steps 6
        // to 10 are not sent, as the tests look at step 5 only.
        awaitTask(IQRepo().updateIQStep11(
            {{"logBookID", logBook}, {"installationQualificationID", iq}, {"isSavedForLater", false}, {"language", "en"}}, RequestKey::generate()));
        return iq;
    }

    QString writePdf(const QString &name)
    {
        // An empty result means the file could not be opened. On success the QFile is closed as it
        // goes out of scope, which flushes the content before the caller uses the path.
        const QString path = _files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write("%PDF-1.4\n% cleaning instructions\n%%EOF\n");
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_files.isValid());
        QVERIFY(_iq.start());
        // The recorder is installed after the program has started and stays for all tests. Its
        // counters are therefore shared, and a test that relies on them has to reset them.
        _prompts = std::make_shared<RecordingPrompts>();
        EditDataManager::setPrompts(_prompts);
    }

    // Qt Test calls this after each test function and after each data row, also when one has
    // failed, so the next row does not meet windows of the one before.
    void cleanup() { closeLeftovers(_iq); }

    void cleanupTestCase()
    {
        // The recorder is taken out before the program stops, the reverse of the order in
        // initTestCase.
        EditDataManager::setPrompts({});
        _iq.stop();
    }

    void savedOnline_data()
    {
        // The rows carry translation keys, not translated texts; the test resolves them, and also
        // compares the key itself to tell Yes from the rest.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("remarks");
        // The empty remark is on purpose: it has to arrive at the server as the LBLNA text, while
        // the other row's remark has to arrive as typed.
        QTest::addRow("instructions available") << "LBLYes" << "";
        // Leaving Yes drops the place of storage and the document number.
        QTest::addRow("no instructions") << "LBLNo" << "wiped with ethanol";
    }

    // Save and next: the keys in order, the day at 11:59:00, the performer the
    // logged-in user; step 6 opens editable at its own step.
    void savedOnline()
    {
        QFETCH(QString, answer);
        QFETCH(QString, remarks);
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQInitialCleaningStep5Widget *form = openStep5({.qualificationID = iq, .stepNo = 5});
        QVERIFY(form);
        QCOMPARE(form->performedByField()->text(), userFullName());
        fill(form);
        // fill() has already answered Yes and typed both details. For the LBLNo row this second
        // answer therefore leaves Yes with values in place, which must be hidden and sent as empty
        // texts.
        form->answerInstructions(text(qPrintable(answer)));
        const bool yes = answer == QLatin1String("LBLYes");
        // isVisibleTo(form) tells whether a field would show if the form did, so the result does
        // not depend on the window being on screen.
        QCOMPARE(form->placeOfStorageField()->isVisibleTo(form), yes);
        QCOMPARE(form->documentNumberField()->isVisibleTo(form), yes);
        form->remarksField()->setText(remarks);
        shootStep5(form, QStringLiteral("iq-step5-") + answer);
        awaitTask(form->view()->saveAndNext());
        // The route is polled because the move to step 6 may need further turns of the event loop
        // after the save has finished.
        QTRY_COMPARE(_iq.program().childRouteName(), iqWorkInstructionStep6().routeName);

        const Json sent = _iq.received("api/v1/IQ/Step5");
        QCOMPARE(sent.size(), 1u);
        const Json expected{{"logBookID", logBook},
                            {"installationQualificationID", iq},
                            {"userID", QualificationProgram::demoUserId},
                            {"cleaningInstructions", textOf(qPrintable(answer))},
                            {"cleaningDocumentNumber", yes ? "SOP-12" : ""},
                            {"cleaningDocumentID", 0},
                            {"cleaningDocumentName", ""},
                            {"placeOfStorage", yes ? "Cabinet 3" : ""},
                            {"performedDate", serverDay(today())},
                            {"cleaningRemarks", remarks.isEmpty() ? textOf("LBLNA") : remarks.toStdString()},
                            {"language", "en"},
                            {"isSavedForLater", false},
                            {"cleaningPerformedby", userFullName().toStdString()}};
        // Comparing the dumped texts covers names, values and the order in which the keys are
        // written, and a failure prints both sides in full.
        QCOMPARE(QString::fromStdString(sent[0].dump()), QString::fromStdString(expected.dump()));
        // The IQ made above has to travel on to step 6, with none of the read-only, draft or
        // completed flags set.
        const auto next = _iq.router()->topRoute().argsOr<StepRouteArgs>().values;
        QCOMPARE(next.qualificationID, iq);
        QCOMPARE(next.stepNo, 6);
        QVERIFY(!next.isReadOnly && !next.isSavedDraft && !next.isCompleted);
    }

    void checks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");  // empty: the instructions' own error text
        // With an empty message the test takes its other branch: it clears the answer and looks at
        // the instructions' own error label, so the field name in this row is not looked up.
        QTest::addRow("instructions unanswered") << "cleaningInstructions" << "" << "";
        QTest::addRow("place of storage") << "placeOfStorage" << "" << "iq.LBLPleaseProvideInputForPlaceOfStorage";
        QTest::addRow("document number") << "cleaningDocumentNumber" << ""
                                         << "iq.LBLPleaseProvideInputForDocumentNumber";
        QTest::addRow("no date") << "performedDate" << "" << "iq.LBLPleaseProvideInputForPerformedDate";
        // This has the right shape but no such day exists, while the next row names a real day
        // without its leading zeros. Both must end in the same format message.
        QTest::addRow("31-02-2024") << "performedDate" << "31-02-2024" << "LBLInvalidDateFormat";
        QTest::addRow("1-1-2024") << "performedDate" << "1-1-2024" << "LBLInvalidDateFormat";
        // Worked out from the current date, so the row stays one day in the future whenever it
        // runs. Today itself is accepted, as savedOnline shows.
        QTest::addRow("tomorrow") << "performedDate" << screenDate(QDate::currentDate().addDays(1))
                                  << "LBLPleaseEnterTheCurrentDateOrPreviousDate";
    }

    // Each failing field shows its message and the error snack bar follows; nothing is sent.
    void checks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        const qint64 logBook = _iq.newLogbook(false);
        IQInitialCleaningStep5Widget *form = openStep5({.qualificationID = qualtest::createIQ(logBook), .stepNo = 5});
        QVERIFY(form);
        // Starts from a form that would pass, so the one value spoilt below is the only reason for
        // the refusal.
        fill(form);
        if (message.isEmpty())
            form->answerInstructions(QString());
        else
            form->findChild<TulvoFormTextBox *>(field)->setText(value);
        awaitTask(form->view()->saveAndNext());
        if (message.isEmpty())
            QVERIFY(form->instructionsField()->errorLabel()->isVisibleTo(form));
        else
            QCOMPARE(form->findChild<TulvoFormTextBox *>(field)->errorText(), text(qPrintable(message)));
        // Checked first, because the next line uses the pointer.
        QVERIFY(SnackBar::current(form->view()));
        QCOMPARE(SnackBar::current(form->view())->text(), text("LBLPleaseprovideinputfortherequiredfields"));
        QVERIFY(_iq.received("api/v1/IQ/Step5").empty());
        QCOMPARE(_iq.program().childRouteName(), iqInitialCleaningStep5().routeName);
    }

    // The date box takes digits and hyphens only, ten at most.
    void dateBoxFilter()
    {
        const qint64 logBook = _iq.newLogbook(false);
        IQInitialCleaningStep5Widget *form = openStep5({.qualificationID = qualtest::createIQ(logBook), .stepNo = 5});
        QVERIFY(form);
        QLineEdit *box = form->performedDateField()->lineEdit();
        box->clear();
        // Typed key by key, as the filter acts on input. The letters a and x are dropped, which
        // leaves "12-03-2024", already ten characters; the slash is not allowed and the two nines
        // no longer fit.
        QTest::keyClicks(box, "1a2-0x3-2024/99");
        QCOMPARE(box->text(), QStringLiteral("12-03-2024"));
        QVERIFY(form->performedDateField()->suffixAction());
    }

    void savedOffline_data()
    {
        QTest::addColumn<bool>("isSavedForLater");
        QTest::addRow("save and next") << false;
        QTest::addRow("save for later") << true;
    }

    // Offline: the step record (without the user's identifier) and the progress.
    void savedOffline()
    {
        QFETCH(bool, isSavedForLater);
        const qint64 logBook = _iq.newLogbook(true);
        // The local IQ has to exist before the step opens, since the step's record is read back
        // from it by logbook.
        newOfflineIQ(logBook);
        // No server has given this IQ an identifier, so the route carries 0, and step 6 is
        // expected to receive 0 as well.
        IQInitialCleaningStep5Widget *form = openStep5({.qualificationID = 0, .stepNo = 5});
        QVERIFY(form);
        fill(form);
        if (isSavedForLater)
            awaitTask(form->view()->saveForLater());
        else
            awaitTask(form->view()->saveAndNext());
        const Json step = localIQ(logBook)["installationQualificationStep5"];
        // Guards the lookups below, which need an object.
        QVERIFY(step.is_object());
        QCOMPARE(step["cleaningInstructions"], Json("Yes"));
        QCOMPARE(step["placeOfStorage"], Json("Cabinet 3"));
        QCOMPARE(step["cleaningDocumentNumber"], Json("SOP-12"));
        QCOMPARE(step["performedDate"], Json(serverDay(today())));
        QCOMPARE(step["cleaningPerformedby"], Json(userFullName().toStdString()));
        // fill() leaves the remarks empty. A draft keeps them empty so they can still be written,
        // while the final save puts in the LBLNA text.
        QCOMPARE(step["cleaningRemarks"], Json(isSavedForLater ? "" : textOf("LBLNA")));
        QCOMPARE(step["isSavedForLater"], Json(isSavedForLater));
        QVERIFY(!step.contains("userID"));
        const Json status = QualificationProgram::localStatus(logBook)["installationQualificationStatus"];
        // The progress names step 5 after both kinds of save; only the draft flag tells them
        // apart.
        QCOMPARE(status["stepNo"], Json(5));
        QCOMPARE(status["isSavedDraft"], Json(isSavedForLater));
        QVERIFY(_iq.received("api/v1/IQ/Step5").empty());
        // Only save and next moves on, so the route is not looked at after a save for later.
        if (!isSavedForLater) {
            QTRY_COMPARE(_iq.program().childRouteName(), iqWorkInstructionStep6().routeName);
            QCOMPARE(_iq.router()->topRoute().argsOr<StepRouteArgs>().values.qualificationID, 0);
        }
    }

    // A document one byte over the configured limit, picked through the
    // field's attach icon: refused with the snack bar that names it and the
    // limit; nothing is uploaded and the field stays empty. (The limit itself
    // passes: tst_TulvoFileManager.)
    void aDocumentTooLargeToSendSaysSo()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQInitialCleaningStep5Widget *form = openStep5({.qualificationID = iq, .stepNo = 5});
        QVERIFY(form);
        fill(form);
        // Read from the same setting as the message is expected to name, so the test follows a
        // change of the limit.
        const qint64 limitMiB = AppSettings::instance().getWholeNumber(QStringLiteral("uploadfilesize"));
        const QString path = _files.filePath(QStringLiteral("Cleaning manual.pdf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4\n");
            // Growing the file by resize avoids writing megabytes. With a limit of 10 the size
            // would be 10 * 1048576 + 1 = 10485761 bytes, one more than allowed. The block around
            // it closes the file before the form picks it.
            QVERIFY(file.resize(limitMiB * 1048576 + 1));
        }
        // Takes the place of the file dialog, which would otherwise wait for a person. The path is
        // captured by value, so the function does not depend on this local variable.
        form->fileManager().setFileDialog([path](QWidget *, const QString &) { return path; });
        // A snack bar still showing would satisfy the wait below before the refusal has happened,
        // so existing ones are deleted until none is current.
        while (SnackBar *old = SnackBar::current(form->view()))
            delete old;
        form->documentField()->suffixAction()->trigger();
        QTRY_VERIFY(SnackBar::current(form->view()));
        SnackBar *told = SnackBar::current(form->view());
        QCOMPARE(told->kind(), SnackBar::Kind::Error);
        QCOMPARE(told->text(),
                 qtTrId("LBLFileTooLargeToAttach").arg(QStringLiteral("Cleaning manual.pdf")).arg(limitMiB));
        // qtTrId returns the key itself when no translation is loaded. The comparison above would
        // then hold with the bare key on both sides, so this makes sure that a real text was
        // shown.
        QVERIFY(!qtTrId("LBLFileTooLargeToAttach").startsWith(QLatin1String("LBL")));
        QVERIFY(!form->isDocumentUploaded());
        QVERIFY(form->documentField()->text().isEmpty());
        QVERIFY(_iq.received("api/v1/Attachment").empty());
        // Removed at once, so the large file does not take up space until the temporary folder
        // goes.
        QFile::remove(path);
    }

    // A document name with two dots: the name stays whole, the upload is
    // titled with the name. A typed document number stays through upload and
    // remove; an empty one is proposed from the name up to its first dot and
    // goes with the document. The saved step names the document uploaded last.
    void uploadsTheInstructions()
    {
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        IQInitialCleaningStep5Widget *form = openStep5({.qualificationID = iq, .stepNo = 5});
        QVERIFY(form);
        fill(form);
        const QString path = writePdf(QStringLiteral("Cleaning-SOP.v2.pdf"));
        QVERIFY(!path.isEmpty());
        form->fileManager().setFileDialog([path](QWidget *, const QString &) { return path; });
        // The icon's code point shows what the field's button does at the moment: attach while it
        // is empty, remove once a document is there.
        QCOMPARE(form->documentField()->suffixAction()->property("codePoint").toInt(), TulvoIcon::attach);

        awaitTask(form->uploadCleaningDocument());
        QVERIFY(form->isDocumentUploaded());
        QCOMPARE(form->documentName(), QStringLiteral("Cleaning-SOP.v2.pdf"));
        QCOMPARE(form->documentField()->text(), QStringLiteral("Cleaning-SOP.v2.pdf"));
        // fill() typed SOP-12 before the upload, so the number counts as the user's own and the
        // document name must not replace it.
        QCOMPARE(form->documentNumberField()->text(), QStringLiteral("SOP-12"));
        QVERIFY(form->documentID() > 0);
        QCOMPARE(form->documentField()->suffixAction()->property("codePoint").toInt(), TulvoIcon::remove);
        const Json uploads = _iq.received("api/v1/Attachment");
        QCOMPARE(uploads.size(), 1u);
        QCOMPARE(uploads[0]["fields"]["title"], Json("Cleaning-SOP.v2.pdf"));

        form->removeDocument();
        QVERIFY(!form->isDocumentUploaded());
        QVERIFY(form->documentName().isEmpty());
        QVERIFY(form->documentField()->text().isEmpty());
        // The typed number also outlives the document, although name, text and identifier are all
        // reset.
        QCOMPARE(form->documentNumberField()->text(), QStringLiteral("SOP-12"));
        QCOMPARE(form->documentID(), 0);

        form->documentNumberField()->setText(QString());
        awaitTask(form->uploadCleaningDocument());
        // "Cleaning-SOP.v2.pdf" is cut at its first dot and gives "Cleaning-SOP"; a cut at the
        // last dot would give "Cleaning-SOP.v2".
        QCOMPARE(form->documentNumberField()->text(), QStringLiteral("Cleaning-SOP"));
        form->removeDocument();
        // This number came from the document and was not typed, so it goes when the document is
        // removed.
        QVERIFY(form->documentNumberField()->text().isEmpty());

        awaitTask(form->uploadCleaningDocument());
        // This is the third upload in the test. Its identifier is read before the save leaves the
        // step, and the saved step must carry this one, not one of the two removed before.
        const qint64 id = form->documentID();
        awaitTask(form->view()->saveAndNext());
        QTRY_COMPARE(_iq.program().childRouteName(), iqWorkInstructionStep6().routeName);
        const Json sent = _iq.received("api/v1/IQ/Step5");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["cleaningDocumentID"], Json(id));
        QCOMPARE(sent[0]["cleaningDocumentName"], Json("Cleaning-SOP.v2.pdf"));
        QCOMPARE(sent[0]["cleaningDocumentNumber"], Json("Cleaning-SOP"));
    }

    void storedDateShown_data()
    {
        QTest::addColumn<bool>("draft");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addRow("a new step") << false << "" << "";
        QTest::addRow("a draft with an empty text") << true << "" << "";
        QTest::addRow("a draft with the empty date") << true << "1753-01-01T00:00:00" << "";
        // A text that is no date at all must lead to an empty box, the same as no date, and not to
        // a guessed day.
        QTest::addRow("a draft with an unreadable date") << true << "5 March" << "";
        // The time part is dropped and the day turned round: 2024-03-05 shows as 05-03-2024.
        QTest::addRow("a draft with a day") << true << "2024-03-05T11:59:00" << "05-03-2024";
    }

    // The performed-on box shows only a day that was entered: a new step, or
    // a draft without a readable day, opens empty and save and next asks for
    // the day instead of sending one nobody entered.
    void storedDateShown()
    {
        QFETCH(bool, draft);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const qint64 logBook = _iq.newLogbook(false);
        const qint64 iq = qualtest::createIQ(logBook);
        // The draft is written through the repository and not through the form, because the form
        // would not store a text such as "5 March".
        if (draft)
            awaitTask(IQRepo().updateIQStep5({{"logBookID", logBook},
                                              {"installationQualificationID", iq},
                                              {"cleaningInstructions", textOf("LBLNo")},
                                              {"performedDate", stored.toStdString()},
                                              {"isSavedForLater", true},
                                              {"language", "en"}}, RequestKey::generate()));
        // The draft's own request is already in the list, so the later check compares with this
        // count and not with zero.
        const size_t saves = _iq.received("api/v1/IQ/Step5").size();
        IQInitialCleaningStep5Widget *form = openStep5({.qualificationID = iq, .isSavedDraft = draft, .stepNo = 5});
        QVERIFY(form);
        QCOMPARE(form->performedDateField()->text(), shown);
        // The row with a readable day ends here; the rest is about a missing one.
        if (!shown.isEmpty())
            return;
        // No needs no place of storage or document number, so the missing date is what stops the
        // save.
        form->answerInstructions(text("LBLNo"));
        awaitTask(form->view()->saveAndNext());
        QCOMPARE(form->performedDateField()->errorText(), text("iq.LBLPleaseProvideInputForPerformedDate"));
        QCOMPARE(_iq.received("api/v1/IQ/Step5").size(), saves);
        QCOMPARE(_iq.program().childRouteName(), iqInitialCleaningStep5().routeName);
    }

    void emptyDateDraftReopensEmpty_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("typed");
        QTest::addRow("online") << false << "";
        QTest::addRow("offline") << true << "";
        QTest::addRow("a day typed in part") << false << "1-1-2024";
        QTest::addRow("a day that does not exist") << false << "31-02-2024";
    }

    // A draft without a (whole) date is stored with the empty date and reopens
    // with an empty date box, not with today's date.
    void emptyDateDraftReopensEmpty()
    {
        QFETCH(bool, offline);
        QFETCH(QString, typed);
        const qint64 logBook = _iq.newLogbook(offline);
        // Stays 0 for the offline row, which finds its IQ by logbook.
        qint64 iq = 0;
        if (offline)
            newOfflineIQ(logBook);
        else
            iq = qualtest::createIQ(logBook);
        IQInitialCleaningStep5Widget *form = openStep5({.qualificationID = iq, .stepNo = 5});
        QVERIFY(form);
        fill(form);
        // Replaces the day that fill() entered. The two partly typed rows have text in the box,
        // yet must be stored just like an empty one.
        form->performedDateField()->setText(typed);
        awaitTask(form->view()->saveForLater());
        const Json stored = offline ? localIQ(logBook)["installationQualificationStep5"]
                                    : _iq.received("api/v1/IQ/Step5").at(0);
        QCOMPARE(stored["performedDate"], Json("1753-01-01T00:00:00"));

        // Opened again as a draft; from here the pointer stands for the new form, not the one that
        // was saved.
        form = openStep5({.qualificationID = iq, .isSavedDraft = true, .stepNo = 5});
        QVERIFY(form);
        QVERIFY(!form->view()->isReadOnly());
        QVERIFY(!form->view()->isFromBackup());
        // Shows that the draft was really loaded. Without it, a blank new step would pass the date
        // check below too.
        QCOMPARE(form->placeOfStorageField()->text(), QStringLiteral("Cabinet 3"));
        QCOMPARE(form->performedDateField()->text(), QString());
    }

    void instructionEdits_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The three lists run in parallel: position i holds the field, new value and old value of
        // the request expected in place i, so the order matters.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("newValues");
        QTest::addColumn<QStringList>("oldValues");
        QTest::addRow("No to Yes") << "LBLNo" << "LBLYes"
                                   << QStringList{"cleaningInstructions", "placeOfStorage", "cleaningDocumentNumber"}
                                   << QStringList{"Yes", "Shelf B", "SOP-9"} << QStringList{"No", "", ""};
        // text() can be used here because Qt Test calls data functions after initTestCase, when
        // the program is already running.
        QTest::addRow("Yes to NA") << "LBLYes" << "LBLNA"
                                   << QStringList{"cleaningInstructions", "placeOfStorage", "cleaningDocumentNumber"}
                                   << QStringList{text("LBLNA"), "", ""} << QStringList{"Yes", "Shelf A", "SOP-1"};
        // Neither answer has details, so nothing depends on the change and one record is enough.
        QTest::addRow("No to NA alone") << "LBLNo" << "LBLNA" << QStringList{"cleaningInstructions"}
                                        << QStringList{text("LBLNA")} << QStringList{"No"};
    }

    // Edit mode of a completed IQ: the instructions moving between Yes and
    // No/NA are recorded with the place of storage and the document number
    // under one comment; otherwise alone. Yes without its details records nothing.
    void instructionEdits()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, newValues);
        QFETCH(QStringList, oldValues);
        const bool fromYes = from == QLatin1String("LBLYes");
        const qint64 logBook = _iq.newLogbook(false);
        // The stored state the edit starts from. Only Yes comes with details, and these have to
        // return as the old values in the records.
        Json step5{{"cleaningInstructions", textOf(qPrintable(from))},
                   {"placeOfStorage", fromYes ? "Shelf A" : ""},
                   {"cleaningDocumentNumber", fromYes ? "SOP-1" : ""},
                   {"cleaningDocumentName", fromYes ? "SOP-1.pdf" : ""},
                   {"cleaningDocumentID", fromYes ? 7 : 0},
                   {"performedDate", "2024-03-05T11:59:00"},
                   {"cleaningPerformedby", "Erin Example"},
                   {"cleaningRemarks", "none"}};
        const qint64 iq = completedIQ(logBook, step5);
        IQInitialCleaningStep5Widget *form =
            openStep5({.qualificationID = iq, .isReadOnly = true, .isCompleted = true, .stepNo = 12});
        QVERIFY(form);
        StepView *view = form->view();
        QCOMPARE(view->status(), 3);
        // A completed step shows the performer stored with it, not the logged-in user as a new
        // step does.
        QCOMPARE(form->performedByField()->text(), QStringLiteral("Erin Example"));
        QCOMPARE(form->performedDateField()->text(), QStringLiteral("05-03-2024"));
        QVERIFY(form->documentLink());

        view->setEditMode(true);
        TulvoLabelText *label = form->instructionsField()->label();
        // The icon is waited for, as it may appear only some time after edit mode is switched on.
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        form->answerInstructions(text(qPrintable(to)));
        const bool toYes = to == QLatin1String("LBLYes");
        if (toYes) {
            // The details are asked for before the comment.
            QVERIFY(!form->placeOfStorageField()->lineEdit()->isReadOnly());
            // This first save is tried with both details still empty. It must be refused before a
            // comment is asked for and before anything is sent; the second save below then goes
            // through.
            QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
            QTRY_VERIFY(SnackBar::current(view));
            QCOMPARE(SnackBar::current(view)->text(), text("LBLErrorwhileChangingTheData"));
            QCOMPARE(_prompts->commentsAsked, 0);
            QVERIFY(_iq.received("api/v1/LogBook/Qualification").empty());
            form->placeOfStorageField()->setText("Shelf B");
            form->documentNumberField()->setText("SOP-9");
        }
        // A spy sees only signals emitted after it was made, so it is set up before the click.
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));

        const Json sent = _iq.received("api/v1/LogBook/Qualification");
        // Also keeps the loop's index within the received list. The cast is needed because
        // QCOMPARE wants the same type on both sides.
        QCOMPARE(qsizetype(sent.size()), fields.size());
        for (int i = 0; i < fields.size(); ++i) {
            const Json &t = sent[i]["transactions"][0];
            QCOMPARE(sent[i]["fieldName"], Json(fields[i].toStdString()));
            QCOMPARE(sent[i]["qualificationTypeID"], Json(1002));
            QCOMPARE(sent[i]["stepNo"], Json(5));
            QCOMPARE(sent[i]["qualificationID"], Json(iq));
            QCOMPARE(t["newValue"], Json(newValues[i].toStdString()));
            QCOMPARE(t["oldValue"], Json(oldValues[i].toStdString()));
            // Only the first record, the answer itself, carries the comment from the prompt; the
            // fields that changed with it get the fixed text for dependent changes.
            QCOMPARE(t["comments"], Json(i == 0 ? "new balance chosen" : textOf("LogBook.LBLDependentChangesComment")));
        }
        // The recorder outlives this row, and the next one that changes to Yes expects the count
        // to start at zero.
        _prompts->commentsAsked = 0;
    }

    // A changed date is recorded in server form; its history shows dates.
    void dateEditAndHistory()
    {
        const qint64 logBook = _iq.newLogbook(false);
        // Instructions answered with No need no further details, which leaves the date as the only
        // thing to change.
        const qint64 iq = completedIQ(logBook, {{"cleaningInstructions", "No"},
                                                {"performedDate", "2024-03-05T11:59:00"},
                                                {"cleaningPerformedby", "Erin Example"},
                                                {"cleaningRemarks", "none"}});
        IQInitialCleaningStep5Widget *form =
            openStep5({.qualificationID = iq, .isReadOnly = true, .isCompleted = true, .stepNo = 12});
        QVERIFY(form);
        StepView *view = form->view();
        // A read-only date has no calendar button; it is expected only once the field is being
        // edited.
        QVERIFY(!form->performedDateField()->suffixAction());
        view->setEditMode(true);
        TulvoLabelText *label = form->performedDateField()->label();
        QTRY_VERIFY(label->editIcon()->isVisibleTo(form));
        QTest::mouseClick(label->editIcon(), Qt::LeftButton);
        // While edited, the date has its calendar.
        QVERIFY(form->performedDateField()->suffixAction());
        form->performedDateField()->setText("06-03-2024");
        QSignalSpy recorded(view, &StepView::editRecorded);
        QTest::mouseClick(label->saveIcon(), Qt::LeftButton);
        QVERIFY(recorded.wait(10000));

        const Json sent = _iq.received("api/v1/LogBook/Qualification");
        QCOMPARE(sent.size(), 1u);
        QCOMPARE(sent[0]["fieldName"], Json("performedDate"));
        // Both values are in stored form with the time 11:59:00, so only the day differs between
        // old and new.
        QCOMPARE(sent[0]["transactions"][0]["oldValue"], Json("2024-03-05T11:59:00"));
        QCOMPARE(sent[0]["transactions"][0]["newValue"], Json("2024-03-06T11:59:00"));

        // Asked for again from the view, so that the checks below look at the form shown after the
        // edit and not at an earlier pointer.
        form = qobject_cast<IQInitialCleaningStep5Widget *>(view->form());
        QVERIFY(form);
        QCOMPARE(form->performedDateField()->text(), QStringLiteral("06-03-2024"));
        QTRY_VERIFY(form->performedDateField()->label()->historyIcon()->isVisibleTo(form));
        // Clears what earlier clicks may have recorded, so that exactly one history is waited for.
        _prompts->histories.clear();
        QTest::mouseClick(form->performedDateField()->label()->historyIcon(), Qt::LeftButton);
        QTRY_COMPARE(_prompts->histories.size(), 1);
        const EditedFieldDetails &history = _prompts->histories.first();
        // Both the pointer and the list are checked before front() is used on them.
        QVERIFY(history.transactions && !history.transactions->empty());
        // The same change as sent above, but with its days as the screen writes them:
        // 2024-03-06T11:59:00 appears as 06-03-2024.
        QCOMPARE(history.transactions->front().newValue, Json("06-03-2024"));
        QCOMPARE(history.transactions->front().oldValue, Json("05-03-2024"));
    }
};

// The class with Q_OBJECT is defined in a source file, not in a header, so the generated moc code
// has to be included after it; otherwise its meta-object, and with it the test slots, would be
// undefined at link time.
TULVO_TEST_MAIN(tst_IQStep5)
#include "tst_IQStep5.moc"
