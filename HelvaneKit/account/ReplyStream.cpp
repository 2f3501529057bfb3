/*
 * Turns the frames of one web socket into a queue of answers that callers await. Socket signals
 * lead to arrived(), which queues raw bytes. A single receive() coroutine takes them in order,
 * lets the session handle each envelope, acknowledges it and queues the answer, and next() hands
 * the answers out. The flags receiving_, disconnected_ and ended_ decide when the stream may end:
 * a lost socket waits for frames already queued, while finish() drops everything at once. Both
 * ends emit changed(), which wakes next().
 */
#include "HelvaneKit/account/ReplyStream.h"

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/contracts/WireReader.h"

#include <QCoro/QCoroSignal>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>

namespace {

// How long a socket that was asked to close may wait for the server's
// answer before it is dropped.
constexpr std::chrono::seconds closingLimit{5};

// The envelope of a frame {"type":"envelope","data":{…}}; none for a frame
// of another type, one without data, and one that does not read.
std::optional<RelayEnvelope> envelopeOfFrame(QByteArrayView bytes) {
    const platform::Result<WireValue> frame = WireReader::read(bytes);
    if (!frame || frame->kind() != WireValue::Kind::object) {
        return std::nullopt;
    }
    const WireValue* type = frame->find(u"type");
    const WireValue* data = frame->find(u"data");
    if (!type || type->kind() != WireValue::Kind::string || type->toString() != QStringLiteral("envelope") || !data ||
        data->isNull()) {
        return std::nullopt;
    }
    platform::Result<RelayEnvelope, DecodingError> envelope = RelayEnvelope::fromWire(*data);
    if (!envelope) {
        return std::nullopt;
    }
    return std::move(envelope).value();
}

}  // namespace

ReplyStream::ReplyStream(AccountSession& session, const QNetworkRequest& request)
    : session_(&session),
      clock_(platform::Clock::shared()),
      socket_(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest)),
      pongClock_(clock_.uptime()) {
    // Text and binary frames share one path: text becomes UTF-8 bytes first. All handlers are
    // connected before open() at the end of the constructor, so no signal of the socket is missed.
    connect(socket_, &QWebSocket::textMessageReceived, this, [this](const QString& text) { arrived(text.toUtf8()); });
    connect(socket_, &QWebSocket::binaryMessageReceived, this, &ReplyStream::arrived);
    connect(socket_, &QWebSocket::pong, this, [this] { pongClock_.touch(clock_.uptime()); });
    connect(socket_, &QWebSocket::connected, this, [this] { handshake_.cancel(); });
    connect(socket_, &QWebSocket::disconnected, this, &ReplyStream::lost);
    // An error counts as a loss only once the socket is unconnected; otherwise the end is left to
    // the disconnected signal. Both may report one failure, which is harmless because stop() acts
    // once.
    connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
        if (socket_->state() == QAbstractSocket::UnconnectedState) {
            lost();
        }
    });
    keepAlive_ = clock_.every(pingInterval, this, [this] { checkAlive(); });
    handshake_ = clock_.after(handshakeLimit, this, [this] {
        if (socket_ && socket_->state() != QAbstractSocket::ConnectedState) {
            socket_->abort();
            lost();
        }
    });
    socket_->open(request);
}

ReplyStream::~ReplyStream() {
    finish();
}

