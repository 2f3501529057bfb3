// The cost the panel's view adds to an answer streaming into the strip:
// every piece of the answer changes the session's lines, and the view
// model recomputes its looks from them.

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Platform/defaults/Defaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One answer of `state.range(0)` words arriving word by word into the line
// on stage, with or without the view following the session.
void streamIntoTheStrip(benchmark::State& state, bool withView) {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    benchmark::DoNotOptimize(app);
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
    Prompter prompter(defaults);
    prompter.setActive(true);
    prompter.setShown(true);
    std::unique_ptr<PrompterViewModel> view;
    if (withView) {
        view = std::make_unique<PrompterViewModel>(prompter);
    }
    Prompter::Line line = Prompter::Line::make(QString(), PrompterKind::say);
    prompter.setStage(line.id);
    const int words = int(state.range(0));
    for (auto _ : state) {
        line.text.clear();
        for (int i = 0; i < words; ++i) {
            line.text += QStringLiteral("word%1 ").arg(i);
            prompter.setLines({line});
        }
    }
    state.SetItemsProcessed(state.iterations() * words);
}

void withoutTheView(benchmark::State& state) {
    streamIntoTheStrip(state, false);
}
void withTheView(benchmark::State& state) {
    streamIntoTheStrip(state, true);
}

}  // namespace

BENCHMARK(withoutTheView)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(withTheView)->Arg(60)->Unit(benchmark::kMicrosecond);
