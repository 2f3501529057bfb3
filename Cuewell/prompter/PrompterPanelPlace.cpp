// The call session's panel: its sizes, where it sits on which screen, and
// how it gives way to the pointer.

#include "Cuewell/prompter/Prompter.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/PanelMover.h"
#include "Cuewell/prompter/PanelPointer.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/prompter/PrompterPanel.h"
#include "Platform/clock/Clock.h"

using namespace std::chrono_literals;

namespace {

// The height of the live strip's body during a call, before the focus rows
// or an explanation make it taller.
constexpr double liveBody = 142;

}  // namespace

// The height below any housing. In a call it grows with what is shown: focus rows with an
// explanation under them take 196 + 96 = 292. Outside a call it is the height of the setup card.
double Prompter::body() const {
    if (active_) {
        double height = focus_ ? 196 : liveBody;
        if (explanation_ && !explanation_->isEmpty()) {
            height += explainsUnder_ ? 96 : 40;
        }
        return height;
    }
    if (mode_ == PrompterMode::script && !PrompterHost::deck) {
        return 168;
    }
    return PrompterHost::tidy ? 272 : 240;
}

// Adds what the placement needs to the body: nothing for an island, 6 when docked at the bottom,
// else the housing's height. With a housing of 32 and a plain live body of 142 that is 174.
double Prompter::strip() const {
    if (placement_ == PrompterPlacement::island) {
        return body();
    }
    return docked_ ? body() + 6 : top_ + body();
}

double Prompter::inset() const {
    if (placement_ == PrompterPlacement::island) {
        return 14;
    }
    return docked_ ? 12 : top_ + 6;
}

// The width to cut from one side, measured from the middle: 410 and 190 are half of the two widths
// in `openWidth`, so they must change together. With a notch of 200 the housing part is 100 + 14 +
// 8 = 122, which leaves 288, or 68 in focus. A very wide notch would go below zero, hence the
// floor.
double Prompter::cut() const {
    if (!open_ || docked_) {
        return 0;
    }
    const double side = (focus_ && active_) ? 190 : 410;
    const double housing = placement_ == PrompterPlacement::island ? 60 : notchWidth_ / 2 + 14 + 8;
    return std::max(0.0, side - housing);
}

QSizeF Prompter::closedSize() const {
    if (placement_ == PrompterPlacement::island) {
        return {180, 36};
    }
    return {notchWidth_ + 28, docked_ ? 8.0 : top_};
}

// The panel is made on the first call and kept for later ones. Without a host hook, or when the
// hook gives none, the session is restored but nothing is shown.
void Prompter::show() {
    restore();
    if (!panel_ && PrompterHost::makePanel) {
        panel_ = PrompterHost::makePanel(*this);
        if (panel_) {
            // Connected only when the panel is made. The answer goes back to the panel, where true
            // keeps the event from the view.
            panel_->onButton = [this](PrompterPanel::Button button, QPointF at, bool onText) {
                return drag(button, at, onText);
            };
            panel_->onScroll = [this](double delta) { return scroll(delta); };
            panel_->onScreensChanged = [this] { followScreens(); };
        }
    }
    if (!panel_) {
        return;
    }
    // A hide's fade and ordering out go with it: they may be due but not
    // yet run when the panel is asked back (a busy event loop runs timers
    // late, and before the view opens on the next turn), and would fade
    // out and hide the panel just shown.
    hideFade_.cancel();
    hideOrderOut_.cancel();
    setDocked(false);
    setOpen(std::nullopt);
    panel_->setIgnoresMouseEvents(false);
    // Placed without animation before it comes on screen, so it does not slide in from its last
    // position.
    positionPanel(false);
    watchPointer();
    preflight();
    const bool island = placement_ == PrompterPlacement::island;
    // An island starts invisible and is faded in once it is in front; set later, it would flash at
    // full opacity first.
    panel_->setOpacity(island ? 0 : 1);
    panel_->orderFront();
    // The view grows from its closed outline once the panel is on screen.
    platform::Clock::shared().after(platform::Milliseconds(0), this, [this] { setShown(true); });
    if (island) {
        constexpr platform::Milliseconds fadeIn{120};
        panel_->setOpacity(1, fadeIn);
    }
}

// A screen with a housing wins over the main one, so a laptop's notched display is chosen even
// when an external monitor is primary. Without either there is no screen and the callers do
// nothing.
std::optional<PanelScreen> Prompter::screen() const {
    if (!panel_) {
        return std::nullopt;
    }
    const QList<PanelScreen> screens = panel_->screens();
    for (const PanelScreen& candidate : screens) {
        if (candidate.safeAreaTop > 0) {
            return candidate;
        }
    }
    for (const PanelScreen& candidate : screens) {
        if (candidate.main) {
            return candidate;
        }
    }
    return std::nullopt;
}

double Prompter::openWidth() const {
    return focus_ && active_ ? 380 : 820;
}

