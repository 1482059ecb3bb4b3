// Texts from the server are shown as they stand, on every screen: a demo
// logbook chain whose free texts all carry markup (a bold tag, a link and an
// image, as a hostile server would send them) is opened page by page: every
// registered step page of its completed qualifications with their row
// dialogs, the dashboard, the logbook view, the maintenance and repair lists,
// the progress column's logbook card, the upload dialog with the server's
// refusal, the edit history and the popups. On each, no label may render
// its text (a label shows plain text unless it is the program's own rich
// text), and no text surface may show a payload's word without its tags: a
// rendered tag would leave the word and swallow the tags. A logbook number
// holding an image of /dev/zero is shown without reading it: the memory
// stays flat.

#include "domain/model/mq/MaintenanceLog.h"
#include "domain/model/rq/FaultDetection.h"
#include "presentation/dialogs/ConfirmationPopup.h"
#include "presentation/dialogs/EditTransactionDialog.h"
#include "presentation/dialogs/InformationPopup.h"
#include "presentation/dialogs/SignaturePadDialogBox.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/dialogs/TulvoSyncingPopup.h"
#include "presentation/form-controls/datatable/DalmiDataGrid.h"
#include "presentation/routes/StepRegistry.h"
#include "presentation/screens/common/QualificationListScreen.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepEntryList.h"
#include "presentation/screens/dashboard/DashboardScreen.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/logbook/LogBookViewScreen.h"
#include "presentation/screens/logbook/LogbookProceedPopup.h"
#include "presentation/screens/mq/MaintenanceQualificationListScreen.h"
#include "presentation/screens/rq/RepairQualificationListScreen.h"
#include "presentation/startup/TulvoLabel.h"
#include "repository/MQRepo.h"
#include "repository/RQRepo.h"
#include "servicelayer/data/EditQualificationData.h"

#include "support/QualificationProgram.h"
#include "support/TestMain.h"
#include "support/UserInput.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The payload appended to every free text, and the word of each part that
// would be left on screen if the part were rendered as markup.
const QString markupPayload =
    QStringLiteral(" <b>B61</b> <a href=\"https://tulvo.invalid/\">A61</a> I61<img src=\":/none61.png\">");
const std::pair<QString, QString> payloadParts[] = {
    {QStringLiteral("<b>B61</b>"), QStringLiteral("B61")},
    {QStringLiteral("<a href=\"https://tulvo.invalid/\">A61</a>"), QStringLiteral("A61")},
    {QStringLiteral("I61<img src=\":/none61.png\">"), QStringLiteral("I61")},
};

// What a text surface shows of a text: the text itself, or what remains of
// it once read as markup.
QString shownText(const QString &text, bool asMarkup)
{
    if (!asMarkup)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The payload's parts rendered in a shown text, as faults.
QStringList renderedParts(const QString &shown, const QString &where)
{
    QStringList faults;
    for (const auto &[literal, word] : payloadParts)
        if (shown.contains(word) && !shown.contains(literal))
            faults << QStringLiteral("%1 renders \"%2\": it shows \"%3\"").arg(where, literal, shown.left(160));
    return faults;
}

QString nameOf(const QWidget *widget)
{
    QStringList path;
    for (const QObject *o = widget; o && path.size() < 4; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return path.join(QLatin1Char('/'));
}

// Every text surface below the root: labels that show anything but plain
// text (unless they are the program's own rich text), and any surface that
// renders a payload's part. Counts the surfaces showing the payload as it stands.
struct Walk {
    QStringList faults;
    int shownAsText = 0;

    void countShown(const QString &shown)
    {
        if (shown.contains(payloadParts[0].first))
            ++shownAsText;
    }

    void over(QWidget *root, const QString &page)
    {
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        widgets.prepend(root);
        for (QWidget *widget : std::as_const(widgets)) {
            const QString where = QStringLiteral("%1: %2").arg(page, nameOf(widget));
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                const bool own = label->property(TulvoLabel::ownRichTextProperty).toBool();
                if (!own && label->textFormat() != Qt::PlainText)
                    faults << QStringLiteral("%1 is a label showing its text as format %2, not as plain text")
                                  .arg(where)
                                  .arg(int(label->textFormat()));
                const bool markup = label->textFormat() == Qt::RichText
                    || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                // A plain label shows every character as it stands (it may be
                // cut short, never rendered); what markup shows is checked.
                const QString shown = shownText(label->text(), markup);
                if (markup)
                    faults << renderedParts(shown, where);
                countShown(shown);
            } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
                countShown(line->text());
            } else if (auto *text = qobject_cast<QPlainTextEdit *>(widget)) {
                countShown(text->toPlainText());
            } else if (auto *grid = qobject_cast<DalmiDataGrid *>(widget)) {
                const QAbstractItemModel *model = grid->model();
                for (int row = 0; row < model->rowCount(); ++row)
                    for (int column = 0; column < model->columnCount(); ++column)
                        countShown(model->data(model->index(row, column)).toString());
            }
            const QString tip = widget->toolTip();
            if (!tip.isEmpty()) {
                const bool markup = Qt::mightBeRichText(tip);
                const QString shown = shownText(tip, markup);
                if (markup)
                    faults << renderedParts(shown, where + QStringLiteral(" (tool tip)"));
                countShown(shown);
            }
        }
    }
};

