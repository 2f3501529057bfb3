/*
 * Prepares an AI back-end while a script is being read, then turns what was heard into one
 * question for it. readyForQuestions builds the rules, attach tries back-ends in turn until one is
 * adopted, and only after that may the call's sound be started. Meanwhile heardInRoom fills room_,
 * which answerTheRoom weighs against the call's recent phrases; the question it picks goes out
 * through note and then answerInTalk. Both coroutines watch the context through a QPointer and
 * test it after a wait before they touch members again.
 */
#include "Cuewell/prompter/TalkAnswers.h"

#include "Cuewell/ai/AIFailure.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/PrompterFallback.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/prompter/PrompterRules.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/clock/Clock.h"

#include <QPointer>

namespace {

// Whether the last three words heard are words of the script in a row: the
// room then said nothing after the reader.
bool endsInScript(const QString& heard, const QString& script, bool turkish) {
    const QStringList words = ReadAlong::words(heard, turkish);
    // With fewer than three words there is nothing to compare, so the text counts as not ending in
    // the script.
    if (words.size() < 3) {
        return false;
    }
    const QStringList last = words.mid(words.size() - 3);
    const QStringList scriptWords = ReadAlong::words(script, turkish);
    // Slides a window of three words over the script: heard "so we grew last year" matches
    // wherever the script holds "grew last year", not just at the reader's place. A script of
    // under three words never enters the loop.
    for (qsizetype at = 0; at + 3 <= scriptWords.size(); ++at) {
        if (scriptWords.at(at) == last.at(0) && scriptWords.at(at + 1) == last.at(1) &&
            scriptWords.at(at + 2) == last.at(2)) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString TalkAnswers::talkBrief(const QString& brief, const QString& script) {
    QString text = QStringLiteral(
        "The user is giving a talk, reading the text below aloud. Only now and then someone in the audience asks "
        "something. Answer it as the user, from this text and the files; where they don't say, be honest in one "
        "sentence that the user will come back to them on it. Never continue the talk itself.\n");
    if (!brief.isEmpty()) {
        text += u'\n' + brief;
    }
    // The cut keeps the beginning: of a script of 30000 characters the AI gets the first 24000,
    // while answerTheRoom compares with the whole script.
    return text + QStringLiteral("\n\n### The talk\n") + script.left(scriptShown);
}

QString TalkAnswers::instruction(const QString& languageName) {
    return QStringLiteral("→ CALL (instant, the talk is in ") + languageName +
           QStringLiteral("; the question has been asked: answer what it wants to know; never invite it, greet or "
                          "ask for it again. Say only what the talk, the brief and the files say. If they don't "
                          "answer it, write only this, in the talk's language: \"Good question. I don't want to "
                          "tell you something wrong, so I'll check and come back to you.\")");
}

bool TalkAnswers::talking() const {
    return facts_.active() && facts_.mode() == PrompterMode::script;
}

QCoro::Task<> TalkAnswers::readyForQuestions() {
    const QPointer<QObject> self(context_);
    const QString folder = calls_.makeFolder();
    QCoro::Task<CallLibrary> reading = calls_.currentLibrary();
    const CallLibrary library = co_await std::move(reading);
    if (!self) {
        co_return;
    }
    const QString rules = PrompterRules::rules({.language = facts_.spoken(),
                                                .pair = facts_.pair(),
                                                .brief = talkBrief(facts_.brief(), facts_.script()),
                                                .files = library.promptText(),
                                                .cuesIn = std::nullopt,
                                                .talk = facts_.talk(),
                                                .whoIAm = facts_.whoIAm(),
                                                .work = facts_.work()});
    calls_.newConversation(rules);

    const PrompterModel chosen = facts_.model();
    // A named task: GCC 12 destroys a temporary in a co_await operand twice.
    QCoro::Task<bool> attaching = attach(rules, folder, chosen);
    // True comes only after attach has tested the context itself, so members are used below
    // without another test.
    if (!co_await std::move(attaching)) {
        co_return;
    }

    // Either the key or support for the spoken language is enough. A call that is already captured
    // is not started again.
    const bool hearable = facts_.hasScribeKey() || facts_.supports(facts_.spoken());
    calls_.hearOneLanguage();
    if (hearable && talking() && !facts_.capturesCall()) {
        // A talk goes on without the call's sound: its failure says nothing.
        const std::optional<QString> before = facts_.status();
        // The result is not looked at: the status saved above is put back whether the sound
        // started or not.
        co_await calls_.startSystemAudio();
        if (!self) {
            co_return;
        }
        calls_.setStatus(before);
    }
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: ready for questions in the talk (") + chosen.rawValue() +
                                        (facts_.capturesCall() ? QStringLiteral(", from the call too)")
                                                               : QStringLiteral(", from the room)"));
}

// The parameters are taken by value so that the coroutine owns them across its waits.
QCoro::Task<bool> TalkAnswers::attach(QString rules, QString folder, PrompterModel chosen) {
    const QPointer<QObject> self(context_);
    QList<PrompterModel> candidates{chosen};
    candidates.append(PrompterFallback::others(chosen));
    for (const PrompterModel candidate : std::as_const(candidates)) {
        std::unique_ptr<PrompterAI> backEnd = candidate.make();
        const platform::Outcome<AIFailure> outcome = co_await backEnd->start(rules, folder);
        if (!outcome.ok()) {
            // Ownership passes to the event loop, which deletes the back-end later instead of at
            // the end of this scope.
            backEnd->stop();
            backEnd.release()->deleteLater();
            if (self) {
                qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: ") + candidate.rawValue() +
                                                    QStringLiteral(" can't answer in this talk (") +
                                                    describe(outcome.error()) + u')';
            }
            // The context is tested first because talking() and facts_ belong to an object that
            // may be gone with it. A stale attempt ends here instead of trying the next model.
            if (!self || !talking() || facts_.backEnd()) {
                co_return false;
            }
            continue;
        }
        if (!self || !talking() || facts_.backEnd()) {
            // The talk ended, or another back-end answers it, while this one
            // started.
            backEnd->stop();
            backEnd.release()->deleteLater();
            co_return false;
        }
        calls_.adopt(std::move(backEnd), candidate);
        co_return true;
    }
    co_return false;
}

void TalkAnswers::heardInRoom(const QString& text, int task) {
    if (text.isEmpty()) {
        return;
    }
    const std::chrono::nanoseconds now = platform::Clock::shared().uptime();
    // A recognition task sends its text again as it grows, so a newer version replaces the last
    // one. After 40 characters, a text of 21 from the same task replaces them; one of 20 is
    // appended as a new stretch, unless the old text starts with it.
    if (!room_.isEmpty() && room_.last().task == task &&
        (text.size() * 2 > room_.last().text.size() || room_.last().text.startsWith(text))) {
        room_.last() = Heard{task, now, text};
    } else {
        room_.append(Heard{task, now, text});
    }
    // Replacing a stretch renews its time, so a long one ages from its last update, not from its
    // first words.
    room_.removeIf([&](const Heard& heard) { return now - heard.at > memory; });
}

bool TalkAnswers::canAnswer() const {
    return talking() && facts_.backEnd();
}

void TalkAnswers::answerTheRoom() {
    if (!canAnswer()) {
        return;
    }
    const std::chrono::nanoseconds now = platform::Clock::shared().uptime();
    const QList<CallTranscript::Said>& them = facts_.recentThem();
    // Goes from the newest phrase back and skips those under three plain words. The first one long
    // enough decides alone: if it is too old or the room spoke later, older phrases are not tried.
    for (auto said = them.crbegin(); said != them.crend(); ++said) {
        if (ReadAlong::plainWords(said->text).size() < questionWords) {
            continue;
        }
        const bool recent = now - said->at < memory;
        // A call phrase at 100 s beats a room stretch at 98 s; with equal times the room wins.
        const bool newer = room_.isEmpty() || said->at > room_.last().at;
        if (recent && newer) {
            // Dropping the unsent lines has to come before the note, or the question itself would
            // be dropped with them.
            calls_.forgetUnsent();
            calls_.note(QStringLiteral("Them: ") + said->text);
            answerInTalk();
            return;
        }
        break;
    }

    // Stretches are joined oldest first, so a question split over several recognition tasks is
    // read as one text. They stay in room_ afterwards; emptying it is left to forgetRoom.
    QStringList heard;
    for (const Heard& stretch : std::as_const(room_)) {
        heard.append(stretch.text);
    }
    const bool turkish = facts_.spoken().startsWith(QStringLiteral("tr"));
    const QString said = heard.join(u' ');
    const QString script = facts_.script();
    // What was read last is the script itself, not a question: the room has
    // not asked anything after it yet.
    const QString question =
        endsInScript(said, script, turkish) ? QString() : PrompterRules::afterReading(said, script, turkish);
    // Without a question only the status changes: nothing is noted or sent, and unsent lines are
    // kept.
    if (question.isEmpty()) {
        calls_.setStatus(PrompterStatus::noQuestionYet());
        return;
    }
    calls_.forgetUnsent();
    calls_.note(QStringLiteral("Them: ") + question);
    qCInfo(lcPrompter).noquote()
        << QStringLiteral("prompter: asked in the room, %1 words heard").arg(ReadAlong::plainWords(question).size());
    answerInTalk();
}

void TalkAnswers::answerInTalk() {
    // The message carries just the instruction; the question reaches the AI through the line noted
    // before, so note must come first.
    calls_.send(PrompterKind::say, instruction(PrompterLanguage::name(facts_.spoken())));
}
