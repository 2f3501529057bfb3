#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/EventLoop.h"
#include "support/TestNetwork.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using fakes::FakeSSEServer;
using Reply = FakeSSEServer::Reply;

// A back-end that starts at once and never answers.
class SilentBackEnd : public PrompterAI {
public:
    QCoro::Task<platform::Outcome<AIFailure>> start(QString, QString) override {
        co_return platform::Outcome<AIFailure>();
    }
    void send(int, const QString&, const QStringList&) override {}
    void stop() override {}
};

// The answer stream fed by a real API-key client over a socket: the words
// arrive as the provider streams them, and a connection dropped in the
// middle of an answer leaves what came as an unfinished row.
class AnswerStreamOverNetwork : public ::testing::Test {
protected:
    void SetUp() override {
        AppLog::useFile(folder.filePath("app.log"));
        // The session's client talks to the fake server; the spares a
        // failure starts stay silent, off this test's network.
        PrompterHost::makeAI = [this](PrompterModel) -> std::unique_ptr<PrompterAI> {
            if (client) {
                return std::make_unique<SilentBackEnd>();
            }
            auto made = std::make_unique<AnthropicPrompterAI>("sk-test-key", "claude-sonnet-5", session, server.url());
            client = made.get();
            return made;
        };
        prompter.home = [this] { return QUrl::fromLocalFile(folder.filePath("home")); };
        prompter.setListen(false);
        prompter.setWatch(false);
        // The warm-up and the start-up check.
        server.enqueue(Reply{200, "text/event-stream", fakes::anthropicStream({"rea", "dy"})});
        server.enqueue(Reply{200, "text/event-stream", fakes::anthropicStream({"ready"})});
        prompter.start();
        ASSERT_TRUE(testsupport::runUntil([this] { return prompter.active() && server.requests().size() == 2; },
                                          testsupport::realWork));
    }
    void TearDown() override {
        AppLog::flush();
        AppLog::useFile(QString());
        PrompterHost::makeAI = nullptr;
    }

    bool logHolds(const QString& text) const {
        AppLog::flush();
        QFile file(folder.filePath("app.log"));
        return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(text);
    }

    QStringList rowTexts() const {
        QStringList texts;
        for (const Prompter::Line& line : prompter.lines()) {
            texts.append(line.text);
        }
        return texts;
    }

    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.conf")};
    FakeSSEServer server;
    testsupport::TestNetwork session;
    Prompter prompter{defaults};
    PrompterAI* client = nullptr;
};

TEST_F(AnswerStreamOverNetwork, AStreamedAnswerFillsOneRowAndAnAnswerCutOffStaysUnsettled) {
    ASSERT_TRUE(testsupport::runUntil([this] { return server.requests().size() == 2; }, testsupport::realWork));
    server.enqueue(Reply{200, "text/event-stream", fakes::anthropicStream({"$49 per seat", " · 14-day", " trial"})});
    prompter.note("Them: What does it cost?");
    prompter.send(PrompterKind::note, "→ CALL (assist, the call is in English now)");
    ASSERT_TRUE(testsupport::runUntil([this] { return prompter.settled().size() == 1; }, testsupport::realWork));
    EXPECT_EQ(rowTexts(), QStringList{"$49 per seat · 14-day trial"});
    EXPECT_EQ(prompter.stage(), prompter.lineOf().value(1));

    // The connection drops after two pieces of the next answer.
    const QList<QByteArray> stream = fakes::anthropicStream({"Ask which", " plan they", " need"});
    server.enqueue(Reply{200, "text/event-stream", stream.mid(0, 8), false, true});
    prompter.send(PrompterKind::note, "→ CALL (assist, the call is in English now)");
    ASSERT_TRUE(testsupport::runUntil([this] { return logHolds("prompter: the AI failed in the call ("); },
                                      testsupport::realWork));
    EXPECT_EQ(rowTexts(), (QStringList{"$49 per seat · 14-day trial", "Ask which plan they"}));
    EXPECT_FALSE(prompter.settled().contains(prompter.lineOf().value(2)));
}

}  // namespace
