// cell_looks.cpp: fonts and colours of the cells.
#include "cell_looks.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

bool IsDark(const QPalette& palette) { return palette.color(QPalette::Base).lightnessF() < 0.5; }

QColor Blend(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

// The colour moved towards text, a tenth at a time, until it stands out from the background
// by at least 4.5 to 1.
QColor Readable(QColor colour, const QColor& text, const QColor& background)
{
    for (int step = 1; step <= 10 && ContrastRatio(colour, background) < 4.5; ++step)
        colour = Blend(colour, text, step / 10.0);
    return colour;
}

// The palette's highlight laid over its base, as strong as share allows while the text keeps
// 4.5 to 1 on it.
QColor Tint(const QPalette& palette, double share)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    QColor tint = Blend(base, palette.color(QPalette::Highlight), share);
    for (int weaker = 1; weaker <= 10 && ContrastRatio(text, tint) < 4.5; ++weaker)
        tint = Blend(base, palette.color(QPalette::Highlight), share * (10 - weaker) / 10.0);
    return tint;
}

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor HelpColour(const QPalette& palette) { return HelpColour(palette, palette.color(QPalette::Base)); }

QColor HelpColour(const QPalette& palette, const QColor& background)
{
    return Readable(palette.color(QPalette::Link), palette.color(QPalette::Text), background);
}

QColor FrameColour(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    QColor frame = palette.color(QPalette::Mid);
    for (int step = 1; step <= 10 && ContrastRatio(frame, base) < 3.0; ++step)
        frame = Blend(frame, palette.color(QPalette::Text), step / 10.0);
    return frame;
}

namespace {

// How far a tint stands from what it must be told from (the plain cell, and for the
// stronger tint the fainter one), as a contrast ratio: a faint tint of a dark palette's
// highlight over a dark base can differ from it by less than 1.05 to 1, which no one sees.
constexpr double kTintApart = 1.2;

// The tint of share, made stronger where it stands too close to apartFrom: further along
// the highlight, and past it towards the text colour, as long as the text keeps 4.5 to 1.
QColor TintApart(const QPalette& palette, double share, const QColor& apartFrom)
{
    const QColor tint = Tint(palette, share);
    if (ContrastRatio(tint, apartFrom) >= kTintApart)
        return tint;
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor highlight = palette.color(QPalette::Highlight);
    for (int step = 1; step <= 40; ++step) {
        const QColor stronger = step <= 20 ? Blend(base, highlight, share + (1.0 - share) * step / 20.0)
                                           : Blend(highlight, text, (step - 20) / 40.0);
        if (ContrastRatio(text, stronger) < 4.5)
            break;
        if (ContrastRatio(stronger, apartFrom) >= kTintApart)
            return stronger;
    }
    return tint;
}

} // namespace

QColor PeerBase(const QPalette& palette) { return TintApart(palette, 0.12, palette.color(QPalette::Base)); }

QColor SameDigitBase(const QPalette& palette) { return TintApart(palette, 0.35, PeerBase(palette)); }

namespace {

// colour, or the first of its blends towards the text colour (in twentieths) that stands 3 to
// 1 from everything it can be drawn against: a cell's background of every kind and the
// window's in the gaps between cells; the one that stands out most where none does.
QColor StandingOutFromEveryCell(const QColor& colour, const QPalette& palette)
{
    const QColor backgrounds[] = {palette.color(QPalette::Base),
                                  palette.color(QPalette::Window),
                                  PeerBase(palette),
                                  SameDigitBase(palette),
                                  ClashBase(palette),
                                  ExplainedBase(palette),
                                  LosesBase(palette)};
    const auto least = [&](const QColor& ink) {
        double ratio = 21.0;
        for (const QColor& background : backgrounds)
            ratio = std::min(ratio, ContrastRatio(ink, background));
        return ratio;
    };
    QColor best = colour;
    double ratio = least(best);
    for (int step = 1; step <= 20 && ratio < 3.0; ++step) {
        const QColor closer = Blend(colour, palette.color(QPalette::Text), step / 20.0);
        if (least(closer) > ratio) {
            best = closer;
            ratio = least(closer);
        }
    }
    return best;
}

} // namespace

QColor FocusFrameColour(const QPalette& palette)
{
    return StandingOutFromEveryCell(palette.color(QPalette::Highlight), palette);
}

QColor ExplainedBase(const QPalette& palette)
{
    return IsDark(palette) ? QColor(0x4A, 0x3C, 0x12) : QColor(0xFF, 0xF1, 0xC2);
}

QColor ExplainedFrame(const QPalette& palette)
{
    return IsDark(palette) ? QColor(0xF0, 0xB4, 0x29) : QColor(0xB0, 0x6A, 0x00);
}

QColor LosesBase(const QPalette& palette)
{
    return IsDark(palette) ? QColor(0x3A, 0x2A, 0x50) : QColor(0xF0, 0xE6, 0xFA);
}

QColor LosesFrame(const QPalette& palette)
{
    return IsDark(palette) ? QColor(0xC8, 0xA0, 0xF4) : QColor(0x7A, 0x3C, 0xB4);
}

QColor ChainColour(const QPalette& palette)
{
    // Asked for at every paint of a chain's cells and links: kept for the palette last asked.
    thread_local qint64 cachedFor = -1;
    thread_local QColor cached;
    if (palette.cacheKey() == cachedFor)
        return cached;
    const QColor teal = IsDark(palette) ? QColor(0x4C, 0xD6, 0xC4) : QColor(0x00, 0x6E, 0x62);
    cached = StandingOutFromEveryCell(teal, palette);
    cachedFor = palette.cacheKey();
    return cached;
}

QColor RingFill(const QColor& ring, const QColor& background) { return Blend(background, ring, 0.2); }

QColor MarkColour(const QPalette& palette, const QColor& background)
{
    // A shade lighter than the digits, so marks read as notes, yet still easy to read.
    const QColor text = palette.color(QPalette::Text);
    return Readable(Blend(text, background, 0.3), text, background);
}

QColor StandOutMarkColour(const QPalette& palette, const QColor& background)
{
    return Readable(palette.color(QPalette::Highlight), palette.color(QPalette::Text), background);
}

QColor ClashText(const QPalette& palette)
{
    return IsDark(palette) ? QColor(0xFF, 0x8A, 0x80) : QColor(0xB0, 0x00, 0x20);
}

QColor ClashBase(const QPalette& palette)
{
    return IsDark(palette) ? QColor(0x4A, 0x1C, 0x1F) : QColor(0xFD, 0xE2, 0xE4);
}

CellPaint LookPaint(const QFont& font, const QPalette& palette, Origin origin, bool clashing,
                    const QColor& background)
{
    CellPaint paint{font, palette.color(QPalette::Text), background};
    paint.font.setBold(origin == Origin::Clue);
    paint.font.setItalic(origin == Origin::Help);
    if (clashing) {
        paint.text = ClashText(palette);
        paint.base = ClashBase(palette);
    } else if (origin == Origin::Help) {
        paint.text = HelpColour(palette, background);
    }
    return paint;
}
