// grid_dialog.h: the program's one window: 81 cells, three buttons, status line and menu.
#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <string>

#include "cell_looks.h"
#include "clashes.h"
#include "desktop.h"
#include "dialog.h"
#include "grid.h"
#include "random.h"
#include "savegame_commands.h"

class QAction;
class QCloseEvent;
class QKeyEvent;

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

    // How the cell at this row-major index shows its digit, and whether it is marked as
    // clashing.
    CellLook Look(int cell) const { return looks_[static_cast<std::size_t>(cell)]; }
    bool IsMarkedClashing(int cell) const { return clashing_.test(static_cast<std::size_t>(cell)); }

signals:
    // The user asked to end the program (File > Exit, or closing the window).
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void RunCommand(int command);
    // Arrow keys between cells; true when the key was used.
    bool MoveBetweenCells(int cell, const QKeyEvent& key);
    // Marks every cell whose digit repeats in a row, column or box, and clears other marks.
    void UpdateClashMarks();
    void ShowLook(int cell);

    CellGrid& grid_;
    FileDialogState& files_;
    Desktop& desktop_;
    const Clock& clock_;
    std::map<int, QWidget*> controls_;
    std::map<int, QAction*> actions_;
    std::array<CellLook, CELL_COUNT> looks_{};
    CellSet clashing_;
    int runningCommand_ = 0; // the command whose handler is writing to the window, if any
};

// Asks the window manager to offer a shown window neither maximizing nor full screen.
void AskForFixedFrame(QWidget& window);

// Ends the application's event loop with exit code 0 when the window asks to quit.
void EndLoopOnQuit(GridDialog& window);

// Opens the About box, modal and owned by owner, and returns how it was closed: IDOK or
// IDCANCEL.
int RunAboutBox(QWidget* owner);
