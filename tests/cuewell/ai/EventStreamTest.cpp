/*
 * Checks how the streaming clients report text, a finished answer and a failure when the stream
 * ends well, stops early, goes quiet or isn't a stream at all. A reply is queued at a local fake
 * server, a turn is sent, and the event loop runs until the client is no longer busy; by then its
 * callbacks have written what happened into a record that the test compares. The reply must be
 * queued before the turn is sent. The rule behind most cases is that only the provider's own last
 * event finishes an answer, not the closing of the connection.
 */
#include "Cuewell/ai/EventStream.h"
#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/GeminiPrompterAI.h"
#include "Cuewell/ai/OpenAIResponsesPrompterAI.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/TestNetwork.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

using fakes::FakeSSEServer;
using Reply = FakeSSEServer::Reply;

// The full text for a connection that closes in good order. When it is dropped instead, the tests
// compare only the part up to the colon, as the reason after it comes from elsewhere.
const QString cutOff = QStringLiteral("Claude's answer was cut off: the connection closed before the answer ended.");
const QString webPage = QStringLiteral(
    "Claude couldn't be reached: got a web page instead of an answer: is a proxy or sign-in page in the way?");

// What a client reports, written down.
struct Reports {
    // Each entry holds the turn and the whole text so far, not the new piece: "Part" is followed
    // by "Partial".
    QList<std::pair<int, QString>> texts;
    QList<std::pair<int, QString>> dones;
    QStringList fails;
    // The callbacks keep the address of this object, so it must stay where it is for as long as
    // the client can call them.
    void attach(PrompterAI& ai) {
        ai.onText = [this](int turn, const QString& text) { texts.append({turn, text}); };
        ai.onDone = [this](int turn, const QString& text) { dones.append({turn, text}); };
        ai.onFail = [this](const QString& message) { fails.append(message); };
    }
};

// The Anthropic client against the local fake; the reading of the stream is
// the same for every provider.
class EventStreamTest : public testing::Test {
protected:
    void SetUp() override { seen.attach(client); }

    // Runs turn `turn` to its end against `reply`.
    void runTurn(int turn, Reply reply) {
        // Queued first, so that the request finds its own reply.
        server.enqueue(std::move(reply));
        client.send(turn, QStringLiteral("go"), {});
        // A turn stops being busy when it is done and also when it failed, so callers have to look
        // at the record to tell which. A timeout here returns from this helper only.
        ASSERT_TRUE(testsupport::runUntil([&] { return !client.busy(); }));
    }

    // The stream of an answer "Part" + "ial" that stops before its last event.
    static QList<QByteArray> withoutItsEnd() {
        // The text pieces and the events around them stay; only the event that would finish the
        // answer is taken off.
        QList<QByteArray> events = fakes::anthropicStream({QStringLiteral("Part"), QStringLiteral("ial")});
        events.removeLast();
        return events;
    }

    // The order of these members matters: the client is built from the network session and the
    // server's address, so both have to exist before it.
    FakeSSEServer server;
    testsupport::TestNetwork session;
    AnthropicPrompterAI client{QStringLiteral("sk-test"), QStringLiteral("claude-sonnet-5"), session, server.url()};
    Reports seen;
};

}  // namespace

TEST_F(EventStreamTest, AStreamThatEndsBeforeItsLastEventIsACutOffAnswerEveryTime) {
    // The last data and the end of the connection arrive close together. Fifty turns give an
    // unlucky order of the two a chance to show, and also prove that a failed turn leaves the
    // client ready for the next.
    for (int turn = 1; turn <= 50; ++turn) {
        SCOPED_TRACE(turn);
        runTurn(turn, Reply{200, "text/event-stream", withoutItsEnd()});
        // One failure for each turn, so the count equals the turn's number; a second report for
        // the same turn would break it.
        ASSERT_EQ(seen.fails.size(), turn);
        EXPECT_EQ(seen.fails.last(), cutOff);
        EXPECT_EQ(seen.texts.last(), std::pair(turn, QStringLiteral("Partial")));
    }
    EXPECT_TRUE(seen.dones.isEmpty());
}

