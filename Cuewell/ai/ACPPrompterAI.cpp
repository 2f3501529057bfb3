/*
 * Runs a chat agent as a child process and turns its single JSON-RPC session into numbered turns.
 * starting() launches the agent and awaits the handshake, the session, the model choice and a
 * warm-up; the later steps need the session id that the second one yields. Turns take another
 * path: prompt() writes them under its own id, their replies come back through received() to
 * promptReplied(), and streamed words arrive in handle(). active_, ending_ and waiting_ tie these
 * together: the turn being answered, the cancelled prompt still unanswered, and the turn queued
 * behind it.
 */
#include "Cuewell/ai/ACPPrompterAI.h"

#include "Cuewell/ai/AgentLoss.h"
#include "Cuewell/ai/AgentReplies.h"
#include "Cuewell/ai/ClaudeVoice.h"
#include "Cuewell/ai/LoginEnvironment.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace {

const QString jsonRpcKey = QStringLiteral("jsonrpc");
const QString jsonRpcVersion = QStringLiteral("2.0");

// Offers the agent neither files nor a terminal, in step with handle(), which refuses every
// request the agent makes.
QJsonObject initializeParams() {
    return QJsonObject{
        {QStringLiteral("protocolVersion"), 1},
        {QStringLiteral("clientCapabilities"),
         QJsonObject{{QStringLiteral("fs"),
                      QJsonObject{{QStringLiteral("readTextFile"), false}, {QStringLiteral("writeTextFile"), false}}},
                     {QStringLiteral("terminal"), false}}},
        {QStringLiteral("clientInfo"), QJsonObject{{QStringLiteral("name"), QStringLiteral("helvane-prompter")},
                                                   {QStringLiteral("version"), QStringLiteral("1")}}},
    };
}

// The protocol wants an absolute working directory, so a relative home is resolved here.
QJsonObject newSessionParams(const QString& home) {
    return QJsonObject{{QStringLiteral("cwd"), QDir(home).absolutePath()},
                       {QStringLiteral("mcpServers"), QJsonArray()}};
}

QJsonObject promptParams(const QString& session, const QJsonArray& prompt) {
    return QJsonObject{{QStringLiteral("sessionId"), session}, {QStringLiteral("prompt"), prompt}};
}

QStringList offeredModels(const QJsonObject& result) {
    QStringList ids;
    // A missing or mistyped level converts to an empty object or array, so an agent that names no
    // models yields an empty list, not an error.
    const QJsonValue available =
        result.value(QStringLiteral("models")).toObject().value(QStringLiteral("availableModels"));
    for (const QJsonValue& model : available.toArray()) {
        const QJsonValue id = model.toObject().value(QStringLiteral("modelId"));
        if (id.isString()) {
            ids.append(id.toString());
        }
    }
    return ids;
}

// Goes by the wording of the failure: "Authentication required" matches in any case, and
// starting() then asks for a sign-in.
bool mentionsAuth(const AIFailure& failure) {
    return describe(failure).contains(QStringLiteral("auth"), Qt::CaseInsensitive);
}

}  // namespace

ACPPrompterAI::ACPPrompterAI(std::optional<QString> model, QObject* parent)
    : RPCPrompterAI(AgentChannel::Dialect::acp, parent), model_(std::move(model)) {}

std::optional<QString> ACPPrompterAI::preferredModel(const QStringList& offered) {
    // The known ids are tried in this order, not in the agent's: if both are offered, the first
    // one here wins wherever it stands in the list.
    for (const QString& known : {QStringLiteral("gemini-4-hydrogen-low"), QStringLiteral("gemini-4-neon-low")}) {
        if (offered.contains(known)) {
            return known;
        }
    }
    // Without a known id, the agent's order decides: of "gemini-x-high", "gemini-x-low" and
    // "gemini-y-low" the second is taken.
    for (const QString& id : offered) {
        if (id.startsWith(QStringLiteral("gemini")) && id.endsWith(QStringLiteral("-low"))) {
            return id;
        }
    }
    return std::nullopt;
}

