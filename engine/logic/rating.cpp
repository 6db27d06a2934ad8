// rating.cpp: step ratings, the puzzle's rating and the techniques' names.
#include "rating.h"

#include <algorithm>

#include "solution_count.h"

namespace {

struct TechniqueInfo {
    const char* name;
    const char* article; // "a", "an", or "" for a name said without one
    int base;            // in tenths
};

// In the library's order (techniques.h).
constexpr TechniqueInfo TECHNIQUES[TECHNIQUE_COUNT] = {
    {"hidden single", "a", 12},
    {"hidden single", "a", 15},
    {"naked single", "a", 23},
    {"pointing", "", 26},
    {"claiming", "", 28},
    {"naked pair", "a", 30},
    {"hidden pair", "a", 34},
    {"X-Wing", "an", 32},
    {"naked triple", "a", 36},
    {"Swordfish", "a", 38},
    {"hidden triple", "a", 40},
    {"XY-Wing", "an", 42},
    {"XYZ-Wing", "an", 44},
    {"unique rectangle of type 1", "a", 45},
    {"unique rectangle of type 2", "a", 45},
    {"unique rectangle of type 3", "a", 45},
    {"unique rectangle of type 4", "a", 45},
    {"naked quad", "a", 50},
    {"Jellyfish", "a", 52},
    {"hidden quad", "a", 54},
    {"bivalue universal grave", "a", 56},
    {"Skyscraper", "a", 65},
    {"2-String Kite", "a", 65},
    {"Turbot fish", "a", 66},
    {"finned X-Wing", "a", 66},
    {"sashimi X-Wing", "a", 66},
    {"W-Wing", "a", 66},
    {"finned Swordfish", "a", 67},
    {"sashimi Swordfish", "a", 67},
    {"simple colouring", "", 67},
    {"X-Chain", "an", 66},
    {"XY-Chain", "an", 66},
    {"alternating inference chain", "an", 70},
    {"ALS-XZ", "an", 74},
    {"ALS-XY-Wing", "an", 75},
    {"unit forcing chain", "a", 82},
    {"cell forcing chain", "a", 83},
    {"proof by contradiction", "a", 88},
};

const TechniqueInfo& InfoOf(Technique technique) { return TECHNIQUES[static_cast<int>(technique)]; }

// A tenth for each time length passes 4, 6, 8, 12, 16, 24, ...
int LengthBonus(int length)
{
    int bonus = 0;
    int bound = 4;
    bool third = false;
    while (length > bound) {
        ++bonus;
        bound = third ? bound * 4 / 3 : bound * 3 / 2;
        third = !third;
    }
    return bonus;
}

} // namespace

int StepRating(const Step& step)
{
    const int base = InfoOf(step.technique).base;
    switch (step.technique) {
    case Technique::UniqueRectangle3:
        // A tenth for each cell of the subset beyond the roof.
        return base + (step.parts.count > 1 ? step.parts[1] : 0);
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain:
    case Technique::UnitForcingChain:
    case Technique::CellForcingChain:
    case Technique::Contradiction:
        // A trial that needs trials inside it rates as the nested chains do, from 9.5; one
        // shown only by search, above every other.
        if (step.nesting >= 2)
            return 120;
        return base + 7 * step.nesting + LengthBonus(step.links.count);
    default:
        return base;
    }
}

PuzzleRating RatePuzzle(const CellGrid& grid)
{
    PuzzleRating rating;
    CellGrid givens;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const bool given = grid.given[RowOf(cell)][ColumnOf(cell)] != 0;
        givens.values[RowOf(cell)][ColumnOf(cell)] = given ? grid.values[RowOf(cell)][ColumnOf(cell)] : 0;
        givens.given[RowOf(cell)][ColumnOf(cell)] = given ? 1 : 0;
    }
    rating.solutions = CountCompletions(givens, 2);
    if (rating.solutions != 1)
        return rating;
    std::vector<Step> steps;
    const GradeResult graded = GradePuzzle(givens, nullptr, Grade::Extreme, &steps);
    rating.rated = graded.solved;
    rating.grade = graded.grade;
    rating.steps = static_cast<int>(steps.size());
    for (const Step& step : steps) {
        const int tenths = StepRating(step);
        if (tenths > rating.tenths) {
            rating.tenths = tenths;
            rating.hardest = step.technique;
        }
    }
    return rating;
}

std::string RatingText(const PuzzleRating& rating)
{
    if (rating.solutions == 0)
        return "The clues have no solution, so the puzzle has no rating.";
    if (rating.solutions > 1)
        return "The clues allow more than one solution, so the puzzle has no rating.";
    if (!rating.rated)
        return "The techniques cannot finish this puzzle, so it has no rating.";
    if (rating.steps == 0)
        return "The puzzle is solved already: it takes no step.";
    const std::string number = std::to_string(rating.tenths / 10) + "." + std::to_string(rating.tenths % 10);
    return "Rated " + number + " (" + GradeName(rating.grade) + "): its hardest step is " +
           TechniqueWithArticle(rating.hardest) + "; " + std::to_string(rating.steps) +
           (rating.steps == 1 ? " step." : " steps.");
}

std::string TechniqueName(Technique technique) { return InfoOf(technique).name; }

std::string TechniqueWithArticle(Technique technique)
{
    const TechniqueInfo& info = InfoOf(technique);
    return *info.article == '\0' ? std::string(info.name) : std::string(info.article) + " " + info.name;
}

const char* GradeName(Grade grade)
{
    static constexpr const char* names[] = {"", "Easy", "Medium", "Hard", "Expert", "Extreme"};
    return names[static_cast<int>(grade)];
}
