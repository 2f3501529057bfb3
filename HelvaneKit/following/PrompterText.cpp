/*
 * Cuts a script into parts of readable length and works out how a part is shown while it is
 * spoken. Text passes through sentences() and tokens() and is put back together by join(), so the
 * token is the unit the other methods count in. Progress arrives as a number of plain words, which
 * saidTokens() turns into tokens before lit() splits the text. Languages written without spaces
 * take their own path almost everywhere, chosen by ReadAlong::holdsUnspaced. No state is kept
 * apart from constant word tables and one break iterator per thread and kind.
 */
#include "HelvaneKit/following/PrompterText.h"

#include "HelvaneKit/following/ReadAlong.h"
#include "HelvaneKit/text/BreakIterator.h"
#include "HelvaneKit/text/Canonical.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/Scalars.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A sentence is cut from this many tokens on: 28 stay whole, 29 become 24 and 5.
constexpr int manyTokens = 29;
// Must stay above zero, or the cutting loop would not end, and below manyTokens, so that a cut
// sentence leaves at least 5 tokens over.
constexpr int longSentencePiece = 24;
// One less than manyTokens, so a sentence that was not cut always fits into an empty gathering.
constexpr int fullGathering = 28;
// A gathering is closed as soon as it reaches this size, so what waits for the next sentence is at
// most 13 tokens.
constexpr int enoughGathering = 14;

const QSet<QString>& englishOpenings() {
    static const QSet<QString> words = {u"what"_s,  u"how"_s,    u"why"_s,  u"when"_s,  u"where"_s, u"who"_s,
                                        u"which"_s, u"whose"_s,  u"can"_s,  u"could"_s, u"do"_s,    u"does"_s,
                                        u"did"_s,   u"is"_s,     u"are"_s,  u"was"_s,   u"were"_s,  u"will"_s,
                                        u"would"_s, u"should"_s, u"have"_s, u"has"_s,   u"sorry"_s, u"pardon"_s};
    return words;
}

// Composes each entry, so that an accented word matches composed text however the source spells
// the accent. The words must end in a null character, as string literals do.
QSet<QString> composedSet(std::initializer_list<const char16_t*> words) {
    QSet<QString> result;
    for (const char16_t* word : words) {
        result.insert(Canonical::composed(QString::fromUtf16(word)));
    }
    return result;
}

const QSet<QString>& turkishQuestionWords() {
    static const QSet<QString> words =
        composedSet({u"nasıl", u"ne", u"neden", u"niye", u"niçin", u"kim", u"kime", u"kimi", u"nerede", u"nereye",
                     u"nereden", u"hangi", u"hangisi", u"kaç", u"efendim", u"anlamadım", u"pardon"});
    return words;
}

const QSet<QString>& turkishParticles() {
    static const QSet<QString> words =
        composedSet({u"mı",      u"mi",      u"mu",    u"mü",    u"mısın", u"misin", u"musun", u"müsün",   u"mıyım",
                     u"miyim",   u"muyum",   u"müyüm", u"mıyız", u"miyiz", u"muyuz", u"müyüz", u"mısınız", u"misiniz",
                     u"musunuz", u"müsünüz", u"mıydı", u"miydi", u"muydu", u"müydü", u"mıdır", u"midir",   u"mudur"});
    return words;
}

