/*
 * Checks that secrets are stored, replaced, read and removed by service and account, and that a
 * keychain in trouble gives a failure of the right kind and not a missing key. One set of tests
 * runs on both the in-memory store and the desktop's Secret Service. Failures are staged on a
 * private D-Bus session: a test starts the bus, puts a locked keyring, a silent object, a refusing
 * one or nothing on it, and then runs this program again with a single DISABLED_ test. That child
 * finds the bus through its environment, which must be set before it starts, and its exit code is
 * the verdict.
 */
#include "Platform/keychain/MemoryKeyStore.h"
#include "Platform/keychain/SecretServiceKeyStore.h"
#include "support/Await.h"
#include "support/LoopWatch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

using testsupport::await;

namespace {

// The same contract holds for the desktop keychain and the in-memory one.
class KeyStoreContract : public testing::TestWithParam<bool> {
protected:
    // The parameter picks the store: true is the desktop's keychain, false the one in memory.
    // Tests reach it through the common interface alone, so they can't lean on what just one of
    // them does.
    void SetUp() override {
        if (GetParam()) {
            store_ = std::make_unique<platform::SecretServiceKeyStore>();
        } else {
            store_ = std::make_unique<platform::MemoryKeyStore>();
        }
    }
    platform::KeyStore& store() { return *store_; }
    // A service of its own per test, so runs never meet each other's items.
    const QString service = QStringLiteral("app.cuewell.tests.") + QUuid::createUuid().toString(QUuid::WithoutBraces);

private:
    std::unique_ptr<platform::KeyStore> store_;
};

// What `secret-tool search` shows of the items with these attributes.
QString searchSecretTool(const QString& service, const QString& account) {
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"), {QStringLiteral("search"), QStringLiteral("--all"),
                                               QStringLiteral("service"), service, QStringLiteral("account"), account});
    // Closes the tool's input, so it can't sit waiting for something to be typed.
    tool.closeWriteChannel();
    // A tool that can't be started or takes over 20 seconds gives an empty text, which fails the
    // caller's search for the label.
    if (!tool.waitForFinished(20'000)) {
        return {};
    }
    // Both channels are joined, so it doesn't matter on which of them the tool prints the label.
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
}

}  // namespace

TEST_P(KeyStoreContract, StoresReplacesAndRemovesItems) {
    // A key that isn't there is a success with an empty value. Callers rely on this to tell "no
    // key yet" from "the keychain failed".
    const auto missing = await(store().read(service, "claude"));
    ASSERT_TRUE(missing.ok()) << missing.error().message.toStdString();
    EXPECT_FALSE(missing.value().has_value());

    ASSERT_TRUE(await(store().write(service, "claude", "sk-first", "Tavro prompter · claude")).ok());
    // Service and account together name an item: this write replaces the first, the next one with
    // another account stands beside it, and another service sees neither.
    ASSERT_TRUE(await(store().write(service, "claude", "sk-second", "Tavro prompter · claude")).ok());
    ASSERT_TRUE(await(store().write(service, "openai", "sk-other", "Tavro prompter · openai")).ok());
    EXPECT_EQ(await(store().read(service, "claude")).value(), QByteArray("sk-second"));
    EXPECT_FALSE(await(store().read(service + ".other", "claude")).value().has_value());

    // The value tells whether there was something to remove, so a second removal still succeeds
    // but answers false.
    EXPECT_EQ(await(store().remove(service, "claude")).value(), true);
    EXPECT_EQ(await(store().remove(service, "claude")).value(), false);
    EXPECT_FALSE(await(store().read(service, "claude")).value().has_value());
    EXPECT_EQ(await(store().read(service, "openai")).value(), QByteArray("sk-other"));
    // The desktop's keychain outlives the test, so the last item is taken out as well.
    EXPECT_TRUE(await(store().remove(service, "openai")).value());
}

