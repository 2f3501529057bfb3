#pragma once

#include "HelvaneKit/results/ResultData.h"

#include <QMap>
#include <QMetaType>
#include <QString>

// The shown content of a result: its payloads under reference keys. The
// map keeps its keys sorted, so readers meet the payloads in key order.
struct ResultContent {
    QMap<QString, ResultData> data;
    bool operator==(const ResultContent&) const = default;
};

Q_DECLARE_METATYPE(ResultContent)
