// qt_desktop_test.cpp: saving and loading against a real disk, with failures injected.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "grid_text.h"
#include "qt_desktop.h"
#include "saved_text.h"
#include "savegame_format.h"
#include "window_fixture.h"

namespace {

// Fake file choosers and message boxes, real files.
class DiskDesktop : public FakeDesktop {
public:
    bool WriteFile(const std::string& path, std::string_view bytes, std::string& error) override
    {
        return disk.WriteFile(path, bytes, error);
    }
    bool ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                  std::string& error) override
    {
        return disk.ReadFile(path, maxBytes, bytes, error);
    }
    QtDesktop disk;
};

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Lets a file grow to at most limit bytes while it lives, like a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

class DiskTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = folder.filePath(QStringLiteral("previous.skg"));
        Write(previous, "the previous game");
        TypeGrid(game, FIRST_SOLUTION);
        game.EndStep();
    }

    // Saves to path and checks that nothing was lost and no success was claimed.
    void ExpectFailedSave(const QString& path)
    {
        desktop.nextChoice = path.toStdString();
        OnSaveGame(game, desktop, files);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].first, "Save Game As...");
        EXPECT_NE(desktop.messages[0].second, "Your game has been saved.");
        EXPECT_EQ(desktop.messages[0].second.rfind(
                      "Your game could not be saved to \"" + path.toStdString() + "\".", 0),
                  0u)
            << desktop.messages[0].second;
        EXPECT_EQ(Contents(previous), QByteArray("the previous game"));
        EXPECT_EQ(Shown(game), FIRST_SOLUTION);
        EXPECT_TRUE(game.EndStep().Empty());
    }

    QStringList FilesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    QString previous;
    FixedClock clock{1766052000};
    Game game{clock};
    DiskDesktop desktop;
    FileDialogState files;
};

TEST_F(DiskTest, SaveWritesExactBytesAndReplacesTheOldFile)
{
    desktop.nextChoice = previous.toStdString();
    OnSaveGame(game, desktop, files);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].second, "Your game has been saved.");
    EXPECT_EQ(Contents(previous).toStdString(), WriteSavedGame(game.Cells()));
    EXPECT_EQ(Contents(previous).toStdString().substr(0, SAVED_GAME_SIZE), SavedGameOf(FIRST_SOLUTION));
    EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("previous.skg")});
}

TEST_F(DiskTest, SaveIntoAMissingFolderFails)
{
    ExpectFailedSave(folder.filePath(QStringLiteral("missing/game.skg")));
}

TEST_F(DiskTest, SaveOntoAFolderFails)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("a folder")));
    ExpectFailedSave(folder.filePath(QStringLiteral("a folder")));
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("a folder"))).isDir());
}

TEST_F(DiskTest, SaveThatRunsOutOfSpaceHalfWayKeepsThePreviousFile)
{
    {
        const FileSizeLimit diskFull(100); // the game needs 324 bytes
        ExpectFailedSave(previous);
    }
    EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("previous.skg")});
}

// Things in the file system that are not files: each is refused at once with its reason,
// and the grid stays as it was. None of them may make Load Game wait: a terminal gives
// bytes only when someone types, a pipe only when something writes to it.
struct NotAFileCase {
    const char* name;   // what the path names, a key of NotAFile's paths_
    const char* reason; // the sentence Load Game gives
};

void PrintTo(const NotAFileCase& test, std::ostream* out) { *out << test.name; }

