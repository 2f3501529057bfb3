#pragma once

#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/PrompterMode.h"
#include "Platform/clock/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <limits>
#include <optional>

// Decides in a meeting when the other side has finished a turn, from its
// finished phrases, its unfinished words and the silence of the call's
// sound, and then asks the AI what the user should say ("→ CALL (...)"). It
// asks early from the unfinished words when the other side falls silent
// before its phrase is closed and the words have stopped changing, never
// asks twice about the same words, and holds a new question while a recent
// answer is still being written. GUI thread only; the silence is measured on
// the clock's uptime.
class TurnTaking {
public:
    // A finished phrase scoring at most this asks at once.
    static constexpr std::chrono::milliseconds immediate{550};
    // A phrase scoring higher is looked at again this much later.
    static constexpr std::chrono::milliseconds delayedCheck{800};
    // ... and then needs the call silent for its score less this grace.
    static constexpr std::chrono::milliseconds grace{500};
    // The silence counted when the call was never heard.
    static constexpr std::chrono::seconds neverHeard{9};
    // An early end needs a silence at least this long and shorter than
    // `earlyEndBefore`.
    static constexpr std::chrono::milliseconds earlyEndAfter{350};
    static constexpr std::chrono::seconds earlyEndBefore{4};
    // An answer younger than this holds a new question back.
    static constexpr std::chrono::seconds answerRuns{20};
    // The share of a phrase's words already asked about that drops it.
    static constexpr double repeatShare = 0.7;

    // What the rule reads of the session.
    struct Facts {
        std::function<bool()> active;
        std::function<bool()> listening;
        std::function<PrompterMode()> mode;
        // The other side's unfinished words shown now; empty once their
        // phrase is over.
        std::function<QString()> heard;
        std::function<bool()> instant;
        // The language the call is spoken in.
        std::function<QString()> spoken;
        // When the call's sound was last heard (uptime seconds), if ever.
        std::function<std::optional<double>()> lastSound;
        // A spoken answer is being said.
        std::function<bool()> voiceSpeaking;
        // Since when the newest message is being answered, if one is.
        std::function<std::optional<QDateTime>()> answeringSince;
    };
    // What the rule changes and the collaborators it calls.
    struct Calls {
        std::function<void(const QString&)> setHeard;
        // Stops the spoken answer: the other side talks over it.
        std::function<void()> hushVoice;
        // Writes a turn of the other side into the transcript.
        std::function<void(const QString&)> recordThem;
        // Holds the question until the answer being written is done.
        std::function<void()> holdQuestion;
        // The screen look the AI has not seen yet.
        std::function<QStringList()> freshShot;
        std::function<void(PrompterKind, const QString&, const QStringList& images)> send;
    };

    // `context` owns the timers the rule sets.
    TurnTaking(QObject* context, Facts facts, Calls calls)
        : context_(context), facts_(std::move(facts)), calls_(std::move(calls)) {}

    // One unfinished text of the other side.
    void callPartial(const QString& text);
    // The early end of a turn; on every heartbeat, and once more at the
    // moment the silence and the words' standing still reach what the words
    // need, so the turn ends then rather than at the next heartbeat.
    void checkTurn();
    // Builds the call instruction and sends it.
    void askCall();

    // A finished phrase of the other side closes its turn; nothing is heard
    // after it until the next words.
    void closeTurn(const QString& text);
    // Whether a finished phrase repeats what an early end asked about
    // already (it is then dropped); clears the early text either way.
    bool askedAlready(const QString& text);
    // The rule for a recorded finished phrase: ask now, hold the question,
    // or look again shortly.
    void finalSegment(const QString& text);

    // The call's silence; none before the call was ever heard.
    std::optional<std::chrono::nanoseconds> silence() const;
    // The instruction line for the current answer style and language.
    QString callLine() const;

    bool turnOpen() const { return turnOpen_; }
    const QString& lastFinal() const { return lastFinal_; }
    const std::optional<QString>& earlyAsked() const { return earlyAsked_; }

private:
    void delayedTurnCheck(const QString& text, double quiet);
    // Looks at the early end again after the span (on the clock's uptime).
    void wakeAfter(std::chrono::nanoseconds span);
    void askOrHold();

    QObject* context_;
    Facts facts_;
    Calls calls_;
    bool turnOpen_ = false;
    QString lastFinal_;
    std::optional<QString> earlyAsked_;
    // When the unfinished text last changed (uptime).
    std::chrono::nanoseconds partialAt_{};
    // The unfinished text last scored by the early end, and its score.
    QString scoredText_;
    double score_ = std::numeric_limits<double>::infinity();
    platform::ScheduledWork wake_;
    std::chrono::nanoseconds wakeDue_{};
};
