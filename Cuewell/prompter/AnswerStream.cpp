#include "Cuewell/prompter/AnswerStream.h"

#include "Cuewell/prompter/PrompterRules.h"
#include "Platform/clock/Clock.h"

#include <algorithm>

void AnswerStream::streamed(int turn, const QString& text, bool final) {
    const auto entry = book_.of.constFind(turn);
    // Text for a turn that is no longer the newest, or that isn't in the book, is dropped here;
    // the lookup must succeed before entry is read.
    if (turn != book_.newest || entry == book_.of.cend()) {
        return;
    }
    const PrompterKind kind = entry->kind;
    const QString trimmed = text.trimmed();
    const bool saysSomething = !trimmed.isEmpty() && !PrompterRules::nothing(trimmed);
    const bool emptyPartial = answerCame(turn, trimmed, saysSomething, final);
    if (final && !emptyPartial) {
        turnDone(turn, kind, saysSomething);
    }
    if (kind == PrompterKind::explain) {
        streamExplanation(trimmed, final);
        return;
    }
    if (!emptyPartial) {
        streamRow(turn, trimmed, saysSomething, final);
    }
}

bool AnswerStream::answerCame(int turn, const QString& trimmed, bool saysSomething, bool final) {
    if (!book_.asked || book_.asked->turn != turn) {
        return false;
    }
    if (final) {
        book_.asked.reset();
    } else if (trimmed.isEmpty()) {
        return true;
    } else {
        book_.asked->wrote = platform::Clock::shared().now();
    }
    if (facts_.rescuing()) {
        calls_.endRescue();
    }
    if (saysSomething && book_.standIn && book_.lineOf.value(turn) == *book_.standIn) {
        const QUuid substitute = *std::exchange(book_.standIn, std::nullopt);
        book_.lineOf.remove(turn);
        removeRow(substitute);
    }
    if (saysSomething) {
        retireEarlierStandIns();
    }
    return false;
}

void AnswerStream::turnDone(int turn, PrompterKind kind, bool saysSomething) {
    if (kind == PrompterKind::reply) {
        calls_.setThinking(false);
    }
    if (book_.answering && book_.answering->turn == turn) {
        book_.answering.reset();
    }
    const auto row = book_.lineOf.constFind(turn);
    if (row != book_.lineOf.cend() && saysSomething) {
        settle(*row);
    }
    if (book_.callWaiting) {
        book_.callWaiting = false;
        // The flag is cleared first so the waiting call is asked for once, and the request is
        // queued so that streamed() can finish updating the row before it runs.
        later(calls_.askCall);
    }
}

void AnswerStream::streamExplanation(const QString& trimmed, bool final) {
    if (final) {
        calls_.setExplaining(false);
    }
    // The explaining state has already been ended above, so closing the explanation early can't
    // leave it on.
    if (!facts_.explanationOpen()) {
        return;
    }
    if (trimmed.isEmpty()) {
        if (final) {
            calls_.setExplanation(QStringLiteral("Nothing was said yet to explain."));
        }
        return;
    }
    calls_.setExplanation(trimmed);
}

void AnswerStream::streamRow(int turn, const QString& trimmed, bool saysSomething, bool final) {
    if (saysSomething) {
        const bool hadRow = book_.lineOf.contains(turn);
        show(turn, trimmed);
        // When the first text is also the final one, turnDone() ran before the row existed and
        // couldn't settle it. If hadRow is true it has done so already, and settling again would
        // speak the row twice.
        if (final && !hadRow && book_.lineOf.contains(turn)) {
            settle(book_.lineOf.value(turn));
        }
        return;
    }
    if (final && book_.lineOf.contains(turn)) {
        const QUuid row = book_.lineOf.value(turn);
        const bool wasTalkAnswer = facts_.talkAnswer() == row;
        removeRow(row);
        if (wasTalkAnswer) {
            calls_.backToScript();
        }
    }
}

