/*
 * Translates view states to and from the form QML holds. One table of names serves both
 * directions: caseName() supplies the name that toVariant() writes, and caseNamed() reads it back
 * for fromVariant(), which then picks the matching constructor function. Input that is missing or
 * unknown never fails; it falls back to loading, an empty text, false or an empty list.
 */
#include "HelvaneUI/foundation/ViewStateVariant.h"

#include <array>
#include <utility>

namespace viewstatevariant {

namespace {

// A new case needs a row here and a larger array size; without the row, caseName() would report it
// as "loading".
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

// The comparison is exact, so "Stale" with a capital counts as unknown.
ViewStateCase caseNamed(const QString& name) {
    for (const auto& [each, text] : names) {
        if (name == QLatin1String(text)) {
            return each;
        }
    }
    return ViewStateCase::loading;
}

ViewState<QVariant> fromVariant(const QVariantMap& map) {
    using State = ViewState<QVariant>;
    std::optional<QVariant> value;
    // A null from QML is a valid variant that is null, so both tests are needed for it to count as
    // no value.
    if (const QVariant held = map.value(QStringLiteral("value")); held.isValid() && !held.isNull()) {
        value = held;
    }
    std::optional<QDateTime> lastUpdated;
    // An absent or unreadable moment converts to an invalid date, which is dropped here.
    if (const QDateTime moment = map.value(QStringLiteral("lastUpdated")).toDateTime(); moment.isValid()) {
        lastUpdated = moment;
    }
    const QString text = map.value(QStringLiteral("text")).toString();
    // A case that always carries a value holds an empty one when QML gave none.
    const QVariant shown = value.value_or(QVariant());
    switch (caseNamed(map.value(QStringLiteral("case")).toString())) {
    case ViewStateCase::empty:
        return State::empty(text);
    case ViewStateCase::loaded:
        return State::loaded(shown);
    case ViewStateCase::stale:
        // Stale takes a plain date, so a missing one is passed as an invalid QDateTime.
        return State::stale(shown, lastUpdated.value_or(QDateTime()));
    case ViewStateCase::offline:
        // Offline takes the optionals themselves, so "no value" stays distinct from an empty
        // value, unlike in the cases that use `shown`.
        return State::offline(value, lastUpdated);
    case ViewStateCase::denied:
        return State::denied(text);
    case ViewStateCase::error:
        return State::error(text, map.value(QStringLiteral("retryable")).toBool());
    case ViewStateCase::partial:
        return State::partial(shown, map.value(QStringLiteral("missing")).toStringList());
    case ViewStateCase::loading:
        break;
    }
    return State::loading();
}

}  // namespace viewstatevariant
