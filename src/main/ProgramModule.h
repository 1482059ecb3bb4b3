#pragma once

class QWidget;

// The entry of the program's module, which the launcher opens once the splash
// is on screen: builds the program's window (the root object) where the
// splash window stands, shows it and starts its first route. The caller owns
// the window.
extern "C" QWidget *tulvoOpenMainWindow(QWidget *splashWindow);

inline constexpr char programModuleEntryName[] = "tulvoOpenMainWindow";
using ProgramModuleEntry = decltype(&tulvoOpenMainWindow);
