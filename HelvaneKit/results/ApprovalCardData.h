#pragma once

#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneKit/results/FieldwiseValue.h"

#include <QString>

#include <array>
#include <optional>

// One thing that waits for the user's approval: a plan, a payment, a
// connection grant or a delegation. Money is held in integer minor units of
// an ISO 4217 currency; the approval holds for this exact amount, service and
// target version only.
struct ApprovalCardData : FieldwiseValue<ApprovalCardData> {
    enum class Kind {
        plan,
        payment,
        connectionGrant,
        delegation
    };

    ApprovalCardData() = default;
    ApprovalCardData(QString approvalId, Kind kind, QString title, QString merchantOrService,
                     std::optional<qint64> amountMinor, std::optional<QString> currency,
                     std::optional<QString> recurring, std::optional<QString> accountAlias, QString scope,
                     std::optional<QString> quoteTimestamp, QString expiresAt, qint64 targetVersion,
                     bool requiresSecureSurface)
        : approvalId(std::move(approvalId)),
          kind(kind),
          title(std::move(title)),
          merchantOrService(std::move(merchantOrService)),
          amountMinor(amountMinor),
          currency(std::move(currency)),
          recurring(std::move(recurring)),
          accountAlias(std::move(accountAlias)),
          scope(std::move(scope)),
          quoteTimestamp(std::move(quoteTimestamp)),
          expiresAt(std::move(expiresAt)),
          targetVersion(targetVersion),
          requiresSecureSurface(requiresSecureSurface) {}

    QString approvalId;
    Kind kind = Kind::plan;
    QString title;
    // Who is paid or what is connected.
    QString merchantOrService;
    std::optional<qint64> amountMinor;
    std::optional<QString> currency;
    // How often the amount recurs, as display text.
    std::optional<QString> recurring;
    std::optional<QString> accountAlias;
    QString scope;
    std::optional<QString> quoteTimestamp;
    QString expiresAt;
    qint64 targetVersion = 0;
    // The approval must be given on a secure surface, not on the card.
    bool requiresSecureSurface = false;

    // The amount as US-English currency text ("$20.00", "¥2,000"), with the
    // currency's own number of fraction digits; none without an amount or a
    // currency. A code the currency data does not know is formatted however
    // ICU formats it.
    std::optional<QString> formattedAmount() const;

    auto fields() const {
        return std::tie(approvalId, kind, title, merchantOrService, amountMinor, currency, recurring, accountAlias,
                        scope, quoteTimestamp, expiresAt, targetVersion, requiresSecureSurface);
    }
};

template <>
struct WireNames<ApprovalCardData::Kind> {
    static constexpr std::array<WireName<ApprovalCardData::Kind>, 4> table{{
        {ApprovalCardData::Kind::plan, u"plan"},
        {ApprovalCardData::Kind::payment, u"payment"},
        {ApprovalCardData::Kind::connectionGrant, u"connectionGrant"},
        {ApprovalCardData::Kind::delegation, u"delegation"},
    }};
};
