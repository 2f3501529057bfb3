/*
 * Runs the Anthropic, OpenAI and Gemini clients against a local fake server that streams prepared
 * replies. The shared fixture builds a client, plays whole turns through it and collects finished
 * answers and failure messages. Most tests then look at body(), the next request the client would
 * send, because it carries the history of the turns before. Others feed single JSON events to
 * text() without any network, or read the request that the fake server received. A reply has to be
 * queued before the client sends, since the server answers from its queue.
 */
#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/GeminiPrompterAI.h"
#include "Cuewell/ai/OpenAIResponsesPrompterAI.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/EventLoop.h"
#include "support/TestNetwork.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using fakes::FakeSSEServer;
using Reply = FakeSSEServer::Reply;
using Text = platform::Result<std::optional<QString>, APIError>;

// Unreadable JSON would give an empty object here rather than a failure, so a typing error in a
// literal shows up as a wrong result from text().
QJsonObject parse(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// text() has three outcomes: a piece of text, nothing to show, or an APIError. The explicit
// optional makes this the first of them.
Text some(const QString& text) {
    return std::optional<QString>(text);
}
// An empty optional inside a successful result: the event was understood or skipped, and the
// stream goes on.
Text none() {
    return std::optional<QString>();
}

// Gives a client a history with two pictures in the newest question and an
// earlier answer, through its own turns against the fake.
template <class Client>
class ProviderTest : public ::testing::Test {
protected:
    // Each call replaces the previous client, so a reference from an earlier call is dead
    // afterwards. The new client starts without history or the careful flag, but dones and fails
    // keep growing across clients.
    Client& client(const QString& model) {
        made = std::make_unique<Client>(QStringLiteral("secret-key-123"), model, session, server.url());
        made->onDone = [this](int, const QString& text) { dones.append(text); };
        made->onFail = [this](const QString& message) { fails.append(message); };
        return *made;
    }

    // Plays one full turn. The reply is queued first, then the question is sent with an id one
    // above the number of requests so far, so the first turn on a fresh server gets 1. It returns
    // once the client is idle, whether the turn ended in an answer or a failure.
    void turn(const QList<QByteArray>& stream, const QString& text, const QStringList& images = {}) {
        server.enqueue(Reply{200, "text/event-stream", stream});
        made->send(int(server.requests().size()) + 1, text, images);
        // This ASSERT returns from turn() only; the calling test goes on with its own checks.
        ASSERT_TRUE(testsupport::runUntil([&] { return !made->busy(); }));
    }

    QStringList pictures() {
        QStringList paths;
        // The literals are split because a hex escape takes in as many hex digits as follow:
        // unsplit, the f of first would become part of the escape.
        for (const QByteArray& bytes : {QByteArray("\xff\xd8"
                                                   "first"),
                                        QByteArray("\xff\xd8"
                                                   "second")}) {
            // The list is still without this picture when the name is made, so the files are 0.jpg
            // and 1.jpg. Each QFile closes at the end of its round, which flushes the bytes before
            // a client reads them.
            QFile file(folder.filePath(QString::number(paths.size()) + QStringLiteral(".jpg")));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            paths.append(file.fileName());
        }
        return paths;
    }

    // Members are destroyed in reverse order, so the client goes before the picture folder, the
    // network session and the server that it uses.
    FakeSSEServer server;
    testsupport::TestNetwork session;
    QTemporaryDir folder;
    std::unique_ptr<Client> made;
    QStringList dones;
    QStringList fails;
};

// --- Anthropic Messages ---

using AnthropicTest = ProviderTest<AnthropicPrompterAI>;

// The thinking setting is chosen from the model name, while the effort depends on careful: low
// without it and medium with it.
TEST_F(AnthropicTest, ThinkingFollowsTheModelAndPlainDropsTheSpeedSettings) {
    struct Case {
        QString model;
        QJsonValue thinking;
    };
    for (const Case& example : {Case{QStringLiteral("claude-haiku-sonnet"), QJsonObject{{"type", "disabled"}}},
                                Case{QStringLiteral("claude-sonnet-5"), QJsonObject{{"type", "between_tools"}}},
                                Case{QStringLiteral("claude-opus-5"), QJsonValue(QJsonValue::Undefined)}}) {
        const QJsonObject body = client(example.model).body();
        EXPECT_EQ(body.value(QStringLiteral("thinking")), example.thinking) << qPrintable(example.model);
        EXPECT_EQ(body.value(QStringLiteral("output_config")), QJsonObject({{"effort", "low"}}));
    }
    // The same client is used again: body() is built from the current state on each call, so the
    // flag shows at once. The checks below therefore apply to the opus client made last.
    made->careful = true;
    EXPECT_EQ(made->body().value(QStringLiteral("output_config")), QJsonObject({{"effort", "medium"}}));
    EXPECT_EQ(made->body().value(QStringLiteral("cache_control")), QJsonObject({{"type", "ephemeral"}}));
    EXPECT_EQ(made->body().value(QStringLiteral("max_tokens")), 1024);
    EXPECT_EQ(made->body().value(QStringLiteral("stream")), true);
}

TEST_F(AnthropicTest, SendsPicturesBeforeTheTextAndAnswersAsTextOnly) {
    client(QStringLiteral("claude-opus-5"));
    // One turn leaves two messages in the history, the question and the answer, and body() then
    // shows both.
    turn(fakes::anthropicStream({QStringLiteral("Seen.")}), QStringLiteral("What is on screen?"), pictures());
    const QJsonArray messages = made->body().value(QStringLiteral("messages")).toArray();
    ASSERT_EQ(messages.size(), 2);
    const QJsonArray question = messages[0].toObject().value(QStringLiteral("content")).toArray();
    // Two pictures and one text make three parts, with the text last. The API receives a picture
    // as base64 of the file's bytes, here the two marker bytes and the word first.
    ASSERT_EQ(question.size(), 3);
    EXPECT_EQ(question[0].toObject().value(QStringLiteral("source")).toObject(),
              QJsonObject({{"type", "base64"},
                           {"media_type", "image/jpeg"},
                           {"data", QString::fromLatin1(QByteArray("\xff\xd8"
                                                                   "first")
                                                            .toBase64())}}));
    EXPECT_EQ(question[1].toObject().value(QStringLiteral("type")), QStringLiteral("image"));
    EXPECT_EQ(question[2].toObject(), QJsonObject({{"type", "text"}, {"text", "What is on screen?"}}));
    // The answer goes back into the history as a single text part under the assistant role.
    EXPECT_EQ(messages[1].toObject(),
              QJsonObject(
                  {{"role", "assistant"}, {"content", QJsonArray{QJsonObject{{"type", "text"}, {"text", "Seen."}}}}}));
}

TEST_F(AnthropicTest, ReadsOnlyTextDeltasAndReportsRefusalsAndErrors) {
    const AnthropicPrompterAI& reader = client(QStringLiteral("claude-sonnet-5"));
    EXPECT_EQ(
        reader.text(std::nullopt, parse(R"({"type":"content_block_delta","delta":{"type":"text_delta","text":"Hi"}})")),
        some(QStringLiteral("Hi")));
    // Thinking and tool input arrive in the same kind of event as the answer, so the type inside
    // delta has to be checked as well.
    EXPECT_EQ(reader.text(std::nullopt,
                          parse(R"({"type":"content_block_delta","delta":{"type":"thinking_delta","thinking":"x"}})")),
              none());
    EXPECT_EQ(
        reader.text(std::nullopt,
                    parse(R"({"type":"content_block_delta","delta":{"type":"input_json_delta","partial_json":"{"}})")),
        none());
    // The event name alone is not enough for this client: without a type in the object itself the
    // delta is skipped. The OpenAI client differs here.
    EXPECT_EQ(
        reader.text(QStringLiteral("content_block_delta"), parse(R"({"delta":{"type":"text_delta","text":"Hi"}})")),
        none());
    // A refusal is told by the stop reason, not by the event type: the same message_delta with
    // end_turn gives nothing to show.
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"type":"message_delta","delta":{"stop_reason":"refusal"}})")),
              APIError::refused());
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"type":"message_delta","delta":{"stop_reason":"end_turn"}})")),
              none());
    // An error event without details still has to end the turn, so it becomes a plain 500.
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"type":"error"})")), APIError::http(500));
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"type":"ping"})")), none());
}

