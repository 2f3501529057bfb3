#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One event of a phone command in the command log (started, refused, failed
// to start, finished). The newest line of an id is that command's state.
struct PhoneCommandLogEntry {
    // The command's id, as the phone sent it.
    QString id;
    // When the line was written.
    QDateTime at;
    // The name of the phone that sent the command.
    QString device;
    // The real folder once the command passed validation, else the folder
    // text as the phone sent it.
    QString folder;
    QString command;
    // Absent until the command has finished, and when it never ran.
    std::optional<qint32> exit;
    // The bridge's remark: a start marker, a refusal or a stop reason.
    std::optional<QString> note;

    QJsonObject toJson() const;
    static platform::Result<PhoneCommandLogEntry, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const PhoneCommandLogEntry&) const = default;
};
