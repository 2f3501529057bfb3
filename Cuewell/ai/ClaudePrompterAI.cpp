/*
 * Holds a conversation with one Claude Code child over lines of JSON. start() writes the rules to
 * a file, launches the child in its sandbox and waits for the answer to a warm-up turn. send()
 * puts a turn in waiting_, and writeWaiting() moves it to queued_ when the child is free, so the
 * child holds at most one unfinished turn. received() sorts what comes back: text goes to onText,
 * a result to finished(), a confirmed interrupt to acknowledged(). lost() and stop() both clear
 * this state; lost() reports why, while stop() tells only a start still pending.
 */
#include "Cuewell/ai/ClaudePrompterAI.h"

#include "Cuewell/ai/AgentLeftovers.h"
#include "Cuewell/ai/ClaudeVoice.h"
#include "Cuewell/ai/LoginEnvironment.h"
#include "Platform/clock/Clock.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

const QString warmUpPrompt = QStringLiteral("The call is starting. Reply only: ready");

QJsonObject textBlock(const QString& text) {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("text"), text}};
}

QJsonObject userTurn(const QJsonArray& content) {
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("user")},
        {QStringLiteral("message"),
         QJsonObject{{QStringLiteral("role"), QStringLiteral("user")}, {QStringLiteral("content"), content}}},
    };
}

QString toolsRefusedText(const QStringList& tools) {
    return QStringLiteral("Claude Code offered tools it was started without (%1), so Tavro stopped it before it "
                          "could answer.")
        .arg(tools.join(QStringLiteral(", ")));
}

// What a turn that ended with an error result says: the agent's own words,
// or else a sentence of ours.
QString failureText(const QJsonObject& result) {
    // A result that is missing or not a string reads as empty, and the errors list is tried next;
    // its first non-empty string wins.
    const QString said = result.value(QStringLiteral("result")).toString();
    if (!said.isEmpty()) {
        return said;
    }
    for (const QJsonValue& error : result.value(QStringLiteral("errors")).toArray()) {
        if (error.isString() && !error.toString().isEmpty()) {
            return error.toString();
        }
    }
    return QStringLiteral("Claude couldn't answer");
}

QString stoppedText(int status) {
    return QStringLiteral("Claude stopped (%1)").arg(status);
}

}  // namespace

ClaudePrompterAI::ClaudePrompterAI(QString model, std::optional<QString> effort, QObject* parent)
    : PrompterAI(parent), model_(std::move(model)), effort_(std::move(effort)) {}

ClaudePrompterAI::~ClaudePrompterAI() {
    // Goes first: start() and starting() hold weak pointers to it, and completing ready_ below can
    // resume them. They must find it expired and leave the members alone.
    life_.reset();
    proc_.reset();
    removeRules();
    if (ready_) {
        // ready_ is emptied before the completion runs, so a pending start ends exactly once, as
        // cancelled.
        std::exchange(ready_, std::nullopt)->complete(AIFailure(Cancelled{}));
    }
}

bool ClaudePrompterAI::busy() const {
    // During the warm-up queued_ holds turn 0, so a back-end that is still starting counts as
    // busy.
    return !queued_.isEmpty() || !waiting_.isEmpty() || loss_.owes();
}

QStringList ClaudePrompterAI::arguments(const QString& model, const std::optional<QString>& effort,
                                        const QString& rulesFile) {
    // received() depends on several of these: stream-json gives one object per line, Claude Code
    // requires --verbose for it in -p mode, and --include-partial-messages brings the deltas that
    // onText is fed from. With --strict-mcp-config and no MCP configuration given, no MCP server
    // is loaded. The rules are passed as a path, which keeps their text off the command line.
    QStringList arguments{
        u"-p"_s,
        u"--input-format"_s,
        u"stream-json"_s,
        u"--output-format"_s,
        u"stream-json"_s,
        u"--verbose"_s,
        u"--include-partial-messages"_s,
        u"--model"_s,
        model,
        u"--tools"_s,
        u""_s,
        u"--strict-mcp-config"_s,
        u"--no-session-persistence"_s,
        u"--setting-sources"_s,
        u""_s,
        u"--disable-slash-commands"_s,
        u"--system-prompt-file"_s,
        rulesFile,
    };
    if (effort) {
        arguments << QStringLiteral("--effort") << *effort;
    }
    return arguments;
}

