/*
 * Turns pointer positions, drags and scrolls into changes of the session, which holds the open,
 * docked, pinned and water states; they are read through Facts and written through Calls. A tick
 * first refreshes the see-through spot, then handles one case: hidden, pinned, docked, pointer in
 * the top band, or side open. While the spot shows, flow() also runs on a faster timer of its own.
 * yield() and dock() carry out the changes and do nothing more than end the current wait when the
 * state is already right. leftTopAt_ is that one wait, shared by the docked and the open case.
 */
#include "Cuewell/prompter/PanelPointer.h"

#include "Cuewell/prompter/PrompterLogging.h"
#include "Platform/defaults/Defaults.h"

#include <algorithm>
#include <cmath>

namespace {

const QString giveWayKey = QStringLiteral("prompter.giveWay");
const QString pinnedKey = QStringLiteral("prompter.pinnedBottom");

// The height of the desktop's top bar the pointer reaches for; the program
// has no menu bar of its own.
constexpr double menuBarHeight = 24;
// The band beside the panel along the top bar, and the margins that keep a
// docked panel down or a side open.
constexpr double bandReach = 60;
constexpr double dockedMargin = 8;
constexpr double keepBelowBody = 24;
constexpr double passMargin = 24;

}  // namespace

PanelPointer::PanelPointer(QObject* context, platform::Defaults& defaults, Facts facts, Calls calls)
    : context_(context), defaults_(defaults), facts_(std::move(facts)), calls_(std::move(calls)) {}

PanelPointer::GiveWay PanelPointer::giveWay() const {
    const QString word = defaults_.string(giveWayKey);
    if (word == QStringLiteral("side")) {
        return GiveWay::side;
    }
    if (word == QStringLiteral("down")) {
        return GiveWay::down;
    }
    if (word == QStringLiteral("stay")) {
        return GiveWay::stay;
    }
    // Any other stored word means the see-through spot. The choice is read anew on each call, so a
    // change counts from the next tick.
    return GiveWay::see;
}

void PanelPointer::watch() {
    pointerTimer_.cancel();
    pointerTimer_ = platform::Clock::shared().every(tickInterval, context_, [this] { tick(); });
}

void PanelPointer::stopWatching() {
    // Both timers have to stop, since the faster one calls flow() without going through tick().
    pointerTimer_.cancel();
    waterTimer_.cancel();
}

QPointF PanelPointer::pointerAt() const {
    if (const std::optional<QPointF> pointer = facts_.pointerForTest()) {
        return *pointer;
    }
    return facts_.panel() ? facts_.panel()->pointer().at : QPointF();
}

bool PanelPointer::awayLongEnough() {
    const auto now = platform::Clock::shared().uptime();
    if (!leftTopAt_) {
        leftTopAt_ = now;
    }
    // The first call only starts the wait. With ticks exactly 80 ms apart the ninth call, at 640
    // ms, is the first to pass 600.
    return now - *leftTopAt_ > releaseAfter;
}

void PanelPointer::tick() {
    calls_.heartbeat();
    // The heartbeat goes on during a docking move, but no rule runs then: the frame is changing,
    // and a decision taken from it could turn the panel back halfway.
    if (moving_) {
        return;
    }
    // Runs before the checks below so that a spot still showing is cleared even when the panel is
    // hidden or the call has ended.
    flow();
    PrompterPanel* const panel = facts_.panel();
    const std::optional<PanelScreen> screen = facts_.screen();
    if (!panel || !screen || !facts_.shown() || !facts_.active()) {
        yield(std::nullopt);
        dock(false);
        return;
    }
    if (facts_.pinned()) {
        if (!facts_.docked()) {
            dock(true);
        }
        return;
    }
    const QPointF p = pointerAt();
    const QRectF f = panel->frame();
    const QRectF s = screen->frame;
    const GiveWay way = giveWay();

    if (facts_.docked()) {
        whileDocked(*panel, p, f, s, way);
        return;
    }
    if (way == GiveWay::see || way == GiveWay::stay) {
        // Neither choice opens a side, so one still open here was opened under another choice and
        // is closed.
        if (facts_.open()) {
            yield(std::nullopt);
        }
        return;
    }
    // The band is at least 24 points high, also on a screen without a housing. A panel from x 500
    // to 900 has its band from 440 to 960.
    const bool inBand = p.y() <= s.top() + std::max(facts_.top(), menuBarHeight) && p.x() >= f.left() - bandReach &&
                        p.x() <= f.right() + bandReach;
    if (inBand) {
        leftTopAt_.reset();
        inTheBand(p, f, way);
        return;
    }
    if (facts_.open()) {
        whileOpen(*panel, p, f);
    }
}

