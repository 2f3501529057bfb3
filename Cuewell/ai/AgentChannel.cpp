/*
 * Matches JSON-RPC replies to the coroutines that wait for them. call() files a waiter in pending_
 * under a fresh id and writes the request; route() takes the waiter out again when a line with
 * that id arrives. A time-out, ended(), lost() and cancel() complete waiters with a failure
 * instead. Whoever completes a waiter removes it from pending_ first, so each one is completed
 * once.
 */
#include "Cuewell/ai/AgentChannel.h"

#include "Cuewell/ai/PrompterAI.h"
#include "Platform/clock/Clock.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const QLatin1String idKey("id");
const QLatin1String methodKey("method");
}  // namespace

AgentChannel::AgentChannel(Dialect dialect, std::function<void(const QJsonObject&)> write)
    : dialect_(dialect), write_(std::move(write)) {}

AgentChannel::~AgentChannel() {
    cancel();
}

QCoro::Task<AgentChannel::Reply> AgentChannel::call(const QString& method, const QJsonObject& params,
                                                    std::chrono::milliseconds timeout) {
    // Ids start at 1 and only grow, so a late reply to a timed-out request cannot match a newer
    // one.
    const qint64 id = takeId();
    QJsonObject request{{idKey, id}, {methodKey, method}, {QStringLiteral("params"), params}};
    if (dialect_ == Dialect::acp) {
        request.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
    }

    // The entry is in place before the line leaves, so no reply can miss it.
    const Completion<Reply> waiter;
    pending_.insert(id, waiter);
    write_(request);
    // The timer is not stopped when a reply comes; it then finds the id gone and does nothing. The
    // method is copied because the caller's string may not outlive the wait.
    platform::Clock::shared().after(timeout, &timers_, [this, id, method] {
        if (pending_.contains(id)) {
            pending_.take(id).complete(Failure{Failure::Kind::failed, timeoutText(method)});
        }
    });
    // Nothing of the channel is touched after this wait, so a caller released by the destructor
    // can still finish.
    Reply reply = co_await waiter.wait();
    co_return reply;
}

// 7 and 7.0 pass; 7.5 and the string "7" do not, and route() hands a line with such an id on as a
// message.
bool AgentChannel::isInteger(const QJsonValue& value) {
    if (!value.isDouble()) {
        return false;
    }
    // Only ids a double holds exactly can be told apart and turned into a
    // 64-bit integer without undefined behaviour.
    constexpr double largest = 9007199254740992.0;  // 2^53
    const double number = value.toDouble();
    return std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= largest;
}

AgentChannel::Routed AgentChannel::route(const QByteArray& line) {
    const std::optional<QJsonObject> read = PrompterAI::jsonObject(line);
    if (!read) {
        return {};
    }
    const QJsonObject& object = *read;

    // The dialects differ for a line with an integer id and "method": null: it is a reply for acp
    // but a message for codex.
    const bool hasMethod = dialect_ == Dialect::acp ? object.value(methodKey).isString() : object.contains(methodKey);
    if (!isInteger(object.value(idKey)) || hasMethod) {
        return {Routed::Kind::message, object};
    }

    const auto id = static_cast<qint64>(object.value(idKey).toDouble());
    // Ids the owner took with takeId() have no waiter either, so their replies leave here for the
    // owner to handle.
    if (!pending_.contains(id)) {
        return {Routed::Kind::unclaimedReply, object};
    }
    const Completion<Reply> waiter = pending_.take(id);
    const QJsonValue error = object.value(QStringLiteral("error"));
    // Only an error object makes a failure. With "error": null the result is used, and a result
    // that is missing or no object reaches the caller as an empty object.
    if (error.isObject()) {
        const QJsonValue message = error.toObject().value(QStringLiteral("message"));
        waiter.complete(Failure{Failure::Kind::failed, message.isString() ? message.toString() : noMessageText()});
    } else {
        waiter.complete(object.value(QStringLiteral("result")).toObject());
    }
    return {};
}

void AgentChannel::ended(int status) {
    lost(exitText(status));
}

void AgentChannel::lost(const QString& text) {
    completeAll(Failure{Failure::Kind::failed, text});
}

void AgentChannel::cancel() {
    completeAll(Failure{Failure::Kind::cancelled, QStringLiteral("The operation was cancelled.")});
}

void AgentChannel::completeAll(const Failure& failure) {
    // Callers resumed here may send new requests; those wait for their own end.
    const auto waiting = std::exchange(pending_, {});
    for (const auto& waiter : waiting) {
        waiter.complete(failure);
    }
}

QString AgentChannel::agentName() const {
    return dialect_ == Dialect::acp ? u"Gemini"_s : u"Codex"_s;
}

QString AgentChannel::exitText(int status) const {
    return QStringLiteral("%1 stopped (%2)").arg(agentName()).arg(status);
}

// For "initialize" this gives "Gemini: initialize timed out" in the acp dialect and "initialize
// timed out" in the other.
QString AgentChannel::timeoutText(const QString& method) const {
    const QString text = method + QStringLiteral(" timed out");
    return dialect_ == Dialect::acp ? QStringLiteral("Gemini: ") + text : text;
}

QString AgentChannel::noMessageText() const {
    return dialect_ == Dialect::acp ? QStringLiteral("Gemini error") : QStringLiteral("Codex error");
}
