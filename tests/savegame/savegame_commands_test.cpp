// savegame_commands_test.cpp: Save Game As and Load Game on a game, through a fake desktop.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fake_desktop.h"
#include "game_support.h"
#include "grid_text.h"
#include "puzzle_file_reading.h"
#include "puzzle_writers.h"
#include "saved_text.h"
#include "savegame_commands.h"
#include "savegame_format.h"

namespace {

const std::string kPath = "/home/user/games/monday.skg";
const std::string kPuzzleLine =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\n";
const std::string SOLVED_TEXT = "A valid solution has been reached!  Press Reset to clear the matrix.";

// A game, a desktop whose file dialogs answer kPath, and the dialogs' shared state.
class FileCommands : public testing::Test {
protected:
    void SetUp() override { desktop.nextChoice = kPath; }

    FixedClock clock{1766052000};
    Game game{clock};
    FakeDesktop desktop;
    FileDialogState state;
};

TEST_F(FileCommands, SaveWritesTheGameAndSaysSo)
{
    game.Enter(0, 5);

    EXPECT_EQ(OnSaveGame(game, desktop, state), SaveOutcome::GameSaved);

    ASSERT_EQ(desktop.requests.size(), 1u);
    EXPECT_TRUE(desktop.requests[0].save);
    EXPECT_EQ(desktop.requests[0].request.proposedName, "Untitled.skg");
    const std::vector<FileFilter>& filters = desktop.requests[0].request.filters;
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].description, "Cellwright games (*.skg)");
    EXPECT_EQ(filters[0].suffix, "skg");
    EXPECT_EQ(filters[1].description, "Puzzle grid (*.sdk)");
    EXPECT_EQ(filters[1].suffix, "sdk");
    EXPECT_EQ(filters[2].description, "Puzzle line (*.txt)");
    EXPECT_EQ(filters[2].suffix, "txt");
    std::string records = "5\r\r\n";
    for (int cell = 1; cell < CELL_COUNT; ++cell)
        records += "0\r\r\n";
    EXPECT_EQ(desktop.files[kPath], WriteSavedGame(game.Cells()));
    EXPECT_EQ(desktop.files[kPath].substr(0, SAVED_GAME_SIZE), records);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0],
              std::make_pair(std::string("Save Game As..."), std::string("Your game has been saved.")));
    EXPECT_EQ(state.fileName, kPath);
    EXPECT_EQ(state.fullPath, kPath);
}

TEST_F(FileCommands, SaveThenLoadGivesBackTheGameWithItsOrigins)
{
    game.StartPuzzle(CluesFromText(std::string(FIRST_SOLUTION.substr(0, 30)) + std::string(51, '.')));
    game.Enter(40, 3);
    game.PlaceHelp(50, 4);
    game.ToggleMark(60, 7);
    game.ToggleMark(60, 9);
    ASSERT_EQ(OnSaveGame(game, desktop, state), SaveOutcome::GameSaved);
    const GameCells saved = game.Cells();

    Game loaded(clock);
    loaded.SetStatus("before");
    EXPECT_TRUE(OnLoadGame(loaded, desktop, state));

    EXPECT_EQ(loaded.Cells(), saved);
    EXPECT_EQ(loaded.Status(),
              "Loaded a Cellwright saved game: 30 clues.  The puzzle has more than one solution.");
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1],
              std::make_pair(std::string("Load Game..."), std::string("Your game has been loaded.")));
    // The Open dialog proposes the name the Save dialog returned.
    EXPECT_EQ(desktop.requests[1].request.proposedName, kPath);
    EXPECT_FALSE(desktop.requests[1].save);
    EXPECT_EQ(desktop.readLimits, std::vector<std::size_t>{PUZZLE_FILE_READ_LIMIT});
    const std::vector<FileFilter>& filters = desktop.requests[1].request.filters;
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].description, "Cellwright games (*.skg)");
    EXPECT_EQ(filters[0].suffix, "skg");
    EXPECT_EQ(filters[1].description, "Puzzles (*.sdk *.sdm *.ss *.txt)");
    EXPECT_EQ(filters[2].description, "All files (*)");
}

TEST_F(FileCommands, LoadOfRecordsAloneGivesCluesAndStartsTheClock)
{
    TypeGrid(game, FIRST_SOLUTION);
    desktop.files[kPath] = SavedGameOf(".7" + std::string(79, '.'));
    clock.seconds += 60;

    EXPECT_TRUE(OnLoadGame(game, desktop, state));

    EXPECT_EQ(Shown(game), std::string(".7") + std::string(79, '.'));
    EXPECT_EQ(game.Cell(1).origin, Origin::Clue);
    EXPECT_TRUE(game.Timed());
    EXPECT_EQ(game.PlayedSeconds(), 0);
}

