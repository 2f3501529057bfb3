#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// Whether a result's data can be reached now. Older spellings read as their
// case ("cached", "origin_offline", "unavailable"); any other text, the empty
// one included, is kept unchanged as an unknown availability, so it is
// written back exactly as it came.
class ResultAvailability {
public:
    enum class Case {
        available,
        cachedStale,
        originUnavailable,
        revoked,
        pendingUpload,
        unknown
    };

    ResultAvailability(Case known = Case::available);
    // Never fails: an unrecognised text becomes unknown.
    explicit ResultAvailability(const QString& raw);
    static ResultAvailability unknown(QString text);

    Case value() const { return case_; }
    // The canonical text of a named case, or the held text of unknown.
    QString raw() const;
    // The note shown with the result; none when it is available.
    std::optional<QString> label() const;

    // A single JSON text; any other JSON type fails.
    static platform::Result<ResultAvailability> fromWire(const WireValue& wire);
    WireValue toWire() const;

    // Named cases equal themselves only; unknown ones by their text.
    bool operator==(const ResultAvailability& other) const;

private:
    Case case_;
    QString text_;
};

size_t qHash(const ResultAvailability& availability, size_t seed = 0);
