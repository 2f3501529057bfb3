#pragma once

#include <QByteArrayView>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// Reads the read ends of pipes to their end, each on a thread of its own,
// so a writer never stalls on a full pipe and nothing waits on the caller's
// thread. Every piece read (at most 16384 bytes) goes to the pipe's sink on
// that thread; at end of file or on a read error other than an interruption
// the thread closes its descriptor and ends.
class PipeDrain {
public:
    using Sink = std::function<void(QByteArrayView piece)>;
    struct Pipe {
        int fd = -1;
        Sink sink;
    };

    // Takes ownership of the descriptors. The drain lives until its last
    // reader ends, whoever holds the returned handle.
    static std::shared_ptr<PipeDrain> start(std::vector<Pipe> pipes);

    // Blocks until every reader has ended or the time is up; true when all
    // ended.
    bool waitFinished(std::chrono::milliseconds timeout);

private:
    void readToEnd(const Pipe& pipe);

    std::mutex lock_;
    std::condition_variable changed_;
    std::size_t running_ = 0;
};

}  // namespace platform
