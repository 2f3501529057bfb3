#include "Cuewell/ai/EventLines.h"

#include <algorithm>

void EventLines::append(const QByteArray& bytes) {
    // Lines already taken leave the buffer before it grows; what moves is
    // only the open line's start, at most once per piece.
    if (start_ > 0) {
        buffer_.remove(0, start_);
        scanned_ -= start_;
        start_ = 0;
    }
    buffer_.append(bytes);
}

std::optional<QByteArray> EventLines::next() {
    const char* bytes = buffer_.constData();
    const qsizetype size = buffer_.size();
    const char* found = std::find_if(bytes + scanned_, bytes + size, [](char c) { return c == '\n' || c == '\r'; });
    const qsizetype at = found - bytes;
    if (at == size) {
        scanned_ = size;
        return std::nullopt;
    }
    // A carriage return at the very end may be the first half of a pair.
    if (bytes[at] == '\r' && at + 1 == size) {
        scanned_ = at;
        return std::nullopt;
    }
    QByteArray line = buffer_.sliced(start_, at - start_);
    const bool pair = bytes[at] == '\r' && bytes[at + 1] == '\n';
    start_ = scanned_ = at + (pair ? 2 : 1);
    return line;
}

QByteArray EventLines::rest() {
    QByteArray line = buffer_.sliced(start_);
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    buffer_.clear();
    start_ = scanned_ = 0;
    return line;
}
