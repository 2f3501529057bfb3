#include "AgentProcesses.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "FakeAgents.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/ProcessInfo.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using promptertests::agentStarts;

// A real Claude Code child that never answers its warm-up: Stop while it
// starts must leave no process behind.
TEST(PrompterAgent, StopWhileTheAgentStartsLeavesNoChild) {
    QTemporaryDir work;
    agenttests::FakeAgents::installPackage(QStringLiteral("claude"), QStringLiteral("claude"));
    // The agent runs in a sandbox that puts back only its working folder:
    // its settings and its log are there.
    const QString folder = QDir(work.path()).filePath(QStringLiteral("prompter"));
    QDir().mkpath(folder);
    const QString log = QDir(folder).filePath(QStringLiteral("agent.log"));
    const QString settings = QDir(folder).filePath(QStringLiteral(".fake-agent.json"));
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("FAKE_AGENT_LOG"), log},
                                             {QStringLiteral("FAKE_CLAUDE_WARMUP"), QStringLiteral("silent")}})
                       .toJson());
    }
    // With one model to choose from, no other model can be started in its place.
    PrompterHost::choices = [] { return QList<PrompterModel>{PrompterModel::sonnet}; };

    platform::Defaults defaults(work.filePath(QStringLiteral("defaults.conf")));
    Prompter prompter(defaults);
    prompter.home = [&] { return QUrl::fromLocalFile(work.path()); };
    prompter.start();
    const auto running = [&] { return testsupport::processesWorkingIn(folder, "claude"); };
    // Both conditions matter: the log shows that the agent started, the process list that it is
    // still alive. Without the second, the check for an empty list after the stop could pass
    // without the stop doing anything.
    ASSERT_TRUE(testsupport::runUntil([&] { return agentStarts(log) == 1 && !running().isEmpty(); }));
    EXPECT_TRUE(prompter.starting());

    prompter.stop();
    EXPECT_FALSE(prompter.starting());
    EXPECT_TRUE(testsupport::runUntil([&] { return running().isEmpty(); }));
    // Events still queued get their turn, so a late restart would show as a second start in the
    // log.
    testsupport::drainEvents();
    EXPECT_FALSE(prompter.active());
    EXPECT_EQ(agentStarts(log), 1);

    PrompterHost::choices = nullptr;
    QFile::remove(settings);
    agenttests::FakeAgents::uninstallPackage(QStringLiteral("claude"));
}

}  // namespace
