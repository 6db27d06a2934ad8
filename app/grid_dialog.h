// grid_dialog.h: the program's one window: 81 cells, three buttons, status line and menu.
#pragma once

#include <QMainWindow>
#include <map>
#include <string>

#include "desktop.h"
#include "dialog.h"
#include "grid.h"
#include "random.h"
#include "savegame_commands.h"

class QAction;
class QCloseEvent;

// The handlers' view of the window is the Dialog interface: every cell, button and the
// status line keep the identifier of the template they were built from.
class GridDialog final : public QMainWindow, public Dialog {
    Q_OBJECT

public:
    GridDialog(CellGrid& grid, FileDialogState& files, Desktop& desktop, const Clock& clock,
               QWidget* parent = nullptr);

    std::string ItemText(int id, int capacity) const override;
    void SetItemText(int id, std::string_view text) override;
    void UpdateNow() override;

    // Calls the handler of a menu or button command; other identifiers are ignored.
    void RouteCommand(int command);

    // The control with this identifier, or null.
    QWidget* Control(int id) const;
    // The menu action that gives this command, or null.
    QAction* MenuAction(int command) const;

signals:
    // The user asked to end the program (File > Exit, or closing the window).
    void quitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();

    CellGrid& grid_;
    FileDialogState& files_;
    Desktop& desktop_;
    const Clock& clock_;
    std::map<int, QWidget*> controls_;
    std::map<int, QAction*> actions_;
};

// Asks the window manager to offer a shown window neither maximizing nor full screen.
void AskForFixedFrame(QWidget& window);

// Ends the application's event loop with exit code 0 when the window asks to quit.
void EndLoopOnQuit(GridDialog& window);

// Opens the About box, modal and owned by owner, and returns how it was closed: IDOK or
// IDCANCEL.
int RunAboutBox(QWidget* owner);
