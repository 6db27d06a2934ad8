// engine_bench.cpp: how long the searches a user can start keep the window busy.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "commands.h"
#include "grid_text.h"
#include "solver.h"

namespace {

// A puzzle with one solution that the search would need about five million steps for: it
// runs to the step cap, the longest a SOLVE or HINT can take.
constexpr std::string_view kCappedPuzzle =
    "....8......2...6.......1..3..7.6.....3.9...5..18.45...8...24........9.6..743....1";
// A full grid with a repeated digit: every step after the 81st changes nothing until the cap.
constexpr std::string_view kFullInvalidGrid =
    "123456789456789123789123456214365897365897214897214365531642978642978531978531641";

void SolveToStepCap(benchmark::State& state, std::string_view puzzle)
{
    const CellGrid start = GridFromText(puzzle);
    for (auto _ : state) {
        CellGrid grid = start;
        int steps = 0;
        const bool solved = SolveGrid(grid, steps);
        benchmark::DoNotOptimize(solved);
        if (solved || steps != MAX_SOLVER_STEPS)
            state.SkipWithError("the search did not run to the step cap");
    }
    state.counters["steps"] = MAX_SOLVER_STEPS;
}

void BM_SolveHardPuzzleToCap(benchmark::State& state) { SolveToStepCap(state, kCappedPuzzle); }
BENCHMARK(BM_SolveHardPuzzleToCap)->Unit(benchmark::kMillisecond);

void BM_SolveFullInvalidGridToCap(benchmark::State& state) { SolveToStepCap(state, kFullInvalidGrid); }
BENCHMARK(BM_SolveFullInvalidGridToCap)->Unit(benchmark::kMillisecond);

void BM_SolveEmptyGrid(benchmark::State& state)
{
    int steps = 0;
    for (auto _ : state) {
        CellGrid grid;
        benchmark::DoNotOptimize(SolveGrid(grid, steps));
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_SolveEmptyGrid)->Unit(benchmark::kMicrosecond);

void BM_IsGridValid(benchmark::State& state)
{
    const CellGrid grid =
        GridFromText("123456789456789123789123456214365897365897214897214365531642978642978531978531642");
    for (auto _ : state) {
        benchmark::DoNotOptimize(&grid);
        benchmark::DoNotOptimize(IsGridValid(grid));
    }
}
BENCHMARK(BM_IsGridValid);

void BM_IsGridComplete(benchmark::State& state)
{
    const CellGrid grid = GridFromText(kFullInvalidGrid);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&grid);
        benchmark::DoNotOptimize(IsGridComplete(grid));
    }
}
BENCHMARK(BM_IsGridComplete);

// New Puzzle through a window that keeps no texts: the cost is the search and the reveal.
class NullDialog final : public Dialog {
public:
    std::string ItemText(int, int) const override { return {}; }
    void SetItemText(int, std::string_view) override {}
};

class FixedClock final : public Clock {
public:
    std::int64_t Seconds() const override { return seconds; }
    std::int64_t seconds = 1766052000;
};

void BM_GeneratePuzzle(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    NullDialog dialog;
    FixedClock clock;
    CellGrid grid;
    for (auto _ : state) {
        ++clock.seconds; // a new second, so a new seed triple each time
        benchmark::DoNotOptimize(GeneratePuzzle(dialog, grid, clock, count));
    }
}
BENCHMARK(BM_GeneratePuzzle)->Arg(9)->Arg(18)->Arg(27)->Arg(36)->Arg(45)->Unit(benchmark::kMicrosecond);

} // namespace
