// mouse_play_test.cpp: play with the mouse alone, by real clicks where the controls stand: the
// digit pad and the digit picker typing as the keys do, the keyboard staying in the grid after
// a click on any button, Pencil Mode on its toggle and in the focus frame, the focus frame's
// and the tints' contrast measured from the pixels in a light and two dark palettes, and the
// states a screen reader is told of each kind of cell.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QPalette>
#include <QStyle>
#include <QUndoStack>
#include <set>

#include "cell_looks.h"
#include "controls.h"
#include "digit_picker.h"
#include "window_fixture.h"

namespace {

// A puzzle with one solution; row 1 reads 53..7...., row 5 4..8.3..1.
constexpr std::string_view kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr int kClue = 0;    // row 1, column 1: the clue 5
constexpr int kEmpty = 2;   // row 1, column 3
constexpr int kCentre = 40; // row 5, column 5, empty

// A parameterised case's name, as its table gives it.
template <class Case> std::string NameOf(const testing::TestParamInfo<Case>& tested)
{
    return tested.param.name;
}

class MouseTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Change([](Game& changed) { changed.StartPuzzle(CluesFromText(kPuzzle)); });
    }

    QLineEdit* CellAt(int cell) const { return Cell(cell / 9, cell % 9); }
    QAbstractButton* Control(int id) const { return qobject_cast<QAbstractButton*>(window->Control(id)); }
    DigitPicker* Picker() const { return window->Picker(); }

    // A real click at the centre of widget, once the pointer there is seen to reach it.
    void ClickAt(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint centre = widget->rect().center();
        QWidget* top = widget->window();
        ASSERT_EQ(top->childAt(widget->mapTo(top, centre)), widget)
            << widget->accessibleName().toStdString() << " is not what a click at its centre reaches";
        QTest::mouseClick(widget, button, Qt::NoModifier, centre);
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    int Undos() const { return window->UndoStack().index(); }
};

// What a click on each of the window's buttons does with the keyboard: it stays in the cell
// that had it. Pause takes two clicks, Pause and Resume.
struct ButtonCase {
    const char* name;
    int id;
    int clicks;
};

class ButtonClickTest : public MouseTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonClickTest, LeavesTheKeyboardInTheCellThatHadIt)
{
    const ButtonCase& button = GetParam();
    ClickAt(CellAt(kEmpty));
    ASSERT_EQ(QApplication::focusWidget(), CellAt(kEmpty));
    for (int click = 0; click < button.clicks; ++click)
        ClickAt(Control(button.id));
    EXPECT_EQ(QApplication::focusWidget(), CellAt(kEmpty)) << button.name;
    EXPECT_FALSE(session.Paused());
    // The keys go on to the grid: Right moves to the next cell, and Space there empties it
    // and presses no button again.
    Press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), CellAt(kEmpty + 1)) << button.name;
    const bool pencilMode = session.PencilMode();
    GameCells expected = game.Cells();
    expected[kEmpty + 1] = {};
    Press(Qt::Key_Space);
    EXPECT_EQ(game.Cells(), expected) << button.name;
    EXPECT_EQ(session.PencilMode(), pencilMode) << button.name;
    EXPECT_FALSE(session.Paused()) << button.name;
}

INSTANTIATE_TEST_SUITE_P(EveryButton, ButtonClickTest,
                         testing::Values(ButtonCase{"HINT", CTL_HINT, 1}, ButtonCase{"SOLVE", CTL_SOLVE, 1},
                                         ButtonCase{"Reset", CTL_RESET, 1},
                                         ButtonCase{"PauseAndResume", CTL_PAUSE, 2},
                                         ButtonCase{"PadDigit", PadId(5), 1},
                                         ButtonCase{"PadErase", CTL_PAD_ERASE, 1},
                                         ButtonCase{"PencilMode", CTL_PENCIL_MODE, 1}),
                         NameOf<ButtonCase>);

TEST_F(MouseTest, EveryButtonOfTheWindowIsReachedByTabAlone)
{
    int buttons = 0;
    for (QWidget* control : qobject_cast<TemplatePanel*>(window->centralWidget())->Controls())
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->focusPolicy(), Qt::TabFocus) << button->text().toStdString();
            ++buttons;
        }
    EXPECT_EQ(buttons, 4 + 11);
    // Tab from the last cell reaches them, HINT first (the Tab order itself is checked in
    // grid_dialog_test.cpp).
    ClickAt(CellAt(80));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control(CTL_HINT));
}

