#include "HelvaneUI/bubbles/WorkBubbleModel.h"

#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double groupGap = 10;
constexpr double cardGap = 4;

KeyedEntries::Entry cardEntry(const LiveDeck::Row& row, const QDateTime& now) {
    const WorkBubble::Icon icon = WorkBubble::icon(row);
    const std::optional<double> fraction = row.fraction();
    return {u"card:"_s + row.id,
            {{u"kind"_s, u"card"_s},
             {u"gap"_s, cardGap},
             {u"id"_s, row.id},
             {u"title"_s, row.title},
             {u"symbol"_s, icon.symbol},
             {u"symbolSize"_s, icon.size},
             {u"iconTone"_s, icon.tone},
             {u"provider"_s, icon.provider},
             {u"pulse"_s, icon.pulse},
             {u"amount"_s, WorkBubble::amount(row)},
             {u"hasProgress"_s, fraction.has_value()},
             {u"fraction"_s, fraction.value_or(0)},
             {u"barTone"_s, WorkBubble::tone(row.kind)},
             {u"status"_s, WorkBubble::status(row, now)},
             {u"statusHelp"_s, WorkBubble::statusHelp(row)},
             {u"showsStop"_s, WorkBubble::showsStop(row)},
             {u"showsPutAway"_s, WorkBubble::showsPutAway(row)}}};
}

}  // namespace

WorkBubbleModel::WorkBubbleModel(QObject* parent) : WorkBubbleModel(platform::Defaults::standard(), parent) {}

WorkBubbleModel::WorkBubbleModel(platform::Defaults& defaults, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      hidden_(std::make_unique<DeckHiddenList>(defaults)),
      entries_(new KeyedEntries(this)) {
    connect(hidden_.get(), &DeckHiddenList::changed, this, &WorkBubbleModel::refresh);
    refresh();
}

WorkBubbleModel::~WorkBubbleModel() = default;

void WorkBubbleModel::setRows(QList<LiveDeck::Row> rows) {
    rows_ = std::move(rows);
    refresh();
}

void WorkBubbleModel::setStop(std::function<void(const QString&)> stop) {
    stop_ = std::move(stop);
}

void WorkBubbleModel::setDismiss(std::function<void(const LiveDeck::Row&)> dismiss) {
    dismiss_ = std::move(dismiss);
}

QString WorkBubbleModel::arc() const {
    switch (face_.arc) {
    case WorkBubble::Arc::progress:
        return u"progress"_s;
    case WorkBubble::Arc::turning:
        return u"turning"_s;
    case WorkBubble::Arc::none:
        return u"none"_s;
    }
    return u"none"_s;
}

void WorkBubbleModel::refresh() {
    const QDateTime now = platform::Clock::shared().now();
    const QString hiddenRaw = defaults_.string(QLatin1String(DeckHiddenList::key));
    const bool wasEmpty = visible_.isEmpty();
    visible_ = WorkBubble::visible(rows_, hiddenRaw, now);
    QList<KeyedEntries::Entry> shown;
    for (const WorkBubble::Group& group : WorkBubble::groups(visible_)) {
        shown.append(
            {u"group:"_s + group.name,
             {{u"kind"_s, u"group"_s}, {u"gap"_s, shown.isEmpty() ? 0 : groupGap}, {u"name"_s, group.name.toUpper()}}});
        for (const LiveDeck::Row& row : group.rows) {
            shown.append(cardEntry(row, now));
            // Rows are expected to have ids of their own; one given twice
            // still gets a card of its own.
            while (std::count_if(shown.begin(), shown.end() - 1,
                                 [&](const KeyedEntries::Entry& entry) { return entry.key == shown.last().key; })) {
                shown.last().key += u'+';
            }
        }
    }
    entries_->show(shown);
    const WorkBubble::Face face = WorkBubble::face(visible_);
    if (face != face_ || wasEmpty != visible_.isEmpty()) {
        face_ = face;
        emit faceChanged();
    }
}

void WorkBubbleModel::stop(const QString& id) {
    if (stop_) {
        stop_(id);
    }
}

void WorkBubbleModel::putAway(const QString& id) {
    const auto row =
        std::find_if(visible_.begin(), visible_.end(), [&](const LiveDeck::Row& seen) { return seen.id == id; });
    if (row == visible_.end()) {
        return;
    }
    const LiveDeck::Row putAway = *row;
    hidden_->hide(id, platform::Clock::shared().now());
    refresh();
    if (dismiss_) {
        dismiss_(putAway);
    }
}
