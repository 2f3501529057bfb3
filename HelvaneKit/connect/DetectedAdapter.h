#pragma once

#include "HelvaneKit/connect/AdapterDetection.h"
#include "HelvaneKit/following/ProviderKind.h"

#include <QString>

#include <optional>

// One probed AI command-line adapter. Adapters are told apart by provider.
struct DetectedAdapter {
    ProviderKind provider = ProviderKind::claude;
    AdapterDetection status = AdapterDetection::unknown;
    std::optional<QString> version;
    // How or where it was found (the probe's name, say).
    QString source;

    // The provider's raw value.
    QString id() const { return provider.rawValue(); }
    // Only an adapter the runner on this computer supports, verified as
    // signed in, can serve as the primary AI.
    bool canUseAsPrimary() const;
    // The adapter's line on the setup screens.
    QString setupStatus() const;

    bool operator==(const DetectedAdapter&) const = default;
};

size_t qHash(const DetectedAdapter& adapter, size_t seed = 0);