// A digit, Erase or a mark through the pad or the picker: what it leaves in the cell, and
// the undo step it makes, exactly as the keys would.
enum class Through { Pad, Picker };

struct EntryCase {
    const char* name;
    bool pencilMode;
    int cell;
    int typedBefore; // the player's digit in the cell beforehand, 0 for none
    DigitSet marksBefore;
    int choice; // 1 to 9, or 0 for Erase
    int digitAfter;
    DigitSet marksAfter;
    const char* undoName; // the step's name; null when nothing changes
};

constexpr DigitSet Marks(std::initializer_list<int> digits)
{
    DigitSet marks = 0;
    for (const int digit : digits)
        marks |= DigitSetOf(digit);
    return marks;
}

const EntryCase kEntries[] = {
    {"DigitIntoAnEmptyCell", false, kEmpty, 0, 0, 4, 4, 0, "Typing"},
    {"DigitOverThePlayersOwn", false, kEmpty, 1, 0, 6, 6, 0, "Typing"},
    {"DigitTakesTheMarks", false, kCentre, 0, Marks({2, 7}), 7, 7, 0, "Typing"},
    {"EraseEmptiesADigit", false, kEmpty, 1, 0, 0, 0, 0, "Typing"},
    {"EraseEmptiesMarks", false, kCentre, 0, Marks({2, 7}), 0, 0, 0, "Typing"},
    {"EraseInPencilModeToo", true, kEmpty, 8, 0, 0, 0, 0, "Typing"},
    {"PencilModeNotesAMark", true, kCentre, 0, Marks({2}), 7, 0, Marks({2, 7}), "Pencil Mark"},
    {"PencilModeTakesAMarkAway", true, kCentre, 0, Marks({2, 7}), 2, 0, Marks({7}), "Pencil Mark"},
    {"AClueStaysAsItWas", false, kClue, 0, 0, 9, 5, 0, nullptr},
    {"AClueTakesNoMark", true, kClue, 0, 0, 9, 5, 0, nullptr},
};

class EntryTest : public MouseTest, public testing::WithParamInterface<std::tuple<Through, EntryCase>> {};

TEST_P(EntryTest, TypesAsTheKeysDo)
{
    const auto& [through, entry] = GetParam();
    Change([&](Game& changed) {
        if (entry.typedBefore != 0)
            changed.Enter(entry.cell, entry.typedBefore);
        if (entry.marksBefore != 0)
            changed.SetMarks(entry.cell, entry.marksBefore);
    });
    session.SetPencilMode(entry.pencilMode);
    const GameCells before = game.Cells();
    QLineEdit* cell = CellAt(entry.cell);
    ClickAt(cell);
    ASSERT_EQ(QApplication::focusWidget(), cell);
    const int undos = Undos();

    if (through == Through::Pad) {
        ClickAt(Control(PadId(entry.choice)));
        EXPECT_EQ(QApplication::focusWidget(), cell) << "the pad leaves the keyboard in the cell";
    } else {
        ClickAt(cell, Qt::RightButton);
        if (game.Cell(entry.cell).origin == Origin::Clue) {
            EXPECT_FALSE(Picker()->IsOpen()) << "a clue has no choices";
            EXPECT_EQ(game.Cells(), before);
            EXPECT_EQ(Undos(), undos);
            return;
        }
        ASSERT_TRUE(Picker()->IsOpen());
        ClickAt(Picker()->Button(entry.choice));
        // A mark may be followed by more; a digit or Erase closes the picker.
        const bool stays = entry.pencilMode && entry.choice != 0;
        EXPECT_EQ(Picker()->IsOpen(), stays);
        if (!stays) {
            EXPECT_EQ(QApplication::focusWidget(), cell) << "the keyboard goes back to the cell";
        }
    }
    EXPECT_EQ(game.Digit(entry.cell), entry.digitAfter);
    EXPECT_EQ(game.Cell(entry.cell).marks, entry.marksAfter);
    EXPECT_EQ(cell->text(), entry.digitAfter == 0 ? QString() : QString::number(entry.digitAfter));
    if (entry.undoName == nullptr) {
        EXPECT_EQ(Undos(), undos);
        EXPECT_EQ(game.Cells(), before);
        return;
    }
    // One step, named as the keys' step is, and undone as one.
    EXPECT_EQ(Undos(), undos + 1);
    EXPECT_EQ(window->UndoStack().undoText().toStdString(), entry.undoName);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game.Cells(), before);
}

