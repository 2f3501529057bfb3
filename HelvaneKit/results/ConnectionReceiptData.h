#pragma once

#include "HelvaneKit/results/FieldwiseValue.h"

#include <QString>

#include <optional>

// The receipt of a connection to an outside service: whose it is, what it
// may reach, its state and when it was last verified.
struct ConnectionReceiptData : FieldwiseValue<ConnectionReceiptData> {
    ConnectionReceiptData() = default;
    ConnectionReceiptData(QString provider, QString owner, QString scope, QString status,
                          std::optional<QString> verifiedAt)
        : provider(std::move(provider)),
          owner(std::move(owner)),
          scope(std::move(scope)),
          status(std::move(status)),
          verifiedAt(std::move(verifiedAt)) {}

    QString provider;
    QString owner;
    QString scope;
    QString status;
    std::optional<QString> verifiedAt;

    auto fields() const { return std::tie(provider, owner, scope, status, verifiedAt); }
};
