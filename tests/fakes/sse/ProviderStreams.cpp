/*
 * Scripts the replies of three streaming text services as lists of server-sent events for tests to
 * play back. Each function turns the caller's pieces into one text event apiece, in their order,
 * so the joined pieces are the text a client should end up with. The Anthropic and OpenAI streams
 * wrap the pieces in opening and closing events that are sent even when there are no pieces. The
 * Gemini stream has no such frame, and its last piece also carries the end mark. No state is kept
 * between calls.
 */
#include "fakes/sse/ProviderStreams.h"

#include "fakes/sse/FakeSSEServer.h"

#include <QJsonArray>

namespace fakes {

// Six events come before the pieces and three after them, so {"a", "b"} gives eleven events.
QList<QByteArray> anthropicStream(const QStringList& pieces) {
    QList<QByteArray> events;
    events << FakeSSEServer::event(
        "message_start",
        QJsonObject{{"type", "message_start"},
                    {"message", QJsonObject{{"id", "msg_1"}, {"role", "assistant"}, {"content", QJsonArray()}}}});
    // Falls between the message start and the first block and has no index or delta, so a client
    // that expects content in every event trips here.
    events << FakeSSEServer::event("ping", QJsonObject{{"type", "ping"}});
    // Thinking takes block 0 and the answer block 1. A client that reads every delta as answer
    // text would put "Let me think." in front of the pieces.
    events << FakeSSEServer::event("content_block_start",
                                   QJsonObject{{"type", "content_block_start"},
                                               {"index", 0},
                                               {"content_block", QJsonObject{{"type", "thinking"}, {"thinking", ""}}}});
    events << FakeSSEServer::event(
        "content_block_delta",
        QJsonObject{{"type", "content_block_delta"},
                    {"index", 0},
                    {"delta", QJsonObject{{"type", "thinking_delta"}, {"thinking", "Let me think."}}}});
    events << FakeSSEServer::event("content_block_stop", QJsonObject{{"type", "content_block_stop"}, {"index", 0}});
    events << FakeSSEServer::event("content_block_start",
                                   QJsonObject{{"type", "content_block_start"},
                                               {"index", 1},
                                               {"content_block", QJsonObject{{"type", "text"}, {"text", ""}}}});
    for (const QString& piece : pieces) {
        events << FakeSSEServer::event("content_block_delta",
                                       QJsonObject{{"type", "content_block_delta"},
                                                   {"index", 1},
                                                   {"delta", QJsonObject{{"type", "text_delta"}, {"text", piece}}}});
    }
    events << FakeSSEServer::event("content_block_stop", QJsonObject{{"type", "content_block_stop"}, {"index", 1}});
    // The stop reason arrives only after the last block has closed. The token count is a fixed 12,
    // whatever the pieces are.
    events << FakeSSEServer::event("message_delta", QJsonObject{{"type", "message_delta"},
                                                                {"delta", QJsonObject{{"stop_reason", "end_turn"}}},
                                                                {"usage", QJsonObject{{"output_tokens", 12}}}});
    events << FakeSSEServer::event("message_stop", QJsonObject{{"type", "message_stop"}});
    return events;
}

// Four opening events, the pieces, then two closing ones: {"Hel", "lo"} gives eight events, and
// the done event repeats "Hello".
QList<QByteArray> openAIStream(const QStringList& pieces) {
    QList<QByteArray> events;
    events << FakeSSEServer::event("response.created",
                                   QJsonObject{{"type", "response.created"},
                                               {"response", QJsonObject{{"id", "resp_1"}, {"status", "in_progress"}}}});
    events << FakeSSEServer::event("response.in_progress",
                                   QJsonObject{{"type", "response.in_progress"},
                                               {"response", QJsonObject{{"id", "resp_1"}, {"status", "in_progress"}}}});
    events << FakeSSEServer::event(
        "response.output_item.added",
        QJsonObject{{"type", "response.output_item.added"},
                    {"output_index", 0},
                    {"item", QJsonObject{{"type", "message"}, {"role", "assistant"}, {"content", QJsonArray()}}}});
    events << FakeSSEServer::event("response.content_part.added",
                                   QJsonObject{{"type", "response.content_part.added"},
                                               {"part", QJsonObject{{"type", "output_text"}, {"text", ""}}}});
    // Gathers the full text for the done event. A client that appends this text to the deltas it
    // already has would show the answer twice.
    QString whole;
    for (const QString& piece : pieces) {
        whole += piece;
        events << FakeSSEServer::event("response.output_text.delta",
                                       QJsonObject{{"type", "response.output_text.delta"}, {"delta", piece}});
    }
    events << FakeSSEServer::event("response.output_text.done",
                                   QJsonObject{{"type", "response.output_text.done"}, {"text", whole}});
    events << FakeSSEServer::event("response.completed",
                                   QJsonObject{{"type", "response.completed"},
                                               {"response", QJsonObject{{"id", "resp_1"}, {"status", "completed"}}}});
    return events;
}

// Events are built with data() and given no event name, so a client has to tell them apart by
// their JSON alone.
QList<QByteArray> geminiStream(const QStringList& pieces) {
    QList<QByteArray> events;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QJsonObject candidate{
            {"content", QJsonObject{{"parts", QJsonArray{QJsonObject{{"text", pieces[i]}}}}, {"role", "model"}}},
            {"index", 0}};
        // With three pieces only i == 2 gets the finish reason, in the same event as its text. An
        // empty list yields no events, and so no finish reason either.
        if (i + 1 == pieces.size()) {
            candidate.insert("finishReason", "STOP");
        }
        events << FakeSSEServer::data(
            QJsonObject{{"candidates", QJsonArray{candidate}}, {"modelVersion", "gemini-test"}});
    }
    return events;
}

}  // namespace fakes
