#pragma once

#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <array>
#include <optional>

// One purchase an agent makes for a project: merchant, purpose, amount in
// minor units and currency, whether it recurs, terms, quote expiry, payment
// method by alias only, authority, idempotency key and state. The record
// only carries this: it tests neither the amount nor the currency, and keeps
// its times exactly as received.
struct Purchase {
    enum class State {
        proposed,
        reserved,
        authRequired,
        pending,
        settled,
        failed,
        uncertain,
        cancelled
    };

    QString id;
    QString projectId;
    QString merchantOrigin;
    QString purpose;
    qint64 amountMinor = 0;
    QString currency;
    bool recurring = false;
    std::optional<QString> termsRef;
    QString quoteExpires;
    std::optional<QString> paymentAlias;
    QString authorityRef;
    QString idempotencyKey;
    State state = State::proposed;

    static platform::Result<Purchase> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const Purchase& other) const;
};

size_t qHash(const Purchase& purchase, size_t seed = 0);

template <>
struct WireNames<Purchase::State> {
    static constexpr std::array<WireName<Purchase::State>, 8> table{{
        {Purchase::State::proposed, u"PROPOSED"},
        {Purchase::State::reserved, u"RESERVED"},
        {Purchase::State::authRequired, u"AUTH_REQUIRED"},
        {Purchase::State::pending, u"PENDING"},
        {Purchase::State::settled, u"SETTLED"},
        {Purchase::State::failed, u"FAILED"},
        {Purchase::State::uncertain, u"UNCERTAIN"},
        {Purchase::State::cancelled, u"CANCELLED"},
    }};
};
