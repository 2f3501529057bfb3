/*
 * Builds a bubblewrap command line for an agent together with the private state folder the agent
 * will use. prepare() looks for bwrap, copies the sign-in files into a new temporary folder,
 * points the agent's own variable at it, opens the socket filter and turns a plan into arguments.
 * The object owns the folder and the filter's descriptor and gives both back in its destructor, so
 * it has to live as long as the child that uses them.
 */
#include "Cuewell/ai/AgentSandbox.h"

#include "Platform/places/Places.h"
#include "Platform/process/Sandbox.h"
#include "Platform/process/SocketFilter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString agentName(AgentSandbox::Agent agent) {
    // There is no default label, so a compiler can warn when an enumerator is added without a
    // name; the last one leaves the switch so that the function ends in a return.
    switch (agent) {
    case AgentSandbox::Agent::claude:
        return QStringLiteral("Claude Code");
    case AgentSandbox::Agent::codex:
        return QStringLiteral("Codex");
    case AgentSandbox::Agent::gemini:
        break;
    }
    return QStringLiteral("Gemini");
}

// Copies the named files of `from` that exist (regular files only, never
// through a link) into `to`, owner-only.
platform::Outcome<> copyFiles(const QString& from, const QStringList& names, const QString& to) {
    // mkpath also succeeds on a folder that is already there, which is needed because `to` can be
    // the temporary folder just made.
    if (!QDir().mkpath(to)) {
        return platform::fail(QStringLiteral("the folder %1 couldn't be made").arg(to));
    }
    // Narrowed before the first file goes in: a copy starts with the permissions of its source and
    // gets its own only further down.
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString& name : names) {
        const QString source = QDir(from).filePath(name);
        const QFileInfo info(source);
        // isFile() follows links, so a link to a regular file would pass it; hence the separate
        // test. A missing file is no error: for a user who never signed in the copy is simply
        // empty.
        if (info.isSymLink() || !info.isFile()) {
            continue;
        }
        const QString target = QDir(to).filePath(name);
        if (!QFile::copy(source, target)) {
            return platform::fail(QStringLiteral("%1 couldn't be copied").arg(source));
        }
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return {};
}

}  // namespace

QStringList AgentSandbox::stateFiles(Agent agent) {
    switch (agent) {
    case Agent::claude:
        return {QStringLiteral(".credentials.json"), QStringLiteral(".claude.json")};
    case Agent::codex:
        return {QStringLiteral("auth.json")};
    case Agent::gemini:
        break;
    }
    return {QStringLiteral("oauth_creds.json"), QStringLiteral("settings.json"), QStringLiteral("google_accounts.json"),
            QStringLiteral("installation_id"), QStringLiteral("user_id")};
}

platform::Result<std::unique_ptr<AgentSandbox>> AgentSandbox::prepare(Agent agent, const QString& executable,
                                                                      const QStringList& arguments,
                                                                      const QString& workingFolder,
                                                                      const QProcessEnvironment& environment) {
    // Asked before anything is created, so this failure has nothing to clean up.
    const auto bubblewrap = platform::Sandbox::program();
    if (!bubblewrap) {
        return platform::fail(QStringLiteral("%1 runs only in a sandbox that keeps it away from your files, and "
                                             "that needs bubblewrap (the bwrap command): install the bubblewrap "
                                             "package.")
                                  .arg(agentName(agent)));
    }
    const QString home = platform::Places::userHome();
    const auto copy = platform::Places::makePrivateTempDir(statePrefix);
    if (!copy.ok()) {
        return platform::fail(QStringLiteral("%1's private settings folder couldn't be made: %2")
                                  .arg(agentName(agent), copy.error().message));
    }
    // From here on the object owns the folder: a later failure returns early, which destroys it
    // and removes the half-filled copy. The constructor is private, so std::make_unique can't be
    // used.
    std::unique_ptr<AgentSandbox> sandbox(new AgentSandbox());
    sandbox->state_ = copy.value();
    sandbox->environment_ = environment;

    // Each agent is pointed at the copy through its own variable.
    QString variable;
    // The folder the user's files are read from; copyFolder is the one they go to, and only
    // Gemini's differs from the state folder itself.
    QString userFolder;
    QString copyFolder = sandbox->state_;
    switch (agent) {
    case Agent::claude:
        variable = QStringLiteral("CLAUDE_CONFIG_DIR");
        userFolder = environment.value(variable, QDir(home).filePath(QStringLiteral(".claude")));
        break;
    case Agent::codex:
        variable = QStringLiteral("CODEX_HOME");
        userFolder = environment.value(variable, QDir(home).filePath(QStringLiteral(".codex")));
        break;
    case Agent::gemini:
        variable = QStringLiteral("GEMINI_CLI_HOME");
        // This variable names the parent of ".gemini", not the folder itself, so the name is added
        // on both sides: unset, with a home of /home/u, files go from /home/u/.gemini to .gemini
        // inside the state folder.
        userFolder = QDir(environment.value(variable, home)).filePath(QStringLiteral(".gemini"));
        copyFolder = QDir(sandbox->state_).filePath(QStringLiteral(".gemini"));
        break;
    }
    if (const auto copied = copyFiles(userFolder, stateFiles(agent), copyFolder); !copied.ok()) {
        return platform::fail(
            QStringLiteral("%1's settings couldn't be copied: %2").arg(agentName(agent), copied.error().message));
    }
    // Claude Code keeps its account in "~/.claude.json" unless its folder is
    // named; in a named folder it keeps it there.
    if (agent == Agent::claude && !environment.contains(variable)) {
        if (const auto copied = copyFiles(home, {QStringLiteral(".claude.json")}, copyFolder); !copied.ok()) {
            return platform::fail(
                QStringLiteral("%1's settings couldn't be copied: %2").arg(agentName(agent), copied.error().message));
        }
    }
    // Replaces a value the user had set, which was needed up to here to find the user's own
    // folder. The variable gets state_, not copyFolder, because Gemini adds ".gemini" itself.
    sandbox->environment_.insert(variable, sandbox->state_);

    const auto filter = platform::SocketFilter::descriptor();
    if (!filter.ok()) {
        return platform::fail(QStringLiteral("%1's sandbox couldn't be prepared: %2")
                                  .arg(agentName(agent), filter.error().description()));
    }
    // Stored at once, so the destructor closes it. The same number goes into the plan below, and
    // the child must inherit it under that number through keptDescriptor().
    sandbox->filter_ = filter.value();

    platform::Sandbox::Plan plan;
    plan.home = home;
    plan.runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // hiddenFolders() is given the plan as filled so far, so home and runtimeFolder have to be set
    // before this line.
    plan.readable = platform::Sandbox::installPaths(executable, platform::Sandbox::hiddenFolders(plan),
                                                    environment.value(QStringLiteral("PATH")));
    plan.writable = QStringList{sandbox->state_};
    plan.workingFolder = QDir(workingFolder).absolutePath();
    plan.socketFilter = sandbox->filter_;
    sandbox->program_ = *bubblewrap;
    // The link in a hidden folder would lead nowhere: the program itself.
    sandbox->arguments_ = platform::Sandbox::arguments(plan, QFileInfo(executable).canonicalFilePath(), arguments);
    return sandbox;
}

AgentSandbox::~AgentSandbox() {
    // Still -1 when prepare() failed before the filter was opened.
    if (filter_ >= 0) {
        ::close(filter_);
    }
    // An empty path must not get through: QDir takes it for the current folder, and
    // removeRecursively() would then delete the program's own working folder.
    if (!state_.isEmpty()) {
        QDir(state_).removeRecursively();
    }
}
