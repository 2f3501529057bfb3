#pragma once

#include "Platform/result/Result.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// The host's source of the bearer token, asked anew for every request: a
// token to send, none to send the request without one, or a failure, which
// reaches the connect client's caller unchanged.
class TokenProvider {
public:
    virtual ~TokenProvider() = default;
    virtual QCoro::Task<platform::Result<std::optional<QString>>> currentToken() = 0;
};
