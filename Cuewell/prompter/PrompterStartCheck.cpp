// The start-up check of a new back-end, and what the panel says before a
// call of what would keep it from being heard.

#include "Cuewell/prompter/Prompter.h"

#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/BackEndRescue.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/CheckAnswer.h"
#include "Cuewell/prompter/PrompterFallback.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/prompter/PrompterPreflight.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Cuewell/prompter/SoundAsk.h"
#include "Platform/clock/Clock.h"

using namespace std::chrono_literals;

QString Prompter::checkMessage() {
    return QStringLiteral("→ CHECK: a test before the call begins. Reply only: ready");
}

void Prompter::checkUp() {
    if (!ai_) {
        return;
    }
    platform::Clock& clock = platform::Clock::shared();
    checkSent_ = clock.uptime();
    checkTook_.reset();
    checkText_.clear();
    checkWhole_ = false;
    ai_->send(-1, checkMessage(), {});
    const std::optional<QString> previous = status_;
    setStatus(PrompterStatus::checking());
    const QPointer<PrompterAI> tested(ai_.get());
    auto tick = std::make_shared<int>(0);
    checkWatch_.cancel();
    readyRevert_.cancel();
    checkWatch_ = clock.every(50ms, this, [this, tick, tested, previous] { checkTick((*tick)++, tested, previous); });
}

void Prompter::checkAnswered(const QString& text, bool whole) {
    if (!checkSent_ || checkWhole_) {
        return;
    }
    if (!checkTook_) {
        const std::chrono::duration<double> took = platform::Clock::shared().uptime() - *checkSent_;
        checkTook_ = took.count();
    }
    checkText_ = text;
    checkWhole_ = whole;
}

void Prompter::checkTick(int tick, const QPointer<PrompterAI>& tested, const std::optional<QString>& previous) {
    constexpr int lastTick = 59;
    constexpr std::chrono::milliseconds reportAfterAnswer{1500};
    if (!active_ || !tested || ai_.get() != tested.data() || book_.newest != 0) {
        checkWatch_.cancel();
        if (PrompterStatus::kindOf(status_) == PrompterStatus::Kind::checking) {
            setStatus(previous);
        }
        return;
    }
    if (tick < lastTick) {
        if (!checkTook_) {
            return;
        }
        if (platform::Clock::shared().uptime() - *checkSent_ <= reportAfterAnswer) {
            return;
        }
    }
    checkWatch_.cancel();
    reportCheck(previous);
}

void Prompter::reportCheck(const std::optional<QString>& previous) {
    const QString title = PrompterFallback::title(running_.value_or(model_));
    const auto now = platform::Clock::shared().uptime();
    const bool microphoneOk =
        !listen_ || !hearing_->bothSides() || (micOn_ && micAt_ && now - *micAt_ < std::chrono::seconds(1));
    const QString answer =
        checkTook_ ? QString::number(*checkTook_, 'f', 1) + QStringLiteral(" s") : QStringLiteral("no answer");
    qCInfo(lcPrompter).noquote() << (QStringLiteral("prompter check: AI ") + answer + QStringLiteral(", microphone ") +
                                     (microphoneOk ? QStringLiteral("ok") : QStringLiteral("silent")) +
                                     QStringLiteral(", call ") +
                                     (hearing_->capturesCall() ? QStringLiteral("ok") : QStringLiteral("off")));
    if (!checkTook_) {
        backEndDown();
        setStatus(PrompterStatus::notAnswering(title));
        rescue_->rescue(QStringLiteral("no answer in the check"));
        return;
    }
    // An answer other than the word asked for is said as such, never shown
    // as the AI wrote it: the AI answers, but not as it was told to. Each
    // finding of the check is said, the silent microphone first, as the
    // user can mend it now.
    QStringList findings;
    if (!microphoneOk) {
        findings.append(PrompterStatus::silentMicrophone());
    }
    if (!CheckAnswer::readsReady(checkText_, checkWhole_)) {
        qCInfo(lcPrompter).noquote()
            << QStringLiteral("prompter check: the answer wasn't \"ready\" (%1 chars)").arg(checkText_.size());
        findings.append(PrompterStatus::checkNotKept(title));
    }
    if (!findings.isEmpty()) {
        setStatus(PrompterStatus::together(findings));
        return;
    }
    setStatus(PrompterStatus::ready(title, std::chrono::duration<double>(*checkTook_), listen_));
    readyRevert_ = platform::Clock::shared().after(5s, this, [this, previous] {
        if (active_ && PrompterStatus::kindOf(status_) == PrompterStatus::Kind::ready) {
            setStatus(previous);
        }
    });
}

bool Prompter::preflightWanted() const {
    return !active_ && !starting_ && mode_ == PrompterMode::meeting && listen_;
}

std::optional<QString> Prompter::preflightProblem(const PrompterPreflight::Sound& sound) const {
    const bool cloud = engine_ == HearingEngine::elevenlabs && hasElevenKey_;
    const QStringList heard = isAuto() ? pair() : QStringList{spoken_};
    return PrompterPreflight::problem(PrompterHost::appName, sound, heard, cloud);
}

void Prompter::preflight() {
    // What an earlier preflight said is asked again; any other line stays.
    if (!preflightWanted() || (status_ && status_ != preflightSaid_)) {
        return;
    }
    // The sound server may take up to two seconds to answer: the panel says
    // it is checking until it has, never what it found before.
    preflightSaid_ = PrompterStatus::checkingSound();
    setStatus(preflightSaid_);
    askSound();
}

void Prompter::preflightAgain() {
    // Only the line a preflight put up on the open panel changes; a call, a
    // start or any other line is left as it is.
    if (!shown_ || active_ || starting_ || status_ != preflightSaid_) {
        return;
    }
    if (!preflightWanted()) {
        preflightSaid_.reset();
        setStatus(std::nullopt);
        return;
    }
    preflightSaid_ = PrompterStatus::checkingSound();
    setStatus(preflightSaid_);
    askSound();
}

void Prompter::preflightAfterCall() {
    // Only a panel that said something before a call says it again.
    if (!sound_ || !preflightWanted() || status_) {
        return;
    }
    // What the sound server last answered is said at once, so the line
    // does not blink; its new answer then replaces it.
    preflightSaid_ = preflightProblem(*sound_);
    setStatus(preflightSaid_);
    askSound();
}

void Prompter::askSound() {
    // Asked off the GUI thread; the answer replaces the preflight's line
    // unless a call began or something else was said meanwhile, and a
    // check no longer wanted (listening turned off) takes its line away.
    soundAsk_->ask([this](const PrompterPreflight::Sound& now) {
        sound_ = now;
        if (status_ != preflightSaid_) {
            return;
        }
        preflightSaid_ = preflightWanted() ? preflightProblem(now) : std::nullopt;
        setStatus(preflightSaid_);
    });
}
