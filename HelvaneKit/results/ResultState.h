#pragma once

#include "HelvaneKit/contracts/WireEnum.h"

#include <array>

// Where a result stands in its life, written as its raw text.
enum class ResultState {
    draft,
    partial,
    ready,
    failed,
    superseded,
    archived
};

template <>
struct WireNames<ResultState> {
    static constexpr std::array<WireName<ResultState>, 6> table{{
        {ResultState::draft, u"draft"},
        {ResultState::partial, u"partial"},
        {ResultState::ready, u"ready"},
        {ResultState::failed, u"failed"},
        {ResultState::superseded, u"superseded"},
        {ResultState::archived, u"archived"},
    }};
};
