// grid_dialog_test.cpp: the grid window on the offscreen platform: layout, menu, routing,
// keyboard and the button commands through real widgets.
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <vector>

#include "about_box.h"
#include "commands.h"
#include "controls.h"
#include "grader.h"
#include "grid_text.h"
#include "print_loader.h"
#include "puzzle_file.h"
#include "saved_text.h"
#include "settings.h"
#include "window_fixture.h"

namespace {

// One line of the menu bar flattened depth first, so that nested menus can be compared with a flat
// table index by index. Depth 0 is a title in the bar itself. A command of 0 with a text marks a
// submenu, and with an empty text a separator.
struct MenuRow {
    int depth;
    QString text; // empty: separator
    int command;  // 0: a submenu
};

// Walks the menus in the order a user reads them: a submenu's own row comes first, then its items
// one level deeper, before the next sibling. So &File, &New Puzzle and 9 Initial Values get depths
// 0, 1 and 2. Rows are appended to what the caller passes in, which is what lets the recursion
// share one vector.
void CollectMenu(const QList<QAction*>& actions, int depth, std::vector<MenuRow>& rows)
{
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            rows.push_back({depth, QString(), 0});
        } else if (action->menu() != nullptr) {
            rows.push_back({depth, action->text(), 0});
            CollectMenu(action->menu()->actions(), depth + 1, rows);
        } else {
            // The command number travels in the action's data. An item without data reads as 0
            // here, which then differs from the non-zero number in the expected table.
            rows.push_back({depth, action->text(), action->data().toInt()});
        }
    }
}

TEST_F(WindowTest, CaptionIconFocusAndTheTemplateSizeAsTheLeast)
{
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(PROGRAM_TITLE));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(QApplication::focusWidget(), Cell(0, 0));
    EXPECT_EQ(Status().toStdString(), WELCOME_MESSAGE);
    // It opens at the template's size, and can grow but not shrink below it.
    const DialogUnits units = MeasureDialogUnits(window->font());
    // The template's size is in dialog units, which depend on the font, so the expected pixels are
    // worked out from the window's own font and not written down as numbers.
    const QSize base = units.ToPixels(0, 0, GridTemplate().width, GridTemplate().height).size();
    EXPECT_EQ(window->centralWidget()->size(), base);
    EXPECT_EQ(window->centralWidget()->minimumSize(), base);
    // A loose bound: it only has to show that the maximum is not pinned near the opening size, as
    // it would be for a window of fixed size.
    EXPECT_GT(window->maximumSize().width(), base.width() * 4);
}

TEST(Images, BannerMatchesTheScreenScale)
{
    for (const bool dark : {false, true}) {
        // The switch to the doubled image lies somewhere between 1.05, which still gets the single
        // one, and 1.25 below, which already gets the other.
        for (const qreal ratio : {1.0, 1.05}) {
            const QPixmap single = BannerImage(ratio, dark);
            EXPECT_EQ(single.size(), QSize(499, 43)) << ratio;
            EXPECT_EQ(single.devicePixelRatio(), 1.0) << ratio;
        }
        for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
            const QPixmap doubled = BannerImage(ratio, dark);
            EXPECT_EQ(doubled.size(), QSize(998, 86)) << ratio;
            EXPECT_EQ(doubled.devicePixelRatio(), 2.0) << ratio;
            // The doubled image has twice the pixels and a ratio of 2, so 998 by 86 still takes
            // 499 by 43 in the layout. If the ratio were lost, the banner would be laid out at
            // twice its size.
            EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(499, 43)) << ratio;
        }
    }
    // The dark banner is dark where the light one is light: its grey strip.
    EXPECT_LT(BannerImage(1.0, true).toImage().pixelColor(490, 20).lightnessF(), 0.3);
    // The same pixel is read in both images, near the right edge of the 499 pixels. The limits 0.3
    // and 0.6 leave a gap, so two banners of nearly the same shade cannot pass both checks.
    EXPECT_GT(BannerImage(1.0, false).toImage().pixelColor(490, 20).lightnessF(), 0.6);
    const QIcon icon = ProgramIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64)}));
}

