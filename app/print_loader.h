// print_loader.h: finds the print module beside the program and loads it the first time
// something is printed.
#pragma once

#include <QString>

#include "print_module.h"

// The loaded module, or nullptr with why in problem (a full sentence) when it cannot be
// loaded. Once loaded it stays for the life of the program.
const PrintModule* LoadPrintModule(QString& problem);

// Where the module is looked for instead of beside the program: for the tests, whose
// executables live elsewhere in the build.
void SetPrintModuleFile(const QString& path);
