// Phone commands through the bridge, run by a direct hook without a
// sandbox so the bridge's own rules are seen: the checks before a start,
// the output stream, the time limit, stops, the limit of three and the
// command log.

#include "BridgeFixture.h"
#include "HelvaneKit/link/ActionCanonical.h"
#include "HelvaneKit/link/CommandStop.h"
#include "HelvaneKit/phonebridge/PhoneCommandLog.h"
#include "HelvaneKit/phonebridge/PhoneCommandPolicy.h"
#include "Platform/files/PosixError.h"
#include "Platform/places/Places.h"

#include <QDir>

using namespace std::chrono_literals;
using bridgetests::BridgeFixture;

namespace {

class PhoneBridgeCommands : public BridgeFixture {
protected:
    // A command of the phone as it would arrive, signed now.
    DirectMessage arriving(const QString& id, const QString& command, const QString& folder = "~/code",
                           const QDateTime& signedAt = QDateTime::currentDateTimeUtc()) {
        CommandRun run{id, command, folder, signedAt,
                       ActionCanonical::prove(signer, DirectKind::commandRun, id,
                                              ActionCanonical::commandFields(command, folder), "Run", signedAt)
                           .value()};
        return message(run);
    }
    template <typename Body>
    DirectMessage message(const Body& body) {
        DirectMessage message;
        message.kind = Body::kind;
        message.envelopeId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        message.messageId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        message.sender = phoneDevice();
        message.expiresAt = QDateTime::currentDateTimeUtc().addSecs(60);
        message.body = DirectCoding::encodeBody(body);
        return message;
    }
    LinkedDevice phoneDevice() {
        const auto phones = testsupport::await(desk->session->phones(false));
        EXPECT_TRUE(phones.ok() && phones->size() == 1);
        return phones.ok() && !phones->empty() ? phones->front() : LinkedDevice{};
    }
    void SetUp() override {
        BridgeFixture::SetUp();
        foldersBefore = privateFolders();
    }
    static QStringList privateFolders() {
        const QString base = platform::Places::privateTempBase().valueOr(QString());
        return QDir(base).entryList({"helvane-phone-*"}, QDir::Dirs | QDir::Hidden);
    }
    // The commands' private folders made by this test and still there.
    QStringList privateFoldersLeft() const {
        QStringList left = privateFolders();
        for (const QString& before : foldersBefore) {
            left.removeAll(before);
        }
        return left;
    }

    QStringList foldersBefore;
    QTemporaryDir logFolder;
};

TEST_F(PhoneBridgeCommands, ACommandStreamsItsOutputThenItsEnd) {
    auto hooks = directHooks();
    hooks.log = PhoneCommandLog(logFolder.filePath("log/commands.jsonl"));
    makeBridge(hooks);
    const QString id = run("printf hello; printf oops >&2");
    const auto out = ended(id);
    ASSERT_GE(out.size(), 2u);
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].seq, static_cast<qint64>(i));
        EXPECT_EQ(out[i].done, i + 1 == out.size());
    }
    EXPECT_EQ(joined(out), "hellooops");
    EXPECT_EQ(out.back().exitCode, 0);
    EXPECT_EQ(out.back().error, std::nullopt);
    EXPECT_EQ(out.back().truncated, std::nullopt);
    EXPECT_TRUE(testsupport::runUntil([&] { return bridge->runningCommands() == 0; }));

    const auto entries = hooks.log->entries(10);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].exit, 0);
    EXPECT_EQ(entries[0].note, std::nullopt);
    EXPECT_EQ(entries[0].folder, PhoneCommandPolicy::realPath(codeFolder));
    EXPECT_EQ(entries[0].device, "Ada's phone");
    QFile file(logFolder.filePath("log/commands.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains("\"note\":\"started\""));
    EXPECT_EQ(notes, (QStringList{"iPhone command started (Ada's phone)", "iPhone command finished exit=0"}));
    EXPECT_TRUE(privateFoldersLeft().isEmpty());
}

