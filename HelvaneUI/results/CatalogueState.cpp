/*
 * Turns load states into variant maps for the QML state container. Optional entries are left out
 * rather than stored as null, so a reader must test for the key.
 */
#include "CatalogueState.h"

#include "HelvaneUI/foundation/ViewStateVariant.h"

using namespace Qt::StringLiterals;

QVariantMap catalogueStateMap(const ViewState<ResultCatalog>& state) {
    QVariantMap map{{u"case"_s, viewstatevariant::caseName(state.kind())},
                    {u"text"_s, state.text()},
                    {u"retryable"_s, state.retryable()},
                    {u"missing"_s, state.missing()}};
    // A flag stands in for the catalogue; without a value the key is absent, not false.
    if (state.value()) {
        map.insert(u"value"_s, true);
    }
    if (const std::optional<QDateTime> lastUpdated = state.lastUpdated()) {
        map.insert(u"lastUpdated"_s, *lastUpdated);
    }
    return map;
}

QVariantMap emptyStateMap(const QString& message) {
    return viewstatevariant::toVariant(ViewState<bool>::empty(message));
}
