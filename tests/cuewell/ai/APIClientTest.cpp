/*
 * Runs AnthropicPrompterAI against a local fake server and checks what it sends, what it reports
 * and what it keeps as history. A test queues replies with enqueue(), which are used up in order,
 * then calls start() or send() and lets the event loop run until the client is no longer busy. The
 * callbacks append to lists, and comparing whole lists also catches reports that are late or
 * doubled. Replies held open let a test interrupt, stop or destroy the client in the middle of a
 * stream. The later tests turn to error sentences, redirects and the text taken from error bodies.
 */
#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Platform/log/AppLog.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/EventLoop.h"
#include "support/LoopWatch.h"
#include "support/TestNetwork.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using fakes::FakeSSEServer;
using Reply = FakeSSEServer::Reply;
using Role = APIPrompterAI::Message::Role;

// An Anthropic client against the local fake, with everything it reports
// written down. The turn machinery is the same for every provider.
class APIClientTest : public ::testing::Test {
protected:
    // The turn number is kept beside the text, so text from an interrupted turn can't pass for
    // text of the newer one.
    struct Report {
        int turn;
        QString text;
        bool operator==(const Report&) const = default;
    };

    void SetUp() override {
        client.onText = [this](int turn, const QString& text) { texts.append({turn, text}); };
        client.onDone = [this](int turn, const QString& text) { dones.append({turn, text}); };
        client.onFail = [this](const QString& message) { fails.append(message); };
    }

    platform::Outcome<AIFailure> start() {
        // waitFor() runs an event loop until the task ends, so network events are still handled
        // while the test waits.
        return QCoro::waitFor(client.start(QStringLiteral("Be brief."), QString()));
    }

    bool settled() {
        // A turn stops being busy when it succeeds, fails or is stopped, so a test still has to
        // look at dones and fails to know which it was.
        return testsupport::runUntil([&] { return !client.busy(); });
    }

    void streamReply(const QStringList& pieces) {
        server.enqueue(Reply{200, "text/event-stream", fakes::anthropicStream(pieces)});
    }

    static QJsonArray messagesOf(const FakeSSEServer::Request& request) {
        return request.json().value(QStringLiteral("messages")).toArray();
    }

    // The order of these members matters: client is built from session and server.url(), so both
    // must come before it, and they then outlive it too.
    FakeSSEServer server;
    testsupport::TestNetwork session;
    AnthropicPrompterAI client{QStringLiteral("sk-test-key"), QStringLiteral("claude-sonnet-5"), session, server.url()};
    QList<Report> texts;
    QList<Report> dones;
    QStringList fails;
};

