/*
 * Folds a project's events, one by one in unbroken sequence, into a current view of its tasks,
 * runners, resources, approvals and unread results. apply() decides whether an event counts; only
 * then is it remembered, the position advanced and the view changed by reduce(). A gap changes
 * nothing but the replay flag, and applySnapshot() clears that flag and replaces the view and
 * position. Ids are composed before they are stored or looked up, so equivalent spellings meet in
 * one entry.
 */
#include "HelvaneKit/contracts/ProjectProjection.h"

#include "HelvaneKit/text/Canonical.h"

namespace {

// An accented letter may come as one code point or as a letter plus a combining mark. The hash
// containers need one form, so a lookup that skips this step can miss.
QString idOf(const QString& text) {
    return Canonical::composed(text);
}

// A value that is not a string counts as missing: a task_id sent as the number 7 gives nothing.
std::optional<QString> textAt(const JSONValue::Object& payload, const QString& key) {
    const auto found = payload.find(key);
    if (found == payload.end()) {
        return std::nullopt;
    }
    return found->second.stringValue();
}

// Ids that differ only in composition merge, so the result can be smaller than the input.
QSet<QString> composedIds(const QSet<QString>& ids) {
    QSet<QString> result;
    result.reserve(ids.size());
    for (const QString& id : ids) {
        result.insert(idOf(id));
    }
    return result;
}

}  // namespace

// Each event type names a set, the payload key of the id, and whether to add or remove. The sets
// are given as member pointers, so one table serves all instances. Results have no removing event
// here; markRead() takes them out.
const QHash<QString, ProjectProjection::SetRule>& ProjectProjection::setRules() {
    static const QHash<QString, SetRule> rules = {
        {QStringLiteral("runner.online"), {&ProjectProjection::onlineRunners_, QStringLiteral("runner_id"), true}},
        {QStringLiteral("runner.stale"), {&ProjectProjection::onlineRunners_, QStringLiteral("runner_id"), false}},
        {QStringLiteral("runner.offline"), {&ProjectProjection::onlineRunners_, QStringLiteral("runner_id"), false}},
        {QStringLiteral("resource.discovered"), {&ProjectProjection::resources_, QStringLiteral("resource_id"), true}},
        {QStringLiteral("resource.revoked"), {&ProjectProjection::resources_, QStringLiteral("resource_id"), false}},
        {QStringLiteral("approval.requested"),
         {&ProjectProjection::pendingApprovals_, QStringLiteral("approval_id"), true}},
        {QStringLiteral("approval.decided"),
         {&ProjectProjection::pendingApprovals_, QStringLiteral("approval_id"), false}},
        {QStringLiteral("artifact.created"), {&ProjectProjection::unreadResults_, QStringLiteral("artifact_id"), true}},
    };
    return rules;
}

ProjectProjection::ProjectProjection(QString projectId, qint64 afterSeq, qint64 dedupWindow)
    : projectId_(std::move(projectId)), lastSeq_(afterSeq), dedupWindow_(dedupWindow) {}

// The state used when the payload names none that is recognised. A blocked task becomes
// waitingForApproval, which counters() reports under needsYou.
const QHash<QString, TaskState>& ProjectProjection::typeToState() {
    static const QHash<QString, TaskState> table = {
        {QStringLiteral("task.created"), TaskState::queued},
        {QStringLiteral("task.reserved"), TaskState::reserved},
        {QStringLiteral("task.dispatched"), TaskState::dispatched},
        {QStringLiteral("task.started"), TaskState::running},
        {QStringLiteral("task.validated"), TaskState::validating},
        {QStringLiteral("task.completed"), TaskState::completed},
        {QStringLiteral("task.failed"), TaskState::failed},
        {QStringLiteral("task.cancelled"), TaskState::cancelled},
        {QStringLiteral("task.blocked"), TaskState::waitingForApproval},
    };
    return table;
}

ProjectProjection::ApplyResult ProjectProjection::apply(const EventEnvelope& event) {
    // The plain comparison settles the usual case; the canonical one runs only when the texts
    // differ.
    if (event.projectId != projectId_ && !Canonical::equal(event.projectId, projectId_)) {
        return ApplyResult::rejected(QStringLiteral("foreign project"));
    }
    if (!event.validate()) {
        return ApplyResult::rejected(QStringLiteral("invalid event"));
    }
    const QString eventId = idOf(event.eventId);
    // Tested before the sequence, so a repeated recent event is reported as a duplicate. Once its
    // id has left the window, the same event is reported as stale.
    if (seenSet_.contains(eventId)) {
        return ApplyResult::of(ApplyResult::Kind::duplicate);
    }
    if (event.seq <= lastSeq_) {
        return ApplyResult::of(ApplyResult::Kind::stale);
    }
    // seq > lastSeq here, so lastSeq + 1 cannot overflow.
    if (event.seq > lastSeq_ + 1) {
        // With the last position at 5, an event at 8 reports a gap from 6 to 8. It is not
        // remembered, so it can still be applied when it comes again after 6 and 7.
        needsReplay_ = true;
        return ApplyResult::gap(lastSeq_ + 1, event.seq);
    }
    remember(eventId);
    // The position advances even if reduce() ignores the event; otherwise an unknown type would
    // make the next event look like a gap.
    lastSeq_ = event.seq;
    reduce(event);
    return ApplyResult::of(ApplyResult::Kind::applied);
}

