#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One frame of the mirrored prompter strip.
struct PrompterMirrorState {
    static constexpr DirectKind kind = DirectKind::prompterMirror;

    qint64 seq = 0;
    bool active = false;
    QString mode;
    QString line;
    std::optional<QString> nextLine;
    qint64 readWords = 0;
    qint64 heardAhead = 0;
    qint64 part = 0;
    qint64 parts = 0;
    std::optional<QString> status;
    QDateTime sentAt;

    QJsonObject toJson() const;
    static platform::Result<PrompterMirrorState, DecodingError> fromJson(const QJsonObject& object);
    // True when both frames show the same strip; seq and sentAt take no part.
    bool sameStrip(const PrompterMirrorState& other) const;
    bool operator==(const PrompterMirrorState&) const = default;
};
