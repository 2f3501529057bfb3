// The relay channel and its reply stream against the fake platform server
// and its fake runner: the socket's address, the answers pushed and
// acknowledged on the socket, the frames it skips, the keep-alive on
// virtual time, and the ends of a stream (the reader stopping, a refused
// handshake, a dropped connection).

#include "HelvaneKit/account/ReplyStream.h"
#include "AccountDevice.h"
#include "AccountFailures.h"
#include "HelvaneKit/account/AccountSession.h"
#include "fakes/platform/FakePlatformServer.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using testsupport::await;

namespace {

// https turns into wss and http into ws, with host and port kept. The channel path is appended to
// the base's own path, so "/base" stays in front of it, and a trailing "/" on the base does not
// produce a double slash.
TEST(ReplyStreamAddress, TheSocketIsTheChannelPathUnderTheBaseWithItsScheme) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://platform.example/", "wss://platform.example/v1/devices/channel"},
        {"https://platform.example", "wss://platform.example/v1/devices/channel"},
        {"https://platform.example/base", "wss://platform.example/base/v1/devices/channel"},
        {"http://127.0.0.1:8080", "ws://127.0.0.1:8080/v1/devices/channel"},
        {"http://[::1]:9/", "ws://[::1]:9/v1/devices/channel"},
    };
    for (const auto& [base, socket] : cases) {
        EXPECT_EQ(ReplyStream::socketUrl(QUrl(base)), QUrl(socket)) << base;
    }
}

// The frame is compared as text, so key order counts: "type" comes before "data", whereas a
// QJsonObject would sort "data" first.
TEST(ReplyStreamAddress, AnAcknowledgementIsOneCompactFrameInItsOwnOrder) {
    EXPECT_EQ(ReplyStream::acknowledgementFrame("0f8e-42-AB"),
              R"({"type":"ack_envelope","data":{"envelope_id":"0f8e-42-AB"}})");
    // A quote and a backslash in the id are escaped, and a slash is left alone.
    EXPECT_EQ(ReplyStream::acknowledgementFrame("a\"b\\c/d").toStdString(),
              R"({"type":"ack_envelope","data":{"envelope_id":"a\"b\\c/d"}})");
}

class ReplyStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(server.failure(), "");
        // The desk is enrolled first because the next steps need its session: the runner is
        // created for the user id that the session reports, which puts both under one user, and
        // the device id is later used to address frames and counters.
        desk = enrolledDevice(server.baseUrl(), "ada", "Desk");
        const QString userId = await(desk->session->me())->userId;
        runnerId = server.control("POST", "/runners", QJsonObject{{"user_id", userId}}).value("device_id").toString();
        deviceId = *desk->session->deviceId();
    }

    QJsonObject channels() { return server.control("GET", "/channels"); }
    // Each call asks the server afresh, so this can be polled inside runUntil. A device without an
    // entry counts as 0.
    int openChannels() { return channels()["open"][deviceId].toInt(); }
    int pings() { return channels()["pings"][deviceId].toInt(); }
    // What this desk sent on its sockets, in order.
    QStringList framesFromDesk() {
        QStringList texts;
        // The list is taken whole and not picked by device id, unlike the two counters above.
        for (const QJsonValue& frame : channels()["received"].toArray()) {
            texts.append(frame["text"].toString());
        }
        return texts;
    }
    QList<int> closeCodes() {
        QList<int> codes;
        for (const QJsonValue& close : channels()["closes"].toArray()) {
            codes.append(close["code"].toInt());
        }
        return codes;
    }

    // Returns once the server counts exactly one open channel for this device. The wait is needed
    // because replyStream() also succeeds when the handshake is later refused, and a frame pushed
    // too early would find no socket. On failure the result is null, so callers assert it before
    // use.
    std::unique_ptr<ReplyStream> openStream() {
        auto stream = await(desk->session->replyStream());
        EXPECT_TRUE(stream.ok()) << (stream.ok() ? "" : stream.error().description().toStdString());
        if (!stream.ok()) {
            return nullptr;
        }
        EXPECT_TRUE(testsupport::runUntil([&] { return openChannels() == 1; }));
        return std::move(stream).value();
    }

    // The server seals the text as the runner and hands the envelope back. Delivering it is a
    // separate step, which lets a test queue it before the channel opens or push it several times.
    QJsonObject sealedByRunner(const QString& kind, const QString& plaintext) {
        return server
            .control("POST", "/runners/" + runnerId + "/seal",
                     QJsonObject{{"recipient_device_id", deviceId}, {"kind", kind}, {"plaintext", plaintext}})
            .value("envelope")
            .toObject();
    }
    void frame(const QJsonObject& json, bool binary = false) {
        frameText(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)), binary);
    }
    // Takes raw text so that a test can also push something that is not JSON.
    void frameText(const QString& text, bool binary = false) {
        server.control("POST", "/channels/frame",
                       QJsonObject{{"device_id", deviceId}, {"text", text}, {"binary", binary}});
    }

    // Declared before `desk`, so the server outlives the session that talks to it.
    fakes::FakePlatformServer server;
    std::unique_ptr<AccountDevice> desk;
    QString runnerId;
    QString deviceId;
};

