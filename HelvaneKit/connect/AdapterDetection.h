/*
 * Lists the states an adapter can be found in and ties each to its label through a WireNames
 * table.
 */
#pragma once

#include "HelvaneKit/contracts/WireEnum.h"

#include <array>

// What was found of one AI provider's command-line adapter; the raw value
// is its label.
enum class AdapterDetection {
    detected,
    desktopOnly,
    verifiedSignedIn,
    signInRequired,
    notInstalled,
    unknown,
    unsupported
};

template <>
struct WireNames<AdapterDetection> {
    // The size and the rows go with the enumerators: a new state needs a row and a larger size. As
    // the label is the raw value, rewording one also changes that value.
    static constexpr std::array<WireName<AdapterDetection>, 7> table{{
        {AdapterDetection::detected, u"Detected"},
        {AdapterDetection::desktopOnly, u"Desktop app found \u00B7 CLI required"},
        {AdapterDetection::verifiedSignedIn, u"Signed in (verified)"},
        {AdapterDetection::signInRequired, u"Sign-in required"},
        {AdapterDetection::notInstalled, u"Not installed"},
        {AdapterDetection::unknown, u"Status unknown"},
        {AdapterDetection::unsupported, u"Unsupported"},
    }};
};