class NotAFile : public DiskTest, public testing::WithParamInterface<NotAFileCase> {
protected:
    void SetUp() override
    {
        DiskTest::SetUp();
        terminal_ = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(terminal_, 0) << std::strerror(errno);
        ASSERT_EQ(grantpt(terminal_), 0);
        ASSERT_EQ(unlockpt(terminal_), 0);
        paths_["terminal"] = ptsname(terminal_);
        paths_["zero device"] = "/dev/zero";
        paths_["folder"] = Path("a folder");
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("a folder")));
        paths_["pipe"] = Path("pipe.skg");
        ASSERT_EQ(mkfifo(paths_["pipe"].c_str(), 0600), 0);
        paths_["socket"] = Path("socket.skg");
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(paths_["socket"].size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, paths_["socket"].c_str());
        ASSERT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(socket_, 1), 0);
        paths_["missing"] = Path("missing.skg");
        for (const char* target : {"terminal", "zero device", "folder", "pipe", "socket", "missing"}) {
            const std::string link = Path(std::string("link to ") + target);
            ASSERT_EQ(symlink(paths_[target].c_str(), link.c_str()), 0) << target;
            paths_[std::string("link to ") + target] = link;
        }
        paths_["link loop"] = Path("loop.skg");
        ASSERT_EQ(symlink(Path("loop 2.skg").c_str(), paths_["link loop"].c_str()), 0);
        ASSERT_EQ(symlink(paths_["link loop"].c_str(), Path("loop 2.skg").c_str()), 0);
    }

    void TearDown() override
    {
        if (socket_ >= 0)
            close(socket_);
        if (terminal_ >= 0)
            close(terminal_);
    }

    std::string Path(const std::string& name) const
    {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }

    // Ends a read that waits, if one does: the terminal hangs up, a writer comes and goes at
    // the pipe.
    void Release()
    {
        close(terminal_);
        terminal_ = -1;
        const int writer = open(paths_["pipe"].c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            close(writer);
    }

    std::map<std::string, std::string> paths_;
    int terminal_ = -1;
    int socket_ = -1;
};

TEST_P(NotAFile, IsRefusedAtOnceAndKeepsTheGrid)
{
    const auto& [name, reason] = GetParam();
    const std::string path = paths_.at(name);
    desktop.nextChoice = path;
    // On a thread of its own, so that a load that waits shows as a failure, not a hang.
    auto load = std::async(std::launch::async, [&] { OnLoadGame(game, desktop, files); });
    if (load.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        Release();
        load.wait();
        FAIL() << "Load Game waited on " << path;
    }
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].first, "Load Game...");
    EXPECT_EQ(desktop.messages[0].second, "Your game could not be loaded from \"" + path + "\".  " + reason);
    EXPECT_EQ(Shown(game), FIRST_SOLUTION);
    EXPECT_TRUE(game.EndStep().Empty());
}

constexpr const char* kDevice = "It is a device, not a file.";
constexpr const char* kPipe = "It is a pipe or socket, not a file.";
const NotAFileCase kNotFiles[] = {
    {"terminal", kDevice},
    {"zero device", kDevice},
    {"folder", "It is a folder."},
    {"pipe", kPipe},
    {"socket", kPipe},
    {"missing", "There is no such file."},
    {"link to terminal", kDevice},
    {"link to zero device", kDevice},
    {"link to folder", "It is a folder."},
    {"link to pipe", kPipe},
    {"link to socket", kPipe},
    {"link to missing", "There is no such file."},
    {"link loop", "It is a link that leads round in a circle."},
};

INSTANTIATE_TEST_SUITE_P(Load, NotAFile, testing::ValuesIn(kNotFiles), [](const auto& test) {
    std::string name;
    bool upper = true;
    for (const char ch : std::string(test.param.name)) {
        if (ch == ' ') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        upper = false;
    }
    return name;
});

TEST_F(DiskTest, PipeWithAWriterIsRefusedToo)
{
    // A pipe someone writes to would be read as if it were a file, and the window would
    // wait for the writer to finish.
    const std::string pipe = folder.filePath(QStringLiteral("fed.skg")).toStdString();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "5\n", 2), 2);
    std::string bytes;
    std::string error;
    EXPECT_FALSE(desktop.disk.ReadFile(pipe, SAVED_GAME_READ_LIMIT, bytes, error));
    EXPECT_EQ(error, kPipe);
    close(writer);
    close(reader);
}

