/*
 * Connects a user's own subscription by installing the provider's command-line tool if needed,
 * running its login and checking the result. connect() starts a numbered attempt(), which goes
 * through install(), signIn() and signedIn() in turn, while phase_ tells the views how far it is.
 * During a login, heard() reads the tool's output and look() polls for the address its browser
 * script noted. cancel() moves the attempt number on, and each coroutine checks that number and
 * life_ after waiting, since the attempt or the whole object may be gone by then.
 */
#include "Cuewell/ai/Subscription.h"

#include "Cuewell/ai/AILogging.h"
#include "Cuewell/ai/AgentEnvironment.h"
#include "Cuewell/ai/AgentLeftovers.h"
#include "Cuewell/ai/ClaudeVoice.h"
#include "Cuewell/ai/Completion.h"
#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/LoginEnvironment.h"
#include "Platform/clock/Clock.h"
#include "Platform/places/Places.h"
#include "Platform/process/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Stands in for a browser: it writes the address it is given into its own folder. The text goes to
// "new" first and is then renamed to "page", so the poll in look() never reads a half-written
// address. The umask keeps both files private to the user.
const QByteArray browserScript = "#!/bin/sh\n"
                                 "umask 077\n"
                                 "d=$(/usr/bin/dirname \"$0\")\n"
                                 "printf '%s\\n' \"$1\" > \"$d/new\" && /bin/mv \"$d/new\" \"$d/page\"\n";

constexpr platform::Milliseconds graceBeforeKill{2000};

}  // namespace

Subscription& Subscription::claude() {
    static Subscription* shared = new Subscription(Provider::claude, QCoreApplication::instance());
    return *shared;
}

Subscription& Subscription::openai() {
    static Subscription* shared = new Subscription(Provider::openai, QCoreApplication::instance());
    return *shared;
}

Subscription::Subscription(Provider provider, QObject* parent) : QObject(parent), provider_(provider) {}

Subscription::~Subscription() {
    // Expires the weak pointers first, so a coroutine resumed from here on sees that the object is
    // gone and leaves its members alone.
    life_.reset();
    stopWatching();
    // No install or sign-in outlives its connector.
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        // Disconnected before being ended, so its signals no longer reach an object that is being
        // destroyed.
        process->disconnect(this);
        platform::endNow(*process);
    }
}

// A code can be typed only once the tool has printed its by-hand address and the sign-in page is
// the current step.
bool Subscription::takesCode() const {
    return provider_ == Provider::claude && byHand_ && phase_.kind == Phase::Kind::waiting;
}

QString Subscription::vendor() const {
    return provider_ == Provider::claude ? QStringLiteral("Anthropic") : QStringLiteral("OpenAI");
}

void Subscription::setPhase(Phase phase) {
    // An equal phase emits nothing, so callers may set the same phase repeatedly.
    if (phase == phase_) {
        return;
    }
    phase_ = std::move(phase);
    emit phaseChanged();
}

void Subscription::setSignedIn(std::optional<bool> value) {
    if (value == signedIn_) {
        return;
    }
    signedIn_ = value;
    emit signedInChanged();
}

void Subscription::setAsksCode(bool value) {
    if (value == asksCode_) {
        return;
    }
    asksCode_ = value;
    emit asksCodeChanged();
}

void Subscription::connect(std::function<void()> then) {
    using Kind = Phase::Kind;
    // While an attempt is under way a second call is dropped together with its callback; `then` is
    // not queued.
    if (phase_.kind == Kind::installing || phase_.kind == Kind::opening || phase_.kind == Kind::waiting) {
        return;
    }
    setPhase({Kind::opening, {}});
    page_.reset();
    byHand_.reset();
    setAsksCode(false);
    // The new number makes any earlier attempt out of date before this one begins.
    attempt(++attempt_, std::move(then));
}

