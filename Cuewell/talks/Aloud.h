#pragma once

#include "Cuewell/hearing/Recognition.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/talks/Flow.h"
#include "HelvaneKit/following/ScriptFollower.h"
#include "HelvaneKit/following/VoiceLight.h"
#include "Platform/audio/PulseInputWatch.h"
#include "Platform/audio/PulseRecordStream.h"
#include "Platform/clock/Clock.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class ReadEar;

// The reader behind a rehearsal out loud: it listens to the microphone,
// follows the speaker word by word through the flow's spoken lines and tells
// its owner which beat is being spoken, so the slide preview follows the
// voice. It publishes what the rehearsal line draws (the line's tokens, how
// many are said and how far the voice has got), a level for the meter, the
// time taken and two hints: nothing heard yet, or words that are not in the
// text. Every timed rule runs on the shared clock. GUI thread only, but for
// the microphone's audio, which runs on the sound server's thread.
class Aloud : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList tokens READ tokens NOTIFY tokensChanged)
    Q_PROPERTY(int said READ said NOTIFY saidChanged)
    Q_PROPERTY(int voice READ voice NOTIFY voiceChanged)
    Q_PROPERTY(float level READ level NOTIFY levelChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(bool silent READ silent NOTIFY silentChanged)
    Q_PROPERTY(bool away READ away NOTIFY awayChanged)
public:
    // Told the beat of every line shown, and none at the end of the text.
    using OnBeat = std::function<void(std::optional<int>)>;
    using Tap = Microphone::Tap;
    // A prepared source of audio: it is handed the tap and calls it with
    // every buffer from then on.
    using Sound = std::function<void(Tap)>;
    // Why the microphone could not be recorded.
    enum class NoInput {
        // No sound server, or one without a capture source.
        microphone,
        // The recording did not start.
        busy,
    };
    using Open = std::function<platform::Result<std::unique_ptr<platform::PulseRecordStream>, NoInput>(Tap)>;
    using Watch = Microphone::Watch;

    static inline const QString noMicrophoneSentence = QStringLiteral("No microphone found.");
    static inline const QString busySentence =
        QStringLiteral("The microphone isn't available right now. Is another app holding it?");

    static constexpr platform::Seconds quiet{0.9};
    static constexpr std::chrono::milliseconds tickEvery{50};
    // The silence after which the start counts as not heard, when no word
    // was heard at all.
    static constexpr std::chrono::seconds silentAfter{8};
    // Words whose sound came this long after the level last counted as
    // voice are noise or echo.
    static constexpr std::chrono::seconds voiceKept{4};
    // The name under which the follower remembers the recogniser's tasks.
    static inline const QString source = QStringLiteral("on-device");

    Aloud(const Flow& flow, const QString& language, OnBeat onBeat, QObject* parent = nullptr);
    ~Aloud() override;

    // How recognition, the microphone and the watch of the inputs are made;
    // tests replace them.
    Recognition::Source ears = Recognition::onDevice();
    Open open = &openMicrophone;
    Watch watch = &watchInputs;

    // Starts listening (to `sound` when given, otherwise to the microphone)
    // and shows the first line at or after the beat; a sentence for the
    // user when the microphone cannot be used.
    std::optional<QString> start(int beat, Sound sound = {});
    // Moves to the first line of that beat or a later one; nothing when
    // there is none. Recognition starts again from there.
    void go(int beat);
    // Ends listening and logs the figures of the rehearsal; safe to call
    // again.
    void stop();

    const QStringList& tokens() const { return tokens_; }
    int said() const { return said_; }
    int voice() const { return voice_; }
    float level() const { return level_; }
    int seconds() const { return seconds_; }
    bool silent() const { return silent_; }
    bool away() const { return away_; }
    bool listening() const { return ear_ != nullptr; }
    // Whether the recogniser heard through the sound given but its newest
    // seconds, and its words of it reached the reader.
    bool heardThrough(platform::Seconds newest) const;
    const ScriptFollower& follower() const { return follower_; }
    const QList<int>& beatOf() const { return beatOf_; }
    const QString& language() const { return language_; }
    int shown() const { return shown_; }
    // The learnt background noise in dB and the level above which sound
    // counts as voice.
    float floor() const { return floor_; }
    float threshold() const { return Microphone::threshold(floor_); }

    // The default input of the sound server, in buffers of
    // `Microphone::framesPerBuffer` frames.
    static platform::Result<std::unique_ptr<platform::PulseRecordStream>, NoInput> openMicrophone(Tap tap);
    // Tells of every change of the server's inputs; none when they cannot
    // be watched.
    static std::unique_ptr<platform::PulseInputWatch> watchInputs(std::function<void()> changed);

    // Where the heard words are found elsewhere in the text: the index just
    // after the best run of them, away from the read position `at`; none
    // when no run counts. A run counts with four words and one longer than
    // four letters, or with the last five heard one after the other.
    static std::optional<int> place(const QStringList& heard, const QStringList& words, int at);

signals:
    void tokensChanged();
    void saidChanged();
    void voiceChanged();
    void levelChanged();
    void secondsChanged();
    void silentChanged();
    void awayChanged();

private:
    // Hands levels and input changes from the sound server's threads to the
    // reader while it lives.
    struct Relay;

    std::optional<QString> listen();
    void heard(const QString& text, int task);
    void metered(float rms);
    void tick();
    void jump(int word);
    void show(int part);
    bool turkish() const;
    // Seconds since a moment on the clock's uptime; none for never.
    static std::optional<double> since(std::optional<std::chrono::nanoseconds> moment);

    void setTokens(const QStringList& tokens);
    void setSaid(int said);
    void setVoice(int voice);
    void setLevel(float level);
    void setSeconds(int seconds);
    void setSilent(bool silent);
    void setAway(bool away);

    QStringList tokens_;
    int said_ = 0;
    int voice_ = 0;
    float level_ = 0;
    int seconds_ = 0;
    bool silent_ = false;
    bool away_ = false;

    ScriptFollower follower_;
    QList<int> beatOf_;
    QString language_;
    OnBeat onBeat_;
    std::shared_ptr<ReadEar> ear_;
    std::shared_ptr<Relay> relay_;
    std::unique_ptr<platform::PulseRecordStream> stream_;
    std::unique_ptr<platform::PulseInputWatch> watch_;
    platform::ScheduledWork clock_;
    VoiceLight light_;
    int shown_ = -1;
    // Uptimes on the shared clock; none stands for the distant past.
    std::optional<std::chrono::nanoseconds> movedAt_;
    std::optional<std::chrono::nanoseconds> voiceAt_;
    std::chrono::nanoseconds tickAt_;
    std::optional<std::chrono::nanoseconds> firstWord_;
    std::chrono::nanoseconds opened_;
    QStringList expected_;
    // The recognition task of the last move and how many words its
    // transcript had then.
    int sinceTask_ = -1;
    int sinceWords_ = 0;
    int stray_ = 0;
    // The closing figures: the most words of one transcript, lines finished
    // by the light, times the place was found again, the loudest dB.
    struct Sum {
        int words = 0;
        int light = 0;
        int found = 0;
        float loud = -99;
    } sum_;
    float floor_ = -60;
};
