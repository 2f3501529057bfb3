#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>

// The presentation settings. Its JSON form names every field by its own name;
// reading one needs all seven keys (the defaults are for a policy made in
// code, never for a partly written JSON object).
struct PresentationPolicy {
    bool quiet = false;
    bool suppressFullscreenPreviews = true;
    bool suppressSounds = true;
    bool showSensitivePreview = false;
    QString shortcut = QStringLiteral("⌥Space");
    QStringList pinnedProjects;
    // The most rows a compact list shows; read from JSON it may be negative,
    // which shows none.
    qint64 maxVisibleRows = 3;

    WireValue toWire() const;
    static platform::Result<PresentationPolicy> fromWire(const WireValue& wire);

    bool operator==(const PresentationPolicy& other) const = default;
};

size_t qHash(const PresentationPolicy& policy, size_t seed = 0);