void PanelPointer::whileDocked(PrompterPanel& panel, const QPointF& p, const QRectF& f, const QRectF& s, GiveWay way) {
    if (way != GiveWay::down) {
        dock(false);
        return;
    }
    // Covers the full width of the screen's top, deep enough for the panel's place there and a
    // margin. While the pointer is inside, a panel going back up would land on or near it.
    const QRectF keep(s.left(), s.top(), s.width(), facts_.top() + facts_.body() + keepBelowBody + 1);
    const QRectF overPanel = f.adjusted(-dockedMargin, -dockedMargin, dockedMargin, dockedMargin);
    if (keep.contains(p) || overPanel.contains(p) || panel.typing()) {
        leftTopAt_.reset();
    } else if (awayLongEnough()) {
        dock(false);
    }
}

void PanelPointer::inTheBand(const QPointF& p, const QRectF& f, GiveWay way) {
    if (way == GiveWay::down) {
        // Holds docking back for 1.2 s after pin(false). The limit starts at the smallest time, so
        // nothing is held back before the first release.
        if (platform::Clock::shared().uptime() >= quietUntil_) {
            dock(true);
        }
        return;
    }
    const double middle = f.center().x();
    // Keeps an open side from flipping as the pointer crosses the middle. With the centre at 720
    // and a notch 200 wide, it stays between 620 and 820.
    if (facts_.open() && std::abs(p.x() - middle) < facts_.notchWidth() / 2) {
        return;
    }
    const Side wanted = p.x() < middle ? Side::left : Side::right;
    if (facts_.open() != wanted) {
        yield(wanted);
    }
}

void PanelPointer::whileOpen(PrompterPanel& panel, const QPointF& p, const QRectF& f) {
    const double cut = facts_.cut();
    // The zone is the cut strip plus a margin on its outer side and below. For a left side with
    // f.left() 500 and a cut of 100 it runs from x 476 to 600.
    const double passLeft = *facts_.open() == Side::left ? f.left() - passMargin : f.right() - cut;
    const QRectF pass(passLeft, f.top(), cut + passMargin, f.height() + passMargin);
    const bool inside = pass.contains(p);
    if (panel.ignoresMouseEvents() != inside) {
        panel.setIgnoresMouseEvents(inside);
    }
    if (inside || panel.menuIsOpen(f)) {
        leftTopAt_.reset();
    } else if (awayLongEnough()) {
        yield(std::nullopt);
    }
}

bool PanelPointer::overWords(const QPointF& point, const QRectF& frame) const {
    if (giveWay() != GiveWay::see || !facts_.active() || !facts_.shown() || facts_.docked() || facts_.open()) {
        return false;
    }
    // Clicks pass through only where the user sees what they land on.
    if (const PrompterPanel* panel = facts_.panel(); !panel || !panel->showsBeneath()) {
        return false;
    }
    if (!frame.contains(point)) {
        return false;
    }
    const bool focused = facts_.focus() && facts_.active();
    const bool explanationUnder = facts_.explanationUnder();
    // Height kept clickable at the bottom. Outside the focus view with an explanation it is 62 +
    // 96 = 158, so in a frame ending at y 300 the words end at 142.
    const double controls = (focused ? 36 : 62) + (explanationUnder ? 96 : 0);
    if (point.y() >= frame.bottom() - controls) {
        return false;
    }
    // Outside the focus view the buttons at the right end stay clickable.
    constexpr double rightButtons = 14 + 52;
    return focused || point.x() < frame.right() - rightButtons;
}

void PanelPointer::flow() {
    PrompterPanel* const panel = facts_.panel();
    if (!panel) {
        return;
    }
    // One look at the desktop's pointer per step: this runs 60 times a
    // second while the spot shows.
    const PrompterPanel::Pointer real = panel->pointer();
    const QPointF p = facts_.pointerForTest().value_or(real.at);
    const QRectF f = panel->frame();
    // A held button only prevents the effect from starting, so a press begun on the panel is not
    // cut off by clicks suddenly passing through.
    bool over = !moving_ && overWords(p, f) && !real.buttonDown;
    if (!over && facts_.water()) {
        // A running effect continues while a button is held or the panel moves.
        over = overWords(p, f);
    }
    if (over) {
        calls_.setWater(QPointF(p.x() - f.left(), p.y() - f.top()));
        panel->setIgnoresMouseEvents(true);
        // flow() is also what this timer runs, so a pending timer is left alone instead of being
        // replaced at every step.
        if (!waterTimer_.isPending()) {
            waterTimer_ = platform::Clock::shared().every(waterInterval, context_, [this] { flow(); });
        }
        return;
    }
    if (facts_.water()) {
        waterTimer_.cancel();
        calls_.setWater(std::nullopt);
        // With a side open, whileOpen() decides whether clicks pass through, and that setting must
        // survive the end of the spot.
        if (!facts_.open()) {
            panel->setIgnoresMouseEvents(false);
        }
    }
}