TEST_F(WindowTest, MenuMatchesTheCommandTable)
{
    // The whole menu in display order, separators included. An item added to the program, moved or
    // renamed has to change here at the same place, as the comparison goes by position.
    const std::vector<MenuRow> expected = {
        {0, "&File", 0},
        {1, "New &Game", CMD_NEW_GAME},
        {1, "&New Puzzle", 0},
        {2, "9 Initial Values", CMD_NEW_9},
        {2, "18 Initial Values", CMD_NEW_18},
        {2, "27 Initial Values", CMD_NEW_27},
        {2, "36 Initial Values", CMD_NEW_36},
        {2, "45 Initial Values", CMD_NEW_45},
        {2, "", 0},
        {2, "&Easy", CMD_NEW_EASY},
        {2, "&Medium", CMD_NEW_MEDIUM},
        {2, "&Hard", CMD_NEW_HARD},
        {2, "E&xpert", CMD_NEW_EXPERT},
        {2, "Ex&treme", CMD_NEW_EXTREME},
        {2, "", 0},
        {2, "&Practice", 0},
        {3, "&Pointing", PracticeCommand(Technique::Pointing)},
        {3, "&Claiming", PracticeCommand(Technique::Claiming)},
        {3, "&Naked pair", PracticeCommand(Technique::NakedPair)},
        {3, "&Hidden pair", PracticeCommand(Technique::HiddenPair)},
        {3, "", 0},
        {3, "&X-Wing", PracticeCommand(Technique::XWing)},
        {3, "N&aked triple", PracticeCommand(Technique::NakedTriple)},
        {3, "&Swordfish", PracticeCommand(Technique::Swordfish)},
        {3, "Hidden &triple", PracticeCommand(Technique::HiddenTriple)},
        {3, "X&Y-Wing", PracticeCommand(Technique::XYWing)},
        {3, "", 0},
        {3, "XY&Z-Wing", PracticeCommand(Technique::XYZWing)},
        {3, "Unique rectangle of type &1", PracticeCommand(Technique::UniqueRectangle1)},
        {3, "Unique rectangle of type &2", PracticeCommand(Technique::UniqueRectangle2)},
        {3, "Unique rectangle of type &3", PracticeCommand(Technique::UniqueRectangle3)},
        {3, "Unique rectangle of type &4", PracticeCommand(Technique::UniqueRectangle4)},
        {3, "Naked &quad", PracticeCommand(Technique::NakedQuad)},
        {3, "&Jellyfish", PracticeCommand(Technique::Jellyfish)},
        {3, "H&idden quad", PracticeCommand(Technique::HiddenQuad)},
        {3, "Bi&value universal grave", PracticeCommand(Technique::BivalueGrave)},
        {3, "S&kyscraper", PracticeCommand(Technique::Skyscraper)},
        {3, "2-Strin&g Kite", PracticeCommand(Technique::TwoStringKite)},
        {3, "T&urbot fish", PracticeCommand(Technique::TurbotFish)},
        {3, "&Finned X-Wing", PracticeCommand(Technique::FinnedXWing)},
        {3, "Sashi&mi X-Wing", PracticeCommand(Technique::SashimiXWing)},
        {3, "&W-Wing", PracticeCommand(Technique::WWing)},
        {3, "Finne&d Swordfish", PracticeCommand(Technique::FinnedSwordfish)},
        {3, "Sashimi Sw&ordfish", PracticeCommand(Technique::SashimiSwordfish)},
        {3, "Simp&le colouring", PracticeCommand(Technique::SimpleColouring)},
        {3, "X-Chain", PracticeCommand(Technique::XChain)},
        {3, "XY-Chain", PracticeCommand(Technique::XYChain)},
        {3, "Alte&rnating inference chain", PracticeCommand(Technique::AlternatingChain)},
        {3, "ALS-XZ", PracticeCommand(Technique::AlsXz)},
        {3, "ALS-XY-Wing", PracticeCommand(Technique::AlsXyWing)},
        {3, "", 0},
        {3, "Unit forcing chain", PracticeCommand(Technique::UnitForcingChain)},
        {3, "C&ell forcing chain", PracticeCommand(Technique::CellForcingChain)},
        {3, "Proof &by contradiction", PracticeCommand(Technique::Contradiction)},
        {1, "", 0},
        {1, "&Save Game As...", CMD_SAVE_GAME},
        {1, "&Load Game...", CMD_LOAD_GAME},
        {1, "", 0},
        {1, "S&tatistics...", CMD_STATISTICS},
        {1, "", 0},
        {1, "&Print...", CMD_PRINT},
        {1, "Print Pre&view...", CMD_PRINT_PREVIEW},
        {1, "Print P&uzzles...", CMD_PRINT_PUZZLES},
        {1, "", 0},
        {1, "E&xit", CMD_EXIT},
        {0, "&Edit", 0},
        {1, "&Undo", CMD_UNDO},
        {1, "&Redo", CMD_REDO},
        {1, "", 0},
        {1, "C&opy Puzzle", CMD_COPY_PUZZLE},
        {1, "Copy &As", 0},
        {2, ".&sdk Grid", CMD_COPY_SDK},
        {2, "&Printed Grid", CMD_COPY_PRINTED},
        {2, "Pencil-&Mark Grid", CMD_COPY_PENCIL_MARKS},
        {1, "Pas&te Puzzle", CMD_PASTE_PUZZLE},
        {1, "", 0},
        {1, "Re&start", CMD_RESTART},
        {1, "Pause &Game", CMD_PAUSE},
        {1, "", 0},
        {1, "&Pencil Mode", CMD_PENCIL_MODE},
        {1, "&Fill In Pencil Marks", CMD_FILL_MARKS},
        {1, "&Clear Pencil Marks", CMD_CLEAR_MARKS},
        {1, "", 0},
        {1, "&Explain Next Step", CMD_EXPLAIN},
        {1, "Rate Th&is Puzzle", CMD_RATE_PUZZLE},
        {0, "&View", 0},
        {1, "Zoom &In", CMD_ZOOM_IN},
        {1, "Zoom &Out", CMD_ZOOM_OUT},
        {1, "&Actual Size", CMD_ACTUAL_SIZE},
        {1, "", 0},
        {1, "&Full Screen", CMD_FULL_SCREEN},
        {1, "Show &Clock", CMD_SHOW_CLOCK},
        {0, "&Support", 0},
        {1, "Make a &Donation", CMD_DONATE},
        {0, "&Help", 0},
        {1, "&About ...", CMD_ABOUT},
    };
    std::vector<MenuRow> rows;
    CollectMenu(window->menuBar()->actions(), 0, rows);
    // This one must stop the test: the loop below uses one index for both tables and would read
    // past the end of the shorter one.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].depth, expected[i].depth) << i;
        EXPECT_EQ(rows[i].text, expected[i].text) << i;
        EXPECT_EQ(rows[i].command, expected[i].command) << i;
        if (expected[i].command != 0) {
            // Looking an action up by its number must lead to the same item as walking the menus
            // does. Submenus and separators have no number to look up and are left out.
            EXPECT_EQ(window->MenuAction(expected[i].command)->text(), expected[i].text);
        }
    }
}

