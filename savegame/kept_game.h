// kept_game.h: the game in progress as Cellwright keeps it between runs, so that it comes
// back as it was left after the program is closed, crashes or is killed.
//
// A kept game is a saved game (savegame_format.h) with lines of its own after the marks,
// under the same version, which Load Game and other programs pass over:
//
//   progress 1 252000 2 0 0   timed, milliseconds played, the grade it was made for (0: any
//                             other kind), help used, its solve counted (0 or 1 each)
//   paused 1                  the puzzle was paused when it was kept
//   pencil 0                  Pencil Mode
//
// Reading is strict where a saved game's is lenient: a kept game that is damaged, written by
// a newer version or no game at all is refused with the reason, so that it can be put aside
// rather than shown wrong.
#pragma once

#include <string>
#include <string_view>

#include "game.h"

struct KeptGame {
    GameCells cells{};
    PuzzleProgress progress;
    bool paused = false;
    bool pencilMode = false;
    friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

// The whole kept game's bytes.
std::string WriteKeptGame(const KeptGame& game);

struct KeptGameReading {
    KeptGame game;
    std::string problem; // why the bytes are no kept game; empty when they are one
};

KeptGameReading ReadKeptGame(std::string_view bytes);
