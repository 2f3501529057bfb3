// Moving from the product's earlier names, over temporary homes and
// install folders: which data folders move, when the release tree is
// renamed and with which arguments, the login entry carried over the
// rename, and the real mover script on a folder whose path holds a space,
// ";", "$(…)" and a leading "-".

#include "Cuewell/shell/OldName.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/session/LoginItem.h"
#include "support/EventLoop.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const QString release = QStringLiteral("app.cuewell.mac");

void makeFolder(const QString& path, const QString& marker = QStringLiteral("kept")) {
    ASSERT_TRUE(QDir().mkpath(path));
    QFile file(QDir(path).filePath(marker));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A release tree "<folder>/<name>/Contents/bin/tavro" whose program, once
// started, writes the path it was started as into `marker`.
QString makeTree(const QString& folder, const QString& name, const QString& marker = {}) {
    const QString tree = QDir(folder).filePath(name);
    QDir().mkpath(tree + QStringLiteral("/Contents/bin"));
    QFile info(tree + QStringLiteral("/Contents/Info.json"));
    info.open(QIODevice::WriteOnly);
    info.write(R"({"version":"1.0"})");
    QFile program(tree + QStringLiteral("/Contents/bin/tavro"));
    program.open(QIODevice::WriteOnly);
    program.write("#!/bin/sh\nprintf '%s' \"$0\" > '" + QFile::encodeName(marker) + "'\n");
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return tree + QStringLiteral("/Contents/bin/tavro");
}

}  // namespace

TEST(OldNameFolders, OnlyTheShippedBuildMovesAndTheFirstEarlierNameWins) {
    const QStringList names = OldName::names();
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0].toLower(), "tavro");
    EXPECT_NE(names[0], "Tavro");
    EXPECT_EQ(names.mid(1), (QStringList{"Pellory", "Cuewell"}));

    {
        testsupport::TempHome home;
        makeFolder(home.file(".local/share/Pellory"));
        OldName::moveFolders(QStringLiteral("app.cuewell.dev"));
        EXPECT_TRUE(QFileInfo::exists(home.file(".local/share/Pellory/kept")));
        EXPECT_FALSE(QFileInfo::exists(home.file(".local/share/Tavro")));
    }
    {
        // Data and log folders each move from the first earlier name found.
        testsupport::TempHome home;
        makeFolder(home.file(".local/share/Pellory"), "pellory");
        makeFolder(home.file(".local/share/Cuewell"), "cuewell");
        makeFolder(home.file(".local/state/Cuewell"), "log");
        OldName::moveFolders(release);
        EXPECT_TRUE(QFileInfo::exists(home.file(".local/share/Tavro/pellory")));
        EXPECT_TRUE(QFileInfo::exists(home.file(".local/share/Cuewell/cuewell")));
        EXPECT_TRUE(QFileInfo::exists(home.file(".local/state/Tavro/log")));
        EXPECT_FALSE(QFileInfo::exists(home.file(".local/state/Cuewell")));
    }
    {
        // A current folder beside an old one: both stay as they are.
        testsupport::TempHome home;
        makeFolder(home.file(".local/share/Tavro"), "current");
        makeFolder(home.file(".local/share/Pellory"), "old");
        OldName::moveFolders(release);
        EXPECT_TRUE(QFileInfo::exists(home.file(".local/share/Tavro/current")));
        EXPECT_FALSE(QFileInfo::exists(home.file(".local/share/Tavro/old")));
        EXPECT_TRUE(QFileInfo::exists(home.file(".local/share/Pellory/old")));
    }
    {
        // On this case-sensitive file system the earlier capitalisation
        // moves to "Tavro".
        testsupport::TempHome home;
        makeFolder(home.file(".local/share/" + names[0]), "old");
        OldName::moveFolders(release);
        EXPECT_TRUE(QFileInfo::exists(home.file(".local/share/Tavro/old")));
    }
}

namespace {

// moveApp() over a temporary install folder, with the mover's start and
// the quit recorded instead of done.
class OldNameApp : public ::testing::Test {
protected:
    OldName make(const QString& executable) {
        OldName old(defaults, executable, 4242);
        old.startDetached = [this](const QString& program, const QStringList& arguments) {
            started.append(program);
            started.append(arguments);
            return true;
        };
        old.terminate = [this] { ++quits; };
        return old;
    }
    QString folder(const QString& name = QStringLiteral("apps")) {
        const QString path = home.file(name);
        QDir().mkpath(path);
        return path;
    }

    testsupport::TempHome home;
    platform::Defaults defaults{home.file(".config/Tavro/Tavro.conf")};
    QStringList started;
    int quits = 0;
};

}  // namespace

TEST_F(OldNameApp, AnEarlierNamedTreeIsHandedToTheMoverAndTheProgramQuits) {
    const QString apps = folder();
    const QString program = makeTree(apps, "Pellory.app");
    OldName old = make(program);
    EXPECT_TRUE(old.moveApp());
    ASSERT_EQ(started.size(), 8);
    EXPECT_EQ(started.mid(0, 3), (QStringList{"setsid", "/bin/sh", "-c"}));
    EXPECT_EQ(started[3], OldName::moverScript());
    EXPECT_EQ(started.mid(4),
              (QStringList{QDir(apps).filePath("Pellory.app"), QDir(apps).filePath("Tavro.app"), "4242", "0"}));
    EXPECT_EQ(quits, 1);
}

TEST_F(OldNameApp, ACaseChangeIsForced) {
    const QString apps = folder();
    OldName old = make(makeTree(apps, OldName::names()[0] + ".app"));
    EXPECT_TRUE(old.moveApp());
    ASSERT_EQ(started.size(), 8);
    EXPECT_EQ(started.last(), "1");
}