TEST_F(WindowTest, CellsAreRowMajorWithVisibleBandsAndStacks)
{
    const DialogUnits units = MeasureDialogUnits(window->font());
    // Both bases are divisors below, so a font that measured as zero would make every gap
    // meaningless.
    ASSERT_GT(units.baseX, 0);
    ASSERT_GT(units.baseY, 0);
    // Gaps in dialog units, allowing one pixel of rounding each way.
    const auto gapUnits = [](int pixels, int base, int perChar) {
        // A dialog unit is a quarter of the base width across and an eighth of the base height
        // down, hence perChar is 4 or 8. With a base width of 8, a gap of 6 pixels is 6 * 4 / 8 =
        // 3 units.
        return pixels * perChar / static_cast<double>(base);
    };
    // The size of one pixel in horizontal dialog units: with a base width of 8 it is 0.5. The
    // bounds below give way by two of these, as a gap has two edges and each may be rounded, so 2
    // to 4 units becomes 1 to 5.
    const double pixelX = 4.0 / units.baseX;
    const double pixelY = 8.0 / units.baseY;
    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            QLineEdit* cell = Cell(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
            EXPECT_EQ(cell->accessibleName(),
                      QStringLiteral("Row %1, column %2").arg(row + 1).arg(column + 1));
            if (column > 0) {
                // QRect::right() is the last pixel inside the rectangle, not the first one after
                // it, hence the extra 1. A cell ending at 19 and the next one starting at 26 have
                // 26 - 19 - 1 = 6 free pixels between them.
                const double gap = gapUnits(
                    cell->geometry().left() - Cell(row, column - 1)->geometry().right() - 1, units.baseX, 4);
                // Column 0 is already excluded, so this holds for columns 3 and 6, where a new box
                // starts and the gap is about 12 units instead of about 3.
                const bool betweenBoxes = column % 3 == 0;
                EXPECT_GE(gap, (betweenBoxes ? 11 : 2) - 2 * pixelX) << row << ',' << column;
                EXPECT_LE(gap, (betweenBoxes ? 13 : 4) + 2 * pixelX) << row << ',' << column;
            }
            if (row > 0) {
                const double gap = gapUnits(
                    cell->geometry().top() - Cell(row - 1, column)->geometry().bottom() - 1, units.baseY, 8);
                const bool betweenBands = row % 3 == 0;
                EXPECT_GE(gap, (betweenBands ? 11 : 2) - 2 * pixelY) << row << ',' << column;
                EXPECT_LE(gap, (betweenBands ? 13 : 4) + 2 * pixelY) << row << ',' << column;
            }
        }
    }
}

TEST_F(WindowTest, ControlsDoNotOverlapAndSitInTheirFrames)
{
    QWidget* client = window->centralWidget();
    std::vector<QWidget*> solid; // cells, buttons, status line, clock, labels, banner
    std::vector<QGroupBox*> frames;
    // Only direct children count. Widgets inside a control, such as the scroll bar in the status
    // line, would otherwise be found as well and would overlap their own parent.
    for (QWidget* child : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* frame = qobject_cast<QGroupBox*>(child))
            frames.push_back(frame);
        else if (!child->isHidden()) // the cover of a paused puzzle, until it is paused
            solid.push_back(child);
    }
    // The cells, then HINT, Pause, SOLVE and Reset, the eleven buttons of the digit pad (nine
    // digits, Erase and Pencil Mode), the status line, the clock, the labels of nine columns and
    // nine rows, and the banner.
    EXPECT_EQ(solid.size(), static_cast<std::size_t>(CELL_COUNT + 4 + 11 + 1 + 1 + 18 + 1));
    // Two titled frames, Messages and Options, the frame round the grid, and one for each of the
    // nine boxes.
    EXPECT_EQ(frames.size(), 12u);
    // Starting the inner loop at a + 1 compares each pair once and keeps a control from being
    // compared with itself, which would count as an overlap.
    for (std::size_t a = 0; a < solid.size(); ++a)
        for (std::size_t b = a + 1; b < solid.size(); ++b)
            EXPECT_FALSE(solid[a]->geometry().intersects(solid[b]->geometry()))
                << solid[a]->metaObject()->className() << ' ' << solid[b]->metaObject()->className();

    // Counts the frames that hold the widget completely; one that it merely crosses does not
    // count. Frames and controls are children of the same widget, so their geometries share one
    // coordinate system and need no mapping.
    const auto frameAround = [&](QWidget* widget) {
        int count = 0;
        for (QGroupBox* frame : frames)
            if (frame->geometry().contains(widget->geometry()))
                ++count;
        return count;
    };
    // Each cell lies in the grid frame and in exactly one box frame.
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        EXPECT_EQ(frameAround(Cell(cell / 9, cell % 9)), 2) << cell;
    // Exactly one frame, so these controls stand in a group of their own and outside the grid
    // frame.
    for (const int id :
         {CTL_HINT, CTL_CLOCK, CTL_PAUSE, CTL_SOLVE, CTL_RESET, CTL_STATUS, CTL_PAD_ERASE, CTL_PENCIL_MODE})
        EXPECT_EQ(frameAround(window->Control(id)), 1) << id;
    // The digit pad stands in the Options frame, between Pause and SOLVE.
    for (int digit = 1; digit <= 9; ++digit) {
        EXPECT_EQ(frameAround(window->Control(PadId(digit))), 1) << digit;
        EXPECT_GT(window->Control(PadId(digit))->y(), Button(CTL_PAUSE)->geometry().bottom()) << digit;
    }
    EXPECT_LT(window->Control(CTL_PENCIL_MODE)->geometry().bottom(), Button(CTL_SOLVE)->y());
    // Frames sit below every other control.
    const QObjectList& stack = client->children();
    // Qt keeps the children of a widget in stacking order, the last one on top. A frame later in
    // the list than a control inside it would lie over that control and take its clicks.
    for (QGroupBox* frame : frames)
        for (QWidget* control : solid)
            EXPECT_LT(stack.indexOf(frame), stack.indexOf(control)) << frame->title().toStdString();
    // HINT at the top of the Options group, SOLVE and Reset at its foot.
    EXPECT_LT(Button(CTL_HINT)->y(), Cell(1, 0)->y());
    EXPECT_LT(Button(CTL_SOLVE)->y(), Button(CTL_RESET)->y());
    // Row 6 is the first row of the lowest band, so SOLVE, and Reset below it, stand beside that
    // band.
    EXPECT_GT(Button(CTL_SOLVE)->y(), Cell(6, 0)->y());
}

