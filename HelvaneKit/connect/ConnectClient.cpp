/*
 * Carries out the connect service's operations over HTTP. Each one prepares a request (body
 * encoded, address checked, token fetched, URL and headers built), sends it through the transport,
 * judges the status and reads the body as the expected type. The first step that fails ends the
 * operation with its error. The helpers are coroutines that take the link and their arguments by
 * value, so what they use lives in their own frame while they wait, even if the caller's
 * temporaries are gone.
 */
#include "HelvaneKit/connect/ConnectClient.h"

#include "HelvaneKit/connect/ConnectBodies.h"
#include "HelvaneKit/contracts/HelvaneJSON.h"

#include <QHostAddress>

namespace {

using ClientLink = ConnectClient::Link;
template <typename T>
using ClientResult = ConnectClient::Result<T>;

ConnectFailure insecureAddress() {
    return ConnectClientError::transport(QStringLiteral("insecure server address"));
}

// The answer's body read as T; none when it is not JSON or not a T.
template <typename T>
std::optional<T> readBody(const QByteArray& body) {
    auto record = HelvaneJSON::decoder().decode<T>(body);
    // The reason is dropped because the callers treat it differently: connectPerform reports a
    // decoding error, check makes up a general one, and connectSendOptional takes it as success
    // without a record.
    if (!record) {
        return std::nullopt;
    }
    return std::move(record).value();
}

// Sends the request and judges the answer's status: the answer when it is a
// success.
QCoro::Task<ClientResult<HTTPAnswer>> connectExchange(ClientLink link, HTTPRequest request) {
    ClientResult<HTTPAnswer> answer = co_await link.transport->send(std::move(request));
    if (!answer) {
        co_return answer;
    }
    // A refused status becomes a failure here, so the callers read a body as their result type
    // only after a 2xx answer.
    if (std::optional<ConnectClientError> refused = ConnectClient::check(*answer)) {
        co_return ConnectFailure(std::move(*refused));
    }
    co_return answer;
}

template <typename T>
QCoro::Task<ClientResult<T>> connectPerform(ClientLink link, HTTPRequest request, QString typeName) {
    const ClientResult<HTTPAnswer> answer = co_await connectExchange(link, std::move(request));
    if (!answer) {
        co_return answer.error();
    }
    std::optional<T> record = readBody<T>(answer->body);
    if (!record) {
        // Names the expected type, so the error tells which answer did not read.
        co_return ConnectFailure(ConnectClientError::decoding(typeName));
    }
    co_return std::move(*record);
}

// Asks for the token and builds the request: the steps every operation
// shares before it sends.
QCoro::Task<ClientResult<HTTPRequest>> connectPrepare(ClientLink link, QString method, QString path,
                                                      ConnectClient::Query query, std::optional<QByteArray> body,
                                                      std::optional<QString> idempotencyKey) {
    // An address that is none at all is a bad URL once the request is built.
    const bool anAddress = link.baseURL.isValid() && !link.baseURL.isRelative();
    if (anAddress && !ConnectClient::isSafeAddress(link.baseURL)) {
        co_return insecureAddress();
    }
    const platform::Result<std::optional<QString>> token = co_await link.tokens->currentToken();
    if (!token) {
        co_return ConnectFailure(token.error());
    }
    // A provider may succeed without a token; the request is then built without an Authorization
    // header.
    auto request = ConnectClient::makeRequest(link.baseURL, method, path, query, body, idempotencyKey, *token);
    if (!request) {
        co_return ConnectFailure(request.error());
    }
    co_return std::move(request).value();
}

template <typename T>
QCoro::Task<ClientResult<T>> connectGet(ClientLink link, QString path, ConnectClient::Query query, QString typeName) {
    // A GET carries neither a body nor an idempotency key, and makeRequest asks for the key only
    // with other methods.
    ClientResult<HTTPRequest> request = co_await connectPrepare(link, QStringLiteral("GET"), std::move(path),
                                                                std::move(query), std::nullopt, std::nullopt);
    if (!request) {
        co_return request.error();
    }
    co_return co_await connectPerform<T>(link, std::move(request).value(), std::move(typeName));
}

// The body written with sorted keys, then the request prepared: a body
// with no JSON form ends the call before the token is asked for.
template <typename Body>
QCoro::Task<ClientResult<HTTPRequest>> connectPrepareWithBody(ClientLink link, QString method, QString path, Body body,
                                                              QString idempotencyKey) {
    const platform::Result<QByteArray> encoded = HelvaneJSON::encoder().encode(body);
    if (!encoded) {
        co_return ConnectFailure(encoded.error());
    }
    // Requests with a body have no query. The key is passed on as it is, and makeRequest refuses
    // an empty one.
    co_return co_await connectPrepare(link, std::move(method), std::move(path), {}, *encoded,
                                      std::move(idempotencyKey));
}

template <typename T, typename Body>
QCoro::Task<ClientResult<T>> connectSend(ClientLink link, QString method, QString path, Body body,
                                         QString idempotencyKey, QString typeName) {
    ClientResult<HTTPRequest> request = co_await connectPrepareWithBody(link, std::move(method), std::move(path),
                                                                        std::move(body), std::move(idempotencyKey));
    if (!request) {
        co_return request.error();
    }
    co_return co_await connectPerform<T>(link, std::move(request).value(), std::move(typeName));
}

// As send, but an empty or unreadable success body gives none rather than
// failing.
template <typename T, typename Body>
QCoro::Task<ClientResult<std::optional<T>>> connectSendOptional(ClientLink link, QString method, QString path,
                                                                Body body, QString idempotencyKey) {
    ClientResult<HTTPRequest> request = co_await connectPrepareWithBody(link, std::move(method), std::move(path),
                                                                        std::move(body), std::move(idempotencyKey));
    if (!request) {
        co_return request.error();
    }
    // Transport errors and refused statuses still fail the call; only the body of a successful
    // answer is optional.
    const ClientResult<HTTPAnswer> answer = co_await connectExchange(link, std::move(request).value());
    if (!answer) {
        co_return answer.error();
    }
    if (answer->body.isEmpty()) {
        co_return std::optional<T>();
    }
    co_return readBody<T>(answer->body);
}

// The base address's path and the request's, with one "/" between them.
QString joinedPath(const QUrl& baseURL, const QString& path) {
    // Taken in encoded form because the request's path is encoded already and the sum is set as
    // such. A base path "/api/" and "/v1/me" give "/api/v1/me", and a base path "/" gives
    // "/v1/me". The request's path must bring its own leading "/".
    QString base = baseURL.path(QUrl::FullyEncoded);
    while (base.endsWith(u'/')) {
        base.chop(1);
    }
    return base + path;
}

QString encodedQuery(const ConnectClient::Query& query) {
    QStringList items;
    for (auto item = query.cbegin(); item != query.cend(); ++item) {
        // Key and value are encoded before joining, so "&", "=" and "+" inside them cannot be
        // taken for separators: a cursor "a+b=" is sent as "a%2Bb%3D".
        items.append(
            QString::fromLatin1(QUrl::toPercentEncoding(item.key()) + '=' + QUrl::toPercentEncoding(item.value())));
    }
    return items.join(u'&');
}

}  // namespace