// Centres the size across the screen. On a screen of 1440 by 900 a width of 820 starts at 310. An
// island sits at 36 under a housing of 32, or at 5 without one; docked and 142 high, it starts at
// 900 - 14 - 142 = 744.
QRectF Prompter::place(const QSizeF& size, const QRectF& screenFrame) const {
    const double x = screenFrame.center().x() - size.width() / 2;
    double y = screenFrame.top();
    if (placement_ == PrompterPlacement::island) {
        if (docked_) {
            y = screenFrame.bottom() - 14 - size.height();
        } else {
            const std::optional<PanelScreen> onScreen = screen();
            const double gap = onScreen && onScreen->safeAreaTop > 0 ? onScreen->safeAreaTop + 4 : 5;
            y = screenFrame.top() + gap;
        }
    } else if (docked_) {
        y = screenFrame.bottom() - size.height();
    }
    return {QPointF(x, y), size};
}

void Prompter::positionPanel(bool animated) {
    // Measuring comes first because it updates the housing height and placement that `strip` and
    // `place` read next.
    if (const std::optional<PanelScreen> onScreen = measureScreen()) {
        mover_->move(*panel_, place(QSizeF(openWidth(), strip()), onScreen->frame), animated, docked_, shown_);
        reserveStrip(*onScreen);
    }
}

// Jumps rather than glides when the desktop changes. A hidden panel is left alone, as `show`
// positions it afresh.
void Prompter::followScreens() {
    if (!panel_ || !panel_->isVisible()) {
        return;
    }
    if (const std::optional<PanelScreen> onScreen = measureScreen()) {
        mover_->jump(*panel_, place(QSizeF(openWidth(), strip()), onScreen->frame), docked_);
        reserveStrip(*onScreen);
    }
}

// Picks the screen and brings the session's housing sizes and placement up to date with it. The
// host's choice is optional; an empty one is passed on when there is no hook.
std::optional<PanelScreen> Prompter::measureScreen() {
    const std::optional<PanelScreen> onScreen = screen();
    if (!panel_ || !onScreen) {
        return std::nullopt;
    }
    setTop(PrompterPlacement::housingHeight(*onScreen));
    const QString choice = PrompterHost::placement ? PrompterHost::placement() : QString();
    const PrompterPlacement chosen = PrompterPlacement::choose(choice, *onScreen);
    setNotchWidth(PrompterPlacement::housingWidth(*onScreen));
    setPlacement(chosen);
    // Logs only when the placement differs from the last one logged, as this runs at every
    // positioning.
    if (loggedPlacement_ != chosen) {
        loggedPlacement_ = chosen;
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: ") + chosen.rawValue() + QStringLiteral(" on ") +
                                            onScreen->name + QStringLiteral(" (") +
                                            PrompterPlacement::describe(*onScreen) + QStringLiteral(")");
    }
    return onScreen;
}

void Prompter::reserveStrip(const PanelScreen& onScreen) {
    // At rest the panel shows the live strip or the setup card; what it grows
    // by lies over the windows beneath for a moment and reserves nothing.
    const double resting = strip() - body() + (active_ ? liveBody : body());
    // Docked at the bottom, the panel reserves nothing at the top.
    panel_->setRestingFrame(docked_ ? QRectF() : place(QSizeF(openWidth(), resting), onScreen.frame));
}

void Prompter::makeRoom() {
    const std::optional<PanelScreen> onScreen = screen();
    if (!panel_ || !onScreen || !panel_->isVisible() || !shown_) {
        return;
    }
    // The tallest live panel: 196 for focus rows and 96 for an explanation under them, plus the
    // housing, or plus 6 when docked. If the heights in `body` change, these must follow.
    const double room = placement_ == PrompterPlacement::island || docked_ ? 298 : top_ + 196 + 96;
    constexpr double widest = 820;
    mover_->makeRoom(*panel_, place(QSizeF(widest, std::max(strip(), room)), onScreen->frame));
}

// From here to `scroll` the session only passes calls on to `pointer_`, which has to exist before
// any of them runs.
Prompter::GiveWay Prompter::giveWay() const {
    return pointer_->giveWay();
}

void Prompter::watchPointer() {
    pointer_->watch();
}

void Prompter::stopWatchingPointer() {
    pointer_->stopWatching();
}

void Prompter::pointerMoved() {
    pointer_->tick();
}

bool Prompter::overWords(const QPointF& point, const QRectF& frame) const {
    return pointer_->overWords(point, frame);
}

void Prompter::flow() {
    pointer_->flow();
}

void Prompter::yield(std::optional<Side> side) {
    pointer_->yield(side);
}

void Prompter::dock(bool bottom) {
    pointer_->dock(bottom);
}

void Prompter::pin(bool bottom) {
    pointer_->pin(bottom);
}

bool Prompter::drag(PrompterPanel::Button button, const QPointF& at, bool onText) {
    return pointer_->drag(button, at, onText);
}

bool Prompter::scroll(double delta) {
    return pointer_->scroll(delta);
}

// Does nothing until `show` has made a panel.
void Prompter::behindForTest() {
    if (panel_) {
        panel_->putBehindWindows();
    }
}

void Prompter::waterForTest(const std::optional<QPointF>& point) {
    setWater(point);
}
