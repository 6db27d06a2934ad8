// engine_bench.cpp: how long the searches a user can start keep the window busy.
//
// The stored-puzzle benchmarks report per-grid figures as counters (median_us, max_us); the
// time column is the whole set. bench/solver_vs_qqwing prints them beside qqwing's solver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "clashes.h"
#include "commands.h"
#include "game_support.h"
#include "graded_generator.h"
#include "grid_families.h"
#include "grid_text.h"
#include "previous_solver.h"
#include "puzzle_file.h"
#include "solution_count.h"
#include "solver.h"

namespace {

// Times one solve of each grid, repeatedly, keeping each grid's fastest run so that a busy
// machine's pauses do not count; reports the median and the slowest of those per grid.
// expectSolved: 1 every grid has a completion, 0 none has, -1 either.
void SolveEach(benchmark::State& state, const std::vector<std::string>& grids, int expectSolved)
{
    // The texts are parsed before the loop, so neither the time column nor the per-grid figures
    // include the parsing.
    std::vector<CellGrid> starts;
    for (const std::string& text : grids)
        starts.push_back(GridFromText(text));
    // Larger than a real run could take, so a grid's first time replaces it.
    std::vector<double> fastest(starts.size(), 1e30);
    for (auto _ : state) {
        for (std::size_t i = 0; i < starts.size(); ++i) {
            // SolveGrid writes its answer into the grid it is given, so each run needs a fresh
            // copy. The copy is made before the clock starts.
            CellGrid grid = starts[i];
            const auto begin = std::chrono::steady_clock::now();
            const bool solved = SolveGrid(grid);
            const auto end = std::chrono::steady_clock::now();
            // Uses the result, so that the compiler cannot drop the solve being timed.
            benchmark::DoNotOptimize(solved);
            // With expectSolved at -1 the answer is not checked. SkipWithError marks the benchmark
            // as failed but does not leave these loops.
            if (expectSolved >= 0 && solved != (expectSolved == 1))
                state.SkipWithError("a grid was answered wrongly");
            fastest[i] = std::min(fastest[i], std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    std::vector<double> sorted = fastest;
    std::sort(sorted.begin(), sorted.end());
    state.counters["grids"] = static_cast<double>(sorted.size());
    // Needs at least one grid. With an even number this is the upper of the two middle times: for
    // two grids it is sorted[1], the same figure as max_us.
    state.counters["median_us"] = sorted[sorted.size() / 2];
    state.counters["max_us"] = sorted.back();
}

// An empty grade selects the puzzles of every grade; otherwise the name must match exactly.
std::vector<std::string> StoredGrids(const std::string& grade)
{
    std::vector<std::string> grids;
    for (const StoredPuzzle& stored : GradedPuzzles())
        if (grade.empty() || stored.grade == grade)
            grids.push_back(stored.puzzle);
    return grids;
}

// Each stored puzzle with one more given that differs from its solution: no completion.
std::vector<std::string> NoCompletionGrids()
{
    std::vector<std::string> grids;
    for (const StoredPuzzle& stored : GradedPuzzles()) {
        // Spreads the extra given from the last cell to the first. A puzzle gives up to five
        // grids, one for each of these cells that is empty, as a cell with a given is passed over.
        for (const int cell : {80, 60, 40, 20, 0}) {
            std::string grid = stored.puzzle;
            const auto at = static_cast<std::size_t>(cell);
            if (grid[at] != '.')
                continue;
            // The next digit up, so 4 becomes 5, with 9 going round to 1. A stored puzzle has one
            // solution, so a given that differs from it leaves no completion.
            grid[at] = stored.solution[at] == '9' ? '1' : static_cast<char>(stored.solution[at] + 1);
            grids.push_back(grid);
        }
    }
    return grids;
}

// Expects each puzzle to be solved, so a wrong answer shows up as an error rather than as a good
// time.
void BM_SolveStoredPuzzles(benchmark::State& state, const std::string& grade)
{
    SolveEach(state, StoredGrids(grade), 1);
}
// The empty string stands for all the grades together; the captures below take them one at a time,
// by the names stored with the puzzles.
BENCHMARK_CAPTURE(BM_SolveStoredPuzzles, all, std::string())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveStoredPuzzles, simple, std::string("simple"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveStoredPuzzles, easy, std::string("easy"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveStoredPuzzles, intermediate, std::string("intermediate"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveStoredPuzzles, expert, std::string("expert"))->Unit(benchmark::kMillisecond);

// The opposite expectation: a grid reported as solved here is an error.
void BM_SolveNoCompletionGrids(benchmark::State& state) { SolveEach(state, NoCompletionGrids(), 0); }
BENCHMARK(BM_SolveNoCompletionGrids)->Unit(benchmark::kMillisecond);

// The worst sparse grids found at random: the search's known tail.
void BM_SolveSparseHardGrids(benchmark::State& state) { SolveEach(state, SparseHardGrids(), -1); }
// The number of iterations is fixed because the grids are slow, so a grid's figure is the fastest
// of three runs.
BENCHMARK(BM_SolveSparseHardGrids)->Unit(benchmark::kMillisecond)->Iterations(3);

// Grids that fail at once or need almost no search.
void BM_SolveSmallCases(benchmark::State& state)
{
    // A full solution whose last cell is overwritten, so that a digit repeats while no cell is
    // left to fill.
    std::string fullRepeat(FIRST_SOLUTION);
    fullRepeat[80] = '1';
    // The two extremes, an empty grid and a full one, must both count as solved.
    SolveEach(state, {std::string(EMPTY_GRID), std::string(FIRST_SOLUTION)}, 1);
    if (state.error_occurred())
        return;
    // Checked once after the measured loop, so this grid adds nothing to the reported times.
    const CellGrid start = GridFromText(fullRepeat);
    CellGrid grid = start;
    if (SolveGrid(grid))
        state.SkipWithError("a full grid with a repeated digit was solved");
}
BENCHMARK(BM_SolveSmallCases)->Unit(benchmark::kMicrosecond);

// The solver against the one it replaced, per grid, on the families of grid_families.h and
// the public collections: median, 99th percentile and slowest of each grid's fastest run, and
// how many grids took over 1 ms. Both run in the same process on the same grids.
enum class Solver { Current, Previous };

// Returns one time per grid in microseconds, in the order of grids: the fastest of the given
// number of rounds. A round goes through the whole set before a grid comes up again, so a short
// pause of the machine is unlikely to spoil all of a grid's runs.
std::vector<double> TimeEach(const std::vector<std::string>& grids, Solver solver, int rounds)
{
    std::vector<double> fastest(grids.size(), 1e30);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < grids.size(); ++i) {
            // Parsed anew for each run, because both solvers take the grid by its name and may
            // fill it; the clock starts afterwards.
            CellGrid grid = GridFromText(grids[i]);
            const auto begin = std::chrono::steady_clock::now();
            // The choice of solver falls inside the timed part for both, so it costs them the
            // same.
            const bool solved = solver == Solver::Current ? SolveGrid(grid) : previous::SolveGrid(grid);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(solved);
            fastest[i] = std::min(fastest[i], std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    return fastest;
}

// Takes the times by value because it sorts them; the caller's list keeps its order. The list must
// not be empty, as the median and the maximum read from it directly.
void ReportSpread(benchmark::State& state, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    state.counters["grids"] = static_cast<double>(times.size());
    state.counters["median_us"] = times[times.size() / 2];
    // Whole-number arithmetic: 2000 grids give index 1980, the 20th slowest. With 100 grids or
    // fewer the index is the last one, so p99_us equals max_us.
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.counters["max_us"] = times.back();
    // Times are in microseconds, so 1000.0 is 1 ms. upper_bound finds the first time above it, and
    // a grid at exactly 1 ms is not counted.
    state.counters["over_1ms"] =
        static_cast<double>(times.end() - std::upper_bound(times.begin(), times.end(), 1000.0));
}

// Drawing or reading the grids happens in the caller, before the loop, so the time column covers
// the solving and parsing alone.
void CompareOn(benchmark::State& state, const std::vector<std::string>& grids, Solver solver)
{
    std::vector<double> times;
    // Three rounds run inside one iteration, so the time column shows three passes over the set. A
    // later iteration would replace the times, not improve them, and the captures below ask for
    // one.
    for (auto _ : state)
        times = TimeEach(grids, solver, 3);
    ReportSpread(state, times);
}

// Fixed, so that separate runs, and the two solvers within a run, are given the same grids.
constexpr unsigned FAMILY_SEED = 20260101u;

// family is an index into families::FAMILIES and also shifts the seed, so that families draw from
// different seeds: family 2 uses 20260103.
void BM_Family(benchmark::State& state, int family, int count, Solver solver)
{
    CompareOn(state,
              families::Draw(families::FAMILIES[family], count, FAMILY_SEED + static_cast<unsigned>(family)),
              solver);
}
// The captures come in pairs, one per solver. Both of a pair must name the same family and count,
// or their figures no longer compare the same grids.
BENCHMARK_CAPTURE(BM_Family, scattered, 0, 2000, Solver::Current)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Family, scattered_previous, 0, 2000, Solver::Previous)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Family, wrong_digits, 1, 2000, Solver::Current)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Family, wrong_digits_previous, 1, 2000, Solver::Previous)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// A smaller draw than the other families, 500 grids, so compare its over_1ms with theirs as a
// share and not as a count.
BENCHMARK_CAPTURE(BM_Family, planted, 2, 500, Solver::Current)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Family, planted_previous, 2, 500, Solver::Previous)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Family, many_solutions, 3, 1000, Solver::Current)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Family, many_solutions_previous, 3, 1000, Solver::Previous)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Compares the solvers on a collection read by file name. Reading is done through
// families::StoredGrids, not the StoredGrids above, which selects the program's own puzzles by
// grade.
void BM_Collection(benchmark::State& state, const char* file, Solver solver)
{
    CompareOn(state, families::StoredGrids(file), solver);
}
void BM_StoredPuzzles(benchmark::State& state, Solver solver) { CompareOn(state, StoredGrids(""), solver); }
// One capture per solver over the same stored puzzles, again with a single iteration of three
// rounds.
BENCHMARK_CAPTURE(BM_StoredPuzzles, current, Solver::Current)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_StoredPuzzles, previous, Solver::Previous)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Collection, top95, "top95.txt", Solver::Current)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Collection, top95_previous, "top95.txt", Solver::Previous)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Collection, top1465, "top1465_first192.txt", Solver::Current)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Collection, top1465_previous, "top1465_first192.txt", Solver::Previous)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Collection, hardest, "hardest_first100.txt", Solver::Current)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Collection, hardest_previous, "hardest_first100.txt", Solver::Previous)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Collection, seventeen_clue, "seventeen_clue_first100.txt", Solver::Current)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Collection, seventeen_clue_previous, "seventeen_clue_first100.txt", Solver::Previous)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Collection, sparse_hard, "sparse_hard_grids.txt", Solver::Current)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Collection, sparse_hard_previous, "sparse_hard_grids.txt", Solver::Previous)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The grids that kept SOLVE busiest (tests/data/hunted_grids.txt), per grid as SolveEach
// reports them, each answer checked against the stored one; and the placements the
// slowest took.
void BM_SolveHuntedGrids(benchmark::State& state)
{
    const std::vector<HuntedGrid> hunted = HuntedGrids();
    std::vector<double> fastest(hunted.size(), 1e30);
    // The highest count over all runs, not a sum, so further iterations do not inflate it.
    std::int64_t mostPlacements = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < hunted.size(); ++i) {
            CellGrid grid = GridFromText(hunted[i].grid);
            std::int64_t placements = 0;
            const auto begin = std::chrono::steady_clock::now();
            // This form of SolveGrid also reports how many placements the search made, a measure
            // of work that does not depend on the machine's speed.
            const bool solved = SolveGrid(grid, placements);
            const auto end = std::chrono::steady_clock::now();
            // Two checks, made after the clock has stopped: a grid is solved exactly when it has a
            // completion stored, and the solution found must be the stored smallest one. A solver
            // that found some other completion would fail here.
            if (solved != (hunted[i].completions > 0) || (solved && GridText(grid) != hunted[i].smallest))
                state.SkipWithError("a hunted grid was answered wrongly");
            mostPlacements = std::max(mostPlacements, placements);
            fastest[i] = std::min(fastest[i], std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    // Reports the same spread as the comparisons do, p99_us and over_1ms included.
    ReportSpread(state, fastest);
    state.counters["most_placements"] = static_cast<double>(mostPlacements);
}
BENCHMARK(BM_SolveHuntedGrids)->Unit(benchmark::kMillisecond);

// The same grids counted up to two, as pasting or opening them does.
void BM_CountHuntedGrids(benchmark::State& state)
{
    // The stored completions must be capped at two as well, since the count below stops there: a
    // grid with thousands of completions has to be stored as 2.
    const std::vector<HuntedGrid> hunted = HuntedGrids();
    std::vector<double> fastest(hunted.size(), 1e30);
    for (auto _ : state) {
        for (std::size_t i = 0; i < hunted.size(); ++i) {
            // Counting leaves the grid as it is, so it can be const and needs no copy.
            const CellGrid grid = GridFromText(hunted[i].grid);
            const auto begin = std::chrono::steady_clock::now();
            const int count = CountCompletions(grid, 2);
            const auto end = std::chrono::steady_clock::now();
            if (count != hunted[i].completions)
                state.SkipWithError("a hunted grid was counted wrongly");
            fastest[i] = std::min(fastest[i], std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    ReportSpread(state, fastest);
}
BENCHMARK(BM_CountHuntedGrids)->Unit(benchmark::kMillisecond);

// The two grids that once held SOLVE for 119 s and 18.5 s; both have no completion.
void BM_SolveTwoSlowestGrids(benchmark::State& state)
{
    // Written row by row from the top left, with a dot for an empty cell.
    const std::vector<std::string> grids = {
        ".5........9.....1..47..9....................8...........4........9...8...75......",
        "....................391.8..4.......22....3..77.......43....4........2........7..."};
    // An expectation of 0 makes a claimed solution an error. With two grids, median_us and max_us
    // are both the slower one's time.
    SolveEach(state, grids, 0);
}
BENCHMARK(BM_SolveTwoSlowestGrids)->Unit(benchmark::kMicrosecond);

// The search cores alone, each counting completions up to two of the stored puzzles with the
// same splits: the bit board at full strength against the candidate-mask board.
void BM_CountStoredPuzzles(benchmark::State& state, Solver solver)
{
    // Gathers the graded puzzles and the public collections into one list. Each must have exactly
    // one completion, as the check below treats another count as an error; a collection with
    // ambiguous grids would not fit here.
    std::vector<std::string> grids;
    for (const StoredPuzzle& stored : GradedPuzzles())
        grids.push_back(stored.puzzle);
    for (const char* file : families::PUBLIC_COLLECTIONS)
        for (const std::string& grid : families::StoredGrids(file))
            grids.push_back(grid);
    std::vector<double> fastest(grids.size(), 1e30);
    for (auto _ : state) {
        for (std::size_t i = 0; i < grids.size(); ++i) {
            const CellGrid grid = GridFromText(grids[i]);
            const auto begin = std::chrono::steady_clock::now();
            int count = 0;
            // Both branches start from the same CellGrid, so setting up the board is timed for
            // both solvers.
            if (solver == Solver::Current) {
                count = CountCompletions(grid, 2);
            } else {
                previous::Board board;
                // Givens that the board refuses count as no completion, which the check after the
                // clock then reports.
                count = previous::BoardFromGivens(grid, board)
                            ? previous::CountBoardCompletions(board, 2, nullptr)
                            : 0;
            }
            const auto end = std::chrono::steady_clock::now();
            // A limit of two is enough to tell a unique puzzle from an ambiguous one without
            // counting the rest.
            if (count != 1)
                state.SkipWithError("a stored puzzle was not counted as unique");
            fastest[i] = std::min(fastest[i], std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    ReportSpread(state, fastest);
}
BENCHMARK_CAPTURE(BM_CountStoredPuzzles, bit_board, Solver::Current)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountStoredPuzzles, candidate_masks, Solver::Previous)->Unit(benchmark::kMillisecond);

void BM_IsGridValid(benchmark::State& state)
{
    // A full grid without a repeat in its rows, columns or boxes, so the check cannot stop early
    // at a clash.
    const CellGrid grid =
        GridFromText("123456789456789123789123456214365897365897214897214365531642978642978531978531642");
    for (auto _ : state) {
        // Handing over the grid's address before the call, and the result after it, helps keep the
        // compiler from working out the answer once and reusing it.
        benchmark::DoNotOptimize(&grid);
        benchmark::DoNotOptimize(IsGridValid(grid));
    }
}
BENCHMARK(BM_IsGridValid);

void BM_IsGridComplete(benchmark::State& state)
{
    // A complete grid, so there is no empty cell at which the check could stop.
    const CellGrid grid = GridFromText(FIRST_SOLUTION);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&grid);
        benchmark::DoNotOptimize(IsGridComplete(grid));
    }
}
BENCHMARK(BM_IsGridComplete);

// One graded puzzle for each of 60 seconds, each timed alone: median and slowest.
void BM_MakeGradedPuzzle(benchmark::State& state)
{
    // The argument is the number of the grade, as DenseRange passes it below.
    const auto grade = static_cast<Grade>(state.range(0));
    std::vector<double> times;
    for (auto _ : state) {
        // Starts again on each iteration, so the figures describe the last one.
        times.clear();
        for (std::uint32_t second = 1766052000; second < 1766052060; ++second) {
            // A new source for each second: a puzzle then depends on its own seed and not on how
            // many numbers the puzzles before it used. The same sixty puzzles are made on each
            // run.
            RandomSource random;
            SeedRandom(random, second);
            const auto begin = std::chrono::steady_clock::now();
            const GradedPuzzle made = MakeGradedPuzzle(random, grade);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(made.clues);
            // A puzzle of another grade is an error here, whereas BM_SearchExtremePuzzle counts
            // such misses.
            if (made.grade != grade)
                state.SkipWithError("a puzzle missed its grade");
            times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["puzzles"] = static_cast<double>(times.size());
    // Sixty times put the median at index 30, the 31st fastest.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}
// DenseRange includes both ends, so it needs the grades from Easy to Extreme to have consecutive
// numbers. One iteration is enough, as it already makes sixty puzzles.
BENCHMARK(BM_MakeGradedPuzzle)
    ->ArgName("grade")
    ->DenseRange(static_cast<int>(Grade::Easy), static_cast<int>(Grade::Extreme))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Extreme puzzles by the graded search alone, as the pool was made: what drawing from the pool
// spares New Puzzle (one for each of 30 seconds; missed: how many ended on another grade after
// MAX_GRADED_ATTEMPTS).
void BM_SearchExtremePuzzle(benchmark::State& state)
{
    std::vector<double> times;
    // Adds up over the iterations, while times starts again; the single iteration below keeps both
    // about the same thirty puzzles.
    int missed = 0;
    for (auto _ : state) {
        times.clear();
        for (std::uint32_t second = 1766052000; second < 1766052030; ++second) {
            RandomSource random;
            SeedRandom(random, second);
            const auto begin = std::chrono::steady_clock::now();
            // Calls the search directly; MakeGradedPuzzle, timed above, may take an Extreme puzzle
            // from the pool instead.
            const GradedPuzzle made = SearchGradedPuzzle(random, Grade::Extreme);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(made.clues);
            missed += made.grade != Grade::Extreme ? 1 : 0;
            times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["missed"] = missed;
    state.counters["puzzles"] = static_cast<double>(times.size());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(BM_SearchExtremePuzzle)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ClashingCells(benchmark::State& state)
{
    CellGrid grid = GridFromText(FIRST_SOLUTION);
    // Another digit in one cell of a full solution repeats in that cell's row, column and box,
    // which gives ClashingCells something to find. The solution must hold some digit other than 2
    // there.
    grid.values[0][0] = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&grid);
        benchmark::DoNotOptimize(ClashingCells(grid));
    }
}
BENCHMARK(BM_ClashingCells);

// New Puzzle into a game no window watches: the cost is the search and the reveal.
void BM_GeneratePuzzle(benchmark::State& state)
{
    // The count handed to GeneratePuzzle, from the Arg values below.
    const int count = static_cast<int>(state.range(0));
    FixedClock clock{1766052000};
    // One game serves all the iterations, so building it is not timed; each new puzzle goes into
    // the game the last one left.
    Game game(clock);
    CellGrid grid;
    for (auto _ : state) {
        ++clock.seconds; // a new second, so a new seed triple each time
        benchmark::DoNotOptimize(GeneratePuzzle(game, clock, count));
        // Ends the step before the next puzzle starts. It is inside the loop, so its cost is part
        // of the figure.
        game.EndStep();
    }
}
// Steps of nine from 9 to 45 show how the time changes with the count.
BENCHMARK(BM_GeneratePuzzle)->Arg(9)->Arg(18)->Arg(27)->Arg(36)->Arg(45)->Unit(benchmark::kMicrosecond);

} // namespace
