// rating.cpp: step ratings, the puzzle's rating and the techniques' names.
#include "rating.h"

#include <algorithm>

#include "solution_count.h"
#include "translation.h"

namespace {

// The names in English, shown as Translate("Techniques", ...).
struct TechniqueInfo {
    const char* name;
    const char* withArticle; // as the name is said in a sentence: "a hidden single", "pointing"
    int base;                // in tenths
};

// In the library's order (techniques.h).
constexpr TechniqueInfo TECHNIQUES[TECHNIQUE_COUNT] = {
    {TRANSLATABLE("Techniques", "hidden single"), TRANSLATABLE("Techniques", "a hidden single"), 12},
    {TRANSLATABLE("Techniques", "hidden single"), TRANSLATABLE("Techniques", "a hidden single"), 15},
    {TRANSLATABLE("Techniques", "naked single"), TRANSLATABLE("Techniques", "a naked single"), 23},
    {TRANSLATABLE("Techniques", "pointing"), TRANSLATABLE("Techniques", "pointing"), 26},
    {TRANSLATABLE("Techniques", "claiming"), TRANSLATABLE("Techniques", "claiming"), 28},
    {TRANSLATABLE("Techniques", "naked pair"), TRANSLATABLE("Techniques", "a naked pair"), 30},
    {TRANSLATABLE("Techniques", "hidden pair"), TRANSLATABLE("Techniques", "a hidden pair"), 34},
    {TRANSLATABLE("Techniques", "X-Wing"), TRANSLATABLE("Techniques", "an X-Wing"), 32},
    {TRANSLATABLE("Techniques", "naked triple"), TRANSLATABLE("Techniques", "a naked triple"), 36},
    {TRANSLATABLE("Techniques", "Swordfish"), TRANSLATABLE("Techniques", "a Swordfish"), 38},
    {TRANSLATABLE("Techniques", "hidden triple"), TRANSLATABLE("Techniques", "a hidden triple"), 40},
    {TRANSLATABLE("Techniques", "XY-Wing"), TRANSLATABLE("Techniques", "an XY-Wing"), 42},
    {TRANSLATABLE("Techniques", "XYZ-Wing"), TRANSLATABLE("Techniques", "an XYZ-Wing"), 44},
    {TRANSLATABLE("Techniques", "unique rectangle of type 1"),
     TRANSLATABLE("Techniques", "a unique rectangle of type 1"), 45},
    {TRANSLATABLE("Techniques", "unique rectangle of type 2"),
     TRANSLATABLE("Techniques", "a unique rectangle of type 2"), 45},
    {TRANSLATABLE("Techniques", "unique rectangle of type 3"),
     TRANSLATABLE("Techniques", "a unique rectangle of type 3"), 45},
    {TRANSLATABLE("Techniques", "unique rectangle of type 4"),
     TRANSLATABLE("Techniques", "a unique rectangle of type 4"), 45},
    {TRANSLATABLE("Techniques", "naked quad"), TRANSLATABLE("Techniques", "a naked quad"), 50},
    {TRANSLATABLE("Techniques", "Jellyfish"), TRANSLATABLE("Techniques", "a Jellyfish"), 52},
    {TRANSLATABLE("Techniques", "hidden quad"), TRANSLATABLE("Techniques", "a hidden quad"), 54},
    {TRANSLATABLE("Techniques", "bivalue universal grave"),
     TRANSLATABLE("Techniques", "a bivalue universal grave"), 56},
    {TRANSLATABLE("Techniques", "Skyscraper"), TRANSLATABLE("Techniques", "a Skyscraper"), 65},
    {TRANSLATABLE("Techniques", "2-String Kite"), TRANSLATABLE("Techniques", "a 2-String Kite"), 65},
    {TRANSLATABLE("Techniques", "Turbot fish"), TRANSLATABLE("Techniques", "a Turbot fish"), 66},
    {TRANSLATABLE("Techniques", "finned X-Wing"), TRANSLATABLE("Techniques", "a finned X-Wing"), 66},
    {TRANSLATABLE("Techniques", "sashimi X-Wing"), TRANSLATABLE("Techniques", "a sashimi X-Wing"), 66},
    {TRANSLATABLE("Techniques", "W-Wing"), TRANSLATABLE("Techniques", "a W-Wing"), 66},
    {TRANSLATABLE("Techniques", "finned Swordfish"), TRANSLATABLE("Techniques", "a finned Swordfish"), 67},
    {TRANSLATABLE("Techniques", "sashimi Swordfish"), TRANSLATABLE("Techniques", "a sashimi Swordfish"), 67},
    {TRANSLATABLE("Techniques", "simple colouring"), TRANSLATABLE("Techniques", "simple colouring"), 67},
    {TRANSLATABLE("Techniques", "X-Chain"), TRANSLATABLE("Techniques", "an X-Chain"), 66},
    {TRANSLATABLE("Techniques", "XY-Chain"), TRANSLATABLE("Techniques", "an XY-Chain"), 66},
    {TRANSLATABLE("Techniques", "alternating inference chain"),
     TRANSLATABLE("Techniques", "an alternating inference chain"), 70},
    {TRANSLATABLE("Techniques", "ALS-XZ"), TRANSLATABLE("Techniques", "an ALS-XZ"), 74},
    {TRANSLATABLE("Techniques", "ALS-XY-Wing"), TRANSLATABLE("Techniques", "an ALS-XY-Wing"), 75},
    {TRANSLATABLE("Techniques", "unit forcing chain"), TRANSLATABLE("Techniques", "a unit forcing chain"),
     82},
    {TRANSLATABLE("Techniques", "cell forcing chain"), TRANSLATABLE("Techniques", "a cell forcing chain"),
     83},
    {TRANSLATABLE("Techniques", "proof by contradiction"),
     TRANSLATABLE("Techniques", "a proof by contradiction"), 88},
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
        return Translate("Grades", "The clues have no solution, so the puzzle has no rating.");
    if (rating.solutions > 1)
        return Translate("Grades", "The clues allow more than one solution, so the puzzle has no rating.");
    if (!rating.rated)
        return Translate("Grades", "The techniques cannot finish this puzzle, so it has no rating.");
    if (rating.steps == 0)
        return Translate("Grades", "The puzzle is solved already: it takes no step.");
    const std::string number =
        FillArguments(Translate("Grades", "%1.%2", "a rating: its whole number and its tenths, 6.6"),
                      {std::to_string(rating.tenths / 10), std::to_string(rating.tenths % 10)});
    const std::string text =
        rating.steps == 1
            ? Translate("Grades", "Rated %1 (%2): its hardest step is %3; %n step.", nullptr, rating.steps)
            : Translate("Grades", "Rated %1 (%2): its hardest step is %3; %n steps.", nullptr, rating.steps);
    return FillArguments(
        text, {number, Translate("Grades", GradeName(rating.grade)), TechniqueWithArticle(rating.hardest)});
}

std::string TechniqueName(Technique technique) { return Translate("Techniques", InfoOf(technique).name); }

std::string TechniqueWithArticle(Technique technique)
{
    return Translate("Techniques", InfoOf(technique).withArticle);
}

const char* GradeName(Grade grade)
{
    static constexpr const char* names[] = {"",
                                            TRANSLATABLE("Grades", "Easy"),
                                            TRANSLATABLE("Grades", "Medium"),
                                            TRANSLATABLE("Grades", "Hard"),
                                            TRANSLATABLE("Grades", "Expert"),
                                            TRANSLATABLE("Grades", "Extreme")};
    return names[static_cast<int>(grade)];
}