void PanelPointer::yield(std::optional<Side> side) {
    leftTopAt_.reset();
    if (side == facts_.open()) {
        return;
    }
    if (PrompterPanel* const panel = facts_.panel()) {
        // An opening side lets clicks through over the whole panel at once; the next ticks narrow
        // that to the cut strip.
        panel->setIgnoresMouseEvents(side.has_value());
    }
    calls_.setOpen(side);
}

void PanelPointer::dock(bool bottom) {
    leftTopAt_.reset();
    if (facts_.docked() == bottom) {
        return;
    }
    // Set before any call out, so a tick arriving during the move leaves the panel alone. The new
    // state is stored and any side closed before the panel is positioned.
    moving_ = true;
    if (PrompterPanel* const panel = facts_.panel()) {
        panel->setIgnoresMouseEvents(false);
    }
    calls_.setDocked(bottom);
    calls_.setOpen(std::nullopt);
    calls_.positionPanel(true);
    platform::Clock::shared().after(dockingTime, context_, [this] { moving_ = false; });
}

void PanelPointer::pin(bool bottom) {
    calls_.setPinned(bottom);
    defaults_.set(pinnedKey, bottom);
    if (!bottom) {
        // The pointer is near the top after dragging the panel up.
        quietUntil_ = platform::Clock::shared().uptime() + quietAfterRelease;
    }
    qCInfo(lcPrompter).noquote() << (QStringLiteral("prompter: ") + (bottom ? QStringLiteral("pinned to the bottom")
                                                                            : QStringLiteral("back at the top")));
    dock(bottom);
}

bool PanelPointer::drag(PrompterPanel::Button button, const QPointF& at, bool onText) {
    if (!facts_.panel() || !facts_.active() || !facts_.shown()) {
        dragFrom_.reset();
        return false;
    }
    switch (button) {
    case PrompterPanel::Button::down:
        dragFrom_.reset();
        dragDone_ = false;
        // Selecting text is not a drag.
        if (!onText) {
            dragFrom_ = at;
        }
        return false;
    case PrompterPanel::Button::dragged: {
        if (!dragFrom_) {
            return false;
        }
        if (dragDone_) {
            return true;
        }
        // Positive upwards.
        const double dy = dragFrom_->y() - at.y();
        // Screen y grows downwards: from y 100 to 125, dy is -25, which is past 24 and pins the
        // panel.
        if (dy < -pinDistance && !facts_.pinned()) {
            pin(true);
            dragDone_ = true;
            return true;
        }
        // Tests docked rather than pinned, so dragging up also releases a panel that went down by
        // itself.
        if (dy > pinDistance && facts_.docked()) {
            pin(false);
            dragDone_ = true;
            return true;
        }
        // Up to 6 points either way the event is not claimed, so a slightly shaky click still
        // works.
        return std::abs(dy) > wobble;
    }
    case PrompterPanel::Button::up:
        break;
    }
    dragFrom_.reset();
    dragDone_ = false;
    return false;
}

int PanelPointer::stageIndex() const {
    const QList<PrompterLine>& lines = facts_.lines();
    if (lines.isEmpty()) {
        return 0;
    }
    if (!facts_.stage()) {
        return static_cast<int>(lines.size() - 1);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).id == *facts_.stage()) {
            return static_cast<int>(i);
        }
    }
    // A stage id that matches no line gives 0, which leaves scroll() no room to step back.
    return 0;
}

bool PanelPointer::scroll(double delta) {
    if (!facts_.active() || facts_.mode() != PrompterMode::meeting) {
        return false;
    }
    scrolled_ += delta;
    if (std::abs(scrolled_) >= scrollStep) {
        // Truncation works alike in both directions and the rest is kept for the next event: 90
        // gives 2 steps and leaves 10, -90 gives -2 and leaves -10.
        const int steps = static_cast<int>(std::trunc(scrolled_ / scrollStep));
        scrolled_ -= steps * scrollStep;
        // With the stage at index 2, one line back and 2 more steps, 3 is cut to 2: the first line
        // is the furthest back.
        calls_.setBack(std::clamp(facts_.back() + steps, 0, stageIndex()));
    }
    // In a meeting the panel takes every scroll, also one short of a step.
    return true;
}
