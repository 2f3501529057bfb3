#pragma once

#include "HelvaneKit/results/ResultCatalog.h"
#include "HelvaneUI/foundation/AssistantActivity.h"
#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/MotionContext.h"
#include "HelvaneUI/foundation/ShellPresentation.h"
#include "HelvaneUI/shell/LiveResult.h"
#include "HelvaneUI/shell/MiniOrbMood.h"
#include "HelvaneUI/shell/NowItem.h"

#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

// The notch shell's rules, as plain functions of the values the shell is
// given: its activity level, the size of each presentation, the animation
// of each move, the dock's badges, the compact band with its hint and the
// goal chip, and the glance. The notch is `ShellMetrics::notch()`, read at
// each call.
namespace notchshellrules {

// What the band and the activity level count.
struct Counts {
    // The shell data's needs plus the attention centre's.
    qint64 needs = 0;
    qint64 working = 0;
    qint64 ready = 0;
    bool turnInFlight = false;
    bool listening = false;
};

AssistantActivity activity(const Counts& counts);

// The shell's content area when it draws its own chrome: the host's
// `homeSize` on the pages that grow with their content, else the
// presentation's size.
QSizeF chromeSize(const ShellPresentation& presentation, const std::optional<QSizeF>& homeSize);
// The bare content's size: the Files page takes `filesPreviewSize` first,
// then as with chrome.
QSizeF bareSize(const ShellPresentation& presentation, const std::optional<QSizeF>& homeSize,
                const std::optional<QSizeF>& filesPreviewSize);
// The animation of a move to `to`: the reduced one, the closing one for
// idle and compact, the opening one for the rest.
Motion moveMotion(const ShellPresentation& to, bool reduceMotion);
// How the dock and the pages enter: a fade under reduce motion, otherwise
// the dock grows from 0.97 coming down 10 points and a page comes down 5.
struct Entry {
    double scale = 1;
    double offsetY = 0;
    Motion in;
    Motion out;
    bool operator==(const Entry&) const = default;
};
Entry dockEntry(bool reduceMotion);
Entry pageEntry(bool reduceMotion);
// Rows whose record is unread.
qint64 unreadRows(const QList<ResultCatalog::InboxRow>& rows);

enum class CompactVariant {
    note,
    hint,
    counts
};
CompactVariant compactVariant(const Counts& counts, bool hasNote, bool tickerEmpty, qint64 backCount);
// The width of the band's two side slots: 44 without a notch, else half
// the band's width beyond the notch, at least 30.
double sideWidth();
MiniOrbMood::Mood hintMood(bool listening, bool tickerEmpty);
MiniOrbMood::Mood countsMood(const Counts& counts);

// The middle label of the counts variant without a notch; `warning` for
// the need text.
struct CountsLabel {
    QString text;
    bool warning = false;
    bool operator==(const CountsLabel&) const = default;
};
CountsLabel countsLabel(const Counts& counts);

enum class RightSlot {
    hand,
    bars,
    check,
    none
};
RightSlot rightSlot(const Counts& counts);
// The raised hand's number: shown from 2 needs on.
std::optional<QString> handCount(qint64 needs);

// "3/7" for the first working goal with both counts; none otherwise.
std::optional<QString> goalProgress(const QList<NowItem>& now);

struct Hint {
    enum class Kind {
        back,
        progress,
        transfer,
        working
    };
    Kind kind = Kind::working;
    QString text;
    // A pulse dot stands before the text.
    bool dot = true;
    bool operator==(const Hint&) const = default;
};
Hint hint(qint64 backCount, const std::optional<QString>& progress, qint64 working,
          const std::optional<QString>& transferHint);

// One goal chip as built at `now`.
struct GoalChip {
    bool silent = false;
    QString title;
    QString tooltip;
    std::optional<QString> steps;
    std::optional<QString> elapsed;
    bool operator==(const GoalChip&) const = default;
};
GoalChip goalChip(const NowItem& item, const QDateTime& now);
// The first item whose id begins "goal-".
std::optional<NowItem> firstGoal(const QList<NowItem>& now);

enum class GlanceVariant {
    update,
    reply,
    liveResult,
    catalogue,
    compact
};
struct GlanceInputs {
    bool updatePeek = false;
    bool hasUpdate = false;
    bool replyPeek = false;
    bool hasLatestReply = false;
    bool hasLiveResults = false;
    bool hasRows = false;
};
GlanceVariant glanceVariant(const GlanceInputs& inputs);
// The first unread live result, else the first; none for none.
std::optional<LiveResult> pickedLiveResult(const QList<LiveResult>& results);
// The notch's height plus 4, or 4 without a notch.
double glanceTopInset();
// The catalogue row keeps 30 points above it on every screen.
inline constexpr double catalogueTopInset = 30;

}  // namespace notchshellrules
