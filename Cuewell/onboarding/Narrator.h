#pragma once

#include "Cuewell/onboarding/NarrationPart.h"
#include "Platform/result/Result.h"

#include <QFutureWatcher>
#include <QMap>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Clock;
class Defaults;
class OutputLevelWatch;
struct OutputLevel;
class SoundClip;
class SoundClips;
}  // namespace platform

// Plays the recorded narration clips by name, one at a time, and keeps the
// two facts that decide whether narration can be heard: the user turned the
// voice off (`muted`, remembered), or this computer's sound output is muted,
// turned down to almost nothing or missing (`macSilent`). It reports no
// playback position: a caller that lights words starts its own clock when
// it calls `say` and compares it with the clip's word times. GUI thread
// only.
class Narrator : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
    Q_PROPERTY(bool macSilent READ macSilent NOTIFY macSilentChanged)
    Q_PROPERTY(bool outputMissing READ outputMissing NOTIFY macSilentChanged)
public:
    using Word = NarrationWord;
    using Part = NarrationPart;

    static constexpr std::chrono::milliseconds fade{120};
    static constexpr std::chrono::milliseconds stopAfter{150};

    // `parts` is the narration index of the clips in `folder`.
    Narrator(platform::Defaults& defaults, QMap<QString, Part> parts, std::optional<QString> folder,
             platform::SoundClips& clips, platform::OutputLevelWatch& output, platform::Clock& clock,
             QObject* parent = nullptr);
    ~Narrator() override;

    // The one narrator of the run, over the narration the program carries
    // and the sound server's default output; made on first use.
    static Narrator& shared();
    // The folder of the program's narration: CUEWELL_VOICE when it is set,
    // else share/tavro/Voice beside the program (or in its installed tree);
    // none when there is no such folder. Found once.
    static std::optional<QString> folder();
    // The program's narration index from that folder; empty when there is
    // no narration. Read once.
    static const QMap<QString, Part>& parts();
    // When set, every clip starts silent (timings run without sound).
    static bool silent();
    static void setSilent(bool silent);

    // This narrator's index.
    const QMap<QString, Part>& index() const { return parts_; }

    // Makes the clip ready ahead of time, off the GUI thread, so that a
    // later `say` starts at once.
    void prepare(const QString& name);
    // Whether a prepared clip of that name waits to be said.
    bool prepared(const QString& name) const { return ready_.value(name).clip != nullptr; }
    // Stops the current clip and plays the named one from its start. A clip
    // of the index that cannot be played (its file cannot be read, or no
    // sound server takes it) is still said without sound: its words run by
    // their times as the caller follows them, `onSay` is told as for any
    // clip, and `onTrouble` why nothing is heard. Gives that why, empty
    // when the clip plays.
    QString say(const QString& name);
    // Told the clip's name each time `say` has started one.
    std::function<void(const QString&)> onSay;
    // Told the clip's name and what went wrong each time `say` could not
    // play a clip, or was asked for one the narration does not have; the
    // `unheard` signal tells every other listener the same.
    std::function<void(const QString& clip, const QString& why)> onTrouble;
    // Fades the current clip out and stops it.
    void stop();
    void pause();
    void resume();
    // The current clip was paused by `pause` and can be resumed.
    bool waiting() const { return waiting_; }
    // A clip is the narrator's (playing, paused or at its end).
    bool hasClip() const { return player_ != nullptr; }

    bool muted() const { return muted_; }
    void setMuted(bool muted);
    bool macSilent() const { return macSilent_; }
    // No sound server answers or it has no output: silent in a way that
    // turning the sound on cannot mend.
    bool outputMissing() const { return outputMissing_; }
    // Checks the sound output again and updates `macSilent` on a change.
    Q_INVOKABLE void look();
    // Unmutes the narrator and, when this computer is silent, its output.
    Q_INVOKABLE void turnOn();

    // Whether an output of that level counts as silent.
    static bool isSilent(const platform::OutputLevel& level);
    // Whether an output of that level cannot be heard whatever its volume.
    static bool isMissing(const platform::OutputLevel& level);

signals:
    void mutedChanged();
    void macSilentChanged();
    // `say` could not play the clip: why nothing of it is heard.
    void unheard(const QString& clip, const QString& why);

private:
    // The file of a clip of the index; why there is none otherwise.
    platform::Result<QString> clipPath(const QString& name) const;
    void tell(const QString& name, const QString& why);

    platform::Defaults& defaults_;
    QMap<QString, Part> parts_;
    std::optional<QString> folder_;
    platform::SoundClips& clips_;
    platform::OutputLevelWatch& output_;
    platform::Clock& clock_;
    bool muted_ = false;
    bool macSilent_ = false;
    bool outputMissing_ = false;
    bool waiting_ = false;
    // A clip opened ahead of time, or why it could not be.
    struct Opening {
        std::shared_ptr<platform::SoundClip> clip;
        QString trouble;
    };
    // The clip of that file opened now, or why it could not be; any thread.
    static Opening open(platform::SoundClips& clips, const QString& path, double gain);
    // The opening of a clip `say` found prepared, being prepared, or
    // neither (then it is opened here).
    Opening opening(const QString& name, const QString& path, double gain);

    std::shared_ptr<platform::SoundClip> player_;
    // Prepared clips, each said once: a clip that could not be opened
    // ahead of time is not opened again on the GUI thread.
    QMap<QString, Opening> ready_;
    // Clips being opened off the GUI thread, by name.
    QMap<QString, QFutureWatcher<Opening>*> preparing_;
};
