#include "Cuewell/ai/AgentProcess.h"

#include "Platform/process/ChildProcess.h"

#include <QCoreApplication>

namespace {

// Ends a child that its owner no longer wants: a polite signal first, then a
// hard one if the child is still there after the grace. The process object
// lives on, owned by the application, until the child is gone.
void endInBackground(std::unique_ptr<QProcess> owned) {
    QProcess* process = owned.release();
    process->disconnect();
    process->setParent(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->closeWriteChannel();
    platform::endAfterGrace(*process, AgentProcess::graceBeforeKill);
}

}  // namespace

platform::Result<std::unique_ptr<AgentProcess>, AIFailure>
AgentProcess::launch(const QString& executable, const QStringList& arguments, const QProcessEnvironment& environment,
                     const QString& folder, LineHandler line, EndHandler ended, OverlongHandler overlong,
                     int keptDescriptor) {
    std::unique_ptr<AgentProcess> agent(new AgentProcess(std::move(line), std::move(ended), std::move(overlong)));
    QProcess& process = *agent->process_;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setStandardErrorFile(QProcess::nullDevice());
    // Whatever the agent starts (tools, helpers) ends with it.
    platform::startInOwnGroup(process, keptDescriptor);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(-1)) {
        const QString reason = process.errorString();
        process.disconnect();
        return AIFailure(LaunchFailure{reason});
    }
    AgentProcess* self = agent.get();
    connect(&process, &QProcess::readyReadStandardOutput, self, [self] { self->readOutput(); });
    connect(&process, &QProcess::finished, self, [self](int exitCode, QProcess::ExitStatus) {
        // Output still buffered when the child ended comes before its end.
        self->readOutput();
        if (self->process_) {
            self->deliverEnd(exitCode);
        }
    });
    return agent;
}

AgentProcess::AgentProcess(LineHandler line, EndHandler ended, OverlongHandler overlong)
    : process_(std::make_unique<QProcess>()),
      line_(std::move(line)),
      ended_(std::move(ended)),
      overlong_(std::move(overlong)) {}

QString AgentProcess::overlongText(const QString& agent, qsizetype limit) {
    return QStringLiteral("%1 sent more than %2 MB without a line break, so it was stopped.")
        .arg(agent)
        .arg(limit / (1024 * 1024));
}

AgentProcess::~AgentProcess() {
    if (!process_) {
        return;
    }
    if (process_->state() == QProcess::NotRunning) {
        process_->disconnect();
        return;
    }
    endInBackground(std::move(process_));
}

void AgentProcess::write(const QByteArray& bytes) {
    if (process_ && process_->state() == QProcess::Running) {
        process_->write(bytes);
    }
}

bool AgentProcess::running() const {
    return process_ && process_->state() == QProcess::Running;
}

qint64 AgentProcess::processId() const {
    return process_ ? process_->processId() : 0;
}

void AgentProcess::readOutput() {
    if (!process_) {
        return;
    }
    const QByteArray chunk = process_->readAllStandardOutput();
    if (chunk.isEmpty()) {
        return;
    }
    // Each line is its own queued call, so a handler may stop or destroy the
    // back-end without pulling the process out from under this read.
    for (const QByteArray& line : splitter_.feed(chunk)) {
        QMetaObject::invokeMethod(
            this,
            [this, line] {
                // A copy, since the handler may destroy this object.
                if (const LineHandler handler = line_) {
                    handler(line);
                }
            },
            Qt::QueuedConnection);
    }
    if (splitter_.overlong()) {
        giveUp();
    }
}

void AgentProcess::giveUp() {
    endInBackground(std::move(process_));
    const qsizetype limit = splitter_.limit();
    QMetaObject::invokeMethod(
        this,
        [this, limit] {
            if (const OverlongHandler handler = overlong_) {
                handler(limit);
            }
        },
        Qt::QueuedConnection);
}

void AgentProcess::deliverEnd(int status) {
    QMetaObject::invokeMethod(
        this,
        [this, status] {
            if (const EndHandler handler = ended_) {
                handler(status);
            }
        },
        Qt::QueuedConnection);
}
