/*
 * Picks the folders ticked when an import review opens.
 */
#include "HelvaneUI/shell/ImportPhase.h"

QSet<QString> ImportPhase::initialImportSelection() const {
    const Review* review = as<Review>();
    if (review == nullptr) {
        return {};
    }
    const ImportCandidate* open = nullptr;
    for (const ImportCandidate& candidate : review->candidates) {
        if (candidate.alreadyImported) {
            continue;
        }
        // A second open folder leaves no single choice: one imported and one open select the open
        // one, two open select none.
        if (open != nullptr) {
            return {};
        }
        open = &candidate;
    }
    return open ? QSet<QString>{open->path} : QSet<QString>{};
}
