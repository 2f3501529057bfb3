/*
 * Turns a TalkModel into one nested map that holds the texts, colours and flags of the
 * speaking-style section. of() builds the parts for all three ways on each call, whichever way is
 * open, so each part has to cope with any phase and with missing words, measurements or reader.
 * Nothing is kept between calls except the two fixed lists of assistants and traits. The other
 * helpers shape single texts, such as the elapsed time.
 */
#include "Cuewell/style/views/TalkFace.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/views/Look.h"
#include "Cuewell/style/TalkTexts.h"
#include "Cuewell/style/views/MeasuredChips.h"
#include "Cuewell/style/views/RecordButtonLook.h"

#include <QColor>

using namespace Qt::StringLiterals;
using Phase = TalkModel::Phase;
using Way = TalkModel::Way;

namespace {

// The switch has no default, which lets a compiler warn when a provider is added without a name.
// The last return covers a value outside the three cases.
QString talkFaceAIName(const std::optional<Provider>& reader) {
    if (!reader) {
        return u"Your AI"_s;
    }
    switch (*reader) {
    case Provider::claude:
        return u"Claude"_s;
    case Provider::openai:
        return u"OpenAI"_s;
    case Provider::gemini:
        return u"Gemini"_s;
    }
    return u"Your AI"_s;
}

// Callers fill either symbol or markId and leave the other empty, which tells the view which of
// them to draw.
QVariantMap talkFaceStep(const QString& symbol, const QString& markId, bool lit, const QString& title,
                         const QString& detail) {
    return {{u"symbol"_s, symbol}, {u"markId"_s, markId}, {u"lit"_s, lit}, {u"title"_s, title}, {u"detail"_s, detail}};
}

}  // namespace

const QList<TalkFace::Assistant>& TalkFace::assistants() {
    static const QList<Assistant> list{
        {u"openai"_s, u"ChatGPT"_s, u"https://chatgpt.com/"_s},
        {u"claude"_s, u"Claude"_s, u"https://claude.ai/new"_s},
        {u"gemini"_s, u"Gemini"_s, u"https://gemini.google.com/app"_s},
    };
    return list;
}

// Each text is both the chip's caption and what write() looks for in the talk. After a rewording,
// a talk holding the old text no longer turns its chip off.
const QStringList& TalkFace::traits() {
    static const QStringList list{
        u"Short sentences"_s,       u"Casual, like with a friend"_s,
        u"Straight to the point"_s, u"Warm, I ask questions back"_s,
        u"A joke now and then"_s,   u"No buzzwords"_s,
        u"Formal with clients"_s,
    };
    return list;
}

QString TalkFace::elapsed(int seconds) {
    // 75 seconds read 1:15 and 5 read 0:05. Minutes don't roll over into hours, so 3600 reads
    // 60:00.
    return QString::asprintf("%d:%02d", seconds / 60, seconds % 60);
}

QString TalkFace::withTrait(const QString& talk, const QString& trait) {
    // Trimming first keeps blank lines from piling up between traits, and a talk of spaces alone
    // counts as empty, so the trait then stands without a line break before it.
    const QString kept = talk.trimmed();
    return kept.isEmpty() ? trait : kept + u'\n' + trait;
}

// Shortens from the front, so the latest speech stays in view. If heardShown were 10, "keep the
// words coming" would be cut to "rds coming" and then shown as "…coming".
QString TalkFace::newestWords(const QString& text) {
    if (text.size() <= heardShown) {
        return text;
    }
    QString tail = text.right(heardShown);
    const qsizetype space = tail.indexOf(u' ');
    // The cut may fall inside a word, so the part up to the first space is dropped. When that
    // space is the last character the tail is kept whole, since nothing would be left after it.
    if (space >= 0 && space + 1 < tail.size()) {
        tail = tail.mid(space + 1);
    }
    return u"\u2026"_s + tail;
}

