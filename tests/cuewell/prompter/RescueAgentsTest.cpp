#include "AgentProcesses.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/BackEndRescue.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "FakeAgents.h"
#include "FakeBackEnds.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/ProcessInfo.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The rescue races real Claude Code children (the fake agent) against the
// session's own back-end, a fake that answers only when told: whatever
// wins, no child outlives its race.
class RescueAgentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        agenttests::FakeAgents::installPackage(QStringLiteral("claude"), QStringLiteral("claude"));
        // The session's own back-end is a fake; every spare is a real agent.
        PrompterHost::makeAI = [this](PrompterModel model) -> std::unique_ptr<PrompterAI> {
            if (own) {
                return nullptr;
            }
            auto backEnd = std::make_unique<promptertests::FakeBackEnd>(fakes, model, promptertests::FakeBehaviour{});
            own = backEnd.get();
            return backEnd;
        };
        prompter.home = [this] { return QUrl::fromLocalFile(work.path()); };
        prompter.setListen(false);
        prompter.setWatch(false);
    }
    void TearDown() override {
        prompter.stop();
        EXPECT_TRUE(testsupport::runUntil([this] { return running().isEmpty(); }));
        PrompterHost::makeAI = nullptr;
        agenttests::FakeAgents::uninstallPackage(QStringLiteral("claude"));
    }

    // Starts the session with the agents scripted by the settings, and
    // sends a message whose answer the spares will write.
    void begin(const QString& warmUp) {
        QDir().mkpath(folder());
        QFile settings(QDir(folder()).filePath(QStringLiteral(".fake-agent.json")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(QJsonDocument(QJsonObject{{QStringLiteral("FAKE_AGENT_LOG"), log()},
                                                 {QStringLiteral("FAKE_CLAUDE_WARMUP"), warmUp}})
                           .toJson());
        settings.close();
        prompter.start();
        ASSERT_TRUE(spin([this] { return prompter.active(); }));
        clock.advance(10s);
        prompter.send(PrompterKind::note, QStringLiteral("→ CALL (assist);say:From a spare"));
        // Three seconds without a word start the spares.
        clock.advance(3s);
        ASSERT_TRUE(prompter.rescuer().rescuing());
    }

    // Runs the event loop, with the clock's due work, until the condition
    // holds.
    bool spin(const std::function<bool()>& condition) {
        return testsupport::runUntil([&] {
            clock.advance(0ms);
            return condition();
        });
    }

    // In the agents' working folder, which their sandbox puts back.
    QString folder() const { return QDir(work.path()).filePath(QStringLiteral("prompter")); }
    QString log() const { return QDir(folder()).filePath(QStringLiteral("agents.log")); }
    // The ids of the agent processes started, and those still running.
    qsizetype started() const { return promptertests::agentStarts(log()); }
    QList<pid_t> running() const { return testsupport::processesWorkingIn(folder(), "claude"); }
    QStringList rowTexts() const {
        QStringList texts;
        for (const Prompter::Line& line : prompter.lines()) {
            texts.append(line.text);
        }
        return texts;
    }

    testsupport::FakeClock clock;
    QTemporaryDir work;
    promptertests::FakeBackEnds fakes;
    QPointer<promptertests::FakeBackEnd> own;
    platform::Defaults defaults{work.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
};

TEST_F(RescueAgentsTest, ASpareThatAnswersFirstTakesOverAndTheOtherChildEnds) {
    begin(QStringLiteral("ok"));
    ASSERT_TRUE(spin([this] { return prompter.running() != PrompterModel::sonnet; }));
    EXPECT_TRUE(own.isNull() || own->stopped);
    ASSERT_TRUE(spin([this] { return rowTexts() == QStringList{QStringLiteral("From a spare")}; }))
        << rowTexts().join(u'|').toStdString();
    // The loser's child (if it got as far as running) ends; the winner's
    // stays as the session's back-end.
    EXPECT_TRUE(spin([this] { return running().size() == 1; }));
    EXPECT_FALSE(prompter.rescuer().rescuing());
}

TEST_F(RescueAgentsTest, WhenTheOldBackEndAnswersFirstTheStartingChildrenEnd) {
    begin(QStringLiteral("silent"));
    ASSERT_TRUE(spin([this] { return running().size() == 2; }));
    own->onText(1, QStringLiteral("From the old one"));
    EXPECT_FALSE(prompter.rescuer().rescuing());
    EXPECT_EQ(prompter.running(), PrompterModel::sonnet);
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("From the old one")});
    EXPECT_TRUE(spin([this] { return running().isEmpty(); }));
}

TEST_F(RescueAgentsTest, WhenNoChildCanStartNoneIsLeftAndTheRescueIsTriedAgain) {
    begin(QStringLiteral("exit:3"));
    ASSERT_TRUE(spin([this] { return prompter.status() == PrompterStatus::nobodyAnswering(); }));
    EXPECT_EQ(started(), 2);
    EXPECT_TRUE(spin([this] { return running().isEmpty(); }));

    clock.advance(4s);
    EXPECT_TRUE(prompter.rescuer().rescuing());
    ASSERT_TRUE(spin([this] { return !prompter.rescuer().rescuing(); }));
    EXPECT_EQ(started(), 4);
    EXPECT_TRUE(spin([this] { return running().isEmpty(); }));
}

}  // namespace
