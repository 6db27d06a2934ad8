/* map_timer.c: starts a program and reports how long it took until it mapped its own first
 * top-level window, the CPU time it had used by then, and its memory once it has settled.
 * usage: map_timer TIMEOUT-MS SETTLE-MS PROGRAM [ARGUMENTS...]
 * prints: MS-TO-MAP CPU-MS-TO-MAP RSS-KIB USS-KIB PSS-KIB
 * Exits 1, printing why, when the program cannot be started, ends before it maps a window,
 * or maps none within the timeout. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1000.0 + (double)now.tv_nsec / 1e6;
}

/* CPU time of every thread of the process so far, or -1. */
static double CpuMs(pid_t pid)
{
    clockid_t clock;
    struct timespec used;
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return -1;
    return (double)used.tv_sec * 1000.0 + (double)used.tv_nsec / 1e6;
}

struct Memory {
    long rss, uss, pss;
};

static struct Memory MemoryKib(pid_t pid)
{
    struct Memory memory = {-1, -1, -1};
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)pid);
    FILE* file = fopen(path, "r");
    if (!file)
        return memory;
    char line[256];
    long value = 0, privateClean = -1, privateDirty = -1;
    while (fgets(line, sizeof line, file)) {
        if (sscanf(line, "Rss: %ld kB", &value) == 1)
            memory.rss = value;
        else if (sscanf(line, "Pss: %ld kB", &value) == 1)
            memory.pss = value;
        else if (sscanf(line, "Private_Clean: %ld kB", &value) == 1)
            privateClean = value;
        else if (sscanf(line, "Private_Dirty: %ld kB", &value) == 1)
            privateDirty = value;
    }
    fclose(file);
    if (privateClean >= 0 && privateDirty >= 0)
        memory.uss = privateClean + privateDirty;
    return memory;
}

/* Whether window, or a window below it (a window manager's frame holds the client), carries
 * _NET_WM_PID of pid. */
static int BelongsTo(Display* display, Window window, Atom pidAtom, pid_t pid, int depth)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != NULL) {
        const int match = format == 32 && count == 1 && (pid_t)(*(unsigned long*)data) == pid;
        XFree(data);
        if (match)
            return 1;
    }
    if (depth == 0)
        return 0;
    Window rootReturn, parent, *children = NULL;
    unsigned int childCount = 0;
    int found = 0;
    if (XQueryTree(display, window, &rootReturn, &parent, &children, &childCount)) {
        for (unsigned int i = 0; i < childCount && !found; ++i)
            found = BelongsTo(display, children[i], pidAtom, pid, depth - 1);
        if (children)
            XFree(children);
    }
    return found;
}

static int IgnoreXErrors(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error; /* a window can vanish between its MapNotify and our look at it */
    return 0;
}

static void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
}

int main(int argc, char* argv[])
{
    if (argc < 4) {
        fprintf(stderr, "usage: map_timer TIMEOUT-MS SETTLE-MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const double timeoutMs = atof(argv[1]);
    const int settleMs = atoi(argv[2]);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "map_timer: no display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXErrors);
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    /* The child tells of a failed exec through a pipe that a successful exec closes. */
    int execPipe[2];
    if (pipe(execPipe) != 0 || fcntl(execPipe[1], F_SETFD, FD_CLOEXEC) != 0) {
        perror("map_timer: pipe");
        return 1;
    }
    const double start = NowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("map_timer: fork");
        return 1;
    }
    if (pid == 0) {
        close(execPipe[0]);
        execv(argv[3], argv + 3);
        const int error = errno;
        ssize_t ignored = write(execPipe[1], &error, sizeof error);
        (void)ignored;
        _exit(127);
    }
    close(execPipe[1]);
    int execError = 0;
    if (read(execPipe[0], &execError, sizeof execError) == (ssize_t)sizeof execError) {
        fprintf(stderr, "map_timer: cannot start %s: %s\n", argv[3], strerror(execError));
        waitpid(pid, NULL, 0);
        return 1;
    }
    close(execPipe[0]);

    double mappedMs = -1, cpuMs = -1;
    const int connection = ConnectionNumber(display);
    while (mappedMs < 0) {
        while (XPending(display) > 0 && mappedMs < 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                BelongsTo(display, event.xmap.window, pidAtom, pid, 2)) {
                mappedMs = NowMs() - start;
                cpuMs = CpuMs(pid);
            }
        }
        if (mappedMs >= 0)
            break;
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "map_timer: %s ended (status %d) before it mapped a window\n", argv[3], status);
            return 1;
        }
        const double left = timeoutMs - (NowMs() - start);
        if (left <= 0) {
            fprintf(stderr, "map_timer: %s mapped no window within %.0f ms\n", argv[3], timeoutMs);
            Stop(pid);
            return 1;
        }
        /* Wake for X events, and at least every 10 ms to see whether the child ended. */
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        struct timeval wait = {0, (left < 10 ? (long)(left * 1000) : 10000)};
        select(connection + 1, &readable, NULL, NULL, &wait);
    }
    const struct timespec settle = {settleMs / 1000, (settleMs % 1000) * 1000000L};
    nanosleep(&settle, NULL);
    const struct Memory memory = MemoryKib(pid);
    Stop(pid);
    printf("%.1f %.1f %ld %ld %ld\n", mappedMs, cpuMs, memory.rss, memory.uss, memory.pss);
    XCloseDisplay(display);
    return 0;
}
