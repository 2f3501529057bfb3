/*
 * Carries a script the user reads aloud from its start to its end. A start passes through leave to
 * listen, the text, the cutting on a worker, the first part on stage and the microphone; after
 * each wait `gone` is asked before the session is touched again. From then on `follower_` holds
 * the place in the script, and moves go through showScriptPart, which puts a part and the next one
 * on the strip. `partLines_` runs parallel to `scriptAll_` and remembers which line shows which
 * part. Indexes here count from 0, while the session's script part counts from 1, with 0 for none
 * shown yet.
 */
#include "Cuewell/prompter/ScriptMode.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/AnswerStream.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/prompter/PrompterRules.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "HelvaneKit/following/PrompterText.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// A script cut into parts, with its follower made from them, the words
// the reading ear is to expect, and the count of the script's words.
struct PreparedScript {
    QStringList parts;
    ScriptFollower follower;
    QStringList expected;
    // Counted on the whole script rather than on the joined parts; it is used for the log.
    qsizetype words = 0;
};

// The parts are the slide talk's own when the script is its text, else the
// script cut anew.
std::shared_ptr<PreparedScript> prepareScript(const QString& script, const std::optional<ScriptOutline>& outline,
                                              bool turkish) {
    // Runs on a worker, so it works from its arguments alone. The texts must match exactly: one
    // changed character and the outline's parts are passed over.
    QStringList parts = outline && outline->text == script ? outline->parts : PrompterText::scriptParts(script);
    // The follower and the expected words are made before `parts` is moved into the result.
    ScriptFollower follower(parts, turkish);
    QStringList expected = ReadAlong::plainWords(parts.join(u' '));
    const qsizetype words = ReadAlong::plainWords(script).size();
    return std::make_shared<PreparedScript>(
        PreparedScript{std::move(parts), std::move(follower), std::move(expected), words});
}

}  // namespace

QCoro::Task<> ScriptMode::start(quint64 attempt) {
    const QPointer<QObject> self(context_);
    // `self` is tested first because the facts are reached through `this`, which may no longer be
    // there once the context is gone. A stop or a newer start changes the attempt number and ends
    // this one at its next check.
    const std::function<bool()> gone = [this, self, attempt] { return !self || facts_.attempt() != attempt; };

    const bool allowed = co_await calls_.authorize();
    if (gone()) {
        co_return;
    }
    if (!allowed) {
        calls_.setStatus(PrompterStatus::readerNotAllowed(PrompterHost::appName));
        co_return;
    }
    // Named tasks: GCC 12 destroys a temporary in a co_await operand twice.
    QCoro::Task<bool> reading = readScript(gone);
    if (!co_await std::move(reading)) {
        co_return;
    }
    QCoro::Task<std::optional<ScriptFollower>> cutting = prepareParts(gone);
    std::optional<ScriptFollower> follower = co_await std::move(cutting);
    if (!follower) {
        co_return;
    }
    // Nothing is awaited between the last `gone` check in prepareParts and this call, so the parts
    // stored there still belong to this start.
    beginParts(std::move(*follower));
    QCoro::Task<bool> listening = listenToReader(gone);
    if (!co_await std::move(listening)) {
        co_return;
    }
    begun();
}

QCoro::Task<bool> ScriptMode::readScript(std::function<bool()> gone) {
    // A typed script wins over the files, and one of blanks alone counts as none. Only the first
    // file is looked at.
    if (const QList<QUrl> context = facts_.context(); facts_.script().trimmed().isEmpty() && !context.isEmpty()) {
        // A dropped PDF or text file becomes the script; reading it may take
        // a while, so it is read off the GUI thread.
        const QString path = context.front().toLocalFile();
        QFuture<QString> reading = QtConcurrent::run([path] { return PrompterRules::contextText(path); });
        const QString text = co_await reading;
        if (gone()) {
            co_return false;
        }
        calls_.setScript(text);
    }
    // Asked of the session again, since setScript may just have filled it; a file that gave no
    // text ends here too.
    if (facts_.script().trimmed().isEmpty()) {
        calls_.setStatus(PrompterStatus::nothingToRead());
        co_return false;
    }
    co_return true;
}