// A lookup never runs the GUI thread's events inside it: the call hands back
// its task at once and the answer comes later, so timers, network replies
// and repaints go on in their own order.
TEST_P(KeyStoreContract, ATimerNeverFiresInsideAKeyLookup) {
    ASSERT_TRUE(await(store().write(service, "gemini", "sk-gem", "Tavro prompter · gemini")).ok());
    bool inside = false;
    int firedInside = 0;
    int fired = 0;
    QTimer timer;
    // With an interval of 1 ms the timer is due almost at once, so a store that ran an event loop
    // inside a call would very likely let it fire there.
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++fired;
        firedInside += inside ? 1 : 0;
    });
    timer.start();
    testsupport::LoopWatch watch;
    for (int round = 0; round < 5; ++round) {
        // True only while the two calls are being made and not while their answers are awaited,
        // when the timer is free to fire.
        inside = true;
        // Both are started before either is awaited, so they overlap. The write stores the value
        // already there, so the read finds "sk-gem" whichever is served first.
        auto reading = store().read(service, "gemini");
        auto writing = store().write(service, "gemini", "sk-gem", "Tavro prompter · gemini");
        inside = false;
        EXPECT_EQ(await(std::move(reading)).value(), QByteArray("sk-gem"));
        EXPECT_TRUE(await(std::move(writing)).ok());
    }
    EXPECT_EQ(firedInside, 0);
    // Catches the other way to hold up the GUI thread: a call that blocks without running events
    // would never let the timer fire inside it, but would show as a long pause.
    EXPECT_LT(watch.longestPause(), testsupport::LoopWatch::longestPauseAllowed);
    EXPECT_TRUE(await(store().remove(service, "gemini")).value());
}

