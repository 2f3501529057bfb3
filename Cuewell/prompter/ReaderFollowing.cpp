/*
 * Turns recognised words and the microphone's level into reading progress on the session's lines.
 * Results enter through `burn`, which sends them to the staged line, the script's follower or the
 * check for a reader leaving an answer; `moveGuess` runs on the heartbeat and fills the time
 * between results. The two meet in `talkMovedAt_` and `talkStray_`: the script path writes them,
 * and the paced path reads them to decide whether the light may run on or a part may finish. The
 * session is read through `facts_` and changed through `calls_`, and values are fetched again
 * after a delay, because the script or the call may have ended meanwhile.
 */
#include "Cuewell/prompter/ReaderFollowing.h"

#include "Cuewell/hearing/ReadEar.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "HelvaneKit/following/ScriptFollower.h"
#include "Platform/clock/Clock.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// An invalid time counts as older than any age, so "never happened" and "long ago" take the same
// path. An age of exactly the limit is already old.
bool olderThan(const QDateTime& at, std::chrono::milliseconds age) {
    return !at.isValid() || at.msecsTo(platform::Clock::shared().now()) >= age.count();
}

}  // namespace

ReaderFollowing::ReaderFollowing(QObject* context, Facts facts, Calls calls)
    : context_(context),
      facts_(std::move(facts)),
      calls_(std::move(calls)),
      tickAt_(platform::Clock::shared().uptime()) {}

// Works on a copy of the list and hands the whole list back once. With an unknown id nothing is
// set.
void ReaderFollowing::changeLine(const QUuid& id, const std::function<void(PrompterLine&)>& change) {
    QList<PrompterLine> lines = facts_.lines();
    for (PrompterLine& line : lines) {
        if (line.id == id) {
            change(line);
            calls_.setLines(lines);
            return;
        }
    }
}

std::optional<PrompterLine> ReaderFollowing::lineWithId(const QUuid& id) const {
    for (const PrompterLine& line : facts_.lines()) {
        if (line.id == id) {
            return line;
        }
    }
    return std::nullopt;
}

// Goes by the prefix, so "tr" and "tr-TR" both count. The line and the heard text must be split
// with the same answer, or their words would not compare.
bool ReaderFollowing::turkish() const {
    return facts_.spoken().startsWith(QStringLiteral("tr"));
}

// Example: the ear is 3 s behind and the voice last sounded 6 s ago. 6 - 3 = 3 s is under
// `voiceFresh`, so the words count. A microphone that never carried the voice gives false.
bool ReaderFollowing::voiceHeard() const {
    const std::optional<std::chrono::nanoseconds> at = facts_.userVoiceAt();
    if (!at) {
        return false;
    }
    // Words come as long after their sound as the reading ear is behind it
    // (a busy computer): the voice is judged as of when that sound came.
    const std::shared_ptr<ReadEar> ear = facts_.readEar ? facts_.readEar() : nullptr;
    const auto late =
        ear ? std::chrono::duration_cast<std::chrono::nanoseconds>(ear->behind()) : std::chrono::nanoseconds{0};
    return platform::Clock::shared().uptime() - late - *at < voiceFresh;
}

// With `talkMovedAt_` invalid the script's lit point stands still, and no part can finish by pace,
// until the follower first moves.
void ReaderFollowing::scriptStarted() {
    bases_.clear();
    talkMovedAt_ = QDateTime();
}

void ReaderFollowing::forgetBases() {
    bases_.clear();
}

// In a talk with no answer on stage the room's text is passed on even when the user's voice was
// not heard; `burnScript` makes that test itself. With an answer on stage `followAnswer` runs
// without the voice too, so an answer read to its end can still give way.
void ReaderFollowing::burn(const QString& text, int task, ReadingSource source) {
    const bool script = facts_.mode() == PrompterMode::script;
    if (script && !facts_.talkAnswer()) {
        calls_.heardInRoom(text, task);
        burnScript(text, task, source);
        return;
    }
    if (!text.isEmpty() && voiceHeard()) {
        calls_.voiceMoved(platform::Clock::shared().now());
        followStaged(text, task, source);
    }
    if (script) {
        followAnswer(text, task, source);
    }
}

