/*
 * Lists the states a permission can be in and ties each to its label through a lookup table.
 */
#pragma once

#include "HelvaneKit/contracts/WireEnum.h"

#include <array>

// The state of one system permission; the raw value is its label.
enum class PermissionStatus {
    notDetermined,
    granted,
    denied,
    requiresRelaunch,
    unavailable,
    unknown
};

// Each of the six states has one row; a further state needs its own row and a larger array size.
template <>
struct WireNames<PermissionStatus> {
    static constexpr std::array<WireName<PermissionStatus>, 6> table{{
        {PermissionStatus::notDetermined, u"Not set up"},
        {PermissionStatus::granted, u"Enabled"},
        {PermissionStatus::denied, u"Denied"},
        {PermissionStatus::requiresRelaunch, u"Relaunch required"},
        {PermissionStatus::unavailable, u"Unavailable here"},
        {PermissionStatus::unknown, u"Unknown"},
    }};
};
