/*
 * Splits frame changes into those applied at once and a shrink held back on the shared clock.
 * pendingFrame_ links the two: every entry point clears or replaces it, which disarms a delayed
 * callback already scheduled.
 */
#include "Cuewell/prompter/PanelMover.h"

#include "Cuewell/prompter/PrompterPanel.h"

PanelMover::PanelMover(QObject* context) : context_(context) {}

void PanelMover::move(PrompterPanel& panel, const QRectF& frame, bool animated, bool docked, bool shown) {
    const bool changed = docked != lastDocked_;
    // Recorded for unanimated moves too, so a docking change applied without animation does not
    // make a later move animate.
    lastDocked_ = docked;
    const QRectF current = panel.frame();
    if (animated && changed) {
        pendingFrame_.reset();
        panel.setFrame(frame, dockingMove);
        return;
    }
    const bool smaller = current.width() > frame.width() || current.height() > frame.height();
    // Less in either direction is enough: from 400 by 200 to 300 by 300 at the same corner, the
    // panel is 400 by 300 until the delay ends.
    if (panel.isVisible() && shown && current.width() > 0 && smaller) {
        // The content animates inside the larger frame first.
        panel.setFrame(frame.united(current));
        pendingFrame_ = frame;
        PrompterPanel* const target = &panel;
        platform::Clock::shared().after(shrinkDelay, context_, [this, target, frame] {
            if (pendingFrame_ && *pendingFrame_ == frame) {
                pendingFrame_.reset();
                target->setFrame(frame);
            }
        });
        return;
    }
    pendingFrame_.reset();
    panel.setFrame(frame);
}

void PanelMover::jump(PrompterPanel& panel, const QRectF& frame, bool docked) {
    lastDocked_ = docked;
    pendingFrame_.reset();
    panel.setFrame(frame);
}

void PanelMover::makeRoom(PrompterPanel& panel, const QRectF& room) {
    pendingFrame_.reset();
    const QRectF current = panel.frame();
    const QRectF frame = room.united(current);
    if (frame != current) {
        panel.setFrame(frame);
    }
}
