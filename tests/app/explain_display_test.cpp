// explain_display_test.cpp: Explain Next Step's second press in the window, pressed by its
// shortcut: each cell's role as drawn and as a screen reader hears it, the step's candidates
// shown without being written into the game, and a chain's links drawn from candidate to
// candidate over the cells, in light, dark and high-contrast palettes, without taking a click.
#include <QAccessible>
#include <QImage>
#include <QStyle>
#include <cmath>
#include <string>
#include <vector>

#include "cell_looks.h"
#include "explain_command.h"
#include "explain_fixtures.h"
#include "link_overlay.h"
#include "screenshot_palettes.h"
#include "window_fixture.h"

namespace {

// The window at a fixture, pressed to Explain's second press by its shortcut.
class ExplainDisplayTest : public WindowTest {
protected:
    CellEdit* EditAt(int cell) const
    {
        return qobject_cast<CellEdit*>(window->Control(CTL_CELL_BASE + cell));
    }
    QString Described(int cell) const
    {
        return QAccessible::queryAccessibleInterface(EditAt(cell))->text(QAccessible::Description);
    }
    void PressExplain() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier); }

    // Shows the fixture, puts the keyboard in its first clue (a click there), and presses
    // Explain Next Step twice; the explanation shown.
    Explanation ShowSecondPress(const ExplainFixture& fixture)
    {
        Change([&](Game& changed) {
            changed.StartPuzzle(CluesFromText(fixture.grid));
            const std::array<DigitSet, CELL_COUNT> marks = FixtureMarks(fixture);
            for (int cell = 0; cell < CELL_COUNT; ++cell)
                if (marks[static_cast<std::size_t>(cell)] != 0)
                    changed.SetMarks(cell, marks[static_cast<std::size_t>(cell)]);
        });
        int clue = 0;
        while (game.Cell(clue).origin != Origin::Clue)
            ++clue;
        ClickCell(clue, EditAt(clue)->rect().center());
        PressExplain();
        PressExplain();
        EXPECT_EQ(session.Explain().presses, 2);
        return session.Explain().explanation;
    }

    // A real click at point of the cell, after checking that nothing over it takes the click.
    void ClickCell(int cell, QPoint point)
    {
        ASSERT_EQ(window->childAt(EditAt(cell)->mapTo(window.get(), point)), EditAt(cell));
        QTest::mouseClick(EditAt(cell), Qt::LeftButton, Qt::NoModifier, point);
    }

    // Where a candidate's mark stands in the window.
    QPointF MarkInWindow(int cell, int digit) const
    {
        const QPointF centre = EditAt(cell)->MarkPlace(digit).center();
        return QPointF(EditAt(cell)->mapTo(window.get(), QPoint(0, 0))) + centre;
    }
    QPointF NodeInWindow(const ChainNode& node) const
    {
        QPointF sum;
        for (int i = 0; i < node.size; ++i)
            sum += MarkInWindow(node.cells[i], node.digit);
        return sum / node.size;
    }
    LinkOverlay* Overlay() const { return window->findChild<LinkOverlay*>(); }
};

// Whether the pixel is the colour drawn, give or take the smoothing of its edges.
bool IsInk(const QColor& pixel, const QColor& ink)
{
    return std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
               std::abs(pixel.blue() - ink.blue()) <
           90;
}

// Whether ink lies at point or within a pixel of it, across the direction along.
bool InkNear(const QImage& shot, QPointF point, QPointF along, const QColor& ink)
{
    const QPointF across(-along.y(), along.x());
    for (const double offset : {0.0, -0.5, 0.5, -1.0, 1.0}) {
        const QPoint at = (point + across * offset).toPoint();
        if (shot.rect().contains(at) && IsInk(shot.pixelColor(at), ink))
            return true;
    }
    return false;
}

// How much of a circle around centre is drawn in ink, 0 to 1.
double InkAround(const QImage& shot, QPointF centre, double radius, const QColor& ink)
{
    int inked = 0;
    constexpr int kPoints = 48;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 2 * M_PI * i / kPoints;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        inked += InkNear(shot, point, QPointF(-std::sin(angle), std::cos(angle)), ink) ? 1 : 0;
    }
    return static_cast<double>(inked) / kPoints;
}

// Along the middle of a link, away from the rings at its ends: how much of it is ink, and the
// longest stretch without, in pixels.
struct Stroke {
    double inked = 0;
    int longestGap = 0;
};

Stroke StrokeBetween(const QImage& shot, QPointF from, QPointF to, const QColor& ink)
{
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    Stroke stroke;
    int samples = 0;
    int gap = 0;
    for (double at = length * 0.3; at <= length * 0.7; at += 1.0) {
        const bool inked = InkNear(shot, from + unit * at, unit, ink);
        ++samples;
        stroke.inked += inked ? 1 : 0;
        gap = inked ? 0 : gap + 1;
        stroke.longestGap = std::max(stroke.longestGap, gap);
    }
    stroke.inked /= samples;
    return stroke;
}