TEST_F(WindowTest, EveryCellAndButtonIsWhatAClickAtItsCentreHits)
{
    // The hit test is made in two ways: from a screen point through the application, and from a
    // point in the window through its own children. Both must arrive at the control itself, not at
    // a frame or a neighbour.
    std::vector<QWidget*> targets;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        targets.push_back(Cell(cell / 9, cell % 9));
    for (const int id : {CTL_HINT, CTL_SOLVE, CTL_RESET})
        targets.push_back(Button(id));
    for (QWidget* target : targets) {
        const QPoint centre = target->rect().center();
        EXPECT_EQ(QApplication::widgetAt(target->mapToGlobal(centre)), target)
            << target->accessibleName().toStdString();
        EXPECT_EQ(window->childAt(target->mapTo(window.get(), centre)), target)
            << target->accessibleName().toStdString();
    }
}

// What a screen reader finds at a screen point: it asks the window for the child there,
// then that child, and so on down, as Qt's AT-SPI bridge does.
QAccessibleInterface* AccessibleAt(QWidget* window, const QPoint& point)
{
    // The search starts at the window, so a point over none of its children gives the window's own
    // interface back.
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(window);
    // Each level is asked about the same point, since childAt takes screen coordinates. The loop
    // ends at the first level that has no child there, which leaves the deepest one found.
    while (QAccessibleInterface* deeper = found->childAt(point.x(), point.y()))
        found = deeper;
    return found;
}

TEST_F(WindowTest, ScreenReaderPointsAtWhatAClickHits)
{
    // At the centre of every control, a screen reader's pointer finds what a click there
    // reaches: the control itself, and for a frame the control drawn over its centre.
    QWidget* client = window->centralWidget();
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(client);
    ASSERT_NE(panel, nullptr);
    int controls = 0;
    for (int i = 0; i < panel->childCount(); ++i) {
        auto* control = qobject_cast<QWidget*>(panel->child(i)->object());
        ASSERT_NE(control, nullptr);
        const QPoint centre = control->mapToGlobal(control->rect().center());
        QWidget* clicked = QApplication::widgetAt(centre);
        // The widget hit may be a part inside a control, so the search climbs to the direct child
        // of the panel. If the point lay outside the panel, the climb ends in null and the next
        // check stops the test.
        while (clicked != nullptr && clicked->parentWidget() != client)
            clicked = clicked->parentWidget();
        ASSERT_NE(clicked, nullptr) << i;
        // A frame's centre may be covered by a control, as a box frame's is by its middle cell, so
        // only the other controls must be hit themselves.
        if (qobject_cast<QGroupBox*>(control) == nullptr) {
            EXPECT_EQ(clicked, control) << i;
        }
        QAccessibleInterface* pointed = panel->childAt(centre.x(), centre.y());
        ASSERT_NE(pointed, nullptr) << i;
        EXPECT_EQ(pointed->object(), clicked) << i << ": " << pointed->text(QAccessible::Name).toStdString();
        EXPECT_EQ(AccessibleAt(window.get(), centre)->object(), clicked) << i;
        ++controls;
    }
    // The sum of solid controls from the overlap test plus the 12 frames. The hidden cover of a
    // paused puzzle is not among them, so it must not be offered to a screen reader either.
    EXPECT_EQ(controls, CELL_COUNT + 4 + 11 + 1 + 1 + 18 + 1 + 12);
    const QPoint hint = Button(CTL_HINT)->mapToGlobal(Button(CTL_HINT)->rect().center());
    EXPECT_EQ(AccessibleAt(window.get(), hint)->text(QAccessible::Name), QStringLiteral("HINT"));
}

TEST_F(WindowTest, ScreenReaderMeetsTheControlsInTemplateOrder)
{
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(window->centralWidget());
    ASSERT_NE(panel, nullptr);
    QStringList names;
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface* child = panel->child(i);
        ASSERT_NE(child, nullptr);
        // The way back from child to index must agree with the way there, as an assistive tool may
        // use either.
        EXPECT_EQ(panel->indexOfChild(child), i);
        names << child->text(QAccessible::Name);
    }
    QStringList expected;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        expected << QStringLiteral("Row %1, column %2").arg(cell / 9 + 1).arg(cell % 9 + 1);
    // The two group frames appear in the list by their titles, in between the controls. The status
    // line goes by the text it shows, and the clock by a spoken form of its time.
    expected << QStringLiteral("SOLVE") << QStringLiteral("Reset") << QString::fromLatin1(WELCOME_MESSAGE)
             << QStringLiteral("Messages") << QStringLiteral("Options") << QStringLiteral("HINT")
             << QStringLiteral("Time played 0 seconds") << QStringLiteral("Pause");
    for (int digit = 1; digit <= 9; ++digit)
        expected << QString::number(digit);
    expected << QStringLiteral("Erase") << QStringLiteral("Pencil Mode");
    for (int column = 1; column <= 9; ++column)
        expected << QStringLiteral("Column %1").arg(column);
    for (int row = 1; row <= 9; ++row)
        expected << QStringLiteral("Row %1").arg(row);
    // The ten frames without a title, the grid's and those of the nine boxes, have empty names but
    // still take their places in the order.
    for (int frame = 0; frame < 10; ++frame)
        expected << QString();
    // The banner comes last. It is a picture, so the program's title is given as its name.
    expected << QString::fromUtf8(PROGRAM_TITLE);
    EXPECT_EQ(names, expected);
}

TEST_F(WindowTest, StatusLineSpeaksItsText)
{
    // Its name is the status itself; "Messages" is the frame's. That a change is announced
    // is checked through the real accessibility bus by the end-to-end test.
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window->Control(CTL_STATUS));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(QAccessible::Name).toStdString(), WELCOME_MESSAGE);
    // The hint changes the status while the interface fetched above is kept, so the name has to
    // follow the text and cannot be one fixed when the interface was made.
    QTest::mouseClick(Button(CTL_HINT), Qt::LeftButton);
    EXPECT_EQ(status->text(QAccessible::Name), Status());
    EXPECT_TRUE(Status().startsWith(QStringLiteral("A hint has been given")));
}

