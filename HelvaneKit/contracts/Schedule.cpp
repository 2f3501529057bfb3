#include "HelvaneKit/contracts/Schedule.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

const WireKeyTable<Schedule::Trigger>& triggerKeys() {
    static const WireKeyTable<Schedule::Trigger> table(QStringLiteral("trigger"),
                                                       {
                                                           {u"kind", &Schedule::Trigger::kind},
                                                           {u"expression", &Schedule::Trigger::expression},
                                                       });
    return table;
}

const WireKeyTable<Schedule>& scheduleKeys() {
    static const WireKeyTable<Schedule> table(QStringLiteral("schedule"), {
                                                                              {u"id", &Schedule::id},
                                                                              {u"enabled", &Schedule::enabled},
                                                                              {u"revision", &Schedule::revision},
                                                                              {u"timezone", &Schedule::timezone},
                                                                              {u"trigger", &Schedule::trigger},
                                                                              {u"overlap", &Schedule::overlap},
                                                                              {u"missed", &Schedule::missed},
                                                                              {u"currency", &Schedule::currency},
                                                                              {u"deadline", &Schedule::deadline},
                                                                              {u"project_id", &Schedule::projectId},
                                                                              {u"max_parallel", &Schedule::maxParallel},
                                                                              {u"max_retries", &Schedule::maxRetries},
                                                                              {u"grant_ids", &Schedule::grantIds},
                                                                              {u"budget_minor", &Schedule::budgetMinor},
                                                                          });
    return table;
}

}  // namespace

platform::Result<Schedule::Trigger> Schedule::Trigger::fromWire(const WireValue& wire) {
    return triggerKeys().decode(wire);
}

WireValue Schedule::Trigger::toWire() const {
    return triggerKeys().encode(*this);
}

bool Schedule::Trigger::operator==(const Trigger& other) const {
    return triggerKeys().equal(*this, other);
}

size_t qHash(const Schedule::Trigger& trigger, size_t seed) {
    return triggerKeys().hash(trigger, seed);
}

platform::Result<Schedule> Schedule::fromWire(const WireValue& wire) {
    return scheduleKeys().decode(wire);
}

WireValue Schedule::toWire() const {
    return scheduleKeys().encode(*this);
}

bool Schedule::operator==(const Schedule& other) const {
    return scheduleKeys().equal(*this, other);
}

size_t qHash(const Schedule& schedule, size_t seed) {
    return scheduleKeys().hash(schedule, seed);
}
