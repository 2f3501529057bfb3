#pragma once

#include "HelvaneKit/results/RenderSurface.h"
#include "HelvaneKit/results/ResultData.h"
#include "HelvaneKit/results/ValidatedPresentation.h"

#include <QMap>
#include <QString>

#include <optional>

// The view that draws one validated block of a presentation on a surface,
// with its arguments: the kind and payload table of the result blocks in
// one function. A kind that needs a payload and finds none, or one of a
// case it does not take, draws the missing-data note, except a narrative,
// which falls back to its own text.
struct BlockDispatch {
    enum class Delegate {
        headline,
        plainText,
        narrative,
        research,
        metric,
        metricGroup,
        status,
        table,
        chart,
        planTimeline,
        collaborationGraph,
        beforeAfter,
        draftCarousel,
        approvalCard,
        filePreview,
        citations,
        testReport,
        connectionReceipt,
        verticalList,
        horizontalList,
        unsupported,
        missingData
    };

    Delegate delegate = Delegate::missingData;
    // The payload the view draws: the block's own, a group of its one
    // metric, or a research payload's sources; none for views without one.
    std::optional<ResultData> payload;
    bool compact = false;
    // The list limit of tables and citations; none draws every row.
    std::optional<qint64> limit;
    bool ranked = false;
    std::optional<QString> variant;
    // The kind an unsupported or missing-data note names.
    QString kind;
    // The headline, the plain text or the unsupported block's text.
    QString text;

    static BlockDispatch of(const ValidatedPresentation::Block& block, const QMap<QString, ResultData>& data,
                            RenderSurface surface);
    // No limit on the desktop; elsewhere the block's compact limit, else 3
    // on the notch and 5 on the phone.
    static std::optional<qint64> listLimit(const DescriptorBlock& block, RenderSurface surface);

    bool operator==(const BlockDispatch&) const = default;
};
