// browser_opener.h: handing a web address to the user's browser through xdg-open, and
// learning whether a browser took it.
#pragma once

#include <QString>

// How long to wait to learn whether a browser took the page; the window draws itself
// meanwhile but takes no input.
inline constexpr int OPENER_ANSWER_WAIT_MS = 3000;

// Runs xdg-open with the address as its one argument, without a shell. True once it ends in
// success, or when it is still running after OPENER_ANSWER_WAIT_MS, a browser it started in
// front; then it is left to run, owned by the application and reaped when it ends, and never
// stopped, not even when the program ends first. Where there is no xdg-open, Qt's own call.
bool OpenInBrowser(const QString& address);
