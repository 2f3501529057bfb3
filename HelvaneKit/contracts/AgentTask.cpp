/*
 * Moves a task between its struct form and a WireValue object, and checks, compares and hashes it.
 * Decoding settles the presence and kind of the fields, while validate() judges their content, so
 * a freshly decoded task can still be invalid. Equality and hashing hand their texts to WireText
 * and must cover the same fields in the same manner. A new field therefore needs a place in
 * fromWire, toWire, operator== and qHash.
 */
#include "HelvaneKit/contracts/AgentTask.h"

#include "HelvaneKit/contracts/Validation.h"
#include "HelvaneKit/contracts/WireFields.h"
#include "HelvaneKit/contracts/WireText.h"

#include <QHashFunctions>

namespace {

WireValue texts(const QStringList& list) {
    std::vector<WireValue> items;
    items.reserve(size_t(list.size()));
    for (const QString& text : list) {
        items.push_back(WireValue::string(text));
    }
    return WireValue::array(std::move(items));
}

}  // namespace

// Stops at the first broken rule, so a task with an empty title and version -1 reports only the
// empty field. The states, the dependency ids and the deadline are not examined.
platform::Outcome<ContractError> AgentTask::validate() const {
    if (id.isEmpty() || projectId.isEmpty() || title.isEmpty() || profile.isEmpty()) {
        return ContractError::invalid(QStringLiteral("task: empty required field"));
    }
    if (version < 0) {
        return ContractError::invalid(QStringLiteral("task: negative version"));
    }
    // any_of is false for an empty list, so emptiness needs its own test; one empty entry among
    // several also fails.
    if (acceptance.isEmpty() ||
        std::any_of(acceptance.begin(), acceptance.end(), [](const QString& entry) { return entry.isEmpty(); })) {
        return ContractError::invalid(QStringLiteral("task: acceptance required"));
    }
    // An absent currency passes, even beside a budget. When the shared currency rule fails, its
    // own message is returned in place of a "task: " one.
    if (currency) {
        if (auto outcome = Validation::currency(*currency); !outcome) {
            return outcome;
        }
    }
    if (budgetMinor && *budgetMinor < 0) {
        return ContractError::invalid(QStringLiteral("task: negative budget"));
    }
    return {};
}

// Reads every field through one WireFields and asks ok() once, after the last read. Until then the
// locals may hold values from a failed read and must not be used.
platform::Result<AgentTask> AgentTask::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("task"));
    QString id = fields.string(u"id");
    QString projectId = fields.string(u"project_id");
    QString title = fields.string(u"title");
    std::optional<TaskState> state;
    if (const WireValue* value = fields.value(u"state")) {
        // The kind is tested before the text is read, so a number and an unknown name end in the
        // same refusal.
        state = value->kind() == WireValue::Kind::string ? TaskState::fromRawValue(value->toString()) : std::nullopt;
        if (!state) {
            fields.refuse(u"state", QStringLiteral("is not a task state"));
        }
    }
    std::optional<DesiredState> desired;
    if (const WireValue* value = fields.value(u"desired_state")) {
        desired =
            value->kind() == WireValue::Kind::string ? DesiredState::fromRawValue(value->toString()) : std::nullopt;
        if (!desired) {
            fields.refuse(u"desired_state", QStringLiteral("is not a desired state"));
        }
    }
    const qint64 version = fields.integer(u"version");
    QString profile = fields.string(u"profile");
    QStringList acceptance = fields.strings(u"acceptance");
    std::optional<QStringList> dependencyIds = fields.optionalStrings(u"dependency_ids");
    const std::optional<qint64> budgetMinor = fields.optionalInteger(u"budget_minor");
    std::optional<QString> currency = fields.optionalString(u"currency");
    std::optional<QString> deadline = fields.optionalString(u"deadline");
    // This check must stay ahead of the dereferences below: state and desired are empty when their
    // key was absent or refused, and ok() has to be false in those cases.
    if (!fields.ok()) {
        return fields.failure();
    }
    // The values are matched to members by position, so they must follow the declaration order in
    // the struct. Several neighbours are plain texts, and swapping two of them would still
    // compile.
    return AgentTask{std::move(id),
                     std::move(projectId),
                     std::move(title),
                     *state,
                     *desired,
                     version,
                     std::move(profile),
                     std::move(acceptance),
                     std::move(dependencyIds),
                     budgetMinor,
                     std::move(currency),
                     std::move(deadline)};
}

// An absent optional leaves its key out instead of writing null. Dependency ids that are present
// but empty are written as an empty array, which keeps "none given" apart from "given, with no
// entries".
WireValue AgentTask::toWire() const {
    WireValue object = WireValue::object({});
    object.insert(QStringLiteral("id"), WireValue::string(id));
    object.insert(QStringLiteral("project_id"), WireValue::string(projectId));
    object.insert(QStringLiteral("title"), WireValue::string(title));
    object.insert(QStringLiteral("state"), WireValue::string(state.rawValue()));
    object.insert(QStringLiteral("desired_state"), WireValue::string(desiredState.rawValue()));
    object.insert(QStringLiteral("version"), WireValue::integer(version));
    object.insert(QStringLiteral("profile"), WireValue::string(profile));
    object.insert(QStringLiteral("acceptance"), texts(acceptance));
    if (dependencyIds) {
        object.insert(QStringLiteral("dependency_ids"), texts(*dependencyIds));
    }
    if (budgetMinor) {
        object.insert(QStringLiteral("budget_minor"), WireValue::integer(*budgetMinor));
    }
    if (currency) {
        object.insert(QStringLiteral("currency"), WireValue::string(*currency));
    }
    if (deadline) {
        object.insert(QStringLiteral("deadline"), WireValue::string(*deadline));
    }
    return object;
}

// The order of acceptance entries and dependency ids matters here only as far as WireText::equal
// says; the other members are compared directly.
bool AgentTask::operator==(const AgentTask& other) const {
    return WireText::equal(id, other.id) && WireText::equal(projectId, other.projectId) &&
           WireText::equal(title, other.title) && state == other.state && desiredState == other.desiredState &&
           version == other.version && WireText::equal(profile, other.profile) &&
           WireText::equal(acceptance, other.acceptance) && WireText::equal(dependencyIds, other.dependencyIds) &&
           budgetMinor == other.budgetMinor && WireText::equal(currency, other.currency) &&
           WireText::equal(deadline, other.deadline);
}

// Texts go through WireText::hash to match the WireText::equal used in operator==. Changing one
// without the other could give equal tasks different hashes and lose them in a QHash or QSet.
size_t qHash(const AgentTask& task, size_t seed) {
    seed = WireText::hash(task.id, seed);
    seed = WireText::hash(task.projectId, seed);
    seed = WireText::hash(task.title, seed);
    seed = qHash(task.state, seed);
    seed = qHash(task.desiredState, seed);
    seed = qHash(task.version, seed);
    seed = WireText::hash(task.profile, seed);
    seed = WireText::hash(task.acceptance, seed);
    seed = WireText::hash(task.dependencyIds, seed);
    // Presence is hashed apart from the amount, because value_or(0) alone would make no budget and
    // a budget of 0 look the same.
    seed = qHash(task.budgetMinor.has_value(), seed);
    seed = qHash(task.budgetMinor.value_or(0), seed);
    seed = WireText::hash(task.currency, seed);
    return WireText::hash(task.deadline, seed);
}
