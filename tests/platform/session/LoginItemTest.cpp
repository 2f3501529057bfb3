// The autostart entry behind "Open at login", in a temporary home: what it
// writes passes the freedesktop validator whatever the program's path
// holds, it reads back only an entry that starts this program, and a
// folder it cannot write, or a full disk, says why and leaves the old entry
// whole.

#include "Platform/session/LoginItem.h"
#include "support/FullDisk.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <optional>

#include <gtest/gtest.h>

namespace {

// Gives a marker text instead of an empty array when the file can't be opened, so a missing entry
// never compares equal to an empty one.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Runs the validator on the file and answers an empty string only if it exits with 0 and prints
// nothing. A mere warning therefore counts as a failure, and its text appears in the failed
// comparison.
QString validated(const QString& path) {
    QProcess validator;
    // Standard error is merged in so that readAll() below returns whatever the validator says, on
    // either channel.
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

// Creates the parent folders and replaces what the file held. The text is on disk when this
// returns, since QFile closes in its destructor. ASSERT_TRUE leaves only this function, which has
// to return void for it.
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
        // Each path gets a fresh home, so the first enabled() can't see an entry left by the path
        // before.
        testsupport::TempHome home;
        const platform::LoginItem item(QStringLiteral("tavro-dev.desktop"), QStringLiteral("Tavro dev"), executable);
        EXPECT_EQ(item.path(), home.file(QStringLiteral(".config/autostart/tavro-dev.desktop")));
        EXPECT_FALSE(item.enabled());
        ASSERT_TRUE(item.enable().ok()) << qPrintable(executable);
        // This is a round trip: enabled() has to recognise the very path that enable() escaped, so
        // a mismatch between writing and reading shows here.
        EXPECT_TRUE(item.enabled()) << qPrintable(executable);
        EXPECT_EQ(validated(item.path()), QString()) << qPrintable(executable);
        // Neither the group nor others may read the entry.
        EXPECT_EQ(QFile(item.path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        ASSERT_TRUE(item.disable().ok());
        // Disabling removes the file itself; it doesn't leave an entry marked as hidden.
        EXPECT_FALSE(QFile::exists(item.path()));
        EXPECT_FALSE(item.enabled());
        // Turning off what is off is no failure.
        EXPECT_TRUE(item.disable().ok());
    }
}

TEST(LoginItem, ExecQuotesEveryCharacterTheDesktopWouldReadAsCommand) {
    EXPECT_EQ(platform::LoginItem::execFor(QStringLiteral("/a b/tavro")), QStringLiteral("\"/a b/tavro\""));
    // Two layers of escaping add up. Quoting an Exec argument puts a backslash before $, ` and ",
    // and the string rules of desktop files then double that backslash, so $x ends as \\$x. A
    // percent sign would start a field code and is written as %%.
    EXPECT_EQ(platform::LoginItem::execFor(QStringLiteral("/$x/`y`/\"z\"/100%/tavro")),
              QStringLiteral(R"("/\\$x/\\`y\\`/\\"z\\"/100%%/tavro")"));
    // The path holds one backslash: quoting makes it two, the string rules make it four.
    EXPECT_EQ(platform::LoginItem::execFor(QStringLiteral("/a\\b")), QStringLiteral(R"("/a\\\\b")"));
    // A line break has no form in Exec here, so there is no value at all, and enable() has to fail
    // for such a path.
    EXPECT_EQ(platform::LoginItem::execFor(QStringLiteral("/a\nb")), std::nullopt);
}

TEST(LoginItem, OnlyAVisibleSwitchedOnEntryOfThisProgramCountsAsOn) {
    testsupport::TempHome home;
    const platform::LoginItem item(QStringLiteral("tavro.desktop"), QStringLiteral("Tavro"),
                                   QStringLiteral("/opt/Tavro.app/Contents/bin/tavro"));
    // Has no Exec line, so each case below decides whether there is one, in which group, and what
    // follows it.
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
        // Overwrites the entry of the case before, so the cases don't build on each other.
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
    // With the blocking file gone the folder could be made, so the refusal below can only come
    // from the line break in the path.
    QDir().remove(home.file(QStringLiteral(".config/autostart")));
    EXPECT_FALSE(broken.enable().ok());
    EXPECT_FALSE(QFile::exists(broken.path()));
}

TEST(LoginItem, TheProgramsEntryIsNamedAfterItsFolder) {
    testsupport::TempHome home;
    // The file name is the given name in lower case with a hyphen for the space: "Tavro dev" gives
    // tavro-dev.desktop.
    EXPECT_EQ(QFileInfo(platform::LoginItem::forProgram(QStringLiteral("Tavro")).path()).fileName(), "tavro.desktop");
    EXPECT_EQ(QFileInfo(platform::LoginItem::forProgram(QStringLiteral("Tavro dev")).path()).fileName(),
              "tavro-dev.desktop");
    EXPECT_TRUE(QFileInfo(platform::LoginItem::forProgram(QStringLiteral("Tavro")).executable()).isAbsolute());
}

TEST(LoginItem, OnAFullDiskTheOldEntryStaysWholeAndTheFailureIsSaid) {
    // Starts another program than the item under test, so enabled() stays false for as long as
    // this entry is the one in place.
    const QByteArray old = "[Desktop Entry]\nType=Application\nName=Tavro\nExec=\"/opt/old/tavro\"\n";
    const struct {
        const char* what;
        // Without a value no entry exists beforehand, and none may exist after the failure either.
        std::optional<QByteArray> before;
        // Room left on the disk once filled, in bytes.
        qint64 room;
    } cases[] = {
        {"no entry before, no room", std::nullopt, 0},
        {"an old entry, no room", old, 0},
        // A program path of three pages makes an entry the disk takes
        // the first page of.
        {"an old entry, a long path and a page of room", old, 4096},
    };
    for (const auto& c : cases) {
        testsupport::TempHome home;
        const QString folder = home.file(QStringLiteral(".config/autostart"));
        // The folder has to exist before the small disk is mounted on it.
        ASSERT_TRUE(QDir().mkpath(folder));
        testsupport::FullDisk disk(folder, 64 * 1024);
        if (!disk.mounted()) {
            // Leaves the whole test, not just this case.
            GTEST_SKIP() << "mounting a small file system needs root";
        }
        // The long path has 5 + 12288 + 6 = 12299 characters, far more than the 4096 bytes left,
        // so writing can begin but not finish.
        const QString executable = c.room > 0
                                       ? QStringLiteral("/opt/") + QString(3 * 4096, u'x') + QStringLiteral("/tavro")
                                       : QStringLiteral("/opt/new/tavro");
        const platform::LoginItem item(QStringLiteral("tavro.desktop"), QStringLiteral("Tavro"), executable);
        // The old entry goes in before the disk is filled, while there is still room for it.
        if (c.before) {
            writeEntry(item.path(), *c.before);
        }
        ASSERT_TRUE(disk.fill(c.room)) << c.what;

        const platform::Outcome<> written = item.enable();
        EXPECT_FALSE(written.ok()) << c.what;
        // The error is read only after a failure; an unexpected success is already reported above,
        // and the remaining checks still run.
        if (!written.ok()) {
            EXPECT_EQ(written.error().message, QStringLiteral("No space left on device")) << c.what;
        }
        EXPECT_FALSE(item.enabled()) << c.what;
        if (c.before) {
            EXPECT_EQ(contentsOf(item.path()), *c.before) << c.what;
        } else {
            EXPECT_FALSE(QFileInfo::exists(item.path())) << c.what;
        }
        // Lists the folder to show that no partly written file stays beside the old entry, or
        // alone where there was none.
        EXPECT_EQ(disk.entries(), c.before ? QStringList{QStringLiteral("tavro.desktop")} : QStringList()) << c.what;

        // Once there is room, the same item must succeed: a failed attempt may leave nothing
        // behind that blocks the next.
        disk.empty();
        EXPECT_TRUE(item.enable().ok()) << c.what;
        EXPECT_TRUE(item.enabled()) << c.what;
    }
}