TEST_F(FileCommands, LoadOfAllZerosStillReportsLoaded)
{
    TypeGrid(game, FIRST_SOLUTION);
    desktop.files[kPath] = SavedGameOf(EMPTY_GRID);
    EXPECT_TRUE(OnLoadGame(game, desktop, state));
    EXPECT_EQ(Shown(game), EMPTY_GRID);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].second, "Your game has been loaded.");
}

TEST_F(FileCommands, CancelDoesNothingButKeepsTheFolder)
{
    TypeGrid(game, FIRST_SOLUTION);
    game.EndStep();
    desktop.nextChoice.reset();
    desktop.nextFolder = "/media/usb";

    EXPECT_EQ(OnSaveGame(game, desktop, state), SaveOutcome::NotSaved);
    desktop.nextFolder = "/media/usb/old";
    EXPECT_FALSE(OnLoadGame(game, desktop, state));

    EXPECT_TRUE(desktop.files.empty());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(game.EndStep().Empty());
    EXPECT_TRUE(desktop.readLimits.empty());
    ASSERT_EQ(desktop.requests.size(), 2u);
    EXPECT_EQ(desktop.requests[0].request.startFolder, "");
    // After a cancelled Save As the Open dialog proposes no name, where Save As closed.
    EXPECT_EQ(desktop.requests[1].request.proposedName, "");
    EXPECT_EQ(desktop.requests[1].request.startFolder, "/media/usb");

    OnSaveGame(game, desktop, state);
    EXPECT_EQ(desktop.requests[2].request.startFolder, "/media/usb/old");
}

struct ProposedNameCase {
    const char* name;
    std::string lastFile; // the file last loaded or saved; empty: none yet
    std::string proposed; // what Save Game As then proposes
};

void PrintTo(const ProposedNameCase& test, std::ostream* out) { *out << test.name; }

class SaveProposes : public FileCommands, public testing::WithParamInterface<ProposedNameCase> {};

// Save Game As proposes a name it can write, never a pattern: the game's own file, or a saved
// game named after the puzzle file it came from.
TEST_P(SaveProposes, ARealName)
{
    const ProposedNameCase& test = GetParam();
    state.fileName = test.lastFile;
    state.gameIsInFile = true;
    state.folder = "/home/user/games";
    EXPECT_EQ(PrepareSaveDialog(state).proposedName, test.proposed);
    EXPECT_EQ(PrepareSaveDialog(state).startFolder, "/home/user/games");
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveProposes,
    testing::Values(ProposedNameCase{"NoFileYet", "", "Untitled.skg"},
                    ProposedNameCase{"SavedGame", "/home/user/games/monday.skg", "monday.skg"},
                    ProposedNameCase{"SavedGameInCapitals", "/home/user/games/MONDAY.SKG", "MONDAY.SKG"},
                    ProposedNameCase{"PuzzleLine", "/home/user/puzzles/monday.txt", "monday.skg"},
                    ProposedNameCase{"PuzzleGrid", "/home/user/puzzles/hard one.sdk", "hard one.skg"},
                    ProposedNameCase{"NoSuffix", "/home/user/puzzles/tuesday", "tuesday.skg"},
                    ProposedNameCase{"GivenRelative", "puzzles/list.sdm", "list.skg"},
                    ProposedNameCase{"NameWithAStar", "/home/user/puzzles/a*b.txt", "Untitled.skg"},
                    ProposedNameCase{"NameWithAQuestionMark", "/home/user/puzzles/which?.skg",
                                     "Untitled.skg"},
                    ProposedNameCase{"Folder", "/home/user/puzzles/", "Untitled.skg"}),
    [](const auto& test) { return test.param.name; });

TEST_F(FileCommands, SaveAfterLoadProposesTheLoadedPuzzleAsAGame)
{
    desktop.files["/home/user/puzzles/monday.txt"] = kPuzzleLine;
    desktop.nextChoice = "/home/user/puzzles/monday.txt";
    desktop.nextFolder = "/home/user/puzzles";
    ASSERT_TRUE(OnLoadGame(game, desktop, state));
    desktop.nextChoice.reset();
    OnSaveGame(game, desktop, state);
    ASSERT_EQ(desktop.requests.size(), 2u);
    EXPECT_EQ(desktop.requests[1].request.proposedName, "monday.skg");
    EXPECT_EQ(desktop.requests[1].request.startFolder, "/home/user/puzzles");
    // Cancelled, it leaves the name for the next dialog as it was.
    EXPECT_EQ(PrepareOpenDialog(state).proposedName, "/home/user/puzzles/monday.txt");
}