INSTANTIATE_TEST_SUITE_P(PadAndPicker, EntryTest,
                         testing::Combine(testing::Values(Through::Pad, Through::Picker),
                                          testing::ValuesIn(kEntries)),
                         [](const testing::TestParamInfo<std::tuple<Through, EntryCase>>& tested) {
                             return std::string(std::get<0>(tested.param) == Through::Pad ? "Pad"
                                                                                          : "Picker") +
                                    std::get<1>(tested.param).name;
                         });

TEST_F(MouseTest, ARightClickOpensThePickerBesideTheCellAndEscGivesTheKeyboardBack)
{
    QLineEdit* cell = CellAt(kCentre);
    ClickAt(cell, Qt::RightButton);
    ASSERT_TRUE(Picker()->IsOpen());
    EXPECT_EQ(Picker()->Cell(), kCentre);
    // Beside the cell, inside the window, its buttons as large as the cell.
    const QRect place = Picker()->geometry();
    const QRect cellPlace(cell->mapTo(window.get(), QPoint(0, 0)), cell->size());
    EXPECT_FALSE(place.intersects(cellPlace));
    EXPECT_TRUE(window->rect().contains(place));
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_GE(Picker()->Button(digit)->width(), cell->width()) << digit;
        EXPECT_EQ(Picker()->Button(digit)->height(), cell->height()) << digit;
    }
    // A screen reader meets its buttons by name, in order, with the keyboard on 1.
    QAccessibleInterface* picker = QAccessible::queryAccessibleInterface(Picker());
    EXPECT_EQ(picker->text(QAccessible::Name), QStringLiteral("Digits for row 5, column 5"));
    QStringList names;
    for (int i = 0; i < picker->childCount(); ++i) {
        EXPECT_EQ(picker->child(i)->role(), QAccessible::Button) << i;
        names << picker->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "Erase", "Pencil Mode"}));
    EXPECT_EQ(QApplication::focusWidget(), Picker()->Button(1));
    // Its cell keeps its focus frame and highlights while the picker has the keyboard.
    EXPECT_TRUE(qobject_cast<CellEdit*>(cell)->View().picking);
    EXPECT_EQ(qobject_cast<CellEdit*>(CellAt(kCentre + 1))->View().tint, CellTint::Peer);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Picker()->IsOpen());
    EXPECT_EQ(QApplication::focusWidget(), cell);
    EXPECT_FALSE(qobject_cast<CellEdit*>(cell)->View().picking);
    EXPECT_EQ(game.Cells(), CluesFromText(kPuzzle));
    // On a cell with a digit, the keyboard starts on that digit's button, held down.
    Press(Qt::Key_6);
    ClickAt(cell, Qt::RightButton);
    EXPECT_EQ(QApplication::focusWidget(), Picker()->Button(6));
    EXPECT_TRUE(Picker()->Button(6)->isChecked());
    EXPECT_FALSE(Picker()->Button(5)->isChecked());
}

