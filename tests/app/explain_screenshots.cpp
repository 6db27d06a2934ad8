// explain_screenshots.cpp: writes pictures of Explain Next Step's second press on an XY-Wing
// and on an X-Chain, in the light and a dark palette, from the real window on Qt's offscreen
// platform, pressed to the second press by the shortcut as a player presses it; or of the
// fixtures named (XYWing, FinnedXWing, WWing, SimpleColouring, XChain, XYChain,
// AlternatingChain, AlsXz).
// usage: explain_screenshots FOLDER [ZOOM_STEPS [FIXTURE...]]
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "explain_fixtures.h"
#include "fake_desktop.h"
#include "game_support.h"
#include "grid_dialog.h"
#include "screenshot_palettes.h"

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: explain_screenshots FOLDER [ZOOM_STEPS [FIXTURE...]]\n");
        return 2;
    }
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
    const int zoom = argc > 2 ? std::atoi(argv[2]) : 0;

    FixedClock clock{1766052000};
    FakeDesktop desktop;
    PlaySession session(clock, clock, desktop);
    GridDialog window(session, desktop);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    for (int step = 0; step < zoom; ++step)
        window.RouteCommand(CMD_ZOOM_IN);

    std::vector<std::pair<const ExplainFixture*, QString>> pictures = {{&XY_WING, QStringLiteral("xy-wing")},
                                                                       {&X_CHAIN, QStringLiteral("x-chain")}};
    if (argc > 3) {
        pictures.clear();
        for (int arg = 3; arg < argc; ++arg)
            for (const ExplainFixture* fixture : {&XY_WING, &FINNED_X_WING, &W_WING, &SIMPLE_COLOURING,
                                                  &X_CHAIN, &XY_CHAIN, &ALTERNATING_CHAIN, &ALS_XZ})
                if (QLatin1String(fixture->name) == QLatin1String(argv[arg]))
                    pictures.emplace_back(fixture, QString::fromLatin1(fixture->name));
    }
    bool ok = !pictures.empty();
    for (const auto& [fixture, name] : pictures) {
        session.Apply("Picture", [&](Game& game) {
            game.StartPuzzle(CluesFromText(fixture->grid));
            const std::array<DigitSet, CELL_COUNT> marks = FixtureMarks(*fixture);
            for (int cell = 0; cell < CELL_COUNT; ++cell)
                if (marks[static_cast<std::size_t>(cell)] != 0)
                    game.SetMarks(cell, marks[static_cast<std::size_t>(cell)]);
            return true;
        });
        // The keyboard on HINT, so that no tint of a focused cell crosses the step.
        QWidget* hint = window.Control(CTL_HINT);
        hint->setFocus(Qt::TabFocusReason);
        QTest::keyClick(hint, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(hint, Qt::Key_E, Qt::ControlModifier);
        for (const auto& [palette, look] : {std::pair{light, "light"}, std::pair{DarkPalette(), "dark"}}) {
            QApplication::setPalette(palette);
            QApplication::processEvents();
            const QString file =
                folder.filePath(QStringLiteral("screenshot-explain-%1-%2.png").arg(name, look));
            ok = window.grab().save(file) && ok;
            std::printf("explain_screenshots: %s %dx%d\n", qPrintable(file), window.width(), window.height());
        }
        QApplication::setPalette(light);
    }
    return ok ? 0 : 1;
}
