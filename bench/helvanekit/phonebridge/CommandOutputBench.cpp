// A phone command that writes 50 MB under a 1 MB output cap, from the
// phone's send to its end message through the fake platform server: the
// time, the output messages per second (one sealed POST per 8 KiB), and the
// processor time and peak memory of this program, which holds both the
// computer's session with the bridge and the phone's.

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/account/DirectMessageStream.h"
#include "HelvaneKit/account/SecretServiceDeviceKeyStore.h"
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/CommandOutput.h"
#include "HelvaneKit/link/TestOnlySoftwareActionSigner.h"
#include "HelvaneKit/phonebridge/PhoneBridgeCore.h"
#include "HelvaneKit/phonebridge/PhoneSideSends.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "fakes/platform/FakePlatformServer.h"
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

template <typename T>
T awaited(QCoro::Task<T> task) {
    std::optional<T> out;
    const auto run = [&]() -> QCoro::Task<> { out.emplace(co_await std::move(task)); };
    auto running = run();
    if (!testsupport::runUntil([&] { return out.has_value(); }, std::chrono::minutes(5))) {
        qFatal("a step of the benchmark did not end");
    }
    return std::move(*out);
}

struct Device {
    explicit Device(const QUrl& base, const QString& name, const QString& platform) {
        session = std::move(awaited(AccountSession::create(base, store, platform, name))).value();
    }
    PinnedPeer pin(const QString& name, std::optional<QString> actionKey) const {
        return PinnedPeer{*session->deviceId(),
                          session->platform(),
                          name,
                          Base64::encode(session->keys().signing().publicKey()),
                          Base64::encode(session->keys().hpke().publicKey()),
                          std::move(actionKey),
                          QDateTime::currentDateTimeUtc()};
    }
    platform::MemoryKeyStore keychain;
    SecretServiceDeviceKeyStore store{keychain, u"app.cuewell.bench.phonebridge"_s};
    std::unique_ptr<AccountSession> session;
};

double processorSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void CommandOf50MBUnderA1MBCap(benchmark::State& state) {
    fakes::FakePlatformServer server;
    Device desk(server.baseUrl(), u"Desk"_s, u"macos"_s);
    awaited(desk.session->devSignIn(u"ada"_s, u"Desk"_s)).value();
    awaited(desk.session->enrollThisDevice()).value();
    awaited(desk.session->ensureDeviceToken()).value();
    const QString userId = awaited(desk.session->me())->userId;
    server.control("POST", u"/users/personal-project"_s,
                   QJsonObject{{u"user_id"_s, userId}, {u"project_id"_s, u"personal-"_s + userId}});
    Device phone(server.baseUrl(), u"Ada's phone"_s, u"ios"_s);
    TestOnlySoftwareActionSigner signer(*P256PrivateKey::generate());
    const auto offer = awaited(desk.session->startPairingOffer()).value();
    awaited(phone.session->complete(offer, signer.publicKey().raw(), true)).value();
    awaited(desk.session->confirmPairing(offer.challengeId)).value();
    awaited(phone.session->ensureDeviceToken()).value();
    const bool pinned =
        awaited(desk.store.save(u"paired_peers"_s, PinnedPeer::encodeSet({phone.pin(
                                                       u"Ada's phone"_s, Base64::encode(signer.publicKey().raw()))})))
            .ok() &&
        awaited(phone.store.save(u"paired_peers"_s, PinnedPeer::encodeSet({desk.pin(u"Mac"_s, std::nullopt)}))).ok();
    if (!pinned) {
        qFatal("the devices could not be pinned");
    }
    auto deskChannel = std::move(awaited(desk.session->replyStream())).value();
    auto phoneChannel = std::move(awaited(phone.session->replyStream())).value();

    QTemporaryDir home;
    QDir(home.path()).mkpath(u"code"_s);
    PhoneBridgeCore::Hooks hooks;
    hooks.home = home.path();
    hooks.commandsEnabled = []() -> QCoro::Task<bool> { co_return true; };
    hooks.commandFolders = []() -> QCoro::Task<QStringList> { co_return QStringList{u"~/code"_s}; };
    hooks.phoneCommand = [](const QString&, const QString&, const QString& command) {
        return std::optional<PhoneBridgeCore::WrappedCommand>({u"/bin/sh"_s, {u"-c"_s, command}});
    };
    hooks.environment = [] { return QMap<QString, QString>{{u"PATH"_s, u"/usr/bin:/bin"_s}}; };
    hooks.commandTimeout = std::chrono::duration<double>(600);
    hooks.maxOutputBytes = 1 << 20;
    auto bridge = std::move(PhoneBridgeCore::create(*desk.session, hooks)).value();
    bridge->start();

    auto inbox = phone.session->directMessages();
    for (auto _ : state) {
        const double processorBefore = processorSeconds();
        const auto started = std::chrono::steady_clock::now();
        const QString id =
            awaited(PhoneSideSends::runCommand(*phone.session, u"head -c 52428800 /dev/zero | tr '\\0' a"_s,
                                               u"~/code"_s, signer))
                .value();
        std::size_t messages = 0;
        bool truncated = false;
        while (true) {
            const std::optional<DirectMessage> message = awaited(inbox->next());
            const CommandOutput out = message->decode<CommandOutput>().value();
            if (out.commandId != id) {
                continue;
            }
            ++messages;
            if (out.done) {
                truncated = out.truncated.value_or(false);
                break;
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(seconds);
        state.counters["messages"] = double(messages);
        state.counters["messages_per_s"] = double(messages) / seconds;
        state.counters["processor_s"] = processorSeconds() - processorBefore;
        state.counters["truncated"] = truncated ? 1 : 0;
    }
    state.counters["peak_rss_kb"] = double(peakKilobytes());
    bridge.reset();
    inbox->finish();
    testsupport::drainEvents();
}
BENCHMARK(CommandOf50MBUnderA1MBCap)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
