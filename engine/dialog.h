// dialog.h: the grid window as the engine sees it, addressed by control identifier.
#pragma once

#include <string>
#include <string_view>

// Texts cross this boundary as single-byte strings; the window converts them.
class Dialog {
public:
    virtual ~Dialog() = default;
    // The control's text, cut to at most capacity - 1 characters.
    virtual std::string ItemText(int id, int capacity) const = 0;
    // Replaces the control's whole text.
    virtual void SetItemText(int id, std::string_view text) = 0;
    // Paints pending changes at once, for work that keeps the event loop busy afterwards.
    virtual void UpdateNow() {}
};
