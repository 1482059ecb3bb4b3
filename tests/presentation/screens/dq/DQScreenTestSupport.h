#pragma once

// Shared by the tests of the design-qualification screens: the whole program
// logged in against the stand-in server, a logbook on the server (and, for
// offline work, in the local database), and helpers to open a DQ route in the
// home frame and to read what reached the server.

#include "domain/model/common/DateTimeHelper.h"
#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/dialogs/SnackBar.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/screens/common/StepScreen.h"
#include "presentation/screens/common/StepScreenOf.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/dq/DQBalanceWeighingSystemStep2Widget.h"
#include "presentation/screens/dq/DQDecisonForBalanceStep5Widget.h"
#include "presentation/screens/dq/DQDescriptionStep1Widget.h"
#include "presentation/screens/dq/DQDocumentationStep3Widget.h"
#include "presentation/screens/dq/DQServicePerformanceStep4Widget.h"
#include "presentation/session/UserTokenTimer.h"
#include "repository/DQRepo.h"
#include "repository/LogBookRepo.h"
#include "servicelayer/data/DBHelper.h"
#include "servicelayer/data/LocalRecordCodec.h"
#include "servicelayer/data/LogBookData.h"
#include "servicelayer/data/SampleRecords.h"
#include "servicelayer/edit/EditDataManager.h"

#include "support/AwaitTask.h"
#include "support/ProgramUnderTest.h"

#include <QScrollArea>
#include <QtTest>

// The pages of DQ steps 1 to 5, as the route table registers them.
using DQDescriptionStep1Screen = StepScreenOf<DQDescriptionStep1Widget>;
using DQBalanceWeighingSystemStep2Screen = StepScreenOf<DQBalanceWeighingSystemStep2Widget>;
using DQDocumentationStep3Screen = StepScreenOf<DQDocumentationStep3Widget>;
using DQServicePerformanceStep4Screen = StepScreenOf<DQServicePerformanceStep4Widget>;
using DQDecisonForBalanceStep5Screen = StepScreenOf<DQDecisonForBalanceStep5Widget>;

namespace dqtest {

// The comment and history dialogs as a recording stand-in.
class RecordingPrompts : public EditPrompts {
public:
    std::optional<QString> comment = QStringLiteral("new balance chosen");
    int commentsAsked = 0;
    QList<EditedFieldDetails> histories;

    QCoro::Task<std::optional<QString>> askForComment(QObject *) override
    {
        ++commentsAsked;
        // A copy: coroutine rule 4 (CoroutineRules.h).
        std::optional<QString> answer = comment;
        co_return answer;
    }
    void showHistory(QObject *, const EditedFieldDetails &history) override { histories << history; }
    // The outcomes shown, in order: the text and whether it was an error.
    QList<QPair<QString, bool>> messages;
    void showMessage(QObject *, const QString &message, bool isError) override { messages << qMakePair(message, isError); }
};

class DQProgram {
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
        QTest::qWait(0);
        server().control({{"resetData", true}});
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        Json form = storetest::sampleLogBook(0).toJson();
        form["language"] = "en";
        const TulvoResponse created = awaitTask(LogBookRepo().createLogBook(form));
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
        return awaitTask(DQRepo().createDQ(body)).data.get<qint64>();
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
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && screen->state() != StepScreen::State::Shown
               && screen->state() != StepScreen::State::Failed)
            QTest::qWait(20);
        return screen;
    }

    bool waitForLoader() const
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && layout()->showLoader())
            QTest::qWait(20);
        return !layout()->showLoader();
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

} // namespace dqtest
