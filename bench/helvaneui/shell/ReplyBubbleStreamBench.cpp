// A 20,000-character reply streamed into the conversation store 20
// characters at a time while the home's reply bubble shows it: each step
// is one store update and the bubble model's work on it (parsing the
// grown text, the preview and the split into bubble and document). The
// counters give the median and the 99th percentile of a step over the
// whole stream and over its last thousand characters, in milliseconds.

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/ReplyBubbleModel.h"
#include "bench/helvaneui/shell/ShellBenchApplication.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr qsizetype replyLength = 20000;
constexpr qsizetype step = 20;

// Prose with headings, lists, a table and code, as a long answer reads.
QString streamedReplyText() {
    QString text;
    int part = 0;
    while (text.size() < replyLength) {
        ++part;
        text += QStringLiteral("## Part %1\n\n").arg(part);
        text += QStringLiteral("The venue holds twelve people from ten, and the kitchen opens at nine. "
                               "Parking is free behind the building, and the badge works at the side door.\n\n");
        text += QStringLiteral("- Book the loft\n- Confirm the caterer\n- Print the posters\n\n");
        if (part % 3 == 0) {
            text += QStringLiteral("| Room | Seats | Price |\n| --- | --- | --- |\n| Loft | 12 | 400 |\n"
                                   "| Hall | 40 | 900 |\n\n");
        }
        if (part % 4 == 0) {
            text += QStringLiteral("```python\nfor guest in guests:\n    print(guest.name)\n```\n\n");
        }
    }
    return text.left(replyLength);
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = std::min(values.size() - 1, size_t(share * double(values.size())));
    return values[at];
}

void StreamedReplyStep(benchmark::State& state) {
    shellBenchApplication();
    const QString reply = streamedReplyText();
    std::vector<double> all;
    std::vector<double> last;
    for (auto _ : state) {
        PresentationStore store(QStringLiteral("global"), [] { return QStringLiteral("c1"); });
        NotchShellModel shell;
        shell.setStore(&store);
        store.setDraft(QStringLiteral("Plan the offsite"), Surface::notch, false);
        const QString question = store.submit().value().clientRequestId;
        store.setStreaming(question, reply.left(step), ProjectScope::autoScope());
        ReplyBubbleModel bubble;
        bubble.setShell(&shell);
        bubble.setReplyId(store.messages().constLast().clientRequestId);
        for (qsizetype written = 2 * step; written <= replyLength; written += step) {
            const auto start = std::chrono::steady_clock::now();
            store.setStreaming(question, reply.left(written), ProjectScope::autoScope());
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            all.push_back(ms);
            if (written > replyLength - 1000) {
                last.push_back(ms);
            }
        }
        if (!bubble.shown() || !bubble.writing()) {
            state.SkipWithError("the bubble does not show the reply being written");
        }
    }
    state.counters["median_ms"] = percentile(all, 0.5);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["median_ms_at_20k"] = percentile(last, 0.5);
    state.counters["p99_ms_at_20k"] = percentile(last, 0.99);
}
BENCHMARK(StreamedReplyStep)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