// The names end up in the test's full name, so a failure says which store it was.
INSTANTIATE_TEST_SUITE_P(Stores, KeyStoreContract, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SecretService" : "Memory"; });

// The store's own read gives back only the secret, so the label is looked up with a separate tool.
// The second write must change the secret and leave the label as first written.
TEST(SecretServiceKeyStore, WritesTheLabelWhichAReplacedSecretKeeps) {
    platform::SecretServiceKeyStore store;
    const QString service = QStringLiteral("app.cuewell.tests.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    ASSERT_TRUE(
        await(store.write(service, "elevenlabs", "sk-one", QString::fromUtf8("Tavro prompter · elevenlabs"))).ok());
    ASSERT_TRUE(await(store.write(service, "elevenlabs", "sk-two", "Other label")).ok());
    const QString shown = searchSecretTool(service, "elevenlabs");
    EXPECT_TRUE(shown.contains(QString::fromUtf8("label = Tavro prompter · elevenlabs"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Other label")) << shown.toStdString();
    EXPECT_EQ(await(store.read(service, "elevenlabs")).value(), QByteArray("sk-two"));
    EXPECT_TRUE(await(store.remove(service, "elevenlabs")).value());
}

// Refusing is switched on after two good writes: the third fails and leaves the old secret in
// place, while reading still works.
TEST(MemoryKeyStore, KeepsTheLabelOfTheFirstWriteAndCanRefuse) {
    platform::MemoryKeyStore store;
    ASSERT_TRUE(await(store.write("s", "a", "one", "first label")).ok());
    ASSERT_TRUE(await(store.write("s", "a", "two", "second label")).ok());
    EXPECT_EQ(store.item("s", "a"), (platform::MemoryKeyStore::Item{"two", "first label"}));
    store.setRefusing(true);
    EXPECT_FALSE(await(store.write("s", "a", "three", "l")).ok());
    EXPECT_EQ(await(store.read("s", "a")).value(), QByteArray("two"));
}

namespace {

// A D-Bus session of the test's own, with no services started on demand
// (no password prompt can appear): what answers on it is what the test put
// there.
class PrivateBus {
public:
    // Writes the configuration, starts the daemon and reads back the address it listens on. A
    // constructor can't use ASSERT, so a failure here goes on, and each test checks that the
    // address isn't empty before it uses the bus.
    PrivateBus() {
        const QString config = folder.filePath("bus.conf");
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:path=" +
                   folder.filePath("bus").toUtf8() +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
                   "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        file.close();
        // Without forking, the daemon stays the child that QProcess knows, so the destructor can
        // end it. The address is printed on standard output, channel 1, and its arrival is also
        // the sign that the bus is up.
        daemon.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--nopidfile", "--print-address=1"});
        EXPECT_TRUE(daemon.waitForStarted());
        EXPECT_TRUE(testsupport::runUntil([&] { return daemon.canReadLine(); }));
        address = QString::fromUtf8(daemon.readLine().trimmed());
    }
    ~PrivateBus() {
        // The keyring goes before the bus it is connected to. Waiting for both makes sure they are
        // gone before the temporary folder with their files is removed.
        for (QProcess* process : {&keyring, &daemon}) {
            process->kill();
            process->waitForFinished();
        }
    }

    // A keyring unlocked with a password, as at a desktop login.
    bool startKeyring() {
        // The data and runtime folders are moved into the temporary one together with the bus
        // address, so this keyring never touches the user's own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        environment.insert("XDG_DATA_HOME", folder.filePath("data"));
        environment.insert("XDG_RUNTIME_DIR", folder.path());
        keyring.setProcessEnvironment(environment);
        keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        keyring.write("test password");
        // The daemon reads the password from its input up to the end, so the channel has to be
        // closed for the unlocking to go ahead.
        keyring.closeWriteChannel();
        // A started process hasn't necessarily claimed its name yet, so answers() waits for that
        // before a child is let loose on the bus.
        return keyring.waitForStarted() && answers();
    }

    // Asks the bus over a short-lived connection until somebody owns the keychain's name. The
    // connection is dropped by its name afterwards, so the call can be repeated.
    bool answers() {
        QDBusConnection bus = QDBusConnection::connectToBus(address, "keyring-watch");
        const bool owned = testsupport::runUntil(
            [&] { return bus.interface()->isServiceRegistered("org.freedesktop.secrets").value(); });
        QDBusConnection::disconnectFromBus("keyring-watch");
        return owned;
    }

    // Runs one of the disabled tests below in a program of its own, whose
    // session bus is this one (the keychain library keeps the first bus it
    // meets for the life of the program).
    int run(const char* test, const QString& expectedKind = {}) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        environment.insert("TAVRO_TEST_KEYRING_KIND", expectedKind);
        child.setProcessEnvironment(environment);
        // The child's own test output goes straight to this program's, where its failed checks can
        // be read; the exit code alone says only that something failed.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", QStringLiteral("--gtest_filter=") + test});
        // The wait keeps this program's event loop running, because the silent and the refusing
        // keychains live in this process and must get the child's calls. A blocking wait would
        // turn every refusal into a hang.
        testsupport::runUntil([&] { return child.state() == QProcess::NotRunning; }, std::chrono::seconds(90));
        // A crash, or a child still running after 90 seconds, becomes -1, so it can't be taken for
        // the 0 of a passed test.
        return child.state() == QProcess::NotRunning && child.exitStatus() == QProcess::NormalExit ? child.exitCode()
                                                                                                   : -1;
    }

    QTemporaryDir folder;
    QProcess daemon;
    QProcess keyring;
    QString address;
};

// Answers nothing, ever: a keychain that hangs.
class Silent : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    // Returning true says the call was dealt with, which keeps Qt from sending an error of its
    // own. The caller gets no reply and has to rely on its own time limit.
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

// Answers every call with the same D-Bus error: a keychain that refuses.
class Refusing : public QDBusVirtualObject {
public:
    explicit Refusing(QString error) : error_(std::move(error)) {}
    QString introspect(const QString&) const override { return {}; }
    // Only the error's name varies and the text is the same each time, so a kind told apart by the
    // tests must come from the name.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        connection.send(message.createErrorReply(error_, QStringLiteral("Not for you.")));
        return true;
    }

private:
    QString error_;
};

using Kind = platform::KeyringFailure::Kind;

// Kinds travel to the child as text in its environment, so both sides use this one spelling. The
// kind refused leaves the switch and shares the last return.
QString kindName(Kind kind) {
    switch (kind) {
    case Kind::locked:
        return QStringLiteral("locked");
    case Kind::timedOut:
        return QStringLiteral("timedOut");
    case Kind::unavailable:
        return QStringLiteral("unavailable");
    case Kind::denied:
        return QStringLiteral("denied");
    case Kind::missing:
        return QStringLiteral("missing");
    case Kind::refused:
        break;
    }
    return QStringLiteral("refused");
}

QList<QDBusObjectPath> lockedItems(const QString& service) {
    // Qt can send a map of strings to strings over D-Bus only once the type is registered, so this
    // comes before the call.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QDBusInterface secrets("org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.Secret.Service");
    const QDBusMessage reply = secrets.call(
        "SearchItems", QVariant::fromValue(QMap<QString, QString>{{"service", service}, {"account", "claude"}}));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
        return {};
    }
    // SearchItems answers with two lists, the unlocked items and then the locked ones; the second
    // is wanted. A failed call gives an empty list above, which the callers' checks don't accept
    // as locked.
    return qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1));
}

}  // namespace