QCoro::Task<std::optional<ScriptFollower>> ScriptMode::prepareParts(std::function<bool()> gone) {
    const QString script = facts_.script();
    const QStringList pair = facts_.pair();
    if (const std::optional<QString> written = facts_.scriptLanguage()) {
        calls_.setSpoken(*written);
    } else {
        // With no known script language, the chosen language counts only if it is one of the pair:
        // with the pair en and tr and "de" chosen, the user's own language is taken.
        calls_.setSpoken(pair.contains(facts_.language()) ? facts_.language() : facts_.mine());
    }
    // Read back after setSpoken, so it follows the choice just made; "tr" and "tr-TR" both count
    // as Turkish.
    const bool turkish = facts_.spoken().startsWith(QStringLiteral("tr"));

    // A long script takes a while to cut and to index for following: both
    // happen on a worker while the setup card shows the start under way.
    const std::optional<ScriptOutline> outline = facts_.outline();
    QFuture<std::shared_ptr<PreparedScript>> preparing =
        QtConcurrent::run([script, outline, turkish] { return prepareScript(script, outline, turkish); });
    const std::shared_ptr<PreparedScript> prepared = co_await preparing;
    if (gone()) {
        co_return std::nullopt;
    }
    // Members are written only after the `gone` check, so an outdated start cannot overwrite the
    // parts of a newer one.
    scriptAll_ = prepared->parts;
    expected_ = prepared->expected;
    scriptWords_ = prepared->words;
    calls_.setScriptPartCount(int(scriptAll_.size()));
    // Back to 0, so that showing part 0 later finds 0 != 1, sets part 1 and reports it through
    // partShown.
    calls_.setScriptPart(0);
    clearView();
    if (scriptAll_.isEmpty()) {
        calls_.setStatus(PrompterStatus::nothingToRead());
        co_return std::nullopt;
    }
    // The struct is not read again after this, so its follower can be moved out rather than
    // copied.
    co_return std::move(prepared->follower);
}

// Expects `scriptAll_` to be filled and not empty. It calls showScriptPart rather than showPart,
// which does nothing while the session is not active.
void ScriptMode::beginParts(ScriptFollower follower) {
    calls_.setTalkAnswer(std::nullopt);
    calls_.forgetRoom();
    calls_.scriptStarted();
    calls_.forgetTurns();
    calls_.partShown(-1);

    follower_.emplace(std::move(follower));
    // One empty slot for each part, made before the first is shown because partLine writes into
    // its slot by index.
    partLines_ = QList<std::optional<QUuid>>(scriptAll_.size());
    showScriptPart(0);
}

QCoro::Task<bool> ScriptMode::listenToReader(std::function<bool()> gone) {
    // A named task: GCC 12 destroys a temporary in a co_await operand twice.
    QCoro::Task<bool> keying = calls_.takeScribeKey(gone);
    if (!co_await std::move(keying)) {
        co_return false;
    }
    calls_.hearBothSides();
    calls_.listen();
    calls_.startMicrophone();
    // startMicrophone returns nothing, so success is read from the session. On failure the strip
    // is emptied and the listeners are told the script is over; begun is not reached, so setActive
    // is not called.
    if (!facts_.micOn()) {
        calls_.stopMicrophone();
        calls_.setStatus(PrompterStatus::microphoneUnavailable());
        clearView();
        calls_.partShown(std::nullopt);
        co_return false;
    }
    co_return true;
}

void ScriptMode::begun() {
    calls_.makeRoom();
    calls_.setActive();
    calls_.focusNow();
    calls_.positionPanel();
    // Only the starting notice is cleared; a status that came up on the way stays readable.
    if (facts_.statusKind() == PrompterStatus::Kind::starting) {
        calls_.setStatus(std::nullopt);
    }
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter presentation started (%1 words, %2 parts, %3, %4)")
                                        .arg(scriptWords_)
                                        .arg(scriptAll_.size())
                                        .arg(facts_.spoken(), facts_.hasScribeKey()
                                                                  ? QStringLiteral("ElevenLabs + on-device")
                                                                  : QStringLiteral("on-device"));
    if (PrompterHost::deck && facts_.answersInTalk()) {
        calls_.readyForQuestions();
    }
}

// Line ids still held in `partLines_` do no harm after this: partLine finds them missing from the
// strip and makes new lines.
void ScriptMode::clearView() {
    calls_.setLines({});
    calls_.setStage(std::nullopt);
    calls_.setWaiting(std::nullopt);
    calls_.forgetSettled();
    calls_.forgetBases();
    calls_.setBack(0);
    calls_.setFocusStep(0);
}

