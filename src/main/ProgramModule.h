#pragma once

class QWidget;

// The entry of the program's module, which the launcher opens once the splash
// is on screen: builds the program's window (the root object) where the
// splash window stands, shows it and starts its first route. The caller owns
// the window.
extern "C" QWidget *tulvoOpenMainWindow(QWidget *splashWindow);

// Optional; the launcher runs it on its loading worker as soon as the module
// is loaded, before it opens the main window: what the first screen needs
// and any thread may prepare (the icon font), so that the main thread finds
// it ready.
extern "C" void tulvoPrepareAside();

inline constexpr char programModuleEntryName[] = "tulvoOpenMainWindow";
inline constexpr char programModulePreparationName[] = "tulvoPrepareAside";
using ProgramModuleEntry = decltype(&tulvoOpenMainWindow);
using ProgramModulePreparation = decltype(&tulvoPrepareAside);
