#pragma once

#include "HelvaneKit/link/ActionProof.h"
#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// The phone's answer to one PhoneApproval.
struct ApprovalAnswer {
    static constexpr DirectKind kind = DirectKind::approvalAnswer;

    QString id;
    bool allow = false;
    bool always = false;
    QDateTime answeredAt;
    // The Mac acts only on an answer whose proof verifies.
    std::optional<ActionProof> proof;

    QJsonObject toJson() const;
    static platform::Result<ApprovalAnswer, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const ApprovalAnswer&) const = default;
};
