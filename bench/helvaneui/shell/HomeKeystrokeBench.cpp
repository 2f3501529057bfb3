// A keystroke in the composer while the expanded shell's home shows a
// 200 KB reply: the home is built again for the orb's draft, and reads the
// reply's segments from its cache. `ReplyParse` is what each keystroke
// cost on top before the cache: parsing the whole reply again. 100
// characters are typed per run.

#include "HelvaneKit/canvas/ReplyDoc.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/ShellState.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype replySize = 200 * 1024;
constexpr int typedPerRun = 100;

// Appends whole parts until the size is reached, so no table or code fence is cut off and the text
// overshoots by less than one part. The size counts UTF-16 units, not bytes.
QString keystrokeReply() {
    const QString part = QStringLiteral(
        "## Findings\n\nThe venue is free on **Thursday** from ten; the loft takes twelve people and the "
        "caterer needs the count by Monday.\n\n- Book the loft\n- Send the invite\n- Order lunch\n\n"
        "| Item | Cost | Owner |\n|---|---|---|\n| Loft | 400 | Ada |\n| Lunch | 180 | Ben |\n\n"
        "> Keep the receipts for the quarter.\n\n```\nbudget = 580\n```\n\n");
    QString reply;
    while (reply.size() < replySize) {
        reply += part;
    }
    return reply;
}

// The model is given pointers to the store and the state, so both are declared before it: members
// are destroyed in reverse order, and the model goes first.
struct HomeWithLongReply {
    HomeWithLongReply() {
        model.setStore(&store);
        model.setShellState(&state);
        model.setPresentation(ShellPresentation::expanded(ShellRoute::home));
        store.setDraft(QStringLiteral("Summarise the contract"), Surface::notch, false);
        (void)store.submit();
        PresentationStore::Reply reply;
        reply.text = keystrokeReply();
        // Names the first id the store's generator hands out: `next` starts at 0 and is raised
        // before use, giving c1.
        reply.replyTo = QStringLiteral("c1");
        reply.messageId = QStringLiteral("m1");
        store.appendAssistant(reply);
    }

    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("c%1").arg(++next); }};
    ShellState state{ShellLayout{}, {}, {}};
    NotchShellModel model;
};

void Keystroke(benchmark::State& state) {
    HomeWithLongReply home;
    QString draft;
    for (auto _ : state) {
        for (int typed = 0; typed < typedPerRun; ++typed) {
            // The letters wrap after z (typed 26 gives a again), but the draft grows from 1 to 100
            // characters, so each call passes a text unlike the last.
            draft += QLatin1Char('a' + typed % 26);
            home.store.setDraft(draft, Surface::notch, false);
        }
        // Empties only the local string; the store keeps the full draft until the next run's first
        // character replaces it.
        draft.clear();
    }
    // Rate and invert together give seconds per keystroke: 10 runs in 0.5 s are 1000 keystrokes,
    // so 0.0005.
    state.counters["perKeystroke"] = benchmark::Counter(double(state.iterations()) * typedPerRun,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["parses"] = double(home.model.expanded()->segmentCache().parses());
    state.counters["segments"] = double(home.model.expanded()->homeSegments().size());
}
BENCHMARK(Keystroke)->Unit(benchmark::kMillisecond);

// One iteration is a single parse, so its time compares with `perKeystroke`, not with a whole
// `Keystroke` iteration.
void ReplyParse(benchmark::State& state) {
    const QString reply = keystrokeReply();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReplyDoc::parse(reply));
    }
}
BENCHMARK(ReplyParse)->Unit(benchmark::kMillisecond);

}  // namespace
