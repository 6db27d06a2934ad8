// explain_window_test.cpp: Explain Next Step in the window by its shortcut: the texts in the
// status line, the highlighted cells and what a screen reader hears of them, the step made,
// and a change to the grid starting again at the first press.
#include <QAccessible>
#include <QAction>

#include "cell_edit.h"
#include "cell_looks.h"
#include "explain_command.h"
#include "explain_text.h"
#include "puzzle_file.h"
#include "window_fixture.h"

namespace {

class ExplainTest : public WindowTest {
protected:
    void Press() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier); }
    CellEdit* At(int cell) const { return qobject_cast<CellEdit*>(window->Control(CTL_CELL_BASE + cell)); }
    QString Description(int cell) const
    {
        return QAccessible::queryAccessibleInterface(At(cell))->text(QAccessible::Description);
    }
};

TEST_F(ExplainTest, ThreePressesByTheShortcut)
{
    const StoredPuzzle puzzle = GradedPuzzles().front();
    Change([&](Game& g) { g.StartPuzzle(CluesFromText(puzzle.puzzle)); });
    Cell(0, 0)->setFocus();
    const Explanation expected = ExplainNextStep(game.Cells());

    Press();
    EXPECT_EQ(Status().toStdString(), expected.first);
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_FALSE(At(cell)->View().explained);

    Press();
    EXPECT_EQ(Status().toStdString(), SecondPressText(expected));
    EXPECT_EQ(Status().toStdString().rfind(expected.second, 0), 0u) << "the deduction comes first";
    ASSERT_FALSE(expected.highlights.empty());
    for (const HighlightedCell& highlighted : expected.highlights) {
        EXPECT_TRUE(At(highlighted.cell)->View().explained) << highlighted.cell;
        EXPECT_TRUE(Description(highlighted.cell).endsWith(QString::fromStdString(highlighted.why)))
            << Description(highlighted.cell).toStdString();
        EXPECT_EQ(At(highlighted.cell)->Paint().base, ExplainedBase(window->palette()));
    }

    const GameCells before = game.Cells();
    Press();
    EXPECT_EQ(Status().toStdString(), STEP_DONE_MESSAGE);
    EXPECT_NE(game.Cells(), before);
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        EXPECT_FALSE(At(cell)->View().explained);
        EXPECT_FALSE(Description(cell).contains(QStringLiteral("only")));
    }
    EXPECT_EQ(window->MenuAction(CMD_UNDO)->text(), QStringLiteral("&Undo Explain Next Step"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game.Cells(), before);
}

TEST_F(ExplainTest, AChangeToTheGridStartsAgainAtTheFirstPress)
{
    const StoredPuzzle puzzle = GradedPuzzles().front();
    Change([&](Game& g) { g.StartPuzzle(CluesFromText(puzzle.puzzle)); });
    int empty = 0;
    while (game.Digit(empty) != 0)
        ++empty;
    At(empty)->setFocus();
    Press();
    Press();
    bool shown = false;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        shown |= At(cell)->View().explained;
    ASSERT_TRUE(shown);
    QTest::keyClick(At(empty), Qt::Key_5, Qt::ControlModifier); // a pencil mark changes the grid
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_FALSE(At(cell)->View().explained) << cell;
    Press();
    EXPECT_EQ(Status().toStdString(), ExplainNextStep(game.Cells()).first);
}

// The first press's words name a step of the grid as it was; a mark struck by a key changes
// the grid, so they give way to the live line, and the next press names the step anew.
TEST_F(ExplainTest, AMarkTakesTheWordsAway)
{
    const StoredPuzzle puzzle = GradedPuzzles().front();
    Change([&](Game& g) { g.StartPuzzle(CluesFromText(puzzle.puzzle)); });
    int empty = 0;
    while (game.Digit(empty) != 0)
        ++empty;
    At(empty)->setFocus();
    Press();
    ASSERT_EQ(Status().toStdString(), ExplainNextStep(game.Cells()).first);
    QTest::keyClick(At(empty), Qt::Key_4, Qt::ControlModifier);
    ASSERT_NE(game.Cell(empty).marks, 0);
    EXPECT_EQ(Status().toStdString(), LiveMessage(game.EmptyCount(), 0));
    Press();
    EXPECT_EQ(Status().toStdString(), ExplainNextStep(game.Cells()).first);
}

TEST_F(ExplainTest, ExpertPuzzlesAreExplainedToTheirLastCell)
{
    // An Expert puzzle, beyond the techniques up to Hard: pressed through to its end.
    std::string expert;
    for (const StoredPuzzle& stored : GradedPuzzles())
        if (stored.grade == "expert")
            expert = stored.puzzle;
    ASSERT_FALSE(expert.empty());
    Change([&](Game& g) { g.StartPuzzle(CluesFromText(expert)); });
    Cell(0, 0)->setFocus();
    for (int press = 0; press < 600 && Status().toStdString() != SOLVED_TEXT; ++press)
        Press();
    EXPECT_EQ(Status().toStdString(), SOLVED_TEXT);
}

} // namespace
