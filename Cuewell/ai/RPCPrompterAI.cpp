#include "Cuewell/ai/RPCPrompterAI.h"

RPCPrompterAI::RPCPrompterAI(AgentChannel::Dialect dialect, QObject* parent)
    : PrompterAI(parent), channel_(dialect, [this](const QJsonObject& message) { write(message); }) {}

RPCPrompterAI::~RPCPrompterAI() {
    life_.reset();
    proc_.reset();
    channel_.cancel();
}

bool RPCPrompterAI::busy() const {
    return active_.has_value();
}

QCoro::Task<platform::Outcome<AIFailure>> RPCPrompterAI::start(QString rules, QString home) {
    const std::weak_ptr<bool> alive = life_;
    platform::Outcome<AIFailure> outcome = co_await starting(std::move(rules), std::move(home));
    // A start that failed leaves nothing running behind it.
    if (!outcome.ok() && !alive.expired()) {
        proc_.reset();
    }
    co_return outcome;
}

void RPCPrompterAI::send(int turn, const QString& text, const QStringList& images) {
    if (!conversation_ || stopped_) {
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
        [this](qsizetype limit) { lost(AgentProcess::overlongText(channel_.agentName(), limit)); },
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
    lost(channel_.exitText(status));
}

void RPCPrompterAI::lost(const QString& text) {
    if (!proc_) {
        return;
    }
    // The process object is released later: this call comes from it.
    proc_.release()->deleteLater();
    // The conversation's end is told first; callers still waiting hear of
    // it after that.
    if (conversation_ && onFail) {
        onFail(text);
    }
    channel_.lost(text);
}

void RPCPrompterAI::stop() {
    stopped_ = true;
    proc_.reset();
    channel_.cancel();
    active_.reset();
}