TEST_F(DiskTest, FilesThatAreNotSavedGamesKeepTheGrid)
{
    const QString png = folder.filePath(QStringLiteral("picture.skg"));
    Write(png, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\xF3", 20));
    const QString passwd = folder.filePath(QStringLiteral("passwd.skg"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/etc/passwd"), passwd));
    const QString empty = folder.filePath(QStringLiteral("empty.skg"));
    Write(empty, QByteArray());
    const QString zeros = folder.filePath(QStringLiteral("zeros.skg"));
    {
        QFile file(zeros);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64{1} << 30)); // a gigabyte of zeros, stored sparse
    }
    const QString cut = folder.filePath(QStringLiteral("cut.skg"));
    Write(cut, QByteArray::fromStdString(SavedGameOf(FIRST_SOLUTION).substr(0, 40 * 4)));
    const std::pair<QString, std::string> cases[] = {
        // Load Game reads puzzles too, so a file that does not start like a saved game is
        // told why it is no puzzle.
        {png, "It is not a puzzle: it holds no grid."},
        {passwd, "It is not a puzzle: it holds no grid."},
        {empty, "It is not a puzzle: it is empty."},
        {zeros, "It is not a puzzle: it holds binary data, not text."},
        {cut, "It is not a saved game: it ends after 40 of 81 cells."},
    };
    for (const auto& [path, reason] : cases) {
        desktop.messages.clear();
        desktop.nextChoice = path.toStdString();
        OnLoadGame(game, desktop, files);
        ASSERT_EQ(desktop.messages.size(), 1u) << path.toStdString();
        EXPECT_EQ(desktop.messages[0].second,
                  "Your game could not be loaded from \"" + path.toStdString() + "\".  " + reason);
        EXPECT_EQ(Shown(game), FIRST_SOLUTION);
        EXPECT_TRUE(game.EndStep().Empty());
    }
}

TEST_F(DiskTest, SavedGameWithAByteOrderMarkLoadsWhole)
{
    const QString marked = folder.filePath(QStringLiteral("marked.skg"));
    Write(marked, QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(SavedGameOf(FIRST_SOLUTION)));
    desktop.nextChoice = marked.toStdString();
    Game empty(clock);
    OnLoadGame(empty, desktop, files);
    EXPECT_EQ(Shown(empty), FIRST_SOLUTION);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].second, "Your game has been loaded.");
}

TEST_F(DiskTest, ReadTakesNoMoreThanAsked)
{
    const QString big = folder.filePath(QStringLiteral("big.skg"));
    Write(big, QByteArray(1 << 20, '7'));
    std::string bytes;
    std::string error;
    ASSERT_TRUE(desktop.disk.ReadFile(big.toStdString(), SAVED_GAME_READ_LIMIT, bytes, error)) << error;
    EXPECT_EQ(bytes.size(), SAVED_GAME_READ_LIMIT);
}

TEST_F(WindowTest, SaveThenLoadThroughTheWindowShowsTheSameDigits)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DiskDesktop disk;
    PlaySession diskSession(clock, clock, disk);
    GridDialog diskWindow(diskSession, disk);
    diskWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&diskWindow));
    const auto cell = [&](int index) {
        return qobject_cast<QLineEdit*>(diskWindow.Control(CTL_CELL_BASE + index));
    };
    std::string puzzle(FIRST_SOLUTION);
    for (std::size_t index = 0; index < puzzle.size(); index += 2)
        puzzle[index] = '.';
    for (int index = 0; index < CELL_COUNT; ++index)
        if (puzzle[static_cast<std::size_t>(index)] != '.')
            QTest::keyClicks(cell(index),
                             QString(QChar::fromLatin1(puzzle[static_cast<std::size_t>(index)])));

    disk.nextChoice = folder.filePath(QStringLiteral("round trip.skg")).toStdString();
    diskWindow.MenuAction(CMD_SAVE_GAME)->trigger();
    diskWindow.RouteCommand(CTL_RESET);
    diskWindow.MenuAction(CMD_LOAD_GAME)->trigger();

    for (int index = 0; index < CELL_COUNT; ++index) {
        const char expected = puzzle[static_cast<std::size_t>(index)];
        EXPECT_EQ(cell(index)->text(), expected == '.' ? QString() : QString(QChar::fromLatin1(expected)))
            << index;
    }
    ASSERT_EQ(disk.messages.size(), 2u);
    EXPECT_EQ(disk.messages[0].second, "Your game has been saved.");
    EXPECT_EQ(disk.messages[1].second, "Your game has been loaded.");
}

} // namespace