// The roles told apart by what the screen reader hears, for each kind of step.
struct RoleCase {
    const ExplainFixture* fixture;
};

void PrintTo(const RoleCase& test, std::ostream* out) { *out << test.fixture->name; }

const RoleCase kRoleCases[] = {{&XY_WING}, {&FINNED_X_WING},     {&SIMPLE_COLOURING},
                               {&X_CHAIN}, {&ALTERNATING_CHAIN}, {&ALS_XZ}};

class ExplainRoles : public ExplainDisplayTest, public testing::WithParamInterface<RoleCase> {};

// The words each role is heard by in the cell's description.
std::string RoleWords(const HighlightedCell& highlighted)
{
    switch (highlighted.role) {
    case HighlightRole::Pivot:
        return "The pivot";
    case HighlightRole::Wing:
        return "A wing";
    case HighlightRole::Fin:
        return "A fin";
    case HighlightRole::ChainNode:
        return "Chain link " + std::to_string(highlighted.group) + " of ";
    case HighlightRole::Colour:
        return highlighted.group == 0 ? "the first colour" : "the second colour";
    case HighlightRole::Set:
        return highlighted.group == 0 ? "first almost locked set" : "second almost locked set";
    case HighlightRole::Loses:
        return "Loses ";
    default:
        return "";
    }
}

TEST_P(ExplainRoles, EachCellShowsAndSaysItsRole)
{
    const Explanation shown = ShowSecondPress(*GetParam().fixture);
    ASSERT_EQ(shown.finding, Finding::Step);
    EXPECT_EQ(Status().toStdString(), SecondPressText(shown));
    EXPECT_NE(Status().toStdString().find(LosesText(shown)), std::string::npos);
    const std::array<DigitSet, CELL_COUNT> marks = FixtureMarks(*GetParam().fixture);
    for (const HighlightedCell& highlighted : shown.highlights) {
        SCOPED_TRACE(ShortName(highlighted.cell));
        const CellView& view = EditAt(highlighted.cell)->View();
        EXPECT_TRUE(view.explained);
        EXPECT_EQ(view.role, highlighted.role);
        EXPECT_EQ(view.key, highlighted.key);
        EXPECT_EQ(view.struck, highlighted.struck);
        // The step's candidates are drawn where the player has no marks; the game's marks
        // stay as they were.
        const DigitSet own = marks[static_cast<std::size_t>(highlighted.cell)];
        EXPECT_EQ(view.marks, own != 0 ? own : highlighted.candidates);
        EXPECT_EQ(game.Cell(highlighted.cell).marks, own);
        const QString description = Described(highlighted.cell);
        EXPECT_TRUE(description.endsWith(QString::fromStdString(highlighted.why)))
            << description.toStdString();
        EXPECT_TRUE(description.contains(QString::fromStdString(RoleWords(highlighted))))
            << description.toStdString();
    }
    // The third press makes the step; the candidates lent for the highlight go with it.
    PressExplain();
    for (const HighlightedCell& highlighted : shown.highlights) {
        EXPECT_FALSE(EditAt(highlighted.cell)->View().explained);
        EXPECT_EQ(EditAt(highlighted.cell)->View().marks, game.Cell(highlighted.cell).marks);
    }
    EXPECT_FALSE(Overlay()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExplainRoles, testing::ValuesIn(kRoleCases),
                         [](const auto& test) { return test.param.fixture->name; });

// An XY-Wing drawn: the pivot's frame twice as thick as a wing's, the digit both wings hold
// ringed, and the one the target loses struck through; all without pencil marks of the
// player's.
TEST_F(ExplainDisplayTest, AnXYWingsRolesAreToldApartByShape)
{
    const Explanation shown = ShowSecondPress(XY_WING);
    ASSERT_EQ(shown.step->technique, Technique::XYWing);
    const int pivot = shown.highlights[0].cell;
    const int wing = shown.highlights[1].cell;
    const int target = shown.highlights.back().cell;
    ASSERT_EQ(shown.highlights[0].role, HighlightRole::Pivot);
    ASSERT_EQ(shown.highlights[1].role, HighlightRole::Wing);
    ASSERT_EQ(shown.highlights.back().role, HighlightRole::Loses);
    const QImage shot = window->grab().toImage();
    const auto frameWidth = [&](int cell, const QColor& frame) {
        const QPoint left = EditAt(cell)->mapTo(window.get(), QPoint(0, EditAt(cell)->height() / 2));
        int width = 0;
        while (IsInk(shot.pixelColor(left + QPoint(width, 0)), frame))
            ++width;
        return width;
    };
    const QColor amber = ExplainedFrame(window->palette());
    EXPECT_EQ(frameWidth(pivot, amber), 2 * frameWidth(wing, amber));
    EXPECT_GE(frameWidth(wing, amber), 2);
    EXPECT_GE(frameWidth(target, LosesFrame(window->palette())), 2);
    EXPECT_EQ(EditAt(target)->Paint().base, LosesBase(window->palette()));
    EXPECT_EQ(EditAt(pivot)->Paint().base, ExplainedBase(window->palette()));
    // The ring round the wing's 6, and the stroke through the target's 6.
    const int digit = LowestDigit(shown.step->digits);
    const double radius = EditAt(wing)->MarkRingRadius();
    EXPECT_GT(InkAround(shot, MarkInWindow(wing, digit), radius, amber), 0.6);
    const DigitSet other = static_cast<DigitSet>(shown.highlights[1].candidates & ~shown.step->digits);
    EXPECT_LT(InkAround(shot, MarkInWindow(wing, LowestDigit(other)), radius, amber), 0.3)
        << "the wing's other candidate is not ringed";
    const QPointF struck = MarkInWindow(target, digit);
    const double arm = EditAt(target)->MarkRingRadius() * 0.7;
    const QColor violet = LosesFrame(window->palette());
    const QPointF stroke(1, -1); // from bottom left to top right
    EXPECT_TRUE(InkNear(shot, struck + QPointF(-arm, arm), stroke, violet));
    EXPECT_TRUE(InkNear(shot, struck + QPointF(arm, -arm), stroke, violet));
    EXPECT_FALSE(InkNear(shot, struck + QPointF(-arm, -arm), QPointF(1, 1), violet))
        << "one stroke, not a cross";
    EXPECT_FALSE(Overlay()->isVisible()) << "an XY-Wing has no links to draw";
}

// The palettes a chain is drawn in: the style's light one, the dark one of the README's
// pictures, and two of high contrast; and the light one zoomed in twice.
struct ChainLooksCase {
    const char* name;
    QPalette (*palette)();
    int zoomSteps;
};

void PrintTo(const ChainLooksCase& test, std::ostream* out) { *out << test.name; }

QPalette Light() { return QApplication::style()->standardPalette(); }
QPalette HighContrast(QRgb base, QRgb text, QRgb highlight)
{
    QPalette palette = Light();
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        palette.setColor(role, QColor::fromRgb(base));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Mid})
        palette.setColor(role, QColor::fromRgb(text));
    palette.setColor(QPalette::Highlight, QColor::fromRgb(highlight));
    palette.setColor(QPalette::HighlightedText, QColor::fromRgb(base));
    return palette;
}
QPalette HighContrastDark() { return HighContrast(0x000000, 0xFFFFFF, 0x1AEBFF); }
QPalette HighContrastLight() { return HighContrast(0xFFFFFF, 0x000000, 0x37006E); }

