// grid_dialog.h: the program's one window: 81 cells, three buttons, status line and menu,
// drawing one play session.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "command_table.h"
#include "desktop.h"
#include "resource.h"
#include "session.h"

struct PrintModule;

class QAction;
class QCloseEvent;
class QThread;
class CellEdit;
class DigitPicker;
class GameKeeper;
class LinkOverlay;
class TemplatePanel;
struct CellView;

// The window draws the session and hands it every key, click and menu command; every step
// the session returns that changed the game goes on the undo stack. What the window keeps
// is its own: widgets, focus, zoom and full screen, the undo stack. Cells, buttons and the
// status line keep the identifier of the template they were built from.
class GridDialog final : public QMainWindow, public SessionObserver, public WindowCommands {
    Q_OBJECT

public:
    GridDialog(PlaySession& session, Desktop& desktop, QWidget* parent = nullptr);
    ~GridDialog() override;

    // Runs a menu or button command; other identifiers are ignored.
    void RouteCommand(int command);
    // Opens a file as Load Game opens the one chosen (the file the program is started with);
    // only a file that cannot be opened shows a message.
    void OpenFile(const QString& path);

    // The control with this identifier, or null.
    QWidget* Control(int id) const;
    // The menu action that gives this command, or null.
    QAction* MenuAction(int command) const;
    const QUndoStack& UndoStack() const { return undo_; }
    // The digit picker that a right click on a cell opens.
    DigitPicker* Picker() const { return picker_; }

    // Whether closing now would lose moves made since the last New Puzzle, Load or Save.
    bool HasUnsavedMoves() const { return session_.HasUnsavedMoves(); }

    // Keeps the game with keeper after every step from now on, and when the window closes;
    // with the game kept, closing asks nothing. keptAlready: what is shown now is what the
    // keeper has (a kept game resumed), so closing writes it again with its time.
    void KeepWith(GameKeeper* keeper, bool keptAlready);
    // Whether the clock shows; View > Show Clock switches it.
    bool ClockShown() const { return clockShown_; }
    // Whether a window now full screen was maximized before it.
    bool WasMaximized() const { return maximizedBeforeFullScreen_; }
    void ShowClock(bool shown);

    // SessionObserver
    void CellsChanged(const CellSet& cells) override;
    void StatusChanged() override;
    void ExplainChanged() override;
    void PencilModeChanged() override;
    void PauseChanged() override;
    void RecordChanged() override;

    // WindowCommands
    void Quit() override;
    void Undo() override;
    void Redo() override;
    void Zoom(int steps) override;
    void ToggleFullScreen() override;
    void ShowAbout() override;
    void Donate() override;
    void ToggleClock() override;
    void ShowStatistics() override;
    void Print(bool preview) override;
    void PrintPuzzles() override;
    std::string ClipboardText(std::size_t maxChars) override;
    void SetClipboardText(const std::string& text) override;
    void RunAside(const std::string& waiting, std::function<std::string()> work,
                  std::function<void(const std::string&)> done) override;

signals:
    // The user asked to end the program (File > Exit, or closing the window).
    void quitRequested();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The print module, loaded the first time it is needed; nullptr, said in a box, when it
    // cannot be.
    const PrintModule* Printing();
    // Puts a step that changed the game on the undo stack.
    void Record(SessionStep step);
    void EnterDigit(int cell, int digit);
    void FocusCell(int cell, bool focused);
    // What a cell draws now, its tint from the focused cell among them.
    CellView ViewOf(int cell) const;
    void UpdateHighlights();
    // The overlay draws the links of the step shown, if any, while the grid is in view.
    void UpdateLinks();
    void MoveFocus(int cell, int rows, int columns);
    CellEdit* EditOf(int cell) const;
    // Shows the cell as the game holds it; restyle gives it its font and colours again.
    void ShowCell(int cell, bool restyle = false);
    void UpdateUndoActions();
    // Gives each of these cells its accessible description again.
    void Describe(const CellSet& cells);
    // "Please wait" in the status line, painted at once, before a long command's work.
    void ShowWaiting();
    // The clock shows the time played, and is woken again at the next whole second while it runs.
    void UpdateClock();
    // The session is told whether the puzzle is in view.
    void TellInView();
    // The game, after a step changed it, is handed to the keeper.
    void KeepGame();
    // The digit pad and the picker: they type into a cell as its keys do.
    void ConnectPadAndPicker();
    void EnterFromPad(int digit);
    void OpenPicker(int cell);
    // The pad's Pencil Mode toggle and the picker show the mode and the cell as they are.
    void UpdatePadAndPicker();

    PlaySession& session_;
    Desktop& desktop_;
    TemplatePanel* panel_ = nullptr;
    QUndoStack undo_;
    std::map<int, QWidget*> controls_;
    std::map<int, QAction*> actions_;
    int focusedCell_ = -1; // the cell with the keyboard focus, if any
    int keyboardCell_ = 0; // the cell that had the keyboard last, which the pad types into
    DigitPicker* picker_ = nullptr;
    LinkOverlay* links_ = nullptr; // a chain's links over the cells, at Explain's second press
    int cellBeforePause_ = -1;
    // Whether a dialog of the program's holds the window: the time spent in it is not play.
    bool blockedByDialog_ = false;
    bool maximizedBeforeFullScreen_ = false;
    bool clockShown_ = true;
    QTimer clockTick_;
    GameKeeper* keeper_ = nullptr;
    bool keepAtClose_ = false;    // a step since keeping began, or a kept game shown
    std::vector<QThread*> aside_; // RunAside's work still running or not yet answered
};

// Ends the application's event loop with exit code 0 when the window asks to quit.
void EndLoopOnQuit(GridDialog& window);

// Opens the About box, modal and owned by owner, and returns how it was closed: IDOK or
// IDCANCEL.
int RunAboutBox(QWidget* owner);
