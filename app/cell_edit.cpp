// cell_edit.cpp: the keys a cell takes, and the ones it leaves to the window's shortcuts.
#include "cell_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStaticText>
#include <QStyleHints>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Digit keys by the key itself, so the keypad and the number row give the same digit.
int DigitOfKey(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    return -1;
}

bool IsEmptyingKey(int key)
{
    return key == Qt::Key_0 || key == Qt::Key_Space || key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

// Ctrl with a digit key, or Shift with one where Shift does not type the digit itself: a
// pencil mark.
bool IsMarkKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::ControlModifier && modifiers != Qt::ShiftModifier)
        return false;
    if (modifiers == Qt::ShiftModifier && TypedDigit(event) >= 0)
        return false;
    return DigitOfPressedKey(event) >= 1;
}

QColor TintBase(const QPalette& palette, CellTint tint)
{
    switch (tint) {
    case CellTint::Peer:
        return PeerBase(palette);
    case CellTint::SameDigit:
        return SameDigitBase(palette);
    case CellTint::None:
        break;
    }
    return palette.color(QPalette::Base);
}

// The digits 1 to 9 laid out once per font: a grid repaints hundreds of small digits, and
// shaping each again costs more than drawing it.
class DigitTexts {
public:
    // Draws digit centred on centre in font.
    static void Draw(QPainter& painter, const QFont& font, int digit, QPointF centre)
    {
        const QStaticText& text = For(font).texts_[digit];
        const QSizeF size = text.size();
        painter.setFont(font);
        painter.drawStaticText(centre - QPointF(size.width() / 2, size.height() / 2), text);
    }

private:
    static const DigitTexts& For(const QFont& font)
    {
        // A few fonts are in use at a time: the cells' three looks and the marks' two, at
        // one or two sizes while the window is resized.
        static std::vector<std::pair<QString, DigitTexts>> cache;
        const QString key = font.key();
        for (const auto& [cached, texts] : cache)
            if (cached == key)
                return texts;
        if (cache.size() >= 24)
            cache.erase(cache.begin());
        DigitTexts texts;
        for (int digit = 1; digit <= 9; ++digit) {
            texts.texts_[digit].setText(QString(QChar(u'0' + digit)));
            texts.texts_[digit].setTextFormat(Qt::PlainText);
            texts.texts_[digit].prepare(QTransform(), font);
        }
        cache.emplace_back(key, texts);
        return cache.back().second;
    }

    std::array<QStaticText, 10> texts_;
};

// The focus frame of Pencil Mode: dashes of the frame's colour and thickness along each side,
// a dash in every corner, so the cell with the keyboard shows the mode where the player looks.
void DrawDashedFrame(QPainter& painter, const QRect& place, int edge, const QColor& colour)
{
    const int dash = std::max(3, place.height() / 5);
    const int gap = std::max(2, place.height() / 8);
    const auto side = [&](int length, const auto& fill) {
        // Evenly spaced, the first at the start and the last at the end.
        const int count = std::max(2, (length + gap) / (dash + gap));
        for (int i = 0; i < count; ++i)
            fill((length - dash) * i / (count - 1));
    };
    side(place.width(), [&](int at) {
        painter.fillRect(QRect(place.left() + at, place.top(), dash, edge), colour);
        painter.fillRect(QRect(place.left() + at, place.bottom() - edge + 1, dash, edge), colour);
    });
    side(place.height(), [&](int at) {
        painter.fillRect(QRect(place.left(), place.top() + at, edge, dash), colour);
        painter.fillRect(QRect(place.right() - edge + 1, place.top() + at, edge, dash), colour);
    });
}

// A cell as a screen reader has it: a one-character text, editable, or for a clue read-only
// and not editable. Qt's interface for line edits calls every one of them editable.
class CellAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit CellAccessible(CellEdit* cell) : QAccessibleWidget(cell, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !Cell()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Cell()->isReadOnly();
        state.editable = !Cell()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Cell()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        // What a screen reader writes reaches the game as typing does.
        if (kind == QAccessible::Value && !Cell()->isReadOnly())
            Cell()->setText(text);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Cell()->hasSelectedText()) {
            *startOffset = Cell()->selectionStart();
            *endOffset = Cell()->selectionEnd();
        }
    }
    int selectionCount() const override { return Cell()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Cell()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        Cell()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Cell()->cursorPosition(); }
    void setCursorPosition(int position) override { Cell()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return Cell()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Cell()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The digit is drawn in the middle of the cell.
        if (offset != 0 || Cell()->text().isEmpty())
            return {};
        const QFontMetrics metrics(Cell()->font());
        QRect glyph(0, 0, metrics.horizontalAdvance(Cell()->text()), metrics.height());
        glyph.moveCenter(Cell()->rect().center());
        return QRect(Cell()->mapToGlobal(glyph.topLeft()), glyph.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return !Cell()->text().isEmpty() && Cell()->rect().contains(Cell()->mapFromGlobal(point)) ? 0 : -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface: the new text goes to the game as typing does.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (Cell()->isReadOnly())
            return;
        QString changed = Cell()->text();
        changed.replace(startOffset, endOffset - startOffset, text);
        Cell()->setText(changed);
    }

private:
    CellEdit* Cell() const { return static_cast<CellEdit*>(widget()); }
};