TEST_F(MouseTest, AClickOnTheFocusedCellOpensThePickerAndAClickElsewhereClosesIt)
{
    ClickAt(CellAt(kEmpty));
    EXPECT_FALSE(Picker()->IsOpen()) << "the first click only gives the cell the keyboard";
    ClickAt(CellAt(kEmpty));
    ASSERT_TRUE(Picker()->IsOpen());
    EXPECT_EQ(Picker()->Cell(), kEmpty);
    // A click on another cell closes it and gives that cell the keyboard.
    ClickAt(CellAt(kCentre));
    EXPECT_FALSE(Picker()->IsOpen());
    EXPECT_EQ(QApplication::focusWidget(), CellAt(kCentre));
    // A click on the pad closes it, and the pad types into the picker's cell.
    ClickAt(CellAt(kCentre));
    ASSERT_TRUE(Picker()->IsOpen());
    ClickAt(Control(PadId(3)));
    EXPECT_FALSE(Picker()->IsOpen());
    EXPECT_EQ(game.Digit(kCentre), 3);
    EXPECT_EQ(QApplication::focusWidget(), CellAt(kCentre));
    // A click on the window's background closes it too, and changes nothing.
    ClickAt(CellAt(kCentre), Qt::RightButton);
    ASSERT_TRUE(Picker()->IsOpen());
    const GameCells cells = game.Cells();
    QTest::mouseClick(window->centralWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(Picker()->IsOpen());
    EXPECT_EQ(game.Cells(), cells);
    EXPECT_EQ(QApplication::focusWidget(), CellAt(kCentre));
}

TEST_F(MouseTest, ThePickerOpensAndChoosesByKeysToo)
{
    ClickAt(CellAt(kEmpty));
    // The menu key opens it; the arrows move by rows and columns, Return chooses.
    Press(Qt::Key_Menu);
    ASSERT_TRUE(Picker()->IsOpen());
    Press(Qt::Key_Down);
    Press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), Picker()->Button(5));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Picker()->Button(0));
    Press(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), Picker()->Button(8));
    Press(Qt::Key_Return);
    EXPECT_FALSE(Picker()->IsOpen());
    EXPECT_EQ(game.Digit(kEmpty), 8);
    // Shift+F10 opens it as well; a digit key chooses that digit, Delete erases.
    Press(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(Picker()->IsOpen());
    Press(Qt::Key_4);
    EXPECT_EQ(game.Digit(kEmpty), 4);
    EXPECT_FALSE(Picker()->IsOpen());
    Press(Qt::Key_Menu);
    Press(Qt::Key_Delete);
    EXPECT_EQ(game.Digit(kEmpty), 0);
    EXPECT_EQ(QApplication::focusWidget(), CellAt(kEmpty));
    // Tab goes round the picker's own buttons.
    Press(Qt::Key_Menu);
    for (int press = 0; press < 11; ++press)
        Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Picker()->Button(1));
    Press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Picker()->PencilButton());
}

TEST_F(MouseTest, InPencilModeThePickerNotesMarksAndShowsThem)
{
    ClickAt(CellAt(kCentre), Qt::RightButton);
    ASSERT_TRUE(Picker()->IsOpen());
    ClickAt(Picker()->PencilButton());
    EXPECT_TRUE(session.PencilMode());
    EXPECT_TRUE(Picker()->PencilButton()->isChecked());
    EXPECT_TRUE(Control(CTL_PENCIL_MODE)->isChecked());
    ClickAt(Picker()->Button(3));
    ClickAt(Picker()->Button(6));
    ASSERT_TRUE(Picker()->IsOpen());
    EXPECT_EQ(game.Cell(kCentre).marks, Marks({3, 6}));
    for (int digit = 1; digit <= 9; ++digit) {
        EXPECT_EQ(Picker()->Button(digit)->isChecked(), digit == 3 || digit == 6) << digit;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Picker()->Button(digit))->state().checked,
                  digit == 3 || digit == 6)
            << digit;
    }
    // Undo takes the last mark away, and the picker shows it gone.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game.Cell(kCentre).marks, Marks({3}));
    EXPECT_FALSE(Picker()->Button(6)->isChecked());
    // Out of Pencil Mode again, a digit enters and closes it.
    ClickAt(Picker()->PencilButton());
    EXPECT_FALSE(session.PencilMode());
    EXPECT_FALSE(Picker()->Button(3)->isChecked());
    ClickAt(Picker()->Button(9));
    EXPECT_EQ(game.Digit(kCentre), 9);
    EXPECT_FALSE(Picker()->IsOpen());
}

