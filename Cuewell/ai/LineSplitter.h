#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>

// Turns the chunks read from a child's standard output into whole lines.
// Only the line feed ends a line (a carriage return before it stays in the
// line); bytes after the last line feed wait for the next chunk. The search
// goes on where the previous one stopped, so a line costs time in proportion
// to its length however many chunks it comes in; the owner checks overlong()
// so an endless line never grows without bound.
class LineSplitter final {
public:
    // Far above any real message of an agent.
    static constexpr qsizetype defaultLimit = 16 * 1024 * 1024;

    explicit LineSplitter(qsizetype limit = defaultLimit) : limit_(limit) {}

    // The complete lines now available, in order, each without its line feed.
    QList<QByteArray> feed(const QByteArray& chunk);

    // The bytes received but not yet split off as a line.
    QByteArray pending() const;
    // The line still open is already longer than the limit.
    bool overlong() const;
    qsizetype limit() const { return limit_; }

private:
    mutable QMutex lock_;
    QByteArray buffer_;
    // How far the buffer is known to hold no line feed.
    qsizetype scanned_ = 0;
    qsizetype limit_;
};
