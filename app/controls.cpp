// controls.cpp: widgets for each kind of template control.
#include "controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "cell_edit.h"
#include "settings.h"

namespace {

// Paints the banner image into its control, scaled smoothly to fit and centred, so it
// stays sharp and in proportion at any font size, window size and screen scale: the doubled
// image is taken wherever it is drawn larger than its own size, and the dark one on a dark
// window.
class BannerView final : public QWidget {
public:
    explicit BannerView(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The banner's own size, in the proportions of both images.
        const QSizeF size =
            QSizeF(BANNER_WIDTH, BANNER_HEIGHT).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
        const qreal pixels = devicePixelRatioF();
        const QSize device = (size * pixels).toSize();
        const bool dark = palette().color(QPalette::Window).lightnessF() < 0.5;
        // Scaled smoothly once for each size, not at every paint; only the scaled copy is
        // kept, since the doubled image alone, decoded, weighs a third of a megabyte.
        if (scaled_.size() != device || dark != dark_) {
            const QPixmap banner = BannerImage(device.width() / static_cast<qreal>(BANNER_WIDTH), dark);
            scaled_ = banner.isNull()
                          ? QPixmap()
                          : banner.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled_.setDevicePixelRatio(pixels);
            dark_ = dark;
        }
        if (scaled_.isNull())
            return;
        QPainter painter(this);
        const QPointF corner((width() - size.width()) / 2.0, (height() - size.height()) / 2.0);
        painter.drawPixmap(corner, scaled_);
    }

private:
    // The size of banner.png; banner@2x.png is twice as large.
    static constexpr int BANNER_WIDTH = 499;
    static constexpr int BANNER_HEIGHT = 43;

    QPixmap scaled_;
    bool dark_ = false;
};

// A frame drawn plainly: a one-pixel line in the palette's mid tone, through the middle of
// its title, so a template's frames and the controls inside them line up as they were laid
// out. A style's own frames, or style-sheet ones, cost more to draw than the whole grid.
class FrameBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        // The line runs 0.55 em below the top, titled or not: the template's frames of the
        // boxes touch, and this keeps a gap between their lines.
        const int em = metrics.horizontalAdvance(QLatin1Char('M'));
        const int line = em * 55 / 100;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(QRect(0, line, width() - 1, height() - line - 1));
        if (title().isEmpty())
            return;
        const QRect place(em * 6 / 10, line - metrics.height() / 2,
                          metrics.horizontalAdvance(title()) + em / 2, metrics.height());
        painter.fillRect(place, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(place, Qt::AlignCenter, title());
    }
};

// What covers the grid of a paused puzzle: the grid's frame, empty, with the pause sign and
// the words in it, larger than the window's text.
class CoverView final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        const QFontMetrics metrics(font());
        const int em = metrics.horizontalAdvance(QLatin1Char('M'));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(QRect(0, em * 55 / 100, width() - 1, height() - em * 55 / 100 - 1));
        // Two bars, the sign for a pause, a third of the way down.
        const int bar = std::max(3, height() / 36);
        const int tall = bar * 5;
        const QColor ink = palette().color(QPalette::WindowText);
        const int top = height() / 3 - tall;
        painter.fillRect(QRect(width() / 2 - bar * 3 / 2 - bar / 2, top, bar, tall), ink);
        painter.fillRect(QRect(width() / 2 + bar / 2 + bar / 2, top, bar, tall), ink);
        QFont larger = font();
        larger.setPointSizeF(font().pointSizeF() * 1.3);
        painter.setFont(larger);
        painter.setPen(ink);
        painter.drawText(rect().adjusted(em * 2, height() / 3 + em, -em * 2, -em),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
    }
};

int MulDiv(int value, int numerator, int denominator)
{
    // Rounded like the platform's own dialog-unit conversion.
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + denominator / 2) / denominator);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, Qt::Alignment alignment, bool wrap)
{
    auto* label = wrap ? new WrappedLabel(text, parent) : new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    return label;
}

