#include "Cuewell/prompter/Microphone.h"

#include "Cuewell/hearing/SoundLevel.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Platform/audio/EvenBuffers.h"
#include "Platform/audio/PulseConnection.h"

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

std::chrono::nanoseconds microphoneUptime() {
    return platform::Clock::shared().uptime();
}

}  // namespace

void Microphone::Relay::post(std::function<void(Microphone&)> work) {
    std::lock_guard guard(lock);
    if (!target) {
        return;
    }
    Microphone* microphone = target;
    QMetaObject::invokeMethod(
        target, [microphone, work = std::move(work)] { work(*microphone); }, Qt::QueuedConnection);
}

Microphone::Microphone(Ear ear, std::shared_ptr<EchoGate> gate, Facts facts, Calls calls)
    : ear_(std::move(ear)),
      gate_(std::move(gate)),
      facts_(std::move(facts)),
      calls_(std::move(calls)),
      relay_(std::make_shared<Relay>()) {
    relay_->target = this;
    open = [this](Tap tap) { return openDefault(std::move(tap), lost_); };
    watch = [](std::function<void()> changed) -> std::unique_ptr<platform::PulseInputWatch> {
        auto started = platform::PulseInputWatch::start(std::move(changed));
        if (!started) {
            qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: ") + started.error().message;
            return nullptr;
        }
        return std::move(started).value();
    };
}

Microphone::~Microphone() {
    {
        std::lock_guard guard(relay_->lock);
        relay_->target = nullptr;
    }
    watch_.reset();
    if (stream_) {
        stream_->stop();
    }
}

platform::Result<std::unique_ptr<platform::PulseRecordStream>> Microphone::openDefault(Tap tap, bool refuseMonitor) {
    auto connection = platform::PulseConnection::open(QStringLiteral("Tavro microphone"));
    if (!connection) {
        return connection.error();
    }
    return record(std::move(connection).value(), std::move(tap), refuseMonitor);
}

platform::Result<std::unique_ptr<platform::PulseRecordStream>>
Microphone::record(std::shared_ptr<platform::PulseConnection> connection, Tap tap, bool refuseMonitor) {
    // The server hands over what it has; the engines take even pieces.
    auto even = platform::evenBuffers(sampleRate, framesPerBuffer, std::move(tap));
    const platform::PulseRecordStream::Format format{
        sampleRate, 1, std::chrono::milliseconds(framesPerBuffer * 1000 / sampleRate), true, refuseMonitor};
    return platform::PulseRecordStream::open(std::move(connection), QString(), QStringLiteral("Tavro microphone"),
                                             format, std::move(even));
}

