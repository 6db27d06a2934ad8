// window_bench.cpp: what the player's actions cost the real window on Qt's offscreen platform:
// a keystroke in a cell (the game's change, the clash check, the redrawn cells and the undo
// step), undo and redo of the largest step, pasting a puzzle, a repaint of the window filling a
// screen (at Explain's second press on a chain too), and the memory that 10 000 undo steps
// hold.
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "commands.h"
#include "explain_fixtures.h"
#include "fake_desktop.h"
#include "game_keeper.h"
#include "game_support.h"
#include "grid_dialog.h"
#include "grid_text.h"

namespace {

struct Window {
    FixedClock clock{1766052000};
    FakeDesktop desktop;
    PlaySession session{clock, clock, desktop};
    const Game& game = session.GameNow();
    GridDialog window{session, desktop};

    QLineEdit* Cell(int cell) const { return qobject_cast<QLineEdit*>(window.Control(CTL_CELL_BASE + cell)); }
};

void PressDigit(QWidget* cell, int digit)
{
    const auto key = static_cast<Qt::Key>(Qt::Key_0 + digit);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::number(digit));
    QApplication::sendEvent(cell, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString::number(digit));
    QApplication::sendEvent(cell, &release);
}

void BM_TypeDigitIntoFullGrid(benchmark::State& state)
{
    Window w;
    w.session.Apply("Setup", [](Game& game) {
        TypeGrid(game, FIRST_SOLUTION);
        return game.Enter(40, 0);
    });
    QLineEdit* edit = w.Cell(40);
    bool clash = false;
    for (auto _ : state) {
        // Alternates between a digit that clashes with four cells and the right one.
        PressDigit(edit, clash ? 1 : FIRST_SOLUTION[40] - '0');
        clash = !clash;
    }
}
BENCHMARK(BM_TypeDigitIntoFullGrid)->Unit(benchmark::kMicrosecond);

// The same keystroke with the game kept after it, as the program keeps it: the bytes are
// made on the keystroke's path, and written on the keeper's thread.
void BM_TypeDigitWhileKept(benchmark::State& state)
{
    QTemporaryDir folder;
    GameKeeper keeper(folder.filePath(QStringLiteral("Cellwright")));
    keeper.Start();
    Window w;
    w.window.KeepWith(&keeper, false);
    w.session.Apply("Setup", [](Game& game) {
        TypeGrid(game, FIRST_SOLUTION);
        return game.Enter(40, 0);
    });
    QLineEdit* edit = w.Cell(40);
    bool clash = false;
    for (auto _ : state) {
        PressDigit(edit, clash ? 1 : FIRST_SOLUTION[40] - '0');
        clash = !clash;
    }
    keeper.Flush();
    w.window.KeepWith(nullptr, false);
}
BENCHMARK(BM_TypeDigitWhileKept)->Unit(benchmark::kMicrosecond);

// One kept-game write, from the bytes handed over to the file renamed into place, on the
// keeper's thread.
void BM_KeepGameWrite(benchmark::State& state)
{
    QTemporaryDir folder;
    GameKeeper keeper(folder.filePath(QStringLiteral("Cellwright")));
    keeper.Start();
    KeptGame game;
    for (int cell = 0; cell < CELL_COUNT; cell += 2)
        game.cells[static_cast<std::size_t>(cell)] = {static_cast<std::uint8_t>(cell % 9 + 1), Origin::Player,
                                                      0};
    game.progress.timed = true;
    for (auto _ : state) {
        ++game.progress.playedMs;
        keeper.Keep(game);
        keeper.Flush();
    }
}
BENCHMARK(BM_KeepGameWrite)->Unit(benchmark::kMillisecond);

// The program idle with a puzzle's clock shown and running: how often it wakes, counted as
// the timer events it gets in three seconds.
void BM_IdleWakeups(benchmark::State& state)
{
    struct Counter : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            timers += event->type() == QEvent::Timer ? 1 : 0;
            return false;
        }
        int timers = 0;
    };
    for (auto _ : state) {
        SystemClock calendar;
        SystemSteadyClock steady;
        FakeDesktop desktop;
        PlaySession session(calendar, steady, desktop);
        GridDialog window(session, desktop);
        window.show();
        window.RouteCommand(CMD_NEW_EASY);
        qobject_cast<QLineEdit*>(window.Control(CTL_CELL_BASE + 40))->setFocus();
        QApplication::processEvents();
        Counter counter;
        QApplication::instance()->installEventFilter(&counter);
        QEventLoop idle;
        QTimer::singleShot(3000, &idle, &QEventLoop::quit);
        idle.exec();
        QApplication::instance()->removeEventFilter(&counter);
        // The single shot that ends the wait is one of them.
        state.counters["wakeups_per_second"] = (counter.timers - 1) / 3.0;
    }
}
BENCHMARK(BM_IdleWakeups)->Iterations(1)->Unit(benchmark::kMillisecond);