TEST_F(EventStreamTest, AConnectionDroppedMidAnswerIsACutOffAnswerEveryTime) {
    for (int turn = 1; turn <= 50; ++turn) {
        SCOPED_TRACE(turn);
        // Every other drop falls inside an event, the others between two.
        QList<QByteArray> events = withoutItsEnd();
        if (turn % 2 == 0) {
            events.last().chop(5);
        }
        // The last two flags say that the reply isn't held open and that the connection is dropped
        // once the events are sent.
        runTurn(turn, Reply{200, "text/event-stream", events, false, true});
        ASSERT_EQ(seen.fails.size(), turn);
        EXPECT_TRUE(seen.fails.last().startsWith(QStringLiteral("Claude's answer was cut off: ")))
            << seen.fails.last().toStdString();
        EXPECT_EQ(seen.texts.last().first, turn);
        // A drop can lose data that was sent but not yet read, so the last text may be "Part" or
        // "Partial"; only its beginning is certain.
        EXPECT_TRUE(seen.texts.last().second.startsWith(QStringLiteral("Part")));
    }
    EXPECT_TRUE(seen.dones.isEmpty());
}

TEST_F(EventStreamTest, ADropInTheMiddleOfAHeldAnswerFailsAfterItsText) {
    server.enqueue(Reply{200, "text/event-stream", withoutItsEnd(), true});
    client.send(1, QStringLiteral("go"), {});
    // Waiting for both pieces before the drop makes the text certain, so it can be compared in
    // full below.
    ASSERT_TRUE(testsupport::runUntil([&] { return seen.texts.size() == 2; }));
    server.dropHeld();
    ASSERT_TRUE(testsupport::runUntil([&] { return !client.busy(); }));
    EXPECT_EQ(seen.texts.last(), std::pair(1, QStringLiteral("Partial")));
    ASSERT_EQ(seen.fails.size(), 1);
    EXPECT_TRUE(seen.fails[0].startsWith(QStringLiteral("Claude's answer was cut off: ")))
        << seen.fails[0].toStdString();
    EXPECT_TRUE(seen.dones.isEmpty());
    // The text went out through the callback; nothing of the failed turn may stay behind for the
    // next one.
    EXPECT_TRUE(client.partial().isEmpty());
}

TEST_F(EventStreamTest, AWebPageWithStatus200FailsTheWarmUpAndATurn) {
    const QByteArray page = "<html><body>Sign in to the hotel Wi-Fi</body></html>";
    server.enqueue(Reply{200, "text/html; charset=utf-8", {page}});
    // The warm-up hands its failure to the caller as an outcome, so the client's name has to be
    // put in by hand before the text can be compared.
    const auto started = QCoro::waitFor(client.start(QStringLiteral("rules"), QString()));
    ASSERT_FALSE(started.ok());
    EXPECT_EQ(APIPrompterAI::say(started.error(), client.name()), webPage);

    runTurn(1, Reply{200, "text/html", {page}});
    // Exactly one entry: the failed warm-up didn't go through the callback. The type also counts
    // as a web page with or without a charset after it.
    EXPECT_EQ(seen.fails, QStringList{webPage});
    EXPECT_TRUE(seen.texts.isEmpty());
    EXPECT_TRUE(seen.dones.isEmpty());

    // Valid JSON with status 200 is refused as well, because it isn't an event stream. The message
    // then names the type it got.
    runTurn(2, Reply{200, "application/json", {R"({"note":"not a stream"})"}});
    EXPECT_EQ(seen.fails.last(),
              QStringLiteral("Claude couldn't be reached: got application/json instead of an answer: is a proxy or "
                             "sign-in page in the way?"));
}

