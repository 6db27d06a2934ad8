// explain_fixtures.h: grids where Explain Next Step's next step is a wing, a fish with a fin,
// a colouring, a chain or almost locked sets, with the pencil marks the solving path had
// reached, for the tests of what the second press shows.
#pragma once

#include <array>
#include <sstream>
#include <string>

#include "cells.h"
#include "shown_grid.h"

struct ExplainFixture {
    const char* name;
    const char* grid;  // the digits shown, all of them clues
    const char* marks; // every empty cell's marks, cell by cell ("-" for a digit); null: none
};

// Met along the solving paths of qqwing puzzles and of the public collections in tests/data.
inline constexpr ExplainFixture XY_WING{
    "XYWing", "827539164.9.4672.84..2187.9784621395.3279..819..38..27248156973..9873542375942816", nullptr};
inline constexpr ExplainFixture FINNED_X_WING{
    "FinnedXWing", "..1....9494..21.6868.....31.681..9...19...3..4.....81.734689152825.1.679196752483",
    "235 57 - 38 367 3678 27 - - - - 37 35 - - 57 - - - - 27 459 479 457 257 - - 235 - - - 347 3457 - 24 57 "
    "25 - - 2458 467 45678 - 24 567 - 57 237 2359 369 356 - - 56 - - - - - - - - - - - - 34 - 34 - - - - - "
    "- - - - - - -"};
inline constexpr ExplainFixture W_WING{
    "WWing", "..1....9494..21.6868.....31.681..9...19...3..4.....81.734689152825.1.679196752483",
    "235 57 - 38 367 3678 27 - - - - 37 35 - - 57 - - - - 27 459 479 457 257 - - 235 - - - 347 457 - 24 57 "
    "25 - - 2458 467 45678 - 24 567 - 57 237 2359 369 356 - - 56 - - - - - - - - - - - - 34 - 34 - - - - - "
    "- - - - - - -"};
inline constexpr ExplainFixture SIMPLE_COLOURING{
    "SimpleColouring", "..74.2196.2.89.473.9467.2587.2.89.41...12.9.79..7..5.2..9..87242789....54352.78.9",
    "358 58 - - 35 - - - - 156 - 16 - - 15 - - - 13 - - - - 13 - - - - 56 - 35 - - 36 - - 58 4568 36 - - "
    "456 - 368 - - 1468 136 - 46 346 - 368 - 16 16 - 35 35 - - - - - - - - 14 46 36 13 - - - - - 16 - - 16 "
    "-"};
inline constexpr ExplainFixture X_CHAIN{
    "XChain", "9.....85.8.3.5......58.6....8....56.5267.8....9156.7.81583.96.7.39671.8567..85913",
    "- 146 27 124 134 2347 - - 1246 - 146 - 1249 - 247 124 2479 12469 27 14 - - 1249 - 134 3479 149 347 - "
    "47 1249 139 234 - - 1249 - - - - 1349 - 134 349 149 34 - - - - 234 - 23 - - - - - 24 - - 24 - 24 - - - "
    "- - 24 - - - - 24 24 - - - - -"};
inline constexpr ExplainFixture XY_CHAIN{
    "XYChain", "5.7.3..4.81..4..7.4.2.7.....548167.212.7958.4..832451.6.5.8.42.281467953.49.5.68.",
    "- 69 - 1269 - 1289 12 - 689 - - 36 2569 - 29 23 - 59 - 39 - 1569 - 189 13 69 5689 39 - - - - - - 39 - "
    "- - 36 - - - - 36 - 79 67 - - - - - - 69 - 37 - 19 - 139 - - 17 - - - - - - - - - 37 - - 12 - 123 - - "
    "17"};
inline constexpr ExplainFixture ALTERNATING_CHAIN{
    "AlternatingChain", "8...3....94.15638.3..8...1.4....8.3...85.3.4..3..418...847.295329348576157.3.9428",
    "- 1256 12567 29 - 47 56 79 456 - - 27 - - - - - 27 - 256 567 - 29 47 256 - 24569 - 1256 12569 269 27 - "
    "1256 - 2567 167 126 - - 279 - 126 - 2679 67 - 2569 269 - - - 79 2567 16 - - - 16 - - - - - - - - - - - "
    "- - - - 16 - 16 - - - -"};
inline constexpr ExplainFixture ALS_XZ{
    "AlsXz", ".4.....7..3.7...9.827.94..3..........8..197.2...64....21..3.......9..3213...218..",
    "569 - 1569 1235 568 2356 125 - 58 156 - 156 - 568 2568 1245 - 458 - - - 15 - - 156 156 - 14569 569 "
    "1234569 2358 578 23578 14569 13468 4569 456 - 3456 35 - - - 3456 - 1579 579 23 - - 238 159 38 59 - - "
    "5689 458 - 5678 4569 456 45679 4567 567 4568 - 5678 5678 - - - - 5679 569 45 - - - 456 5679"};

// The fixture's marks, cell by cell (none for a fixture without).
inline std::array<DigitSet, CELL_COUNT> FixtureMarks(const ExplainFixture& fixture)
{
    std::array<DigitSet, CELL_COUNT> marks{};
    if (fixture.marks == nullptr)
        return marks;
    std::istringstream tokens(fixture.marks);
    std::string token;
    for (std::size_t cell = 0; cell < marks.size() && tokens >> token; ++cell)
        marks[cell] = token == "-" ? 0 : DigitsFromText(token);
    return marks;
}

// The grid as the player sees it: the fixture's digits as clues, with its marks.
inline GameCells FixtureShown(const ExplainFixture& fixture)
{
    GameCells shown = ShownFromText(fixture.grid);
    const std::array<DigitSet, CELL_COUNT> marks = FixtureMarks(fixture);
    for (std::size_t cell = 0; cell < shown.size(); ++cell)
        shown[cell].marks = marks[cell];
    return shown;
}
