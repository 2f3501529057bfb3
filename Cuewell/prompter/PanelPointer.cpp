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

PanelPointer::PanelPointer(Prompter& prompter, platform::Defaults& defaults)
    : prompter_(prompter), defaults_(defaults) {}

Prompter::GiveWay PanelPointer::giveWay() const {
    const QString word = defaults_.string(giveWayKey);
    if (word == QStringLiteral("side")) {
        return Prompter::GiveWay::side;
    }
    if (word == QStringLiteral("down")) {
        return Prompter::GiveWay::down;
    }
    if (word == QStringLiteral("stay")) {
        return Prompter::GiveWay::stay;
    }
    return Prompter::GiveWay::see;
}

void PanelPointer::watch() {
    pointerTimer_.cancel();
    pointerTimer_ = platform::Clock::shared().every(tickInterval, &prompter_, [this] { tick(); });
}

void PanelPointer::stopWatching() {
    pointerTimer_.cancel();
    waterTimer_.cancel();
}

QPointF PanelPointer::pointerAt() const {
    if (prompter_.pointerForTest) {
        return *prompter_.pointerForTest;
    }
    return prompter_.panel() ? prompter_.panel()->pointer().at : QPointF();
}

bool PanelPointer::awayLongEnough() {
    const auto now = platform::Clock::shared().uptime();
    if (!leftTopAt_) {
        leftTopAt_ = now;
    }
    return now - *leftTopAt_ > releaseAfter;
}

void PanelPointer::tick() {
    emit prompter_.heartbeat();
    if (moving_) {
        return;
    }
    flow();
    PrompterPanel* const panel = prompter_.panel();
    const std::optional<PanelScreen> screen = prompter_.screen();
    if (!panel || !screen || !prompter_.shown() || !prompter_.active()) {
        yield(std::nullopt);
        dock(false);
        return;
    }
    if (prompter_.pinned()) {
        if (!prompter_.docked()) {
            dock(true);
        }
        return;
    }
    const QPointF p = pointerAt();
    const QRectF f = panel->frame();
    const QRectF s = screen->frame;
    const Prompter::GiveWay way = giveWay();

    if (prompter_.docked()) {
        if (way != Prompter::GiveWay::down) {
            dock(false);
            return;
        }
        const QRectF keep(s.left(), s.top(), s.width(), prompter_.top() + prompter_.body() + keepBelowBody + 1);
        const QRectF overPanel = f.adjusted(-dockedMargin, -dockedMargin, dockedMargin, dockedMargin);
        if (keep.contains(p) || overPanel.contains(p) || panel->typing()) {
            leftTopAt_.reset();
        } else if (awayLongEnough()) {
            dock(false);
        }
        return;
    }
    if (way == Prompter::GiveWay::see || way == Prompter::GiveWay::stay) {
        if (prompter_.open()) {
            yield(std::nullopt);
        }
        return;
    }

    const bool inBand = p.y() <= s.top() + std::max(prompter_.top(), menuBarHeight) && p.x() >= f.left() - bandReach &&
                        p.x() <= f.right() + bandReach;
    if (inBand) {
        leftTopAt_.reset();
        if (way == Prompter::GiveWay::down) {
            if (platform::Clock::shared().uptime() >= quietUntil_) {
                dock(true);
            }
            return;
        }
        const double middle = f.center().x();
        if (prompter_.open() && std::abs(p.x() - middle) < prompter_.notchWidth() / 2) {
            return;
        }
        const Prompter::Side wanted = p.x() < middle ? Prompter::Side::left : Prompter::Side::right;
        if (prompter_.open() != wanted) {
            yield(wanted);
        }
        return;
    }
    if (!prompter_.open()) {
        return;
    }
    const double cut = prompter_.cut();
    const double passLeft = *prompter_.open() == Prompter::Side::left ? f.left() - passMargin : f.right() - cut;
    const QRectF pass(passLeft, f.top(), cut + passMargin, f.height() + passMargin);
    const bool inside = pass.contains(p);
    if (panel->ignoresMouseEvents() != inside) {
        panel->setIgnoresMouseEvents(inside);
    }
    if (inside || panel->menuIsOpen(f)) {
        leftTopAt_.reset();
    } else if (awayLongEnough()) {
        yield(std::nullopt);
    }
}

