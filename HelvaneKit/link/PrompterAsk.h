#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// A question typed on the phone for the Mac's prompter.
struct PrompterAsk {
    static constexpr DirectKind kind = DirectKind::prompterAsk;

    // Chosen by the phone; every answer chunk repeats it.
    QString id;
    QString question;
    // Passed on to the host's prompter unchanged.
    std::optional<QString> style;
    std::optional<QString> brief;
    std::optional<QString> language;
    QDateTime sentAt;

    QJsonObject toJson() const;
    static platform::Result<PrompterAsk, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const PrompterAsk&) const = default;
};