TEST(SecretServiceKeyStore, DISABLED_ALockedKeychainIsAFailure) {
    // Should an unlock prompt ever wait here, its time runs out as a lock.
    platform::SecretServiceKeyStore store(std::chrono::seconds(10), std::chrono::seconds(15));
    const QString service = "app.cuewell.tests.locked";
    ASSERT_TRUE(await(store.write(service, "claude", "sk-locked", "Tavro prompter · claude")).ok());
    QDBusInterface secrets("org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.Secret.Service");
    // Locks the login collection, the one the keyring unlocked at its start. The search below
    // confirms that the item written before is now in it and locked, so the failures that follow
    // have no other cause.
    const QDBusMessage locked = secrets.call(
        "Lock",
        QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath("/org/freedesktop/secrets/collection/login")}));
    ASSERT_EQ(locked.type(), QDBusMessage::ReplyMessage) << locked.errorMessage().toStdString();
    ASSERT_FALSE(lockedItems(service).isEmpty());

    // Nobody can unlock it here (no password prompt can appear).
    const auto read = await(store.read(service, "claude"), std::chrono::seconds(60));
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "The keyring is locked.");
    EXPECT_EQ(read.error().kind, Kind::locked);
    const auto removed = await(store.remove(service, "claude"), std::chrono::seconds(60));
    ASSERT_FALSE(removed.ok());
    EXPECT_EQ(removed.error().message, "The keyring is locked.");
    EXPECT_EQ(removed.error().kind, Kind::locked);
    // The refused removal has left the item where it was, still locked.
    EXPECT_FALSE(lockedItems(service).isEmpty());
}

TEST(SecretServiceKeyStore, ALockedKeychainIsAFailureNeverAMissingKey) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    // The keyring must be up before the child starts, since the child writes its first item
    // straight away.
    ASSERT_TRUE(bus.startKeyring());
    EXPECT_EQ(bus.run("SecretServiceKeyStore.DISABLED_ALockedKeychainIsAFailure"), 0);
}

TEST(SecretServiceKeyStore, DISABLED_AKeychainThatHangsFailsInTime) {
    // Limits this short keep the test quick, and the sentence has to quote the first of them, 1 s.
    // A read and a write both run into it, and together they must stay well under 20 seconds.
    platform::SecretServiceKeyStore store(std::chrono::seconds(1), std::chrono::seconds(2));
    QElapsedTimer took;
    took.start();
    const auto read = await(store.read("app.cuewell.tests.hang", "claude"), std::chrono::seconds(60));
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "The keyring didn't answer within 1 s.");
    EXPECT_EQ(read.error().kind, Kind::timedOut);
    const auto written =
        await(store.write("app.cuewell.tests.hang", "claude", "sk", "label"), std::chrono::seconds(60));
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message, "The keyring didn't answer within 1 s.");
    EXPECT_EQ(written.error().kind, Kind::timedOut);
    EXPECT_LT(took.elapsed(), 20000);
}

