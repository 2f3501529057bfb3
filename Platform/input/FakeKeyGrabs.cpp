#include "Platform/input/FakeKeyGrabs.h"

namespace platform {

std::optional<GrabRefusal> FakeKeyGrabs::grab(quint32 id, KeyCombination combination) {
    ++grabs_;
    release(id);
    if (heldElsewhere.contains(combination)) {
        return GrabRefusal{true, QStringLiteral("BadAccess")};
    }
    taken_.insert(id, combination);
    return std::nullopt;
}

void FakeKeyGrabs::release(quint32 id) {
    taken_.remove(id);
}

void FakeKeyGrabs::record(std::function<void(const RecordedKey&)> heard) {
    heard_ = std::move(heard);
}

void FakeKeyGrabs::stopRecording() {
    heard_ = nullptr;
}

void FakeKeyGrabs::press(KeyCombination combination) {
    if (heard_) {
        return;
    }
    for (auto it = taken_.constBegin(); it != taken_.constEnd(); ++it) {
        if (it.value() == combination && pressed) {
            pressed(it.key());
            return;
        }
    }
}

void FakeKeyGrabs::type(const RecordedKey& key) {
    if (heard_) {
        const std::function<void(const RecordedKey&)> heard = heard_;
        heard(key);
    }
}

}  // namespace platform
