/*
 * Times parsing a reply and building its preview, and summing a month of costs from a ledger, each
 * over generated text of growing size. The generators run before measurement starts, so their text
 * counts as already in use and not towards the reported peak. Every benchmark passes its work to
 * measured, which runs the loop and reads AllocationMeter; the benchmark then adds its own
 * throughput. Heap figures therefore depend on the allocator functions that AllocationMeter puts
 * in place.
 */
#include "HelvaneKit/canvas/CostSummary.h"
#include "HelvaneKit/canvas/ReplyDoc.h"
#include "bench/helvanekit/contracts/AllocationMeter.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

namespace {

// A reply of about `bytes` UTF-8 bytes mixing every block of the dialect.
QString reply(qsizetype bytes) {
    // A single arg call fills every %1 in the part, so one number runs through heading, lists,
    // table and code.
    const QString part = QStringLiteral(
        "## Step %1\n"
        "Here is what happened in part %1. The numbers moved, and the tests say why. Ünïcode stays whole.\n"
        "\n"
        "- first point of %1\n"
        "  continued on a second line\n"
        "- second point\n"
        "\n"
        "1. one\n"
        "2. two\n"
        "\n"
        "| Name | Value |\n"
        "|---|---:|\n"
        "| a%1 | **%1** |\n"
        "\n"
        "```python\n"
        "print(%1)\n"
        "```\n"
        "> a quoted remark\n"
        "---\n");
    QString text;
    // Whole parts are added until the length is reached, so the text can overshoot by up to one
    // part. The length counts UTF-16 units; letters such as Ü take two bytes in UTF-8, which is
    // why throughput is worked out from the converted text.
    for (int i = 0; text.size() < bytes; ++i) {
        text += part.arg(i);
    }
    return text;
}

// Row 33, for example, reads day 3, Vendor 16, amount 33.50.
QString table(int rows) {
    QString text = QStringLiteral("| Day | Vendor | Amount |\n|---|---|---:|\n");
    for (int i = 0; i < rows; ++i) {
        text += QStringLiteral("| %1 | Vendor %2 | %3.50 |\n").arg(i % 31 + 1).arg(i % 17).arg(i);
    }
    return text;
}

QByteArray ledger(int lines) {
    QByteArray text;
    for (int i = 0; i < lines; ++i) {
        text += QStringLiteral(R"({"at":"2026-03-%1T%2:15:00Z","amount":%3.25,"currency":"%4","vendor":"v%5",)"
                               R"("source":"s%6","project":"%7","note":"n"})")
                    .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                    .arg(i % 24, 2, 10, QChar(u'0'))
                    .arg(i % 100)
                    .arg(i % 7 == 0 ? QStringLiteral("EUR") : QStringLiteral("USD"))
                    .arg(i % 40)
                    .arg(i % 5)
                    .arg(i % 3 == 0 ? QStringLiteral("Apollo") : QStringLiteral("Gemini"))
                    .toUtf8();
        text += '\n';
    }
    return text;
}

// Runs the work in the benchmark's loop and reports the heap's peak above
// what was in use before.
template <typename Work>
void measured(benchmark::State& state, Work work) {
    // Read after the caller has built its input. The peak is not reset between iterations, so the
    // counter holds the highest point of them all.
    const std::size_t before = AllocationMeter::inUse();
    AllocationMeter::resetPeak();
    for (auto _ : state) {
        work();
    }
    state.counters["peak_bytes"] = double(AllocationMeter::peak() - before);
}

void parseAndPreview(const QString& text) {
    const std::vector<ReplySegment> segments = ReplyDoc::parse(text);
    benchmark::DoNotOptimize(ReplyDoc::preview(segments, 480));
}

void ParseAndPreviewReply(benchmark::State& state) {
    const QString text = reply(state.range(0) * 1024);
    measured(state, [&] { parseAndPreview(text); });
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(ParseAndPreviewReply)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void ParseAndPreviewTable(benchmark::State& state) {
    const QString text = table(int(state.range(0)));
    measured(state, [&] { parseAndPreview(text); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ParseAndPreviewTable)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void CostMonth(benchmark::State& state) {
    const QByteArray text = ledger(int(state.range(0)));
    const CostSummary::Calendar calendar{"gregorian", "America/New_York", "en_US"};
    const QDateTime now = QDateTime::fromString(QStringLiteral("2026-03-15T12:00:00Z"), Qt::ISODate);
    // The project is asked for as "apollo" while the ledger spells it "Apollo", on every third
    // line. Ledger days run to the 28th, past the 15th given as now.
    measured(state,
             [&] { benchmark::DoNotOptimize(CostSummary::month(text, QStringLiteral("apollo"), now, calendar)); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CostMonth)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
