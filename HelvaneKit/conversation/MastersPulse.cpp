/*
 * Makes two passes over the projects: the first looks for waiting proposals and the second,
 * reached only when none counts, for the latest message. Both measure age against the `now` passed
 * in, and a waiting proposal wins however fresh the other messages are.
 */
#include "HelvaneKit/conversation/MastersPulse.h"

namespace {

bool youngerThan(const QDateTime& at, const QDateTime& now, std::chrono::seconds age) {
    return at.msecsTo(now) < std::chrono::milliseconds(age).count();
}

}  // namespace

std::optional<MastersPulse> MastersPulse::pick(const QList<Project>& projects, const QDateTime& now) {
    std::optional<MastersPulse> oldestWaiting;
    qint64 waitingCount = 0;
    for (const Project& project : projects) {
        for (const MastersThread::Message& message : project.thread.waiting()) {
            if (!youngerThan(message.at, now, stale)) {
                continue;
            }
            ++waitingCount;
            // The strict comparison keeps the first one found when two are equally old. The count
            // is filled in after the loops, since it still grows after the oldest is found.
            if (!oldestWaiting || message.at < oldestWaiting->message.at) {
                oldestWaiting = MastersPulse{project.id, project.name, message, true, 0};
            }
        }
    }
    if (oldestWaiting) {
        oldestWaiting->waitingCount = waitingCount;
        return oldestWaiting;
    }

    const Project* latestProject = nullptr;
    for (const Project& project : projects) {
        if (project.thread.messages.isEmpty()) {
            continue;
        }
        // Only the last message of each thread is compared, which relies on the messages being in
        // time order, as `MastersThread::parse` leaves them.
        if (latestProject == nullptr ||
            project.thread.messages.constLast().at > latestProject->thread.messages.constLast().at) {
            latestProject = &project;
        }
    }
    if (latestProject == nullptr) {
        return std::nullopt;
    }
    const MastersThread::Message& latest = latestProject->thread.messages.constLast();
    if (!youngerThan(latest.at, now, fresh)) {
        return std::nullopt;
    }
    return MastersPulse{latestProject->id, latestProject->name, latest, false, 0};
}
