#include "Cuewell/prompter/ScriptMode.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/AnswerStream.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/prompter/PrompterRules.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Cuewell/prompter/ReaderFollowing.h"
#include "Cuewell/prompter/TalkAnswers.h"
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
    qsizetype words = 0;
};

// The parts are the slide talk's own when the script is its text, else the
// script cut anew.
std::shared_ptr<PreparedScript> prepareScript(const QString& script, const std::optional<Prompter::Outline>& outline,
                                              bool turkish) {
    QStringList parts = outline && outline->text == script ? outline->parts : PrompterText::scriptParts(script);
    ScriptFollower follower(parts, turkish);
    QStringList expected = ReadAlong::plainWords(parts.join(u' '));
    const qsizetype words = ReadAlong::plainWords(script).size();
    return std::make_shared<PreparedScript>(
        PreparedScript{std::move(parts), std::move(follower), std::move(expected), words});
}

}  // namespace

QCoro::Task<> ScriptMode::start(quint64 attempt) {
    Prompter& p = prompter_;
    const QPointer<Prompter> self(&p);
    const auto gone = [&] { return !self || p.attempt_ != attempt; };

    const bool allowed = co_await p.hearing_->engines().authorize();
    if (gone()) {
        co_return;
    }
    if (!allowed) {
        p.setStatus(PrompterStatus::readerNotAllowed(PrompterHost::appName));
        co_return;
    }

    if (p.script_.trimmed().isEmpty() && !p.context_.isEmpty()) {
        // A dropped PDF or text file becomes the script; reading it may take
        // a while, so it is read off the GUI thread.
        const QString path = p.context_.front().toLocalFile();
        QFuture<QString> reading = QtConcurrent::run([path] { return PrompterRules::contextText(path); });
        const QString text = co_await reading;
        if (gone()) {
            co_return;
        }
        p.setScript(text);
    }
    if (p.script_.trimmed().isEmpty()) {
        p.setStatus(PrompterStatus::nothingToRead());
        co_return;
    }

    const QStringList pair = p.pair();
    if (const std::optional<QString> written = p.scriptLanguage()) {
        p.setSpoken(*written);
    } else {
        p.setSpoken(pair.contains(p.language_) ? p.language_ : p.mine_);
    }
    const bool turkish = p.spoken_.startsWith(QStringLiteral("tr"));

    // A long script takes a while to cut and to index for following: both
    // happen on a worker while the setup card shows the start under way.
    const std::optional<Prompter::Outline> outline = p.outline;
    QFuture<std::shared_ptr<PreparedScript>> preparing =
        QtConcurrent::run([script = p.script_, outline, turkish] { return prepareScript(script, outline, turkish); });
    const std::shared_ptr<PreparedScript> prepared = co_await preparing;
    if (gone()) {
        co_return;
    }
    scriptAll_ = prepared->parts;
    expected_ = prepared->expected;
    scriptWords_ = prepared->words;
    p.setScriptPartCount(int(scriptAll_.size()));
    p.setScriptPart(0);
    clearView();
    if (scriptAll_.isEmpty()) {
        p.setStatus(PrompterStatus::nothingToRead());
        co_return;
    }

    p.setTalkAnswer(std::nullopt);
    p.talkAnswers_->forgetRoom();
    p.reader_->scriptStarted();
    p.book_.turn = 0;
    p.book_.of.clear();
    p.book_.newest = 0;
    p.book_.lineOf.clear();
    p.book_.unsent.clear();
    p.book_.callWaiting = false;
    if (p.onPart) {
        p.onPart(-1);
    }

    follower_.emplace(std::move(prepared->follower));
    partLines_ = QList<std::optional<QUuid>>(scriptAll_.size());
    showScriptPart(0);

    CallHearing& hearing = *p.hearing_;
    hearing.scribeKey_.reset();
    const bool wantsCloud = p.engine_ == HearingEngine::elevenlabs;
    if (wantsCloud && !p.scribeDown_) {
        const std::optional<QString> key = co_await hearing.engines().elevenKey();
        if (gone()) {
            co_return;
        }
        hearing.scribeKey_ = key;
    }
    if (wantsCloud && !hearing.scribeKey_) {
        p.setStatus(PrompterStatus::noElevenKeyYet());
    }

    hearing.bothSides_ = true;
    p.assign(p.listen_, true, &Prompter::listenChanged);
    hearing.microphone().start();
    if (!p.micOn_) {
        hearing.microphone().stop();
        p.setStatus(PrompterStatus::microphoneUnavailable());
        clearView();
        if (p.onPart) {
            p.onPart(std::nullopt);
        }
        co_return;
    }

    p.makeRoom();
    p.setActive(true);
    p.focusStepAt_ = platform::Clock::shared().now();
    p.positionPanel(false);
    if (p.status_ == PrompterStatus::starting()) {
        p.setStatus(std::nullopt);
    }
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter presentation started (%1 words, %2 parts, %3, %4)")
                                        .arg(scriptWords_)
                                        .arg(p.scriptPartCount_)
                                        .arg(p.spoken_, hearing.scribeKey_ ? QStringLiteral("ElevenLabs + on-device")
                                                                           : QStringLiteral("on-device"));
    if (PrompterHost::deck && p.answersInTalk_) {
        p.talkAnswers_->readyForQuestions();
    }
}

