#pragma once

#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// One result of a health check as the health block shows it, with the fix
// the user can start when there is one. Decoded from and encoded to JSON
// with its own keys, written as the field names ("fixLabel", "fixID").
struct HealthCheck {
    enum class State {
        ok,
        warn,
        fail
    };

    // The record's JSON keys, in order.
    enum class CodingKey {
        id,
        area,
        title,
        state,
        cause,
        effect,
        fixLabel,
        fixID
    };

    QString id;
    QString area;
    QString title;
    State state = State::ok;
    std::optional<QString> cause;
    std::optional<QString> effect;
    std::optional<QString> fixLabel;
    std::optional<QString> fixID;

    // "id", "area", "title" and "state" are required; the other four may be
    // absent or null but fail the record when they hold anything but a text.
    // A state other than "ok", "warn" or "fail" (case-sensitive) fails too.
    static platform::Result<HealthCheck> fromWire(const WireValue& wire);
    // Leaves absent fields out, never writing null.
    WireValue toWire() const;

    bool operator==(const HealthCheck& other) const;
};

size_t qHash(const HealthCheck& check, size_t seed = 0);

template <>
struct WireNames<HealthCheck::State> {
    static constexpr std::array<WireName<HealthCheck::State>, 3> table{{
        {HealthCheck::State::ok, u"ok"},
        {HealthCheck::State::warn, u"warn"},
        {HealthCheck::State::fail, u"fail"},
    }};
};

template <>
struct WireNames<HealthCheck::CodingKey> {
    static constexpr std::array<WireName<HealthCheck::CodingKey>, 8> table{{
        {HealthCheck::CodingKey::id, u"id"},
        {HealthCheck::CodingKey::area, u"area"},
        {HealthCheck::CodingKey::title, u"title"},
        {HealthCheck::CodingKey::state, u"state"},
        {HealthCheck::CodingKey::cause, u"cause"},
        {HealthCheck::CodingKey::effect, u"effect"},
        {HealthCheck::CodingKey::fixLabel, u"fixLabel"},
        {HealthCheck::CodingKey::fixID, u"fixID"},
    }};
};