void ReaderFollowing::followStaged(const QString& text, int task, ReadingSource source) {
    const std::optional<PrompterLine> staged = facts_.onStage();
    if (!staged || staged->done) {
        return;
    }
    const auto base = bases_.find(source);
    // The text holds the whole task so far, so it is matched from where the task began. Example:
    // task 3 starts at `read` 7 and its base stays 7 while `read` grows to 12; a new task or line
    // anchors afresh.
    if (base == bases_.end() || base->second.id != staged->id || base->second.task != task) {
        bases_.insert_or_assign(source, Base{staged->id, staged->read, task});
    }
    const QStringList words = ReadAlong::words(staged->text, turkish());
    const int reached =
        ReadAlong::locate(words, staged->read, bases_.at(source).read, ReadAlong::words(text, turkish()));
    // Progress never goes backwards, so a revised, shorter result changes nothing.
    if (reached <= staged->read) {
        return;
    }
    const int count = int(words.size());
    changeLine(staged->id, [&](PrompterLine& line) {
        line.read = reached;
        line.heardTo = std::max(line.heardTo, reached);
        // The last word may be missing: a line of 10 words is done at `read` 9.
        if (reached >= count - 1) {
            line.done = true;
        }
    });
}

void ReaderFollowing::burnScript(const QString& text, int task, ReadingSource source) {
    ScriptFollower* const follower = facts_.follower();
    if (text.isEmpty() || !voiceHeard() || !follower || follower->words().isEmpty()) {
        return;
    }
    const QDateTime now = platform::Clock::shared().now();
    calls_.voiceMoved(now);
    const bool moved = follower->heard(text, task, promptersets::rawValue(source), turkish(), true);
    const int spoken = int(ReadAlong::words(text, turkish()).size());
    // `talkCount_` is the task's word count when the follower last moved. If it moved at 12 words
    // and stands still at 15, the stray is 3. A new task's text starts from nothing, so the count
    // does too.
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
    QList<PrompterLine> lines = facts_.lines();
    // Earlier parts are updated as well, since one result can carry the follower past the end of a
    // part. The maximum and the "or" keep a line from losing progress it already had.
    for (int i = 0; i <= part; ++i) {
        const std::optional<QUuid> made = facts_.partLine(i);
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
    calls_.setLines(lines);

    // `part` counts from 0 and `scriptPart` from 1: with `scriptPart` 3, part 2 is the one on
    // stage and part 3 the next.
    if (part + 1 == facts_.scriptPart()) {
        return;
    }
    hintUpcoming();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(light_.left());
    const std::chrono::milliseconds delay = std::min(left, switchWait);
    const std::optional<QUuid> stage = facts_.stage();
    const std::optional<PrompterLine> staged = stage ? lineWithId(*stage) : std::nullopt;
    // Only a step to the very next part waits. With 500 ms left it waits 500, with 2 s it waits
    // 900, with 100 ms it switches at once; a jump elsewhere in the script never waits.
    if (part == facts_.scriptPart() && delay > switchAtOnce && staged) {
        const int count = int(ReadAlong::words(staged->text, turkish()).size());
        changeLine(staged->id, [&](PrompterLine& line) { line.heardTo = std::max(line.read, count); });
        // By the time this runs the call may have stopped, an answer may have come on stage, or
        // the part may have changed, so each condition is tested again and the follower fetched
        // anew.
        platform::Clock::shared().after(delay, context_, [this, part] {
            const ScriptFollower* const now = facts_.follower();
            if (facts_.active() && !facts_.talkAnswer() && now && now->part() == part && facts_.scriptPart() == part) {
                calls_.showScriptPart(part);
            }
        });
        return;
    }
    calls_.showScriptPart(part);
}

void ReaderFollowing::followAnswer(const QString& text, int task, ReadingSource source) {
    const std::optional<QUuid> talkAnswer = facts_.talkAnswer();
    if (!talkAnswer) {
        return;
    }
    const std::optional<PrompterLine> answer = lineWithId(*talkAnswer);
    if (!answer) {
        return;
    }
    // Both tests are needed: an answer still being written can be read to its present end without
    // being complete. The talk answer is cleared at once, so further words go to the script during
    // the pause.
    if (facts_.settled(answer->id) && answer->done) {
        calls_.setTalkAnswer(std::nullopt);
        platform::Clock::shared().after(answerRead, context_, [this] { calls_.backToScript(); });
        return;
    }
    const ScriptFollower* const follower = facts_.follower();
    if (!follower || !olderThan(facts_.talkAnswerAt(), answerSettles)) {
        return;
    }
    // The trial runs on a copy, so the real follower keeps its place. The negative task number (0
    // gives -1, 4 gives -5) keeps the trial apart from real tasks, which would share the source's
    // name.
    ScriptFollower probe = *follower;
    const QString name = promptersets::rawValue(source);
    probe.forget(name);
    const QStringList pieces = text.split(u' ', Qt::SkipEmptyParts);
    const QString last = pieces.mid(std::max<qsizetype>(0, pieces.size() - 8)).join(u' ');
    const bool moved = probe.heard(last, -task - 1, name, turkish(), false);
    // With the follower at 40, a match at 46 is 6 ahead and counts; one at 42 is too near and one
    // at 60 too far.
    const int ahead = probe.read() - follower->read();
    if (!moved || ahead < strayFrom || ahead > strayTo) {
        return;
    }
    QStringList spoken = ReadAlong::words(last, turkish());
    if (spoken.size() >= 5) {
        spoken = spoken.mid(spoken.size() - 4);
    }
    // Words that also occur in the answer prove nothing, so the script returns only if the last
    // four are not found there.
    if (!ReadAlong::anchor(ReadAlong::words(answer->text, turkish()), 0, spoken)) {
        calls_.backToScript();
    }
}

void ReaderFollowing::moveGuess() {
    const std::chrono::nanoseconds now = platform::Clock::shared().uptime();
    const std::chrono::nanoseconds elapsed = now - tickAt_;
    // Moved on even when the microphone is off, so that time is not made up in one step later.
    tickAt_ = now;
    if (!facts_.micOn()) {
        return;
    }
    const std::optional<PrompterLine> staged = facts_.onStage();
    if (!staged || staged->done) {
        return;
    }
    const std::chrono::duration<double> dt = std::min<std::chrono::duration<double>>(elapsed, longestTick);
    // The text is compared as well as the id, because an answer can grow while it is on stage.
    if (paceLine_ != staged->id || paceText_ != staged->text) {
        paceLine_ = staged->id;
        paceText_ = staged->text;
        const QStringList words = ReadAlong::words(staged->text, turkish());
        paceWords_ = int(words.size());
        light_.line(words, staged->read);
    }
    const bool talk = facts_.mode() == PrompterMode::script && !facts_.talkAnswer();
    const std::optional<std::chrono::nanoseconds> micAt = facts_.micAt();
    bool voice = facts_.micVoice() && micAt && now - *micAt < levelFresh;
    // The user may be talking freely: voice without progress in the script must not push the light
    // on.
    if (talk && olderThan(talkMovedAt_, scriptQuiet)) {
        voice = false;
    }
    light_.tick(dt, voice, staged->read);
    const int lit = std::max(light_.lit(), staged->read);
    if (lit != staged->heardTo) {
        changeLine(staged->id, [&](PrompterLine& line) { line.heardTo = lit; });
    }
    if (talk) {
        finishByPace(staged->id, staged->read);
    }
}

// Ends a part whose last words were not recognised, judging by the light having reached the end.
void ReaderFollowing::finishByPace(const QUuid& staged, int read) {
    ScriptFollower* const follower = facts_.follower();
    if (!follower || follower->part() + 1 != facts_.scriptPart()) {
        return;
    }
    const int count = paceWords_;
    // For 10 words `read` must be at least max(5, 6) = 6, for 5 words max(3, 1) = 3. Lines under 4
    // words and the last part never finish this way.
    const bool onScript = !olderThan(talkMovedAt_, paceFinish) && talkStray_ <= 1;
    if (!onScript || count < 4 || read < std::max((count + 1) / 2, count - 4) || !light_.atEnd() ||
        !follower->hasNext()) {
        return;
    }
    // Must come before `showScriptPart`, which is given the follower's part as it stands
    // afterwards.
    follower->finishPart();
    changeLine(staged, [&](PrompterLine& line) {
        line.read = count;
        line.heardTo = std::max(line.heardTo, count);
        line.done = true;
    });
    calls_.showScriptPart(follower->part());
    hintUpcoming();
}

void ReaderFollowing::hintUpcoming() {
    const std::shared_ptr<ReadEar> ear = facts_.readEar();
    const ScriptFollower* const follower = facts_.follower();
    if (ear && follower) {
        ear->hint(follower->upcoming(hintedParts));
    }
}

void ReaderFollowing::expectWords() {
    const std::shared_ptr<ReadEar> ear = facts_.readEar();
    if (!ear) {
        return;
    }
    const bool script = facts_.mode() == PrompterMode::script && !facts_.talkAnswer();
    const std::optional<PrompterLine> staged = script ? std::nullopt : facts_.onStage();
    const QString key =
        script ? QStringLiteral("script") : (staged ? staged->id.toString(QUuid::WithoutBraces) : QString());
    // The heartbeat of results would otherwise hand the ear the same words again; a whole script
    // shares one key.
    if (key == facts_.expecting()) {
        return;
    }
    calls_.setExpecting(key);
    if (script) {
        ear->expect(facts_.scriptWords());
        return;
    }
    QStringList words;
    if (staged) {
        words = ReadAlong::plainWords(staged->text);
    }
    // The waiting line's words are included so the reader can run on into it.
    if (const std::optional<PrompterLine> waiting = facts_.next()) {
        words.append(ReadAlong::plainWords(waiting->text));
    }
    ear->expect(words);
}
