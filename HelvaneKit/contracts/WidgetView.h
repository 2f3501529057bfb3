#pragma once

#include "HelvaneKit/contracts/WidgetNode.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

// One widget tree for one project, as it arrives from outside. Decoding
// accepts any schema version; only the safety check (WidgetValidator)
// judges the version, the limits and the kinds before anything draws it.
struct WidgetView {
    qint64 schemaVersion = 0;
    QString id;
    QString projectId;
    WidgetNode root;

    static platform::Result<WidgetView> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const WidgetView& other) const;
};

size_t qHash(const WidgetView& view, size_t seed = 0);
