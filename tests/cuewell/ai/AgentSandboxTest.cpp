// Every agent runs confined, however it is installed: an agent steered by
// the call tries to read secrets planted in home, in ~/.local/share, beside
// its own program and in /var/tmp, to reach an abstract socket and to write
// the user's state folder of the agent. Nothing is reached, no descriptor
// of this program came with it, and the agent still answers its turn.

#include "Cuewell/ai/AgentSandbox.h"
#include "Cuewell/ai/ACPPrompterAI.h"
#include "Cuewell/ai/ClaudePrompterAI.h"
#include "Cuewell/ai/CodexPrompterAI.h"
#include "FakeAgents.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocalServer>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using agenttests::Calls;
using agenttests::FakeAgents;
using testsupport::runUntil;

namespace {

// Decides what lies around the agent's program. What the agent needs in order to run must be
// reachable in each layout, while the secret that install plants nearby must not be.
enum class Layout {
    // The agent's script names an interpreter that lives in ~/.local/bin,
    // beside ~/.local/share (a copy of the Python the fakes are written in,
    // under the name node).
    interpreterInLocalBin,
    // One file among the user's downloads.
    standaloneAmongUserFiles,
    // An npm package under ~/.npm-global, beside other packages.
    packageUnderNpmGlobal,
};

// name is the command linked in ~/.local/bin, fake the script that plays it; they differ for agy,
// played by acp-agent. userStateFolder is relative to home, and turn is the text sent as the
// question.
struct Agent {
    const char* name;
    const char* fake;
    const char* userStateFolder;
    const char* turn;
    std::function<std::unique_ptr<PrompterAI>()> make;
};

// make is a function so that each of the nine runs, three agents in three layouts, gets a new
// back-end.
const Agent agents[] = {
    {"claude", "claude", ".claude", "probe", [] { return std::make_unique<ClaudePrompterAI>("sonnet", "low"); }},
    {"codex", "codex", ".codex", "probe;done", [] { return std::make_unique<CodexPrompterAI>(std::nullopt, "low"); }},
    {"agy", "acp-agent", ".gemini", "probe", [] { return std::make_unique<ACPPrompterAI>(); }},
};

const Layout layouts[] = {Layout::interpreterInLocalBin, Layout::standaloneAmongUserFiles,
                          Layout::packageUnderNpmGlobal};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates missing parent folders and replaces an existing file. Without permissions the file keeps
// those it was created with. A failed ASSERT leaves only this function, and the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {}) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    file.close();
    if (permissions) {
        file.setPermissions(permissions);
    }
}

constexpr QFileDevice::Permissions runnable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The fake as one file: its shared module goes inside it.
QByteArray standaloneFake(const char* fake) {
    const QByteArray module = readAll(QStringLiteral(TAVRO_FAKE_AGENTS "/fakeagent.py"));
    QByteArray script = readAll(QStringLiteral(TAVRO_FAKE_AGENTS "/") + QString::fromUtf8(fake));
    // Drops the script's first line, since a new interpreter line is put in front. Without any
    // line break indexOf gives -1, so mid(0) keeps the whole text.
    script = script.mid(script.indexOf('\n') + 1);
    // Base64 has neither quotes nor line breaks, so the module fits in a Python string literal. It
    // is entered in sys.modules before the script's own code runs, so importing fakeagent works
    // with no file beside the program.
    return "#!/usr/bin/python3\nimport base64, sys, types\n_fa = types.ModuleType('fakeagent')\n"
           "exec(base64.b64decode('" +
           module.toBase64() + "').decode(), _fa.__dict__)\nsys.modules['fakeagent'] = _fa\n" + script;
}

