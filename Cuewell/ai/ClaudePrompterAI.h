#pragma once

#include "Cuewell/ai/AgentProcess.h"
#include "Cuewell/ai/AgentSandbox.h"
#include "Cuewell/ai/Completion.h"
#include "Cuewell/ai/PrompterAI.h"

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

private:
    QCoro::Task<platform::Outcome<AIFailure>> starting(QString rules, QString home);
    platform::Result<QString, AIFailure> writeRules(const QString& rules, const QString& home);
    void removeRules();
    void received(const QByteArray& line);
    void ended(int status);
    // The agent is gone: a start that waits fails with `whileStarting`;
    // otherwise every turn it held or that waited for it ends with `text`,
    // and the user hears `text` once also when it held none.
    void lost(const QString& text, const QString& whileStarting);
    // Ends the turns the lost agent still owes, one `onFail` each.
    void endLostTurns();
    // Asks the agent to end the turn it answers; the turns sent meanwhile
    // wait until it has confirmed and that turn has ended.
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
    // Once the agent is gone: what it was lost to, and how many turns are
    // still to be ended with it (also those sent after the loss).
    std::optional<QString> lostText_;
    qsizetype lostTurns_ = 0;
    // What the agent streamed of the first turn so far.
    QString text_;
    std::optional<Completion<platform::Outcome<AIFailure>>> ready_;
    int nextRequest_ = 0;
    QString rulesFile_;
    bool stopped_ = false;
    // Coroutines hold it weakly to learn that the back-end is gone.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
