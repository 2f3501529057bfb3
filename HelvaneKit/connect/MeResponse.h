/*
 * Holds the user's record as plain values: fromWire gives it or a failure, toWire writes it back,
 * and equality compares every field.
 */
#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>

#include <optional>

// The connect service's description of the signed-in user.
struct MeResponse {
    QString userId;
    std::optional<QString> displayName;
    QString edition;
    QStringList capabilities;
    std::optional<QString> onboardingState;

    static platform::Result<MeResponse> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const MeResponse&) const = default;
};