// A base path of "/relay" gives "/relay/v1/devices/channel"; an empty path becomes "/" first, so
// the joined path starts with a slash.
QUrl ReplyStream::socketUrl(const QUrl& baseUrl) {
    QUrl url = baseUrl;
    QString path = url.path();
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    url.setPath(path + QStringLiteral("v1/devices/channel"));
    url.setScheme(baseUrl.scheme() == QStringLiteral("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    return url;
}

QByteArray ReplyStream::acknowledgementFrame(const QString& envelopeId) {
    // The id as a JSON string, escaped only where JSON requires ("/" is
    // not): Qt's writer, with the brackets of its one-element array cut.
    const QByteArray inArray = QJsonDocument(QJsonArray{envelopeId}).toJson(QJsonDocument::Compact);
    // For the id env-1 the array is ["env-1"], 9 bytes; cutting the first and last leaves the 7
    // bytes of the quoted id.
    const QByteArray id = inArray.mid(1, inArray.size() - 2);
    return QByteArrayLiteral(R"({"type":"ack_envelope","data":{"envelope_id":)") + id + QByteArrayLiteral("}}");
}

QCoro::Task<std::optional<AccountReply>> ReplyStream::next() {
    // The state is tested again after each wake, since changed() also announces the end and
    // another waiter may have taken the answer. Queued answers come before the end: ended_ alone
    // does not stop the taking.
    while (replies_.empty() && !ended_) {
        co_await qCoro(this, &ReplyStream::changed);
    }
    if (replies_.empty()) {
        co_return std::nullopt;
    }
    AccountReply reply = std::move(replies_.front());
    replies_.pop_front();
    co_return reply;
}

void ReplyStream::arrived(const QByteArray& bytes) {
    pongClock_.touch(clock_.uptime());
    if (ended_) {
        return;
    }
    inbound_.push_back(bytes);
    // Only one receive() runs at a time. A frame that comes while it awaits the session just joins
    // the queue, which keeps handling and acknowledgements in order.
    if (!receiving_) {
        receive();
    }
}

QCoro::Task<> ReplyStream::receive() {
    // The stream can be destroyed while this coroutine is suspended or while changed() is emitted,
    // so self is tested after both before a member is touched.
    const QPointer<ReplyStream> self(this);
    receiving_ = true;
    while (!inbound_.empty() && !ended_ && session_) {
        const QByteArray bytes = std::move(inbound_.front());
        inbound_.pop_front();
        const std::optional<RelayEnvelope> envelope = envelopeOfFrame(bytes);
        if (!envelope) {
            continue;
        }
        AccountSession::EnvelopeHandling handled = co_await session_->take(*envelope);
        if (!self) {
            co_return;
        }
        // lost() does not end the stream while receiving_ is set, so an end seen here came from
        // finish(), which has already set socket_ to null. The envelope is then left
        // unacknowledged.
        if (ended_) {
            break;
        }
        if (handled.acknowledge) {
            socket_->sendTextMessage(QString::fromUtf8(acknowledgementFrame(envelope->envelopeId)));
        }
        if (handled.reply) {
            replies_.push_back(std::move(*handled.reply));
            emit changed();
            if (!self) {
                co_return;
            }
        }
    }
    // Carries out the end that lost() put off while frames were being handled. After finish() the
    // call does nothing, because ended_ is already set.
    receiving_ = false;
    if (disconnected_ || !session_) {
        stop();
    }
}

void ReplyStream::checkAlive() {
    if (!socket_) {
        return;
    }
    // Checked once per ping interval: with the last sign of life at 0 s, the checks at 15 s and 30
    // s send pings and the one at 45 s closes. The stream itself ends later, when the socket
    // reports disconnected.
    if (pongClock_.silence(clock_.uptime()) > silenceLimit) {
        keepAlive_.cancel();
        socket_->close(QWebSocketProtocol::CloseCodeGoingAway);
        return;
    }
    socket_->ping();
}

void ReplyStream::lost() {
    disconnected_ = true;
    if (!receiving_) {
        stop();
    }
}

void ReplyStream::stop() {
    if (ended_) {
        return;
    }
    // Set before the signal, so that a woken next() sees the end. Answers already queued stay
    // available, unlike in finish().
    ended_ = true;
    keepAlive_.cancel();
    handshake_.cancel();
    emit changed();
}

void ReplyStream::finish() {
    const bool wasEnded = ended_;
    ended_ = true;
    keepAlive_.cancel();
    handshake_.cancel();
    replies_.clear();
    inbound_.clear();
    // Taking the pointer out makes a second finish() harmless. The socket has no parent and
    // outlives the stream for its closing handshake, so its signals to this object are cut first.
    if (QWebSocket* socket = std::exchange(socket_, nullptr)) {
        socket->disconnect(this);
        if (socket->state() == QAbstractSocket::ConnectedState) {
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            // The socket is the timer's context, so the timer dies with it if the server answers
            // in time. Otherwise the socket is aborted and deleted after 5 s.
            QTimer::singleShot(closingLimit, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
            socket->close(QWebSocketProtocol::CloseCodeNormal);
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }
    if (!wasEnded) {
        emit changed();
    }
}
