#include "Cuewell/prompter/TurnTaking.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "HelvaneKit/following/PrompterText.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/clock/Clock.h"

#include <QSet>

#include <algorithm>

namespace {

double seconds(std::chrono::nanoseconds span) {
    return std::chrono::duration<double>(span).count();
}

double seconds(std::chrono::milliseconds span) {
    return std::chrono::duration<double>(span).count();
}

}  // namespace

void TurnTaking::callPartial(const QString& text) {
    const bool differs = text != lastFinal_;
    // An engine may give the phrase just finished once more as unfinished
    // words: the phrase stays over, and the status line keeps the status.
    if (!differs && facts_.heard().isEmpty()) {
        return;
    }
    if (text != facts_.heard()) {
        partialAt_ = platform::Clock::shared().uptime();
    }
    calls_.setHeard(text);
    constexpr qsizetype talkingOver = 2;
    if (facts_.voiceSpeaking() && differs && ReadAlong::plainWords(text).size() >= talkingOver) {
        calls_.hushVoice();
    }
    if (!text.isEmpty() && differs) {
        turnOpen_ = true;
    }
}

std::optional<std::chrono::nanoseconds> TurnTaking::silence() const {
    const std::optional<double> lastSound = facts_.lastSound();
    if (!lastSound) {
        return std::nullopt;
    }
    const auto heardAt =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(*lastSound));
    return platform::Clock::shared().uptime() - heardAt;
}

void TurnTaking::checkTurn() {
    // Every heartbeat comes here: a closed turn costs one test.
    if (!turnOpen_ || !facts_.listening() || facts_.mode() != PrompterMode::meeting) {
        return;
    }
    const auto silent = silence();
    if (!silent || *silent >= earlyEndBefore) {
        return;
    }
    // The recogniser may give words well after their sound (while its model
    // loads, on a busy computer): the words must have stood as long as the
    // call has been silent, or a turn would end on its first words.
    const auto quiet = std::min(*silent, platform::Clock::shared().uptime() - partialAt_);
    QString text = facts_.heard();
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t')) {
        text.remove(0, 1);
    }
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t')) {
        text.chop(1);
    }
    // The words change a few times a second, the heartbeat twelve times:
    // the score of a long unfinished text is worked out once per text.
    if (text != scoredText_) {
        scoredText_ = text;
        score_ = PrompterText::turnQuiet(text);
    }
    if (score_ >= std::chrono::duration<double>(earlyEndBefore).count()) {
        return;
    }
    const auto need = std::max<std::chrono::nanoseconds>(
        earlyEndAfter, std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(score_)));
    if (quiet < need) {
        wakeAfter(need - quiet);
        return;
    }
    wake_.cancel();
    turnOpen_ = false;
    earlyAsked_ = text;
    calls_.recordThem(text);
    askOrHold();
}

void TurnTaking::wakeAfter(std::chrono::nanoseconds span) {
    platform::Clock& clock = platform::Clock::shared();
    const std::chrono::nanoseconds due = clock.uptime() + span;
    // A wake due sooner looks again then and sets the later one itself.
    if (wake_.isPending() && wakeDue_ <= due) {
        return;
    }
    wake_.cancel();
    wakeDue_ = due;
    wake_ = clock.after(std::chrono::ceil<std::chrono::milliseconds>(span), context_, [this] { checkTurn(); });
}

void TurnTaking::closeTurn(const QString& text) {
    turnOpen_ = false;
    lastFinal_ = text;
    // Nothing is being heard once the phrase is over: the status line shows
    // the session's status again, a warning the words covered among them.
    calls_.setHeard(QString());
}

bool TurnTaking::askedAlready(const QString& text) {
    if (!earlyAsked_) {
        return false;
    }
    const QString early = *std::exchange(earlyAsked_, std::nullopt);
    const QStringList words = ReadAlong::plainWords(text);
    if (words.isEmpty()) {
        return false;
    }
    const QStringList earlyWords = ReadAlong::plainWords(early);
    const QSet<QString> asked(earlyWords.cbegin(), earlyWords.cend());
    const auto known = std::count_if(words.cbegin(), words.cend(), [&](const QString& w) { return asked.contains(w); });
    return double(known) / double(words.size()) >= repeatShare;
}

void TurnTaking::finalSegment(const QString& text) {
    const double quiet = PrompterText::turnQuiet(text);
    if (quiet > seconds(immediate)) {
        platform::Clock::shared().after(delayedCheck, context_, [this, text, quiet] { delayedTurnCheck(text, quiet); });
        return;
    }
    askOrHold();
}

void TurnTaking::delayedTurnCheck(const QString& text, double quiet) {
    if (!facts_.active() || lastFinal_ != text || turnOpen_) {
        return;
    }
    const double heardQuiet = seconds(silence().value_or(neverHeard));
    if (heardQuiet >= quiet - seconds(grace)) {
        askOrHold();
    }
}

void TurnTaking::askOrHold() {
    const std::optional<QDateTime> since = facts_.answeringSince();
    if (since && since->msecsTo(platform::Clock::shared().now()) < std::chrono::milliseconds(answerRuns).count()) {
        calls_.holdQuestion();
        return;
    }
    askCall();
}

QString TurnTaking::callLine() const {
    return QStringLiteral("→ CALL (") + (facts_.instant() ? QStringLiteral("instant") : QStringLiteral("assist")) +
           QStringLiteral(", the call is in ") + PrompterLanguage::name(facts_.spoken()) + QStringLiteral(" now)");
}

void TurnTaking::askCall() {
    calls_.send(facts_.instant() ? PrompterKind::say : PrompterKind::note, callLine(), calls_.freshShot());
}
