#pragma once

#include "Cuewell/ai/AIFailure.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Platform/result/Result.h"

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

// Attaches `calls` to the back-end and runs its start with the rules
// "Be brief." in the fakes' home; the start must succeed.
void startReady(PrompterAI& ai, Calls& calls, const FakeAgents& fakes);

}  // namespace agenttests