QStringList ClaudePrompterAI::refusedTools(const QJsonArray& reported) {
    // Tools that keep to the conversation itself.
    static const QStringList harmless{u"TodoWrite"_s, u"ExitPlanMode"_s};
    QStringList refused;
    for (const QJsonValue& tool : reported) {
        const QString name = tool.isString() ? tool.toString() : tool.toObject().value(u"name"_s).toString();
        if (!harmless.contains(name)) {
            refused.append(name.isEmpty() ? u"(unnamed)"_s : name);
        }
    }
    return refused;
}

QCoro::Task<platform::Outcome<AIFailure>> ClaudePrompterAI::start(QString rules, QString home) {
    // Taken before the first suspension and kept in the coroutine's frame, so it can still be
    // asked after this object is gone. The parameters are taken by value for the same reason: the
    // caller's strings may not last.
    const std::weak_ptr<bool> alive = life_;
    platform::Outcome<AIFailure> outcome = co_await starting(std::move(rules), std::move(home));
    // A start that failed leaves nothing running behind it.
    if (!outcome.ok() && !alive.expired()) {
        proc_.reset();
        removeRules();
    }
    co_return outcome;
}

QCoro::Task<platform::Outcome<AIFailure>> ClaudePrompterAI::starting(QString rules, QString home) {
    const std::weak_ptr<bool> alive = life_;
    co_await LoginEnvironment::ready();
    // The object may have been destroyed or stopped during the wait. expired() has to be asked
    // first, since stopped_ is a member.
    if (alive.expired() || stopped_) {
        co_return AIFailure(Cancelled{});
    }

    const auto executable = ClaudeVoice::find({QStringLiteral("claude")});
    if (!executable) {
        co_return AIFailure(PrompterAIError::notInstalled(QStringLiteral("Claude Code")));
    }
    // Written before the sandbox is prepared because its path is one of the child's arguments. It
    // lies in `home`, which is also the child's working folder, so the child can read it there.
    const auto rulesFile = writeRules(rules, home);
    if (!rulesFile.ok()) {
        co_return rulesFile.error();
    }

    auto sandbox =
        AgentSandbox::prepare(AgentSandbox::Agent::claude, *executable, arguments(model_, effort_, rulesFile.value()),
                              home, PrompterAI::environment());
    if (!sandbox.ok()) {
        co_return AIFailure(PrompterAIError::failed(sandbox.error().message));
    }
    // Kept as a member because the child runs on its state folder and filter descriptor, which go
    // away with it.
    sandbox_ = std::move(sandbox.value());
    auto launched = AgentProcess::launch(
        sandbox_->program(), sandbox_->arguments(), sandbox_->environment(), home,
        [this](const QByteArray& line) { received(line); }, [this](int status) { ended(status); },
        [this](qsizetype limit) {
            const QString text = AgentLoss::sentence(AgentProcess::overlongText(QStringLiteral("Claude Code"), limit));
            lost(text, text);
        },
        sandbox_->keptDescriptor());
    if (!launched.ok()) {
        co_return launched.error();
    }
    proc_ = std::move(launched.value());

    const Completion<platform::Outcome<AIFailure>> ready;
    // Both names stand for the same completion. The local one is awaited because whoever completes
    // ready_ empties it first.
    ready_ = ready;
    write(userTurn(QJsonArray{textBlock(warmUpPrompt)}));
    // Turn 0 is the warm-up: received() keeps its text from onText, and finished() uses its result
    // to complete ready_. It is queued directly, so a turn sent meanwhile has to wait behind it.
    queued_ = {0};
    // The timer is not cancelled when the answer comes in time; it then finds ready_ empty and
    // does nothing. The sentence spells out 25 s, so it has to change together with warmUpLimit.
    platform::Clock::shared().after(warmUpLimit, this, [this] {
        if (ready_) {
            std::exchange(ready_, std::nullopt)
                ->complete(AIFailure(PrompterAIError::failed(QStringLiteral("Claude didn't answer in 25 s"))));
        }
    });
    platform::Outcome<AIFailure> outcome = co_await ready.wait();
    co_return outcome;
}

