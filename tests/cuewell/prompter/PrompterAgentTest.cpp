#include "AgentProcesses.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using promptertests::agentPids;
using promptertests::processRuns;

// A real Claude Code child that never answers its warm-up: Stop while it
// starts must leave no process behind.
TEST(PrompterAgent, StopWhileTheAgentStartsLeavesNoChild) {
    QTemporaryDir work;
    const QString bin = QDir::home().filePath(QStringLiteral(".local/bin"));
    QDir().mkpath(bin);
    const QString agent = QDir(bin).filePath(QStringLiteral("claude"));
    QFile::remove(agent);
    ASSERT_TRUE(QFile::link(QStringLiteral(TAVRO_FAKE_AGENTS "/claude"), agent));
    const QString log = work.filePath(QStringLiteral("agent.log"));
    // The agent gets only an allowed environment: the fake reads its
    // settings from a file in the home folder.
    const QString settings = QDir::home().filePath(QStringLiteral(".fake-agent.json"));
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("FAKE_AGENT_LOG"), log},
                                             {QStringLiteral("FAKE_CLAUDE_WARMUP"), QStringLiteral("silent")}})
                       .toJson());
    }
    PrompterHost::choices = [] { return QList<PrompterModel>{PrompterModel::sonnet}; };

    platform::Defaults defaults(work.filePath(QStringLiteral("defaults.conf")));
    Prompter prompter(defaults);
    prompter.home = [&] { return QUrl::fromLocalFile(work.path()); };
    prompter.start();
    ASSERT_TRUE(testsupport::runUntil([&] { return !agentPids(log).isEmpty(); }));
    const qint64 pid = agentPids(log).front();
    EXPECT_TRUE(processRuns(pid));
    EXPECT_TRUE(prompter.starting());

    prompter.stop();
    EXPECT_FALSE(prompter.starting());
    EXPECT_TRUE(testsupport::runUntil([&] { return !processRuns(pid); }));
    testsupport::drainEvents();
    EXPECT_FALSE(prompter.active());
    EXPECT_EQ(agentPids(log).size(), 1);

    PrompterHost::choices = nullptr;
    QFile::remove(settings);
    QFile::remove(agent);
}

}  // namespace
