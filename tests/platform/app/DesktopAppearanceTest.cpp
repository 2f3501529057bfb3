// The desktop's colour scheme and reduce-motion wish, read from a settings
// portal on the test session's private D-Bus, and the environment overrides.

#include "Platform/app/DesktopAppearance.h"
#include "support/EventLoop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// A settings portal speaking the real interface: Read answers from a table
// and SettingChanged is sent as the desktop would.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QMap<QPair<QString, QString>, QVariant> values;

public slots:
    QDBusVariant Read(const QString& group, const QString& key, const QDBusMessage& message) {
        const auto found = values.constFind({group, key});
        if (found == values.constEnd()) {
            QDBusConnection::sessionBus().send(
                message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("none")));
            return {};
        }
        // Older portals wrap the value in a second variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
    }
};

class PortalSession : public ::testing::Test {
protected:
    void SetUp() override {
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal")));
        ASSERT_TRUE(bus->isConnected()) << "the tests run in a private D-Bus session";
        ASSERT_TRUE(bus->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                        QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus->registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }
    void TearDown() override {
        bus->unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }

    void announce(const QString& group, const QString& key, const QVariant& value) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        bus->send(signal);
    }

    FakeSettingsPortal portal;
    std::unique_ptr<QDBusConnection> bus;
};

}  // namespace

TEST_F(PortalSession, ReadsTheSchemeAndMotionWishAndFollowsChanges) {
    portal.values[{"org.freedesktop.appearance", "color-scheme"}] = 1u;
    portal.values[{"org.gnome.desktop.interface", "enable-animations"}] = false;
    platform::DesktopAppearance appearance({}, QDBusConnection::sessionBus());
    EXPECT_EQ(appearance.colorScheme(), Scheme::noPreference) << "nothing is known before the portal answers";
    ASSERT_TRUE(testsupport::runUntil([&] { return appearance.colorScheme() == Scheme::dark && appearance.reduceMotion(); }));

    QSignalSpy changed(&appearance, &platform::DesktopAppearance::changed);
    announce("org.freedesktop.appearance", "color-scheme", 2u);
    ASSERT_TRUE(testsupport::runUntil([&] { return appearance.colorScheme() == Scheme::light; }));
    announce("org.gnome.desktop.interface", "enable-animations", true);
    ASSERT_TRUE(testsupport::runUntil([&] { return !appearance.reduceMotion(); }));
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
    platform::DesktopAppearance appearance(platform::DesktopAppearance::Overrides::from(environment),
                                           QDBusConnection::sessionBus());
    announce("org.freedesktop.appearance", "color-scheme", 1u);
    testsupport::drainEvents();
    EXPECT_EQ(appearance.colorScheme(), Scheme::light);
    EXPECT_TRUE(appearance.reduceMotion());
    EXPECT_FALSE(appearance.reduceTransparency());
}

TEST(DesktopAppearance, WithoutAPortalTheDefaultsStay) {
    platform::DesktopAppearance appearance({}, QDBusConnection::sessionBus());
    testsupport::drainEvents();
    EXPECT_EQ(appearance.colorScheme(), Scheme::noPreference);
    EXPECT_FALSE(appearance.reduceMotion());
    EXPECT_FALSE(appearance.reduceTransparency());
}

#include "DesktopAppearanceTest.moc"
