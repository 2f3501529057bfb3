#pragma once

#include "HelvaneKit/contracts/WireEnum.h"

#include <array>

// How far a result's content has been checked, written as its raw text.
enum class ResultVerification {
    unverified,
    verified,
    partial,
    failed
};

template <>
struct WireNames<ResultVerification> {
    static constexpr std::array<WireName<ResultVerification>, 4> table{{
        {ResultVerification::unverified, u"unverified"},
        {ResultVerification::verified, u"verified"},
        {ResultVerification::partial, u"partial"},
        {ResultVerification::failed, u"failed"},
    }};
};
