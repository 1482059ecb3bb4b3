#pragma once

#include <QObject>
#include <functional>

// The modal loader is drawn by the user interface; the core only asks for it.
// The UI library installs the two actions at start-up; until then (and in core
// tests) showing and hiding do nothing.
class LoaderHook {
public:
    using Action = std::function<void(QObject *context)>;

    static void install(Action show, Action dismiss);

    static void show(QObject *context);
    static void dismiss(QObject *context);
};
