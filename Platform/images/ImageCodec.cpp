/*
 * Keeps one codec for the whole process behind a mutex. Callers receive their own shared pointer,
 * so a codec that is replaced lives on until its last user drops it.
 */
#include "Platform/images/ImageCodec.h"

#include <mutex>

namespace platform {

namespace {

std::mutex& installedCodecLock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<const ImageCodec>& installedCodec() {
    static std::shared_ptr<const ImageCodec> codec;
    return codec;
}

}  // namespace

void installImageCodec(std::shared_ptr<const ImageCodec> codec) {
    const std::lock_guard guard(installedCodecLock());
    installedCodec() = std::move(codec);
}

std::shared_ptr<const ImageCodec> imageCodec() {
    const std::lock_guard guard(installedCodecLock());
    return installedCodec();
}

}  // namespace platform
