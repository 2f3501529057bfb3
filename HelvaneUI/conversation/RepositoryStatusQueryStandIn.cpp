/*
 * Answers every text with no match, without reading it.
 */
#include "HelvaneUI/conversation/RepositoryStatusQueryStandIn.h"

std::optional<RepositoryStatusQuery> RepositoryStatusQueryStandIn::match(QStringView) {
    return std::nullopt;
}
