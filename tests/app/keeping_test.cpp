// keeping_test.cpp: the game and the record of play kept on disk: back as they were kept,
// gone once solved or emptied, a second program kept out, an unreadable file put aside and
// never deleted, and a folder that cannot be written to said once.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "game_keeper.h"
#include "grader.h"
#include "window_fixture.h"

namespace {

// Sets every kind of value the tests compare: a clue, a player's digit, an empty cell with a mark,
// progress and Pencil Mode. Each call builds an equal game, so tests call it again for the
// expected value instead of holding on to the first.
KeptGame GameInPlay()
{
    KeptGame game;
    game.cells[0] = {5, Origin::Clue, 0};
    game.cells[1] = {3, Origin::Player, 0};
    game.cells[2] = {0, Origin::Empty, DigitSetOf(4)};
    game.progress = {.timed = true, .playedMs = 61000, .grade = 3};
    game.pencilMode = true;
    return game;
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike here; tests that must tell them apart ask QFile::exists.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test has a temporary folder of its own, deleted with the fixture. Folder() names a
// subfolder that does not exist yet, so a test that needs it before a keeper has started must make
// it.
class KeeperTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString Folder() const { return folder.filePath(QStringLiteral("Cellwright")); }
    QTemporaryDir folder;
};

// The two blocks stand for two runs of the program. The first keeper must be destroyed before the
// second starts, since a folder takes one keeper at a time.
TEST_F(KeeperTest, TheGameComesBackAndGoesOnceDone)
{
    {
        GameKeeper keeper(Folder());
        ASSERT_TRUE(keeper.Start());
        QString notice;
        EXPECT_FALSE(keeper.TakeKeptGame(notice)) << "nothing kept yet";
        keeper.Keep(GameInPlay());
        // The checks below look at the disk, so what Keep was given must be written out first.
        keeper.Flush();
        EXPECT_TRUE(QFile::exists(keeper.GamePath()));
        EXPECT_TRUE(keeper.Keeps());
    }
    {
        GameKeeper keeper(Folder());
        ASSERT_TRUE(keeper.Start());
        QString notice;
        const std::optional<KeptGame> kept = keeper.TakeKeptGame(notice);
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, GameInPlay());
        EXPECT_TRUE(notice.isEmpty());
        keeper.Remove();
        keeper.Flush();
        EXPECT_FALSE(QFile::exists(keeper.GamePath()));
    }
}

TEST_F(KeeperTest, TheLatestOfManyIsWhatIsKept)
{
    GameKeeper keeper(Folder());
    ASSERT_TRUE(keeper.Start());
    KeptGame game = GameInPlay();
    // Nothing is flushed inside the loop, so games may pile up faster than they are written. The
    // values run from 0 to 199, and the file must end with 199.
    for (int played = 0; played < 200; ++played) {
        game.progress.playedMs = played;
        keeper.Keep(game);
    }
    keeper.Flush();
    // Parses the file directly, because a second keeper could not start while this one lives.
    const KeptGameReading reading = ReadKeptGame(Contents(keeper.GamePath()).toStdString());
    EXPECT_EQ(reading.problem, "");
    EXPECT_EQ(reading.game.progress.playedMs, 199);
}

TEST_F(KeeperTest, ASecondProgramKeepsNothingAndTakesNothing)
{
    GameKeeper first(Folder());
    ASSERT_TRUE(first.Start());
    first.Keep(GameInPlay());
    first.Flush();
    const QByteArray kept = Contents(first.GamePath());

    GameKeeper second(Folder());
    EXPECT_FALSE(second.Start());
    EXPECT_EQ(second.Problem(), QStringLiteral("Your game cannot be kept: another Cellwright is running."));
    EXPECT_FALSE(second.Keeps());
    QString notice;
    EXPECT_FALSE(second.TakeKeptGame(notice)) << "the first one's game stays the first one's";
    // An empty game differs from the first one's, so an overwrite would show in the byte
    // comparison below, as would a removal.
    second.Keep(KeptGame{});
    second.Remove();
    second.Flush();
    EXPECT_EQ(Contents(first.GamePath()), kept);
}