void AnswerStream::show(int turn, const QString& text) {
    if (const auto row = book_.lineOf.constFind(turn); row != book_.lineOf.cend()) {
        const QList<PrompterLine>& shown = facts_.lines();
        const auto line = std::find_if(shown.cbegin(), shown.cend(),
                                       [&](const PrompterLine& candidate) { return candidate.id == *row; });
        // A linked row may have been dropped from the strip since; the code then falls through and
        // gives the turn a new row.
        if (line != shown.cend()) {
            // Chunks carry the whole text so far: the row's text is replaced,
            // in place, without comparing the strip row by row.
            if (line->text != text) {
                calls_.replaceText(line - shown.cbegin(), text);
            }
            return;
        }
    }
    const auto entry = book_.of.constFind(turn);
    if (entry == book_.of.cend()) {
        return;
    }
    const PrompterLine line = PrompterLine::make(text, entry->kind, entry->question);
    book_.lineOf.insert(turn, line.id);

    // Kept in a local because setExplainsUnder(true) below changes the state it is worked out
    // from, and the panel is still to be positioned by it at the end.
    const bool explanationAbove = facts_.explanationOpen() && !facts_.explainsUnder();
    const bool script = facts_.mode() == PrompterMode::script;
    // A reply takes the stage at once, as does any answer in script mode or under an open
    // explanation. Otherwise the line takes it if it is free, or waits.
    const bool onStage = entry->kind == PrompterKind::reply || script || explanationAbove || facts_.stageFree();
    if (explanationAbove) {
        calls_.makeRoom();
        calls_.setExplainsUnder(true);
    }
    const QDateTime now = platform::Clock::shared().now();
    if (script) {
        calls_.setTalkAnswer(line.id, now);
    }

    QList<PrompterLine> lines = facts_.lines();
    lines.append(line);
    if (lines.size() > mostLines) {
        // Drops the oldest rows, just as many as exceed the limit.
        lines.erase(lines.begin(), lines.begin() + (lines.size() - mostLines));
    }
    calls_.setLines(lines);
    if (onStage) {
        // Must come before setStage(): in script mode the line now on stage is remembered as
        // waiting, and afterwards stage() would return the new one.
        calls_.setWaiting(script ? facts_.stage() : std::nullopt);
        calls_.setStage(line.id);
        calls_.setFocusStep(0, now);
    } else {
        calls_.setWaiting(line.id);
    }

    // Forgets settled rows that have left the strip. Those still shown are kept, even if that
    // leaves more than mostSettled.
    if (book_.settled.size() > mostSettled) {
        for (auto settled = book_.settled.begin(); settled != book_.settled.end();) {
            const QList<PrompterLine>& kept = facts_.lines();
            const bool shown = std::any_of(kept.cbegin(), kept.cend(),
                                           [&](const PrompterLine& one) { return one.id == settled.key(); });
            settled = shown ? std::next(settled) : book_.settled.erase(settled);
        }
    }
    if (explanationAbove) {
        calls_.positionPanel(true);
    }
}

void AnswerStream::settle(const QUuid& row) {
    book_.settled.insert(row, platform::Clock::shared().now());
    if (facts_.speakAsMe()) {
        // Both the callback and the row's id are copied, since row may refer into lineOf, which
        // can change before the queued call runs.
        later([speak = calls_.speak, row] { speak(row); });
    }
}

void AnswerStream::retireEarlierStandIns() {
    // Empties the list before going through it, so each row is retired once; every turn still
    // linked to a row is unlinked before the row is removed.
    for (const QUuid& row : std::exchange(book_.earlierStandIns, {})) {
        book_.lineOf.removeIf([&](const QHash<int, QUuid>::iterator entry) { return entry.value() == row; });
        removeRow(row);
    }
}

// Clears the stage and the waiting place too if they name this row, as they hold ids that would
// otherwise point to a line no longer in the strip.
void AnswerStream::removeRow(const QUuid& row) {
    QList<PrompterLine> lines = facts_.lines();
    lines.removeIf([&](const PrompterLine& line) { return line.id == row; });
    calls_.setLines(lines);
    if (facts_.stage() == row) {
        calls_.setStage(std::nullopt);
    }
    if (facts_.waiting() == row) {
        calls_.setWaiting(std::nullopt);
    }
}

void AnswerStream::later(std::function<void()> work) {
    // Runs from the event loop of context_'s thread, after the current call has returned; Qt
    // discards the work if context_ is destroyed first.
    QMetaObject::invokeMethod(context_, std::move(work), Qt::QueuedConnection);
}
