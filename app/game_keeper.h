// game_keeper.h: the game in progress and the record of play, kept in the user's data
// folder so that they survive closing, crashes and kill -9.
//
// Every write goes through QSaveFile (a file beside the target, renamed over it once
// complete), so a kept file is never half-written, and on a thread of its own, so that
// neither a keystroke nor the event loop ever waits for the disk: the window hands the bytes
// over and goes on; when writes come faster than the disk takes them, only the latest one
// is written. A lock file keeps a second running Cellwright from writing over the first
// one's game: that one plays without keeping.
#pragma once

#include <QObject>
#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "kept_game.h"
#include "play_record.h"

class QLockFile;

class GameKeeper final : public QObject {
    Q_OBJECT

public:
    // folder: where the kept game, the record of play and the lock live.
    explicit GameKeeper(const QString& folder, QObject* parent = nullptr);
    ~GameKeeper() override;

    // Makes the folder and takes the lock. False when the game cannot be kept: the folder
    // cannot be made, or another Cellwright running has it; Problem() says why.
    bool Start();
    // Whether the game is being kept: started, and the last write went well.
    bool Keeps() const;
    // "Your game cannot be kept: another Cellwright is running."
    QString Problem() const { return problem_; }

    // The game kept last time, if there is one. One that cannot be read is moved aside, never
    // deleted, and notice says so.
    std::optional<KeptGame> TakeKeptGame(QString& notice);
    // The record of play; one that cannot be read is moved aside likewise, and an empty one
    // begins.
    PlayRecord TakeRecord(QString& notice);

    // Keeps the game soon, off the event loop: the latest one handed over wins.
    void Keep(const KeptGame& game);
    // The kept game goes: the puzzle is solved or the grid empty.
    void Remove();
    void KeepRecord(const PlayRecord& record);
    // Writes whatever is waiting, and returns once it is on disk (a clean exit).
    void Flush();

    QString GamePath() const;
    QString RecordPath() const;

signals:
    // A write failed: why the game cannot be kept, said once for each cause.
    void problem(const QString& text);

private:
    struct Job {
        bool gameWaiting = false;
        std::optional<std::string> game; // the bytes to keep; none: remove the kept game
        std::optional<std::string> record;
    };
    void Post(const std::function<void(Job&)>& change);
    void Work();
    // Writes path whole, or says why not.
    bool WriteWhole(const QString& path, const std::string& bytes, QString& why);
    void Failed(const QString& why);
    // Moves an unreadable file aside; the new name, or an empty one when it could not be moved.
    QString MoveAside(const QString& path);

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    bool started_ = false;
    QString problem_;
    std::set<QString> said_; // the causes already said

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Job job_;
    bool busy_ = false;
    bool stopping_ = false;
    bool lastWriteFailed_ = false;
    std::thread worker_;
};
