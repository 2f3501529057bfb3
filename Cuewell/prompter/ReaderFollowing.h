#pragma once

#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/PrompterMode.h"
#include "HelvaneKit/following/VoiceLight.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class ReadEar;
class ScriptFollower;

// Follows the user's voice through what they read aloud: the answer line on
// stage in a call, the script part by part in a talk, and an answer to the
// room read between two parts. Recognised words move a line's `read`; a
// paced lit point (`heardTo`) moves on smoothly between results while the
// voice sounds; the reader reaching the next part shows it, at once or once
// the lit point has finished its line. Nothing of this is logged. GUI thread.
class ReaderFollowing {
public:
    // Words count only while the user's own voice was heard this recently
    // before their sound came.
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

    // What the following reads of the session.
    struct Facts {
        std::function<bool()> active;
        std::function<PrompterMode()> mode;
        // The language the call is spoken in.
        std::function<QString()> spoken;
        std::function<const QList<PrompterLine>&()> lines;
        std::function<std::optional<QUuid>()> stage;
        std::function<std::optional<PrompterLine>()> onStage;
        std::function<std::optional<PrompterLine>()> next;
        // The script part shown next, counted from 1.
        std::function<int()> scriptPart;
        // The answer to the room on stage and since when, and whether a
        // line's answer is complete.
        std::function<std::optional<QUuid>()> talkAnswer;
        std::function<QDateTime()> talkAnswerAt;
        std::function<bool(const QUuid&)> settled;
        // The microphone: on, its voice signal and when its level came, and
        // when it last carried the user's voice (uptime).
        std::function<bool()> micOn;
        std::function<bool()> micVoice;
        std::function<std::optional<std::chrono::nanoseconds>()> micAt;
        std::function<std::optional<std::chrono::nanoseconds>()> userVoiceAt;
        // The reading ear, and the key of the words it was told to expect.
        std::function<std::shared_ptr<ReadEar>()> readEar;
        std::function<QString()> expecting;
        // The script: its follower while a script runs (none otherwise), the
        // line a part is shown by once made, and the words of all parts.
        std::function<ScriptFollower*()> follower;
        std::function<std::optional<QUuid>(int part)> partLine;
        std::function<QStringList()> scriptWords;
    };
    // What the following changes and the collaborators it calls.
    struct Calls {
        std::function<void(const QList<PrompterLine>&)> setLines;
        // The reader's voice moved the line on stage at that moment.
        std::function<void(const QDateTime&)> voiceMoved;
        // What the room said, for the answers in a talk.
        std::function<void(const QString& text, int task)> heardInRoom;
        std::function<void(const std::optional<QUuid>&)> setTalkAnswer;
        std::function<void()> backToScript;
        std::function<void(const QString&)> setExpecting;
        // Puts a part of the script on stage with the one after it waiting.
        std::function<void(int part)> showScriptPart;
    };

    // Its delayed steps run only while `context` lives.
    ReaderFollowing(QObject* context, Facts facts, Calls calls);

    // Everything the reading ear recognised so far in one task of a source.
    void burn(const QString& text, int task, ReadingSource source);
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

    void followStaged(const QString& text, int task, ReadingSource source);
    void followAnswer(const QString& text, int task, ReadingSource source);
    void burnScript(const QString& text, int task, ReadingSource source);
    void finishByPace(const QUuid& staged, int read);
    void hintUpcoming();
    bool voiceHeard() const;
    bool turkish() const;

    // Changes one line of the strip in place; views hear of it only when
    // something changed.
    void changeLine(const QUuid& id, const std::function<void(PrompterLine&)>& change);
    std::optional<PrompterLine> lineWithId(const QUuid& id) const;

    QObject* context_;
    Facts facts_;
    Calls calls_;
    std::map<ReadingSource, Base> bases_;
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
