#pragma once

#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/PrompterModel.h"
#include "Cuewell/prompter/CallTranscript.h"
#include "Cuewell/prompter/PrompterMode.h"
#include "Cuewell/prompter/TurnBook.h"
#include "HelvaneKit/following/CallLibrary.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Keeps the user from being left without a cue when the AI is slow, stalls
// half-way or breaks: watches every message sent, shows a filler line the
// user can say while waiting, and starts spare back-ends that race the
// session's own for the pending answer. The first to write wins; a winning
// spare becomes the session's back-end and every loser is stopped at once.
// When no spare can start, the best passage of the call's files stands in
// for the answer and the rescue is tried again a little later: one retry is
// pending at a time, and a later turn that finds nobody answering waits for
// it rather than starting spares of its own. GUI thread only; every delay
// runs on the session's clock.
class BackEndRescue {
public:
    // When the watchdog looks at a message after it went out.
    static constexpr std::chrono::seconds firstLook{3};
    static constexpr std::array<std::chrono::seconds, 3> laterLooks{std::chrono::seconds(5), std::chrono::seconds(8),
                                                                    std::chrono::seconds(12)};
    // Words that pause longer than this count as stopped half-way.
    static constexpr std::chrono::milliseconds stalled{2500};
    // A rescue that found nobody is tried again this much later.
    static constexpr std::chrono::seconds retry{4};
    // Characters of a file passage that stand in for an answer.
    static constexpr qsizetype passageChars = 220;

    // What the rescue reads of the session.
    struct Facts {
        std::function<bool()> active;
        std::function<PrompterMode()> mode;
        // The language the call is spoken in.
        std::function<QString()> spoken;
        // The model of the session's back-end (also while it is down), none
        // before one runs; the back-end itself, and whether it is known to
        // be down.
        std::function<std::optional<PrompterModel>()> serving;
        std::function<PrompterAI*()> backEnd;
        std::function<bool()> aiDown;
        // The system prompt and the agents' working folder spares start on.
        std::function<QString()> callRules;
        std::function<QString()> folder;
        // The other side's recent phrases and the call's files.
        std::function<const QList<CallTranscript::Said>&()> recentThem;
        std::function<const std::optional<CallLibrary>&()> library;
    };
    // What the rescue changes and the collaborators it calls.
    struct Calls {
        // The answer stream makes or fills the row of a turn, or takes a
        // chunk of the winner's answer.
        std::function<void(int turn, const QString& text)> showRow;
        std::function<void(int turn, const QString& text, bool final)> streamed;
        std::function<void(const std::optional<QString>&)> setStatus;
        // The winning spare becomes the session's back-end, which is then
        // no longer down.
        std::function<void(std::unique_ptr<PrompterAI>, PrompterModel)> adopt;
    };

    // Reads and writes the turns in `book`; its timers and spares' callbacks
    // run only while `context` lives.
    BackEndRescue(QObject* context, TurnBook& book, Facts facts, Calls calls)
        : context_(context), book_(book), facts_(std::move(facts)), calls_(std::move(calls)) {}
    ~BackEndRescue();
    BackEndRescue(const BackEndRescue&) = delete;
    BackEndRescue& operator=(const BackEndRescue&) = delete;

    // Arms the watchdog for a turn just sent.
    void watchOver(int turn);
    // Shows the filler line for a turn when the situation calls for one.
    void bridge(int turn);
    // Starts spare back-ends; the reason only goes into the log.
    void rescue(const QString& reason);
    // Spare back-ends are starting or racing.
    bool rescuing() const { return !spares_.isEmpty(); }
    // A rescue that found nobody waits to be tried again; every rescue
    // asked for meanwhile joins it.
    bool retrying() const { return retry_.isPending(); }
    // Stops every spare and ends the current rescue.
    void endRescue();

    // The rescue generation: moves on when a rescue starts and ends.
    int rescueNo() const { return rescueNo_; }
    // The spares of the current rescue.
    QList<PrompterAI*> spares() const;

    // The filler lines, in the languages that have one.
    static std::optional<QString> filler(const QString& spoken);

private:
    struct Race {
        int left = 0;
    };

    QCoro::Task<> startSpare(std::unique_ptr<PrompterAI> spare, PrompterModel model, int no,
                             std::chrono::nanoseconds started, QString folder, std::shared_ptr<Race> race);
    void race(PrompterAI& spare, PrompterModel model, int no, std::chrono::nanoseconds started,
              std::shared_ptr<Race> race);
    void failed(PrompterAI& spare, int no, Race& race);
    void takeOver(PrompterAI* spare, PrompterModel model, std::chrono::nanoseconds started);
    void nobody(int no);
    void look(int turn, bool first);
    // Makes the turn's row, if it has one, the substitute row.
    void holdPlace(int turn);

    QObject* context_;
    TurnBook& book_;
    Facts facts_;
    Calls calls_;
    int rescueNo_ = 0;
    platform::ScheduledWork retry_;
    // Every spare of the current rescue, starting or racing; the ones that
    // finished starting are owned here.
    QList<QPointer<PrompterAI>> spares_;
    std::vector<std::unique_ptr<PrompterAI>> started_;
};
