// resource.h: every identifier of the program's windows, menu, images and strings.
//
// The engine addresses the window's controls by these numbers, and the menu and buttons
// deliver them to the window's one routing function, so they are the program's vocabulary
// between the screen and the handlers.
#pragma once

// Windows and menu.
#define DIALOG_GRID 103
#define DIALOG_ABOUT 129
#define MENU_MAIN 109
#define ACCEL_MAIN 109

// Images.
#define ICON_LARGE 107
#define ICON_SMALL 108
#define BITMAP_BANNER 139

// Strings.
#define STR_WINDOW_TITLE 102
#define STR_CLASS_NAME 109

// Dialog results, also the commands that end a dialog.
#define IDOK 1
#define IDCANCEL 2

// Controls of the grid window. Cell (row, column) is CTL_CELL_BASE + 9 * row + column.
#define CTL_CELL_BASE 1000
#define CTL_SOLVE 2018
#define CTL_RESET 2019
#define CTL_STATUS 2020
#define CTL_HINT 2021

// Controls of the About box.
#define CTL_ABOUT_ICON 2

// Menu commands.
#define CMD_ABOUT 104
#define CMD_EXIT 105
#define CMD_DONATE 32771
#define CMD_NEW_18 32773
#define CMD_NEW_27 32774
#define CMD_SAVE_GAME 32775
#define CMD_LOAD_GAME 32776
#define CMD_NEW_36 32777
#define CMD_NEW_45 32778
#define CMD_NEW_9 32779
#define CMD_NEW_EASY 32780
#define CMD_NEW_MEDIUM 32781
#define CMD_NEW_HARD 32782
#define CMD_NEW_EXPERT 32783
