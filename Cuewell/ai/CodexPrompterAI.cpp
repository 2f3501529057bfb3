#include "Cuewell/ai/CodexPrompterAI.h"

#include "Cuewell/ai/AgentReplies.h"
#include "Cuewell/ai/ClaudeVoice.h"
#include "Cuewell/ai/LoginEnvironment.h"

#include <QDir>
#include <QJsonArray>

namespace {

QJsonObject codexInitializeParams() {
    return QJsonObject{
        {QStringLiteral("clientInfo"), QJsonObject{{QStringLiteral("name"), QStringLiteral("helvane-prompter")},
                                                   {QStringLiteral("version"), QStringLiteral("1")}}},
        {QStringLiteral("capabilities"), QJsonObject{{QStringLiteral("experimentalApi"), true}}},
    };
}

QJsonObject threadParams(const QString& home, const std::optional<QString>& model) {
    QJsonObject params{
        {QStringLiteral("ephemeral"), true},
        {QStringLiteral("cwd"), QDir(home).absolutePath()},
        {QStringLiteral("sandbox"), QStringLiteral("read-only")},
        {QStringLiteral("approvalPolicy"), QStringLiteral("never")},
    };
    if (model) {
        params.insert(QStringLiteral("model"), *model);
    }
    return params;
}

QJsonObject textItem(const QString& text) {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("text"), text}};
}

QJsonObject turnParams(const QString& thread, const QJsonArray& input, const QString& effort) {
    return QJsonObject{
        {QStringLiteral("threadId"), thread}, {QStringLiteral("input"), input}, {QStringLiteral("effort"), effort}};
}

QJsonArray inputItems(const QString& text, const QStringList& images) {
    QJsonArray items{textItem(text)};
    for (const QString& image : images) {
        items.append(
            QJsonObject{{QStringLiteral("type"), QStringLiteral("localImage")}, {QStringLiteral("path"), image}});
    }
    return items;
}

std::optional<QString> turnIdOf(const QJsonObject& result) {
    const QJsonValue id = result.value(QStringLiteral("turn")).toObject().value(QStringLiteral("id"));
    if (!id.isString()) {
        return std::nullopt;
    }
    return id.toString();
}

}  // namespace

QStringList CodexPrompterAI::noTools() {
    return {
        QStringLiteral("features.shell_tool=false"),      QStringLiteral("features.unified_exec=false"),
        QStringLiteral("web_search=\"disabled\""),        QStringLiteral("tools.view_image=false"),
        QStringLiteral("include_apply_patch_tool=false"), QStringLiteral("mcp_servers={}"),
    };
}

CodexPrompterAI::CodexPrompterAI(std::optional<QString> model, QString effort, QObject* parent)
    : RPCPrompterAI(AgentChannel::Dialect::codex, parent), model_(std::move(model)), effort_(std::move(effort)) {}

