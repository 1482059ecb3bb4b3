// The logbook screens offscreen: the range and accessory dialogs, the
// proceed popup, the creation form against the stand-in server and the
// read-only view, online and offline.

#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/form-controls/TulvoLinkLabel.h"
#include "presentation/form-controls/SelectionListOverlay.h"
#include "presentation/form-controls/TulvoSelectionBox.h"
#include "presentation/screens/logbook/LogbookProceedPopup.h"
#include "presentation/screens/logbook/LogbookRangeDialog.h"
#include "presentation/screens/logbook/LogbookScreen.h"
#include "presentation/screens/logbook/LogBookViewScreen.h"
#include "presentation/screens/logbook/LogBookViewWidget.h"
#include "presentation/screens/logbook/LogbookWidget.h"
#include "presentation/startup/Localisation.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/components/LoaderHook.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/logbook/LogbookLookups.h"
#include "servicelayer/logbook/LogbookProceed.h"
#include "servicelayer/logbook/LogbookRequest.h"

#include "repository/RepositoryTestServer.h"
#include "servicelayer/data/OfflineStoreFixture.h"
#include "support/AwaitTask.h"
#include "support/LogbookSamples.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QtTest>

using namespace storetest;

namespace {

// The text arrives as single key events, so the field's input filter sees it as it would see a
// user's typing. Setting the text directly could bypass that filter, and the tests on dropped
// characters rely on it.
void retype(TulvoFormTextBox *field, const QString &text)
{
    field->lineEdit()->setFocus();
    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), text);
}

Range sampleRange()
{
    Range r;
    r.maxWeight = QStringLiteral("220 g");
    r.readOutWeight = QStringLiteral("0.1 mg");
    r.verificationValue = QStringLiteral("1 mg");
    r.minWeight = QStringLiteral("10 mg");
    r.weighingPlatform = QStringLiteral("1");
    r.isDefault = true;
    r.isSelected = false;
    return r;
}

// Pictures for a look by eye, when LOGBOOK_SHOTS names a folder: the target
// (a window, or a dialog over it) with its window 1000 and 1600 wide.
void shoot(QWidget *target, const QString &name, QWidget *window = nullptr)
{
    // Without the variable this does nothing, so ordinary runs neither resize the window nor write
    // files.
    const QString folder = qEnvironmentVariable("LOGBOOK_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // A dialog is its own window, so resizing target->window() would stretch the dialog itself.
    // Passing the screen as the frame resizes what lies behind it, while the picture is still
    // taken of the dialog.
    QWidget *frame = window ? window : target->window();
    const QSize size = frame->size();
    for (const int width : {1000, 1600}) {
        frame->resize(width, 900);
        QCoreApplication::processEvents();
        target->window()->grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(name).arg(width)));
    }
    // The old size is restored and its events are processed, so the checks after a picture see the
    // same layout as in a run without pictures.
    frame->resize(size);
    QCoreApplication::processEvents();
}

// A missing key and a stored empty string both come back as an empty string, so this helper cannot
// tell them apart.
QString stored(const char *key)
{
    return awaitTask(TulvoLocalStorage::readFromStore(QString::fromLatin1(key))).value_or(QString());
}

// The form's dialogs, as they open.
struct OpenedDialogs {
    // Guarded pointers, so a dialog that has been deleted since it opened reads as null. last()
    // also gives null when the newest dialog is of another type, which lets a test prove which
    // dialog a click opened.
    QList<QPointer<QWidget>> list;
    explicit OpenedDialogs(LogbookWidget *form)
    {
        // The connection lasts as long as the form and refers to this object. Keep the object
        // where it is, uncopied, and alive for as long as the form may open dialogs.
        QObject::connect(form, &LogbookWidget::dialogOpened, form, [this](QWidget *d) { list << d; });
    }
    template <class T>
    T *last() const
    {
        return list.isEmpty() ? nullptr : qobject_cast<T *>(list.last().data());
    }
};

} // namespace

// The server, the local store and the two providers live for the whole run, while init empties the
// store and prepares the server again before each test or data row. Tests may therefore count rows
// and requests absolutely and create logbooks without cleaning up.
class TestLogbookScreens : public QObject {
    Q_OBJECT

    RepositoryTestServer m_server;
    OfflineStoreFixture m_store;
    // Both are children of the test object and are not handed to the screens. The tests read them
    // to see what a screen changed, such as the offline mode after proceeding.
    LayoutProvider *m_layout = nullptr;
    ProgressProvider *m_progress = nullptr;

    // The creation screen in a window of the given width, its form loaded.
    std::unique_ptr<LogbookScreen> openForm(int width)
    {
        auto screen = std::make_unique<LogbookScreen>();
        screen->resize(width, 900);
        screen->show();
        screen->activateWindow();
        // Typing and focus checks need an active window, so a window that does not become active
        // gives an empty pointer.
        if (!QTest::qWaitForWindowActive(screen.get()))
            return {};
        // A screen that failed to load ends the wait as well and is returned without a form. That
        // is why callers test both the screen and its form.
        if (!TestWait::waitFor([&] { return screen->form() || screen->hasFailed(); }, 20000))
            return {};
        return screen;
    }