// The strings are taken by value because the coroutine still reads them after it has been
// suspended.
QCoro::Task<platform::Outcome<AIFailure>> ACPPrompterAI::starting(QString rules, QString home) {
    // Lives in the coroutine's frame, not in the object. The object may be destroyed during any
    // co_await, so this is tested after each one before a member is touched.
    const std::weak_ptr<bool> alive = life_;
    co_await LoginEnvironment::ready();
    // The order of the test matters: stopped_ is a member and may be read only once the object is
    // known to live.
    if (alive.expired() || stopped_) {
        co_return AIFailure(Cancelled{});
    }

    QString executable;
    QStringList arguments;
    // agy wins when both tools are installed. They are started differently: one takes a
    // subcommand, the other a flag and a model.
    if (const auto agy = ClaudeVoice::find({QStringLiteral("agy")})) {
        executable = *agy;
        arguments = QStringList{QStringLiteral("acp")};
    } else if (const auto gemini = ClaudeVoice::find({QStringLiteral("gemini")})) {
        executable = *gemini;
        arguments = QStringList{QStringLiteral("--acp"), QStringLiteral("-m"), QStringLiteral("flash")};
    } else {
        co_return AIFailure(PrompterAIError::notInstalled(QStringLiteral("Antigravity (or Gemini CLI)")));
    }

    // Neither agent can turn its read tools off from the command line: the
    // sandbox keeps the user's files out of their reach.
    const platform::Outcome<AIFailure> launched = launch(AgentSandbox::Agent::gemini, executable, arguments, home);
    if (!launched.ok()) {
        co_return launched.error();
    }

    const AgentChannel::Reply initialized =
        co_await channel_.call(QStringLiteral("initialize"), initializeParams(), initializeLimit);
    if (alive.expired()) {
        co_return AIFailure(Cancelled{});
    }
    if (!initialized.ok()) {
        co_return agentreplies::failureOf(initialized.error());
    }

    const AgentChannel::Reply opened =
        co_await channel_.call(QStringLiteral("session/new"), newSessionParams(home), sessionLimit);
    if (alive.expired()) {
        co_return AIFailure(Cancelled{});
    }
    if (!opened.ok()) {
        const AIFailure failure = agentreplies::failureOf(opened.error());
        // Only a failed session/new is searched for a sign-in problem; a failed handshake or
        // warm-up is passed on as failureOf() gives it.
        if (mentionsAuth(failure)) {
            co_return AIFailure(PrompterAIError::signInNeeded(ProviderKind::antigravity));
        }
        co_return failure;
    }
    const QJsonValue session = opened.value().value(QStringLiteral("sessionId"));
    // A successful reply can still lack a usable id, and without one no prompt can be addressed.
    if (!session.isString()) {
        co_return AIFailure(PrompterAIError::failed(QStringLiteral("Gemini didn't open a session")));
    }
    conversation_ = session.toString();

    const QStringList offered = offeredModels(opened.value());
    // Stored before the choice and even when empty, so the saved list is that of the session just
    // opened.
    platform::Defaults::standard().set(QStringLiteral("prompter.antigravityModels"), offered);
    // A configured model counts only if this agent offers it; otherwise preferredModel() decides.
    // If that finds none either, no model is set and the agent keeps its own.
    std::optional<QString> chosen = model_ && offered.contains(*model_) ? model_ : preferredModel(offered);
    if (chosen) {
        const QJsonObject params{{QStringLiteral("sessionId"), *conversation_}, {QStringLiteral("modelId"), *chosen}};
        const AgentChannel::Reply set = co_await channel_.call(QStringLiteral("session/set_model"), params, modelLimit);
        if (alive.expired()) {
            co_return AIFailure(Cancelled{});
        }
        // A refused model change doesn't end the start: the session goes on with the model it has.
        // Only a cancelled call does.
        if (!set.ok() && set.error().cancelled()) {
            co_return AIFailure(Cancelled{});
        }
    }

    // Only the success of this prompt counts. Its words reach no one, since handle() drops text
    // while no turn is active.
    const QJsonArray warmUp = agentreplies::promptBlocks(agentreplies::warmUpText(rules), {});
    const AgentChannel::Reply warmed =
        co_await channel_.call(QStringLiteral("session/prompt"), promptParams(*conversation_, warmUp), warmUpLimit);
    if (alive.expired()) {
        co_return AIFailure(Cancelled{});
    }
    if (!warmed.ok()) {
        co_return agentreplies::failureOf(warmed.error());
    }
    co_return platform::Outcome<AIFailure>();
}

// Sends the turn at once, or queues it behind a prompt that must end first. Say turn 5 is being
// answered: turn 6 cancels it and waits; if turn 7 comes before the agent has answered 5, it takes
// the place of 6, which is never sent. The reply to 5 then releases 7.
QCoro::Task<> ACPPrompterAI::sending(int turn, QString session, QString text, QStringList images) {
    Turn next{turn, agentreplies::promptBlocks(text, images)};
    if (ending_) {
        // An earlier waiting turn is replaced: the newest question goes.
        waiting_ = std::move(next);
        co_return;
    }
    if (active_) {
        cancelPrompt(session);
        waiting_ = std::move(next);
        co_return;
    }
    prompt(session, next);
}