// A control's text or name in the player's language: the status line and the cover say what
// the status line says, every other control is the template's own.
QString Translated(const char* context, const ControlTemplate& control, const char* text)
{
    if (text == nullptr || *text == '\0')
        return {};
    const bool status = control.kind == ControlKind::StatusText || control.kind == ControlKind::Cover;
    return QCoreApplication::translate(status ? "Status" : context, text);
}

QWidget* CreateControl(QWidget* parent, const char* context, const ControlTemplate& control)
{
    const QString text = Translated(context, control, control.text);
    const QString name = Translated(context, control, control.name);
    switch (control.kind) {
    case ControlKind::Cell:
        return new CellEdit(control.id - CTL_CELL_BASE, parent);
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::Toggle: {
        auto* button = control.kind == ControlKind::Toggle ? new ModeButton(text, parent)
                                                           : new QPushButton(text, parent);
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefaultButton);
        button->setAccessibleName(control.name != nullptr ? name : text);
        // A click leaves the keyboard where it was, in the grid; Tab still reaches the
        // window's buttons. A dialog's default button takes it, as dialogs do.
        if (control.kind != ControlKind::DefaultButton)
            button->setFocusPolicy(Qt::TabFocus);
        return button;
    }
    case ControlKind::StatusText: {
        auto* status = new StatusLine(text, parent);
        status->setTextFormat(Qt::PlainText);
        status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        status->setWordWrap(true);
        return status;
    }
    case ControlKind::AboutText:
        return MakeLabel(parent, text, Qt::AlignLeft | Qt::AlignTop, true);
    case ControlKind::Label: {
        QLabel* label = MakeLabel(parent, text, Qt::AlignCenter, false);
        if (control.name != nullptr)
            label->setAccessibleName(name);
        return label;
    }
    case ControlKind::Frame:
        return new FrameBox(text, parent);
    case ControlKind::Banner: {
        auto* banner = new BannerView(parent);
        banner->setAccessibleName(QString::fromUtf8(PROGRAM_TITLE));
        return banner;
    }
    case ControlKind::Clock: {
        auto* clock = new ClockView(parent);
        clock->SetTime(text, name);
        return clock;
    }
    case ControlKind::Cover: {
        // It takes the keyboard while it shows, so that any key can end what it covers.
        auto* cover = new CoverView(text, parent);
        cover->setTextFormat(Qt::PlainText);
        cover->setFocusPolicy(Qt::StrongFocus);
        cover->hide();
        return cover;
    }
    case ControlKind::Icon: {
        auto* icon = new QLabel(parent);
        icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        icon->setPixmap(ProgramIcon().pixmap(32, 32));
        return icon;
    }
    }
    return nullptr;
}

} // namespace

QFont DialogFont()
{
    QFont font(QStringLiteral("Tahoma"), 10);
    if (QFontInfo(font).family().compare(QStringLiteral("Tahoma"), Qt::CaseInsensitive) != 0) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPointSize(10);
    }
    return font;
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const
{
    return {MulDiv(x, baseX, 4), MulDiv(y, baseY, 8), MulDiv(width, baseX, 4), MulDiv(height, baseY, 8)};
}

DialogUnits MeasureDialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

std::vector<QWidget*> BuildControls(QWidget* parent, const DialogTemplate& dialog, const DialogUnits& units)
{
    std::vector<QWidget*> widgets;
    widgets.reserve(dialog.controls.size());
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = CreateControl(parent, dialog.context, control);
        widget->setGeometry(units.ToPixels(control));
        widgets.push_back(widget);
    }
    // Widgets created later are drawn over earlier ones and get the clicks where they
    // overlap. Frames go to the bottom, last to first, so they keep their own order.
    for (std::size_t i = widgets.size(); i-- > 0;)
        if (dialog.controls[i].kind == ControlKind::Frame)
            widgets[i]->lower();
    return widgets;
}

