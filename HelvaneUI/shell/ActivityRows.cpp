/*
 * Merges the conversation's turn, the shell's projects and the host's record into the rows and
 * flags the Activity page binds to. Static functions work out each text and the row list from
 * plain values; the object gathers the inputs, and its setters and the connected signals lead to
 * refresh(), which compares the new results with the stored ones before telling the view. The
 * elapsed counter runs apart from the rows: refresh() keeps the turn's start time, and the second
 * tick then updates only that text.
 */
#include "HelvaneUI/shell/ActivityRows.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/shell/SecondTick.h"
#include "HelvaneUI/shell/ShellControlActions.h"
#include "Platform/clock/Clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

QVariant iconValues(const std::optional<ProjectIconRef>& icon) {
    if (!icon) {
        // A variant holding nullptr reaches QML as null, whereas an empty QVariant would arrive as
        // undefined.
        return QVariant::fromValue(nullptr);
    }
    return QVariantMap{{u"path"_s, icon->path}, {u"fill"_s, icon->fill}, {u"darkInk"_s, icon->darkInk}};
}

QVariantMap rowValues(const ActivityRows::Row& row) {
    using Kind = ActivityRows::Row::Kind;
    // Every row carries id and depth; the remaining keys depend on the kind, so a delegate must
    // look at `kind` before it reads them.
    QVariantMap values{{u"id"_s, row.id}, {u"depth"_s, row.depth}};
    switch (row.kind) {
    case Kind::assistant:
        values.insert({{u"kind"_s, u"assistant"_s},
                       {u"working"_s, row.working},
                       {u"scope"_s, row.scope},
                       {u"status"_s, row.status}});
        break;
    case Kind::job:
        values.insert({{u"kind"_s, u"job"_s},
                       {u"provider"_s, row.worker.provider.rawValue()},
                       {u"running"_s, row.worker.active},
                       {u"title"_s, row.worker.title},
                       {u"detail"_s, row.detail}});
        break;
    case Kind::project:
        values.insert({{u"kind"_s, u"project"_s},
                       {u"projectId"_s, row.project.id},
                       {u"name"_s, row.project.name},
                       {u"icon"_s, iconValues(row.project.icon)},
                       {u"count"_s, row.detail}});
        break;
    case Kind::worker:
        values.insert({{u"kind"_s, u"worker"_s},
                       {u"provider"_s, row.worker.provider.rawValue()},
                       {u"running"_s, row.worker.active},
                       {u"title"_s, row.worker.title},
                       {u"owner"_s, row.worker.owner},
                       {u"phase"_s, row.worker.phase}});
        break;
    }
    return values;
}

}  // namespace

bool ActivityRows::isJob(const ShellWorker& worker) {
    // The id prefix alone separates jobs from workers; rowsOf() relies on it to list each entry in
    // just one of the two places.
    return worker.id.startsWith(u"job-"_s);
}

QString ActivityRows::workerRowId(const QString& projectId, const QString& workerId) {
    // The length marks where the project id ends: project "a" with worker "bc" gives "w-1:abc",
    // while "ab" with "c" gives "w-2:abc". Both ids go into one arg() call, so a "%1" inside an id
    // is not taken for a placeholder.
    return u"w-%1:%2%3"_s.arg(projectId.size()).arg(projectId, workerId);
}

QString ActivityRows::scopeText(const Turn& turn) {
    if (!turn.inFlight) {
        return {};
    }
    const ProjectScope& scope = turn.inFlight->scope;
    return scope.isProject() ? u"· "_s + scope.projectName() : tr("· all projects");
}

QString ActivityRows::statusLine(const Turn& turn) {
    // rowsOf() shows the assistant without a turn only when there are jobs, which is the case this
    // text covers.
    if (!turn.inFlight) {
        return tr("Waiting for its helpers");
    }
    // The most specific source wins: the live status, then a reply still being written, then the
    // delivery state of the user's turn.
    if (turn.liveStatus) {
        return *turn.liveStatus;
    }
    if (turn.latestReply && turn.latestReply->delivery == MessageDelivery::working) {
        return tr("Writing a reply…");
    }
    return turn.inFlight->delivery.label();
}

QString ActivityRows::countText(qsizetype active) {
    return active < 1 ? tr("Idle") : tr("%1 active").arg(active);
}

QString ActivityRows::elapsedText(qint64 seconds) {
    // A start time ahead of the clock gives a negative count, shown as "0:00". As an example, 3723
    // seconds give 1 hour, 3723 / 60 % 60 = 2 minutes and 3 seconds: "1:02:03".
    const qint64 whole = std::max<qint64>(0, seconds);
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole / 60 % 60;
    const QString secondsText = u"%1"_s.arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0) {
        return u"%1:%2"_s.arg(minutes).arg(secondsText);
    }
    return u"%1:%2:%3"_s.arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
}

