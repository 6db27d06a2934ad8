// preferences.h: what Cellwright remembers between runs besides the game: the window's
// size and whether it was maximized, Pencil Mode, whether the clock shows, and the folder
// the file dialogs last showed.
#pragma once

#include <QSettings>
#include <QSize>
#include <QString>

class GridDialog;
class PlaySession;

struct Preferences {
    QSize size; // the window's size when not maximized; empty: its own
    bool maximized = false;
    bool pencilMode = false;
    bool clockShown = true;
    QString folder;    // empty: the dialogs' own default
    int lastGrade = 2; // what New Game makes
};

Preferences ReadPreferences(QSettings& settings);
void WritePreferences(QSettings& settings, const Preferences& preferences);

// The window takes the preferences before it shows: a size larger than the screen has room
// for now shrinks to fit, and never below the window's least size.
void ApplyPreferences(const Preferences& preferences, GridDialog& window, PlaySession& session);
Preferences PreferencesOf(const GridDialog& window, const PlaySession& session);
