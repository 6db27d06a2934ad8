// marks_view_test.cpp: pencil marks by real key presses, Fill In and Clear, highlighting of
// the focused digit, the contrast of every tint, and the window as it grows and zooms.
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScreen>

#include "cell_edit.h"
#include "cell_looks.h"
#include "commands.h"
#include "controls.h"
#include "grid_text.h"
#include "window_fixture.h"

namespace {

class MarksTest : public WindowTest {
protected:
    CellEdit* At(int cell) const { return qobject_cast<CellEdit*>(window->Control(CTL_CELL_BASE + cell)); }
    DigitSet Marks(int cell) const { return game.Cell(cell).marks; }
    void Undo() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }
};

TEST_F(MarksTest, CtrlAndShiftWithADigitKeyToggleMarks)
{
    CellEdit* cell = At(40);
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_4, Qt::ControlModifier);
    QTest::keyClick(cell, Qt::Key_7, Qt::ControlModifier);
    EXPECT_EQ(Marks(40), DigitSetOf(4) | DigitSetOf(7));
    // Shift gives the key's other character; the key's own digit counts.
    QTest::keyClick(cell, Qt::Key_Exclam, Qt::ShiftModifier);                  // Shift+1, US layout
    QTest::keyClick(cell, Qt::Key_section, Qt::ShiftModifier, Qt::NoModifier); // Shift+3, German layout
    EXPECT_EQ(Marks(40), DigitSetOf(1) | DigitSetOf(3) | DigitSetOf(4) | DigitSetOf(7));
    // (On X11 the number row's key codes count whatever the layout types: the end-to-end
    // test presses Shift+7 there.)
    QTest::keyClick(cell, Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(Marks(40), DigitSetOf(1) | DigitSetOf(3) | DigitSetOf(7));
    EXPECT_EQ(cell->text(), QString()); // marks are no digit
    EXPECT_EQ(cell->accessibleDescription(), QStringLiteral("Pencil marks 1, 3, 7"));
    EXPECT_EQ(window->MenuAction(CMD_UNDO)->text(), QStringLiteral("&Undo Pencil Mark"));
    Undo();
    EXPECT_EQ(Marks(40), DigitSetOf(1) | DigitSetOf(3) | DigitSetOf(4) | DigitSetOf(7));
    // Where Shift is how the digits are typed (a French keyboard's number row), Shift with a
    // key that types a digit enters it.
    QTest::keyClick(cell, Qt::Key_6, Qt::ShiftModifier);
    EXPECT_EQ(game.Digit(40), 6);
    // A cell with a digit takes no marks.
    QTest::keyClick(At(41), Qt::Key_5);
    QTest::keyClick(At(41), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(Marks(41), 0);
}

TEST_F(MarksTest, PencilModeTurnsDigitKeysIntoMarks)
{
    CellEdit* cell = At(10);
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_P);
    ASSERT_TRUE(window->MenuAction(CMD_PENCIL_MODE)->isChecked());
    EXPECT_EQ(Status().toStdString(), PENCIL_MODE_ON_MESSAGE); // seen, and heard
    QTest::keyClick(cell, Qt::Key_2);
    QTest::keyClick(cell, Qt::Key_8);
    EXPECT_EQ(Marks(10), DigitSetOf(2) | DigitSetOf(8));
    EXPECT_EQ(game.Digit(10), 0);
    QTest::keyClick(cell, Qt::Key_Backspace); // still empties the cell, marks and all
    EXPECT_EQ(Marks(10), 0);
    QTest::keyClick(cell, Qt::Key_P);
    EXPECT_FALSE(window->MenuAction(CMD_PENCIL_MODE)->isChecked());
    EXPECT_EQ(Status().toStdString(), PENCIL_MODE_OFF_MESSAGE);
    QTest::keyClick(cell, Qt::Key_2);
    EXPECT_EQ(game.Digit(10), 2);
    EXPECT_EQ(cell->text(), QStringLiteral("2"));
}

