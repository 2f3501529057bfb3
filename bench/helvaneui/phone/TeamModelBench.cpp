// The phone team screen's model over a large workspace: 500 members, a
// limit of 8 and 5,000 to 20,000 agents. Each run sets the snapshot (which
// works out the listed members' agents and providers) and reads the rows
// and footer as the screen does. Prints the median and 99th percentile of
// a run in milliseconds. Run it with
//   build/bench/bench/helvaneui_phone_bench

#include "HelvaneUI/phone/PhoneTeamModel.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr ProviderKind::Value providers[] = {ProviderKind::claude, ProviderKind::codex, ProviderKind::gemini,
                                             ProviderKind::antigravity, ProviderKind::bedrock};

WorkspaceSnapshot workspace(int members, int agents) {
    WorkspaceSnapshot snapshot;
    for (int at = 0; at < members; ++at) {
        snapshot.members.append({QStringLiteral("m%1").arg(at), QStringLiteral("Member %1").arg(at), at % 3});
    }
    for (int at = 0; at < agents; ++at) {
        AgentRow agent;
        agent.id = QStringLiteral("a%1").arg(at);
        agent.owner = QStringLiteral("Member %1").arg(at % (members + 20));
        agent.provider = providers[at % 5];
        agent.state = at % 7 == 0 ? TaskState::waitingForApproval : TaskState::running;
        snapshot.agents.append(agent);
    }
    return snapshot;
}

void TeamModelBuild(benchmark::State& state) {
    const WorkspaceSnapshot snapshot = workspace(500, int(state.range(0)));
    PhoneTeamModel model;
    std::vector<double> runs;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        model.setSnapshot(snapshot);
        benchmark::DoNotOptimize(model.memberRows());
        benchmark::DoNotOptimize(model.footer());
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    state.counters["median_ms"] = runs[runs.size() / 2];
    state.counters["p99_ms"] = runs[std::min(runs.size() - 1, runs.size() * 99 / 100)];
}

}  // namespace

BENCHMARK(TeamModelBuild)->Arg(5000)->Arg(10000)->Arg(20000)->Iterations(300)->Unit(benchmark::kMillisecond);
