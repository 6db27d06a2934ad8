// command_table.cpp: the command table and the handlers its rows name.
#include "command_table.h"

#include "commands.h"
#include "puzzle_file_reading.h"
#include "puzzle_import.h"
#include "puzzle_writers.h"
#include "rate_and_practice.h"
#include "session.h"

namespace {

// --- The game's commands ---

bool Solve(CommandContext& context)
{
    OnSolve(context.game());
    return true;
}

bool Hint(CommandContext& context)
{
    OnHint(context.game(), context.session.Calendar());
    return true;
}

bool Reset(CommandContext& context)
{
    OnReset(context.game());
    return true;
}

bool Restart(CommandContext& context)
{
    OnRestart(context.game());
    return true;
}

bool FillInMarks(CommandContext& context)
{
    OnFillInPencilMarks(context.game());
    return true;
}

bool ClearMarks(CommandContext& context)
{
    OnClearPencilMarks(context.game());
    return true;
}

bool NewPuzzle(CommandContext& context)
{
    return GeneratePuzzle(context.game(), context.session.Calendar(), context.parameter);
}

bool NewGradedPuzzle(CommandContext& context)
{
    context.session.SetLastGrade(context.parameter);
    GenerateGradedPuzzle(context.game(), context.session.Calendar(), static_cast<Grade>(context.parameter));
    return true;
}

bool NewGame(CommandContext& context)
{
    GenerateGradedPuzzle(context.game(), context.session.Calendar(),
                         static_cast<Grade>(context.session.LastGrade()));
    return true;
}

bool NewPracticePuzzle(CommandContext& context)
{
    StartPracticePuzzle(context.game(), context.session.Calendar(),
                        static_cast<Technique>(context.parameter));
    return true;
}

bool RateThePuzzle(CommandContext& context)
{
    context.session.RateThisPuzzle();
    return true;
}

bool ExplainStep(CommandContext& context)
{
    OnExplainNextStep(context.game(), context.session.ExplainForCommands());
    return true;
}

bool Pause(CommandContext& context)
{
    context.session.TogglePause();
    return true;
}

bool PencilMode(CommandContext& context)
{
    context.session.TogglePencilMode();
    // Said in the status line, so that the mode shows and a screen reader hears it.
    context.game().SetStatus(
        Translate("Status", context.session.PencilMode() ? PENCIL_MODE_ON_MESSAGE : PENCIL_MODE_OFF_MESSAGE));
    return true;
}

// --- Files and the clipboard ---

bool SaveGame(CommandContext& context)
{
    PlaySession& session = context.session;
    // A puzzle format keeps only the digits, so the game itself is not yet safe.
    if (OnSaveGame(session.GameNow(), session.DesktopServices(), session.Files()) == SaveOutcome::GameSaved)
        session.MarkSaved();
    return false;
}

bool LoadGame(CommandContext& context)
{
    PlaySession& session = context.session;
    return OnLoadGame(context.game(), session.DesktopServices(), session.Files());
}

bool PastePuzzle(CommandContext& context)
{
    const std::string text = context.session.Window().ClipboardText(PUZZLE_FILE_READ_LIMIT);
    return PasteText(context.game(), text, ReadPuzzleFile(text));
}

// Copy Puzzle and the Copy As items: the grid as shown, in the format of the parameter.
enum CopyFormat { COPY_LINE, COPY_SDK, COPY_PRINTED, COPY_PENCIL_MARKS };

bool Copy(CommandContext& context)
{
    const GameCells& cells = context.game().Cells();
    std::string text;
    std::string_view format;
    switch (context.parameter) {
    case COPY_SDK:
        text = WriteSdk(cells);
        format = FORMAT_SDK;
        break;
    case COPY_PRINTED:
        text = WritePrintedGrid(cells);
        format = FORMAT_PRINTED;
        break;
    case COPY_PENCIL_MARKS:
        text = WritePencilMarkGrid(cells);
        format = FORMAT_PENCIL_MARKS;
        break;
    default:
        text = WritePuzzleLine(cells);
        format = FORMAT_LINE;
        break;
    }
    context.session.Window().SetClipboardText(text);
    context.game().SetStatus(CopiedMessage(format), StatusKind::DescribesGrid);
    return true;
}

// --- The window's own ---

bool Quit(CommandContext& context)
{
    context.session.Window().Quit();
    return true;
}

bool Undo(CommandContext& context)
{
    context.session.Window().Undo();
    return true;
}

bool Redo(CommandContext& context)
{
    context.session.Window().Redo();
    return true;
}

bool Zoom(CommandContext& context)
{
    context.session.Window().Zoom(context.parameter);
    return true;
}

bool FullScreen(CommandContext& context)
{
    context.session.Window().ToggleFullScreen();
    return true;
}

bool About(CommandContext& context)
{
    context.session.Window().ShowAbout();
    return true;
}

bool Donate(CommandContext& context)
{
    context.session.Window().Donate();
    return true;
}

bool ShowClock(CommandContext& context)
{
    context.session.Window().ToggleClock();
    return true;
}

bool Statistics(CommandContext& context)
{
    context.session.Window().ShowStatistics();
    return true;
}

bool Print(CommandContext& context)
{
    context.session.Window().Print(context.parameter == 1);
    return true;
}

bool PrintPuzzles(CommandContext& context)
{
    context.session.Window().PrintPuzzles();
    return true;
}

constexpr CommandKind WINDOW = CommandKind::Window;

// A row of File > New Puzzle > Practice: the technique's name as TechniqueName has it, its
// first letter capital.
Command PracticeRow(const char* text, Technique technique)
{
    return {.depth = 3,
            .text = text,
            .id = PracticeCommand(technique),
            .undoName = TRANSLATABLE("Undo", "New Puzzle"),
            .startsNewGame = true,
            .paintsPleaseWait = true,
            .run = NewPracticePuzzle,
            .parameter = static_cast<int>(technique)};
}

} // namespace

