#pragma once

#include "HelvaneKit/connect/ConnectClient.h"
#include "HelvaneKit/connect/HTTPTransport.h"
#include "HelvaneKit/connect/TokenProvider.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <memory>
#include <optional>

// A transport inside the test: it keeps every request it is handed and
// answers each with the next answer it was given (200 with "{}" once they
// run out), or fails as the network would.
class RecordingTransport : public HTTPTransport {
public:
    QCoro::Task<platform::Result<HTTPAnswer, ConnectFailure>> send(HTTPRequest request) override {
        sent.append(request);
        // Copied: a task moves from what it is handed to return.
        if (failure) {
            co_return ConnectFailure(*failure);
        }
        if (answers.isEmpty()) {
            co_return HTTPAnswer{QByteArray("{}"), 200};
        }
        co_return answers.takeFirst();
    }

    void answer(int status, QByteArray body) { answers.append(HTTPAnswer{std::move(body), status}); }

    QList<HTTPRequest> sent;
    QList<HTTPAnswer> answers;
    std::optional<ConnectFailure> failure;
};

// Gives the same token, none, or a failure, and counts how often it was asked.
class FixedTokens : public TokenProvider {
public:
    explicit FixedTokens(std::optional<QString> token) : token(std::move(token)) {}

    QCoro::Task<platform::Result<std::optional<QString>>> currentToken() override {
        ++asked;
        // Copied: a task moves from what it is handed to return.
        if (failure) {
            co_return platform::Failure(*failure);
        }
        co_return std::optional<QString>(token);
    }

    std::optional<QString> token;
    std::optional<platform::Failure> failure;
    int asked = 0;
};

// A client over a recording transport and fixed tokens.
struct InProcessConnect {
    explicit InProcessConnect(QUrl base = QUrl(QStringLiteral("https://connect.example.test")),
                              std::optional<QString> token = QStringLiteral("t0k3n"))
        : transport(std::make_shared<RecordingTransport>()),
          tokens(std::make_shared<FixedTokens>(std::move(token))),
          client(std::make_shared<ConnectClient>(std::move(base), transport, tokens)) {}

    std::shared_ptr<RecordingTransport> transport;
    std::shared_ptr<FixedTokens> tokens;
    std::shared_ptr<ConnectClient> client;
};