platform::Result<QString, AIFailure> ClaudePrompterAI::writeRules(const QString& rules, const QString& home) {
    // The name is new for each start, and NewOnly below makes opening fail rather than write into
    // a file that already exists.
    const QString path = QDir(home).filePath(
        AgentLeftovers::rulesPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".md"));
    QFile file(path);
    // Created owner-only from the first byte: the rules carry the user's files.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return AIFailure(PrompterAIError::failed(
            QStringLiteral("Claude's instructions couldn't be written: %1").arg(file.errorString())));
    }
    const QByteArray bytes = rules.toUtf8();
    // The write is buffered, so a full disk may show only at the flush; both are checked.
    // rulesFile_ is set only after them, so it never names a half-written file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        return AIFailure(PrompterAIError::failed(
            QStringLiteral("Claude's instructions couldn't be written: %1").arg(file.errorString())));
    }
    rulesFile_ = path;
    return path;
}

void ClaudePrompterAI::removeRules() {
    if (!rulesFile_.isEmpty()) {
        // The path is forgotten as the file is removed, so a failed start, stop() and the
        // destructor can each call this without a second removal.
        QFile::remove(std::exchange(rulesFile_, QString()));
    }
}

void ClaudePrompterAI::send(int turn, const QString& text, const QStringList& images) {
    if (stopped_) {
        return;
    }
    if (loss_.lost()) {
        // Nobody is left to answer: the turn ends with the loss.
        loss_.refuse();
        return;
    }
    // One interrupt at a time: with turn 1 running, sending 2 interrupts it, and sending 3 before
    // the confirmation only joins the line. Turn 2 is then written first and 3 after it.
    if (!queued_.isEmpty() && !interruptRequest_) {
        interrupt();
    }
    QJsonArray content{textBlock(text)};
    for (const QString& image : images) {
        // Read now and not when the turn is written, so the file may disappear while the turn
        // waits. An unreadable image is left out and the turn still goes.
        QFile file(image);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        content.append(QJsonObject{
            {QStringLiteral("type"), QStringLiteral("image")},
            {QStringLiteral("source"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("base64")},
                         {QStringLiteral("media_type"), QStringLiteral("image/jpeg")},
                         {QStringLiteral("data"), QString::fromLatin1(file.readAll().toBase64())}}},
        });
    }
    waiting_.append({turn, userTurn(content)});
    writeWaiting();
}

void ClaudePrompterAI::interrupt() {
    // The number makes each id new ("prompter-1", "prompter-2"), so a late confirmation or timer
    // can't be taken for one of a newer interrupt.
    ++nextRequest_;
    const QString request = QStringLiteral("prompter-%1").arg(nextRequest_);
    interruptRequest_ = request;
    // queued_ must not be empty here, which send() checks. Remembering the turn lets finished()
    // pass over the error the interrupt causes.
    interruptedTurn_ = queued_.first();
    write(QJsonObject{
        {QStringLiteral("type"), QStringLiteral("control_request")},
        {QStringLiteral("request_id"), request},
        {QStringLiteral("request"), QJsonObject{{QStringLiteral("subtype"), QStringLiteral("interrupt")}}},
    });
    // An agent that no longer reads its input would hold the turns behind
    // the interrupt for good: it is ended, and they end with it.
    interruptWait_ = platform::Clock::shared().after(interruptLimit, this, [this, request] {
        if (interruptRequest_ == request) {
            lost(interruptUnconfirmedText(), interruptUnconfirmedText());
        }
    });
}

