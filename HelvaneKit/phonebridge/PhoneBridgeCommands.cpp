/*
 * Carries a phone's command from the request to its last output message. `command` puts the
 * request through a row of checks, and the first one that fails ends it, with a refusal or in
 * silence; what passes goes on in a task of its own, so the bridge can take further messages
 * meanwhile. That task holds the bridge only weakly and polls for output, which it sends in
 * numbered messages. A stop request only sets a flag in the state shared by bridge and task, and
 * the task acts on it at a later poll.
 */
#include "HelvaneKit/link/ActionCanonical.h"
#include "HelvaneKit/phonebridge/CommandOutputBuffer.h"
#include "HelvaneKit/phonebridge/CommandWatch.h"
#include "HelvaneKit/phonebridge/PhoneBridgeCore.h"
#include "HelvaneKit/phonebridge/PhoneBridgeState.h"
#include "HelvaneKit/phonebridge/PhoneCommandPolicy.h"
#include "HelvaneKit/phonebridge/PhoneCommandProcess.h"
#include "HelvaneKit/phonebridge/PhoneReply.h"
#include "Platform/places/Places.h"
#include "Platform/process/BackgroundTimer.h"

#include <QDir>

#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr double refusalLifetime = 300;
constexpr double outputLifetime = 600;
constexpr auto commandIdsKept = 3600s;
constexpr auto timeoutGrace = 3s;
constexpr auto stopGrace = 1s;
constexpr auto reapGrace = 500ms;
constexpr auto drainWait = 2s;

CommandOutput onlyMessage(const QString& id, const QString& error) {
    CommandOutput out;
    out.commandId = id;
    out.done = true;
    out.error = error;
    return out;
}

}  // namespace

// Drops characters of category Cc, such as line breaks, tabs and escape, so a phone name of two
// lines becomes one and can't break up a log line.
QString withoutControlCharacters(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control) {
            clean.append(c);
        }
    }
    return clean;
}

// Gives the host's note, the history (without an exit status) and the phone the same reason. The
// references must outlive the wait, so a caller awaits this while it owns both objects.
QCoro::Task<> PhoneBridgeCore::refuse(const CommandRun& run, const LinkedDevice& phone, const QDateTime& at,
                                      QString reason) {
    note(QStringLiteral("iPhone command refused: ") + reason);
    if (hooks_.log) {
        hooks_.log->append(
            {run.id, at, withoutControlCharacters(phone.name), run.folder, run.command, std::nullopt, reason});
    }
    co_await replyToPhone(session_, onlyMessage(run.id, reason), phone.id, refusalLifetime);
}