bool ActivityRows::nowOpensHome(const QString& id) {
    // "turn" must match whole, while the other ids match by prefix; anything else leaves the page
    // as it is.
    if (id == u"turn"_s) {
        return true;
    }
    for (const QString& prefix : {u"ap-"_s, u"ks-"_s, u"sp-"_s, u"ho-"_s, u"si-"_s}) {
        if (id.startsWith(prefix)) {
            return true;
        }
    }
    return false;
}

bool ActivityRows::showsTreeFor(const Turn& turn, const QList<ShellProject>& projects) {
    // Jobs count as workers here, so this is true exactly when rowsOf() returns at least one row.
    // Keep the two conditions in step, or the page could show an empty tree.
    return turn.inFlight ||
           std::any_of(projects.cbegin(), projects.cend(), [](const ShellProject& p) { return !p.workers.isEmpty(); });
}

std::optional<QString> ActivityRows::desksStatusFor(const Turn& turn) {
    // No value means no turn, which desksStatus() passes on as null; a turn without a live status
    // still gets a text.
    if (!turn.inFlight) {
        return std::nullopt;
    }
    return turn.liveStatus.value_or(tr("Waiting for runner"));
}

bool ActivityRows::desksActiveFor(const Turn& turn) {
    return turn.inFlight &&
           (turn.liveStatus || (turn.latestReply && turn.latestReply->delivery == MessageDelivery::working));
}

QList<ActivityRows::Row> ActivityRows::rowsOf(const Turn& turn, const QList<ShellProject>& projects) {
    // Jobs are collected from all projects first, because whether the assistant's row appears
    // depends on them and they are listed directly beneath it.
    QList<Row> jobs;
    for (const ShellProject& project : projects) {
        for (const ShellWorker& worker : project.workers) {
            if (isJob(worker)) {
                Row job;
                job.kind = Row::Kind::job;
                job.id = worker.id;
                job.depth = 1;
                job.worker = worker;
                job.project = project;
                job.detail = tr("%1 · %2 · %3").arg(worker.provider.shortName(), project.name, worker.phase);
                jobs.append(job);
            }
        }
    }
    QList<Row> rows;
    if (turn.inFlight || !jobs.isEmpty()) {
        Row assistant;
        assistant.kind = Row::Kind::assistant;
        assistant.id = u"assistant"_s;
        assistant.working = turn.inFlight.has_value();
        assistant.scope = scopeText(turn);
        assistant.status = statusLine(turn);
        rows.append(assistant);
    }
    rows.append(jobs);
    for (const ShellProject& project : projects) {
        QList<ShellWorker> workers;
        std::copy_if(project.workers.cbegin(), project.workers.cend(), std::back_inserter(workers),
                     [](const ShellWorker& worker) { return !isJob(worker); });
        // A project whose workers are all jobs gets no row of its own, since its jobs already
        // stand under the assistant.
        if (workers.isEmpty()) {
            continue;
        }
        Row shown;
        shown.kind = Row::Kind::project;
        shown.id = u"p-"_s + project.id;
        shown.project = project;
        // The count comes from the project itself, not from the rows below, so the limit on listed
        // workers doesn't lower it.
        shown.detail = countText(project.activeCount());
        rows.append(shown);
        // first() must not be asked for more than the list holds, hence the minimum: 9 workers
        // list 6, and 2 list 2.
        for (const ShellWorker& worker : workers.first(std::min(workers.size(), mostWorkers))) {
            Row row;
            row.kind = Row::Kind::worker;
            row.id = workerRowId(project.id, worker.id);
            row.depth = 1;
            row.worker = worker;
            row.project = project;
            rows.append(row);
        }
    }
    return rows;
}

ActivityRows::ActivityRows(QObject* parent) : QObject(parent) {
    setDesks(&ActivityDesksChoice::shared());
    refresh();
}

ActivityRows::~ActivityRows() {
    // Takes this object off the shared tick, which it may still be joined to when the page closes
    // during a turn.
    SecondTick::shared().leave(this);
}

void ActivityRows::setHost(ShellHost* host) {
    if (host_ == host) {
        return;
    }
    // The old host is cut off before the pointer changes, so its later signals no longer cause a
    // refresh here.
    disconnect(hostConnection_);
    host_ = host;
    if (host_) {
        hostConnection_ = connect(host_, &ShellHost::liveWorkChanged, this, &ActivityRows::refresh);
    }
    emit hostChanged();
    refresh();
}