QAccessibleInterface* CellAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CellEdit"))
        if (auto* cell = qobject_cast<CellEdit*>(object))
            return new CellAccessible(cell);
    return nullptr;
}

} // namespace

int DigitOfPressedKey(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    // With Shift the key gives its other character. On X11, and on Wayland, which passes the
    // same codes, the keys of the number row are codes 10 to 18 on every layout.
    static const bool x11Codes = QGuiApplication::platformName() == QLatin1String("xcb") ||
                                 QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const quint32 code = event.nativeScanCode();
    if (x11Codes && code >= 10 && code <= 18)
        return static_cast<int>(code) - 9;
    // Elsewhere, the characters Shift gives on the most common layouts.
    static const char* const shifted[] = {"!@#$%^&*(", "!\"\xA7$%&/()"};
    const QString text = event.text();
    if (text.size() == 1)
        for (const char* row : shifted)
            for (int digit = 1; digit <= 9; ++digit)
                if (text[0] == QChar::fromLatin1(row[digit - 1]))
                    return digit;
    return 0;
}

int TypedDigit(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'))
        return text[0].unicode() - u'0';
    return -1;
}

int DigitFromText(const QString& text)
{
    for (const QChar ch : text)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            return ch.unicode() - u'0';
    return text.trimmed().isEmpty() ? 0 : -1;
}

CellEdit::CellEdit(int cell, QWidget* parent) : QLineEdit(parent), cell_(cell)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(CellAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setAlignment(Qt::AlignCenter);
    setAccessibleName(
        QCoreApplication::translate("Window", "Row %1, column %2").arg(cell / 9 + 1).arg(cell % 9 + 1));
    setProperty("cell", cell);
    // Edits arrive as digits through the window; a menu of cut and paste or a drop would
    // bypass the game. A right click asks for the digit picker instead.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != shown_)
            TakeOtherInput(text);
    });
}

void CellEdit::Show(const QString& text)
{
    shown_ = text;
    if (this->text() != text)
        setText(text);
    if (hasFocus())
        selectAll();
}

void CellEdit::SetView(const CellView& view)
{
    if (view == view_)
        return;
    view_ = view;
    update();
}

QRectF CellEdit::MarkPlace(int digit) const
{
    // Inside the strongest frame the cell may draw, so that a mark's ring never meets it.
    const int margin = std::max(2, FrameEdge(true));
    const QRectF inside = QRectF(rect().adjusted(margin, margin, -margin, -margin));
    const int row = (digit - 1) / 3;
    const int column = (digit - 1) % 3;
    return QRectF(inside.left() + inside.width() * column / 3.0, inside.top() + inside.height() * row / 3.0,
                  inside.width() / 3.0, inside.height() / 3.0);
}

double CellEdit::MarkRingRadius() const
{
    const QRectF place = MarkPlace(1);
    return std::min(place.width(), place.height()) * 0.5;
}

int CellEdit::FrameEdge(bool strong) const
{
    if (!strong)
        return std::max(1, height() / 40);
    const int edge = std::max(2, height() / 14);
    const bool thick = view_.explained && (view_.role == HighlightRole::Pivot ||
                                           (view_.role == HighlightRole::Set && view_.group == 2));
    return thick ? 2 * edge : edge;
}

CellPaint CellEdit::Paint() const
{
    const QColor base = !view_.explained                     ? TintBase(palette(), view_.tint)
                        : view_.role == HighlightRole::Loses ? LosesBase(palette())
                                                             : ExplainedBase(palette());
    return LookPaint(font(), palette(), view_.origin, view_.clashing, base);
}

int CellEdit::MarkPixelSize() const
{
    // Three rows of marks fill the cell's inside: a digit stands about 0.85 of its font's
    // pixel size high, so this size makes each row's digits as high as the row.
    return std::max(6, static_cast<int>((height() - 4) / 3.0 / 0.85));
}