QCoro::Task<platform::Outcome<AIFailure>> CodexPrompterAI::starting(QString rules, QString home) {
    const std::weak_ptr<bool> alive = life_;
    co_await LoginEnvironment::ready();
    if (alive.expired() || stopped_) {
        co_return AIFailure(Cancelled{});
    }

    const auto executable = ClaudeVoice::find({QStringLiteral("codex")});
    if (!executable) {
        co_return AIFailure(PrompterAIError::notInstalled(QStringLiteral("Codex")));
    }
    QStringList arguments{QStringLiteral("app-server"), QStringLiteral("-c"),
                          QStringLiteral("check_for_update_on_startup=false"), QStringLiteral("-c"),
                          QStringLiteral("features.multi_agent=false")};
    // The prompter's agent has no tool at all: no shell (so nothing reads a
    // file, whatever the sandbox lets through), no web search, no pictures
    // from the disk, no patches and none of the user's MCP servers.
    for (const QString& setting : noTools()) {
        arguments << QStringLiteral("-c") << setting;
    }
    const platform::Outcome<AIFailure> launched = launch(AgentSandbox::Agent::codex, *executable, arguments, home);
    if (!launched.ok()) {
        co_return launched.error();
    }

    const AgentChannel::Reply initialized =
        co_await channel_.call(QStringLiteral("initialize"), codexInitializeParams(), requestLimit);
    if (alive.expired()) {
        co_return AIFailure(Cancelled{});
    }
    if (!initialized.ok()) {
        co_return agentreplies::failureOf(initialized.error());
    }
    write(QJsonObject{{QStringLiteral("method"), QStringLiteral("initialized")},
                      {QStringLiteral("params"), QJsonObject()}});

    const AgentChannel::Reply opened =
        co_await channel_.call(QStringLiteral("thread/start"), threadParams(home, model_), requestLimit);
    if (alive.expired()) {
        co_return AIFailure(Cancelled{});
    }
    if (!opened.ok()) {
        co_return agentreplies::failureOf(opened.error());
    }
    const QJsonValue thread = opened.value().value(QStringLiteral("thread")).toObject().value(QStringLiteral("id"));
    if (!thread.isString()) {
        co_return AIFailure(PrompterAIError::failed(QStringLiteral("Codex didn't open a thread")));
    }
    conversation_ = thread.toString();

    warming_ = true;
    const QJsonArray warmUp{textItem(agentreplies::warmUpText(rules))};
    const AgentChannel::Reply warmStarted = co_await channel_.call(
        QStringLiteral("turn/start"), turnParams(*conversation_, warmUp, QStringLiteral("low")), requestLimit);
    if (alive.expired()) {
        co_return AIFailure(Cancelled{});
    }
    if (!warmStarted.ok()) {
        warming_ = false;
        co_return agentreplies::failureOf(warmStarted.error());
    }
    turnID_ = turnIdOf(warmStarted.value());

    // Running out of patience is no failure: the warm-up only saves time.
    // An agent lost meanwhile ends the start.
    for (int look = 0; look < warmUpLooks && warming_ && running(); ++look) {
        co_await platform::Clock::shared().sleep(warmUpLookEvery);
        if (alive.expired()) {
            co_return AIFailure(Cancelled{});
        }
        if (stopped_) {
            break;
        }
    }
    warming_ = false;
    if (stopped_) {
        co_return AIFailure(Cancelled{});
    }
    co_return platform::Outcome<AIFailure>();
}

QCoro::Task<> CodexPrompterAI::sending(int turn, QString thread, QString text, QStringList images) {
    const std::weak_ptr<bool> alive = life_;
    if (turnID_ && active_) {
        const QJsonObject params{{QStringLiteral("threadId"), thread}, {QStringLiteral("turnId"), *turnID_}};
        // Whatever the interrupt's answer, the new turn goes ahead.
        [[maybe_unused]] const AgentChannel::Reply interrupted =
            co_await channel_.call(QStringLiteral("turn/interrupt"), params, interruptLimit);
        if (alive.expired()) {
            co_return;
        }
    }
    // A back-end stopped meanwhile takes no new turn; an agent lost
    // meanwhile ended this turn with the rest.
    if (stopped_ || !running()) {
        co_return;
    }
    active_ = turn;
    text_.clear();
    const QJsonObject params = turnParams(thread, inputItems(text, images), effort_);
    const AgentChannel::Reply started = co_await channel_.call(QStringLiteral("turn/start"), params, requestLimit);
    if (alive.expired()) {
        co_return;
    }
    if (started.ok()) {
        if (const auto id = turnIdOf(started.value())) {
            turnID_ = *id;
            turns_.insert(*id, turn);
        }
        co_return;
    }
    if (active_ == turn) {
        active_.reset();
    }
    // Stopping ends the waiting request too, and stopping never reports;
    // the agent's loss is told once for every turn it owed.
    if (started.error().cancelled() || stopped_ || !running()) {
        co_return;
    }
    if (onFail) {
        onFail(QStringLiteral("Codex: ") + describe(agentreplies::failureOf(started.error())));
    }
}

void CodexPrompterAI::dropTurns() {
    turnID_.reset();
    turns_.clear();
    RPCPrompterAI::dropTurns();
}

void CodexPrompterAI::received(const QByteArray& line) {
    const AgentChannel::Routed routed = channel_.route(line);
    if (routed.kind == AgentChannel::Routed::Kind::message) {
        handle(routed.object);
    }
}

std::optional<int> CodexPrompterAI::turnOf(const QJsonObject& params) const {
    QJsonValue id = params.value(QStringLiteral("turnId"));
    if (!id.isString()) {
        id = params.value(QStringLiteral("turn")).toObject().value(QStringLiteral("id"));
    }
    if (id.isString() && turns_.contains(id.toString())) {
        return turns_.value(id.toString());
    }
    return active_;
}

