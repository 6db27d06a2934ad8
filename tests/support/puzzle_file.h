// puzzle_file.h: the stored puzzles under tests/data.
#pragma once

#include <fstream>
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