QCoro::Task<> Subscription::attempt(quint64 number, std::function<void()> then) {
    const std::weak_ptr<bool> alive = life_;
    // Finding the tool and building the child's PATH both depend on the login environment, so it
    // has to be ready first.
    co_await LoginEnvironment::ready();
    if (alive.expired() || !current(number)) {
        co_return;
    }

    Step step;
    std::optional<QString> tool = Connections::app(provider_);
    if (!tool) {
        setPhase({Phase::Kind::installing, {}});
        step = co_await install(number);
        if (alive.expired()) {
            co_return;
        }
        if (step.ok()) {
            // Looked up again because the path was unknown before the install.
            tool = Connections::app(provider_);
        }
        // install() can succeed without the tool being found: npm may have exited with 0, or the
        // wait for a manual install may have run out.
        if (step.ok() && !tool) {
            step = Trouble{false, provider_.cli().name + QStringLiteral(" didn't install. Try again in a moment.")};
        }
    }
    if (step.ok()) {
        // A tool that is already signed in skips the login altogether.
        const bool ready = co_await signedIn(provider_, *tool);
        if (alive.expired()) {
            co_return;
        }
        if (!ready && current(number)) {
            // Moves the phase back from installing when an install came first.
            setPhase({Phase::Kind::opening, {}});
            step = co_await signIn(number, *tool);
            if (alive.expired()) {
                co_return;
            }
        }
    }
    if (!current(number)) {
        co_return;  // cancelled meanwhile; cancel() has set the phase
    }
    if (!step.ok()) {
        // A cancelled step goes back to the idle phase without a message; only real failures are
        // logged and shown.
        if (step.error().cancelled) {
            setPhase({});
        } else {
            qCInfo(lcAI).noquote() << QStringLiteral("subscription: ") + provider_.rawValue() +
                                          QStringLiteral(" failed");
            setPhase(Phase::failed(step.error().said));
        }
        co_return;
    }
    setSignedIn(true);
    setPhase({});
    qCInfo(lcAI).noquote() << QStringLiteral("subscription: ") + provider_.rawValue() + QStringLiteral(" ready");
    // Runs last, so the callback already sees the idle phase and the signed-in state.
    if (then) {
        then();
    }
}

QCoro::Task<Subscription::Step> Subscription::install(quint64 number) {
    const std::weak_ptr<bool> alive = life_;
    const auto npm = ClaudeVoice::find({QStringLiteral("npm")});
    if (!npm) {
        Step waited = co_await waitForManualInstall(number);
        co_return waited;
    }
    // The registry's packages are checked against their recorded integrity
    // by npm; they land in the user's own prefix, whose bin folder is the
    // first place the tools are looked for.
    const QStringList arguments{QStringLiteral("install"), QStringLiteral("--global"), QStringLiteral("--prefix"),
                                platform::Places::userHome() + QStringLiteral("/.local"),
                                provider_ == Provider::claude ? claudePackage : codexPackage};
    // npm gets no input and its output is not listened to; only its exit code counts.
    const auto ran = co_await run(number, *npm, arguments, {}, false, nullptr);
    if (alive.expired()) {
        co_return Trouble{true, {}};
    }
    if (!ran.ok() && ran.error().cancelled) {
        co_return ran.error();
    }
    // A start that failed and a non-zero exit get the same sentence; the start's own reason is not
    // shown.
    if (!ran.ok() || ran.value() != 0) {
        co_return Trouble{false, provider_.cli().name +
                                     QStringLiteral(" didn't install. Is there room on the disk? Try again.")};
    }
    co_return Step();
}