void CellEdit::paintEvent(QPaintEvent*)
{
    // The cell draws itself: a frame that shows the focus, and its digit in the look of its
    // origin. Looks change with every move of the game, and setting fonts and palettes on
    // widgets costs far more than drawing them.
    const CellPaint paint = Paint();
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A plain square frame: a style's rounded, shaded edit frame costs more than everything
    // else in the cell at large sizes. The focus shows as a thicker frame in the highlight
    // colour, apart from any tint or clash colour inside.
    painter.fillRect(rect(), paint.base);
    // Cells that show an explained step get a strong frame of their own colour too. The
    // focus frame stands out from the cell and all around it by 3 to 1, and is dashed in
    // Pencil Mode. The cell the digit picker is open for keeps it.
    const bool focused = hasFocus() || view_.picking;
    const bool strong = focused || view_.explained;
    const QColor roleColour = view_.role == HighlightRole::Loses ? LosesFrame(palette())
                              : view_.chain                      ? ChainColour(palette())
                                                                 : ExplainedFrame(palette());
    const QColor border = focused           ? FocusFrameColour(palette())
                          : view_.explained ? roleColour
                                            : FrameColour(palette());
    const int edge = FrameEdge(strong);
    if (focused && view_.pencilMode) {
        painter.fillRect(rect(), paint.base);
        DrawDashedFrame(painter, rect(), edge, border);
    } else {
        painter.fillRect(rect(), border);
        painter.fillRect(rect().adjusted(edge, edge, -edge, -edge), paint.base);
    }
    if (view_.explained)
        DrawRoleShape(painter, edge, roleColour, paint.base);
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    if (!text().isEmpty()) {
        painter.setPen(paint.text);
        DigitTexts::Draw(painter, paint.font, text().at(0).unicode() - u'0', QRectF(inside).center());
        if (view_.clashing) {
            // A clash shows by more than its colour: the digit is underlined.
            const QFontMetrics metrics(paint.font);
            const int width = metrics.horizontalAdvance(text());
            const int thickness = std::max(1, metrics.height() / 12);
            const int below = inside.center().y() + metrics.ascent() / 2 + thickness + 1;
            painter.fillRect(QRect(inside.center().x() - width / 2,
                                   std::min(below, inside.bottom() - thickness), width, thickness),
                             paint.text);
        }
        return;
    }
    if (view_.marks == 0)
        return;
    // Pencil marks in a 3x3 layout, 1 at the top left and 9 at the bottom right.
    QFont small = font();
    small.setPixelSize(MarkPixelSize());
    small.setBold(false);
    small.setItalic(false);
    QFont standing = small;
    standing.setBold(true);
    const QColor ink = MarkColour(palette(), paint.base);
    const QColor standOut = StandOutMarkColour(palette(), paint.base);
    const QColor ring = view_.chain ? ChainColour(palette()) : roleColour;
    const QColor ringFill = RingFill(ring, paint.base);
    for (int digit = 1; digit <= 9; ++digit) {
        if (!(view_.marks & DigitSetOf(digit)))
            continue;
        const QRectF place = MarkPlace(digit);
        const bool stands = digit == view_.standOutMark;
        const bool matters = view_.explained && (view_.key & DigitSetOf(digit));
        if (matters)
            DrawRing(painter, place.center(), ring, ringFill);
        const bool struck = view_.explained && (view_.struck & DigitSetOf(digit));
        painter.setPen(struck    ? LosesFrame(palette())
                       : matters ? MarkColour(palette(), ringFill)
                       : stands  ? standOut
                                 : ink);
        DigitTexts::Draw(painter, stands || matters || struck ? standing : small, digit, place.center());
        if (struck)
            DrawCross(painter, place.center());
    }
}

