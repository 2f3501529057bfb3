/*
 * Runs git as a child process and returns its output or a one-sentence error. The public queries
 * go through runSafely, which first asks git for the repository's filters and then runs the verb
 * with those filters overridden, so one query starts at least two processes. Refs named by the
 * caller pass checkedRef before they reach a diff. The object keeps only its folder, home and
 * limit, and every call blocks.
 */
#include "HelvaneKit/canvas/GitRunner.h"

#include "Platform/process/ChildProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {

// An absolute path, so no search through PATH decides which program runs.
const QString gitProgram = QStringLiteral("/usr/bin/git");

// Settings no repository may change for these runs.
const QStringList fixedSettings{
    QStringLiteral("-c"), QStringLiteral("core.fsmonitor=false"),
    QStringLiteral("-c"), QStringLiteral("core.hooksPath=/dev/null"),
    QStringLiteral("-c"), QStringLiteral("diff.external="),
    QStringLiteral("-c"), QStringLiteral("core.pager=cat"),
    QStringLiteral("-c"), QStringLiteral("protocol.allow=never"),
};
// Without optional locks, a status does not write a refreshed index back and so does not compete
// with the user's own git commands.
const QStringList quietRun{QStringLiteral("--no-pager"), QStringLiteral("--no-optional-locks")};

// Built from empty rather than from the application's environment, so inherited variables such as
// GIT_DIR cannot redirect a run.
QProcessEnvironment fixedEnvironment(const QString& home) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
    environment.insert(QStringLiteral("GIT_CONFIG_GLOBAL"), QStringLiteral("/dev/null"));
    environment.insert(QStringLiteral("GIT_ATTR_NOSYSTEM"), QStringLiteral("1"));
    // Makes git fail instead of waiting for credentials at a terminal.
    environment.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
    return environment;
}

}  // namespace

GitRunner::GitRunner(QString folder, QString home, std::chrono::milliseconds limit)
    : folder_(std::move(folder)), home_(std::move(home)), limit_(limit) {}

platform::Result<QByteArray> GitRunner::run(const QStringList& arguments) const {
    QProcess process;
    process.setProgram(gitProgram);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder_);
    process.setProcessEnvironment(fixedEnvironment(home_));
    process.setStandardInputFile(QProcess::nullDevice());
    platform::startInOwnGroup(process);
    process.start();
    if (!process.waitForStarted()) {
        return platform::fail(QStringLiteral("git couldn't be started: ") + process.errorString());
    }
    // The limit starts once git is running. QProcess buffers the output during the wait, so a long
    // patch does not stall on a full pipe.
    if (!process.waitForFinished(int(limit_.count()))) {
        platform::endNow(process);
        return platform::fail(
            QStringLiteral("git took longer than %1 s, so it was stopped.").arg(limit_.count() / 1000));
    }
    // The exit code means something only after a normal exit, so the exit status is tested first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString said = QString::fromUtf8(process.readAllStandardError()).trimmed().section(u'\n', 0, 0);
        // filterOverrides recognises "git failed (1)" by its text, so a change of wording here
        // must be made there too.
        return platform::fail(said.isEmpty() ? QStringLiteral("git failed (%1).").arg(process.exitCode()) : said);
    }
    return process.readAllStandardOutput();
}

platform::Result<QStringList> GitRunner::filterOverrides() const {
    // Reading the configuration runs nothing of it.
    const auto listed = run(fixedSettings + quietRun +
                            QStringList{QStringLiteral("config"), QStringLiteral("--name-only"),
                                        QStringLiteral("--get-regexp"), QStringLiteral("^filter\\.")});
    QStringList overrides;
    // Any other failure is passed on, so runSafely stops rather than running the verb without
    // overrides.
    if (!listed.ok()) {
        // git config exits with 1 when nothing matches.
        return listed.error().message.startsWith(QLatin1String("git failed (1)"))
                   ? platform::Result<QStringList>(overrides)
                   : platform::Result<QStringList>(listed.error());
    }
    QStringList names;
    // mid(7) drops "filter." and section drops the setting: "filter.a.b.clean" gives "a.b". A
    // filter is listed once per setting, so repeated names are skipped.
    for (const QString& key : QString::fromUtf8(listed.value()).split(u'\n', Qt::SkipEmptyParts)) {
        // "filter.<name>.<setting>"; a name may hold dots.
        const QString name = key.mid(7).section(u'.', 0, -2);
        if (!name.isEmpty() && !names.contains(name)) {
            names.append(name);
        }
    }
    for (const QString& name : names) {
        // Values given with -c win over the repository's own configuration. cat copies its input
        // unchanged.
        const QString prefix = QStringLiteral("filter.") + name;
        overrides << QStringLiteral("-c") << prefix + QStringLiteral(".clean=cat") << QStringLiteral("-c")
                  << prefix + QStringLiteral(".smudge=cat") << QStringLiteral("-c")
                  << prefix + QStringLiteral(".process=") << QStringLiteral("-c")
                  << prefix + QStringLiteral(".required=false");
    }
    return overrides;
}

