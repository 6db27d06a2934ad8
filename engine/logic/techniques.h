// techniques.h: the solving techniques, each finding one explained step on the pencil-mark
// board.
//
// A step names its technique, the units it reasons about, the cells that show it, and what
// it places or strikes. Every technique follows from the rules alone, except the uniqueness
// techniques, which also rely on the puzzle having one solution and are only tried when that
// is known; so on a board whose candidates still hold each cell's true digit a step never
// places a wrong digit nor strikes a true one. Only steps that change the board are found;
// each technique scans the board in a fixed order and returns the first step it meets (the
// chains and trials: the shortest, and of those the first).
#pragma once

#include <cstring>
#include <optional>
#include <type_traits>

#include "candidates.h"

// The one order of the techniques, simplest first, that Explain Next Step, the grader, the
// rating and every other user of the library try them in: by grade (grader.h), and within a
// grade by rating (rating.h), which follows the published Sudoku Explainer scale: hidden
// single in a box 1.2, in a row or column 1.5, naked single 2.3, pointing 2.6, claiming 2.8,
// naked pair 3.0, hidden pair 3.4; X-Wing 3.2, naked triple 3.6, Swordfish 3.8, hidden triple
// 4.0, XY-Wing 4.2; XYZ-Wing 4.4, unique rectangles 4.5, naked quad 5.0, Jellyfish 5.2,
// hidden quad 5.4, bivalue universal grave 5.6; then the single-digit patterns, wings,
// colouring and chains from 6.5 on, where that scale puts the chains they are short forms of,
// the almost locked sets after the chains, and last the forcing chains (8.2, 8.3) and the
// proof by contradiction (8.8 and up). So X-Wing, of the harder grade, waits until both pairs
// are stuck, and no chain is tried while a pattern of fewer cells makes progress.
enum class Technique : std::uint8_t {
    HiddenSingleBox,
    HiddenSingleLine,
    NakedSingle,
    Pointing,
    Claiming,
    NakedPair,
    HiddenPair,
    XWing,
    NakedTriple,
    Swordfish,
    HiddenTriple,
    XYWing,
    XYZWing,
    UniqueRectangle1,
    UniqueRectangle2,
    UniqueRectangle3,
    UniqueRectangle4,
    NakedQuad,
    Jellyfish,
    HiddenQuad,
    BivalueGrave,
    Skyscraper,
    TwoStringKite,
    TurbotFish,
    FinnedXWing,
    SashimiXWing,
    WWing,
    FinnedSwordfish,
    SashimiSwordfish,
    SimpleColouring,
    XChain,
    XYChain,
    AlternatingChain,
    AlsXz,
    AlsXyWing,
    UnitForcingChain,
    CellForcingChain,
    Contradiction,
};

inline constexpr int TECHNIQUE_COUNT = 38;

// True for the techniques that rely on the puzzle having one solution.
constexpr bool NeedsOneSolution(Technique technique)
{
    return technique == Technique::UniqueRectangle1 || technique == Technique::UniqueRectangle2 ||
           technique == Technique::UniqueRectangle3 || technique == Technique::UniqueRectangle4 ||
           technique == Technique::BivalueGrave;
}

// A list of at most N entries, kept in place. N is chosen so that no step fills it; should
// one ever try, Add leaves the entry out rather than write past the list, in every build,
// and says so. Only the entries in use are set and copied, so a long list costs nothing
// until it is filled.
template <typename T, int N> struct FixedList {
    static_assert(std::is_trivially_copyable_v<T>);
    union {
        T items[N];
    };
    int count = 0;

    FixedList() {}
    FixedList(const FixedList& other) : count(other.count) { CopyFrom(other); }
    FixedList& operator=(const FixedList& other)
    {
        if (this != &other) {
            count = other.count;
            CopyFrom(other);
        }
        return *this;
    }
    ~FixedList() {}

    bool Add(const T& item)
    {
        if (count >= N)
            return false;
        std::memcpy(static_cast<void*>(items + count), &item, sizeof(T));
        ++count;
        return true;
    }
    bool Full() const { return count >= N; }
    const T& operator[](int index) const { return items[index]; }
    T& operator[](int index) { return items[index]; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }

private:
    // Entry by entry: most lists hold a few, which this copies without a call.
    void CopyFrom(const FixedList& other)
    {
        for (int i = 0; i < count; ++i)
            std::memcpy(static_cast<void*>(items + i), other.items + i, sizeof(T));
    }
};

struct Elimination {
    std::uint8_t cell = 0;
    DigitSet digits = 0;
};

// One candidate of a chain, or a group: a digit in two or three cells that a box shares with
// a line, true when the digit is in one of them.
struct ChainNode {
    std::uint8_t digit = 0;
    std::uint8_t size = 0; // cells: 1 for a plain candidate
    std::uint8_t cells[3] = {};

    bool operator==(const ChainNode& other) const = default;
};

// Strong: at least one of the two ends is true (when one is false, the other is true).
// Weak: at most one is (when one is true, the other is false).
enum class LinkKind : std::uint8_t { Strong, Weak };

inline constexpr std::uint8_t NO_UNIT = 0xFF;

