/*
 * Labels, times, stores and hashes a quick to-do. Reading JSON runs small helpers that each fill
 * one field or return a failure, then converts the creation date and the state, which arrive as
 * text. Labels and the overdue test take the current moment and the calendar from the caller, and
 * the overloads without arguments supply the shared clock or the host's calendar. Writing, reading
 * and hashing keep an absent optional apart from a false or empty one.
 */
#include "HelvaneUI/shell/QuickTask.h"

#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/project/TodoDue.h"
#include "Platform/clock/Clock.h"

#include <QHashFunctions>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <array>
#include <memory>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// Indexed by the state's value, so the order must match the enum: shared is 2 and gives "shared".
// These words are also what the JSON holds, so changing one makes stored to-dos with the old word
// fail to read.
constexpr std::array<QStringView, 4> taskStateNames{u"captured", u"proposed", u"shared", u"done"};

// The moment in the en_GB form of the skeleton ("dMMM", "HHmm",
// "dMMMHHmm"), drawn in the zone; an unknown zone draws in UTC.
QString taskDateLabel(const QDateTime& moment, const char16_t* skeleton, const QByteArray& zoneId) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale("en_GB");
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status) || generator == nullptr) {
        return {};
    }
    // The skeleton names the wanted fields, and the generator chooses their order and punctuation.
    // ICU calls do nothing once the status holds an error, so the one check below covers both the
    // pattern and the format.
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) {
        return {};
    }
    std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.toStdString())));
    // ICU answers an id it does not know with a placeholder zone, not null, so both are tested.
    if (zone == nullptr || *zone == icu::TimeZone::getUnknown()) {
        zone.reset(icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")));
    }
    // The format takes ownership, hence the release. Without this step it would draw in the
    // process's default zone.
    format.adoptTimeZone(zone.release());
    icu::UnicodeString text;
    format.format(UDate(moment.toMSecsSinceEpoch()), text);
    // The length is passed because the buffer need not end in a null character; the QString makes
    // its own copy before the ICU text goes away.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

platform::Failure taskWrongType(QStringView key) {
    return {u"A to-do's \""_s + key.toString() + u"\" has the wrong type."_s};
}

// An optional string or flag: missing and null are absent.
template <typename T>
std::optional<platform::Failure> taskOptional(const QJsonObject& object, QStringView key, std::optional<T>& field) {
    // A missing key reads as undefined, which is distinct from a JSON null. Either one leaves the
    // field untouched, so it stays absent in a fresh to-do.
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.isBool()) {
            return taskWrongType(key);
        }
        field = value.toBool();
    } else {
        // Values are not converted: a number 5 where text belongs is a failure, not "5".
        if (!value.isString()) {
            return taskWrongType(key);
        }
        field = value.toString();
    }
    return std::nullopt;
}

// A required string; a failure names the key.
std::optional<platform::Failure> taskText(const QJsonObject& object, QStringView key, QString& field) {
    std::optional<QString> text;
    if (std::optional<platform::Failure> failure = taskOptional(object, key, text)) {
        return failure;
    }
    // Absence fails, but an empty string is present and passes.
    if (!text) {
        return platform::Failure{u"A to-do has no \""_s + key.toString() + u"\"."_s};
    }
    field = *text;
    return std::nullopt;
}

std::optional<platform::Failure> taskDate(const QJsonObject& object, QStringView key, std::optional<QDateTime>& field) {
    std::optional<QString> text;
    if (std::optional<platform::Failure> failure = taskOptional(object, key, text)) {
        return failure;
    }
    if (!text) {
        return std::nullopt;
    }
    // The parsed result goes straight into the field, so text that is no date empties it before
    // the failure is returned.
    field = DirectCoding::parseDate(*text);
    if (!field) {
        return platform::Failure{u"A to-do's \""_s + key.toString() + u"\" is no date."_s};
    }
    return std::nullopt;
}

}  // namespace

QString QuickTask::stateName(State state) {
    return taskStateNames[size_t(state)].toString();
}

std::optional<QuickTask::State> QuickTask::stateNamed(QStringView name) {
    for (size_t i = 0; i < taskStateNames.size(); ++i) {
        if (taskStateNames[i] == name) {
            return State(i);
        }
    }
    return std::nullopt;
}

