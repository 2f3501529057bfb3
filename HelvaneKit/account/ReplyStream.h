#pragma once

#include "HelvaneKit/account/ConversationRecords.h"
#include "HelvaneKit/account/PongClock.h"
#include "Platform/clock/Clock.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <optional>

class AccountSession;
class QWebSocket;

// The relay channel of one enrolled device and the stream of the runners'
// answers it carries. The server pushes the envelopes waiting for this
// device over a web socket; each is handled in turn, with the same rule as
// a poll: an answer is opened and joins the stream, a direct message goes
// to the device link, and what was dealt with is acknowledged on the socket
// before the next frame is read. A ping goes out every 15 s; a server
// silent for more than 40 s (no pong, no message) is left with 1001. The
// stream ends when the socket closes, drops or goes silent; there is no
// reconnection: the host asks the session for a new stream. Stopping it
// (finish(), or dropping it) closes the socket with 1000. Made by
// AccountSession::replyStream(); the session must outlive it.
class ReplyStream : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds pingInterval{15};
    static constexpr std::chrono::seconds silenceLimit{40};
    static constexpr std::chrono::seconds handshakeLimit{60};

    // Opens the socket of `request` (its address and Authorization header).
    ReplyStream(AccountSession& session, const QNetworkRequest& request);
    ~ReplyStream() override;

    // The socket's address for the server at `baseUrl`: "v1/devices/channel"
    // appended to its path, "wss" for an "https" address and "ws" for any
    // other.
    static QUrl socketUrl(const QUrl& baseUrl);
    // The acknowledgement of one envelope, exactly as the server reads it:
    // {"type":"ack_envelope","data":{"envelope_id":"…"}}.
    static QByteArray acknowledgementFrame(const QString& envelopeId);

    // The next answer, waiting for one; none once the stream has ended and
    // every answer before its end was taken.
    QCoro::Task<std::optional<AccountReply>> next();
    bool hasEnded() const { return ended_ && replies_.empty(); }
    // Stops the stream: the socket is closed with 1000, the keep-alive and
    // the receiving end, and answers not taken yet are dropped.
    void finish();
    // The monotonic time of the server's last pong or message.
    std::chrono::nanoseconds lastSignOfLife() const { return pongClock_.at(); }

signals:
    // An answer joined the stream, or the stream ended.
    void changed();

private:
    void arrived(const QByteArray& bytes);
    // Handles the frames that came, one after another.
    QCoro::Task<> receive();
    void checkAlive();
    void lost();
    // The receiving side ends: no more pings, the stream finished.
    void stop();

    QPointer<AccountSession> session_;
    platform::Clock& clock_;
    QWebSocket* socket_;
    PongClock pongClock_;
    platform::ScheduledWork keepAlive_;
    platform::ScheduledWork handshake_;
    std::deque<QByteArray> inbound_;
    std::deque<AccountReply> replies_;
    bool receiving_ = false;
    bool disconnected_ = false;
    bool ended_ = false;
};
