// Phone commands in the real sandbox, sent through the fake platform server
// from the phone's account session and from the Node fake phone (a program
// of its own, paired as a user pairs a phone, that signs its commands with
// its own key): what a command sees of this computer, where it may write,
// and that a stop ends every process it started.

#include "HelvaneKit/phonebridge/PhoneCommandSandbox.h"
#include "BridgeFixture.h"
#include "HelvaneKit/phonebridge/PhoneCommandPolicy.h"
#include "HelvaneKit/phonebridge/PhoneSettings.h"
#include "HelvaneKit/phonebridge/ReferenceBridgeHooks.h"
#include "NodePhone.h"
#include "support/ProcessInfo.h"

#include <QDir>
#include <QFile>

using namespace std::chrono_literals;
using bridgetests::BridgeFixture;

namespace {

// Who sends the commands.
enum class Sender {
    phoneSession,
    nodePhone
};

// Each test runs once per Sender value. The helpers choose the path by whether nodePhone is set,
// not by GetParam(), so a test body reads the same for both senders.
class PhoneCommandSandboxTest : public BridgeFixture, public ::testing::WithParamInterface<Sender> {
protected:
    // The base fixture has to be set up first, since pairing uses desk->session. A fatal failure
    // while pairing ends SetUp, and GoogleTest then skips the test body.
    void SetUp() override {
        BridgeFixture::SetUp();
        if (GetParam() == Sender::nodePhone) {
            nodePhone = std::make_unique<bridgetests::NodePhone>();
            ASSERT_NO_FATAL_FAILURE(nodePhone->pairWith(*desk->session, "Ada's other phone"));
        }
    }
    // A command from the sender; its id.
    QString send(const QString& command) { return nodePhone ? nodePhone->run(command) : run(command); }
    std::vector<CommandOutput> endOf(const QString& id) { return nodePhone ? nodePhone->ended(id) : ended(id); }
    // Waits until the command said `line` first.
    bool said(const QString& id, const QString& line) {
        // The match is on both fields, so the same text from another command doesn't count.
        if (nodePhone) {
            return nodePhone->awaitMessage("command.output", {{"command_id", id}, {"stdout", line}});
        }
        // The pieces received so far are joined before the comparison, so a line split over
        // several messages still matches. It must be the whole output, so this only works for a
        // command's first line.
        return testsupport::runUntil([&] { return joined(phoneInbox->outputOf(id)) == line; });
    }
    bool stop(const QString& id) {
        if (nodePhone) {
            return nodePhone->stop(id);
        }
        return testsupport::await(PhoneSideSends::stopCommand(*phone->session, id)).ok();
    }

    // The product's command hooks, on a settings file that allows ~/code;
    // the rest as the fixture's.
    PhoneBridgeCore::Hooks sandboxHooks(std::shared_ptr<PhoneCommandSandbox> sandbox) {
        const QString file = settingsFolder.filePath("phone.json");
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // argument. The record has commands on, no end, a period of eight hours and one folder.
        EXPECT_TRUE((PhoneSettings{true, std::nullopt, 28800s, {"~/code"}}.save(file)));
        // The product's hooks come first and four of them are then replaced by the fixture's.
        // Those not assigned below, among them what runs a command, stay the product's.
        auto hooks = ReferenceBridgeHooks::make(file, home.path(), std::move(sandbox));
        const auto fixture = directHooks();
        hooks.approvals = fixture.approvals;
        hooks.snapshot = fixture.snapshot;
        hooks.note = fixture.note;
        hooks.onMirror = fixture.onMirror;
        return hooks;
    }
    void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A member, so that phone.json outlives sandboxHooks() and a test can rewrite it while the
    // bridge runs.
    QTemporaryDir settingsFolder;
    std::unique_ptr<bridgetests::NodePhone> nodePhone;
};

TEST_P(PhoneCommandSandboxTest, ACommandSeesOnlyTheHooksEnvironment) {
    // Set in this process before the command is sent: if the sandbox passed on its parent's
    // environment, the key would appear in the output and break the exact comparison. It is unset
    // before the first assertion that could leave the test early, so later tests don't inherit it.
    qputenv("ANTHROPIC_API_KEY", "sk-the-programs-own");
    makeBridge(sandboxHooks(std::make_shared<PhoneCommandSandbox>()));
    const auto out = endOf(send("env | sort"));
    qunsetenv("ANTHROPIC_API_KEY");
    ASSERT_EQ(out.back().exitCode, 0) << joined(out).toStdString();
    // PWD is the shell's own.
    EXPECT_EQ(joined(out), "HOME=" + home.path() + "\nLANG=C.UTF-8\nPATH=/usr/local/bin:/usr/bin:/bin\nPWD=" +
                               PhoneCommandPolicy::realPath(codeFolder) + "\nTMPDIR=/tmp\n");
    // The output, then the end, numbered from 0 without a gap.
    ASSERT_GE(out.size(), 2u);
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].seq, static_cast<qint64>(i));
        EXPECT_EQ(out[i].done, i + 1 == out.size());
    }
    EXPECT_EQ(out.back().error, std::nullopt);
}

