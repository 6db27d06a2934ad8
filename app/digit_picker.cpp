// digit_picker.cpp: the picker's buttons, where it lies, and the keys and clicks that close it.
#include "digit_picker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "cell_looks.h"
#include "controls.h"

namespace {

// Where each button stands: digit d in row (d - 1) / 3, column (d - 1) % 3; Erase (index 0)
// and Pencil Mode (index 10) each fill a row below them.
constexpr int kPencil = 10;
constexpr int kEraseRow = 3;
constexpr int kPencilRow = 4;

int PickerRowOf(int index)
{
    return index == 0 ? kEraseRow : index == kPencil ? kPencilRow : (index - 1) / 3;
}

} // namespace

DigitPicker::DigitPicker(QWidget* window) : QWidget(window)
{
    // Made in the order a screen reader meets them: 1 to 9, Erase, Pencil Mode.
    for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        const QString text =
            digit == 0 ? QCoreApplication::translate("Window", "Erase") : QString::number(digit);
        // Erase is no choice that stands.
        QPushButton* button = digit == 0 ? new QPushButton(text, this) : new ModeButton(text, this);
        button->setAccessibleName(text);
        button->setAutoDefault(false);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, digit] { Choose(digit); });
        buttons_[static_cast<std::size_t>(digit)] = button;
    }
    pencil_ = new ModeButton(QCoreApplication::translate("Window", "Pencil Mode"), this);
    pencil_->setAccessibleName(pencil_->text());
    pencil_->setAutoDefault(false);
    pencil_->installEventFilter(this);
    connect(pencil_, &QPushButton::clicked, this, &DigitPicker::pencilModeClicked);
    // The keyboard going anywhere else closes it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (IsOpen() && !Contains(now))
            Close();
    });
    hide();
}

void DigitPicker::Open(int cell, QWidget* cellWidget, int digit)
{
    if (cellWidget_ != nullptr && cellWidget_ != cellWidget)
        cellWidget_->removeEventFilter(this);
    cell_ = cell;
    cellWidget_ = cellWidget;
    // It follows the cell as the window grows, and goes when the cell does.
    cellWidget_->installEventFilter(this);
    setAccessibleName(QCoreApplication::translate("Window", "Digits for row %1, column %2")
                          .arg(cell / 9 + 1)
                          .arg(cell % 9 + 1));
    Place();
    show();
    raise();
    // A click anywhere else closes it.
    qApp->installEventFilter(this);
    Button(digit >= 1 && digit <= 9 ? digit : 1)->setFocus(Qt::PopupFocusReason);
}

void DigitPicker::ShowCell(bool pencilMode, DigitSet marks, int digit)
{
    pencilMode_ = pencilMode;
    pencil_->setChecked(pencilMode);
    for (int shown = 1; shown <= 9; ++shown)
        Button(shown)->setChecked(pencilMode ? (marks & DigitSetOf(shown)) != 0 : shown == digit);
}

void DigitPicker::Close()
{
    if (!IsOpen())
        return;
    qApp->removeEventFilter(this);
    // Hiding the button with the keyboard would send the keyboard on to the next control.
    if (Contains(window()->focusWidget()))
        cellWidget_->setFocus(Qt::PopupFocusReason);
    hide();
    emit closed();
}

void DigitPicker::Choose(int digit)
{
    // In Pencil Mode a digit notes a mark and more may follow; a digit or Erase is the end.
    const bool stays = pencilMode_ && digit != 0;
    emit digitChosen(cell_, digit);
    if (!stays)
        Close();
}

