// controls.h: turning a dialog template into widgets.
#pragma once

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QStaticText>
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

// Creates the template's controls as children of parent, placed in pixels, and returns them
// in template order. Focus moves through them in template order. Frames are stacked below
// every other control, so that a frame never takes the clicks of a control inside it.
std::vector<QWidget*> BuildControls(QWidget* parent, const DialogTemplate& dialog, const DialogUnits& units);

// Whether a push button's text fits inside its frame on one line, or a wrapping label's text
// inside its rectangle with no word cut, at the control's font now; any other control fits.
bool TextFitsControl(const QWidget* control);
// A button or wrapping label whose text does not fit at the font it inherits gets a smaller
// one, down to three fifths of it, so that a longer language cuts no word; one that fits
// inherits its parent's font again. Called whenever the text, size or font changes.
void FitTextToControl(QWidget* control);

// A client area built from a template. Stacking puts its frames first among its children;
// a screen reader still meets every control, frames included, in template order. The
// template's size is the least the panel takes; given more, every control and the font grow
// together in the template's proportions, centred.
class TemplatePanel final : public QWidget {
    Q_OBJECT

public:
    TemplatePanel(QWidget* parent, const DialogTemplate& dialog, const DialogUnits& units);

    // The controls in template order.
    const std::vector<QWidget*>& Controls() const { return controls_; }
    // The template's own size in pixels, and how much larger the panel draws it now.
    QSize BaseSize() const { return baseSize_; }
    double Scale() const;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QWidget*> controls_;
    std::vector<QRect> basePlaces_; // each control's place at the template's own size
    QSize baseSize_;
    QFont baseFont_;
    double fontScale_ = 1.0;
};

// Wrapped plain text, laid out once for each text, width and font rather than at every paint.
class WrappedLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The text laid out at the label's width and font, as it is drawn.
    const QStaticText& LaidOut() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QStaticText laidOut_;
    mutable QString laidOutText_;
    mutable QFont laidOutFont_;
};

// The status line; a screen reader meets it as a status bar, and is told of each new status.
// A status too long for the line even in its smallest type scrolls, with a scroll bar at its
// right and the mouse wheel, from its first line.
class StatusLine final : public WrappedLabel {
    Q_OBJECT

public:
    StatusLine(const QString& text, QWidget* parent);
    // A new status; fitted to the line (FitTextToControl) when it is next drawn, so that a
    // change of the status between two paints costs no layout of its own.
    void SetStatus(const QString& status);
    // The scroll bar, shown only while the status is taller than the line.
    QScrollBar* ScrollBar() const { return scrollBar_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Fits the text to the whole line, and where it still overflows, narrows it for the
    // scroll bar and lets the bar reach its last line.
    void Fit();

    QScrollBar* scrollBar_ = nullptr;
    QString scrolledText_; // the status the scroll bar's place belongs to
    bool fitPending_ = false;
};

// A push button that shows a mode, or a choice as it stands: down while it is on. A click
// asks for a change and leaves the button as it was; what then holds is set from outside.
// A screen reader has it as a push button, pressed while it is on (Qt's own interface makes
// a button that can be checked a check box).
class ModeButton final : public QPushButton {
    Q_OBJECT

public:
    ModeButton(const QString& text, QWidget* parent);

protected:
    void nextCheckState() override {}
    void checkStateSet() override;
    // Held down, it is drawn in the palette's highlight: a style's own sunken look can be
    // hard to tell from a raised one in a dark palette.
    void paintEvent(QPaintEvent* event) override;
};

// The time played: its digits as large as the control lets them be, in the window's text
// colour; a screen reader reads it in words when it looks, and is not told of every second.
class ClockView final : public QWidget {
    Q_OBJECT

public:
    explicit ClockView(QWidget* parent);
    // shown: "4:12"; spoken: "Time played 4 minutes 12 seconds".
    void SetTime(const QString& shown, const QString& spoken);
    const QString& Shown() const { return shown_; }
    const QString& Spoken() const { return spoken_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString shown_;
    QString spoken_;
};

// One of the program's own images, read with the PNG reader alone: letting Qt guess the
// format would load every image plugin installed.
QPixmap ProgramImage(const QString& path);
// The banner for drawing at this scale: the doubled image, marked as such, above 1.1; the
// dark one for dark windows.
QPixmap BannerImage(qreal devicePixelRatio, bool dark = false);
// The program's icon: its 16 and 32 pixel images, and 64 pixels for doubled screens.
QIcon ProgramIcon();

// Wraps the application's style so that the menu bar's overflow button draws its chevron
// itself: the style's own icon is a set of image files whose format Qt guesses by loading
// every image plugin installed. Call once, before the first window.
void InstallProgramStyle();
