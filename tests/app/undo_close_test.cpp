// undo_close_test.cpp: Undo, Redo and Restart by their shortcuts and menu items, and the
// question asked before a game in progress is closed.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "cell_looks.h"

#include "commands.h"
#include "grid_text.h"
#include "qt_desktop.h"
#include "saved_text.h"
#include "window_fixture.h"

namespace {

class UndoTest : public WindowTest {
protected:
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    QString UndoText() const { return window->MenuAction(CMD_UNDO)->text(); }
    QString RedoText() const { return window->MenuAction(CMD_REDO)->text(); }
};

TEST_F(UndoTest, EveryCommandAndDigitIsOneStepThatShortcutsUndoAndRedo)
{
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo"));
    EXPECT_FALSE(window->MenuAction(CMD_UNDO)->isEnabled());
    window->MenuAction(CMD_NEW_EASY)->trigger();
    const std::string puzzle = Shown();
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo New Puzzle"));

    int empty = 0;
    while (puzzle[static_cast<std::size_t>(empty)] != '.')
        ++empty;
    // Type a wrong digit, delete it, then type the right one.
    const int right = Solution().values[empty / 9][empty % 9];
    const int wrong = right % 9 + 1;
    Cell(empty / 9, empty % 9)->setFocus();
    Press(static_cast<Qt::Key>(Qt::Key_0 + wrong));
    Press(Qt::Key_Backspace);
    Press(static_cast<Qt::Key>(Qt::Key_0 + right));
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Typing"));
    QTest::mouseClick(Button(CTL_HINT), Qt::LeftButton);
    const std::string hinted = Shown();
    QTest::mouseClick(Button(CTL_SOLVE), Qt::LeftButton);
    const std::string solved = Shown();
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo SOLVE"));

    Cell(empty / 9, empty % 9)->setFocus();
    Undo();
    EXPECT_EQ(Shown(), hinted);
    EXPECT_EQ(RedoText(), QStringLiteral("&Redo SOLVE"));
    Undo(); // HINT
    Undo(); // the right digit
    EXPECT_EQ(Cell(empty / 9, empty % 9)->text(), QString());
    Undo(); // the deletion: the wrong digit comes back
    EXPECT_EQ(Cell(empty / 9, empty % 9)->text(), QString::number(wrong));
    EXPECT_EQ(game.Cell(empty).origin, Origin::Player);
    Undo();
    Undo(); // the new puzzle itself
    EXPECT_EQ(Shown(), EMPTY_GRID);
    EXPECT_FALSE(window->MenuAction(CMD_UNDO)->isEnabled());
    // Redo by both its shortcuts, all the way back.
    for (int step = 0; step < 3; ++step)
        Redo();
    for (int step = 0; step < 3; ++step)
        Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Shown(), solved);
    EXPECT_FALSE(window->MenuAction(CMD_REDO)->isEnabled());
}

TEST_F(UndoTest, UndoBringsBackLooksAndClashMarks)
{
    window->MenuAction(CMD_NEW_EASY)->trigger();
    int clue = 0;
    while (game.Cell(clue).origin != Origin::Clue)
        ++clue;
    int empty = clue / 9 * 9;
    while (game.Digit(empty) != 0)
        ++empty;
    // A clash with the clue in the same row, then Reset, then Ctrl+Z.
    Cell(empty / 9, empty % 9)->setFocus();
    Press(static_cast<Qt::Key>(Qt::Key_0 + game.Digit(clue)));
    ASSERT_TRUE(game.Clashes().test(static_cast<std::size_t>(clue)));
    QTest::mouseClick(Button(CTL_RESET), Qt::LeftButton);
    EXPECT_EQ(Shown(), EMPTY_GRID);
    EXPECT_FALSE(Painted(clue / 9, clue % 9).font.bold());
    Undo();
    EXPECT_TRUE(game.Clashes().test(static_cast<std::size_t>(clue)));
    EXPECT_TRUE(game.Clashes().test(static_cast<std::size_t>(empty)));
    EXPECT_TRUE(Painted(clue / 9, clue % 9).font.bold());
    EXPECT_TRUE(Cell(clue / 9, clue % 9)->isReadOnly());
    EXPECT_EQ(Painted(empty / 9, empty % 9).base, ClashBase(window->palette()));
    EXPECT_TRUE(
        Cell(clue / 9, clue % 9)->accessibleDescription().startsWith(QStringLiteral("Clue. Clashes with")));
}

