// grid_dialog.cpp: the grid window: built from its template and the command table, drawing
// the session, and handing it every key and command.
#include "grid_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QThread>
#include <QUndoCommand>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "about_box.h"
#include "cell_description.h"
#include "cell_edit.h"
#include "cell_looks.h"
#include "commands.h"
#include "controls.h"
#include "digit_picker.h"
#include "donate.h"
#include "game_keeper.h"
#include "link_overlay.h"
#include "menus.h"
#include "print_loader.h"
#include "print_texts.h"
#include "settings.h"
#include "statistics_dialog.h"
#include "window_size.h"

namespace {

// One step on the undo stack: what a step of the session changed, put back or done again.
class GameStep final : public QUndoCommand {
public:
    GameStep(PlaySession& session, SessionStep step)
        : QUndoCommand(QCoreApplication::translate("Undo", step.name.c_str())), session_(session),
          step_(std::move(step))
    {
    }

    void undo() override { session_.Exchange(step_); }
    void redo() override
    {
        // The change has already been made when the step is pushed.
        if (!pushed_)
            session_.Exchange(step_);
        pushed_ = false;
    }

private:
    PlaySession& session_;
    SessionStep step_;
    bool pushed_ = true;
};

} // namespace

void EndLoopOnQuit(GridDialog& window)
{
    QObject::connect(&window, &GridDialog::quitRequested, qApp, [] { QCoreApplication::exit(0); });
}

int RunAboutBox(QWidget* owner)
{
    AboutBox box(owner);
    return box.exec();
}

GridDialog::GridDialog(PlaySession& session, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), session_(session), desktop_(desktop)
{
    const DialogTemplate& dialog = GridTemplate();
    setWindowTitle(QCoreApplication::translate(dialog.context, dialog.caption));
    setWindowIcon(ProgramIcon());
    setFont(DialogFont());
    const DialogUnits units = MeasureDialogUnits(font());

    panel_ = new TemplatePanel(this, dialog, units);
    const std::vector<QWidget*>& widgets = panel_->Controls();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const int id = dialog.controls[i].id;
        if (id == CTL_NONE)
            continue;
        controls_[id] = widgets[i];
        // A button gives the command of its own identifier.
        if (auto* button = qobject_cast<QAbstractButton*>(widgets[i]))
            connect(button, &QAbstractButton::clicked, this, [this, id] { RouteCommand(id); });
    }
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        CellEdit* edit = EditOf(cell);
        connect(edit, &CellEdit::digitEntered, this, &GridDialog::EnterDigit);
        connect(edit, &CellEdit::moveRequested, this, &GridDialog::MoveFocus);
        connect(edit, &CellEdit::pasteRequested, this,
                [this](int at) { Record(session_.PasteIntoCell(at)); });
        connect(edit, &CellEdit::markToggled, this,
                [this](int at, int digit) { Record(session_.ToggleMark(at, digit)); });
        connect(edit, &CellEdit::focusChanged, this, &GridDialog::FocusCell);
    }
    // After the 81 cells, the buttons in the order they stand, top to bottom.
    const int buttonOrder[] = {CTL_HINT, CTL_PAUSE,     PadId(1),        PadId(2),  PadId(3),
                               PadId(4), PadId(5),      PadId(6),        PadId(7),  PadId(8),
                               PadId(9), CTL_PAD_ERASE, CTL_PENCIL_MODE, CTL_SOLVE, CTL_RESET};
    QWidget* before = controls_[CellId(8, 8)];
    for (const int id : buttonOrder)
        setTabOrder(std::exchange(before, controls_[id]), controls_[id]);
    ConnectPadAndPicker();
    // Over the cells and under the cover of a paused puzzle; it follows the last cell, which
    // moves and grows last when the panel lays out its controls.
    links_ = new LinkOverlay(panel_, [this](int cell) { return EditOf(cell); });
    links_->stackUnder(Control(CTL_COVER));
    EditOf(CELL_COUNT - 1)->installEventFilter(this);
    setCentralWidget(panel_);

    actions_ = BuildMenus(*menuBar(), [this](int command) { RouteCommand(command); });
    connect(&undo_, &QUndoStack::indexChanged, this, &GridDialog::UpdateUndoActions);
    UpdateUndoActions();

    // Any key or click on the cover of a paused puzzle goes on with it.
    Control(CTL_COVER)->installEventFilter(this);
    clockTick_.setSingleShot(true);
    connect(&clockTick_, &QTimer::timeout, this, &GridDialog::UpdateClock);

    session_.SetObserver(this);
    session_.SetWindow(this);
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        ShowCell(cell, true);
    Describe(CellSet().set());
    StatusChanged();
    PencilModeChanged();
    PauseChanged();
    ShowClock(true);
    controls_[CellId(0, 0)]->setFocus();
}