QCoro::Task<Subscription::Step> Subscription::waitForManualInstall(quint64 number) {
    const std::weak_ptr<bool> alive = life_;
    // Without npm the user installs the tool the vendor's way; the attempt
    // waits for it to appear.
    qCInfo(lcAI).noquote() << QStringLiteral("subscription: ") + provider_.rawValue() +
                                  QStringLiteral(" needs installing by hand");
    if (show) {
        show(provider_ == Provider::claude ? claudeSetupPage : codexSetupPage);
    }
    // The wait is bounded by installLooks, with one pause before each look, so an abandoned
    // install doesn't keep the attempt going for ever.
    for (int look = 0; look < installLooks; ++look) {
        co_await platform::Clock::shared().sleep(installLookEvery);
        if (alive.expired() || !current(number)) {
            co_return Trouble{true, {}};
        }
        if (Connections::app(provider_)) {
            break;
        }
    }
    // Also reached when the looks ran out; attempt() then finds no tool and reports it.
    co_return Step();
}

QCoro::Task<Subscription::Step> Subscription::signIn(quint64 number, QString tool) {
    const std::weak_ptr<bool> alive = life_;
    QHash<QString, QString> more;
    QString folder;
    // The plain login serves openai; claude replaces it below.
    QStringList arguments{QStringLiteral("login")};
    if (provider_ == Provider::claude) {
        const auto script = notingBrowser();
        if (!script.ok()) {
            co_return Trouble{false, script.error().message};
        }
        folder = QFileInfo(script.value()).absolutePath();
        // Points the tool at the noting script in place of a real browser, so the address comes to
        // look(), which shows it through `show`.
        more.insert(QStringLiteral("BROWSER"), script.value());
        arguments = QStringList{QStringLiteral("auth"), QStringLiteral("login"), QStringLiteral("--claudeai")};
        // Watching has to begin before run(), which returns only when the login process has ended.
        startWatching(folder);
    }
    // Clears the last attempt's output, or heard() could pick up its outdated address.
    output_.clear();
    // Only claude's login keeps its input open, because give() may have to type a code into it.
    const auto ran = co_await run(number, tool, arguments, more, provider_ == Provider::claude,
                                  [this, number](const QString& piece) {
                                      if (current(number)) {
                                          heard(piece);
                                      }
                                  });
    if (alive.expired()) {
        // The folder's name lives in the coroutine, so it can be removed even though the object is
        // gone.
        if (!folder.isEmpty()) {
            QDir(folder).removeRecursively();
        }
        co_return Trouble{true, {}};
    }
    if (!ran.ok()) {
        stopWatching();
        if (!folder.isEmpty()) {
            QDir(folder).removeRecursively();
        }
        co_return ran.error();
    }
    // The tool's own status decides, not the exit code: a login that exited with 1 still succeeds
    // if the tool now reports being signed in.
    const bool ready = co_await signedIn(provider_, tool);
    if (!alive.expired()) {
        stopWatching();
    }
    if (!folder.isEmpty()) {
        QDir(folder).removeRecursively();
    }
    if (alive.expired()) {
        co_return Trouble{true, {}};
    }
    if (ready) {
        co_return Step();
    }
    // A non-zero exit is told as a refusal, a zero exit without a sign-in as one left unfinished.
    if (ran.value() != 0) {
        co_return Trouble{false, vendor() + QStringLiteral(" didn't accept that sign-in. Try again.")};
    }
    co_return Trouble{false, QStringLiteral("That sign-in wasn't finished. Try again.")};
}