qint64 residentKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

class tst_OutsideTextShownAsText : public QObject {
    Q_OBJECT

    qualtest::QualificationProgram _program;
    qint64 _logBook = 0;
    QString _logBookText;
    LogBookStatusDetails _status;
    qint64 _mq = 0;
    qint64 _rq = 0;
    int _shownAsText = 0;

    QWidget *window() const { return _program.root()->window(); }
    HomeScreen *home() { return _program.program().home(); }

    template <class Screen>
    Screen *shownScreen()
    {
        return home() ? qobject_cast<Screen *>(home()->outlet()->currentWidget()) : nullptr;
    }

    // The whole window and any dialog open over it.
    void check(const QString &page)
    {
        Walk walk;
        walk.over(window(), page);
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != window() && top->isVisible())
                walk.over(top, page);
        _shownAsText += walk.shownAsText;
        QVERIFY2(walk.faults.isEmpty(), qPrintable(QStringLiteral("\n  ") + walk.faults.join(QStringLiteral("\n  "))));
    }

    // A dialog or popup on its own: it must show the payload, as text.
    void checkShown(QWidget *widget, const QString &page)
    {
        Walk walk;
        walk.over(widget, page);
        QVERIFY2(walk.faults.isEmpty(), qPrintable(QStringLiteral("\n  ") + walk.faults.join(QStringLiteral("\n  "))));
        QVERIFY2(walk.shownAsText > 0, qPrintable(page + QStringLiteral(" shows no text of the server")));
    }

    // The progress column beside the pages, as with an opened logbook (the
    // dashboard hides it).
    QWidget *shownProgressColumn()
    {
        _program.layout()->setQualificationProgress(true);
        QWidget *column = nullptr;
        if (!TestWait::waitFor([&] { return (column = home()->qualificationProgressColumn()) && column->isVisible(); },
                             waitMs))
            return nullptr;
        return column;
    }

    qint64 idOf(const QualificationSteps &q) const
    {
        if (q.type() == QualificationType::MQ)
            return _mq;
        if (q.type() == QualificationType::RQ)
            return _rq;
        const std::optional<QualificationStatus> *status = _status.statusFor(q.typeID);
        return status && *status && (*status)->id ? *(*status)->id : 0;
    }

    StepScreen *openStep(const PageRouteInfo &route)
    {
        auto *screen = qobject_cast<StepScreen *>(_program.open(route));
        if (!screen)
            return nullptr;
        if (!TestWait::waitFor([screen] { return screen->state() == StepScreen::State::Shown
                                               || screen->state() == StepScreen::State::Failed; }, waitMs))
            return nullptr;
        _program.waitForLoader();
        return screen->state() == StepScreen::State::Shown ? screen : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_program.start());
        _program.server().control({{"resetData", true}, {"demo", true}});
        const auto findCompleted = [this] {
            for (qint64 id = 1; id < 40 && _logBook == 0; ++id) {
                const std::optional<LogBookStatus> status =
                    awaitTask(LogBookRepo().getLogBookStatus(QString::number(id)));
                if (status && status->data && status->data->tulvoStatus.value_or(0) == 3)
                    _logBook = id;
            }
            return _logBook > 0;
        };
        QVERIFY(TestWait::waitFor(findCompleted, 90000));
        _logBookText = QString::number(_logBook);

        // A maintenance and a repair qualification of it, with texts of their own.
        _mq = awaitTask(MQRepo().createMQStep1({{"logBookID", _logBook}, {"language", "en"}}, RequestKey::generate()))
                  .data["maintenanceQualificationID"]
                  .get<qint64>();
        awaitTask(MQRepo().updateMQStep2({{"logBookID", _logBook}, {"maintenanceQualificationID", _mq}, {"userID", "1"},
                                          {"mqStep2MaintenanceInterval", tulvoText("LBLYearly").toStdString()},
                                          {"mqStep2IntervalDays", ""}, {"language", "en"},
                                          {"isSavedForLater", false}}, RequestKey::generate()));
        MaintenanceLog log;
        log.performedBy = QStringLiteral("Tom Lind");
        awaitTask(MQRepo().updateMQStep3({{"logBookID", _logBook}, {"maintenanceQualificationID", _mq}, {"userID", "1"},
                                          {"maintenanceLog", log.toJson()}, {"language", "en"},
                                          {"isSavedForLater", false}}, RequestKey::generate()));
        FaultDetection fault;
        fault.failureRemarks = QStringLiteral("Display flickers");
        _rq = awaitTask(RQRepo().createRQStep1({{"logBookID", _logBook}, {"userID", "1"},
                                                {"faultDetection", fault.toJson()}, {"language", "en"}}, RequestKey::generate()))
                  .data["repairQualificationID"]
                  .get<qint64>();
        awaitTask(RQRepo().updateRQStep2({{"logBookID", _logBook}, {"repairQualificationID", _rq}, {"userID", "1"},
                                          {"dateOfFinalDecommissioning", "2026-03-05T11:59:00"},
                                          {"equipmentScrappedProperly", tulvoText("LBLYes").toStdString()},
                                          {"remarks", "scrapped"}, {"language", "en"},
                                          {"isSavedForLater", false}}, RequestKey::generate()));
        QVERIFY(_mq > 0 && _rq > 0);

        // Every free text of every demo logbook carries the payload.
        const Json marked = _program.server().controlAt(QStringLiteral("__control/markText"),
                                                        {{"payload", markupPayload.toStdString()}});
        QVERIFY2(marked.value("marked", 0) > 1000, marked.dump().c_str());
        const std::optional<LogBookStatus> status = awaitTask(LogBookRepo().getLogBookStatus(_logBookText));
        QVERIFY(status && status->data);
        _status = *status->data;
        QVERIFY(_status.logBookNumber && _status.logBookNumber->endsWith(markupPayload));

        window()->resize(1280, 860);
        _program.progress()->logBookStatusDetails = _status;
        _program.progress()->setLogBookDetails(QStringLiteral("logBookID"), _logBookText);
        _program.progress()->reLoadStepper(false);
        _program.layout()->setQualificationProgress(true);
        QVERIFY(TestWait::waitFor([&] { QWidget *c = home()->qualificationProgressColumn(); return c && c->isVisible(); },
                                waitMs));
        QVERIFY(_program.waitForLoader());
    }

    void cleanupTestCase() { _program.stop(); }

    // Every registered step page of the completed qualifications (edit mode
    // on where it can be), with the view of the first row of each list.
    void stepPages_data()
    {
        QTest::addColumn<int>("qualification");
        QTest::addColumn<int>("step");
        const auto &all = registeredQualifications();
        for (int i = 0; i < int(all.size()); ++i)
            for (const StepDescription *step : all[size_t(i)].steps)
                QTest::addRow("%s %d", qPrintable(step->q().code), step->number) << i << step->number;
    }
    void stepPages()
    {
        QFETCH(int, qualification);
        QFETCH(int, step);
        const QualificationSteps &q = *registeredQualifications()[size_t(qualification)].qualification;
        StepRouteValues values{.qualificationID = idOf(q), .qualificationNo = QStringLiteral("1")};
        values.isReadOnly = true;
        values.isCompleted = true;
        values.stepNo = q.lastStep + 1;
        StepScreen *screen = openStep(q.route(step, values));
        QVERIFY2(screen && screen->view() && screen->view()->form(), "the step did not load");
        StepView *view = screen->view();
        const QString page = QStringLiteral("%1 %2").arg(q.code).arg(step);
        check(page);
        if (view->editSwitch() && view->editSwitch()->isVisible()) {
            view->setEditMode(true);
            check(page + QStringLiteral(", edit mode"));
        }
        for (StepEntryList *list : view->findChildren<StepEntryList *>()) {
            if (!list->isVisible() || !list->grid() || list->grid()->model()->rowCount() == 0)
                continue;
            list->openDialog(StepEntryList::Mode::View, 0);
            QPointer<StepEntryDialog> dialog = list->dialog();
            QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
            check(page + QStringLiteral(", row dialog"));
            dialog->reject();
            QTRY_VERIFY(!dialog || !dialog->isVisible());
        }
    }

    void otherScreens_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char *screen : {"dashboard", "logbook view", "maintenance list", "repair list"})
            QTest::newRow(screen) << QString::fromLatin1(screen);
    }
    void otherScreens()
    {
        QFETCH(QString, screen);
        if (screen == QLatin1String("dashboard")) {
            home()->replaceChild(DashboardRoute());
            DashboardScreen *dashboard = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((dashboard = shownScreen<DashboardScreen>()) && dashboard->isLoaded(), waitMs);
        } else if (screen == QLatin1String("logbook view")) {
            home()->replaceChild(LogBookViewRoute({.logId = _logBookText}));
            LogBookViewScreen *view = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((view = shownScreen<LogBookViewScreen>()) && view->view(), waitMs);
        } else {
            const bool isMQ = screen == QLatin1String("maintenance list");
            auto *list = qobject_cast<QualificationListScreen *>(
                _program.open(isMQ ? PageRouteInfo(MaintenanceQualificationListRoute())
                                   : PageRouteInfo(RepairQualificationListRoute())));
            QVERIFY(list);
            QTRY_VERIFY_WITH_TIMEOUT(list->state() == QualificationListScreen::State::Shown, waitMs);
        }
        QVERIFY(_program.waitForLoader());
        const int before = _shownAsText;
        check(screen);
        QVERIFY2(_shownAsText > before, "the screen shows no text of the server");
    }

    // The progress column's card names the logbook, its company and its
    // instrument as the server sent them.
    void logbookCard()
    {
        QWidget *column = shownProgressColumn();
        QVERIFY(column);
        // A new column loads the logbook when asked to.
        _program.progress()->setLogBookDetails(QStringLiteral("logBookID"), _logBookText);
        _program.progress()->reLoadStepper(true);
        auto *number = column->findChild<QLabel *>(QStringLiteral("cardText0"));
        auto *company = column->findChild<QLabel *>(QStringLiteral("cardText1"));
        QVERIFY(number && company);
        QTRY_VERIFY_WITH_TIMEOUT(number->text().endsWith(markupPayload), waitMs);
        QVERIFY(company->text().endsWith(markupPayload));
        QVERIFY(_program.waitForLoader());
        checkShown(column, QStringLiteral("logbook card"));
    }

    // Dialogs and popups that show a server's text.
    void dialogsAndPopups_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"edit history", "signature", "logbook created", "confirmation", "information",
                                 "error message", "saved file"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void dialogsAndPopups()
    {
        QFETCH(QString, kind);
        const QString outside = QStringLiteral("LB-00061") + markupPayload;
        QPointer<QWidget> shown;
        if (kind == QLatin1String("edit history")) {
            EditedFieldTransaction change;
            change.oldValue = outside.toStdString();
            change.newValue = (QStringLiteral("new") + markupPayload).toStdString();
            change.comments = QStringLiteral("checked") + markupPayload;
            change.userName = QStringLiteral("Dana Roth") + markupPayload;
            change.modifiedDate = QStringLiteral("2026-03-05T10:00:00");
            EditedFieldDetails history;
            history.fieldInfo = EditedFieldInfo{};
            history.fieldInfo->fieldName = QStringLiteral("dqStep1Remarks");
            history.transactions = std::vector<EditedFieldTransaction>{change};
            shown = showEditTransaction(window(), history);
        } else if (kind == QLatin1String("signature")) {
            auto signer = std::make_shared<Reviewer>();
            signer->reviewerFirstName = QStringLiteral("Renate") + markupPayload;
            signer->reviewerLastName = QStringLiteral("Groesser") + markupPayload;
            signer->reviewerCompanyName = QStringLiteral("Northwind") + markupPayload;
            signer->reviewerDesignation = QStringLiteral("Head of quality") + markupPayload;
            shown = SignaturePadDialogBox::showModal(window(), {.title = tulvoText("oq.LBLSignatureidentification"),
                                                                .showCompany = true,
                                                                .reviewer = signer,
                                                                .isReadOnly = true});
        } else if (kind == QLatin1String("logbook created")) {
            const auto refusedRoad = [](bool) -> QCoro::Task<bool> { co_return false; };
            auto *popup = new LogbookProceedPopup(outside, refusedRoad, window());
            popup->setAttribute(Qt::WA_DeleteOnClose);
            popup->show();
            shown = popup;
        } else if (kind == QLatin1String("confirmation")) {
            confirmationPopup(window(), {}, outside, {.isAlertPopup = true, .textcontent2 = outside});
        } else if (kind == QLatin1String("information")) {
            informationPopup(window(), outside, QStringLiteral("Information") + markupPayload);
        } else if (kind == QLatin1String("error message")) {
            shown = errorSnackBar(window(), outside, true);
        } else {
            shown = savedFileNotice(window(), QStringLiteral("/tmp/documents/") + outside + QStringLiteral(".pdf"));
        }
        if (!shown) {
            // The popups open as top-level dialogs of their own.
            QTRY_VERIFY_WITH_TIMEOUT([&] {
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (top != window() && top->isVisible() && qobject_cast<QDialog *>(top))
                        shown = top;
                return bool(shown);
            }(), waitMs);
        }
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        checkShown(shown, kind);
        if (auto *dialog = qobject_cast<QDialog *>(shown.data()))
            dialog->done(QDialog::Rejected);
        shown->close();
        delete shown.data();
    }

    // The upload dialog of an offline logbook tells why the server refused
    // it, in the server's own words, as text.
    void uploadRefusal()
    {
        const QString logBookID = _logBookText;
        awaitTask(storetest::storeSampleLogBook(_logBook));
        Json record{{"logBookID", _logBook}, {"designQualificationStatus", 3}, {"language", "en"},
                    {"designQualificationStep1", {{"description", "A"}}}};
        awaitTask(EditQualificationData().updateEditedValues(logBookID, QualificationType::DQ, record));
        const std::string message = (QStringLiteral("Serial number used") + markupPayload).toStdString();
        const Json refusal{{"version", "1.0"}, {"responseCode", 10500}, {"error", {{"message", message}}},
                           {"data", nullptr}};
        QVERIFY(_program.server().control(
            {{"fault", {{"path", "api/v1/DQ/Sync"}, {"status", 400}, {"body", refusal.dump()}}}}));
        QPointer<TulvoSyncingPopup> popup = new TulvoSyncingPopup(window(), 1001, logBookID, [] {});
        popup->open();
        QTRY_VERIFY_WITH_TIMEOUT(popup && popup->isCloseEnabled(), waitMs);
        QCOMPARE(popup->rowState(0), SyncRow::State::Failed);
        checkShown(popup, QStringLiteral("upload dialog"));
        delete popup.data();
    }

    // A logbook number that names /dev/zero as an image is shown as text:
    // nothing reads the device, and the memory stays where it was.
    void anImageOfDevZeroIsNeverRead()
    {
        const QString image = QStringLiteral("<img src=\"/dev/zero\" width=\"2\">");
        const Json marked = _program.server().controlAt(QStringLiteral("__control/markText"),
                                                        {{"logBookID", _logBook}, {"payload", image.toStdString()}});
        QVERIFY(marked.value("marked", 0) > 0);
        const qint64 before = residentKiB("VmRSS");
        QWidget *column = shownProgressColumn();
        QVERIFY(column);
        _program.progress()->setLogBookDetails(QStringLiteral("logBookID"), _logBookText);
        _program.progress()->reLoadStepper(true);
        QPointer<QLabel> number = column->findChild<QLabel *>(QStringLiteral("cardText0"));
        QVERIFY(number);
        QTRY_VERIFY_WITH_TIMEOUT(number && number->text().endsWith(image), waitMs);
        QVERIFY(_program.waitForLoader());
        QVERIFY(number);
        QCOMPARE(number->textFormat(), Qt::PlainText);
        // Laid out and painted, as the user sees it; then the dashboard's rows.
        (void)number->sizeHint();
        (void)window()->grab();
        home()->replaceChild(DashboardRoute());
        DashboardScreen *dashboard = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dashboard = shownScreen<DashboardScreen>()) && dashboard->isLoaded(), waitMs);
        QVERIFY(_program.waitForLoader());
        (void)window()->grab();
        const qint64 grown = residentKiB("VmRSS") - before;
        QVERIFY2(grown < 200 * 1024, qPrintable(QStringLiteral("the process grew by %1 MiB").arg(grown / 1024)));
    }

    // The pages above did show the server's texts, as text.
    void theServersTextsWereShown() { QVERIFY2(_shownAsText > 50, qPrintable(QString::number(_shownAsText))); }
};

TULVO_TEST_MAIN(tst_OutsideTextShownAsText)
#include "tst_OutsideTextShownAsText.moc"
