// print_loader.cpp: the print module, found beside the executable.
#include "print_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstring>
#include <map>

#include "print_texts.h"
#include "qt_desktop.h"
#include "settings.h"

namespace {

QString& ModuleFileOverride()
{
    static QString path;
    return path;
}

QString ModuleFile()
{
    if (!ModuleFileOverride().isEmpty())
        return ModuleFileOverride();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QString::fromUtf8(PRINT_MODULE_FILE));
}

// The program's own message box, owned by the window printing.
void ShowMessage(QWidget* owner, const char* caption, const std::string& text)
{
    QtDesktop desktop;
    desktop.SetOwner(owner);
    desktop.ShowMessage(QCoreApplication::translate("Print", caption).toStdString(), text);
}

} // namespace

void SetPrintModuleFile(const QString& path) { ModuleFileOverride() = path; }

const PrintModule* LoadPrintModule(QString& problem)
{
    // By file, since a test may point elsewhere after a module was loaded.
    static std::map<QString, const PrintModule*> loaded;
    const QString file = ModuleFile();
    if (const auto found = loaded.find(file); found != loaded.end())
        return found->second;
    // The full path, so that no other file of that name is taken from the library path.
    QLibrary library(file);
    const auto build = reinterpret_cast<PrintModuleBuildEntry>(library.resolve(PRINT_MODULE_BUILD_ENTRY));
    if (build == nullptr) {
        problem = QCoreApplication::translate("Print", PRINT_MODULE_MISSING)
                      .arg(library.fileName(), library.errorString());
        return nullptr;
    }
    const auto entry = reinterpret_cast<PrintModuleEntry>(library.resolve(PRINT_MODULE_ENTRY));
    if (entry == nullptr || std::strcmp(build(), PRINT_MODULE_BUILD) != 0) {
        problem = QCoreApplication::translate("Print", PRINT_MODULE_FOREIGN).arg(library.fileName());
        library.unload();
        return nullptr;
    }
    const PrintModule* module = entry(ShowMessage);
    loaded[file] = module;
    return module;
}
