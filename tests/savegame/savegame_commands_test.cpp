// savegame_commands_test.cpp: Save Game As and Load Game through a fake window and desktop.
#include <gtest/gtest.h>

#include <string>

#include "fake_desktop.h"
#include "fake_dialog.h"
#include "grid_text.h"
#include "saved_text.h"
#include "savegame_commands.h"
#include "savegame_format.h"

namespace {

const std::string kPath = "/home/user/games/monday.skg";

// A window, a desktop whose file dialogs answer kPath, and the dialogs' shared state.
class FileCommands : public testing::Test {
protected:
    void SetUp() override { desktop.nextChoice = kPath; }

    FakeDialog dialog;
    FakeDesktop desktop;
    FileDialogState state;
    CellGrid grid;
};

TEST_F(FileCommands, SaveWritesTheCellsAndSaysSo)
{
    dialog.texts[CellId(0, 0)] = "5";

    OnSaveGame(dialog, desktop, state);

    ASSERT_EQ(desktop.requests.size(), 1u);
    EXPECT_TRUE(desktop.requests[0].save);
    EXPECT_EQ(desktop.requests[0].request.proposedName, "*.skg");
    EXPECT_EQ(desktop.requests[0].request.filter, "Sudoku Game Data Files (*.SKG)");
    EXPECT_EQ(desktop.requests[0].request.defaultSuffix, "skg");
    std::string expected = "5\r\r\n";
    for (int cell = 1; cell < CELL_COUNT; ++cell)
        expected += "0\r\r\n";
    EXPECT_EQ(desktop.files[kPath], expected);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0],
              std::make_pair(std::string("Save Game As..."), std::string("Your game has been saved.")));
    EXPECT_TRUE(dialog.writes.empty());
    EXPECT_EQ(state.fileName, kPath);
    EXPECT_EQ(state.fullPath, kPath);
}

TEST_F(FileCommands, SaveReadsTwoCharactersOfEachCell)
{
    struct Case {
        std::string text;
        int saved;
    };
    const Case cases[] = {{"12", 0},  {" 5", 5},  {"+5", 5}, {"5a", 5}, {"05", 5},
                          {"  5", 0}, {"abc", 0}, {"-1", 0}, {"9", 9},  {"", 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        dialog.texts[CTL_CELL_BASE + static_cast<int>(i)] = cases[i].text;

    OnSaveGame(dialog, desktop, state);

    const SavedValues saved = ReadSavedGame(desktop.files[kPath]).values;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(saved[i], cases[i].saved) << '"' << cases[i].text << '"';
}

TEST_F(FileCommands, SaveThenLoadShowsTheSameDigits)
{
    dialog.TypeGrid(FIRST_SOLUTION);
    dialog.texts[CellId(0, 0)] = " 5";
    dialog.texts[CellId(0, 1)] = "+5";
    dialog.texts[CellId(0, 2)] = "5a";
    dialog.texts[CellId(0, 3)] = "05";
    dialog.texts[CellId(0, 4)] = "12";
    dialog.texts[CellId(0, 5)] = "";
    OnSaveGame(dialog, desktop, state);

    FakeDialog loaded;
    loaded.texts[CTL_STATUS] = "before";
    OnLoadGame(loaded, grid, desktop, state);

    std::string expected(FIRST_SOLUTION);
    expected.replace(0, 6, "5555..");
    EXPECT_EQ(loaded.Shown(), expected);
    EXPECT_EQ(loaded.Cell(0, 0), "5");
    EXPECT_EQ(loaded.Status(), WELCOME_MESSAGE);
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1],
              std::make_pair(std::string("Load Game..."), std::string("Your game has been loaded.")));
    // The Open dialog proposes the name the Save dialog returned.
    EXPECT_EQ(desktop.requests[1].request.proposedName, kPath);
    EXPECT_FALSE(desktop.requests[1].save);
    EXPECT_EQ(desktop.readLimits, std::vector<std::size_t>{SAVED_GAME_READ_LIMIT});
}

TEST_F(FileCommands, LoadClearsThenFillsAndReadsTheEmptyGrid)
{
    dialog.TypeGrid(FIRST_SOLUTION);
    desktop.files[kPath] = SavedGameOf(".7" + std::string(79, '.'));
    grid = GridFromText(FIRST_SOLUTION);

    OnLoadGame(dialog, grid, desktop, state);

    EXPECT_EQ(dialog.Shown(), std::string(".7") + std::string(79, '.'));
    // The grid record was read from the cleared cells.
    EXPECT_EQ(GridText(grid), EMPTY_GRID);
    // 81 clears, the welcome message, then the one digit.
    ASSERT_EQ(dialog.writes.size(), static_cast<std::size_t>(CELL_COUNT + 2));
    EXPECT_EQ(dialog.writes.back(), std::make_pair(CellId(0, 1), std::string("7")));
}

