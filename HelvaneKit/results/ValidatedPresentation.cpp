/*
 * Compares and hashes block statuses, and picks the blocks a surface draws. blocksFor splits the
 * top-level blocks in one pass into a lead headline, alerts and the rest, holding pointers into
 * the presentation, then copies its picks out in that order. The desktop skips the split and gets
 * the full list.
 */
#include "HelvaneKit/results/ValidatedPresentation.h"

#include "HelvaneKit/contracts/WireText.h"

namespace {

using Block = ValidatedPresentation::Block;

bool isAlert(const Block& block) {
    static const QStringList alertVariants{QStringLiteral("warning"), QStringLiteral("blocker"),
                                           QStringLiteral("failed")};
    return block.status.isSupported(BlockKind::status) && block.block.variant &&
           alertVariants.contains(*block.block.variant);
}

// The one ordinary block the notch shows: the first figure, else the first
// block that can be drawn at all.
const Block* notchPick(const std::vector<const Block*>& rest) {
    // Two passes, so a figure wins over an ordinary block before it: with a supported non-figure
    // first and a supported metric second, the metric is taken.
    for (const Block* block : rest) {
        if (block->status.isSupported(BlockKind::metric) || block->status.isSupported(BlockKind::metricGroup)) {
            return block;
        }
    }
    for (const Block* block : rest) {
        if (block->status.value() == ValidatedPresentation::BlockStatus::Case::supported) {
            return block;
        }
    }
    return nullptr;
}

}  // namespace

bool ValidatedPresentation::BlockStatus::operator==(const BlockStatus& other) const {
    if (case_ != other.case_) {
        return false;
    }
    // An unsupported status carries a filler kind, so its raw text decides; the other cases carry
    // an empty raw text, so their kind decides.
    return case_ == Case::unsupported ? WireText::equal(rawKind_, other.rawKind_) : kind_ == other.kind_;
}

// Picks the same member that equality compares, since equal statuses must hash alike.
size_t qHash(const ValidatedPresentation::BlockStatus& status, size_t seed) {
    seed = qHash(int(status.value()), seed);
    return status.value() == ValidatedPresentation::BlockStatus::Case::unsupported
               ? WireText::hash(status.rawKind(), seed)
               : qHash(status.kind(), seed);
}

std::vector<Block> ValidatedPresentation::blocksFor(RenderSurface surface) const {
    if (surface == RenderSurface::desktop) {
        return blocks;
    }
    const Block* lead = nullptr;
    std::vector<const Block*> alerts;
    std::vector<const Block*> rest;
    for (const Block& block : blocks) {
        if (lead == nullptr && block.status.isSupported(BlockKind::headline)) {
            lead = &block;
        } else if (isAlert(block)) {
            alerts.push_back(&block);
        } else {
            // Later headlines land here too, as do blocks that are not supported; outside the
            // notch these count against the budget like the others.
            rest.push_back(&block);
        }
    }
    std::vector<Block> chosen;
    if (lead != nullptr) {
        chosen.push_back(*lead);
    }
    for (const Block* alert : alerts) {
        chosen.push_back(*alert);
    }
    if (surface == RenderSurface::notch) {
        if (const Block* pick = notchPick(rest)) {
            chosen.push_back(*pick);
        }
        return chosen;
    }
    const size_t budget = size_t(surface.blockBudget());
    for (size_t i = 0; i < rest.size() && i < budget; ++i) {
        chosen.push_back(*rest[i]);
    }
    return chosen;
}