TEST_F(EventStreamTest, AQuietTransferTimesOutOnTheClockWithoutAWarning) {
    // The limits below pass by moving this clock, not by real waiting.
    testsupport::FakeClock clock;
    server.enqueue(Reply{200, "text/event-stream", withoutItsEnd(), true});
    client.send(1, QStringLiteral("go"), {});
    ASSERT_TRUE(testsupport::runUntil([&] { return seen.texts.size() == 2; }));
    // The clock hasn't moved since the last piece came, so one second is left of the minute a turn
    // may stay quiet.
    clock.advance(59s);
    // Gives a timeout that came too early the chance to be reported before the client is found
    // busy.
    testsupport::drainEvents();
    EXPECT_TRUE(client.busy());
    clock.advance(1s);
    EXPECT_EQ(seen.fails,
              QStringList{QStringLiteral("Claude couldn't be reached: the request timed out: the connection "
                                         "may be slow or down. Try again in a moment.")});
    EXPECT_FALSE(client.busy());
    // The client has to close the connection itself after giving up; the server would keep it
    // open.
    ASSERT_TRUE(testsupport::runUntil([&] { return server.heldClosed(); }));
    testsupport::drainEvents();
    EXPECT_TRUE(seen.dones.isEmpty());

    // The warm-up waits half as long.
    server.enqueue(Reply{200, "text/event-stream", {}, true});
    // Empty until the warm-up ends, which sets "still running" apart from an outcome that failed.
    std::optional<platform::Outcome<AIFailure>> started;
    auto starting = [&]() -> QCoro::Task<> { started = co_await client.start(QStringLiteral("rules"), QString()); };
    auto task = starting();
    // The first request was the turn, the second is the warm-up. The clock may move only once this
    // one is on its way, or its wait might not have begun.
    ASSERT_TRUE(testsupport::runUntil([&] { return server.requests().size() == 2; }));
    clock.advance(30s);
    ASSERT_TRUE(testsupport::runUntil([&] { return started.has_value(); }));
    ASSERT_FALSE(started->ok());
    // The outcome carries the bare reason; the words about Claude not being reached are added only
    // when a turn reports it.
    EXPECT_EQ(describe(started->error()),
              QStringLiteral("the request timed out: the connection may be slow or down. Try again in a moment."));
}

TEST_F(EventStreamTest, ALineOverTheLimitFailsTheTurnInsteadOfGrowing) {
    // Enough of the stream to bring the text, but not its end.
    QList<QByteArray> chunks = fakes::anthropicStream({QStringLiteral("Before")}).mid(0, 7);
    // Opens a line that no later chunk ends with a line feed.
    chunks.append("data: {\"type\":\"content_block_delta\",\"text\":\"");
    const QByteArray megabyte(1024 * 1024, 'x');
    // Seventeen pieces of 1 MiB take the open line past its limit of 16 MiB. The reply is held
    // open, so the failure can't come from the connection closing.
    for (int i = 0; i < 17; ++i) {
        chunks.append(megabyte);
    }
    server.enqueue(Reply{200, "text/event-stream", chunks, true});
    client.send(1, QStringLiteral("go"), {});
    ASSERT_TRUE(testsupport::runUntil([&] { return !client.busy(); }, 60s));
    EXPECT_EQ(seen.texts, (QList<std::pair<int, QString>>{{1, QStringLiteral("Before")}}));
    EXPECT_EQ(seen.fails,
              QStringList{QStringLiteral("Claude's answer was cut off: a line of it was longer than 16 MB.")});
}

// A line over the limit fails the stream also when it came whole, line
// feed and all, in the same read as the lines before it.
TEST_F(EventStreamTest, ALineOverTheLimitThatArrivesWholeInOneReadFailsAsWell) {
    constexpr qsizetype limit = 256;
    // The line has 15 bytes before the filling and 2 after it: 15 + 256 + 2 = 273, over the limit
    // of 256. The line before it has only 23.
    const QByteArray longLine = "data: {\"text\":\"" + QByteArray(limit, 'x') + "\"}\n\n";
    // All of it is one chunk, so no open line grows from read to read; the limit must also be
    // checked on lines that are already complete.
    server.enqueue(
        Reply{200, "text/event-stream", {"data: {\"text\":\"Before\"}\n\n" + longLine + "data: [DONE]\n\n"}});
    std::optional<platform::Outcome<AIFailure>> ended;
    QStringList pieces;
    EventStream::Handlers handlers;
    // Stands in for a provider's reading: every event gives its text as a piece, whatever its
    // name, and none is an error.
    handlers.read = [](const std::optional<QString>&,
                       const QJsonObject& data) -> platform::Result<std::optional<QString>, APIError> {
        return std::optional<QString>(data.value(QStringLiteral("text")).toString());
    };
    handlers.piece = [&](const QString& piece) { pieces.append(piece); };
    handlers.end = [&](const platform::Outcome<AIFailure>& outcome) { ended = outcome; };
    // Set far below the default so that a short reply can pass it. This is why the stream is
    // opened directly here and not through a client.
    handlers.lineLimit = limit;
    QNetworkRequest request(server.url());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    EventStream::open(session, request, "{}", std::move(handlers));
    ASSERT_TRUE(testsupport::runUntil([&] { return ended.has_value(); }));
    // What came before the long line is still delivered; nothing of that line or after it is.
    EXPECT_EQ(pieces, QStringList{QStringLiteral("Before")});
    ASSERT_FALSE(ended->ok());
    // The failure can be of several types, and this gives null for any but the API's own, hence
    // the check before it is used.
    const auto* error = std::get_if<APIError>(&ended->error());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), APIError::Kind::cutOff);
}