void ScriptMode::clearView() {
    Prompter& p = prompter_;
    p.setLines({});
    p.setStage(std::nullopt);
    p.setWaiting(std::nullopt);
    p.book_.settled.clear();
    p.reader_->forgetBases();
    p.setBack(0);
    p.setFocusStep(0);
}

void ScriptMode::end() {
    scriptAll_.clear();
    expected_.clear();
    scriptWords_ = 0;
    partLines_.clear();
    follower_.reset();
    prompter_.talkAnswers_->forgetRoom();
}

void ScriptMode::next() {
    Prompter& p = prompter_;
    if (p.mode_ != PrompterMode::script) {
        return;
    }
    if (p.talkAnswer_) {
        backToScript();
        return;
    }
    if (follower_ && follower_->next()) {
        p.reader_->forgetBases();
        showScriptPart(follower_->part());
    }
}

void ScriptMode::showPart(int index) {
    Prompter& p = prompter_;
    if (p.mode_ != PrompterMode::script || !p.active_ || !follower_ || index < 0 || index >= scriptAll_.size()) {
        return;
    }
    p.setTalkAnswer(std::nullopt);
    follower_->jump(follower_->range(index).lower);
    p.reader_->forgetBases();
    QList<PrompterLine> lines = p.lines_;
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
    p.setLines(lines);
    p.hearing_->expecting_.clear();
    showScriptPart(index);
}

void ScriptMode::backToScript() {
    Prompter& p = prompter_;
    if (p.mode_ != PrompterMode::script || !p.active_ || !follower_) {
        return;
    }
    p.setTalkAnswer(std::nullopt);
    p.talkAnswers_->forgetRoom();
    showScriptPart(follower_->part());
}

void ScriptMode::showScriptPart(int index) {
    Prompter& p = prompter_;
    if (index < 0 || index >= scriptAll_.size()) {
        return;
    }
    const QUuid shown = partLine(index);
    const std::optional<QUuid> after =
        index + 1 < scriptAll_.size() ? std::optional<QUuid>(partLine(index + 1)) : std::nullopt;
    p.setStage(shown);
    p.setWaiting(after);
    p.setFocusStep(0);
    p.focusStepAt_ = platform::Clock::shared().now();
    if (p.scriptPart_ != index + 1) {
        p.setScriptPart(index + 1);
        if (p.onPart) {
            p.onPart(index);
        }
    }
}

std::optional<QUuid> ScriptMode::madeLine(int index) const {
    if (index < 0 || index >= partLines_.size()) {
        return std::nullopt;
    }
    return partLines_.at(index);
}

QUuid ScriptMode::partLine(int index) {
    Prompter& p = prompter_;
    if (const std::optional<QUuid> made = madeLine(index)) {
        const bool kept =
            std::any_of(p.lines_.cbegin(), p.lines_.cend(), [&](const PrompterLine& line) { return line.id == *made; });
        if (kept) {
            return *made;
        }
    }
    const PrompterLine line = PrompterLine::make(scriptAll_.at(index), PrompterKind::say);
    QList<PrompterLine> lines = p.lines_;
    lines.append(line);
    if (lines.size() > AnswerStream::mostLines) {
        lines.erase(lines.begin(), lines.begin() + (lines.size() - AnswerStream::mostLines));
    }
    p.setLines(lines);
    p.book_.settled.insert(line.id, platform::Clock::shared().now());
    partLines_[index] = line.id;
    return line.id;
}
