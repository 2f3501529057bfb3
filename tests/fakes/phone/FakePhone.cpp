/*
 * Drives the node program over its standard streams: one compact JSON command a line goes in, one
 * JSON answer a line comes back. The named commands only build an object and hand it to `call`,
 * which numbers it, writes it and waits until a full line can be cut from the output gathered so
 * far. That line has to carry the id just sent, or the test fails. A test looks at `failure()`
 * first, since a phone that did not start can answer nothing.
 */
#include "fakes/phone/FakePhone.h"

#include "support/EventLoop.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace fakes {

FakePhone::FakePhone() {
    // The phone's error output goes straight to the test's own, so what it logs is seen there and
    // stays out of the answers.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("node"),
                   {QStringLiteral(TAVRO_FAKE_PHONE), QStringLiteral("--labels"), QStringLiteral(TAVRO_DOMAIN_LABELS),
                    QStringLiteral("--modules"), QStringLiteral(TAVRO_NODE_MODULES)});
    // This catches a program that cannot be launched; one that exits later leaves `failure_` empty
    // and is noticed in `call`, by the process state.
    if (!process_.waitForStarted()) {
        failure_ = QStringLiteral("the fake phone did not start (is node installed?): ") + process_.errorString();
    }
}

FakePhone::~FakePhone() {
    if (process_.state() != QProcess::NotRunning) {
        // Closing its input tells the phone that no more commands come. After 5 seconds it is
        // killed, and the second wait collects it before `process_` is destroyed.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
}

std::optional<QJsonObject> FakePhone::takeAnswer() {
    output_ += process_.readAllStandardOutput();
    // Output comes in arbitrary pieces. With {"id":1}, a line break and {"id buffered, `end` is 8:
    // the first 8 bytes are the answer, 9 are removed, and the rest waits for more.
    const qsizetype end = output_.indexOf('\n');
    if (end < 0) {
        return std::nullopt;
    }
    const QByteArray line = output_.left(end);
    output_.remove(0, end + 1);
    return QJsonDocument::fromJson(line).object();
}

QJsonObject FakePhone::call(QJsonObject command, std::chrono::milliseconds deadline) {
    // Ids start at 1, and `toInt()` gives 0 for a missing id, so an answer without one never
    // matches.
    const int id = nextId_++;
    command.insert(QStringLiteral("id"), id);
    process_.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    std::optional<QJsonObject> answer;
    const bool answered = testsupport::runUntil(
        [&] {
            answer = takeAnswer();
            // An ended process stops the wait before the deadline; output is read first, so a last
            // answer it left still counts.
            return answer.has_value() || process_.state() == QProcess::NotRunning;
        },
        deadline);
    if (!answered || !answer || answer->value(QStringLiteral("id")).toInt() != id) {
        ADD_FAILURE() << "the fake phone did not answer " << command.value("command").toString().toStdString();
        return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("no answer")}};
    }
    return *answer;
}

QJsonObject FakePhone::pair(const QString& link, const QString& name) {
    return call({{QStringLiteral("command"), QStringLiteral("pair")},
                 {QStringLiteral("link"), link},
                 {QStringLiteral("name"), name}});
}

QJsonObject FakePhone::awaitSession(int timeoutMs, int everyMs) {
    // This call keeps the default deadline of 20 seconds, so a `timeoutMs` well below 20000 lets
    // the phone answer before `call` gives up.
    return call({{QStringLiteral("command"), QStringLiteral("await_session")},
                 {QStringLiteral("timeout_ms"), timeoutMs},
                 {QStringLiteral("every_ms"), everyMs}});
}

QJsonObject FakePhone::send(const QString& kind, const QByteArray& body) {
    return call({{QStringLiteral("command"), QStringLiteral("send")},
                 {QStringLiteral("kind"), kind},
                 {QStringLiteral("body"), QString::fromUtf8(body)}});
}

QJsonObject FakePhone::poll() {
    return call({{QStringLiteral("command"), QStringLiteral("poll")}});
}

QJsonObject FakePhone::awaitMessage(const QString& kind, const QJsonObject& match, int timeoutMs, int everyMs) {
    // The phone gives up first, so its answer says what it did receive.
    const std::chrono::milliseconds deadline = std::chrono::milliseconds(timeoutMs) + std::chrono::seconds(10);
    return call({{QStringLiteral("command"), QStringLiteral("await")},
                 {QStringLiteral("kind"), kind},
                 {QStringLiteral("match"), match},
                 {QStringLiteral("timeout_ms"), timeoutMs},
                 {QStringLiteral("every_ms"), everyMs}},
                deadline);
}

QJsonObject FakePhone::runCommand(const QString& command, const QString& folder) {
    return call({{QStringLiteral("command"), QStringLiteral("run_command")},
                 {QStringLiteral("command_text"), command},
                 {QStringLiteral("folder"), folder}});
}

QJsonObject FakePhone::stopCommand(const QString& commandId) {
    return call(
        {{QStringLiteral("command"), QStringLiteral("stop_command")}, {QStringLiteral("command_id"), commandId}});
}

QJsonObject FakePhone::answerApproval(const QByteArray& request, bool allow, bool always) {
    return call({{QStringLiteral("command"), QStringLiteral("answer_approval")},
                 {QStringLiteral("request"), QString::fromUtf8(request)},
                 {QStringLiteral("allow"), allow},
                 {QStringLiteral("always"), always}});
}

}  // namespace fakes