TEST_F(ReplyStreamTest, TheRunnersAnswersArePushedOpenedAndAcknowledgedOnTheSocket) {
    const QJsonObject waiting =
        sealedByRunner("conversation.reply", R"({"text":"Waiting since before","adapter":"a"})");
    // The envelope is queued while no channel is open, so it has to be the first thing the stream
    // yields.
    server.control("POST", "/relay/pending", QJsonObject{{"device_id", deviceId}, {"envelope", waiting}});
    // Drops the requests made during set-up, so that the counts below cover the stream and the
    // message alone.
    server.clearRequests();
    const std::unique_ptr<ReplyStream> stream = openStream();
    ASSERT_TRUE(stream);
    const auto upgrades = server.requests("/v1/devices/channel");
    ASSERT_EQ(upgrades.size(), 1);
    EXPECT_EQ(upgrades[0].header("Authorization"), "Bearer " + *desk->session->deviceToken());

    const auto first = await(stream->next());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->text, "Waiting since before");

    const auto sent = await(desk->session->send("Hello", "r", std::nullopt, {}, std::nullopt, {}));
    ASSERT_TRUE(sent.ok()) << sent.error().description().toStdString();
    QStringList kinds;
    // One message brings three answers, each carrying the id that send() returned.
    for (int count = 0; count < 3; ++count) {
        const auto reply = await(stream->next());
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->messageId, *sent);
        kinds.append(reply->kind);
    }
    EXPECT_EQ(kinds, (QStringList{"conversation.event", "conversation.reply", "result.content"}));

    // The expected acknowledgements follow delivery order: the waiting envelope first, then the
    // runner's three answers as the server lists them, four in total.
    QStringList acks{QString::fromUtf8(ReplyStream::acknowledgementFrame(waiting["envelope_id"].toString()))};
    for (const QJsonValue& answer : server.control("GET", "/runners/sent").value("sent").toArray()) {
        acks.append(QString::fromUtf8(ReplyStream::acknowledgementFrame(answer["envelope_id"].toString())));
    }
    // next() may return before the server has seen the last acknowledgement, so the count is
    // awaited before the order is compared.
    ASSERT_TRUE(testsupport::runUntil([&] { return framesFromDesk().size() == 4; }));
    EXPECT_EQ(framesFromDesk(), acks);
    const QJsonArray viaChannel = server.control("GET", "/relay/acks").value("acks").toArray();
    ASSERT_EQ(viaChannel.size(), 4);
    for (const QJsonValue& ack : viaChannel) {
        EXPECT_EQ(ack["via"].toString(), "channel");
    }
    EXPECT_TRUE(server.requests("/v1/relay/envelopes").isEmpty());
}

TEST_F(ReplyStreamTest, TextAndBinaryFramesAreAlikeAndOtherFramesAreSkippedWithNothingSent) {
    const std::unique_ptr<ReplyStream> stream = openStream();
    ASSERT_TRUE(stream);
    const QJsonObject reply = sealedByRunner("conversation.reply", R"({"text":"Twice","adapter":"a"})");
    const QJsonObject direct = sealedByRunner("prompter.ask", "{}");
    const QJsonObject foreign = sealedByRunner("task.spec", "{}");
    // The first five frames are skipped: no data, data that is no full envelope, another type, no
    // type, and text that is not JSON. Of the four sound envelopes after them, the repeated reply
    // is acknowledged twice and `foreign` once, while `direct` gets no acknowledgement. That makes
    // three frames from the desk.
    frame({{"type", "envelope"}});
    frame({{"type", "envelope"}, {"data", QJsonObject{{"v", 1}}}});
    frame({{"type", "notice"}, {"data", reply}});
    frame({{"data", reply}});
    frameText("not JSON");
    frame({{"type", "envelope"}, {"data", reply}});
    frame({{"type", "envelope"}, {"data", reply}}, true);
    frame({{"type", "envelope"}, {"data", direct}});
    frame({{"type", "envelope"}, {"data", foreign}});

    const QString ackReply = QString::fromUtf8(ReplyStream::acknowledgementFrame(reply["envelope_id"].toString()));
    const QString ackForeign = QString::fromUtf8(ReplyStream::acknowledgementFrame(foreign["envelope_id"].toString()));
    // `foreign` is pushed last and is acknowledged, so its acknowledgement also marks that the
    // frames before it have been dealt with.
    ASSERT_TRUE(testsupport::runUntil([&] { return framesFromDesk().size() == 3; }));
    EXPECT_EQ(framesFromDesk(), (QStringList{ackReply, ackReply, ackForeign}));
    // A repeated envelope is yielded each time it arrives; the stream does not filter duplicates.
    for (int count = 0; count < 2; ++count) {
        const auto yielded = await(stream->next());
        ASSERT_TRUE(yielded.has_value());
        EXPECT_EQ(yielded->text, "Twice");
    }
    EXPECT_FALSE(stream->hasEnded());
}