bool PanelPointer::overWords(const QPointF& point, const QRectF& frame) const {
    if (giveWay() != Prompter::GiveWay::see || !prompter_.active() || !prompter_.shown() || prompter_.docked() ||
        prompter_.open()) {
        return false;
    }
    if (!frame.contains(point)) {
        return false;
    }
    const bool focused = prompter_.focus() && prompter_.active();
    const bool explanationUnder = prompter_.explanation().has_value() && prompter_.explainsUnder();
    const double controls = (focused ? 36 : 62) + (explanationUnder ? 96 : 0);
    if (point.y() >= frame.bottom() - controls) {
        return false;
    }
    // Outside the focus view the buttons at the right end stay clickable.
    constexpr double rightButtons = 14 + 52;
    return focused || point.x() < frame.right() - rightButtons;
}

void PanelPointer::flow() {
    PrompterPanel* const panel = prompter_.panel();
    if (!panel) {
        return;
    }
    // One look at the desktop's pointer per step: this runs 60 times a
    // second while the spot shows.
    const PrompterPanel::Pointer real = panel->pointer();
    const QPointF p = prompter_.pointerForTest.value_or(real.at);
    const QRectF f = panel->frame();
    bool over = !moving_ && overWords(p, f) && !real.buttonDown;
    if (!over && prompter_.water()) {
        // A running effect continues while a button is held or the panel moves.
        over = overWords(p, f);
    }
    if (over) {
        prompter_.setWater(QPointF(p.x() - f.left(), p.y() - f.top()));
        panel->setIgnoresMouseEvents(true);
        if (!waterTimer_.isPending()) {
            waterTimer_ = platform::Clock::shared().every(waterInterval, &prompter_, [this] { flow(); });
        }
        return;
    }
    if (prompter_.water()) {
        waterTimer_.cancel();
        prompter_.setWater(std::nullopt);
        if (!prompter_.open()) {
            panel->setIgnoresMouseEvents(false);
        }
    }
}

void PanelPointer::yield(std::optional<Prompter::Side> side) {
    leftTopAt_.reset();
    if (side == prompter_.open()) {
        return;
    }
    if (PrompterPanel* const panel = prompter_.panel()) {
        panel->setIgnoresMouseEvents(side.has_value());
    }
    prompter_.setOpen(side);
}

void PanelPointer::dock(bool bottom) {
    leftTopAt_.reset();
    if (prompter_.docked() == bottom) {
        return;
    }
    moving_ = true;
    if (PrompterPanel* const panel = prompter_.panel()) {
        panel->setIgnoresMouseEvents(false);
    }
    prompter_.setDocked(bottom);
    prompter_.setOpen(std::nullopt);
    prompter_.positionPanel(true);
    platform::Clock::shared().after(dockingTime, &prompter_, [this] { moving_ = false; });
}

void PanelPointer::pin(bool bottom) {
    prompter_.setPinned(bottom);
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
    if (!prompter_.panel() || !prompter_.active() || !prompter_.shown()) {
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
        if (dy < -pinDistance && !prompter_.pinned()) {
            pin(true);
            dragDone_ = true;
            return true;
        }
        if (dy > pinDistance && prompter_.docked()) {
            pin(false);
            dragDone_ = true;
            return true;
        }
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
    const QList<Prompter::Line>& lines = prompter_.lines();
    if (lines.isEmpty()) {
        return 0;
    }
    if (!prompter_.stage()) {
        return static_cast<int>(lines.size() - 1);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).id == *prompter_.stage()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

bool PanelPointer::scroll(double delta) {
    if (!prompter_.active() || prompter_.mode() != PrompterMode::meeting) {
        return false;
    }
    scrolled_ += delta;
    if (std::abs(scrolled_) >= scrollStep) {
        const int steps = static_cast<int>(std::trunc(scrolled_ / scrollStep));
        scrolled_ -= steps * scrollStep;
        prompter_.setBack(std::clamp(prompter_.back() + steps, 0, stageIndex()));
    }
    // In a meeting the panel takes every scroll, also one short of a step.
    return true;
}