namespace {

// The accessible view of a TemplatePanel: its controls in template order, not stacking order.
class TemplatePanelAccessible final : public QAccessibleWidget {
public:
    explicit TemplatePanelAccessible(TemplatePanel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QWidget*> shown = Shown();
        if (index < 0 || index >= static_cast<int>(shown.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        const std::vector<QWidget*> shown = Shown();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == child->object())
                return static_cast<int>(i);
        return -1;
    }

    // The control a click at the screen point (x, y) would reach: the topmost by stacking,
    // so a frame never answers for the button drawn over it.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QWidget* panel = widget();
        QWidget* hit = panel->childAt(panel->mapFromGlobal(QPoint(x, y)));
        while (hit != nullptr && hit->parentWidget() != panel)
            hit = hit->parentWidget();
        if (hit == nullptr)
            return nullptr;
        const std::vector<QWidget*> shown = Shown();
        if (std::find(shown.begin(), shown.end(), hit) == shown.end())
            return nullptr;
        return QAccessible::queryAccessibleInterface(hit);
    }

private:
    std::vector<QWidget*> Shown() const
    {
        std::vector<QWidget*> shown;
        for (QWidget* control : static_cast<const TemplatePanel*>(widget())->Controls())
            if (!control->isHidden())
                shown.push_back(control);
        return shown;
    }
};

// The clock as a screen reader has it: a label whose name is the time played in words,
// read when asked. Nothing is announced as the seconds go by.
class ClockAccessible final : public QAccessibleWidget {
public:
    explicit ClockAccessible(ClockView* clock) : QAccessibleWidget(clock, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const ClockView*>(widget())->Spoken();
        return QAccessibleWidget::text(kind);
    }
};

// The status line as a screen reader has it: a status bar, whose text it reads and whose every
// new status it is told of as text replaced, which screen readers speak for a status bar.
class StatusLineAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusLineAccessible(QWidget* status) : QAccessibleWidget(status, QAccessible::StatusBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return Text();
        return QAccessibleWidget::text(kind);
    }

    // QAccessibleTextInterface: the whole status, read only, nothing selected.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return Text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QString Text() const { return static_cast<const QLabel*>(widget())->text(); }
};

// A mode button as a screen reader has it: a push button that can be checked, checked and
// pressed while its mode is on, which Press and Toggle ask to change.
class ModeButtonAccessible final : public QAccessibleWidget {
public:
    explicit ModeButtonAccessible(ModeButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Button()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = Button()->isCheckable();
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown() || Button()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction())
            Button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ModeButton* Button() const { return static_cast<ModeButton*>(widget()); }
};

QAccessibleInterface* ProgramAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ModeButton"))
        if (auto* button = qobject_cast<ModeButton*>(object))
            return new ModeButtonAccessible(button);
    if (className == QLatin1String("StatusLine"))
        if (auto* status = qobject_cast<StatusLine*>(object))
            return new StatusLineAccessible(status);
    if (className == QLatin1String("TemplatePanel"))
        if (auto* panel = qobject_cast<TemplatePanel*>(object))
            return new TemplatePanelAccessible(panel);
    if (className == QLatin1String("ClockView"))
        if (auto* clock = qobject_cast<ClockView*>(object))
            return new ClockAccessible(clock);
    return nullptr;
}

void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(ProgramAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

const QStaticText& WrappedLabel::LaidOut() const
{
    const QRect inside = contentsRect();
    if (laidOutText_ != text() || laidOut_.textWidth() != inside.width() || laidOutFont_ != font()) {
        // QStaticText runs plain lines together; a line separator keeps each break.
        QString lines = text();
        lines.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
        laidOut_.setText(lines);
        laidOut_.setTextFormat(Qt::PlainText);
        laidOut_.setTextWidth(inside.width());
        laidOut_.prepare(QTransform(), font());
        laidOutFont_ = font();
        laidOutText_ = text();
    }
    return laidOut_;
}

void WrappedLabel::paintEvent(QPaintEvent*)
{
    const QStaticText& laidOut = LaidOut();
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(contentsRect().topLeft(), laidOut);
}

bool TextFitsControl(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize text = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
        return text.width() <= inside.width() - 2 && text.height() <= inside.height() + 2;
    }
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label == nullptr || !label->wordWrap() || label->text().isEmpty())
        return true;
    const QRect inside = label->contentsRect();
    QSizeF size;
    if (const auto* wrapped = dynamic_cast<const WrappedLabel*>(label)) {
        // The layout its next paint draws.
        size = wrapped->LaidOut().size();
    } else {
        QString lines = label->text();
        lines.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
        QStaticText laidOut(lines);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setTextWidth(inside.width());
        laidOut.prepare(QTransform(), label->font());
        size = laidOut.size();
    }
    // A word longer than the width overflows it.
    return size.height() <= inside.height() && size.width() <= inside.width() + 0.5;
}

