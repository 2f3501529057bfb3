#include "Platform/process/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Binding = platform::Sandbox::Binding;

void makeExecutable(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

// With home hidden, an agent gets back exactly its install: its npm package
// (never the folder of packages around it), or the program alone when no
// package holds it; its interpreter's binary and the interpreter's own
// library folder, never the interpreter's whole prefix.
TEST(Sandbox, PutsBackOnlyTheInstallItself) {
    QTemporaryDir folder;
    const QString home = QDir(folder.path()).canonicalPath();
    const QStringList hidden{home};
    const QString package = home + "/.npm-global/lib/node_modules/@google/gemini-cli";
    const QString nvm = home + "/.nvm/versions/node/v22.1.0";
    makeExecutable(package + "/package.json", "{}");
    makeExecutable(package + "/dist/index.js", "#!/usr/bin/env node\nconsole.log(1)\n");
    makeExecutable(nvm + "/bin/node", "\x7f"
                                      "ELF");
    QDir().mkpath(nvm + "/lib/node_modules/npm");
    QDir().mkpath(home + "/.npm-global/bin");
    QFile::link(package + "/dist/index.js", home + "/.npm-global/bin/gemini");

    // A version manager's node.
    EXPECT_EQ(platform::Sandbox::installPaths(home + "/.npm-global/bin/gemini", hidden, nvm + "/bin:/usr/bin"),
              (QList<Binding>{{package, {}}, {nvm + "/bin/node", {}}}));

    // A node in ~/.local/bin, with a library folder of its own beside the
    // user's other files in ~/.local/lib, and one found through a link.
    makeExecutable(home + "/.local/bin/node", "\x7f"
                                              "ELF");
    QDir().mkpath(home + "/.local/lib/node");
    QDir().mkpath(home + "/.local/lib/python3.11");
    EXPECT_EQ(platform::Sandbox::installPaths(package + "/dist/index.js", hidden, home + "/.local/bin:/usr/bin"),
              (QList<Binding>{{package, {}}, {home + "/.local/bin/node", {}}, {home + "/.local/lib/node", {}}}));
    QDir().mkpath(home + "/bin");
    QFile::link(nvm + "/bin/node", home + "/bin/node");
    EXPECT_EQ(platform::Sandbox::installPaths(package + "/dist/index.js", hidden, home + "/bin:/usr/bin"),
              (QList<Binding>{{package, {}}, {nvm + "/bin/node", {}}, {nvm + "/bin/node", home + "/bin/node"}}));

    // A program with no package above it, among the user's downloads.
    makeExecutable(home + "/Downloads/agent", "\x7f"
                                              "ELF");
    makeExecutable(home + "/Downloads/tax-return.pdf", "%PDF");
    EXPECT_EQ(platform::Sandbox::installPaths(home + "/Downloads/agent", hidden, "/usr/bin"),
              (QList<Binding>{{home + "/Downloads/agent", {}}}));
    // Not even home's own package.json makes home a package.
    makeExecutable(home + "/package.json", "{}");
    EXPECT_EQ(platform::Sandbox::installPaths(home + "/Downloads/agent", hidden, "/usr/bin"),
              (QList<Binding>{{home + "/Downloads/agent", {}}}));

    // What lies outside the hidden folders is there already.
    EXPECT_EQ(platform::Sandbox::installPaths("/bin/sh", hidden, "/usr/bin"), QList<Binding>());
}

TEST(Sandbox, HidesEveryFolderOfUserFilesBeforePuttingBackWhatItIsGiven) {
    QTemporaryDir folder;
    const QString home = QDir(folder.path()).canonicalPath();
    QDir().mkpath(home + "/.local/lib/node_modules/agent");
    QDir().mkpath(home + "/state");
    QDir().mkpath(home + "/work");
    platform::Sandbox::Plan plan;
    plan.home = home;
    plan.runtimeFolder = home + "/run";
    plan.readable = {{home + "/.local/lib/node_modules/agent", {}}};
    plan.writable = {home + "/state"};
    plan.workingFolder = home + "/work";
    plan.socketFilter = 7;

    const QStringList hidden = platform::Sandbox::hiddenFolders(plan);
    for (const char* shared : {"/tmp", "/var/tmp", "/media", "/mnt", "/srv", "/run/user"}) {
        const QString real = QFileInfo(shared).canonicalFilePath();
        if (!real.isEmpty()) {
            EXPECT_TRUE(std::any_of(hidden.begin(), hidden.end(), [&](const QString& h) {
                return real == h || real.startsWith(h + '/');
            })) << shared;
        }
    }
    EXPECT_TRUE(std::any_of(hidden.begin(), hidden.end(),
                            [&](const QString& h) { return home == h || home.startsWith(h + '/'); }));
    // None is hidden twice: a folder inside a hidden one is hidden with it.
    for (const QString& one : hidden) {
        for (const QString& other : hidden) {
            EXPECT_TRUE(one == other || !one.startsWith(other + '/')) << one.toStdString();
        }
    }

    const QString line = platform::Sandbox::arguments(plan, "/usr/bin/agent", {"--acp"}).join(' ');
    EXPECT_TRUE(line.startsWith("--ro-bind / / --dev /dev --unshare-pid --proc /proc --tmpfs ")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("--ro-bind " + home + "/.local/lib/node_modules/agent " + home +
                              "/.local/lib/node_modules/agent --bind " + home + "/state " + home + "/state --bind " +
                              home + "/work " + home + "/work --chdir " + home +
                              "/work --seccomp 7 --die-with-parent -- /usr/bin/agent --acp"))
        << line.toStdString();
}

// Offline, the child gets a network of its own with only its own loopback:
// nothing listening on this computer or beyond can be reached.
TEST(Sandbox, AnOfflinePlanLeavesTheChildOnlyItsOwnLoopback) {
    const std::optional<QString> bubblewrap = platform::Sandbox::program();
    ASSERT_TRUE(bubblewrap.has_value()) << "scripts/setup installs bubblewrap";
    QTemporaryDir folder;
    platform::Sandbox::Plan plan;
    plan.home = QDir::homePath();
    plan.workingFolder = QDir(folder.path()).canonicalPath();
    const QString interfaces = QStringLiteral("tail -n +3 /proc/net/dev | cut -d: -f1 | tr -d ' '");
    for (const bool offline : {false, true}) {
        plan.offline = offline;
        const QStringList arguments =
            platform::Sandbox::arguments(plan, QStringLiteral("/bin/sh"), {QStringLiteral("-c"), interfaces});
        EXPECT_EQ(arguments.contains(QStringLiteral("--unshare-net")), offline);
        QProcess child;
        child.start(*bubblewrap, arguments);
        ASSERT_TRUE(child.waitForFinished(30'000));
        const QByteArray seen = child.readAllStandardOutput();
        if (offline) {
            EXPECT_EQ(seen, "lo\n");
        } else {
            EXPECT_EQ(seen, [&] {
                QProcess here;
                here.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), interfaces});
                here.waitForFinished(30'000);
                return here.readAllStandardOutput();
            }());
        }
    }
}
