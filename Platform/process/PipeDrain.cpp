/*
 * Drains pipes on detached threads that share one drain object. Each thread's lambda holds a
 * shared pointer, so the lock, condition and count outlive a caller that drops its handle early.
 * Reading and the sinks run without the lock, which guards just the count that waitFinished waits
 * on.
 */
#include "Platform/process/PipeDrain.h"

#include <cerrno>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t pieceBytes = 16384;

}  // namespace

std::shared_ptr<PipeDrain> PipeDrain::start(std::vector<Pipe> pipes) {
    auto drain = std::make_shared<PipeDrain>();
    // Set before the first thread starts, so a reader that ends at once cannot take the unsigned
    // count below zero.
    drain->running_ = pipes.size();
    for (Pipe& pipe : pipes) {
        std::thread([drain, pipe = std::move(pipe)] {
            drain->readToEnd(pipe);
            {
                const std::lock_guard<std::mutex> hold(drain->lock_);
                --drain->running_;
            }
            drain->changed_.notify_all();
        }).detach();
    }
    return drain;
}

void PipeDrain::readToEnd(const Pipe& pipe) {
    char piece[pieceBytes];
    while (true) {
        const ssize_t count = ::read(pipe.fd, piece, sizeof piece);
        if (count > 0) {
            pipe.sink(QByteArrayView(piece, count));
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    ::close(pipe.fd);
}

bool PipeDrain::waitFinished(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, timeout, [this] { return running_ == 0; });
}

}  // namespace platform