// --- OpenAI Responses ---

using OpenAITest = ProviderTest<OpenAIResponsesPrompterAI>;

// Reasoning depends on the model first and on careful second. The older models get no reasoning
// entry even with careful set, while gpt-6-sol goes from low to medium effort.
TEST_F(OpenAITest, ReasoningOnlyForNewerModelsAndNotWhenPlain) {
    EXPECT_FALSE(client(QStringLiteral("gpt-4o")).body().contains(QStringLiteral("reasoning")));
    made->careful = true;
    EXPECT_FALSE(made->body().contains(QStringLiteral("reasoning")));
    EXPECT_FALSE(client(QStringLiteral("gpt-3.5-turbo")).body().contains(QStringLiteral("reasoning")));
    EXPECT_EQ(client(QStringLiteral("gpt-6-sol")).body().value(QStringLiteral("reasoning")),
              QJsonObject({{"effort", "low"}}));
    made->careful = true;
    EXPECT_EQ(made->body().value(QStringLiteral("reasoning")), QJsonObject({{"effort", "medium"}}));
    const QJsonObject body = made->body();
    // These entries stay the same with careful set; store is sent as an explicit false rather than
    // left out.
    EXPECT_EQ(body.value(QStringLiteral("store")), false);
    EXPECT_EQ(body.value(QStringLiteral("stream")), true);
    EXPECT_EQ(body.value(QStringLiteral("max_output_tokens")), 1024);
}

