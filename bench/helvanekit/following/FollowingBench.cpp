// Hot paths of text following and passage search, measured at the sizes the
// prompter meets: a 10,000-word script read aloud, a call's files of 4,000
// passages of 900 characters. Each runs at a quarter and at the full size,
// so the per-word or per-passage figures show how it scales; the start of a
// session over a 100,000-word script is measured at that size alone.

#include "HelvaneKit/following/CallLibrary.h"
#include "HelvaneKit/following/MeaningIndex.h"
#include "HelvaneKit/following/PrompterText.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "HelvaneKit/following/ScriptFollower.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

const QStringList& vocabulary() {
    static const QStringList words =
        QStringLiteral(
            "account action answer budget business campaign client company contract customer data deadline "
            "decision design detail effort engineer estimate feature feedback forecast goal growth hiring impact "
            "invoice launch market meeting metric migration milestone model network number offer office option "
            "order partner payment people plan platform pricing priority process product profit progress project "
            "proposal quarter question release report request research resource revenue review risk roadmap "
            "sales schedule scope service signal strategy support system target team timeline tool traffic "
            "update user value vendor version volume warehouse week workflow year we will should can our their "
            "this that with from into about after before because while when where which more most less new "
            "strong clear early late quickly carefully together again still only also")
            .split(u' ', Qt::SkipEmptyParts);
    return words;
}

// Sentences of 6 to 22 words from the vocabulary, deterministic.
QString prose(int words, unsigned seed) {
    std::mt19937 generator(seed);
    QStringList out;
    int left = 0;
    for (int i = 0; i < words; ++i) {
        if (left == 0) {
            left = 6 + int(generator() % 17);
        }
        QString word = vocabulary()[int(generator() % vocabulary().size())];
        if (out.isEmpty() || out.last().endsWith(u'.')) {
            word[0] = word[0].toUpper();
        }
        if (--left == 0) {
            word += u'.';
        }
        out.append(word);
    }
    return out.join(u' ');
}

QList<CallLibrary::Document> files(int passages) {
    QStringList pages;
    for (int i = 0; i < passages; ++i) {
        QString page = prose(170, unsigned(i + 1));
        pages.append(page.left(900));
    }
    return {CallLibrary::Document{u"quarterly-report.pdf"_s, pages}};
}

void scriptFollowerHeard(benchmark::State& state) {
    const int scriptWords = int(state.range(0));
    const QString script = prose(scriptWords, 42);
    const ScriptFollower start(script, false);
    const QStringList words = script.split(u' ');
    ScriptFollower follower = start;
    int task = 0;
    for (auto _ : state) {
        if (follower.read() + 20 > follower.words().size()) {
            state.PauseTiming();
            follower = start;
            state.ResumeTiming();
        }
        // 20 spoken words from where the reader is, as a new recognition task
        const QString spoken = words.mid(follower.read(), 20).join(u' ');
        benchmark::DoNotOptimize(follower.heard(spoken, ++task, QStringLiteral("apple")));
    }
    state.SetItemsProcessed(state.iterations() * 20);
    state.counters["script_words"] = scriptWords;
}

void prompterTextScriptParts(benchmark::State& state) {
    const QString script = prose(int(state.range(0)), 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrompterText::scriptParts(script));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the start of a script session does on its worker: the script cut
// into parts, the follower built over them and the words counted.
void preparingAScript(benchmark::State& state) {
    const QString script = prose(int(state.range(0)), 11);
    for (auto _ : state) {
        const QStringList parts = PrompterText::scriptParts(script);
        benchmark::DoNotOptimize(ScriptFollower(parts, false));
        benchmark::DoNotOptimize(ReadAlong::plainWords(parts.join(u' ')));
        benchmark::DoNotOptimize(ReadAlong::plainWords(script).size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void callLibraryBuild(benchmark::State& state) {
    const QList<CallLibrary::Document> documents = files(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CallLibrary(documents, 1000));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void callLibrarySearch(benchmark::State& state) {
    const CallLibrary library(files(int(state.range(0))), 1000);
    const QString said = QStringLiteral("What did the revenue forecast say about pricing for the next quarter and "
                                        "the hiring plan of the support team");
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.search(said, 6));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void meaningIndexFitAndAdd(benchmark::State& state) {
    const CallLibrary library(files(int(state.range(0))), 1000);
    for (auto _ : state) {
        const auto index = MeaningIndex::fitting(library.passages());
        index->add(library.passages()).waitForFinished();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void meaningIndexSearch(benchmark::State& state) {
    const CallLibrary library(files(int(state.range(0))), 1000);
    const auto index = MeaningIndex::fitting(library.passages());
    index->add(library.passages()).waitForFinished();
    const QString said = QStringLiteral("What did the revenue forecast say about pricing for the next quarter and "
                                        "the hiring plan of the support team");
    for (auto _ : state) {
        QFuture<QList<int>> found = index->search(said, 6);
        found.waitForFinished();
        benchmark::DoNotOptimize(found.result());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(scriptFollowerHeard)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(prompterTextScriptParts)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(preparingAScript)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(callLibraryBuild)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(callLibrarySearch)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(meaningIndexFitAndAdd)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(meaningIndexSearch)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
