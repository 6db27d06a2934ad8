// savegame_commands.cpp: the two file commands, from file dialog to message box.
#include "savegame_commands.h"

#include <filesystem>
#include <system_error>

#include "savegame_format.h"

namespace {

std::string AbsolutePath(const std::string& name)
{
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(std::u8string(name.begin(), name.end()), error);
    if (error)
        return name;
    const std::u8string text = absolute.u8string();
    return std::string(text.begin(), text.end());
}

void RememberChoice(FileDialogState& state, const FileChoice& choice)
{
    if (!choice.folder.empty())
        state.folder = choice.folder;
    if (choice.accepted)
        state.fileName = choice.path;
    state.fullPath = AbsolutePath(state.fileName);
}

// "could not be saved to NAME.  REASON" in the program's two-blank style.
std::string FailureText(const char* what, const std::string& path, const std::string& reason)
{
    std::string text = std::string("Your game could not be ") + what + " \"" + path + "\".";
    if (!reason.empty()) {
        text += "  " + reason;
        if (text.back() != '.')
            text += '.';
    }
    return text;
}

} // namespace

FileDialogRequest PrepareFileDialog(const FileDialogState& state)
{
    return {state.folder, state.fileName, SAVED_GAME_FILTER, SAVED_GAME_DEFAULT_SUFFIX};
}

void OnSaveGame(Dialog& dialog, Desktop& desktop, FileDialogState& state)
{
    state.fileName = SAVED_GAME_PATTERN;
    const FileChoice choice = desktop.ChooseSaveFile(PrepareFileDialog(state));
    RememberChoice(state, choice);
    if (!choice.accepted)
        return;

    SavedValues values{};
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        values[cell] = CellValueFromText(dialog.ItemText(CTL_CELL_BASE + cell, SAVE_CELL_CAPACITY));

    std::string error;
    if (!desktop.WriteFile(state.fullPath, WriteSavedGame(values), error)) {
        desktop.ShowMessage(SAVE_CAPTION, FailureText("saved to", state.fullPath, error));
        return;
    }
    desktop.ShowMessage(SAVE_CAPTION, SAVED_MESSAGE);
}

void OnLoadGame(Dialog& dialog, CellGrid& grid, Desktop& desktop, FileDialogState& state)
{
    const FileChoice choice = desktop.ChooseOpenFile(PrepareFileDialog(state));
    RememberChoice(state, choice);
    if (!choice.accepted)
        return;

    std::string bytes;
    std::string error;
    if (!desktop.ReadFile(state.fullPath, SAVED_GAME_READ_LIMIT, bytes, error)) {
        desktop.ShowMessage(LOAD_CAPTION, FailureText("loaded from", state.fullPath, error));
        return;
    }

    const SavedGameReading reading = ReadSavedGame(bytes);
    if (!reading.problem.empty()) {
        desktop.ShowMessage(LOAD_CAPTION, FailureText("loaded from", state.fullPath, reading.problem));
        return;
    }

    ClearCells(dialog);
    ReadGridFromCells(dialog, grid);
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const int value = reading.values[static_cast<std::size_t>(cell)];
        if (value >= 1 && value <= 9)
            dialog.SetItemText(CTL_CELL_BASE + cell, std::to_string(value));
    }
    desktop.ShowMessage(LOAD_CAPTION, LOADED_MESSAGE);
}