void ClaudePrompterAI::acknowledged(const QJsonObject& response) {
    // Claude Code confirms every control request, also one that found no
    // turn to end.
    if (interruptRequest_ && response.value(QStringLiteral("request_id")).toString() == *interruptRequest_) {
        // The confirmation and the interrupted turn's result may come in either order.
        // writeWaiting() does nothing while one is outstanding, so the second to arrive sends the
        // next turn.
        interruptRequest_.reset();
        interruptWait_.cancel();
        writeWaiting();
    }
}

void ClaudePrompterAI::writeWaiting() {
    // A turn written while an interrupt is unconfirmed could be the one it ends, so an empty
    // queued_ alone is not enough.
    if (!queued_.isEmpty() || interruptRequest_ || waiting_.isEmpty()) {
        return;
    }
    const auto [turn, message] = waiting_.takeFirst();
    queued_.append(turn);
    write(message);
}

void ClaudePrompterAI::write(const QJsonObject& message) {
    const QByteArray line = PrompterAI::jsonLine(message);
    // Once the child is lost or stopped, messages are dropped here.
    if (!line.isEmpty() && proc_) {
        proc_->write(line);
    }
}

void ClaudePrompterAI::received(const QByteArray& line) {
    // A line that is no JSON object, or has no string as its type, is passed over, as are types
    // not named below.
    const std::optional<QJsonObject> read = PrompterAI::jsonObject(line);
    if (!read) {
        return;
    }
    const QJsonObject& object = *read;
    const QJsonValue type = object.value(QStringLiteral("type"));
    if (!type.isString()) {
        return;
    }

    if (type.toString() == QStringLiteral("system")) {
        if (object.value(QStringLiteral("subtype")).toString() != QStringLiteral("init")) {
            return;
        }
        // Started with no tools, it must report none that reach files, a
        // shell or the web; one that does is not trusted with the turn.
        if (const QStringList refused = refusedTools(object.value(QStringLiteral("tools")).toArray());
            !refused.isEmpty()) {
            const QString text = toolsRefusedText(refused);
            lost(text, text);
        }
    } else if (type.toString() == QStringLiteral("stream_event")) {
        const QJsonObject event = object.value(QStringLiteral("event")).toObject();
        if (event.value(QStringLiteral("type")).toString() != QStringLiteral("content_block_delta")) {
            return;
        }
        const QJsonObject delta = event.value(QStringLiteral("delta")).toObject();
        const QJsonValue piece = delta.value(QStringLiteral("text"));
        if (delta.value(QStringLiteral("type")).toString() != QStringLiteral("text_delta") || !piece.isString()) {
            return;
        }
        // The agent answers its user turns one by one in the order they were
        // written, each ending with its result: what it streams belongs to
        // the oldest turn not yet ended. A newer turn sent meanwhile keeps
        // waiting for its own answer, which never shows under an older
        // question.
        if (queued_.isEmpty()) {
            return;
        }
        // onText gets the whole answer so far, not the new piece: "Hel" and then "lo" arrive as
        // "Hel" and "Hello".
        text_ += piece.toString();
        if (queued_.first() != 0 && onText) {
            onText(queued_.first(), text_);
        }
    } else if (type.toString() == QStringLiteral("control_response")) {
        acknowledged(object.value(QStringLiteral("response")).toObject());
    } else if (type.toString() == QStringLiteral("result")) {
        finished(object);
    }
}

