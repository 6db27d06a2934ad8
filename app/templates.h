// templates.h: the grid window and the About box as data, in dialog units. The menus come
// from the command table (command_table.h).
//
// A dialog unit is a quarter of the font's average character width across and an eighth of
// its height down, so the layout keeps its proportions with whatever font is in use.
#pragma once

#include <vector>

#include "resource.h"
#include "translation.h"

// Identifier of a control that no command reads or writes.
inline constexpr int CTL_NONE = -1;

enum class ControlKind {
    Cell,          // centred one-line edit field
    Button,        // push button
    DefaultButton, // push button that Enter presses
    Toggle,        // push button that stays down while the mode it switches is on
    StatusText,    // left-aligned, wrapping text
    Label,         // text centred both ways
    Frame,         // group box, with or without a title
    Banner,        // the banner image
    Icon,          // the program's large icon
    AboutText,     // left-aligned, wrapping text
    Clock,         // the time played, in digits as large as the control
    Cover,         // hidden until shown over what it covers: centred, wrapping text
};

struct ControlTemplate {
    ControlKind kind;
    int id;
    int x, y, width, height;
    const char* text;
    const char* name = nullptr; // what a screen reader calls it, where the text alone is unclear
};

// The texts are English, marked for lupdate: a control shows
// QCoreApplication::translate(context, text), and the status line and the cover the "Status"
// context's text.
struct DialogTemplate {
    int width, height; // the client area
    const char* caption;
    std::vector<ControlTemplate> controls; // in reading order
    const char* context = "Window";
};

// The grid window: cells 1000-1080, buttons, status line, labels, frames and banner.
const DialogTemplate& GridTemplate();
// The About box; its text control is filled from the program's settings.
const DialogTemplate& AboutTemplate();
