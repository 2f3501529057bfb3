#pragma once

#include "HelvaneKit/following/VoiceLight.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <chrono>
#include <optional>

class Prompter;

// Follows the user's voice through what they read aloud: the answer line on
// stage in a call, the script part by part in a talk, and an answer to the
// room read between two parts. Recognised words move a line's `read`; a
// paced lit point (`heardTo`) moves on smoothly between results while the
// voice sounds; the reader reaching the next part shows it, at once or once
// the lit point has finished its line. Nothing of this is logged. GUI thread.
class ReaderFollowing {
public:
    // Words count only while the user's own voice was heard this recently.
    static constexpr std::chrono::seconds voiceFresh{4};
    // The microphone's level counts as voice this long.
    static constexpr std::chrono::milliseconds levelFresh{300};
    // The longest step of the lit point per tick.
    static constexpr std::chrono::milliseconds longestTick{300};
    // Without the follower moving this long, the script's lit point waits.
    static constexpr std::chrono::seconds scriptQuiet{2};
    // A part may finish by pace only while the follower moved this recently.
    static constexpr std::chrono::milliseconds paceFinish{1200};
    // The next part waits at most this long for the lit point to finish its
    // line, and is shown at once when less would be left.
    static constexpr std::chrono::milliseconds switchWait{900};
    static constexpr std::chrono::milliseconds switchAtOnce{120};
    // A finished answer to the room gives way to the script after this.
    static constexpr std::chrono::milliseconds answerRead{900};
    // Words of the script an answer's reader may be found ahead of the
    // follower while straying back to the script, and when to begin looking.
    static constexpr int strayFrom = 4;
    static constexpr int strayTo = 14;
    static constexpr std::chrono::seconds answerSettles{2};
    // Parts of the script hinted to the reading ear ahead.
    static constexpr int hintedParts = 3;

    explicit ReaderFollowing(Prompter& prompter);

    // Everything the reading ear recognised so far in one task of a source
    // ("apple" on this computer, "scribe" in the cloud).
    void burn(const QString& text, int task, const QString& source);
    // One step of the paced lit point (every heartbeat).
    void moveGuess();
    // Tells the reading ear the words to expect when they changed.
    void expectWords();

    // A script starts: no anchors, the follower never moved.
    void scriptStarted();
    // A part changed: each source's next result anchors anew.
    void forgetBases();

    const VoiceLight& light() const { return light_; }
    int stray() const { return talkStray_; }

private:
    // The staged line and task a source's words are matched for, and the
    // line's `read` when that task began.
    struct Base {
        QUuid id;
        int read = 0;
        int task = 0;
    };

    void followStaged(const QString& text, int task, const QString& source);
    void followAnswer(const QString& text, int task, const QString& source);
    void burnScript(const QString& text, int task, const QString& source);
    void finishByPace(const QUuid& staged, int read);
    void hintUpcoming();
    bool voiceHeard() const;
    bool turkish() const;

    Prompter& prompter_;
    QHash<QString, Base> bases_;
    std::chrono::nanoseconds tickAt_;
    QDateTime talkMovedAt_;
    int talkStray_ = 0;
    int talkTask_ = -1;
    int talkCount_ = 0;
    VoiceLight light_;
    std::optional<QUuid> paceLine_;
    QString paceText_;
    int paceWords_ = 0;
};
