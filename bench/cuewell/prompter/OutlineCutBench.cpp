// The outline's cut under a shader renderer, worked out once per geometry:
// every frame of a size animation of the panel asks for it anew. The open
// strip at 1x and 2x, and the strip narrowed by an open side.

#include "Cuewell/prompter/views/OutlineOutside.h"
#include "Cuewell/prompter/views/StripShape.h"

#include <QTransform>

#include <benchmark/benchmark.h>

namespace {

void outlineCut(benchmark::State& state) {
    const double ratio = double(state.range(0));
    const double cut = double(state.range(1));
    const QRectF panel(0, 0, 820, 275);
    const QPolygonF outline =
        QTransform::fromScale(1 / ratio, 1 / ratio)
            .map(StripShape{cut, 0, false, 28}.path(panel).toFillPolygon(QTransform::fromScale(ratio, ratio)));
    qsizetype rects = 0;
    for (auto _ : state) {
        const QList<QRectF> made = OutlineOutside{outline, panel, 1 + 1 / ratio, 1 / ratio}.rects();
        rects = made.size();
        benchmark::DoNotOptimize(made);
    }
    state.counters["points"] = double(outline.size());
    state.counters["rects"] = double(rects);
}

}  // namespace

// Arguments: the screen's pixel ratio, the cut from the left in points.
BENCHMARK(outlineCut)->Args({1, 0})->Args({2, 0})->Args({2, 100})->Unit(benchmark::kMicrosecond);