void Microphone::start() {
    const auto now = microphoneUptime();
    if (const std::function<void(Tap)> testInput = facts_.testInput()) {
        calls_.setMicOn(true);
        calls_.setMicAt(now);
        const auto engine = ear_.make();
        testInput(tap(engine, levelSink(), gate_));
        return;
    }
    const auto engine = ear_.make();
    auto opened = open(tap(engine, levelSink(), gate_));
    if (opened) {
        stream_ = std::move(opened).value();
        const std::shared_ptr<Relay> lostTo = relay_;
        stream_->setOnLost([lostTo](const QString& reason) {
            lostTo->post([reason](Microphone& microphone) { microphone.lose(reason); });
        });
        calls_.setMicOn(true);
        calls_.setMicAt(now);
        if (std::exchange(lost_, false) && facts_.statusKind() == PrompterStatus::Kind::microphoneGone) {
            calls_.setStatus(std::nullopt);
        }
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: microphone %1 Hz, 1 ch").arg(sampleRate);
    } else {
        // Nothing will feed the user's engine.
        ear_.drop();
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: microphone unavailable (") + opened.error().message +
                                            QStringLiteral("); lines fade by time");
        if (lost_ && facts_.active()) {
            calls_.setStatus(PrompterStatus::microphoneGone());
        }
    }
    const std::shared_ptr<Relay> relay = relay_;
    watch_ = watch([relay] {
        relay->post([](Microphone& microphone) { microphone.restart(QStringLiteral("the microphone changed")); });
    });
    checking_.cancel();
    checking_ = platform::Clock::shared().every(1s, this, [this] { check(); });
}

void Microphone::lose(const QString& reason) {
    if (!stream_ || !facts_.active()) {
        return;
    }
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: ") + reason;
    // The watch of the inputs stays: a microphone that comes back is
    // recorded again.
    stream_->stop();
    stream_.reset();
    lost_ = true;
    calls_.setMicOn(false);
    calls_.setMicLevel(0);
    calls_.setMicVoice(false);
    calls_.setStatus(PrompterStatus::microphoneGone());
}

void Microphone::stop() {
    watch_.reset();
    checking_.cancel();
    if (stream_) {
        stream_->stop();
        stream_.reset();
    }
    ear_.forget();
    calls_.setMicOn(false);
    calls_.setMicLevel(0);
    calls_.setMicVoice(false);
}

void Microphone::restart(const QString& why) {
    if (!facts_.active() || !facts_.listen() || !ear_.bothSides()) {
        return;
    }
    restartAt_ = microphoneUptime();
    // A microphone that is no longer there went away (unplugged): what the
    // server offers in its place may be only an output's monitor.
    if (stream_ && !stream_->sourceName().isEmpty()) {
        if (auto connection = platform::PulseConnection::open(QStringLiteral("Tavro microphone"))) {
            if (const auto there = connection.value()->hasSource(stream_->sourceName()); there && !*there) {
                lost_ = true;
            }
        }
    }
    stop();
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: ") + why +
                                        QStringLiteral("; listening to the microphone again");
    start();
}

void Microphone::check() {
    const auto now = microphoneUptime();
    auto heardAt = facts_.micAt();
    if (const std::int64_t delivered = relay_->deliveredAt.load(); heardAt && delivered >= 0) {
        heardAt = std::max(*heardAt, std::chrono::nanoseconds(delivered));
    }
    if (!facts_.micOn() || !heardAt || now - *heardAt <= silentFor) {
        return;
    }
    if (restartAt_ && now - *restartAt_ <= restartsApart) {
        return;
    }
    restart(QStringLiteral("no sound from the microphone for 3 s"));
}

Microphone::Tap Microphone::tap(std::weak_ptr<Hearing> engine, LevelSink level, std::shared_ptr<EchoGate> gate) {
    return [engine = std::move(engine), level = std::move(level),
            gate = std::move(gate)](const platform::AudioBuffer& buffer) {
        const float loudness = soundLevel(buffer);
        if (!gate) {
            if (const auto heard = engine.lock()) {
                heard->append(buffer);
            }
            if (level) {
                level(loudness, true);
            }
            return;
        }
        for (const EchoGate::Item& item : gate->mic(buffer, loudness)) {
            if (const auto heard = engine.lock()) {
                // The engine keeps an unbroken timeline: the call's own sound
                // reaches it as silence of the same length.
                heard->append(item.voice ? item.buffer : item.buffer.silenced());
            }
            if (level) {
                level(item.level, item.voice);
            }
        }
    };
}

Microphone::LevelSink Microphone::levelSink() {
    struct Window {
        std::mutex lock;
        std::optional<std::chrono::nanoseconds> reported;
        float peak = 0;
        bool voice = false;
    };
    auto window = std::make_shared<Window>();
    return [window, relay = relay_](float level, bool voice) {
        const auto now = microphoneUptime();
        relay->deliveredAt.store(now.count());
        float peak = 0;
        bool anyVoice = false;
        {
            std::lock_guard guard(window->lock);
            window->peak = std::max(window->peak, level);
            window->voice = window->voice || voice;
            if (window->reported && now - *window->reported <= reportEvery) {
                return;
            }
            peak = window->peak;
            anyVoice = window->voice;
            window->reported = now;
            window->peak = 0;
            window->voice = false;
        }
        relay->post([peak, anyVoice](Microphone& microphone) { microphone.heard(peak, anyVoice); });
    };
}

float Microphone::threshold(float floor) {
    return std::clamp(floor + 8.0f, -58.0f, -45.0f);
}

void Microphone::heard(float level, bool voice) {
    const float db = 20.0f * std::log10(std::max(level, 0.00001f));
    calls_.setMicLevel(std::clamp((db + 50.0f) / 38.0f, 0.0f, 1.0f));
    floor_ += (db - floor_) * (db < floor_ ? 0.5f : 0.001f);
    const bool speaking = voice && db > threshold(floor_);
    calls_.setMicVoice(speaking);
    const auto now = microphoneUptime();
    calls_.setMicAt(now);
    if (speaking) {
        userVoiceAt_ = now;
    }
    constexpr auto quarter = 250ms;
    constexpr qsizetype kept = 20;
    if (!loud_.isEmpty() && now - loud_.last().at < quarter) {
        loud_.last().db = std::max(loud_.last().db, db);
        return;
    }
    loud_.append({now, db});
    if (loud_.size() > kept) {
        loud_.remove(0, loud_.size() - kept);
    }
}
