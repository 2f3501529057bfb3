#pragma once

#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/PrompterMode.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <chrono>
#include <functional>
#include <optional>

class Microphone;

// Turns the finished phrases of both sides into the transcript the AI sees:
// "Them: " lines for the other side, handed on to the turn-taking, and
// "Me: " lines for the user, kept only when the microphone carried the
// user's voice and, looked at again a moment later, the phrase is not the
// call's own sound coming back or the same phrase reported twice. The
// user's speech from the cloud transcriber also goes to the reader
// following from here. GUI thread only; times are the clock's uptime.
class CallTranscript {
public:
    // One phrase of the other side and when it was recorded.
    struct Said {
        std::chrono::nanoseconds at;
        QString text;
        bool operator==(const Said&) const = default;
    };
    // The last "Me: " phrase and when it was recorded.
    struct Mine {
        QString text;
        std::chrono::nanoseconds at;
        bool operator==(const Mine&) const = default;
    };

    // The other side's recent phrases kept at most.
    static constexpr qsizetype keptThem = 30;
    // The microphone must have carried the user's voice this recently
    // before the phrase's first words came.
    static constexpr std::chrono::seconds voiceWithin{4};
    // A user phrase is looked at again this long after it arrives.
    static constexpr std::chrono::milliseconds secondLook{1500};
    // The same phrase again within this span is the same phrase twice.
    static constexpr std::chrono::seconds repeatWithin{6};
    // What the call said this recently can come back as an echo.
    static constexpr std::chrono::seconds echoWithin{10};
    // Below this coupling the call seldom comes back on the microphone: a
    // phrase is its echo only if the call sounded while it was spoken.
    static constexpr float noEcho = 0.04f;
    // The share of a phrase's longer words that makes it the call's echo.
    static constexpr double echoShare = 0.75;

    // What the transcript reads of the session.
    struct Facts {
        std::function<PrompterMode()> mode;
        // The other side's unfinished words, and the call's language.
        std::function<QString()> heard;
        std::function<QString()> spoken;
        std::function<std::optional<PrompterLine>()> onStage;
        // When the answer to the room came on stage, while it is there.
        std::function<std::optional<QDateTime>()> talkAnswerAt;
        // The microphone's voice and loudness, read only.
        std::function<const Microphone&()> microphone;
        // How strongly the call comes back on the microphone, and when it
        // last sounded (uptime seconds), if ever.
        std::function<float()> coupling;
        std::function<std::optional<double>()> callSound;
    };
    // What the transcript records and the collaborators it hands phrases.
    struct Calls {
        // One transcript line for the AI.
        std::function<void(const QString&)> note;
        // The turn rule: a finished phrase closes the turn; one the early
        // end asked about already is dropped; the rule for the rest.
        std::function<void(const QString&)> closeTurn;
        std::function<bool(const QString&)> askedAlready;
        std::function<void(const QString&)> finalSegment;
        // A question from the room during a talk.
        std::function<void()> answerInTalk;
        // The user's words from the cloud, for the reader following.
        std::function<void(const QString& text, int task)> burn;
    };

    // `context` owns the timers of the second looks.
    CallTranscript(QObject* context, Facts facts, Calls calls)
        : context_(context), facts_(std::move(facts)), calls_(std::move(calls)) {}

    // One finished phrase of the other side, and of the user (from the
    // on-device ear or through the cloud transcriber).
    void theySaid(const QString& text);
    void iSaid(const QString& text);
    // Unfinished words of the user's from the on-device ear, given `late`
    // after they were spoken (a recogniser behind the sound): the phrase
    // they belong to has begun, unless it had already.
    void iSpeak(std::chrono::nanoseconds late = {});
    // The user's finished phrases and unfinished words from the cloud
    // transcriber.
    void scribeSaid(const QString& text);
    void scribeHears(const QString& text);
    // Records a phrase of the other side as a transcript line.
    void recordThem(const QString& text);

    // Whether a microphone phrase, whose first words were spoken at
    // `spokenAt`, is the call's own sound.
    bool echoes(const QString& text, std::chrono::nanoseconds spokenAt) const;
    // The length of the longest common subsequence of two word lists.
    static int common(const QStringList& a, const QStringList& b);

    const QList<Said>& recentThem() const { return recentThem_; }
    const std::optional<Mine>& lastMe() const { return lastMe_; }
    const QString& scribeHeard() const { return scribeHeard_; }
    int scribeTask() const { return scribeTask_; }

private:
    void lookAgain(const QString& text, std::chrono::nanoseconds spokenAt);
    void leaveOutVoiceless();
    void followLineOnStage();

    QObject* context_;
    Facts facts_;
    Calls calls_;
    QList<Said> recentThem_;
    std::optional<Mine> lastMe_;
    // When the first words of the user's phrase in progress came.
    std::optional<std::chrono::nanoseconds> wordsSince_;
    QString scribeHeard_;
    std::optional<QUuid> scribeLine_;
    int scribeTask_ = 0;
};