ConnectClient::ConnectClient(QUrl baseURL, std::shared_ptr<HTTPTransport> transport,
                             std::shared_ptr<TokenProvider> tokens)
    : link_{std::move(baseURL), std::move(transport), std::move(tokens)} {}

QCoro::Task<ConnectClient::Result<MeResponse>> ConnectClient::me() const {
    // Hands on the helper's task without being a coroutine itself; link_ is copied into the
    // helper's parameters during this call.
    return connectGet<MeResponse>(link_, QStringLiteral("/v1/me"), {}, QStringLiteral("MeResponse"));
}

QCoro::Task<ConnectClient::Result<ProjectList>> ConnectClient::projects(std::optional<QString> cursor) const {
    Query query;
    // Without a cursor the query stays empty and the URL gets none.
    if (cursor) {
        query.insert(QStringLiteral("cursor"), *cursor);
    }
    return connectGet<ProjectList>(link_, QStringLiteral("/v1/projects"), query, QStringLiteral("ProjectList"));
}

QCoro::Task<ConnectClient::Result<ProjectSnapshot>> ConnectClient::snapshot(QString projectId) const {
    // The id is encoded as one segment before it joins the path, so a "/" in it does not add a
    // level. The parts around it are fixed and already valid.
    return connectGet<ProjectSnapshot>(
        link_, QStringLiteral("/v1/projects/") + segment(projectId) + QStringLiteral("/snapshot"), {},
        QStringLiteral("ProjectSnapshot"));
}

QCoro::Task<ConnectClient::Result<QList<DeviceInfo>>> ConnectClient::devices() const {
    // Fetches the wrapper and returns only its list. After the wait it uses just the local body,
    // not the client's members.
    const ClientResult<DeviceListBody> body =
        co_await connectGet<DeviceListBody>(link_, QStringLiteral("/v1/devices"), {}, QStringLiteral("R"));
    if (!body) {
        co_return body.error();
    }
    co_return body->devices;
}

QCoro::Task<ConnectClient::Result<PostMessageResponse>>
ConnectClient::postMessage(QString conversationId, PostMessageRequest message, QString idempotencyKey) const {
    // The caller supplies the idempotency key; an empty one comes back as an error before anything
    // is sent.
    return connectSend<PostMessageResponse>(
        link_, QStringLiteral("POST"),
        QStringLiteral("/v1/conversations/") + segment(conversationId) + QStringLiteral("/messages"),
        std::move(message), std::move(idempotencyKey), QStringLiteral("PostMessageResponse"));
}

