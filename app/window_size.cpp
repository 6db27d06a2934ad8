// window_size.cpp: the zoom steps, fitted to the screen.
#include "window_size.h"

#include <QScreen>
#include <algorithm>
#include <cmath>
#include <iterator>

void ZoomWindow(QMainWindow& window, const TemplatePanel& panel, double zoom)
{
    // Must come before the sizes are read, as a resize is meant for a normal window.
    if (window.isFullScreen() || window.isMaximized())
        window.showNormal();
    const QSize base = panel.BaseSize();
    // What the window adds around the panel, such as a menu bar; it is taken to stay the same at
    // the new size.
    const QSize chrome = window.size() - panel.size();
    QSize wanted(static_cast<int>(std::lround(base.width() * zoom)) + chrome.width(),
                 static_cast<int>(std::lround(base.height() * zoom)) + chrome.height());
    // Never larger than the screen can show.
    if (const QScreen* shown = window.screen()) {
        // resize leaves out the window's frame, so the frame comes off the room.
        const QSize room =
            shown->availableGeometry().size() - (window.frameGeometry().size() - window.size());
        // The tighter direction decides: room for 2.5 across and 2.0 down gives 2.0, so a zoom of
        // 3 becomes 2. A fit below 1 counts as 1, and the casts round down to stay within the
        // room.
        const double fit = std::min(static_cast<double>(room.width() - chrome.width()) / base.width(),
                                    static_cast<double>(room.height() - chrome.height()) / base.height());
        if (zoom > fit)
            wanted = QSize(static_cast<int>(base.width() * std::max(1.0, fit)) + chrome.width(),
                           static_cast<int>(base.height() * std::max(1.0, fit)) + chrome.height());
    }
    window.resize(wanted);
}

void StepZoom(QMainWindow& window, const TemplatePanel& panel, int steps)
{
    static constexpr double kZooms[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
    const double now = panel.Scale();
    if (steps == 0) {
        ZoomWindow(window, panel, 1.0);
        return;
    }
    if (steps > 0 && (window.isMaximized() || window.isFullScreen()))
        return;
    // The scale comes from whole pixels, so 1.25 may read as 1.249; the 0.01 makes the next step
    // 1.5, not 1.25 again. At the largest step nothing happens.
    if (steps > 0) {
        for (const double zoom : kZooms)
            if (zoom > now + 0.01) {
                ZoomWindow(window, panel, zoom);
                return;
            }
    } else {
        // Searches downwards: from 2.2 the next step is 2.0.
        for (auto it = std::rbegin(kZooms); it != std::rend(kZooms); ++it)
            if (*it < now - 0.01) {
                ZoomWindow(window, panel, *it);
                return;
            }
        ZoomWindow(window, panel, 1.0);
    }
}

// The caller must keep maximizedBefore between calls: it is written on entering and read on
// leaving.
void ToggleFullScreen(QMainWindow& window, bool& maximizedBefore)
{
    if (!window.isFullScreen()) {
        maximizedBefore = window.isMaximized();
        window.showFullScreen();
    } else if (maximizedBefore) {
        window.showMaximized();
    } else {
        window.showNormal();
    }
}
