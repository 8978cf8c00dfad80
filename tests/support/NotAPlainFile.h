#pragma once
// A FIFO that nothing writes to, made where a file is looked for (a damaged share, another
// program's leftovers): opening it for reading the ordinary way waits for a writer for
// ever. While the guard lives, a reader found stuck in that open after `patienceMs` is let
// go (a writer opens and closes the FIFO, so the reader sees an empty file), so a fault
// makes its test fail instead of hanging the run. The bound decides no passing test: a
// reader that never waits never meets it, however loaded the machine.

#include <QDir>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace testing_support {

class FifoWithoutWriter {
  public:
    explicit FifoWithoutWriter(const QString& path, int patienceMs = 120000)
        : path_(QFile::encodeName(path)), made_(::mkfifo(path_.constData(), 0600) == 0) {
        if (!made_) return;
        guard_ = std::thread([this, patienceMs] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (stop_.wait_for(lock, std::chrono::milliseconds(patienceMs), [this] { return stopping_; })) return;
            // Past the patience: every reader still waiting is let go, until the test ends.
            while (!stopping_) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                    rescued_ = true;
                }
                stop_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; });
            }
        });
    }
    ~FifoWithoutWriter() {
        if (guard_.joinable()) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                stopping_ = true;
            }
            stop_.notify_all();
            guard_.join();
        }
        if (made_) ::unlink(path_.constData());
    }
    FifoWithoutWriter(const FifoWithoutWriter&) = delete;
    FifoWithoutWriter& operator=(const FifoWithoutWriter&) = delete;

    bool made() const { return made_; }
    // A reader had to be let go: it waited for a writer.
    bool rescued() const { return rescued_; }

  private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> rescued_{false};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread guard_;
};

// Something that is not a plain file, made where a file is looked for and removed again:
// a FIFO nothing writes to (guarded as above), a folder, or a loop of two links.
class NotAPlainFile {
  public:
    enum class Kind { Fifo, Folder, LinkLoop };
    static constexpr Kind kinds[] = {Kind::Fifo, Kind::Folder, Kind::LinkLoop};
    static const char* name(Kind k) {
        return k == Kind::Fifo ? "a FIFO" : k == Kind::Folder ? "a folder" : "a loop of links";
    }

    NotAPlainFile(const QString& path, Kind kind) : path_(path) {
        if (kind == Kind::Fifo) {
            fifo_ = std::make_unique<FifoWithoutWriter>(path);
            made_ = fifo_->made();
        } else if (kind == Kind::Folder) {
            made_ = QDir().mkpath(path);
        } else {
            made_ = QFile::link(path + ".loop", path) && QFile::link(path, path + ".loop");
        }
    }
    ~NotAPlainFile() {
        fifo_.reset();
        QDir(path_).removeRecursively();
        QFile::remove(path_);
        QFile::remove(path_ + ".loop");
    }
    NotAPlainFile(const NotAPlainFile&) = delete;
    NotAPlainFile& operator=(const NotAPlainFile&) = delete;

    bool made() const { return made_; }
    // A FIFO's reader had to be let go: it waited for a writer.
    bool waitedOn() const { return fifo_ && fifo_->rescued(); }

  private:
    QString path_;
    bool made_ = false;
    std::unique_ptr<FifoWithoutWriter> fifo_;
};

} // namespace testing_support
