#pragma once

// The whole program logged in against the stand-in server, as the tests of
// every qualification's steps and lists drive it: a logbook on the server
// (and, for offline work, in the local database), a route opened in the home
// frame, what reached the server and what the local store holds; and the
// small helpers those tests share (an interface text, a step screen's form,
// the clean-up after a test).

#include "domain/model/common/DateTimeHelper.h"
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/screens/common/StepScreen.h"
#include "presentation/screens/common/StepScreenOf.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/session/UserTokenTimer.h"
#include "presentation/startup/Localisation.h"
#include "repository/DQRepo.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/IQData.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/OQData.h"
#include "servicelayer/data/SampleRecords.h"
#include "servicelayer/edit/EditDataManager.h"

#include "support/AwaitTask.h"
#include "support/ProgramUnderTest.h"
#include "TryWait.h"

#include <QDialog>
#include <QtTest>

namespace qualtest {

// The comment and history dialogs as a recording stand-in.
class RecordingPrompts : public EditPrompts {
public:
    std::optional<QString> comment = QStringLiteral("new balance chosen");
    int commentsAsked = 0;
    QList<EditedFieldDetails> histories;

    QCoro::Task<std::optional<QString>> askForComment(QObject *) override
    {
        ++commentsAsked;
        // A copy: a member named in co_return is emptied (CoroutineRules.h).
        std::optional<QString> answer = comment;
        co_return answer;
    }
    void showHistory(QObject *, const EditedFieldDetails &history) override { histories << history; }
    // The outcomes shown, in order: the text and whether it was an error.
    QList<QPair<QString, bool>> messages;
    void showMessage(QObject *, const QString &message, bool isError) override { messages << qMakePair(message, isError); }
};

// The whole program, logged in against the stand-in server, as the step and
// list tests of every qualification drive it.
class QualificationProgram {
public:
    // The stand-in's demo user, whose identifier the login stores as "appUserId".
    static constexpr const char *demoUserId = "1";

    // Starts the program and logs in as the demo user (interface language en).
    bool start()
    {
        if (!_program.start() || !_program.logIn())
            return false;
        ProgramUnderTest::store(QStringLiteral("language"), QStringLiteral("en"));
        return true;
    }

    void stop()
    {
        UserTokenTimer::stopCurrent();
        _program.stopProgram();
    }

    ProgramUnderTest &program() { return _program; }
    StandinServer &server() { return _program.server(); }
    DalmiTulvo *root() const { return _program.root(); }
    StackRouter *router() const { return _program.root()->router()->nested(); }
    LayoutProvider *layout() const { return _program.root()->layoutProvider(); }
    ProgressProvider *progress() const { return _program.root()->progressProvider(); }

    // A new logbook on the server, opened (ProgressProvider); online or offline
    // work (offline: the logbook is also taken into the local database).
    qint64 newLogbook(bool offline)
    {
        // The page an earlier test left open follows the opened logbook: a
        // step page would load its step again for the logbook made here, the
        // next test's work done once more in its time. Take it off first.
        if (QWidget *page = router()->topPage())
            page->deleteLater();
        // A start page of an earlier test left the progress column beside it; a
        // shown column follows a change of the opened logbook and would open
        // its start page over the screen under test.
        layout()->setQualificationProgress(false);
        // The page taken off is gone before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        server().control({{"resetData", true}});
        // The stand-in numbers logbooks from 1 again: a step backup an earlier
        // test left under the same number belongs to another logbook.
        awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoBackupData")));
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        Json form = storetest::sampleLogBook(0).toJson();
        form["language"] = "en";
        const TulvoResponse created = awaitTask(LogBookRepo().createLogBook(form, RequestKey::generate()));
        const qint64 id = created.data["id"].get<qint64>();
        if (offline) {
            awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoLogBook")));
            awaitTask(DBHelper::updateRawQuery(QStringLiteral("DELETE FROM TulvoCommonValues")));
            awaitTask(storetest::storeSampleLogBook(id));
            ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("true"));
        }
        progress()->setLogBookDetails(QStringLiteral("logBookID"), QString::number(id));
        // Opening a logbook asks the progress column for a reload; the column clears the
        // flag once it has reloaded. No column runs here: clear it as the column would,
        // so a test sees only the reload requests of the screen under test.
        progress()->reLoadStepper(false);
        return id;
    }

