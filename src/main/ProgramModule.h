#pragma once

class QWidget;

// The entry of the program's module, which the launcher opens once the splash
// is on screen: builds the program (its root object) over the whole of the
// splash's window, which the program keeps from then on, shows it and starts
// its first route. The launcher has hidden its splash in that window; the
// window owns the root object, which the entry returns.
extern "C" QWidget *tulvoOpenProgram(QWidget *window);

// Optional; the launcher runs it on its loading worker as soon as the module
// is loaded, before it opens the program: what the first screen needs and
// any thread may prepare (the icon font), so that the main thread finds it
// ready.
extern "C" void tulvoPrepareAside();

inline constexpr char programModuleEntryName[] = "tulvoOpenProgram";
inline constexpr char programModulePreparationName[] = "tulvoPrepareAside";
using ProgramModuleEntry = decltype(&tulvoOpenProgram);
using ProgramModulePreparation = decltype(&tulvoPrepareAside);
