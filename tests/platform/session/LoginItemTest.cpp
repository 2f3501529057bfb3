// The autostart entry behind "Open at login", in a temporary home: what it
// writes passes the freedesktop validator whatever the program's path
// holds, it reads back only an entry that starts this program, and a
// folder it cannot write says why.

#include "Platform/session/LoginItem.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString validated(const QString& path) {
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral("desktop-file-validate"), {path});
    if (!validator.waitForStarted()) {
        return QStringLiteral("desktop-file-validate did not start (Debian's desktop-file-utils)");
    }
    validator.waitForFinished();
    const QString said = QString::fromUtf8(validator.readAll()).trimmed();
    return validator.exitCode() == 0 && said.isEmpty() ? QString()
                                                       : said + QStringLiteral(" (exit %1)").arg(validator.exitCode());
}

void writeEntry(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

TEST(LoginItem, TheEntryValidatesAndStartsExactlyThisProgramWhateverItsPathHolds) {
    const QStringList paths{
        QStringLiteral("/opt/Tavro.app/Contents/bin/tavro"),
        QStringLiteral("/home/ana/My Apps/Tavro.app/Contents/bin/tavro"),
        QStringLiteral("/home/ana/$(touch pwned)/100% `id` \"x\" a\\b;c/tavro"),
    };
    for (const QString& executable : paths) {
        testsupport::TempHome home;
        const platform::LoginItem item(QStringLiteral("tavro-dev.desktop"), QStringLiteral("Tavro dev"), executable);
        EXPECT_EQ(item.path(), home.file(QStringLiteral(".config/autostart/tavro-dev.desktop")));
        EXPECT_FALSE(item.enabled());
        ASSERT_TRUE(item.enable().ok()) << qPrintable(executable);
        EXPECT_TRUE(item.enabled()) << qPrintable(executable);
        EXPECT_EQ(validated(item.path()), QString()) << qPrintable(executable);
        EXPECT_EQ(QFile(item.path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        ASSERT_TRUE(item.disable().ok());
        EXPECT_FALSE(QFile::exists(item.path()));
        EXPECT_FALSE(item.enabled());
        // Turning off what is off is no failure.
        EXPECT_TRUE(item.disable().ok());
    }
}

TEST(LoginItem, ExecQuotesEveryCharacterTheDesktopWouldReadAsCommand) {
    EXPECT_EQ(platform::LoginItem::execFor(QStringLiteral("/a b/tavro")), QStringLiteral("\"/a b/tavro\""));
    EXPECT_EQ(platform::LoginItem::execFor(QStringLiteral("/$x/`y`/\"z\"/100%/tavro")),
              QStringLiteral(R"("/\\$x/\\`y\\`/\\"z\\"/100%%/tavro")"));
    EXPECT_EQ(platform::LoginItem::execFor(QStringLiteral("/a\\b")), QStringLiteral(R"("/a\\\\b")"));
    EXPECT_EQ(platform::LoginItem::execFor(QStringLiteral("/a\nb")), std::nullopt);
}

TEST(LoginItem, OnlyAVisibleSwitchedOnEntryOfThisProgramCountsAsOn) {
    testsupport::TempHome home;
    const platform::LoginItem item(QStringLiteral("tavro.desktop"), QStringLiteral("Tavro"),
                                   QStringLiteral("/opt/Tavro.app/Contents/bin/tavro"));
    const QByteArray start = "[Desktop Entry]\nType=Application\nName=Tavro\n";
    const QByteArray exec = "Exec=\"/opt/Tavro.app/Contents/bin/tavro\"\n";
    const struct {
        const char* what;
        QByteArray text;
        bool on;
    } cases[] = {
        {"ours", start + exec, true},
        {"hidden", start + exec + "Hidden=true\n", false},
        {"switched off", start + exec + "X-GNOME-Autostart-enabled=false\n", false},
        {"another program", start + "Exec=\"/usr/bin/other\"\n", false},
        {"an old path", start + "Exec=\"/home/ana/Pellory.app/Contents/bin/tavro\"\n", false},
        {"Exec in another group", start + "[Desktop Action x]\n" + exec, false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        writeEntry(item.path(), c.text);
        EXPECT_EQ(item.enabled(), c.on) << c.what;
    }
}

TEST(LoginItem, AFolderItCannotWriteSaysWhyAndLeavesItOff) {
    testsupport::TempHome home;
    // The autostart folder's place is taken by a file (a permission would
    // not stop the tests, which may run as root).
    writeEntry(home.file(QStringLiteral(".config/autostart")), "not a folder");
    const platform::LoginItem item(QStringLiteral("tavro.desktop"), QStringLiteral("Tavro"), QStringLiteral("/opt/t"));
    const platform::Outcome<> written = item.enable();
    ASSERT_FALSE(written.ok());
    EXPECT_FALSE(written.error().message.isEmpty());
    EXPECT_FALSE(item.enabled());
    // A program path an entry cannot carry is refused, not written broken.
    const platform::LoginItem broken(QStringLiteral("tavro.desktop"), QStringLiteral("Tavro"),
                                     QStringLiteral("/opt/a\nb"));
    QDir().remove(home.file(QStringLiteral(".config/autostart")));
    EXPECT_FALSE(broken.enable().ok());
    EXPECT_FALSE(QFile::exists(broken.path()));
}

TEST(LoginItem, TheProgramsEntryIsNamedAfterItsFolder) {
    testsupport::TempHome home;
    EXPECT_EQ(QFileInfo(platform::LoginItem::forProgram(QStringLiteral("Tavro")).path()).fileName(), "tavro.desktop");
    EXPECT_EQ(QFileInfo(platform::LoginItem::forProgram(QStringLiteral("Tavro dev")).path()).fileName(),
              "tavro-dev.desktop");
    EXPECT_TRUE(QFileInfo(platform::LoginItem::forProgram(QStringLiteral("Tavro")).executable()).isAbsolute());
}
