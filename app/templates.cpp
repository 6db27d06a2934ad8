// templates.cpp: the control tables.
#include "templates.h"

#include "command_table.h"
#include "game.h"
#include "session.h"
#include "settings.h"

namespace {

// A button gives the command of its own identifier.
static_assert(CTL_SOLVE == CMD_SOLVE && CTL_RESET == CMD_RESET && CTL_HINT == CMD_HINT &&
              CTL_PAUSE == CMD_PAUSE && CTL_PENCIL_MODE == CMD_PENCIL_MODE);

// Cells are 15 by 12 units. Columns step by 17 to 19 inside a box and by 27 or 28 across a box's
// edge (73 to 101), which leaves room for the box frames.
constexpr int kCellColumnX[GRID_SIZE] = {36, 55, 73, 101, 118, 137, 164, 183, 201};
constexpr int kCellRowY[GRID_SIZE] = {50, 65, 79, 104, 118, 133, 156, 170, 185};
// Labels are 8 units square and sit within 2 units of their cells' centres: column 1's centre is
// 40 + 4 = 44, its cells' 36 + 7.5 = 43.5. Move a label with its cells.
constexpr int kColumnLabelX[GRID_SIZE] = {40, 59, 77, 103, 121, 139, 168, 187, 204};
constexpr int kRowLabelY[GRID_SIZE] = {53, 68, 82, 106, 120, 135, 158, 173, 189};
// Listed from right to left, and the next table from bottom to top. A frame is 60 by 54 and
// surrounds three cells each way: the one at 32 ends at 92, around cells from 36 to 88.
constexpr int kBoxFrameX[3] = {160, 96, 32};
constexpr int kBoxFrameY[3] = {148, 95, 42};
// The digit pad in the Options frame, between Pause and SOLVE: 1 to 9 in three rows as on
// a phone's keypad, then Erase and the Pencil Mode toggle across the frame.
constexpr int kPadColumnX[3] = {240, 257, 274};
// Keys are 12 high, so the last row ends at 139, just above Erase at 141.
constexpr int kPadRowY[3] = {101, 114, 127};
constexpr const char* kDigits[GRID_SIZE] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
// Read out by a screen reader, since the label itself shows a bare digit. Whole phrases are
// marked, so a translation can put the number where its language wants it.
constexpr const char* kColumnNames[GRID_SIZE] = {
    TRANSLATABLE("Window", "Column 1"), TRANSLATABLE("Window", "Column 2"),
    TRANSLATABLE("Window", "Column 3"), TRANSLATABLE("Window", "Column 4"),
    TRANSLATABLE("Window", "Column 5"), TRANSLATABLE("Window", "Column 6"),
    TRANSLATABLE("Window", "Column 7"), TRANSLATABLE("Window", "Column 8"),
    TRANSLATABLE("Window", "Column 9")};
constexpr const char* kRowNames[GRID_SIZE] = {
    TRANSLATABLE("Window", "Row 1"), TRANSLATABLE("Window", "Row 2"), TRANSLATABLE("Window", "Row 3"),
    TRANSLATABLE("Window", "Row 4"), TRANSLATABLE("Window", "Row 5"), TRANSLATABLE("Window", "Row 6"),
    TRANSLATABLE("Window", "Row 7"), TRANSLATABLE("Window", "Row 8"), TRANSLATABLE("Window", "Row 9")};

// Builds the window's controls in reading order. The order of the list matters: the cells come
// first, row by row, and the cover comes last so that it lies above the rest.
DialogTemplate MakeGridTemplate()
{
    // The context stays at its default, "Window", which must match the context the texts below are
    // marked with.
    DialogTemplate dialog{302, 262, PROGRAM_TITLE, {}};
    auto& controls = dialog.controls;
    for (int row = 0; row < GRID_SIZE; ++row)
        for (int column = 0; column < GRID_SIZE; ++column)
            controls.push_back(
                {ControlKind::Cell, CellId(row, column), kCellColumnX[column], kCellRowY[row], 15, 12, ""});
    controls.push_back({ControlKind::Button, CTL_SOLVE, 243, 170, 43, 12, TRANSLATABLE("Window", "SOLVE")});
    controls.push_back({ControlKind::Button, CTL_RESET, 243, 188, 43, 12, TRANSLATABLE("Window", "Reset")});
    controls.push_back({ControlKind::StatusText, CTL_STATUS, 18, 222, 250, 26, WELCOME_MESSAGE});
    controls.push_back({ControlKind::Frame, CTL_NONE, 11, 213, 282, 43, TRANSLATABLE("Window", "Messages")});
    controls.push_back({ControlKind::Frame, CTL_NONE, 237, 36, 55, 171, TRANSLATABLE("Window", "Options")});
    controls.push_back({ControlKind::Button, CTL_HINT, 243, 49, 43, 12, TRANSLATABLE("Window", "HINT")});
    controls.push_back(
        {ControlKind::Clock, CTL_CLOCK, 240, 68, 49, 14, "0:00", TRANSLATABLE("Window", "Time played")});
    controls.push_back({ControlKind::Button, CTL_PAUSE, 243, 86, 43, 12, TRANSLATABLE("Window", "Pause")});
    // Digit 5 gives 4 % 3 = 1 and 4 / 3 = 1, so it lands at x 257, y 114, the middle of the pad.
    for (int digit = 1; digit <= GRID_SIZE; ++digit)
        controls.push_back({ControlKind::Button, PadId(digit), kPadColumnX[(digit - 1) % 3],
                            kPadRowY[(digit - 1) / 3], 15, 12, kDigits[digit - 1]});
    controls.push_back(
        {ControlKind::Button, CTL_PAD_ERASE, 240, 141, 49, 12, TRANSLATABLE("Window", "Erase")});
    controls.push_back(
        {ControlKind::Toggle, CTL_PENCIL_MODE, 240, 155, 49, 12, TRANSLATABLE("Window", "Pencil Mode")});
    for (int column = 0; column < GRID_SIZE; ++column)
        controls.push_back({ControlKind::Label, CTL_NONE, kColumnLabelX[column], 28, 8, 8, kDigits[column],
                            kColumnNames[column]});
    for (int row = 0; row < GRID_SIZE; ++row)
        controls.push_back(
            {ControlKind::Label, CTL_NONE, 9, kRowLabelY[row], 8, 8, kDigits[row], kRowNames[row]});
    // Spans 25 to 227 across and 36 to 207 down, around the nine box frames. The cover repeats
    // this rectangle, so change both together.
    controls.push_back({ControlKind::Frame, CTL_NONE, 25, 36, 202, 171, ""});
    for (const int x : kBoxFrameX)
        for (const int y : kBoxFrameY)
            controls.push_back({ControlKind::Frame, CTL_NONE, x, y, 60, 54, ""});
    controls.push_back({ControlKind::Banner, CTL_NONE, 9, 4, 285, 22, ""});
    // Over the grid and its labels, above every other control.
    controls.push_back({ControlKind::Cover, CTL_COVER, 25, 36, 202, 171, PAUSED_MESSAGE});
    return dialog;
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const DialogTemplate& GridTemplate()
{
    static const DialogTemplate dialog = MakeGridTemplate();
    return dialog;
}

const DialogTemplate& AboutTemplate()
{
    // The last member sets the context to "About"; with the default, these texts would be looked
    // up under "Window" and stay English.
    static const DialogTemplate dialog{
        183,
        142,
        TRANSLATABLE("About", "About Cellwright..."),
        {
            {ControlKind::DefaultButton, IDOK, 63, 118, 50, 14, TRANSLATABLE("About", "OK")},
            {ControlKind::AboutText, CTL_NONE, 54, 18, 93, 95, ""},
            {ControlKind::Icon, CTL_ABOUT_ICON, 27, 18, 20, 20, ""},
        },
        "About"};
    return dialog;
}