TEST_F(FileCommands, LoadOfAllZerosStillReportsLoaded)
{
    dialog.TypeGrid(FIRST_SOLUTION);
    desktop.files[kPath] = SavedGameOf(EMPTY_GRID);
    OnLoadGame(dialog, grid, desktop, state);
    EXPECT_EQ(dialog.Shown(), EMPTY_GRID);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].second, "Your game has been loaded.");
}

TEST_F(FileCommands, CancelDoesNothingButKeepsTheFolder)
{
    dialog.TypeGrid(FIRST_SOLUTION);
    desktop.nextChoice.reset();
    desktop.nextFolder = "/media/usb";

    OnSaveGame(dialog, desktop, state);
    desktop.nextFolder = "/media/usb/old";
    OnLoadGame(dialog, grid, desktop, state);

    EXPECT_TRUE(desktop.files.empty());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(dialog.writes.empty());
    EXPECT_TRUE(desktop.readLimits.empty());
    ASSERT_EQ(desktop.requests.size(), 2u);
    EXPECT_EQ(desktop.requests[0].request.startFolder, "");
    // After a cancelled Save As the Open dialog proposes the pattern, where Save As closed.
    EXPECT_EQ(desktop.requests[1].request.proposedName, "*.skg");
    EXPECT_EQ(desktop.requests[1].request.startFolder, "/media/usb");

    OnSaveGame(dialog, desktop, state);
    EXPECT_EQ(desktop.requests[2].request.startFolder, "/media/usb/old");
}

TEST_F(FileCommands, FailedSaveIsReportedNeverAsSuccess)
{
    dialog.TypeGrid(FIRST_SOLUTION);
    desktop.files[kPath] = "previous game";
    desktop.writeError = "No space left on device";

    OnSaveGame(dialog, desktop, state);

    EXPECT_EQ(desktop.files[kPath], "previous game");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].first, "Save Game As...");
    EXPECT_EQ(desktop.messages[0].second,
              "Your game could not be saved to \"" + kPath + "\".  No space left on device.");
    EXPECT_TRUE(dialog.writes.empty());
}

TEST_F(FileCommands, UnreadableFileLeavesTheGridAlone)
{
    dialog.TypeGrid(FIRST_SOLUTION);
    dialog.texts[CTL_STATUS] = "A valid solution has been reached!  Press Reset to clear the matrix.";
    desktop.nextChoice = "/home/user/games/missing.skg";

    OnLoadGame(dialog, grid, desktop, state);

    EXPECT_TRUE(dialog.writes.empty());
    EXPECT_EQ(dialog.Shown(), FIRST_SOLUTION);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(
        desktop.messages[0],
        std::make_pair(std::string("Load Game..."),
                       std::string("Your game could not be loaded from \"/home/user/games/missing.skg\".  No "
                                   "such file or directory.")));
}

TEST_F(FileCommands, NotASavedGameLeavesTheGridAndStatusAlone)
{
    dialog.TypeGrid(FIRST_SOLUTION);
    dialog.texts[CTL_STATUS] = "A valid solution has been reached!  Press Reset to clear the matrix.";
    grid = GridFromText(FIRST_SOLUTION);
    desktop.files[kPath] = SavedGameOf(FIRST_SOLUTION).substr(0, 40 * 4);

    OnLoadGame(dialog, grid, desktop, state);

    EXPECT_TRUE(dialog.writes.empty());
    EXPECT_EQ(GridText(grid), FIRST_SOLUTION);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0],
              std::make_pair(std::string("Load Game..."),
                             "Your game could not be loaded from \"" + kPath +
                                 "\".  It is not a saved game: it ends after 40 of 81 cells."));
}

TEST_F(FileCommands, LongPathsAreKeptWhole)
{
    const std::string longPath = "/home/user/" + std::string(300, 'd') + "/" + std::string(200, 'f') + ".skg";
    desktop.nextChoice = longPath;
    OnSaveGame(dialog, desktop, state);
    EXPECT_EQ(state.fullPath, longPath);
    EXPECT_EQ(desktop.files.count(longPath), 1u);
}

} // namespace
