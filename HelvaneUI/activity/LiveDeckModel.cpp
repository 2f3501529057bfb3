/*
 * Filters the host's rows through the hidden list and turns the first few into maps of ready texts
 * and tones for the view. Control runs one way: new rows or a changed hidden list go through
 * refilter, which ends in refresh, while a clock tick or a hover change needs refresh alone. The
 * counts and the footer are computed on demand from the visible rows, so they also cover rows that
 * the list has no room for. Calls from the view name a row by its key, which is looked up afresh
 * each time, and the work itself is passed to the handlers set by the host.
 */
#include "HelvaneUI/activity/LiveDeckModel.h"

#include "Platform/defaults/Defaults.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Row = LiveDeck::Row;
using Case = Row::Kind::Case;

constexpr qsizetype shownAtMost = 3;
constexpr platform::Milliseconds timeLabelsEvery = 30s;

// The second row with id "a" gets "1:a". A row that moves gets a new key, so a hover or click
// holding the old one no longer matches it.
QString keyOf(qsizetype position, const QString& id) {
    return QString::number(position) + u':' + id;
}

int countOf(const QList<Row>& rows, const std::function<bool(const Row::Kind&)>& counts) {
    return int(std::count_if(rows.begin(), rows.end(), [&](const Row& row) { return counts(row.kind); }));
}

QString iconOf(const Row::Kind& kind) {
    switch (kind.kind) {
    case Case::goal:
        return u"ring"_s;
    case Case::ended:
        return kind.ok ? u"done"_s : u"failed"_s;
    case Case::back:
        return u"done"_s;
    case Case::work:
    case Case::waiting:
    case Case::stuck:
        return u"mark"_s;
    }
    return u"mark"_s;
}

QString badgeOf(const Row::Kind& kind) {
    switch (kind.kind) {
    case Case::work:
        return u"pulse"_s;
    case Case::stuck:
        return u"stuck"_s;
    case Case::goal:
    case Case::ended:
    case Case::waiting:
    case Case::back:
        return {};
    }
    return {};
}

// The share of the ring a goal fills: none below one step in all or at no
// progress, the whole ring from all steps done on.
double ringOf(const Row::Kind& kind) {
    // The test on the total also keeps the division below from dividing by zero. 2 of 8 gives
    // 0.25, and 9 of 8 is capped at 1.
    if (kind.kind != Case::goal || kind.total < 1 || kind.done <= 0) {
        return 0;
    }
    return std::min(double(kind.done) / double(kind.total), 1.0);
}

}  // namespace

LiveDeckModel::LiveDeckModel(QObject* parent) : LiveDeckModel(platform::Defaults::standard(), parent) {}

LiveDeckModel::LiveDeckModel(platform::Defaults& defaults, QObject* parent)
    : QObject(parent), hidden_(std::make_unique<DeckHiddenList>(defaults)), now_(platform::Clock::shared().now()) {
    // hide() only writes to the list and does not filter the rows itself; this connection is what
    // brings a change of the list back into the visible rows.
    connect(hidden_.get(), &DeckHiddenList::changed, this, &LiveDeckModel::refilter);
}

LiveDeckModel::~LiveDeckModel() = default;

void LiveDeckModel::setRows(QList<LiveDeck::Row> rows) {
    // The rows are kept unfiltered, so a later change of the hidden list can be applied without
    // asking the host again.
    given_ = std::move(rows);
    refilter();
}

void LiveDeckModel::setOpenActivity(std::function<void()> open) {
    openActivity_ = std::move(open);
}

void LiveDeckModel::setOpenResult(std::function<void(const QString&)> open) {
    openResult_ = std::move(open);
}

void LiveDeckModel::setStop(std::function<void(const QString&)> stop) {
    stop_ = std::move(stop);
}

void LiveDeckModel::setFolded(bool folded) {
    if (folded == folded_) {
        return;
    }
    // Only the layout depends on folding, so the row maps are not rebuilt. unfolded_ keeps its
    // value: a deck folded while it is set still shows its list, now with the fold control.
    folded_ = folded;
    emit layoutChanged();
}

void LiveDeckModel::setRunning(bool running) {
    if (running == running_) {
        return;
    }
    running_ = running;
    // The old timer is dropped in both directions, so stopping leaves none behind and starting
    // never has two.
    ticking_.cancel();
    if (running_) {
        ticking_ = platform::Clock::shared().every(timeLabelsEvery, this, [this] {
            now_ = platform::Clock::shared().now();
            refresh();
        });
    }
    // The first tick comes only after a full interval, so the time is read at once to bring the
    // labels up to date.
    now_ = platform::Clock::shared().now();
    refresh();
    emit runningChanged();
}

