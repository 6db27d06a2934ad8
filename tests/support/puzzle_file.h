// puzzle_file.h: the stored puzzles under tests/data.
#pragma once

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

struct StoredPuzzle {
    std::string grade;
    std::string puzzle;   // 81 characters, '.' for an empty cell
    std::string solution; // its only completion
};

// Every line of a file of "grade puzzle solution" lines; lines starting with '#' are notes.
inline std::vector<StoredPuzzle> ReadStoredPuzzles(const std::string& path)
{
    std::vector<StoredPuzzle> puzzles;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        StoredPuzzle stored;
        if (fields >> stored.grade >> stored.puzzle >> stored.solution)
            puzzles.push_back(stored);
    }
    return puzzles;
}

inline std::vector<StoredPuzzle> GradedPuzzles()
{
    return ReadStoredPuzzles(std::string(CELLWRIGHT_TEST_DATA) + "/graded_puzzles.txt");
}

// The sparse grids that took the solver longest among many drawn at random, one a line.
inline std::vector<std::string> SparseHardGrids()
{
    std::vector<std::string> grids;
    std::ifstream file(std::string(CELLWRIGHT_TEST_DATA) + "/sparse_hard_grids.txt");
    std::string line;
    while (std::getline(file, line))
        if (line.size() == 81 && line[0] != '#')
            grids.push_back(line);
    return grids;
}

// A grid that kept the solver busy, with its answer.
struct HuntedGrid {
    std::string name;
    std::string grid;     // 81 characters, '.' for an empty cell
    int completions = 0;  // counted up to two: 0 none, 1 one, 2 several
    std::string smallest; // the row-major smallest completion; empty when there is none
};

inline void PrintTo(const HuntedGrid& hunted, std::ostream* out) { *out << hunted.name; }

// tests/data/hunted_grids.txt: "name grid none|one|several smallest|-" lines, '#' notes.
inline std::vector<HuntedGrid> HuntedGrids()
{
    std::vector<HuntedGrid> grids;
    std::ifstream file(std::string(CELLWRIGHT_TEST_DATA) + "/hunted_grids.txt");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        HuntedGrid hunted;
        std::string verdict;
        if (!(fields >> hunted.name >> hunted.grid >> verdict >> hunted.smallest))
            continue;
        hunted.completions = verdict == "none" ? 0 : verdict == "one" ? 1 : 2;
        if (hunted.smallest == "-")
            hunted.smallest.clear();
        grids.push_back(hunted);
    }
    return grids;
}
