#pragma once

// The qualification-progress column of the whole program, as the tests of
// the home frame's layouts drive it: the providers it follows, the outlet
// its stages open routes in, a logbook opened as the dashboard opens it, a
// stage tapped, a route landed on. A test class derives from it beside
// QObject and starts the program in its initTestCase.

#include "domain/providers/LayoutProvider.h"
#include "domain/providers/ProgressProvider.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/routes/AppRouter.h"
#include "presentation/routes/StackRouter.h"
#include "presentation/screens/layouts/HomeScreen.h"
#include "presentation/screens/layouts/QualificationProgress.h"
#include "presentation/session/UserTokenTimer.h"

#include "support/ProgramUnderTest.h"

#include <QtTest>

class ProgressColumnSteps {
protected:
    ProgramUnderTest *_program = nullptr;

    LayoutProvider *layout() const { return _program->root()->layoutProvider(); }
    ProgressProvider *progress() const { return _program->root()->progressProvider(); }
    StackRouter *nested() const { return _program->root()->router()->nested(); }
    QualificationProgress *column() const { return _program->home()->qualificationProgress(); }

    bool startProgram()
    {
        _program = new ProgramUnderTest;
        return _program->start();
    }

    void stopProgram()
    {
        UserTokenTimer::stopCurrent();
        delete _program;
        _program = nullptr;
    }

    // Opens the logbook as the dashboard does: the column shows and reloads.
    void openLogBook(const QString &logBookID) const
    {
        progress()->setLogBookDetails(QStringLiteral("logBookID"), logBookID);
        layout()->selectVerticalMenuBar(2);
        layout()->setQualificationProgress(true);
    }

    // Taps the stage's entry and waits until the column has handled the tap.
    void tap(int stage) const
    {
        QSignalSpy handled(column(), &QualificationProgress::stageTapHandled);
        QTest::mouseClick(column()->stepper()->stepEntry(stage), Qt::LeftButton);
        QVERIFY(handled.count() || handled.wait(15000));
    }

    // Waits until the column has opened the route and the loader is gone.
    void landsOn(const QString &routeName) const
    {
        QTRY_COMPARE_WITH_TIMEOUT(_program->childRouteName(), routeName, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!layout()->showLoader(), 30000);
    }
};