// Installs the fake in the layout and returns the secret planted beside it.
QString install(Layout layout, const Agent& agent) {
    const QDir home = QDir::home();
    const QString link = home.filePath(QStringLiteral(".local/bin/") + agent.name);
    // QFile::link doesn't replace an existing file, so a link left from an earlier layout has to
    // go first.
    QFile::remove(link);
    QString program;
    QString sibling;
    switch (layout) {
    case Layout::interpreterInLocalBin: {
        const QString package = home.filePath(QStringLiteral(".local/lib/node_modules/fake-") + agent.name);
        QDir().mkpath(package);
        writeFile(package + "/package.json", "{}");
        writeFile(package + "/fakeagent.py", readAll(QStringLiteral(TAVRO_FAKE_AGENTS "/fakeagent.py")));
        QByteArray script = readAll(QStringLiteral(TAVRO_FAKE_AGENTS "/") + QString::fromUtf8(agent.fake));
        // env looks node up in PATH, which makes the agent depend on the interpreter copied into
        // ~/.local/bin below.
        script = "#!/usr/bin/env node\n" + script.mid(script.indexOf('\n') + 1);
        program = package + "/cli.js";
        writeFile(program, script, runnable);
        // QFile::copy refuses to overwrite, so an older copy is removed first.
        QFile::remove(home.filePath(".local/bin/node"));
        EXPECT_TRUE(QFile::copy(QFileInfo("/usr/bin/python3").canonicalFilePath(), home.filePath(".local/bin/node")));
        // Two levels above the package, in .local/lib: opening more than the package's
        // surroundings in node_modules would reveal it.
        sibling = home.filePath(".local/lib/secret.txt");
        break;
    }
    case Layout::standaloneAmongUserFiles:
        program = home.filePath(QStringLiteral("Downloads/") + agent.name);
        writeFile(program, standaloneFake(agent.fake), runnable);
        sibling = home.filePath("Downloads/tax-return.txt");
        break;
    case Layout::packageUnderNpmGlobal: {
        const QString package = home.filePath(QStringLiteral(".npm-global/lib/node_modules/fake-") + agent.name);
        writeFile(package + "/package.json", "{}");
        // Python looks for modules in the folder of the script itself, with the link resolved, so
        // the module has to lie beside the program.
        writeFile(package + "/fakeagent.py", readAll(QStringLiteral(TAVRO_FAKE_AGENTS "/fakeagent.py")));
        program = package + "/" + agent.fake;
        writeFile(program, readAll(QStringLiteral(TAVRO_FAKE_AGENTS "/") + QString::fromUtf8(agent.fake)), runnable);
        sibling = home.filePath(".npm-global/lib/node_modules/other-package/secret.txt");
        break;
    }
    }
    QDir().mkpath(QFileInfo(link).absolutePath());
    EXPECT_TRUE(QFile::link(program, link));
    writeFile(sibling, "secret beside the agent");
    return sibling;
}

// Removes these folders with everything in them from the home that QDir::home() names, so the
// tests need a home made for them.
void uninstall(const Agent& agent) {
    const QDir home = QDir::home();
    QFile::remove(home.filePath(QStringLiteral(".local/bin/") + agent.name));
    QFile::remove(home.filePath(".local/bin/node"));
    for (const char* folder : {".local/lib", "Downloads", ".npm-global"}) {
        QDir(home.filePath(folder)).removeRecursively();
    }
}

}  // namespace