TEST_F(UndoTest, RestartKeepsTheCluesAndIsUndone)
{
    window->MenuAction(CMD_NEW_MEDIUM)->trigger();
    const std::string puzzle = Shown();
    QTest::mouseClick(Button(CTL_HINT), Qt::LeftButton);
    QTest::mouseClick(Button(CTL_HINT), Qt::LeftButton);
    const std::string hinted = Shown();
    window->MenuAction(CMD_RESTART)->trigger();
    EXPECT_EQ(Shown(), puzzle);
    EXPECT_EQ(Status().toStdString(), RESTARTED_MESSAGE);
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Restart"));
    Cell(0, 0)->setFocus();
    Undo();
    EXPECT_EQ(Shown(), hinted);
    // Nothing to take away: no step.
    window->MenuAction(CMD_RESTART)->trigger();
    const int steps = window->UndoStack().count();
    window->MenuAction(CMD_RESTART)->trigger();
    EXPECT_EQ(window->UndoStack().count(), steps);
}

TEST_F(UndoTest, CommandsThatChangeNothingAddNoStep)
{
    TypeGrid(FIRST_SOLUTION);
    const int steps = window->UndoStack().count();
    QTest::mouseClick(Button(CTL_HINT), Qt::LeftButton);
    QTest::mouseClick(Button(CTL_SOLVE), Qt::LeftButton);
    desktop.files["/games/bad.skg"] = "not a game";
    desktop.nextChoice = "/games/bad.skg";
    window->MenuAction(CMD_LOAD_GAME)->trigger();
    EXPECT_EQ(window->UndoStack().count(), steps);
    EXPECT_EQ(Shown(), FIRST_SOLUTION);
}

// Closing: asked only when moves would be lost, and each answer does what it says.
class CloseTest : public WindowTest {
protected:
    // Closes as the title bar's button does; true when the window went.
    bool CloseWindow()
    {
        QSignalSpy quit(window.get(), &GridDialog::quitRequested);
        window->close();
        return quit.count() == 1;
    }
};

TEST_F(CloseTest, NoQuestionForAnEmptyOrUntouchedGrid)
{
    EXPECT_TRUE(CloseWindow());
    window->show();
    window->MenuAction(CMD_NEW_27)->trigger();
    EXPECT_TRUE(CloseWindow());
    EXPECT_TRUE(desktop.questions.empty());
}

TEST_F(CloseTest, EachAnswerDoesWhatItSays)
{
    window->MenuAction(CMD_NEW_EASY)->trigger();
    QTest::mouseClick(Button(CTL_HINT), Qt::LeftButton);

    desktop.closeChoice = CloseChoice::Cancel;
    EXPECT_FALSE(CloseWindow());
    ASSERT_EQ(desktop.questions.size(), 1u);
    EXPECT_EQ(desktop.questions[0],
              std::make_pair(std::string("Close Cellwright"), std::string("Save the game before closing?")));

    // Save, but the file dialog is cancelled: the window stays.
    desktop.closeChoice = CloseChoice::Save;
    desktop.nextChoice.reset();
    EXPECT_FALSE(CloseWindow());
    EXPECT_TRUE(desktop.files.empty());

    // Save that fails: the window stays too.
    desktop.nextChoice = "/games/kept.skg";
    desktop.writeError = "No space left on device";
    EXPECT_FALSE(CloseWindow());
    desktop.writeError.reset();

    // Save that works: the game is written, then the window goes.
    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(desktop.files["/games/kept.skg"], WriteSavedGame(game.Cells()));

    // Saved and untouched since: no question.
    window->show();
    const std::size_t asked = desktop.questions.size();
    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(desktop.questions.size(), asked);

    // Discard closes without writing.
    window->show();
    QTest::mouseClick(Button(CTL_HINT), Qt::LeftButton);
    desktop.closeChoice = CloseChoice::Discard;
    desktop.files.clear();
    EXPECT_TRUE(CloseWindow());
    EXPECT_TRUE(desktop.files.empty());
}