// Drops the script's own state and leaves the lines and the stage as they are. Without a follower,
// next, showPart and backToScript change no part.
void ScriptMode::end() {
    scriptAll_.clear();
    expected_.clear();
    scriptWords_ = 0;
    partLines_.clear();
    follower_.reset();
    calls_.forgetRoom();
}

void ScriptMode::next() {
    if (facts_.mode() != PrompterMode::script) {
        return;
    }
    // With an answer on stage the first press only returns to the current part; the follower moves
    // on with the next press.
    if (facts_.talkAnswer()) {
        backToScript();
        return;
    }
    // When the follower cannot move on, the stage stays as it is.
    if (follower_ && follower_->next()) {
        calls_.forgetBases();
        showScriptPart(follower_->part());
    }
}

void ScriptMode::showPart(int index) {
    if (facts_.mode() != PrompterMode::script || !facts_.active() || !follower_ || index < 0 ||
        index >= scriptAll_.size()) {
        return;
    }
    calls_.setTalkAnswer(std::nullopt);
    // The follower is moved to the first position of the part's range, so following goes on from
    // there.
    follower_->jump(follower_->range(index).lower);
    calls_.forgetBases();
    QList<PrompterLine> lines = facts_.lines();
    // Jumping to index 2 of 5 clears the reading marks of parts 2, 3 and 4, while parts 0 and 1
    // keep theirs. Parts without a line yet have nothing to clear.
    for (qsizetype part = index; part < partLines_.size(); ++part) {
        const std::optional<QUuid>& made = partLines_.at(part);
        for (PrompterLine& line : lines) {
            if (made && line.id == *made) {
                line.read = 0;
                line.heardTo = 0;
                line.done = false;
            }
        }
    }
    // Must come before showScriptPart, which may read the session's lines and append to them; set
    // afterwards, this copy would drop the new ones.
    calls_.setLines(lines);
    calls_.forgetExpected();
    showScriptPart(index);
}

void ScriptMode::backToScript() {
    if (facts_.mode() != PrompterMode::script || !facts_.active() || !follower_) {
        return;
    }
    calls_.setTalkAnswer(std::nullopt);
    calls_.forgetRoom();
    // The follower was not moved by the answer, so its part is where the reader left off.
    showScriptPart(follower_->part());
}

void ScriptMode::showScriptPart(int index) {
    if (index < 0 || index >= scriptAll_.size()) {
        return;
    }
    const QUuid shown = partLine(index);
    // The last part has none after it: with 3 parts, index 2 leaves nothing waiting.
    const std::optional<QUuid> after =
        index + 1 < scriptAll_.size() ? std::optional<QUuid>(partLine(index + 1)) : std::nullopt;
    calls_.setStage(shown);
    calls_.setWaiting(after);
    calls_.setFocusStep(0);
    calls_.focusNow();
    // Putting the same part back after an answer does not report it as shown again.
    if (facts_.scriptPart() != index + 1) {
        calls_.setScriptPart(index + 1);
        calls_.partShown(index);
    }
}

std::optional<QUuid> ScriptMode::madeLine(int index) const {
    if (index < 0 || index >= partLines_.size()) {
        return std::nullopt;
    }
    return partLines_.at(index);
}

// The index must lie within the script, as showScriptPart checks before it calls; madeLine accepts
// any index, but the text lookup below does not.
QUuid ScriptMode::partLine(int index) {
    if (const std::optional<QUuid> made = madeLine(index)) {
        const QList<PrompterLine>& shown = facts_.lines();
        // The strip keeps a limited number of lines, so a line made earlier may have been dropped
        // since.
        const bool kept =
            std::any_of(shown.cbegin(), shown.cend(), [&](const PrompterLine& line) { return line.id == *made; });
        if (kept) {
            return *made;
        }
    }
    const PrompterLine line = PrompterLine::make(scriptAll_.at(index), PrompterKind::say);
    QList<PrompterLine> lines = facts_.lines();
    lines.append(line);
    if (lines.size() > AnswerStream::mostLines) {
        // The oldest lines go from the front: two over the limit removes the first two, and the
        // line just appended stays at the end.
        lines.erase(lines.begin(), lines.begin() + (lines.size() - AnswerStream::mostLines));
    }
    calls_.setLines(lines);
    // The part's text is complete from the beginning, so its line is settled at once.
    calls_.settle(line.id, platform::Clock::shared().now());
    partLines_[index] = line.id;
    return line.id;
}
