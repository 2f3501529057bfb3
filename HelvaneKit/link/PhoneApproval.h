#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// An agent's request for approval, shown on the phone.
struct PhoneApproval {
    static constexpr DirectKind kind = DirectKind::approvalRequest;

    QString id;
    QString tool;
    QString summary;
    std::optional<QString> detail;
    // Before risk, in the order the constructor of the wire contract takes.
    std::optional<QString> folder;
    // "low", "medium" or "high".
    QString risk;
    bool alwaysAllowed = false;
    QDateTime createdAt;
    QDateTime expiresAt;

    QJsonObject toJson() const;
    static platform::Result<PhoneApproval, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const PhoneApproval&) const = default;
};
