#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One chunk of a command's output, or the only chunk of a refusal.
struct CommandOutput {
    static constexpr DirectKind kind = DirectKind::commandOutput;

    QString commandId;
    qint64 seq = 0;
    // Written under the key "stdout".
    QString standardOutput;
    // Written under the key "stderr".
    QString standardError;
    bool done = false;
    // Only on the last chunk of a run that started.
    std::optional<qint32> exitCode;
    std::optional<QString> error;
    // Only on a last chunk, and then true.
    std::optional<bool> truncated;

    QJsonObject toJson() const;
    static platform::Result<CommandOutput, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const CommandOutput&) const = default;
};