TEST_F(PhoneBridgeCommands, CommandsOffAreRefusedWithoutSpendingTheProof) {
    QTemporaryDir ledger;
    auto hooks = directHooks();
    hooks.noncesURL = ledger.filePath("nonces.json");
    commandsOn = false;
    makeBridge(hooks);
    const DirectMessage command = arriving("c-off", "true");
    handled(bridge->handle(command));
    const auto out = ended("c-off");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].seq, 0);
    EXPECT_TRUE(out[0].done);
    EXPECT_EQ(out[0].exitCode, std::nullopt);
    EXPECT_EQ(out[0].error,
              "Commands from iPhone are off on this computer. Turn them on in Helvane Settings → iPhone.");
    EXPECT_EQ(notes, QStringList{"iPhone command refused: Commands from iPhone are off on this computer. Turn them on "
                                 "in Helvane Settings → iPhone."});

    // The same command again is dropped without a word.
    handled(bridge->handle(command));
    // A new bridge on the same ledger, with commands on, takes the same proof.
    commandsOn = true;
    makeBridge(hooks);
    handled(bridge->handle(command));
    EXPECT_TRUE(testsupport::runUntil([&] { return phoneInbox->outputOf("c-off").size() >= 2; }));
    const auto after = ended("c-off");
    EXPECT_EQ(after.back().exitCode, 0);
    ASSERT_TRUE(testsupport::runUntil([&] { return bridge->runningCommands() == 0; }));

    // And a third bridge refuses it as used.
    makeBridge(hooks);
    notes.clear();
    handled(bridge->handle(command));
    EXPECT_TRUE(testsupport::runUntil([&] { return !notes.isEmpty(); }));
    EXPECT_EQ(notes,
              QStringList{"iPhone command refused: " + ActionVerifier::description(ActionVerifier::Failure::replayed)});
}

TEST_F(PhoneBridgeCommands, IdsAreCheckedAndEachIsUsedOnce) {
    makeBridge(directHooks());
    for (const QString& id : {QString(101, u'a'), QString("a.b"), QString("a b"), QString("ä"), QString()}) {
        handled(bridge->handle(arriving(id, "true")));
    }
    const DirectMessage once = arriving("c-once", "true");
    handled(bridge->handle(once));
    handled(bridge->handle(once));
    ended("c-once");
    // Nothing came for the ids that break the rule, and one run for the one
    // sent twice.
    EXPECT_EQ(phoneInbox->bodies<CommandOutput>().size(), 1u);
    EXPECT_EQ(notes.count("iPhone command started (Ada's phone)"), 1);
}

TEST_F(PhoneBridgeCommands, TheChecksRefuseInTheirOrder) {
    makeBridge(directHooks());
    struct Case {
        const char* name;
        DirectMessage message;
        QString error;
    };
    const CommandRun noProof{"c-unsigned", "true", "~/code", QDateTime::currentDateTimeUtc(), std::nullopt};
    CommandRun forged = arriving("c-forged", "true").decode<CommandRun>().value();
    forged.command = "rm -rf ~";
    const Case cases[] = {
        {"no proof", message(noProof), ActionVerifier::description(ActionVerifier::Failure::missing)},
        {"another command under the proof", message(forged),
         ActionVerifier::description(ActionVerifier::Failure::badSignature)},
        {"signed a minute ago", arriving("c-stale", "true", "~/code", QDateTime::currentDateTimeUtc().addSecs(-61)),
         ActionVerifier::description(ActionVerifier::Failure::stale)},
        {"a folder not allowed", arriving("c-folder", "true", "~"),
         PhoneCommandPolicy::description(PhoneCommandPolicy::Rejection::folderNotAllowed)},
        {"a folder outside home", arriving("c-outside", "true", "/usr"),
         PhoneCommandPolicy::description(PhoneCommandPolicy::Rejection::folderOutsideHome)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = c.message.decode<CommandRun>()->id;
        handled(bridge->handle(c.message));
        const auto out = ended(id);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].error, c.error);
        EXPECT_EQ(notes.last(), "iPhone command refused: " + c.error);
    }
}