// Question openings of other languages, first word only.
const QSet<QString>& opening() {
    static const QSet<QString> words = composedSet({
        u"qué",     u"cómo",    u"cuándo",   u"dónde",  u"quién",   u"cuál",      u"cuánto",   u"cuánta",  u"cuántos",
        u"quoi",    u"comment", u"pourquoi", u"quand",  u"où",      u"qui",       u"quel",     u"quelle",  u"quels",
        u"combien", u"wie",     u"warum",    u"wann",   u"wo",      u"wer",       u"welche",   u"welcher", u"welches",
        u"wieso",   u"wieviel", u"cosa",     u"perché", u"quando",  u"chi",       u"quanto",   u"quanta",  u"quale",
        u"quali",   u"quem",    u"onde",     u"qual",   u"quais",   u"quantos",   u"quantas",  u"wat",     u"hoe",
        u"waarom",  u"wanneer", u"waar",     u"welke",  u"hoeveel", u"hvad",      u"hva",      u"hvordan", u"hvorfor",
        u"hvornår", u"hvem",    u"hvor",     u"vad",    u"hur",     u"varför",    u"vem",      u"mitä",    u"miten",
        u"miksi",   u"milloin", u"missä",    u"kuka",   u"czy",     u"jak",       u"dlaczego", u"kiedy",   u"gdzie",
        u"kto",     u"ile",     u"jaki",     u"jaka",   u"jakie",   u"jaké",      u"proč",     u"kdy",     u"kde",
        u"kdo",     u"kolik",   u"prečo",    u"kedy",   u"koľko",   u"čo",        u"cum",      u"unde",    u"când",
        u"cine",    u"cât",     u"câte",     u"miért",  u"hogyan",  u"mikor",     u"hol",      u"mennyi",  u"что",
        u"как",     u"почему",  u"когда",    u"где",    u"кто",     u"сколько",   u"какой",    u"какая",   u"какие",
        u"зачем",   u"що",      u"як",       u"чому",   u"коли",    u"хто",       u"скільки",  u"чи",      u"який",
        u"яка",     u"τι",      u"πώς",      u"γιατί",  u"πότε",    u"πού",       u"ποιος",    u"πόσο",    u"هل",
        u"ماذا",    u"كيف",     u"لماذا",    u"متى",    u"أين",     u"كم",        u"מה",       u"איך",     u"למה",
        u"מתי",     u"איפה",    u"האם",      u"כמה",    u"क्या",     u"कैसे",        u"क्यों",      u"कब",      u"कहाँ",
        u"कौन",     u"कितना",   u"कितने",     u"apa",    u"apakah",  u"bagaimana", u"kenapa",   u"mengapa", u"kapan",
        u"siapa",   u"berapa",  u"왜",       u"어떻게", u"언제",    u"어디",      u"누가",     u"누구",    u"무엇",
        u"뭐",      u"얼마나",
    });
    return words;
}

const QStringList& unspacedEndings() {
    // These count only at the end of the text, since a character such as か also occurs inside
    // ordinary words.
    static const QStringList endings = {QString::fromUtf16(u"か"),
                                        QString::fromUtf16(u"吗"),
                                        QString::fromUtf16(u"嗎"),
                                        QString::fromUtf16(u"呢"),
                                        Canonical::composed(QString::fromUtf16(u"ไหม")),
                                        Canonical::composed(QString::fromUtf16(u"มั้ย"))};
    return endings;
}

const QStringList& unspacedQuestionWords() {
    static const QStringList words = [] {
        QStringList result;
        // Unlike the endings, these are looked for anywhere in the text.
        for (const char16_t* word : {u"什么", u"什麼", u"怎么", u"怎麼", u"为什么", u"為什麼", u"多少", u"哪里",
                                     u"哪裡", u"なぜ", u"どうして", u"อะไร", u"ทำไม", u"เท่าไหร่"}) {
            result.append(Canonical::composed(QString::fromUtf16(word)));
        }
        return result;
    }();
    return words;
}

bool questionMark(QStringView character) {
    // The Greek question mark U+037E is canonically equal to the semicolon, so after composing,
    // the semicolon entry covers both. The full-width mark has no such equivalence and needs its
    // own entry.
    static const QStringList marks = {u"?"_s, u"？"_s, u"؟"_s, u";"_s};
    const QString composed = Canonical::composed(character);
    return marks.contains(composed);
}

// Trims from both ends every scalar that is not a letter or mark.
QString trimmedToLetters(QStringView text) {
    qsizetype begin = 0;
    while (begin < text.size()) {
        const char32_t scalar = Graphemes::firstScalar(text.mid(begin));
        if (Scalars::isLetterOrMark(scalar)) {
            break;
        }
        // A scalar beyond U+FFFF takes two UTF-16 units; stepping by one would land in the middle
        // of its surrogate pair.
        begin += QChar::requiresSurrogates(scalar) ? 2 : 1;
    }
    qsizetype end = text.size();
    while (end > begin) {
        qsizetype at = end - 1;
        // Going backwards, a low surrogate is read together with the high one before it, so the
        // test sees the whole scalar.
        if (text[at].isLowSurrogate() && at > begin && text[at - 1].isHighSurrogate()) {
            --at;
        }
        if (Scalars::isLetterOrMark(Graphemes::firstScalar(text.mid(at)))) {
            break;
        }
        end = at;
    }
    return text.mid(begin, end - begin).toString();
}

}  // namespace

