// foreign_print_module.cpp: a print module from another build, which the program must not
// call beyond asking which build it is.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT const char* CellwrightPrintModuleBuild() { return "Cellwright 0.9, print module 0"; }

// Were it called, the test would crash: it takes other arguments than the program passes.
extern "C" Q_DECL_EXPORT void CellwrightPrintModule(int, int, int)
{
    qFatal("a module of another build was called");
}