TEST_F(MouseTest, ThePickerGrowsWithTheWindowAndWaitsWithAPause)
{
    window->resize(1400, 1150);
    QApplication::processEvents();
    ASSERT_GT(qobject_cast<TemplatePanel*>(window->centralWidget())->Scale(), 1.5);
    QLineEdit* cell = CellAt(78); // row 9, column 7, at the grid's far corner
    ClickAt(cell, Qt::RightButton);
    ASSERT_TRUE(Picker()->IsOpen());
    EXPECT_EQ(Picker()->Button(5)->height(), cell->height());
    EXPECT_GE(Picker()->Button(5)->width(), cell->width());
    EXPECT_TRUE(window->rect().contains(Picker()->geometry()));
    EXPECT_NEAR(Picker()->font().pointSizeF(), cell->font().pointSizeF(), 0.01);
    // Pause covers the grid and closes the picker; the pad's digits wait too.
    Press(Qt::Key_Pause);
    ASSERT_TRUE(session.Paused());
    EXPECT_FALSE(Picker()->IsOpen());
    EXPECT_FALSE(Control(PadId(5))->isEnabled());
    EXPECT_FALSE(Control(CTL_PAD_ERASE)->isEnabled());
    Press(Qt::Key_Pause);
    EXPECT_TRUE(Control(PadId(5))->isEnabled());
}

TEST_F(MouseTest, ThePencilToggleShowsTheModeAsItIs)
{
    QAbstractButton* toggle = Control(CTL_PENCIL_MODE);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(toggle);
    EXPECT_EQ(spoken->role(), QAccessible::Button);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Pencil Mode"));
    EXPECT_TRUE(spoken->state().checkable);
    EXPECT_FALSE(spoken->state().checked);
    ClickAt(CellAt(kCentre));
    // By its own click, by the key and by the menu, the toggle shows what the session holds.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"click", [&] { ClickAt(toggle); }},
        {"key P", [&] { Press(Qt::Key_P); }},
        {"menu", [&] { window->MenuAction(CMD_PENCIL_MODE)->trigger(); }},
        {"click again", [&] { ClickAt(toggle); }},
    };
    for (const auto& [way, change] : ways) {
        const bool was = session.PencilMode();
        change();
        EXPECT_NE(session.PencilMode(), was) << way;
        EXPECT_EQ(toggle->isChecked(), session.PencilMode()) << way;
        EXPECT_EQ(spoken->state().checked, session.PencilMode()) << way;
        EXPECT_EQ(spoken->state().pressed, session.PencilMode()) << way;
        EXPECT_EQ(qobject_cast<CellEdit*>(CellAt(kCentre))->View().pencilMode, session.PencilMode()) << way;
        EXPECT_EQ(QApplication::focusWidget(), CellAt(kCentre)) << way;
    }
}

// The palettes the frame and tints are measured in: a light one, and two dark ones, the
// second with a dark blue highlight over a grey base that makes a faint tint vanish.
struct PaletteCase {
    const char* name;
    QRgb window, base, text, highlight;
};

const PaletteCase kPalettes[] = {
    {"Light", 0xEFEFEF, 0xFFFFFF, 0x000000, 0x308CC6},
    {"DarkGrey", 0x353535, 0x3D3D3D, 0xFFFFFF, 0x12608A},
    {"DarkBlue", 0x2B2E33, 0x1E2125, 0xEFF0F1, 0x3DAEE9},
};