TEST_F(OpenAITest, StreamsATurnWithTheKeyAsBearerAndTextBeforePictures) {
    client(QStringLiteral("gpt-6-sol"));
    turn(fakes::openAIStream({QStringLiteral("Two "), QStringLiteral("words")}), QStringLiteral("Say two words"),
         pictures());
    // onDone gets the whole answer, so the two streamed pieces arrive joined as one string.
    EXPECT_EQ(dones, QStringList{QStringLiteral("Two words")});
    const FakeSSEServer::Request& request = server.requests()[0];
    EXPECT_EQ(request.target, "/v1/responses");
    EXPECT_EQ(request.header("authorization"), "Bearer secret-key-123");
    const QJsonArray input = made->body().value(QStringLiteral("input")).toArray();
    const QJsonArray question = input[0].toObject().value(QStringLiteral("content")).toArray();
    // The order is the reverse of the Anthropic request: text first, then the two pictures.
    ASSERT_EQ(question.size(), 3);
    EXPECT_EQ(question[0].toObject(), QJsonObject({{"type", "input_text"}, {"text", "Say two words"}}));
    // A picture travels as a data URL, so its base64 text follows the media type within a single
    // string.
    EXPECT_EQ(question[1].toObject(),
              QJsonObject({{"type", "input_image"},
                           {"image_url", "data:image/jpeg;base64," + QString::fromLatin1(QByteArray("\xff\xd8"
                                                                                                    "first")
                                                                                             .toBase64())}}));
    // Earlier answers are sent back as output_text, while questions use input_text.
    EXPECT_EQ(input[1].toObject().value(QStringLiteral("content")).toArray(),
              QJsonArray{QJsonObject({{"type", "output_text"}, {"text", "Two words"}})});
}

TEST_F(OpenAITest, AnEventNameCarriesOverBlankLinesToAnObjectWithoutType) {
    client(QStringLiteral("gpt-6-sol"));
    // The event name is followed by a blank line, a comment and another blank line before its data
    // comes. The name must survive all that and label the first object, which has no type. It is
    // then used up, so the second untyped object is ignored and the answer is named, not
    // namedunnamed.
    turn({"event: response.output_text.delta\n\n: keep-alive\n\ndata: {\"delta\":\"named\"}\n\n",
          "data: {\"delta\":\"unnamed\"}\n\n", "data: {\"type\":\"response.completed\"}\n\n"},
         QStringLiteral("go"));
    EXPECT_EQ(dones, QStringList{QStringLiteral("named")});
}