int LiveDeckModel::working() const {
    return countOf(visible_, [](const Row::Kind& kind) { return kind.kind == Case::work; });
}

int LiveDeckModel::stuck() const {
    return countOf(visible_, [](const Row::Kind& kind) {
        // A watched job that failed counts as stuck. Goals, waiting rows and jobs that ended well
        // appear in none of the three counts.
        return kind.kind == Case::stuck || (kind.kind == Case::ended && !kind.ok);
    });
}

int LiveDeckModel::back() const {
    return countOf(visible_, [](const Row::Kind& kind) { return kind.kind == Case::back; });
}

QString LiveDeckModel::workingLabel() const {
    return QString::number(working()) + u" working"_s;
}

QString LiveDeckModel::stuckLabel() const {
    return QString::number(stuck()) + u" stuck"_s;
}

QString LiveDeckModel::backLabel() const {
    return QString::number(back()) + u" back"_s;
}

qsizetype LiveDeckModel::shownCount() const {
    return std::min(visible_.size(), shownAtMost);
}

bool LiveDeckModel::hasFooter() const {
    // The footer has two possible contents: the count of rows left out, or the control that folds
    // an opened list again.
    return shownCount() < visible_.size() || showsFold();
}

QString LiveDeckModel::moreLabel() const {
    // With 5 visible rows and 3 shown, this gives "+2 more in Activity"; with 3 or fewer the text
    // is empty.
    const qsizetype left = visible_.size() - shownCount();
    return left > 0 ? u"+%1 more in Activity"_s.arg(left) : QString();
}

void LiveDeckModel::unfold() {
    if (!unfolded_) {
        unfolded_ = true;
        emit layoutChanged();
    }
}

void LiveDeckModel::fold() {
    if (unfolded_) {
        unfolded_ = false;
        emit layoutChanged();
    }
}

void LiveDeckModel::enter(const QString& key) {
    if (hover_ != key) {
        hover_ = key;
        // Hovering can swap the row's trailing slot from who to its action, so the maps are built
        // again.
        refresh();
    }
}

void LiveDeckModel::leave(const QString& key) {
    // Only the row that holds the hover may clear it. When the pointer crosses to another row,
    // that row's enter may come before this leave, and the new hover must survive.
    if (hover_ == key) {
        hover_.clear();
        refresh();
    }
}

void LiveDeckModel::open(const QString& key) {
    const Row* row = rowOf(key);
    if (!row) {
        return;
    }
    // A result never falls through to the activity, even when no handler for results is set.
    if (row->kind.kind == Case::back) {
        if (openResult_) {
            openResult_(row->id);
        }
        return;
    }
    openActivity();
}

void LiveDeckModel::openActivity() {
    if (openActivity_) {
        openActivity_();
    }
}

void LiveDeckModel::act(const QString& key) {
    const Row* row = rowOf(key);
    // The button acts only for the row under the pointer, and a key whose row has moved or gone
    // does nothing.
    if (!row || hover_ != key) {
        return;
    }
    if (actionOf(*row) != u"Stop"_s) {
        hide(key);
        return;
    }
    // A copy: the host may hand the deck new rows while it stops the work.
    const QString id = row->id;
    if (stop_) {
        stop_(id);
    }
}

void LiveDeckModel::hide(const QString& key) {
    const Row* row = rowOf(key);
    // The action is checked again because the row under this key may have changed since the press;
    // one that can now be stopped is not hidden.
    if (row && actionOf(*row) == u"Hide"_s) {
        hidden_->hide(row->id, platform::Clock::shared().now());
    }
}

QString LiveDeckModel::timeLabel(const LiveDeck::Row& row, const QDateTime& now) {
    return LiveDeck::age(row, now);
}

QString LiveDeckModel::tooltip(const LiveDeck::Row& row, const QDateTime& now) {
    if (row.kind.kind == Case::back) {
        return u"Open the result"_s;
    }
    const QString started = LiveDeck::ago(row.since, now);
    QStringList lines;
    // Empty parts are left out, so a row without who or history leaves no blank lines in the
    // tooltip.
    for (const QString& line :
         {row.title, row.who, row.stage, row.history.isEmpty() ? QString() : u"Recent changes:\n"_s + row.history,
          u"Started "_s + (started == u"now"_s ? u"just now"_s : started + u" ago"_s)}) {
        if (!line.isEmpty()) {
            lines.append(line);
        }
    }
    return lines.join(u'\n');
}

