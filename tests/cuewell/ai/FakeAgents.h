#pragma once

#include "Cuewell/ai/AIFailure.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Platform/result/Result.h"
#include "support/FakeClock.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <map>
#include <optional>

namespace agenttests {

// Puts fake agents and tools (scripts of tests/fakes/agents) into the test
// home, found through ~/.local/bin where the product looks first, and sets environment
// values that script them. Everything is put back when it goes.
class FakeAgents {
public:
    FakeAgents();
    ~FakeAgents();
    FakeAgents(const FakeAgents&) = delete;
    FakeAgents& operator=(const FakeAgents&) = delete;

    // Installs the fake `fake` under the name `as`: a package folder of its
    // own under ~/.local/lib/node_modules, linked from ~/.local/bin.
    void install(const QString& fake, const QString& as);
    void install(const QString& fake) { install(fake, fake); }
    void setEnv(const QByteArray& name, const QByteArray& value);

    // A working folder for the agent (0700).
    QString home() const { return work_.path(); }
    // What the agents logged: their starts and every line they were given.
    QList<QJsonObject> log() const;
    QList<QJsonObject> received() const;                       // the lines given, parsed
    QList<QJsonObject> received(const QString& method) const;  // those of them with that method
    QList<qint64> pids() const;
    QStringList arguments() const;  // of the last start

    static QString packageFolder(const QString& as);
    // The same, for a test that scripts the fake itself; gives the link in
    // ~/.local/bin. Nothing is put back by itself: uninstallPackage does.
    static QString installPackage(const QString& fake, const QString& as);
    static void uninstallPackage(const QString& as);

private:
    QTemporaryDir work_;
    QString bin_;
    QStringList installed_;
    std::map<QByteArray, std::optional<QByteArray>> saved_;
    QJsonObject settings_;
};

// Whether a process of that id still runs (a zombie counts as gone).
bool processRuns(qint64 pid);
// Runs the event loop until every process started by the fakes has gone.
bool allAgentsGone(const FakeAgents& fakes);
// Kills with SIGKILL the one running agent of that command name working in
// the fakes' home; false when there is not exactly one.
bool killAgent(const FakeAgents& fakes, const QByteArray& name);

// Runs a start to its end on the real event loop.
std::optional<platform::Outcome<AIFailure>> finish(QCoro::Task<platform::Outcome<AIFailure>> task,
                                                   std::chrono::milliseconds deadline = std::chrono::seconds(20));

// Starts a task that stores its outcome in `out` (which must outlive it).
void finishInto(QCoro::Task<platform::Outcome<AIFailure>> task, std::optional<platform::Outcome<AIFailure>>& out);

// Collects a back-end's callbacks.
struct Calls {
    QList<std::pair<int, QString>> texts;
    QList<std::pair<int, QString>> dones;
    QStringList fails;
    template <typename AI>
    void attach(AI& ai) {
        ai.onText = [this](int turn, const QString& text) { texts.append({turn, text}); };
        ai.onDone = [this](int turn, const QString& text) { dones.append({turn, text}); };
        ai.onFail = [this](const QString& message) { fails.append(message); };
    }
};

QString failureText(const platform::Outcome<AIFailure>& outcome);

// A way to lose the agent in the middle of turn 1, whose script `turn`
// streams "partial": a newer question may be sent first and wait on the
// running turn; the agent is then killed with SIGKILL (status 137, as the
// sandbox reports it) or ends by itself as the script says.
struct MidTurnLoss {
    const char* turn;
    bool newer;
    int status;
};
// What the mid-turn losses need to know of an agent's protocol.
struct LostAgent {
    QString name;                     // as the user reads it
    QByteArray process;               // its command name
    QString newer;                    // the script of the newer question
    QString waitedOn;                 // the method of the line the newer question waits on
    QString prompted;                 // the method of the line that carries a turn
    std::chrono::milliseconds quiet;  // the longest limit of what waited
};
// Loses the started agent of `ai` so; turn 1 ends with the loss, told
// once, the newer question is never sent, and a turn sent later ends with
// the loss too (expectLostOnce, expectEndedByTheLoss).
void expectMidTurnLossEnds(PrompterAI& ai, const Calls& calls, const FakeAgents& fakes, const MidTurnLoss& loss,
                           const LostAgent& agent, testsupport::FakeClock& clock);

// The agent was lost while it answered turn 1, which had streamed
// "partial": the turn ends with `text`, which the user reads once, with no
// answer, and neither a busy back-end nor an agent is left.
void expectLostOnce(const PrompterAI& ai, const Calls& calls, const FakeAgents& fakes, const QString& text);
// After the loss of the agent with `text`, nothing more is told while
// `quiet` passes on the test's clock (the limits of whatever was waiting);
// then a turn sent ends with the same words once its send has returned.
void expectEndedByTheLoss(PrompterAI& ai, const Calls& calls, const QString& text, testsupport::FakeClock& clock,
                          std::chrono::milliseconds quiet);

// Attaches `calls` to the back-end and runs its start with the rules
// "Be brief." in the fakes' home; the start must succeed.
void startReady(PrompterAI& ai, Calls& calls, const FakeAgents& fakes);

}  // namespace agenttests
