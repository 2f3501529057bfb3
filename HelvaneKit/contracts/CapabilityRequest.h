#pragma once

#include "HelvaneKit/contracts/ContractError.h"
#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <array>

// One project's request to use a capability of another project under a
// grant: what is asked, which class of data may be used, how much may be
// spent by when, a hop count and the output expected. Every key is required.
// Decoded without checks; validate() applies the content rules.
struct CapabilityRequest {
    enum class DataClass {
        publicData,
        projectApproved
    };

    enum class OutputKind {
        report,
        file,
        structuredResult
    };

    QString id;
    QString sourceProjectId;
    QString destinationProjectId;
    QString capabilityId;
    QString grantId;
    // At most 200 user-perceived characters.
    QString title;
    // At most 8000 user-perceived characters.
    QString query;
    DataClass dataClass = DataClass::publicData;
    // Minor units of the currency, not negative.
    qint64 budgetMinor = 0;
    QString currency;
    // Carried as text, never parsed.
    QString deadline;
    // Only 0 and 1 are valid.
    qint64 hopCount = 0;
    OutputKind outputKind = OutputKind::report;

    // The first broken rule, in a fixed order, as a "capability-request: "
    // message (or the shared currency rule's).
    platform::Outcome<ContractError> validate() const;

    static platform::Result<CapabilityRequest> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const CapabilityRequest& other) const;
};

size_t qHash(const CapabilityRequest& request, size_t seed = 0);

// The two spell their multi-word names differently on the wire: a hyphen in
// "project-approved", an underscore in "structured_result".
template <>
struct WireNames<CapabilityRequest::DataClass> {
    static constexpr std::array<WireName<CapabilityRequest::DataClass>, 2> table{{
        {CapabilityRequest::DataClass::publicData, u"public"},
        {CapabilityRequest::DataClass::projectApproved, u"project-approved"},
    }};
};

template <>
struct WireNames<CapabilityRequest::OutputKind> {
    static constexpr std::array<WireName<CapabilityRequest::OutputKind>, 3> table{{
        {CapabilityRequest::OutputKind::report, u"report"},
        {CapabilityRequest::OutputKind::file, u"file"},
        {CapabilityRequest::OutputKind::structuredResult, u"structured_result"},
    }};
};