GridDialog::~GridDialog()
{
    // Work aside holds only its own copies; it is let finish, and its answer is dropped.
    for (QThread* thread : aside_) {
        thread->wait();
        delete thread;
    }
    // The session outlives the window; the cells and the undo stack, which go after this and
    // still signal as they go, must no longer reach it.
    session_.SetObserver(nullptr);
    session_.SetWindow(nullptr);
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        disconnect(EditOf(cell), nullptr, this, nullptr);
    disconnect(picker_, nullptr, this, nullptr);
    EditOf(CELL_COUNT - 1)->removeEventFilter(this);
    disconnect(&undo_, nullptr, this, nullptr);
}

void GridDialog::UpdateUndoActions()
{
    // "&Undo SOLVE": the step's name, already in the player's language, in the item's text.
    if (QAction* undo = MenuAction(CMD_UNDO)) {
        const QString step = undo_.undoText();
        undo->setText(step.isEmpty() ? QCoreApplication::translate("Menu", "&Undo")
                                     : QCoreApplication::translate("Menu", "&Undo %1").arg(step));
        undo->setEnabled(undo_.canUndo());
    }
    if (QAction* redo = MenuAction(CMD_REDO)) {
        const QString step = undo_.redoText();
        redo->setText(step.isEmpty() ? QCoreApplication::translate("Menu", "&Redo")
                                     : QCoreApplication::translate("Menu", "&Redo %1").arg(step));
        redo->setEnabled(undo_.canRedo());
    }
}

void GridDialog::RouteCommand(int command)
{
    const Command* row = FindCommand(command);
    if (row == nullptr)
        return;
    if (row->paintsPleaseWait)
        ShowWaiting();
    Record(session_.Run(command));
    // The status may end as it was before "Please wait" took its place.
    if (row->paintsPleaseWait)
        StatusChanged();
}

void GridDialog::Record(SessionStep step)
{
    if (!step.Empty())
        undo_.push(new GameStep(session_, std::move(step)));
}

void GridDialog::KeepWith(GameKeeper* keeper, bool keptAlready)
{
    keeper_ = keeper;
    keepAtClose_ = keptAlready;
}

void GridDialog::KeepGame()
{
    if (keeper_ == nullptr)
        return;
    keepAtClose_ = true;
    if (session_.WorthKeeping())
        keeper_->Keep(session_.ToKeep());
    else
        keeper_->Remove();
}

void GridDialog::EnterDigit(int cell, int digit)
{
    const bool marking = digit != 0 && session_.PencilMode();
    SessionStep step = session_.Type(cell, digit);
    if (step.Empty() && !marking && session_.GameNow().Cell(cell).origin == Origin::Clue)
        QApplication::beep(); // a clue cannot be changed
    Record(std::move(step));
}

void GridDialog::OpenFile(const QString& path) { Record(session_.OpenFile(path.toUtf8().toStdString())); }