TEST_F(PhoneBridgeCommands, AFourthCommandIsRefusedNamingThree) {
    makeBridge(directHooks());
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        ids.append(run("sleep 30"));
    }
    ASSERT_TRUE(testsupport::runUntil([&] { return notes.count("iPhone command started (Ada's phone)") == 3; }));
    EXPECT_EQ(bridge->runningCommands(), 3);
    const QString fourth = run("true");
    const auto refused = ended(fourth);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].error, "The computer is already running 3 commands from the iPhone. Wait for one to finish.");

    // Stopping the bridge ends both the running ones at once.
    bridge->stop();
    EXPECT_EQ(bridge->runningCommands(), 0);
    for (const QString& id : ids) {
        const auto out = ended(id);
        EXPECT_EQ(out.back().error, "Stopped before it finished.");
        EXPECT_EQ(out.back().exitCode, 143);
    }
}

TEST_F(PhoneBridgeCommands, OnlyThePhoneThatStartedACommandStopsIt) {
    makeBridge(directHooks());
    const QString id = run("sleep 30");
    ASSERT_TRUE(testsupport::runUntil([&] { return bridge->runningCommands() == 1; }));
    DirectMessage otherPhone = message(CommandStop{id, QDateTime::currentDateTimeUtc()});
    otherPhone.sender.id = "another-phone";
    handled(bridge->handle(otherPhone));
    handled(bridge->handle(message(CommandStop{"not-running", QDateTime::currentDateTimeUtc()})));
    EXPECT_FALSE(notes.contains("iPhone stopped a command"));

    ASSERT_TRUE(testsupport::await(PhoneSideSends::stopCommand(*phone->session, id)).ok());
    const auto out = ended(id);
    EXPECT_EQ(out.back().error, "Stopped before it finished.");
    EXPECT_EQ(out.back().exitCode, 143);
    EXPECT_EQ(notes.count("iPhone stopped a command"), 1);
}

TEST_F(PhoneBridgeCommands, TheTimeLimitEndsACommand) {
    struct Case {
        const char* name;
        QString command;
        qint32 exit;
    };
    const Case cases[] = {
        {"ended by SIGTERM", "sleep 30", 143},
        {"ignoring SIGTERM, killed after 3 s", "trap '' TERM; sleep 30", 137},
    };
    auto hooks = directHooks();
    hooks.commandTimeout = 2s;
    makeBridge(hooks);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = ended(run(c.command));
        EXPECT_EQ(out.back().exitCode, c.exit);
        EXPECT_EQ(out.back().error, "Stopped after 0 minutes.");
    }
    EXPECT_EQ(PhoneBridgeCore::timedOutText(600s), "Stopped after 10 minutes.");
    EXPECT_EQ(PhoneBridgeCore::timedOutText(119s), "Stopped after 1 minutes.");
}

TEST_F(PhoneBridgeCommands, OutputPastTheCapIsDroppedAndMarked) {
    auto hooks = directHooks();
    hooks.maxOutputBytes = 20000;
    makeBridge(hooks);
    const auto out = ended(run("head -c 50000 /dev/zero | tr '\\0' a; head -c 100 /dev/zero | tr '\\0' b >&2"));
    EXPECT_EQ(out.back().truncated, true);
    // The two streams are read side by side, so the error stream's 100 bytes,
    // written last, may be read before the output's last bytes: the cap
    // counts both, whichever came first.
    QString standardOutput;
    QString standardError;
    for (const CommandOutput& chunk : out) {
        standardOutput += chunk.standardOutput;
        standardError += chunk.standardError;
    }
    EXPECT_EQ(standardOutput.size() + standardError.size(), 20000);
    EXPECT_EQ(standardOutput, QString(standardOutput.size(), u'a'));
    EXPECT_EQ(standardError, QString(standardError.size(), u'b'));
    EXPECT_GE(standardOutput.size(), 20000 - 100);
    for (const CommandOutput& chunk : out) {
        EXPECT_LE(chunk.standardOutput.toUtf8().size() + chunk.standardError.toUtf8().size(), 8192);
    }
}

