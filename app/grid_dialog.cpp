// grid_dialog.cpp: the grid window, its menu and the routing of every command.
#include "grid_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <vector>

#include "about_box.h"
#include "commands.h"
#include "controls.h"
#include "donate.h"
#include "settings.h"

namespace {

QString WidgetText(const QWidget* widget)
{
    if (const auto* cell = qobject_cast<const QLineEdit*>(widget))
        return cell->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

} // namespace

void EndLoopOnQuit(GridDialog& window)
{
    QObject::connect(&window, &GridDialog::quitRequested, qApp, [] { QCoreApplication::exit(0); });
}

int RunAboutBox(QWidget* owner)
{
    AboutBox box(owner);
    return box.exec();
}

GridDialog::GridDialog(CellGrid& grid, FileDialogState& files, Desktop& desktop, const Clock& clock,
                       QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      grid_(grid), files_(files), desktop_(desktop), clock_(clock)
{
    const DialogTemplate& dialog = GridTemplate();
    setWindowTitle(QString::fromLatin1(dialog.caption));
    setWindowIcon(ProgramIcon());
    setFont(DialogFont());
    const DialogUnits units = MeasureDialogUnits(font());

    auto* client = new QWidget(this);
    client->setFixedSize(units.ToPixels(0, 0, dialog.width, dialog.height).size());
    const std::vector<QWidget*> widgets = BuildControls(client, dialog, units);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const int id = dialog.controls[i].id;
        if (id == CTL_NONE)
            continue;
        controls_[id] = widgets[i];
        if (auto* button = qobject_cast<QAbstractButton*>(widgets[i]))
            connect(button, &QAbstractButton::clicked, this, [this, id] { RouteCommand(id); });
    }
    controls_[CTL_STATUS]->setAccessibleName(QStringLiteral("Messages"));
    // After the 81 cells, the buttons in the order they stand, top to bottom.
    setTabOrder(controls_[CellId(8, 8)], controls_[CTL_HINT]);
    setTabOrder(controls_[CTL_HINT], controls_[CTL_SOLVE]);
    setTabOrder(controls_[CTL_SOLVE], controls_[CTL_RESET]);
    setCentralWidget(client);

    BuildMenu();

    // Alt+/ and Alt+? open the About box wherever the focus is in the window.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::ALT | Qt::Key_Slash), QKeySequence(Qt::ALT | Qt::Key_Question)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this] { RouteCommand(CMD_ABOUT); });
    }

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    controls_[CellId(0, 0)]->setFocus();
}

void GridDialog::BuildMenu()
{
    // menus[d] is the menu that rows of depth d + 1 go into.
    std::vector<QMenu*> menus;
    for (const MenuItem& item : MainMenu()) {
        menus.resize(static_cast<std::size_t>(item.depth));
        if (item.depth == 0) {
            menus.push_back(menuBar()->addMenu(QString::fromLatin1(item.text)));
        } else if (item.text == nullptr) {
            menus.back()->addSeparator();
        } else if (item.command == MENU_POPUP) {
            menus.push_back(menus.back()->addMenu(QString::fromLatin1(item.text)));
        } else {
            QAction* action = menus.back()->addAction(QString::fromLatin1(item.text));
            action->setData(item.command);
            actions_[item.command] = action;
        }
    }
    connect(menuBar(), &QMenuBar::triggered, this, [this](QAction* action) {
        if (action->data().isValid())
            RouteCommand(action->data().toInt());
    });
}

void GridDialog::RouteCommand(int command)
{
    switch (command) {
    case IDOK:
    case IDCANCEL:
    case CMD_EXIT:
        close();
        break;
    case CTL_SOLVE:
        OnSolve(*this, grid_);
        break;
    case CTL_RESET:
        OnReset(*this);
        break;
    case CTL_HINT:
        OnHint(*this, grid_, clock_);
        break;
    case CMD_NEW_9:
        GeneratePuzzle(*this, grid_, clock_, 9);
        break;
    case CMD_NEW_18:
        GeneratePuzzle(*this, grid_, clock_, 18);
        break;
    case CMD_NEW_27:
        GeneratePuzzle(*this, grid_, clock_, 27);
        break;
    case CMD_NEW_36:
        GeneratePuzzle(*this, grid_, clock_, 36);
        break;
    case CMD_NEW_45:
        GeneratePuzzle(*this, grid_, clock_, 45);
        break;
    case CMD_SAVE_GAME:
        OnSaveGame(*this, desktop_, files_);
        break;
    case CMD_LOAD_GAME:
        OnLoadGame(*this, grid_, desktop_, files_);
        break;
    case CMD_DONATE:
        OnDonate(desktop_, DONATION_PAGE, DONATION_SITE);
        break;
    case CMD_ABOUT:
        RunAboutBox(this);
        break;
    default:
        break;
    }
}

std::string GridDialog::ItemText(int id, int capacity) const
{
    const QWidget* widget = Control(id);
    if (widget == nullptr || capacity <= 0)
        return {};
    return WidgetText(widget).left(capacity - 1).toLatin1().toStdString();
}

void GridDialog::SetItemText(int id, std::string_view text)
{
    const QString value = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    QWidget* widget = Control(id);
    if (auto* cell = qobject_cast<QLineEdit*>(widget))
        cell->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(value);
}

void GridDialog::UpdateNow()
{
    if (isVisible())
        repaint();
}

QWidget* GridDialog::Control(int id) const
{
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

QAction* GridDialog::MenuAction(int command) const
{
    const auto found = actions_.find(command);
    return found == actions_.end() ? nullptr : found->second;
}

void GridDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit quitRequested();
}