void GridDialog::ShowWaiting()
{
    if (auto* status = qobject_cast<StatusLine*>(Control(CTL_STATUS)))
        status->SetStatus(QCoreApplication::translate("Status", PLEASE_WAIT_MESSAGE));
    // Painted at once: the work that follows keeps the event loop busy.
    if (isVisible())
        repaint();
}

QWidget* GridDialog::Control(int id) const
{
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

QAction* GridDialog::MenuAction(int command) const
{
    const auto found = actions_.find(command);
    return found == actions_.end() ? nullptr : found->second;
}

CellEdit* GridDialog::EditOf(int cell) const
{
    return qobject_cast<CellEdit*>(Control(CTL_CELL_BASE + cell));
}

void GridDialog::ShowCell(int cell, bool restyle)
{
    CellEdit* edit = EditOf(cell);
    const CellState& state = session_.GameNow().Cell(cell);
    edit->Show(state.digit == 0 ? QString() : QString(QChar(u'0' + state.digit)));
    // A clue stays as the puzzle gave it; a screen reader hears it as read-only.
    edit->setReadOnly(state.origin == Origin::Clue);
    edit->SetView(ViewOf(cell));
    if (restyle)
        edit->update();
}

CellView GridDialog::ViewOf(int cell) const
{
    const Game& game = session_.GameNow();
    const CellState& state = game.Cell(cell);
    CellView view{state.origin, game.Clashes().test(static_cast<std::size_t>(cell)), state.marks};
    const ExplainState& explain = session_.Explain();
    if (explain.presses == 2)
        for (const HighlightedCell& highlighted : explain.explanation.highlights) {
            if (highlighted.cell != cell)
                continue;
            view.explained = true;
            view.role = highlighted.role;
            view.group = highlighted.group;
            view.key = highlighted.key;
            view.struck = highlighted.struck;
            // The step's candidates stand in for marks the cell lacks, for as long as they are
            // shown; the game's marks stay as they are.
            if (state.digit == 0 && state.marks == 0)
                view.marks = highlighted.candidates;
            for (const ChainLink& link : explain.explanation.links)
                for (const ChainNode* node : {&link.from, &link.to})
                    view.chain |=
                        std::find(node->cells, node->cells + node->size, cell) != node->cells + node->size;
        }
    view.pencilMode = session_.PencilMode();
    view.picking = picker_->IsOpen() && picker_->Cell() == cell;
    if (focusedCell_ >= 0 && cell != focusedCell_) {
        const int digit = game.Digit(focusedCell_);
        if (digit != 0 && state.digit == digit)
            view.tint = CellTint::SameDigit;
        else if (SeeEachOther(cell, focusedCell_))
            view.tint = CellTint::Peer;
        view.standOutMark = digit;
    }
    return view;
}

void GridDialog::UpdateHighlights()
{
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EditOf(cell)->SetView(ViewOf(cell));
}

void GridDialog::FocusCell(int cell, bool focused)
{
    // The cell that gave the keyboard to the digit picker keeps its highlights.
    if (focused)
        focusedCell_ = keyboardCell_ = cell;
    else if (focusedCell_ == cell && !(picker_->IsOpen() && picker_->Cell() == cell))
        focusedCell_ = -1;
    UpdateHighlights();
}

void GridDialog::Describe(const CellSet& cells)
{
    const ExplainState& explain = session_.Explain();
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (!cells.test(static_cast<std::size_t>(cell)))
            continue;
        std::string why;
        if (explain.presses == 2)
            for (const HighlightedCell& highlighted : explain.explanation.highlights)
                if (highlighted.cell == cell)
                    why = highlighted.why;
        const QString description = CellDescription(session_.GameNow(), cell, why);
        if (EditOf(cell)->accessibleDescription() != description)
            EditOf(cell)->setAccessibleDescription(description);
    }
}

