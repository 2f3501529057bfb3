#pragma once

#include "HelvaneKit/contracts/WireEnum.h"

#include <array>

// Where an agent runs. The raw value is also the heading shown for the
// environment's group of agents.
enum class ExecutionEnvironment {
    local,
    shared,
    founderAWS,
    bedrock
};

template <>
struct WireNames<ExecutionEnvironment> {
    static constexpr std::array<WireName<ExecutionEnvironment>, 4> table{{
        {ExecutionEnvironment::local, u"Local"},
        {ExecutionEnvironment::shared, u"Shared workspace"},
        {ExecutionEnvironment::founderAWS, u"Founder AWS runner"},
        {ExecutionEnvironment::bedrock, u"AWS Bedrock"},
    }};
};
