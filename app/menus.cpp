// menus.cpp: a menu per row of depth 0, submenus and items below, in table order.
#include "menus.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <vector>

#include "command_table.h"

namespace {

// The keys of a row's shortcuts: portable text, or the platform's keys for a standard one.
QList<QKeySequence> KeysOf(const char* shortcuts)
{
    static const std::map<QString, QKeySequence::StandardKey> standard = {
        {QStringLiteral("New"), QKeySequence::New},
        {QStringLiteral("Open"), QKeySequence::Open},
        {QStringLiteral("Save"), QKeySequence::Save},
        {QStringLiteral("Quit"), QKeySequence::Quit},
        {QStringLiteral("HelpContents"), QKeySequence::HelpContents},
    };
    QList<QKeySequence> keys;
    for (const QString& part :
         QString::fromLatin1(shortcuts).split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        if (part.startsWith(QStringLiteral("std:"))) {
            // "std:Quit|Ctrl+Q": the platform's keys, or these where it has none.
            const QStringList named = part.mid(4).split(QLatin1Char('|'));
            QList<QKeySequence> bound = QKeySequence::keyBindings(standard.at(named[0]));
            if (bound.isEmpty() && named.size() > 1)
                bound = {QKeySequence(named[1], QKeySequence::PortableText)};
            keys += bound;
        } else
            keys += QKeySequence(part, QKeySequence::PortableText);
    }
    return keys;
}

} // namespace

std::map<int, QAction*> BuildMenus(QMenuBar& bar, const std::function<void(int)>& run)
{
    std::map<int, QAction*> actions;
    // menus[d] is the menu that rows of depth d + 1 go into.
    std::vector<QMenu*> menus;
    for (const Command& row : CommandTable()) {
        // A command that is no menu item (a button's) may still have keys: an action of the
        // window's, seen nowhere.
        if (row.depth < 0) {
            if (row.shortcuts != nullptr && bar.parentWidget() != nullptr) {
                auto* action = new QAction(QCoreApplication::translate("Menu", row.text), bar.parentWidget());
                action->setShortcuts(KeysOf(row.shortcuts));
                bar.parentWidget()->addAction(action);
                QObject::connect(action, &QAction::triggered, &bar, [run, id = row.id] { run(id); });
                actions[row.id] = action;
            }
            continue;
        }
        menus.resize(static_cast<std::size_t>(row.depth));
        if (row.depth == 0) {
            menus.push_back(bar.addMenu(QCoreApplication::translate("Menu", row.text)));
        } else if (row.text == nullptr) {
            menus.back()->addSeparator();
        } else if (row.id == MENU_POPUP) {
            menus.push_back(menus.back()->addMenu(QCoreApplication::translate("Menu", row.text)));
        } else {
            QAction* action = menus.back()->addAction(QCoreApplication::translate("Menu", row.text));
            action->setData(row.id);
            action->setCheckable(row.checkable);
            if (row.shortcuts != nullptr)
                action->setShortcuts(KeysOf(row.shortcuts));
            // From the menu or by its shortcut, wherever the focus is in the window.
            QObject::connect(action, &QAction::triggered, &bar, [run, id = row.id] { run(id); });
            actions[row.id] = action;
        }
    }
    return actions;
}