// Runs one child to its end and gives its exit code. The error is marked cancelled when the
// attempt or the object is gone, and carries a sentence when the program could not be started.
// `types` keeps the child's input open for give().
QCoro::Task<platform::Result<int, Subscription::Trouble>>
Subscription::run(quint64 number, QString program, QStringList arguments, QHash<QString, QString> more, bool types,
                  std::function<void(const QString&)> heardPiece) {
    const std::weak_ptr<bool> alive = life_;
    auto* process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessEnvironment(environment(more));
    // Both streams are merged because only standard output is read, and the address may be printed
    // on either.
    process->setProcessChannelMode(QProcess::MergedChannels);
    if (!types) {
        // With the null device as input, a child that asks a question reads end of file instead of
        // waiting for an answer.
        process->setStandardInputFile(QProcess::nullDevice());
    }
    platform::startInOwnGroup(*process);
    QObject::connect(process, &QProcess::readyReadStandardOutput, this, [process, heardPiece] {
        const QString piece = QString::fromUtf8(process->readAllStandardOutput());
        if (heardPiece && !piece.isEmpty()) {
            heardPiece(piece);
        }
    });
    const Completion<int> exited;
    QObject::connect(process, &QProcess::finished, this, [exited](int code, QProcess::ExitStatus status) {
        // A crash becomes -1, so callers that test for 0 treat it as a failure.
        exited.complete(status == QProcess::NormalExit ? code : -1);
    });
    // The child ends with this object; the waiting task then learns it is gone.
    QObject::connect(this, &QObject::destroyed, process, [exited] { exited.complete(-1); });
    process->start();
    // A program that can't start never emits finished, so waiting on `exited` would not end; the
    // failure has to be caught here.
    if (!process->waitForStarted(-1)) {
        const QString reason = process->errorString();
        process->disconnect();
        process->deleteLater();
        co_return Trouble{false, QFileInfo(program).fileName() + QStringLiteral(" couldn't start: ") + reason};
    }
    // Set only once the child runs, because give() writes to it and cancel() ends it through this
    // pointer.
    process_ = process;
    typing_ = types;
    const int status = co_await exited.wait();
    if (alive.expired()) {
        co_return Trouble{true, {}};
    }
    process->disconnect(this);
    process->deleteLater();
    // cancel() may have cleared the pointer and a newer attempt set its own child, which must not
    // be forgotten here.
    if (process_ == process) {
        process_ = nullptr;
        typing_ = false;
    }
    // A child ended by cancel() also finishes with some status, which says nothing about the step,
    // so it is reported as cancelled.
    if (!current(number)) {
        co_return Trouble{true, {}};
    }
    co_return status;
}

void Subscription::heard(const QString& piece) {
    output_ += piece;
    // Keeps the newest characters only, so a talkative tool can't grow the buffer without limit.
    if (output_.size() > outputKept) {
        output_ = output_.right(outputKept);
    }
    const auto address = page(output_, provider_);
    if (!address) {
        return;
    }
    // For claude the printed address is the by-hand one, and the first is kept in reserve for
    // look() or useCode(). For openai the printed address is the sign-in page itself, so the phase
    // moves to waiting at once; a later, different address is ignored.
    if (provider_ == Provider::claude) {
        if (!byHand_) {
            byHand_ = address;
            emit byHandChanged();
        }
    } else if (!page_ || *page_ == *address) {
        page_ = address;
        setPhase({Phase::Kind::waiting, {}});
    }
}

void Subscription::startWatching(const QString& folder) {
    stopWatching();
    // Shared by the timer's calls and new for each watch, so the first look gets 0.
    auto count = std::make_shared<int>(0);
    watcher_ =
        platform::Clock::shared().every(pageLookEvery, this, [this, folder, count] { look(folder, (*count)++); });
}

void Subscription::stopWatching() {
    watcher_.cancel();
}

void Subscription::look(const QString& folder, int count) {
    QFile file(QDir(folder).filePath(QStringLiteral("page")));
    // The file doesn't exist until the tool has called the script, so failing to open it is the
    // normal case.
    if (file.open(QIODevice::ReadOnly)) {
        if (const auto address = page(QString::fromUtf8(file.readAll()), provider_)) {
            stopWatching();
            page_ = address;
            setPhase({Phase::Kind::waiting, {}});
            if (show) {
                show(*address);
            }
            qCInfo(lcAI).noquote() << QStringLiteral("subscription: claude's page opened");
            return;
        }
    }
    // The tool hasn't called the script in time, so the printed address is used instead. If it is
    // printed later than this count, the next look still picks it up.
    if (count >= byHandAfterLooks && byHand_) {
        stopWatching();
        page_ = byHand_;
        setPhase({Phase::Kind::waiting, {}});
        useCode();
        qCInfo(lcAI).noquote() << QStringLiteral("subscription: claude's page opened, with a code");
        return;
    }
    // Counting starts at 0, so with a limit of 3 the looks are 0, 1 and 2, and the watch stops
    // after the last. The phase stays as it is, since the login may still be running.
    if (count >= pageLooks - 1) {
        stopWatching();
    }
}

