// A harness run's home, seeded with a copy of the user's settings: a copy
// the disk cannot hold is said and leaves no home behind, and the user's
// own file is never touched.

#include "Cuewell/harness/HarnessHome.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Platform/places/Places.h"
#include "support/FullDisk.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

TEST(HarnessHome, ASettingsCopyTheDiskCannotHoldIsSaidAndLeavesNoHome) {
    testsupport::TempHome home;
    const QString product = platform::Places::productFolder();
    const QString users = home.file(QStringLiteral(".config/%1/%1.conf").arg(product));
    const QByteArray settings = "[General]\nprompter.language=tr-TR\n";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(users).absolutePath()));
    {
        QFile file(users);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
    }
    const platform::Result<QString> base = platform::Places::privateTempBase();
    ASSERT_TRUE(base.ok());
    testsupport::FullDisk disk(base.value(), 64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    ASSERT_TRUE(disk.fill());
    const auto backHome = qScopeGuard([] {
        HarnessHome::leave();
        platform::Places::redirectBases({});
    });
    // A bare run leaves the keyring of the test program as it is.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("CUEWELL_BARE"), QStringLiteral("1"));

    const platform::Result<QString> entered = HarnessHome::enter(environment);
    ASSERT_FALSE(entered.ok());
    const QString seeded = QRegularExpression::escape(base.value()) + QStringLiteral("/harness-[^/]+/config/") +
                           QRegularExpression::escape(product + u'/' + product + QStringLiteral(".conf"));
    const QString said = QRegularExpression::escape(
                             harnesstexts::homeNotSeeded(QStringLiteral("seededfile"), QStringLiteral("givenreason")))
                             .replace(QStringLiteral("seededfile"), seeded)
                             .replace(QStringLiteral("givenreason"), QStringLiteral("No space left on device"));
    EXPECT_TRUE(QRegularExpression(u'^' + said + u'$').match(entered.error().message).hasMatch())
        << qPrintable(entered.error().message);
    EXPECT_EQ(HarnessHome::path(), std::nullopt);
    EXPECT_EQ(disk.entries(), QStringList());
    EXPECT_EQ(contentsOf(users), settings);

    platform::Places::redirectBases({});
    disk.empty();
    const platform::Result<QString> again = HarnessHome::enter(environment);
    ASSERT_TRUE(again.ok()) << qPrintable(again.error().message);
    EXPECT_EQ(contentsOf(again.value() + QStringLiteral("/config/%1/%1.conf").arg(product)), settings);
    EXPECT_EQ(QFileInfo(again.value() + QStringLiteral("/config/%1/%1.conf").arg(product)).permissions() & 0x0077,
              QFileDevice::Permissions());
}
