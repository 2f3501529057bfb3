#include "Cuewell/prompter/Explanations.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Platform/clock/Clock.h"

bool Explanations::inMeeting() const {
    return facts_.active() && facts_.mode() == PrompterMode::meeting;
}

void Explanations::setOpen(bool open, bool under) {
    calls_.show(open, under);
    calls_.positionPanel(true);
}

void Explanations::explain() {
    if (!inMeeting()) {
        return;
    }
    const bool wasOpen = facts_.open();
    calls_.makeRoom();
    if (wasOpen) {
        setOpen(false, false);
        return;
    }
    setOpen(true, goesUnder());
    calls_.send(PrompterKind::explain, explainLine(), std::nullopt, {});
}

void Explanations::closeExplanation() {
    calls_.makeRoom();
    setOpen(false, false);
}

bool Explanations::goesUnder() const {
    const auto line = facts_.onStage();
    if (!line) {
        return false;
    }
    if (const auto settled = facts_.settledAt(line->id)) {
        return settled->msecsTo(platform::Clock::shared().now()) < freshFor.count();
    }
    // An answer still being written.
    return facts_.beingWritten(line->id);
}

QString Explanations::explainLine() const {
    QString line = QStringLiteral("→ EXPLAIN");
    if (const QString saying = facts_.heard().trimmed(); !saying.isEmpty()) {
        line += QStringLiteral(" (they are still saying: \"") + saying + QStringLiteral("\")");
    }
    return line + QStringLiteral(" — WANT and WHY in ") + PrompterLanguage::name(facts_.mine()) +
           QStringLiteral(", SAY in ") + PrompterLanguage::name(facts_.spoken()) + u'.';
}

void Explanations::ask(const QString& text) {
    const QString question = text.trimmed();
    if (question.isEmpty() || !inMeeting()) {
        return;
    }
    calls_.send(PrompterKind::reply, QStringLiteral("→ ASK: ") + question, question, calls_.freshShot());
}