TEST(SecretServiceKeyStore, AKeychainThatHangsFailsInTime) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address, "silent-keychain");
    Silent silent;
    // SubPath sends calls for any path below "/" to this one object. It is registered before the
    // name is claimed, so whoever finds the name also finds something behind it.
    ASSERT_TRUE(connection.registerVirtualObject("/", &silent, QDBusConnection::SubPath));
    ASSERT_TRUE(connection.registerService("org.freedesktop.secrets"));
    EXPECT_EQ(bus.run("SecretServiceKeyStore.DISABLED_AKeychainThatHangsFailsInTime"), 0);
    // The object is a local that is destroyed before the connection variable, so it is taken off
    // the bus while it still exists.
    connection.unregisterObject("/", QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus("silent-keychain");
}

// Run by the test below with the kind it expects: every call of a store
// fails with that kind, whatever its sentence says.
TEST(SecretServiceKeyStore, DISABLED_EachCallFailsWithTheKindTheKeychainGives) {
    const QString expected = qEnvironmentVariable("TAVRO_TEST_KEYRING_KIND");
    // The kind is set by PrivateBus::run(); started by hand without it, the test stops here and
    // doesn't compare with nothing.
    ASSERT_FALSE(expected.isEmpty());
    // Long limits on purpose: a timedOut seen here should come from the keychain's own NoReply
    // error and not from the store losing patience.
    platform::SecretServiceKeyStore store(std::chrono::seconds(20), std::chrono::seconds(30));
    const auto read = await(store.read("app.cuewell.tests.kinds", "claude"), std::chrono::seconds(60));
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(kindName(read.error().kind), expected) << read.error().message.toStdString();
    const auto written =
        await(store.write("app.cuewell.tests.kinds", "claude", "sk", "label"), std::chrono::seconds(60));
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(kindName(written.error().kind), expected) << written.error().message.toStdString();
    const auto removed = await(store.remove("app.cuewell.tests.kinds", "claude"), std::chrono::seconds(60));
    ASSERT_FALSE(removed.ok());
    EXPECT_EQ(kindName(removed.error().kind), expected) << removed.error().message.toStdString();
}

TEST(SecretServiceKeyStore, NoKeychainOnTheBusIsUnavailable) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    // Nobody owns the keychain's name on this bus and nothing can be started on demand, so the
    // calls have nowhere to go.
    EXPECT_EQ(bus.run("SecretServiceKeyStore.DISABLED_EachCallFailsWithTheKindTheKeychainGives", "unavailable"), 0);
}

TEST(SecretServiceKeyStore, AKeychainThatRefusesFailsWithTheKindOfItsRefusal) {
    // Several error names may share a kind, as the two for denied do. NoReply counts as timed out
    // although it arrives at once, and a name the store has no kind for, such as the last, falls
    // to refused.
    const struct {
        const char* error;
        Kind kind;
    } cases[] = {
        {"org.freedesktop.DBus.Error.AccessDenied", Kind::denied},
        {"org.freedesktop.DBus.Error.AuthFailed", Kind::denied},
        {"org.freedesktop.Secret.Error.NoSuchObject", Kind::missing},
        {"org.freedesktop.Secret.Error.IsLocked", Kind::locked},
        {"org.freedesktop.DBus.Error.NoReply", Kind::timedOut},
        {"org.example.Keyring.Error.Broken", Kind::refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // A new bus for each case, so no name or object is left over from the one before.
        PrivateBus bus;
        ASSERT_FALSE(bus.address.isEmpty());
        QDBusConnection connection = QDBusConnection::connectToBus(bus.address, "refusing-keychain");
        Refusing refusing(QString::fromLatin1(c.error));
        ASSERT_TRUE(connection.registerVirtualObject("/", &refusing, QDBusConnection::SubPath));
        ASSERT_TRUE(connection.registerService("org.freedesktop.secrets"));
        EXPECT_EQ(bus.run("SecretServiceKeyStore.DISABLED_EachCallFailsWithTheKindTheKeychainGives", kindName(c.kind)),
                  0);
        // Undone within the round, since the object dies at its end and the next round connects
        // under the same name again.
        connection.unregisterObject("/", QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus("refusing-keychain");
    }
}