namespace {

// Opens the real Open dialog on a folder of saved games and reports what it lists.
TEST(QtDesktopFileDialog, ListsSavedGamesInAnyLetterCase)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"lower.skg", "UPPER.SKG", "Mixed.Skg", "notes.txt", "game.dat"})
        Write(folder.filePath(QString::fromLatin1(name)), "1\n");

    QtDesktop desktop;
    QStringList listed;
    QStringList filters;
    QString suffix;
    QString shownFolder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        shownFolder = dialog->directory().absolutePath();
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        const QModelIndex root = model->index(folder.path());
        if (model->rowCount(root) == 0)
            loaded.wait(5000);
        auto* proxyView = dialog->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(proxyView, nullptr);
        QAbstractItemModel* shown = proxyView->model();
        const QModelIndex shownRoot = proxyView->rootIndex();
        for (int row = 0; row < shown->rowCount(shownRoot); ++row)
            listed << shown->index(row, 0, shownRoot).data().toString();
        listed.sort();
        dialog->reject();
    });
    const FileChoice choice =
        desktop.ChooseOpenFile(PrepareOpenDialog({"", "", folder.path().toStdString()}));

    EXPECT_FALSE(choice.accepted);
    EXPECT_EQ(choice.folder, folder.path().toStdString());
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Cellwright games (*.skg)"),
                                    QStringLiteral("Puzzles (*.sdk *.sdm *.ss *.txt)"),
                                    QStringLiteral("All files (*)")}));
    EXPECT_EQ(suffix, QStringLiteral("skg"));
    EXPECT_EQ(shownFolder, folder.path());
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Mixed.Skg"), QStringLiteral("UPPER.SKG"),
                                   QStringLiteral("lower.skg")}));
}

TEST(QtDesktopFileDialog, SaveProposesARealNameAndConfirmsOverwriting)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::pair<std::string, QString> cases[] = {
        {"", QStringLiteral("Untitled.skg")},
        {"/home/user/puzzles/monday.txt", QStringLiteral("monday.skg")},
    };
    for (const auto& [lastFile, wanted] : cases) {
        QtDesktop desktop;
        QString proposed;
        QString shownFolder;
        bool confirms = false;
        bool saving = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            saving = dialog->acceptMode() == QFileDialog::AcceptSave;
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            shownFolder = dialog->directory().absolutePath();
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                proposed = name->text();
            dialog->reject();
        });
        const FileChoice choice =
            desktop.ChooseSaveFile(PrepareSaveDialog({lastFile, "", folder.path().toStdString(), true}));
        EXPECT_FALSE(choice.accepted);
        EXPECT_TRUE(saving);
        EXPECT_TRUE(confirms);
        EXPECT_EQ(proposed, wanted);
        EXPECT_EQ(shownFolder, folder.path());
    }
}

// Types name into the real Save dialog (or with no name, keeps the one proposed) and presses
// Enter, after stepping down the list of file types `types` times with the Down key; message
// receives the text of any message box the dialog shows, which is then closed, as is a dialog
// still open after that.
FileChoice SaveByTyping(const QString& folder, const QString& name, QString& message, int types = 0)
{
    QtDesktop desktop;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* edit =
            dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        auto* list =
            dialog != nullptr ? dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")) : nullptr;
        if (edit == nullptr || list == nullptr)
            return;
        for (int step = 0; step < types; ++step)
            QTest::keyClick(list, Qt::Key_Down);
        if (!name.isNull()) {
            edit->clear();
            QTest::keyClicks(edit, name);
        }
        // Polled, since the message box appears only once Enter has been handled.
        auto* poll = new QTimer(dialog);
        QObject::connect(poll, &QTimer::timeout, [&message, dialog, poll] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                message = box->text();
                box->accept();
            } else if (modal == dialog) {
                poll->stop();
                dialog->reject();
            }
        });
        poll->start(10);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    return desktop.ChooseSaveFile(PrepareSaveDialog({"", "", folder.toStdString()}));
}

