#pragma once

#include "HelvaneKit/conversation/MastersThread.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// The one line the notch shows about the AIs' threads across all projects:
// the oldest proposal still waiting for the user's side, else a message
// fresh enough to mention. A plain value; the current time is passed in.
struct MastersPulse {
    // A message younger than this is fresh enough to show.
    static constexpr std::chrono::seconds fresh{600};
    // A waiting proposal this old is no longer shown.
    static constexpr std::chrono::seconds stale{604800};

    struct Project {
        QString id;
        QString name;
        MastersThread thread;
    };

    QString projectId;
    QString projectName;
    MastersThread::Message message;
    // The message waits for an answer; clear for a fresh message.
    bool waiting = false;
    // Waiting messages across all projects; 0 for a fresh message.
    qint64 waitingCount = 0;

    // Nothing when no proposal waits (younger than a week, or dated in the
    // future) and the latest message of every thread is older than ten
    // minutes.
    static std::optional<MastersPulse> pick(const QList<Project>& projects, const QDateTime& now);

    bool operator==(const MastersPulse& other) const = default;
};
