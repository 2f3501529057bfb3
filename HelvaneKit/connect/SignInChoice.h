#pragma once

#include "HelvaneKit/contracts/WireEnum.h"

#include <array>

// How the user signs in to the platform.
enum class SignInChoice {
    apple,
    google,
    local
};

template <>
struct WireNames<SignInChoice> {
    static constexpr std::array<WireName<SignInChoice>, 3> table{{
        {SignInChoice::apple, u"apple"},
        {SignInChoice::google, u"google"},
        {SignInChoice::local, u"local"},
    }};
};
