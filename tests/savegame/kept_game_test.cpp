// kept_game_test.cpp: the kept game's bytes both ways: everything comes back, and anything
// damaged, newer or no kept game at all is refused with the reason.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "kept_game.h"
#include "savegame_format.h"

namespace {

KeptGame GameInPlay()
{
    KeptGame game;
    game.cells[0] = {5, Origin::Clue, 0};
    game.cells[1] = {3, Origin::Player, 0};
    game.cells[80] = {9, Origin::Help, 0};
    game.cells[2] = {0, Origin::Empty, static_cast<DigitSet>(DigitSetOf(1) | DigitSetOf(4) | DigitSetOf(7))};
    game.progress = {.timed = true, .playedMs = 252345, .grade = 2, .helped = true, .solveCounted = false};
    game.paused = true;
    game.pencilMode = true;
    return game;
}

TEST(KeptGame, ComesBackAsItWasKept)
{
    for (const KeptGame& game : {GameInPlay(), KeptGame{}}) {
        const std::string bytes = WriteKeptGame(game);
        const KeptGameReading reading = ReadKeptGame(bytes);
        EXPECT_EQ(reading.problem, "");
        EXPECT_EQ(reading.game, game);
        // It is a saved game too: Load Game and other programs read its cells.
        const SavedGameReading saved = ReadSavedGame(bytes);
        EXPECT_EQ(saved.problem, "");
        EXPECT_EQ(saved.cells, game.cells);
    }
}

struct DamageCase {
    const char* name;
    std::string bytes;
    std::string problem;
};

void PrintTo(const DamageCase& test, std::ostream* out) { *out << test.name; }

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

const std::string kKept = WriteKeptGame(GameInPlay());

class KeptGameRefused : public testing::TestWithParam<DamageCase> {};

TEST_P(KeptGameRefused, SaysWhy)
{
    const KeptGameReading reading = ReadKeptGame(GetParam().bytes);
    EXPECT_EQ(reading.problem, "It is not a kept game: " + GetParam().problem);
    EXPECT_EQ(reading.game, KeptGame{}) << "a refused kept game gives nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeptGameRefused,
    testing::Values(DamageCase{"Empty", "", "its cells cannot be read."},
                    DamageCase{"CutShort", kKept.substr(0, 200), "its cells cannot be read."},
                    DamageCase{"PlainSavedGame", WriteSavedGame(GameInPlay().cells),
                               "some of its lines are missing or damaged."},
                    DamageCase{"RecordsOnly", WriteSavedRecords(GameInPlay().cells),
                               "it has no lines of Cellwright's own."},
                    DamageCase{"NewerVersion",
                               Replaced(kKept, "Cellwright saved game 1", "Cellwright saved game 2"),
                               "a newer version of Cellwright kept it."},
                    DamageCase{"ProgressDamaged", Replaced(kKept, "progress 1 252345", "progress 1 25x345"),
                               "some of its lines are missing or damaged."},
                    DamageCase{"ProgressOutOfRange", Replaced(kKept, "progress 1", "progress 7"),
                               "its progress line is damaged."},
                    DamageCase{"PausedMissing", Replaced(kKept, "paused 1", "pawsed 1"),
                               "some of its lines are missing or damaged."},
                    DamageCase{"AClueEmptied", Replaced(kKept, "5\r\r\n", "0\r\r\n"),
                               "its cells and their lines do not agree."},
                    DamageCase{"OriginsCutShort", Replaced(kKept, "origins cp", "origins c"),
                               "its cells and their lines do not agree."}),
    [](const auto& test) { return test.param.name; });

} // namespace
