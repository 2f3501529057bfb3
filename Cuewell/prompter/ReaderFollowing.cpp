#include "Cuewell/prompter/ReaderFollowing.h"

#include "Cuewell/hearing/ReadEar.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/ScriptMode.h"
#include "Cuewell/prompter/TalkAnswers.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/clock/Clock.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// Changes one line of the strip in place; views hear of it only when
// something changed.
template <typename Change>
void changeLine(Prompter& p, const QUuid& id, Change change) {
    QList<PrompterLine> lines = p.lines();
    for (PrompterLine& line : lines) {
        if (line.id == id) {
            change(line);
            p.setLines(lines);
            return;
        }
    }
}

std::optional<PrompterLine> lineWithId(const Prompter& p, const QUuid& id) {
    for (const PrompterLine& line : p.lines()) {
        if (line.id == id) {
            return line;
        }
    }
    return std::nullopt;
}

bool olderThan(const QDateTime& at, std::chrono::milliseconds age) {
    return !at.isValid() || at.msecsTo(platform::Clock::shared().now()) >= age.count();
}

}  // namespace

ReaderFollowing::ReaderFollowing(Prompter& prompter)
    : prompter_(prompter), tickAt_(platform::Clock::shared().uptime()) {}

bool ReaderFollowing::turkish() const {
    return prompter_.spoken().startsWith(QStringLiteral("tr"));
}

bool ReaderFollowing::voiceHeard() const {
    const std::optional<std::chrono::nanoseconds> at = prompter_.hearing_->microphone().userVoiceAt();
    return at && platform::Clock::shared().uptime() - *at < voiceFresh;
}

void ReaderFollowing::scriptStarted() {
    bases_.clear();
    talkMovedAt_ = QDateTime();
}

void ReaderFollowing::forgetBases() {
    bases_.clear();
}

void ReaderFollowing::burn(const QString& text, int task, const QString& source) {
    Prompter& p = prompter_;
    const bool script = p.mode_ == PrompterMode::script;
    if (script && !p.talkAnswer_) {
        p.talkAnswers_->heardInRoom(text, task);
        burnScript(text, task, source);
        return;
    }
    if (!text.isEmpty() && voiceHeard()) {
        p.voiceAt_ = platform::Clock::shared().now();
        followStaged(text, task, source);
    }
    if (script) {
        followAnswer(text, task, source);
    }
}

void ReaderFollowing::followStaged(const QString& text, int task, const QString& source) {
    Prompter& p = prompter_;
    const std::optional<PrompterLine> staged = p.onStage();
    if (!staged || staged->done) {
        return;
    }
    const auto base = bases_.constFind(source);
    if (base == bases_.cend() || base->id != staged->id || base->task != task) {
        bases_.insert(source, Base{staged->id, staged->read, task});
    }
    const QStringList words = ReadAlong::words(staged->text, turkish());
    const int reached =
        ReadAlong::locate(words, staged->read, bases_.value(source).read, ReadAlong::words(text, turkish()));
    if (reached <= staged->read) {
        return;
    }
    const int count = int(words.size());
    changeLine(p, staged->id, [&](PrompterLine& line) {
        line.read = reached;
        line.heardTo = std::max(line.heardTo, reached);
        if (reached >= count - 1) {
            line.done = true;
        }
    });
}

void ReaderFollowing::burnScript(const QString& text, int task, const QString& source) {
    Prompter& p = prompter_;
    std::optional<ScriptFollower>& follower = p.scriptMode_->follower();
    if (text.isEmpty() || !voiceHeard() || !follower || follower->words().isEmpty()) {
        return;
    }
    const QDateTime now = platform::Clock::shared().now();
    p.voiceAt_ = now;
    const bool moved = follower->heard(text, task, source, turkish(), true);
    const int spoken = int(ReadAlong::words(text, turkish()).size());
    if (talkTask_ != task) {
        talkTask_ = task;
        talkCount_ = 0;
    }
    if (!moved) {
        talkStray_ = spoken - talkCount_;
        return;
    }
    talkStray_ = 0;
    talkCount_ = spoken;
    talkMovedAt_ = now;

    const int part = follower->part();
    QList<PrompterLine> lines = p.lines_;
    for (int i = 0; i <= part; ++i) {
        const std::optional<QUuid> made = p.scriptMode_->madeLine(i);
        if (!made) {
            continue;
        }
        const ScriptFollower::Progress progress = follower->progress(i);
        for (PrompterLine& line : lines) {
            if (line.id == *made) {
                line.read = std::max(line.read, progress.read);
                line.heardTo = std::max(line.heardTo, progress.read);
                line.done = line.done || progress.done;
            }
        }
    }
    p.setLines(lines);

    if (part + 1 == p.scriptPart_) {
        return;
    }
    hintUpcoming();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(light_.left());
    const std::chrono::milliseconds delay = std::min(left, switchWait);
    const std::optional<PrompterLine> staged = p.stage_ ? lineWithId(p, *p.stage_) : std::nullopt;
    if (part == p.scriptPart_ && delay > switchAtOnce && staged) {
        const int count = int(ReadAlong::words(staged->text, turkish()).size());
        changeLine(p, staged->id, [&](PrompterLine& line) { line.heardTo = std::max(line.read, count); });
        platform::Clock::shared().after(delay, &p, [&p, part] {
            const std::optional<ScriptFollower>& now = p.scriptMode_->follower();
            if (p.active_ && !p.talkAnswer_ && now && now->part() == part && p.scriptPart_ == part) {
                p.scriptMode_->showScriptPart(part);
            }
        });
        return;
    }
    p.scriptMode_->showScriptPart(part);
}

