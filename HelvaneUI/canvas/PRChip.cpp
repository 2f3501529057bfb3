/*
 * Boils a pull request's checks text and draft flag down to the words, symbol and colours of its
 * chip.
 */
#include "PRChip.h"

#include "HelvaneUI/canvas/RepositoryTreeLooks.h"
#include "HelvaneUI/foundation/SymbolName.h"

PRChip PRChip::of(const RepoGraph::PullRequest& pr) {
    const bool failed = pr.checks.contains(QStringLiteral("failed"));
    const bool passed = pr.checks.contains(QStringLiteral("passed"));
    PRChip chip;
    chip.number = u'#' + QString::number(pr.number);
    chip.title = pr.title;
    // Failure is tested first, so "1 failed, 9 passed" is red.
    if (failed) {
        chip.tone = RepositoryTreeLooks::red();
        chip.symbol = symbolName("xmark.circle.fill");
        chip.word = QStringLiteral("Failing");
    } else if (passed) {
        chip.tone = RepositoryTreeLooks::green();
        chip.symbol = symbolName("checkmark.circle.fill");
        chip.word = QStringLiteral("Checks");
    } else {
        chip.tone = RepositoryTreeLooks::amber();
        chip.symbol = symbolName("clock.fill");
        chip.word = QStringLiteral("Running");
    }
    // Comes after the checks because it replaces only their word.
    if (pr.draft) {
        chip.word = QStringLiteral("Draft");
    }
    chip.border = chip.tone;
    // Only the border's copy is thinned to 18 percent; the tone itself keeps its own alpha.
    chip.border.setAlphaF(0.18F);
    return chip;
}