TEST_F(MarksTest, AnEntryTakesItsMarksAndThePeersMarkAsOneStep)
{
    for (const int cell : {0, 8, 72, 80, 10}) {
        At(cell)->setFocus();
        QTest::keyClick(At(cell), Qt::Key_5, Qt::ControlModifier);
        QTest::keyClick(At(cell), Qt::Key_6, Qt::ControlModifier);
    }
    At(0)->setFocus();
    QTest::keyClick(At(0), Qt::Key_5);
    EXPECT_EQ(Marks(0), 0);
    EXPECT_EQ(Marks(8), DigitSetOf(6));  // same row
    EXPECT_EQ(Marks(72), DigitSetOf(6)); // same column
    EXPECT_EQ(Marks(10), DigitSetOf(6)); // same box
    EXPECT_EQ(Marks(80), DigitSetOf(5) | DigitSetOf(6));
    EXPECT_EQ(At(8)->accessibleDescription(), QStringLiteral("Pencil marks 6"));
    Undo();
    for (const int cell : {0, 8, 72, 80, 10})
        EXPECT_EQ(Marks(cell), DigitSetOf(5) | DigitSetOf(6)) << cell;
    EXPECT_EQ(game.Digit(0), 0);
}

TEST_F(MarksTest, FillInAndClearFromTheMenuAreUndone)
{
    window->MenuAction(CMD_NEW_EASY)->trigger();
    const CellGrid solution = Solution();
    window->MenuAction(CMD_FILL_MARKS)->trigger();
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (game.Digit(cell) != 0) {
            EXPECT_EQ(Marks(cell), 0);
            continue;
        }
        // Exactly the digits that no peer shows.
        for (int digit = 1; digit <= 9; ++digit) {
            bool seen = false;
            for (int other = 0; other < CELL_COUNT; ++other) {
                const bool peer =
                    other != cell && (other / 9 == cell / 9 || other % 9 == cell % 9 ||
                                      (other / 27 == cell / 27 && other % 9 / 3 == cell % 9 / 3));
                seen |= peer && game.Digit(other) == digit;
            }
            EXPECT_EQ((Marks(cell) & DigitSetOf(digit)) != 0, !seen) << cell << ' ' << digit;
        }
        // The true digit is always among them.
        EXPECT_NE(Marks(cell) & DigitSetOf(solution.values[cell / 9][cell % 9]), 0) << cell;
    }
    EXPECT_EQ(window->MenuAction(CMD_UNDO)->text(), QStringLiteral("&Undo Fill In Pencil Marks"));
    const GameCells filled = game.Cells();
    window->MenuAction(CMD_CLEAR_MARKS)->trigger();
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_EQ(Marks(cell), 0);
    At(0)->setFocus();
    Undo();
    EXPECT_EQ(game.Cells(), filled);
    Undo();
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_EQ(Marks(cell), 0);
}

TEST_F(MarksTest, TheFocusedDigitAndItsUnitsAreHighlighted)
{
    // Three 1s that do not clash: (1,1), (2,6) and (4,7).
    std::string digits(EMPTY_GRID);
    for (const int cell : {0, 14, 33})
        digits[static_cast<std::size_t>(cell)] = '1';
    TypeGrid(digits);
    At(0)->setFocus();
    // What it draws: the focused digit's copies stand out more than its units.
    EXPECT_EQ(BackgroundShown(1, 5).rgb(), SameDigitBase(window->palette()).rgb());
    EXPECT_EQ(BackgroundShown(1, 1).rgb(), PeerBase(window->palette()).rgb());
    EXPECT_EQ(BackgroundShown(0, 8).rgb(), PeerBase(window->palette()).rgb());
    EXPECT_EQ(BackgroundShown(4, 4).rgb(), window->palette().color(QPalette::Base).rgb());

    window->MenuAction(CMD_FILL_MARKS)->trigger();
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const CellView& view = At(cell)->View();
        const bool peer = cell != 0 && (cell / 9 == 0 || cell % 9 == 0 || (cell < 27 && cell % 9 < 3));
        const CellTint expected = cell == 0               ? CellTint::None
                                  : game.Digit(cell) == 1 ? CellTint::SameDigit
                                  : peer                  ? CellTint::Peer
                                                          : CellTint::None;
        EXPECT_EQ(view.tint, expected) << cell;
        EXPECT_EQ(view.standOutMark, cell == 0 ? 0 : 1) << cell;
    }
    // Moving on moves the highlight; an empty cell highlights its units alone.
    QTest::keyClick(At(0), Qt::Key_Down);
    EXPECT_EQ(At(33)->View().tint, CellTint::None);
    EXPECT_EQ(At(14)->View().tint, CellTint::Peer);
    EXPECT_EQ(At(0)->View().tint, CellTint::Peer);
    EXPECT_EQ(At(20)->View().standOutMark, 0);
}