void FitTextToControl(QWidget* control)
{
    if (control->parentWidget() == nullptr ||
        (qobject_cast<QPushButton*>(control) == nullptr && qobject_cast<QLabel*>(control) == nullptr))
        return;
    const QFont inherited = control->parentWidget()->font();
    if (control->font() != inherited || control->testAttribute(Qt::WA_SetFont))
        control->setFont(QFont());
    if (TextFitsControl(control))
        return;
    QFont smaller = inherited;
    for (int percent = 95; percent >= 60; percent -= 5) {
        smaller.setPointSizeF(inherited.pointSizeF() * percent / 100);
        control->setFont(smaller);
        if (TextFitsControl(control))
            return;
    }
}

StatusLine::StatusLine(const QString& text, QWidget* parent)
    : WrappedLabel(text, parent), scrollBar_(new QScrollBar(Qt::Vertical, this))
{
    scrollBar_->hide();
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    connect(scrollBar_, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    fitPending_ = true;
}

void StatusLine::SetStatus(const QString& status)
{
    const QString before = text();
    if (before == status)
        return;
    // The label tells a screen reader of its new name; the text replaced is said as well.
    setText(status);
    fitPending_ = true;
    update();
    QAccessibleTextUpdateEvent replaced(this, 0, before, status);
    QAccessible::updateAccessibility(&replaced);
}

void StatusLine::Fit()
{
    setContentsMargins(0, 0, 0, 0);
    FitTextToControl(this);
    if (TextFitsControl(this)) {
        scrollBar_->hide();
        scrollBar_->setValue(0);
        return;
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBar_);
    setContentsMargins(0, 0, bar + bar / 4, 0);
    const int shown = contentsRect().height();
    const int tall = static_cast<int>(std::ceil(LaidOut().size().height()));
    scrollBar_->setGeometry(width() - bar, 0, bar, height());
    scrollBar_->setRange(0, std::max(0, tall - shown));
    scrollBar_->setPageStep(shown);
    scrollBar_->setSingleStep(fontMetrics().lineSpacing());
    scrollBar_->show();
}

void StatusLine::paintEvent(QPaintEvent*)
{
    if (fitPending_) {
        fitPending_ = false;
        const int shownFrom = scrollBar_->value();
        Fit();
        // A status of its own starts at its first line; a refit of the same one stays put.
        scrollBar_->setValue(text() == scrolledText_ ? shownFrom : 0);
        scrolledText_ = text();
    }
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(contentsRect().topLeft() - QPoint(0, scrollBar_->value()), LaidOut());
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    WrappedLabel::resizeEvent(event);
    fitPending_ = true;
}

void StatusLine::wheelEvent(QWheelEvent* event)
{
    if (scrollBar_->isVisible())
        QCoreApplication::sendEvent(scrollBar_, event);
    else
        WrappedLabel::wheelEvent(event);
}

ModeButton::ModeButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    InstallAccessibleFactory();
    setCheckable(true);
}

void ModeButton::checkStateSet()
{
    QPushButton::checkStateSet();
    // Checked, it is pressed too.
    QAccessible::State changed;
    changed.pressed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ModeButton::paintEvent(QPaintEvent* event)
{
    if (!isChecked()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::Button, palette().color(QPalette::Highlight));
    option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::HighlightedText));
    QPainter painter(this);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

ClockView::ClockView(QWidget* parent) : QWidget(parent) {}

void ClockView::SetTime(const QString& shown, const QString& spoken)
{
    spoken_ = spoken;
    if (shown_ == shown)
        return;
    shown_ = shown;
    update();
}

