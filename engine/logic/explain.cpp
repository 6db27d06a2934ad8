// explain.cpp: checking the shown grid, finding the simplest step and telling it in stages.
#include "explain.h"

#include <algorithm>

#include "clashes.h"
#include "explain_text.h"
#include "solution_count.h"
#include "solver.h"
#include "translation.h"

namespace {

bool IsClue(const CellState& state) { return state.origin == Origin::Clue; }

Explanation Plain(Finding finding, const std::string& text)
{
    Explanation explanation;
    explanation.finding = finding;
    explanation.first = text;
    explanation.second = text;
    return explanation;
}

// The unit two cells share, a row before a column before a box.
int SharedUnit(int first, int second)
{
    if (RowOf(first) == RowOf(second))
        return RowUnit(RowOf(first));
    if (ColumnOf(first) == ColumnOf(second))
        return ColumnUnit(ColumnOf(first));
    return BoxUnit(BoxOf(first));
}

// Names one clashing digit: the player's rather than a clue, and of those first one known to
// be wrong, then one that clashes with a clue, then the first in reading order.
Explanation ExplainClash(const GameCells& shown, const CellGrid& digits, const CellSet& clashing,
                         const CellGrid* solution)
{
    int named = -1;
    int bestRank = 4;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (!clashing.test(static_cast<std::size_t>(cell)))
            continue;
        const CellState& at = shown[static_cast<std::size_t>(cell)];
        const CellSet partners = ClashPartners(digits, RowOf(cell), ColumnOf(cell));
        bool withClue = false;
        for (int other = 0; other < CELL_COUNT; ++other)
            withClue |= partners.test(static_cast<std::size_t>(other)) &&
                        IsClue(shown[static_cast<std::size_t>(other)]);
        const bool wrong = solution != nullptr && solution->values[RowOf(cell)][ColumnOf(cell)] != at.digit;
        const int rank = IsClue(at) ? 3 : wrong ? 0 : withClue ? 1 : 2;
        if (rank < bestRank) {
            bestRank = rank;
            named = cell;
        }
    }
    const int digit = shown[static_cast<std::size_t>(named)].digit;
    const CellSet partners = ClashPartners(digits, RowOf(named), ColumnOf(named));
    int partner = -1;
    for (int other = 0; other < CELL_COUNT && partner < 0; ++other)
        if (partners.test(static_cast<std::size_t>(other)))
            partner = other;
    const int unit = SharedUnit(named, partner);
    Explanation explanation;
    explanation.finding = Finding::Clash;
    explanation.first = ClashTitle(named, digit, partner);
    explanation.second = ClashDeduction(unit, digit, {std::min(named, partner), std::max(named, partner)});
    explanation.highlights = {{named, ClashWhy(digit, partner), HighlightRole::Mistake},
                              {partner, ClashPartnerWhy(unit, digit), HighlightRole::Witness}};
    if (!IsClue(shown[static_cast<std::size_t>(named)]))
        explanation.clearCell = named;
    return explanation;
}

Explanation ExplainWrongDigit(int cell, int digit)
{
    Explanation explanation;
    explanation.finding = Finding::WrongDigit;
    explanation.first = WrongDigitTitle(cell, digit);
    explanation.second = WrongDigitDeduction(cell);
    explanation.highlights = {{cell, WrongDigitWhy(digit), HighlightRole::Mistake}};
    explanation.clearCell = cell;
    return explanation;
}

Explanation ExplainWrongMarks(int cell, DigitSet marks, DigitSet candidates)
{
    Explanation explanation;
    explanation.finding = Finding::WrongMarks;
    explanation.first = WrongMarksTitle(cell);
    explanation.second = WrongMarksDeduction(cell, marks);
    explanation.highlights = {{cell, WrongMarksWhy(marks), HighlightRole::Mistake}};
    explanation.setMarks = {{cell, candidates}};
    return explanation;
}

// A cell holding digit that sees cell, looked for in its row, then column, then box; or -1.
int CellHoldingDigitSeen(const CandidateBoard& board, int cell, int digit)
{
    for (const int unit : {RowUnit(RowOf(cell)), ColumnUnit(ColumnOf(cell)), BoxUnit(BoxOf(cell))})
        for (const std::uint8_t other : UNITS.units[unit])
            if (board.digit[other] == digit)
                return other;
    return -1;
}