void GridDialog::CellsChanged(const CellSet& cells)
{
    // A clashing cell's description names its partners, so a change among its peers can
    // change its words too.
    const CellSet& clashes = session_.GameNow().Clashes();
    CellSet described = cells;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (!cells.test(static_cast<std::size_t>(cell)))
            continue;
        ShowCell(cell);
        for (const std::uint8_t peer : UNITS.peers[cell])
            if (clashes.test(peer))
                described.set(peer);
    }
    Describe(described);
    // The focused cell's digit may have changed, or a digit like it come or gone.
    if (focusedCell_ >= 0)
        UpdateHighlights();
    UpdatePadAndPicker();
    UpdateClock();
    KeepGame();
}

void GridDialog::StatusChanged()
{
    if (auto* status = qobject_cast<StatusLine*>(Control(CTL_STATUS)))
        status->SetStatus(QString::fromStdString(session_.GameNow().Status()));
}

void GridDialog::ExplainChanged()
{
    UpdateHighlights();
    UpdateLinks();
    Describe(CellSet().set());
}

void GridDialog::UpdateLinks()
{
    const ExplainState& explain = session_.Explain();
    if (explain.presses == 2 && !session_.Paused())
        links_->SetLinks(explain.explanation.links, explain.explanation.ends);
    else
        links_->SetLinks({}, {});
}

void GridDialog::PencilModeChanged()
{
    if (QAction* pencil = MenuAction(CMD_PENCIL_MODE))
        pencil->setChecked(session_.PencilMode());
    UpdateHighlights();
    UpdatePadAndPicker();
    KeepGame();
}

void GridDialog::PauseChanged()
{
    const bool paused = session_.Paused();
    QWidget* cover = Control(CTL_COVER);
    if (paused && focusedCell_ >= 0)
        cellBeforePause_ = focusedCell_;
    // Covered, the cells are neither seen nor read out.
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EditOf(cell)->setVisible(!paused);
    cover->setVisible(paused);
    UpdateLinks();
    if (paused) {
        cover->raise();
        cover->setFocus(Qt::OtherFocusReason);
    } else if (cellBeforePause_ >= 0) {
        EditOf(cellBeforePause_)->setFocus(Qt::OtherFocusReason);
        cellBeforePause_ = -1;
    }
    // The moves and help that change the grid wait while it is covered, and so does Pencil
    // Mode, which only changes what the next move does.
    for (const Command& row : CommandTable())
        if ((row.undoName != nullptr && !row.startsNewGame) || row.id == CMD_PENCIL_MODE) {
            if (QAction* action = MenuAction(row.id))
                action->setEnabled(!paused);
            if (QWidget* button = Control(row.id))
                button->setEnabled(!paused);
        }
    auto* pause = qobject_cast<QAbstractButton*>(Control(CTL_PAUSE));
    pause->setText(paused ? QCoreApplication::translate("Window", "Resume")
                          : QCoreApplication::translate("Window", "Pause"));
    pause->setAccessibleName(pause->text());
    FitTextToControl(pause);
    if (QAction* item = MenuAction(CMD_PAUSE))
        item->setChecked(paused);
    UpdatePadAndPicker();
    UpdateClock();
    KeepGame();
}

void GridDialog::RecordChanged()
{
    if (keeper_ != nullptr && session_.Record() != nullptr)
        keeper_->KeepRecord(*session_.Record());
}

void GridDialog::ShowClock(bool shown)
{
    clockShown_ = shown;
    Control(CTL_CLOCK)->setVisible(shown);
    if (QAction* item = MenuAction(CMD_SHOW_CLOCK))
        item->setChecked(shown);
    UpdateClock();
}

void GridDialog::ToggleClock() { ShowClock(!clockShown_); }

void GridDialog::ShowStatistics()
{
    StatisticsDialog dialog(session_, desktop_, this);
    dialog.exec();
}

