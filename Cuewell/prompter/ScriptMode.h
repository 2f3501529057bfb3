#pragma once

#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/PrompterMode.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Cuewell/prompter/ScriptOutline.h"
#include "HelvaneKit/following/ScriptFollower.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>

// The session as a teleprompter for a text the user reads aloud: the start
// cuts the script into parts, puts the first on stage with the next one
// waiting and turns the microphone on to follow the reader; the parts then
// move on with the voice, the next button, the slide talk's keys and jumps.
// Each part is shown by one line of the strip, made when it is first shown.
// GUI thread.
class ScriptMode {
public:
    // What script mode reads of the session.
    struct Facts {
        // The number of the session's start under way.
        std::function<quint64()> attempt;
        std::function<bool()> active;
        std::function<PrompterMode()> mode;
        std::function<QString()> script;
        // The slide talk's parts of its script, when it set them.
        std::function<std::optional<ScriptOutline>()> outline;
        // The call's files: the first becomes the script when none is typed.
        std::function<QList<QUrl>()> context;
        // The call languages, the chosen one and the user's own, and the
        // language the script is written in among them.
        std::function<QStringList()> pair;
        std::function<QString()> language;
        std::function<QString()> mine;
        std::function<QString()> spoken;
        std::function<std::optional<QString>()> scriptLanguage;
        // The reader is heard with an ElevenLabs key.
        std::function<bool()> hasScribeKey;
        std::function<bool()> micOn;
        // The kind of the status line shown now.
        std::function<std::optional<PrompterStatus::Kind>()> statusKind;
        std::function<const QList<PrompterLine>&()> lines;
        std::function<int()> scriptPart;
        std::function<std::optional<QUuid>()> talkAnswer;
        // Questions from the room get answers in a talk.
        std::function<bool()> answersInTalk;
    };
    // What script mode changes and the collaborators it calls.
    struct Calls {
        std::function<void(const std::optional<QString>&)> setStatus;
        std::function<void(const QString&)> setScript;
        std::function<void(const QString&)> setSpoken;
        std::function<void(int)> setScriptPartCount;
        std::function<void(int)> setScriptPart;
        std::function<void(const QList<PrompterLine>&)> setLines;
        std::function<void(const std::optional<QUuid>&)> setStage;
        std::function<void(const std::optional<QUuid>&)> setWaiting;
        std::function<void(const std::optional<QUuid>&)> setTalkAnswer;
        std::function<void(int)> setBack;
        // Sets the focus step; `focusNow` restarts the time on its group.
        std::function<void(int)> setFocusStep;
        std::function<void()> focusNow;
        // Told the index (from 0) of each part shown, -1 when a script
        // starts, and nothing when it ends.
        std::function<void(std::optional<int>)> partShown;
        // The answer to a line is complete from that moment; every line's
        // answer is forgotten; the turns start from nothing.
        std::function<void(const QUuid&, const QDateTime&)> settle;
        std::function<void()> forgetSettled;
        std::function<void()> forgetTurns;
        // The session runs, listening.
        std::function<void()> listen;
        std::function<void()> setActive;
        // The panel: room for a change to come, then the new frame.
        std::function<void()> makeRoom;
        std::function<void()> positionPanel;
        // The reader following and the answers in a talk.
        std::function<void()> scriptStarted;
        std::function<void()> forgetBases;
        std::function<void()> forgetRoom;
        std::function<void()> readyForQuestions;
        // The hearing of the reader: leave to listen; the ElevenLabs key it
        // hears with when the user chose the cloud (false once `gone` says
        // the start is over); the microphone heard beside the call, on and
        // off; and no words expected yet.
        std::function<QCoro::Task<bool>()> authorize;
        std::function<QCoro::Task<bool>(std::function<bool()> gone)> takeScribeKey;
        std::function<void()> hearBothSides;
        std::function<void()> startMicrophone;
        std::function<void()> stopMicrophone;
        std::function<void()> forgetExpected;
    };

    // A start gives up once `context` is gone or another start began.
    ScriptMode(QObject* context, Facts facts, Calls calls)
        : context_(context), facts_(std::move(facts)), calls_(std::move(calls)) {}

    // Starts script mode for the start numbered `attempt`; gives up
    // quietly once a stop has moved the session's attempt on. Every
    // failure ends in a status.
    QCoro::Task<> start(quint64 attempt);
    // Forgets the running script (the session stopped).
    void end();

    // The next part, or back to the script from an answer on stage.
    void next();
    // Jumps to a part; the parts from there on are read again.
    void showPart(int index);
    // Puts the current part back on stage after an answer.
    void backToScript();
    // Puts a part on stage with the one after it waiting.
    void showScriptPart(int index);
    // The strip line of a part, made on first use and again once dropped.
    QUuid partLine(int index);
    // The stored line id of a part, without making one.
    std::optional<QUuid> madeLine(int index) const;

    const QStringList& parts() const { return scriptAll_; }
    // The words of the parts, as the reading ear is told to expect them.
    const QStringList& expected() const { return expected_; }
    std::optional<ScriptFollower>& follower() { return follower_; }
    const std::optional<ScriptFollower>& follower() const { return follower_; }

private:
    // The steps of a start: the script read from a dropped file, cut into
    // parts with its follower, the first part shown, the reader heard, and
    // the talk under way. Each gives up (false, none) once `gone` says the
    // start is over, or with a status once it cannot go on.
    QCoro::Task<bool> readScript(std::function<bool()> gone);
    QCoro::Task<std::optional<ScriptFollower>> prepareParts(std::function<bool()> gone);
    void beginParts(ScriptFollower follower);
    QCoro::Task<bool> listenToReader(std::function<bool()> gone);
    void begun();
    void clearView();

    QObject* context_;
    Facts facts_;
    Calls calls_;
    QStringList scriptAll_;
    QStringList expected_;
    qsizetype scriptWords_ = 0;
    QList<std::optional<QUuid>> partLines_;
    std::optional<ScriptFollower> follower_;
};