TEST_F(OldNameApp, TreesThatKeepTheirNames) {
    const struct {
        const char* what;
        QStringList trees;  // the first is the running one
    } cases[] = {
        {"the current name", {"Tavro.app"}},
        {"an earlier name in lower case", {"pellory.app"}},
        {"beside a current copy", {"Pellory.app", "Tavro.app"}},
        {"another name", {"Notes.app"}},
    };
    for (const auto& c : cases) {
        const QString apps = folder(QString::fromLatin1(c.what));
        QString program;
        for (const QString& tree : c.trees) {
            const QString made = makeTree(apps, tree);
            program = program.isEmpty() ? made : program;
        }
        OldName old = make(program);
        EXPECT_FALSE(old.moveApp()) << c.what;
    }
    // A program outside a release tree (a build folder, a system package).
    QFile loose(QDir(folder("loose")).filePath("tavro"));
    ASSERT_TRUE(loose.open(QIODevice::WriteOnly));
    EXPECT_FALSE(make(loose.fileName()).moveApp());
    // A folder the user may not write into (its permissions stop no one
    // running as root, as CI does, so the check is also told so).
    const QString lockedFolder = folder("locked");
    OldName locked = make(makeTree(lockedFolder, "Pellory.app"));
    ASSERT_TRUE(QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::ExeOwner));
    if (::geteuid() == 0) {
        locked.mayWrite = [](const QString&) { return false; };
    }
    EXPECT_FALSE(locked.moveApp());
    QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A current copy's name taken by something else than a tree.
    const QString taken = folder("taken");
    makeTree(taken, "Cuewell.app");
    QFile other(QDir(taken).filePath("Tavro.app"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    EXPECT_FALSE(make(QDir(taken).filePath("Cuewell.app/Contents/bin/tavro")).moveApp());
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(quits, 0);
}

TEST_F(OldNameApp, TheLoginEntryIsCarriedOverTheRename) {
    const QString apps = folder();
    const QString program = makeTree(apps, "Pellory.app");
    const platform::LoginItem before = platform::LoginItem::forProgram(QStringLiteral("Tavro dev"), program);
    ASSERT_TRUE(before.enable().ok());
    OldName old = make(program);
    ASSERT_TRUE(old.moveApp());
    EXPECT_TRUE(defaults.flag("cuewell.loginAfterRename"));
    EXPECT_FALSE(QFileInfo::exists(before.path()));

    // The renamed copy writes the entry again for its own path, once.
    const QString renamed = QDir(apps).filePath("Tavro.app/Contents/bin/tavro");
    OldName next = make(renamed);
    EXPECT_FALSE(next.moveApp());
    EXPECT_FALSE(defaults.contains("cuewell.loginAfterRename"));
    EXPECT_TRUE(platform::LoginItem::forProgram(QStringLiteral("Tavro dev"), renamed).enabled());
}

TEST(OldNameMover, WaitsForTheOldProgramRenamesTheTreeAndStartsTheNewCopy) {
    testsupport::TempHome home;
    QTemporaryDir scratch;
    const QString marker = scratch.filePath("started");
    // Each awkward character a path can hold, and a leading "-".
    const QString apps = home.file("-My Apps; $(touch pwned)");
    ASSERT_TRUE(QDir().mkpath(apps));
    const QString program = makeTree(apps, "Pellory.app", marker);
    platform::Defaults defaults(home.file(".config/Tavro/Tavro.conf"));

    QProcess sleeper;
    sleeper.start("sleep", {"30"});
    ASSERT_TRUE(sleeper.waitForStarted());
    OldName old(defaults, program, sleeper.processId());
    int quits = 0;
    old.terminate = [&] { ++quits; };
    ASSERT_TRUE(old.moveApp());
    EXPECT_EQ(quits, 1);

    // Nothing moves while the old program runs.
    const QString renamed = QDir(apps).filePath("Tavro.app");
    EXPECT_FALSE(testsupport::runUntil([&] { return QFileInfo::exists(renamed); }, 500ms));
    EXPECT_TRUE(QFileInfo::exists(program));
    sleeper.kill();
    sleeper.waitForFinished();

    ASSERT_TRUE(testsupport::runUntil([&] { return QFileInfo::exists(marker); }, testsupport::realWork));
    EXPECT_FALSE(QFileInfo::exists(QDir(apps).filePath("Pellory.app")));
    EXPECT_TRUE(QFileInfo(renamed).isDir());
    QFile said(marker);
    ASSERT_TRUE(testsupport::runUntil([&] { return said.size() > 0; }));
    ASSERT_TRUE(said.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(said.readAll()), renamed + "/Contents/bin/tavro");
    EXPECT_FALSE(QFileInfo::exists(QDir(apps).filePath("pwned")));
    EXPECT_FALSE(QFileInfo::exists("pwned"));
}

TEST(OldNameMover, AFailedMoveStartsTheOldCopyAgain) {
    QTemporaryDir scratch;
    const QString marker = scratch.filePath("started");
    const QString program = makeTree(scratch.path(), "Pellory.app", marker);
    // The target's folder does not exist, so the move fails.
    QProcess mover;
    mover.start("/bin/sh", {"-c", OldName::moverScript(), scratch.filePath("Pellory.app"),
                            scratch.filePath("gone/Tavro.app"), "999999", "0"});
    ASSERT_TRUE(mover.waitForFinished());
    ASSERT_TRUE(testsupport::runUntil([&] { return QFile(marker).size() > 0; }));
    QFile said(marker);
    ASSERT_TRUE(said.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(said.readAll()), program);
}