TEST(CellColours, EveryTintKeepsTheTextReadable)
{
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF));
    light.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x1E, 0x21, 0x25));
    dark.setColor(QPalette::Text, QColor(0xEF, 0xF0, 0xF1));
    dark.setColor(QPalette::Link, QColor(0x1D, 0x54, 0x99));
    dark.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    QPalette loud = light; // a strong highlight that would drown the text
    loud.setColor(QPalette::Highlight, QColor(0x10, 0x10, 0x40));
    for (const QPalette& palette : {light, dark, loud, QApplication::palette()}) {
        SCOPED_TRACE(palette.color(QPalette::Base).name().toStdString());
        for (const QColor& base :
             {palette.color(QPalette::Base), PeerBase(palette), SameDigitBase(palette)}) {
            EXPECT_GE(ContrastRatio(palette.color(QPalette::Text), base), 4.5) << base.name().toStdString();
            EXPECT_GE(ContrastRatio(HelpColour(palette, base), base), 4.5) << base.name().toStdString();
            EXPECT_GE(ContrastRatio(MarkColour(palette, base), base), 4.5) << base.name().toStdString();
            EXPECT_GE(ContrastRatio(StandOutMarkColour(palette, base), base), 4.5)
                << base.name().toStdString();
        }
        // The tints are told apart from one another and from the clash colour.
        EXPECT_NE(PeerBase(palette), SameDigitBase(palette));
        EXPECT_NE(SameDigitBase(palette), ClashBase(palette));
        EXPECT_NE(PeerBase(palette), palette.color(QPalette::Base));
    }
}

// The window as it grows: every control inside it, in proportion, none over another.
class GrowTest : public WindowTest {
protected:
    TemplatePanel* Panel() const { return qobject_cast<TemplatePanel*>(window->centralWidget()); }

    void ExpectLaidOutInProportion()
    {
        TemplatePanel* panel = Panel();
        const double scale = panel->Scale();
        const QRect inside = panel->rect();
        std::vector<QWidget*> solid;
        for (QWidget* control : panel->Controls()) {
            EXPECT_TRUE(inside.contains(control->geometry())) << control->metaObject()->className();
            // The cover of a paused puzzle lies over the grid, hidden until it is paused.
            if (qobject_cast<QGroupBox*>(control) == nullptr && !control->isHidden())
                solid.push_back(control);
        }
        for (std::size_t a = 0; a < solid.size(); ++a)
            for (std::size_t b = a + 1; b < solid.size(); ++b)
                EXPECT_FALSE(solid[a]->geometry().intersects(solid[b]->geometry())) << a << ' ' << b;
        // Every cell, button and label is the template's, scaled, give or take a pixel.
        const DialogUnits units = MeasureDialogUnits(window->font());
        const auto& controls = GridTemplate().controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const QRect base = units.ToPixels(controls[i]);
            const QRect now = panel->Controls()[i]->geometry();
            EXPECT_NEAR(now.width(), base.width() * scale, 1.5) << i;
            EXPECT_NEAR(now.height(), base.height() * scale, 1.5) << i;
        }
        // Centred in the room left over.
        const QRect cells = panel->Controls()[0]->geometry().united(panel->Controls()[80]->geometry());
        std::size_t bannerAt = 0;
        while (controls[bannerAt].kind != ControlKind::Banner)
            ++bannerAt;
        const QRect banner = panel->Controls()[bannerAt]->geometry();
        EXPECT_NEAR(banner.left() + banner.right(), inside.width() - 1, base_.width() * scale * 0.05 + 2);
        EXPECT_GT(cells.top(), banner.bottom());
        // The font grows with it; clicks still land on the control under the pointer.
        EXPECT_NEAR(Cell(0, 0)->font().pointSizeF(), window->font().pointSizeF() * scale, 0.05);
        for (const int id : {CellId(0, 0), CellId(4, 4), CellId(8, 8), CTL_HINT, CTL_SOLVE, CTL_RESET}) {
            QWidget* control = window->Control(id);
            EXPECT_EQ(window->childAt(control->mapTo(window.get(), control->rect().center())), control) << id;
        }
    }

    QSize base_;
};

