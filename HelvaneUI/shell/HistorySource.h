#pragma once

#include "HelvaneUI/shell/HistoryGroup.h"
#include "HelvaneUI/shell/HistoryTranscript.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>

// The host's supply of past conversations: every group to show, in display
// order, and the transcript of one item. Both calls may do their work on any
// thread, may overlap, and cannot fail: they always give a value. The page
// awaits them on the GUI thread and applies what they give there.
struct HistorySource {
    using GroupsCall = std::function<QCoro::Task<QList<HistoryGroup>>()>;
    using TranscriptCall = std::function<QCoro::Task<HistoryTranscript>(HistoryItem item)>;

    GroupsCall groups;
    TranscriptCall transcript;
};