QString LiveDeckModel::actionOf(const LiveDeck::Row& row) {
    // Stop comes before Hide, so a row that can be stopped never offers hiding, whatever its kind.
    if (row.canStop) {
        return u"Stop"_s;
    }
    if ((row.kind.kind == Case::ended || row.kind.kind == Case::back) && DeckHiddenList::canHide(row.id)) {
        return u"Hide"_s;
    }
    return {};
}

QString LiveDeckModel::stageTone(const LiveDeck::Row::Kind& kind) {
    switch (kind.kind) {
    case Case::ended:
        return kind.ok ? u"success"_s : u"warning"_s;
    case Case::stuck:
        return u"warning"_s;
    case Case::goal:
    case Case::work:
    case Case::waiting:
    case Case::back:
        return u"secondary"_s;
    }
    return u"secondary"_s;
}

void LiveDeckModel::refilter() {
    const QSet<QString> hidden = hidden_->hiddenAt(platform::Clock::shared().now());
    QList<Row> visible;
    std::copy_if(given_.begin(), given_.end(), std::back_inserter(visible),
                 [&](const Row& row) { return !hidden.contains(row.id); });
    // The comparison covers whole rows, so layoutChanged is sent for a changed stage as well as
    // for a row added or removed, but not when the host sends equal rows again.
    if (visible != visible_) {
        visible_ = std::move(visible);
        emit layoutChanged();
    }
    // The labels use now_ as last read, not the time used for the filter. A row that started after
    // it still reads "now", as negative minutes do.
    refresh();
}

void LiveDeckModel::refresh() {
    QVariantList maps;
    for (qsizetype position = 0; position < shownCount(); ++position) {
        const Row& row = visible_[position];
        const QString key = keyOf(position, row.id);
        const QString action = actionOf(row);
        QString trailing;
        // The action takes the slot from who only while the row is hovered and has an action; a
        // row with neither leaves it empty.
        if (hover_ == key && !action.isEmpty()) {
            trailing = u"action"_s;
        } else if (!row.who.isEmpty()) {
            trailing = u"who"_s;
        }
        const bool ended = row.kind.kind == Case::ended;
        const bool back = row.kind.kind == Case::back;
        maps.append(QVariantMap{
            {u"key"_s, key},
            {u"id"_s, row.id},
            {u"title"_s, row.title},
            {u"titleTone"_s, ended ? u"secondary"_s : u"primary"_s},
            {u"stage"_s, row.stage},
            {u"stageTone"_s, stageTone(row.kind)},
            {u"who"_s, row.who},
            {u"trailing"_s, trailing},
            {u"action"_s, action},
            {u"hides"_s, action == u"Hide"_s},
            {u"actionTone"_s, action == u"Stop"_s ? u"warning"_s : u"secondary"_s},
            {u"actionHelp"_s, action == u"Stop"_s ? u"End this work now (its process is stopped, you get the result)"_s
                                                  : u"Hide from this list"_s},
            {u"time"_s, timeLabel(row, now_)},
            {u"timeTone"_s, back ? u"success"_s : u"muted"_s},
            {u"tooltip"_s, tooltip(row, now_)},
            {u"icon"_s, iconOf(row.kind)},
            {u"ring"_s, ringOf(row.kind)},
            {u"ringText"_s, QString::number(row.kind.done)},
            {u"provider"_s, row.provider ? row.provider->rawValue() : QString()},
            {u"badge"_s, badgeOf(row.kind)},
        });
    }
    // A tick that changes no text sends no signal, which spares the view from renewing its rows
    // every 30 s.
    if (maps != rowMaps_) {
        rowMaps_ = std::move(maps);
        emit rowsChanged();
    }
}

const LiveDeck::Row* LiveDeckModel::rowOf(const QString& key) const {
    // Only the shown rows are searched, so a key past the third row finds nothing. The pointer
    // leads into visible_ and holds only until that list is replaced.
    for (qsizetype position = 0; position < shownCount(); ++position) {
        if (keyOf(position, visible_[position].id) == key) {
            return &visible_[position];
        }
    }
    return nullptr;
}
