#include "Cuewell/ai/EventLines.h"

#include <benchmark/benchmark.h>

namespace {

// One line of the given size in megabytes, arriving in 64 KiB pieces as a
// network reply hands it on, read to its end as the event stream does.
void readOneLongLine(benchmark::State& state) {
    const qsizetype size = state.range(0) * 1024 * 1024;
    const QByteArray piece(64 * 1024, 'x');
    for (auto _ : state) {
        EventLines lines(size + 1);
        for (qsizetype sent = 0; sent < size; sent += piece.size()) {
            lines.append(piece);
            while (const auto line = lines.next()) {
                benchmark::DoNotOptimize(line);
            }
        }
        lines.append("\n");
        benchmark::DoNotOptimize(lines.next());
    }
}
BENCHMARK(readOneLongLine)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// Many short events, the usual shape of an answer.
void readShortEvents(benchmark::State& state) {
    QByteArray body;
    while (body.size() < 1024 * 1024) {
        body += "event: content_block_delta\r\ndata: "
                "{\"type\":\"content_block_delta\",\"delta\":{\"text\":\"word\"}}\r\n\r\n";
    }
    for (auto _ : state) {
        EventLines lines;
        for (qsizetype at = 0; at < body.size(); at += 16 * 1024) {
            lines.append(body.sliced(at, std::min<qsizetype>(16 * 1024, body.size() - at)));
            while (const auto line = lines.next()) {
                benchmark::DoNotOptimize(line);
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(readShortEvents)->Unit(benchmark::kMillisecond);

}  // namespace
