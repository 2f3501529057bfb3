#pragma once

// A computer ("macos") and a phone ("ios") of one account on the fake
// platform server, each pinning the other as pairing leaves them (the
// phone's pin holds its action key), both reading their relay channel, and
// a phone bridge made on the computer's session with hooks a test sets.

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/account/DirectMessageStream.h"
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/CommandOutput.h"
#include "HelvaneKit/link/TestOnlySoftwareActionSigner.h"
#include "HelvaneKit/phonebridge/PhoneBridgeCore.h"
#include "HelvaneKit/phonebridge/PhoneSideSends.h"
#include "fakes/platform/FakePlatformServer.h"
#include "helvanekit/account/AccountDevice.h"
#include "support/Await.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace bridgetests {

// Every direct message one session receives, as it arrives.
class Inbox {
public:
    explicit Inbox(AccountSession& session) : stream_(session.directMessages()) { reader_ = read(); }
    // The reader takes what still waits and its end before the inbox goes,
    // so it never writes into a freed inbox.
    ~Inbox() {
        stream_->finish();
        EXPECT_TRUE(testsupport::runUntil([&] { return reader_.isReady(); }));
    }

    std::vector<DirectMessage> messages;

    template <typename Body>
    std::vector<Body> bodies() const {
        std::vector<Body> found;
        for (const DirectMessage& message : messages) {
            if (message.kind == Body::kind) {
                found.push_back(message.decode<Body>().value());
            }
        }
        return found;
    }
    // The output messages of one command, in the order they came.
    std::vector<CommandOutput> outputOf(const QString& id) const {
        std::vector<CommandOutput> found;
        for (const CommandOutput& out : bodies<CommandOutput>()) {
            if (out.commandId == id) {
                found.push_back(out);
            }
        }
        return found;
    }
    bool commandEnded(const QString& id) const {
        const std::vector<CommandOutput> out = outputOf(id);
        return !out.empty() && out.back().done;
    }

private:
    QCoro::Task<> read() {
        DirectMessageStream* stream = stream_.get();
        while (std::optional<DirectMessage> message = co_await stream->next()) {
            messages.push_back(std::move(*message));
        }
    }
    std::unique_ptr<DirectMessageStream> stream_;
    QCoro::Task<> reader_;
};

class BridgeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(server.failure(), "");
        desk = enrolledDevice(server.baseUrl(), "ada", "Desk");
        const QString userId = testsupport::await(desk->session->me())->userId;
        server.control("POST", "/users/personal-project",
                       QJsonObject{{"user_id", userId}, {"project_id", "personal-" + userId}});
        phone = std::make_unique<AccountDevice>(server.baseUrl(), "Ada's phone", "ios");
        const auto offer = testsupport::await(desk->session->startPairingOffer());
        ASSERT_TRUE(offer.ok());
        ASSERT_TRUE(testsupport::await(phone->session->complete(*offer, signer.publicKey().raw(), true)).ok());
        ASSERT_TRUE(testsupport::await(desk->session->confirmPairing(offer->challengeId)).ok());
        ASSERT_TRUE(testsupport::await(phone->session->ensureDeviceToken()).ok());
        deskId = *desk->session->deviceId();
        phoneId = *phone->session->deviceId();
        pin(*desk, {pinOf(*phone, "Ada's phone", Base64::encode(signer.publicKey().raw()))});
        pin(*phone, {pinOf(*desk, "Mac")});
        ASSERT_TRUE(QDir(home.path()).mkpath("code"));
        codeFolder = QDir(home.path()).filePath("code");
        openChannels();
        phoneInbox = std::make_unique<Inbox>(*phone->session);
    }
    void TearDown() override {
        retire();
        phoneInbox.reset();
        // The readers of the streams just ended take their end.
        testsupport::drainEvents();
        EXPECT_TRUE(testsupport::runUntil([&] {
            return desk->session->acknowledgementsRunning() == 0 && phone->session->acknowledgementsRunning() == 0;
        }));
    }

    void openChannels() {
        deskChannel = std::move(testsupport::await(desk->session->replyStream())).value();
        phoneChannel = std::move(testsupport::await(phone->session->replyStream())).value();
    }

    // Hooks that run a command as it is, without a sandbox, so the bridge's
    // own rules are seen; the product's hook is always the sandbox.
    PhoneBridgeCore::Hooks directHooks() {
        PhoneBridgeCore::Hooks hooks;
        hooks.home = home.path();
        hooks.commandsEnabled = [this]() -> QCoro::Task<bool> { co_return commandsOn; };
        hooks.commandFolders = [this]() -> QCoro::Task<QStringList> { co_return QStringList(folders); };
        hooks.phoneCommand = [](const QString&, const QString&, const QString& command) {
            return std::optional<PhoneBridgeCore::WrappedCommand>({"/bin/sh", {"-c", command}});
        };
        hooks.environment = [] { return QMap<QString, QString>{{"PATH", "/usr/bin:/bin"}, {"LANG", "C.UTF-8"}}; };
        hooks.approvals = []() -> QCoro::Task<std::optional<ApprovalFolder>> { co_return std::nullopt; };
        hooks.snapshot = [this]() -> QCoro::Task<MacSnapshot> {
            ++snapshotsTaken;
            MacSnapshot snapshot;
            snapshot.macName = "Desk";
            snapshot.presence = "online";
            snapshot.sentAt = QDateTime::currentDateTimeUtc();
            co_return snapshot;
        };
        hooks.note = [this](const QString& line) { notes.append(line); };
        hooks.onMirror = [this](bool on) { mirrorCalls.push_back(on); };
        hooks.commandTimeout = std::chrono::duration<double>(60);
        hooks.maxOutputBytes = 1 << 20;
        return hooks;
    }
    // Stops the bridge and lets it go once its tasks have ended.
    void retire() {
        if (bridge) {
            bridge->stop();
            EXPECT_TRUE(testsupport::runUntil([&] { return bridge->tasksRunning() == 0; }));
            bridge.reset();
        }
    }
    void makeBridge(PhoneBridgeCore::Hooks hooks, platform::Clock& clock = platform::Clock::shared()) {
        retire();
        auto made = PhoneBridgeCore::create(*desk->session, std::move(hooks), clock);
        ASSERT_TRUE(made.ok()) << made.error().message.toStdString();
        bridge = std::move(made).value();
        bridge->start();
    }

    // Runs the bridge's handling of one message to its end.
    static void handled(QCoro::Task<> task) {
        bool done = false;
        const auto run = [&]() -> QCoro::Task<> {
            co_await std::move(task);
            done = true;
        };
        auto running = run();
        EXPECT_TRUE(testsupport::runUntil([&] { return done; }));
    }

    // Sends a command from the phone and gives its id.
    QString run(const QString& command, const QString& folder = "~/code") {
        const auto id = testsupport::await(PhoneSideSends::runCommand(*phone->session, command, folder, signer));
        EXPECT_TRUE(id.ok()) << id.error().description().toStdString();
        return id.ok() ? *id : QString();
    }
    std::vector<CommandOutput> ended(const QString& id, std::chrono::milliseconds deadline = std::chrono::seconds(30)) {
        EXPECT_TRUE(testsupport::runUntil([&] { return phoneInbox->commandEnded(id); }, deadline)) << id.toStdString();
        return phoneInbox->outputOf(id);
    }
    // The command's output joined, and its end message.
    static QString joined(const std::vector<CommandOutput>& out) {
        QString text;
        for (const CommandOutput& chunk : out) {
            text += chunk.standardOutput + chunk.standardError;
        }
        return text;
    }

    fakes::FakePlatformServer server;
    std::unique_ptr<AccountDevice> desk;
    std::unique_ptr<AccountDevice> phone;
    TestOnlySoftwareActionSigner signer{*P256PrivateKey::generate()};
    QString deskId;
    QString phoneId;
    QTemporaryDir home;
    QString codeFolder;
    std::unique_ptr<ReplyStream> deskChannel;
    std::unique_ptr<ReplyStream> phoneChannel;
    std::unique_ptr<PhoneBridgeCore> bridge;
    std::unique_ptr<Inbox> phoneInbox;

    bool commandsOn = true;
    QStringList folders{"~/code"};
    QStringList notes;
    std::vector<bool> mirrorCalls;
    int snapshotsTaken = 0;
};

}  // namespace bridgetests