void ClockView::paintEvent(QPaintEvent*)
{
    QFont digits = font();
    digits.setPixelSize(std::max(8, height() * 3 / 4));
    QPainter painter(this);
    painter.setFont(digits);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, shown_);
}

TemplatePanel::TemplatePanel(QWidget* parent, const DialogTemplate& dialog, const DialogUnits& units)
    : QWidget(parent)
{
    InstallAccessibleFactory();
    baseSize_ = units.ToPixels(0, 0, dialog.width, dialog.height).size();
    baseFont_ = font();
    setMinimumSize(baseSize_);
    controls_ = BuildControls(this, dialog, units);
    for (const ControlTemplate& control : dialog.controls)
        basePlaces_.push_back(units.ToPixels(control));
}

QSize TemplatePanel::sizeHint() const { return baseSize_; }

double TemplatePanel::Scale() const
{
    return std::min(static_cast<double>(width()) / baseSize_.width(),
                    static_cast<double>(height()) / baseSize_.height());
}

void TemplatePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The whole layout grows with the panel, in proportion, centred in whatever room is left.
    const double scale = std::max(1.0, Scale());
    const double left = (width() - baseSize_.width() * scale) / 2.0;
    const double top = (height() - baseSize_.height() * scale) / 2.0;
    // Both edges of every control are rounded from the same scaled lines, so controls that
    // touch or line up in the template still do.
    const auto x = [&](int at) { return static_cast<int>(std::lround(left + at * scale)); };
    const auto y = [&](int at) { return static_cast<int>(std::lround(top + at * scale)); };
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const QRect& place = basePlaces_[i];
        controls_[i]->setGeometry(QRect(QPoint(x(place.left()), y(place.top())),
                                        QPoint(x(place.right() + 1) - 1, y(place.bottom() + 1) - 1)));
    }
    if (std::abs(scale - fontScale_) > 0.001) {
        fontScale_ = scale;
        QFont scaled = baseFont_;
        scaled.setPointSizeF(baseFont_.pointSizeF() * scale);
        setFont(scaled);
    }
    for (QWidget* control : controls_)
        FitTextToControl(control);
}

namespace {

class ProgramStyle final : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return Chevron(icon == SP_ToolBarVerticalExtensionButton, widget);
        return QProxyStyle::standardIcon(icon, option, widget);
    }

private:
    static QIcon Chevron(bool down, const QWidget* widget)
    {
        QIcon icon;
        for (const int size : {16, 32}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            const QColor ink =
                widget != nullptr ? widget->palette().color(QPalette::ButtonText) : QColor(Qt::black);
            painter.setPen(QPen(ink, size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const qreal unit = size / 16.0;
            for (const qreal offset : {3.0, 8.0}) {
                const QPointF points[3] = {
                    {offset * unit, 4 * unit}, {(offset + 4) * unit, 8 * unit}, {offset * unit, 12 * unit}};
                painter.drawPolyline(points, 3);
            }
            painter.end();
            icon.addPixmap(down ? pixmap.transformed(QTransform().rotate(90)) : pixmap);
        }
        return icon;
    }
};

} // namespace

void InstallProgramStyle()
{
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (base != nullptr)
        QApplication::setStyle(new ProgramStyle(base));
}

QPixmap ProgramImage(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap BannerImage(qreal devicePixelRatio, bool dark)
{
    const QString name = dark ? QStringLiteral(":/images/banner-dark") : QStringLiteral(":/images/banner");
    // Drawn a few pixels larger than its own size, the plain image loses nothing that the
    // doubled one, four times the work to decode, would keep.
    if (devicePixelRatio <= 1.1)
        return ProgramImage(name + QStringLiteral(".png"));
    QPixmap doubled = ProgramImage(name + QStringLiteral("@2x.png"));
    doubled.setDevicePixelRatio(2.0);
    return doubled;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // The 64 pixel image is drawn from the same design, for screens that scale by two.
    for (const char* name : {":/images/icon-16.png", ":/images/icon-32.png", ":/images/icon-64.png"})
        icon.addPixmap(ProgramImage(QString::fromLatin1(name)));
    return icon;
}