class ContrastTest : public MouseTest, public testing::WithParamInterface<PaletteCase> {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        const PaletteCase& colours = GetParam();
        QPalette palette = QApplication::style()->standardPalette();
        palette.setColor(QPalette::Window, QColor::fromRgb(colours.window));
        palette.setColor(QPalette::Base, QColor::fromRgb(colours.base));
        palette.setColor(QPalette::Text, QColor::fromRgb(colours.text));
        palette.setColor(QPalette::WindowText, QColor::fromRgb(colours.text));
        palette.setColor(QPalette::Highlight, QColor::fromRgb(colours.highlight));
        palette.setColor(QPalette::Mid, QColor::fromRgb(colours.window).darker(130));
        QApplication::setPalette(palette);
        MouseTest::SetUp();
    }
    void TearDown() override
    {
        MouseTest::TearDown();
        window.reset();
        QApplication::setPalette(saved_);
    }

    // The window as drawn now, and where a cell lies in it.
    QImage Shot() const { return window->grab().toImage(); }
    QRect PlaceOf(int cell) const
    {
        return QRect(CellAt(cell)->mapTo(window.get(), QPoint(0, 0)), CellAt(cell)->size());
    }
    // A cell's background, beside its digit.
    QColor Inside(const QImage& shot, int cell) const
    {
        const QRect place = PlaceOf(cell);
        return shot.pixelColor(place.left() + place.width() / 5, place.center().y());
    }
    QColor LeftEdge(const QImage& shot, int cell) const
    {
        const QRect place = PlaceOf(cell);
        return shot.pixelColor(place.left(), place.center().y());
    }
    QColor Outside(const QImage& shot, int cell) const
    {
        const QRect place = PlaceOf(cell);
        return shot.pixelColor(place.left() - 2, place.center().y());
    }

    // The focus frame of the cell against its inside, the window around it, and the cells
    // on its four sides.
    void ExpectFrameStandsOut(int cell, const char* situation)
    {
        const QImage shot = Shot();
        const QColor frame = LeftEdge(shot, cell);
        std::vector<std::pair<std::string, QColor>> around = {{"inside", Inside(shot, cell)},
                                                              {"window", Outside(shot, cell)}};
        for (const int side : {cell - 1, cell + 1, cell - 9, cell + 9})
            around.emplace_back("cell " + std::to_string(side), Inside(shot, side));
        for (const auto& [what, colour] : around)
            EXPECT_GE(ContrastRatio(frame, colour), 3.0)
                << situation << ": frame " << frame.name().toStdString() << " against " << what << ' '
                << colour.name().toStdString();
    }

    QPalette saved_;
};

TEST_P(ContrastTest, TheFocusFrameStandsOutByThreeToOneFromEverythingAroundIt)
{
    // An empty cell among clues and empty cells of its row, column and box.
    ClickAt(CellAt(kCentre));
    ExpectFrameStandsOut(kCentre, "an empty cell");
    // A clue whose digit stands elsewhere too (row 5, column 4: 8).
    ClickAt(CellAt(kCentre - 1));
    ExpectFrameStandsOut(kCentre - 1, "a clue");
    // A digit of the player's that clashes: its own background is the clash colour.
    ClickAt(CellAt(kCentre));
    Press(Qt::Key_8);
    ASSERT_TRUE(game.Clashes().test(kCentre));
    ExpectFrameStandsOut(kCentre, "a clashing digit");
}

TEST_P(ContrastTest, TheTintsStandApartFromThePlainCellAndEachOther)
{
    // Row 5, column 4 holds 8: row 4, column 1 shows 8 too, and row 1, column 3 is plain.
    ClickAt(CellAt(kCentre - 1));
    const QImage shot = Shot();
    const QColor plain = Inside(shot, kEmpty);
    const QColor peer = Inside(shot, kCentre);
    const QColor sameDigit = Inside(shot, 27);
    ASSERT_EQ(game.Digit(27), 8);
    EXPECT_EQ(plain.rgb(), QApplication::palette().color(QPalette::Base).rgb());
    EXPECT_GE(ContrastRatio(peer, plain), 1.15)
        << peer.name().toStdString() << " on " << plain.name().toStdString();
    EXPECT_GE(ContrastRatio(sameDigit, peer), 1.15)
        << sameDigit.name().toStdString() << " beside " << peer.name().toStdString();
    // And every digit on them is still easy to read.
    for (const QColor& background : {plain, peer, sameDigit})
        EXPECT_GE(ContrastRatio(QApplication::palette().color(QPalette::Text), background), 4.5)
            << background.name().toStdString();
}

TEST_P(ContrastTest, InPencilModeTheFocusFrameIsDashed)
{
    ClickAt(CellAt(kCentre));
    const auto edgeColours = [&] {
        const QImage shot = Shot();
        const QRect place = PlaceOf(kCentre);
        std::set<QRgb> colours;
        for (int x = place.left(); x <= place.right(); ++x)
            colours.insert(shot.pixel(x, place.top()));
        return colours;
    };
    const QRgb inside = Inside(Shot(), kCentre).rgb();
    EXPECT_EQ(edgeColours().count(inside), 0u) << "out of Pencil Mode the frame is whole";
    ClickAt(Control(CTL_PENCIL_MODE));
    ASSERT_TRUE(session.PencilMode());
    const std::set<QRgb> dashed = edgeColours();
    EXPECT_EQ(dashed.count(inside), 1u) << "in Pencil Mode the frame has gaps";
    // The dashes keep the frame's colour and contrast.
    const QImage shot = Shot();
    const QColor dash = shot.pixelColor(PlaceOf(kCentre).topLeft());
    EXPECT_GE(ContrastRatio(dash, QColor::fromRgb(inside)), 3.0);
    EXPECT_GE(ContrastRatio(dash, Outside(shot, kCentre)), 3.0);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, ContrastTest, testing::ValuesIn(kPalettes), NameOf<PaletteCase>);