void ReaderFollowing::followAnswer(const QString& text, int task, const QString& source) {
    Prompter& p = prompter_;
    if (!p.talkAnswer_) {
        return;
    }
    const std::optional<PrompterLine> answer = lineWithId(p, *p.talkAnswer_);
    if (!answer) {
        return;
    }
    if (p.book_.settled.contains(answer->id) && answer->done) {
        p.setTalkAnswer(std::nullopt);
        platform::Clock::shared().after(answerRead, &p, [&p] { p.backToScript(); });
        return;
    }
    const std::optional<ScriptFollower>& follower = p.scriptMode_->follower();
    if (!follower || !olderThan(p.talkAnswerAt_, answerSettles)) {
        return;
    }
    ScriptFollower probe = *follower;
    probe.forget(source);
    const QStringList pieces = text.split(u' ', Qt::SkipEmptyParts);
    const QString last = pieces.mid(std::max<qsizetype>(0, pieces.size() - 8)).join(u' ');
    const bool moved = probe.heard(last, -task - 1, source, turkish(), false);
    const int ahead = probe.read() - follower->read();
    if (!moved || ahead < strayFrom || ahead > strayTo) {
        return;
    }
    QStringList spoken = ReadAlong::words(last, turkish());
    if (spoken.size() >= 5) {
        spoken = spoken.mid(spoken.size() - 4);
    }
    if (!ReadAlong::anchor(ReadAlong::words(answer->text, turkish()), 0, spoken)) {
        p.backToScript();
    }
}

void ReaderFollowing::moveGuess() {
    Prompter& p = prompter_;
    const std::chrono::nanoseconds now = platform::Clock::shared().uptime();
    const std::chrono::nanoseconds elapsed = now - tickAt_;
    tickAt_ = now;
    if (!p.micOn_) {
        return;
    }
    const std::optional<PrompterLine> staged = p.onStage();
    if (!staged || staged->done) {
        return;
    }
    const std::chrono::duration<double> dt = std::min<std::chrono::duration<double>>(elapsed, longestTick);
    if (paceLine_ != staged->id || paceText_ != staged->text) {
        paceLine_ = staged->id;
        paceText_ = staged->text;
        const QStringList words = ReadAlong::words(staged->text, turkish());
        paceWords_ = int(words.size());
        light_.line(words, staged->read);
    }
    const bool talk = p.mode_ == PrompterMode::script && !p.talkAnswer_;
    bool voice = p.micVoice_ && p.micAt_ && now - *p.micAt_ < levelFresh;
    if (talk && olderThan(talkMovedAt_, scriptQuiet)) {
        voice = false;
    }
    light_.tick(dt, voice, staged->read);
    const int lit = std::max(light_.lit(), staged->read);
    if (lit != staged->heardTo) {
        changeLine(p, staged->id, [&](PrompterLine& line) { line.heardTo = lit; });
    }
    if (talk) {
        finishByPace(staged->id, staged->read);
    }
}

void ReaderFollowing::finishByPace(const QUuid& staged, int read) {
    Prompter& p = prompter_;
    std::optional<ScriptFollower>& follower = p.scriptMode_->follower();
    if (!follower || follower->part() + 1 != p.scriptPart_) {
        return;
    }
    const int count = paceWords_;
    const bool onScript = !olderThan(talkMovedAt_, paceFinish) && talkStray_ <= 1;
    if (!onScript || count < 4 || read < std::max((count + 1) / 2, count - 4) || !light_.atEnd() ||
        !follower->hasNext()) {
        return;
    }
    follower->finishPart();
    changeLine(p, staged, [&](PrompterLine& line) {
        line.read = count;
        line.heardTo = std::max(line.heardTo, count);
        line.done = true;
    });
    p.scriptMode_->showScriptPart(follower->part());
    hintUpcoming();
}

void ReaderFollowing::hintUpcoming() {
    Prompter& p = prompter_;
    const std::shared_ptr<ReadEar>& ear = p.hearing_->readEar();
    const std::optional<ScriptFollower>& follower = p.scriptMode_->follower();
    if (ear && follower) {
        ear->hint(follower->upcoming(hintedParts));
    }
}

void ReaderFollowing::expectWords() {
    Prompter& p = prompter_;
    const std::shared_ptr<ReadEar> ear = p.hearing_->readEar();
    if (!ear) {
        return;
    }
    const bool script = p.mode_ == PrompterMode::script && !p.talkAnswer_;
    const std::optional<PrompterLine> staged = script ? std::nullopt : p.onStage();
    const QString key =
        script ? QStringLiteral("script") : (staged ? staged->id.toString(QUuid::WithoutBraces) : QString());
    if (key == p.hearing_->expecting_) {
        return;
    }
    p.hearing_->expecting_ = key;
    if (script) {
        ear->expect(p.scriptMode_->expected());
        return;
    }
    QStringList words;
    if (staged) {
        words = ReadAlong::plainWords(staged->text);
    }
    if (const std::optional<PrompterLine> waiting = p.next()) {
        words.append(ReadAlong::plainWords(waiting->text));
    }
    ear->expect(words);
}
