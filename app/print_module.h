// print_module.h: printing as a module of its own, loaded the first time something is
// printed, so that Qt's print support and the printing code cost start-up nothing. The
// program and the module are built together; the module says which build it belongs to.
#pragma once

#include <QString>
#include <string>

#include "cells.h"

class Clock;
class QWidget;

// How the printing dialogs show a message box: the program lends its own, placed as its
// other boxes are.
using PrintMessageFunction = void (*)(QWidget* owner, const char* caption, const std::string& text);

struct PrintModule {
    // File > Print... (preview false) and Print Preview; title heads the page.
    void (*printGame)(QWidget* parent, const GameCells& cells, const QString& title, bool preview);
    // File > Print Puzzles..., its puzzles made from the clock's second on.
    void (*printPuzzles)(QWidget* parent, const Clock& clock);
};

// The module's two exported functions, by these names: the build it came from, asked first,
// since the second may take other arguments in another build; then the module, which keeps
// showMessage for its dialogs.
inline constexpr const char* PRINT_MODULE_BUILD_ENTRY = "CellwrightPrintModuleBuild";
using PrintModuleBuildEntry = const char* (*)();
inline constexpr const char* PRINT_MODULE_ENTRY = "CellwrightPrintModule";
using PrintModuleEntry = const PrintModule* (*)(PrintMessageFunction showMessage);
