/*
 * Derives a result's pills from four separate parts of its record: verification, state,
 * availability and receipt. Each part adds at most one pill, and the order of the steps in of() is
 * the order on screen.
 */
#include "ResultBadgesLook.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("ResultSurfaces", text);
}

// Tells how the checks went, which is separate from the result's own state: a record can show both
// "Failed checks" and "Failed".
ResultBadgesLook::Pill verification(ResultVerification verification) {
    switch (verification) {
    case ResultVerification::unverified:
        return {tr("Unverified"), symbolName("questionmark.circle"), ResultColour::secondary, std::nullopt};
    case ResultVerification::verified:
        return {tr("Verified"), symbolName("checkmark.seal.fill"), ResultColour::success, std::nullopt};
    case ResultVerification::partial:
        return {tr("Partly verified"), symbolName("circle.lefthalf.filled"), ResultColour::warning, std::nullopt};
    case ResultVerification::failed:
        return {tr("Failed checks"), symbolName("xmark.octagon.fill"), ResultColour::error, std::nullopt};
    }
    // Reached only by a value outside the enumerators; the pill then has no text or symbol.
    return {};
}

// No value means no pill, which is the case for an available result.
std::optional<ResultBadgesLook::Pill> availability(const ResultAvailability& availability) {
    using Case = ResultAvailability::Case;
    // Shares what these pills have in common: the warning tint and a translated help text, which
    // the pills built elsewhere here leave out.
    const auto pill = [](const char* text, const char* symbol, const char* help) {
        return ResultBadgesLook::Pill{tr(text), symbolName(symbol), ResultColour::warning, tr(help)};
    };
    switch (availability.value()) {
    case Case::available:
        return std::nullopt;
    case Case::cachedStale:
        return pill("Cached", "clock", "Cached copy · may be out of date");
    case Case::originUnavailable:
        return pill("Origin offline", "bolt.horizontal.circle", "Origin device offline · waiting to reconnect");
    case Case::revoked:
        return pill("Revoked", "lock", "Access revoked");
    case Case::pendingUpload:
        return pill("Uploading", "icloud.and.arrow.up", "Still uploading from the runner");
    case Case::unknown:
        return pill("Unknown", "clock", "Availability unknown");
    }
    return std::nullopt;
}

}  // namespace

// A verified, partial, cached and archived record gives "Verified", "Partial result", "Cached" and
// "Archived", the longest list possible.
QList<ResultBadgesLook::Pill> ResultBadgesLook::of(const ResultRecord& record) {
    // Starting with this pill means the list is never empty.
    QList<Pill> pills{verification(record.verification)};
    // Other states add nothing, so the state shows only when it is failed or partial.
    if (record.state == ResultState::failed) {
        pills << Pill{tr("Failed"), symbolName("exclamationmark.triangle.fill"), ResultColour::error, std::nullopt};
    } else if (record.state == ResultState::partial) {
        pills << Pill{tr("Partial result"), symbolName("square.lefthalf.filled"), ResultColour::warning, std::nullopt};
    }
    if (const std::optional<Pill> pill = availability(record.availability)) {
        pills << *pill;
    }
    if (record.receipt.archived) {
        pills << Pill{tr("Archived"), symbolName("archivebox"), ResultColour::muted, std::nullopt};
    }
    return pills;
}