const ChainLooksCase kChainLooks[] = {
    {"Light", Light, 0},
    {"Dark", DarkPalette, 0},
    {"HighContrastDark", HighContrastDark, 0},
    {"HighContrastLight", HighContrastLight, 0},
    {"LightZoomedIn", Light, 2},
};

class ChainDrawn : public ExplainDisplayTest, public testing::WithParamInterface<ChainLooksCase> {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        QApplication::setPalette(GetParam().palette());
        ExplainDisplayTest::SetUp();
        for (int step = 0; step < GetParam().zoomSteps; ++step)
            window->RouteCommand(CMD_ZOOM_IN);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        QApplication::setPalette(saved_);
    }
    QPalette saved_;
};

TEST_P(ChainDrawn, FromCandidateToCandidateStrongSolidWeakDashed)
{
    const Explanation shown = ShowSecondPress(X_CHAIN);
    ASSERT_EQ(shown.step->technique, Technique::XChain);
    ASSERT_TRUE(Overlay()->isVisible());
    const QImage shot = window->grab().toImage();
    const QColor ink = ChainColour(window->palette());
    // Seen against every background a link crosses.
    for (const QColor& background :
         {window->palette().color(QPalette::Base), window->palette().color(QPalette::Window),
          ExplainedBase(window->palette()), LosesBase(window->palette())})
        EXPECT_GE(ContrastRatio(ink, background), 3.0) << background.name().toStdString();
    int strong = 0;
    int weak = 0;
    for (const ChainLink& link : shown.links) {
        const std::string name = ShortName(link.from.cells[0]) + "-" + ShortName(link.to.cells[0]);
        const Stroke stroke = StrokeBetween(shot, NodeInWindow(link.from), NodeInWindow(link.to), ink);
        if (link.kind == LinkKind::Strong) {
            ++strong;
            EXPECT_GE(stroke.inked, 0.95) << name;
            EXPECT_LE(stroke.longestGap, 1) << name;
        } else {
            ++weak;
            EXPECT_GE(stroke.inked, 0.3) << name;
            EXPECT_LE(stroke.inked, 0.85) << name << ": dashed, with gaps";
            EXPECT_GE(stroke.longestGap, 2) << name;
        }
        // Each candidate it joins is ringed in the chain's colour.
        for (const ChainNode* node : {&link.from, &link.to})
            EXPECT_GT(InkAround(shot, NodeInWindow(*node), EditAt(node->cells[0])->MarkRingRadius(), ink),
                      0.5)
                << name;
    }
    EXPECT_EQ(strong, 3);
    EXPECT_EQ(weak, 2);
    // The two ends have a second ring; a node between them has none.
    const double endRing = Overlay()->LineWidth() * 1.5;
    for (const ChainNode& end : shown.ends)
        EXPECT_GT(InkAround(shot, NodeInWindow(end), EditAt(end.cells[0])->MarkRingRadius() + endRing, ink),
                  0.6)
            << ShortName(end.cells[0]);
    const ChainNode& middle = shown.links[2].from;
    EXPECT_LT(InkAround(shot, NodeInWindow(middle), EditAt(middle.cells[0])->MarkRingRadius() + endRing, ink),
              0.3)
        << ShortName(middle.cells[0]);
}

