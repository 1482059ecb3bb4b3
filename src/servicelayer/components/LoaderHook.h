#pragma once

#include <QObject>
#include <QPointer>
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

// Shows the loader for as long as it lives. An operation that waits under the
// loader holds one, so that the loader goes however the operation ends: also
// when its widget was taken away meanwhile (the user went elsewhere) or it
// failed, where a loader left shown would cover the window and hold its keys
// until the exchange's time-out. dismiss() hides it sooner (before a dialog
// or a message); a second dismiss does nothing, so it never hides a loader
// another operation has shown since.
class LoaderScope {
public:
    explicit LoaderScope(QObject *context) : _context(context) { LoaderHook::show(context); }
    ~LoaderScope() { dismiss(); }
    LoaderScope(const LoaderScope &) = delete;
    LoaderScope &operator=(const LoaderScope &) = delete;

    void dismiss()
    {
        if (!_shown)
            return;
        _shown = false;
        LoaderHook::dismiss(_context.data());
    }

private:
    QPointer<QObject> _context;
    bool _shown = true;
};
