// techniques_test.cpp: one grid per technique where it is the simplest step, told and
// applied; and every technique sound and in use along the stored puzzles' solving paths.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "grader.h"
#include "grid_families.h"
#include "grid_text.h"
#include "puzzle_file.h"
#include "rating.h"
#include "shown_grid.h"
#include "solution_count.h"
#include "solver.h"
#include "techniques.h"

namespace {

// One row of the table below and the parameter of one test run. Apart from the grid and marks,
// which are input, the strings are the exact text the test expects, compared character by
// character, so a change in the wording of an explanation has to be made here too. Two rows share
// Technique::Contradiction, so the name, not the technique, tells rows apart.
struct TechniqueCase {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores, as GoogleTest demands of parameterised test names.
    const char* name;
    // Eighty-one characters, row by row, with a dot for an empty cell: Claiming starts with
    // "..75..48.", so r1c3 is 7 and r1c4 is 5.
    const char* grid; // the digits shown
    // The enum's order matters: each technique with a lower value must find nothing on this board,
    // so moving an enumerator changes what its row demands.
    Technique technique;
    // The expected Explanation::first, which names the technique and where to look.
    const char* first;
    // The expected Explanation::second, the full argument. Long texts are split into adjacent
    // literals, which the compiler joins without adding anything, so the space between two words
    // has to stand inside one of them.
    const char* second;
    // The highlighted cells in the order they are reported, since the whole string is compared.
    // XYWing lists r2c1, its pivot, then the other two cells of the argument, r3c2 and r8c1, and
    // last r8c2, from which 6 is struck.
    const char* highlighted;
    // Several strikes are joined by "; ", and the digits struck from one cell are run together:
    // "strike r9c9 38" takes both 3 and 8 from row 9, column 9.
    const char* struck; // "strike ..." parts of the effect, or the placement
    // Every empty cell's pencil marks, cell by cell ("-" for a digit), or none shown.
    const char* marks = nullptr;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// when a case fails; without it the struct would be shown as raw bytes. It has to stay in the
// namespace of TechniqueCase to be found.
void PrintTo(const TechniqueCase& test, std::ostream* out) { *out << test.name; }

// Grids met along the solving paths of qqwing puzzles and of the public collections in
// tests/data (and, for the hidden quad, of a practice puzzle), each where its technique is the
// simplest; those past the XY-Wing with the pencil marks the path had reached.
const TechniqueCase kTechniqueCases[] = {
    {"HiddenSingleBox", "...1.9.27...6.8..3.5.......3.6...8..1........8..2.679......3...569.....227.......",
     Technique::HiddenSingleBox, "Hidden single in box 4.", "In box 4, 7 can go only in row 5, column 3.",
     "r5c3 r9c2 r6c7", "place r5c3 7"},
    {"HiddenSingleRow", ".3.1.9.27..26.8..3.5.3.2...326...8..197...23684523679.....23...569...3.2273.6....",
     Technique::HiddenSingleLine, "Hidden single in row 1.", "In row 1, 8 can go only in column 3.",
     "r1c3 r6c1 r2c6 r4c7", "place r1c3 8"},
    {"NakedSingle", "6.8...32.234..85.65.7632.8..45.2.6.8.72.86.5.186...2..86.2.7..572.5.186.451863792",
     Technique::NakedSingle, "Naked single at row 4, column 6.", "Row 4, column 6 can hold only 9.",
     "r4c6 r8c6 r4c5 r9c6 r4c2 r4c3 r4c7 r7c6 r4c9", "place r4c6 9"},
    {"Pointing", "49....5.325......18.395..743.9..5.4....4398...8476.3.99.5......7.21.....6.85...3.",
     Technique::Pointing, "Locked candidates: in box 1, 7 can go only in column 3.",
     "In box 1, 7 can go only in column 3 (rows 1 and 2), so no other cell of column 3 can hold 7.",
     "r1c3 r2c3 r5c3", "strike r5c3 7"},
    {"Claiming", "..75..48....8.76.3......5711.2....3558...2.467....52.867.....54...47.36.4...56..7",
     Technique::Claiming, "Locked candidates: in row 7, 2 can go only in box 8.",
     "In row 7, 2 can go only in box 8 (columns 4 and 5), so no other cell of box 8 can hold 2.",
     "r7c4 r7c5 r9c4", "strike r9c4 2"},
    {"NakedPair", ".8.457613145632879367918245..67..53.5.8..3....3.5......53....8...48.53.1821394756",
     Technique::NakedPair, "Naked pair in row 4.",
     "Row 4, columns 2 and 6 can hold only 1 and 9 between them, so no other cell of row 4 can hold 1 or 9.",
     "r4c2 r4c6 r4c1", "strike r4c1 9"},
    {"XWing", ".458.63978637491259.735.4685.863.2496.95.4831.3..98576356...984.8.965713791483652",
     Technique::XWing, "X-Wing on 1 in rows 3 and 4.",
     "In rows 3 and 4, 1 can go only in columns 2 and 6, so no other cell of those columns can hold 1.",
     "r3c2 r3c6 r4c2 r4c6 r7c6", "strike r7c6 1"},
    {"HiddenPair", "...7....4..41..6..3..54..81237915468891463527465287319.483291..953671842...854...",
     Technique::HiddenPair, "Hidden pair in row 2.",
     "In row 2, the digits 2 and 8 can go only in columns 2 and 6, so those cells can hold no other digit.",
     "r2c2 r2c6", "strike r2c2 7"},
    {"NakedTriple", "437981526982654371615732489564897132723416...198523647.49..5....56..8....71..9...",
     Technique::NakedTriple, "Naked triple in row 9.",
     "Row 9, columns 1, 4 and 7 can hold only 2, 3 and 8 between them, so no other cell of row 9 can hold 2, "
     "3 or 8.",
     "r9c1 r9c4 r9c7 r9c9", "strike r9c9 38"},
    {"Swordfish", "489167253156342..9273589146.4..265.1.12.5346..658149.252.43169..31695.24694278315",
     Technique::Swordfish, "Swordfish on 7 in rows 2, 6 and 8.",
     "In rows 2, 6 and 8, 7 can go only in columns 1, 7 and 8, so no other cell of those columns can hold 7.",
     "r2c7 r2c8 r6c1 r6c8 r8c1 r8c7 r4c1 r5c1 r4c8", "strike r4c1 7; strike r5c1 7; strike r4c8 7"},
    {"HiddenTriple", "34.......92.741.8.1783.9...869......517..8.2.4321.7.9.684.13...7.32.6..12.1.74...",
     Technique::HiddenTriple, "Hidden triple in row 1.",
     "In row 1, the digits 1, 7 and 9 can go only in columns 7, 8 and 9, so those cells can hold no other "
     "digit.",
     "r1c7 r1c8 r1c9", "strike r1c7 256; strike r1c8 56; strike r1c9 256"},
    {"XYWing", "827539164.9.4672.84..2187.9784621395.3279..819..38..27248156973..9873542375942816",
     Technique::XYWing, "XY-Wing with its pivot at row 2, column 1.",
     "Row 2, column 1 can hold only 1 or 5.  If it holds 5, row 3, column 2 holds 6; if it holds 1, row 8, "
     "column 1 holds 6.  Either way, no cell that sees both can hold 6.",
     "r2c1 r3c2 r8c1 r8c2", "strike r8c2 6"},
    {"XYZWing", ".5.............3.9...8.....78461.9....938.714...749..8.45.731..3.1..8..7.7.461...",
     Technique::XYZWing, "XYZ-Wing with its pivot at row 6, column 2.",
     "Row 6, column 2 can hold only 1, 2 or 3; row 2, column 2 only 1 or 2; row 6, column 3 only 2 or 3.  If "
     "the first does not hold 2, one of the others does, so no cell that sees all three can hold 2.",
     "r6c2 r2c2 r6c3 r5c2", "strike r5c2 2",
     "12489 - 23678 129 239 467 2468 24678 126 48 12 678 125 25 467 - 4678 - 1249 1239 2367 - 239 467 2456 "
     "24567 1256 - - - - - 25 - 235 235 256 26 - - - 25 - - - 125 123 23 - - - 256 256 - 2689 - - 29 - - - "
     "2689 26 - 269 - 259 259 - 246 2469 - 289 - 28 - - - 258 23589 235"},
    {"UniqueRectangle1", "......1755.73.1486614785932756..32984.1.5.763.....7514143578629968..4357275936841",
     Technique::UniqueRectangle1, "Unique rectangle of type 1 in rows 1 and 6, columns 1 and 2.",
     "Rows 1 and 6, columns 1 and 2 are four cells in two boxes, and three of them can hold only 3 and 8.  "
     "Were row 6, column 2 to hold one of them too, the four cells could take the two digits either way "
     "round, and the puzzle would have two solutions.  This relies on the puzzle having one solution: row 6, "
     "column 2 cannot hold 3 or 8.",
     "r1c1 r1c2 r6c1 r6c2", "strike r6c2 38",
     "38 38 29 46 46 29 - - - - 29 - - 29 - - - - - - - - - - - - - - - - 14 14 - - - - - 89 - 28 - 29 - - - "
     "38 2389 29 68 69 - - - - - - - - - - - - - - - - 12 12 - - - - - - - - - - - - -"},
    {"UniqueRectangle2", "6...84..24...6238.1825937642684..1.....82.4.6.4.6...285972486..3269..847814376295",
     Technique::UniqueRectangle2, "Unique rectangle of type 2 in rows 5 and 6, columns 1 and 6.",
     "Rows 5 and 6, columns 1 and 6 are four cells in two boxes; two of them can hold only 7 and 9, the "
     "other two only those and 1.  Were neither of the other two 1, the four cells could take the two digits "
     "either way round, and the puzzle would have two solutions.  This relies on the puzzle having one "
     "solution: row 5, column 6 or row 6, column 6 holds 1, and no cell that sees both can hold 1.",
     "r5c1 r6c1 r5c6 r6c6 r6c5 r8c6", "strike r6c5 1; strike r8c6 1",
     "- 37 39 17 - - 59 15 - - 57 59 17 - - - - 19 - - - - - - - - - - - - - 35 579 - 37 39 79 35 135 - - "
     "179 - 357 - 79 - 135 - 13 179 59 - - - - - - - - - 13 13 - - - - 15 15 - - - - - - - - - - - -"},
    {"UniqueRectangle3", ".......3........7...234...9..75329...2...175...947.21.98.65..27276.1.3.5..472..9.",
     Technique::UniqueRectangle3, "Unique rectangle of type 3 in rows 1 and 2, columns 4 and 9.",
     "Rows 1 and 2, columns 4 and 9 are four cells in two boxes; two of them can hold only 1 and 2.  This "
     "relies on the puzzle having one solution: row 1, column 9 or row 2, column 9 holds one of 4, 6 and 8, "
     "their digits beyond those two, or the four cells could take the two digits either way round.  With "
     "column 9, rows 4, 5 and 6, which can hold only 3, 4, 6 or 8, that leaves 3, 4, 6 and 8 to 4 places in "
     "column 9, so no other cell of column 9 can hold 3, 4, 6 or 8.",
     "r1c4 r2c4 r1c9 r2c9 r4c9 r5c9 r6c9 r9c9", "strike r9c9 68",
     "14678 1469 158 12 689 56789 14568 - 12468 13468 13469 1358 12 689 5689 14568 - 12468 1678 16 - - - "
     "5678 1568 68 - 1468 146 - - - - - 468 468 3468 - 38 89 689 - - - 3468 3568 356 - - - 68 - - 368 - - 13 "
     "- - 34 14 - - - - - 89 - 489 - 48 - 135 135 - - - 38 168 - 168"},
    {"UniqueRectangle4", "1..8.....2.......85.8..2...91..2.3...3..69....2.3..95.3592....4672194...481.352.9",
     Technique::UniqueRectangle4, "Unique rectangle of type 4 in rows 1 and 2, columns 3 and 6.",
     "Rows 1 and 2, columns 3 and 6 are four cells in two boxes; two of them can hold only 3 and 7.  In "
     "column 6, 3 can go only in row 1, column 6 and row 2, column 6, so one of them holds it; were either "
     "to hold 7, the four cells could take the two digits either way round, and the puzzle would have two "
     "solutions.  This relies on the puzzle having one solution: neither can hold 7.",
     "r1c3 r2c3 r1c6 r2c6", "strike r1c6 7; strike r2c6 7",
     "- 469 37 - 457 367 4567 24679 25 - 469 37 4679 1457 1367 14567 14679 - - 469 - 4679 147 - 1467 134679 "
     "13 - - 456 457 - 78 - 48 67 78 - 45 457 - - 148 1248 12 78 - 46 - 1478 178 - - 67 - - - - 78 678 167 "
     "167 - - - - - - - 58 38 35 - - - 67 - - - 67 -"},
    {"NakedQuad", "2...4.5...1.....3............6.7.812.7.3.94.....1...7.4...5.6.....7...9...8......",
     Technique::NakedQuad, "Naked quad in row 9.",
     "Row 9, columns 2, 4, 6 and 8 can hold only 2, 4, 5 and 6 between them, so no other cell of row 9 can "
     "hold 2, 4, 5 or 6.",
     "r9c2 r9c4 r9c6 r9c8 r9c1 r9c5 r9c7 r9c9",
     "strike r9c1 6; strike r9c5 26; strike r9c7 2; strike r9c9 45",
     "- 368 379 89 - 1378 - 68 178 56789 - 4579 2568 2689 25678 279 - 46789 356789 4568 34579 2568 13 "
     "1235678 1279 2468 146789 39 39 - 45 - 45 - - - 18 - 12 - 28 - - 56 56 58 2458 245 - 268 268 39 - 39 - "
     "239 1379 289 - 13 - 28 1378 1356 256 1235 - 12368 2468 123 - 13458 13679 256 - 246 12369 246 1237 245 "
     "13457"},
    {"Jellyfish", "26.98...48..14269.194.56.284...98.6...62.48.99.8615.4..4.8692..5..4..98668952.47.",
     Technique::Jellyfish, "Jellyfish on 7 in rows 1, 5, 7 and 8.",
     "In rows 1, 5, 7 and 8, 7 can go only in columns 1, 3, 5 and 6, so no other cell of those columns can "
     "hold 7.",
     "r1c3 r1c6 r5c1 r5c5 r7c1 r7c3 r8c5 r8c6 r2c3 r4c3", "strike r2c3 7; strike r4c3 7",
     "- - 357 - - 37 15 135 - - 357 357 - - - - - 357 - - - 37 - - 37 - - - 12357 12357 37 - - 15 - 237 37 "
     "15 - - 37 - - 15 - - 237 - - - - 37 - 237 37 - 137 - - - - 35 135 - 123 123 - 37 137 - - - - - - - - "
     "13 - - 13"},
    {"HiddenQuad", ".6..85.4....6.....3....4.76..6.78......5.....7.241......9.536181839...2.6..8.139.",
     Technique::HiddenQuad, "Hidden quad in box 6.",
     "In box 6, the digits 1, 2, 4 and 7 can go only in row 4, column 7; row 4, column 9; row 5, column 7 "
     "and row 5, column 9, so those cells can hold no other digit.",
     "r4c7 r4c9 r5c7 r5c9", "strike r4c7 59; strike r4c9 359; strike r5c7 9; strike r5c9 39",
     "29 - 17 1237 - - 129 - 1239 24589 124579 14578 - 239 279 12589 358 12359 - 1259 158 12 29 - 12589 - - "
     "459 13459 - 23 - - 12459 35 123459 489 1349 148 - 2369 269 12479 36 123479 - 359 - - - 69 589 3568 359 "
     "24 247 - 27 - - - - - - - - - 46 67 457 - 457 - 257 57 - 24 - - - 47"},
    {"BivalueGrave", "5.7.3..4.81..4..754.257.....548167.212.7958.4..832451.6.5.8.42.281467953.49.5.68.",
     Technique::BivalueGrave, "Bivalue universal grave at row 2, column 4.",
     "Every empty cell but row 2, column 4 can hold only two digits, and in every row, column and box each "
     "digit can go in two places or none, but for 2 in the units of row 2, column 4.  Were row 2, column 4 "
     "not 2, the puzzle would have no solution or several.  This relies on the puzzle having one solution: "
     "row 2, column 4 holds 2.",
     "r2c4", "place r2c4 2",
     "- 69 - 26 - 18 12 - 89 - - 36 269 - 29 23 - - - 39 - - - 18 13 69 68 39 - - - - - - 39 - - - 36 - - - "
     "- 36 - 79 67 - - - - - - 69 - 37 - 19 - 39 - - 17 - - - - - - - - - 37 - - 12 - 23 - - 17"},
    {"Skyscraper", "..1....9494..21.6868......1.681..9...19......4.....81.734689152825.1.679196752483",
     Technique::Skyscraper, "Skyscraper on 2 in rows 1 and 4.",
     "In row 1, 2 can go only in columns 1 and 7, and in row 4 only in columns 1 and 8.  Row 1, column 1 and "
     "row 4, column 1 see each other, so they cannot both hold 2: row 1, column 7 or row 4, column 8 holds "
     "it, and no cell that sees both can hold 2.",
     "r1c7 r1c1 r4c1 r4c8 r3c8 r5c7", "strike r3c8 2; strike r5c7 2",
     "235 57 - 38 367 3678 237 - - - - 37 35 - - 357 - - - - 237 3459 3479 3457 2357 23 - 235 - - - 347 3457 "
     "- 234 57 235 - - 23458 3467 345678 23 234 567 - 57 237 2359 369 356 - - 56 - - - - - - - - - - - - 34 "
     "- 34 - - - - - - - - - - - -"},
    {"TwoStringKite", "58.63..79...17.6.5..75...3..7...........2.9..8....1...798213456435...7211..457398",
     Technique::TwoStringKite, "2-String Kite on 8 in row 2 and column 7.",
     "In row 2, 8 can go only in columns 6 and 8, and in column 7 only in rows 3 and 4.  Row 2, column 8 and "
     "row 3, column 7 see each other, so they cannot both hold 8: row 2, column 6 or row 4, column 7 holds "
     "it, and no cell that sees both can hold 8.",
     "r2c6 r2c8 r3c7 r4c7 r4c6", "strike r4c6 8",
     "- - 124 - - 24 12 - - 239 24 2349 - - 2489 - 48 - 269 1246 - - 489 2489 128 - 24 2369 - 123469 389 "
     "4689 45689 258 1468 234 36 1456 1346 378 - 4568 - 1468 347 - 2456 23469 379 469 - 25 46 2347 - - - - - "
     "- - - - - - - 89 689 689 - - - - 26 26 - - - - - -"},
    {"TurbotFish", "9....1.....4.6....7........6..17.943147.93..5.9354617.481937526569..473.3726..4.9",
     Technique::TurbotFish, "Turbot fish on 2 in column 1 and box 6.",
     "In column 1, 2 can go only in rows 2 and 6, and in box 6 only in row 5, column 7 and row 6, column 9.  "
     "Row 6, column 1 and row 6, column 9 see each other, so they cannot both hold 2: row 2, column 1 or row "
     "5, column 7 holds it, and no cell that sees both can hold 2.",
     "r2c1 r6c1 r6c9 r5c7 r2c7", "strike r2c7 2",
     "- 235 568 47 258 - 2368 568 47 28 1235 - 37 - 59 238 1589 1278 - 1235 568 34 258 2589 368 15689 1248 - "
     "25 58 - - 28 - - - - - - 28 - - 268 68 - 28 - - - - - - - 28 - - - - - - - - - - - - 28 128 - - - 18 - "
     "- - - 158 58 - 18 -"},
    {"FinnedXWing", "..1....9494..21.6868.....31.681..9...19...3..4.....81.734689152825.1.679196752483",
     Technique::FinnedXWing, "Finned X-Wing on 3 in columns 1 and 5.",
     "In columns 1 and 5, 3 can go only in rows 1 and 4, but for the fin at row 6, column 5.  Either the fin "
     "holds 3, or those columns hold it in rows 1 and 4; so no cell of row 4 in box 5, outside columns 1 and "
     "5, can hold 3.",
     "r1c1 r1c5 r4c1 r4c5 r6c5 r4c6", "strike r4c6 3",
     "235 57 - 38 367 3678 27 - - - - 37 35 - - 57 - - - - 27 459 479 457 257 - - 235 - - - 347 3457 - 24 57 "
     "25 - - 2458 467 45678 - 24 567 - 57 237 2359 369 356 - - 56 - - - - - - - - - - - - 34 - 34 - - - - - "
     "- - - - - - -"},
    {"SashimiXWing", "8...753.2475392168.23.8.5.7.8..37254..7254.8125481.73.51.748.237.852.41..42.6.875",
     Technique::SashimiXWing, "Sashimi X-Wing on 9 in rows 5 and 7.",
     "In rows 5 and 7, 9 can go only in columns 3 and 7, but for the fins at row 5, columns 1 and 2.  Either "
     "a fin holds 9, or those rows hold it in columns 3 and 7; so no cell of column 3 in box 4, outside rows "
     "5 and 7, can hold 9.",
     "r5c7 r7c3 r7c7 r5c1 r5c2 r4c3", "strike r4c3 9",
     "- 69 169 14 - - - 49 - - - - - - - - - - 19 - - 146 - 16 - 49 - 169 - 19 69 - - - - - 369 39 - - - - "
     "69 - - - - - - - 69 - - 69 - - 69 - - - 69 - - - 369 - - - 39 - - 69 39 - - 19 - 139 - - -"},
    {"WWing", "..1....9494..21.6868.....31.681..9...19...3..4.....81.734689152825.1.679196752483",
     Technique::WWing, "W-Wing on row 1, column 7 and row 3, column 3.",
     "Row 1, column 7 and row 3, column 3 can hold only 2 and 7.  In row 2, 7 can go only in row 2, column "
     "7, which sees the first, and row 2, column 3, which sees the second; so the two cells cannot both hold "
     "7: one of them holds 2, and no cell that sees both can hold 2.",
     "r1c7 r3c3 r2c7 r2c3 r1c1 r3c7", "strike r1c1 2; strike r3c7 2",
     "235 57 - 38 367 3678 27 - - - - 37 35 - - 57 - - - - 27 459 479 457 257 - - 235 - - - 347 457 - 24 57 "
     "25 - - 2458 467 45678 - 24 567 - 57 237 2359 369 356 - - 56 - - - - - - - - - - - - 34 - 34 - - - - - "
     "- - - - - - -"},
    {"FinnedSwordfish", "8...3....94.15638.3..8...1.4....8.3...85.3.4..3..418...847.295329348576157.3.9428",
     Technique::FinnedSwordfish, "Finned Swordfish on 2 in rows 1, 2 and 6.",
     "In rows 1, 2 and 6, 2 can go only in columns 3, 4 and 9, but for the fin at row 1, column 2.  Either "
     "the fin holds 2, or those rows hold it in columns 3, 4 and 9; so no cell of column 3 in box 1, outside "
     "rows 1, 2 and 6, can hold 2.",
     "r1c3 r1c4 r2c3 r2c9 r6c3 r6c4 r6c9 r1c2 r3c3", "strike r3c3 2",
     "- 1256 12567 29 - 47 56 79 456 - - 27 - - - - - 27 - 256 2567 - 29 47 256 - 24569 - 1256 12569 269 27 "
     "- 1256 - 2567 167 126 - - 279 - 126 - 2679 67 - 2569 269 - - - 79 2567 16 - - - 16 - - - - - - - - - - "
     "- - - - - 16 - 16 - - - -"},
    {"SashimiSwordfish", "....6.2892698.7.141.8429.67..498.731.1..4.89298..7.456....98..58..2...73..6.....8",
     Technique::SashimiSwordfish, "Sashimi Swordfish on 5 in rows 2, 3 and 8.",
     "In rows 2, 3 and 8, 5 can go only in columns 3, 5 and 7, but for the fin at row 3, column 2.  Either "
     "the fin holds 5, or those rows hold it in columns 3, 5 and 7; so no cell of column 3 in box 1, outside "
     "rows 2, 3 and 8, can hold 5.",
     "r2c5 r2c7 r3c7 r8c3 r8c5 r3c2 r1c3", "strike r1c3 5",
     "3457 3457 57 135 - 135 - - - - - - - 35 - 35 - - - 35 - - - - 35 - - 56 25 - - - 256 - - - 3567 - 357 "
     "356 - 356 - - - - - 23 13 - 123 - - - 347 2347 1237 367 - - 16 24 - - 49 15 - 15 46 69 - - 3457 234579 "
     "- 357 135 345 19 24 -"},
    {"SimpleColouring", "..74.2196.2.89.473.9467.2587.2.89.41...12.9.79..7..5.2..9..87242789....54352.78.9",
     Technique::SimpleColouring, "Colour trap on 6.",
     "Joined by strong links (units where 6 has only two places), the places of 6 take two colours: row 4, "
     "column 2; row 8, column 7 and row 9, column 5 one, row 4, column 7; row 6, column 5; row 8, column 6 "
     "and row 9, column 8 the other.  One colour holds 6 in all its cells.  A cell that sees both colours "
     "cannot hold 6: row 6, columns 2 and 3 cannot hold 6.",
     "r4c2 r8c7 r9c5 r4c7 r6c5 r8c6 r9c8 r6c2 r6c3", "strike r6c2 6; strike r6c3 6",
     "358 58 - - 35 - - - - 156 - 16 - - 15 - - - 13 - - - - 13 - - - - 56 - 35 - - 36 - - 58 4568 36 - - "
     "456 - 368 - - 1468 136 - 46 346 - 368 - 16 16 - 35 35 - - - - - - - - 14 46 36 13 - - - - - 16 - - 16 "
     "-"},
    {"XChain", "9.....85.8.3.5......58.6....8....56.5267.8....9156.7.81583.96.7.39671.8567..85913",
     Technique::XChain, "X-Chain on 4 from row 6, column 6 to row 7, column 5.",
     "r6c6=4 = r6c1=4 – r4c3=4 = r9c3=4 – r9c4=4 = r7c5=4.  Of two candidates joined by =, one at least is "
     "true; of two joined by –, one at most.  So row 6, column 6 or row 7, column 5 holds 4, and no cell "
     "that sees both can hold 4.",
     "r6c6 r6c1 r4c3 r9c3 r9c4 r7c5 r5c5", "strike r5c5 4",
     "- 146 27 124 134 2347 - - 1246 - 146 - 1249 - 247 124 2479 12469 27 14 - - 1249 - 134 3479 149 347 - "
     "47 1249 139 234 - - 1249 - - - - 1349 - 134 349 149 34 - - - - 234 - 23 - - - - - 24 - - 24 - 24 - - - "
     "- - 24 - - - - 24 24 - - - - -"},
    {"XYChain", "5.7.3..4.81..4..7.4.2.7.....548167.212.7958.4..832451.6.5.8.42.281467953.49.5.68.",
     Technique::XYChain, "XY-Chain from row 1, column 2 to row 2, column 6.",
     "r1c2=9 = r1c2=6 – r2c3=6 = r2c3=3 – r2c7=3 = r2c7=2 – r2c6=2 = r2c6=9.  Of two candidates joined by =, "
     "one at least is true; of two joined by –, one at most.  So row 1, column 2 or row 2, column 6 holds 9, "
     "and no cell that sees both can hold 9.",
     "r1c2 r2c3 r2c7 r2c6 r1c4 r1c6", "strike r1c4 9; strike r1c6 9",
     "- 69 - 1269 - 1289 12 - 689 - - 36 2569 - 29 23 - 59 - 39 - 1569 - 189 13 69 5689 39 - - - - - - 39 - "
     "- - 36 - - - - 36 - 79 67 - - - - - - 69 - 37 - 19 - 139 - - 17 - - - - - - - - - 37 - - 12 - 123 - - "
     "17"},
    {"AlternatingChain", "8...3....94.15638.3..8...1.4....8.3...85.3.4..3..418...847.295329348576157.3.9428",
     Technique::AlternatingChain, "Alternating inference chain from r1c6=7 to r1c8=9.",
     "r1c6=7 = r1c6=4 – r1c9=4 = r3c9=4 – r3c9=9 = r1c8=9.  Of two candidates joined by =, one at least is "
     "true; of two joined by –, one at most.  So r1c6=7 or r1c8=9 is true, and row 1, column 8 cannot hold "
     "7.",
     "r1c6 r1c9 r3c9 r1c8", "strike r1c8 7",
     "- 1256 12567 29 - 47 56 79 456 - - 27 - - - - - 27 - 256 567 - 29 47 256 - 24569 - 1256 12569 269 27 - "
     "1256 - 2567 167 126 - - 279 - 126 - 2679 67 - 2569 269 - - - 79 2567 16 - - - 16 - - - - - - - - - - - "
     "- - - - 16 - 16 - - - -"},
    {"AlsXz", ".4.....7..3.7...9.827.94..3..........8..197.2...64....21..3.......9..3213...218..",
     Technique::AlsXz, "Almost locked sets in column 4 and column 8.",
     "The first set, column 4, rows 3 and 5, can hold only 1, 3 and 5.  The second set, column 8, rows 3, 5, "
     "7 and 9, can hold only 1, 3, 4, 5 and 6.  Each set has one digit more than cells, so it holds all its "
     "digits but one.  Every 1 of the one sees every 1 of the other, so at most one of them holds 1, and the "
     "other holds all its other digits: one of them holds 3, and no cell that sees every 3 of both can hold "
     "3.",
     "r3c4 r5c4 r3c8 r5c8 r7c8 r9c8 r5c3", "strike r5c3 3",
     "569 - 1569 1235 568 2356 125 - 58 156 - 156 - 568 2568 1245 - 458 - - - 15 - - 156 156 - 14569 569 "
     "1234569 2358 578 23578 14569 13468 4569 456 - 3456 35 - - - 3456 - 1579 579 23 - - 238 159 38 59 - - "
     "5689 458 - 5678 4569 456 45679 4567 567 4568 - 5678 5678 - - - - 5679 569 45 - - - 456 5679"},
    {"AlsXyWing", "6..3.25...5.....12.2.5.....7426.5..........543.5....2728.15........4.2........7..",
     Technique::AlsXyWing, "ALS-XY-Wing with its pivot set in row 2.",
     "The first set, row 2, columns 1, 4, 5, 6 and 7, can hold only 3, 4, 6, 7, 8 and 9.  The second set, "
     "column 5, rows 1, 3 and 6, can hold only 1, 7, 8 and 9.  The third set, row 5, columns 1, 2, 3 and 7, "
     "can hold only 1, 3, 6, 8 and 9.  Each set has one digit more than cells, so it holds all its digits "
     "but one.  The first set, the pivot, shares 7 with the second and 3 with the third, and of two sets "
     "that share one of those, at most one holds it.  The pivot lacks only one of its digits, so it holds 7 "
     "or 3; so the second lacks 7 or the third lacks 3, and that one holds all its other digits: one of them "
     "holds 9, and no cell that sees every 9 of both can hold 9.",
     "r2c1 r2c4 r2c5 r2c6 r2c7 r1c5 r3c5 r6c5 r5c1 r5c2 r5c3 r5c7 r5c5", "strike r5c5 9",
     "- 179 14789 - 1789 - - 479 89 489 - 34789 4789 6789 46789 3489 - - 1489 - 134789 - 1789 1489 3489 "
     "34679 3689 - - - - 1389 - 189 39 389 189 169 1689 279 2379 1379 369 - - - 169 - 489 189 1489 1689 - - "
     "- - 679 - - 3679 349 3469 369 59 13679 1679 789 - 36789 - 3689 15 459 1369 1469 289 23689 3689 - 3689 "
     "15"},
    {"UnitForcingChain", "6.2.5.........4.32.....2...43..28....1....2........7..5..27...........81...68..27",
     Technique::UnitForcingChain, "Unit forcing chain on 7 in column 1.",
     "In column 1, 7 can go only in rows 2, 5 and 8.  If row 2, column 1 holds 7, singles give r8c2=7, "
     "r8c7=6 and r7c8=9; if row 5, column 1 holds 7, singles give r1c6=7 and r3c8=7; if row 8, column 1 "
     "holds 7, singles give r8c2=2, r8c7=6 and r7c8=9.  Either way, row 3, column 8 cannot hold 9.",
     "r2c1 r5c1 r8c1 r1c2 r2c2 r3c2 r8c2 r8c7 r7c8 r3c8 r5c6 r1c6 r1c8", "strike r3c8 9",
     "- 4789 - 13789 - 379 1489 179 49 1789 5789 15789 1789 169 - 1689 - - 1389 4789 13489 1789 169 - 14689 "
     "15679 4569 - - 5679 1579 - - 169 1569 569 789 - 56789 34579 349 35679 - 4569 38 289 2589 5689 13459 "
     "1349 3569 - 14569 38 - 4689 13489 - - 139 3469 69 469 2379 2679 379 3459 349 359 3569 - - 139 49 1349 "
     "- - 1359 3459 - -"},
    {"CellForcingChain", "..839.1...6.5...2......6....3.1.7.5.....3...9..4...3...5....2...7...3.8.2..7....4",
     Technique::CellForcingChain, "Cell forcing chain from row 4, column 9.",
     "Row 4, column 9 can hold only 2, 6 or 8.  If row 4, column 9 holds 2, singles give r3c3=2, r5c3=5 and "
     "r5c7=7; if row 4, column 9 holds 6, that alone rules it out; if row 4, column 9 holds 8, singles give "
     "r2c9=3, r3c9=5, r5c3=5 and r5c7=7.  Either way, row 5, column 7 cannot hold 6.",
     "r4c9 r4c3 r3c3 r5c3 r5c7 r2c9 r3c9", "strike r5c7 6",
     "57 24 - - - 24 - 67 567 139 - 79 - 1478 148 4789 - 38 139 1249 2579 248 1278 - 45789 349 358 689 - 269 "
     "- 2468 - 468 - 268 1568 128 57 2468 - 2458 4678 146 - 567 128 - 2689 2568 589 - 167 1268 4689 - 1369 "
     "4689 1468 1489 - 13679 1367 469 - 169 2469 12456 - 569 - 156 - 89 1369 - 1568 1589 56 1369 -"},
    {"Contradiction", "6.2.5.........3.42.....2...43..28....1....2........7..5..27...........81...68..27",
     Technique::Contradiction, "Proof by contradiction at row 6, column 2.",
     "If row 6, column 2 were 6, singles would give r8c2=2, r2c2=5, r5c6=6, r1c6=7 and r3c2=7, and then "
     "column 8 would have no place left for 7.  So row 6, column 2 is not 6.",
     "r6c2 r6c6 r8c2 r2c2 r5c6 r1c6 r1c2 r1c8 r3c2 r3c8", "strike r6c2 6",
     "- 4789 - 14789 - 479 1389 179 39 1789 5789 15789 1789 169 - 1689 - - 13789 4789 13489 14789 1469 - "
     "1689 15679 569 - - 5679 1579 - - 169 1569 569 789 - 56789 34579 349 45679 - 3569 48 289 25689 5689 "
     "13459 1349 4569 - 13569 48 - 4689 134689 - - 149 3469 69 369 279 24679 4679 3459 349 459 4569 - - 139 "
     "49 1349 - - 1459 3459 - -"},
    {"ContradictionNested",
     "7.8...3.....2.1...5.........4.....263...8.......1...93.9.6....4....7.5...........",
     Technique::Contradiction, "Proof by contradiction at row 4, column 5.",
     "If row 4, column 5 were 5, then r2c8 could not be 7, for singles would give r2c9=5, and then row 2 "
     "would have no place left for 8; then r2c9 could not be 7, for singles would give r2c8=5, and then row "
     "2 would have no place left for 8; singles would then give r2c7=7; then r3c7 could not be 2, for "
     "singles would give r9c7=6, and then column 7 would have no place left for 9; then r5c8 could not be 4, "
     "for singles would give r5c9=5, and then box 6 would have no place left for 7; then r9c7 could not be "
     "2, for singles would give r3c7=6, and then column 7 would have no place left for 9; singles would then "
     "give r7c7=2, r7c5=1, r7c1=8, r4c7=8, r6c2=8, r5c7=1, r9c2=5, r5c2=7 and r5c8=5, and then row 5, column "
     "9 would have no candidate left.  So row 4, column 5 is not 5.",
     "r4c5 r2c5 r7c5 r2c8 r2c9 r2c7 r4c7 r5c7 r6c7 r3c7 r5c8 r9c7 r7c7 r7c1 r4c1 r6c1 r6c2 r5c9 r9c2 r5c2",
     "strike r4c5 5",
     "- 126 - 459 4569 4569 - 1456 125 49 36 3469 - 3456 - 467 4578 578 - 1236 12346 78 346 78 269 146 129 "
     "189 - 1579 3579 59 3579 178 - - - 1267 1269 479 - 2469 147 1457 157 268 578 2567 - 2456 2467 478 - - "
     "128 - 1357 - 125 2358 127 1378 - 12468 12368 12346 3489 - 23489 - 1368 1289 12468 3578 1234567 34589 "
     "1249 234589 2679 13678 12789"},
};

// The effect without the marks written first.
std::string StruckText(const Explanation& explanation)
{
    // Works on a copy, because the caller still compares setMarks with removeMarks after this
    // call.
    Explanation withoutFilling = explanation;
    // With setMarks empty, EffectText has only the strikes or the placement left to tell, which is
    // the form of TechniqueCase::struck. The marks taken out here are checked one by one in the
    // test instead.
    withoutFilling.setMarks.clear();
    return EffectText(withoutFilling);
}

// The fixture holds no state; it only gives TEST_P its parameter type. The instantiated tests are
// listed under OnePerTechnique/Techniques, so the plain TEST further down, which uses the same
// suite name, does not mix with them.
class Techniques : public testing::TestWithParam<TechniqueCase> {};

// The marks of a case, cell by cell.
std::array<DigitSet, CELL_COUNT> MarksOf(const char* text)
{
    // Value-initialised, so a cell the text does not reach keeps the empty set. The text therefore
    // needs 81 tokens, one for each cell including those that hold a digit.
    std::array<DigitSet, CELL_COUNT> marks{};
    // Tokens are split at white space. The long mark texts are joined from several literals, so
    // each break needs its space: without it two cells' marks would merge into one token and all
    // later cells would take the marks of their successor.
    std::istringstream tokens(text);
    std::string token;
    // The index is tested before a token is read, so the loop stops at the last cell even if more
    // text follows. For AlsXz, "569 - 1569" gives r1c1 the set 5, 6, 9, leaves r1c2 empty because
    // the grid has its digit 4 there, and gives r1c3 the set 1, 5, 6, 9.
    for (std::size_t cell = 0; cell < marks.size() && tokens >> token; ++cell)
        marks[cell] = token == "-" ? 0 : DigitsFromText(token);
    return marks;
}

// Checks one table row in two ways that must agree. FindStep is asked directly on a
// CandidateBoard, and ExplainNextStep is asked on the cells as a player would see them; both have
// to arrive at the row's technique. The step from FindStep is then applied to a copy of the board
// and held against the solution. The board and the shown cells are brought to the same state
// first, otherwise the two could rightly give different steps.
TEST_P(Techniques, SimplestStepToldAndApplied)
{
    const TechniqueCase& test = GetParam();
    const CellGrid grid = GridFromText(test.grid);
    // Starts from what the digits alone allow. For rows with marks of their own the loop below
    // narrows this to the position the solving path had reached.
    CandidateBoard board = CandidatesOfDigits(grid);
    // The shown cells that get their marks in the loop below. The explanation without marks is
    // asked on a fresh ShownFromText further down, so filling these in does not disturb it.
    GameCells marked = ShownFromText(test.grid);
    // A row with its own marks is used as written; for the others the marks are filled in from the
    // grid. Either way there is one set for each cell, which the loop and the later comparison
    // with setMarks both read.
    const std::array<DigitSet, CELL_COUNT> marks =
        test.marks != nullptr ? MarksOf(test.marks) : FillInPencilMarks(grid);
    // Gives the shown cells and the board the same candidates, cell by cell.
    for (std::size_t cell = 0; cell < marked.size(); ++cell) {
        marked[cell].marks = marks[cell];
        // Only empty cells are narrowed, since a cell with a digit has "-" in the text and no
        // candidates to compare. Rows without marks leave the board as the digits made it.
        if (test.marks != nullptr && board.digit[cell] == 0) {
            // The intersection equals the marks only if they are a subset of the candidates, so
            // this catches a row that lists a digit the grid already rules out. In XYZWing the
            // digits leave r1c1 the candidates 1, 2, 4, 6, 8 and 9, and the marks 12489 pass,
            // having merely dropped 6. It is fatal because the next line would put the wrong digit
            // on the board.
            ASSERT_EQ(board.candidates[cell] & marks[cell], marks[cell]) << ShortName(static_cast<int>(cell));
            // Carries over the strikes made earlier on the path. Without this the board would
            // still offer candidates that are already gone, and a simpler technique could find a
            // step, which the loop over the simpler techniques forbids.
            board.candidates[cell] = marks[cell];
        }
    }
    // The digits shown have one solution, which the uniqueness techniques rely on.
    CellGrid solved = grid;
    // A result of 1 rules out both a grid without a completion and one with several. It is checked
    // before the facts are built, because the unique rectangles and the bivalue grave argue from
    // there being one solution and would prove nothing otherwise.
    ASSERT_EQ(CountCompletions(grid, 2), 1);
    // Fills in the copy, so the grid itself keeps only the digits shown. It has to succeed before
    // the solution is read from that copy in the loop below.
    ASSERT_TRUE(SolveGrid(solved));
    // The solution as a flat array by cell index, the same index that step cells, eliminations and
    // the board's arrays use; RowOf and ColumnOf translate from the two-dimensional grid.
    std::uint8_t solution[CELL_COUNT];
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        solution[cell] = static_cast<std::uint8_t>(solved.values[RowOf(cell)][ColumnOf(cell)]);
    // The same facts go into each FindStep call of this test. They are built only once the count
    // and the solver have confirmed that there is one solution and what it is.
    const PuzzleFacts facts{true, solution};
    // Asks each technique with a lower enum value, stopping short of the row's own, and wants
    // nothing from any of them; this is what makes the row's technique the simplest step. The
    // check is not fatal, so one run reports every simpler technique that gets in first.
    for (int simpler = 0; simpler < static_cast<int>(test.technique); ++simpler)
        EXPECT_FALSE(FindStep(board, static_cast<Technique>(simpler), facts)) << "technique " << simpler;
    // Asked on the narrowed board. This step, not the one inside an explanation, is what gets
    // applied and compared with the solution at the end.
    const std::optional<Step> step = FindStep(board, test.technique, facts);
    // Fatal, because the optional is dereferenced further down.
    ASSERT_TRUE(step);

    // Only rows whose digits alone lead to the technique can be asked without marks. The others
    // depend on strikes made earlier, which a grid showing nothing but digits cannot express, so a
    // simpler step might be told instead.
    if (test.marks == nullptr) {
        // Without pencil marks the third press writes the marks of the cells it strikes from.
        const Explanation told = ExplainNextStep(ShownFromText(test.grid));
        // Fatal, as the next line dereferences the step, which is there only if one was found.
        ASSERT_EQ(told.finding, Finding::Step);
        EXPECT_EQ(told.step->technique, test.technique);
        EXPECT_EQ(told.first, test.first);
        EXPECT_EQ(told.second, test.second);
        // Compares the order of the highlights as well as the cells.
        EXPECT_EQ(HighlightedText(told), test.highlighted);
        // Leaves out the marks to be written, which the loop below compares with the filled-in
        // marks cell by cell.
        EXPECT_EQ(StruckText(told), test.struck);
        // Each cell struck from must have its marks written too, one entry for one entry. The
        // check is fatal because the loop uses one index for both lists. For a step that strikes
        // nothing both lists have to be empty, and the loop then has nothing to do.
        ASSERT_EQ(told.setMarks.size(), told.removeMarks.size());
        for (std::size_t i = 0; i < told.setMarks.size(); ++i) {
            // The two lists run in the same order, so equal positions must name the same cell.
            EXPECT_EQ(told.setMarks[i].cell, told.removeMarks[i].cell);
            // The marks written are those before the strike, so the struck digit is still among
            // them. In Pointing, r5c3 can hold 1, 6 and 7 by the digits around it; 167 is written
            // first, and then 7 is struck, leaving 1 and 6.
            EXPECT_EQ(told.setMarks[i].digits, marks[static_cast<std::size_t>(told.setMarks[i].cell)]);
        }
    }

    // With every mark shown, the same step only strikes (or places).
    const Explanation withMarks = ExplainNextStep(marked);
    // Fatal for the same reason as without marks: the step is dereferenced next.
    ASSERT_EQ(withMarks.finding, Finding::Step);
    EXPECT_EQ(withMarks.step->technique, test.technique);
    // The same expected texts serve both calls, so the wording may not depend on whether the marks
    // were on show.
    EXPECT_EQ(withMarks.first, test.first);
    EXPECT_EQ(withMarks.second, test.second);
    EXPECT_EQ(HighlightedText(withMarks), test.highlighted);
    // Uses EffectText directly rather than StruckText: if the explanation still wanted to write
    // marks that are already there, the extra text would make this comparison fail.
    EXPECT_EQ(EffectText(withMarks), test.struck);
    // Each highlighted cell has to carry a reason of its own. The table does not hold these
    // reasons, so only their presence is checked, and a failure names the cell.
    for (const HighlightedCell& highlighted : withMarks.highlights)
        EXPECT_FALSE(highlighted.why.empty()) << ShortName(highlighted.cell);

    // Applied to the board, the step places its digit or strikes its candidates, and keeps the
    // solution.
    CandidateBoard after = board;
    // Changes a copy, so the board keeps the position on which the step was found.
    ApplyStep(after, *step);
    // A negative placeCell means that the step places nothing and only strikes; it must be ruled
    // out before it is used as an index.
    if (step->placeCell >= 0) {
        // A placing step carries its digit as a set, and LowestDigit turns that into a number.
        // This line checks that ApplyStep wrote the digit, and the next that the step had chosen
        // the right one.
        EXPECT_EQ(after.digit[step->placeCell], LowestDigit(step->digits));
        EXPECT_EQ(after.digit[step->placeCell], solution[step->placeCell]);
    }
    // Runs zero times if the step has no eliminations, as a pure placement may not.
    for (const Elimination& elimination : step->eliminations) {
        // None of the struck digits may remain: after NakedTriple, which strikes 38 from r9c9,
        // that cell may hold neither 3 nor 8.
        EXPECT_EQ(after.candidates[elimination.cell] & elimination.digits, 0) << ShortName(elimination.cell);
        // Tests the step rather than ApplyStep: the solution's digit, made into a set of one, must
        // not be among those struck. Had a cell with solution 8 lost 3 and 8, the intersection
        // would be 8 and the check would fail.
        EXPECT_FALSE(elimination.digits & DigitSetOf(solution[elimination.cell]))
            << ShortName(elimination.cell);
    }
}

// Makes one test of each table row, so adding a row is enough to add a case. The lambda names it
// after the row, for example OnePerTechnique/Techniques.SimplestStepToldAndApplied/XWing, which
// allows a single technique to be run with a filter.
INSTANTIATE_TEST_SUITE_P(OnePerTechnique, Techniques, testing::ValuesIn(kTechniqueCases),
                         [](const auto& test) { return test.param.name; });

// Along the path of simplest steps of each stored puzzle and of the top95 list, every
// technique's step at every point keeps the solution: a placed digit is the solution's, a
// struck candidate never is. And every technique finds a step somewhere. The techniques past
// the XY-Wing, which cost more to ask, are asked where the path needs more than Hard's
// techniques and at every tenth point.
TEST(Techniques, EveryTechniqueSoundAlongTheirPaths)
{
    // Brings both sources into one form, so the loop below need not know where a puzzle came from.
    // The stored puzzles bring their solution along; those of the list are solved here first.
    std::vector<std::pair<std::string, std::string>> puzzles; // puzzle, solution
    for (const StoredPuzzle& stored : GradedPuzzles())
        puzzles.emplace_back(stored.puzzle, stored.solution);
    for (const std::string& puzzle : families::StoredGrids("top95.txt")) {
        // SolveGrid overwrites its argument, so the digits are read into a grid of their own and
        // the puzzle text stays as the start of the path.
        CellGrid solved = GridFromText(puzzle);
        // Fatal, because the grid is turned into text next and each character of that text is
        // later read as a digit from 1 to 9.
        ASSERT_TRUE(SolveGrid(solved));
        puzzles.emplace_back(puzzle, GridText(solved));
    }
    // Gathers the techniques over all puzzles together, which is why it stands outside the loop:
    // one puzzle need not show them all, only the whole collection must.
    std::set<Technique> found;
    for (const auto& [puzzle, solution] : puzzles) {
        std::uint8_t digits[CELL_COUNT];
        // Subtracting '0' turns the character into its number, '7' into 7, since the digit
        // characters follow one another in order.
        for (int cell = 0; cell < CELL_COUNT; ++cell)
            digits[cell] = static_cast<std::uint8_t>(solution[static_cast<std::size_t>(cell)] - '0');
        const PuzzleFacts facts{true, digits};
        // The start of this puzzle's path. From here on the test changes the board only by
        // ApplyStep at the end of each round.
        CandidateBoard board = CandidatesOfGivens(GridFromText(puzzle));
        // Has no end condition of its own: it stops at the break once SimplestStep finds nothing.
        // The counter is the number of steps applied so far, so point 0 is the puzzle as given.
        for (int point = 0;; ++point) {
            // Found before the other techniques are asked and applied only after them, so that all
            // of them are judged on the same position.
            const std::optional<Step> simplest = SimplestStep(board, facts);
            // The test for a missing step comes first and guards the dereference. It also makes
            // the last round count as hard, so that every technique is asked once more on the
            // board where the path ends.
            const bool hard = !simplest || GradeOfTechnique(simplest->technique) > Grade::Hard;
            // Goes by enum value, so a technique added below TECHNIQUE_COUNT is covered without a
            // change here.
            for (int technique = 0; technique < TECHNIQUE_COUNT; ++technique) {
                // Saves time on the costlier techniques. At point 13, with a simplest step graded
                // Hard or below, those after XYWing are skipped; at point 20 they are asked
                // whatever the grade, and at point 0 too, since 0 % 10 is 0. Techniques up to
                // XYWing are asked at every point.
                if (static_cast<Technique>(technique) > Technique::XYWing && !hard && point % 10 != 0)
                    continue;
                const std::optional<Step> step = FindStep(board, static_cast<Technique>(technique), facts);
                // Finding nothing at one point is no failure; the check after the loop only wants
                // each technique to have found a step at some point.
                if (!step)
                    continue;
                found.insert(step->technique);
                // The step must bear the name of the technique that was asked. Otherwise the set
                // above would credit a different one, and the final check could pass for a
                // technique that never found anything.
                ASSERT_EQ(step->technique, static_cast<Technique>(technique));
                if (step->placeCell >= 0) {
                    // Compares characters: a placed 7 gives '0' + 7, which is '7', the form in
                    // which the solution text holds it. The message names the puzzle and the
                    // technique, as the loops give no other hint of where a failure lies.
                    ASSERT_EQ('0' + LowestDigit(step->digits),
                              solution[static_cast<std::size_t>(step->placeCell)])
                        << puzzle << " technique " << technique;
                }
                // Applies to placing steps as well, should they carry eliminations.
                for (const Elimination& elimination : step->eliminations) {
                    const int digit = solution[elimination.cell] - '0';
                    // Fatal, because a path that has lost a digit of the solution would only
                    // produce further failures that follow from the first.
                    ASSERT_FALSE(elimination.digits & DigitSetOf(digit))
                        << puzzle << " technique " << technique << " at " << ShortName(elimination.cell);
                    // Each digit struck must still be a candidate at this point. With 2, 6 and 9
                    // left, striking 2 and 6 passes, while striking 2 and 5 fails, since the
                    // intersection is only 2. A step that strikes what is already gone would claim
                    // progress it does not make.
                    ASSERT_TRUE((board.candidates[elimination.cell] & elimination.digits) ==
                                elimination.digits);
                }
                // A step that neither places nor strikes would leave the board as it was. Were
                // such a step the simplest one, the enclosing loop would find it again and again
                // and not end.
                ASSERT_TRUE(step->placeCell >= 0 || step->eliminations.count > 0);
            }
            // Comes after the techniques have been asked, so the final position is checked before
            // the loop is left.
            if (!simplest)
                break;
            // Only the simplest step moves the path on. The steps of the other techniques are
            // checked and then dropped, so asking more or fewer of them does not change the
            // positions met.
            ApplyStep(board, *simplest);
        }
        // The path must end because the grid is full, not because no technique could go on, so
        // each puzzle here has to be solvable by the techniques alone.
        ASSERT_EQ(board.filled, CELL_COUNT) << puzzle;
    }
    // Keeps a technique from passing merely because it never finds a step, which would satisfy
    // every check above. The check is not fatal, so all missing techniques are listed by name. A
    // new technique needs at least one puzzle in the collections whose path shows it.
    for (int technique = 0; technique < TECHNIQUE_COUNT; ++technique)
        EXPECT_TRUE(found.contains(static_cast<Technique>(technique)))
            << TechniqueName(static_cast<Technique>(technique));
}

} // namespace

namespace {

// A step's lists stay within their room in every build: an entry past it is refused and
// nothing beside the list is touched.
TEST(FixedList, RefusesAnEntryPastItsRoom)
{
    // Puts a witness straight after the list. Members are laid out in the order they are declared,
    // so an entry written past the list's end would run towards it.
    struct Guarded {
        FixedList<std::uint8_t, 3> list;
        // Differs from every item the test adds, 1 to 4, so being overwritten by one of them would
        // show.
        std::uint8_t after = 0xAB;
    } guarded;
    // Fills the list exactly to its room of 3; each of these entries must still be accepted, the
    // last one included.
    for (std::uint8_t item = 1; item <= 3; ++item)
        EXPECT_TRUE(guarded.list.Add(item));
    // The first entry too many is refused through the return value, so a caller can tell that it
    // was not stored.
    EXPECT_FALSE(guarded.list.Add(4));
    // A refused entry must not be counted, or a loop over the list would read past its last item.
    EXPECT_EQ(guarded.list.count, 3);
    // The last accepted entry is still 3, so the refused 4 did not take its place.
    EXPECT_EQ(guarded.list[2], 3);
    EXPECT_EQ(guarded.after, 0xAB);
}

} // namespace
