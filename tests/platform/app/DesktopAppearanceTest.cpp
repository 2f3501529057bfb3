// The desktop's colour scheme and reduce-motion wish, read from a settings
// portal on a D-Bus daemon of the test's own, and the environment overrides.

#include "Platform/app/DesktopAppearance.h"
#include "Platform/process/ChildProcess.h"
#include "support/EventLoop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// A settings portal speaking the real interface: Read answers from a table
// and SettingChanged is sent as the desktop would.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Keyed by group and key. A pair left out is answered with the NotFound error, so a test fills
    // in only the settings its desktop has.
    QMap<QPair<QString, QString>, QVariant> values;

public slots:
    // Qt fills in the trailing message parameter with the incoming call; it is not a D-Bus
    // argument, so callers see two strings in and one variant out.
    QDBusVariant Read(const QString& group, const QString& key, const QDBusMessage& message) {
        const auto found = values.constFind({group, key});
        if (found == values.constEnd()) {
            // The reply goes back on the connection the call came in on.
            QDBusConnection(QStringLiteral("fake-portal"))
                .send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                               QStringLiteral("none")));
            return {};
        }
        // Older portals wrap the value in a second variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
    }
};

// A D-Bus daemon of the test's own. The session bus is shared with the
// other test programs, whose views watch the portal's well-known name: a
// fake portal taking and dropping that name there would make Qt warn in
// them.
class PrivateBus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        daemon.setProgram(QStringLiteral("dbus-daemon"));
        // Without forking, the daemon stays the process that QProcess started, so TearDown can end
        // it. Its address goes to descriptor 1, standard output, where it is read below.
        daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                             QStringLiteral("--print-address=1"),
                             QStringLiteral("--address=unix:path=") + folder.filePath(QStringLiteral("bus"))});
        platform::startInOwnGroup(daemon);
        daemon.start();
        ASSERT_TRUE(daemon.waitForStarted()) << "dbus-daemon is installed with the test session";
        // A read may bring only part of the line, so this waits until a whole one is there. It
        // gives up when the daemon ends or is silent for ten seconds; the address is then checked
        // for being empty.
        while (!daemon.canReadLine() && daemon.waitForReadyRead(10000)) {
        }
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty()) << "the daemon prints its address";
        // Client and portal each get a connection of their own, so calls and signals between them
        // pass through the daemon. The pointers are there because a QDBusConnection can't be made
        // before the address is known.
        appearanceBus =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("appearance")));
        ASSERT_TRUE(appearanceBus->isConnected());
        portalBus =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("fake-portal")));
        ASSERT_TRUE(portalBus->isConnected());
    }
    void TearDown() override {
        // Connection names belong to the whole process, and connectToBus returns an existing
        // connection of the same name. Were these kept, the next test would get connections to
        // this test's ended daemon.
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("appearance"));
        platform::endNow(daemon);
    }

    // Declared before the daemon, so it is destroyed after it: the daemon's socket lies in this
    // folder.
    QTemporaryDir folder;
    QProcess daemon;
    std::unique_ptr<QDBusConnection> appearanceBus;
    std::unique_ptr<QDBusConnection> portalBus;
};

class PortalSession : public PrivateBus {
protected:
    void SetUp() override {
        PrivateBus::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, and portalBus may still be
        // null here.
        if (HasFatalFailure()) {
            return;
        }
        // The object is exported before the name is taken, so whoever finds the name also finds
        // the object.
        ASSERT_TRUE(portalBus->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                              QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(portalBus->registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    // The value is wrapped in one variant here but in two by Read, so the tests cover both forms.
    // Sending only queues the signal; the caller must run the event loop to see its effect.
    void announce(const QString& group, const QString& key, const QVariant& value) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        portalBus->send(signal);
    }

    FakeSettingsPortal portal;
};

}  // namespace

TEST_F(PortalSession, ReadsTheSchemeAndMotionWishAndFollowsChanges) {
    // The portal's schemes are unsigned: 1 is dark, 2 light and 0 no preference. The motion
    // setting is inverted: animations off means reduceMotion() is true.
    portal.values[{"org.freedesktop.appearance", "color-scheme"}] = 1u;
    portal.values[{"org.gnome.desktop.interface", "enable-animations"}] = false;
    platform::DesktopAppearance appearance({}, *appearanceBus);
    EXPECT_EQ(appearance.colorScheme(), Scheme::noPreference) << "nothing is known before the portal answers";
    ASSERT_TRUE(
        testsupport::runUntil([&] { return appearance.colorScheme() == Scheme::dark && appearance.reduceMotion(); }));

    // Watched only once the first answers are in, so those changes are not counted.
    QSignalSpy changed(&appearance, &platform::DesktopAppearance::changed);
    announce("org.freedesktop.appearance", "color-scheme", 2u);
    ASSERT_TRUE(testsupport::runUntil([&] { return appearance.colorScheme() == Scheme::light; }));
    announce("org.gnome.desktop.interface", "enable-animations", true);
    ASSERT_TRUE(testsupport::runUntil([&] { return !appearance.reduceMotion(); }));
    // Signals from one connection arrive in order, so once the final 0 shows, both repeats have
    // been handled. The three changes are dark to light, motion allowed again, and light to no
    // preference.
    announce("org.gnome.desktop.interface", "enable-animations", true);
    announce("org.freedesktop.appearance", "color-scheme", 2u);
    announce("org.freedesktop.appearance", "color-scheme", 0u);
    ASSERT_TRUE(testsupport::runUntil([&] { return appearance.colorScheme() == Scheme::noPreference; }));
    EXPECT_EQ(changed.count(), 3) << "repeated values are no change";
}

TEST_F(PortalSession, EnvironmentOverridesWinOverThePortal) {
    portal.values[{"org.freedesktop.appearance", "color-scheme"}] = 1u;
    QProcessEnvironment environment;
    environment.insert("TAVRO_COLOR_SCHEME", "light");
    environment.insert("TAVRO_REDUCE_MOTION", "1");
    environment.insert("TAVRO_REDUCE_TRANSPARENCY", "0");
    platform::DesktopAppearance appearance(platform::DesktopAppearance::Overrides::from(environment), *appearanceBus);
    // The portal says dark both when read and in this signal, so neither way may displace the
    // light override.
    announce("org.freedesktop.appearance", "color-scheme", 1u);
    testsupport::drainEvents();
    EXPECT_EQ(appearance.colorScheme(), Scheme::light);
    EXPECT_TRUE(appearance.reduceMotion());
    EXPECT_FALSE(appearance.reduceTransparency());
}

TEST_F(PrivateBus, WithoutAPortalTheDefaultsStay) {
    platform::DesktopAppearance appearance({}, *appearanceBus);
    testsupport::drainEvents();
    EXPECT_EQ(appearance.colorScheme(), Scheme::noPreference);
    EXPECT_FALSE(appearance.reduceMotion());
    EXPECT_FALSE(appearance.reduceTransparency());
}

#include "DesktopAppearanceTest.moc"
