/*
 * Serves canned HTTP answers over TLS from inside the test process, driven by the event loop, so
 * nothing moves while the test doesn't run it. The constructor makes a certificate, adds it to the
 * process-wide default TLS settings and listens; the destructor takes it out again. A test first
 * fills the table of answers by path, since a path not in it gets a 404. Each request is recorded,
 * looked up, and then sent, kept back until released, or left without an answer. Sending also
 * closes the connection.
 */
#include "CoverServer.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Throws instead of returning empty bytes, so a broken set-up stops here and doesn't show up later
// as a failed TLS handshake.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the test certificate is missing");
    }
    return file.readAll();
}

}  // namespace

CoverServer::CoverServer() {
    const QString keyPath = dir_.filePath(u"key.pem"_s);
    const QString certificatePath = dir_.filePath(u"certificate.pem"_s);
    QProcess openssl;
    // The key is written without a passphrase so that it can be loaded below, and the address
    // stands in the alternative name because clients connect by IP address.
    openssl.start(u"openssl"_s,
                  {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s,
                   u"-nodes"_s, u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s,
                   u"subjectAltName=IP:127.0.0.1"_s, u"-keyout"_s, keyPath, u"-out"_s, certificatePath});
    // Waiting also fails if the program can't be started, so a machine without openssl ends up
    // here too.
    if (!openssl.waitForFinished(60'000) || openssl.exitCode() != 0) {
        throw std::runtime_error("openssl could not make the test certificate");
    }
    certificate_ = QSslCertificate(readAll(certificatePath), QSsl::Pem);
    QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
    serving.setLocalCertificate(certificate_);
    serving.setPrivateKey(QSslKey(readAll(keyPath), QSsl::Ec, QSsl::Pem));
    serving.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(serving);

    // The certificate is self-signed, so it has to be added as its own authority. Connections that
    // take the default settings from here on accept it.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(certificate_);
    QSslConfiguration::setDefaultConfiguration(trusting);

    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection())) {
            QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket] { answer(socket); });
            QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    // Port 0 lets the system pick a free one, so an address can be built only after this.
    server_.listen(QHostAddress::LocalHost, 0);
}

CoverServer::~CoverServer() {
    server_.close();
    QSslConfiguration restored = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> authorities = restored.caCertificates();
    // Removes just this certificate from the current defaults, which leaves other changes made to
    // them meanwhile in place.
    authorities.removeAll(certificate_);
    restored.setCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(restored);
}

QUrl CoverServer::url(const QString& path) const {
    return QUrl(u"https://127.0.0.1:%1%2"_s.arg(server_.serverPort()).arg(path));
}

void CoverServer::serve(const QString& path, QByteArray body, bool sayLength) {
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    // Without the length, the closing of the connection is what marks the end of the body.
    if (sayLength) {
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    answers_[path] = {head + "\r\n" + body};
}

void CoverServer::redirect(const QString& path, const QUrl& to) {
    answers_[path] = {"HTTP/1.1 302 Found\r\nLocation: " + to.toEncoded() +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"};
}

void CoverServer::stayQuiet(const QString& path) {
    answers_[path] = {{}, true};
}

void CoverServer::hold(const QString& path, QByteArray body) {
    serve(path, std::move(body));
    // Set after serve(), which replaces the whole entry and would reset the flag.
    answers_[path].held = true;
}

void CoverServer::release() {
    // The list is emptied before anything is sent, so a second release sends nothing twice. The
    // guarded pointer is null if the socket was deleted in the meantime.
    for (const auto& [socket, response] : std::exchange(heldBack_, {})) {
        if (socket) {
            send(socket, response);
        }
    }
}

void CoverServer::answer(QSslSocket* socket) {
    // Every request of these clients fits in its first lines; the request
    // line is all the server reads.
    if (socket->property("asked").toBool()) {
        // Data arriving after the request line is read and thrown away, so one connection gets at
        // most one answer.
        socket->readAll();
        return;
    }
    // An incomplete line stays in the buffer until more data calls this again.
    if (!socket->canReadLine()) {
        return;
    }
    socket->setProperty("asked", true);
    // "GET /red.png HTTP/1.1" splits into three parts, and part 1 is the path. A line without a
    // second part gives an empty path.
    const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
    socket->readAll();
    const QString path = QString::fromLatin1(requestLine.value(1));
    // Recorded before the lookup, so silent, held and unknown paths are listed as well.
    requests_.append(path);
    const auto found = answers_.constFind(path);
    if (found == answers_.constEnd()) {
        send(socket, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else if (found->quiet) {
        return;
    } else if (found->held) {
        heldBack_.append({QPointer<QSslSocket>(socket), found->response});
    } else {
        send(socket, found->response);
    }
}

void CoverServer::send(QSslSocket* socket, const QByteArray& response) {
    socket->write(response);
    QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket] {
        // Both the plain and the encrypted buffer must be empty, or closing could come before the
        // whole answer has gone out.
        if (socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0) {
            socket->disconnectFromHost();
        }
    });
}
