/*
 * Maps a validated block to the delegate that draws it, along with the payload and options that
 * delegate needs. The block's status is settled first; a supported block then has its data looked
 * up by reference, and its kind is matched against the case that data holds. A mismatch is treated
 * like absent data and gives the missing-data delegate, except where a kind has a fallback. The
 * surface affects just compactness and list length.
 */
#include "BlockDispatch.h"

namespace {

using Delegate = BlockDispatch::Delegate;
using Case = ResultData::Case;

// A block without a reference and a reference without an entry give the same empty result, so
// later code need not tell them apart.
std::optional<ResultData> payloadOf(const DescriptorBlock& block, const QMap<QString, ResultData>& data) {
    if (!block.dataRef) {
        return std::nullopt;
    }
    const auto found = data.constFind(*block.dataRef);
    if (found == data.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

BlockDispatch drawn(Delegate delegate, const std::optional<ResultData>& payload) {
    BlockDispatch dispatch;
    dispatch.delegate = delegate;
    dispatch.payload = payload;
    return dispatch;
}

// Keeps the kind's raw value, so the placeholder can tell which block lacks its data.
BlockDispatch missing(BlockKind kind) {
    BlockDispatch dispatch;
    dispatch.delegate = Delegate::missingData;
    dispatch.kind = kind.rawValue();
    return dispatch;
}

// A missing text becomes an empty string, so the delegate is chosen all the same.
BlockDispatch withText(Delegate delegate, const DescriptorBlock& block) {
    BlockDispatch dispatch;
    dispatch.delegate = delegate;
    dispatch.text = block.text.value_or(QString());
    return dispatch;
}

BlockDispatch supported(BlockKind kind, const DescriptorBlock& block, const std::optional<ResultData>& payload,
                        RenderSurface surface) {
    // An empty optional equals no case, so each comparison below covers both absent data and data
    // of the wrong case.
    const std::optional<Case> has = payload ? std::optional(payload->kind()) : std::nullopt;
    // Two separate rules: on a phone a narrative is compact, while a metric group or chart is not.
    const bool compactOffDesktop = surface != RenderSurface::desktop;
    const bool compactOnNotch = surface == RenderSurface::notch;
    switch (kind) {
    case BlockKind::headline:
        return withText(Delegate::headline, block);
    case BlockKind::textFallback:
        return withText(Delegate::plainText, block);
    // Containers take no payload, even if the block refers to one.
    case BlockKind::stack:
    case BlockKind::disclosure:
        return drawn(Delegate::verticalList, std::nullopt);
    case BlockKind::row:
        return drawn(Delegate::horizontalList, std::nullopt);
    case BlockKind::narrative:
    case BlockKind::findings:
        if (has == Case::narrative) {
            BlockDispatch dispatch = drawn(Delegate::narrative, payload);
            dispatch.compact = compactOffDesktop;
            return dispatch;
        }
        // Findings may come as narrative or research data. A narrative block holding research data
        // does not match here and falls to its text below.
        if (kind == BlockKind::findings && has == Case::research) {
            return drawn(Delegate::research, payload);
        }
        // A narrative can still show the block's own text without data, whereas findings have
        // nothing to fall back on.
        return kind == BlockKind::narrative ? withText(Delegate::plainText, block) : missing(kind);
    case BlockKind::metric:
        return has == Case::metric ? drawn(Delegate::metric, payload) : missing(kind);
    case BlockKind::metricGroup: {
        BlockDispatch dispatch;
        if (has == Case::metricGroup) {
            dispatch = drawn(Delegate::metricGroup, payload);
        } else if (has == Case::metric) {
            // A single metric is wrapped in a list of one, so the group delegate meets one payload
            // shape. The case check above must come first, since std::get throws on another
            // alternative.
            dispatch =
                drawn(Delegate::metricGroup, ResultData{QList<MetricData>{std::get<MetricData>(payload->payload)}});
        } else {
            return missing(kind);
        }
        dispatch.compact = compactOnNotch;
        return dispatch;
    }
    case BlockKind::status: {
        if (has != Case::status) {
            return missing(kind);
        }
        BlockDispatch dispatch = drawn(Delegate::status, payload);
        // Status is the one delegate here that is given the block's variant.
        dispatch.variant = block.variant;
        return dispatch;
    }
    case BlockKind::table:
    case BlockKind::rankedList: {
        if (has != Case::table) {
            return missing(kind);
        }
        BlockDispatch dispatch = drawn(Delegate::table, payload);
        dispatch.limit = BlockDispatch::listLimit(block, surface);
        // Both kinds share the table delegate and the same limit; this flag is what sets them
        // apart.
        dispatch.ranked = kind == BlockKind::rankedList;
        return dispatch;
    }
    case BlockKind::chart: {
        if (has != Case::series) {
            return missing(kind);
        }
        BlockDispatch dispatch = drawn(Delegate::chart, payload);
        dispatch.compact = compactOnNotch;
        return dispatch;
    }
    case BlockKind::timeline:
        return has == Case::plan ? drawn(Delegate::planTimeline, payload) : missing(kind);
    case BlockKind::dependencyGraph:
        return has == Case::collaboration ? drawn(Delegate::collaborationGraph, payload) : missing(kind);
    // Both kinds need before-and-after data; an annotated image has no delegate of its own.
    case BlockKind::beforeAfter:
    case BlockKind::annotatedImage:
        return has == Case::beforeAfter ? drawn(Delegate::beforeAfter, payload) : missing(kind);
    case BlockKind::carousel:
    case BlockKind::drafts:
        return has == Case::drafts ? drawn(Delegate::draftCarousel, payload) : missing(kind);
    case BlockKind::approval:
        return has == Case::approval ? drawn(Delegate::approvalCard, payload) : missing(kind);
    case BlockKind::filePreview:
        return has == Case::file ? drawn(Delegate::filePreview, payload) : missing(kind);
    case BlockKind::citations:
    case BlockKind::evidence: {
        BlockDispatch dispatch;
        if (has == Case::citations) {
            dispatch = drawn(Delegate::citations, payload);
        } else if (has == Case::research) {
            // Research data carries its own sources, which are taken out and drawn as plain
            // citations. The limit below then applies to either origin.
            dispatch = drawn(Delegate::citations, ResultData{std::get<ResearchData>(payload->payload).sources});
        } else {
            return missing(kind);
        }
        dispatch.limit = BlockDispatch::listLimit(block, surface);
        return dispatch;
    }
    case BlockKind::workflow:
    case BlockKind::testReport:
        return has == Case::testReport ? drawn(Delegate::testReport, payload) : missing(kind);
    case BlockKind::connection:
    case BlockKind::actionReceipt:
        return has == Case::connectionReceipt ? drawn(Delegate::connectionReceipt, payload) : missing(kind);
    }
    // Reached by a kind that no case above names, which is then shown as missing data.
    return missing(kind);
}

}  // namespace

// No value means no limit. The desktop ignores the block's compact limit; elsewhere it replaces
// the default, so a compact limit of 8 gives 8 on both notch and phone, and none gives 3 and 5.
std::optional<qint64> BlockDispatch::listLimit(const DescriptorBlock& block, RenderSurface surface) {
    switch (surface) {
    case RenderSurface::desktop:
        return std::nullopt;
    case RenderSurface::notch:
        return block.compactLimit.value_or(3);
    case RenderSurface::phone:
        return block.compactLimit.value_or(5);
    }
    return std::nullopt;
}

BlockDispatch BlockDispatch::of(const ValidatedPresentation::Block& block, const QMap<QString, ResultData>& data,
                                RenderSurface surface) {
    switch (block.status.value()) {
    case ValidatedPresentation::BlockStatus::Case::unsupported: {
        // Uses the raw kind from the status, and keeps the block's text so the delegate has
        // something to show.
        BlockDispatch dispatch = withText(Delegate::unsupported, block.block);
        dispatch.kind = block.status.rawKind();
        return dispatch;
    }
    // Validation has already found the data absent, so the map is not searched.
    case ValidatedPresentation::BlockStatus::Case::missingData:
        return missing(block.status.kind());
    case ValidatedPresentation::BlockStatus::Case::supported:
        break;
    }
    // The kind comes from the validated status, not from the block itself.
    return supported(block.status.kind(), block.block, payloadOf(block.block, data), surface);
}