bool ACPPrompterAI::busy() const {
    // cancelPrompt() empties active_, so a turn that waits has to be counted separately.
    return RPCPrompterAI::busy() || (waiting_.has_value() && running());
}

void ACPPrompterAI::dropTurns() {
    // With the ids forgotten, a late reply to an old prompt finds no entry in promptReplied() and
    // is ignored.
    prompts_.clear();
    ending_.reset();
    endingLimit_.cancel();
    waiting_.reset();
    RPCPrompterAI::dropTurns();
}

// Must be called only when no earlier prompt is unanswered, as updates don't say which prompt they
// belong to. The bookkeeping is done before the write, so the reply finds its entry.
void ACPPrompterAI::prompt(const QString& session, const Turn& turn) {
    const qint64 id = channel_.takeId();
    prompts_.insert(id, turn.number);
    lastPrompt_ = id;
    active_ = turn.number;
    text_.clear();
    write(QJsonObject{{jsonRpcKey, jsonRpcVersion},
                      {QStringLiteral("id"), id},
                      {QStringLiteral("method"), QStringLiteral("session/prompt")},
                      {QStringLiteral("params"), promptParams(session, turn.prompt)}});
}

// Expects an active turn, so that lastPrompt_ is the prompt to stop. The cancel message is a
// notification without an id and gets no reply; the end shows in the reply to the prompt itself,
// which promptReplied() matches against ending_.
void ACPPrompterAI::cancelPrompt(const QString& session) {
    active_.reset();
    text_.clear();
    const qint64 id = lastPrompt_;
    ending_ = id;
    write(QJsonObject{{jsonRpcKey, jsonRpcVersion},
                      {QStringLiteral("method"), QStringLiteral("session/cancel")},
                      {QStringLiteral("params"), QJsonObject{{QStringLiteral("sessionId"), session}}}});
    endingLimit_.cancel();
    // The id is captured by value, so the timer can tell whether the prompt it was set for is
    // still the one ending.
    endingLimit_ = platform::Clock::shared().after(cancelLimit, this, [this, id] { cancelOverdue(id); });
}

void ACPPrompterAI::cancelOverdue(qint64 id) {
    // An empty ending_ also differs from id, so a prompt that ended in time leaves nothing to do.
    if (ending_ != id || stopped_) {
        return;
    }
    // Its words can no longer be told from those of any later prompt: the
    // agent is ended, and the waiting turn goes with it.
    lost(cancelIgnoredText());
}

void ACPPrompterAI::received(const QByteArray& line) {
    const AgentChannel::Routed routed = channel_.route(line);
    switch (routed.kind) {
    case AgentChannel::Routed::Kind::consumed:
        return;
    case AgentChannel::Routed::Kind::unclaimedReply:
        promptReplied(routed.object);
        return;
    case AgentChannel::Routed::Kind::message:
        handle(routed.object);
        return;
    }
}

void ACPPrompterAI::promptReplied(const QJsonObject& reply) {
    // The JSON number is read as a double, which holds whole ids exactly up to 2^53.
    const qint64 id = static_cast<qint64>(reply.value(QStringLiteral("id")).toDouble());
    if (!prompts_.contains(id)) {
        return;
    }
    // Taking the entry out means that a second reply with the same id is ignored.
    const int turn = prompts_.take(id);
    if (ending_ == id) {
        // The cancelled prompt ended, whatever its stop reason: nothing of
        // it is reported, and the turn that waited goes now.
        ending_.reset();
        endingLimit_.cancel();
        if (waiting_ && conversation_ && !stopped_) {
            // Emptied before the prompt goes out, so the turn is sent once and busy() no longer
            // counts it as waiting. ending_ is already clear, otherwise handle() would drop the
            // new answer's words.
            const Turn next = *std::exchange(waiting_, std::nullopt);
            prompt(*conversation_, next);
        }
        return;
    }
    const QJsonValue stopReason = reply.value(QStringLiteral("result")).toObject().value(QStringLiteral("stopReason"));
    // Cleared before the callbacks run, so a turn sent in response to them doesn't cancel one that
    // is already over.
    if (active_ == turn) {
        active_.reset();
    }
    if (stopReason.isString() && stopReason.toString() == QStringLiteral("end_turn")) {
        if (onDone) {
            onDone(turn, text_);
        }
    } else if (reply.value(QStringLiteral("error")).isObject()) {
        const QJsonValue message = reply.value(QStringLiteral("error")).toObject().value(QStringLiteral("message"));
        if (onFail) {
            onFail(message.isString() ? message.toString() : QStringLiteral("Gemini error"));
        }
    }
}

