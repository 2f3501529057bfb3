// The result inbox at 100,000 results: building the generated catalogue, a
// search per keystroke, the badge counts and grouping one page of rows.

#include "HelvaneKit/results/ResultFixtures.h"
#include "bench/helvanekit/contracts/AllocationMeter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 results = 100000;

const std::pair<ResultCatalog, QHash<QString, QString>>& scale() {
    static const auto catalog = ResultFixtures::scaleCatalog(results, 7);
    return catalog;
}

void BuildScaleCatalog(benchmark::State& state) {
    const std::size_t before = AllocationMeter::inUse();
    AllocationMeter::resetPeak();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ResultFixtures::scaleCatalog(results, 7));
    }
    state.counters["peak_bytes"] = double(AllocationMeter::peak() - before);
}
BENCHMARK(BuildScaleCatalog)->Unit(benchmark::kMillisecond)->Iterations(1);

void SearchKeystroke(benchmark::State& state, const QString& query) {
    const auto& [catalog, names] = scale();
    qsizetype rows = 0;
    for (auto _ : state) {
        rows = catalog.inboxRows(ResultCatalog::InboxFilter::all, query, names).size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK_CAPTURE(SearchKeystroke, one_letter, QStringLiteral("r"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchKeystroke, five_letters, QStringLiteral("repor"))->Unit(benchmark::kMillisecond);

void Counts(benchmark::State& state) {
    const auto& catalog = scale().first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalog.counts());
    }
}
BENCHMARK(Counts)->Unit(benchmark::kMillisecond);

void GroupOnePage(benchmark::State& state) {
    const auto& [catalog, names] = scale();
    const auto page = ResultCatalog::page(catalog.inboxRows(ResultCatalog::InboxFilter::all, {}, names), {}, 50);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ResultCatalog::group(page.rows));
    }
}
BENCHMARK(GroupOnePage)->Unit(benchmark::kMicrosecond);

}  // namespace
