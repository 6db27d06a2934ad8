// translations.h: Cellwright in the desktop's language: the one catalogue of the first of the
// desktop's languages that the program has, Qt's own catalogue of that language for its
// dialogs and buttons, and the engine's translator (translation.h) that asks them.
//
// The catalogues are built into the program's resources (translations/cellwright_<lang>.qm);
// only the one in use is loaded. English, the C locale and a language without a catalogue
// load nothing and install no translator, so every text is the program's English source.
#pragma once

#include <QString>
#include <QStringList>

// The desktop's languages, most wanted first, as QLocale::system() reads them from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG: "de-DE", "fr".
QStringList DesktopLanguages();

// Loads and installs the catalogue of the first of languages that has one ("de-DE" finds
// cellwright_de_DE or else cellwright_de), Qt's own for it (read when Qt first asks for one
// of its texts), and the engine's translator.
// An English language ahead of it, "C" among them, keeps English. Returns the catalogue's
// language ("de" for "de-AT" too, "en_XA"), or empty for English. Any catalogue installed before is removed.
QString InstallTranslations(const QStringList& languages);

// Back to English: removes what InstallTranslations installed.
void RemoveTranslations();

// Reads Qt's own catalogue now rather than when Qt first asks for a text of its own: before
// Qt makes texts that the program shows later (the command line's help).
void ReadQtCatalogue();
