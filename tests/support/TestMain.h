#pragma once

// The tests of one folder tree share a program (see tests/CMakeLists.txt).
// Each test class registers itself with one of the macros below, in place of
// Qt Test's QTEST_MAIN and QTEST_GUILESS_MAIN, and the program runs the class
// named by its first argument with the arguments after it. Each class still
// runs in a process of its own, with the application object Qt Test's macro
// would have made.
#include <QtTest/QtTest>

#include "support/TryWait.h"

namespace TestMain {

using Run = int (*)(int argc, char **argv);

// Registers a test class under its name; called before main().
bool registerTest(const char *name, Run run);

} // namespace TestMain

#define TULVO_TEST_REGISTER(TestObject, ...)                                                                \
    namespace {                                                                                           \
    [[maybe_unused]] const bool registered##TestObject =                                                  \
        TestMain::registerTest(#TestObject, [](int argc, char **argv) {                                   \
            QTest::Internal::callInitMain<TestObject>();                                                  \
            __VA_ARGS__                                                                                   \
            TestObject tc;                                                                                \
            return QTest::qExec(&tc, argc, argv);                                                         \
        });                                                                                               \
    }

// A test with a widget application (QTEST_MAIN).
#define TULVO_TEST_MAIN(TestObject) TULVO_TEST_REGISTER(TestObject, QTEST_MAIN_SETUP())
// A test with a core application only (QTEST_GUILESS_MAIN).
#define TULVO_TEST_GUILESS_MAIN(TestObject) TULVO_TEST_REGISTER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
