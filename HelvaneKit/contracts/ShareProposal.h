#pragma once

#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>

#include <array>

// A proposal to share with another project over a connection: the mode, the
// actions and data classes covered (free lists of text, in order), a
// spending ceiling with its currency, the expiry and a version. Every key is
// required; nothing is tested beyond its JSON type.
struct ShareProposal {
    enum class Mode {
        direct,
        resultOnly
    };

    QString id;
    QString connectionId;
    QString destinationProjectId;
    Mode mode = Mode::direct;
    qint64 version = 0;
    QStringList actions;
    QStringList dataClasses;
    // Minor units of the currency.
    qint64 maxSpendMinor = 0;
    QString currency;
    // Carried as text, never parsed.
    QString expiresAt;

    static platform::Result<ShareProposal> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const ShareProposal& other) const;
};

size_t qHash(const ShareProposal& proposal, size_t seed = 0);

template <>
struct WireNames<ShareProposal::Mode> {
    static constexpr std::array<WireName<ShareProposal::Mode>, 2> table{{
        {ShareProposal::Mode::direct, u"direct"},
        {ShareProposal::Mode::resultOnly, u"result_only"},
    }};
};