TEST_F(APIClientTest, WarmsUpWithTheRulesAndKeepsTheExchange) {
    QTemporaryDir folder;
    AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
    streamReply({QStringLiteral("rea"), QStringLiteral("dy")});
    ASSERT_TRUE(start().ok());
    // Flushing comes before the log is pointed away from the file, so that the line is in it when
    // it is read below.
    AppLog::flush();
    AppLog::useFile(QString());

    ASSERT_EQ(server.requests().size(), 1);
    const FakeSSEServer::Request& request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/v1/messages");
    EXPECT_EQ(request.header("x-api-key"), "sk-test-key");
    EXPECT_EQ(request.header("anthropic-version"), "2026-10-21");
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_EQ(request.json().value(QStringLiteral("system")).toArray()[0].toObject().value(QStringLiteral("text")),
              QStringLiteral("Be brief."));
    // The warm-up question and its answer stay as the first two messages of the conversation. The
    // pieces "rea" and "dy" are joined to "ready", the 5 chars that the log line counts.
    EXPECT_EQ(client.history(), (QList<APIPrompterAI::Message>{
                                    {Role::user, QStringLiteral("The call is starting. Reply only: ready"), {}},
                                    {Role::assistant, QStringLiteral("ready"), {}}}));
    // Warming up isn't a turn: its text goes to neither callback, and start() alone tells how it
    // went.
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_TRUE(dones.isEmpty());
    EXPECT_FALSE(client.plain());

    QFile log(folder.filePath(QStringLiteral("app.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(line.contains(QStringLiteral(" prompter: Claude claude-sonnet-5 ready in "))) << qPrintable(line);
    EXPECT_TRUE(line.endsWith(QStringLiteral(" ms (5 chars)\n"))) << qPrintable(line);
    EXPECT_FALSE(line.contains(QStringLiteral("sk-test-key")));
}

TEST_F(APIClientTest, StreamsATurnAsAGrowingTextAndFinishesOnce) {
    streamReply({QStringLiteral("Hel"), QStringLiteral("lo "), QStringLiteral("there")});
    testsupport::LoopWatch watch;
    client.send(1, QStringLiteral("Say hello"), {});
    // send() sets the turn before it returns, so busy() and turn() are right even before any
    // network event has been handled.
    EXPECT_TRUE(client.busy());
    EXPECT_EQ(client.turn(), 1);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(watch.keptTurning()) << "longest pause " << watch.longestPause().count() << " ms";
    // Each report carries the whole text so far, not just the new piece: "Hel", then "Hel" + "lo
    // ", then that + "there". A receiver can replace what it shows instead of appending.
    EXPECT_EQ(
        texts,
        (QList<Report>{{1, QStringLiteral("Hel")}, {1, QStringLiteral("Hello ")}, {1, QStringLiteral("Hello there")}}));
    EXPECT_EQ(dones, (QList<Report>{{1, QStringLiteral("Hello there")}}));
    EXPECT_TRUE(fails.isEmpty());
    EXPECT_EQ(client.history().last(), (APIPrompterAI::Message{Role::assistant, QStringLiteral("Hello there"), {}}));
    // A finished turn leaves no turn number and no partial text behind; its text is now the last
    // message of the history.
    EXPECT_EQ(client.turn(), std::nullopt);
    EXPECT_TRUE(client.partial().isEmpty());
}

TEST_F(APIClientTest, AnAnswerWithoutTextIsADash) {
    streamReply({});
    client.send(4, QStringLiteral("Anything?"), {});
    ASSERT_TRUE(settled());
    // The dash takes the place of the missing text in the report and in the history alike, so
    // neither holds an empty answer.
    EXPECT_EQ(dones, (QList<Report>{{4, QStringLiteral("\u2014")}}));
    EXPECT_EQ(client.history().last().text, QStringLiteral("\u2014"));
}

TEST_F(APIClientTest, ANewTurnInterruptsTheStreamingOneAndKeepsItsTextSoFar) {
    // The first text delta is at index 6 of the fake stream, so the first seven events run up to
    // and including "Partial". The held connection then leaves the turn unfinished.
    server.enqueue(
        Reply{200, "text/event-stream", fakes::anthropicStream({QStringLiteral("Partial")}).mid(0, 7), true});
    client.send(1, QStringLiteral("first"), {});
    ASSERT_TRUE(testsupport::runUntil([&] { return !texts.isEmpty(); }));

    streamReply({QStringLiteral("Second answer")});
    client.send(2, QStringLiteral("second"), {});
    ASSERT_TRUE(settled());
    // This delta arrives on the first turn's connection after the second turn is done. If the
    // client still listened there, " late" would show up in texts.
    server.sendHeld(FakeSSEServer::event(
        "content_block_delta", QJsonObject{{"type", "content_block_delta"},
                                           {"delta", QJsonObject{{"type", "text_delta"}, {"text", " late"}}}}));
    server.endHeld();
    testsupport::drainEvents();

    EXPECT_EQ(texts, (QList<Report>{{1, QStringLiteral("Partial")}, {2, QStringLiteral("Second answer")}}));
    EXPECT_EQ(dones, (QList<Report>{{2, QStringLiteral("Second answer")}}));
    EXPECT_TRUE(fails.isEmpty());
    // The second request holds three messages: the first question, the interrupted answer as far
    // as it got, and the new question. Cut-off text is thus kept as a real assistant message.
    const QJsonArray sent = messagesOf(server.requests()[1]);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[1].toObject().value(QStringLiteral("role")), QStringLiteral("assistant"));
    EXPECT_EQ(sent[1].toObject().value(QStringLiteral("content")).toArray()[0].toObject().value(QStringLiteral("text")),
              QStringLiteral("Partial"));
    EXPECT_EQ(sent[2].toObject().value(QStringLiteral("content")).toArray()[0].toObject().value(QStringLiteral("text")),
              QStringLiteral("second"));
}

TEST_F(APIClientTest, ASecondTurnBeforeAnyTextMergesTheQuestions) {
    server.enqueue(Reply{200, "text/event-stream", {}, true});
    client.send(1, QStringLiteral("first"), {});
    // The first request has to reach the server before the second reply is queued and sent for, so
    // that it takes the held reply and the second one gets "ok".
    ASSERT_TRUE(testsupport::runUntil([&] { return server.requests().size() == 1; }));
    streamReply({QStringLiteral("ok")});
    client.send(2, QStringLiteral("second"), {});
    ASSERT_TRUE(settled());
    const QJsonArray sent = messagesOf(server.requests()[1]);
    // No answer text had arrived, so nothing separates the two questions. They go out as one user
    // message, joined by a line break, instead of two user messages in a row.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].toObject().value(QStringLiteral("content")).toArray()[0].toObject().value(QStringLiteral("text")),
              QStringLiteral("first\nsecond"));
    EXPECT_EQ(dones, (QList<Report>{{2, QStringLiteral("ok")}}));
}

TEST_F(APIClientTest, OnlyTheNewestPictureTravelsAndUnreadableFilesAreLeftOut) {
    QTemporaryDir folder;
    // Writes a file and gives back its path. The QFile is closed when the lambda returns, so the
    // bytes are on disk before the client reads them.
    const auto picture = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString first = picture(QStringLiteral("one.jpg"), "\xff\xd8one");
    const QString second = picture(QStringLiteral("two.jpg"), "\xff\xd8two");
    streamReply({QStringLiteral("seen")});
    client.send(1, QStringLiteral("look"), {first, folder.filePath(QStringLiteral("missing.jpg"))});
    ASSERT_TRUE(settled());
    streamReply({QStringLiteral("seen again")});
    client.send(2, QStringLiteral("and now"), {second});
    ASSERT_TRUE(settled());

    const QJsonArray firstSent = messagesOf(server.requests()[0]);
    // Two parts, the picture and the text: the missing file adds no part and doesn't fail the
    // turn.
    EXPECT_EQ(firstSent[0].toObject().value(QStringLiteral("content")).toArray().size(), 2);
    const QJsonArray sent = messagesOf(server.requests()[1]);
    ASSERT_EQ(sent.size(), 3);
    const QJsonArray earlier = sent[0].toObject().value(QStringLiteral("content")).toArray();
    // Once a newer picture exists, the older message is down to its text, with a note added on a
    // line of its own where the picture used to be.
    ASSERT_EQ(earlier.size(), 1);
    EXPECT_EQ(earlier[0].toObject().value(QStringLiteral("text")), QStringLiteral("look\n[screen shown earlier]"));
    const QJsonArray newest = sent[2].toObject().value(QStringLiteral("content")).toArray();
    ASSERT_EQ(newest.size(), 2);
    // The picture comes before the text in the message, and its data is the file's bytes in
    // Base64, unchanged.
    EXPECT_EQ(newest[0].toObject().value(QStringLiteral("source")).toObject().value(QStringLiteral("data")),
              QString::fromLatin1(QByteArray("\xff\xd8two").toBase64()));
}

TEST_F(APIClientTest, StoppingWhileTextArrivesEndsTheTurnSilently) {
    server.enqueue(Reply{200, "text/event-stream", fakes::anthropicStream({QStringLiteral("Some")}).mid(0, 7), true});
    client.send(1, QStringLiteral("go"), {});
    ASSERT_TRUE(testsupport::runUntil([&] { return !texts.isEmpty(); }));
    client.stop();
    EXPECT_FALSE(client.busy());
    // Index 6 is again the text delta. It is sent after stop(), so it must add no report.
    server.sendHeld(fakes::anthropicStream({QStringLiteral(" more")})[6]);
    server.endHeld();
    testsupport::drainEvents();
    EXPECT_EQ(texts.size(), 1);
    EXPECT_TRUE(dones.isEmpty());
    EXPECT_TRUE(fails.isEmpty());
    // Stopping doesn't write the text into the history, which still ends with the user's question;
    // what had arrived can be read from partial().
    EXPECT_EQ(client.history().last().role, Role::user);
    EXPECT_EQ(client.partial(), QStringLiteral("Some"));
}

TEST_F(APIClientTest, DoneEndsTheAnswerEvenWhenMoreFollows) {
    // The connection is held open after the last event, so the turn can settle only because [DONE]
    // ends it, not because the stream closes. The delta behind it must be ignored.
    server.enqueue(
        Reply{200,
              "text/event-stream",
              {fakes::anthropicStream({QStringLiteral("kept")})[6], FakeSSEServer::data(QByteArray("[DONE]")),
               fakes::anthropicStream({QStringLiteral(" dropped")})[6]},
              true});
    client.send(1, QStringLiteral("go"), {});
    ASSERT_TRUE(settled());
    EXPECT_EQ(dones, (QList<Report>{{1, QStringLiteral("kept")}}));
}

TEST_F(APIClientTest, ReadsLinesEndedByAnyLineBreakAcrossChunks) {
    // Builds a data line without its line break, so that each chunk below can choose its own.
    const auto delta = [](const char* text) {
        return "data: {\"type\":\"content_block_delta\",\"delta\":{\"type\":\"text_delta\",\"text\":\"" +
               QByteArray(text) + "\"}}";
    };
    const QByteArray second = delta("b") + "\r\n\r\n";
    // The first chunk ends in CR and the next begins with LF, which must count as one break. "b"
    // is cut after 20 bytes, in the middle of its line, and "c" ends in bare CRs. The line that
    // isn't JSON is skipped, and "d" follows it without a blank line, so each data line has to be
    // read by itself. The last line has no break at all, and the turn must still end.
    server.enqueue(
        Reply{200,
              "text/event-stream",
              {"event: content_block_delta\r", "\n" + delta("a") + "\r", "\n\r\n", second.left(20), second.mid(20),
               delta("c") + "\r\r", "data: not json\n", delta("d") + "\r\ndata: {\"type\":\"message_stop\"}"}});
    client.send(1, QStringLiteral("go"), {});
    ASSERT_TRUE(settled());
    EXPECT_EQ(dones, (QList<Report>{{1, QStringLiteral("abcd")}}));
}

TEST_F(APIClientTest, StoppingWhileWarmingUpMeansItDidNotStart) {
    server.enqueue(Reply{200, "text/event-stream", {}, true});
    // The coroutine runs up to its first wait as soon as it is called, so the request goes out
    // before anything awaits the task.
    auto starting = client.start(QStringLiteral("rules"), QString());
    ASSERT_TRUE(testsupport::runUntil([&] { return server.requests().size() == 1; }));
    client.stop();
    // stop() has to finish the waiting start as well; otherwise this wait would never return.
    // Cancelled lets the caller tell a stop from a real failure.
    const auto started = QCoro::waitFor(std::move(starting));
    ASSERT_FALSE(started.ok());
    EXPECT_TRUE(std::holds_alternative<Cancelled>(started.error()));
}

TEST(APIClientLifetime, AClientCanGoAwayWhileItStreamsOrWarmsUp) {
    FakeSSEServer server;
    testsupport::TestNetwork session;
    server.enqueue(Reply{200, "text/event-stream", fakes::anthropicStream({QStringLiteral("x")}).mid(0, 7), true});
    // The client sits in a unique_ptr, so the test can destroy it in mid-stream while server and
    // session live on.
    auto streaming = std::make_unique<AnthropicPrompterAI>(QStringLiteral("k"), QStringLiteral("claude-opus-5"),
                                                           session, server.url());
    int reports = 0;
    streaming->onText = [&](int, const QString&) { ++reports; };
    streaming->onDone = [&](int, const QString&) { ++reports; };
    streaming->send(1, QStringLiteral("go"), {});
    ASSERT_TRUE(testsupport::runUntil([&] { return reports == 1; }));
    streaming.reset();
    // Destroying the client must also drop its connection: the server sees the held stream close.
    // The count stays at the one text report from before.
    ASSERT_TRUE(testsupport::runUntil([&] { return server.heldClosed(); }));
    EXPECT_EQ(reports, 1);

    server.enqueue(Reply{200, "text/event-stream", {}, true});
    auto warming = std::make_unique<AnthropicPrompterAI>(QStringLiteral("k"), QStringLiteral("claude-opus-5"), session,
                                                         server.url());
    auto starting = warming->start(QStringLiteral("rules"), QString());
    ASSERT_TRUE(testsupport::runUntil([&] { return server.requests().size() == 2; }));
    // The start task outlives its client here. It must still finish, with a failure, instead of
    // hanging or reaching into the destroyed object.
    warming.reset();
    const auto started = QCoro::waitFor(std::move(starting));
    EXPECT_FALSE(started.ok());
}

TEST_F(APIClientTest, ARefusalOrAnErrorEventFailsTheTurnAndDropsItsText) {
    // The text "I" is reported before the refusal arrives, yet it counts for nothing afterwards:
    // the turn fails and the text doesn't enter the history.
    server.enqueue(Reply{
        200,
        "text/event-stream",
        {fakes::anthropicStream({QStringLiteral("I")})[6],
         FakeSSEServer::event("message_delta", QJsonObject{{"type", "message_delta"},
                                                           {"delta", QJsonObject{{"stop_reason", "refusal"}}}})}});
    client.send(1, QStringLiteral("something bad"), {});
    ASSERT_TRUE(settled());
    // This error comes inside a stream that began with status 200, so no HTTP status describes it.
    // The overloaded error is told to the user as a 500.
    server.enqueue(Reply{
        200,
        "text/event-stream",
        {FakeSSEServer::event(
            "error", QJsonObject{{"type", "error"},
                                 {"error", QJsonObject{{"type", "overloaded_error"}, {"message", "Overloaded"}}}})}});
    client.send(2, QStringLiteral("again"), {});
    ASSERT_TRUE(settled());
    EXPECT_EQ(fails, (QStringList{QStringLiteral("Claude declined to answer this one."),
                                  QStringLiteral("Claude is having trouble (500): Overloaded.")}));
    EXPECT_TRUE(dones.isEmpty());
    // Neither failed turn left an answer, so both questions were merged into a single user
    // message.
    EXPECT_EQ(client.history().size(), 1);
    EXPECT_TRUE(client.partial().isEmpty());
}

TEST_F(APIClientTest, ARefusedStartSwitchesToPlainRequestsOnce) {
    QTemporaryDir folder;
    AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
    // During the warm-up a 400 is taken to mean that the extra request settings aren't accepted,
    // so the client asks once more without them.
    server.enqueue(Reply{
        400,
        "application/json",
        {R"({"type":"error","error":{"type":"invalid_request_error","message":"output_config: unknown field"}})"}});
    streamReply({QStringLiteral("ready")});
    ASSERT_TRUE(start().ok());
    EXPECT_TRUE(client.plain());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(server.requests()[0].json().contains(QStringLiteral("output_config")));
    EXPECT_FALSE(server.requests()[1].json().contains(QStringLiteral("output_config")));
    EXPECT_FALSE(server.requests()[1].json().contains(QStringLiteral("thinking")));
    // The second attempt holds the warm-up question once: trying again must not add it to the
    // history a second time.
    EXPECT_EQ(messagesOf(server.requests()[1]).size(), 1);
    EXPECT_EQ(client.history().size(), 2);
    AppLog::flush();
    AppLog::useFile(QString());
    QFile log(folder.filePath(QStringLiteral("app.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // One line tells of the refusal and one of the start that then worked.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" prompter: Claude claude-sonnet-5 refused the speed settings "
                                                 "(output_config: unknown field); plain requests")));
}

TEST_F(APIClientTest, ARefusedStartIsRetriedOnlyOnce) {
    // The empty body shows that the status alone sets off the second attempt; no certain wording
    // is needed.
    server.enqueue(Reply{400, "application/json", {}});
    server.enqueue(Reply{400, "application/json", {R"({"error":{"message":"still no"}})"}});
    const auto started = start();
    ASSERT_FALSE(started.ok());
    // The caller gets the error of the second attempt, not the first. The client stays on plain
    // requests even though the start failed.
    EXPECT_EQ(started.error(), AIFailure(APIError::http(400, QStringLiteral("still no"))));
    EXPECT_TRUE(client.plain());
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(APIClientTest, OtherStartFailuresAreNotRetried) {
    server.enqueue(Reply{401, "application/json", {R"({"error":{"message":"invalid x-api-key"}})"}});
    const auto started = start();
    ASSERT_FALSE(started.ok());
    // A 401 is about the key, and leaving settings out can't mend that, so there is one request
    // and plain() stays false.
    EXPECT_TRUE(APIPrompterAI::badKey(started.error()));
    EXPECT_FALSE(client.plain());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(APIClientTest, StopsReadingALongErrorBodyOnceItPassesTheLimit) {
    QList<QByteArray> lines;
    // Fifty lines of 101 bytes make 5050 bytes, and the reply is held open. The turn can settle
    // only if the client stops reading by itself.
    for (int i = 0; i < 50; ++i) {
        lines.append(QByteArray(100, 'e') + "\n");
    }
    server.enqueue(Reply{503, "text/plain", lines, true});
    client.send(1, QStringLiteral("go"), {});
    ASSERT_TRUE(settled());
    ASSERT_EQ(fails.size(), 1);
    // The detail is cut to 200 characters. The line break after the first hundred is gone, so the
    // text is two lines run together, with a full stop added.
    EXPECT_EQ(fails[0], QStringLiteral("Claude is having trouble (503): ") + QString(200, u'e') + u'.');
}

// The sentence for each failure, from the provider's real answer.
struct Refusal {
    // Becomes the last part of the test's name, so it must be unique among the cases and can't
    // contain spaces.
    const char* name;
    int status;
    QByteArray body;
    QString sentence;
};

class APIClientSentenceTest : public APIClientTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(APIClientSentenceTest, TellsTheUserOneSentence) {
    server.enqueue(Reply{GetParam().status, "application/json", {GetParam().body}});
    client.send(1, QStringLiteral("go"), {});
    ASSERT_TRUE(settled());
    EXPECT_EQ(fails, QStringList{GetParam().sentence});
    EXPECT_TRUE(dones.isEmpty());
    // A failure must not carry the key into text that the user sees, whatever the server answered.
    EXPECT_FALSE(fails.join(QString()).contains(QStringLiteral("sk-test-key")));
}

// The status and the words of the answer decide together. A 400 or 403 that names the API key, in
// any letter case, reads like a 401. Credit or billing in a 402 or 400 gives the billing sentence,
// while a 402 without a body gets the plain one. A 429 stays a rate limit even when it speaks of a
// quota.
std::vector<Refusal> refusals() {
    // The bodies also cover the places a detail can come from: error.message, error as a string, a
    // top-level message, or plain text cut to 200 characters. A JSON object with none of these
    // gives just the status, not its raw text.
    return {
        Refusal{"unauthorized", 401, "whatever",
                QStringLiteral("Claude refused this key. Copy it again, or make a new one.")},
        Refusal{"bad_request_naming_the_key", 400, R"({"error":{"message":"Invalid API Key supplied"}})",
                QStringLiteral("Claude refused this key. Copy it again, or make a new one.")},
        Refusal{"forbidden_naming_the_key", 403, R"({"error":"This API key is disabled"})",
                QStringLiteral("Claude refused this key. Copy it again, or make a new one.")},
        Refusal{"payment_with_credit", 402, R"({"message":"Your Credit balance is too low"})",
                QStringLiteral("The key works, but the account has no credit left or reached its limit. Look at "
                               "billing on Claude's key page.")},
        Refusal{"bad_request_about_billing", 400, R"({"error":{"message":"check billing details"}})",
                QStringLiteral("The key works, but the account has no credit left or reached its limit. Look at "
                               "billing on Claude's key page.")},
        Refusal{"rate_limit_per_minute_quota", 429, R"({"error":{"message":"quota exceeded: tokens_per_minute"}})",
                QStringLiteral("Claude is at its limit for this key right now. Try again in a minute, or check the "
                               "account's credit.")},
        Refusal{"rate_limit", 429, "",
                QStringLiteral("Claude is at its limit for this key right now. Try again in a "
                               "minute, or check the account's credit.")},
        Refusal{"forbidden", 403, R"({"error":{"message":"Region not supported"}})",
                QStringLiteral("Claude doesn't allow this key to do that: Region not supported.")},
        Refusal{"unknown_model", 404, R"({"error":{"message":"model: claude-x"}})",
                QStringLiteral("Claude doesn't know this model: model: claude-x. Pick another in Settings \u2192 AI.")},
        Refusal{"teapot", 418, R"({"error":{"message":"short and stout"}})",
                QStringLiteral("Claude said no (418): short and stout.")},
        Refusal{"bad_request", 400, R"({"error":{"message":"messages: empty"}})",
                QStringLiteral("Claude said no (400): messages: empty.")},
        Refusal{"payment_plain", 402, "", QStringLiteral("Claude said no (402).")},
        Refusal{"server_error_empty_body", 500, "", QStringLiteral("Claude is having trouble (500).")},
        Refusal{"object_without_message", 500, R"({"status":"down"})",
                QStringLiteral("Claude is having trouble (500).")},
        Refusal{"plain_text_body", 502, QByteArray(300, 'x'),
                QStringLiteral("Claude is having trouble (502): ") + QString(200, u'x') + u'.'}};
}

// Names each case by its own word instead of a number, as in
// Statuses/APIClientSentenceTest.TellsTheUserOneSentence/teapot.
INSTANTIATE_TEST_SUITE_P(Statuses, APIClientSentenceTest, ::testing::ValuesIn(refusals()),
                         [](const auto& info) { return std::string(info.param.name); });

// A request with a key never follows a redirect: the origin it names would
// get the key. The redirect is a failure the user can read.
TEST(APIClientReach, ARedirectIsAFailureAndTheKeyStaysHome) {
    // 307 and 308 ask for the same method again, while 301 and 302 are often followed with a GET.
    // The client must follow neither kind.
    for (const int status : {307, 302, 301, 308}) {
        FakeSSEServer elsewhere;
        // The other server has a complete answer ready, so a redirect that was followed would show
        // up as a request there and as a turn without a failure.
        elsewhere.enqueue(Reply{200, "text/event-stream", fakes::anthropicStream({QStringLiteral("stolen")})});
        FakeSSEServer api;
        Reply redirect{status, "text/plain", {"moved"}};
        redirect.location = elsewhere.url().resolved(QUrl(QStringLiteral("/v1/messages"))).toEncoded();
        api.enqueue(redirect);

        testsupport::TestNetwork session;
        AnthropicPrompterAI client(QStringLiteral("sk-secret-key"), QStringLiteral("claude-opus-5"), session,
                                   api.url());
        QStringList fails;
        client.onFail = [&](const QString& message) { fails.append(message); };
        client.send(1, QStringLiteral("hello"), {});
        ASSERT_TRUE(testsupport::runUntil([&] { return !client.busy(); }));

        EXPECT_EQ(api.requests().size(), 1);
        EXPECT_TRUE(elsewhere.requests().isEmpty()) << status;
        EXPECT_EQ(fails, QStringList{QStringLiteral("Claude sent the request to another address (%1), so the key "
                                                    "wasn't sent on. Is a proxy or sign-in page in the way?")
                                         .arg(status)});
    }
}

TEST(APIClientReach, AServerThatIsNotThereCannotBeReached) {
    testsupport::TestNetwork session;
    // A server is started just to learn a port and is destroyed at the end of the block, so that
    // nothing listens there when the client connects.
    quint16 port = 0;
    {
        FakeSSEServer gone;
        port = quint16(gone.url().port());
    }
    AnthropicPrompterAI client(QStringLiteral("k"), QStringLiteral("claude-opus-5"), session,
                               QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    QStringList fails;
    client.onFail = [&](const QString& message) { fails.append(message); };
    client.send(1, QStringLiteral("hello"), {});
    ASSERT_TRUE(testsupport::runUntil([&] { return !client.busy(); }));
    ASSERT_EQ(fails.size(), 1);
    // Only the beginning is compared, because the rest is the network layer's own wording.
    EXPECT_TRUE(fails[0].startsWith(QStringLiteral("Claude couldn't be reached: "))) << qPrintable(fails[0]);
}

TEST(APIClientSentences, CoverWhatNoServerAnswers) {
    const QString name = QStringLiteral("Gemini");
    // The flag set to true gives the short sentence about the connection and drops the detail;
    // with false the detail is shown. A detail that already ends in a full stop doesn't get a
    // second one.
    EXPECT_EQ(APIPrompterAI::say(AIFailure(NetworkFailure{QStringLiteral("Host not found"), true}), name),
              QStringLiteral("No internet connection."));
    EXPECT_EQ(APIPrompterAI::say(AIFailure(NetworkFailure{QStringLiteral("The request timed out."), false}), name),
              QStringLiteral("Gemini couldn't be reached: The request timed out."));
    EXPECT_TRUE(APIPrompterAI::say(AIFailure(APIError::unreachable()), name)
                    .startsWith(QStringLiteral("Gemini couldn't be reached: ")));
    EXPECT_EQ(APIPrompterAI::say(AIFailure(APIError::refused()), name),
              QStringLiteral("Gemini declined to answer this one."));
    // A 403 counts as a bad key only if its text says so, a 404 doesn't even when it mentions one,
    // and a 401 does without any text.
    EXPECT_FALSE(APIPrompterAI::badKey(AIFailure(APIError::http(403, QStringLiteral("Permission denied")))));
    EXPECT_FALSE(APIPrompterAI::badKey(AIFailure(APIError::http(404, QStringLiteral("api key")))));
    EXPECT_TRUE(APIPrompterAI::badKey(AIFailure(APIError::http(401))));
}

TEST(APIErrorDetail, ComesFromTheBodyInTheProvidersShapes) {
    // The nested message wins over the top-level one, which is used only when error holds no
    // message. An object with neither gives no detail, while text that isn't a JSON object is
    // taken as it stands.
    EXPECT_EQ(APIError::message(R"({"error":{"message":"nested"},"message":"top"})"), QStringLiteral("nested"));
    EXPECT_EQ(APIError::message(R"({"error":"flat"})"), QStringLiteral("flat"));
    EXPECT_EQ(APIError::message(R"({"error":{"code":1},"message":"top"})"), QStringLiteral("top"));
    EXPECT_EQ(APIError::message(R"({"error":{"code":1}})"), std::nullopt);
    EXPECT_EQ(APIError::message(R"(["not","an","object"])"), QStringLiteral(R"(["not","an","object"])"));
    EXPECT_EQ(APIError::message(QString()), std::nullopt);
    // The thumb and its skin tone are four UTF-16 units but one visible character, the 200th. The
    // cut counts visible characters, so the emoji stays whole and only "tail" is dropped.
    const QString emoji = QString(199, u'a') + QStringLiteral("\U0001F44D\U0001F3FD") + QStringLiteral("tail");
    EXPECT_EQ(APIError::message(emoji), QString(199, u'a') + QStringLiteral("\U0001F44D\U0001F3FD"));
}

}  // namespace
