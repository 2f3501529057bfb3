#pragma once

#include "Cuewell/hearing/SampleRing.h"
#include "Cuewell/hearing/SpeechQueue.h"
#include "Platform/clock/Clock.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

namespace platform {
class PulseConnection;
class PulsePlaybackStream;
class PulseRecordStream;
}  // namespace platform

// Speaks into a video call with a synthetic copy of the user's voice. While
// on, the real microphone goes straight through into the program's own
// virtual microphone ("Tavro Voice", which the user picks as the microphone
// in the call application), and text handed to say() is spoken by the
// ElevenLabs text-to-speech service and mixed into the same device, so the
// other side hears the live microphone and the synthetic speech on one input.
// Main thread only.
class VoiceOut : public QObject {
public:
    struct Device {
        std::uint32_t id = 0;
        QString name;
        bool operator==(const Device&) const = default;
    };
    using Progress = std::function<void(double)>;
    using Done = std::function<void(bool)>;

    static VoiceOut& shared();

    VoiceOut();
    ~VoiceOut() override;

    // Turns the voice output on: nothing when it is on (also when it already
    // was), or a short sentence saying why it cannot be.
    std::optional<QString> start();
    void stop();
    bool isOn() const { return output_ != nullptr; }
    // The name of the virtual device while on.
    std::optional<QString> device() const { return device_; }

    // Speaks the text; `done` is told exactly once: true when all of the
    // speech has played, false when it did not start, found no audio or was
    // silenced. `progress` is told the share played so far.
    void say(const QString& text, const QString& key, const QString& voice, const std::optional<QString>& language,
             Progress progress, Done done);
    // Silences the speech being played, if any.
    void hush();

    // The program's virtual microphone, made first when the sound server
    // does not have it yet; nothing when it cannot be.
    static std::optional<Device> virtualDevice();
    // The id of the user's voice of that name: a cloned or professional voice
    // before any other; nothing when none matches or the search fails.
    static QCoro::Task<std::optional<QString>> findVoice(const QString& name, const QString& key);

    static constexpr int speechRate = 24000;
    static constexpr int microphoneRate = 48000;

private:
    struct Job {
        std::uint64_t id = 0;
        QPointer<QNetworkReply> reply;
        QByteArray collected;
        bool refused = false;
        double scheduled = 0;
        double estimate = 0;
        std::int64_t start = 0;
        Progress progress;
        platform::ScheduledWork poll;
    };

    void consume(const QByteArray& chunk);
    void streamEnded();
    void checkPlayed();
    double played() const;
    void ended(bool played);
    void takeBytes(bool all);

    QNetworkAccessManager network_;
    SampleRing ring_;
    std::shared_ptr<SpeechQueue> speech_ = std::make_shared<SpeechQueue>();
    std::shared_ptr<platform::PulseConnection> connection_;
    std::unique_ptr<platform::PulseRecordStream> input_;
    std::unique_ptr<platform::PulsePlaybackStream> output_;
    std::unique_ptr<platform::PulsePlaybackStream> player_;
    std::unique_ptr<Job> job_;
    std::uint64_t nextJob_ = 0;
    Done finish_;
    std::optional<QString> device_;
};