    // A DQ of the logbook on the server, in progress.
    qint64 newDQ(qint64 logBookID)
    {
        const Json body{{"logBookID", std::to_string(logBookID)}, {"designQualificationStatus", 1}, {"language", "en"}};
        return awaitTask(DQRepo().createDQ(body, RequestKey::generate())).data.get<qint64>();
    }

    // Shows the route in the home frame's outlet; its page.
    QWidget *open(const PageRouteInfo &route)
    {
        awaitTask(router()->replace(route));
        return router()->topPage();
    }

    // Shows a step route and waits for its load to end.
    template <class Screen>
    Screen *openStep(const PageRouteInfo &route)
    {
        // dynamic_cast: the step pages are class templates, unknown to the meta-object system.
        auto *screen = dynamic_cast<Screen *>(open(route));
        if (!screen)
            return nullptr;
        // The caller checks the state the screen came to.
        (void)TestWait::waitFor([screen] {
            return screen->state() == StepScreen::State::Shown || screen->state() == StepScreen::State::Failed;
        }, 15000);
        return screen;
    }

    bool waitForLoader() const
    {
        return TestWait::waitFor([this] { return !layout()->showLoader(); }, 10000);
    }

    // The bodies the server received on the path since the logbook was made.
    Json received(const QString &path) { return server().received(path); }

    // The local status record of an offline logbook.
    static Json localStatus(qint64 logBookID)
    {
        const SqlRows rows = awaitTask(DBHelper::getRawQueryResult(
            QStringLiteral("SELECT qualificationStatus FROM TulvoLogBook WHERE logBookID = ?"), QVariantList{logBookID}));
        return localstore::decryptedObject(rows.first(), QStringLiteral("qualificationStatus"));
    }

    // The local DQ record of an offline logbook (null when there is none).
    static Json localDQ(qint64 logBookID)
    {
        const SqlRows rows = awaitTask(
            DBHelper::getRawQueryResult(QStringLiteral("SELECT dq FROM TulvoLogBook WHERE logBookID = ?"),
                                        QVariantList{logBookID}));
        if (rows.isEmpty() || rows.first().value(QStringLiteral("dq")).toString().isEmpty())
            return Json();
        return localstore::decryptedObject(rows.first(), QStringLiteral("dq"));
    }

    // The keys of a JSON object in their order.
    static QStringList keys(const Json &object)
    {
        QStringList list;
        for (const auto &[key, value] : object.items())
            list << QString::fromStdString(key);
        return list;
    }

private:
    ProgramUnderTest _program;
};

// Closes what a test of the program leaves behind, so that the next one
// starts on a quiet program: dialogs, the loader, the snack bar (a message
// outlives its test by five seconds), a test clock. A test's cleanup().
inline void closeLeftovers(QualificationProgram &program)
{
    for (QDialog *d : program.root()->window()->findChildren<QDialog *>())
        d->close();
    program.waitForLoader();
    delete SnackBar::current(program.root());
    DateTimeHelper::setClockForTesting({});
}

// The local IQ and OQ records of an offline logbook, as the program reads them
// (null when there is none).
inline Json localIQ(qint64 logBookID)
{
    const IQView view = awaitTask(IQData().getIQDetails(QString::number(logBookID)));
    return view.data ? view.data->toJson() : Json();
}
inline Json localOQ(qint64 logBookID)
{
    const OQView view = awaitTask(OQData().getOQDetails(QString::number(logBookID)));
    return view.data ? view.data->toJson() : Json();
}

// An interface text of the program's, in the current language.
inline QString text(const char *key) { return tulvoText(QString::fromLatin1(key)); }
inline std::string stdText(const char *key) { return text(key).toStdString(); }

// The form a step screen shows (null when it shows none).
template <class Form, class Screen>
Form *formOf(Screen *screen)
{
    return screen && screen->view() ? qobject_cast<Form *>(screen->view()->form()) : nullptr;
}

// Whether the field's top lies inside the visible part of the step's scroll
// area (where a refused save brings the failing field).
inline bool isInView(StepView *view, QWidget *field)
{
    if (!view || !field || !field->isVisibleTo(view))
        return false;
    QWidget *viewport = view->scrollArea()->viewport();
    const int top = field->mapTo(viewport, QPoint(0, 0)).y();
    return top >= 0 && top + std::min(field->height(), 40) <= viewport->height();
}

} // namespace qualtest
