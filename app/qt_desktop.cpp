// qt_desktop.cpp: the Desktop interface on Qt.
#include "qt_desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "browser_opener.h"
#include "savegame_commands.h"

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Places a box that is about to show centred on the window it belongs to, frame and all.
// Before it is shown a box's frame is not known, so the window's own frame stands for it,
// as the window manager draws both alike.
void CentreOnWindow(QWidget& box)
{
    const QWidget* owner = box.parentWidget() != nullptr ? box.parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible())
        return;
    const QRect frame = owner->frameGeometry();
    const QRect inside = owner->geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    const QSize boxFrame = box.size().grownBy(margins);
    QPoint frameTopLeft = frame.center() - QPoint(boxFrame.width() / 2, boxFrame.height() / 2);
    // Kept on the window's screen, should the window stand partly off it.
    if (const QScreen* screen = owner->screen()) {
        const QRect available = screen->availableGeometry();
        frameTopLeft.setX(
            std::max(available.left(), std::min(frameTopLeft.x(), available.right() + 1 - boxFrame.width())));
        frameTopLeft.setY(std::max(available.top(),
                                   std::min(frameTopLeft.y(), available.bottom() + 1 - boxFrame.height())));
    }
    // Placed by its inside, whose place the window manager keeps; the frame goes round it.
    box.setGeometry(QRect(frameTopLeft + QPoint(margins.left(), margins.top()), box.size()));
}

// A message box that shows centred on its window, wherever the window stands.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        // The box takes its size from its text as it shows; it is placed once it has it.
        QMessageBox::showEvent(event);
        CentreOnWindow(*this);
    }
};

// Ends a wait once the window it watches is on the screen.
class ExposureWait final : public QObject {
public:
    explicit ExposureWait(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

// Waits, drawing but taking no input, until a window just shown is on the screen where the
// window manager put it, so that a box shown at once is centred on it, not on the corner it
// started in. Gives up after PLACING_WAIT_MS, should the window not show (minimized, or on
// another desktop).
void WaitUntilPlaced(QWidget* window)
{
    QWindow* handle = window != nullptr && window->isVisible() ? window->windowHandle() : nullptr;
    if (handle == nullptr || handle->isExposed() || window->isMinimized())
        return;
    QEventLoop waiting;
    ExposureWait exposed(waiting);
    handle->installEventFilter(&exposed);
    QTimer::singleShot(PLACING_WAIT_MS, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    handle->removeEventFilter(&exposed);
}

// Why a name typed into the Save dialog cannot be saved to as it stands, or nothing.
// Qt's own file dialog reads a name with double quotes as a list of quoted names and returns
// one of them, so `my "x" game` would be saved as x; and * and ? stand for other names in
// patterns, so a file named `*.skg` is one that no pattern can single out.
QString RefusedNameReason(const QString& typed)
{
    if (typed.contains(QLatin1Char('"')))
        return QCoreApplication::translate(
            "Files", "A file name cannot contain a double quote (\").  Please choose another name.");
    if (typed.contains(QLatin1Char('*')) || typed.contains(QLatin1Char('?')))
        return QCoreApplication::translate("Files",
                                           "A file name cannot contain * or ?.  Please choose another name.");
    return {};
}

// Such names are refused while the dialog stays open, so the user can correct them.
class SaveGameFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        auto* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (acceptMode() == AcceptSave && typed != nullptr) {
            if (const QString reason = RefusedNameReason(typed->text()); !reason.isEmpty()) {
                CentredMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("Files", SAVE_CAPTION),
                                      reason, QMessageBox::Ok, this);
                box.exec();
                return;
            }
        }
        // The default suffix completes a name typed without one, and the list's matching
        // saved game is taken for a name typed in part; but anything that exists under the
        // name as typed is opened as it is (/etc/passwd, not passwd.skg), so that what is not
        // a file (a terminal, a pipe, a folder, a broken link) is refused for what it is. A
        // folder's name ending in '/' opens the folder in the dialog, and ".." its parent.
        if (acceptMode() == AcceptOpen && typed != nullptr && !typed->text().isEmpty()) {
            const QString text = typed->text();
            const QFileInfo asTyped(directory().absoluteFilePath(text));
            if (text.endsWith(QLatin1Char('/')) && asTyped.isDir()) {
                setDirectory(asTyped.absoluteFilePath());
                typed->clear();
                return;
            }
            if (text != QLatin1String("..") && (asTyped.exists() || asTyped.isSymLink())) {
                typedFile_ = asTyped.absoluteFilePath();
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

    // The file chosen: the one typed, or else the dialog's own choice.
    QString ChosenFile() const
    {
        if (!typedFile_.isEmpty())
            return typedFile_;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : QFileInfo(files.constFirst()).absoluteFilePath();
    }

private:
    QString typedFile_;
};

FileChoice RunFileDialog(QWidget* owner, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    SaveGameFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const FileFilter& filter : request.filters)
        filters << QString::fromUtf8(filter.description);
    dialog.setNameFilters(filters);
    // Show saved games and puzzles whatever the letter case of their names.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    // A name typed without a suffix takes the one of the file type chosen at the time.
    const auto suffixOf = [&request](qsizetype index) {
        return index >= 0 && index < static_cast<qsizetype>(request.filters.size())
                   ? QString::fromUtf8(request.filters[static_cast<std::size_t>(index)].suffix)
                   : QString();
    };
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.constFirst());
    dialog.setDefaultSuffix(suffixOf(0));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &filters, suffixOf](const QString& chosen) {
                         dialog.setDefaultSuffix(suffixOf(filters.indexOf(chosen)));
                     });
    if (!request.startFolder.empty())
        dialog.setDirectory(QString::fromUtf8(request.startFolder));
    if (!request.proposedName.empty())
        dialog.selectFile(QString::fromUtf8(request.proposedName));

    FileChoice choice;
    choice.accepted = dialog.exec() == QDialog::Accepted && !dialog.ChosenFile().isEmpty();
    choice.folder = dialog.directory().absolutePath().toStdString();
    if (choice.accepted)
        choice.path = dialog.ChosenFile().toUtf8().toStdString();
    choice.filter =
        static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    return choice;
}

