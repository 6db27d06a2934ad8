// game_keeper.cpp: the keeping thread, the lock, and the kept files read back.
#include "game_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaObject>
#include <QSaveFile>
#include <cerrno>

namespace {

constexpr const char* kGameFile = "game.skg";
constexpr const char* kRecordFile = "record.txt";
constexpr const char* kLockFile = "cellwright.lock";
// Larger than any kept game or record Cellwright writes by far.
constexpr qint64 kGameReadLimit = 64 * 1024;
constexpr qint64 kRecordReadLimit = 4 * 1024 * 1024;

QString Kept(const char* sentence) { return QCoreApplication::translate("Files", sentence); }

// Why writing failed, from the error the system gave, as the whole sentence.
QString Reason(int error, const QString& said)
{
    switch (error) {
    case ENOSPC:
#if defined(EDQUOT)
    case EDQUOT:
#endif
        return Kept(QT_TRANSLATE_NOOP("Files", "Your game cannot be kept: the disk is full."));
    case EROFS:
        return Kept(QT_TRANSLATE_NOOP("Files", "Your game cannot be kept: its folder is read-only."));
    case EACCES:
    case EPERM:
        return Kept(QT_TRANSLATE_NOOP("Files", "Your game cannot be kept: its folder cannot be written to."));
    case ENOENT:
    case ENOTDIR:
        return Kept(QT_TRANSLATE_NOOP("Files", "Your game cannot be kept: its folder cannot be made."));
    default:
        return said.isEmpty()
                   ? Kept(QT_TRANSLATE_NOOP("Files", "Your game cannot be kept: it cannot be written."))
                   : QCoreApplication::translate("Files", "Your game cannot be kept: %1.").arg(said);
    }
}

bool ReadAtMost(const QString& path, qint64 limit, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.read(limit);
    return true;
}

} // namespace

GameKeeper::GameKeeper(const QString& folder, QObject* parent) : QObject(parent), folder_(folder)
{
    worker_ = std::thread([this] { Work(); });
}

GameKeeper::~GameKeeper()
{
    Flush();
    {
        std::lock_guard<std::mutex> guard(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    if (lock_ && lock_->isLocked())
        lock_->unlock();
}

QString GameKeeper::GamePath() const { return QDir(folder_).filePath(QString::fromLatin1(kGameFile)); }

QString GameKeeper::RecordPath() const { return QDir(folder_).filePath(QString::fromLatin1(kRecordFile)); }

bool GameKeeper::Start()
{
    if (!QDir().mkpath(folder_)) {
        problem_ = Reason(errno, {});
        return false;
    }
    lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath(QString::fromLatin1(kLockFile)));
    // A lock left by a program that has ended is taken over; a running one's never.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError) {
            problem_ =
                Kept(QT_TRANSLATE_NOOP("Files", "Your game cannot be kept: another Cellwright is running."));
        } else {
            // The lock could not even be written: the write of a file tells why.
            QString why;
            const QString probe = QDir(folder_).filePath(QStringLiteral(".probe"));
            if (WriteWhole(probe, "probe", why)) {
                QFile::remove(probe);
                why = Kept(
                    QT_TRANSLATE_NOOP("Files", "Your game cannot be kept: its folder cannot be written to."));
            }
            problem_ = why;
        }
        return false;
    }
    started_ = true;
    return true;
}

bool GameKeeper::Keeps() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return started_ && !lastWriteFailed_;
}

QString GameKeeper::MoveAside(const QString& path)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = info.dir().filePath(info.completeBaseName() + QStringLiteral("-unreadable-") + stamp +
                                        QLatin1Char('.') + info.suffix());
    for (int again = 2; QFileInfo::exists(aside); ++again)
        aside =
            info.dir().filePath(info.completeBaseName() + QStringLiteral("-unreadable-") + stamp +
                                QLatin1Char('-') + QString::number(again) + QLatin1Char('.') + info.suffix());
    return QFile::rename(path, aside) ? aside : QString();
}