TEST_F(FileCommands, FailedSaveIsReportedNeverAsSuccess)
{
    TypeGrid(game, FIRST_SOLUTION);
    desktop.files[kPath] = "previous game";
    desktop.writeError = "No space left on device";

    EXPECT_EQ(OnSaveGame(game, desktop, state), SaveOutcome::NotSaved);

    EXPECT_EQ(desktop.files[kPath], "previous game");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].first, "Save Game As...");
    EXPECT_EQ(desktop.messages[0].second,
              "Your game could not be saved to \"" + kPath + "\".  No space left on device.");
}

TEST_F(FileCommands, UnreadableFileLeavesTheGameAlone)
{
    TypeGrid(game, FIRST_SOLUTION);
    game.SetStatus(SOLVED_TEXT);
    game.EndStep();
    desktop.nextChoice = "/home/user/games/missing.skg";

    EXPECT_FALSE(OnLoadGame(game, desktop, state));

    EXPECT_TRUE(game.EndStep().Empty());
    EXPECT_EQ(Shown(game), FIRST_SOLUTION);
    EXPECT_EQ(game.Status(), SOLVED_TEXT);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(
        desktop.messages[0],
        std::make_pair(std::string("Load Game..."),
                       std::string("Your game could not be loaded from \"/home/user/games/missing.skg\".  No "
                                   "such file or directory.")));
}

TEST_F(FileCommands, NotASavedGameLeavesTheGameAndStatusAlone)
{
    struct Case {
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {SavedGameOf(FIRST_SOLUTION).substr(0, 40 * 4),
         "It is not a saved game: it ends after 40 of 81 cells."},
        {"0\r\n0\r\n0\r\n0\r\n12\r\n" + SavedGameOf(FIRST_SOLUTION),
         "It is not a saved game: line 5 holds 12, not a digit."},
    };
    for (const Case& test : cases) {
        TypeGrid(game, FIRST_SOLUTION);
        game.SetStatus(SOLVED_TEXT);
        game.EndStep();
        desktop.messages.clear();
        desktop.files[kPath] = test.bytes;

        EXPECT_FALSE(OnLoadGame(game, desktop, state));

        EXPECT_TRUE(game.EndStep().Empty());
        EXPECT_EQ(game.Status(), SOLVED_TEXT);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0],
                  std::make_pair(std::string("Load Game..."),
                                 "Your game could not be loaded from \"" + kPath + "\".  " + test.reason));
    }
}

// The puzzle of the issue that asked for the formats: 30 clues and one solution.
const std::string kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// No clue clashes, but row 1, column 9 can hold nothing: 9 is in its column.
const std::string kNoSolution = "12345678."
                                "........9" +
                                std::string(63, '.');

TEST_F(FileCommands, SaveInAPuzzleFormatKeepsTheDigitsShownOnly)
{
    game.StartPuzzle(CluesFromText("5" + std::string(80, '.')));
    game.Enter(80, 3);
    game.ToggleMark(40, 7);
    const std::string sdk =
        "5........\n.........\n.........\n.........\n.........\n.........\n.........\n.........\n"
        "........3\n";
    struct Case {
        std::size_t filter;
        std::string path;
        std::string bytes;
    };
    const Case cases[] = {
        {1, kPath, sdk},
        {2, kPath, "5" + std::string(79, '.') + "3\n"},
        // A name typed with the .sdk suffix gets that grid even from the saved games' entry.
        {0, "/home/user/games/monday.sdk", sdk},
        {0, "/home/user/games/MONDAY.SDK", sdk},
    };
    for (const Case& test : cases) {
        desktop.nextFilter = test.filter;
        desktop.nextChoice = test.path;
        desktop.messages.clear();
        EXPECT_EQ(OnSaveGame(game, desktop, state), SaveOutcome::PuzzleSaved) << test.path;
        EXPECT_EQ(desktop.files[test.path], test.bytes) << test.path;
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].second, "Your game has been saved.");

        // Read back, every digit is a clue and the marks are gone.
        Game loaded(clock);
        ASSERT_TRUE(OnLoadGame(loaded, desktop, state)) << test.path;
        EXPECT_EQ(Shown(loaded), "5" + std::string(79, '.') + "3");
        EXPECT_EQ(Origins(loaded), "c" + std::string(79, '.') + "c");
        EXPECT_EQ(loaded.Cell(40).marks, 0);
    }
}

