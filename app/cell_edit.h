// cell_edit.h: one cell of the grid: shows the digit the game holds and hands what the player
// types, pastes or drops to the window instead of editing its own text.
#pragma once

#include <QLineEdit>

#include "cell_looks.h"
#include "game.h"

// How a cell stands in the grid around the focus: one of the focused cell's row, column or
// box, or showing the focused cell's digit.
enum class CellTint { None, Peer, SameDigit };

// Everything a cell draws besides its digit.
struct CellView {
    Origin origin = Origin::Empty;
    bool clashing = false;
    DigitSet marks = 0;
    CellTint tint = CellTint::None;
    int standOutMark = 0;    // the focused cell's digit, whose mark stands out; 0 for none
    bool explained = false;  // one of the cells that show the step Explain Next Step tells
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
