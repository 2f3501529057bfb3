/*
 * Declares the message that ends a mirror: its kind is a compile-time constant kept out of the
 * JSON, so sentAt alone is written, read and compared.
 */
#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// The phone ends its mirror.
struct PrompterMirrorStop {
    static constexpr DirectKind kind = DirectKind::prompterMirrorStop;

    QDateTime sentAt;

    QJsonObject toJson() const;
    static platform::Result<PrompterMirrorStop, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const PrompterMirrorStop&) const = default;
};
