/*
 * Puts fake agent programs into the home folder as installed commands, tells them how to behave
 * and reads back what they did. Settings reach them through a small JSON file, and they write one
 * JSON object per line to a log in the working folder, from which the received messages, process
 * ids and arguments are filtered. The free functions build on this: they run the event loop until
 * an outcome, a failure or the end of the processes, and check that an agent lost in the middle of
 * a turn is reported once. The destructor undoes the installs and puts the environment back.
 */
#include "FakeAgents.h"

#include "Cuewell/ai/AgentLoss.h"

#include "support/EventLoop.h"
#include "support/ProcessInfo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <csignal>

namespace agenttests {

namespace {

// A file that can't be opened or is written only in part marks the test as failed but doesn't stop
// it.
void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        ADD_FAILURE() << "couldn't write " << path.toStdString();
    }
}

}  // namespace

FakeAgents::FakeAgents() : bin_(QDir::home().filePath(QStringLiteral(".local/bin"))) {
    QDir().mkpath(bin_);
    QFile::setPermissions(work_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Goes through setEnv and not straight to the environment, because the agents learn the path
    // of the log from the settings file.
    setEnv("FAKE_AGENT_LOG", QDir(work_.path()).filePath(QStringLiteral(".agent-log")).toUtf8());
}

FakeAgents::~FakeAgents() {
    // Left in place, it would steer the agents of the next test, since they also look in the home
    // folder.
    QFile::remove(QDir::home().filePath(QStringLiteral(".fake-agent.json")));
    for (const QString& name : installed_) {
        uninstallPackage(name);
    }
    for (const auto& [name, value] : saved_) {
        // No value means that the variable wasn't set before. It is unset then, as an empty value
        // would not be the same.
        if (value) {
            qputenv(name.constData(), *value);
        } else {
            qunsetenv(name.constData());
        }
    }
}

// Noting the name is what makes the destructor remove the package again; a caller of
// installPackage alone has to uninstall it.
void FakeAgents::install(const QString& fake, const QString& as) {
    installPackage(fake, as);
    installed_.append(as);
}

QString FakeAgents::installPackage(const QString& fake, const QString& as) {
    // Each fake is a package of its own under home, as npm installs an
    // agent: the sandbox puts back exactly that package, wherever the
    // checkout lies.
    const QString package = packageFolder(as);
    // QFile::copy doesn't overwrite, so files of an earlier install under this name would
    // otherwise stay as they were.
    QDir(package).removeRecursively();
    QDir().mkpath(package);
    // The whole set goes in: the fakes share a module, and the fake npm
    // installs the others from its own folder.
    const QDir fakes(QStringLiteral(TAVRO_FAKE_AGENTS));
    // Only the files directly in the folder are copied, not any folders in it.
    for (const QString& name : fakes.entryList(QDir::Files)) {
        QFile::copy(fakes.filePath(name), QDir(package).filePath(name));
    }
    writeFile(QDir(package).filePath(QStringLiteral("package.json")), "{}\n");
    const QString bin = QDir::home().filePath(QStringLiteral(".local/bin"));
    QDir().mkpath(bin);
    const QString target = QDir(bin).filePath(as);
    // A link can't be made over an existing name, so the old one goes first. Only then can the
    // same command be pointed at another fake.
    QFile::remove(target);
    QFile::link(QDir(package).filePath(fake), target);
    return target;
}

// Removing what isn't there does nothing, so a name that was installed twice may also be removed
// twice.
void FakeAgents::uninstallPackage(const QString& as) {
    QFile::remove(QDir::home().filePath(QStringLiteral(".local/bin/") + as));
    QDir(packageFolder(as)).removeRecursively();
}

// The folder follows the command's name, not the fake's: "claude" lies in "fake-claude". One fake
// can thus be installed under two names without sharing a folder.
QString FakeAgents::packageFolder(const QString& as) {
    return QDir::home().filePath(QStringLiteral(".local/lib/node_modules/fake-") + as);
}

void FakeAgents::setEnv(const QByteArray& name, const QByteArray& value) {
    // Only the first change notes the old value. Setting a variable to "1" and then to "2" still
    // puts back what was there before the "1".
    if (!saved_.count(name)) {
        saved_[name] =
            qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData())) : std::nullopt;
    }
    // For code that runs in the test's own process; the file written below is for the agents.
    qputenv(name.constData(), value);
    // The agents get only an allowed environment: the fakes read their
    // settings from a file in their working folder or the home folder.
    settings_.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    // The file is written anew with all settings so far, so an earlier one isn't lost when another
    // is added.
    const QByteArray json = QJsonDocument(settings_).toJson(QJsonDocument::Compact);
    for (const QString& folder : {work_.path(), QDir::homePath()}) {
        writeFile(QDir(folder).filePath(QStringLiteral(".fake-agent.json")), json);
    }
}

