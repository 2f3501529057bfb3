/*
 * Prepares up to four metrics, or two when compact, as cells side by side.
 */
#include "MetricGroupBlockLook.h"

#include "HelvaneUI/foundation/Fonts.h"

MetricGroupBlockLook MetricGroupBlockLook::of(const QList<MetricData>& metrics, bool compact) {
    MetricGroupBlockLook look;
    const qsizetype shown = std::min(metrics.size(), compact ? compactCount : fullCount);
    for (qsizetype i = 0; i < shown; ++i) {
        const MetricData& metric = metrics[i];
        // Only cells after the first get a rule and a gap. Value "42" with label "Runs" is read as
        // "42", then "Runs".
        look.cells.append(
            {metric.value, metric.label, i > 0, i > 0 ? leadingGap : 0, metric.value + u'\n' + metric.label});
    }
    look.valueFont = Fonts::tabular(compact ? 17 : 24, QFont::Medium);
    look.labelFont = Fonts::font(compact ? 10.5 : 11.5);
    look.verticalPadding = compact ? 0 : 4;
    return look;
}
