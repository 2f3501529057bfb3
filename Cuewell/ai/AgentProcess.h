#pragma once

#include "Cuewell/ai/AIFailure.h"
#include "Cuewell/ai/LineSplitter.h"
#include "Platform/clock/Clock.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>
#include <memory>

// A command-line agent running as a child process: one JSON object per line
// each way over its standard input and output; its standard error goes to
// the null device. Lines reach `line` on the GUI thread in the order the
// child wrote them, each as its own queued call; the child's end reaches
// `ended` once, after its last line. A child that writes more than the
// splitter's limit without a line break is ended at once: `overlong` is
// called once in place of `ended`, and nothing more is read. No handler is
// called after this object is gone. The child never outlives this object:
// destroying it closes the child's input, asks the child to end, and kills
// it after a short grace.
class AgentProcess : public QObject {
    Q_OBJECT
public:
    using LineHandler = std::function<void(const QByteArray& line)>;
    using EndHandler = std::function<void(int status)>;
    // Told the limit in bytes of the line the child overran.
    using OverlongHandler = std::function<void(qsizetype limit)>;

    static constexpr platform::Milliseconds graceBeforeKill{2000};

    // Starts executable with arguments in folder, with exactly environment
    // (the program's own is not inherited) and no descriptor of this program
    // but `keptDescriptor`, when one is given. Fails with the platform's
    // reason when the child cannot be started; no handler is then ever
    // called.
    static platform::Result<std::unique_ptr<AgentProcess>, AIFailure>
    launch(const QString& executable, const QStringList& arguments, const QProcessEnvironment& environment,
           const QString& folder, LineHandler line, EndHandler ended, OverlongHandler overlong,
           int keptDescriptor = -1);

    // The sentence for an agent that overran the line limit.
    static QString overlongText(const QString& agent, qsizetype limit);

    ~AgentProcess() override;

    // One write to the child's standard input; a failed write (the child
    // has gone) is ignored, the end comes through `ended`.
    void write(const QByteArray& bytes);
    bool running() const;
    qint64 processId() const;

private:
    AgentProcess(LineHandler line, EndHandler ended, OverlongHandler overlong);
    void readOutput();
    void deliverEnd(int status);
    void giveUp();

    // Empty once the child overran the line limit and was given up.
    std::unique_ptr<QProcess> process_;
    LineSplitter splitter_;
    LineHandler line_;
    EndHandler ended_;
    OverlongHandler overlong_;
};
