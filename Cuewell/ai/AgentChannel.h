#pragma once

#include "Cuewell/ai/Completion.h"
#include "Platform/result/Result.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

// The request machinery of the agents spoken to over JSON-RPC (the Agent
// Client Protocol agent and the Codex app-server): numbered requests, the
// callers waiting for their replies, a time-out per request and the routing
// of what the agent sends back. The owner writes the lines and hands every
// line it reads to route(); it reports the agent's exit and its own stop.
class AgentChannel {
public:
    enum class Dialect {
        acp,    // JSON-RPC 2.0: requests carry "jsonrpc"; a reply has no "method" string
        codex,  // the app-server: no "jsonrpc" member; a reply has no "method" member
    };

    struct Failure {
        enum class Kind {
            failed,
            cancelled
        };
        Kind kind = Kind::failed;
        QString message;
        bool cancelled() const { return kind == Kind::cancelled; }
        bool operator==(const Failure&) const = default;
    };
    using Reply = platform::Result<QJsonObject, Failure>;

    // What route() made of a line.
    struct Routed {
        enum class Kind {
            consumed,        // a reply handed to its caller, or a line that is no JSON object
            unclaimedReply,  // a reply (integer id, no method) that no caller waits for
            message,         // a request or notification of the agent, for the protocol
        };
        Kind kind = Kind::consumed;
        QJsonObject object;
    };

    // `write` serialises one message and writes it to the agent when it runs.
    AgentChannel(Dialect dialect, std::function<void(const QJsonObject&)> write);
    // Waiting callers are released with a cancellation.
    ~AgentChannel();
    AgentChannel(const AgentChannel&) = delete;
    AgentChannel& operator=(const AgentChannel&) = delete;

    // Sends a request and waits for its "result" object, an error reply,
    // the time-out, the agent's exit or cancel().
    QCoro::Task<Reply> call(const QString& method, const QJsonObject& params, std::chrono::milliseconds timeout);

    // Takes the next request id without waiting on it (prompts whose reply
    // the owner handles itself share the counter).
    qint64 takeId() { return ++nextID_; }
    qint64 lastId() const { return nextID_; }

    Routed route(const QByteArray& line);

    // The agent exited: every waiting caller fails with the exit text.
    void ended(int status);
    // The agent was lost otherwise: every waiting caller fails with the text.
    void lost(const QString& text);
    // The owner stopped: every waiting caller gets a cancellation.
    void cancel();

    bool waiting() const { return !pending_.isEmpty(); }
    QString exitText(int status) const;
    // The agent's name in sentences: "Gemini" or "Codex".
    QString agentName() const;
    QString timeoutText(const QString& method) const;
    // A whole number within ±2^53, the ids a JSON number carries exactly.
    static bool isInteger(const QJsonValue& value);

private:
    void completeAll(const Failure& failure);
    QString noMessageText() const;

    Dialect dialect_;
    std::function<void(const QJsonObject&)> write_;
    qint64 nextID_ = 0;
    QHash<qint64, Completion<Reply>> pending_;
    QObject timers_;  // context of the time-outs: they end with the channel
};