// A status that does not fit its line even in the smallest type scrolls, from its first line,
// by the scroll bar at its right as the mouse works it; a status that fits shows no bar.
TEST_F(WindowTest, AStatusTooLongForItsLineScrolls)
{
    auto* status = qobject_cast<StatusLine*>(window->Control(CTL_STATUS));
    ASSERT_NE(status, nullptr);
    QScrollBar* bar = status->ScrollBar();
    QString longText;
    for (int sentence = 1; sentence <= 14; ++sentence)
        longText +=
            QStringLiteral("Sentence %1 of a long explanation names row 4, column 5.  ").arg(sentence);
    longText = longText.trimmed();
    // Sends the text the way the program does, through the session, and then paints at once, so
    // the checks that follow see the new layout without waiting for the event loop.
    const auto shown = [&](const QString& text) {
        session.Say(text.toStdString());
        status->repaint();
    };
    // The bar's value is the distance scrolled in pixels. The last line is in view once that
    // distance plus the visible height reaches the height of the text, with one pixel allowed for
    // rounding: 100 pixels of text in a line of 40 need a value of at least 59.
    const auto lastLineInView = [&] {
        return status->contentsRect().height() + bar->value() >= status->LaidOut().size().height() - 1;
    };
    shown(longText);
    // Without a bar the clicks below would have nothing to work on, so the test stops here.
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(lastLineInView());
    // Kept for comparison after scrolling, since a bar could move without the text being drawn
    // anew.
    const QImage top = status->grab().toImage();
    // The bar stands at the line's right, beside the text, not over it.
    EXPECT_EQ(bar->geometry().right(), status->width() - 1);
    EXPECT_LE(status->contentsRect().right(), bar->geometry().left());
    EXPECT_EQ(status->childAt(bar->geometry().center()), bar);
    // Clicks on the bar's lower end scroll down, line by line, to the last line.
    for (int click = 0; click < 20 && !lastLineInView(); ++click)
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 3));
    // The loop gives up after 20 clicks, so a bar that does not respond fails here and does not
    // hang the test.
    EXPECT_TRUE(lastLineInView());
    EXPECT_GT(bar->value(), 0);
    // What is drawn follows the bar.
    EXPECT_NE(status->grab().toImage(), top);
    // A picture is written only when the variable names a folder; an ordinary run leaves no file
    // behind.
    if (!qEnvironmentVariableIsEmpty("CELLWRIGHT_SCREENSHOTS"))
        window->grab().save(qEnvironmentVariable("CELLWRIGHT_SCREENSHOTS") +
                            QStringLiteral("/status-scrolled.png"));

    // A new status starts at its top; one that fits has no bar and the whole line.
    shown(longText + QStringLiteral("  Once more."));
    // The bar stood at the end of the previous text, so 0 here shows that a new status drops the
    // old position and does not carry it over.
    EXPECT_EQ(bar->value(), 0);
    shown(QStringLiteral("12 cells left."));
    EXPECT_FALSE(bar->isVisible());
    // Once the bar is hidden, the room it took must be given back to the text.
    EXPECT_EQ(status->contentsRect(), status->rect());
}

TEST_F(WindowTest, TypedPuzzleSolvesThroughTheButton)
{
    std::string puzzle(FIRST_SOLUTION);
    for (const std::size_t cell : {0u, 1u, 12u, 40u, 41u, 66u, 80u})
        puzzle[cell] = '.';
    TypeGrid(puzzle);
    // Letters typed into the blank cell 40 (row 4, column 4 counted from 0, as 4 * 9 + 4 = 40)
    // must not get in the way of SOLVE. The cell's own text is compared afterwards, so a letter
    // left beside the digit would show.
    QTest::keyClicks(Cell(4, 4), QStringLiteral("abc"));
    QTest::mouseClick(Button(CTL_SOLVE), Qt::LeftButton);
    EXPECT_EQ(Shown(), FIRST_SOLUTION);
    EXPECT_EQ(Cell(4, 4)->text(), QString(QChar::fromLatin1(FIRST_SOLUTION[40])));
    EXPECT_EQ(Status().toStdString(), SOLVED_MESSAGE);
}

TEST_F(WindowTest, HardPuzzlesSolveAndHintThroughTheButtons)
{
    // The hardest stored puzzle of each grade: SOLVE shows its one solution, and every HINT
    // on the typed puzzle reveals a digit of it.
    const std::vector<StoredPuzzle> puzzles = GradedPuzzles();
    // Takes the entries 0, 100, 200 and so on, so it depends on the table keeping a hundred
    // puzzles to a grade with the hardest one first.
    for (std::size_t i = 0; i < puzzles.size(); i += 100) {
        TypeGrid(puzzles[i].puzzle);
        QTest::mouseClick(Button(CTL_HINT), Qt::LeftButton);
        const std::string hinted = Shown();
        // Counts the cells that differ from the typed puzzle. Exactly one difference means that
        // the hint filled one cell and altered no clue, as a changed clue would be counted too.
        int revealed = 0;
        for (std::size_t cell = 0; cell < hinted.size(); ++cell) {
            if (hinted[cell] != puzzles[i].puzzle[cell]) {
                ++revealed;
                EXPECT_EQ(hinted[cell], puzzles[i].solution[cell]) << puzzles[i].puzzle;
            }
        }
        EXPECT_EQ(revealed, 1) << puzzles[i].puzzle;
        // The hinted digit is still in the grid here, so this also shows that SOLVE gets on with a
        // hint given before it.
        QTest::mouseClick(Button(CTL_SOLVE), Qt::LeftButton);
        EXPECT_EQ(Shown(), puzzles[i].solution);
        EXPECT_EQ(Status().toStdString(), SOLVED_MESSAGE);
    }
}

TEST_F(WindowTest, HintAndResetThroughTheButtons)
{
    QTest::mouseClick(Button(CTL_HINT), Qt::LeftButton);
    const std::string shown = Shown();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](char ch) { return ch != '.'; }), 1);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("A hint has been given at  (column ")));

    // setText puts the letter straight into the widget without any key press. Reset must therefore
    // clear the text of the cell itself, not merely the digits the game knows of.
    Cell(2, 2)->setText(QStringLiteral("x"));
    QTest::mouseClick(Button(CTL_RESET), Qt::LeftButton);
    EXPECT_EQ(Shown(), EMPTY_GRID);
    EXPECT_TRUE(Cell(2, 2)->text().isEmpty());
    EXPECT_EQ(Status().toStdString(), WELCOME_MESSAGE);
}

