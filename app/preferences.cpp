// preferences.cpp: the settings' keys, and the window fitted to the screen it opens on.
#include "preferences.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "grid_dialog.h"

Preferences ReadPreferences(QSettings& settings)
{
    Preferences read;
    read.size = settings.value(QStringLiteral("window/size")).toSize();
    read.maximized = settings.value(QStringLiteral("window/maximized"), false).toBool();
    read.pencilMode = settings.value(QStringLiteral("play/pencilMode"), false).toBool();
    read.clockShown = settings.value(QStringLiteral("view/showClock"), true).toBool();
    read.folder = settings.value(QStringLiteral("files/folder")).toString();
    read.lastGrade = std::clamp(settings.value(QStringLiteral("play/lastGrade"), 2).toInt(), 1, 4);
    return read;
}

void WritePreferences(QSettings& settings, const Preferences& preferences)
{
    settings.setValue(QStringLiteral("window/size"), preferences.size);
    settings.setValue(QStringLiteral("window/maximized"), preferences.maximized);
    settings.setValue(QStringLiteral("play/pencilMode"), preferences.pencilMode);
    settings.setValue(QStringLiteral("view/showClock"), preferences.clockShown);
    settings.setValue(QStringLiteral("files/folder"), preferences.folder);
    settings.setValue(QStringLiteral("play/lastGrade"), preferences.lastGrade);
    settings.sync();
}

void ApplyPreferences(const Preferences& preferences, GridDialog& window, PlaySession& session)
{
    if (preferences.size.isValid()) {
        QSize size = preferences.size;
        if (const QScreen* screen =
                window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen()) {
            // Room for the frame the window manager draws around it, as much as it was before.
            const QSize frame = window.frameGeometry().size() - window.size();
            const QSize room = screen->availableGeometry().size() - frame;
            size = size.boundedTo(room);
        }
        window.resize(size.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize()));
    }
    if (preferences.maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.ShowClock(preferences.clockShown);
    session.SetPencilMode(preferences.pencilMode);
    session.Files().folder = preferences.folder.toStdString();
    session.SetLastGrade(preferences.lastGrade);
}

Preferences PreferencesOf(const GridDialog& window, const PlaySession& session)
{
    Preferences now;
    now.size = window.isMaximized() || window.isFullScreen() ? window.normalGeometry().size() : window.size();
    now.maximized = window.isMaximized() || (window.isFullScreen() && window.WasMaximized());
    now.pencilMode = session.PencilMode();
    now.clockShown = window.ClockShown();
    now.folder = QString::fromStdString(session.FilesNow().folder);
    now.lastGrade = session.LastGrade();
    return now;
}
