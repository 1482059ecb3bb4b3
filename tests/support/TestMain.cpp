#include "support/TestMain.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, TestMain::Run> &registry()
{
    static std::map<std::string, TestMain::Run> tests;
    return tests;
}

int usage(const char *program)
{
    std::fprintf(stderr, "Usage: %s TestClass [Qt Test arguments]\nTest classes in this program:\n", program);
    for (const auto &[name, run] : registry())
        std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
}

} // namespace

bool TestMain::registerTest(const char *name, Run run)
{
    const bool added = registry().emplace(name, run).second;
    if (!added) {
        std::fprintf(stderr, "Two test classes are named %s\n", name);
        std::abort();
    }
    return true;
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage(argv[0]);
    const auto test = registry().find(argv[1]);
    if (test == registry().end()) {
        std::fprintf(stderr, "No test class %s\n", argv[1]);
        return usage(argv[0]);
    }
    // The class runs as if it were the program: its name is the program's
    // name (what settings and data folders are named after, so that tests
    // running side by side keep apart) and Qt Test sees only its own arguments.
    // A variant of a class (TULVO_TEST_VARIANTS) keeps apart from its sisters.
    QString name = QString::fromLatin1(argv[1]);
    if (const QString variant = qEnvironmentVariable("TULVO_TEST_VARIANT"); !variant.isEmpty())
        name += QLatin1Char('_') + variant;
    QCoreApplication::setApplicationName(name);
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return test->second(int(arguments.size()) - 1, arguments.data());
}
