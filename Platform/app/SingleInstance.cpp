#include "Platform/app/SingleInstance.h"

#include "Platform/log/AppLog.h"
#include "Platform/places/Places.h"

#include <QDir>
#include <QLocalSocket>

namespace platform {

namespace {

constexpr int answerWait = 3'000;
const QByteArray reopen = "reopen\n";
const QByteArray done = "ok\n";

}  // namespace

SingleInstance::SingleInstance(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
            answer(socket);
        }
    });
}

QString SingleInstance::pathFor(const QString& product) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = Places::cache().valueOr(QDir::tempPath());
    }
    return QDir(folder).filePath(product + QStringLiteral(".instance"));
}

SingleInstance::Claim SingleInstance::claim() {
    QLocalSocket other;
    other.connectToServer(path_);
    if (other.waitForConnected(answerWait)) {
        other.write(reopen);
        other.flush();
        while (other.bytesAvailable() < done.size() && other.waitForReadyRead(answerWait)) {
        }
        if (other.readAll() == done) {
            return Claim::forwarded;
        }
    }
    // Nobody answers: a socket file left by an instance that ended.
    QLocalServer::removeServer(path_);
    if (!server_.listen(path_)) {
        // The program still runs; only a later start cannot find it.
        AppLog::info(QStringLiteral("single instance: can't listen at ") + path_ + QStringLiteral(": ") +
                     server_.errorString());
    }
    return Claim::first;
}

void SingleInstance::answer(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        return;
    }
    if (socket->readLine() == reopen) {
        emit reopenRequested();
    }
    socket->write(done);
    socket->flush();
    socket->disconnectFromServer();
}

}  // namespace platform