QList<QJsonObject> FakeAgents::log() const {
    QFile file(QDir(work_.path()).filePath(QStringLiteral(".agent-log")));
    QList<QJsonObject> entries;
    // No log yet means that no agent has written anything, which is an empty list and not an
    // error.
    if (!file.open(QIODevice::ReadOnly)) {
        return entries;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The line feed at the end of the log leaves an empty last piece. A line that isn't JSON
        // is kept as an empty object.
        if (!line.isEmpty()) {
            entries.append(QJsonDocument::fromJson(line).object());
        }
    }
    return entries;
}

QList<QJsonObject> FakeAgents::received() const {
    QList<QJsonObject> lines;
    for (const QJsonObject& entry : log()) {
        if (entry.contains(QStringLiteral("in"))) {
            // The log keeps the message an agent read as text inside its own JSON, so it has to be
            // parsed a second time.
            lines.append(QJsonDocument::fromJson(entry.value(QStringLiteral("in")).toString().toUtf8()).object());
        }
    }
    return lines;
}

QList<QJsonObject> FakeAgents::received(const QString& method) const {
    QList<QJsonObject> found;
    for (const QJsonObject& line : received()) {
        // Messages without a method, such as plain answers, match no name and are left out.
        if (line.value(QStringLiteral("method")) == method) {
            found.append(line);
        }
    }
    return found;
}

QList<qint64> FakeAgents::pids() const {
    QList<qint64> pids;
    for (const QJsonObject& entry : log()) {
        if (entry.contains(QStringLiteral("pid"))) {
            pids.append(entry.value(QStringLiteral("pid")).toInteger());
        }
    }
    return pids;
}

QStringList FakeAgents::arguments() const {
    QStringList arguments;
    for (const QJsonObject& entry : log()) {
        if (entry.contains(QStringLiteral("argv"))) {
            // Overwritten by each later start, so the arguments of the last one are returned.
            arguments = entry.value(QStringLiteral("argv")).toVariant().toStringList();
        }
    }
    return arguments;
}

bool processRuns(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray fields = stat.readAll();
    // The name in brackets may itself hold spaces and brackets, as in "12 (a) b) S 1", so the last
    // bracket is the one that ends it. The state is the letter two places on.
    const qsizetype close = fields.lastIndexOf(')');
    // A process in state Z has ended and only waits to be collected by its parent, so it counts as
    // gone.
    return close >= 0 && fields.mid(close + 2, 1) != "Z";
}

bool allAgentsGone(const FakeAgents& fakes) {
    const QList<qint64> pids = fakes.pids();
    const QList<QJsonObject> log = fakes.log();
    // With an empty log there would be no process to find running, and the check would pass
    // although no agent had ever started.
    const bool started = std::any_of(log.begin(), log.end(),
                                     [](const QJsonObject& entry) { return entry.contains(QStringLiteral("argv")); });
    return started && testsupport::runUntil([&] {
               // The log knows only the processes that wrote their id; looking for any that work
               // in the home folder also finds their children.
               return std::none_of(pids.begin(), pids.end(), [](qint64 pid) { return processRuns(pid); }) &&
                      testsupport::processesWorkingIn(fakes.home()).isEmpty();
           });
}

bool killAgent(const FakeAgents& fakes, const QByteArray& name) {
    const QList<pid_t> agent = testsupport::processesWorkingIn(fakes.home(), name);
    // With no match or more than one, nothing is killed and the answer is false. SIGKILL can't be
    // caught, so the agent gets no chance to say goodbye.
    return agent.size() == 1 && ::kill(agent.first(), SIGKILL) == 0;
}

namespace {
// Holds its own share of the result, so it can still write there after the caller has stopped
// waiting.
QCoro::Task<> into(QCoro::Task<platform::Outcome<AIFailure>> task,
                   std::shared_ptr<std::optional<platform::Outcome<AIFailure>>> out) {
    platform::Outcome<AIFailure> outcome = co_await std::move(task);
    *out = outcome;
}
}  // namespace

std::optional<platform::Outcome<AIFailure>> finish(QCoro::Task<platform::Outcome<AIFailure>> task,
                                                   std::chrono::milliseconds deadline) {
    // Shared with the coroutine, which may outlive this call.
    auto out = std::make_shared<std::optional<platform::Outcome<AIFailure>>>();
    into(std::move(task), out);
    // Whether the deadline passed isn't looked at here: the result is then still empty, and that
    // tells the caller.
    testsupport::runUntil([&] { return out->has_value(); }, deadline);
    return *out;
}

