/*
 * Hashes plans and their items over the same fields that their defaulted equality compares, items
 * in list order.
 */
#include "HelvaneKit/contracts/PlanPreview.h"

#include <QHashFunctions>

size_t qHash(const PlanPreview::Item& item, size_t seed) {
    return qHashMulti(seed, item.owner, item.provider, item.title);
}

size_t qHash(const PlanPreview& plan, size_t seed) {
    return qHashMulti(seed, plan.planId, plan.revision, plan.summary, plan.items, plan.costNote, plan.approved);
}