void ACPPrompterAI::handle(const QJsonObject& message) {
    const QJsonValue method = message.value(QStringLiteral("method"));
    if (!method.isString()) {
        return;
    }
    // An id marks a request, which the agent waits on and which must be answered; a message
    // without one is a notification and gets no reply.
    if (message.contains(QStringLiteral("id"))) {
        // Every request of the agent is refused: the prompter lends it nothing.
        QJsonObject answer;
        // A permission request has a proper way to say no, a result with the outcome "cancelled",
        // so it isn't answered with an error.
        if (method.toString() == QStringLiteral("session/request_permission")) {
            answer = QJsonObject{
                {QStringLiteral("id"), message.value(QStringLiteral("id"))},
                {QStringLiteral("result"),
                 QJsonObject{{QStringLiteral("outcome"),
                              QJsonObject{{QStringLiteral("outcome"), QStringLiteral("cancelled")}}}}},
            };
        } else {
            answer = agentreplies::notAvailable(message.value(QStringLiteral("id")));
        }
        answer.insert(jsonRpcKey, jsonRpcVersion);
        write(answer);
        return;
    }
    if (method.toString() != QStringLiteral("session/update")) {
        return;
    }
    const QJsonObject update =
        message.value(QStringLiteral("params")).toObject().value(QStringLiteral("update")).toObject();
    const QString kind = update.value(QStringLiteral("sessionUpdate")).toString();
    if (kind == QStringLiteral("tool_call")) {
        refuseTool(update);
        return;
    }
    if (kind != QStringLiteral("agent_message_chunk")) {
        return;
    }
    const QJsonValue chunk = update.value(QStringLiteral("content")).toObject().value(QStringLiteral("text"));
    // After a cancel the agent may still send words of the old answer; they must not get into
    // text_.
    if (!chunk.isString() || !active_ || ending_) {
        return;
    }
    // onText gets the whole answer so far, not the piece: chunks "Hel" and "lo" are reported as
    // "Hel", then "Hello".
    text_ += chunk.toString();
    if (onText) {
        onText(*active_, text_);
    }
}

void ACPPrompterAI::refuseTool(const QJsonObject& call) {
    // The agent reports each tool as it starts it; only thinking keeps to
    // the conversation. A turn that reaches for files, a shell or the web
    // is stopped and not shown.
    const QString kind = call.value(QStringLiteral("kind")).toString();
    // A tool call without a kind isn't "think" and is refused too. Once the turn is cancelled
    // active_ is empty, so further tool calls of that turn aren't reported again.
    if (kind == QStringLiteral("think") || !active_ || !conversation_) {
        return;
    }
    // Cancelled before the failure is reported, so a turn sent from onFail finds ending_ set and
    // waits.
    cancelPrompt(*conversation_);
    if (onFail) {
        onFail(toolRefusedText(kind.isEmpty() ? QStringLiteral("other") : kind));
    }
}

QString ACPPrompterAI::toolRefusedText(const QString& kind) {
    static const QHash<QString, QString> doing{
        {QStringLiteral("read"), QStringLiteral("read files")},
        {QStringLiteral("edit"), QStringLiteral("edit files")},
        {QStringLiteral("delete"), QStringLiteral("delete files")},
        {QStringLiteral("move"), QStringLiteral("move files")},
        {QStringLiteral("search"), QStringLiteral("search files")},
        {QStringLiteral("execute"), QStringLiteral("run a command")},
        {QStringLiteral("fetch"), QStringLiteral("fetch from the web")},
    };
    // "read" gives "Gemini tried to read files, ..."; a kind missing from the table, such as
    // "other", becomes "use a tool".
    return QStringLiteral("Gemini tried to %1, which it isn't allowed, so Tavro stopped that answer.")
        .arg(doing.value(kind, QStringLiteral("use a tool")));
}

QString ACPPrompterAI::cancelIgnoredText() {
    return AgentLoss::sentence(QStringLiteral("Gemini went on with an answer it was asked to stop, so Tavro ended it "
                                              "to keep that answer's words out of the next one."));
}
