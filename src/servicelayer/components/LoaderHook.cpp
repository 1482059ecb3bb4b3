/*
 * Keeps the two actions in function-local statics, built on first use, so install() works even
 * during another unit's static initialisation; installing an empty function switches that action
 * off.
 */
#include "LoaderHook.h"

namespace {
LoaderHook::Action &showAction()
{
    static LoaderHook::Action action;
    return action;
}
LoaderHook::Action &dismissAction()
{
    static LoaderHook::Action action;
    return action;
}
} // namespace

void LoaderHook::install(Action show, Action dismiss)
{
    showAction() = std::move(show);
    dismissAction() = std::move(dismiss);
}

void LoaderHook::show(QObject *context)
{
    if (showAction())
        showAction()(context);
}

void LoaderHook::dismiss(QObject *context)
{
    if (dismissAction())
        dismissAction()(context);
}