QVariantMap TalkFace::of(const TalkModel& model) {
    const Phase phase = model.phase();
    // The current way goes out as the enum's number, so these entries have to stand in the enum's
    // order for the number to point at the right one.
    QVariantList ways;
    ways.append(QVariantMap{{u"symbol"_s, u"mic.fill"_s}, {u"title"_s, u"Say something"_s}});
    ways.append(QVariantMap{{u"symbol"_s, u"sparkles"_s}, {u"title"_s, u"Ask your AI"_s}});
    ways.append(QVariantMap{{u"symbol"_s, u"pencil"_s}, {u"title"_s, u"Write it"_s}});
    // The picker is enabled only in Idle, which keeps the way from being switched there during a
    // recording. The result also waits for Idle, and needs some talk to show.
    return {
        {u"ways"_s, ways},
        {u"way"_s, static_cast<int>(model.way())},
        {u"pickerEnabled"_s, phase == Phase::Idle},
        {u"note"_s, model.note()},
        {u"showsResult"_s, model.way() != Way::Write && model.hasTalk() && phase == Phase::Idle},
        {u"talk"_s, model.talk()},
        {u"hasTalk"_s, model.hasTalk()},
        {u"say"_s, say(model)},
        {u"path"_s, path(model)},
        {u"ask"_s, ask(model)},
        {u"write"_s, write(model)},
        {u"result"_s, result(model)},
    };
}

QVariantMap TalkFace::say(const TalkModel& model) {
    const Phase phase = model.phase();
    const QString language = model.language();
    // value() gives an empty text for an index without a topic, where a plain lookup would fail.
    const QString topic = TalkTexts::topics().value(model.topic());
    QString other;
    // Offers the first call language whose code differs from the current one: with A and B in the
    // pair and B in use, it offers A. With a single language the text stays empty.
    for (const QString& candidate : model.prompter().pair()) {
        if (PrompterLanguage::code(candidate) != PrompterLanguage::code(language)) {
            other = u"In "_s + PrompterLanguage::native(candidate, false) + u" instead"_s;
            break;
        }
    }
    QString status = u"Keep going\u2026"_s;
    QColor statusColor = Look::soft();
    // Silence is tested first, so a missing signal is reported however many words came before. The
    // praise starts at the 25th word.
    if (model.silent()) {
        status = u"No sound from "_s + model.microphone() + u" yet"_s;
        statusColor = Look::warn();
    } else if (model.words() > 24) {
        status = u"Good. Stop whenever you like."_s;
        statusColor = Look::good();
    }
    const QStringList chips = model.measured() ? MeasuredChips::of(*model.measured()) : QStringList();
    // Starting still counts as ready, so the topic stays up until the recording runs. The
    // microphone is left out while silent, because the status names it then. heardIsPrompt tells
    // the view that heard holds the topic and not the user's words.
    return {
        {u"ready"_s, phase == Phase::Idle || phase == Phase::Starting},
        {u"recording"_s, phase == Phase::Recording},
        {u"writing"_s, phase == Phase::Writing},
        {u"topic"_s, topic},
        {u"hint"_s, u"Half a minute, in "_s + PrompterLanguage::native(language, false) + u", just as you'd say it."_s},
        {u"anotherTopic"_s, u"Another topic"_s},
        {u"otherLanguage"_s, other},
        {u"elapsed"_s, elapsed(model.seconds())},
        {u"status"_s, status},
        {u"statusColor"_s, statusColor},
        {u"showsMicrophone"_s, !model.silent()},
        {u"microphone"_s, model.microphone()},
        {u"heard"_s, model.heard().isEmpty() ? topic : newestWords(model.heard())},
        {u"heardIsPrompt"_s, model.heard().isEmpty()},
        {u"writingTitle"_s, u"Writing down how you talk\u2026"_s},
        {u"lastWords"_s, u"The last words are coming in."_s},
        {u"measured"_s, chips},
        {u"record"_s, RecordButtonLook::of(phase, model.level())},
    };
}

