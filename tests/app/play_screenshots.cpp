// play_screenshots.cpp: writes pictures of a puzzle in play (clues, digits the player typed,
// pencil marks, a hint, a clash and the focused digit highlighted) in the light and a dark
// palette, at the window's own size, zoomed in twice, and filling a 1920x1080 screen, the
// digit picker open in Pencil Mode, and the puzzle solved by SOLVE; and the Practice submenu
// open, and a practice puzzle after Rate This Puzzle; from the real window on Qt's offscreen
// platform.
// usage: play_screenshots FOLDER
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "commands.h"
#include "fake_desktop.h"
#include "game_support.h"
#include "grid_dialog.h"
#include "rate_and_practice.h"
#include "screenshot_palettes.h"
#include "solver.h"

namespace {

// The window with the menus that are open over it, as the screen shows them: the picture
// grows to hold a menu that reaches past the window.
QImage WithOpenMenus(QWidget& window)
{
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    QRect area(QPoint(0, 0), window.size());
    const QList<QMenu*> menus = window.findChildren<QMenu*>();
    for (const QMenu* menu : menus)
        if (menu->isVisible())
            area |= QRect(menu->pos() - origin, menu->size());
    QImage picture(area.size(), QImage::Format_ARGB32);
    picture.fill(window.palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.drawPixmap(-area.topLeft(), window.grab());
    // The menu opened first lies below the ones opened from it.
    QList<QMenu*> open;
    for (QMenu* menu : menus)
        if (menu->isVisible())
            open << menu;
    std::sort(open.begin(), open.end(),
              [](const QMenu* a, const QMenu* b) { return a->pos().x() < b->pos().x(); });
    for (QMenu* menu : open)
        painter.drawPixmap(menu->pos() - origin - area.topLeft(), menu->grab());
    return picture;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: play_screenshots FOLDER\n");
        return 2;
    }
    // A 1920x1080 screen, so that zooming in has room as on a desktop.
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = QApplication::style()->standardPalette();
    QApplication::setPalette(light);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    FixedClock clock{1766052000};
    FakeDesktop desktop;
    PlaySession session(clock, clock, desktop);
    const Game& game = session.GameNow();
    GridDialog window(session, desktop);
    window.show();
    window.MenuAction(CMD_NEW_MEDIUM)->trigger();
    window.MenuAction(CMD_FILL_MARKS)->trigger();

    // The player fills a few cells correctly and one wrongly, then asks for a hint.
    CellGrid grid = GridOfClues(game.Cells());
    SolveGrid(grid);
    const auto cell = [&](int index) {
        return qobject_cast<QLineEdit*>(window.Control(CTL_CELL_BASE + index));
    };
    int typed = 0;
    for (int index = 0; index < CELL_COUNT && typed < 4; ++index) {
        if (game.Digit(index) == 0 && index % 5 == 2) {
            QTest::keyClick(cell(index), static_cast<Qt::Key>(Qt::Key_0 + grid.values[index / 9][index % 9]));
            ++typed;
        }
    }
    window.RouteCommand(CTL_HINT);
    for (int index = CELL_COUNT - 1; index >= 0; --index) {
        if (game.Digit(index) != 0)
            continue;
        // A digit that a clue of the same row already holds.
        const int row = index / 9;
        for (int column = 0; column < 9; ++column) {
            if (game.Cell(row * 9 + column).origin == Origin::Clue) {
                QTest::keyClick(cell(index), static_cast<Qt::Key>(Qt::Key_0 + game.Digit(row * 9 + column)));
                break;
            }
        }
        break;
    }
    // The focus on a clue whose digit stands elsewhere too.
    int focused = 0;
    while (game.Cell(focused).origin != Origin::Clue)
        ++focused;
    cell(focused)->setFocus();
    QApplication::processEvents();

    const auto shoot = [&](const QString& name) {
        QApplication::setPalette(light);
        QApplication::processEvents();
        bool saved = window.grab().save(folder.filePath(name + QStringLiteral("-light.png")));
        QApplication::setPalette(DarkPalette());
        QApplication::processEvents();
        saved = window.grab().save(folder.filePath(name + QStringLiteral("-dark.png"))) && saved;
        std::printf("play_screenshots: %s-{light,dark}.png %dx%d\n", qPrintable(folder.filePath(name)),
                    window.width(), window.height());
        return saved;
    };
    bool ok = shoot(QStringLiteral("screenshot-play"));
    // The digit picker open in Pencil Mode on an empty cell beside the focused one, with a
    // mark noted from it: right-clicked as a player does.
    int empty = focused;
    while (game.Digit(empty) != 0 || game.Cell(empty).marks == 0)
        empty = (empty + 1) % CELL_COUNT;
    // Pencil Mode is set as a kept game sets it, saying nothing, so the status line stays.
    session.SetPencilMode(true);
    QTest::mouseClick(cell(empty), Qt::RightButton, Qt::NoModifier, cell(empty)->rect().center());
    ok = shoot(QStringLiteral("screenshot-picker")) && ok;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    session.SetPencilMode(false);
    cell(focused)->setFocus();
    window.RouteCommand(CMD_ZOOM_IN);
    window.RouteCommand(CMD_ZOOM_IN);
    ok = shoot(QStringLiteral("screenshot-zoomed")) && ok;
    window.resize(1920, 1080);
    ok = shoot(QStringLiteral("screenshot-1920x1080")) && ok;
    // The puzzle solved by SOLVE, at the window's own size, once the clashing digit is
    // undone (SOLVE would name it and change nothing).
    window.RouteCommand(CMD_ACTUAL_SIZE);
    window.RouteCommand(CMD_UNDO);
    window.RouteCommand(CTL_SOLVE);
    QApplication::setPalette(light);
    QApplication::processEvents();
    ok = window.grab().save(folder.filePath(QStringLiteral("screenshot-solved.png"))) && ok;

    // File > New Puzzle > Practice open, by its keys, in a window of its own at its own size;
    // then the X-Wing chosen from it, and the puzzle rated.
    QApplication::setPalette(light);
    PlaySession practising(clock, clock, desktop);
    GridDialog practice(practising, desktop);
    practice.show();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);
    QApplication::processEvents();
    ok = WithOpenMenus(practice).save(folder.filePath(QStringLiteral("screenshot-practice-menu.png"))) && ok;
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X);
    practice.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_I);
    const auto* status = qobject_cast<QLabel*>(practice.Control(CTL_STATUS));
    ok = QTest::qWaitFor([&] { return status->text() != QString::fromLatin1(RATING_MESSAGE); }, 20000) && ok;
    ok = practice.grab().save(folder.filePath(QStringLiteral("screenshot-rated.png"))) && ok;
    std::printf("play_screenshots: %s, %s\n",
                qPrintable(folder.filePath(QStringLiteral("screenshot-practice-menu.png"))),
                qPrintable(folder.filePath(QStringLiteral("screenshot-rated.png"))));
    return ok ? 0 : 1;
}
