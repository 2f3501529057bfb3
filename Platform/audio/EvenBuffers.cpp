/*
 * Queues incoming samples and passes them on in equal pieces, oldest first, within the call that
 * completes them.
 */
#include "Platform/audio/EvenBuffers.h"

#include <memory>

namespace platform {

std::function<void(const AudioBuffer&)> evenBuffers(double sampleRate, qsizetype frames,
                                                    std::function<void(const AudioBuffer&)> sink) {
    auto pending = std::make_shared<QList<float>>();
    return [sampleRate, frames, sink = std::move(sink), pending](const AudioBuffer& buffer) {
        pending->append(buffer.samples());
        // With 480 frames, a delivery of 1000 gives two buffers and leaves 40 waiting.
        while (pending->size() >= frames) {
            sink(AudioBuffer(sampleRate, 1, pending->mid(0, frames)));
            pending->remove(0, frames);
        }
    };
}

}  // namespace platform