// Every role's colours keep the digits and marks readable and the frames visible.
TEST_P(ChainDrawn, RoleColoursStayReadable)
{
    const QPalette palette = window->palette();
    const QColor text = palette.color(QPalette::Text);
    for (const QColor& base : {ExplainedBase(palette), LosesBase(palette)}) {
        EXPECT_GE(ContrastRatio(text, base), 4.5) << base.name().toStdString();
        EXPECT_GE(ContrastRatio(MarkColour(palette, base), base), 4.5) << base.name().toStdString();
        for (const QColor& ring : {ExplainedFrame(palette), ChainColour(palette)}) {
            const QColor fill = RingFill(ring, base);
            EXPECT_GE(ContrastRatio(MarkColour(palette, fill), fill), 4.5) << ring.name().toStdString();
            EXPECT_GE(ContrastRatio(ring, base), 3.0)
                << ring.name().toStdString() << " on " << base.name().toStdString();
        }
    }
    EXPECT_GE(ContrastRatio(LosesFrame(palette), LosesBase(palette)), 3.0);
    EXPECT_GE(ContrastRatio(LosesFrame(palette), palette.color(QPalette::Window)), 3.0);
    EXPECT_GE(ContrastRatio(ExplainedFrame(palette), palette.color(QPalette::Window)), 3.0);
    // The cells that prove the step and those that only lose to it stand apart.
    EXPECT_GE(ContrastRatio(ExplainedBase(palette), LosesBase(palette)), 1.05);
}

INSTANTIATE_TEST_SUITE_P(Palettes, ChainDrawn, testing::ValuesIn(kChainLooks),
                         [](const auto& test) { return test.param.name; });

// A click on a cell where a link runs over it reaches the cell: the overlay takes no click.
TEST_F(ExplainDisplayTest, ALinkTakesNoClick)
{
    const Explanation shown = ShowSecondPress(X_CHAIN);
    ASSERT_TRUE(Overlay()->isVisible());
    const ChainLink& across = shown.links[0]; // row 6, from column 6 to column 1
    const QPointF from = NodeInWindow(across.from);
    const QPointF to = NodeInWindow(across.to);
    int clicked = -1;
    for (double share = 0.3; share <= 0.7 && clicked < 0; share += 0.05) {
        const QPoint point = (from + (to - from) * share).toPoint();
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            const QRect place(EditAt(cell)->mapTo(window.get(), QPoint(0, 0)), EditAt(cell)->size());
            if (place.contains(point) && !EditAt(cell)->hasFocus()) {
                ASSERT_EQ(QApplication::widgetAt(window->mapToGlobal(point)), EditAt(cell));
                ClickCell(cell, EditAt(cell)->mapFrom(window.get(), point));
                clicked = cell;
                break;
            }
        }
    }
    ASSERT_GE(clicked, 0) << "no cell under the link";
    EXPECT_EQ(QApplication::focusWidget(), EditAt(clicked));
    // The click changed nothing: the step is still shown.
    EXPECT_EQ(session.Explain().presses, 2);
    EXPECT_TRUE(Overlay()->isVisible());
}

// Pausing covers the links with the grid, and they come back with it.
TEST_F(ExplainDisplayTest, LinksHideWhilePaused)
{
    ShowSecondPress(X_CHAIN);
    ASSERT_TRUE(Overlay()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Pause);
    ASSERT_TRUE(session.Paused());
    EXPECT_FALSE(Overlay()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_FALSE(session.Paused());
    EXPECT_TRUE(Overlay()->isVisible());
}

} // namespace
