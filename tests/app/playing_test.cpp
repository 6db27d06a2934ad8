// playing_test.cpp: moving with the arrow keys, the looks of clues, typed and placed digits,
// and clashes marked as they are typed, through real key presses on the offscreen platform.
#include <QAccessible>
#include <QFontInfo>

#include "cell_looks.h"
#include "commands.h"
#include "grid_text.h"
#include "window_fixture.h"

namespace {

class PlayingTest : public WindowTest {
protected:
    int FocusedCell() const
    {
        const QVariant cell =
            QApplication::focusWidget() ? QApplication::focusWidget()->property("cell") : QVariant();
        return cell.isValid() ? cell.toInt() : -1;
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    void FocusCell(int row, int column)
    {
        Cell(row, column)->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(FocusedCell(), row * 9 + column);
    }
};

TEST_F(PlayingTest, ArrowsMoveBetweenCellsAndStopAtTheEdge)
{
    struct Move {
        int fromRow, fromColumn;
        Qt::Key key;
        int toRow, toColumn;
    };
    const Move moves[] = {
        {0, 0, Qt::Key_Up, 0, 0},    {0, 0, Qt::Key_Left, 0, 0},  {0, 0, Qt::Key_Right, 0, 1},
        {0, 0, Qt::Key_Down, 1, 0},  {8, 8, Qt::Key_Down, 8, 8},  {8, 8, Qt::Key_Right, 8, 8},
        {8, 8, Qt::Key_Up, 7, 8},    {8, 8, Qt::Key_Left, 8, 7},  {0, 8, Qt::Key_Right, 0, 8},
        {0, 8, Qt::Key_Up, 0, 8},    {8, 0, Qt::Key_Left, 8, 0},  {8, 0, Qt::Key_Down, 8, 0},
        {4, 4, Qt::Key_Up, 3, 4},    {4, 4, Qt::Key_Down, 5, 4},  {4, 4, Qt::Key_Left, 4, 3},
        {4, 4, Qt::Key_Right, 4, 5}, {2, 2, Qt::Key_Right, 2, 3}, {3, 0, Qt::Key_Up, 2, 0},
    };
    for (const Move& move : moves) {
        FocusCell(move.fromRow, move.fromColumn);
        Press(move.key);
        EXPECT_EQ(FocusedCell(), move.toRow * 9 + move.toColumn)
            << move.fromRow << ',' << move.fromColumn << " key " << move.key;
    }
}

TEST_F(PlayingTest, ArrowsMoveTheCaretInsideTextFirstAndSelectWhatTheyReach)
{
    QTest::keyClicks(Cell(4, 5), QStringLiteral("7"));
    QTest::keyClicks(Cell(4, 4), QStringLiteral("12"));
    FocusCell(4, 4);
    Cell(4, 4)->setCursorPosition(1);
    Press(Qt::Key_Left); // caret from 1 to 0, still in the cell
    EXPECT_EQ(FocusedCell(), 4 * 9 + 4);
    EXPECT_EQ(Cell(4, 4)->cursorPosition(), 0);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right); // caret to the end
    EXPECT_EQ(FocusedCell(), 4 * 9 + 4);
    Press(Qt::Key_Right); // now at the edge: on to the next cell, its text selected
    EXPECT_EQ(FocusedCell(), 4 * 9 + 5);
    EXPECT_EQ(Cell(4, 5)->selectedText(), QStringLiteral("7"));
    QTest::keyClicks(Cell(4, 5), QStringLiteral("3")); // replaces the selected digit
    EXPECT_EQ(Cell(4, 5)->text(), QStringLiteral("3"));
    Press(Qt::Key_Left); // caret at the end of "3": not at the left edge yet
    EXPECT_EQ(FocusedCell(), 4 * 9 + 5);
    Press(Qt::Key_Left);
    EXPECT_EQ(FocusedCell(), 4 * 9 + 4);
    EXPECT_EQ(Cell(4, 4)->selectedText(), QStringLiteral("12"));
    // Shift with an arrow selects as usual and never moves to another cell.
    Press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(FocusedCell(), 4 * 9 + 4);
    // Tab still moves on in reading order.
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedCell(), 4 * 9 + 5);
}

