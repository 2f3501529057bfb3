#pragma once

#include "Platform/result/Result.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

// Every command-line agent (Claude Code, Codex, Gemini CLI, Antigravity)
// runs in one sandbox plan: the system read-only, every folder of the user's
// own files hidden, Unix-domain sockets refused, and only the agent's install
// (its program or package, its interpreter) and the working folder put
// back. Its state folder ("~/.claude", "~/.codex", "~/.gemini") is never the
// user's own: the agent is pointed at a private copy of the few files it
// signs in with, made for this start and removed with it, so nothing the
// agent writes there reaches the user's own agent.
class AgentSandbox {
public:
    enum class Agent {
        claude,
        codex,
        gemini
    };

    // The names the private state copies begin with.
    static inline const QString statePrefix = QStringLiteral("tavro-agent-state-");

    // Prepares the sandbox of `executable` with `arguments`, started in
    // `workingFolder` with `environment`. Fails with a sentence to show
    // when bubblewrap is missing or the copy cannot be made.
    static platform::Result<std::unique_ptr<AgentSandbox>> prepare(Agent agent, const QString& executable,
                                                                   const QStringList& arguments,
                                                                   const QString& workingFolder,
                                                                   const QProcessEnvironment& environment);
    ~AgentSandbox();
    AgentSandbox(const AgentSandbox&) = delete;
    AgentSandbox& operator=(const AgentSandbox&) = delete;

    // What to start: bubblewrap with the plan.
    QString program() const { return program_; }
    QStringList arguments() const { return arguments_; }
    QProcessEnvironment environment() const { return environment_; }
    // The descriptor of the socket filter the child must inherit.
    int keptDescriptor() const { return filter_; }
    // The private copy the agent keeps its state in.
    QString stateFolder() const { return state_; }

    // The files of the user's state folder the copy takes, by agent.
    static QStringList stateFiles(Agent agent);

private:
    AgentSandbox() = default;

    QString program_;
    QStringList arguments_;
    QProcessEnvironment environment_;
    int filter_ = -1;
    QString state_;
};