// Switches the sign-in to the page that gives a code; it does nothing until the tool has printed
// that address.
void Subscription::useCode() {
    if (!byHand_) {
        return;
    }
    // The page to sign in on is now the one that gives a code.
    page_ = byHand_;
    setAsksCode(true);
    if (show) {
        show(*byHand_);
    }
}

void Subscription::give(const QString& code) {
    const QString typed = code.trimmed();
    if (typed.isEmpty()) {
        return;
    }
    // The code is sent as one line, so a break inside it would submit the first part alone. Breaks
    // at either end are already trimmed off.
    static const QRegularExpression lineBreak(QStringLiteral("[\\n\\r\\x{000B}\\x{000C}\\x{0085}\\x{2028}\\x{2029}]"));
    if (typed.contains(lineBreak)) {
        return;
    }
    // Without a running child whose input is open there is nobody to take the code, and it is
    // dropped.
    if (!typing_ || !process_) {
        return;
    }
    process_->write(typed.toUtf8() + '\n');
    // A code the app takes ends the sign-in; one it does not leaves it
    // waiting, which is then said rather than waited on for ever.
    const quint64 number = attempt_;
    codeVerdict_ = platform::Clock::shared().after(codeVerdictAfter, this, [this, number] {
        // If the sign-in has ended or another attempt has begun by then, there is nothing left to
        // judge.
        if (!current(number) || phase_.kind != Phase::Kind::waiting) {
            return;
        }
        qCInfo(lcAI).noquote() << QStringLiteral("subscription: ") + provider_.rawValue() +
                                      QStringLiteral(" did not take the code");
        // cancel() sets the idle phase, so the failure must be set after it or it would be wiped
        // out.
        cancel();
        setPhase(Phase::failed(vendor() + QStringLiteral(" didn't take that code. Sign in again for a new one.")));
    });
}

void Subscription::cancel() {
    // Comes first, so whatever resumes while the child is being ended already counts as out of
    // date.
    ++attempt_;
    stopWatching();
    codeVerdict_.cancel();
    if (process_) {
        // The object is not deleted here; run() is still waiting for its exit and releases it
        // then.
        platform::endAfterGrace(*process_, graceBeforeKill);
    }
    process_ = nullptr;
    typing_ = false;
    setPhase({});
}

// Refreshes the signed-in state without starting a sign-in. No tool gives no value at all, which
// differs from false, a tool that isn't signed in.
QCoro::Task<> Subscription::look() {
    const std::weak_ptr<bool> alive = life_;
    co_await LoginEnvironment::ready();
    if (alive.expired()) {
        co_return;
    }
    const auto tool = Connections::app(provider_);
    if (!tool) {
        setSignedIn(std::nullopt);
        co_return;
    }
    const bool ready = co_await signedIn(provider_, *tool);
    if (!alive.expired()) {
        setSignedIn(ready);
    }
}