TEST_F(WindowTest, NewPuzzleItemsRevealTheirCount)
{
    const std::pair<int, int> items[] = {
        {CMD_NEW_9, 9}, {CMD_NEW_18, 18}, {CMD_NEW_27, 27}, {CMD_NEW_36, 36}, {CMD_NEW_45, 45}};
    for (const auto& [command, count] : items) {
        // The grid is filled first, so the count below also proves that the old values are gone; a
        // digit left over would make it too high.
        TypeGrid(FIRST_SOLUTION);
        window->MenuAction(command)->trigger();
        const std::string puzzle = Shown();
        EXPECT_EQ(std::count_if(puzzle.begin(), puzzle.end(), [](char ch) { return ch != '.'; }), count);
        EXPECT_EQ(Status().toStdString(), NewGameMessage(count));
        // The space after the number matters: it makes the whole number match, not just its first
        // digits.
        EXPECT_TRUE(
            window->MenuAction(command)->text().startsWith(QString::number(count) + QLatin1Char(' ')));

        // SOLVE afterwards completes the grid and keeps every revealed value.
        QTest::mouseClick(Button(CTL_SOLVE), Qt::LeftButton);
        const std::string solved = Shown();
        EXPECT_EQ(Status().toStdString(), SOLVED_MESSAGE);
        // Nine values can never fix a Sudoku to one solution, so the result is checked for being
        // valid and complete and not against a known grid.
        EXPECT_TRUE(IsGridValid(GridFromText(solved)));
        EXPECT_TRUE(IsGridComplete(GridFromText(solved)));
        for (std::size_t cell = 0; cell < puzzle.size(); ++cell) {
            if (puzzle[cell] != '.') {
                EXPECT_EQ(solved[cell], puzzle[cell]);
            }
        }
    }
}

// A New Puzzle item paints "Please wait" before it works, and then the new game's message,
// even when that is the message that stood before.
TEST_F(WindowTest, NewPuzzlePaintsPleaseWaitFirst)
{
    // Notes the text of the label at each paint event, which arrives just before the label draws,
    // so the list holds what was put on the screen and in which order. Returning false lets the
    // event go on to the label.
    struct PaintedTexts : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                texts << qobject_cast<QLabel*>(watched)->text();
            return false;
        }
        QStringList texts;
    } painted;
    auto* status = qobject_cast<QLabel*>(window->Control(CTL_STATUS));
    status->installEventFilter(&painted);
    // The second round begins with the very message it will end with, so it covers the case in
    // which the text before and after the command is the same.
    for (int round = 0; round < 2; ++round) {
        painted.texts.clear();
        window->MenuAction(CMD_NEW_27)->trigger();
        // trigger() returns when the command is done, so what has been recorded by now was painted
        // while it ran. The list must not be empty, as its front is read next.
        ASSERT_FALSE(painted.texts.isEmpty());
        EXPECT_EQ(painted.texts.front().toStdString(), PLEASE_WAIT_MESSAGE) << round;
        EXPECT_EQ(Status().toStdString(), NewGameMessage(27)) << round;
    }
    // The filter is a local object and the status line outlives it, so the two are parted before
    // the test ends.
    status->removeEventFilter(&painted);
}

TEST_F(WindowTest, GradedItemsShowUniquePuzzlesThatSolve)
{
    for (const int command : {CMD_NEW_EASY, CMD_NEW_MEDIUM, CMD_NEW_HARD, CMD_NEW_EXPERT}) {
        TypeGrid(FIRST_SOLUTION);
        window->MenuAction(command)->trigger();
        const std::string puzzle = Shown();
        const int clues =
            static_cast<int>(std::count_if(puzzle.begin(), puzzle.end(), [](char ch) { return ch != '.'; }));
        // 17 is the least number of clues with which a Sudoku can have a single solution.
        EXPECT_GE(clues, 17) << command;
        EXPECT_EQ(Status().toStdString(), NewGameMessage(clues));
        for (std::size_t cell = 0; cell < puzzle.size(); ++cell) {
            // The clues lie symmetrically under a half turn, which takes cell n to 80 - n. Cell 12
            // (row 1, column 3) pairs with 68 (row 7, column 5), and the middle cell 40 with
            // itself.
            EXPECT_EQ(puzzle[cell] == '.', puzzle[80 - cell] == '.') << command << " cell " << cell;
            if (puzzle[cell] != '.') {
                // The values must be known to the game as clues of the puzzle, not as digits a
                // player has entered.
                EXPECT_EQ(game.Cell(static_cast<int>(cell)).origin, Origin::Clue);
            }
        }
        QTest::mouseClick(Button(CTL_SOLVE), Qt::LeftButton);
        const std::string solved = Shown();
        EXPECT_EQ(Status().toStdString(), SOLVED_MESSAGE);
        EXPECT_TRUE(IsGridValid(GridFromText(solved)) && IsGridComplete(GridFromText(solved)));
        for (std::size_t cell = 0; cell < puzzle.size(); ++cell) {
            if (puzzle[cell] != '.') {
                EXPECT_EQ(solved[cell], puzzle[cell]);
            }
        }
    }
}

