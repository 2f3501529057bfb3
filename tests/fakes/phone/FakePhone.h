#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <chrono>
#include <optional>

namespace fakes {

// The fake phone (phone.cjs beside this file, run with node): a program of
// its own that joins a desktop's pairing offer over the platform server's
// REST interface on 127.0.0.1, pins the desktop once the server lets it in,
// and sends and fetches direct messages, with keys, a cipher and a pairing
// code of its own. A test gives it one command at a time and gets its
// answer; see phone.cjs for the commands.
class FakePhone {
public:
    FakePhone();
    ~FakePhone();
    FakePhone(const FakePhone&) = delete;
    FakePhone& operator=(const FakePhone&) = delete;

    // Empty when the phone runs; else why not.
    const QString& failure() const { return failure_; }

    // Runs one command and gives its answer: "ok" true with its fields, or
    // "ok" false with an "error"; an answer that does not come within
    // `deadline` fails the test and gives "ok" false.
    QJsonObject call(QJsonObject command, std::chrono::milliseconds deadline = std::chrono::seconds(20));

    // The commands by name.
    QJsonObject pair(const QString& link, const QString& name);
    QJsonObject awaitSession(int timeoutMs, int everyMs);
    QJsonObject send(const QString& kind, const QByteArray& body);
    QJsonObject poll();
    QJsonObject awaitMessage(const QString& kind, const QJsonObject& match, int timeoutMs, int everyMs);
    QJsonObject runCommand(const QString& command, const QString& folder);
    QJsonObject stopCommand(const QString& commandId);
    QJsonObject answerApproval(const QByteArray& request, bool allow, bool always);

private:
    // The next answer line, once one came in full.
    std::optional<QJsonObject> takeAnswer();

    QProcess process_;
    QString failure_;
    QByteArray output_;
    int nextId_ = 1;
};

}  // namespace fakes