void CellEdit::DrawRoleShape(QPainter& painter, int edge, const QColor& colour, const QColor& base) const
{
    if (view_.role == HighlightRole::Fin) {
        // A flag in the top right corner, inside the frame.
        const double leg = std::max(4.0, height() / 5.0);
        const QPointF corner(width() - edge, edge);
        const QPointF flag[] = {corner, corner - QPointF(leg, 0), corner + QPointF(0, leg)};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(flag, 3);
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else if (view_.role == HighlightRole::Set && view_.group == 1) {
        // The second set: a second line inside the frame, a gap apart.
        const int line = std::max(1, edge / 2);
        const QRect inner = rect().adjusted(edge + line, edge + line, -(edge + line), -(edge + line));
        painter.fillRect(inner, colour);
        painter.fillRect(inner.adjusted(line, line, -line, -line), base);
    }
}

void CellEdit::DrawRing(QPainter& painter, QPointF centre, const QColor& ring, const QColor& fill) const
{
    const double radius = MarkRingRadius();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ring, std::max(1.5, height() / 24.0)));
    painter.setBrush(fill);
    // A colouring's second colour is squared; the first, and every other candidate that
    // matters, ringed.
    if (view_.role == HighlightRole::Colour && view_.group == 1)
        painter.drawRect(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
    else
        painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void CellEdit::DrawCross(QPainter& painter, QPointF centre) const
{
    // One stroke from corner to corner across the digit, which still reads beneath it.
    const double arm = MarkRingRadius();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(LosesFrame(palette()), std::max(1.5, height() / 20.0), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

namespace {

// A cell draws no text cursor, so while one has the focus the cursor need not blink: its
// timer would wake the program twice a second for nothing. Other fields blink as the
// desktop says once the focus leaves the grid.
int desktopFlashTime = -1;

void StopBlinking()
{
    QStyleHints* hints = QGuiApplication::styleHints();
    if (desktopFlashTime < 0)
        desktopFlashTime = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
}

void BlinkAsTheDesktopSays()
{
    if (desktopFlashTime >= 0)
        QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashTime);
    desktopFlashTime = -1;
}

} // namespace

void CellEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    StopBlinking();
    // A click gives the keyboard just before the press itself arrives; by the time the
    // event loop runs again, the press has been handled.
    if (event->reason() == Qt::MouseFocusReason) {
        clickTookFocus_ = true;
        QTimer::singleShot(0, this, [this] { clickTookFocus_ = false; });
    }
    emit focusChanged(cell_, true);
}

void CellEdit::mousePressEvent(QMouseEvent* event)
{
    // A right click, or a click on the cell that already had the keyboard, opens the digit
    // picker; the cell takes the keyboard, as the picker acts on it.
    const bool hadFocus = hasFocus() && !clickTookFocus_;
    clickTookFocus_ = false;
    if (event->button() == Qt::RightButton || (event->button() == Qt::LeftButton && hadFocus)) {
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        clickTookFocus_ = false;
        event->accept();
        emit pickerRequested(cell_);
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void CellEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    BlinkAsTheDesktopSays();
    emit focusChanged(cell_, false);
}

void CellEdit::TakeOtherInput(const QString& text)
{
    // The digit already shown stays in the text beside a new one; the new one counts.
    QString rest = text;
    const qsizetype at = shown_.isEmpty() ? -1 : rest.indexOf(shown_);
    if (at >= 0 && rest.size() > shown_.size())
        rest.remove(at, shown_.size());
    const int digit = DigitFromText(rest);
    setText(shown_);
    if (digit >= 0)
        emit digitEntered(cell_, digit);
}

bool CellEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange) {
        // A cell that becomes a clue stops being editable, and one that stops being a clue
        // becomes editable; the line edit itself tells of read-only alone.
        QAccessible::State changed;
        changed.editable = true;
        QAccessibleStateChangeEvent stateChange(this, changed);
        QAccessible::updateAccessibility(&stateChange);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Take only the keys a cell uses; every other shortcut (Undo, Redo and the menus')
        // reaches the window even while a cell has the focus.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool mark = IsMarkKey(*key) || ((key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier &&
                                              TypedDigit(*key) >= 1);
        // Copy is left to the window, which copies the puzzle: a cell never shows a selection,
        // so what Ctrl+C copies must not depend on one.
        if (mark || (plain && (DigitOfKey(key->key()) >= 0 || IsEmptyingKey(key->key()))) ||
            key->matches(QKeySequence::Paste) || key->matches(QKeySequence::SelectAll))
            event->accept();
        else
            event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void CellEdit::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (event->matches(QKeySequence::Paste)) {
        emit pasteRequested(cell_);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (IsMarkKey(*event)) {
        emit markToggled(cell_, DigitOfPressedKey(*event));
        return;
    }
    // The keys that open a context menu open the digit picker.
    if ((key == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        emit pickerRequested(cell_);
        return;
    }
    // Where Shift types the digits (the number row of French keyboards), Shift with a digit
    // is that digit.
    if (modifiers == Qt::ShiftModifier && TypedDigit(*event) >= 1) {
        emit digitEntered(cell_, TypedDigit(*event));
        return;
    }
    if (modifiers == Qt::NoModifier) {
        const int digit = DigitOfKey(key);
        if (digit >= 1) {
            emit digitEntered(cell_, digit);
            return;
        }
        if (IsEmptyingKey(key)) {
            emit digitEntered(cell_, 0);
            return;
        }
        switch (key) {
        case Qt::Key_Up:
            emit moveRequested(cell_, -1, 0);
            return;
        case Qt::Key_Down:
            emit moveRequested(cell_, 1, 0);
            return;
        case Qt::Key_Left:
            emit moveRequested(cell_, 0, -1);
            return;
        case Qt::Key_Right:
            emit moveRequested(cell_, 0, 1);
            return;
        default:
            break;
        }
    }
    // Any other character is no digit: it is used up and changes nothing. Keys that type
    // nothing (Enter, Escape, function keys) go on to the window.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->accept();
        return;
    }
    event->ignore();
}