// Message boxes size themselves to their text, so a short text leaves too little room for
// the caption, which the title bar then cuts ("Save Ga...e As..."). Room for the caption
// is kept below the text.
void KeepRoomForCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont title = box.font();
    title.setBold(true);
    // The title bar also holds the window manager's buttons.
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) * 5 / 4 + 160;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                  0, 1, grid->columnCount());
}

} // namespace

FileChoice QtDesktop::ChooseSaveFile(const FileDialogRequest& request)
{
    return RunFileDialog(owner_, request, QFileDialog::AcceptSave);
}

FileChoice QtDesktop::ChooseOpenFile(const FileDialogRequest& request)
{
    return RunFileDialog(owner_, request, QFileDialog::AcceptOpen);
}

void QtDesktop::ShowMessage(std::string_view caption, std::string_view text)
{
    WaitUntilPlaced(owner_);
    CentredMessageBox box(QMessageBox::NoIcon, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::PlainText);
    // So that an address or a path in it can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    KeepRoomForCaption(box);
    box.exec();
}

CloseChoice QtDesktop::AskBeforeClosing(std::string_view caption, std::string_view question)
{
    WaitUntilPlaced(owner_);
    CentredMessageBox box(QMessageBox::Question, FromUtf8(caption), FromUtf8(question),
                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    KeepRoomForCaption(box);
    switch (box.exec()) {
    case QMessageBox::Save:
        return CloseChoice::Save;
    case QMessageBox::Discard:
        return CloseChoice::Discard;
    default:
        return CloseChoice::Cancel;
    }
}

bool QtDesktop::AskYesNo(std::string_view caption, std::string_view question)
{
    QMessageBox box(QMessageBox::Question, FromUtf8(caption), FromUtf8(question),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    KeepRoomForCaption(box);
    return box.exec() == QMessageBox::Yes;
}

bool QtDesktop::OpenUrl(std::string_view url) { return OpenInBrowser(FromUtf8(url)); }

bool QtDesktop::WriteFile(const std::string& path, std::string_view bytes, std::string& error)
{
    // QSaveFile writes beside the target and renames over it only on commit, so a failed
    // save never touches an existing game. Unbuffered, every short write shows here: a
    // buffered QSaveFile can commit a file cut short by a full disk and report success.
    QSaveFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString().toStdString();
        return false;
    }
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const qint64 written = file.write(rest.data(), static_cast<qint64>(rest.size()));
        if (written <= 0) {
            error = file.errorString().toStdString();
            file.cancelWriting();
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    if (!file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

#if defined(Q_OS_UNIX)

namespace {

// The reason an open or read failed, as a sentence.
std::string ReasonForError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Translate("Files", "There is no such file.");
    case EACCES:
    case EPERM:
        return Translate("Files", "You are not allowed to read it.");
    case ELOOP:
        return Translate("Files", "It is a link that leads round in a circle.");
    case ENXIO:
        // What opening a socket gives, and a device whose hardware is not there.
        return Translate("Files", "It is a pipe or socket, not a file.");
    default:
        return std::string(std::strerror(error)) + ".";
    }
}

// Why a file of this type cannot be a saved game; empty for a regular file.
std::string ReasonForType(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return Translate("Files", "It is a folder.");
    if (S_ISFIFO(mode) || S_ISSOCK(mode))
        return Translate("Files", "It is a pipe or socket, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Translate("Files", "It is a device, not a file.");
    return Translate("Files", "It is not a file.");
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

bool QtDesktop::ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                         std::string& error)
{
    // The type is asked of the open descriptor, never of the name beforehand, so nothing
    // can be swapped in between. Opening without blocking returns at once from a pipe with
    // no writer, and from a terminal or other device without making it the program's own;
    // only a regular file is then read, so the window never waits on a device for input.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        error = ReasonForError(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        error = ReasonForError(errno);
        return false;
    }
    if (const std::string reason = ReasonForType(status.st_mode); !reason.empty()) {
        error = reason;
        return false;
    }
    std::string read(maxBytes, '\0');
    std::size_t got = 0;
    while (got < maxBytes) {
        const ssize_t count = ::read(file.get(), read.data() + got, maxBytes - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            error = ReasonForError(errno);
            return false;
        }
        if (count == 0)
            break;
        got += static_cast<std::size_t>(count);
    }
    read.resize(got);
    bytes = std::move(read);
    return true;
}

#else

bool QtDesktop::ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                         std::string& error)
{
    // Without POSIX descriptors: Qt's file, asked after opening whether it is a plain file.
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(file);
        error = !info.exists() ? Translate("Files", "There is no such file.")
                : info.isDir() ? Translate("Files", "It is a folder.")
                               : file.errorString().toStdString();
        return false;
    }
    if (file.isSequential() || !QFileInfo(file).isFile()) {
        error = Translate("Files", "It is not a file.");
        return false;
    }
    const QByteArray data = file.read(static_cast<qint64>(maxBytes));
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString().toStdString();
        return false;
    }
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return true;
}

#endif
