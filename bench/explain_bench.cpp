// explain_bench.cpp: what one press of Explain Next Step, rating a puzzle, a practice puzzle
// and Fill In Pencil Marks cost.
//
// The press benchmarks press through every puzzle of a set to its end, timing each press at
// every point on the way; they report per-press figures as counters (median_us, max_us) from
// each press's fastest of the runs, so a busy machine's pauses do not count. The rating
// benchmarks report per-puzzle figures alike (median_ms, max_ms). The practice benchmarks
// time the search and the draw from the pool for each technique, so the two can be weighed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "grid_families.h"
#include "grid_text.h"
#include "practice.h"
#include "puzzle_file.h"
#include "rating.h"
#include "shown_grid.h"

namespace {

// The puzzles of a set: "stored" for tests/data/graded_puzzles.txt, or a public collection.
std::vector<std::string> PuzzlesOf(const std::string& set)
{
    if (set != "stored")
        return families::StoredGrids(set);
    std::vector<std::string> puzzles;
    for (const StoredPuzzle& stored : GradedPuzzles())
        puzzles.push_back(stored.puzzle);
    return puzzles;
}

// The grids a player meets pressing through each puzzle, from its clues to its end; every
// other puzzle with all pencil marks filled in at the start.
std::vector<GameCells> PressPath(const std::vector<std::string>& puzzles, bool firstOnly)
{
    std::vector<GameCells> grids;
    int index = 0;
    for (const std::string& puzzle : puzzles) {
        GameCells shown = index++ % 2 == 1 ? ShownWithAllMarks(puzzle) : ShownFromText(puzzle);
        for (;;) {
            grids.push_back(shown);
            const Explanation told = ExplainNextStep(shown);
            if (firstOnly || !HasEffect(told))
                break;
            ApplyThirdPress(shown, told);
        }
    }
    return grids;
}

void ReportSpread(benchmark::State& state, std::vector<double> fastest, const char* median, const char* max,
                  const char* count)
{
    std::sort(fastest.begin(), fastest.end());
    state.counters[count] = static_cast<double>(fastest.size());
    state.counters[median] = fastest[fastest.size() / 2];
    state.counters[max] = fastest.back();
}

void BM_ExplainPresses(benchmark::State& state, const char* set, bool firstOnly)
{
    const std::vector<GameCells> grids = PressPath(PuzzlesOf(set), firstOnly);
    std::vector<double> fastest(grids.size(), 1e30);
    for (auto _ : state) {
        for (std::size_t i = 0; i < grids.size(); ++i) {
            const auto begin = std::chrono::steady_clock::now();
            const Explanation told = ExplainNextStep(grids[i]);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(told.first.data());
            fastest[i] = std::min(fastest[i], std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    ReportSpread(state, fastest, "median_us", "max_us", "presses");
}
BENCHMARK_CAPTURE(BM_ExplainPresses, stored_every_press, "stored", false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ExplainPresses, stored_first_press, "stored", true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_ExplainPresses, top95_every_press, "top95.txt", false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_ExplainPresses, top1465_every_press, "top1465_first192.txt", false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_ExplainPresses, hardest_every_press, "hardest_first100.txt", false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_ExplainPresses, seventeen_clue_every_press, "seventeen_clue_first100.txt", false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// Rating each puzzle of a set, each timed alone, its fastest of the runs.
void BM_RatePuzzle(benchmark::State& state, const char* set)
{
    std::vector<CellGrid> puzzles;
    for (const std::string& puzzle : PuzzlesOf(set))
        puzzles.push_back(GridFromText(puzzle));
    std::vector<double> fastest(puzzles.size(), 1e30);
    for (auto _ : state) {
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const auto begin = std::chrono::steady_clock::now();
            const PuzzleRating rating = RatePuzzle(puzzles[i]);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(rating.tenths);
            if (!rating.rated)
                state.SkipWithError("a puzzle was not rated");
            fastest[i] = std::min(fastest[i], std::chrono::duration<double, std::milli>(end - begin).count());
        }
    }
    ReportSpread(state, fastest, "median_ms", "max_ms", "puzzles");
}
BENCHMARK_CAPTURE(BM_RatePuzzle, stored, "stored")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_RatePuzzle, top95, "top95.txt")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_RatePuzzle, top1465, "top1465_first192.txt")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_RatePuzzle, hardest, "hardest_first100.txt")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_RatePuzzle, seventeen_clue, "seventeen_clue_first100.txt")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// A practice puzzle of the technique: by the search (from 4 seeds, up to 20 s each), or drawn
// from the pool (from 60 seeds); median and slowest in milliseconds, and how many searches
// gave up.
void BM_PracticePuzzle(benchmark::State& state, bool search)
{
    const auto technique = static_cast<Technique>(state.range(0));
    std::vector<double> times;
    int missed = 0;
    for (auto _ : state) {
        times.clear();
        const int seeds = search ? 4 : 60;
        for (int seed = 0; seed < seeds; ++seed) {
            RandomSource random;
            SeedRandom(random, 1767225600u + static_cast<std::uint32_t>(seed));
            const auto begin = std::chrono::steady_clock::now();
            const PracticePuzzle made =
                search ? SearchPracticePuzzle(random, technique,
                                              [begin](int) {
                                                  return std::chrono::steady_clock::now() - begin <
                                                         std::chrono::seconds(20);
                                              })
                       : MakePracticePuzzle(random, technique);
            const auto end = std::chrono::steady_clock::now();
            missed += made.found ? 0 : 1;
            times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        }
    }
    ReportSpread(state, times, "median_ms", "max_ms", "puzzles");
    state.counters["missed"] = missed;
}
BENCHMARK_CAPTURE(BM_PracticePuzzle, search, true)
    ->ArgName("technique")
    ->DenseRange(static_cast<int>(Technique::Pointing), static_cast<int>(Technique::Contradiction))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PracticePuzzle, pool, false)
    ->ArgName("technique")
    ->DenseRange(static_cast<int>(Technique::Pointing), static_cast<int>(Technique::Contradiction))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FillInPencilMarks(benchmark::State& state)
{
    const CellGrid grid = GridFromText(GradedPuzzles().front().puzzle);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&grid);
        benchmark::DoNotOptimize(FillInPencilMarks(grid));
    }
}
BENCHMARK(BM_FillInPencilMarks);

} // namespace
