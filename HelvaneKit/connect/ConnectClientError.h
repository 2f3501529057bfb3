#pragma once

#include "HelvaneKit/connect/ConnectAPIError.h"

#include <QString>

#include <variant>

// Why one exchange with the connect service failed: the service answered
// with an error (api, any status outside 200 to 299 but 401), the request
// could not be built or the answer was no HTTP answer (transport), a success
// body did not read as the expected record (decoding), or the service
// answered 401 (unauthenticated).
class ConnectClientError {
public:
    enum class Case {
        api,
        transport,
        decoding,
        unauthenticated
    };

    static ConnectClientError api(ConnectAPIError error) { return ConnectClientError(std::move(error)); }
    static ConnectClientError transport(QString text) { return ConnectClientError(Transport{std::move(text)}); }
    static ConnectClientError decoding(QString typeName) { return ConnectClientError(Decoding{std::move(typeName)}); }
    static ConnectClientError unauthenticated() { return ConnectClientError(Unauthenticated{}); }

    Case kind() const { return static_cast<Case>(payload_.index()); }
    // The service's error record of an api failure; nullptr for the others.
    const ConnectAPIError* apiError() const { return std::get_if<ConnectAPIError>(&payload_); }
    // The text of a transport or decoding failure; empty for the others.
    QString text() const;

    bool operator==(const ConnectClientError&) const = default;

private:
    struct Transport {
        QString text;
        bool operator==(const Transport&) const = default;
    };
    struct Decoding {
        QString typeName;
        bool operator==(const Decoding&) const = default;
    };
    struct Unauthenticated {
        bool operator==(const Unauthenticated&) const = default;
    };
    using Payload = std::variant<ConnectAPIError, Transport, Decoding, Unauthenticated>;

    explicit ConnectClientError(Payload payload) : payload_(std::move(payload)) {}

    Payload payload_;
};