const std::vector<Command>& CommandTable()
{
    // clang-format off
    static const std::vector<Command> table = {
        {.depth = 0, .text = TRANSLATABLE("Menu", "&File")},
        {.depth = 1, .text = TRANSLATABLE("Menu", "New &Game"), .id = CMD_NEW_GAME, .shortcuts = "std:New", .undoName = TRANSLATABLE("Undo", "New Puzzle"), .startsNewGame = true, .paintsPleaseWait = true, .run = NewGame},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&New Puzzle")},
        {.depth = 2, .text = TRANSLATABLE("Menu", "9 Initial Values"), .id = CMD_NEW_9, .undoName = TRANSLATABLE("Undo", "New Puzzle"), .startsNewGame = true, .paintsPleaseWait = true, .run = NewPuzzle, .parameter = 9},
        {.depth = 2, .text = TRANSLATABLE("Menu", "18 Initial Values"), .id = CMD_NEW_18, .undoName = TRANSLATABLE("Undo", "New Puzzle"), .startsNewGame = true, .paintsPleaseWait = true, .run = NewPuzzle, .parameter = 18},
        {.depth = 2, .text = TRANSLATABLE("Menu", "27 Initial Values"), .id = CMD_NEW_27, .undoName = TRANSLATABLE("Undo", "New Puzzle"), .startsNewGame = true, .paintsPleaseWait = true, .run = NewPuzzle, .parameter = 27},
        {.depth = 2, .text = TRANSLATABLE("Menu", "36 Initial Values"), .id = CMD_NEW_36, .undoName = TRANSLATABLE("Undo", "New Puzzle"), .startsNewGame = true, .paintsPleaseWait = true, .run = NewPuzzle, .parameter = 36},
        {.depth = 2, .text = TRANSLATABLE("Menu", "45 Initial Values"), .id = CMD_NEW_45, .undoName = TRANSLATABLE("Undo", "New Puzzle"), .startsNewGame = true, .paintsPleaseWait = true, .run = NewPuzzle, .parameter = 45},
        {.depth = 2},
        {.depth = 2, .text = TRANSLATABLE("Menu", "&Easy"), .id = CMD_NEW_EASY, .undoName = TRANSLATABLE("Undo", "New Puzzle"), .startsNewGame = true, .paintsPleaseWait = true, .run = NewGradedPuzzle, .parameter = static_cast<int>(Grade::Easy)},
        {.depth = 2, .text = TRANSLATABLE("Menu", "&Medium"), .id = CMD_NEW_MEDIUM, .undoName = TRANSLATABLE("Undo", "New Puzzle"), .startsNewGame = true, .paintsPleaseWait = true, .run = NewGradedPuzzle, .parameter = static_cast<int>(Grade::Medium)},
        {.depth = 2, .text = TRANSLATABLE("Menu", "&Hard"), .id = CMD_NEW_HARD, .undoName = TRANSLATABLE("Undo", "New Puzzle"), .startsNewGame = true, .paintsPleaseWait = true, .run = NewGradedPuzzle, .parameter = static_cast<int>(Grade::Hard)},
        {.depth = 2, .text = TRANSLATABLE("Menu", "E&xpert"), .id = CMD_NEW_EXPERT, .undoName = TRANSLATABLE("Undo", "New Puzzle"), .startsNewGame = true, .paintsPleaseWait = true, .run = NewGradedPuzzle, .parameter = static_cast<int>(Grade::Expert)},
        {.depth = 2, .text = TRANSLATABLE("Menu", "Ex&treme"), .id = CMD_NEW_EXTREME, .undoName = TRANSLATABLE("Undo", "New Puzzle"), .startsNewGame = true, .paintsPleaseWait = true, .run = NewGradedPuzzle, .parameter = static_cast<int>(Grade::Extreme)},
        {.depth = 2},
        // In the library's order, a separator between the grades they belong to.
        {.depth = 2, .text = TRANSLATABLE("Menu", "&Practice")},
        PracticeRow(TRANSLATABLE("Menu", "&Pointing"), Technique::Pointing),
        PracticeRow(TRANSLATABLE("Menu", "&Claiming"), Technique::Claiming),
        PracticeRow(TRANSLATABLE("Menu", "&Naked pair"), Technique::NakedPair),
        PracticeRow(TRANSLATABLE("Menu", "&Hidden pair"), Technique::HiddenPair),
        {.depth = 3},
        PracticeRow(TRANSLATABLE("Menu", "&X-Wing"), Technique::XWing),
        PracticeRow(TRANSLATABLE("Menu", "N&aked triple"), Technique::NakedTriple),
        PracticeRow(TRANSLATABLE("Menu", "&Swordfish"), Technique::Swordfish),
        PracticeRow(TRANSLATABLE("Menu", "Hidden &triple"), Technique::HiddenTriple),
        PracticeRow(TRANSLATABLE("Menu", "X&Y-Wing"), Technique::XYWing),
        {.depth = 3},
        PracticeRow(TRANSLATABLE("Menu", "XY&Z-Wing"), Technique::XYZWing),
        PracticeRow(TRANSLATABLE("Menu", "Unique rectangle of type &1"), Technique::UniqueRectangle1),
        PracticeRow(TRANSLATABLE("Menu", "Unique rectangle of type &2"), Technique::UniqueRectangle2),
        PracticeRow(TRANSLATABLE("Menu", "Unique rectangle of type &3"), Technique::UniqueRectangle3),
        PracticeRow(TRANSLATABLE("Menu", "Unique rectangle of type &4"), Technique::UniqueRectangle4),
        PracticeRow(TRANSLATABLE("Menu", "Naked &quad"), Technique::NakedQuad),
        PracticeRow(TRANSLATABLE("Menu", "&Jellyfish"), Technique::Jellyfish),
        PracticeRow(TRANSLATABLE("Menu", "H&idden quad"), Technique::HiddenQuad),
        PracticeRow(TRANSLATABLE("Menu", "Bi&value universal grave"), Technique::BivalueGrave),
        PracticeRow(TRANSLATABLE("Menu", "S&kyscraper"), Technique::Skyscraper),
        PracticeRow(TRANSLATABLE("Menu", "2-Strin&g Kite"), Technique::TwoStringKite),
        PracticeRow(TRANSLATABLE("Menu", "T&urbot fish"), Technique::TurbotFish),
        PracticeRow(TRANSLATABLE("Menu", "&Finned X-Wing"), Technique::FinnedXWing),
        PracticeRow(TRANSLATABLE("Menu", "Sashi&mi X-Wing"), Technique::SashimiXWing),
        PracticeRow(TRANSLATABLE("Menu", "&W-Wing"), Technique::WWing),
        PracticeRow(TRANSLATABLE("Menu", "Finne&d Swordfish"), Technique::FinnedSwordfish),
        PracticeRow(TRANSLATABLE("Menu", "Sashimi Sw&ordfish"), Technique::SashimiSwordfish),
        PracticeRow(TRANSLATABLE("Menu", "Simp&le colouring"), Technique::SimpleColouring),
        PracticeRow(TRANSLATABLE("Menu", "X-Chain"), Technique::XChain),
        PracticeRow(TRANSLATABLE("Menu", "XY-Chain"), Technique::XYChain),
        PracticeRow(TRANSLATABLE("Menu", "Alte&rnating inference chain"), Technique::AlternatingChain),
        PracticeRow(TRANSLATABLE("Menu", "ALS-XZ"), Technique::AlsXz),
        PracticeRow(TRANSLATABLE("Menu", "ALS-XY-Wing"), Technique::AlsXyWing),
        {.depth = 3},
        PracticeRow(TRANSLATABLE("Menu", "Unit forcing chain"), Technique::UnitForcingChain),
        PracticeRow(TRANSLATABLE("Menu", "C&ell forcing chain"), Technique::CellForcingChain),
        PracticeRow(TRANSLATABLE("Menu", "Proof &by contradiction"), Technique::Contradiction),
        {.depth = 1},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&Save Game As..."), .id = CMD_SAVE_GAME, .shortcuts = "std:Save", .run = SaveGame},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&Load Game..."), .id = CMD_LOAD_GAME, .shortcuts = "std:Open", .undoName = TRANSLATABLE("Undo", "Load Game"), .startsNewGame = true, .run = LoadGame},
        {.depth = 1},
        {.depth = 1, .text = TRANSLATABLE("Menu", "S&tatistics..."), .id = CMD_STATISTICS, .kind = WINDOW, .run = Statistics},
        {.depth = 1},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&Print..."), .id = CMD_PRINT, .shortcuts = "Ctrl+P", .kind = WINDOW, .run = Print},
        {.depth = 1, .text = TRANSLATABLE("Menu", "Print Pre&view..."), .id = CMD_PRINT_PREVIEW, .kind = WINDOW, .run = Print, .parameter = 1},
        {.depth = 1, .text = TRANSLATABLE("Menu", "Print P&uzzles..."), .id = CMD_PRINT_PUZZLES, .kind = WINDOW, .run = PrintPuzzles},
        {.depth = 1},
        {.depth = 1, .text = TRANSLATABLE("Menu", "E&xit"), .id = CMD_EXIT, .shortcuts = "std:Quit|Ctrl+Q", .kind = WINDOW, .run = Quit},
        {.depth = 0, .text = TRANSLATABLE("Menu", "&Edit")},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&Undo"), .id = CMD_UNDO, .shortcuts = "Ctrl+Z", .kind = WINDOW, .run = Undo},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&Redo"), .id = CMD_REDO, .shortcuts = "Ctrl+Shift+Z; Ctrl+Y", .kind = WINDOW, .run = Redo},
        {.depth = 1},
        // Ctrl+C and Ctrl+V reach these from a cell that has no use for them (cell_edit.h).
        {.depth = 1, .text = TRANSLATABLE("Menu", "C&opy Puzzle"), .id = CMD_COPY_PUZZLE, .shortcuts = "Ctrl+Shift+C; Ctrl+C", .run = Copy, .parameter = COPY_LINE},
        {.depth = 1, .text = TRANSLATABLE("Menu", "Copy &As")},
        {.depth = 2, .text = TRANSLATABLE("Menu", ".&sdk Grid"), .id = CMD_COPY_SDK, .run = Copy, .parameter = COPY_SDK},
        {.depth = 2, .text = TRANSLATABLE("Menu", "&Printed Grid"), .id = CMD_COPY_PRINTED, .run = Copy, .parameter = COPY_PRINTED},
        {.depth = 2, .text = TRANSLATABLE("Menu", "Pencil-&Mark Grid"), .id = CMD_COPY_PENCIL_MARKS, .run = Copy, .parameter = COPY_PENCIL_MARKS},
        {.depth = 1, .text = TRANSLATABLE("Menu", "Pas&te Puzzle"), .id = CMD_PASTE_PUZZLE, .shortcuts = "Ctrl+Shift+V; Ctrl+V", .undoName = TRANSLATABLE("Undo", "Paste Puzzle"), .startsNewGame = true, .run = PastePuzzle},
        {.depth = 1},
        {.depth = 1, .text = TRANSLATABLE("Menu", "Re&start"), .id = CMD_RESTART, .undoName = TRANSLATABLE("Undo", "Restart"), .run = Restart},
        {.depth = 1, .text = TRANSLATABLE("Menu", "Pause &Game"), .id = CMD_PAUSE, .shortcuts = "Pause", .checkable = true, .run = Pause},
        {.depth = 1},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&Pencil Mode"), .id = CMD_PENCIL_MODE, .shortcuts = "P", .checkable = true, .run = PencilMode},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&Fill In Pencil Marks"), .id = CMD_FILL_MARKS, .undoName = TRANSLATABLE("Undo", "Fill In Pencil Marks"), .run = FillInMarks},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&Clear Pencil Marks"), .id = CMD_CLEAR_MARKS, .undoName = TRANSLATABLE("Undo", "Clear Pencil Marks"), .run = ClearMarks},
        {.depth = 1},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&Explain Next Step"), .id = CMD_EXPLAIN, .shortcuts = "Ctrl+E", .undoName = TRANSLATABLE("Undo", "Explain Next Step"), .run = ExplainStep},
        // Says the rating and changes nothing: no undo step, no move.
        {.depth = 1, .text = TRANSLATABLE("Menu", "Rate Th&is Puzzle"), .id = CMD_RATE_PUZZLE, .run = RateThePuzzle},
        {.depth = 0, .text = TRANSLATABLE("Menu", "&View")},
        {.depth = 1, .text = TRANSLATABLE("Menu", "Zoom &In"), .id = CMD_ZOOM_IN, .shortcuts = "Ctrl++; Ctrl+=", .kind = WINDOW, .run = Zoom, .parameter = 1},
        {.depth = 1, .text = TRANSLATABLE("Menu", "Zoom &Out"), .id = CMD_ZOOM_OUT, .shortcuts = "Ctrl+-", .kind = WINDOW, .run = Zoom, .parameter = -1},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&Actual Size"), .id = CMD_ACTUAL_SIZE, .shortcuts = "Ctrl+0", .kind = WINDOW, .run = Zoom, .parameter = 0},
        {.depth = 1},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&Full Screen"), .id = CMD_FULL_SCREEN, .shortcuts = "F11", .kind = WINDOW, .checkable = true, .run = FullScreen},
        {.depth = 1, .text = TRANSLATABLE("Menu", "Show &Clock"), .id = CMD_SHOW_CLOCK, .kind = WINDOW, .checkable = true, .run = ShowClock},
        {.depth = 0, .text = TRANSLATABLE("Menu", "&Support")},
        {.depth = 1, .text = TRANSLATABLE("Menu", "Make a &Donation"), .id = CMD_DONATE, .kind = WINDOW, .run = Donate},
        {.depth = 0, .text = TRANSLATABLE("Menu", "&Help")},
        {.depth = 1, .text = TRANSLATABLE("Menu", "&About ..."), .id = CMD_ABOUT, .shortcuts = "std:HelpContents; Alt+/; Alt+?", .kind = WINDOW, .run = About},
        // The buttons.
        {.text = TRANSLATABLE("Menu", "SOLVE"), .id = CMD_SOLVE, .undoName = TRANSLATABLE("Undo", "SOLVE"), .run = Solve},
        {.text = TRANSLATABLE("Menu", "HINT"), .id = CMD_HINT, .shortcuts = "F2", .undoName = TRANSLATABLE("Undo", "HINT"), .run = Hint},
        {.text = TRANSLATABLE("Menu", "Reset"), .id = CMD_RESET, .undoName = TRANSLATABLE("Undo", "Reset"), .run = Reset},
    };
    // clang-format on
    return table;
}

const Command* FindCommand(int id)
{
    if (id == MENU_POPUP)
        return nullptr;
    for (const Command& command : CommandTable())
        if (command.id == id)
            return &command;
    return nullptr;
}
