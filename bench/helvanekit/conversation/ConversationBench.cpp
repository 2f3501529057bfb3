#include "HelvaneKit/conversation/AttentionCenter.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "bench/helvanekit/contracts/AllocationMeter.h"

#include <benchmark/benchmark.h>

#include <memory>

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer's count of the bytes its allocator hands out now.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Heap bytes the program holds now. AddressSanitizer owns the allocator in
// the test build, so there its own count is read instead of the meter's.
std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return AllocationMeter::inUse();
#endif
}

constexpr int turns = 5000;

// A store holding `turns` answered user turns; both measured operations
// search the turns from the front.
std::unique_ptr<PresentationStore> storeWithTurns() {
    auto store = std::make_unique<PresentationStore>(
        QStringLiteral("bench"), [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); });
    for (int i = 0; i < turns; ++i) {
        store->setDraft(QStringLiteral("Question number %1, with a few words to carry.").arg(i), Surface::notch, false);
        (void)store->submit();
    }
    return store;
}

void SetStreamingAfterManyTurns(benchmark::State& state) {
    auto store = storeWithTurns();
    // Each update is as long as the last, so every one replaces the turn.
    const QString text = QStringLiteral("The answer streams in word by word. ").repeated(10);
    for (auto _ : state) {
        store->setStreaming(QStringLiteral("r5000"), text, ProjectScope::autoScope());
    }
}
BENCHMARK(SetStreamingAfterManyTurns)->Unit(benchmark::kMicrosecond);

void ReconcileAfterManyTurns(benchmark::State& state) {
    auto store = storeWithTurns();
    qint64 seq = 0;
    for (auto _ : state) {
        store->reconcile(QStringLiteral("r5000"), QStringLiteral("m5000"), ++seq, MessageDelivery::working);
    }
}
BENCHMARK(ReconcileAfterManyTurns)->Unit(benchmark::kMicrosecond);

// The centre keeps every event id for its whole life; this is what 100,000
// distinct events cost it.
void AttentionCenterMemory(benchmark::State& state) {
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    const PresentationPolicy policy;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto center = std::make_unique<AttentionCenter>();
        for (int i = 0; i < 100000; ++i) {
            benchmark::DoNotOptimize(
                center->receive(AttentionEvent{QStringLiteral("event-%1").arg(i), QStringLiteral("p1"),
                                               AttentionEvent::Category::result, AttentionEvent::Severity::notable,
                                               QStringLiteral("Result ready"), false,
                                               QStringLiteral("key-%1").arg(i % 500), start.addMSecs(i * 100)},
                                policy, ForegroundContext::normal));
        }
        state.counters["bytes_after_100k"] = double(heapInUse() - before);
    }
}
BENCHMARK(AttentionCenterMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
