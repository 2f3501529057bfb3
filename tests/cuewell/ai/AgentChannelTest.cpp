/*
 * Checks how AgentChannel matches replies to waiting calls and what it hands on to its owner.
 * Calls are coroutines that stay suspended until route() is given a line with their id, their
 * time-out passes, or ended() or cancel() ends them. The Channel struct records outgoing messages,
 * and callInto() puts each outcome into an optional that stays empty while the call waits. Time
 * moves only through the fake clock, so the time-outs take no real waiting.
 */
#include "Cuewell/ai/AgentChannel.h"
#include "support/FakeClock.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace {

struct Channel {
    explicit Channel(AgentChannel::Dialect dialect)
        : channel(dialect, [this](const QJsonObject& message) { written.append(message); }) {}
    // Declared before channel so that it exists first and goes away last, as the channel's
    // callback writes into it. The callback holds this, so a Channel must stay where it was made.
    QList<QJsonObject> written;
    AgentChannel channel;
};

// Runs one call and keeps its outcome once it has one.
QCoro::Task<> callWith(AgentChannel& channel, QString method, QJsonObject params,
                       std::optional<AgentChannel::Reply>& out, std::chrono::milliseconds timeout) {
    // method and params are copies that live as long as the coroutine. channel and out are
    // references, so both must outlast the call.
    out = co_await channel.call(method, params, timeout);
}

void callInto(AgentChannel& channel, const char* method, std::optional<AgentChannel::Reply>& out,
              std::chrono::milliseconds timeout = 30s) {
    // The returned task is dropped on purpose: a QCoro coroutine starts at once and keeps running
    // without it, so the request is written before this returns.
    callWith(channel, QString::fromUtf8(method), QJsonObject{{"x", 1}}, out, timeout);
}