TEST_P(PhoneCommandSandboxTest, ACommandReadsAndWritesOnlyWhereItMay) {
    // The file lies in the home folder but outside ~/code, the one folder the settings allow.
    writeFile(home.filePath("secret.txt"), "the user's own");
    makeBridge(sandboxHooks(std::make_shared<PhoneCommandSandbox>()));
    const auto reading = endOf(send("cat ~/secret.txt"));
    EXPECT_NE(reading.back().exitCode, 0);
    EXPECT_FALSE(joined(reading).contains("the user's own"));

    // The relative here.txt lands in the code folder, where the command starts. /tmp can be
    // written and read back, and `ls ~` lists only "code" although secret.txt is in the real home.
    // The last write runs in a subshell with its error hidden, and the closing `true` makes the
    // exit code 0 whether or not that write worked.
    const auto writing = endOf(send("echo made > here.txt && echo private > /tmp/t && cat /tmp/t && "
                                    "ls ~; (echo no > ~/outside.txt) 2>/dev/null; true"));
    EXPECT_EQ(writing.back().exitCode, 0) << joined(writing).toStdString();
    EXPECT_EQ(joined(writing), "private\ncode\n");
    // Looked up from outside the sandbox, which shows that the write reached the real folder and
    // not a private copy.
    QFile made(QDir(codeFolder).filePath("here.txt"));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    EXPECT_EQ(made.readAll(), "made\n");
    EXPECT_FALSE(QFile::exists(home.filePath("outside.txt")));
}

TEST_P(PhoneCommandSandboxTest, AStopEndsTheCommandAndADaemonItStarted) {
    ASSERT_TRUE(QDir(codeFolder).mkpath("daemon"));
    // The daemon gets a working folder of its own, because the test finds it by that folder.
    const QString daemonFolder = QDir(codeFolder).filePath("daemon");
    makeBridge(sandboxHooks(std::make_shared<PhoneCommandSandbox>()));
    // setsid puts the first sleep into a new session, so a signal to the command's process group
    // would miss it. Its streams are redirected so it doesn't hold the command's output open. The
    // second sleep keeps the command itself running until the stop.
    const QString id = send("(cd daemon && setsid sleep 300 </dev/null >/dev/null 2>&1 &); echo up; sleep 300");
    ASSERT_TRUE(said(id, "up\n"));
    // Without this wait the last check could pass merely because the daemon had not started yet.
    ASSERT_TRUE(testsupport::runUntil([&] { return !testsupport::processesWorkingIn(daemonFolder).isEmpty(); }));
    ASSERT_TRUE(stop(id));
    const auto out = endOf(id);
    // 143 is 128 + 15, the shell's code for an end by SIGTERM.
    EXPECT_EQ(out.back().exitCode, 143);
    EXPECT_EQ(out.back().error, "Stopped before it finished.");
    EXPECT_TRUE(testsupport::runUntil([&] { return testsupport::processesWorkingIn(daemonFolder).isEmpty(); }));
}

TEST_P(PhoneCommandSandboxTest, CommandsSwitchedOffInTheSettingsAreRefused) {
    makeBridge(sandboxHooks(std::make_shared<PhoneCommandSandbox>()));
    // sandboxHooks() has already saved a record that allows commands, so this save must come after
    // makeBridge. The flag stays true and only the end has passed, by one second, so the refusal
    // shows that the file is read again after the bridge was built.
    ASSERT_TRUE((PhoneSettings{true, QDateTime::currentDateTimeUtc().addSecs(-1), 28800s, {"~/code"}}.save(
        settingsFolder.filePath("phone.json"))));
    const auto out = endOf(send("true"));
    // A refusal is a single message that is also the end, with no output before it.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].error, PhoneBridgeCore::commandsOffText());
}

TEST_P(PhoneCommandSandboxTest, WithoutBubblewrapEveryCommandIsRefused) {
    struct Case {
        const char* name;
        std::optional<QString> bubblewrap;
    };
    const Case cases[] = {{"not installed", std::nullopt}, {"hidden", QString("/nonexistent/bwrap")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sandbox = std::make_shared<PhoneCommandSandbox>(c.bubblewrap);
        EXPECT_FALSE(sandbox->available());
        // Each round builds a new bridge around its own sandbox, so the second case doesn't reuse
        // the first one's hooks.
        makeBridge(sandboxHooks(sandbox));
        const auto out = endOf(send("true"));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].error, "The sandbox isn't available on this computer, so commands from the iPhone can't run.");
    }
}

// The function gives the suffix of each test's name; GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(FromEitherPhone, PhoneCommandSandboxTest,
                         ::testing::Values(Sender::phoneSession, Sender::nodePhone),
                         [](const ::testing::TestParamInfo<Sender>& info) {
                             return info.param == Sender::nodePhone ? std::string("NodePhone")
                                                                    : std::string("PhoneSession");
                         });

}  // namespace