TEST_F(WindowTest, FileAndSupportCommandsReachTheirHandlers)
{
    TypeGrid(FIRST_SOLUTION);
    // The path the file dialog will answer with. It is not set again, so the load further down
    // gets the same one.
    desktop.nextChoice = "/games/saved.skg";
    window->MenuAction(CMD_SAVE_GAME)->trigger();
    ASSERT_EQ(desktop.files.count("/games/saved.skg"), 1u);
    // Only the first SAVED_GAME_SIZE bytes are compared; whatever the program writes after them
    // does not matter to this test.
    EXPECT_EQ(desktop.files["/games/saved.skg"].substr(0, SAVED_GAME_SIZE), SavedGameOf(FIRST_SOLUTION));

    // The grid is emptied in between, so the digits seen after loading must come from the file.
    QTest::mouseClick(Button(CTL_RESET), Qt::LeftButton);
    window->MenuAction(CMD_LOAD_GAME)->trigger();
    EXPECT_EQ(Shown(), FIRST_SOLUTION);
    // Saving has left a message too, so the one about loading is the second.
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].second, "Your game has been loaded.");

    // With a browser that fails, the page must still be asked for once, and the user is then told
    // in a message, the third of this test.
    desktop.browserWorks = false;
    window->MenuAction(CMD_DONATE)->trigger();
    ASSERT_EQ(desktop.openedUrls.size(), 1u);
    EXPECT_EQ(desktop.openedUrls[0], DONATION_PAGE);
    ASSERT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(desktop.messages[2].first, "Donate a buck or two...");
}

// Ctrl+P opens the print dialog for the puzzle shown, owned by the window.
TEST_F(WindowTest, CtrlPOpensThePrintDialog)
{
    window->MenuAction(CMD_NEW_EASY)->trigger();
    QString caption;
    // The dialog is modal and runs its own event loop inside keyClick, which returns only once it
    // is closed. The timer is therefore set before the key is pressed and fires within that loop.
    // If no dialog opens, the caption stays empty and the last check fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            caption = dialog->metaObject()->className();
            EXPECT_EQ(dialog->parentWidget(), window.get());
            dialog->close();
        }
    });
    QTest::keyClick(Cell(0, 0), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(caption, QStringLiteral("QPrintDialog"));
}

// Without its printing part, or with one of another build, the program says it cannot print,
// and calls nothing in a foreign module; the right one found again, it prints.
TEST_F(WindowTest, PrintingSaysWhenItsModuleIsMissingOrForeign)
{
    struct Case {
        QString module;
        std::string startOfMessage;
        std::string endOfMessage;
    };
    // The folder in this path does not exist, so there is no module to load.
    const QString missing = QDir::temp().filePath(QStringLiteral("no-such-folder/cellwright-print.so"));
    const Case cases[] = {
        {missing,
         "Cellwright cannot print: its printing part could not be loaded from \"" + missing.toStdString() +
             "\".  ",
         ""},
        {QStringLiteral(FOREIGN_PRINT_MODULE), "Cellwright cannot print: \"" FOREIGN_PRINT_MODULE "\"",
         " belongs to another version of Cellwright."},
    };
    for (const Case& test : cases) {
        SetPrintModuleFile(test.module);
        // Emptied for each case, so that the three messages counted below belong to the three
        // print commands just given.
        desktop.messages.clear();
        for (const int command : {CMD_PRINT, CMD_PRINT_PREVIEW, CMD_PRINT_PUZZLES})
            window->MenuAction(command)->trigger();
        ASSERT_EQ(desktop.messages.size(), 3u) << test.module.toStdString();
        for (const auto& [caption, text] : desktop.messages) {
            EXPECT_EQ(caption, "Print...");
            // With a start position of 0, rfind tries only the beginning of the text, so a result
            // of 0 means that the text starts with the expected words.
            EXPECT_EQ(text.rfind(test.startOfMessage, 0), 0u) << text;
            EXPECT_TRUE(text.ends_with(test.endOfMessage)) << text;
            // The text must be at least as long as start and end together, so the two cannot pass
            // by overlapping: a start of 60 and an end of 45 characters need 105. A text that is
            // exactly both joined still passes.
            EXPECT_GT(text.size(), test.startOfMessage.size() + test.endOfMessage.size() - 1) << text;
        }
    }
    // Naming the right module must be enough after two failures, so a failed attempt may not be
    // remembered. It also leaves the setting on the real module.
    SetPrintModuleFile(QStringLiteral(CELLWRIGHT_PRINT_MODULE));
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->inherits("QPrintDialog");
            dialog->close();
        }
    });
    window->MenuAction(CMD_PRINT)->trigger();
    EXPECT_TRUE(opened);
    // Still the three messages of the last case: the print that worked has added none.
    EXPECT_EQ(desktop.messages.size(), 3u);
}

