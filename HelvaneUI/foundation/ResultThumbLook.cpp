/*
 * Tries the payload kinds in a fixed order and returns at the first one with enough to draw,
 * filling just the fields that visual needs. A payload with too little falls through to the next
 * kind, and the kind word is consulted when none fits.
 */
#include "HelvaneUI/foundation/ResultThumbLook.h"

#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <array>
#include <utility>

namespace {

// The returned pointer points into `content`, so it is valid only as long as that object is.
template <typename Payload>
const Payload* firstOf(const std::optional<ResultContent>& content) {
    if (!content) {
        return nullptr;
    }
    for (const ResultData& data : content->data) {
        if (const auto* payload = std::get_if<Payload>(&data.payload)) {
            return payload;
        }
    }
    return nullptr;
}

}  // namespace

ResultThumbLook ResultThumbLook::of(const std::optional<ResultContent>& content, const QString& kind, double size) {
    ResultThumbLook look;
    // If the first series has two points or fewer, a longer series after it is not looked for.
    if (const auto* series = firstOf<SeriesData>(content); series && series->points.size() > 2) {
        look.visual = Visual::sparkline;
        for (const SeriesData::Point& point : series->points) {
            look.values << point.y;
        }
        return look;
    }
    if (const auto* report = firstOf<TestReportData>(content); report && !report->checks.isEmpty()) {
        look.visual = Visual::checkRing;
        for (const TestReportData::Check& check : report->checks) {
            // A check without an outcome counts towards the total but not as passed: one passed,
            // one failed and one unset give 1 of 3.
            look.passed += check.passed.value_or(false) ? 1 : 0;
        }
        look.total = int(report->checks.size());
        return look;
    }
    if (const auto* comparison = firstOf<BeforeAfterData>(content); comparison && comparison->checksTotal > 0) {
        look.visual = Visual::checkRing;
        look.passed = int(comparison->checksPassed);
        look.total = int(comparison->checksTotal);
        return look;
    }
    if (const auto* metric = firstOf<MetricData>(content)) {
        look.visual = Visual::metric;
        look.text = metric->value;
        // Counted in graphemes, as a reader sees characters. At size 50, "98%" has three and gets
        // 17, while "1,204" has five and gets 13.
        look.fontSize = size * (Graphemes::count(metric->value) < 4 ? 0.34 : 0.26);
        return look;
    }
    // `visual` still holds its default here, which is the symbol.
    look.symbol = symbolFor(kind);
    look.fontSize = size * 0.36;
    return look;
}

QString ResultThumbLook::symbolFor(const QString& kind) {
    static const std::array<std::pair<const char*, QString>, 11> symbols{{
        {"research", symbolName("doc.text.magnifyingglass")},
        {"design", symbolName("paintpalette")},
        {"code", symbolName("chevron.left.forwardslash.chevron.right")},
        {"report", symbolName("chart.bar.xaxis")},
        {"file", symbolName("doc")},
        {"plan", symbolName("calendar")},
        {"connection", symbolName("link")},
        {"automation", symbolName("arrow.triangle.2.circlepath")},
        {"qa", symbolName("checkmark.rectangle.stack")},
        {"drafts", symbolName("square.stack")},
        {"approval", symbolName("hand.raised")},
    }};
    for (const auto& [word, symbol] : symbols) {
        if (kind == QLatin1String(word)) {
            return symbol;
        }
    }
    return symbolName("sparkle");
}
