#pragma once

#include "HelvaneKit/connect/ViewState.h"

#include <QVariant>
#include <QVariantMap>

#include <optional>

// A view state as QML holds it: {case, value, lastUpdated, text, retryable,
// missing}, `case` being the case's name ("loading", "stale", ...).
namespace viewstatevariant {

QString caseName(ViewStateCase kind);
// The named case; loading for an unknown name.
ViewStateCase caseNamed(const QString& name);
ViewState<QVariant> fromVariant(const QVariantMap& map);

template <typename Value>
QVariantMap toVariant(const ViewState<Value>& state) {
    QVariantMap map{{QStringLiteral("case"), caseName(state.kind())},
                    {QStringLiteral("text"), state.text()},
                    {QStringLiteral("retryable"), state.retryable()},
                    {QStringLiteral("missing"), state.missing()}};
    if (const std::optional<Value> value = state.value()) {
        map.insert(QStringLiteral("value"), QVariant::fromValue(*value));
    }
    if (const std::optional<QDateTime> lastUpdated = state.lastUpdated()) {
        map.insert(QStringLiteral("lastUpdated"), *lastUpdated);
    }
    return map;
}

}  // namespace viewstatevariant
