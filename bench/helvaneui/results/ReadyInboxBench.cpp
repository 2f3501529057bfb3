// The inbox over 10,000 results: the shown sections rebuilt after a filter
// switch and after a typed character, each within one 16 ms frame.

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/results/ReadyInboxModel.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 results = 10000;

const std::pair<ResultCatalog, QHash<QString, QString>>& scale() {
    static const auto catalog = ResultFixtures::scaleCatalog(results, 7);
    return catalog;
}

std::unique_ptr<ReadyInboxModel> shownInbox() {
    auto inbox = std::make_unique<ReadyInboxModel>(ResultCatalog::InboxFilter::ready, QString(), true);
    const auto& [catalog, names] = scale();
    inbox->show(ViewState<ResultCatalog>::loaded(catalog), names, QDateTime::currentDateTimeUtc(), {});
    return inbox;
}

// Between Ready and All, the two filters that hold every generated result
// (none of them needs the user).
void FilterSwitch(benchmark::State& state) {
    const auto inbox = shownInbox();
    bool all = false;
    for (auto _ : state) {
        all = !all;
        inbox->chooseFilter(int(all ? ResultCatalog::InboxFilter::all : ResultCatalog::InboxFilter::ready));
    }
    state.counters["rows"] = double(inbox->rows().size());
    state.counters["entries"] = double(inbox->entries()->rowCount());
}
BENCHMARK(FilterSwitch)->Unit(benchmark::kMillisecond);

void TypedCharacter(benchmark::State& state) {
    const auto inbox = shownInbox();
    const QString word = QStringLiteral("report");
    qsizetype typed = 0;
    for (auto _ : state) {
        typed = typed % word.size() + 1;
        inbox->setQuery(word.left(typed));
    }
    state.counters["rows"] = double(inbox->rows().size());
    state.counters["entries"] = double(inbox->entries()->rowCount());
}
BENCHMARK(TypedCharacter)->Unit(benchmark::kMillisecond);

}  // namespace
