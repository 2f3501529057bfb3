#pragma once

#include "HelvaneKit/results/ConnectionReceiptData.h"

#include <QString>

#include <optional>

// The receipt of a connection: provider and status, owner and scope, and
// when it was verified, if it was.
struct ConnectionReceiptBlockLook {
    static constexpr double spacing = 5;

    QString heading;
    QString ownerLine;
    std::optional<QString> verifiedLine;

    static ConnectionReceiptBlockLook of(const ConnectionReceiptData& data);
};
