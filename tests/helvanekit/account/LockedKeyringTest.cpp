// A locked keyring, on the program's own bus where no unlock prompter can
// come up: the session cannot be made and nothing is written, and the same
// identity loads once the keyring is unlocked with its password.

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/account/SecretServiceDeviceKeyStore.h"
#include "Platform/keychain/SecretServiceKeyStore.h"
#include "support/Await.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QUuid>

#include <gtest/gtest.h>

using testsupport::await;

namespace {

// A secret as the Secret Service carries it.
struct KeyringSecret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

QDBusArgument& operator<<(QDBusArgument& argument, const KeyringSecret& secret) {
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, KeyringSecret& secret) {
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(KeyringSecret)

namespace {

// Every call to the keyring gives up after this long, so a keyring that
// waits for something never holds the run.
constexpr int callLimitMs = 5000;

// The keyring's default collection, locked and unlocked with its password
// as the desktop does at login: no prompt takes part.
class KeyringCollection {
public:
    KeyringCollection() { qDBusRegisterMetaType<KeyringSecret>(); }

    QString failure;

    bool lock() {
        const QDBusMessage locked =
            ask("org.freedesktop.Secret.Service", "Lock", {QVariant::fromValue(QList<QDBusObjectPath>{path()})});
        return answered(locked, "Lock");
    }

    bool unlock() {
        const QDBusMessage session = ask("org.freedesktop.Secret.Service", "OpenSession",
                                         {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))});
        if (!answered(session, "OpenSession") || session.arguments().size() != 2) {
            return false;
        }
        const KeyringSecret password{qdbus_cast<QDBusObjectPath>(session.arguments().at(1)),
                                     {},
                                     qgetenv("TAVRO_OWN_KEYRING_PASSWORD"),
                                     QStringLiteral("text/plain")};
        const QDBusMessage unlocked =
            ask("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface", "UnlockWithMasterPassword",
                {QVariant::fromValue(path()), QVariant::fromValue(password)});
        return answered(unlocked, "UnlockWithMasterPassword");
    }

private:
    QDBusMessage ask(const QString& interface, const QString& method, const QVariantList& arguments) {
        QDBusMessage call =
            QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets", interface, method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call, QDBus::Block, callLimitMs);
    }

    bool answered(const QDBusMessage& reply, const char* method) {
        if (reply.type() == QDBusMessage::ReplyMessage) {
            return true;
        }
        failure = QStringLiteral("%1: %2").arg(method, reply.errorMessage());
        return false;
    }

    QDBusObjectPath path() {
        if (path_.path().isEmpty()) {
            const QDBusMessage alias = ask("org.freedesktop.Secret.Service", "ReadAlias", {QStringLiteral("default")});
            if (answered(alias, "ReadAlias") && !alias.arguments().isEmpty()) {
                path_ = qdbus_cast<QDBusObjectPath>(alias.arguments().at(0));
            }
        }
        return path_;
    }

    QDBusObjectPath path_;
};

class LockedKeyring : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qgetenv("TAVRO_OWN_KEYRING_PASSWORD").isEmpty())
            << "the program runs on a keyring of its own (TAVRO_OWN_BUS=promptless)";
    }
    // The keyring is left open for the tests after this one, whatever
    // happened here.
    void TearDown() override { EXPECT_TRUE(collection.unlock()) << collection.failure.toStdString(); }

    KeyringCollection collection;
    // Short limits: should an unlock ever wait for a prompter after all, its
    // time runs out as a locked keyring.
    platform::SecretServiceKeyStore keychain{std::chrono::seconds(5), std::chrono::seconds(5)};
    const QString service =
        QStringLiteral("app.cuewell.tests.locked.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
};

TEST_F(LockedKeyring, FailsTheSessionWithTheKeyringErrorAndTheSameKeysLoadAfterUnlocking) {
    SecretServiceDeviceKeyStore store(keychain, service);
    const QUrl base("https://platform.example");
    const auto made = await(AccountSession::create(base, store, "macos", "Desk"));
    ASSERT_TRUE(made.ok()) << made.error().errorDescription().toStdString();
    ASSERT_TRUE(await(store.save("device_id", "device-1")).ok());
    const QByteArray signing = (*made)->keys().signing().publicKey();
    const QByteArray hpke = (*made)->keys().hpke().publicKey();

    ASSERT_TRUE(collection.lock()) << collection.failure.toStdString();
    SecretServiceDeviceKeyStore later(keychain, service);
    const auto locked = await(AccountSession::create(base, later, "macos", "Desk"));
    ASSERT_FALSE(locked.ok());
    EXPECT_EQ(locked.error(), AccountError::keychain(AccountError::keyringLocked));
    EXPECT_EQ(locked.error().errorDescription(), "Keyring error -1");
    EXPECT_FALSE(await(later.save("paired_peers", "peers")).ok());

    ASSERT_TRUE(collection.unlock()) << collection.failure.toStdString();
    const auto unlocked = await(AccountSession::create(base, later, "macos", "Desk"));
    ASSERT_TRUE(unlocked.ok()) << unlocked.error().errorDescription().toStdString();
    EXPECT_EQ((*unlocked)->keys().signing().publicKey(), signing);
    EXPECT_EQ((*unlocked)->keys().hpke().publicKey(), hpke);
    EXPECT_EQ((*unlocked)->deviceId(), "device-1");
    EXPECT_EQ(await(later.load("paired_peers")).valueOr(QByteArray("unreadable")), std::nullopt);
    for (const char* entry : {"signing", "hpke", "device_id"}) {
        EXPECT_TRUE(await(later.remove(entry)).ok()) << entry;
    }
}

}  // namespace
