/*
 * Decides which line the user reads now and when a waiting answer may replace it. It keeps no
 * session state of its own: it reads through facts_ and changes things through calls_. The
 * heartbeat calls checkStage(), which asks stageFree() and, if that allows it, has showNext() move
 * the waiting line on stage.
 */
#include "Cuewell/prompter/PrompterStage.h"

#include "HelvaneKit/following/PrompterText.h"
#include "Platform/clock/Clock.h"

#include <algorithm>

std::chrono::milliseconds PrompterStage::readingTime(qsizetype tokens) {
    // 10 tokens give 4.5 s, or 4500 ms; from 22 tokens on the cap of 8 s holds. Adding 0.5 rounds
    // to the nearest millisecond.
    const double seconds = std::min(0.3 * static_cast<double>(tokens) + 1.5, 8.0);
    return std::chrono::milliseconds(static_cast<qint64>(seconds * 1000.0 + 0.5));
}

std::optional<PrompterLine> PrompterStage::onStage() const {
    const QList<PrompterLine>& lines = facts_.lines();
    if (lines.isEmpty()) {
        return std::nullopt;
    }
    if (const std::optional<QUuid> stage = facts_.stage()) {
        for (const PrompterLine& line : lines) {
            if (line.id == *stage) {
                return line;
            }
        }
    }
    return lines.back();
}

bool PrompterStage::stageFree() const {
    const std::optional<QUuid> stage = facts_.stage();
    if (!stage) {
        return true;
    }
    const QList<PrompterLine>& lines = facts_.lines();
    const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                   [&](const PrompterLine& candidate) { return candidate.id == *stage; });
    if (line == lines.cend()) {
        return true;
    }
    const QDateTime now = platform::Clock::shared().now();
    // Asked before done, so even a line read to its end keeps the stage for 1200 ms after the
    // voice last moved.
    if (const QDateTime voiceAt = facts_.voiceAt(); voiceAt.isValid() && voiceAt.msecsTo(now) < voiceHold.count()) {
        return false;
    }
    if (line->done) {
        return true;
    }
    const std::optional<QDateTime> settled = facts_.settledAt(line->id);
    // Without a settled time the answer isn't complete, so its reading time hasn't begun.
    if (!settled) {
        return false;
    }
    return settled->msecsTo(now) >= readingTime(PrompterText::tokens(line->text).size()).count();
}

void PrompterStage::showNext() {
    const std::optional<QUuid> waiting = facts_.waiting();
    if (!waiting) {
        return;
    }
    calls_.setStage(waiting);
    calls_.setWaiting(std::nullopt);
    calls_.setFocusStep(0);
}

void PrompterStage::checkStage() {
    if (!facts_.active()) {
        return;
    }
    calls_.checkMicrophone();
    if (facts_.mode() == PrompterMode::meeting && facts_.waiting() && stageFree()) {
        showNext();
    }
    calls_.expectWords();
    calls_.moveGuess();
    calls_.checkTurn();
    if (facts_.back() > 0) {
        if (const std::optional<PanelAt> panel = facts_.panel()) {
            // With the frame's left edge at 100, a pointer at 95 keeps the step back and one at 93
            // ends it.
            const QRectF around = panel->frame.adjusted(-backMargin, -backMargin, backMargin, backMargin);
            if (!around.contains(panel->pointer)) {
                calls_.setBack(0);
            }
        }
    }
    if (facts_.focus() && onStage()) {
        calls_.stepFocus();
    }
}
