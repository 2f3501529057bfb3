#include "Cuewell/ai/RPCPrompterAI.h"

RPCPrompterAI::RPCPrompterAI(AgentChannel::Dialect dialect, QObject* parent)
    : PrompterAI(parent), channel_(dialect, [this](const QJsonObject& message) { write(message); }) {}

RPCPrompterAI::~RPCPrompterAI() {
    life_.reset();
    proc_.reset();
    channel_.cancel();
}

bool RPCPrompterAI::busy() const {
    return active_.has_value() || loss_.owes();
}

QCoro::Task<platform::Outcome<AIFailure>> RPCPrompterAI::start(QString rules, QString home) {
    const std::weak_ptr<bool> alive = life_;
    platform::Outcome<AIFailure> outcome = co_await starting(std::move(rules), std::move(home));
    if (alive.expired()) {
        co_return outcome;
    }
    // An agent lost after the start's last reply (while Codex's warm-up is
    // looked for) fails the start all the same.
    if (outcome.ok() && loss_.lost() && !stopped_) {
        outcome = AIFailure(PrompterAIError::failed(loss_.text()));
    }
    // A start that failed leaves nothing running behind it.
    if (!outcome.ok()) {
        proc_.reset();
    }
    started_ = outcome.ok();
    co_return outcome;
}

void RPCPrompterAI::send(int turn, const QString& text, const QStringList& images) {
    if (stopped_) {
        return;
    }
    if (loss_.lost()) {
        // Nobody is left to answer: the turn ends with the loss.
        loss_.refuse();
        return;
    }
    if (!conversation_) {
        return;
    }
    sending(turn, *conversation_, text, images);
}

platform::Outcome<AIFailure> RPCPrompterAI::launch(AgentSandbox::Agent agent, const QString& executable,
                                                   const QStringList& arguments, const QString& home) {
    auto sandbox = AgentSandbox::prepare(agent, executable, arguments, home, PrompterAI::environment());
    if (!sandbox.ok()) {
        return AIFailure(PrompterAIError::failed(sandbox.error().message));
    }
    sandbox_ = std::move(sandbox.value());
    auto launched = AgentProcess::launch(
        sandbox_->program(), sandbox_->arguments(), sandbox_->environment(), home,
        [this](const QByteArray& line) { received(line); }, [this](int status) { ended(status); },
        [this](qsizetype limit) { lost(AgentLoss::sentence(AgentProcess::overlongText(channel_.agentName(), limit))); },
        sandbox_->keptDescriptor());
    if (!launched.ok()) {
        return launched.error();
    }
    proc_ = std::move(launched.value());
    return {};
}

void RPCPrompterAI::write(const QJsonObject& message) {
    const QByteArray line = PrompterAI::jsonLine(message);
    if (!line.isEmpty() && proc_) {
        proc_->write(line);
    }
}

void RPCPrompterAI::ended(int status) {
    // A start that fails says so in its own words.
    lost(started_ ? AgentLoss::stoppedText(channel_.agentName(), status) : channel_.exitText(status));
}

void RPCPrompterAI::dropTurns() {
    active_.reset();
    text_.clear();
}

void RPCPrompterAI::lost(const QString& text) {
    if (!proc_) {
        return;
    }
    const std::weak_ptr<bool> alive = life_;
    // The process object is released later: this call may come from it.
    // Released, it ends a child that still runs.
    proc_.release()->deleteLater();
    loss_.happened(text);
    dropTurns();
    // Callers still waiting end first (a turn's end among them says
    // nothing of its own); they may end a start, whose caller may destroy
    // this back-end.
    channel_.lost(text);
    if (!alive.expired() && started_) {
        loss_.tell();
    }
}

void RPCPrompterAI::stop() {
    stopped_ = true;
    proc_.reset();
    channel_.cancel();
    dropTurns();
    loss_.forget();
}
