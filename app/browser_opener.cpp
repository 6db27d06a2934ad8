// browser_opener.cpp: xdg-open as a child process of our own, watched without blocking.
//
// QProcess would do, but it kills a process that is still running when it is destroyed, and
// xdg-open that starts a browser in the foreground runs as long as the browser does: left
// to QProcess, quitting Cellwright would close the page it opened, and not destroying it
// leaks. So the child is started and reaped here, and only ever waited for.
#include "browser_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A started opener: says when it has ended, and reaps it.
class Opener final : public QObject {
public:
    explicit Opener(pid_t pid) : pid_(pid)
    {
        setObjectName(QStringLiteral("browser opener"));
        // A pidfd becomes readable when the process ends; without one (a kernel before
        // 5.3), a timer asks.
        pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
        if (pidfd_ >= 0) {
            auto* notifier = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, &Opener::Reap);
        } else {
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, &Opener::Reap);
            timer->start(250);
        }
    }
    ~Opener() override
    {
        if (pidfd_ >= 0)
            ::close(pidfd_);
    }

    bool Ended() const { return ended_; }
    // Whether it ended with status 0.
    bool Succeeded() const { return ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
    // Called once it has ended: reaped, the opener goes too.
    void DeleteWhenEnded()
    {
        deleteWhenEnded_ = true;
        if (ended_)
            deleteLater();
    }

    // A loop waiting for it to end, quit when it does.
    QEventLoop* waiting = nullptr;

private:
    void Reap()
    {
        if (ended_ || ::waitpid(pid_, &status_, WNOHANG) != pid_)
            return;
        ended_ = true;
        if (waiting != nullptr)
            waiting->quit();
        if (deleteWhenEnded_)
            deleteLater();
    }

    pid_t pid_;
    int pidfd_ = -1;
    int status_ = 0;
    bool ended_ = false;
    bool deleteWhenEnded_ = false;
};

} // namespace

bool OpenInBrowser(const QString& address)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl(address));
    // xdg-open ends soon: with 0 once a browser has the page, with another status when it
    // found none (Qt's own call reports success either way). Run without a shell, the
    // address is one argument whatever characters it holds.
    QByteArray program = QFile::encodeName(opener);
    QByteArray argument = address.toUtf8();
    char* arguments[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return false;
    // Owned by the application, so that nothing of it outlives the program.
    auto* started = new Opener(pid);
    started->setParent(QCoreApplication::instance());
    QEventLoop waiting;
    started->waiting = &waiting;
    QTimer::singleShot(OPENER_ANSWER_WAIT_MS, &waiting, &QEventLoop::quit);
    // The window keeps drawing while it waits; keys and clicks wait their turn.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    started->waiting = nullptr;
    const bool ended = started->Ended();
    const bool succeeded = started->Succeeded();
    started->DeleteWhenEnded();
    return !ended || succeeded;
}

#else

bool OpenInBrowser(const QString& address) { return QDesktopServices::openUrl(QUrl(address)); }

#endif