void CodexPrompterAI::handle(const QJsonObject& message) {
    const QJsonValue methodValue = message.value(QStringLiteral("method"));
    if (!methodValue.isString()) {
        return;
    }
    const QString method = methodValue.toString();
    // The agent's own requests are declined before anything else happens.
    if (message.contains(QStringLiteral("id"))) {
        refuse(message);
    }
    const QJsonObject params = message.value(QStringLiteral("params")).toObject();

    if (warming_) {
        if (method == QStringLiteral("turn/completed")) {
            warming_ = false;
        }
        return;
    }
    if (method == QStringLiteral("item/started")) {
        refuseTool(params);
    } else if (method == QStringLiteral("item/agentMessage/delta")) {
        const auto turn = turnOf(params);
        if (!turn || !active_ || *turn != *active_) {
            return;
        }
        text_ += params.value(QStringLiteral("delta")).toString();
        if (onText) {
            onText(*turn, text_);
        }
    } else if (method == QStringLiteral("item/completed")) {
        const QJsonObject item = params.value(QStringLiteral("item")).toObject();
        const QJsonValue text = item.value(QStringLiteral("text"));
        if (item.value(QStringLiteral("type")).toString() != QStringLiteral("agentMessage") || !text.isString() ||
            text.toString().isEmpty()) {
            return;
        }
        const auto turn = turnOf(params);
        if (!turn || turn != active_) {
            return;
        }
        text_ = text.toString();
        if (onText) {
            onText(*turn, text_);
        }
    } else if (method == QStringLiteral("turn/completed")) {
        const auto turn = turnOf(params);
        if (!turn) {
            return;
        }
        const QJsonObject finished = params.value(QStringLiteral("turn")).toObject();
        const QJsonValue status = finished.value(QStringLiteral("status"));
        if (!active_ || *active_ != *turn) {
            return;
        }
        active_.reset();
        if (status == QStringLiteral("failed")) {
            const QJsonValue error =
                finished.value(QStringLiteral("error")).toObject().value(QStringLiteral("message"));
            if (onFail) {
                onFail(error.isString() ? error.toString() : QStringLiteral("Codex couldn't answer"));
            }
        } else if (status != QStringLiteral("interrupted")) {
            if (onDone) {
                onDone(*turn, text_);
            }
        }
    }
}

void CodexPrompterAI::refuse(const QJsonObject& request) {
    const QString method = request.value(QStringLiteral("method")).toString();
    const QJsonValue id = request.value(QStringLiteral("id"));
    if (method.endsWith(QStringLiteral("requestApproval"))) {
        write(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("result"), QJsonObject{{QStringLiteral("decision"), QStringLiteral("decline")}}}});
    } else if (method == QStringLiteral("execCommandApproval") || method == QStringLiteral("applyPatchApproval")) {
        write(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("result"), QJsonObject{{QStringLiteral("decision"), QStringLiteral("denied")}}}});
    } else {
        write(agentreplies::notAvailable(id));
    }
}

QString CodexPrompterAI::toolRefusedText(const QString& kind) {
    static const QHash<QString, QString> doing{
        {QStringLiteral("commandExecution"), QStringLiteral("run a command")},
        {QStringLiteral("fileChange"), QStringLiteral("change a file")},
        {QStringLiteral("webSearch"), QStringLiteral("search the web")},
        {QStringLiteral("mcpToolCall"), QStringLiteral("use an outside tool")},
        {QStringLiteral("imageView"), QStringLiteral("open a picture on this computer")},
    };
    return QStringLiteral("Codex tried to %1, which it was started without, so Tavro stopped that answer.")
        .arg(doing.value(kind, QStringLiteral("use a tool")));
}

void CodexPrompterAI::refuseTool(const QJsonObject& params) {
    // Started with every tool off, it reports each item it begins: a
    // command, a file change, a web search or an outside tool means a switch
    // did not hold, and the turn is stopped and not shown.
    static const QStringList toolItems{QStringLiteral("commandExecution"), QStringLiteral("fileChange"),
                                       QStringLiteral("webSearch"), QStringLiteral("mcpToolCall"),
                                       QStringLiteral("imageView")};
    const QString kind = params.value(QStringLiteral("item")).toObject().value(QStringLiteral("type")).toString();
    const auto turn = turnOf(params);
    if (!toolItems.contains(kind) || !turn || !active_ || *turn != *active_ || !conversation_) {
        return;
    }
    active_.reset();
    text_.clear();
    if (turnID_) {
        write(QJsonObject{{QStringLiteral("id"), channel_.takeId()},
                          {QStringLiteral("method"), QStringLiteral("turn/interrupt")},
                          {QStringLiteral("params"), QJsonObject{{QStringLiteral("threadId"), *conversation_},
                                                                 {QStringLiteral("turnId"), *turnID_}}}});
    }
    if (onFail) {
        onFail(toolRefusedText(kind));
    }
}