std::optional<QString> QuickTask::dueLabel(const QDateTime& now, const DayCalendar& calendar,
                                           const QByteArray& displayZone) const {
    if (!due) {
        return std::nullopt;
    }
    // The day is compared in the calendar but drawn in the display zone, and the two may differ.
    // With a UTC calendar, a due of 5 Mar 23:30 and a now of 6 Mar 00:10, this is false; drawn in
    // Europe/Berlin the label reads "6 Mar, 00:30".
    const bool today = calendar.sameDay(*due, now);
    if (allDay.value_or(false)) {
        return today ? u"Today"_s : taskDateLabel(*due, u"dMMM", displayZone);
    }
    return taskDateLabel(*due, today ? u"HHmm" : u"dMMMHHmm", displayZone);
}

bool QuickTask::overdue(const QDateTime& at, const DayCalendar& calendar) const {
    // The order matters: the due is dereferenced after its presence is known, and a done to-do
    // stops before any date is looked at.
    return state != State::done && due && TodoDue::overdue(*due, allDay.value_or(false), at, calendar);
}

bool QuickTask::overdue() const {
    return overdue(platform::Clock::shared().now(), DayCalendar::current());
}

std::optional<QDateTime> QuickTask::remindAt() const {
    return remindAt(DayCalendar::current());
}

std::optional<QDateTime> QuickTask::remindAt(const DayCalendar& calendar) const {
    if (!due) {
        return std::nullopt;
    }
    return TodoDue::reminder(*due, allDay.value_or(false), calendar);
}

QJsonObject QuickTask::toJson() const {
    QJsonObject object{{u"id"_s, id},
                       {u"text"_s, text},
                       {u"createdAt"_s, DirectCoding::formatDate(createdAt)},
                       {u"state"_s, stateName(state)}};
    if (projectId) {
        object.insert(u"projectId"_s, *projectId);
    }
    if (projectName) {
        object.insert(u"projectName"_s, *projectName);
    }
    if (due) {
        object.insert(u"due"_s, DirectCoding::formatDate(*due));
    }
    if (remindedAt) {
        object.insert(u"remindedAt"_s, DirectCoding::formatDate(*remindedAt));
    }
    // Presence decides, so a false flag is written and reads back as false, not as absent.
    if (byAI) {
        object.insert(u"byAI"_s, *byAI);
    }
    if (allDay) {
        object.insert(u"allDay"_s, *allDay);
    }
    return object;
}

platform::Result<QuickTask> QuickTask::fromJson(const QJsonObject& object) {
    QuickTask task;
    QString created;
    QString state;
    // The braced list runs all ten reads in order before the loop starts, and the loop then
    // returns the first failure in that order. With "text" missing and "due" mistyped, the message
    // is about "text". A "due" that is no date is likewise reported before a bad "createdAt",
    // whose text is parsed after the loop.
    for (const std::optional<platform::Failure>& failure :
         {taskText(object, u"id", task.id), taskText(object, u"text", task.text),
          taskOptional(object, u"projectId", task.projectId), taskOptional(object, u"projectName", task.projectName),
          taskText(object, u"createdAt", created), taskText(object, u"state", state),
          taskDate(object, u"due", task.due), taskDate(object, u"remindedAt", task.remindedAt),
          taskOptional(object, u"byAI", task.byAI), taskOptional(object, u"allDay", task.allDay)}) {
        if (failure) {
            return *failure;
        }
    }
    const std::optional<QDateTime> createdAt = DirectCoding::parseDate(created);
    if (!createdAt) {
        return platform::Failure{u"A to-do's \"createdAt\" is no date."_s};
    }
    task.createdAt = *createdAt;
    const std::optional<State> known = stateNamed(state);
    if (!known) {
        return platform::Failure{u"A to-do's state \""_s + state +
                                 u"\" is none of captured, proposed, shared and done."_s};
    }
    task.state = *known;
    return task;
}

size_t qHash(const QuickTask& task, size_t seed) {
    const auto moment = [](const std::optional<QDateTime>& date) {
        // An absent date needs a value of its own, as 0 is the epoch, a real moment.
        return date ? date->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    // Gives -1 for absent, 0 for false and 1 for true, since equality tells the three apart.
    const auto flag = [](const std::optional<bool>& value) { return value ? int(*value) : -1; };
    // The has_value() flags separate an absent project id or name from an empty one, which
    // value_or() alone would hash alike.
    return qHashMulti(seed, task.id, task.text, task.projectId.value_or(QString()), task.projectId.has_value(),
                      task.projectName.value_or(QString()), task.projectName.has_value(),
                      task.createdAt.toMSecsSinceEpoch(), QuickTask::stateName(task.state), moment(task.due),
                      moment(task.remindedAt), flag(task.byAI), flag(task.allDay));
}