namespace {
// Keeps a plain pointer, so the caller's variable has to outlive the task.
QCoro::Task<> intoRef(QCoro::Task<platform::Outcome<AIFailure>> task,
                      std::optional<platform::Outcome<AIFailure>>* out) {
    platform::Outcome<AIFailure> outcome = co_await std::move(task);
    *out = outcome;
}
}  // namespace

// Returns without waiting. The caller runs the event loop and must keep the variable alive until
// it is set.
void finishInto(QCoro::Task<platform::Outcome<AIFailure>> task, std::optional<platform::Outcome<AIFailure>>& out) {
    intoRef(std::move(task), &out);
}

QString failureText(const platform::Outcome<AIFailure>& outcome) {
    return outcome.ok() ? QStringLiteral("(success)") : describe(outcome.error());
}

void expectLostOnce(const PrompterAI& ai, const Calls& calls, const FakeAgents& fakes, const QString& text) {
    ASSERT_TRUE(testsupport::runUntil([&] { return !calls.fails.isEmpty(); }));
    // A second report of the same loss would come on a later turn of the event loop; without this
    // it would be missed.
    testsupport::drainEvents();
    EXPECT_EQ(calls.fails, QStringList{text});
    EXPECT_EQ(calls.texts, (QList<std::pair<int, QString>>{{1, QStringLiteral("partial")}}));
    EXPECT_TRUE(calls.dones.isEmpty());
    EXPECT_FALSE(ai.busy());
    EXPECT_TRUE(allAgentsGone(fakes));
}

void expectEndedByTheLoss(PrompterAI& ai, const Calls& calls, const QString& text, testsupport::FakeClock& clock,
                          std::chrono::milliseconds quiet) {
    // Failures from before are left aside, so only what the late turn adds is compared at the end.
    const qsizetype told = calls.fails.size();
    // Time passing after the loss must not bring a report of its own, such as a timeout for an
    // agent that is already gone.
    clock.advance(quiet);
    testsupport::drainEvents();
    EXPECT_EQ(calls.fails.size(), told);
    ai.send(99, QStringLiteral("say:too late"), {});
    // The late turn is taken first and fails only once the event loop runs, so a caller isn't
    // called back from inside its own send.
    EXPECT_TRUE(ai.busy());
    EXPECT_EQ(calls.fails.size(), told);
    ASSERT_TRUE(testsupport::runUntil([&] { return !ai.busy(); }));
    testsupport::drainEvents();
    EXPECT_EQ(calls.fails.mid(told), QStringList{text});
}

void expectMidTurnLossEnds(PrompterAI& ai, const Calls& calls, const FakeAgents& fakes, const MidTurnLoss& loss,
                           const LostAgent& agent, testsupport::FakeClock& clock) {
    ai.send(1, QString::fromUtf8(loss.turn), {});
    // Text has arrived, so the agent is in the middle of its answer when it is lost.
    ASSERT_TRUE(testsupport::runUntil([&] { return !calls.texts.isEmpty(); }));
    if (loss.newer) {
        ai.send(2, agent.newer, {});
        // The newer turn has to be waiting on the agent before the loss; otherwise the case would
        // test a plain turn again.
        ASSERT_TRUE(testsupport::runUntil([&] { return fakes.received(agent.waitedOn).size() == 1; }));
        EXPECT_TRUE(ai.busy());
    }
    // 137 is 128 + 9, the status for an end by SIGKILL, so here the test kills the agent itself.
    // With any other status the agent has to end on its own.
    if (loss.status == 137) {
        ASSERT_TRUE(killAgent(fakes, agent.process));
    }
    const QString stopped = AgentLoss::stoppedText(agent.name, loss.status);
    // An assertion inside the helper returns only from the helper; this wrapper stops the checks
    // here as well.
    ASSERT_NO_FATAL_FAILURE(expectLostOnce(ai, calls, fakes, stopped));
    // Stays at two when a newer turn was sent, so that turn didn't reach the agent as a prompt.
    EXPECT_EQ(fakes.received(agent.prompted).size(), 2);  // the warm-up and turn 1
    expectEndedByTheLoss(ai, calls, stopped, clock, agent.quiet);
}

// Callbacks are attached before the start, so nothing reported during the warm-up is missed. The
// first assertion below fails when the deadline passed, the second when the agent refused.
void startReady(PrompterAI& ai, Calls& calls, const FakeAgents& fakes) {
    calls.attach(ai);
    const auto outcome = finish(ai.start(QStringLiteral("Be brief."), fakes.home()));
    ASSERT_TRUE(outcome.has_value());
    ASSERT_TRUE(outcome->ok()) << failureText(*outcome).toStdString();
}

}  // namespace agenttests