// A link of a chain, or in a trial one deduction from another: from `from` to `to`.
struct ChainLink {
    ChainNode from;
    ChainNode to;
    LinkKind kind = LinkKind::Strong;
    // The unit the link lies in: for a strong link of one digit, the unit where it has only
    // these places; NO_UNIT for a link within one cell, or a weak link.
    std::uint8_t unit = NO_UNIT;
    // The branch of a forcing chain or trial it belongs to (0 for a chain), and in a trial,
    // whether `to` is made true (a placement) rather than false.
    std::uint8_t branch = 0;
    bool placed = false;
    // In a nested trial, a candidate struck because assuming it fails: the branch whose
    // deductions show that (from and to are then the candidate itself); 0 for none.
    std::uint8_t refutedBy = 0;
};

// Where a trial's contradiction lies: a cell with no candidate left (unit -1), or a unit with
// no place left for digit.
struct TrialEnd {
    int cell = -1;
    int unit = -1;
    int digit = 0;
};

// The most cells one step strikes from: every cell, each with its digits.
inline constexpr int MAX_ELIMINATIONS = CELL_COUNT;
// The most cells that show a step: every cell, as a trial may reach any.
inline constexpr int MAX_STEP_CELLS = CELL_COUNT;
// The most links a step holds: the deductions of every branch of a trial.
inline constexpr int MAX_LINKS = 1024;
// The most branches a proof by contradiction has: the outer trial and the trials inside it.
inline constexpr int MAX_TRIAL_BRANCHES = 96;
// The longest chain the chain techniques look for, in links; a step of a harder kind is
// shorter to follow than a longer chain.
inline constexpr int MAX_CHAIN_LINKS = 12;

struct Step {
    // Sets only the members' own initial values and the lists' counts: a step is large, and
    // zeroing all its room would cost more than finding most steps.
    Step() {}

    Technique technique = Technique::HiddenSingleBox;
    // The digit placed, locked or fished; a subset's digits; the digit a wing or chain
    // strikes; a rectangle's two digits; a trial's assumed digit.
    DigitSet digits = 0;
    // The units the digits are confined within: a single's or subset's unit, the box of
    // pointing, the line of claiming, a fish's base lines, a unit forcing chain's unit. None
    // for a naked single, a wing or a chain.
    FixedList<std::uint8_t, 4> within;
    // What they are confined to there: the line of pointing, the box of claiming, a fish's
    // cover lines.
    FixedList<std::uint8_t, 4> across;
    // The cells that show it: a single's cell, the cells where locked, subset or fish digits
    // stand (a finned fish's fins last), a wing's pivot and then its wings, a rectangle's four
    // corners, a chain's cells in order, a colouring's two colours one after the other, the
    // almost locked sets one after the other, a trial's assumed cell first.
    FixedList<std::uint8_t, MAX_STEP_CELLS> cells;
    // How many of the cells, from the first, make each part of the pattern: the colours of a
    // colouring, the sets of an almost-locked-set step, a finned fish's body and fins.
    FixedList<std::uint8_t, 3> parts;
    int placeCell = -1; // a single's cell, filled with its digit; -1 when the step strikes
    FixedList<Elimination, MAX_ELIMINATIONS> eliminations;
    // A chain's links from one end to the other; the deductions of a forcing chain's or
    // trial's branches, each in the order it is made.
    FixedList<ChainLink, MAX_LINKS> links;
    // Where each branch of a proof by contradiction ends: the outer trial's first, then each
    // inner trial's, in the order of their branches.
    FixedList<TrialEnd, MAX_TRIAL_BRANCHES> ends;
    // A trial's nesting: 0 when singles alone lead to its contradiction, 1 when it refutes
    // candidates of its own by trials inside it, 2 when only a search shows it (no links).
    int nesting = 0;
    // Uniqueness techniques: the extra digits of a rectangle's roof, or a type 4's digit
    // confined to the roof; a W-Wing's linking digit; almost locked sets: the digit two of
    // them share that only one can hold (an ALS-XY-Wing's pivot and first set), and in
    // otherExtra the one joining the pivot to the second set.
    DigitSet extra = 0;
    DigitSet otherExtra = 0;
};

// What a finder may rely on beyond the board: whether the puzzle is known to have one
// solution (the uniqueness techniques need it), and that solution when known, which spares
// the trials the candidates it rules out without changing which step they find.
struct PuzzleFacts {
    bool oneSolution = false;
    const std::uint8_t* solution = nullptr; // 81 digits, when known
};

// The first step of the technique on the board, or none.
std::optional<Step> FindStep(const CandidateBoard& board, Technique technique, const PuzzleFacts& facts = {});
// The first step of the simplest technique, in the order above and up to hardest, that has
// one, or none.
std::optional<Step> SimplestStep(const CandidateBoard& board, const PuzzleFacts& facts = {},
                                 Technique hardest = Technique::Contradiction);
// Places the step's digit or strikes its candidates.
void ApplyStep(CandidateBoard& board, const Step& step);
// Adds digits struck at cell to the step, merged with what it strikes there already; false
// when the list has no room.
bool AddElimination(Step& step, int cell, DigitSet digits);
