/*
 * Maps block kinds to the texts descriptors name them by, through one table read by the shared
 * enum helper, and tells which kinds hold other blocks. Texts without a row give no kind rather
 * than a substitute, so a caller has to handle the empty optional.
 */
#include "HelvaneKit/results/BlockKind.h"

#include "HelvaneKit/results/WrappedWireEnum.h"

#include <QHashFunctions>

template <>
struct WireNames<BlockKind::Value> {
    // These texts are the format descriptors are written in, so changing one stops existing
    // descriptors from being recognised: metric_group is found, metricGroup is not. The count of
    // 27 is repeated in allCases and in the header and has to change with the rows.
    static constexpr std::array<WireName<BlockKind::Value>, 27> table{{
        {BlockKind::headline, u"headline"},
        {BlockKind::narrative, u"narrative"},
        {BlockKind::findings, u"findings"},
        {BlockKind::metric, u"metric"},
        {BlockKind::metricGroup, u"metric_group"},
        {BlockKind::status, u"status"},
        {BlockKind::table, u"table"},
        {BlockKind::rankedList, u"ranked_list"},
        {BlockKind::chart, u"chart"},
        {BlockKind::timeline, u"timeline"},
        {BlockKind::dependencyGraph, u"dependency_graph"},
        {BlockKind::beforeAfter, u"before_after"},
        {BlockKind::annotatedImage, u"annotated_image"},
        {BlockKind::carousel, u"carousel"},
        {BlockKind::drafts, u"drafts"},
        {BlockKind::filePreview, u"file_preview"},
        {BlockKind::citations, u"citations"},
        {BlockKind::evidence, u"evidence"},
        {BlockKind::workflow, u"workflow"},
        {BlockKind::testReport, u"test_report"},
        {BlockKind::approval, u"approval"},
        {BlockKind::connection, u"connection"},
        {BlockKind::actionReceipt, u"action_receipt"},
        {BlockKind::textFallback, u"text_fallback"},
        {BlockKind::stack, u"stack"},
        {BlockKind::row, u"row"},
        {BlockKind::disclosure, u"disclosure"},
    }};
};

std::optional<BlockKind> BlockKind::fromRawValue(QStringView raw) {
    return WrappedWireEnum<BlockKind>::fromRawValue(raw);
}

const std::array<BlockKind, 27>& BlockKind::allCases() {
    // A constant expression, so the array exists before any code runs and callers may keep the
    // reference.
    static constexpr std::array<BlockKind, 27> cases = WrappedWireEnum<BlockKind>::allCases();
    return cases;
}

QString BlockKind::rawValue() const {
    return WrappedWireEnum<BlockKind>::rawValue(value_);
}

bool BlockKind::isContainer() const {
    // The containers are listed by hand; a new kind that holds blocks counts as a leaf until it is
    // added here.
    return value_ == stack || value_ == row || value_ == disclosure;
}

size_t qHash(BlockKind kind, size_t seed) {
    // The int cast leads to Qt's integer hash instead of back to this overload for BlockKind.
    return qHash(int(BlockKind::Value(kind)), seed);
}
