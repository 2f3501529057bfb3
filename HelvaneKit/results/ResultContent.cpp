/*
 * Finds a result's topic by scanning its facets in list order.
 */
#include "HelvaneKit/results/ResultContent.h"

std::optional<QString> ResultContent::topic() const {
    for (const Facet& facet : facets) {
        if (facet.dimension == Facet::Dimension::topic) {
            return facet.label;
        }
    }
    return std::nullopt;
}
