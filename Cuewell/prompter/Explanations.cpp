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

Explanations::Explained Explanations::explained(const QString& text) {
    Explained parts;
    const auto rest = [](const QString& line, qsizetype label) { return line.mid(label).trimmed(); };
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const QString upper = line.toUpper();
        if (upper.startsWith(QStringLiteral("WANT:"))) {
            parts.want = rest(line, 5);
        } else if (upper.startsWith(QStringLiteral("WHY:"))) {
            parts.why = rest(line, 4);
        } else if (upper.startsWith(QStringLiteral("SAY:"))) {
            QString say = rest(line, 4);
            const auto isQuote = [](QChar c) { return c == u'"' || c == u'\u201C' || c == u'\u201D'; };
            while (!say.isEmpty() && isQuote(say.front())) {
                say.remove(0, 1);
            }
            while (!say.isEmpty() && isQuote(say.back())) {
                say.chop(1);
            }
            parts.say = say;
        } else if (QStringLiteral("WANT").startsWith(upper) || QStringLiteral("WHY").startsWith(upper) ||
                   QStringLiteral("SAY").startsWith(upper)) {
            // A label still being written while the answer streams.
            continue;
        } else if (parts.want.isEmpty()) {
            parts.want = line;
        } else {
            parts.why += (parts.why.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    return parts;
}
