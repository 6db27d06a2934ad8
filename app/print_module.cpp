// print_module.cpp: the print module's entry: the printing dialogs, for the program to call.
#include "print_module.h"

#include "clock.h"
#include "print_dialogs.h"
#include "settings.h"

namespace {

void PrintGame(QWidget* parent, const GameCells& cells, const QString& title, bool preview)
{
    if (preview)
        RunPrintPreviewDialog(parent, cells, title);
    else
        RunPrintDialog(parent, cells, title);
}

void PrintPuzzles(QWidget* parent, const Clock& clock) { RunPrintPuzzlesDialog(parent, clock); }

} // namespace

extern "C" Q_DECL_EXPORT const char* CellwrightPrintModuleBuild() { return PRINT_MODULE_BUILD; }

extern "C" Q_DECL_EXPORT const PrintModule* CellwrightPrintModule(PrintMessageFunction showMessage)
{
    static const PrintModule module{PrintGame, PrintPuzzles};
    SetPrintMessage(showMessage);
    return &module;
}