platform::Result<QByteArray> GitRunner::runSafely(const QStringList& verbAndArguments) const {
    const auto filters = filterOverrides();
    if (!filters.ok()) {
        return filters.error();
    }
    // Git's own options must stand before the verb, so the caller's words come last. The filters
    // are read anew for each query, never cached.
    return run(fixedSettings + filters.value() + quietRun + verbAndArguments);
}

platform::Result<QString> GitRunner::checkedRef(const QString& ref) const {
    const QString refused = QStringLiteral("\"%1\" is not a branch or commit name git takes.").arg(ref);
    // A leading "-" could be read as an option; spaces and control characters, line breaks
    // included, are refused too.
    if (ref.isEmpty() || ref.startsWith(u'-') || ref.contains(QRegularExpression(QStringLiteral("[\\x00-\\x20]")))) {
        return platform::fail(refused);
    }
    // A commit id needs no check; a name must be one git would make.
    static const QRegularExpression commitId(QStringLiteral("^[0-9a-f]{7,64}$"));
    // Seven to 64 lower-case hex digits pass without running git. Whether such a commit exists
    // shows only when the diff runs.
    if (commitId.match(ref).hasMatch()) {
        return ref;
    }
    // --allow-onelevel accepts names without a slash, such as "main". Only the form is checked, so
    // "HEAD~1" is refused because "~" cannot be part of a ref name.
    const auto checked = run(fixedSettings + quietRun +
                             QStringList{QStringLiteral("check-ref-format"), QStringLiteral("--allow-onelevel"), ref});
    if (!checked.ok()) {
        return platform::fail(refused);
    }
    return ref;
}

platform::Result<QByteArray> GitRunner::branchListing() const {
    // The subject is free text that may itself hold "|", so it is the last field.
    return runSafely({QStringLiteral("for-each-ref"),
                      QStringLiteral("--format=%(HEAD)|%(refname)|%(refname:short)|%(upstream:short)|"
                                     "%(upstream:track)|%(committerdate:relative)|%(subject)"),
                      QStringLiteral("refs/heads"), QStringLiteral("refs/remotes")});
}

platform::Result<qint64> GitRunner::uncommittedCount() const {
    const auto status = runSafely({QStringLiteral("status"), QStringLiteral("--porcelain")});
    if (!status.ok()) {
        return status.error();
    }
    // Each entry ends in a newline, so three changed files give 3 and no changes give 0. A wholly
    // untracked folder is normally one entry.
    return qint64(status.value().count('\n'));
}

platform::Result<QByteArray> GitRunner::statusRecords() const {
    // With -z, paths come unquoted, and a line break in a file name cannot split a record.
    return runSafely(
        {QStringLiteral("status"), QStringLiteral("--porcelain=v2"), QStringLiteral("--branch"), QStringLiteral("-z")});
}

platform::Result<QByteArray> GitRunner::patchAgainst(const QString& base) const {
    const auto ref = checkedRef(base);
    if (!ref.ok()) {
        return ref.error();
    }
    // The closing "--" with nothing after it makes git read the word before it as a revision, not
    // a path, and compare the whole tree.
    return runSafely({QStringLiteral("diff"), QStringLiteral("--no-ext-diff"), QStringLiteral("--no-textconv"),
                      QStringLiteral("--no-color"), QStringLiteral("--end-of-options"), ref.value(),
                      QStringLiteral("--")});
}

platform::Result<QByteArray> GitRunner::countsAgainst(const QString& base) const {
    const auto ref = checkedRef(base);
    if (!ref.ok()) {
        return ref.error();
    }
    // Uses the same options as patchAgainst so that both describe the same changes; --numstat
    // prints "-" instead of counts for binary files.
    return runSafely({QStringLiteral("diff"), QStringLiteral("--no-ext-diff"), QStringLiteral("--no-textconv"),
                      QStringLiteral("--no-color"), QStringLiteral("--numstat"), QStringLiteral("--end-of-options"),
                      ref.value(), QStringLiteral("--")});
}
