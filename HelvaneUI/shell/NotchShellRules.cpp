/*
 * Holds the choices behind the notch's looks as free functions that keep no state: they work on
 * the values passed in, and some also read the screen's measures from ShellMetrics. Where several
 * conditions hold at once, the first test that matches wins, so the order of the ifs is the order
 * of priority. Mood, label and right slot each put needs before work and work before ready
 * results, which keeps the parts of the compact band in step.
 */
#include "HelvaneUI/shell/NotchShellRules.h"

#include "HelvaneUI/foundation/ShellMetrics.h"
#include "HelvaneUI/foundation/ShellMotion.h"
#include "HelvaneUI/shell/ActivityNow.h"
#include "HelvaneUI/shell/ShellTexts.h"

#include <algorithm>

namespace notchshellrules {

using Kind = ShellPresentation::Kind;
using Mood = MiniOrbMood::Mood;

AssistantActivity activity(const Counts& counts) {
    if (counts.needs >= 1) {
        return AssistantActivity::attention;
    }
    // A turn in flight counts as one more piece of work, so it gives the working activity even
    // when working is 0.
    if (counts.working + (counts.turnInFlight ? 1 : 0) > 0) {
        return AssistantActivity::working;
    }
    return AssistantActivity::idle;
}

QSizeF chromeSize(const ShellPresentation& presentation, const std::optional<QSizeF>& homeSize) {
    switch (presentation.kind()) {
    case Kind::glance:
        return ShellMetrics::glance;
    case Kind::compact:
        return ShellMetrics::compact();
    case Kind::idle:
        return ShellMetrics::idle();
    case Kind::expanded:
        break;
    }
    // Only the expanded kind gets this far, and it must carry a route.
    const ShellRoute route = *presentation.route();
    if (homeSize && shellroute::growsWithContent().contains(route)) {
        return *homeSize;
    }
    return ShellMetrics::expanded(route);
}

QSizeF bareSize(const ShellPresentation& presentation, const std::optional<QSizeF>& homeSize,
                const std::optional<QSizeF>& filesPreviewSize) {
    // Comparing an empty optional with a route is false, so kinds without a route go on to
    // chromeSize.
    if (presentation.route() == ShellRoute::files) {
        return filesPreviewSize.value_or(ShellMetrics::expanded(ShellRoute::files));
    }
    return chromeSize(presentation, homeSize);
}

Motion moveMotion(const ShellPresentation& to, bool reduceMotion) {
    if (reduceMotion) {
        return motioncontext::reducedAnimation();
    }
    if (to.kind() == Kind::idle || to.kind() == Kind::compact) {
        return ShellMotion::close();
    }
    return ShellMotion::open();
}

Entry dockEntry(bool reduceMotion) {
    if (reduceMotion) {
        // Full scale and no offset leave nothing to travel or grow; only the reduced animation
        // remains, both in and out.
        return {1, 0, motioncontext::reducedAnimation(), motioncontext::reducedAnimation()};
    }
    return {0.97, -10, ShellMotion::dock(), ShellMotion::fadeOut()};
}

Entry pageEntry(bool reduceMotion) {
    if (reduceMotion) {
        return {1, 0, motioncontext::reducedAnimation(), motioncontext::reducedAnimation()};
    }
    return {1, -5, ShellMotion::content(), ShellMotion::fadeOut()};
}

qint64 unreadRows(const QList<ResultCatalog::InboxRow>& rows) {
    return std::count_if(rows.begin(), rows.end(),
                         [](const ResultCatalog::InboxRow& row) { return row.record().isUnread(); });
}

CompactVariant compactVariant(const Counts& counts, bool hasNote, bool tickerEmpty, qint64 backCount) {
    if (hasNote) {
        return CompactVariant::note;
    }
    // A hint needs a known notch, nobody waiting and something to tell. With needs 0 and backCount
    // 2 it is shown; with needs 1 the counts are shown instead, so the warning label is not
    // hidden.
    if (ShellMetrics::notch() && counts.needs == 0 && (!tickerEmpty || backCount >= 1)) {
        return CompactVariant::hint;
    }
    return CompactVariant::counts;
}

double sideWidth() {
    if (const auto notch = ShellMetrics::notch()) {
        // Half of what the compact band has beyond the notch, but at least 30: a band of 300
        // around a notch of 200 gives 50, while one of 240 would give 20 and is raised to 30.
        return std::max((ShellMetrics::compact().width() - notch->width()) / 2, 30.0);
    }
    return 44;
}

Mood hintMood(bool listening, bool tickerEmpty) {
    if (listening) {
        return Mood::Listening;
    }
    return tickerEmpty ? Mood::Happy : Mood::Working;
}

Mood countsMood(const Counts& counts) {
    if (counts.listening) {
        return Mood::Listening;
    }
    if (counts.needs >= 1) {
        return Mood::NeedsYou;
    }
    if (counts.working >= 1 || counts.turnInFlight) {
        return Mood::Working;
    }
    return counts.ready >= 1 ? Mood::Happy : Mood::Idle;
}

CountsLabel countsLabel(const Counts& counts) {
    if (counts.needs >= 1) {
        return {shelltexts::needYou(counts.needs), true};
    }
    // A turn in flight has no label of its own: with every count at 0 the label stays empty while
    // countsMood says Working.
    if (counts.working >= 1) {
        return {shelltexts::working(counts.working), false};
    }
    if (counts.ready >= 1) {
        return {shelltexts::ready(counts.ready), false};
    }
    return {};
}

RightSlot rightSlot(const Counts& counts) {
    if (counts.needs >= 1) {
        return RightSlot::hand;
    }
    if (counts.working >= 1 || counts.turnInFlight) {
        return RightSlot::bars;
    }
    return counts.ready >= 1 ? RightSlot::check : RightSlot::none;
}

std::optional<QString> handCount(qint64 needs) {
    // A single need is told by the hand alone; the number appears from 2 on.
    if (needs >= 2) {
        return QString::number(needs);
    }
    return std::nullopt;
}

std::optional<QString> goalProgress(const QList<NowItem>& now) {
    const auto goal = std::find_if(now.begin(), now.end(), [](const NowItem& item) {
        return item.isGoal() && item.state.kind == NowItem::State::Case::working;
    });
    // Only the first working goal is considered. If it lacks either number there is no progress,
    // even when a later goal has both; 2 done of 5 gives "2/5".
    if (goal == now.end() || !goal->done || !goal->total) {
        return std::nullopt;
    }
    return QStringLiteral("%1/%2").arg(*goal->done).arg(*goal->total);
}

Hint hint(qint64 backCount, const std::optional<QString>& progress, qint64 working,
          const std::optional<QString>& transferHint) {
    if (backCount >= 1) {
        return {Hint::Kind::back, QString::number(backCount), false};
    }
    if (progress) {
        return {Hint::Kind::progress, *progress, true};
    }
    if (working == 0 && transferHint) {
        // A text with a percent sign, such as "40%", goes without the dot; other transfer texts
        // get it.
        return {Hint::Kind::transfer, *transferHint, !transferHint->contains(u'%')};
    }
    // Never shows 0: when working is 0 and nothing above applied, the hint reads "1".
    return {Hint::Kind::working, QString::number(std::max<qint64>(working, 1)), true};
}

GoalChip goalChip(const NowItem& item, const QDateTime& now) {
    GoalChip chip;
    // Tested on the item as it stands at now, because an item stored as working may have fallen
    // silent since.
    chip.silent = item.at(now).state.kind == NowItem::State::Case::silent;
    chip.title = item.title;
    chip.tooltip = shelltexts::openActivityTooltip(item.detail.value_or(item.title));
    chip.steps = item.stepsLine();
    if (item.lastSign) {
        // Milliseconds become seconds: a last sign 90000 ms ago is passed on as 90.0. Without a
        // last sign, elapsed stays empty.
        chip.elapsed = ActivityNow::ago(double(item.lastSign->msecsTo(now)) / 1000.0);
    }
    return chip;
}

std::optional<NowItem> firstGoal(const QList<NowItem>& now) {
    // Takes a goal in any state, whereas goalProgress accepts only one that is working.
    const auto goal = std::find_if(now.begin(), now.end(), [](const NowItem& item) { return item.isGoal(); });
    if (goal == now.end()) {
        return std::nullopt;
    }
    return *goal;
}

GlanceVariant glanceVariant(const GlanceInputs& inputs) {
    // A peek flag alone is not enough: without an update to show, the choice falls through to the
    // reply and then to the results.
    if (inputs.updatePeek && inputs.hasUpdate) {
        return GlanceVariant::update;
    }
    if (inputs.replyPeek && inputs.hasLatestReply) {
        return GlanceVariant::reply;
    }
    if (inputs.hasLiveResults) {
        return GlanceVariant::liveResult;
    }
    return inputs.hasRows ? GlanceVariant::catalogue : GlanceVariant::compact;
}

std::optional<LiveResult> pickedLiveResult(const QList<LiveResult>& results) {
    if (results.isEmpty()) {
        return std::nullopt;
    }
    const auto unread = std::find_if(results.begin(), results.end(), [](const LiveResult& r) { return r.unread; });
    // The first unread result wins over earlier read ones; when all are read, the first in the
    // list is taken.
    return unread != results.end() ? *unread : results.first();
}

double glanceTopInset() {
    const auto notch = ShellMetrics::notch();
    // Keeps 4 clear below the notch: a notch 32 high gives 36, no notch gives 4.
    return notch ? notch->height() + 4 : 4;
}

}  // namespace notchshellrules