bool PrompterText::closeSet(QStringView character) {
    const char32_t scalar = Graphemes::firstScalar(character);
    // The Unicode blocks for CJK symbols and punctuation and for half-width and full-width forms.
    // gap() puts no space next to these.
    return (scalar >= 0x3000 && scalar <= 0x303F) || (scalar >= 0xFF00 && scalar <= 0xFFEF);
}

bool PrompterText::sentenceEnd(QStringView character) {
    static const QStringList ends = {u"."_s,
                                     u"?"_s,
                                     u"!"_s,
                                     QString::fromUtf16(u"…"),
                                     u":"_s,
                                     u";"_s,
                                     QString::fromUtf16(u"。"),
                                     QString::fromUtf16(u"？"),
                                     QString::fromUtf16(u"！")};
    return ends.contains(Canonical::composed(character));
}

QStringList PrompterText::segmentedPieces(QStringView word) {
    // Kept per thread because a break iterator holds a text and a position, and reused because
    // building one is costly.
    thread_local BreakIterator iterator(UBRK_WORD);
    std::vector<qsizetype> cuts;
    if (UBreakIterator* words = iterator.over(word)) {
        int32_t start = ubrk_first(words);
        for (int32_t end = ubrk_next(words); end != UBRK_DONE; start = end, end = ubrk_next(words)) {
            // ICU gives this status to spaces and punctuation. They start no piece of their own
            // and so stay attached to the word before them.
            if (ubrk_getRuleStatus(words) != UBRK_WORD_NONE) {
                cuts.push_back(start);
            }
        }
    }
    // Without an iterator or a recognised word, the whole input becomes one piece.
    if (cuts.empty()) {
        cuts.push_back(0);
    }
    // Pulls leading punctuation into the first piece, so the pieces always add up to the input. In
    // 「你好」世界, with words found at 1 and 4, the cuts become 0 and 4 and give 「你好」 and 世界.
    cuts.front() = 0;
    QStringList pieces;
    for (size_t i = 0; i < cuts.size(); ++i) {
        const qsizetype end = i + 1 < cuts.size() ? cuts[i + 1] : word.size();
        pieces.append(word.mid(cuts[i], end - cuts[i]).toString());
    }
    return pieces;
}

QStringList PrompterText::tokens(const QString& text) {
    const QList<QStringView> words = QStringView(text).split(u' ', Qt::SkipEmptyParts);
    QStringList result;
    // Text written with spaces throughout needs no segmentation: its tokens are the
    // space-separated words, punctuation included.
    if (!ReadAlong::holdsUnspaced(text)) {
        result.reserve(words.size());
        for (QStringView word : words) {
            result.append(word.toString());
        }
        return result;
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QStringView word = words[i];
        if (!ReadAlong::holdsUnspaced(word)) {
            result.append(word.toString());
            continue;
        }
        QStringList pieces = segmentedPieces(word);
        // gap() adds no space after an unspaced character, so a space that stood in the text has
        // to travel inside the token. The last word gets none, as nothing follows it.
        if (i + 1 < words.size()) {
            pieces.last().append(u' ');
        }
        result.append(pieces);
    }
    return result;
}

QString PrompterText::gap(const QString& before, const QString& after) {
    if (before.isEmpty() || after.isEmpty()) {
        return {};
    }
    const QStringView last = Graphemes::last(before);
    // A token that already ends in whitespace gets no second space.
    if (Scalars::isWhitespace(Graphemes::firstScalar(last)) || ReadAlong::unspaced(last) || closeSet(last)) {
        return {};
    }
    const QStringView first = Graphemes::first(after);
    if (ReadAlong::unspaced(first) || closeSet(first)) {
        return {};
    }
    return QStringLiteral(" ");
}

QString PrompterText::join(const QStringList& tokens) {
    QString result;
    for (const QString& token : tokens) {
        // The gap is judged against the text built so far. It is empty before the first token, so
        // the result has no leading space.
        result.append(gap(result, token));
        result.append(token);
    }
    return result;
}