QCoro::Task<ConnectClient::Result<EnvelopeSubmitResponse>> ConnectClient::submitEnvelope(RelayEnvelope envelope,
                                                                                         QString idempotencyKey) const {
    return connectSend<EnvelopeSubmitResponse>(link_, QStringLiteral("POST"), QStringLiteral("/v1/relay/envelopes"),
                                               std::move(envelope), std::move(idempotencyKey),
                                               QStringLiteral("EnvelopeSubmitResponse"));
}

QCoro::Task<ConnectClient::Result<EnvelopeList>> ConnectClient::pendingEnvelopes() const {
    return connectGet<EnvelopeList>(link_, QStringLiteral("/v1/relay/envelopes"), {}, QStringLiteral("EnvelopeList"));
}

QCoro::Task<ConnectClient::Result<ConnectClient::Done>> ConnectClient::ackEnvelope(QString id,
                                                                                   QString idempotencyKey) const {
    // The request's body is an empty object. What a successful answer holds does not matter, as an
    // empty or unreadable body counts as done too.
    const ClientResult<std::optional<EmptyBody>> answer = co_await connectSendOptional<EmptyBody>(
        link_, QStringLiteral("POST"), QStringLiteral("/v1/relay/envelopes/") + segment(id) + QStringLiteral("/ack"),
        EmptyBody{}, std::move(idempotencyKey));
    if (!answer) {
        co_return answer.error();
    }
    co_return Done{};
}

platform::Result<HTTPRequest, ConnectClientError>
ConnectClient::makeRequest(const QUrl& baseURL, const QString& method, const QString& path, const Query& query,
                           const std::optional<QByteArray>& body, const std::optional<QString>& idempotencyKey,
                           const std::optional<QString>& token) {
    const ConnectClientError badURL = ConnectClientError::transport(QStringLiteral("bad URL"));
    // Tested here as well as at the end, because a relative base would still take a path and could
    // look valid afterwards.
    if (!baseURL.isValid() || baseURL.isRelative()) {
        return badURL;
    }
    QUrl url = baseURL;
    // The path is already percent-encoded. Strict mode keeps "%2F" as it is and makes the URL
    // invalid on a malformed path, where tolerant mode would try to repair it; the isValid test
    // below relies on that.
    url.setPath(joinedPath(baseURL, path), QUrl::StrictMode);
    // Clears any query the base address brought along, so only the operation's own items are sent.
    url.setQuery(QString());
    if (!query.isEmpty()) {
        url.setQuery(encodedQuery(query), QUrl::StrictMode);
    }
    if (!url.isValid()) {
        return badURL;
    }
    HTTPRequest request;
    request.method = method;
    request.url = url;
    request.setHeader("Accept", "application/json");
    if (token) {
        request.setHeader("Authorization", "Bearer " + token->toUtf8());
    }
    if (method != u"GET") {
        // Every method but GET needs a key that is not empty. The error is made before the request
        // leaves this function, so nothing has been sent.
        if (!idempotencyKey || idempotencyKey->isEmpty()) {
            return ConnectClientError::transport(QStringLiteral("mutation requires Idempotency-Key"));
        }
        request.setHeader("Idempotency-Key", idempotencyKey->toUtf8());
    }
    // The content type is set only together with a body.
    if (body) {
        request.body = *body;
        request.setHeader("Content-Type", "application/json");
    }
    return request;
}

std::optional<ConnectClientError> ConnectClient::check(const HTTPAnswer& answer) {
    if (answer.status >= 200 && answer.status <= 299) {
        return std::nullopt;
    }
    // Comes before the body is read, so a 401 gives the same error whatever record the service
    // sent with it.
    if (answer.status == 401) {
        return ConnectClientError::unauthenticated();
    }
    ConnectAPIError error;
    if (std::optional<ConnectAPIError> record = readBody<ConnectAPIError>(answer.body)) {
        error = std::move(*record);
    } else {
        // Stands in when the body holds no error record, such as an HTML page. A 503 gives
        // "http_503" and counts as retryable, a 404 gives "http_404" and does not; an unfollowed
        // redirect ends up here too.
        error.code = QStringLiteral("http_%1").arg(answer.status);
        error.message = QStringLiteral("Unexpected response");
        error.retryable = answer.status > 499;
    }
    // Set for both kinds of record, since reading a body leaves the status unset.
    error.httpStatus = answer.status;
    return ConnectClientError::api(std::move(error));
}

bool ConnectClient::isSafeAddress(const QUrl& address) {
    if (address.scheme() == u"https") {
        return !address.host().isEmpty();
    }
    return address.scheme() == u"http" && QHostAddress(address.host()).isLoopback();
}

QString ConnectClient::segment(const QString& id) {
    // Encodes the id's UTF-8 bytes, leaving only letters, digits, "-", ".", "_" and "~" as they
    // are: "a/b" becomes "a%2Fb". The result is pure ASCII, so reading it as Latin-1 loses
    // nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}
