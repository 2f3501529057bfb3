#include "Platform/app/SingleInstance.h"

#include "Platform/app/AppLogging.h"
#include "Platform/clock/Clock.h"
#include "Platform/places/Places.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QByteArray reopen = "reopen\n";
const QByteArray done = "ok\n";
constexpr std::chrono::milliseconds connectRetry{20};

// The folder decides nothing unless it is a real folder of this user that
// nobody else may enter.
bool privateFolder(const QString& folder) {
    struct stat found {};
    return ::lstat(QFile::encodeName(folder).constData(), &found) == 0 && S_ISDIR(found.st_mode) &&
           found.st_uid == ::getuid() && (found.st_mode & 077) == 0;
}

// Whether the other end of a local connection runs as this user.
bool peerIsThisUser(qintptr descriptor) {
    struct ucred peer {};
    socklen_t size = sizeof(peer);
    return descriptor >= 0 && ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof(peer) && peer.uid == ::getuid();
}

}  // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            accept(socket);
        }
    });
}

SingleInstance::~SingleInstance() {
    server_.close();
    if (lock_ >= 0) {
        ::close(lock_);
    }
}

Result<QString> SingleInstance::folderFor() {
    return Places::privateTempBase();
}

QString SingleInstance::socketPath() const {
    return QDir(folder_).filePath(QStringLiteral("instance"));
}

QString SingleInstance::lockPath() const {
    return QDir(folder_).filePath(QStringLiteral("instance.lock"));
}

SingleInstance::Claim SingleInstance::claim() {
    if (!privateFolder(folder_)) {
        qCInfo(lcApp).noquote()
            << QStringLiteral("single instance: %1 is not a private folder of this user").arg(folder_);
        return Claim::refused;
    }
    const int lock = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0) {
        qCInfo(lcApp).noquote() << QStringLiteral("single instance: can't open the lock ") + lockPath();
        return Claim::refused;
    }
    int locked = -1;
    do {
        locked = ::flock(lock, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(lock);
        return askRunning();
    }
    lock_ = lock;
    // The lock is ours: a socket file there was left by an instance that
    // ended.
    QLocalServer::removeServer(socketPath());
    if (!server_.listen(socketPath())) {
        // The program still runs; only a later start cannot reach it.
        qCInfo(lcApp).noquote() << QStringLiteral("single instance: can't listen at ") + socketPath() +
                                       QStringLiteral(": ") + server_.errorString();
    }
    return Claim::first;
}

SingleInstance::Claim SingleInstance::askRunning() {
    // The running instance may be starting still: its socket comes soon
    // after its lock.
    const QDeadlineTimer deadline(answerWait);
    while (!deadline.hasExpired()) {
        QLocalSocket other;
        other.connectToServer(socketPath());
        if (!other.waitForConnected(int(deadline.remainingTime()))) {
            QThread::msleep(connectRetry.count());
            continue;
        }
        if (!peerIsThisUser(other.socketDescriptor())) {
            qCInfo(lcApp).noquote()
                << QStringLiteral("single instance: the socket at %1 belongs to another user").arg(socketPath());
            return Claim::unanswered;
        }
        other.write(reopen);
        other.flush();
        while (other.bytesAvailable() < done.size() && other.waitForReadyRead(int(deadline.remainingTime()))) {
        }
        return other.readAll() == done ? Claim::forwarded : Claim::unanswered;
    }
    return Claim::unanswered;
}

void SingleInstance::accept(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(socket->socketDescriptor())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Nothing past one line is ever read, and a connection that says
    // nothing is not kept.
    socket->setReadBufferSize(lineLimit);
    Clock::shared().after(silentLimit, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
    answer(socket);
}

void SingleInstance::answer(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= lineLimit) {
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    if (socket->readLine(lineLimit + 1) == reopen) {
        emit reopenRequested();
    }
    socket->write(done);
    socket->flush();
    socket->disconnectFromServer();
}

}  // namespace platform