void ClaudePrompterAI::finished(const QJsonObject& object) {
    if (queued_.isEmpty()) {
        return;
    }
    const int turn = queued_.takeFirst();
    const QJsonValue resultValue = object.value(QStringLiteral("result"));
    // The result's own text is preferred; what was streamed stands in when there is none. It has
    // to be read before text_ is cleared, and text_ cleared before the next turn begins to stream.
    const QString result = resultValue.isString() ? resultValue.toString() : text_;
    text_.clear();
    const QJsonValue isErrorValue = object.value(QStringLiteral("is_error"));
    const bool isError = isErrorValue.isBool() && isErrorValue.toBool();
    const bool success = object.value(QStringLiteral("subtype")).toString() == QStringLiteral("success");
    // Compared by turn, so an interrupt marks only the turn it was sent for; an empty optional
    // equals no turn.
    const bool interrupted = interruptedTurn_ == turn;
    if (interrupted) {
        interruptedTurn_.reset();
    }
    // The callbacks may stop the back-end: the next turn goes out first.
    writeWaiting();
    if (turn == 0 && ready_) {
        // Moved to a local first: completing it may resume the starter, which can destroy this
        // object, so nothing of it is used afterwards.
        const auto ready = *std::exchange(ready_, std::nullopt);
        if (isError) {
            ready.complete(AIFailure(PrompterAIError::failed(result)));
        } else {
            ready.complete(platform::Outcome<AIFailure>());
        }
        return;
    }
    // An interrupt can come too late: a turn that still ended in success is handed to onDone like
    // any other. A subtype other than "success" counts as a failure even without is_error.
    if (success && !isError) {
        if (onDone) {
            onDone(turn, result);
        }
    } else if (!interrupted && onFail) {
        // Only the turn a newer one interrupted ends in silence; any other
        // error is the user's to read.
        onFail(failureText(object));
    }
}

void ClaudePrompterAI::ended(int status) {
    // The first sentence is for a loss during the conversation; the second, with its hint about
    // signing in, is for a child that ends while starting.
    lost(AgentLoss::stoppedText(QStringLiteral("Claude Code"), status),
         stoppedText(status) + QStringLiteral(". Is Claude Code signed in?"));
}

void ClaudePrompterAI::lost(const QString& text, const QString& whileStarting) {
    // Makes a loss count once: a timer, a late line or the child's end that follows finds proc_
    // empty.
    if (!proc_) {
        return;
    }
    // The process object is released later: this call may come from it.
    // Released, it ends a child that still runs.
    proc_.release()->deleteLater();
    loss_.happened(text);
    // Every turn the agent held or that waited for it ends with the loss;
    // the one an unconfirmed interrupt ends was given up for a newer one.
    queued_.clear();
    waiting_.clear();
    interruptRequest_.reset();
    interruptedTurn_.reset();
    interruptWait_.cancel();
    text_.clear();
    if (ready_) {
        // Only the warm-up was out; the failed start may destroy this
        // back-end at once.
        std::exchange(ready_, std::nullopt)->complete(AIFailure(PrompterAIError::failed(whileStarting)));
        return;
    }
    // Comes last, so whatever it calls finds the turns and the interrupt already cleared.
    loss_.tell();
}

QString ClaudePrompterAI::interruptUnconfirmedText() {
    return AgentLoss::sentence(
        QStringLiteral("Claude Code didn't respond when asked to stop the answer before, so Tavro ended it."));
}

void ClaudePrompterAI::stop() {
    // Set before the rest, so a start still waiting for the login environment gives up when it
    // resumes, and later calls of send() do nothing.
    stopped_ = true;
    proc_.reset();
    removeRules();
    queued_.clear();
    waiting_.clear();
    interruptRequest_.reset();
    interruptedTurn_.reset();
    interruptWait_.cancel();
    loss_.forget();
    text_.clear();
    if (ready_) {
        // Here life_ is still held, so start() runs its own cleanup when it resumes; the process
        // and the rules file are already gone, and repeating it changes nothing.
        std::exchange(ready_, std::nullopt)->complete(AIFailure(Cancelled{}));
    }
}