// The digits that rule a single out elsewhere: for a hidden single, one per other empty cell
// of its unit; for a naked single, one per other digit.
std::vector<std::pair<int, int>> Witnesses(const Step& step, const CandidateBoard& board)
{
    std::vector<std::pair<int, int>> witnesses; // cell, digit
    const auto add = [&](int cell, int digit) {
        if (cell >= 0 && std::none_of(witnesses.begin(), witnesses.end(),
                                      [cell](const auto& witness) { return witness.first == cell; }))
            witnesses.emplace_back(cell, digit);
    };
    const int digit = LowestDigit(step.digits);
    if (step.technique == Technique::NakedSingle) {
        for (int other = 1; other <= GRID_SIZE; ++other)
            if (other != digit)
                add(CellHoldingDigitSeen(board, step.placeCell, other), other);
    } else {
        for (const std::uint8_t cell : UNITS.units[step.within[0]])
            if (cell != step.placeCell && board.digit[cell] == 0)
                add(CellHoldingDigitSeen(board, cell, digit), digit);
    }
    return witnesses;
}

// The techniques whose links the window draws: the chains, the patterns of strong links and
// the colouring. A forcing chain's or trial's deductions are told in words; drawn, their
// branches would cover the grid.
bool DrawsLinks(Technique technique)
{
    switch (technique) {
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::TurbotFish:
    case Technique::WWing:
    case Technique::SimpleColouring:
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain:
        return true;
    default:
        return false;
    }
}

// Whether the links run end to end, each from where the one before it ended: a chain, not a
// colouring's web of links.
bool LinksMakeAChain(const Step& step)
{
    if (step.links.count == 0)
        return false;
    for (int i = 1; i < step.links.count; ++i)
        if (!(step.links[i].from == step.links[i - 1].to))
            return false;
    return true;
}

bool NodeHolds(const ChainNode& node, int cell)
{
    return std::find(node.cells, node.cells + node.size, cell) != node.cells + node.size;
}

// A chain's places, one after another from its first end: its nodes, where nodes that follow
// one another in the same cells (an XY-Chain's two candidates of a cell) make one place.
std::vector<ChainNode> ChainPlaces(const Step& step)
{
    std::vector<ChainNode> places;
    for (int i = -1; i < step.links.count; ++i) {
        const ChainNode& node = i < 0 ? step.links[0].from : step.links[i].to;
        const bool sameCells = !places.empty() && places.back().size == node.size &&
                               std::equal(node.cells, node.cells + node.size, places.back().cells);
        if (!sameCells)
            places.push_back(node);
    }
    return places;
}

// What the cell at index at of the step's cells is to the step.
HighlightRole RoleOf(const Step& step, int at, int cell)
{
    switch (step.technique) {
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine:
    case Technique::NakedSingle:
        return HighlightRole::Placed;
    case Technique::XYWing:
    case Technique::XYZWing:
        return at == 0 ? HighlightRole::Pivot : HighlightRole::Wing;
    case Technique::WWing:
        return at < 2 ? HighlightRole::Wing : HighlightRole::ChainNode;
    case Technique::FinnedXWing:
    case Technique::SashimiXWing:
    case Technique::FinnedSwordfish:
    case Technique::SashimiSwordfish:
        return step.parts.count > 0 && at >= step.parts[0] ? HighlightRole::Fin : HighlightRole::Pattern;
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::TurbotFish:
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain:
        return HighlightRole::ChainNode;
    case Technique::SimpleColouring:
        return HighlightRole::Colour;
    case Technique::AlsXz:
    case Technique::AlsXyWing:
        return HighlightRole::Set;
    case Technique::UnitForcingChain:
    case Technique::CellForcingChain:
    case Technique::Contradiction:
        if (cell == step.placeCell)
            return HighlightRole::Placed;
        return step.parts.count > 0 && at < step.parts[0] ? HighlightRole::Pivot : HighlightRole::Pattern;
    default:
        return cell == step.placeCell ? HighlightRole::Placed : HighlightRole::Pattern;
    }
}

// The colour or set of the cell at index at: which part of the step's cells it is in.
int PartOf(const Step& step, int at)
{
    int part = 0;
    for (int first = 0; part < step.parts.count && at >= first + step.parts[part]; ++part)
        first += step.parts[part];
    return part;
}

