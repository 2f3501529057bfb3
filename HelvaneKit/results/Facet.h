#pragma once

#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <array>

// One classification of a result's content: its dimension, the stable value
// collections match on, and the text shown for it. All three keys are
// required on reading.
struct Facet {
    enum class Dimension {
        kind,
        topic,
        entity,
        region,
        source,
        status,
        custom
    };

    Facet() = default;
    Facet(Dimension dimension, QString valueId, QString label)
        : dimension(dimension), valueId(std::move(valueId)), label(std::move(label)) {}

    Dimension dimension = Dimension::kind;
    QString valueId;
    QString label;

    static platform::Result<Facet> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const Facet& other) const;
};

size_t qHash(const Facet& facet, size_t seed = 0);

template <>
struct WireNames<Facet::Dimension> {
    static constexpr std::array<WireName<Facet::Dimension>, 7> table{{
        {Facet::Dimension::kind, u"kind"},
        {Facet::Dimension::topic, u"topic"},
        {Facet::Dimension::entity, u"entity"},
        {Facet::Dimension::region, u"region"},
        {Facet::Dimension::source, u"source"},
        {Facet::Dimension::status, u"status"},
        {Facet::Dimension::custom, u"custom"},
    }};
};
