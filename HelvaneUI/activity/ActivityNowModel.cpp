/*
 * Holds the sorted items and turns them into the summary, labels and variant rows that QML binds
 * to. A change to the items, the limit, the expansion or the still-picture flag ends in refresh(),
 * which rebuilds summary and rows and signals each only if it differs. While running, a timer
 * moves the stored time and takes the same path. Stop and open requests go straight to the host's
 * callbacks, if set.
 */
#include "HelvaneUI/activity/ActivityNowModel.h"

#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/shell/ActivityNow.h"

#include <algorithm>
#include <iterator>

using namespace std::chrono_literals;

ActivityNowModel::ActivityNowModel(QObject* parent) : QObject(parent), now_(platform::Clock::shared().now()) {
    refresh();
}

void ActivityNowModel::setItems(QList<NowItem> items) {
    // A stable sort, so items with the same rank and the same start keep the order the host gave
    // them.
    std::stable_sort(items.begin(), items.end(), [](const NowItem& a, const NowItem& b) {
        if (a.rank() != b.rank()) {
            return a.rank() < b.rank();
        }
        return a.since > b.since;
    });
    sorted_ = std::move(items);
    emit layoutChanged();
    refresh();
}

void ActivityNowModel::setLimit(int limit) {
    // A negative limit counts as 0; otherwise -2 with three items would make moreLabel() promise
    // "5 more".
    limit_ = std::max(0, limit);
    emit layoutChanged();
    refresh();
}

void ActivityNowModel::setOnStop(std::function<void(const QString&)> stop) {
    stop_ = std::move(stop);
}

void ActivityNowModel::setOnOpen(std::function<void(const QString&)> open) {
    open_ = std::move(open);
}

void ActivityNowModel::setRunning(bool running) {
    if (running == running_) {
        return;
    }
    running_ = running;
    ticking_.cancel();
    if (running_) {
        ticking_ = platform::Clock::shared().every(1000ms, this, [this] { tick(); });
        // The stored time stands still while stopped, so it is brought up to date at once instead
        // of a second later.
        tick();
    }
    emit runningChanged();
}

void ActivityNowModel::setStaticRender(bool staticRender) {
    if (staticRender == staticRender_) {
        return;
    }
    staticRender_ = staticRender;
    refresh();
}

int ActivityNowModel::shownCount() const {
    const int all = int(sorted_.size());
    return expanded_ ? all : std::min(all, limit_);
}

bool ActivityNowModel::hasMore() const {
    // Does not look at expanded_, so an open list still reports more and can offer "Show less".
    return sorted_.size() > limit_;
}

QString ActivityNowModel::moreLabel() const {
    if (!hasMore()) {
        return {};
    }
    return expanded_ ? QStringLiteral("Show less") : QStringLiteral("%1 more").arg(sorted_.size() - limit_);
}

void ActivityNowModel::toggleMore() {
    expanded_ = !expanded_;
    emit layoutChanged();
    refresh();
}

void ActivityNowModel::stop(const QString& id) {
    if (stop_) {
        stop_(id);
    }
}

void ActivityNowModel::open(const QString& id) {
    if (open_) {
        open_(id);
    }
}

void ActivityNowModel::tick() {
    now_ = platform::Clock::shared().now();
    refresh();
}

// Reads sorted_, limit_, expanded_ and staticRender_, so callers must set them first. The summary
// covers the whole list, the rows only its first shownCount() items.
void ActivityNowModel::refresh() {
    const QString summary = NowItem::summary(sorted_, now_).value_or(QString());
    if (summary != summary_) {
        summary_ = summary;
        emit summaryChanged();
    }
    // A still picture may be drawn while no tick is moving now_, so its rows read the clock
    // themselves.
    const QDateTime rowsNow = staticRender_ ? platform::Clock::shared().now() : now_;
    QVariantList rows;
    for (qsizetype index = 0; index < shownCount(); ++index) {
        // Every value of the row comes from this one item at this one moment. The list is not
        // sorted again, even if the state here differs from the one it was sorted by.
        const NowItem item = sorted_[index].at(rowsNow);
        const NowItem::State::Case state = item.state.kind;
        // The host's permission is not enough: a done, stopped or waiting item gets no stop button
        // even with canStop set.
        const bool stoppable =
            item.canStop && (state == NowItem::State::Case::working || state == NowItem::State::Case::silent);
        rows.append(QVariantMap{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("who"), item.who},
            {QStringLiteral("chip"), chipLabel(state)},
            {QStringLiteral("chipColour"), chipColour(state)},
            {QStringLiteral("elapsed"), ActivityNow::ago(double(item.since.msecsTo(rowsNow)) / 1000.0)},
            {QStringLiteral("title"), item.title},
            {QStringLiteral("status"), ActivityNow::line(item, rowsNow)},
            {QStringLiteral("state"), stateName(state)},
            {QStringLiteral("provider"), item.provider ? item.provider->rawValue() : QString()},
            {QStringLiteral("symbol"), symbolFor(item)},
            {QStringLiteral("canStop"), stoppable},
            {QStringLiteral("canClose"), item.isGoal()},
        });
    }
    // The list is compared and sent as a whole: one changed text sends all rows, and a tick that
    // alters no text sends nothing.
    if (rows != rows_) {
        rows_ = rows;
        emit rowsChanged();
    }
}

namespace {

// Each state's name, chip label and chip colour.
struct StateLook {
    NowItem::State::Case state;
    const char* name;
    const char* chip;
    QColor colour;
};

const StateLook& lookOf(NowItem::State::Case state) {
    using Case = NowItem::State::Case;
    static const StateLook looks[] = {
        {Case::waitingForYou, "waitingForYou", "needs you", QColor(255, 179, 64)},
        {Case::waitingOn, "waitingOn", "waiting", QColor(100, 210, 255)},
        {Case::stopped, "stopped", "stopped", QColor(255, 105, 97)},
        {Case::working, "working", "working", QColor(48, 209, 88)},
        {Case::silent, "silent", "silent", QColor(255, 159, 10)},
        {Case::done, "done", "done", QColor::fromRgbF(1, 1, 1, 0.5f)},
    };
    for (const StateLook& look : looks) {
        if (look.state == state) {
            return look;
        }
    }
    // A state without an entry takes the last look, so the order of the table matters here:
    // whatever stands last is the fallback.
    return looks[std::size(looks) - 1];
}

}  // namespace

QString ActivityNowModel::stateName(NowItem::State::Case state) {
    return QString::fromLatin1(lookOf(state).name);
}

QString ActivityNowModel::chipLabel(NowItem::State::Case state) {
    return QString::fromLatin1(lookOf(state).chip);
}

QColor ActivityNowModel::chipColour(NowItem::State::Case state) {
    return lookOf(state).colour;
}

QString ActivityNowModel::symbolFor(const NowItem& item) {
    return item.who.contains(u"'s AI") ? symbolName("person.fill") : symbolName("bolt.fill");
}
