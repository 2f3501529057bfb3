#pragma once

#include "HelvaneKit/connect/DetectedAdapter.h"

#include <optional>

// The values the welcome tests build their models from.
namespace welcomesamples {

inline DetectedAdapter detected(ProviderKind provider, AdapterDetection status,
                                std::optional<QString> version = std::nullopt) {
    DetectedAdapter adapter;
    adapter.provider = provider;
    adapter.status = status;
    adapter.version = std::move(version);
    return adapter;
}

}  // namespace welcomesamples