std::optional<KeptGame> GameKeeper::TakeKeptGame(QString& notice)
{
    if (!started_ || !QFileInfo::exists(GamePath()))
        return std::nullopt;
    QByteArray bytes;
    KeptGameReading reading;
    if (ReadAtMost(GamePath(), kGameReadLimit, bytes))
        reading = ReadKeptGame(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    else
        reading.problem = "It cannot be read.";
    if (reading.problem.empty())
        return reading.game;
    const QString aside = MoveAside(GamePath());
    notice = aside.isEmpty()
                 ? QCoreApplication::translate(
                       "Files", "The game kept from last time could not be read, and it stays where it was.")
                 : QCoreApplication::translate(
                       "Files", "The game kept from last time could not be read, so it was put aside as %1.")
                       .arg(QDir::toNativeSeparators(aside));
    return std::nullopt;
}

PlayRecord GameKeeper::TakeRecord(QString& notice)
{
    PlayRecord record;
    if (!started_ || !QFileInfo::exists(RecordPath()))
        return record;
    QByteArray bytes;
    if (ReadAtMost(RecordPath(), kRecordReadLimit, bytes) &&
        ReadPlayRecord(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), record))
        return record;
    const QString aside = MoveAside(RecordPath());
    notice =
        aside.isEmpty()
            ? QCoreApplication::translate("Files",
                                          "The record of play could not be read, and it stays where it was.")
            : QCoreApplication::translate("Files",
                                          "The record of play could not be read, so it was put aside as %1.  "
                                          "A new one begins.")
                  .arg(QDir::toNativeSeparators(aside));
    return {};
}

void GameKeeper::Post(const std::function<void(Job&)>& change)
{
    if (!started_)
        return;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        change(job_);
    }
    wake_.notify_one();
}

void GameKeeper::Keep(const KeptGame& game)
{
    // Made here, in a few microseconds; written on the keeping thread.
    std::string bytes = WriteKeptGame(game);
    Post([&bytes](Job& job) {
        job.gameWaiting = true;
        job.game = std::move(bytes);
    });
}

void GameKeeper::Remove()
{
    Post([](Job& job) {
        job.gameWaiting = true;
        job.game.reset();
    });
}

void GameKeeper::KeepRecord(const PlayRecord& record)
{
    std::string bytes = WritePlayRecord(record);
    Post([&bytes](Job& job) { job.record = std::move(bytes); });
}

void GameKeeper::Flush()
{
    std::unique_lock<std::mutex> guard(mutex_);
    idle_.wait(guard, [this] { return !busy_ && !job_.gameWaiting && !job_.record; });
}

void GameKeeper::Work()
{
    std::unique_lock<std::mutex> guard(mutex_);
    for (;;) {
        wake_.wait(guard, [this] { return stopping_ || job_.gameWaiting || job_.record; });
        if (!job_.gameWaiting && !job_.record) {
            if (stopping_)
                return;
            continue;
        }
        Job job = std::move(job_);
        job_ = {};
        busy_ = true;
        guard.unlock();
        bool failed = false;
        QString why;
        if (job.gameWaiting) {
            if (job.game)
                failed |= !WriteWhole(GamePath(), *job.game, why);
            else if (QFileInfo::exists(GamePath()) && !QFile::remove(GamePath())) {
                failed = true;
                why = Reason(errno, {});
            }
        }
        if (job.record && !WriteWhole(RecordPath(), *job.record, why))
            failed = true;
        if (failed)
            Failed(why);
        guard.lock();
        lastWriteFailed_ = failed;
        busy_ = false;
        if (!job_.gameWaiting && !job_.record)
            idle_.notify_all();
    }
}

bool GameKeeper::WriteWhole(const QString& path, const std::string& bytes, QString& why)
{
    // The folder may have gone while the program runs.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        why = Reason(errno, file.errorString());
        return false;
    }
    const char* at = bytes.data();
    qint64 left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 written = file.write(at, left);
        if (written <= 0) {
            why = Reason(errno, file.errorString());
            file.cancelWriting();
            return false;
        }
        at += written;
        left -= written;
    }
    if (!file.commit()) {
        why = Reason(errno, file.errorString());
        return false;
    }
    return true;
}

void GameKeeper::Failed(const QString& why)
{
    // Said on the window's thread, once for each cause.
    QMetaObject::invokeMethod(
        this,
        [this, why] {
            if (said_.insert(why).second)
                emit problem(why);
        },
        Qt::QueuedConnection);
}