TEST_F(OpenAITest, ReadsRefusalsAndFailuresWithTheirMessages) {
    const OpenAIResponsesPrompterAI& reader = client(QStringLiteral("gpt-6-sol"));
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"type":"response.refusal.delta","delta":"I can't"})")),
              APIError::refused());
    // The provider's message is found in three places: under response.error, under error, or
    // directly in the event. Each time it is kept next to the 500.
    EXPECT_EQ(reader.text(std::nullopt,
                          parse(R"({"type":"response.failed","response":{"error":{"message":"server overloaded"}}})")),
              APIError::http(500, QStringLiteral("server overloaded")));
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"type":"error","error":{"message":"bad"}})")),
              APIError::http(500, QStringLiteral("bad")));
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"type":"error","message":"flat"})")),
              APIError::http(500, QStringLiteral("flat")));
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"type":"error"})")), APIError::http(500));
    // Without a type or an event name the delta can't be placed, so it is skipped rather than
    // taken as text.
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"delta":"no kind"})")), none());
    // The kind is right but the delta is a number, which is not turned into the text 7.
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"type":"response.output_text.delta","delta":7})")), none());
}

// --- Gemini ---

using GeminiTest = ProviderTest<GeminiPrompterAI>;

TEST_F(GeminiTest, AsksForLowThinkingUnlessCarefulOrPlain) {
    // The whole generationConfig is compared, so an additional entry would fail as well. With
    // careful set the thinkingConfig goes away completely and only the token limit remains.
    EXPECT_EQ(client(QStringLiteral("gemini-3-flash")).body().value(QStringLiteral("generationConfig")),
              QJsonObject({{"maxOutputTokens", 1024}, {"thinkingConfig", QJsonObject{{"thinkingLevel", "low"}}}}));
    made->careful = true;
    EXPECT_EQ(made->body().value(QStringLiteral("generationConfig")), QJsonObject({{"maxOutputTokens", 1024}}));
}

TEST_F(GeminiTest, PlainRequestsAfterARefusedStartDropThinking) {
    client(QStringLiteral("gemini-3-flash"));
    // Two replies are queued because start() is expected to ask twice: the 400 refuses the
    // thinking setting, and the second request goes out without it.
    server.enqueue(
        Reply{400, "application/json", {R"({"error":{"code":400,"message":"thinking_level is not supported"}})"}});
    server.enqueue(Reply{200, "text/event-stream", fakes::geminiStream({QStringLiteral("ready")})});
    ASSERT_TRUE(QCoro::waitFor(made->start(QStringLiteral("rules"), QString())).ok());
    // The client remembers the refusal in plain(), and its start still counts as a success.
    EXPECT_TRUE(made->plain());
    // Index 1 is the repeated request. It lost the thinking setting but must still carry the rules
    // given to start().
    EXPECT_EQ(server.requests()[1].json().value(QStringLiteral("generationConfig")),
              QJsonObject({{"maxOutputTokens", 1024}}));
    EXPECT_EQ(server.requests()[1].json().value(QStringLiteral("system_instruction")),
              QJsonObject({{"parts", QJsonArray{QJsonObject{{"text", "rules"}}}}}));
}

TEST_F(GeminiTest, PutsTheModelEncodedInThePathAndTheKeyOnlyInAHeader) {
    // The space, question mark and hash in this made-up name would break the URL if left raw: the
    // question mark would begin the query and the hash a fragment. They become %20, %3F and %23,
    // and the real query still follows after the method name.
    client(QStringLiteral("gemini 3?x#y"));
    EXPECT_EQ(made->endpoint().toEncoded(),
              server.url().toEncoded() + "/v1beta/models/gemini%203%3Fx%23y:streamGenerateContent?alt=sse");
    turn(fakes::geminiStream({QStringLiteral("Hello "), QStringLiteral("from Gemini")}), QStringLiteral("hi"),
         pictures());
    EXPECT_EQ(dones, QStringList{QStringLiteral("Hello from Gemini")});
    const FakeSSEServer::Request& request = server.requests()[0];
    // The target is checked again as the server received it, since the network layer could encode
    // the percent signs a second time.
    EXPECT_EQ(request.target, "/v1beta/models/gemini%203%3Fx%23y:streamGenerateContent?alt=sse");
    EXPECT_EQ(request.header("x-goog-api-key"), "secret-key-123");
    // A request target can end up in logs, so the key may not show up there.
    EXPECT_FALSE(request.target.contains("secret"));
    const QJsonArray contents = made->body().value(QStringLiteral("contents")).toArray();
    const QJsonArray parts = contents[0].toObject().value(QStringLiteral("parts")).toArray();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].toObject(),
              QJsonObject({{"inline_data", QJsonObject{{"mime_type", "image/jpeg"},
                                                       {"data", QString::fromLatin1(QByteArray("\xff\xd8"
                                                                                               "first")
                                                                                        .toBase64())}}}}));
    // Pictures come first here too, so the text is the third part.
    EXPECT_EQ(parts[2].toObject(), QJsonObject({{"text", "hi"}}));
    // Gemini's role for an earlier answer is model, where Anthropic uses assistant.
    EXPECT_EQ(contents[1].toObject().value(QStringLiteral("role")), QStringLiteral("model"));
}