TEST_F(PlayingTest, EachCommandGivesItsLook)
{
    window->MenuAction(CMD_NEW_27)->trigger();
    std::vector<int> clues;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (!Cell(cell / 9, cell % 9)->text().isEmpty()) {
            clues.push_back(cell);
            EXPECT_EQ(window->Look(cell), CellLook::Clue) << cell;
            EXPECT_TRUE(QFontInfo(Cell(cell / 9, cell % 9)->font()).bold()) << cell;
        }
    }
    ASSERT_EQ(clues.size(), 27u);
    // The player's digit, typed into an empty cell, keeps the normal look.
    int typed = 0;
    while (!Cell(typed / 9, typed % 9)->text().isEmpty())
        ++typed;
    QTest::mouseClick(Button(CTL_HINT), Qt::LeftButton);
    int hinted = -1;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        if (window->Look(cell) == CellLook::Help)
            hinted = cell;
    ASSERT_GE(hinted, 0);
    QLineEdit* hint = Cell(hinted / 9, hinted % 9);
    EXPECT_TRUE(hint->font().italic());
    EXPECT_FALSE(hint->font().bold());
    EXPECT_EQ(hint->palette().color(QPalette::Text), HelpColour(window->palette()));
    EXPECT_NE(hint->palette().color(QPalette::Text), window->palette().color(QPalette::Text));

    // SOLVE keeps the clues' look and gives its own digits the helper's look.
    QTest::mouseClick(Button(CTL_SOLVE), Qt::LeftButton);
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const bool clue = std::find(clues.begin(), clues.end(), cell) != clues.end();
        EXPECT_EQ(window->Look(cell), clue ? CellLook::Clue : CellLook::Help) << cell;
    }
    // Editing a cell by hand makes it the player's; Reset clears every look.
    QTest::keyClick(Cell(clues[0] / 9, clues[0] % 9), Qt::Key_Backspace);
    QTest::keyClicks(Cell(clues[0] / 9, clues[0] % 9), QStringLiteral("5"));
    EXPECT_EQ(window->Look(clues[0]), CellLook::Player);
    EXPECT_FALSE(Cell(clues[0] / 9, clues[0] % 9)->font().bold());
    QTest::mouseClick(Button(CTL_RESET), Qt::LeftButton);
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        EXPECT_EQ(window->Look(cell), CellLook::Player);
        EXPECT_FALSE(Cell(cell / 9, cell % 9)->font().bold() || Cell(cell / 9, cell % 9)->font().italic());
    }
}

TEST_F(PlayingTest, TypedDigitsStayThePlayersAfterSolve)
{
    QTest::keyClicks(Cell(0, 0), QStringLiteral("1"));
    QTest::keyClicks(Cell(0, 1), QStringLiteral("2"));
    QTest::mouseClick(Button(CTL_SOLVE), Qt::LeftButton);
    EXPECT_EQ(window->Look(0), CellLook::Player);
    EXPECT_EQ(window->Look(1), CellLook::Player);
    EXPECT_EQ(window->Look(2), CellLook::Help);
}

TEST_F(PlayingTest, ClashesAreMarkedAsTypedAndGoWithTheClash)
{
    QTest::keyClicks(Cell(3, 1), QStringLiteral("4"));
    QTest::keyClicks(Cell(3, 7), QStringLiteral("4"));
    QTest::keyClicks(Cell(5, 2), QStringLiteral("4"));
    QTest::keyClicks(Cell(8, 8), QStringLiteral("12")); // reads as empty: never clashes
    QTest::keyClicks(Cell(8, 0), QStringLiteral("12"));
    for (const int cell : {3 * 9 + 1, 3 * 9 + 7, 5 * 9 + 2})
        EXPECT_TRUE(window->IsMarkedClashing(cell)) << cell;
    for (const int cell : {8 * 9 + 8, 8 * 9 + 0, 0})
        EXPECT_FALSE(window->IsMarkedClashing(cell)) << cell;
    QLineEdit* marked = Cell(3, 1);
    EXPECT_EQ(marked->palette().color(QPalette::Text), ClashText(window->palette()));
    EXPECT_EQ(marked->palette().color(QPalette::Base), ClashBase(window->palette()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(marked)->text(QAccessible::Description),
              QStringLiteral("Clashes with row 4, column 8 and row 6, column 3"));
    EXPECT_EQ(Cell(3, 7)->accessibleDescription(), QStringLiteral("Clashes with row 4, column 2"));

    // Taking the middle copy away leaves only the box clash (3,1)-(5,2).
    QTest::keyClick(Cell(3, 7), Qt::Key_Backspace);
    EXPECT_FALSE(window->IsMarkedClashing(3 * 9 + 7));
    EXPECT_TRUE(window->IsMarkedClashing(3 * 9 + 1));
    EXPECT_EQ(Cell(3, 7)->palette().color(QPalette::Base), window->palette().color(QPalette::Base));
    EXPECT_TRUE(Cell(3, 7)->accessibleDescription().isEmpty());
    QTest::keyClick(Cell(5, 2), Qt::Key_Backspace);
    QTest::keyClicks(Cell(5, 2), QStringLiteral("6"));
    EXPECT_FALSE(window->IsMarkedClashing(3 * 9 + 1));
    EXPECT_FALSE(window->IsMarkedClashing(5 * 9 + 2));
    EXPECT_EQ(Cell(3, 1)->palette().color(QPalette::Text), window->palette().color(QPalette::Text));
}

TEST(CellColours, ReadableInLightAndDarkPalettes)
{
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::Link, QColor(0, 0, 255));
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Text, QColor(0xEF, 0xF0, 0xF1));
    dark.setColor(QPalette::Link, QColor(0x1D, 0x54, 0x99)); // too dark on a dark base
    for (const QPalette& palette : {light, dark, QApplication::palette()}) {
        const QColor base = palette.color(QPalette::Base);
        EXPECT_GE(ContrastRatio(HelpColour(palette), base), 4.5) << base.name().toStdString();
        EXPECT_GE(ContrastRatio(ClashText(palette), ClashBase(palette)), 4.5) << base.name().toStdString();
        EXPECT_GE(ContrastRatio(palette.color(QPalette::Text), ClashBase(palette)), 3.0)
            << base.name().toStdString();
    }
    EXPECT_EQ(HelpColour(light), QColor(0, 0, 255));
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
}

} // namespace
