#pragma once

#include "HelvaneKit/connect/ConnectClientError.h"
#include "HelvaneKit/connect/ConnectFailure.h"
#include "HelvaneKit/connect/DeviceInfo.h"
#include "HelvaneKit/connect/EnvelopeList.h"
#include "HelvaneKit/connect/EnvelopeSubmitResponse.h"
#include "HelvaneKit/connect/HTTPTransport.h"
#include "HelvaneKit/connect/MeResponse.h"
#include "HelvaneKit/connect/PostMessageRequest.h"
#include "HelvaneKit/connect/PostMessageResponse.h"
#include "HelvaneKit/connect/ProjectList.h"
#include "HelvaneKit/connect/ProjectSnapshot.h"
#include "HelvaneKit/connect/TokenProvider.h"
#include "HelvaneKit/link/RelayEnvelope.h"
#include "Platform/result/Result.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// The client of the connect service: who the user is, the projects page by
// page, one project's task snapshot, the devices, conversation messages and
// relay envelopes. Each operation makes one request with the token the
// provider gives at that moment; each mutation carries the caller's
// idempotency key. It keeps no state, so operations may run side by side.
//
// The bearer token never travels in clear text: a base address that is
// neither https nor http to a loopback address is refused with transport
// "insecure server address" before anything is asked or sent.
class ConnectClient {
public:
    template <typename T>
    using Result = platform::Result<T, ConnectFailure>;
    // The answer of an operation that gives nothing back (std::monostate
    // would be taken for a task that has no result yet).
    struct Done {};
    using Query = QMap<QString, QString>;

    ConnectClient(QUrl baseURL, std::shared_ptr<HTTPTransport> transport, std::shared_ptr<TokenProvider> tokens);

    const QUrl& baseURL() const { return link_.baseURL; }

    QCoro::Task<Result<MeResponse>> me() const;
    // One page; without a cursor the first one.
    QCoro::Task<Result<ProjectList>> projects(std::optional<QString> cursor) const;
    QCoro::Task<Result<ProjectSnapshot>> snapshot(QString projectId) const;
    QCoro::Task<Result<QList<DeviceInfo>>> devices() const;
    QCoro::Task<Result<PostMessageResponse>> postMessage(QString conversationId, PostMessageRequest message,
                                                         QString idempotencyKey) const;
    QCoro::Task<Result<EnvelopeSubmitResponse>> submitEnvelope(RelayEnvelope envelope, QString idempotencyKey) const;
    QCoro::Task<Result<EnvelopeList>> pendingEnvelopes() const;
    // Succeeds on any status from 200 to 299, whatever the body.
    QCoro::Task<Result<Done>> ackEnvelope(QString id, QString idempotencyKey) const;

    // The request for a path under the base address: the query in ascending
    // order of names (no "?" when empty), Accept, the bearer token when there
    // is one, the idempotency key of every method but GET (required), and the
    // body as JSON.
    static platform::Result<HTTPRequest, ConnectClientError> makeRequest(const QUrl& baseURL, const QString& method,
                                                                         const QString& path, const Query& query,
                                                                         const std::optional<QByteArray>& body,
                                                                         const std::optional<QString>& idempotencyKey,
                                                                         const std::optional<QString>& token);

    // Success for a status from 200 to 299; unauthenticated for 401; api
    // for any other status, with the service's error record or, when the
    // body holds none, the record "http_<status>" "Unexpected response",
    // retryable above 499.
    static std::optional<ConnectClientError> check(const HTTPAnswer& answer);

    // Whether a bearer token may be sent to the address: https, or http to a
    // loopback address written as a number.
    static bool isSafeAddress(const QUrl& address);

    // The id as one path segment: percent-encoded so that it can neither add
    // nor leave segments.
    static QString segment(const QString& id);

    // Where the operations' requests go and how they are sent; copied into
    // every running operation, so an operation outlives the client it came
    // from.
    struct Link {
        QUrl baseURL;
        std::shared_ptr<HTTPTransport> transport;
        std::shared_ptr<TokenProvider> tokens;
    };

private:
    Link link_;
};
