#include "Cuewell/prompter/AnswerStream.h"

#include "Cuewell/prompter/BackEndRescue.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterRules.h"
#include "Cuewell/prompter/PrompterStage.h"
#include "Cuewell/prompter/SpokenAnswers.h"
#include "Cuewell/prompter/TurnTaking.h"
#include "Platform/clock/Clock.h"

#include <algorithm>

namespace {

// Runs work after the chunk being applied; nothing once the controller is
// gone, since it is the context of the queued call.
void later(Prompter& prompter, std::function<void(Prompter&)> work) {
    QMetaObject::invokeMethod(
        &prompter, [target = &prompter, work = std::move(work)] { work(*target); }, Qt::QueuedConnection);
}

}  // namespace

void AnswerStream::streamed(int turn, const QString& text, bool final) {
    Prompter& p = prompter_;
    const auto entry = p.turns_.constFind(turn);
    if (turn != p.newest_ || entry == p.turns_.cend()) {
        return;
    }
    const Prompter::Kind kind = entry->kind;
    const QString trimmed = text.trimmed();
    const bool saysSomething = !trimmed.isEmpty() && !PrompterRules::nothing(trimmed);
    const QDateTime now = platform::Clock::shared().now();

    bool emptyPartial = false;
    if (p.asked_ && p.asked_->turn == turn) {
        if (final) {
            p.asked_.reset();
        } else if (trimmed.isEmpty()) {
            emptyPartial = true;
        } else {
            p.asked_->wrote = now;
        }
        if (!emptyPartial) {
            if (p.rescue_->rescuing()) {
                p.rescue_->endRescue();
            }
            if (saysSomething && p.standIn_ && p.lineOf_.value(turn) == *p.standIn_) {
                const QUuid substitute = *std::exchange(p.standIn_, std::nullopt);
                p.lineOf_.remove(turn);
                removeRow(substitute);
            }
            if (saysSomething) {
                retireEarlierStandIns();
            }
        }
    }

    if (final && !emptyPartial) {
        if (kind == Prompter::Kind::reply) {
            p.setThinking(false);
        }
        if (p.answering_ && p.answering_->turn == turn) {
            p.answering_.reset();
        }
        const auto row = p.lineOf_.constFind(turn);
        if (row != p.lineOf_.cend() && saysSomething) {
            settle(*row);
        }
        if (p.callWaiting_) {
            p.callWaiting_ = false;
            later(p, [](Prompter& target) { target.turnTaking_->askCall(); });
        }
    }

    if (kind == Prompter::Kind::explain) {
        if (final) {
            p.setExplaining(false);
        }
        if (!p.explanation_) {
            return;
        }
        if (trimmed.isEmpty()) {
            if (final) {
                p.setExplanation(QStringLiteral("Nothing was said yet to explain."));
            }
            return;
        }
        p.setExplanation(trimmed);
        return;
    }
    if (emptyPartial) {
        return;
    }

    if (saysSomething) {
        const bool hadRow = p.lineOf_.contains(turn);
        show(turn, trimmed);
        if (final && !hadRow && p.lineOf_.contains(turn)) {
            settle(p.lineOf_.value(turn));
        }
        return;
    }
    if (final && p.lineOf_.contains(turn)) {
        const QUuid row = p.lineOf_.value(turn);
        const bool wasTalkAnswer = p.talkAnswer_ == row;
        removeRow(row);
        if (wasTalkAnswer) {
            p.backToScript();
        }
    }
}

void AnswerStream::show(int turn, const QString& text) {
    Prompter& p = prompter_;
    if (const auto row = p.lineOf_.constFind(turn); row != p.lineOf_.cend()) {
        const auto line = std::find_if(p.lines_.cbegin(), p.lines_.cend(),
                                       [&](const Prompter::Line& candidate) { return candidate.id == *row; });
        if (line != p.lines_.cend()) {
            // Chunks carry the whole text so far: the row's text is replaced,
            // in place, without comparing the strip row by row.
            if (line->text != text) {
                p.lines_[line - p.lines_.cbegin()].text = text;
                emit p.linesChanged();
            }
            return;
        }
    }
    const auto entry = p.turns_.constFind(turn);
    if (entry == p.turns_.cend()) {
        return;
    }
    const Prompter::Line line = Prompter::Line::make(text, entry->kind, entry->question);
    p.lineOf_.insert(turn, line.id);

    const bool explanationAbove = p.explanation_.has_value() && !p.explainsUnder_;
    const bool script = p.mode_ == QStringLiteral("script");
    const bool onStage = entry->kind == Prompter::Kind::reply || script || explanationAbove || p.staging_->stageFree();
    if (explanationAbove) {
        p.makeRoom();
        p.setExplainsUnder(true);
    }
    const QDateTime now = platform::Clock::shared().now();
    if (script) {
        p.setTalkAnswer(line.id);
        p.talkAnswerAt_ = now;
    }

    QList<Prompter::Line> lines = p.lines_;
    lines.append(line);
    if (lines.size() > mostLines) {
        lines.erase(lines.begin(), lines.begin() + (lines.size() - mostLines));
    }
    p.setLines(lines);
    if (onStage) {
        p.setWaiting(script ? p.stage_ : std::nullopt);
        p.setStage(line.id);
        p.setFocusStep(0);
        p.focusStepAt_ = now;
    } else {
        p.setWaiting(line.id);
    }

    if (p.settled_.size() > mostSettled) {
        for (auto settled = p.settled_.begin(); settled != p.settled_.end();) {
            const bool shown = std::any_of(p.lines_.cbegin(), p.lines_.cend(),
                                           [&](const Prompter::Line& kept) { return kept.id == settled.key(); });
            settled = shown ? std::next(settled) : p.settled_.erase(settled);
        }
    }
    if (explanationAbove) {
        p.positionPanel(true);
    }
}

void AnswerStream::settle(const QUuid& row) {
    Prompter& p = prompter_;
    p.settled_.insert(row, platform::Clock::shared().now());
    if (p.speakAsMe_) {
        later(p, [row](Prompter& target) { target.voice_->speak(row); });
    }
}

void AnswerStream::retireEarlierStandIns() {
    Prompter& p = prompter_;
    for (const QUuid& row : std::exchange(p.earlierStandIns_, {})) {
        p.lineOf_.removeIf([&](const QHash<int, QUuid>::iterator entry) { return entry.value() == row; });
        removeRow(row);
    }
}

void AnswerStream::removeRow(const QUuid& row) {
    Prompter& p = prompter_;
    QList<Prompter::Line> lines = p.lines_;
    lines.removeIf([&](const Prompter::Line& line) { return line.id == row; });
    p.setLines(lines);
    if (p.stage_ == row) {
        p.setStage(std::nullopt);
    }
    if (p.waiting_ == row) {
        p.setWaiting(std::nullopt);
    }
}