// The queue keeps arrival order and the set answers lookups, so both must change together. apply()
// passes only unseen ids, so dropping the oldest never removes an id still queued.
void ProjectProjection::remember(const QString& eventId) {
    seenEventIds_.push_back(eventId);
    seenSet_.insert(eventId);
    // With a window of 2, the third id pushes out the first. With 0, each id is dropped at once
    // and the sequence test alone catches repeats.
    if (qint64(seenEventIds_.size()) > dedupWindow_) {
        seenSet_.remove(seenEventIds_.front());
        seenEventIds_.pop_front();
    }
}

void ProjectProjection::reduce(const EventEnvelope& event) {
    if (event.type.startsWith(u"task.")) {
        reduceTask(event);
        return;
    }
    const auto rule = setRules().constFind(event.type);
    // Types without a rule are accepted but leave the view as it is.
    if (rule == setRules().constEnd()) {
        return;
    }
    const std::optional<QString> id = textAt(event.payload, rule->key);
    if (!id) {
        return;
    }
    QSet<QString>& set = this->*(rule->set);
    if (rule->add) {
        set.insert(idOf(*id));
    } else {
        set.remove(idOf(*id));
    }
}
void ProjectProjection::reduceTask(const EventEnvelope& event) {
    const std::optional<QString> rawTaskId = textAt(event.payload, QStringLiteral("task_id"));
    if (!rawTaskId) {
        return;
    }
    std::optional<TaskState> state;
    if (const std::optional<QString> named = textAt(event.payload, QStringLiteral("state"))) {
        state = TaskState::fromRawValue(*named);
    }
    // A state named in the payload wins over the event type. A missing or unknown name falls back
    // to the type, so task.started then gives running; without either, the event is ignored.
    if (!state) {
        const auto entry = typeToState().constFind(event.type);
        if (entry == typeToState().constEnd()) {
            return;
        }
        state = *entry;
    }
    const QString taskId = idOf(*rawTaskId);
    const std::optional<QString> runnerId = textAt(event.payload, QStringLiteral("runner_id"));
    const auto existing = tasks_.find(taskId);
    if (existing != tasks_.end()) {
        // A task in a terminal state is frozen. The return also skips the unread step below, so a
        // late event cannot bring back a result already marked read.
        if (existing->state.isTerminal()) {
            return;
        }
        existing->state = *state;
        // An event without a runner keeps the one known before. The provider is read only when the
        // task is first seen.
        if (runnerId) {
            existing->runnerId = idOf(*runnerId);
        }
        existing->updatedSeq = event.seq;
    } else {
        std::optional<ProviderKind> provider;
        if (const std::optional<QString> named = textAt(event.payload, QStringLiteral("provider"))) {
            provider = ProviderKind::fromRawValue(*named);
        }
        tasks_.insert(taskId, TaskView{taskId, *state, runnerId ? std::optional(idOf(*runnerId)) : std::nullopt,
                                       provider, event.seq});
    }
    if (*state == TaskState::completed) {
        // Task ids share this set with the artifact ids added by artifact.created.
        unreadResults_.insert(taskId);
    }
}

// Replaces the view instead of merging into it, and takes the given position even if it is lower
// than the current one. The next event applied must then have seq + 1.
void ProjectProjection::applySnapshot(qint64 seq, const QList<TaskView>& tasks, const QSet<QString>& resources,
                                      const QSet<QString>& onlineRunners, const QSet<QString>& pendingApprovals,
                                      const QSet<QString>& unreadResults) {
    lastSeq_ = seq;
    needsReplay_ = false;
    tasks_.clear();
    tasks_.reserve(tasks.size());
    // Each view is copied because its ids are rewritten. If two share an id, the later one stays.
    for (TaskView view : tasks) {
        view.id = idOf(view.id);
        if (view.runnerId) {
            view.runnerId = idOf(*view.runnerId);
        }
        tasks_.insert(view.id, view);
    }
    resources_ = composedIds(resources);
    onlineRunners_ = composedIds(onlineRunners);
    pendingApprovals_ = composedIds(pendingApprovals);
    unreadResults_ = composedIds(unreadResults);
}

void ProjectProjection::markRead(const QString& resultId) {
    unreadResults_.remove(idOf(resultId));
}

// needsYou adds pending approvals and waiting tasks: two approvals and one task waiting for
// sign-in give 3. The two tests in the loop are independent of each other.
ProjectProjection::Counters ProjectProjection::counters() const {
    Counters counters;
    counters.resources = resources_.size();
    counters.ready = unreadResults_.size();
    counters.needsYou = pendingApprovals_.size();
    for (const TaskView& view : tasks_) {
        if (view.state.isActive()) {
            ++counters.working;
        }
        if (view.state == TaskState::waitingForAuth || view.state == TaskState::waitingForApproval) {
            ++counters.needsYou;
        }
    }
    return counters;
}
