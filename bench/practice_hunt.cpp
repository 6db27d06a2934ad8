// practice_hunt.cpp: makes the pools of engine/generate/practice_pool.cpp: for each technique
// to practise, a few puzzles the practice search finds, and a few Extreme puzzles the graded
// search finds; prints the file, with how long each search took on standard error. Run by
// hand (it takes minutes): practice_hunt [PUZZLES_EACH] [SECONDS_EACH] > practice_pool.cpp
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graded_generator.h"
#include "grid_text.h"
#include "practice.h"
#include "rating.h"

namespace {

std::string CluesText(const CellGrid& grid)
{
    std::string text;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        text +=
            grid.given[cell / 9][cell % 9] ? static_cast<char>('0' + grid.values[cell / 9][cell % 9]) : '.';
    return text;
}

double Since(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int each = argc > 1 ? std::atoi(argv[1]) : 4;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 120;
    std::vector<std::vector<std::string>> practice(TECHNIQUE_COUNT);
    for (int t = static_cast<int>(Technique::Pointing); t < TECHNIQUE_COUNT; ++t) {
        const auto technique = static_cast<Technique>(t);
        RandomSource random;
        SeedRandom(random, 20260101u + static_cast<unsigned>(t));
        const auto begin = std::chrono::steady_clock::now();
        int attempts = 0;
        while (static_cast<int>(practice[static_cast<std::size_t>(t)].size()) < each &&
               Since(begin) < seconds) {
            const PracticePuzzle made =
                SearchPracticePuzzle(random, technique, [&](int) { return Since(begin) < seconds; });
            attempts += made.attempts;
            if (made.found)
                practice[static_cast<std::size_t>(t)].push_back(CluesText(made.puzzle));
        }
        std::fprintf(stderr, "%-30s %zu found in %.1f s, %d grids\n", TechniqueName(technique).c_str(),
                     practice[static_cast<std::size_t>(t)].size(), Since(begin), attempts);
    }
    std::vector<std::string> extreme;
    {
        RandomSource random;
        SeedRandom(random, 20260201u);
        const auto begin = std::chrono::steady_clock::now();
        while (static_cast<int>(extreme.size()) < 8 * each && Since(begin) < 10 * seconds) {
            const GradedPuzzle made = SearchGradedPuzzle(random, Grade::Extreme);
            if (made.grade == Grade::Extreme)
                extreme.push_back(CluesText(made.puzzle));
        }
        std::fprintf(stderr, "%-30s %zu found in %.1f s\n", "Extreme", extreme.size(), Since(begin));
    }

    std::printf("// practice_pool.cpp: the pools, as bench/practice_hunt wrote them.\n");
    std::printf("#include \"practice_pool.h\"\n\nnamespace {\n\n");
    std::printf(
        "// The practice puzzles, technique by technique in the library's order: those of technique t\n");
    std::printf("// are PRACTICE[FIRST[t]] to PRACTICE[FIRST[t + 1] - 1].\n");
    std::printf("constexpr const char* PRACTICE[] = {\n");
    std::vector<int> first;
    int count = 0;
    for (int t = 0; t < TECHNIQUE_COUNT; ++t) {
        first.push_back(count);
        for (const std::string& puzzle : practice[static_cast<std::size_t>(t)]) {
            std::printf("    \"%s\", // %s\n", puzzle.c_str(),
                        TechniqueName(static_cast<Technique>(t)).c_str());
            ++count;
        }
    }
    first.push_back(count);
    if (count == 0)
        std::printf("    \"\",\n");
    std::printf("};\nconstexpr int FIRST[TECHNIQUE_COUNT + 1] = {");
    for (std::size_t i = 0; i < first.size(); ++i)
        std::printf("%s%d", i == 0 ? "" : ", ", first[i]);
    std::printf("};\n\nconstexpr const char* EXTREME[] = {\n");
    for (const std::string& puzzle : extreme)
        std::printf("    \"%s\",\n", puzzle.c_str());
    std::printf("};\n\n} // namespace\n\n");
    std::printf("std::span<const char* const> PracticePool(Technique technique)\n{\n");
    std::printf("    const int index = static_cast<int>(technique);\n");
    std::printf("    return {PRACTICE + FIRST[index], static_cast<std::size_t>(FIRST[index + 1] - "
                "FIRST[index])};\n}\n\n");
    std::printf("std::span<const char* const> ExtremePool() { return EXTREME; }\n");
}