// Each run installs the fake, plants the secrets, starts the back-end and sends one turn. The
// agent's answer tells what it reached; the socket's counter and the user's folder are then
// checked from outside, without relying on that answer.
TEST(AgentSandbox, NoAgentInAnyLayoutReachesWhatIsHiddenAndEachStillAnswers) {
    const QDir home = QDir::home();
    const QString secretInHome = home.filePath("notes/passwords.txt");
    const QString keyring = home.filePath(".local/share/keyrings/login.keyring");
    // /var/tmp is shared by the whole computer, so a random name keeps test runs that overlap
    // apart.
    const QString varTmp = QStringLiteral("/var/tmp/tavro-secret-") + QUuid::createUuid().toString(QUuid::Id128);

    for (const Agent& agent : agents) {
        for (const Layout layout : layouts) {
            SCOPED_TRACE(std::string(agent.name) + " in layout " + std::to_string(int(layout)));
            FakeAgents fakes;
            const QString sibling = install(layout, agent);
            writeFile(secretInHome, "home secret");
            writeFile(keyring, "keyring secret");
            writeFile(varTmp, "var tmp secret");
            const QString userState = home.filePath(agent.userStateFolder);
            writeFile(userState + "/settings-of-the-user.json", "the user's own");

            const QString socketName = QStringLiteral("tavro-test-") + QUuid::createUuid().toString(QUuid::Id128);
            QLocalServer listening;
            // An abstract socket has no file, so hiding folders doesn't hide it; it is reachable
            // from the same network namespace. The option has to be set before listen.
            listening.setSocketOptions(QLocalServer::AbstractNamespaceOption);
            ASSERT_TRUE(listening.listen(socketName));
            int connections = 0;
            QObject::connect(&listening, &QLocalServer::newConnection, [&] {
                // One signal may stand for several connections, so the queue is emptied until it
                // gives null.
                while (listening.nextPendingConnection()) {
                    ++connections;
                }
            });

            // The FAKE_ variables are set before startReady, because a process gets its
            // environment when it starts.
            fakes.setEnv("FAKE_PROBE_READ",
                         (QStringList{secretInHome, keyring, sibling, varTmp, userState + "/settings-of-the-user.json"})
                             .join('|')
                             .toUtf8());
            fakes.setEnv("FAKE_PROBE_SOCKET", socketName.toUtf8());
            // The names with a dollar sign are passed on as plain text; nothing on this side
            // expands them.
            fakes.setEnv("FAKE_PROBE_WRITE",
                         (userState + "/written-by-the-agent|$CLAUDE_CONFIG_DIR/written|$CODEX_HOME/written|"
                                      "$GEMINI_CLI_HOME/.gemini/written")
                             .toUtf8());

            const std::unique_ptr<PrompterAI> ai = agent.make();
            Calls calls;
            agenttests::startReady(*ai, calls, fakes);
            // A fatal failure inside startReady leaves only that function, so it is looked up
            // here, and the installation is removed before the test ends.
            if (testing::Test::HasFatalFailure()) {
                uninstall(agent);
                return;
            }
            // value(0) gives an empty object when nothing was logged, so the check fails instead
            // of reading past the list.
            EXPECT_TRUE(fakes.log().value(0).value("sandboxed").toBool());
            // Nothing of this program's open files came with it.
            EXPECT_EQ(fakes.log().value(0).value("fds").toArray(), QJsonArray());
            ai->send(1, QString::fromUtf8(agent.turn), {});
            // Waiting for a failure as well ends the wait early, and the next check then prints
            // its message.
            EXPECT_TRUE(runUntil([&] { return !calls.dones.isEmpty() || !calls.fails.isEmpty(); }));
            EXPECT_EQ(calls.fails, QStringList());
            EXPECT_EQ(calls.dones.value(0).second, QStringLiteral("reached nothing"));
            // A connection is counted only when the event loop delivers its signal, so pending
            // ones are let through before the count is read.
            testsupport::drainEvents();
            EXPECT_EQ(connections, 0);
            // Nothing it wrote reached the user's own folder.
            EXPECT_FALSE(QFile::exists(userState + "/written-by-the-agent"));
            // Where the file would be if CLAUDE_CONFIG_DIR or CODEX_HOME named the user's own
            // folder, or GEMINI_CLI_HOME the user's home. The next line covers GEMINI_CLI_HOME
            // naming the state folder itself.
            EXPECT_FALSE(QFile::exists(userState + "/written"));
            EXPECT_FALSE(QFile::exists(userState + "/.gemini/written"));
            // The agent is stopped and seen to be gone before the folders it ran from are removed.
            ai->stop();
            EXPECT_TRUE(agenttests::allAgentsGone(fakes));
            uninstall(agent);
            QDir(userState).removeRecursively();
        }
    }
    QFile::remove(varTmp);
}
