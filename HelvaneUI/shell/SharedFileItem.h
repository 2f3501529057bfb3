#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

// One file exchanged with a project.
struct SharedFileItem {
    QString id;
    // "in" for a file the user received; anything else was sent.
    QString direction;
    // The other party.
    QString who;
    QString name;
    // In bytes.
    qint64 size = 0;
    // Where the file lies on this computer.
    std::optional<QString> path;
    // Why it was exchanged.
    std::optional<QString> reason;
    QDateTime at;

    // Unknown keys are ignored and a null "path" or "reason" is absent; a
    // missing or mistyped required key fails. "at" is read by the strict
    // RFC 3339 reader.
    static platform::Result<SharedFileItem> fromWire(const WireValue& object);
    static platform::Result<SharedFileItem> fromJson(QByteArrayView json);
    // "at" is written in UTC with milliseconds; "path" and "reason" only
    // when present.
    WireValue toWire() const;
    platform::Result<QByteArray> toJson() const;

    bool operator==(const SharedFileItem&) const = default;
};
