#include "Cuewell/hearing/SpeechQueue.h"

#include <algorithm>
#include <cstring>

void SpeechQueue::schedule(const QList<float>& samples) {
    if (samples.isEmpty()) {
        return;
    }
    std::lock_guard guard(lock_);
    buffers_.push_back(samples);
}

void SpeechQueue::read(float* destination, int count) {
    std::lock_guard guard(lock_);
    int filled = 0;
    while (filled < count && !buffers_.empty()) {
        const QList<float>& front = buffers_.front();
        const auto take = static_cast<int>(std::min<qsizetype>(count - filled, front.size() - offset_));
        std::memcpy(destination + filled, front.constData() + offset_, sizeof(float) * static_cast<size_t>(take));
        filled += take;
        offset_ += take;
        played_ += take;
        if (offset_ == front.size()) {
            buffers_.pop_front();
            offset_ = 0;
        }
    }
    std::fill(destination + filled, destination + count, 0.0f);
}

void SpeechQueue::clear() {
    std::lock_guard guard(lock_);
    buffers_.clear();
    offset_ = 0;
}

std::int64_t SpeechQueue::played() const {
    std::lock_guard guard(lock_);
    return played_;
}
