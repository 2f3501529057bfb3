// What a shadow costs to blur when its look or size changes: a pearl
// capsule, a full-width button and a wide one at 2x, blurred whole (as each
// resize did) and as the small picture the stretched drawing needs.

#include "HelvaneUI/foundation/ShadowImage.h"
#include "HelvaneUI/foundation/ShadowPatch.h"

#include <benchmark/benchmark.h>

namespace {

struct Shape {
    QSizeF size;
    double corner;
    double blur;
    double scale;
};

const Shape shapes[] = {
    {{60, 26}, 13, 5, 1},
    {{330, 44}, 12, 8, 1},
    {{640, 44}, 12, 8, 2},
};

void blurWhole(benchmark::State& state) {
    const Shape& shape = shapes[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ShadowImage::render(shape.size, shape.corner, Qt::black, shape.blur, shape.scale).constBits());
    }
}

void blurForStretching(benchmark::State& state) {
    const Shape& shape = shapes[state.range(0)];
    for (auto _ : state) {
        const ShadowPatch patch = ShadowPatch::plan(shape.size, shape.corner, shape.blur, shape.scale);
        benchmark::DoNotOptimize(
            ShadowImage::render(patch.blurred, patch.corner, Qt::black, shape.blur, shape.scale).constBits());
    }
}

}  // namespace

BENCHMARK(blurWhole)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(blurForStretching)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
