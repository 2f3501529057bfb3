#pragma once

#include <QByteArray>

#include <optional>

// Splits the body of a server-sent event stream into lines as it arrives: a
// line ends at a line feed, a carriage return, or both together. The scan
// goes on where the previous one stopped, so a line costs time in
// proportion to its length however many pieces it comes in. The owner
// checks overlong() after taking the complete lines, so an endless line
// never grows without bound.
class EventLines final {
public:
    // Far above any real event, which is at most a few hundred kilobytes.
    static constexpr qsizetype defaultLimit = 16 * 1024 * 1024;

    explicit EventLines(qsizetype limit = defaultLimit) : limit_(limit) {}

    void append(const QByteArray& bytes);
    // The next complete line without its line break, or nothing yet.
    std::optional<QByteArray> next();
    // The bytes of the line still open.
    qsizetype pending() const { return buffer_.size() - start_; }
    // The open line is already longer than the limit.
    bool overlong() const { return pending() > limit_; }
    qsizetype limit() const { return limit_; }
    // Takes the open line once the body has ended (a carriage return at its
    // very end is a line break).
    QByteArray rest();

private:
    QByteArray buffer_;
    // Where the open line starts, and how far it holds no line break.
    qsizetype start_ = 0;
    qsizetype scanned_ = 0;
    qsizetype limit_;
};
