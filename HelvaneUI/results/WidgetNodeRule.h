#pragma once

#include "HelvaneKit/contracts/WidgetNode.h"
#include "HelvaneKit/results/ResultData.h"

#include <QString>

#include <optional>

// What one node of a validated widget tree shows: the first rule that
// matches its kind text, the case of the payload its reference resolved to
// and whether it has a reference at all. Kinds without a view of their own,
// and payloads that do not fit, end in the technical details (a diagnostics
// payload), the unavailable note (a reference that resolved to nothing) or
// the later-milestone note.
namespace widgetnode {

enum class Shows {
    stack,
    row,
    text,
    metric,
    chart,
    beforeAfter,
    timeline,
    graph,
    research,
    carousel,
    approval,
    diagnostics,
    unavailable,
    laterMilestone
};

Shows rule(const QString& kind, std::optional<ResultData::Case> payload, bool hasDataRef);
// The title when there is one (an empty one too), else the kind text.
QString label(const WidgetNode& node);
// The note of an unavailable or later-milestone node; empty for the others.
QString note(Shows shows, const QString& label);
// "Shown as text: this result did not pass validation (3 issues)."
QString fallbackNotice(qsizetype issues);

}  // namespace widgetnode
