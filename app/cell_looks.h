// cell_looks.h: how a cell shows who placed its digit, and whether it clashes.
//
// Clues (from New Puzzle or Load Game) are bold, the player's own digits plain, and digits
// that SOLVE or HINT placed italic in the palette's link colour. A clash tints the cell and
// turns its text red. Weight and slant tell the three apart in grey scale too; colours are
// checked for contrast against the palette's base, in light and dark palettes alike.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "game.h"

// The WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);
// colour moved towards text until it stands out from background by at least 4.5 to 1.
QColor Readable(QColor colour, const QColor& text, const QColor& background);
// The palette's highlight laid over its base by share, weaker where the text would lose its
// 4.5 to 1 on it.
QColor Tint(const QPalette& palette, double share);

// The colour of digits that SOLVE or HINT placed: the palette's link colour, moved towards
// the text colour until it stands out from the background (the base by default) by at least
// 4.5 to 1.
QColor HelpColour(const QPalette& palette);
QColor HelpColour(const QPalette& palette, const QColor& background);
// Text and background of a clashing cell, red in the palette's lightness.
QColor ClashText(const QPalette& palette);
QColor ClashBase(const QPalette& palette);

// How a cell draws its digit: font, ink and background.
struct CellPaint {
    QFont font;
    QColor text;
    QColor base;
};

// The frame around a cell: the palette's mid tone, dark enough to see on the base (3 to 1).
QColor FrameColour(const QPalette& palette);

// The background of a cell in one of the focused cell's units, and of one showing the
// focused cell's digit: the palette's highlight, faint and stronger, over its base, each
// standing out by 1.2 to 1 or more from the plain cell and from the other.
QColor PeerBase(const QPalette& palette);
QColor SameDigitBase(const QPalette& palette);

// The frame of the focused cell: the palette's highlight, moved towards the text colour
// until it stands out by 3 to 1 or more from every background it meets: the cell's own
// (plain, clashing or explained), the window's around it, and the tints of its neighbours.
QColor FocusFrameColour(const QPalette& palette);

// The background and frame of the cells that show the step Explain Next Step tells: amber,
// apart from the highlight's blue and the clash's red.
QColor ExplainedBase(const QPalette& palette);
QColor ExplainedFrame(const QPalette& palette);

// The background and frame of a cell that only loses candidates to the step: lilac, apart
// from the amber of the cells that prove it; the frame crosses out what the cell loses.
QColor LosesBase(const QPalette& palette);
QColor LosesFrame(const QPalette& palette);
// The ink of a chain: its links, the rings of its candidates and the marks of its ends; teal,
// moved towards the text colour until it stands out by 3 to 1 or more from every background
// a link crosses.
QColor ChainColour(const QPalette& palette);

// The inside of the ring around a mark that matters: a touch of the ring's colour over the
// cell's background.
QColor RingFill(const QColor& ring, const QColor& background);

// The ink of pencil marks, and of the mark that stands out, on this background.
QColor MarkColour(const QPalette& palette, const QColor& background);
QColor StandOutMarkColour(const QPalette& palette, const QColor& background);

// The paint of a cell whose digit has this origin, from the window's font and palette, on
// a cell of this background (a clash has its own).
CellPaint LookPaint(const QFont& font, const QPalette& palette, Origin origin, bool clashing,
                    const QColor& background);