// The platform's usual keys, pressed in a cell: Ctrl+N a new puzzle of the last grade chosen
// (Medium at first), Ctrl+S and Ctrl+O the file dialogs, F1 the About box, F2 a hint,
// Ctrl+Q the end.
TEST_F(WindowTest, TheUsualShortcutsWork)
{
    QTest::keyClick(Cell(0, 0), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(game.PuzzleGrade(), static_cast<int>(Grade::Medium));
    EXPECT_TRUE(Status().startsWith(QStringLiteral("A new game has been initialized")));
    // Another grade than the first is chosen from the menu, so that Ctrl+N falling back to Medium
    // would be noticed.
    window->MenuAction(CMD_NEW_HARD)->trigger();
    QTest::keyClick(Cell(0, 0), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(game.PuzzleGrade(), static_cast<int>(Grade::Hard));

    // The first empty cell gets the focus for the keys that follow. The search needs no bound,
    // because a new puzzle always leaves cells to fill.
    int empty = 0;
    while (game.Digit(empty) != 0)
        ++empty;
    Cell(empty / 9, empty % 9)->setFocus();
    const auto shown = [this] {
        return std::count_if(game.Cells().begin(), game.Cells().end(),
                             [](const CellState& state) { return state.digit != 0; });
    };
    // Counted before the key is pressed, so the hint must add exactly one digit to it.
    const auto digits = shown();
    QTest::keyClick(Cell(empty / 9, empty % 9), Qt::Key_F2);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("A hint has been given")));
    EXPECT_EQ(shown(), digits + 1);

    desktop.nextChoice.reset(); // the dialogs are cancelled
    QTest::keyClick(Cell(empty / 9, empty % 9), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(Cell(empty / 9, empty % 9), Qt::Key_O, Qt::ControlModifier);
    // A cancelled dialog is recorded as well, in the order of the keys: first the one for saving,
    // then the one for loading.
    ASSERT_EQ(desktop.requests.size(), 2u);
    EXPECT_TRUE(desktop.requests[0].save);
    EXPECT_FALSE(desktop.requests[1].save);

    bool about = false;
    // The About box is modal like the print dialog, so what closes it has to be queued before F1
    // is pressed.
    QTimer::singleShot(0, [&] {
        if (auto* box = dynamic_cast<AboutBox*>(QApplication::activeModalWidget())) {
            about = true;
            box->accept();
        }
    });
    QTest::keyClick(Cell(empty / 9, empty % 9), Qt::Key_F1);
    EXPECT_TRUE(about);
    // The box has taken the activation, and shortcuts go to the active window. Without this wait
    // Ctrl+Q could be pressed too early and be lost.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QSignalSpy quit(window.get(), &GridDialog::quitRequested);
    // Set beforehand, in case quitting asks what to do with the game in progress.
    desktop.closeChoice = CloseChoice::Discard;
    QTest::keyClick(Cell(empty / 9, empty % 9), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(WindowTest, UnknownCommandsAreIgnored)
{
    TypeGrid(FIRST_SOLUTION);
    const QString status = Status();
    // The numbers go straight to the router, since what matters is how it treats a command it has
    // no handler for: grid, status and window stay as they are and no file dialog is asked for.
    for (const int command : {0, 3, 106, 999, 1000, 2020, 32770, 32772, 40000})
        window->RouteCommand(command);
    EXPECT_EQ(Shown(), FIRST_SOLUTION);
    EXPECT_EQ(Status(), status);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(desktop.requests.empty());
}

TEST_F(WindowTest, AboutFromMenuAndFromBothShortcuts)
{
    // Runs one way of asking for the About box and returns the title of the dialog that came up,
    // or an empty text if none did. It closes the dialog itself, as ask() does not return before
    // that.
    const auto aboutOpens = [&](const std::function<void()>& ask) {
        // Shortcuts go to the active window, as the window a user types into is.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QString title;
        QTimer::singleShot(0, [this, &title] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                EXPECT_EQ(box->parentWidget(), window.get());
                EXPECT_TRUE(box->isModal());
                box->reject();
            }
        });
        ask();
        // If no dialog opened, the timer is still waiting and holds a reference to the local
        // title. Running it now keeps it from firing after that variable is gone, or into the next
        // use of this helper.
        QCoreApplication::processEvents(); // the close timer never outlives this call
        return title;
    };
    EXPECT_EQ(aboutOpens([&] { window->MenuAction(CMD_ABOUT)->trigger(); }),
              QStringLiteral("About Cellwright..."));
    Cell(3, 4)->setFocus();
    EXPECT_EQ(aboutOpens([&] { QTest::keyClick(Cell(3, 4), Qt::Key_Slash, Qt::AltModifier); }),
              QStringLiteral("About Cellwright..."));
    // The keyboard layout decides whether ? needs Shift; the platform then offers the key
    // without it, as sent here. The end-to-end test presses the real keys.
    EXPECT_EQ(aboutOpens([&] { QTest::keyClick(Cell(3, 4), Qt::Key_Question, Qt::AltModifier); }),
              QStringLiteral("About Cellwright..."));
    // The shortcut belongs to the window and not to the cells, so it must work from a button as
    // well.
    Button(CTL_SOLVE)->setFocus();
    EXPECT_EQ(aboutOpens([&] { QTest::keyClick(Button(CTL_SOLVE), Qt::Key_Slash, Qt::AltModifier); }),
              QStringLiteral("About Cellwright..."));
    // The shortcut never types into the cell.
    EXPECT_TRUE(Cell(3, 4)->text().isEmpty());
}

TEST_F(WindowTest, TabMovesThroughCellsThenButtons)
{
    Cell(0, 0)->setFocus();
    // Cell 0 already has the focus, so the first Tab must reach cell 1. The order goes along the
    // rows, from the end of one to the start of the next.
    for (int cell = 1; cell < CELL_COUNT; ++cell) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Stops at the first wrong step, since each later one starts from where the focus then is
        // and would fail as well.
        ASSERT_EQ(QApplication::focusWidget(), Cell(cell / 9, cell % 9)) << cell;
    }
    // Pause waits for a puzzle to time; the digit pad stands between it and SOLVE.
    for (const int id : {CTL_HINT, PadId(1), PadId(2), PadId(3), PadId(4), PadId(5), PadId(6), PadId(7),
                         PadId(8), PadId(9), CTL_PAD_ERASE, CTL_PENCIL_MODE, CTL_SOLVE, CTL_RESET}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Button(id)) << id;
    }
    // One step back from Reset, the last stop, shows that the order also runs the other way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Button(CTL_SOLVE));
}

TEST_F(WindowTest, EnterAndEscapeDoNothing)
{
    QSignalSpy quit(window.get(), &GridDialog::quitRequested);
    TypeGrid(FIRST_SOLUTION);
    // One digit is taken out so that SOLVE would have something to fill in. On a full grid, a
    // press of the button by Enter could go unnoticed.
    QTest::keyClick(Cell(0, 0), Qt::Key_Delete);
    // Read after the deletion, which may itself change the status, so only the keys below can make
    // a difference.
    const QString status = Status();
    for (QWidget* target : {static_cast<QWidget*>(Cell(0, 0)), static_cast<QWidget*>(Button(CTL_SOLVE))}) {
        target->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(target, key);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(quit.count(), 0);
    EXPECT_TRUE(Cell(0, 0)->text().isEmpty()); // SOLVE was not pressed
    EXPECT_EQ(Status(), status);
}

TEST_F(WindowTest, ExitAndCloseEndTheLoopWithZero)
{
    // Ties the window's request to quit to the end of the event loop; exec() below would otherwise
    // not return.
    EndLoopOnQuit(*window);
    // The command must come while the loop is running, as a quit before exec() has no effect. The
    // timer fires as soon as the loop has started.
    QTimer::singleShot(0, [&] { window->MenuAction(CMD_EXIT)->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());

    // The window was only hidden, not destroyed, so the same one is shown again for the second way
    // out, closing it as its title bar would.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTimer::singleShot(0, [&] { window->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