    // Fills every required field (and a few others) as a user would, with a
    // looked-up equipment type and its ranges.
    static void fillForm(LogbookWidget *form)
    {
        // The order follows the lookups: the manufacturer fills the type list, and the type then
        // fills the model and the ranges. Each wait makes sure the answer has arrived, so a late
        // one cannot overwrite what is typed afterwards.
        pick(form->manufacturerBox(), QStringLiteral("Demo Scales Ltd"));
        QTRY_COMPARE_WITH_TIMEOUT(form->equipmentTypeBox()->allItems().size(), 3, 10000);
        pick(form->equipmentTypeBox(), QStringLiteral("Analytical balance"));
        QTRY_COMPARE_WITH_TIMEOUT(form->modelField()->text(), QStringLiteral("Analytical balance DX-200"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(form->lookups()->ranges().size(), 2u, 10000);
        retype(form->serialNumberField(), QStringLiteral("SN#4711/2. A"));
        retype(form->companyNameField(), QStringLiteral("Example Labs"));
        retype(form->companyEmailField(), QStringLiteral("qa@example.test"));
        // Dates are typed as day-month-year. The creation test expects this one in the request as
        // 2024-03-05, so reading it as 3 May would be noticed.
        retype(form->installationDateField(), QStringLiteral("05-03-2024"));
        retype(form->instructionsField(), QStringLiteral("Lab lead"));
        retype(form->telephoneField(), QStringLiteral("+49 30/123"));
    }

private slots:
    void initTestCase()
    {
        m_store.setUpOnce();
        QVERIFY(m_server.start());
        m_layout = new LayoutProvider(this);
        m_progress = new ProgressProvider(this);
    }

    void init()
    {
        m_store.freshDatabase();
        QVERIFY(m_server.prepare(QStringLiteral("en")));
        Localisation::instance().setLocale(QStringLiteral("en"));
        // The fresh database holds none of these keys, so they are written after it is made. The
        // offline flag matters most, because the creation test leaves it set to true.
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("isOffline"), QStringLiteral("false")));
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("appFirstName"), QStringLiteral("Dana")));
        awaitTask(TulvoLocalStorage::writeToStore(QStringLiteral("appLastName"), QStringLiteral("Demo")));
    }

    void cleanupTestCase() { m_store.tearDown(); }

    // ---- the creation form ----------------------------------------------------------

    void formRefusesToSaveWithoutRequiredFieldsOrRanges()
    {
        auto screen = openForm(1000);
        QVERIFY(screen && screen->form());
        LogbookWidget *form = screen->form();
        retype(form->serialNumberField(), QStringLiteral("A#1"));
        // The number sign is dropped by the identifier filter.
        QCOMPARE(form->serialNumberField()->text(), QStringLiteral("A1"));
        // Counted after the form has loaded, so the lookups made while opening it do not blur the
        // result. A refused save must send nothing at all.
        const qint64 before = m_server.requestCount();
        QSignalSpy finished(form, &LogbookWidget::createFinished);
        press(form->createButton());
        // The signal also comes for a save that was refused, so waiting for it guarantees that the
        // checks have run before their messages are read.
        QTRY_COMPARE(finished.count(), 1);
        // The manufacturer fails first; the missing ranges show their message too.
        QVERIFY(form->deviceTypeError()->isVisible());
        QCOMPARE(form->manufacturerBox()->textBox()->errorText(),
                 qtTrId("LogBook.ERREnterequipmentmanufacturername"));
        QCOMPARE(m_server.requestCount(), before);

        // A typed manufacturer that was never picked is refused as well, with
        // the message that says why: a known name, or a name of 1 MB pasted in.
        pick(form->manufacturerBox(), QStringLiteral("Sample Weighing Co"));
        // A real pick comes first, so the loop proves that typing over it cancels the choice, even
        // when the typed text is itself a known manufacturer. The wait lets the lookup started by
        // this pick finish.
        QTRY_COMPARE_WITH_TIMEOUT(form->equipmentTypeBox()->allItems().size(), 2, 10000);
        // Starts at 1 because the spy has already counted the refused save above. The loop then
        // expects counts of 2 and 3.
        int presses = 1;
        for (const QString &typed : {QStringLiteral("Demo Scales Ltd"), QString(1 << 20, QLatin1Char('M'))}) {
            QLineEdit *field = form->manufacturerBox()->textBox()->lineEdit();
            field->setFocus();
            // Inserting over the full selection replaces the old text in one step, like a paste.
            // Key events would need 1,048,576 presses for the long name.
            field->selectAll();
            field->insert(typed);
            // Asks only for some text, as the field may shorten a long paste. An empty field would
            // be refused with the other message and prove nothing here.
            QVERIFY(!field->text().isEmpty());
            press(form->createButton());
            ++presses;
            QTRY_COMPARE(finished.count(), presses);
            QCOMPARE(form->manufacturerBox()->textBox()->errorText(), qtTrId("LogBook.ERRChoosemanufacturerfromlist"));
            // qtTrId returns the id itself when no translation is loaded, and the comparison above
            // would then match id with id. This line makes sure that a real text was shown.
            QVERIFY(!qtTrId("LogBook.ERRChoosemanufacturerfromlist").startsWith(QLatin1String("LogBook.")));
        }
        QVERIFY(m_server.server.received(QStringLiteral("api/v1/LogBook/Create")).empty());
    }

    // The manufacturer's suggestion list lies over the fields below it:
    // Escape closes it and the typing stays in the manufacturer; a click on a
    // field it covers (beside its entries) closes it and reaches that field,
    // so the next typing lands there, not in the manufacturer.
    void suggestionListClosesOnEscapeAndOnAClickBeside_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("escapeFirst");
        QTest::newRow("unknown manufacturer, click") << "Balanza" << false;
        QTest::newRow("one manufacturer listed, click below it") << "Demo" << false;
        QTest::newRow("Escape, then click") << "Demo" << true;
    }
    void suggestionListClosesOnEscapeAndOnAClickBeside()
    {
        QFETCH(QString, typed);
        QFETCH(bool, escapeFirst);
        auto screen = openForm(1000);
        QVERIFY(screen && screen->form());
        LogbookWidget *form = screen->form();
        TulvoSelectionBox *manufacturer = form->manufacturerBox();
        QLineEdit *field = manufacturer->textBox()->lineEdit();
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, typed);
        QTRY_VERIFY(manufacturer->isListOpen());

        // A field below the manufacturer that the list covers, beside its entries.
        QWidget *window = screen.get();
        // The frame's geometry is compared below with points mapped to the window, so this relies
        // on the frame being placed in the window's own coordinates.
        const QRect list = manufacturer->overlay()->frame()->geometry();
        QListWidget *entries = manufacturer->overlay()->list();
        QLineEdit *covered = nullptr;
        for (QLineEdit *candidate : {form->equipmentTypeBox()->textBox()->lineEdit(),
                                     form->serialNumberField()->lineEdit(), form->companyNameField()->lineEdit()}) {
            const QPoint at = candidate->mapTo(window, candidate->rect().center());
            // itemAt gives null for the empty space around the entries. An entry must be avoided,
            // because a click on it would choose a manufacturer instead of closing the list. With
            // no entries shown, the whole frame counts as free space.
            const bool onEntry = entries->isVisible() && entries->itemAt(entries->viewport()->mapFrom(window, at));
            if (list.contains(at) && !onEntry) {
                covered = candidate;
                break;
            }
        }
        // Which field is covered depends on the layout and on the number of entries. If none is,
        // the click would show nothing about the list, so the test fails instead of passing idly.
        QVERIFY2(covered, "no field below the list");
        const QPoint at = covered->mapTo(window, covered->rect().center());
        // Proves that the list is really on top at this point: childAt returns the topmost widget,
        // and that must not yet be the field.
        QVERIFY(window->childAt(at) != covered);

        if (escapeFirst) {
            QTest::keyClick(field, Qt::Key_Escape);
            QVERIFY(!manufacturer->isListOpen());
            QVERIFY(field->hasFocus());
            QCOMPARE(field->text(), typed);
            // With the list gone, the same point now reaches the field itself, so nothing
            // invisible is left lying over it.
            QCOMPARE(window->childAt(at), covered);
        }
        // The press goes where the window system sends it: to the topmost widget there.
        QWidget *hit = window->childAt(at);
        QVERIFY(hit);
        // A simulated click goes straight to the widget it is given, whatever covers it. Clicking
        // the covered field directly would therefore pass even if the list swallowed real clicks,
        // so the topmost widget gets the click, at the point mapped into its own coordinates.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
        QVERIFY(!manufacturer->isListOpen());
        QTRY_VERIFY(covered->hasFocus());
        // The keys go to whichever widget has the focus, not to the expected field. If the focus
        // had stayed behind, the text would land in the manufacturer, and both comparisons below
        // would show it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Balance analytique"));
        QCOMPARE(covered->text(), QStringLiteral("Balance analytique"));
        QCOMPARE(field->text(), typed);
    }

    void formCreatesALogbookAndTakesItOffline()
    {
        auto screen = openForm(1600);
        QVERIFY(screen && screen->form());
        LogbookWidget *form = screen->form();
        // Must be connected before the accessory button is clicked, since it knows only the
        // dialogs opened after it was made.
        OpenedDialogs dialogs(form);
        fillForm(form);
        QCOMPARE(form->serialNumberField()->text(), QStringLiteral("SN4711/2. A"));
        // Looked-up ranges are only viewed; the model is locked, no range may be added.
        QVERIFY(form->modelField()->isFieldReadOnly());
        QVERIFY(!form->addRangeButton()->isEnabled());
        auto *ranges = qobject_cast<DalmiDataGrid *>(form->rangesGrid());
        QVERIFY(ranges);
        QCOMPARE(ranges->model()->rowCount(), 2);
        QTRY_VERIFY(form->rangeIndicators()->isVisible());

        QTest::mouseClick(form->verifiedBox()->box(), Qt::LeftButton);
        QVERIFY(form->isVerified());
        QTest::mouseClick(form->addAccessoryButton(), Qt::LeftButton);
        auto *accessory = dialogs.last<LogbookAccessoryDialog>();
        QVERIFY(accessory);
        retype(accessory->nameField(), QStringLiteral("Printer"));
        press(accessory->box()->doneButton());
        QCOMPARE(form->accessories().size(), 1u);
        QVERIFY(form->accessoriesGrid());
        shoot(form, QStringLiteral("form-filled"));

        press(form->createButton());
        QTRY_VERIFY_WITH_TIMEOUT(form->proceedPopup(), 10000);
        LogbookProceedPopup *popup = form->proceedPopup();
        QTRY_VERIFY(popup->isVisible());
        shoot(popup, QStringLiteral("success-popup"), screen.get());
        // Holds the bodies the server received for this path in order, so a size of 1 also proves
        // that the form was not sent twice.
        const Json created = m_server.server.received(QStringLiteral("api/v1/LogBook/Create"));
        QCOMPARE(created.size(), 1u);
        QCOMPARE(created[0]["manufacturer"], "Demo Scales Ltd");
        QCOMPARE(created[0]["manufacturerID"], 1);
        QCOMPARE(created[0]["verified"], "Yes");
        QCOMPARE(created[0]["connectedAccessories"], "Printer");
        QCOMPARE(created[0]["scaleType"], "Multi-range balance");
        // The typed 05-03-2024 leaves as year, month, day with a fixed time of 11:59. The second
        // date is not filled in by fillForm and goes out as the year 1753 value.
        QCOMPARE(created[0]["dateofInstallation"], "2024-03-05T11:59:00");
        QCOMPARE(created[0]["dateofPuttingOOS"], "1753-01-01T00:00:00");
        // Pins the number of keys in the request, so a key added or lost elsewhere is noticed
        // here. Adapt it when the request changes on purpose.
        QCOMPARE(created[0].size(), 25u);
        const QString id = form->createdLogbook()->id;

        // The first attempt fails at the mode request: the error line shows,
        // and the second attempt leaves one copy of every local row.
        QVERIFY(m_server.script(QStringLiteral("api/v1/LogBook/UpdateLogBookMode"), R"({"message":"down"})", 500));
        // The scripted 500 answers the first mode request and the next one gets the normal answer.
        // The popup has to stay open in between, so that the second press can repeat the whole
        // step.
        press(popup->offlineButton());
        QTRY_VERIFY_WITH_TIMEOUT(popup->showsError(), 10000);
        QVERIFY(popup->isVisible());
        // Attached after the failed attempt, so the single signal counted belongs to the second
        // press. Its argument is true for the offline road.
        QSignalSpy proceeded(form, &LogbookWidget::proceeded);
        press(popup->offlineButton());
        QTRY_COMPARE_WITH_TIMEOUT(proceeded.count(), 1, 10000);
        QCOMPARE(proceeded.at(0).at(0).toBool(), true);
        QCOMPARE(m_progress->logBookDetails().value(QStringLiteral("logBookID")), id);
        QCOMPARE(stored("isOffline"), QStringLiteral("true"));
        QVERIFY(m_layout->isOfflineMode());
        const QVariantList key{id.toLongLong()};
        QCOMPARE(countRows("TulvoLogBook", "logBookID = ? AND qualificationsyncstatus = 1001", key), 1);
        // Counting the table without a condition also catches a row that the failed attempt might
        // have left under another id, which the count by key above would miss.
        QCOMPARE(countRows("TulvoLogBook"), 1);
        QCOMPARE(countRows("TulvoCommonValues", "logBookID = ?", key), 1);
        QCOMPARE(*awaitTask(LogBookData().getLogBookStatus(id)).data->currentQualification, QStringLiteral("DQ"));
        const Json modes = m_server.server.received(QStringLiteral("api/v1/LogBook/UpdateLogBookMode"));
        // One request from the failed attempt and one from the repeated one. The second must still
        // ask for offline mode.
        QCOMPARE(modes.size(), 2u);
        QCOMPARE(modes[1]["isOffline"], true);
    }

    void formRangesAndAccessoriesByHand()
    {
        auto screen = openForm(1000);
        QVERIFY(screen && screen->form());
        LogbookWidget *form = screen->form();
        OpenedDialogs dialogs(form);
        QVERIFY(form->addRangeButton()->isEnabled());
        // Each click opens a new dialog, and last() picks the newest, so the three ranges are
        // entered through three separate dialogs. Only the two fields a range needs are filled.
        for (const char *max : {"220 g", "120 g", "60 g"}) {
            QTest::mouseClick(form->addRangeButton(), Qt::LeftButton);
            auto *dialog = dialogs.last<LogbookRangeDialog>();
            QVERIFY(dialog);
            retype(dialog->maxWeightField(), QString::fromLatin1(max));
            retype(dialog->readOutWeightField(), QStringLiteral("0.1 mg"));
            if (QByteArray(max) == "220 g")
                shoot(dialog, QStringLiteral("range-dialog"), screen.get());
            press(dialog->box()->doneButton());
        }
        QCOMPARE(form->lookups()->ranges().size(), 3u);
        // Three is the most: the add button is grey and inert.
        QVERIFY(!form->addRangeButton()->isEnabled());
        auto *grid = qobject_cast<DalmiDataGrid *>(form->rangesGrid());
        QVERIFY(grid);
        // Removes the 120 g row, which leaves 220 g in row 0 and 60 g in row 1. Going back below
        // three ranges has to enable the add button again.
        grid->triggerAction(1, GridAction::deleteRow);
        QTRY_COMPARE(form->lookups()->ranges().size(), 2u);
        QVERIFY(form->addRangeButton()->isEnabled());
        // Edit and cancel leaves the row as it was.
        grid = qobject_cast<DalmiDataGrid *>(form->rangesGrid());
        // The grid was fetched again above because a change to the ranges may replace the widget,
        // so the pointer from before the deletion is not used. Row 0 is still the 220 g range.
        grid->triggerAction(0, GridAction::edit);
        auto *edit = dialogs.last<LogbookRangeDialog>();
        QVERIFY(edit);
        QCOMPARE(edit->maxWeightField()->text(), QStringLiteral("220 g"));
        // The new text must stay inside the dialog until it is confirmed. After Cancel the form's
        // range still reads 220 g, which shows that the dialog does not write into the form as the
        // user types.
        retype(edit->maxWeightField(), QStringLiteral("999 g"));
        press(edit->box()->cancelButton());
        QCOMPARE(*form->lookups()->ranges()[0].maxWeight, QStringLiteral("220 g"));
        shoot(form, QStringLiteral("form-ranges"));
    }

    // ---- the view -------------------------------------------------------------------------

    void viewShowsTheStartDataOnlineAndOffline()
    {
        LogbookFormValues values = sampleLogbookValues(QStringLiteral("de"));
        values.verified = true;
        const Json request = LogbookRequest::createRequest(values);
        const std::optional<NewLogbook> created = LogbookRequest::createdLogbook(
            awaitTask(LogBookRepo().createLogBook(request, RequestKey::generate())), request, 0, QString(), QStringLiteral("Dana Demo"));
        QVERIFY(created);

        // A German logbook shown in German: the stored "Yes" still ticks it.
        Localisation::instance().setLocale(QStringLiteral("de"));
        // The online pass has to run first, because the offline pass needs the local copy that
        // proceeding offline makes. Both passes share the same expectations, so the two sources
        // must give the same view.
        for (const bool offline : {false, true}) {
            if (offline)
                awaitTask(LogbookProceed::proceed(*created, true));
            // Read after the proceed call, so the requests that call makes are not counted. In the
            // offline pass the number must stay unchanged, which proves that the view came from
            // the local store.
            const qint64 before = m_server.requestCount();
            LogBookViewScreen screen(created->id);
            screen.resize(offline ? 1000 : 1600, 900);
            screen.show();
            QTRY_VERIFY_WITH_TIMEOUT(screen.view() || screen.hasFailed(), 10000);
            LogBookViewWidget *view = screen.view();
            QVERIFY(view);
            if (offline)
                QCOMPARE(m_server.requestCount(), before);
            QCOMPARE(view->field(QStringLiteral("manufacturer"))->text(), QStringLiteral("Demo Scales Ltd"));
            QCOMPARE(view->field(QStringLiteral("dateofInstallation"))->text(), QStringLiteral("05-03-2024"));
            QCOMPARE(view->field(QStringLiteral("dateofPuttingOOS"))->text(), qtTrId("LBLNA"));
            QVERIFY(view->field(QStringLiteral("serialNumber"))->isFieldReadOnly());
            QVERIFY(view->verifiedIndicator()->property("checked").toBool());
            auto *ranges = qobject_cast<DalmiDataGrid *>(view->rangesGrid());
            QVERIFY(ranges);
            QCOMPARE(ranges->model()->rowCount(), 1);
            QVERIFY(view->rangeIndicators()->findChild<QWidget *>("singleRangeDevice")->property("checked").toBool());
            auto *accessories = qobject_cast<DalmiDataGrid *>(view->accessoriesGrid());
            QVERIFY(accessories);
            QCOMPARE(view->accessoryList().size(), 2u);
            // The name contains a comma and still comes back whole, with two accessories in the
            // list. Splitting the stored text at commas would break it.
            QCOMPARE(*view->accessoryList()[0].accessoryName, QStringLiteral("Printer, thermal"));
            QVERIFY(!view->contractLink()->hasDocument());
            shoot(view, offline ? QStringLiteral("view-offline") : QStringLiteral("view-online"));
        }
        Localisation::instance().setLocale(QStringLiteral("en"));
    }

    void viewOfAnUnknownLogbookShowsTheErrorBox()
    {
        // The prepared server has no logbook with this id. The wait accepts either outcome, so a
        // view shown by mistake fails at the check below at once instead of running into the
        // time-out.
        LogBookViewScreen screen(QStringLiteral("999"));
        screen.show();
        QTRY_VERIFY_WITH_TIMEOUT(screen.view() || screen.hasFailed(), 10000);
        QVERIFY(screen.hasFailed());
    }

    // A screen taken away while it waits for the server (the user went
    // elsewhere) takes its loader with it: left behind, the loader would
    // cover the window and hold its keys until the exchange's time-out.
    void aScreenLeftWhileLoadingTakesItsLoader_data()
    {
        QTest::addColumn<bool>("view");
        QTest::addColumn<QString>("path");
        QTest::newRow("logbook view") << true << QStringLiteral("api/v1/LogBook/999");
        QTest::newRow("creation form") << false << QStringLiteral("api/v1/LogBook/Manufacturer");
    }
    void aScreenLeftWhileLoadingTakesItsLoader()
    {
        QFETCH(bool, view);
        QFETCH(QString, path);
        bool loaderShown = false;
        // The two callbacks stand in place of the real loader and record whether it is up. They
        // refer to a local flag, so the guard must remove them before that flag goes out of scope.
        // It does, as it is declared later and destroyed earlier.
        LoaderHook::install([&](QObject *) { loaderShown = true; }, [&](QObject *) { loaderShown = false; });
        const auto uninstall = qScopeGuard([] { LoaderHook::install({}, {}); });
        // The delay of 1.5 s keeps the exchange open while the screen is destroyed. Without it the
        // answer could arrive first, and the loader would vanish for the ordinary reason.
        QVERIFY(m_server.server.control({{"fault", {{"path", path.toStdString()}, {"delayMs", 1500}}}}));
        std::unique_ptr<QWidget> screen;
        if (view)
            screen = std::make_unique<LogBookViewScreen>(QStringLiteral("999"));
        else
            screen = std::make_unique<LogbookScreen>();
        screen->show();
        // The loader must be seen before the screen is dropped. Otherwise the final check would
        // hold simply because no loader had ever been shown.
        QTRY_VERIFY(loaderShown);
        screen.reset();
        // The answer comes after 1.5 s; the exchange's time-out is far later.
        QTRY_VERIFY_WITH_TIMEOUT(!loaderShown, 5000);
    }

    // ---- dialogs -------------------------------------------------------------
    // ---- dialogs -------------------------------------------------------------

    void rangeDialogAddsOnlyACompleteRange()
    {
        // The flags are set by hand, since the dialog has no part in choosing them. The last
        // comparison checks that the default flag passes through it unchanged.
        Range fresh;
        fresh.isDefault = false;
        fresh.isSelected = false;
        LogbookRangeDialog dialog(LogbookRangeDialog::Mode::Add, fresh);
        dialog.show();
        QVERIFY(dialog.box()->doneButton()->isVisible());
        retype(dialog.maxWeightField(), QStringLiteral("6200 g"));
        press(dialog.box()->doneButton());
        // The scale interval is missing: the dialog stays with its message.
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.readOutWeightField()->errorText().isEmpty());
        // The message belongs to the field that is missing. A field that was filled in must not be
        // marked along with it.
        QVERIFY(dialog.maxWeightField()->errorText().isEmpty());

        retype(dialog.readOutWeightField(), QStringLiteral("0.01 g"));
        press(dialog.box()->doneButton());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Range added = dialog.range();
        QCOMPARE(*added.maxWeight, QStringLiteral("6200 g"));
        QCOMPARE(*added.readOutWeight, QStringLiteral("0.01 g"));
        // A field left blank comes back as a present but empty string, not as an unset optional,
        // so reading it this way is defined.
        QCOMPARE(*added.verificationValue, QString());
        QCOMPARE(*added.isDefault, false);
    }

    void rangeDialogEditsClearsAndShows()
    {
        LogbookRangeDialog edit(LogbookRangeDialog::Mode::Edit, sampleRange());
        edit.show();
        QCOMPARE(edit.maxWeightField()->text(), QStringLiteral("220 g"));
        QCOMPARE(edit.minWeightField()->text(), QStringLiteral("10 mg"));
        // Clear empties the fields but does not close the dialog. Cancel afterwards gives
        // Rejected, so the caller can tell that the emptied range is not to be taken.
        press(edit.box()->clearButton());
        QVERIFY(edit.maxWeightField()->text().isEmpty());
        QVERIFY(edit.minWeightField()->text().isEmpty());
        press(edit.box()->cancelButton());
        QCOMPARE(edit.result(), int(QDialog::Rejected));

        LogbookRangeDialog view(LogbookRangeDialog::Mode::View, sampleRange());
        view.show();
        // View mode hides Done and Clear and locks the fields, leaving no way to change the range
        // or to accept it.
        QVERIFY(!view.box()->doneButton()->isVisible());
        QVERIFY(!view.box()->clearButton()->isVisible());
        QVERIFY(view.maxWeightField()->lineEdit()->isReadOnly());
        QCOMPARE(view.verificationValueField()->text(), QStringLiteral("1 mg"));
        // The view keeps the row's platform and flags.
        QCOMPARE(*view.range().weighingPlatform, QStringLiteral("1"));
    }

    void accessoryNamesMayNotHoldTheSeparator()
    {
        // The first argument chooses between entering a name (false) and only showing one (true),
        // as the second dialog below shows with its read-only field.
        LogbookAccessoryDialog dialog(false, QString());
        dialog.show();
        press(dialog.box()->doneButton());
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.nameField()->errorText(), qtTrId("LogBook.ERREnteraccessoryname"));

        // The semicolon is what separates the names, so one inside a name would turn a single
        // accessory into two when the list is read back. A comma, tried next, is allowed.
        retype(dialog.nameField(), QStringLiteral("Printer;Scanner"));
        press(dialog.box()->doneButton());
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.nameField()->errorText(), qtTrId("LogBook.ERRAccessorynamesemicolon"));

        retype(dialog.nameField(), QStringLiteral("Printer, thermal"));
        press(dialog.box()->doneButton());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.name(), QStringLiteral("Printer, thermal"));

        LogbookAccessoryDialog view(true, QStringLiteral("Printer"));
        view.show();
        QVERIFY(!view.box()->doneButton()->isVisible());
        QVERIFY(view.nameField()->lineEdit()->isReadOnly());
        // Escape closes it as Cancel does.
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(!view.isVisible());
        QCOMPARE(view.result(), int(QDialog::Rejected));
    }

    // Enter in the name is Done with its checks: a refused name keeps the
    // dialog open, a good one is taken; it never drops what was typed.
    void accessoryEnterMeansDone()
    {
        LogbookAccessoryDialog dialog(false, QString());
        dialog.show();
        // Return and the keypad's Enter are different key codes in Qt. Both are used in this test,
        // so handling just one of them would fail it.
        QTest::keyClick(dialog.nameField()->lineEdit(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.nameField()->errorText(), qtTrId("LogBook.ERREnteraccessoryname"));

        retype(dialog.nameField(), QStringLiteral("Label printer"));
        QTest::keyClick(dialog.nameField()->lineEdit(), Qt::Key_Enter);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.name(), QStringLiteral("Label printer"));

        LogbookAccessoryDialog view(true, QStringLiteral("Printer"));
        view.show();
        // With nothing to confirm, Return must leave the view open. Escape and Cancel are the ways
        // to close it.
        QTest::keyClick(view.nameField()->lineEdit(), Qt::Key_Return);
        QVERIFY(view.isVisible());
    }

    // The success popup belongs to the window, without the window manager's
    // frame; closing it through the window system leaves it standing (it has
    // no safe button), and the create button stays disabled: the filled form
    // is never sent a second time.
    void aCreatedLogbookIsNeverCreatedAgain()
    {
        auto screen = openForm(1600);
        QVERIFY(screen && screen->form());
        LogbookWidget *form = screen->form();
        fillForm(form);
        QSignalSpy finished(form, &LogbookWidget::createFinished);
        press(form->createButton());
        // Checked directly after the press, before the event loop runs again. A button disabled
        // only once the answer arrived would leave time for a second click.
        QVERIFY(!form->createButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(form->proceedPopup(), 10000);
        // A guarded pointer, because closing a dialog may delete it. The check after close() can
        // then tell a deleted popup from a hidden one without touching freed memory.
        QPointer<LogbookProceedPopup> popup = form->proceedPopup();
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(popup->parentWidget()->window(), screen.get());
        QTRY_COMPARE(finished.count(), 1);

        popup->close();
        QCoreApplication::processEvents();
        QVERIFY(popup && popup->isVisible());
        QVERIFY(!form->createButton()->isEnabled());
        // The press shows that the disabled button does nothing, and the direct call after it goes
        // round the button to show that the save itself also refuses once a logbook has been
        // created.
        press(form->createButton());
        // Awaited: a create it sent has been answered before the count.
        QCoro::waitFor(form->_saveLogBook());
        QCOMPARE(m_server.server.received(QStringLiteral("api/v1/LogBook/Create")).size(), 1u);
    }

    // The create's answer is lost after the server made the logbook (the
    // connection dropped, or the answer came after the time-out from a
    // server that ignores the request key): the form finds the new logbook
    // in the server's list by its company and serial number and shows its
    // popup once; the server holds the logbook once.
    void aCreateWhoseAnswerIsLostFindsTheLogbook_data()
    {
        // The first fault drops up to three answers, which leaves room for repeated sends. The
        // second delays the answer by 8 s, beyond the time-out, while the server treats a repeated
        // key as a new request.
        QTest::addColumn<Json>("fault");
        QTest::addColumn<bool>("ignoreKeys");
        QTest::newRow("connection dropped") << Json{{"dropAnswer", true}, {"times", 3}} << false;
        QTest::newRow("answer after the time-out, key ignored") << Json{{"delayMs", 8000}} << true;
    }
    void aCreateWhoseAnswerIsLostFindsTheLogbook()
    {
        QFETCH(Json, fault);
        QFETCH(bool, ignoreKeys);
        auto screen = openForm(1600);
        QVERIFY(screen && screen->form());
        LogbookWidget *form = screen->form();
        fillForm(form);
        if (ignoreKeys)
            QVERIFY(m_server.server.control({{"ignoreRequestKeys", true}}));
        // The fetched value is a local copy, so the path common to both rows can be added here
        // without changing the test data.
        fault["path"] = "api/v1/LogBook/Create";
        QVERIFY(m_server.server.control({{"fault", fault}}));
        QSignalSpy finished(form, &LogbookWidget::createFinished);
        press(form->createButton());
        // The wait is long because the form has to go through its time-outs and then search the
        // server's list before it reports the end.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);

        QVERIFY(form->proceedPopup());
        QCOMPARE(screen->findChildren<LogbookProceedPopup *>().size(), 1);
        Json list{{"logBooks", {{"companyName", "Example Labs"}}}, {"isExport", true}};
        // Asks the server itself, filtered by the company typed in fillForm. The server was
        // prepared afresh for this row, so a size of 1 means that the create took effect exactly
        // once.
        const DashboardView held = awaitTask(LogBookRepo().getQualificationsList(list));
        QVERIFY(held.data && held.data->filteredList);
        QCOMPARE(held.data->filteredList->size(), 1u);
        QCOMPARE(form->createdLogbook()->id, QString::number(*held.data->filteredList->front().logBookID));
        QCOMPARE(form->createdLogbook()->number, *held.data->filteredList->front().logBookNumber);
        const QStringList keys = m_server.server.keysSentTo(QStringLiteral("api/v1/LogBook/Create"));
        QVERIFY(!keys.isEmpty() && !keys.first().isEmpty());
        // Repeated sends must carry the same key, since that is how a server that honours keys
        // recognises them. Where keys are ignored a repeat would make a second logbook, so there
        // the create may be sent just once.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 1);
        if (ignoreKeys)
            QCOMPARE(keys.size(), 1);
    }

    // ---- proceed popup -------------------------------------------------------------

    void proceedPopupStaysUntilARoadSucceeds()
    {
        QList<bool> roads;
        bool succeed = false;
        // The callback refers to both locals above and may run as long as the popup exists, so
        // they have to be declared before it. It records each road taken and answers with the
        // current value of succeed.
        LogbookProceedPopup popup(QStringLiteral("LB-00042"), [&](bool isOffline) -> QCoro::Task<bool> {
            roads << isOffline;
            co_return succeed;
        });
        QSignalSpy proceeded(&popup, &LogbookProceedPopup::proceeded);
        popup.show();
        QVERIFY(!popup.showsError());
        QVERIFY(popup.findChild<QLabel *>("popupText")->text().contains(QStringLiteral("<b>LB-00042</b>")));

        press(popup.offlineButton());
        QTRY_VERIFY(popup.showsError());
        QVERIFY(popup.isVisible());
        // Escape would normally reject a dialog. Here the popup must stay, because the user has
        // not yet got through on either road.
        QTest::keyClick(&popup, Qt::Key_Escape);
        QVERIFY(popup.isVisible());

        // The callback reads the flag when it runs, so this change reaches the popup that is
        // already open, and the next press succeeds.
        succeed = true;
        press(popup.onlineButton());
        QTRY_COMPARE(proceeded.count(), 1);
        QCOMPARE(proceeded.at(0).at(0).toBool(), false);
        QVERIFY(!popup.isVisible());
        // One entry for each press in order: true for the failed offline road, false for the
        // online one. A retry made by the popup itself, or a call caused by Escape, would add an
        // entry.
        QCOMPARE(roads, QList<bool>({true, false}));
    }
};

TULVO_TEST_MAIN(TestLogbookScreens)
#include "tst_LogbookScreens.moc"
