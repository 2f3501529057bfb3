#pragma once

#include "HelvaneKit/contracts/WireEnum.h"

#include <array>

// The edition the user works in; the raw value is its label.
enum class Edition {
    connected,
    local
};

template <>
struct WireNames<Edition> {
    static constexpr std::array<WireName<Edition>, 2> table{{
        {Edition::connected, u"Connected"},
        {Edition::local, u"Local edition"},
    }};
};