TEST_F(GeminiTest, ReadsTextPartsButNotThoughts) {
    const GeminiPrompterAI& reader = client(QStringLiteral("gemini-3-flash"));
    // A part marked as a thought is left out, so only answer remains of the two.
    EXPECT_EQ(
        reader.text(
            std::nullopt,
            parse(R"({"candidates":[{"content":{"parts":[{"text":"plan","thought":true},{"text":"answer"}]}}]})")),
        some(QStringLiteral("answer")));
    // Only a real boolean true marks a thought. Both false and the string yes count as ordinary
    // text, and the two parts are joined to ab.
    EXPECT_EQ(
        reader.text(
            std::nullopt,
            parse(
                R"({"candidates":[{"content":{"parts":[{"text":"a","thought":false},{"text":"b","thought":"yes"}]}}]})")),
        some(QStringLiteral("ab")));
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"candidates":[]})")), none());
    // An error that is a string rather than an object does not stop the reading of the candidates.
    EXPECT_EQ(
        reader.text(std::nullopt,
                    parse(R"({"error":"just text","candidates":[{"content":{"parts":[{"text":"still read"}]}}]})")),
        some(QStringLiteral("still read")));
    // The finish reason wins over the text: the x in the same candidate is not shown.
    EXPECT_EQ(reader.text(std::nullopt,
                          parse(R"({"candidates":[{"finishReason":"SAFETY","content":{"parts":[{"text":"x"}]}}]})")),
              APIError::refused());
    // An error object without a code falls back to 500 and keeps its message.
    EXPECT_EQ(reader.text(std::nullopt, parse(R"({"error":{"message":"no code"}})")),
              APIError::http(500, QStringLiteral("no code")));
}

TEST_F(GeminiTest, AnErrorInTheStreamUsesTheProvidersOwnCode) {
    client(QStringLiteral("gemini-3-flash"));
    // The HTTP status of each reply is 200, so the code has to come from the event in the stream.
    // The two 403 rows differ in their message alone: the one that speaks of the API key is
    // reported as a refused key, the other as a missing permission.
    for (const QByteArray& error : {QByteArray(R"({"error":{"code":403,"message":"Permission denied on project"}})"),
                                    QByteArray(R"({"error":{"code":403,"message":"Your API Key was disabled"}})"),
                                    QByteArray(R"({"error":{"code":429,"message":"Quota exceeded for requests"}})"),
                                    QByteArray(R"({"error":{"code":404,"message":"models/x is not found"}})")}) {
        // Each failed turn leaves the client idle and usable, so one client takes all four errors,
        // and fails holds them in that order.
        turn({FakeSSEServer::data(error)}, QStringLiteral("go"));
    }
    EXPECT_EQ(fails,
              (QStringList{
                  QStringLiteral("Gemini doesn't allow this key to do that: Permission denied on project."),
                  QStringLiteral("Gemini refused this key. Copy it again, or make a new one."),
                  QStringLiteral("The key works, but the account has no credit left or reached its limit. Look at "
                                 "billing on Gemini's key page."),
                  QStringLiteral(
                      "Gemini doesn't know this model: models/x is not found. Pick another in Settings \u2192 AI."),
              }));
    EXPECT_TRUE(dones.isEmpty());
}

}  // namespace
