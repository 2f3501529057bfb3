#include "FakeAgents.h"

#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace agenttests {

FakeAgents::FakeAgents() : bin_(QDir::home().filePath(QStringLiteral(".local/bin"))) {
    QDir().mkpath(bin_);
    QFile::setPermissions(work_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setEnv("FAKE_AGENT_LOG", QDir(work_.path()).filePath(QStringLiteral(".agent-log")).toUtf8());
}

FakeAgents::~FakeAgents() {
    QFile::remove(QDir::home().filePath(QStringLiteral(".fake-agent.json")));
    for (const QString& name : installed_) {
        QFile::remove(QDir(bin_).filePath(name));
    }
    for (const auto& [name, value] : saved_) {
        if (value) {
            qputenv(name.constData(), *value);
        } else {
            qunsetenv(name.constData());
        }
    }
}

void FakeAgents::install(const QString& fake, const QString& as) {
    const QString target = QDir(bin_).filePath(as);
    QFile::remove(target);
    QFile::link(QStringLiteral(TAVRO_FAKE_AGENTS "/") + fake, target);
    installed_.append(as);
}

void FakeAgents::setEnv(const QByteArray& name, const QByteArray& value) {
    if (!saved_.count(name)) {
        saved_[name] =
            qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData())) : std::nullopt;
    }
    qputenv(name.constData(), value);
    // The agents get only an allowed environment: the fakes read their
    // settings from a file in their working folder or the home folder.
    settings_.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    const QByteArray json = QJsonDocument(settings_).toJson(QJsonDocument::Compact);
    for (const QString& folder : {work_.path(), QDir::homePath()}) {
        QFile file(QDir(folder).filePath(QStringLiteral(".fake-agent.json")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size()) {
            ADD_FAILURE() << "the fake agents' settings could not be written in " << folder.toStdString();
        }
    }
}

QList<QJsonObject> FakeAgents::log() const {
    QFile file(QDir(work_.path()).filePath(QStringLiteral(".agent-log")));
    QList<QJsonObject> entries;
    if (!file.open(QIODevice::ReadOnly)) {
        return entries;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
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
            lines.append(QJsonDocument::fromJson(entry.value(QStringLiteral("in")).toString().toUtf8()).object());
        }
    }
    return lines;
}

QList<QJsonObject> FakeAgents::received(const QString& method) const {
    QList<QJsonObject> found;
    for (const QJsonObject& line : received()) {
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
    const qsizetype close = fields.lastIndexOf(')');
    return close >= 0 && fields.mid(close + 2, 1) != "Z";
}

namespace {

// The processes working in a folder, seen from outside any sandbox: a
// sandboxed agent's own process id means nothing here, its folder does.
bool anyWorkingIn(const QString& folder) {
    const QString wanted = QDir(folder).canonicalPath();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && processRuns(pid) &&
            QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget() == wanted) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool allAgentsGone(const FakeAgents& fakes) {
    const QList<qint64> pids = fakes.pids();
    const QList<QJsonObject> log = fakes.log();
    const bool started = std::any_of(log.begin(), log.end(),
                                     [](const QJsonObject& entry) { return entry.contains(QStringLiteral("argv")); });
    return started && testsupport::runUntil([&] {
               return std::none_of(pids.begin(), pids.end(), [](qint64 pid) { return processRuns(pid); }) &&
                      !anyWorkingIn(fakes.home());
           });
}

namespace {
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
    testsupport::runUntil([&] { return out->has_value(); }, deadline);
    return *out;
}

namespace {
QCoro::Task<> intoRef(QCoro::Task<platform::Outcome<AIFailure>> task,
                      std::optional<platform::Outcome<AIFailure>>* out) {
    platform::Outcome<AIFailure> outcome = co_await std::move(task);
    *out = outcome;
}
}  // namespace

void finishInto(QCoro::Task<platform::Outcome<AIFailure>> task, std::optional<platform::Outcome<AIFailure>>& out) {
    intoRef(std::move(task), &out);
}

QString failureText(const platform::Outcome<AIFailure>& outcome) {
    return outcome.ok() ? QStringLiteral("(success)") : describe(outcome.error());
}

void startReady(PrompterAI& ai, Calls& calls, const FakeAgents& fakes) {
    calls.attach(ai);
    const auto outcome = finish(ai.start(QStringLiteral("Be brief."), fakes.home()));
    ASSERT_TRUE(outcome.has_value());
    ASSERT_TRUE(outcome->ok()) << failureText(*outcome).toStdString();
}

}  // namespace agenttests
