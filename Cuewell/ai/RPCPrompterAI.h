#pragma once

#include "Cuewell/ai/AgentChannel.h"
#include "Cuewell/ai/AgentLoss.h"
#include "Cuewell/ai/AgentProcess.h"
#include "Cuewell/ai/AgentSandbox.h"
#include "Cuewell/ai/PrompterAI.h"

#include <memory>
#include <optional>

// What the back-ends that speak JSON-RPC with a command-line agent share:
// the child process and its request channel, the conversation the agent
// opened, the turn being answered with its text so far, and the ending of
// it all. A subclass opens the conversation in starting(), sends a turn in
// sending(), reads the agent's lines in received() and forgets the turns
// of its own in dropTurns(). Once the agent is gone after the start, every
// turn it owed ends and the user hears the loss once; a turn sent later
// ends with the same words (AgentLoss).
class RPCPrompterAI : public PrompterAI {
public:
    ~RPCPrompterAI() override;

    bool busy() const override;
    QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home) final;
    void send(int turn, const QString& text, const QStringList& images) final;
    void stop() final;

protected:
    RPCPrompterAI(AgentChannel::Dialect dialect, QObject* parent);

    virtual QCoro::Task<platform::Outcome<AIFailure>> starting(QString rules, QString home) = 0;
    // Sends a turn in the conversation the agent opened.
    virtual QCoro::Task<> sending(int turn, QString conversation, QString text, QStringList images) = 0;
    virtual void received(const QByteArray& line) = 0;
    // Forgets every turn answered, sent or waiting: the agent is gone or
    // the back-end stopped. Overrides forget their own and call this.
    virtual void dropTurns();

    // Starts the agent in its sandbox, in home; its lines reach received().
    platform::Outcome<AIFailure> launch(AgentSandbox::Agent agent, const QString& executable,
                                        const QStringList& arguments, const QString& home);
    void write(const QJsonObject& message);
    // The agent runs: launched, and neither lost nor stopped.
    bool running() const { return proc_ != nullptr; }
    // The agent is gone, or is ended for a reason of the protocol's: every
    // turn is dropped, every caller still waiting fails with `text`, and
    // once the start is over the user hears it once.
    void lost(const QString& text);

    AgentChannel channel_;
    // The agent's id of the conversation (a session or a thread), once open.
    std::optional<QString> conversation_;
    std::optional<int> active_;
    QString text_;
    bool stopped_ = false;
    // Coroutines hold it weakly to learn that the back-end is gone.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);

private:
    void ended(int status);

    std::unique_ptr<AgentSandbox> sandbox_;
    std::unique_ptr<AgentProcess> proc_;
    AgentLoss loss_{*this};
    // The start succeeded: a loss from then on is the user's to hear.
    bool started_ = false;
};
