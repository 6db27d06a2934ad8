// explain.cpp: checking the shown grid, finding the simplest step and telling it in stages.
#include "explain.h"

#include <algorithm>

#include "clashes.h"
#include "explain_text.h"
#include "solution_count.h"
#include "solver.h"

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
    explanation.highlights = {{named, ClashWhy(digit, partner)}, {partner, ClashPartnerWhy(unit, digit)}};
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
    explanation.highlights = {{cell, WrongDigitWhy(digit)}};
    explanation.clearCell = cell;
    return explanation;
}

Explanation ExplainWrongMarks(int cell, DigitSet marks, DigitSet candidates)
{
    Explanation explanation;
    explanation.finding = Finding::WrongMarks;
    explanation.first = WrongMarksTitle(cell);
    explanation.second = WrongMarksDeduction(cell, marks);
    explanation.highlights = {{cell, WrongMarksWhy(marks)}};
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
    const bool single = step.technique <= Technique::NakedSingle;
    for (const std::uint8_t cell : step.cells) {
        std::string why = single ? TargetWhy(step) : PatternWhy(step, board, cell);
        if (struck(cell) != 0)
            why += "  " + LosesWhy(struck(cell));
        explanation.highlights.push_back({cell, why});
    }
    if (single)
        for (const auto& [cell, digit] : Witnesses(step, board))
            explanation.highlights.push_back({cell, WitnessWhy(step, digit)});
    if (step.placeCell >= 0) {
        if (std::find(step.cells.begin(), step.cells.end(), step.placeCell) == step.cells.end())
            explanation.highlights.push_back({step.placeCell, PatternWhy(step, board, step.placeCell)});
        explanation.placeCell = step.placeCell;
        explanation.placeDigit = LowestDigit(step.digits);
    }
    for (const Elimination& elimination : step.eliminations) {
        if (std::find(step.cells.begin(), step.cells.end(), elimination.cell) == step.cells.end())
            explanation.highlights.push_back({elimination.cell, LosesWhy(elimination.digits)});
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
        return Plain(Finding::Solved, SOLVED_TEXT);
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
    return Plain(Finding::Stuck, STUCK_TEXT);
}

bool HasEffect(const Explanation& explanation)
{
    return explanation.clearCell >= 0 || !explanation.setMarks.empty() || !explanation.removeMarks.empty() ||
           explanation.placeCell >= 0;
}
