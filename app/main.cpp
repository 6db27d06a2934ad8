// main.cpp: starts Cellwright: one window, one event loop, exit code 0; a file named on the
// command line is opened in it.
#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "command_line.h"
#include "controls.h"
#include "game_keeper.h"
#include "grid_dialog.h"
#include "preferences.h"
#include "qt_desktop.h"
#include "settings.h"
#include "translations.h"

namespace {

constexpr const char* NO_DISPLAY_MESSAGE =
    "cellwright: no display found; run it in a desktop session, or set DISPLAY (X11) or "
    "WAYLAND_DISPLAY (Wayland) to the display to use.\n";

// Messages Qt gives while it connects to the display, held back until the connection is
// made: when it fails, Qt aborts after a page of advice about plugins, and the user gets one
// plain line instead.
struct StartupMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<StartupMessage>* heldMessages = nullptr;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QByteArray x11 = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        std::fprintf(stderr,
                     "cellwright: could not connect to a display (DISPLAY=%s, WAYLAND_DISPLAY=%s); set "
                     "DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running display.\n",
                     x11.constData(), wayland.constData());
        std::_Exit(1);
    }
    heldMessages->append({type, QByteArray(context.category), text});
}

bool DisplayNamed()
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!DisplayNamed()) {
        std::fputs(NO_DISPLAY_MESSAGE, stderr);
        return 1;
    }
    QList<StartupMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const StartupMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages = nullptr;

    QApplication::setApplicationName(QStringLiteral("Cellwright"));
    QApplication::setApplicationVersion(QString::fromUtf8(PROGRAM_VERSION));
    QApplication::setDesktopFileName(QString::fromUtf8(APPLICATION_ID));
    QApplication::setWindowIcon(ProgramIcon());
    InstallProgramStyle();
    // The desktop's language, before the first text is made.
    InstallTranslations(DesktopLanguages());

    const CommandLine command = ReadCommandLine(QCoreApplication::arguments());
    if (command.exitCode >= 0) {
        std::fputs(command.output.toLocal8Bit().constData(), command.exitCode == 0 ? stdout : stderr);
        return command.exitCode;
    }

    // The keeper, the record of play and the session live as long as the program; the window
    // draws the session.
    GameKeeper keeper(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const bool keeping = keeper.Start();
    QString notice;
    PlayRecord record = keeper.TakeRecord(notice);
    SystemClock calendar;
    SystemSteadyClock steady;
    QtDesktop desktop;
    PlaySession session(calendar, steady, desktop);
    session.SetRecord(&record);
    GridDialog window(session, desktop);
    desktop.SetOwner(&window);
    EndLoopOnQuit(window);
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Cellwright"),
                       QStringLiteral("Cellwright"));
    ApplyPreferences(ReadPreferences(settings), window, session);
    QObject::connect(&window, &GridDialog::quitRequested, &window,
                     [&] { WritePreferences(settings, PreferencesOf(window, session)); });
    window.show();

    // A file named on the command line is opened instead of the kept game, which stays as it
    // is until a move is made in the new one. A file that cannot be opened says why in a
    // message box, and the grid stays empty.
    bool resumed = false;
    if (!command.file.isEmpty()) {
        window.OpenFile(command.file);
    } else if (std::optional<KeptGame> kept = keeper.TakeKeptGame(notice)) {
        session.ResumeKept(*kept);
        resumed = true;
    }
    if (!keeping)
        session.Say(keeper.Problem().toStdString());
    else if (!notice.isEmpty())
        session.Say(notice.toStdString());
    QObject::connect(&keeper, &GameKeeper::problem, &window,
                     [&session](const QString& text) { session.Say(text.toStdString()); });
    if (keeping)
        window.KeepWith(&keeper, resumed);
    return QApplication::exec();
}
