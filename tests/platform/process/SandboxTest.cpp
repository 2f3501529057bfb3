#include "Platform/process/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void makeExecutable(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

// With home hidden, an agent installed by npm under home, run by a node of
// a version manager under home, gets its package and the node back, read
// only; home itself never comes back, however the install looks.
TEST(Sandbox, PutsBackOnlyTheInstallFoldersInsideHome) {
    QTemporaryDir home;
    const QString root = QDir(home.path()).canonicalPath();
    const QString package = root + "/.local/lib/node_modules/@google/gemini-cli";
    const QString node = root + "/.nvm/versions/node/v22.1.0";
    makeExecutable(package + "/package.json", "{}");
    makeExecutable(package + "/dist/index.js", "#!/usr/bin/env node\nconsole.log(1)\n");
    makeExecutable(node + "/bin/node", "#!/bin/sh\n");
    QDir().mkpath(root + "/.local/bin");
    QFile::link(package + "/dist/index.js", root + "/.local/bin/gemini");
    const QString searchPath = root + "/.local/bin:" + node + "/bin:/usr/bin:/bin";

    EXPECT_EQ(platform::Sandbox::installFolders(root + "/.local/bin/gemini", home.path(), searchPath),
              (QStringList{package, node}));

    makeExecutable(root + "/agent", "#!/usr/bin/env node\n");
    makeExecutable(root + "/bin/node", "#!/bin/sh\n");
    EXPECT_EQ(platform::Sandbox::installFolders(root + "/agent", home.path(), root + "/bin:/usr/bin"), QStringList());
    EXPECT_EQ(platform::Sandbox::installFolders("/bin/sh", home.path(), searchPath), QStringList());
}

TEST(Sandbox, HidesHomeRuntimeAndTmpBeforePuttingFoldersBack) {
    platform::Sandbox::Plan plan;
    plan.home = "/home/ana";
    plan.runtimeFolder = "/run/user/1000";
    plan.readable = {"/home/ana/.local/lib/node_modules/agent"};
    plan.writable = {"/home/ana/.gemini"};
    plan.workingFolder = "/home/ana/.local/share/Tavro/prompter";
    const QStringList arguments = platform::Sandbox::arguments(plan, "/usr/bin/agent", {"--acp"});
    const QString line = arguments.join(' ');
    EXPECT_TRUE(line.startsWith("--ro-bind / / --dev /dev --unshare-pid --proc /proc --tmpfs /tmp --tmpfs /home/ana "
                                "--tmpfs /run/user/1000 "))
        << line.toStdString();
    EXPECT_TRUE(
        line.endsWith("--ro-bind /home/ana/.local/lib/node_modules/agent /home/ana/.local/lib/node_modules/agent "
                      "--bind /home/ana/.gemini /home/ana/.gemini "
                      "--bind /home/ana/.local/share/Tavro/prompter /home/ana/.local/share/Tavro/prompter "
                      "--chdir /home/ana/.local/share/Tavro/prompter --die-with-parent -- /usr/bin/agent --acp"))
        << line.toStdString();
}
