// game_support.h: a clock that tests set, and games written and read as 81 characters.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clock.h"
#include "game.h"
#include "session.h"

// Both clocks at once, set by the test: the calendar's second, and the steady clock at the
// same second (plus milliseconds, for the clock's finer steps).
class FixedClock : public Clock, public SteadyClock {
public:
    explicit FixedClock(std::int64_t fixed) : seconds(fixed) {}
    std::int64_t Seconds() const override { return seconds; }
    std::int64_t Milliseconds() const override { return seconds * 1000 + milliseconds; }
    std::int64_t seconds;
    std::int64_t milliseconds = 0;
};

// The digits the game shows as 81 characters, '.' for an empty cell.
inline std::string Shown(const Game& game)
{
    std::string shown;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        shown += game.Digit(cell) == 0 ? '.' : static_cast<char>('0' + game.Digit(cell));
    return shown;
}

// Each cell's origin as a letter: '.' empty, 'c' clue, 'p' the player's, 'h' SOLVE or HINT's.
inline std::string Origins(const Game& game)
{
    std::string origins;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        switch (game.Cell(cell).origin) {
        case Origin::Empty:
            origins += '.';
            break;
        case Origin::Clue:
            origins += 'c';
            break;
        case Origin::Player:
            origins += 'p';
            break;
        case Origin::Help:
            origins += 'h';
            break;
        }
    }
    return origins;
}

// The player types an 81-character grid ('.' or '0' leaves a cell as it is).
inline void TypeGrid(Game& game, std::string_view grid)
{
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const char ch = grid[static_cast<std::size_t>(cell)];
        if (ch >= '1' && ch <= '9')
            game.Enter(cell, ch - '0');
    }
}

// Cells for StartPuzzle: the digits of an 81-character grid as clues.
inline GameCells CluesFromText(std::string_view grid)
{
    GameCells cells{};
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        if (grid[cell] >= '1' && grid[cell] <= '9')
            cells[cell] = {static_cast<std::uint8_t>(grid[cell] - '0'), Origin::Clue, 0};
    return cells;
}

// Remembers what the session told its window, in order.
class RecordingObserver : public SessionObserver {
public:
    explicit RecordingObserver(PlaySession& watched) : session(watched) { session.SetObserver(this); }
    ~RecordingObserver() override { session.SetObserver(nullptr); }

    void CellsChanged(const CellSet& cells) override
    {
        events.push_back("cells " + std::to_string(cells.count()));
        changed.push_back(cells);
    }
    void StatusChanged() override
    {
        statuses.push_back(session.GameNow().Status());
        events.push_back("status " + session.GameNow().Status());
    }
    void ExplainChanged() override { events.emplace_back("explain"); }
    void PencilModeChanged() override { events.emplace_back("pencil"); }
    void PauseChanged() override { events.emplace_back("pause"); }
    void RecordChanged() override { events.emplace_back("record"); }

    PlaySession& session;
    std::vector<std::string> events;
    std::vector<std::string> statuses;
    std::vector<CellSet> changed;
};