QByteArray line(const QJsonObject& object) {
    // The compact form has no line breaks, so one object is one line for route().
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace

TEST(AgentChannel, RequestsAreNumberedAndRepliesFindTheirCaller) {
    testsupport::FakeClock clock;
    Channel acp(AgentChannel::Dialect::acp);
    std::optional<AgentChannel::Reply> first, second;
    callInto(acp.channel, "initialize", first);
    callInto(acp.channel, "session/new", second);

    ASSERT_EQ(acp.written.size(), 2);
    EXPECT_EQ(
        acp.written[0],
        (QJsonObject{{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", QJsonObject{{"x", 1}}}}));
    EXPECT_EQ(acp.written[1]["id"].toInt(), 2);

    // The second call is answered first, which shows that replies are matched by id and not by
    // order.
    acp.channel.route(line({{"jsonrpc", "2.0"}, {"id", 2}, {"result", QJsonObject{{"sessionId", "s"}}}}));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->value(), (QJsonObject{{"sessionId", "s"}}));
    EXPECT_FALSE(first.has_value());
    // A null result still counts as success and arrives as an empty object. The reply also lacks
    // the jsonrpc member, which isn't required.
    acp.channel.route(line({{"id", 1}, {"result", QJsonValue::Null}}));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->value(), QJsonObject());
    // Goes past the 30 s limit of both answered calls, whose time-outs must now do nothing.
    clock.advance(31s);
}

TEST(AgentChannel, CodexRequestsCarryNoJsonRpcMember) {
    testsupport::FakeClock clock;
    Channel codex(AgentChannel::Dialect::codex);
    std::optional<AgentChannel::Reply> reply;
    callInto(codex.channel, "initialize", reply);
    EXPECT_EQ(codex.written.value(0),
              (QJsonObject{{"id", 1}, {"method", "initialize"}, {"params", QJsonObject{{"x", 1}}}}));
    // The call is still waiting, so it is ended here while the variable it writes to still exists.
    codex.channel.cancel();
}

TEST(AgentChannel, ErrorRepliesFailWithTheAgentsMessageOrTheDialectsText) {
    struct Case {
        AgentChannel::Dialect dialect;
        QJsonObject reply;
        QString expected;
    };
    const QJsonObject withMessage{{"id", 1}, {"error", QJsonObject{{"code", 1}, {"message", "no auth here"}}}};
    const QJsonObject withoutMessage{{"id", 1}, {"error", QJsonObject{{"code", 1}}}};
    // With an error and a result in the same reply, the error wins.
    const QJsonObject both{{"id", 1}, {"error", QJsonObject{{"message", "bad"}}}, {"result", QJsonObject{}}};
    const Case cases[] = {
        {AgentChannel::Dialect::acp, withMessage, "no auth here"},
        {AgentChannel::Dialect::acp, withoutMessage, "Gemini error"},
        {AgentChannel::Dialect::codex, withoutMessage, "Codex error"},
        {AgentChannel::Dialect::codex, both, "bad"},
    };
    testsupport::FakeClock clock;
    for (const Case& c : cases) {
        Channel channel(c.dialect);
        std::optional<AgentChannel::Reply> reply;
        callInto(channel.channel, "m", reply);
        // Each case has a new channel, which numbers its calls from 1, so the fixed id in the
        // replies fits.
        channel.channel.route(line(c.reply));
        ASSERT_TRUE(reply.has_value());
        ASSERT_FALSE(reply->ok());
        EXPECT_EQ(reply->error(), (AgentChannel::Failure{AgentChannel::Failure::Kind::failed, c.expected}));
    }
}

TEST(AgentChannel, TimeOutsExitsAndStopsEndEveryWaitingCaller) {
    testsupport::FakeClock clock;
    Channel acp(AgentChannel::Dialect::acp);
    std::optional<AgentChannel::Reply> slow, fast;
    callInto(acp.channel, "session/new", slow, 30s);
    callInto(acp.channel, "session/set_model", fast, 10s);
    // Reaches the limit of the second call only; the first one has 20 s left and must go on
    // waiting.
    clock.advance(10s);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(fast->error().message, "Gemini: session/set_model timed out");
    EXPECT_FALSE(slow.has_value());

    // A reply after its time-out reaches nobody: it is handed back unclaimed.
    EXPECT_EQ(acp.channel.route(line({{"id", 2}, {"result", QJsonObject{}}})).kind,
              AgentChannel::Routed::Kind::unclaimedReply);

    // The agent's exit ends the remaining call at once, with the exit code in its message.
    acp.channel.ended(-9);
    ASSERT_TRUE(slow.has_value());
    EXPECT_EQ(slow->error().message, "Gemini stopped (-9)");
    clock.advance(30s);  // the time-out that follows finds nothing

    Channel codex(AgentChannel::Dialect::codex);
    std::optional<AgentChannel::Reply> stopped, timedOut;
    callInto(codex.channel, "turn/start", timedOut);
    clock.advance(30s);
    EXPECT_EQ(timedOut->error().message, "turn/start timed out");
    callInto(codex.channel, "turn/interrupt", stopped, 3s);
    codex.channel.cancel();
    ASSERT_TRUE(stopped.has_value());
    // A cancelled call can be told from one that failed, so a caller can stay silent after a stop.
    EXPECT_TRUE(stopped->error().cancelled());
    EXPECT_FALSE(codex.channel.waiting());
    clock.advance(3s);
}

TEST(AgentChannel, RoutesEverythingElseToTheProtocol) {
    testsupport::FakeClock clock;
    Channel acp(AgentChannel::Dialect::acp);
    Channel codex(AgentChannel::Dialect::codex);
    using Kind = AgentChannel::Routed::Kind;
    struct Case {
        AgentChannel* channel;
        QByteArray line;
        Kind kind;
    };
    // No call was made on either channel, so any valid reply is unclaimed. The last two ids mark
    // the limit: 9007199254740994 is 2^53 + 2 and too large, while -9007199254740992 is exactly
    // -2^53 and still counts as an id.
    const Case cases[] = {
        {&acp.channel, "not json", Kind::consumed},
        {&acp.channel, "[1,2]", Kind::consumed},
        {&acp.channel, R"({"id":"7","result":{}})", Kind::message},  // a string id is no reply
        {&acp.channel, R"({"id":3,"method":"session/request_permission"})", Kind::message},
        {&acp.channel, R"({"id":3,"method":5,"result":{}})", Kind::unclaimedReply},  // ACP: no method *string*
        {&codex.channel, R"({"id":3,"method":5,"result":{}})", Kind::message},       // Codex: no method member
        {&codex.channel, R"({"id":9,"result":{}})", Kind::unclaimedReply},
        {&acp.channel, R"({"method":"session/update","params":{}})", Kind::message},
        // Ids beyond 2^53, where doubles skip whole numbers and then leave a
        // 64-bit integer's range, are no replies: casting them is undefined.
        {&acp.channel, R"({"id":1e300,"result":{}})", Kind::message},
        {&codex.channel, R"({"id":-9.3e18,"result":{}})", Kind::message},
        {&acp.channel, R"({"id":9007199254740994,"result":{}})", Kind::message},
        {&acp.channel, R"({"id":-9007199254740992,"result":{}})", Kind::unclaimedReply},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.channel->route(c.line).kind, c.kind) << c.line.toStdString();
    }
}
