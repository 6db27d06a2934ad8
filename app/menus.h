// menus.h: the menu bar, built from the command table.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <functional>
#include <map>

// Fills the menu bar with the table's menus and items, each item with its shortcuts, its
// check mark where it has one, and its command in QAction::data; a command that is no item
// but has keys gets an action of the window's for them. Triggering one calls run with its
// command. Returns the actions by command.
std::map<int, QAction*> BuildMenus(QMenuBar& bar, const std::function<void(int)>& run);