TEST(QtDesktopFileDialog, TypedNamesAreSavedAsTyped)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString quote =
        QStringLiteral("A file name cannot contain a double quote (\").  Please choose another name.");
    const QString wildcard =
        QStringLiteral("A file name cannot contain * or ?.  Please choose another name.");
    struct Case {
        QString typed; // null: Enter on the name proposed
        int types;     // Down presses in the list of file types
        QString saved; // empty: refused
        QString reason;
    };
    const Case cases[] = {
        // Enter on what the dialog proposes saves a real file, never one named "*.skg".
        {QString(), 0, QStringLiteral("Untitled.skg"), QString()},
        // A name without a suffix gets the saved-game one, so Load Game lists it.
        {QStringLiteral("game one"), 0, QStringLiteral("game one.skg"), QString()},
        {QStringLiteral("sunday.skg"), 0, QStringLiteral("sunday.skg"), QString()},
        // The file type chosen gives its own suffix, and is reported with the name.
        {QStringLiteral("monday"), 1, QStringLiteral("monday.sdk"), QString()},
        {QStringLiteral("tuesday"), 2, QStringLiteral("tuesday.txt"), QString()},
        // The dialog would read quotes as a list of names and pick one of them.
        {QStringLiteral("my \"x\" game"), 0, QString(), quote},
        {QStringLiteral("x\"y"), 0, QString(), quote},
        // Patterns are no names.
        {QStringLiteral("*.skg"), 0, QString(), wildcard},
        {QStringLiteral("*"), 1, QString(), wildcard},
        {QStringLiteral("game?"), 0, QString(), wildcard},
        {QStringLiteral("week ?.txt"), 2, QString(), wildcard},
    };
    for (const Case& test : cases) {
        QString message;
        const FileChoice choice = SaveByTyping(folder.path(), test.typed, message, test.types);
        if (test.saved.isEmpty()) {
            EXPECT_FALSE(choice.accepted) << test.typed.toStdString() << " gave " << choice.path;
            EXPECT_EQ(message, test.reason) << test.typed.toStdString();
        } else {
            EXPECT_TRUE(choice.accepted) << test.typed.toStdString();
            EXPECT_EQ(choice.path, folder.filePath(test.saved).toStdString());
            EXPECT_EQ(choice.filter, static_cast<std::size_t>(test.types)) << test.typed.toStdString();
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        }
    }
}

// What Load Game came to: the text of the message box that followed, closed at once, or
// empty when the dialog stayed open and was cancelled; and the folder the dialog showed last.
struct TypedLoad {
    QString message;
    QString folder;
};

// Load Game through the real file dialog and message boxes: types `typed` into the name box
// and presses Enter.
TypedLoad LoadByTyping(const QString& folder, const QString& typed)
{
    FixedClock clock{1766052000};
    Game game(clock);
    QtDesktop desktop;
    FileDialogState state{"", "", folder.toStdString()};
    QString message;
    bool entered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            message = box->text();
            box->accept();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* edit =
            dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (edit == nullptr)
            return;
        if (entered) {
            dialog->reject();
            return;
        }
        // The dialog in front, as it is for a person.
        if (!dialog->isActiveWindow()) {
            dialog->activateWindow();
            return;
        }
        entered = true;
        // Into the name box as a person types there: clicked, so that it has the keyboard.
        const QPoint centre = edit->rect().center();
        if (dialog->childAt(edit->mapTo(dialog, centre)) != edit)
            return;
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, centre);
        edit->clear();
        QTest::keyClicks(edit, typed);
        // Outside this call, so that a box Enter opens is answered by the next one.
        QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
    });
    poll.start(10);
    OnLoadGame(game, desktop, state);
    return {message, QString::fromStdString(state.folder)};
}

// A name typed in Load Game's name box that exists, whatever it is, is opened as typed, so
// that its refusal says what it is; only a name that does not exist gets the suffix.
TEST(QtDesktopFileDialog, TypedNamesAreOpenedAsTypedWhateverTheyAre)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto path = [&folder](const char* name) { return folder.filePath(QString::fromLatin1(name)); };
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0) << std::strerror(errno);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const QString terminalPath = QString::fromLocal8Bit(ptsname(terminal));
    ASSERT_EQ(mkfifo(path("pipe").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("a folder")));
    ASSERT_EQ(symlink(path("gone.skg").toLocal8Bit().constData(), path("link").toLocal8Bit().constData()), 0);
    Write(path("monday.skg"), QByteArray::fromStdString(SavedGameOf(FIRST_SOLUTION)));
    Write(path("notes"), "Buy milk.\n");
    Write(path("notes.skg"), QByteArray::fromStdString(SavedGameOf(FIRST_SOLUTION)));
    const auto refused = [](const QString& file, const char* reason) {
        return QStringLiteral("Your game could not be loaded from \"%1\".  %2")
            .arg(file, QString::fromLatin1(reason));
    };
    struct Case {
        QString typed;
        QString message;
        QString folder = QString(); // shown last; empty: the one the dialog opened on
    };
    const Case cases[] = {
        {terminalPath, refused(terminalPath, "It is a device, not a file.")},
        {QStringLiteral("pipe"), refused(path("pipe"), "It is a pipe or socket, not a file.")},
        {QStringLiteral("a folder"), refused(path("a folder"), "It is a folder.")},
        {QStringLiteral("link"), refused(path("link"), "There is no such file.")},
        // A file under the name as typed comes before the one with the suffix added.
        {QStringLiteral("notes"), refused(path("notes"), "It is not a puzzle: it holds no grid.")},
        // A name that does not exist takes the saved games' suffix.
        {QStringLiteral("monday"), QStringLiteral("Your game has been loaded.")},
        // A folder's name ending in '/' opens that folder in the dialog, which stays open.
        {QStringLiteral("a folder/"), QString(), path("a folder")},
        {QStringLiteral(".."), QString(), QFileInfo(folder.path()).absolutePath()},
    };
    for (const Case& test : cases) {
        const TypedLoad load = LoadByTyping(folder.path(), test.typed);
        EXPECT_EQ(load.message.toStdString(), test.message.toStdString()) << test.typed.toStdString();
        EXPECT_EQ(load.folder, test.folder.isEmpty() ? folder.path() : test.folder)
            << test.typed.toStdString();
    }
    close(terminal);
}

