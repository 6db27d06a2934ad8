// window_size.h: zooming the grid window in steps, and full screen.
#pragma once

#include <QMainWindow>

#include "controls.h"

// Sizes the window so that panel draws its template at zoom times its own size, no larger
// than the screen can show; a maximized or full-screen window becomes a normal one first.
void ZoomWindow(QMainWindow& window, const TemplatePanel& panel, double zoom);
// Zoom In (steps 1), Zoom Out (-1) and Actual Size (0). Maximized or full screen, the grid is
// already as large as the screen lets it be, so Zoom In leaves the window as it is.
void StepZoom(QMainWindow& window, const TemplatePanel& panel, int steps);
// F11: into full screen, or back to the window as it was before, maximized if it was.
void ToggleFullScreen(QMainWindow& window, bool& maximizedBefore);