// 'c' where the text shows a digit, '.' elsewhere: the origins of a puzzle of clues.
std::string ClueLetters(const std::string& shown)
{
    std::string letters;
    for (const char ch : shown)
        letters += ch == '.' ? '.' : 'c';
    return letters;
}

struct FileLoadCase {
    const char* name;
    std::string bytes;
    std::string shown;
    std::string origins; // empty: every digit a clue
    std::string status;
};

void PrintTo(const FileLoadCase& test, std::ostream* out) { *out << test.name; }

class LoadFormat : public FileCommands, public testing::WithParamInterface<FileLoadCase> {};

TEST_P(LoadFormat, StatusSaysTheFormatPuzzlesAndSolutions)
{
    const FileLoadCase& test = GetParam();
    TypeGrid(game, FIRST_SOLUTION);
    desktop.files[kPath] = test.bytes;

    ASSERT_TRUE(OnLoadGame(game, desktop, state));

    EXPECT_EQ(Shown(game), test.shown);
    EXPECT_EQ(Origins(game), test.origins.empty() ? ClueLetters(test.shown) : test.origins);
    EXPECT_EQ(game.Status(), test.status);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0],
              std::make_pair(std::string("Load Game..."), std::string("Your game has been loaded.")));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, LoadFormat,
    testing::Values(
        FileLoadCase{"PuzzleLine", kPuzzle + "\r\n", kPuzzle, "",
                     "Loaded an 81-character line: 30 clues.  The puzzle has one solution."},
        FileLoadCase{
            "ListOfThree", kPuzzle + "\n" + kNoSolution + "\n" + kPuzzle + "\n", kPuzzle, "",
            "Loaded the first of 3 puzzles in a list of 81-character lines (.sdm): 30 clues.  The puzzle "
            "has one solution."},
        FileLoadCase{"NoSolution", kNoSolution, kNoSolution, "",
                     "Loaded an 81-character line: 9 clues.  The puzzle has no solution."},
        FileLoadCase{"OneClue", "....5" + std::string(76, '.'), "....5" + std::string(76, '.'), "",
                     "Loaded an 81-character line: 1 clue.  The puzzle has more than one solution."},
        // HoDoKu's placed digits are the player's.
        FileLoadCase{"HodokuPlacedDigit", ":0000:x:+" + kPuzzle + ":::", kPuzzle,
                     "p" + ClueLetters(kPuzzle).substr(1),
                     "Loaded a HoDoKu line: 29 clues.  The puzzle has one solution."},
        // A saved game's own digits may clash, as the player left them; only clues are checked.
        FileLoadCase{"SavedGameWithClashingPlayerDigits",
                     WriteSavedRecords(SavedCellsFromText("55" + std::string(79, '.'))) + SAVED_GAME_HEADER +
                         "\r\r\norigins cp" + std::string(79, '.') + "\r\r\n",
                     "55" + std::string(79, '.'), "cp" + std::string(79, '.'),
                     "Loaded a Cellwright saved game: 1 clue.  The puzzle has more than one solution."}),
    [](const auto& test) { return test.param.name; });

CellSet CellsAt(std::initializer_list<int> cells)
{
    CellSet set;
    for (const int cell : cells)
        set.set(static_cast<std::size_t>(cell));
    return set;
}

TEST_F(FileCommands, ClashingCluesOpenWithTheClashMarkedAndNamed)
{
    struct Case {
        std::string bytes;
        std::string shown;
        CellSet clashing;
        std::string status;
    };
    const std::string fours = WithDigits(std::string(81, '.'), {{0, '4'}, {30, '4'}, {20, '4'}});
    const Case cases[] = {
        {"55" + std::string(79, '.'), "55" + std::string(79, '.'), CellsAt({0, 1}),
         "Loaded an 81-character line: 2 clues.  The puzzle's clues clash: row 1, column 1 and row 1, column "
         "2."},
        // Records alone make every digit a clue.
        {SavedGameOf(fours), fours, CellsAt({0, 20}),
         "Loaded a Cellwright saved game: 3 clues.  The puzzle's clues clash: row 1, column 1 and row 3, "
         "column 3."},
    };
    for (const Case& test : cases) {
        TypeGrid(game, FIRST_SOLUTION);
        desktop.messages.clear();
        desktop.files[kPath] = test.bytes;
        EXPECT_TRUE(OnLoadGame(game, desktop, state));
        EXPECT_EQ(Shown(game), test.shown);
        EXPECT_EQ(Origins(game), ClueLetters(test.shown));
        EXPECT_EQ(game.Clashes(), test.clashing);
        EXPECT_EQ(game.Status(), test.status);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].second, "Your game has been loaded.");
    }
}