QVariantList TalkFace::path(const TalkModel& model) {
    const Phase phase = model.phase();
    const QString language = model.language();
    // An unset hasModel counts as no model; calling it unchecked would throw.
    const bool here = model.hasModel && model.hasModel(language);
    const std::optional<Provider> reader = model.reader();
    // The first step is lit throughout the recording and the second joins it once words are heard,
    // so both can be lit together. The third is lit only while writing, and in Idle none is.
    return {
        talkFaceStep(u"mic.fill"_s, {}, phase == Phase::Recording, u"You talk"_s, u"Only your microphone"_s),
        talkFaceStep(here ? u"laptopcomputer"_s : u"info.circle"_s, {},
                     phase == Phase::Recording && !model.heard().isEmpty(),
                     here ? u"This computer writes it down"_s
                          : u"No speech model for "_s + PrompterLanguage::native(language, false) + u" here"_s,
                     u"The sound isn't kept"_s),
        talkFaceStep(reader ? QString() : u"sparkles"_s, reader ? reader->rawValue() : QString(),
                     phase == Phase::Writing, talkFaceAIName(reader) + u" finds your style"_s,
                     u"From your words and pace"_s),
    };
}

QVariantMap TalkFace::ask(const TalkModel& model) {
    QVariantList chats;
    for (const Assistant& assistant : assistants()) {
        chats.append(QVariantMap{{u"id"_s, assistant.id},
                                 {u"name"_s, assistant.name},
                                 {u"url"_s, assistant.url},
                                 {u"tooltip"_s, u"Copies the question and opens "_s + assistant.name}});
    }
    const QString question = model.question();
    // The preview turns paragraph breaks into spaces so that its few lines are filled with text.
    // It works on a copy, because replace() changes the string in place and the question itself
    // must keep its paragraphs. Once there is a talk, the preview shrinks from three lines to one.
    return {
        {u"step1"_s, u"Ask the AI you've used most. It already knows how you write."_s},
        {u"chats"_s, chats},
        {u"preview"_s, QString(question).replace(u"\n\n"_s, u" "_s)},
        {u"question"_s, question},
        {u"previewLines"_s, model.hasTalk() ? 1 : 3},
        {u"copySymbol"_s, model.copied() ? u"checkmark"_s : u"doc.on.doc"_s},
        {u"copyText"_s, model.copied() ? u"Copied"_s : u"Another AI? Copy the question"_s},
        {u"step2"_s, u"Copy its answer, then bring it here."_s},
        {u"paste"_s, u"Paste the answer"_s},
        {u"pasteSymbol"_s, u"doc.on.clipboard"_s},
    };
}

QVariantMap TalkFace::write(const TalkModel& model) {
    QVariantList chips;
    for (const QString& trait : traits()) {
        // The match is exact, case included, and may be anywhere in the talk. Deleting or editing
        // the phrase there makes the chip available again.
        chips.append(QVariantMap{{u"text"_s, trait}, {u"enabled"_s, !model.talk().contains(trait)}});
    }
    return {
        {u"placeholder"_s, u"I talk in short sentences. I say \u201Clook\u201D before I make a point. I never say "
                           u"\u201Cleverage\u201D or "
                           u"\u201Ccircle back\u201D\u2026"_s},
        {u"traits"_s, chips},
    };
}

QVariantMap TalkFace::result(const TalkModel& model) {
    QVariantList changes;
    // The chips follow the order of allCases(), and each one's on state is asked of the model
    // afresh.
    for (const TalkChange change : TalkChange::allCases()) {
        changes.append(
            QVariantMap{{u"title"_s, change.title()}, {u"tooltip"_s, change.line()}, {u"on"_s, model.has(change)}});
    }
    // The same chips as in say(); without a measurement the list is empty rather than absent.
    const QStringList chips = model.measured() ? MeasuredChips::of(*model.measured()) : QStringList();
    return {
        {u"title"_s, u"How you talk"_s}, {u"detail"_s, u"Change anything that isn't you."_s},
        {u"clear"_s, u"Clear"_s},        {u"measured"_s, chips},
        {u"changes"_s, changes},
    };
}
