// cell_description.h: what a screen reader hears of a cell besides its name and digit.
#pragma once

#include <QString>
#include <string>

#include "game.h"

// Whether the cell is a clue or was placed as help, its pencil marks, the cells it clashes
// with, and why Explain Next Step highlights it: "Clue. Clashes with row 4, column 2".
QString CellDescription(const Game& game, int cell, const std::string& explained = {});
