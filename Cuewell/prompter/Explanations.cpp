#include "Cuewell/prompter/Explanations.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/ScreenLooks.h"
#include "Platform/clock/Clock.h"

bool Explanations::inMeeting() const {
    return prompter_.active_ && prompter_.mode_ == QStringLiteral("meeting");
}

void Explanations::setOpen(bool open, bool under) {
    Prompter& p = prompter_;
    p.setExplainsUnder(under);
    p.setExplanation(open ? std::optional<QString>(QString()) : std::nullopt);
    p.setExplaining(open);
    p.positionPanel(true);
}

void Explanations::explain() {
    Prompter& p = prompter_;
    if (!inMeeting()) {
        return;
    }
    const bool wasOpen = p.explanation_.has_value();
    p.makeRoom();
    if (wasOpen) {
        setOpen(false, false);
        return;
    }
    setOpen(true, goesUnder());
    p.send(PrompterKind::explain, explainLine(), std::nullopt, {});
}

void Explanations::closeExplanation() {
    prompter_.makeRoom();
    setOpen(false, false);
}

bool Explanations::goesUnder() const {
    const Prompter& p = prompter_;
    const auto line = p.onStage();
    if (!line) {
        return false;
    }
    if (const auto settled = p.settled_.constFind(line->id); settled != p.settled_.cend()) {
        return settled->msecsTo(platform::Clock::shared().now()) < freshFor.count();
    }
    // An answer still being written.
    for (auto row = p.lineOf_.cbegin(); row != p.lineOf_.cend(); ++row) {
        if (*row == line->id) {
            return true;
        }
    }
    return false;
}

QString Explanations::explainLine() const {
    const Prompter& p = prompter_;
    QString line = QStringLiteral("→ EXPLAIN");
    if (const QString saying = p.heard_.trimmed(); !saying.isEmpty()) {
        line += QStringLiteral(" (they are still saying: \"") + saying + QStringLiteral("\")");
    }
    return line + QStringLiteral(" — WANT and WHY in ") + PrompterLanguage::name(p.mine_) +
           QStringLiteral(", SAY in ") + PrompterLanguage::name(p.spoken_) + u'.';
}

void Explanations::ask(const QString& text) {
    Prompter& p = prompter_;
    const QString question = text.trimmed();
    if (question.isEmpty() || !inMeeting()) {
        return;
    }
    p.send(PrompterKind::reply, QStringLiteral("→ ASK: ") + question, question, p.looks_->freshShot());
}
