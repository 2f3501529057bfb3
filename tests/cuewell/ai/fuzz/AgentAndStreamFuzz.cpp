// A bounded, seeded fuzz run of what the AI back-ends read from outside:
// - the event streams of the API providers: the body, cut into random
//   pieces, is split into lines (the same lines however it is cut), and each
//   "data:" line is read by every provider's event reader; error bodies give
//   their detail;
// - the lines of the command-line agents: each is routed by the agent
//   channel of both dialects while requests wait, and a reply reaches at
//   most the caller it names.
// The sanitizers of the test build watch every step.
// Usage: cuewell_ai_fuzz [--seed N] [--seconds S] [--iterations N]

#include "Cuewell/ai/APIError.h"
#include "Cuewell/ai/AgentChannel.h"
#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/EventLines.h"
#include "Cuewell/ai/GeminiPrompterAI.h"
#include "Cuewell/ai/OpenAIResponsesPrompterAI.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/Fuzz.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

QList<QByteArray> streamSamples() {
    const QStringList pieces{QStringLiteral("Hel"), QStringLiteral("lo \u00e9\U0001F600"), QStringLiteral("\n")};
    QByteArray anthropic, openAI, gemini;
    for (const QByteArray& event : fakes::anthropicStream(pieces)) {
        anthropic += event;
    }
    for (const QByteArray& event : fakes::openAIStream(pieces)) {
        openAI += event;
    }
    for (const QByteArray& event : fakes::geminiStream(pieces)) {
        gemini += event;
    }
    return {anthropic, openAI, gemini, "data: [DONE]\r\n\r\n",
            R"({"error":{"message":"Invalid API Key","type":"authentication_error"}})"};
}

const QList<QByteArray> agentSamples{
    R"({"jsonrpc":"2.0","id":1,"result":{"sessionId":"s","models":{"availableModels":[{"modelId":"gemini-x-low"}]}}})",
    R"({"jsonrpc":"2.0","id":2,"error":{"code":-32000,"message":"auth required"}})",
    R"({"jsonrpc":"2.0","method":"session/update","params":{"update":{"sessionUpdate":"agent_message_chunk","content":{"text":"hi"}}}})",
    R"({"jsonrpc":"2.0","id":"perm-1","method":"session/request_permission","params":{}})",
    R"({"id":3,"result":{"thread":{"id":"thr-1"},"turn":{"id":"t1"}}})",
    R"({"method":"item/agentMessage/delta","params":{"turnId":"t1","delta":"x"}})",
    R"({"id":1e300,"result":{}})",
    R"({"id":-9.3e18,"result":{}})",
    R"({"id":4.5,"result":{}})",
};

// The lines of a body, split in one go.
QList<QByteArray> linesOf(const QByteArray& body) {
    EventLines lines(1 << 20);
    lines.append(body);
    QList<QByteArray> out;
    while (const auto line = lines.next()) {
        out.append(*line);
    }
    out.append(lines.rest());
    return out;
}

struct Readers {
    QNetworkAccessManager session;
    AnthropicPrompterAI anthropic{QStringLiteral("k"), QStringLiteral("m"), session};
    OpenAIResponsesPrompterAI openAI{QStringLiteral("k"), QStringLiteral("m"), session};
    GeminiPrompterAI gemini{QStringLiteral("k"), QStringLiteral("m"), session};
};

bool checkStream(Readers& readers, testsupport::FuzzRun& run, const QByteArray& body) {
    // The same lines however the body is cut.
    EventLines lines(1 << 20);
    QList<QByteArray> pieces;
    for (qsizetype at = 0; at < body.size();) {
        const qsizetype size = 1 + qsizetype(run.random()() % 40);
        lines.append(body.mid(at, size));
        at += size;
        while (const auto line = lines.next()) {
            pieces.append(*line);
        }
        if (lines.pending() < 0 || lines.overlong()) {
            return false;
        }
    }
    pieces.append(lines.rest());
    if (pieces != linesOf(body)) {
        return false;
    }
    std::optional<QString> event;
    for (const QByteArray& line : pieces) {
        if (line.startsWith("event:")) {
            event = QString::fromUtf8(line.mid(6)).trimmed();
            continue;
        }
        if (!line.startsWith("data:")) {
            continue;
        }
        const QJsonDocument document = QJsonDocument::fromJson(line.mid(5).trimmed());
        if (!document.isObject()) {
            continue;
        }
        const QJsonObject data = document.object();
        for (const APIPrompterAI* reader :
             {static_cast<const APIPrompterAI*>(&readers.anthropic), static_cast<const APIPrompterAI*>(&readers.openAI),
              static_cast<const APIPrompterAI*>(&readers.gemini)}) {
            [[maybe_unused]] const auto text = reader->text(event, data);
            [[maybe_unused]] const bool last = reader->isLast(event, data);
        }
        event.reset();
    }
    [[maybe_unused]] const auto detail = APIError::message(QString::fromUtf8(body));
    return true;
}

QCoro::Task<> waitFor(AgentChannel& channel, std::shared_ptr<std::optional<AgentChannel::Reply>> out) {
    *out = co_await channel.call(QStringLiteral("probe"), QJsonObject(), std::chrono::hours(1));
}

bool checkAgentLine(const QByteArray& line) {
    for (const auto dialect : {AgentChannel::Dialect::acp, AgentChannel::Dialect::codex}) {
        AgentChannel channel(dialect, [](const QJsonObject&) {});
        QList<std::shared_ptr<std::optional<AgentChannel::Reply>>> waiting;
        for (int i = 0; i < 4; ++i) {
            waiting.append(std::make_shared<std::optional<AgentChannel::Reply>>());
            waitFor(channel, waiting.last());
        }
        const AgentChannel::Routed routed = channel.route(line);
        int answered = 0;
        for (const auto& reply : waiting) {
            answered += reply->has_value() ? 1 : 0;
        }
        // A line answers at most one caller, and only a reply it routed away.
        if (answered > 1 || (answered == 1 && routed.kind != AgentChannel::Routed::Kind::consumed)) {
            return false;
        }
        channel.cancel();
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("TAVRO_UNDER_TEST", "1");
    QCoreApplication application(argc, argv);
    testsupport::FuzzRun run(argc, argv);
    Readers readers;
    const QList<QByteArray> streams = streamSamples();
    return run.run("cuewell_ai", [&](long long input) {
        if (input % 2 == 0) {
            return checkStream(readers, run, run.next(streams));
        }
        return checkAgentLine(run.next(agentSamples));
    });
}