// The bridge may be destroyed during a wait on a hook or on the proof, so `self` is checked before
// a member is touched again.
QCoro::Task<> PhoneBridgeCore::command(CommandRun run, LinkedDevice phone) {
    QPointer<PhoneBridgeCore> self(this);
    if (!ApprovalFolder::validId(run.id)) {
        co_return;
    }
    const QDateTime now = clock_.now();
    // An id seen at 12:00:00 is forgotten by the first command at or after 13:00:00. The look into
    // `running_` below still catches the id of a command that runs for longer than that.
    std::erase_if(seenCommands_, [&](const auto& seen) { return seen.second.secsTo(now) >= commandIdsKept.count(); });
    if (seenCommands_.contains(run.id) || running_.contains(run.id)) {
        co_return;
    }
    // Marked before the first wait, so a second copy arriving during one is dropped. A refused id
    // stays marked too: another try needs a new id.
    seenCommands_[run.id] = now;

    bool enabled = false;
    if (hooks_.commandsEnabled) {
        enabled = co_await hooks_.commandsEnabled();
    }
    if (!self) {
        co_return;
    }
    if (!enabled) {
        co_await refuse(run, phone, now, commandsOffText());
        co_return;
    }
    // The command text and the folder are among the proof's fields, so a proof made for another
    // command or folder doesn't fit. The folder rules are only consulted once the proof has
    // passed.
    const std::optional<ActionVerifier::Failure> refused = co_await verify(
        run.proof, DirectKind::commandRun, run.id, ActionCanonical::commandFields(run.command, run.folder),
        ActionCanonical::commandTTL, phone, now);
    if (!self) {
        co_return;
    }
    if (refused) {
        co_await refuse(run, phone, now, ActionVerifier::description(*refused));
        co_return;
    }
    QStringList allowed;
    if (hooks_.commandFolders) {
        allowed = co_await hooks_.commandFolders();
    }
    if (!self) {
        co_return;
    }
    const platform::Result<QString, PhoneCommandPolicy::Rejection> folder =
        PhoneCommandPolicy::validate(run, hooks_.home, allowed, now);
    if (!folder) {
        co_await refuse(run, phone, now, PhoneCommandPolicy::description(folder.error()));
        co_return;
    }
    // With three commands running, 3 >= 3 refuses the fourth; nothing is queued.
    if (runningCommands() >= maxConcurrentCommands) {
        co_await refuse(run, phone, now, busyText());
        co_return;
    }
    // From here until `runCommand` takes over, each early exit has to remove this folder itself.
    const platform::Result<QString> privateFolder =
        platform::Places::makePrivateTempDir(QStringLiteral("helvane-phone-"));
    std::optional<WrappedCommand> wrapped;
    if (privateFolder && hooks_.phoneCommand) {
        wrapped = hooks_.phoneCommand(folder.value(), PhoneCommandPolicy::realPath(privateFolder.value()), run.command);
    }
    // Covers three cases with one answer: no private folder, no sandbox hook, or a hook that
    // returned nothing. A command never starts unwrapped.
    if (!wrapped) {
        if (privateFolder) {
            QDir(privateFolder.value()).removeRecursively();
        }
        co_await refuse(run, phone, now, sandboxMissingText());
        co_return;
    }
    QStringList folders;
    if (hooks_.commandFolders) {
        folders = co_await hooks_.commandFolders();
    }
    if (!self) {
        QDir(privateFolder.value()).removeRecursively();
        co_return;
    }
    // Built from the second reading of the folder list; entries that don't resolve are left out.
    QStringList roots;
    for (const QString& text : folders) {
        if (const std::optional<QString> root = PhoneCommandPolicy::resolveFolder(text, hooks_.home)) {
            roots.append(*root);
        }
    }
    if (hooks_.log) {
        hooks_.log->append({run.id, now, withoutControlCharacters(phone.name), folder.value(), run.command,
                            std::nullopt, QStringLiteral("started")});
    }
    note(QStringLiteral("iPhone command started (") + withoutControlCharacters(phone.name) + u')');
    // Both maps are filled before the task starts, because the task may end before it first
    // suspends. `finished` would then find nothing to remove, and an entry added later would hold
    // one of the three places for good.
    owners_[run.id] = phone.id;
    auto state = std::make_shared<RunningCommand>();
    running_[run.id] = state;
    // Not awaited: a QCoro task starts at once and goes on when its handle is dropped.
    runCommand(CommandTask{this, QPointer<AccountSession>(&session_), hooks_, &clock_, std::move(run),
                           std::move(*wrapped), folder.value(), std::move(roots), std::move(phone),
                           privateFolder.value(), std::move(state), tasks_});
}

QCoro::Task<> PhoneBridgeCore::runCommand(CommandTask task) {
    const TaskCount counted(task.tasks);
    if (!task.bridge) {
        QDir(task.privateFolder).removeRecursively();
        co_return;
    }
    co_await execute(task);
    // Removed before `finished` gives the place back, and also when the bridge has gone in the
    // meantime.
    QDir(task.privateFolder).removeRecursively();
    if (task.bridge) {
        task.bridge->finished(task.run.id, task.state);
    }
}

