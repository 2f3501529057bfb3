#pragma once

#include "HelvaneKit/link/ActionProof.h"
#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// A shell command the phone asks the Mac to run.
struct CommandRun {
    static constexpr DirectKind kind = DirectKind::commandRun;

    // A lower-case UUID; output chunks and stops repeat it.
    QString id;
    QString command;
    QString folder;
    QDateTime sentAt;
    std::optional<ActionProof> proof;

    QJsonObject toJson() const;
    static platform::Result<CommandRun, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const CommandRun&) const = default;
};
