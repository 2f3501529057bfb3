#pragma once

#include "HelvaneUI/shell/HistorySource.h"
#include "Platform/clock/ManualClock.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <chrono>

// A history source on virtual time: each answer comes after its scripted
// delay on the test's clock. Every call is recorded.
class ScriptedHistorySource {
public:
    explicit ScriptedHistorySource(platform::ManualClock& clock) : clock_(clock) {}

    QList<HistoryGroup> groups;
    std::chrono::milliseconds groupsDelay{100};
    // Each item's transcript is one "ai" entry saying the item's id, after
    // the item's delay (50 ms when none is scripted).
    QHash<QString, std::chrono::milliseconds> delays;
    QHash<QString, HistoryTranscript> transcripts;
    int groupsCalls = 0;
    QStringList transcriptCalls;

    HistorySource source();
    static HistoryTranscript saying(const QString& text);

    // Lets every answer still waiting arrive.
    void finish();

private:
    QCoro::Task<QList<HistoryGroup>> answerGroups();
    QCoro::Task<HistoryTranscript> answerTranscript(HistoryItem item);

    platform::ManualClock& clock_;
};