void GridDialog::Print(bool preview)
{
    // The grade the puzzle was made for heads the page, where it was made for one.
    const Game& game = session_.GameNow();
    const QString title = game.PuzzleGrade() != 0
                              ? QCoreApplication::translate("Grades", KindName(game.PuzzleGrade()))
                              : QString();
    if (const PrintModule* printing = Printing())
        printing->printGame(this, game.Cells(), title, preview);
}

void GridDialog::PrintPuzzles()
{
    if (const PrintModule* printing = Printing())
        printing->printPuzzles(this, session_.Calendar());
}

const PrintModule* GridDialog::Printing()
{
    QString problem;
    const PrintModule* printing = LoadPrintModule(problem);
    if (printing == nullptr)
        desktop_.ShowMessage(QCoreApplication::translate("Print", PRINT_CAPTION).toStdString(),
                             problem.toStdString());
    return printing;
}

void GridDialog::UpdateClock()
{
    const Game& game = session_.GameNow();
    const std::int64_t played = game.PlayedMilliseconds();
    qobject_cast<ClockView*>(Control(CTL_CLOCK))
        ->SetTime(QString::fromStdString(ClockText(played / 1000)),
                  QString::fromStdString(ClockSpokenText(played / 1000)));
    if (auto* pause = Control(CTL_PAUSE))
        pause->setEnabled(session_.Paused() || session_.CanPause());
    // Woken once at the next whole second, and only while there is a running clock to show.
    if (game.ClockRunning() && clockShown_ && isVisible() && !isMinimized())
        clockTick_.start(static_cast<int>(1000 - played % 1000));
    else
        clockTick_.stop();
}

void GridDialog::TellInView()
{
    session_.SetInView(isVisible() && !isMinimized() && !blockedByDialog_, isVisible() && isMinimized());
    UpdateClock();
}

void GridDialog::Quit() { close(); }

void GridDialog::Undo() { undo_.undo(); }

void GridDialog::Redo() { undo_.redo(); }

void GridDialog::Zoom(int steps) { StepZoom(*this, *panel_, steps); }

void GridDialog::ToggleFullScreen() { ::ToggleFullScreen(*this, maximizedBeforeFullScreen_); }

void GridDialog::ShowAbout() { RunAboutBox(this); }

void GridDialog::Donate() { OnDonate(desktop_, DONATION_PAGE, DONATION_SITE); }

std::string GridDialog::ClipboardText(std::size_t maxChars)
{
    const QString text = QGuiApplication::clipboard()->text();
    return text.left(static_cast<qsizetype>(maxChars)).toUtf8().toStdString();
}

void GridDialog::SetClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void GridDialog::RunAside(const std::string& waiting, std::function<std::string()> work,
                          std::function<void(const std::string&)> done)
{
    if (auto* status = qobject_cast<StatusLine*>(Control(CTL_STATUS)))
        status->SetStatus(QString::fromStdString(waiting));
    auto result = std::make_shared<std::string>();
    QThread* thread = QThread::create([work = std::move(work), result] { *result = work(); });
    aside_.push_back(thread);
    // finished reaches the window's thread once the work is done; the thread object goes with
    // the answer.
    connect(thread, &QThread::finished, this, [this, thread, result, done = std::move(done)] {
        std::erase(aside_, thread);
        thread->wait(); // finished comes just before the thread ends
        thread->deleteLater();
        done(*result);
        // What the game says now, whether done said something or not.
        StatusChanged();
    });
    thread->start();
}

void GridDialog::MoveFocus(int cell, int rows, int columns)
{
    const int row = RowOf(cell) + rows;
    const int column = ColumnOf(cell) + columns;
    // At the edge of the grid the key is used up, and the focus stays.
    if (row < 0 || row >= GRID_SIZE || column < 0 || column >= GRID_SIZE)
        return;
    CellEdit* target = EditOf(CellAt(row, column));
    target->setFocus(Qt::OtherFocusReason);
    target->selectAll();
}

void GridDialog::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    TellInView();
    UpdateClock();
}

void GridDialog::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    TellInView();
}

