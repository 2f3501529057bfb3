#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// A request to stop a running command. It carries no proof.
struct CommandStop {
    static constexpr DirectKind kind = DirectKind::commandStop;

    QString commandId;
    QDateTime sentAt;

    QJsonObject toJson() const;
    static platform::Result<CommandStop, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const CommandStop&) const = default;
};
