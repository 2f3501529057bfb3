/*
 * Turns pointer moves into opening and folding the prompter by means of two timers. While the
 * prompter is hidden, moved() runs the dwell timer as long as the pointer is in the hot spot;
 * while it is shown, moved() runs the away timer as long as the pointer is off a panel that may
 * fold. Each timer ends in a check that looks at the conditions again before acting. The marks
 * openedByHover_ and touched_ decide whether folding is allowed.
 */
#include "Cuewell/shell/HoverOpen.h"

#include "Cuewell/prompter/HoverSetting.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterPlacement.h"
#include "Cuewell/shell/HoverDesktop.h"
#include "Platform/defaults/Defaults.h"

#include <algorithm>

HoverOpen::HoverOpen(Prompter& prompter, std::function<void()> open, platform::Defaults& defaults,
                     HoverDesktop& desktop, QObject* parent)
    : QObject(parent), prompter_(prompter), open_(std::move(open)), defaults_(defaults), desktop_(desktop) {}

// Both timers' callbacks capture this object, so neither may stay pending past its end.
HoverOpen::~HoverOpen() {
    dwell_.cancel();
    away_.cancel();
}

void HoverOpen::start() {
    if (started_) {
        return;
    }
    started_ = true;
    desktop_.watch(*this);
}

bool HoverOpen::enabled() const {
    return HoverSetting::enabled(defaults_);
}

void HoverOpen::markOpenedByHover() {
    openedByHover_ = true;
    touched_ = false;
}

std::optional<QRectF> HoverOpen::hotSpot(const QList<PanelScreen>& screens) {
    auto screen = std::find_if(screens.begin(), screens.end(),
                               [](const PanelScreen& candidate) { return candidate.safeAreaTop > 0; });
    if (screen == screens.end()) {
        screen =
            std::find_if(screens.begin(), screens.end(), [](const PanelScreen& candidate) { return candidate.main; });
    }
    if (screen == screens.end()) {
        return std::nullopt;
    }
    const double top = PrompterPlacement::housingHeight(*screen);
    double width = plainWidth;
    if (screen->safeAreaTop > 0) {
        // With a notch but without both areas beside it, the width stays at plainWidth.
        if (screen->auxiliaryTopLeft && screen->auxiliaryTopRight) {
            // The notch is the gap between the two areas: a left one ending at 600 and a right one
            // starting at 800 give 200 + 24 = 224. Overlapping areas count as a gap of 0, never a
            // negative width.
            width = std::max(screen->auxiliaryTopRight->left() - screen->auxiliaryTopLeft->right(), 0.0) + besideNotch;
        }
    } else if (screen->simulatedNotchWidth > 0) {
        // Linux screens have no camera housing; the panel draws the
        // simulated one there, and the hot spot follows it.
        width = screen->simulatedNotchWidth + besideNotch;
    }
    // For a screen whose top edge is y 0 and centre x 960, width 224 and housing height 30 give x
    // from 848 to 1072 and y from -4 to 30.
    return QRectF(screen->frame.center().x() - width / 2, screen->frame.top() - above, width, top + above);
}

std::optional<QRectF> HoverOpen::currentHotSpot() {
    if (!screens_) {
        screens_ = desktop_.screens();
    }
    return hotSpot(*screens_);
}

bool HoverOpen::mayFold() const {
    // The null check on the panel also covers onPanel(), which uses the panel unchecked; callers
    // therefore ask mayFold() first.
    return openedByHover_ && !touched_ && !prompter_.active() && prompter_.panel() != nullptr;
}

bool HoverOpen::onPanel(const QPointF& at) const {
    return prompter_.panel()->frame().adjusted(-margin, -margin, margin, margin).contains(at);
}

void HoverOpen::moved() {
    const QPointF at = desktop_.pointer();
    if (prompter_.shown()) {
        dwell_.cancel();
        if (!mayFold() || onPanel(at)) {
            away_.cancel();
        } else if (!away_.isPending()) {
            away_ = platform::Clock::shared().after(awayTime, this, [this] { closeCheck(); });
        }
        return;
    }
    // A move seen while the prompter is hidden ends the mark of the last hover opening, so a later
    // opening by other means does not inherit it.
    openedByHover_ = false;
    away_.cancel();
    if (!enabled()) {
        dwell_.cancel();
        return;
    }
    const std::optional<QRectF> spot = currentHotSpot();
    if (!spot || !spot->contains(at)) {
        dwell_.cancel();
        return;
    }
    // Moves within the hot spot do not restart the wait: the 150 ms count from the move that
    // entered it.
    if (!dwell_.isPending()) {
        dwell_ = platform::Clock::shared().after(dwellTime, this, [this] { openCheck(); });
    }
}

void HoverOpen::pressed() {
    touched_ = true;
}

void HoverOpen::screensChanged() {
    screens_.reset();
}

void HoverOpen::openCheck() {
    // The prompter may have been opened or the setting switched off during the wait, so both are
    // asked again, as is the pointer's place below.
    if (prompter_.shown() || !enabled()) {
        return;
    }
    const std::optional<QRectF> spot = currentHotSpot();
    if (!spot || !spot->contains(desktop_.pointer())) {
        return;
    }
    // Also clears touched_, since clicks from before this opening would otherwise keep the
    // prompter from folding.
    markOpenedByHover();
    if (open_) {
        open_();
    }
}

void HoverOpen::closeCheck() {
    if (!prompter_.shown() || !mayFold() || onPanel(desktop_.pointer())) {
        return;
    }
    openedByHover_ = false;
    prompter_.hide();
}
