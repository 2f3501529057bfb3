#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/BackEndRescue.h"
#include "Cuewell/prompter/Prompter.h"
#include "FakeEars.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"
#include "RowTexts.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/TestNetwork.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

using namespace std::chrono_literals;

namespace {

using fakes::FakeSSEServer;
using Reply = FakeSSEServer::Reply;

// A call whose AI is reached over a socket while the provider is
// overloaded: every back-end still warms up, and every question of the call
// is answered 529. The session's timed rules run on the test's clock; what
// the network does between two steps of it is awaited for real.
class OutageOverNetwork : public ::testing::Test {
protected:
    void SetUp() override {
        AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
        server.replyTo = [this](const FakeSSEServer::Request& request) {
            // The warm-up is the first message of a back-end's history.
            if (request.json().value(QStringLiteral("messages")).toArray().size() == 1) {
                return Reply{200, "text/event-stream", fakes::anthropicStream({QStringLiteral("ready")})};
            }
            if (overloaded) {
                return Reply{529,
                             "application/json",
                             {R"({"type":"error","error":{"type":"overloaded_error","message":"Overloaded"}})"}};
            }
            return Reply{200, "text/event-stream", fakes::anthropicStream({QStringLiteral("Forty nine dollars.")})};
        };
        PrompterHost::makeAI = [this](PrompterModel) -> std::unique_ptr<PrompterAI> {
            made.append(std::chrono::duration_cast<std::chrono::milliseconds>(clock.uptime() - outageBegan));
            return std::make_unique<AnthropicPrompterAI>(QStringLiteral("sk-test-key"),
                                                         QStringLiteral("claude-sonnet-5"), network, server.url());
        };
        prompter.home = [this] { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("home"))); };
        ears.install(prompter);
        prompter.testMic = [](Prompter::MicrophoneInput) {};
        prompter.setWatch(false);
    }
    void TearDown() override {
        prompter.stop();
        AppLog::flush();
        AppLog::useFile(QString());
        PrompterHost::makeAI = nullptr;
    }

    // Moves the session's clock on in small steps; after each, whatever the
    // rescue started has answered over the network before time moves again.
    void wait(std::chrono::milliseconds span) {
        constexpr std::chrono::milliseconds step{100};
        for (std::chrono::milliseconds gone{0}; gone < span; gone += step) {
            clock.advance(step);
            ASSERT_TRUE(
                testsupport::runUntil([this] { return !prompter.rescuer().rescuing(); }, testsupport::realWork));
        }
    }
    void them(const QString& text) { ears.made.front()->segment(text); }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    FakeSSEServer server;
    testsupport::TestNetwork network;
    Prompter prompter{defaults};
    promptertests::FakeEars ears;
    bool overloaded = false;
    std::chrono::nanoseconds outageBegan{0};
    // When each back-end was made, from the start of the outage.
    QList<std::chrono::milliseconds> made;
};

// Three questions 10 s apart in a 30 s outage: one rescue is pending at a
// time, which the later questions join, so the spares made stay at one set
// every 4 s; once the provider answers again the strip holds the answer
// alone, without the filler lines of the questions before it.
TEST_F(OutageOverNetwork, OneRescueAtATimeWhateverTheQuestionsAndOnlyTheAnswerStaysInTheStrip) {
    prompter.start();
    ASSERT_TRUE(testsupport::runUntil([this] { return prompter.active() && server.requests().size() == 2; },
                                      testsupport::realWork));
    overloaded = true;
    outageBegan = clock.uptime();
    made.clear();
    // The start-up check fails as well: the session's back-end is down.
    wait(1s);

    them(QStringLiteral("What does it cost?"));
    wait(10s);
    them(QStringLiteral("How long is the warranty?"));
    wait(10s);
    them(QStringLiteral("Can we start in May?"));
    wait(9s);
    overloaded = false;
    const qsizetype requestsInTheOutage = server.requests().size();

    std::map<long long, int> perFourSeconds;
    for (const std::chrono::milliseconds at : made) {
        ++perFourSeconds[at / 4s];
    }
    for (const auto& [window, count] : perFourSeconds) {
        std::cout << "back-ends made in " << window * 4 << "-" << window * 4 + 4 << " s: " << count << '\n';
        EXPECT_LE(count, 3) << "in the 4 s from " << window * 4 << " s";
    }
    std::cout << "back-ends made in the outage: " << made.size() << ", requests: " << requestsInTheOutage << '\n';
    // The rescue is tried again all through the outage.
    EXPECT_GE(perFourSeconds.size(), 7u);

    // The provider is back: the next retry's spare answers and takes over.
    wait(5s);
    EXPECT_EQ(prompter.status().value_or(QString()).toStdString(), "");
    EXPECT_EQ(promptertests::rowTexts(prompter).join(u'|').toStdString(), "Forty nine dollars.");
    EXPECT_FALSE(prompter.rescuer().rescuing());
    const qsizetype madeAfter = made.size();
    wait(10s);
    EXPECT_EQ(made.size(), madeAfter);
}

}  // namespace
