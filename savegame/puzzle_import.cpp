// puzzle_import.cpp: the clash and solution checks, and the words for each outcome.
#include "puzzle_import.h"

#include <utility>

#include "clashes.h"
#include "puzzle_file_reading.h"
#include "solution_count.h"

namespace {

// "an 81-character line", "a .sdk grid": a format's name with its article, as a sentence
// names it.
std::string FormatWithArticle(std::string_view format)
{
    static constexpr std::pair<std::string_view, const char*> named[] = {
        {FORMAT_LINE, TRANSLATABLE("Puzzles", "an 81-character line")},
        {FORMAT_LINES, TRANSLATABLE("Puzzles", "a list of 81-character lines (.sdm)")},
        {FORMAT_SDK, TRANSLATABLE("Puzzles", "a .sdk grid")},
        {FORMAT_PRINTED, TRANSLATABLE("Puzzles", "a printed grid")},
        {FORMAT_PENCIL_MARKS, TRANSLATABLE("Puzzles", "a pencil-mark grid")},
        {FORMAT_SUDOKUWIKI, TRANSLATABLE("Puzzles", "a SudokuWiki link")},
        {FORMAT_HODOKU, TRANSLATABLE("Puzzles", "a HoDoKu line")},
        {FORMAT_SAVED_GAME, TRANSLATABLE("Puzzles", "a Cellwright saved game")},
    };
    for (const auto& [name, phrase] : named)
        if (name == format)
            return Translate("Puzzles", phrase);
    return std::string(format);
}

std::string ClueCount(int clues)
{
    if (clues == 0)
        return Translate("Puzzles", "no clues");
    return clues == 1 ? Translate("Puzzles", "%n clue", nullptr, clues)
                      : Translate("Puzzles", "%n clues", nullptr, clues);
}

} // namespace

std::string PasteRefusedMessage(std::string_view problem)
{
    return FillArguments(Translate("Puzzles", "Nothing was pasted.  %1"), {problem});
}

std::string ClashingCluesProblem(const CellSet& clashing)
{
    return FillArguments(Translate("Puzzles", "The puzzle's clues clash: %1."), {CellNames(clashing)});
}

// "Pasted an 81-character line: 30 clues.", with a list's count.
std::string PuzzleReadSentence(PuzzleSource source, std::string_view format, int puzzles, int clues)
{
    const bool pasted = source == PuzzleSource::Clipboard;
    if (puzzles > 1)
        return FillArguments(pasted ? Translate("Puzzles", "Pasted the first of %1 puzzles in %2: %3.")
                                    : Translate("Puzzles", "Loaded the first of %1 puzzles in %2: %3."),
                             {std::to_string(puzzles), FormatWithArticle(format), ClueCount(clues)});
    return FillArguments(pasted ? Translate("Puzzles", "Pasted %1: %2.")
                                : Translate("Puzzles", "Loaded %1: %2."),
                         {FormatWithArticle(format), ClueCount(clues)});
}

std::string PuzzleStartedMessage(PuzzleSource source, std::string_view format, int puzzles, int clues,
                                 int solutions)
{
    return JoinSentences(PuzzleReadSentence(source, format, puzzles, clues),
                         solutions == 0   ? Translate("Puzzles", "The puzzle has no solution.")
                         : solutions == 1 ? Translate("Puzzles", "The puzzle has one solution.")
                                          : Translate("Puzzles", "The puzzle has more than one solution."));
}

std::string ClashingPuzzleMessage(PuzzleSource source, std::string_view format, int puzzles, int clues,
                                  const CellSet& clashing)
{
    return JoinSentences(PuzzleReadSentence(source, format, puzzles, clues), ClashingCluesProblem(clashing));
}

std::string CopiedMessage(std::string_view format)
{
    return FillArguments(Translate("Puzzles", "Copied as %1."), {FormatWithArticle(format)});
}

PuzzleImport ImportPuzzle(const PuzzleReading& reading, PuzzleSource source)
{
    PuzzleImport imported;
    if (!reading.problem.empty()) {
        imported.problem = reading.problem;
        return imported;
    }
    const CellGrid clueGrid = GridOfClues(reading.cells);
    int clueCount = 0;
    for (const auto& row : clueGrid.given)
        for (const std::uint8_t given : row)
            clueCount += given;
    imported.cells = reading.cells;
    // Clues that clash are opened all the same, their clash marked as any is, so that every
    // grid Cellwright writes or copies opens again; no solution is looked for.
    if (const CellSet clashing = ClashingCells(clueGrid); clashing.any()) {
        imported.status = ClashingPuzzleMessage(source, reading.format, reading.puzzles, clueCount, clashing);
        return imported;
    }
    imported.status = PuzzleStartedMessage(source, reading.format, reading.puzzles, clueCount,
                                           CountCompletions(clueGrid, 2));
    return imported;
}

bool PasteText(Game& game, std::string_view text, const PuzzleReading& reading)
{
    PuzzleImport imported;
    if (text.empty())
        imported.problem = Translate("Puzzles", CLIPBOARD_EMPTY_PROBLEM);
    else
        imported = ImportPuzzle(reading, PuzzleSource::Clipboard);
    if (!imported.problem.empty()) {
        // The grid stays; the reason gives way to the live line once the player plays on.
        game.SetStatus(PasteRefusedMessage(imported.problem), StatusKind::DescribesGrid);
        return false;
    }
    game.StartPuzzle(imported.cells);
    game.SetStatus(imported.status);
    return true;
}