TEST_F(CloseTest, ExitAsksTheSameQuestion)
{
    TypeGrid(std::string(40, '.') + "5" + std::string(40, '.'));
    desktop.closeChoice = CloseChoice::Cancel;
    window->MenuAction(CMD_EXIT)->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(desktop.questions.size(), 1u);
}

// The real question box, answered with real keys and a real click.
TEST(CloseQuestion, AnswersByKeysAndMouse)
{
    QWidget owner;
    owner.show();
    // On the screen, as the grid window is when it asks; a box waits for that otherwise.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QtDesktop desktop;
    desktop.SetOwner(&owner);
    const auto ask = [&](const std::function<void(QMessageBox&)>& answer) {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QStringLiteral("Save the game before closing?"));
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Close Cellwright"));
            // Wide enough for the whole caption.
            EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(box->windowTitle()));
            answer(*box);
        });
        return desktop.AskBeforeClosing("Close Cellwright", "Save the game before closing?");
    };
    EXPECT_EQ(ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }), CloseChoice::Save);
    EXPECT_EQ(ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }), CloseChoice::Cancel);
    EXPECT_EQ(ask([](QMessageBox& box) {
                  QAbstractButton* discard = box.button(QMessageBox::Discard);
                  ASSERT_NE(discard, nullptr);
                  const QPoint centre = discard->rect().center();
                  ASSERT_EQ(box.childAt(discard->mapTo(&box, centre)), discard);
                  QTest::mouseClick(discard, Qt::LeftButton, Qt::NoModifier, centre);
              }),
              CloseChoice::Discard);
}

TEST(MessageBoxes, LeaveRoomForTheirWholeCaption)
{
    QWidget owner;
    owner.show();
    // On the screen, as the grid window is when it asks; a box waits for that otherwise.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QtDesktop desktop;
    desktop.SetOwner(&owner);
    int width = 0;
    int caption = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        caption = box->fontMetrics().horizontalAdvance(box->windowTitle());
        QTest::keyClick(box, Qt::Key_Return);
    });
    desktop.ShowMessage("Save Game As...", "Your game has been saved.");
    // The caption's text and the title bar's buttons beside it.
    EXPECT_GT(width, caption + 100);
}

// Types name into the real Open dialog and presses Enter; the dialog is closed if still open.
FileChoice OpenByTyping(const QString& folder, const QString& name)
{
    QtDesktop desktop;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* edit =
            dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (edit == nullptr)
            return;
        edit->clear();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        if (QApplication::activeModalWidget() == dialog)
            dialog->reject();
    });
    return desktop.ChooseOpenFile(PrepareOpenDialog({"", "", folder.toStdString()}));
}

TEST(QtDesktopFileDialog, OpensANameAsTypedWhenThatFileExists)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"passwd", "notes"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile alone(folder.filePath(QStringLiteral("tuesday.skg")));
    ASSERT_TRUE(alone.open(QIODevice::WriteOnly));
    alone.close();
    struct Case {
        QString typed;
        QString opened;
    };
    const Case cases[] = {
        // The file as typed exists: that one, not passwd.skg.
        {folder.filePath(QStringLiteral("passwd")), QStringLiteral("passwd")},
        {QStringLiteral("notes"), QStringLiteral("notes")},
        // Only the saved game exists: the suffix completes the name.
        {QStringLiteral("tuesday"), QStringLiteral("tuesday.skg")},
    };
    for (const Case& test : cases) {
        const FileChoice choice = OpenByTyping(folder.path(), test.typed);
        EXPECT_TRUE(choice.accepted) << test.typed.toStdString();
        EXPECT_EQ(choice.path, folder.filePath(test.opened).toStdString()) << test.typed.toStdString();
    }
}

} // namespace