void ActivityRows::setDesks(ActivityDesksChoice* desks) {
    if (desks_ != desks) {
        desks_ = desks;
        emit desksChanged();
    }
}

void ActivityRows::setLive(bool live) {
    if (live_ != live) {
        live_ = live;
        emit liveChanged();
        updateTicking();
    }
}

void ActivityRows::setStore(PresentationStore* store) {
    if (store_ == store) {
        return;
    }
    letGo(storeConnections_);
    store_ = store;
    if (store_) {
        storeConnections_ << connect(store_, &PresentationStore::messagesChanged, this, &ActivityRows::refresh)
                          << connect(store_, &PresentationStore::liveStatusChanged, this, &ActivityRows::refresh);
    }
    refresh();
}

void ActivityRows::setData(const ShellData& data) {
    // Only the projects and the connection state matter to this page; other changes are stored
    // without a refresh. The data is assigned before refresh(), which reads it from the member.
    if (data.projects != data_.projects || data.connected != data_.connected) {
        data_ = data;
        refresh();
    } else {
        data_ = data;
    }
}

ActivityRows::Turn ActivityRows::turn() const {
    // Without a store, or once it has been destroyed and the QPointer is null, the page acts as if
    // no turn were in flight.
    if (!store_) {
        return {};
    }
    return {store_->turnInFlight(), store_->liveStatus(), store_->latestReply()};
}

bool ActivityRows::showsEmpty() const {
    return !showsTree_ && !showsNow() && !showsTransfers();
}

QVariant ActivityRows::desksStatus() const {
    return desksStatus_ ? QVariant(*desksStatus_) : QVariant::fromValue(nullptr);
}

QVariantMap ActivityRows::texts() {
    return {{u"switchTitle"_s, tr("Activity view")},
            {u"list"_s, tr("List")},
            {u"desks"_s, tr("Desks")},
            {u"you"_s, tr("Your AI")}};
}

void ActivityRows::openChat() const {
    if (host_) {
        ShellControlActions::press(host_->actions(), ShellControlActions::Control::assistantRow);
    }
}

void ActivityRows::openProject(const QString& projectId) const {
    if (host_) {
        host_->actions().projects.openProject(projectId);
        host_->actions().openRoute(ShellRoute::projects);
    }
}

void ActivityRows::openNow(const QString& id) const {
    // Ids that nowOpensHome() turns down are ignored without any notice.
    if (host_ && nowOpensHome(id)) {
        host_->actions().openRoute(ShellRoute::home);
    }
}

void ActivityRows::refresh() {
    const Turn current = turn();
    const QList<Row> rows = rowsOf(current, data_.projects);
    const bool tree = showsTreeFor(current, data_.projects);
    const std::optional<QString> status = desksStatusFor(current);
    const bool active = desksActiveFor(current);
    // Set outside the comparison below, because a new turn can produce identical rows and still
    // needs its own start time.
    since_ = current.inFlight ? std::optional(current.inFlight->createdAt) : std::nullopt;
    // Rows compare with their whole worker and project, so a change in either rebuilds the values
    // even if the drawn texts stay equal.
    if (rows != rows_ || tree != showsTree_ || status != desksStatus_ || active != desksActive_) {
        rows_ = rows;
        rowValues_.clear();
        for (const Row& row : rows_) {
            rowValues_.append(rowValues(row));
        }
        showsTree_ = tree;
        desksStatus_ = status;
        desksActive_ = active;
        // Sent after all the members are set, so a listener reading several properties sees them
        // from the same refresh.
        emit rowsChanged();
    }
    // Both calls depend on since_ and so follow its update. The closing signal goes out on every
    // refresh, even when the rows stayed the same.
    updateElapsed();
    updateTicking();
    emit inputsChanged();
}

void ActivityRows::updateElapsed() {
    // With no turn the text is empty, which also clears the counter when a turn ends.
    const QString elapsed = since_ ? elapsedText(since_->secsTo(platform::Clock::shared().now())) : QString();
    if (elapsed != elapsed_) {
        elapsed_ = elapsed;
        emit elapsedChanged();
    }
}

void ActivityRows::updateTicking() {
    SecondTick& tick = SecondTick::shared();
    if (live_ && since_) {
        tick.join(this);
        // This runs on every refresh, so the connection has to be unique; otherwise each refresh
        // during a turn would add one more call per tick.
        connect(&tick, &SecondTick::ticked, this, &ActivityRows::updateElapsed, Qt::UniqueConnection);
    } else {
        // Reached when the page stops being live or the turn ends, so an idle page does no work
        // each second.
        disconnect(&tick, &SecondTick::ticked, this, &ActivityRows::updateElapsed);
        tick.leave(this);
    }
}
