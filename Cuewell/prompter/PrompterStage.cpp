#include "Cuewell/prompter/PrompterStage.h"

#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/FocusRows.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/ReaderFollowing.h"
#include "Cuewell/prompter/TurnTaking.h"
#include "HelvaneKit/following/PrompterText.h"
#include "Platform/clock/Clock.h"

#include <algorithm>

std::chrono::milliseconds PrompterStage::readingTime(qsizetype tokens) {
    const double seconds = std::min(0.3 * static_cast<double>(tokens) + 1.5, 8.0);
    return std::chrono::milliseconds(static_cast<qint64>(seconds * 1000.0 + 0.5));
}

std::optional<PrompterLine> PrompterStage::onStage() const {
    const Prompter& p = prompter_;
    if (p.lines_.isEmpty()) {
        return std::nullopt;
    }
    if (p.stage_) {
        for (const PrompterLine& line : p.lines_) {
            if (line.id == *p.stage_) {
                return line;
            }
        }
    }
    return p.lines_.back();
}

bool PrompterStage::stageFree() const {
    const Prompter& p = prompter_;
    if (!p.stage_) {
        return true;
    }
    const auto line = std::find_if(p.lines_.cbegin(), p.lines_.cend(),
                                   [&](const PrompterLine& candidate) { return candidate.id == *p.stage_; });
    if (line == p.lines_.cend()) {
        return true;
    }
    const QDateTime now = platform::Clock::shared().now();
    if (p.voiceAt_.isValid() && p.voiceAt_.msecsTo(now) < voiceHold.count()) {
        return false;
    }
    if (line->done) {
        return true;
    }
    const auto settled = p.settled_.constFind(line->id);
    if (settled == p.settled_.cend()) {
        return false;
    }
    return settled->msecsTo(now) >= readingTime(PrompterText::tokens(line->text).size()).count();
}

void PrompterStage::showNext() {
    Prompter& p = prompter_;
    if (!p.waiting_) {
        return;
    }
    p.setStage(p.waiting_);
    p.setWaiting(std::nullopt);
    p.setFocusStep(0);
    p.focusStepAt_ = platform::Clock::shared().now();
}

void PrompterStage::checkStage() {
    Prompter& p = prompter_;
    if (!p.active_) {
        return;
    }
    p.hearing_->microphone().check();
    if (p.mode_ == QStringLiteral("meeting") && p.waiting_ && stageFree()) {
        showNext();
    }
    p.reader_->expectWords();
    p.reader_->moveGuess();
    p.turnTaking_->checkTurn();
    if (p.back_ > 0 && p.panel_) {
        const QPointF pointer = p.pointerForTest.value_or(p.panel_->pointer().at);
        const QRectF around = p.panel_->frame().adjusted(-backMargin, -backMargin, backMargin, backMargin);
        if (!around.contains(pointer)) {
            p.setBack(0);
        }
    }
    if (p.focus_ && onStage()) {
        p.focusRows_->step();
    }
}