TEST_F(GrowTest, ResizedToAnySizeEverythingGrowsTogether)
{
    base_ = Panel()->BaseSize();
    EXPECT_DOUBLE_EQ(Panel()->Scale(), 1.0);
    ExpectLaidOutInProportion();
    for (const QSize size : {QSize(800, 700), QSize(1920, 1080), QSize(700, 1000), QSize(1300, 600)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        window->resize(size);
        QApplication::processEvents();
        EXPECT_GT(Panel()->Scale(), 1.0);
        ExpectLaidOutInProportion();
    }
    // Never smaller than the template.
    window->resize(100, 100);
    QApplication::processEvents();
    EXPECT_GE(Panel()->width(), base_.width());
    EXPECT_GE(Panel()->height(), base_.height());
}

TEST_F(GrowTest, ZoomShortcutsAndFullScreen)
{
    base_ = Panel()->BaseSize();
    Cell(0, 0)->setFocus();
    QTest::keyClick(Cell(0, 0), Qt::Key_Plus, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_NEAR(Panel()->Scale(), 1.25, 0.01);
    QTest::keyClick(Cell(0, 0), Qt::Key_Equal, Qt::ControlModifier);
    QApplication::processEvents();
    // The next step is 1.5, as far as the screen has room for.
    EXPECT_GT(Panel()->Scale(), 1.26);
    EXPECT_LE(Panel()->Scale(), 1.5 + 1e-9);
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->geometry()));
    ExpectLaidOutInProportion();
    QTest::keyClick(Cell(0, 0), Qt::Key_Minus, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_NEAR(Panel()->Scale(), 1.25, 0.01);
    QTest::keyClick(Cell(0, 0), Qt::Key_0, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Panel()->Scale(), 1.0);
    EXPECT_EQ(Cell(0, 0)->text(), QString()); // Ctrl+0 is no digit

    QTest::keyClick(Cell(0, 0), Qt::Key_F11);
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(window->MenuAction(CMD_FULL_SCREEN)->isChecked());
    // Full screen is as large as it gets: Zoom In leaves it so.
    QTest::keyClick(Cell(0, 0), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    QTest::keyClick(Cell(0, 0), Qt::Key_Escape);
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(window->MenuAction(CMD_FULL_SCREEN)->isChecked());

    // From a maximized window, leaving full screen by either key goes back to maximized.
    for (const Qt::Key leave : {Qt::Key_Escape, Qt::Key_F11}) {
        window->showMaximized();
        QApplication::processEvents();
        ASSERT_TRUE(window->isMaximized());
        QTest::keyClick(Cell(0, 0), Qt::Key_F11);
        EXPECT_TRUE(window->isFullScreen()) << leave;
        QTest::keyClick(Cell(0, 0), leave);
        EXPECT_FALSE(window->isFullScreen()) << leave;
        EXPECT_TRUE(window->isMaximized()) << leave;
        window->showNormal();
        QApplication::processEvents();
    }
}

} // namespace
