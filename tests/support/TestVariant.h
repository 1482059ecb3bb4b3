#pragma once

// A test class that CTest runs once per variant, each in a process of its own
// named <file>_<variant>: the file holds, at the start of a line of its own,
//
//     TULVO_TEST_VARIANTS(en de es fr it)
//
// (tests/CMakeLists.txt reads that line) and the class reads its variant with
// TestMain::variant().
#include <QString>
#include <QtGlobal>

#define TULVO_TEST_VARIANTS(...)

namespace TestMain {

// The variant of this run, or the fallback when the class runs without one
// (started by hand).
inline QString variant(const QString &fallback)
{
    const QString given = qEnvironmentVariable("TULVO_TEST_VARIANT");
    return given.isEmpty() ? fallback : given;
}

} // namespace TestMain

// Skips a test function that belongs to another variant of its class (a run
// by hand, without a variant, runs them all). For classes split into
// processes only to run side by side; put it first in the function.
#define TULVO_RUN_IN_VARIANT(name)                                                                           \
    if (const QString variant_ = TestMain::variant(QString());                                              \
        !variant_.isEmpty() && variant_ != QLatin1String(name))                                              \
    QSKIP("in the variant " name)