// What a screen reader is told of a cell of each kind: a clue is read-only and not
// editable; an empty cell, the player's digit and a digit of HINT's are editable.
struct CellKindCase {
    const char* name;
    Origin origin;
    bool editable;
};

class CellStatesTest : public MouseTest, public testing::WithParamInterface<CellKindCase> {
protected:
    // A cell of the kind asked for.
    int CellOf(Origin origin)
    {
        switch (origin) {
        case Origin::Clue:
            return kClue;
        case Origin::Empty:
            return kEmpty;
        case Origin::Player:
            Change([](Game& changed) { changed.Enter(kEmpty, 4); });
            return kEmpty;
        case Origin::Help:
            Change([](Game& changed) { changed.PlaceHelp(kEmpty, 4); });
            return kEmpty;
        }
        return -1;
    }
};

TEST_P(CellStatesTest, EditableOrReadOnlyNeverBoth)
{
    const CellKindCase& kind = GetParam();
    const int cell = CellOf(kind.origin);
    ASSERT_EQ(game.Cell(cell).origin, kind.origin);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(CellAt(cell));
    EXPECT_EQ(spoken->role(), QAccessible::EditableText);
    EXPECT_EQ(spoken->state().editable, kind.editable);
    EXPECT_EQ(spoken->state().readOnly, !kind.editable);
    EXPECT_EQ(spoken->editableTextInterface() != nullptr, kind.editable);
    // Its text is the digit shown.
    ASSERT_NE(spoken->textInterface(), nullptr);
    const QString digit = game.Digit(cell) == 0 ? QString() : QString::number(game.Digit(cell));
    EXPECT_EQ(spoken->textInterface()->text(0, spoken->textInterface()->characterCount()), digit);
    EXPECT_EQ(spoken->text(QAccessible::Value), digit);
    EXPECT_EQ(spoken->text(QAccessible::Name), CellAt(cell)->accessibleName());
    // What a screen reader writes into an editable cell reaches the game as typing does.
    if (kind.editable) {
        const int undos = Undos();
        spoken->editableTextInterface()->replaceText(0, spoken->textInterface()->characterCount(),
                                                     QStringLiteral("7"));
        EXPECT_EQ(game.Digit(cell), 7);
        EXPECT_EQ(game.Cell(cell).origin, Origin::Player);
        EXPECT_EQ(Undos(), undos + 1);
        EXPECT_EQ(window->UndoStack().undoText(), QStringLiteral("Typing"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CellStatesTest,
                         testing::Values(CellKindCase{"Clue", Origin::Clue, false},
                                         CellKindCase{"Empty", Origin::Empty, true},
                                         CellKindCase{"PlayersDigit", Origin::Player, true},
                                         CellKindCase{"HintsDigit", Origin::Help, true}),
                         NameOf<CellKindCase>);

TEST_F(MouseTest, ACellThatBecomesAClueIsNoLongerEditable)
{
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(CellAt(kEmpty));
    ASSERT_TRUE(spoken->state().editable);
    Change([](Game& changed) {
        GameCells cells = CluesFromText(kPuzzle);
        cells[kEmpty] = {4, Origin::Clue, 0};
        changed.StartPuzzle(cells);
    });
    EXPECT_FALSE(spoken->state().editable);
    EXPECT_TRUE(spoken->state().readOnly);
    // Reset empties it, and it is editable again.
    ClickAt(Control(CTL_RESET));
    EXPECT_TRUE(spoken->state().editable);
    EXPECT_FALSE(spoken->state().readOnly);
}

} // namespace