QStringList PrompterText::sentences(QStringView script) {
    thread_local std::optional<BreakIterator> iterator;
    const QByteArray locale = QLocale().name().toUtf8();
    // Sentence rules depend on the locale, so the iterator is rebuilt when the default locale has
    // changed since this thread's last call.
    if (!iterator || iterator->locale() != locale) {
        iterator.emplace(UBRK_SENTENCE, locale);
    }
    QStringList result;
    auto add = [&](QStringView sentence) {
        QString collapsed;
        collapsed.reserve(sentence.size());
        bool pendingSpace = false;
        for (QChar c : sentence) {
            if (c.isSpace()) {
                // Remembers the space instead of writing it, so runs shrink to one and spaces at
                // either end vanish: a line break between "Hi" and "there" gives "Hi there". A
                // sentence of whitespace alone is dropped.
                pendingSpace = !collapsed.isEmpty();
                continue;
            }
            if (pendingSpace) {
                collapsed.append(u' ');
            }
            pendingSpace = false;
            collapsed.append(c);
        }
        if (!collapsed.isEmpty()) {
            result.append(collapsed);
        }
    };
    UBreakIterator* sentencesOf = iterator->over(script);
    // Without an iterator the whole script counts as one sentence.
    if (!sentencesOf) {
        add(script);
        return result;
    }
    int32_t start = ubrk_first(sentencesOf);
    for (int32_t end = ubrk_next(sentencesOf); end != UBRK_DONE; start = end, end = ubrk_next(sentencesOf)) {
        add(script.mid(start, end - start));
    }
    return result;
}

QStringList PrompterText::scriptParts(const QString& script) {
    QStringList parts;
    QStringList gathering;
    auto flushPart = [&](QStringList& tokens) {
        parts.append(join(tokens));
        tokens.clear();
    };
    for (const QString& sentence : sentences(script)) {
        QStringList rest = tokens(sentence);
        while (rest.size() >= manyTokens) {
            // What was gathered comes earlier in the script, so it must be flushed before the
            // first piece of the long sentence.
            if (!gathering.isEmpty()) {
                flushPart(gathering);
            }
            // A sentence of 60 tokens gives pieces of 24 and 24; the 12 left over are below
            // manyTokens and go on to the gathering.
            QStringList piece = rest.mid(0, longSentencePiece);
            flushPart(piece);
            rest.remove(0, longSentencePiece);
        }
        // Closes the gathering rather than splitting the next sentence: 13 waiting tokens and a
        // sentence of 16 would make 29, so they become two parts.
        if (!gathering.isEmpty() && gathering.size() + rest.size() > fullGathering) {
            flushPart(gathering);
        }
        gathering.append(rest);
        if (gathering.size() >= enoughGathering) {
            flushPart(gathering);
        }
    }
    // The end of the script may leave fewer than enoughGathering tokens, which form a short last
    // part.
    if (!gathering.isEmpty()) {
        flushPart(gathering);
    }
    return parts;
}

int PrompterText::saidTokens(const QStringList& tokens, int read) {
    if (read <= 0) {
        return 0;
    }
    int counted = 0;
    int walked = 0;
    while (counted < read && walked < tokens.size()) {
        // A token may hold several plain words or none. If the next token yields two and only one
        // more word was read, the whole token counts as said; a token without words is passed over
        // on the way to the next one.
        counted += int(ReadAlong::plainWords(tokens[walked]).size());
        ++walked;
    }
    return walked;
}

int PrompterText::stripFrom(const QStringList& tokens, int said, int voice, int room) {
    const int count = int(tokens.size());
    if (count < 2) {
        return 0;
    }
    // Stops at the last token, so the final sentence stays in view once everything has been said.
    const int point = std::min(std::max(said, voice), count - 1);
    int start = 0;
    for (int i = 0; i < point; ++i) {
        // Moves the start behind the last sentence end before the current point. If token 4 ends a
        // sentence and the point is 6, the strip starts at 5.
        if (sentenceEnd(Graphemes::last(tokens[i]))) {
            start = i + 1;
        }
    }
    qsizetype width = 0;
    for (int i = start; i < count; ++i) {
        // One is added per token for the space after it, which makes the width an upper estimate.
        width += Graphemes::count(tokens[i]) + 1;
    }
    if (width > room) {
        // When the rest is too wide, the strip starts one token before the said position, so one
        // spoken token stays visible: with 10 said it starts at 9. It does not go back behind the
        // sentence start.
        start = std::max(start, std::min(said, point) - 1);
    }
    return std::max(start, 0);
}

