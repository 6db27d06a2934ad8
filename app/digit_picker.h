// digit_picker.h: the digit picker, a small panel of buttons that opens beside a cell on a
// right click, so that a cell can be given a digit, emptied or given pencil marks with the
// mouse alone.
#pragma once

#include <QWidget>
#include <array>

#include "digit_set.h"

class QPushButton;

// Buttons 1 to 9 as on a phone's keypad, Erase and Pencil Mode, each as large as a cell,
// lying over the window beside the cell they are for. A digit, or Erase, closes it; in Pencil
// Mode a digit notes or takes away a mark and the picker stays, its buttons held down for the
// marks the cell has. The keys work in it too: the digits, Delete, the arrows, Tab and Esc.
// It closes when the keyboard or a click goes elsewhere, and then gives the keyboard back to
// the cell if it still had it.
class DigitPicker final : public QWidget {
    Q_OBJECT

public:
    explicit DigitPicker(QWidget* window);

    // Opens beside cellWidget, for the cell of that number, with the keyboard on the button
    // of the cell's digit, else on 1.
    void Open(int cell, QWidget* cellWidget, int digit);
    // What its buttons show: in Pencil Mode the cell's marks held down, else its digit.
    void ShowCell(bool pencilMode, DigitSet marks, int digit);
    void Close();
    bool IsOpen() const { return !isHidden(); }
    // The cell it is open for, or was last.
    int Cell() const { return cell_; }
    // The button that gives digit 1 to 9, or for 0 Erase.
    QPushButton* Button(int digit) const { return buttons_[static_cast<std::size_t>(digit)]; }
    QPushButton* PencilButton() const { return pencil_; }

signals:
    // The player chose digit (0: Erase) for the cell.
    void digitChosen(int cell, int digit);
    void pencilModeClicked();
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Choose(int digit);
    // Places it beside the cell, inside the window, its buttons as large as the cell.
    void Place();
    // The keyboard moves by rows and columns among the buttons.
    void MoveFocus(int rows, int columns);
    bool Contains(const QObject* object) const;

    std::array<QPushButton*, 10> buttons_{};
    QPushButton* pencil_ = nullptr;
    QWidget* cellWidget_ = nullptr;
    int cell_ = -1;
    bool pencilMode_ = false;
};