// Asks the tool for its login status. It uses none of the connector's members, so it can finish
// after the connector is gone; callers check their own life_ afterwards.
QCoro::Task<bool> Subscription::signedIn(Provider provider, QString tool) {
    // Owned by the application object, so a check still running at the end
    // goes with it.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(tool);
    process->setArguments(provider == Provider::claude
                              ? QStringList{QStringLiteral("auth"), QStringLiteral("status")}
                              : QStringList{QStringLiteral("login"), QStringLiteral("status")});
    process->setProcessEnvironment(environment({}));
    process->setStandardInputFile(QProcess::nullDevice());
    // Unlike in run(), errors are kept out of the output, because a warning mixed into it would
    // break the JSON parsed below.
    process->setStandardErrorFile(QProcess::nullDevice());
    platform::startInOwnGroup(*process);
    const Completion<int> exited;
    QObject::connect(process, &QProcess::finished, process, [exited](int code, QProcess::ExitStatus status) {
        exited.complete(status == QProcess::NormalExit ? code : -1);
    });
    process->start();
    if (!process->waitForStarted(-1)) {
        delete process;
        co_return false;
    }
    // A check that hangs (a tool waiting on the network) counts as not
    // signed in once its time is up.
    platform::Clock::shared().after(statusLimit, process, [process] { platform::endNow(*process); });
    const int status = co_await exited.wait();
    const QByteArray output = process->readAllStandardOutput();
    process->deleteLater();
    // For openai the exit code alone is the answer; claude's is read from the JSON it prints.
    if (provider == Provider::openai) {
        co_return status == 0;
    }
    const QJsonDocument document = QJsonDocument::fromJson(output);
    const QJsonValue loggedIn = document.object().value(QStringLiteral("loggedIn"));
    // Output that is empty, malformed or lacks a true boolean counts as not signed in.
    co_return document.isObject() && loggedIn.isBool() && loggedIn.toBool();
}

// Finds the first acceptable sign-in address in a tool's text, or nothing.
std::optional<QUrl> Subscription::page(const QString& text, Provider provider) {
    QString complete = text;
    if (!complete.endsWith(u'\n')) {
        complete.truncate(complete.lastIndexOf(u'\n') + 1);
    }
    const QStringList& hosts = provider == Provider::claude ? anthropicSignInHosts : openAISignInHosts;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& piece : complete.split(space, Qt::SkipEmptyParts)) {
        const QUrl address(piece, QUrl::StrictMode);
        // The host must equal a listed one, so a subdomain of it fails. User information is
        // refused because it can make an address look as if it led to another host.
        if (address.isValid() && address.scheme() == QStringLiteral("https") && address.userInfo().isEmpty() &&
            hosts.contains(address.host()) && address.path().contains(QStringLiteral("auth"))) {
            return address;
        }
    }
    return std::nullopt;
}

// Writes the browser script into a new private folder and returns its path. On success the folder
// belongs to the caller, and signIn() removes it; on failure it is removed here.
platform::Result<QString> Subscription::notingBrowser() {
    const auto folder = platform::Places::makePrivateTempDir(AgentLeftovers::pagePrefix);
    if (!folder.ok()) {
        return folder.error();
    }
    const QString path = QDir(folder.value()).filePath(QStringLiteral("open"));
    QFile script(path);
    // NewOnly refuses a file that already exists, and a short write counts as a failure, so an
    // incomplete script is never handed out.
    if (!script.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        script.write(browserScript) != browserScript.size() || !script.flush()) {
        QDir(folder.value()).removeRecursively();
        return platform::fail(QStringLiteral("The sign-in page couldn't be prepared: ") + script.errorString());
    }
    script.close();
    // Made executable only after it is completely written and closed.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QProcessEnvironment Subscription::environment(const QHash<QString, QString>& more) {
    QProcessEnvironment environment = AgentEnvironment::forSignIn(QProcessEnvironment::systemEnvironment());
    // The folder that install() fills goes first, so a tool put there is found ahead of others of
    // the same name.
    environment.insert(QStringLiteral("PATH"),
                       platform::Places::userHome() + QStringLiteral("/.local/bin:") + LoginEnvironment::path());
    // Asks the tools for plain output, since colour codes stuck to an address would keep page()
    // from recognising it.
    environment.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    // Added last, so the caller's entries win over the ones above.
    for (auto entry = more.constBegin(); entry != more.constEnd(); ++entry) {
        environment.insert(entry.key(), entry.value());
    }
    return environment;
}