// A failing status with a long body on one line gives the provider's
// message and ends the transfer without a complaint from the network layer.
TEST_F(EventStreamTest, AServerErrorWithALongOneLineBodyFailsTheTurnQuietly) {
    // More than 20,000 bytes without a line feed, so the message can't be had by waiting for a
    // line to end.
    const QByteArray body = R"({"error":{"message":")" + QByteArray(20000, 'y') + R"("}})";
    runTurn(1, Reply{500, "application/json", {body}});
    ASSERT_EQ(seen.fails.size(), 1);
    EXPECT_TRUE(seen.fails.front().startsWith(QStringLiteral("Claude is having trouble (500)")))
        << seen.fails.front().toStdString();
    // What the network layer would say about an aborted reply comes on the
    // next turns of the event loop.
    testsupport::drainEvents();
}

TEST(EventStreamProviders, EachProviderIsFinishedOnlyByItsOwnLastEvent) {
    struct Case {
        // Also the start of the expected messages, so it has to match the name the client gives
        // itself.
        const char* name;
        // The session and the server are new for each case, so the client is made from them by a
        // function and not stored in the table.
        std::function<std::unique_ptr<APIPrompterAI>(QNetworkAccessManager&, const QUrl&)> make;
        std::function<QList<QByteArray>(const QStringList&)> stream;
    };
    const Case cases[] = {
        {"Claude",
         [](QNetworkAccessManager& session, const QUrl& host) {
             return std::make_unique<AnthropicPrompterAI>("k", "claude-haiku-5", session, host);
         },
         fakes::anthropicStream},
        {"OpenAI",
         [](QNetworkAccessManager& session, const QUrl& host) {
             return std::make_unique<OpenAIResponsesPrompterAI>("k", "gpt-5-mini", session, host);
         },
         fakes::openAIStream},
        {"Gemini",
         [](QNetworkAccessManager& session, const QUrl& host) {
             return std::make_unique<GeminiPrompterAI>("k", "gemini-flash", session, host);
         },
         fakes::geminiStream},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSSEServer server;
        testsupport::TestNetwork session;
        const std::unique_ptr<APIPrompterAI> client = c.make(session, server.url());
        Reports seen;
        seen.attach(*client);
        QList<QByteArray> cut = c.stream({QStringLiteral("one "), QStringLiteral("two")});
        cut.removeLast();
        server.enqueue(Reply{200, "text/event-stream", cut});
        client->send(1, QStringLiteral("go"), {});
        ASSERT_TRUE(testsupport::runUntil([&] { return !client->busy(); }));
        EXPECT_EQ(seen.fails,
                  QStringList{QString::fromLatin1(c.name) +
                              QStringLiteral("'s answer was cut off: the connection closed before the answer ended.")});
        // Reading by value gives an empty pair when no text came, so the comparison fails instead
        // of reading past the list.
        EXPECT_EQ(seen.texts.value(0), std::pair(1, QStringLiteral("one ")));

        // The whole stream, and more events held open after its last one.
        QList<QByteArray> whole = c.stream({QStringLiteral("one "), QStringLiteral("two")});
        // Held open, so the answer can only be finished by its last event and not by the
        // connection closing.
        server.enqueue(Reply{200, "text/event-stream", whole, true});
        client->send(2, QStringLiteral("go"), {});
        ASSERT_TRUE(testsupport::runUntil([&] { return !client->busy(); }));
        EXPECT_EQ(seen.dones, (QList<std::pair<int, QString>>{{2, QStringLiteral("one two")}}));
        // Still the one failure from the cut stream; the finished turn added none.
        EXPECT_EQ(seen.fails.size(), 1);
    }
}