TEST_F(PhoneBridgeCommands, AWrapperThatCannotStartIsReported) {
    auto hooks = directHooks();
    hooks.log = PhoneCommandLog(logFolder.filePath("commands.jsonl"));
    hooks.phoneCommand = [](const QString&, const QString&, const QString& command) {
        return std::optional<PhoneBridgeCore::WrappedCommand>({"/nonexistent/bwrap", {"-c", command}});
    };
    makeBridge(hooks);
    const auto out = ended(run("true"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].seq, 0);
    EXPECT_EQ(out[0].error, "Couldn't start the command (" + platform::PosixError::of(ENOENT).description() + ").");
    EXPECT_EQ(hooks.log->entries(1).front().note, out[0].error);
    EXPECT_EQ(notes, QStringList{"iPhone command started (Ada's phone)"});
}

TEST_F(PhoneBridgeCommands, WithoutASandboxNothingRunsAndNoFolderIsLeft) {
    auto hooks = directHooks();
    hooks.phoneCommand = [](const QString&, const QString&, const QString&) {
        return std::optional<PhoneBridgeCore::WrappedCommand>();
    };
    makeBridge(hooks);
    const auto out = ended(run("true"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].error, "The sandbox isn't available on this computer, so commands from the iPhone can't run.");
    EXPECT_TRUE(privateFoldersLeft().isEmpty());
}

TEST_F(PhoneBridgeCommands, ABridgeMadeAgainDropsACommandOfTheLastMinute) {
    auto hooks = directHooks();
    hooks.log = PhoneCommandLog(logFolder.filePath("commands.jsonl"));
    makeBridge(hooks);
    const DirectMessage command = arriving("c-restart", "true");
    handled(bridge->handle(command));
    ended("c-restart");
    makeBridge(hooks);
    notes.clear();
    handled(bridge->handle(command));
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(PhoneBridgeCommands, ADeviceNameReachesNotesAndTheLogWithoutControlCharacters) {
    auto hooks = directHooks();
    hooks.log = PhoneCommandLog(logFolder.filePath("commands.jsonl"));
    makeBridge(hooks);
    DirectMessage command = arriving("c-name", "true");
    command.sender.name = "Ada's\nphone\u001b[31m\u0007";
    handled(bridge->handle(command));
    ended("c-name");
    EXPECT_EQ(notes.first(), "iPhone command started (Ada'sphone[31m)");
    EXPECT_TRUE(testsupport::runUntil([&] { return hooks.log->entries(1).front().exit.has_value(); }));
    EXPECT_EQ(hooks.log->entries(1).front().device, "Ada'sphone[31m");
}

TEST_F(PhoneBridgeCommands, ABadLimitIsRefusedWhenTheBridgeIsMade) {
    struct Case {
        const char* name;
        double timeout;
        qint64 cap;
        QString error;
    };
    const QString timeText = "The time limit of phone commands must be a finite number of seconds above zero.";
    const Case cases[] = {
        {"no time", 0, 1, timeText},
        {"negative time", -1, 1, timeText},
        {"infinite time", std::numeric_limits<double>::infinity(), 1, timeText},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 1, timeText},
        {"negative cap", 60, -1, "The output limit of phone commands can't be negative."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hooks = directHooks();
        hooks.commandTimeout = std::chrono::duration<double>(c.timeout);
        hooks.maxOutputBytes = c.cap;
        const auto made = PhoneBridgeCore::create(*desk->session, hooks);
        ASSERT_FALSE(made.ok());
        EXPECT_EQ(made.error().message, c.error);
    }
}

}  // namespace