// A puzzle with a 6 typed beside its clue 6 in row 1: the digits shown clash.
const std::string kClashPuzzle =
    ".6.34...25.46..9......9....4.....521....6....375.....9....2......9..82.31...37.4.";
const std::string kClashShown = "6" + kClashPuzzle.substr(1);

struct ReopenCase {
    const char* name;
    std::size_t filter; // the entry chosen in Save Game As's list of file types
    std::string origins;
    std::string status;
};

void PrintTo(const ReopenCase& test, std::ostream* out) { *out << test.name; }

class ReopenWithClash : public FileCommands, public testing::WithParamInterface<ReopenCase> {};

// Every format Save Game As writes opens again with the clash in it.
TEST_P(ReopenWithClash, OpensWhatWasSaved)
{
    const ReopenCase& test = GetParam();
    game.StartPuzzle(CluesFromText(kClashPuzzle));
    ASSERT_TRUE(game.Enter(0, 6));
    desktop.nextFilter = test.filter;
    ASSERT_NE(OnSaveGame(game, desktop, state), SaveOutcome::NotSaved);

    Game reopened(clock);
    ASSERT_TRUE(OnLoadGame(reopened, desktop, state)) << desktop.messages.back().second;
    EXPECT_EQ(Shown(reopened), kClashShown);
    EXPECT_EQ(Origins(reopened), test.origins);
    EXPECT_EQ(reopened.Clashes(), CellsAt({0, 1}));
    EXPECT_EQ(reopened.Status(), test.status);
    EXPECT_EQ(desktop.messages.back().second, "Your game has been loaded.");
}

INSTANTIATE_TEST_SUITE_P(
    SaveFormats, ReopenWithClash,
    testing::Values(
        // The saved game keeps who placed each digit: the clues do not clash, the player's 6 does.
        ReopenCase{"Game", 0, "p" + ClueLetters(kClashPuzzle).substr(1),
                   "Loaded a Cellwright saved game: 27 clues.  The puzzle has one solution."},
        ReopenCase{
            "PuzzleGrid", 1, ClueLetters(kClashShown),
            "Loaded a .sdk grid: 28 clues.  The puzzle's clues clash: row 1, column 1 and row 1, column 2."},
        ReopenCase{
            "PuzzleLine", 2, ClueLetters(kClashShown),
            "Loaded an 81-character line: 28 clues.  The puzzle's clues clash: row 1, column 1 and row 1, "
            "column 2."}),
    [](const auto& test) { return test.param.name; });

TEST_F(FileCommands, FileFromOutsideOpensQuietlyOrSaysWhyNot)
{
    desktop.files[kPath] = kPuzzle + "\n";
    EXPECT_TRUE(OpenGameFile(game, desktop, state, kPath));
    EXPECT_EQ(Shown(game), kPuzzle);
    EXPECT_EQ(game.Status(), "Loaded an 81-character line: 30 clues.  The puzzle has one solution.");
    EXPECT_TRUE(desktop.messages.empty()) << "no box for a file that opened";
    EXPECT_TRUE(desktop.requests.empty()) << "no file dialog";
    // The next Load Game proposes it, where it lies.
    EXPECT_EQ(state.fileName, kPath);
    EXPECT_EQ(state.folder, "/home/user/games");

    Game other(clock);
    EXPECT_FALSE(OpenGameFile(other, desktop, state, "/home/user/games/missing.skg"));
    EXPECT_EQ(Shown(other), EMPTY_GRID);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(
        desktop.messages[0],
        std::make_pair(std::string("Load Game..."),
                       std::string("Your game could not be loaded from \"/home/user/games/missing.skg\".  No "
                                   "such file or directory.")));
}

TEST_F(FileCommands, LongPathsAreKeptWhole)
{
    const std::string longPath = "/home/user/" + std::string(300, 'd') + "/" + std::string(200, 'f') + ".skg";
    desktop.nextChoice = longPath;
    OnSaveGame(game, desktop, state);
    EXPECT_EQ(state.fullPath, longPath);
    EXPECT_EQ(desktop.files.count(longPath), 1u);
}

} // namespace