// The largest step there is: SOLVE of an empty grid writes all 81 cells.
void BM_UndoRedoSolve(benchmark::State& state)
{
    Window w;
    w.window.RouteCommand(CTL_SOLVE);
    for (auto _ : state) {
        w.window.RouteCommand(CMD_UNDO);
        w.window.RouteCommand(CMD_REDO);
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_UndoRedoSolve)->Unit(benchmark::kMicrosecond);

// SOLVE of an empty grid in the shown window, until it is drawn: the search, the 81 cells
// placed, drawn and described, and the undo step. Reset between rounds is not timed.
void BM_SolveEmptyGrid(benchmark::State& state)
{
    Window w;
    w.window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        w.window.RouteCommand(CTL_SOLVE);
        QApplication::processEvents();
        state.PauseTiming();
        w.window.RouteCommand(CTL_RESET);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SolveEmptyGrid)->Unit(benchmark::kMicrosecond);

void BM_ToggleMark(benchmark::State& state)
{
    Window w;
    w.window.RouteCommand(CMD_NEW_EASY);
    int empty = 0;
    while (w.game.Digit(empty) != 0)
        ++empty;
    QLineEdit* edit = w.Cell(empty);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::ControlModifier, QStringLiteral("5"));
        QApplication::sendEvent(edit, &press);
    }
}
BENCHMARK(BM_ToggleMark)->Unit(benchmark::kMicrosecond);

// Ctrl+V in a cell of the shown window with a whole puzzle on the clipboard, until the window
// has drawn it: the text read once, the clue check
// and solution count, the new game, its undo step and the repaint. The puzzles alternate, a
// .sdk grid and a 17-clue line whose solutions take the counter longest, so every paste
// changes every cell.
void BM_PastePuzzle(benchmark::State& state)
{
    Window w;
    w.window.show();
    QApplication::processEvents();
    const QString puzzles[] = {
        QStringLiteral("#C a friend's\r\n53..7....\r\n6..195...\r\n.98....6.\r\n8...6...3\r\n4..8.3..1\r\n"
                       "7...2...6\r\n.6....28.\r\n...419..5\r\n....8..79\r\n"),
        QStringLiteral(".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6..."),
    };
    QLineEdit* edit = w.Cell(40);
    edit->setFocus();
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QGuiApplication::clipboard()->setText(puzzles[next]);
        next = 1 - next;
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(edit, &press);
        QApplication::processEvents();
    }
    if (w.game.Cell(0).origin != Origin::Clue && w.game.Cell(7).origin != Origin::Clue)
        state.SkipWithError("nothing was pasted");
}
BENCHMARK(BM_PastePuzzle)->Unit(benchmark::kMillisecond);

// Fill In Pencil Marks through the window on a puzzle, every cell's marks changing.
void BM_FillInPencilMarks(benchmark::State& state)
{
    Window w;
    w.window.RouteCommand(CMD_NEW_EASY);
    for (auto _ : state) {
        w.window.RouteCommand(CMD_FILL_MARKS);
        state.PauseTiming();
        w.window.RouteCommand(CMD_CLEAR_MARKS);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillInPencilMarks)->Unit(benchmark::kMicrosecond);

// A full repaint of the window filling a 1920x1080 screen, with marks in every empty cell
// and the focused digit highlighted.
void BM_RepaintFullScreenSize(benchmark::State& state)
{
    Window w;
    w.window.show();
    w.window.resize(1920, 1080);
    w.window.RouteCommand(CMD_NEW_MEDIUM);
    w.window.RouteCommand(CMD_FILL_MARKS);
    int clue = 0;
    while (w.game.Cell(clue).origin != Origin::Clue)
        ++clue;
    w.Cell(clue)->setFocus();
    QApplication::processEvents();
    for (auto _ : state)
        w.window.repaint();
    state.counters["width"] = w.window.width();
    state.counters["height"] = w.window.height();
}
BENCHMARK(BM_RepaintFullScreenSize)->Unit(benchmark::kMillisecond);

// The same repaint at Explain's second press on an X-Chain: the highlighted cells with their
// rings and strokes, and the chain's links drawn over the grid.
void BM_RepaintExplainedChain(benchmark::State& state)
{
    Window w;
    w.window.show();
    w.window.resize(1920, 1080);
    w.session.Apply("Setup", [](Game& game) {
        game.StartPuzzle(ShownFromText(X_CHAIN.grid));
        const std::array<DigitSet, CELL_COUNT> marks = FixtureMarks(X_CHAIN);
        for (int cell = 0; cell < CELL_COUNT; ++cell)
            game.SetMarks(cell, marks[static_cast<std::size_t>(cell)]);
        return true;
    });
    w.window.RouteCommand(CMD_EXPLAIN);
    w.window.RouteCommand(CMD_EXPLAIN);
    QApplication::processEvents();
    if (w.session.Explain().explanation.links.empty())
        state.SkipWithError("no chain shown");
    for (auto _ : state)
        w.window.repaint();
    state.counters["links"] = static_cast<double>(w.session.Explain().explanation.links.size());
}
BENCHMARK(BM_RepaintExplainedChain)->Unit(benchmark::kMillisecond);

// The heap that 10 000 steps of typing keep on the undo stack, and 10 000 steps of SOLVE
// and Reset, the largest there are.
void BM_UndoStackMemory(benchmark::State& state)
{
    const bool largest = state.range(0) == 1;
    for (auto _ : state) {
        Window w;
        const std::size_t before = mallinfo2().uordblks;
        for (int step = 0; step < 10000; ++step) {
            if (largest) {
                w.window.RouteCommand(step % 2 == 0 ? CTL_SOLVE : CTL_RESET);
            } else {
                PressDigit(w.Cell(step % CELL_COUNT), (step / CELL_COUNT + step) % 9 + 1);
            }
        }
        const std::size_t after = mallinfo2().uordblks;
        state.counters["steps"] = w.window.UndoStack().count();
        state.counters["MB"] = static_cast<double>(after - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_UndoStackMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
