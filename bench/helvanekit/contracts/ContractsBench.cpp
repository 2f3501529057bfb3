// The platform core's bulk paths at the sizes a project meets: decoding and
// encoding a task list of a quarter and of a whole megabyte, and folding
// 25,000 and 100,000 events into a project projection. Each reports its
// throughput and the peak heap it needed above what was in use before
// ("peak_bytes"), so both can be seen to grow linearly with the input.

#include "AllocationMeter.h"
#include "HelvaneKit/contracts/AgentTask.h"
#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/contracts/ProjectProjection.h"
#include "HelvaneKit/contracts/WireReader.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Builds a task whose fields vary with i. The values are positional and must follow the order of
// AgentTask's fields. Task 35 is in project-0, has the state at index 3, names task-17 in its list
// and carries 3500. The state lookup needs at least 16 cases.
AgentTask sampleTask(int i) {
    return AgentTask{QStringLiteral("task-%1").arg(i),
                     QStringLiteral("project-%1").arg(i % 7),
                     QStringLiteral("Summarise the customer call notes / part %1").arg(i),
                     TaskState::allCases()[size_t(i) % 16],
                     DesiredState::running,
                     i,
                     QStringLiteral("default"),
                     {QStringLiteral("a summary of at most 200 words"), QStringLiteral("sources are cited")},
                     QStringList{QStringLiteral("task-%1").arg(i / 2)},
                     i * 100,
                     QStringLiteral("EUR"),
                     QStringLiteral("2026-12-31T23:59:59Z")};
}

// A JSON list of tasks of about the given size.
QByteArray taskList(qsizetype bytes) {
    std::vector<WireValue> items;
    qsizetype size = 0;
    for (int i = 0; size < bytes; ++i) {
        items.push_back(sampleTask(i).toWire());
        // Each task is written once just to learn its length, plus one for the comma. The loop
        // stops after the task that reaches the target, so the list can run over by about one
        // task.
        size += CanonicalJson::write(items.back())->size() + 1;
    }
    return *CanonicalJson::write(WireValue::array(std::move(items)));
}

// Decodes in two steps, text to wire values and then each value to a task. The wire list lives
// until the function returns, so the peak covers it together with the finished tasks. The JSON
// must be valid, since both results are dereferenced directly; taskList supplies such text.
std::vector<AgentTask> decodeTasks(const QByteArray& json) {
    std::vector<AgentTask> tasks;
    const auto list = WireReader::read(json);
    for (const WireValue& item : list->items()) {
        tasks.push_back(*AgentTask::fromWire(item));
    }
    return tasks;
}

// Expects before to have been read, and the peak reset, after the input was built and ahead of the
// loop. Otherwise the input's own memory would show up in the counter.
void reportPeak(benchmark::State& state, std::size_t before) {
    state.counters["peak_bytes"] = double(AllocationMeter::peak() - before);
}

void DecodeTaskList(benchmark::State& state) {
    const QByteArray json = taskList(state.range(0) * 1024);
    const std::size_t before = AllocationMeter::inUse();
    AllocationMeter::resetPeak();
    for (auto _ : state) {
        // The decoded tasks are a temporary, freed at the end of this statement, so each iteration
        // starts from the same heap.
        benchmark::DoNotOptimize(decodeTasks(json));
    }
    reportPeak(state, before);
    state.SetBytesProcessed(state.iterations() * json.size());
}
BENCHMARK(DecodeTaskList)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

void EncodeTaskList(benchmark::State& state) {
    // The tasks come from a decoded list, so the state's argument means KiB of JSON here just as
    // it does for decoding.
    const std::vector<AgentTask> tasks = decodeTasks(taskList(state.range(0) * 1024));
    const std::size_t before = AllocationMeter::inUse();
    AllocationMeter::resetPeak();
    // Every iteration writes the same tasks, so the last length stands for all of them in the
    // throughput.
    qsizetype written = 0;
    for (auto _ : state) {
        std::vector<WireValue> items;
        // Reserving keeps the regrowth of this vector out of both the time and the peak.
        items.reserve(tasks.size());
        for (const AgentTask& task : tasks) {
            // Conversion to wire values is part of the timed work, along with the writing.
            items.push_back(task.toWire());
        }
        const auto json = CanonicalJson::write(WireValue::array(std::move(items)));
        written = json->size();
        benchmark::DoNotOptimize(json);
    }
    reportPeak(state, before);
    state.SetBytesProcessed(state.iterations() * written);
}
BENCHMARK(EncodeTaskList)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

// A busy project: tasks created, started and finished, runners coming and
// going, approvals and artifacts, numbered in sequence.
std::vector<EventEnvelope> eventStream(int count) {
    // The modulus 9 below must match the number of names here.
    static const char* const types[] = {"task.created",     "task.started",     "task.completed",
                                        "runner.online",    "runner.offline",   "approval.requested",
                                        "approval.decided", "artifact.created", "resource.discovered"};
    std::vector<EventEnvelope> events;
    events.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QString type = QString::fromLatin1(types[i % 9]);
        JSONValue::Object payload;
        // Nine events in a row share an id, one of each type: events 18 to 26 all carry id-2, from
        // task.created to resource.discovered.
        const QString id = QStringLiteral("id-%1").arg(i / 9);
        payload.emplace(QStringLiteral("task_id"), JSONValue::string(id));
        // Runner and resource numbers wrap at 50 and 500, so their variety stays bounded however
        // long the stream, while task, approval and artifact ids keep growing. Event 21 brings
        // runner-21 online, event 22 takes runner-22 offline.
        payload.emplace(QStringLiteral("runner_id"), JSONValue::string(QStringLiteral("runner-%1").arg(i % 50)));
        payload.emplace(QStringLiteral("approval_id"), JSONValue::string(id));
        payload.emplace(QStringLiteral("artifact_id"), JSONValue::string(id));
        payload.emplace(QStringLiteral("resource_id"), JSONValue::string(QStringLiteral("res-%1").arg(i % 500)));
        payload.emplace(QStringLiteral("provider"), JSONValue::string(QStringLiteral("claude")));
        // Sequence numbers are i + 1, so they start at 1 and have no gaps.
        events.emplace_back(QStringLiteral("event-%1").arg(i), QStringLiteral("project"), i + 1, type,
                            QStringLiteral("2026-12-17T10:00:00Z"), QStringLiteral("actor"), QStringLiteral("corr"),
                            std::nullopt, std::nullopt, std::move(payload));
    }
    return events;
}

void FoldEvents(benchmark::State& state) {
    // The stream is built before the heap is read, so the peak shows what folding needs and not
    // the events themselves.
    const std::vector<EventEnvelope> events = eventStream(int(state.range(0)));
    const std::size_t before = AllocationMeter::inUse();
    AllocationMeter::resetPeak();
    for (auto _ : state) {
        // A new projection each time makes every iteration fold the whole stream from the start; a
        // reused one would be handed events it had already applied. Its project name matches the
        // one in the events.
        ProjectProjection projection(QStringLiteral("project"), 0, 1000);
        for (const EventEnvelope& event : events) {
            benchmark::DoNotOptimize(projection.apply(event));
        }
        benchmark::DoNotOptimize(projection.counters());
    }
    reportPeak(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FoldEvents)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