// Uses nothing of the bridge, only the task's copies, so it can run to its end after the bridge is
// destroyed.
QCoro::Task<> PhoneBridgeCore::execute(const CommandTask& task) {
    const Hooks& hooks = task.hooks;
    const QString device = withoutControlCharacters(task.phone.name);
    auto buffer = std::make_shared<CommandOutputBuffer>(hooks.maxOutputBytes);
    const QMap<QString, QString> environment = hooks.environment ? hooks.environment() : QMap<QString, QString>();
    platform::Result<PhoneCommandProcess, platform::PosixError> started =
        PhoneCommandProcess::start(task.wrapped.exe, task.wrapped.args, task.folder, environment, task.roots);
    if (!started) {
        const QString failure =
            QStringLiteral("Couldn't start the command (") + started.error().description() + QStringLiteral(").");
        if (hooks.log) {
            hooks.log->append(
                {task.run.id, task.clock->now(), device, task.folder, task.run.command, std::nullopt, failure});
        }
        if (task.session) {
            co_await replyToPhone(*task.session, onlyMessage(task.run.id, failure), task.phone.id, refusalLifetime);
        }
        co_return;
    }
    auto process = std::make_shared<PhoneCommandProcess>(std::move(started).value());
    std::shared_ptr<platform::PipeDrain> drain = process->pump(buffer);
    auto watch = std::make_shared<CommandWatch>();
    platform::BackgroundTimer::after(std::chrono::duration_cast<std::chrono::milliseconds>(hooks.commandTimeout),
                                     [watch, process] {
                                         // The watch is asked first, so that a process already
                                         // marked as exited isn't stopped by the time limit.
                                         if (watch->timeOutUnlessExited()) {
                                             process->stop(timeoutGrace);
                                         }
                                     });
    // The order matters. The exit is marked at once, before the time limit can strike during the
    // drain; the status is set last, because it ends the polling loop and output still in the
    // pipes would otherwise be missed. A pipe that stays open delays the end by the 2 s of
    // `drainWait`. The thread is detached and so holds shared pointers, not references.
    std::thread([process, watch, drain] {
        const qint32 status = process->wait(reapGrace);
        watch->markExited();
        drain->waitFinished(drainWait);
        watch->setExitStatus(status);
    }).detach();

    qint64 seq = 0;
    bool stopped = false;
    // Once the session is gone the messages are dropped, but the loop goes on, so the history
    // still gets the exit status.
    const auto send = [&](CommandOutput out) -> QCoro::Task<> {
        if (task.session) {
            co_await replyToPhone(*task.session, std::move(out), task.phone.id, outputLifetime);
        }
    };
    const auto sendChunk = [&](const CommandOutputBuffer::Chunk& chunk) {
        CommandOutput out;
        out.commandId = task.run.id;
        out.seq = seq++;
        out.standardOutput = chunk.standardOutput;
        out.standardError = chunk.standardError;
        return send(std::move(out));
    };
    while (!watch->exitStatus()) {
        co_await task.clock->sleep(outputPause);
        // `stopped` keeps the stop to a single call and later supplies the reason. The loop still
        // waits for the exit status after it.
        if (task.state->cancelled && !stopped) {
            process->stop(stopGrace);
            stopped = true;
        }
        while (const std::optional<CommandOutputBuffer::Chunk> chunk = buffer->take(false)) {
            co_await sendChunk(*chunk);
        }
    }
    while (const std::optional<CommandOutputBuffer::Chunk> chunk = buffer->take(true)) {
        co_await sendChunk(*chunk);
    }
    std::optional<QString> reason;
    // If the time limit and a stop both struck, the time limit is the reason given.
    if (watch->timedOut()) {
        reason = timedOutText(hooks.commandTimeout);
    } else if (stopped) {
        reason = stoppedText();
    }
    const qint32 status = *watch->exitStatus();
    CommandOutput end;
    end.commandId = task.run.id;
    // Takes the number after the last chunk: three chunks are 0, 1 and 2, and this closing message
    // is 3.
    end.seq = seq;
    end.done = true;
    end.exitCode = status;
    end.error = reason;
    if (buffer->truncated()) {
        end.truncated = true;
    }
    co_await send(std::move(end));
    if (hooks.log) {
        hooks.log->append({task.run.id, task.clock->now(), device, task.folder, task.run.command, status, reason});
    }
    if (hooks.note) {
        hooks.note(QStringLiteral("iPhone command finished exit=") + QString::number(status));
    }
}

// Only the phone that started a command can stop it; an unknown id or another phone's command is
// ignored without a reply.
void PhoneBridgeCore::stopCommand(const CommandStop& stop, const LinkedDevice& sender) {
    const auto owner = owners_.find(stop.commandId);
    const auto command = running_.find(stop.commandId);
    if (owner == owners_.end() || owner->second != sender.id || command == running_.end()) {
        return;
    }
    note(QStringLiteral("iPhone stopped a command"));
    command->second->cancelled = true;
}

void PhoneBridgeCore::finished(const QString& id, const std::shared_ptr<RunningCommand>& state) {
    const auto command = running_.find(id);
    // `stop()` may have emptied the map already. Comparing the state as well as the id keeps a
    // late task from removing another run's entry.
    if (command != running_.end() && command->second == state) {
        running_.erase(command);
    }
    owners_.erase(id);
}