TEST_F(KeeperTest, AnUnreadableGameIsPutAsideNeverDeleted)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString path = QDir(Folder()).filePath(QStringLiteral("game.skg"));
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Cutting the text at 300 bytes is what damages it, so a whole kept game has to stay longer
    // than that for this test to mean anything.
    damaged.write(QByteArray::fromStdString(WriteKeptGame(GameInPlay())).left(300));
    // Closing writes out the buffered bytes before the keeper looks at the file.
    damaged.close();

    GameKeeper keeper(Folder());
    ASSERT_TRUE(keeper.Start());
    QString notice;
    EXPECT_FALSE(keeper.TakeKeptGame(notice));
    EXPECT_FALSE(QFile::exists(path));
    const QStringList aside = QDir(Folder()).entryList({QStringLiteral("game-unreadable-*.skg")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(Contents(QDir(Folder()).filePath(aside[0])),
              QByteArray::fromStdString(WriteKeptGame(GameInPlay())).left(300));
    // The name is checked apart from the sentence, because the part matched by the wildcard is not
    // fixed here.
    EXPECT_TRUE(notice.startsWith(
        QStringLiteral("The game kept from last time could not be read, so it was put aside as ")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(aside[0]));
}

TEST_F(KeeperTest, AFolderThatCannotBeMadeIsSaidWhy)
{
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path runs through a plain file, so making the folder fails whatever rights the user has.
    GameKeeper keeper(folder.filePath(QStringLiteral("file/Cellwright")));
    EXPECT_FALSE(keeper.Start());
    EXPECT_EQ(keeper.Problem(), QStringLiteral("Your game cannot be kept: its folder cannot be made."));
}

// A write that fails is said once, however many follow, and the game counts as not kept.
TEST_F(KeeperTest, AFailingWriteIsSaidOnce)
{
    GameKeeper keeper(Folder());
    ASSERT_TRUE(keeper.Start());
    // A folder where the kept game's file would go: no file can be written there.
    ASSERT_TRUE(QDir().mkpath(keeper.GamePath()));
    // Attached before the first Keep, because a spy records only signals sent after it is made.
    QSignalSpy said(&keeper, &GameKeeper::problem);
    for (int time = 0; time < 3; ++time) {
        keeper.Keep(GameInPlay());
        keeper.Flush();
    }
    // Delivers any signal still queued for this thread before the count is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(said.count(), 1);
    EXPECT_TRUE(said[0][0].toString().startsWith(QStringLiteral("Your game cannot be kept: ")));
    EXPECT_FALSE(keeper.Keeps());
    // Once the folder is gone, the next write keeps the game again.
    ASSERT_TRUE(QDir(keeper.GamePath()).removeRecursively());
    keeper.Keep(GameInPlay());
    keeper.Flush();
    EXPECT_TRUE(keeper.Keeps());
}

// There is no Flush here: destroying the first keeper must be enough to get the record onto the
// disk.
TEST_F(KeeperTest, TheRecordOfPlayComesBack)
{
    PlayRecord record;
    CountStarted(record, 2);
    CountSolved(record, 2, 99, false, 20806);
    {
        GameKeeper keeper(Folder());
        ASSERT_TRUE(keeper.Start());
        keeper.KeepRecord(record);
    }
    GameKeeper keeper(Folder());
    ASSERT_TRUE(keeper.Start());
    QString notice;
    EXPECT_EQ(keeper.TakeRecord(notice), record);
    EXPECT_TRUE(notice.isEmpty());
}

// The window keeps the game after every step, and closing keeps it and asks nothing; where
// it cannot be kept, closing asks as before.
class KeptWindowTest : public WindowTest {
protected:
    QTemporaryDir folder;
};

TEST_F(KeptWindowTest, EveryStepIsKeptAndClosingAsksNothing)
{
    GameKeeper keeper(folder.filePath(QStringLiteral("Cellwright")));
    ASSERT_TRUE(keeper.Start());
    window->KeepWith(&keeper, false);
    window->MenuAction(CMD_NEW_EASY)->trigger();
    int empty = 0;
    // Finds the first empty cell in reading order. Index 11, for instance, is row 11 / 9 = 1 and
    // column 11 % 9 = 2, both counted from 0.
    while (game.Digit(empty) != 0)
        ++empty;
    Cell(empty / 9, empty % 9)->setFocus();
    QTest::keyClick(Cell(empty / 9, empty % 9), Qt::Key_4, Qt::ControlModifier);
    keeper.Flush();
    KeptGameReading kept = ReadKeptGame(Contents(keeper.GamePath()).toStdString());
    ASSERT_EQ(kept.problem, "");
    EXPECT_EQ(kept.game.cells, game.Cells());
    EXPECT_EQ(kept.game.progress.grade, static_cast<int>(Grade::Easy));

    // The test clock counts seconds and the kept game milliseconds, so 75 becomes 75000.
    clock.seconds += 75;
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(desktop.questions.empty()) << "a kept game loses nothing by closing";
    // Read without a Flush, so closing the window must itself have finished the write.
    kept = ReadKeptGame(Contents(keeper.GamePath()).toStdString());
    EXPECT_EQ(kept.game.progress.playedMs, 75000) << "the last seconds are kept too";
    // The keeper is a local and is destroyed before the fixture's window, so the window has to let
    // go of it first.
    window->KeepWith(nullptr, false);
}

TEST_F(KeptWindowTest, SolvedTheKeptGameGoes)
{
    GameKeeper keeper(folder.filePath(QStringLiteral("Cellwright")));
    ASSERT_TRUE(keeper.Start());
    window->KeepWith(&keeper, false);
    window->MenuAction(CMD_NEW_EASY)->trigger();
    keeper.Flush();
    ASSERT_TRUE(QFile::exists(keeper.GamePath()));
    QTest::mouseClick(Button(CTL_SOLVE), Qt::LeftButton);
    keeper.Flush();
    EXPECT_FALSE(QFile::exists(keeper.GamePath()));
    window->KeepWith(nullptr, false);
}

TEST_F(KeptWindowTest, AGameThatCannotBeKeptIsAskedAboutOnClosing)
{
    GameKeeper first(folder.filePath(QStringLiteral("Cellwright")));
    ASSERT_TRUE(first.Start());
    // With the first keeper holding the folder, this one cannot start, which gives the window a
    // keeper that keeps nothing.
    GameKeeper second(folder.filePath(QStringLiteral("Cellwright")));
    ASSERT_FALSE(second.Start());
    window->KeepWith(&second, false);
    window->MenuAction(CMD_NEW_EASY)->trigger();
    int empty = 0;
    while (game.Digit(empty) != 0)
        ++empty;
    QTest::keyClick(Cell(empty / 9, empty % 9), Qt::Key_4);
    // Set before closing, as the question is answered during close(); Cancel makes close() return
    // false.
    desktop.closeChoice = CloseChoice::Cancel;
    EXPECT_FALSE(window->close());
    EXPECT_EQ(desktop.questions.size(), 1u);
    window->KeepWith(nullptr, false);
}

} // namespace
