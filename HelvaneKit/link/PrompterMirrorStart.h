/*
 * Declares the request a phone sends to start mirroring, with its JSON conversion in both
 * directions.
 */
#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// The phone asks to mirror the Mac's prompter strip.
struct PrompterMirrorStart {
    static constexpr DirectKind kind = DirectKind::prompterMirrorStart;

    QDateTime sentAt;
    // May be absent, so code using it must handle a request that names no such time.
    std::optional<QDateTime> until;

    QJsonObject toJson() const;
    static platform::Result<PrompterMirrorStart, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const PrompterMirrorStart&) const = default;
};
