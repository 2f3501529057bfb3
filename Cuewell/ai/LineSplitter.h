#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>

// Turns the chunks read from a child's standard output into whole lines.
// Only the line feed ends a line (a carriage return before it stays in the
// line); bytes after the last line feed wait for the next chunk.
class LineSplitter final {
public:
    // The complete lines now available, in order, each without its line feed.
    QList<QByteArray> feed(const QByteArray& chunk);

    // The bytes received but not yet split off as a line.
    QByteArray pending() const;

private:
    mutable QMutex lock_;
    QByteArray buffer_;
};
