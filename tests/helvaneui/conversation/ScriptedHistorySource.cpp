/*
 * Answers history requests from scripted data through coroutines that sleep on the test's manual
 * clock. A call is recorded at once and its answer chosen before the sleep, so a script changed
 * meanwhile affects later calls only. The callbacks hold this object's address, so it must outlive
 * the source it hands out.
 */
#include "ScriptedHistorySource.h"

#include "support/EventLoop.h"

HistorySource ScriptedHistorySource::source() {
    return HistorySource{[this] { return answerGroups(); },
                         [this](HistoryItem item) { return answerTranscript(std::move(item)); }};
}

HistoryTranscript ScriptedHistorySource::saying(const QString& text) {
    return HistoryTranscript{{HistoryEntry{1, HistoryEntry::Role::ai, text, std::nullopt}}, false};
}

QCoro::Task<QList<HistoryGroup>> ScriptedHistorySource::answerGroups() {
    ++groupsCalls;
    const QList<HistoryGroup> answer = groups;
    co_await clock_.sleep(groupsDelay);
    co_return answer;
}

QCoro::Task<HistoryTranscript> ScriptedHistorySource::answerTranscript(HistoryItem item) {
    transcriptCalls.append(item.id);
    const HistoryTranscript answer = transcripts.value(item.id, saying(item.id));
    co_await clock_.sleep(delays.value(item.id, std::chrono::milliseconds(50)));
    co_return answer;
}

void ScriptedHistorySource::finish() {
    // Steps from one due time to the next and asks again after each, so a sleep begun meanwhile is
    // run out too.
    while (const auto due = clock_.nextDueIn()) {
        clock_.advance(*due);
    }
    testsupport::drainEvents();
}
