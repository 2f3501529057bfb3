#pragma once

#include "Cuewell/ai/AgentLoss.h"
#include "Cuewell/ai/AgentProcess.h"
#include "Cuewell/ai/AgentSandbox.h"
#include "Cuewell/ai/Completion.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Platform/clock/Clock.h"

#include <QJsonArray>
#include <QList>

#include <chrono>
#include <memory>
#include <optional>

// Answers through the user's own Claude subscription: runs Claude Code in
// its streaming JSON mode as one child process for the whole call, with its
// tools, MCP servers, settings, slash commands and saved sessions off, and
// the session's rules as its whole system prompt. `start` returns once a
// short warm-up exchange has been answered, so a missing sign-in shows at
// start and not at the first question.
class ClaudePrompterAI final : public PrompterAI {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds warmUpLimit{25};
    // How long an interrupt may wait for its confirmation before Claude Code
    // is taken for stuck and ended. A Claude Code that reads its input
    // confirms a control request the moment it reads it, also while it
    // streams, well within a second on a loaded machine; the question behind
    // the interrupt waits for it, and the call's rescue has begun by then,
    // so waiting longer buys nothing.
    static constexpr std::chrono::seconds interruptLimit{5};

    explicit ClaudePrompterAI(QString model, std::optional<QString> effort = std::nullopt, QObject* parent = nullptr);
    ~ClaudePrompterAI() override;

    bool busy() const override;
    QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home) override;
    void send(int turn, const QString& text, const QStringList& images) override;
    void stop() override;

    const QString& model() const { return model_; }
    const std::optional<QString>& effort() const { return effort_; }

    // The agent's command line. The rules go through a private file, never
    // the command line, where every local user could read them and where
    // they would not fit.
    static QStringList arguments(const QString& model, const std::optional<QString>& effort, const QString& rulesFile);

    // The tools a start reported that the prompter's agent must not have:
    // all but those that touch nothing outside the conversation.
    static QStringList refusedTools(const QJsonArray& reported);

    // The sentence for a Claude Code ended because it never confirmed an
    // interrupt.
    static QString interruptUnconfirmedText();

private:
    QCoro::Task<platform::Outcome<AIFailure>> starting(QString rules, QString home);
    platform::Result<QString, AIFailure> writeRules(const QString& rules, const QString& home);
    void removeRules();
    void received(const QByteArray& line);
    void ended(int status);
    // The agent is gone, or is ended: a start that waits fails with
    // `whileStarting`; otherwise every turn it held or that waited for it
    // ends, and the user hears `text` once, also when it held none.
    void lost(const QString& text, const QString& whileStarting);
    // Asks the agent to end the turn it answers; the turns sent meanwhile
    // wait until it has confirmed and that turn has ended, interruptLimit
    // at most.
    void interrupt();
    void acknowledged(const QJsonObject& response);
    void finished(const QJsonObject& result);
    // Writes the oldest waiting turn once the agent holds none of ours and
    // has confirmed every interrupt: an interrupt reaches only the turn it
    // was meant for, never one written just after it.
    void writeWaiting();
    void write(const QJsonObject& message);
    void finishStart(platform::Outcome<AIFailure> outcome);

    QString model_;
    std::optional<QString> effort_;
    std::unique_ptr<AgentSandbox> sandbox_;
    std::unique_ptr<AgentProcess> proc_;
    // The turn written to the agent and not yet ended by its result (the
    // warm-up is turn 0). One at a time, so an interrupt finds no other.
    QList<int> queued_;
    // Turns sent while another was still written to the agent, oldest first.
    QList<std::pair<int, QJsonObject>> waiting_;
    // The interrupt not yet confirmed by the agent, and the turn it ends.
    std::optional<QString> interruptRequest_;
    std::optional<int> interruptedTurn_;
    platform::ScheduledWork interruptWait_;
    AgentLoss loss_{*this};
    // What the agent streamed of the first turn so far.
    QString text_;
    std::optional<Completion<platform::Outcome<AIFailure>>> ready_;
    int nextRequest_ = 0;
    QString rulesFile_;
    bool stopped_ = false;
    // Coroutines hold it weakly to learn that the back-end is gone.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
