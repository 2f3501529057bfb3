#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <mutex>
#include <optional>

// What a running command has written and not yet been handed out: its
// standard output and error, capped together at `limit` bytes. The pipe
// readers fill it from their threads; the bridge takes chunks of at most
// 8192 bytes, standard output first, never splitting a character.
class CommandOutputBuffer {
public:
    explicit CommandOutputBuffer(qint64 limit) : limit_(limit) {}

    // Keeps what fits under the cap; the rest is dropped and marks the
    // output as truncated.
    void append(QByteArrayView bytes, bool standardError);

    struct Chunk {
        QString standardOutput;
        QString standardError;
        bool operator==(const Chunk&) const = default;
    };
    // The next chunk, or nothing when there is nothing to send yet (a
    // character still incomplete waits unless `final`). Invalid UTF-8 reads
    // as U+FFFD.
    std::optional<Chunk> take(bool final);

    // Some output was dropped at the cap.
    bool truncated() const;

private:
    mutable std::mutex lock_;
    QByteArray out_;
    QByteArray err_;
    qint64 total_ = 0;
    bool truncated_ = false;
    const qint64 limit_;
};
