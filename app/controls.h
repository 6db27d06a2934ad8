// controls.h: turning a dialog template into widgets.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <vector>

#include "templates.h"

// The windows' font: Tahoma 10 pt where installed, else the platform's sans-serif at 10 pt.
QFont DialogFont();

// Pixels per dialog unit, measured from a font the way the classic dialog manager does it:
// the average width of the 52 Latin letters and the font's line height.
struct DialogUnits {
    int baseX = 0;
    int baseY = 0;
    QRect ToPixels(int x, int y, int width, int height) const;
    QRect ToPixels(const ControlTemplate& control) const
    {
        return ToPixels(control.x, control.y, control.width, control.height);
    }
};

DialogUnits MeasureDialogUnits(const QFont& font);

// Creates the template's controls as children of parent, placed in pixels, stacked with the
// first control on top, and returns them in template order. Focus moves through them in
// template order too.
std::vector<QWidget*> BuildControls(QWidget* parent, const DialogTemplate& dialog, const DialogUnits& units);

// One of the program's own images, read with the PNG reader alone: letting Qt guess the
// format would load every image plugin installed.
QPixmap ProgramImage(const QString& path);
// The banner for a screen of this scale: the doubled image, marked as such, above 1.
QPixmap BannerImage(qreal devicePixelRatio);
// The program's icon: its 16 and 32 pixel images, and 64 pixels for doubled screens.
QIcon ProgramIcon();
