#include "HelvaneUI/foundation/ViewStateVariant.h"

#include <array>
#include <utility>

namespace viewstatevariant {

namespace {

constexpr std::array<std::pair<ViewStateCase, const char*>, 8> names{{{ViewStateCase::empty, "empty"},
                                                                      {ViewStateCase::loaded, "loaded"},
                                                                      {ViewStateCase::stale, "stale"},
                                                                      {ViewStateCase::offline, "offline"},
                                                                      {ViewStateCase::denied, "denied"},
                                                                      {ViewStateCase::error, "error"},
                                                                      {ViewStateCase::partial, "partial"},
                                                                      {ViewStateCase::loading, "loading"}}};

}  // namespace

QString caseName(ViewStateCase kind) {
    for (const auto& [each, name] : names) {
        if (each == kind) {
            return QString::fromLatin1(name);
        }
    }
    return QStringLiteral("loading");
}

ViewStateCase caseNamed(const QString& name) {
    for (const auto& [each, text] : names) {
        if (name == QLatin1String(text)) {
            return each;
        }
    }
    return ViewStateCase::loading;
}

ViewState<QVariant> fromVariant(const QVariantMap& map) {
    ViewState<QVariant> state;
    state.kind = caseNamed(map.value(QStringLiteral("case")).toString());
    const QVariant value = map.value(QStringLiteral("value"));
    if (value.isValid() && !value.isNull()) {
        state.value = value;
    }
    const QDateTime lastUpdated = map.value(QStringLiteral("lastUpdated")).toDateTime();
    if (lastUpdated.isValid()) {
        state.lastUpdated = lastUpdated;
    }
    state.text = map.value(QStringLiteral("text")).toString();
    state.retryable = map.value(QStringLiteral("retryable")).toBool();
    state.missing = map.value(QStringLiteral("missing")).toStringList();
    return state;
}

}  // namespace viewstatevariant
