#pragma once

#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// An automation schedule of a project: what sets its runs off, whether it is
// on, what becomes of overlapping and missed runs, its limits, grants, and an
// optional budget and deadline. The record only carries these settings: it
// has no content rules, and the trigger expression, time zone and deadline
// are kept exactly as received, never parsed.
struct Schedule {
    struct Trigger {
        enum class Kind {
            cron,
            once,
            event,
            threshold,
            idle
        };

        Kind kind = Kind::cron;
        // Read by whatever runs the schedule, never here.
        QString expression;

        static platform::Result<Trigger> fromWire(const WireValue& wire);
        WireValue toWire() const;
        bool operator==(const Trigger& other) const;
    };

    // What becomes of a run that falls due while an earlier one still goes.
    enum class Overlap {
        skip,
        queue,
        allow
    };

    // What becomes of runs that fell due and were not started in time.
    enum class Missed {
        skip,
        catchUpBounded
    };

    QString id;
    QString projectId;
    bool enabled = false;
    qint64 revision = 0;
    QString timezone;
    Trigger trigger;
    Overlap overlap = Overlap::skip;
    Missed missed = Missed::skip;
    qint64 maxParallel = 0;
    qint64 maxRetries = 0;
    QStringList grantIds;
    // Minor units of the currency; no test across the two.
    std::optional<qint64> budgetMinor;
    std::optional<QString> currency;
    std::optional<QString> deadline;

    static platform::Result<Schedule> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const Schedule& other) const;
};

size_t qHash(const Schedule::Trigger& trigger, size_t seed = 0);
size_t qHash(const Schedule& schedule, size_t seed = 0);

template <>
struct WireNames<Schedule::Trigger::Kind> {
    static constexpr std::array<WireName<Schedule::Trigger::Kind>, 5> table{{
        {Schedule::Trigger::Kind::cron, u"cron"},
        {Schedule::Trigger::Kind::once, u"once"},
        {Schedule::Trigger::Kind::event, u"event"},
        {Schedule::Trigger::Kind::threshold, u"threshold"},
        {Schedule::Trigger::Kind::idle, u"idle"},
    }};
};

template <>
struct WireNames<Schedule::Overlap> {
    static constexpr std::array<WireName<Schedule::Overlap>, 3> table{{
        {Schedule::Overlap::skip, u"skip"},
        {Schedule::Overlap::queue, u"queue"},
        {Schedule::Overlap::allow, u"allow"},
    }};
};

template <>
struct WireNames<Schedule::Missed> {
    static constexpr std::array<WireName<Schedule::Missed>, 2> table{{
        {Schedule::Missed::skip, u"skip"},
        {Schedule::Missed::catchUpBounded, u"catch_up_bounded"},
    }};
};