// The candidates that matter to the step in a cell of this role, before the chain's own.
DigitSet KeyOf(const Step& step, HighlightRole role, int cell, DigitSet candidates)
{
    switch (role) {
    case HighlightRole::Pivot:
        if (step.technique == Technique::XYWing || step.technique == Technique::CellForcingChain)
            return candidates;
        if (step.technique == Technique::XYZWing)
            return step.digits;
        return step.extra; // the digit a trial assumes, or a unit forcing chain places
    case HighlightRole::Placed:
        return cell == step.placeCell ? DigitSetOf(LowestDigit(step.digits)) : step.digits;
    case HighlightRole::Set:
        return static_cast<DigitSet>(step.digits | step.extra | step.otherExtra);
    case HighlightRole::Pattern:
        if (step.technique >= Technique::UnitForcingChain) {
            DigitSet placed = 0; // what the branches' deductions put here
            for (const ChainLink& link : step.links)
                if (link.placed && link.to.cells[0] == cell)
                    placed |= DigitSetOf(link.to.digit);
            return placed;
        }
        if (step.technique == Technique::BivalueGrave)
            return 0;
        return step.digits;
    case HighlightRole::Loses:
    case HighlightRole::Witness:
    case HighlightRole::Mistake:
        return 0;
    default:
        return step.digits;
    }
}

// The words a screen reader hears of a cell's places on a chain: "Chain link 3 of 6." and,
// at either end, that it is one.
std::string ChainPlaceWhy(const std::vector<int>& places, int count, bool end)
{
    // "2", "2 and 5", "2, 5 and 7", joined as every list Explain says.
    std::string numbers = std::to_string(places.front());
    for (std::size_t i = 1; i < places.size(); ++i)
        numbers = FillArguments(
            i + 1 == places.size()
                ? Translate("Explain", "%1 and %2", "the last two items of a list")
                : Translate("Explain", "%1, %2", "between two items of a list, before the last"),
            {numbers, std::to_string(places[i])});
    const std::string total = std::to_string(count);
    if (places.size() > 1)
        return FillArguments(end ? Translate("Explain", "Chain links %1 of %2, one of them at an end.")
                                 : Translate("Explain", "Chain links %1 of %2."),
                             {numbers, total});
    return FillArguments(end ? Translate("Explain", "Chain link %1 of %2, at one end.")
                             : Translate("Explain", "Chain link %1 of %2."),
                         {numbers, total});
}

Explanation ExplainStep(const Step& step, const CandidateBoard& board, const GameCells& shown)
{
    Explanation explanation;
    explanation.finding = Finding::Step;
    explanation.step = step;
    explanation.first = StepTitle(step);
    explanation.second = StepDeduction(step, board);
    const auto struck = [&step](int cell) {
        for (const Elimination& elimination : step.eliminations)
            if (elimination.cell == cell)
                return elimination.digits;
        return DigitSet{0};
    };
    const auto candidatesAt = [&board](int cell) {
        return board.digit[cell] == 0 ? board.candidates[cell] : DigitSet{0};
    };
    const bool drawn = DrawsLinks(step.technique) && step.links.count > 0;
    if (drawn) {
        explanation.links.assign(step.links.begin(), step.links.end());
        if (LinksMakeAChain(step))
            explanation.ends = {step.links[0].from, step.links[step.links.count - 1].to};
    }
    const std::vector<ChainNode> places =
        drawn && LinksMakeAChain(step) ? ChainPlaces(step) : std::vector<ChainNode>{};
    // A highlighted cell with its role, the candidates that matter there and what it loses.
    const auto highlight = [&](int cell, std::string why, HighlightRole role, int group) {
        HighlightedCell highlighted{cell, std::move(why), role, group, candidatesAt(cell)};
        highlighted.struck = struck(cell);
        DigitSet key = KeyOf(step, role, cell, highlighted.candidates);
        if (drawn)
            for (const ChainLink& link : step.links)
                for (const ChainNode* node : {&link.from, &link.to})
                    if (NodeHolds(*node, cell))
                        key |= DigitSetOf(node->digit);
        highlighted.key = static_cast<DigitSet>(key & highlighted.candidates & ~highlighted.struck);
        explanation.highlights.push_back(std::move(highlighted));
    };

    const bool single = step.technique <= Technique::NakedSingle;
    for (int at = 0; at < step.cells.count; ++at) {
        const int cell = step.cells[at];
        std::string why = single ? TargetWhy(step) : PatternWhy(step, board, cell);
        if (struck(cell) != 0)
            why += "  " + LosesWhy(struck(cell));
        const HighlightRole role = RoleOf(step, at, cell);
        int group = role == HighlightRole::Colour || role == HighlightRole::Set ? PartOf(step, at) : 0;
        std::vector<int> onChain; // the cell's places on the chain, from 1
        for (std::size_t place = 0; place < places.size(); ++place)
            if (NodeHolds(places[place], cell))
                onChain.push_back(static_cast<int>(place) + 1);
        if (!onChain.empty()) {
            const bool end = NodeHolds(explanation.ends[0], cell) || NodeHolds(explanation.ends[1], cell);
            why += "  " + ChainPlaceWhy(onChain, static_cast<int>(places.size()), end);
            if (role == HighlightRole::ChainNode)
                group = onChain.front();
        }
        highlight(cell, why, role, group);
    }
    if (single)
        for (const auto& [cell, digit] : Witnesses(step, board))
            highlight(cell, WitnessWhy(step, digit), HighlightRole::Witness, 0);
    if (step.placeCell >= 0) {
        if (std::find(step.cells.begin(), step.cells.end(), step.placeCell) == step.cells.end())
            highlight(step.placeCell, PatternWhy(step, board, step.placeCell), HighlightRole::Placed, 0);
        explanation.placeCell = step.placeCell;
        explanation.placeDigit = LowestDigit(step.digits);
    }
    for (const Elimination& elimination : step.eliminations) {
        if (std::find(step.cells.begin(), step.cells.end(), elimination.cell) == step.cells.end())
            highlight(elimination.cell, LosesWhy(elimination.digits), HighlightRole::Loses, 0);
        if (shown[elimination.cell].marks == 0)
            explanation.setMarks.push_back({elimination.cell, board.candidates[elimination.cell]});
        explanation.removeMarks.push_back({elimination.cell, elimination.digits});
    }
    return explanation;
}

} // namespace

