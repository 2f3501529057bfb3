#include "Cuewell/ai/LineSplitter.h"

#include <QMutexLocker>

QList<QByteArray> LineSplitter::feed(const QByteArray& chunk) {
    QMutexLocker locker(&lock_);
    buffer_.append(chunk);
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype end = buffer_.indexOf('\n', scanned_); end >= 0; end = buffer_.indexOf('\n', start)) {
        lines.append(buffer_.sliced(start, end - start));
        start = end + 1;
    }
    // Only the unsplit tail is kept, so a long run of lines costs one
    // search per line and a single move at the end.
    buffer_.remove(0, start);
    scanned_ = buffer_.size();
    return lines;
}

QByteArray LineSplitter::pending() const {
    QMutexLocker locker(&lock_);
    return buffer_;
}

bool LineSplitter::overlong() const {
    QMutexLocker locker(&lock_);
    return buffer_.size() > limit_;
}
