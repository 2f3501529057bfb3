#pragma once

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/link/ActionProof.h"
#include "HelvaneKit/link/ActionVerifier.h"
#include "HelvaneKit/link/ApprovalAnswer.h"
#include "HelvaneKit/link/CommandOutput.h"
#include "HelvaneKit/link/CommandRun.h"
#include "HelvaneKit/link/CommandStop.h"
#include "HelvaneKit/link/DirectMessage.h"
#include "HelvaneKit/link/MacSnapshot.h"
#include "HelvaneKit/link/PhoneApproval.h"
#include "HelvaneKit/link/PrompterAsk.h"
#include "HelvaneKit/link/PrompterMirrorStart.h"
#include "HelvaneKit/link/PrompterMirrorState.h"
#include "HelvaneKit/phonebridge/ApprovalFolder.h"
#include "HelvaneKit/phonebridge/NonceLedger.h"
#include "HelvaneKit/phonebridge/PhoneCommandLog.h"
#include "Platform/clock/Clock.h"
#include "Platform/result/Result.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class DirectMessageStream;

// The answer a host's prompter streams for one phone question: each text is
// the whole answer so far and replaces the one before.
class PrompterAnswerStream {
public:
    virtual ~PrompterAnswerStream() = default;
    // The next text; nothing once the answer is complete; a failure (its
    // message is what the phone is told) when it broke off.
    virtual QCoro::Task<platform::Result<std::optional<QString>>> next() = 0;
};

// This computer's server for the account's paired phones. It takes the
// direct messages the account session opens for it one at a time, runs the
// phones' commands in allowed folders and streams their output back,
// applies signed approval answers to the approval folder and forwards new
// requests, answers prompter questions, mirrors the prompter strip and
// sends snapshots of this computer's state. Every proof is checked once
// against the phone's pinned action key. It shows nothing and keeps no
// settings of its own: all it needs of its host comes through the hooks.
// It lives on the thread of its session; timed rules run on the given
// clock.
class PhoneBridgeCore : public QObject {
    Q_OBJECT
public:
    static constexpr int maxConcurrentCommands = 3;
    static constexpr std::chrono::milliseconds snapshotDebounce{2000};
    static constexpr std::chrono::milliseconds mirrorInterval{200};
    static constexpr std::chrono::milliseconds mirrorMaxLife{120000};
    // How often a running command's output is collected.
    static constexpr std::chrono::milliseconds outputPause{250};
    // Answers one phone may have streaming at once; more wait their turn.
    static constexpr int answersPerPhone = 2;

    // A command as the sandbox starts it.
    struct WrappedCommand {
        QString exe;
        QStringList args;
        bool operator==(const WrappedCommand&) const = default;
    };

    // What the host gives. Every function may be called from the bridge's
    // thread or a task of its; none may block for long.
    struct Hooks {
        // Every command folder must lie inside it.
        QString home;
        // Whether phone commands are on now; asked once per command.
        std::function<QCoro::Task<bool>()> commandsEnabled;
        // The folders commands may run in; asked twice per command.
        std::function<QCoro::Task<QStringList>()> commandFolders;
        // The command wrapped in the host's sandbox, given the validated
        // folder, the command's private folder and the command text;
        // nothing when no sandbox is available.
        std::function<std::optional<WrappedCommand>(const QString& folder, const QString& privateFolder,
                                                    const QString& command)>
            phoneCommand;
        // The whole environment of a command (never the program's own).
        std::function<QMap<QString, QString>()> environment;
        // The nonce ledger's file; none keeps it in memory.
        std::optional<QString> noncesURL;
        // The approval folder, or none when approvals are not served.
        std::function<QCoro::Task<std::optional<ApprovalFolder>>()> approvals;
        // Answers prompter questions; empty when there is no prompter.
        std::function<QCoro::Task<std::unique_ptr<PrompterAnswerStream>>(PrompterAsk)> prompter;
        // This computer's state for the phones.
        std::function<QCoro::Task<MacSnapshot>()> snapshot;
        // The command history, read at construction.
        std::optional<PhoneCommandLog> log;
        // One English line for the host's log per thing the bridge did.
        std::function<void(const QString&)> note;
        // Told when mirroring of the prompter starts (true) and stops.
        std::function<void(bool)> onMirror;
        // How long a command may run; finite and positive.
        std::chrono::duration<double> commandTimeout{600};
        // The most output bytes kept per command; not negative.
        qint64 maxOutputBytes = 1 << 20;
    };

    // A bridge for the session, or why the hooks cannot make one (a time
    // limit that is not a finite positive number, a negative output cap).
    static platform::Result<std::unique_ptr<PhoneBridgeCore>>
    create(AccountSession& session, Hooks hooks, platform::Clock& clock = platform::Clock::shared());
    ~PhoneBridgeCore() override;

    // Begins taking messages; a second call while started does nothing.
    void start();
    // Ends taking messages, cancels every running command and answer, and
    // returns at once; start() may follow.
    void stop();
    bool started() const { return listener_ != nullptr; }