void DigitPicker::Place()
{
    QWidget* window = parentWidget();
    const QRect cell(cellWidget_->mapTo(window, QPoint(0, 0)), cellWidget_->size());
    setFont(cellWidget_->font());
    const QFontMetrics metrics(font());
    const int gap = std::max(2, cell.height() / 12);
    const int margin = gap * 2;
    // As large as the cell, and wide enough for "Pencil Mode" across three of them.
    const int wide = std::max(
        cell.width(), (metrics.horizontalAdvance(pencil_->text()) + metrics.averageCharWidth() * 3) / 3);
    const int high = cell.height();
    const QSize size(3 * wide + 2 * gap + 2 * margin, 5 * high + 4 * gap + 2 * margin);
    // To the right of the cell, or where there is no room, to its left; inside the window.
    int x = cell.right() + 1 + margin;
    if (x + size.width() > window->width())
        x = cell.left() - margin - size.width();
    x = std::clamp(x, 0, std::max(0, window->width() - size.width()));
    const int y =
        std::clamp(cell.center().y() - size.height() / 2, 0, std::max(0, window->height() - size.height()));
    setGeometry(QRect(QPoint(x, y), size));
    for (int digit = 1; digit <= 9; ++digit)
        Button(digit)->setGeometry(margin + (digit - 1) % 3 * (wide + gap),
                                   margin + (digit - 1) / 3 * (high + gap), wide, high);
    const int across = 3 * wide + 2 * gap;
    Button(0)->setGeometry(margin, margin + kEraseRow * (high + gap), across, high);
    pencil_->setGeometry(margin, margin + kPencilRow * (high + gap), across, high);
}

void DigitPicker::paintEvent(QPaintEvent*)
{
    // Opaque over the cells it lies on, in a frame that stands out as the cells' frames do.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(FrameColour(palette()));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool DigitPicker::Contains(const QObject* object) const
{
    for (; object != nullptr; object = object->parent())
        if (object == this)
            return true;
    return false;
}

void DigitPicker::MoveFocus(int rows, int columns)
{
    int index = kPencil;
    for (int digit = 0; digit <= 9; ++digit)
        if (Button(digit)->hasFocus())
            index = digit;
    const int row = std::clamp(PickerRowOf(index) + rows, 0, kPencilRow);
    if (row == kEraseRow || row == kPencilRow) {
        (row == kEraseRow ? Button(0) : pencil_)->setFocus(Qt::TabFocusReason);
        return;
    }
    // From the rows below the digits, up goes to the middle column.
    const int column = index == 0 || index == kPencil ? 1 : std::clamp((index - 1) % 3 + columns, 0, 2);
    Button(row * 3 + column + 1)->setFocus(Qt::TabFocusReason);
}

bool DigitPicker::focusNextPrevChild(bool next)
{
    // Tab goes round the picker's own buttons: 1 to 9, Erase, Pencil Mode.
    std::array<QWidget*, 11> order{};
    for (int digit = 1; digit <= 9; ++digit)
        order[static_cast<std::size_t>(digit - 1)] = Button(digit);
    order[9] = Button(0);
    order[10] = pencil_;
    const auto at = std::find(order.begin(), order.end(), focusWidget());
    const std::size_t index = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
    order[(index + (next ? 1 : order.size() - 1)) % order.size()]->setFocus(next ? Qt::TabFocusReason
                                                                                 : Qt::BacktabFocusReason);
    return true;
}

bool DigitPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && IsOpen() &&
        !Contains(watched)) {
        // A click elsewhere closes it and goes on to what was clicked.
        Close();
        return false;
    }
    if (watched == cellWidget_) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
            event->type() == QEvent::FontChange)
            Place();
        else if (event->type() == QEvent::Hide)
            Close();
        return false;
    }
    if (event->type() != QEvent::KeyPress || !Contains(watched))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
        Close();
        return true;
    case Qt::Key_0:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        Choose(0);
        return true;
    case Qt::Key_Up:
        MoveFocus(-1, 0);
        return true;
    case Qt::Key_Down:
        MoveFocus(1, 0);
        return true;
    case Qt::Key_Left:
        MoveFocus(0, -1);
        return true;
    case Qt::Key_Right:
        MoveFocus(0, 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(watched))
            button->click();
        return true;
    default:
        break;
    }
    if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) {
        Choose(key->key() - Qt::Key_0);
        return true;
    }
    return false;
}
