/*
 * Translates an availability between its wire text and a fixed set of cases through one spelling
 * table. Reading looks for an exact match and then drops the text; when nothing matches, the text
 * itself is held beside the unknown case. Writing scans the same table from the top, so an alias
 * comes back as the first spelling of its case. Equality and hashing consult the held text for
 * unknown values only.
 */
#include "HelvaneKit/results/ResultAvailability.h"

#include "HelvaneKit/contracts/WireText.h"

#include <QHashFunctions>

#include <array>

namespace {

struct Spelling {
    ResultAvailability::Case value;
    QStringView text;
};

// Every accepted text in reading order; the first of each case is the one
// written.
constexpr std::array<Spelling, 8> spellings{{
    {ResultAvailability::Case::available, u"available"},
    {ResultAvailability::Case::cachedStale, u"cached_stale"},
    {ResultAvailability::Case::cachedStale, u"cached"},
    {ResultAvailability::Case::originUnavailable, u"origin_unavailable"},
    {ResultAvailability::Case::originUnavailable, u"origin_offline"},
    {ResultAvailability::Case::originUnavailable, u"unavailable"},
    {ResultAvailability::Case::revoked, u"revoked"},
    {ResultAvailability::Case::pendingUpload, u"pending_upload"},
}};

}  // namespace

ResultAvailability::ResultAvailability(Case known) : case_(known) {}

// Starts as unknown holding the text and becomes a named case on an exact, case-sensitive match:
// "cached" gives cachedStale and is written back as "cached_stale", while "Cached" stays unknown.
ResultAvailability::ResultAvailability(const QString& raw) : case_(Case::unknown), text_(raw) {
    for (const Spelling& spelling : spellings) {
        if (spelling.text == raw) {
            case_ = spelling.value;
            text_.clear();
            return;
        }
    }
}

// Bypasses the table, so even a listed spelling given here stays unknown.
ResultAvailability ResultAvailability::unknown(QString text) {
    ResultAvailability availability(Case::unknown);
    availability.text_ = std::move(text);
    return availability;
}

QString ResultAvailability::raw() const {
    if (case_ == Case::unknown) {
        return text_;
    }
    for (const Spelling& spelling : spellings) {
        if (spelling.value == case_) {
            return spelling.text.toString();
        }
    }
    // Reached only by a named case that has no row in the table, so a new case needs a spelling
    // there.
    return {};
}

std::optional<QString> ResultAvailability::label() const {
    switch (case_) {
    case Case::available:
        return std::nullopt;
    case Case::cachedStale:
        return QStringLiteral("Cached copy · may be out of date");
    case Case::originUnavailable:
        return QStringLiteral("Origin device offline · waiting to reconnect");
    case Case::revoked:
        return QStringLiteral("Access revoked");
    case Case::pendingUpload:
        return QStringLiteral("Still uploading from the runner");
    case Case::unknown:
        break;
    }
    return QStringLiteral("Availability unknown");
}

platform::Result<ResultAvailability> ResultAvailability::fromWire(const WireValue& wire) {
    if (wire.kind() != WireValue::Kind::string) {
        return platform::fail(QStringLiteral("availability: expected a text"));
    }
    return ResultAvailability(wire.toString());
}

WireValue ResultAvailability::toWire() const {
    return WireValue::string(raw());
}

bool ResultAvailability::operator==(const ResultAvailability& other) const {
    return case_ == other.case_ && (case_ != Case::unknown || WireText::equal(text_, other.text_));
}

// Mixes in the text under the same condition as operator==, since equal values must hash alike.
size_t qHash(const ResultAvailability& availability, size_t seed) {
    seed = qHash(int(availability.value()), seed);
    return availability.value() == ResultAvailability::Case::unknown ? WireText::hash(availability.raw(), seed) : seed;
}