    // Acts on one message; a command's run and a question's answer go on
    // in tasks of their own.
    QCoro::Task<> handle(DirectMessage message);

    // Sends an approval request to every phone; how many it reached.
    QCoro::Task<int> forward(PhoneApproval approval);

    int runningCommands() const { return static_cast<int>(running_.size()); }
    // The bridge's tasks still going (commands and answers ending after a
    // stop, sends on their way): a host lets the session go once none is.
    int tasksRunning() const { return *tasks_; }

    // The prompter, for the host.
    bool mirroring() const;
    // One frame of the host's strip; frames of the same strip are dropped.
    void mirror(PrompterMirrorState frame);
    // The state a snapshot shows changed; one snapshot follows per 2 s.
    void snapshotChanged();

    // The texts a phone and the host read.
    static QString commandsOffText();
    static QString sandboxMissingText();
    static QString busyText();
    static QString prompterMissingText();
    static QString questionRefusedText();
    static QString stoppedText();
    static QString timedOutText(std::chrono::duration<double> limit);

private:
    struct RunningCommand;
    struct AnswerSlots;
    // Counts one task for as long as it lives.
    class TaskCount {
    public:
        explicit TaskCount(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
        ~TaskCount() { --*count_; }
        TaskCount(const TaskCount&) = delete;
        TaskCount& operator=(const TaskCount&) = delete;

    private:
        std::shared_ptr<int> count_;
    };

    PhoneBridgeCore(AccountSession& session, Hooks hooks, platform::Clock& clock);

    QCoro::Task<> listen(std::unique_ptr<DirectMessageStream> stream, std::shared_ptr<bool> ended);

    // Commands.
    QCoro::Task<> command(CommandRun run, LinkedDevice phone);
    QCoro::Task<> refuse(const CommandRun& run, const LinkedDevice& phone, const QDateTime& at, QString reason);
    // What a command's task holds: the bridge only weakly, the rest as
    // copies.
    struct CommandTask {
        QPointer<PhoneBridgeCore> bridge;
        // Sends stop once the host has let the session go.
        QPointer<AccountSession> session;
        Hooks hooks;
        platform::Clock* clock;
        CommandRun run;
        WrappedCommand wrapped;
        QString folder;
        QStringList roots;
        LinkedDevice phone;
        QString privateFolder;
        std::shared_ptr<RunningCommand> state;
        std::shared_ptr<int> tasks;
    };
    static QCoro::Task<> runCommand(CommandTask task);
    static QCoro::Task<> execute(const CommandTask& task);
    void stopCommand(const CommandStop& stop, const LinkedDevice& sender);
    void finished(const QString& id, const std::shared_ptr<RunningCommand>& state);

    // Proofs and approvals.
    QCoro::Task<std::optional<ActionVerifier::Failure>> verify(std::optional<ActionProof> proof, DirectKind kind,
                                                               QString id, QStringList fields,
                                                               std::chrono::milliseconds ttl, LinkedDevice phone,
                                                               QDateTime now);
    QCoro::Task<> answer(ApprovalAnswer answer, LinkedDevice phone);

    // The prompter and snapshots.
    void answerQuestion(PrompterAsk ask, LinkedDevice phone);
    void startAnswer(PrompterAsk ask, LinkedDevice phone);
    static QCoro::Task<> streamAnswer(QPointer<AccountSession> session, Hooks hooks, platform::Clock* clock,
                                      PrompterAsk ask, LinkedDevice phone, std::shared_ptr<AnswerSlots> answerSlots,
                                      std::shared_ptr<bool> cancelled, std::shared_ptr<int> tasks);
    QCoro::Task<> mirrorStart(PrompterMirrorStart start, LinkedDevice phone);
    void mirrorStop(const LinkedDevice& phone);
    QCoro::Task<> flushMirror();
    QCoro::Task<> flushSnapshot();
    QCoro::Task<> sendSnapshot(std::vector<LinkedDevice> phones);

    void note(const QString& line) const;

    AccountSession& session_;
    const Hooks hooks_;
    platform::Clock& clock_;
    NonceLedger nonces_;

    std::map<QString, std::shared_ptr<RunningCommand>> running_;
    std::map<QString, QString> owners_;
    std::map<QString, QDateTime> seenCommands_;

    struct MirrorSubscriber {
        LinkedDevice phone;
        QDateTime until;
    };
    std::map<QString, MirrorSubscriber> mirrorSubscribers_;
    std::optional<PrompterMirrorState> mirrorLast_;
    QDateTime mirrorSent_;
    bool mirrorPending_ = false;
    qint64 mirrorSeq_ = 0;
    bool snapshotPending_ = false;
    QDateTime lastSnapshot_;

    std::shared_ptr<AnswerSlots> answers_;
    std::shared_ptr<int> tasks_ = std::make_shared<int>(0);
    DirectMessageStream* listener_ = nullptr;
    std::shared_ptr<bool> listenerEnded_;
};