TEST_F(ReplyStreamTest, ADeviceWithoutAnIdOpensNoChannel) {
    // This device is not enrolled, and the empty request list below shows that the refusal is
    // decided locally, before the server is contacted.
    AccountDevice fresh(server.baseUrl());
    server.clearRequests();
    const auto refused = await(fresh.session->replyStream());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(accountErrorOf(refused.error()), AccountError::notEnrolled());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ReplyStreamTest, ASilentServerIsLeftWithGoingAwayAtTheFirstCheckPastFortySeconds) {
    // The clock is put in place before the stream opens, so that the stream's timers run on
    // virtual time from the start.
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    // With pongs switched off, pings still arrive at the server but bring back no sign of life.
    server.control("POST", "/channels/pongs", QJsonObject{{"on", false}});
    const std::unique_ptr<ReplyStream> stream = openStream();
    ASSERT_TRUE(stream);
    std::chrono::seconds elapsed{0};
    for (int ping = 1; ping <= 2; ++ping) {
        clock.advance(ReplyStream::pingInterval);
        elapsed += ReplyStream::pingInterval;
        // Virtual time moves on only after the server has counted the ping; otherwise the next
        // interval could pass before the socket had sent it.
        ASSERT_TRUE(testsupport::runUntil([&] { return pings() == ping; }));
    }
    EXPECT_TRUE(closeCodes().isEmpty());
    // The third check closes the channel instead of sending another ping, which is why the count
    // stays at 2.
    clock.advance(ReplyStream::pingInterval);
    elapsed += ReplyStream::pingInterval;
    ASSERT_TRUE(testsupport::runUntil([&] { return !closeCodes().isEmpty(); }));
    EXPECT_EQ(closeCodes(), QList<int>{1001});
    // Three intervals must come to more than 40 and at most 55 seconds, so pingInterval has to lie
    // between 14 and 18 whole seconds: 3 × 14 = 42 and 3 × 18 = 54.
    EXPECT_GT(elapsed, std::chrono::seconds(40));
    EXPECT_LE(elapsed, std::chrono::seconds(55));
    EXPECT_EQ(pings(), 2);
    EXPECT_EQ(await(stream->next()), std::nullopt);
    // The closed stream must leave no timer behind on the clock.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(ReplyStreamTest, AServerThatOnlyAnswersPingsKeepsTheChannelUntilTheReaderStops) {
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    std::unique_ptr<ReplyStream> stream = openStream();
    ASSERT_TRUE(stream);
    for (int ping = 1; ping <= 8; ++ping) {
        clock.advance(ReplyStream::pingInterval);
        // Waits until the pong has been noted at the present virtual time. Advancing sooner would
        // let the silence grow over several intervals and could close a healthy channel.
        ASSERT_TRUE(testsupport::runUntil([&] { return stream->lastSignOfLife() == clock.uptime(); })) << ping;
    }
    EXPECT_EQ(pings(), 8);
    EXPECT_TRUE(closeCodes().isEmpty());
    EXPECT_FALSE(stream->hasEnded());
    EXPECT_EQ(openChannels(), 1);

    // Destroying the stream is how the reader stops. It closes the socket with the normal code
    // 1000, in contrast to 1001 for a silent server.
    stream.reset();
    ASSERT_TRUE(testsupport::runUntil([&] { return !closeCodes().isEmpty(); }));
    EXPECT_EQ(closeCodes(), QList<int>{1000});
    EXPECT_EQ(clock.pendingCount(), 0) << "neither a ping nor the handshake limit is left waiting";
    EXPECT_EQ(openChannels(), 0);
}

TEST_F(ReplyStreamTest, ADroppedConnectionOrARefusedHandshakeEndsTheStreamWithoutAnError) {
    const std::unique_ptr<ReplyStream> stream = openStream();
    ASSERT_TRUE(stream);
    server.control("POST", "/channels/drop", QJsonObject{{"device_id", deviceId}});
    // A lost connection reaches the reader as the end of the stream, an empty optional with no
    // error attached.
    EXPECT_EQ(await(stream->next()), std::nullopt);
    EXPECT_TRUE(stream->hasEnded());

    // The server forgets every token: the kept one opens nothing any more.
    server.control("POST", "/reset");
    // The desk still holds its id and token, so a stream is handed out. The refusal shows up
    // later, when the first next() yields nothing.
    const auto refusedStream = await(desk->session->replyStream());
    ASSERT_TRUE(refusedStream.ok());
    EXPECT_EQ(await((*refusedStream)->next()), std::nullopt);
    EXPECT_EQ(openChannels(), 0);
}

}  // namespace