PrompterText::Lit PrompterText::lit(const QString& text, int read, int heard, bool window, int room) {
    const QStringList toks = tokens(text);
    // Text without spaces gets half the room, so 40 becomes 20 characters.
    if (ReadAlong::holdsUnspaced(text)) {
        room /= 2;
    }
    const int s = saidTokens(toks, read);
    const int h = saidTokens(toks, heard);
    // Hearing may lag behind reading; the larger of the two keeps the middle part from having a
    // negative length.
    const int e = std::max(s, h);
    const int from = window ? stripFrom(toks, s, e, room) : 0;
    const QStringList shown = toks.mid(std::min<qsizetype>(from, toks.size()));
    const int shownCount = int(shown.size());
    // The strip can start beyond the read position when the voice is already in the next sentence;
    // the clamp then leaves the first part empty.
    const int a = std::clamp(s - from, 0, shownCount);
    const int b = std::max(a, std::min(shownCount, e - from));
    // With 4 tokens read, 7 heard and the strip starting at 3, token 3 is the first part, tokens 4
    // to 6 the second, and the rest the third. Each part is joined on its own, so a space that
    // gap() would put between two parts is in none of the strings.
    return Lit{join(shown.mid(0, a)), join(shown.mid(a, b - a)), join(shown.mid(b)), from};
}

QList<PrompterText::Range> PrompterText::groups(const QStringList& tokens) {
    QList<Range> result;
    const int count = int(tokens.size());
    int i = 0;
    while (i < count) {
        // The first token of a group decides which limits apply to the whole group.
        const bool unspacedGroup = ReadAlong::holdsUnspaced(tokens[i]);
        const int tokenLimit = unspacedGroup ? 6 : 3;
        const qsizetype characterLimit = unspacedGroup ? 11 : 20;
        const qsizetype separator = unspacedGroup ? 0 : 1;
        // The first token is taken whatever its width, so an overlong word forms a group and the
        // loop always advances.
        qsizetype width = Graphemes::count(tokens[i]);
        int e = i + 1;
        while (e < count && e - i < tokenLimit) {
            const qsizetype candidate = width + separator + Graphemes::count(tokens[e]);
            if (candidate > characterLimit) {
                break;
            }
            width = candidate;
            ++e;
        }
        // The end is exclusive, and the groups cover the tokens without holes. "The quick brown
        // fox" gives 0 to 3, stopped by the token limit at 15 characters, and then 3 to 4.
        result.append(Range{i, e});
        i = e;
    }
    return result;
}

double PrompterText::turnQuiet(const QString& text) {
    qsizetype n = ReadAlong::plainWords(text).size();
    // Segmented words are short, so two count as one: 5 become 2. A single word is left alone,
    // because halving it to 0 would return infinity below.
    if (n >= 2 && ReadAlong::holdsUnspaced(text)) {
        n /= 2;
    }
    if (n == 0) {
        return std::numeric_limits<double>::infinity();
    }
    // One or two words wait longest unless they form a question; exactly three get 0.55 either
    // way.
    if (n <= 2) {
        return isQuestion(text) ? 0.55 : 1.3;
    }
    if (n == 3) {
        return 0.55;
    }
    return isQuestion(text) ? 0.35 : 0.55;
}

bool PrompterText::isQuestion(const QString& text) {
    // A cheap scan that spares most texts the split into graphemes. It must hold every character
    // questionMark() accepts, or a mark would be missed.
    static const QString markUnits = QString::fromUtf16(u"?？؟;\u037E");
    bool mayHoldMark = false;
    for (QChar c : text) {
        if (markUnits.contains(c)) {
            mayHoldMark = true;
            break;
        }
    }
    if (mayHoldMark) {
        // A mark counts wherever it stands, not just at the end.
        for (const QString& character : Graphemes::split(text)) {
            if (questionMark(character)) {
                return true;
            }
        }
    }

    if (ReadAlong::holdsUnspaced(text)) {
        // Closing punctuation would hide the ending: 你好吗。 is cut to 你好吗, which ends in 吗.
        const QString trimmed = Canonical::composed(trimmedToLetters(text));
        for (const QString& ending : unspacedEndings()) {
            if (trimmed.endsWith(ending)) {
                return true;
            }
        }
        for (const QString& word : unspacedQuestionWords()) {
            if (trimmed.contains(word)) {
                return true;
            }
        }
        return false;
    }

    const QStringList words = ReadAlong::plainWords(text);
    if (words.isEmpty()) {
        return false;
    }
    // Opening words count only in first place. The lookup is exact, so table entries must have the
    // form plainWords() returns.
    if (englishOpenings().contains(words.first()) || opening().contains(words.first())) {
        return true;
    }
    // Turkish question words and particles can stand late in a sentence, as in "bu doğru mu", so
    // every word is tested.
    for (const QString& word : words) {
        if (turkishQuestionWords().contains(word) || turkishParticles().contains(word)) {
            return true;
        }
    }
    return false;
}
