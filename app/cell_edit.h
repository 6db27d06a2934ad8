// cell_edit.h: one cell of the grid: shows the digit the game holds and hands what the player
// types, pastes or drops to the window instead of editing its own text.
#pragma once

#include <QLineEdit>

#include "cell_looks.h"
#include "explain.h"
#include "game.h"

class QPainter;

// How a cell stands in the grid around the focus: one of the focused cell's row, column or
// box, or showing the focused cell's digit.
enum class CellTint { None, Peer, SameDigit };

// Everything a cell draws besides its digit.
struct CellView {
    Origin origin = Origin::Empty;
    bool clashing = false;
    DigitSet marks = 0;
    CellTint tint = CellTint::None;
    int standOutMark = 0;   // the focused cell's digit, whose mark stands out; 0 for none
    bool explained = false; // one of the cells that show the step Explain Next Step tells
    // What an explained cell is to the step, told by its frame and marks as well as colour:
    // the pivot's frame is thick, a fin has a corner flag, the second almost locked set a
    // double frame and the third a thick one, a colouring's second colour squares its digit
    // where the first rings it; a cell that only loses candidates is lilac.
    HighlightRole role = HighlightRole::Pattern;
    int group = 0;
    DigitSet key = 0;        // marks that matter to the step, ringed
    DigitSet struck = 0;     // marks the step strikes, crossed out
    bool chain = false;      // on a chain or strong link: its rings in the chain's colour
    bool pencilMode = false; // Pencil Mode is on: the focus frame is dashed
    bool picking = false;    // the digit picker is open for it: it keeps its focus frame
    bool operator==(const CellView&) const = default;
};

class CellEdit final : public QLineEdit {
    Q_OBJECT

public:
    CellEdit(int cell, QWidget* parent);

    // Shows text as the game's state; this never counts as the player's input.
    void Show(const QString& text);
    // What the cell draws: the digit's look, its marks and its tint.
    void SetView(const CellView& view);
    const CellView& View() const { return view_; }
    // The font and colours the cell paints its digit with now.
    CellPaint Paint() const;
    // The pixel size of the pencil marks' digits at the cell's size now.
    int MarkPixelSize() const;
    // Where the pencil mark of digit stands now, in the cell's coordinates: three rows of
    // three inside the frame, 1 at the top left and 9 at the bottom right.
    QRectF MarkPlace(int digit) const;
    // The radius of the ring around a mark that matters.
    double MarkRingRadius() const;

signals:
    // The player asks for digit in the cell; 0 empties it.
    void digitEntered(int cell, int digit);
    // An arrow key: move by rows and columns.
    void moveRequested(int cell, int rows, int columns);
    // Paste into the cell (the window decides what the clipboard holds: a whole puzzle, or
    // a digit for the cell). Copy with no text selected is left to the window's Copy Puzzle.
    void pasteRequested(int cell);
    // Ctrl or Shift with a digit key: toggle that pencil mark.
    void markToggled(int cell, int digit);
    // The cell took or lost the keyboard focus.
    void focusChanged(int cell, bool focused);
    // A right click, a click on the cell that already has the keyboard, or the menu key
    // (Shift+F10 too): the player asks for the digit picker.
    void pickerRequested(int cell);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // An explained cell's role beyond its frame: a fin's corner flag, the second almost locked
    // set's inner line.
    void DrawRoleShape(QPainter& painter, int edge, const QColor& colour, const QColor& base) const;
    // The thickness of the frame: thin, or strong for the focus and an explained cell, and
    // twice that for the pivot and the third almost locked set.
    int FrameEdge(bool strong) const;
    // The ring (or square) behind a mark that matters, and the stroke across one struck.
    void DrawRing(QPainter& painter, QPointF centre, const QColor& ring, const QColor& fill) const;
    void DrawCross(QPainter& painter, QPointF centre) const;
    // Text that reached the cell some other way (input method, a screen reader's editing):
    // its first digit is what the player asked for.
    void TakeOtherInput(const QString& text);

    int cell_;
    QString shown_;
    CellView view_;
    bool clickTookFocus_ = false; // the keyboard came with the click being handled
};

// The digit 1 to 9 of the key pressed, whatever character it types with Shift or another
// modifier held ("!" for Shift+1 on most layouts), or 0 when it is no digit key.
int DigitOfPressedKey(const QKeyEvent& event);
// The digit 0 to 9 the key types as it is pressed, or -1 when it types none.
int TypedDigit(const QKeyEvent& event);

// The digit a text asks for: its first character that is a digit, 0 when that is '0' or the
// text holds no character but blanks; -1 when it holds no digit at all.
int DigitFromText(const QString& text);
