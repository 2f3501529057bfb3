#pragma once

#include "Platform/input/KeyGrabs.h"

#include <QList>
#include <QMap>

namespace platform {

// Key grabs for tests: what is taken is only remembered, combinations can
// be marked as held by another application, and presses and recorded keys
// are played by the test.
class FakeKeyGrabs : public KeyGrabs {
public:
    std::optional<GrabRefusal> grab(quint32 id, KeyCombination combination) override;
    void release(quint32 id) override;
    void record(std::function<void(const RecordedKey&)> heard) override;
    void stopRecording() override;
    bool recording() const override { return static_cast<bool>(heard_); }
    bool onlyWhileX11InFront() const override { return waylandDesktop; }

    // What is taken now, by id.
    const QMap<quint32, KeyCombination>& taken() const { return taken_; }
    // How many grabs were asked for so far.
    int grabs() const { return grabs_; }

    // Combinations another application holds: taking one is refused.
    QList<KeyCombination> heldElsewhere;
    bool waylandDesktop = false;

    // The user presses a combination: the id that took it is pressed.
    void press(KeyCombination combination);
    // The user presses a key while keys are recorded.
    void type(const RecordedKey& key);

private:
    QMap<quint32, KeyCombination> taken_;
    std::function<void(const RecordedKey&)> heard_;
    int grabs_ = 0;
};

}  // namespace platform
