/*
 * Collects a command's output under one lock and hands it out in chunks, leaving any remainder for
 * the next take.
 */
#include "HelvaneKit/phonebridge/CommandOutputBuffer.h"

#include "HelvaneKit/phonebridge/OutputChunker.h"

void CommandOutputBuffer::append(QByteArrayView bytes, bool standardError) {
    if (bytes.isEmpty()) {
        return;
    }
    const std::lock_guard<std::mutex> hold(lock_);
    // total_ counts every byte ever kept and take never lowers it, so the cap covers the whole
    // run. With a limit of 10 and 8 kept, 5 new bytes leave 2 stored and set truncated_.
    const qint64 room = limit_ - total_;
    if (room <= 0) {
        truncated_ = true;
        return;
    }
    const QByteArrayView kept = bytes.first(qMin<qint64>(room, bytes.size()));
    if (kept.size() < bytes.size()) {
        truncated_ = true;
    }
    total_ += kept.size();
    (standardError ? err_ : out_).append(kept);
}

std::optional<CommandOutputBuffer::Chunk> CommandOutputBuffer::take(bool final) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (out_.isEmpty() && err_.isEmpty()) {
        return std::nullopt;
    }
    OutputChunker::Split output = OutputChunker::split(out_, OutputChunker::chunkBytes, final);
    // Standard error gets only the space left over: after 8000 bytes of output, at most 192.
    OutputChunker::Split error = OutputChunker::split(err_, OutputChunker::chunkBytes - output.send.size(), final);
    if (output.send.isEmpty() && error.send.isEmpty()) {
        return std::nullopt;
    }
    out_ = std::move(output.rest);
    err_ = std::move(error.rest);
    return Chunk{QString::fromUtf8(output.send), QString::fromUtf8(error.send)};
}

bool CommandOutputBuffer::truncated() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return truncated_;
}