bool GridDialog::event(QEvent* event)
{
    // A modal dialog (a file to choose, the statistics, a question) holds the clock while it
    // is open, as a window out of view does.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        blockedByDialog_ = event->type() == QEvent::WindowBlocked;
        TellInView();
    }
    return QMainWindow::event(event);
}

bool GridDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditOf(CELL_COUNT - 1) &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        links_->FitToCells();
    if (watched == Control(CTL_COVER) && session_.Paused()) {
        const bool key =
            event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty();
        if (key || event->type() == QEvent::MouseButtonPress) {
            RouteCommand(CMD_PAUSE);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void GridDialog::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && isVisible()) {
        for (int cell = 0; cell < CELL_COUNT; ++cell)
            ShowCell(cell, true);
        links_->update();
    }
    if (event->type() == QEvent::WindowStateChange) {
        if (QAction* fullScreen = MenuAction(CMD_FULL_SCREEN))
            fullScreen->setChecked(isFullScreen());
        TellInView();
        UpdateClock();
    }
}

void GridDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves full screen; a cell or button passes on keys it has no use for.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isFullScreen()) {
        ToggleFullScreen();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void GridDialog::closeEvent(QCloseEvent* event)
{
    // A game that is kept loses nothing by closing; only one that cannot be kept is asked about.
    if (!session_.MayClose(keeper_ != nullptr && keeper_->Keeps())) {
        event->ignore();
        return;
    }
    if (keeper_ != nullptr) {
        // The clock's last seconds too, written before the program ends.
        if (keepAtClose_)
            KeepGame();
        keeper_->Flush();
    }
    event->accept();
    emit quitRequested();
}

// The digit pad and the digit picker.

void GridDialog::ConnectPadAndPicker()
{
    for (int digit = 0; digit <= 9; ++digit)
        connect(qobject_cast<QAbstractButton*>(controls_[PadId(digit)]), &QAbstractButton::clicked, this,
                [this, digit] { EnterFromPad(digit); });
    picker_ = new DigitPicker(this);
    connect(picker_, &DigitPicker::digitChosen, this, &GridDialog::EnterDigit);
    connect(picker_, &DigitPicker::pencilModeClicked, this, [this] { RouteCommand(CMD_PENCIL_MODE); });
    connect(picker_, &DigitPicker::closed, this, [this] {
        // The cell it was open for keeps its highlights only while it has the keyboard.
        if (focusedCell_ == picker_->Cell() && !EditOf(focusedCell_)->hasFocus())
            focusedCell_ = -1;
        UpdateHighlights();
    });
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        connect(EditOf(cell), &CellEdit::pickerRequested, this, &GridDialog::OpenPicker);
}

void GridDialog::EnterFromPad(int digit) { EnterDigit(keyboardCell_, digit); }

void GridDialog::OpenPicker(int cell)
{
    // A clue cannot be changed, nor given marks.
    if (session_.GameNow().Cell(cell).origin == Origin::Clue) {
        QApplication::beep();
        return;
    }
    picker_->Open(cell, EditOf(cell), session_.GameNow().Digit(cell));
    UpdatePadAndPicker();
    UpdateHighlights();
}

void GridDialog::UpdatePadAndPicker()
{
    qobject_cast<QAbstractButton*>(Control(CTL_PENCIL_MODE))->setChecked(session_.PencilMode());
    // The pad waits with the moves while the puzzle is paused.
    for (int digit = 0; digit <= 9; ++digit)
        Control(PadId(digit))->setEnabled(!session_.Paused());
    Control(CTL_PENCIL_MODE)->setEnabled(!session_.Paused());
    if (!picker_->IsOpen())
        return;
    const CellState& state = session_.GameNow().Cell(picker_->Cell());
    if (state.origin == Origin::Clue)
        picker_->Close();
    else
        picker_->ShowCell(session_.PencilMode(), state.marks, state.digit);
}