Explanation ExplainNextStep(const GameCells& shown)
{
    const bool cluesKnown =
        std::any_of(shown.begin(), shown.end(), [](const CellState& at) { return IsClue(at); });
    const CellGrid digits = GridOfDigits(shown);
    // The puzzle the digits are checked against: its clues, or for a grid typed in by hand
    // (no clues known) every digit shown.
    const CellGrid puzzle = cluesKnown ? GridOfClues(shown) : digits;
    const int solutions = CountCompletions(puzzle, 2);
    CellGrid solution = puzzle;
    const bool solutionKnown = solutions == 1 && SolveGrid(solution);

    const CellSet clashing = ClashingCells(digits);
    if (clashing.any())
        return ExplainClash(shown, digits, clashing, solutionKnown ? &solution : nullptr);
    if (solutions == 0 || (solutions > 1 && CountCompletions(digits, 1) == 0))
        return Plain(Finding::NoCompletion, NoCompletionText(solutions == 0 && cluesKnown));
    if (solutions > 1)
        return Plain(Finding::SeveralSolutions, SeveralSolutionsText(cluesKnown));

    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const CellState& at = shown[static_cast<std::size_t>(cell)];
        if (at.digit != 0 && !IsClue(at) && at.digit != solution.values[RowOf(cell)][ColumnOf(cell)])
            return ExplainWrongDigit(cell, at.digit);
    }
    CandidateBoard board = CandidatesOfDigits(digits);
    if (board.filled == CELL_COUNT)
        return Plain(Finding::Solved, Translate("Explain", SOLVED_TEXT));
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const CellState& at = shown[static_cast<std::size_t>(cell)];
        const int digit = solution.values[RowOf(cell)][ColumnOf(cell)];
        if (at.digit == 0 && at.marks != 0 && !(at.marks & DigitSetOf(digit)))
            return ExplainWrongMarks(cell, at.marks, board.candidates[cell]);
        if (at.digit == 0 && at.marks != 0)
            board.candidates[cell] &= at.marks;
    }
    // The clues have one solution here, so the uniqueness techniques may rely on it.
    std::uint8_t solutionDigits[CELL_COUNT];
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        solutionDigits[cell] = static_cast<std::uint8_t>(solution.values[RowOf(cell)][ColumnOf(cell)]);
    PuzzleFacts facts;
    facts.oneSolution = true;
    facts.solution = solutionDigits;
    if (const std::optional<Step> step = SimplestStep(board, facts))
        return ExplainStep(*step, board, shown);
    return Plain(Finding::Stuck, Translate("Explain", STUCK_TEXT));
}

bool HasEffect(const Explanation& explanation)
{
    return explanation.clearCell >= 0 || !explanation.setMarks.empty() || !explanation.removeMarks.empty() ||
           explanation.placeCell >= 0;
}