// The boxes Cellwright shows: a message, the question before closing, and the Save dialog's
// refusal of a name.
enum class BoxKind { Message, CloseQuestion, RefusedName };

struct BoxPlaceCase {
    const char* name;
    BoxKind kind;
    QPoint windowAt; // where the window stands on the 800x600 offscreen screen
};

void PrintTo(const BoxPlaceCase& test, std::ostream* out) { *out << test.name; }

class BoxPlace : public testing::TestWithParam<BoxPlaceCase> {};

// Every box shows centred on the window it belongs to, wherever that stands, and on the screen.
TEST_P(BoxPlace, CentredOnItsWindow)
{
    const BoxPlaceCase& test = GetParam();
    QWidget window;
    window.resize(420, 320);
    window.move(test.windowAt);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtDesktop desktop;
    desktop.SetOwner(&window);
    QRect box;
    QRect owner; // the window the box is centred on: the file dialog for its own box
    bool typed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* shown = qobject_cast<QMessageBox*>(modal)) {
            box = shown->frameGeometry();
            QTest::keyClick(shown, Qt::Key_Escape);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            owner = dialog->frameGeometry();
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (typed || edit == nullptr) {
                dialog->reject();
                return;
            }
            typed = true;
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("*.skg"));
            QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
        }
    });
    poll.start(10);
    owner = window.frameGeometry();
    switch (test.kind) {
    case BoxKind::Message:
        desktop.ShowMessage("Load Game...", "Your game has been loaded.");
        break;
    case BoxKind::CloseQuestion:
        desktop.AskBeforeClosing("Close Cellwright", "Save the game before closing?");
        break;
    case BoxKind::RefusedName:
        desktop.ChooseSaveFile(PrepareSaveDialog({}));
        break;
    }
    ASSERT_FALSE(box.isEmpty()) << "no box showed";
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box))
        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    // Centred, as far as the screen's edges let it be.
    const QPoint centre = owner.center();
    const int left =
        std::clamp(centre.x() - box.width() / 2, screen.left(), screen.right() + 1 - box.width());
    const int top =
        std::clamp(centre.y() - box.height() / 2, screen.top(), screen.bottom() + 1 - box.height());
    EXPECT_NEAR(box.left(), left, 1) << "window at " << owner.x() << "," << owner.y();
    EXPECT_NEAR(box.top(), top, 1) << "window at " << owner.x() << "," << owner.y();
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxPlace,
                         testing::Values(BoxPlaceCase{"MessageTopLeft", BoxKind::Message, {0, 0}},
                                         BoxPlaceCase{"MessageMiddle", BoxKind::Message, {300, 200}},
                                         BoxPlaceCase{"MessageAtTheRightEdge", BoxKind::Message, {600, 100}},
                                         BoxPlaceCase{"CloseQuestionTopLeft", BoxKind::CloseQuestion, {0, 0}},
                                         BoxPlaceCase{
                                             "CloseQuestionLowRight", BoxKind::CloseQuestion, {350, 260}},
                                         BoxPlaceCase{"RefusedNameTopLeft", BoxKind::RefusedName, {0, 0}},
                                         BoxPlaceCase{"RefusedNameMiddle", BoxKind::RefusedName, {200, 150}}),
                         [](const auto& test) { return test.param.name; });

} // namespace
