// main.cpp: starts Cellwright: one window, one event loop, exit code 0.
#include <QApplication>

#include "controls.h"
#include "grid_dialog.h"
#include "qt_desktop.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cellwright"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.cellwright"));
    QApplication::setWindowIcon(ProgramIcon());

    // The game lives in the window's cells; these records serve its commands while it runs.
    CellGrid grid;
    FileDialogState files;
    SystemClock clock;
    QtDesktop desktop;
    GridDialog window(grid, files, desktop, clock);
    desktop.SetOwner(&window);
    EndLoopOnQuit(window);
    window.show();
    return QApplication::exec();
}
