#pragma once

#include "HelvaneKit/connect/ConnectClientError.h"
#include "Platform/result/Result.h"

#include <variant>

// Why one call of the connect client failed: the client's own judgement of
// the exchange, or what the token provider, the body's encoder or the
// network reported, handed on unchanged.
class ConnectFailure {
public:
    ConnectFailure(ConnectClientError error) : reason_(std::move(error)) {}
    ConnectFailure(platform::Failure passedOn) : reason_(std::move(passedOn)) {}

    // The client's error; nullptr for a failure handed on.
    const ConnectClientError* clientError() const { return std::get_if<ConnectClientError>(&reason_); }
    // The failure handed on; nullptr for the client's own error.
    const platform::Failure* passedOn() const { return std::get_if<platform::Failure>(&reason_); }

    bool operator==(const ConnectFailure&) const = default;

private:
    std::variant<ConnectClientError, platform::Failure> reason_;
};
