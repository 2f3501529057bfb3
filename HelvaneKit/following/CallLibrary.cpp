/*
 * Turns a set of documents into prompt text and a searchable index of passages. The constructor
 * splits each page into chunks, tokenises them and records in which passages each term occurs;
 * search() tokenises its query the same way and ranks passages with the BM25 formula. When all
 * documents fit the budget, promptText() gives them whole; otherwise it gives openings, and the
 * rest is reached through search(). Indexing and querying must share tokens(), since terms match
 * only as identical strings. The index is built once, in the constructor, and the lookups only
 * read it.
 */
#include "HelvaneKit/following/CallLibrary.h"

#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/Scalars.h"
#include "HelvaneKit/text/SpacesAndTabs.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// BM25's term saturation: the higher it is, the more a repeated term keeps adding to the score.
constexpr double k1 = 1.2;
// BM25's length weight, from 0 (passage length ignored) to 1 (fully scaled by length).
constexpr double b = 0.75;
// Share of the best score a passage needs to be returned: with a best of 10, anything under 3.5 is
// dropped.
constexpr double keptShare = 0.35;
// Words are cut to this many characters as a crude stem, so "meeting" and "meetings" both become
// "meetin".
constexpr qsizetype stemLength = 6;
// A sentence mark ends a piece only beyond this length: a full stop as the 40th character does not
// cut, as the 41st it does. This keeps short sentences and abbreviations from becoming pieces of
// their own.
constexpr qsizetype sentencePieceMinimum = 40;

const QString& preamble() {
    static const QString text = QStringLiteral(
        "These files are too long to give you whole. Below is the opening of each; the passages that match what is "
        "being said come with the messages under FROM THE FILES. Use them for facts. If a fact you need isn't there, "
        "write \"(check)\" instead of guessing.\n\n");
    return text;
}

// An empty line counts as blank too, since all_of is true for an empty range.
bool blankLine(QStringView line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

}  // namespace

// Counts graphemes, not UTF-16 units, so a letter with a combining mark is one character. Each
// call walks the whole text.
qsizetype CallLibrary::Document::characters() const {
    qsizetype sum = 0;
    for (const QString& page : pages) {
        sum += Graphemes::count(page);
    }
    return sum;
}

QString CallLibrary::Document::size() const {
    // A document with a single page is described by its length, as a page count would say nothing;
    // without pages it reads "0 characters".
    if (pages.size() < 2) {
        const qsizetype count = pages.isEmpty() ? 0 : Graphemes::count(pages.first());
        return QLocale().toString(count) + QStringLiteral(" characters");
    }
    return QString::number(pages.size()) + QStringLiteral(" pages");
}

QString CallLibrary::Passage::heading() const {
    if (!page) {
        return file;
    }
    return file + QString::fromUtf16(u" · page ") + QString::number(*page);
}

size_t qHash(const CallLibrary::Passage& passage, size_t seed) {
    return qHashMulti(seed, passage.id, passage.file, passage.page.value_or(-1), passage.page.has_value(),
                      passage.text);
}

// Entries must be in the form tokens() compares: lower case and without diacritics, such as "icin"
// and "cok". The comparison is made before the word is cut to its stem, so longer entries have to
// be written out in full.
const QSet<QString>& CallLibrary::stopwords() {
    static const QSet<QString> words = {
        u"or"_s,   u"is"_s,   u"to"_s,     u"of"_s,   u"in"_s,    u"on"_s,    u"at"_s,    u"it"_s,    u"we"_s,
        u"be"_s,   u"as"_s,   u"by"_s,     u"an"_s,   u"do"_s,    u"so"_s,    u"if"_s,    u"me"_s,    u"my"_s,
        u"the"_s,  u"and"_s,  u"for"_s,    u"you"_s,  u"your"_s,  u"are"_s,   u"was"_s,   u"this"_s,  u"that"_s,
        u"with"_s, u"what"_s, u"how"_s,    u"can"_s,  u"will"_s,  u"have"_s,  u"has"_s,   u"our"_s,   u"but"_s,
        u"not"_s,  u"from"_s, u"they"_s,   u"them"_s, u"about"_s, u"would"_s, u"could"_s, u"there"_s, u"which"_s,
        u"when"_s, u"does"_s, u"bir"_s,    u"bu"_s,   u"ve"_s,    u"ile"_s,   u"icin"_s,  u"ama"_s,   u"gibi"_s,
        u"daha"_s, u"cok"_s,  u"olarak"_s, u"olan"_s, u"nasil"_s, u"neden"_s, u"ne"_s,    u"mi"_s,    u"mu"_s,
        u"da"_s,   u"de"_s,   u"ki"_s,     u"var"_s,  u"yok"_s,   u"sey"_s,   u"biz"_s,   u"siz"_s,   u"onlar"_s,
        u"ben"_s,  u"sen"_s,  u"her"_s,    u"hem"_s,  u"ise"_s,
    };
    return words;
}

// Splits text into folded search terms. Words of one character and stopwords are dropped and
// longer words are stemmed, while numbers are kept whole, even a single digit.
QStringList CallLibrary::tokens(const QString& text) {
    QString prepared = text;
    // The dotless i (U+0131) has no Unicode decomposition, so removing diacritics would not turn
    // it into a plain i. Both Turkish forms are mapped before folding.
    prepared.replace(QChar(0x0131), u'i');
    prepared.replace(QChar(0x0130), u'i');
    const QString folded = Folding::caseAndDiacritics(prepared);

    // The current word is the range [start, end) of the folded text, plus
    // any earlier pieces of a number whose separators were skipped.
    QStringList result;
    QString earlier;
    qsizetype start = -1;
    qsizetype end = -1;
    qsizetype wordCharacters = 0;
    bool numeric = true;
    auto flush = [&] {
        if (wordCharacters == 0) {
            return;
        }
        const QStringView last = QStringView(folded).mid(start, end - start);
        const QString word = earlier.isEmpty() ? last.toString() : earlier + last.toString();
        if (numeric) {
            // No stem cut here, or 1250000 and 1250001 would become the same term.
            result.append(word);
        } else if (wordCharacters >= 2 && !stopwords().contains(word)) {
            result.append(wordCharacters <= stemLength ? word : Graphemes::left(word, stemLength));
        }
        earlier.clear();
        start = end = -1;
        wordCharacters = 0;
        numeric = true;
    };

    Graphemes::forEach(folded, [&](qsizetype from, qsizetype to) {
        const QStringView character = QStringView(folded).mid(from, to - from);
        const char32_t scalar = Graphemes::firstScalar(character);
        const bool number = Scalars::isNumber(scalar);
        if (number || Scalars::isLetter(scalar)) {
            if (start < 0) {
                start = from;
            } else if (from != end) {
                // A gap between end and from means separators were skipped inside a number. In
                // "1,250" the "1" moves to earlier and the range restarts at "2", so the flush
                // yields "1250".
                earlier += QStringView(folded).mid(start, end - start);
                start = from;
            }
            end = to;
            ++wordCharacters;
            numeric = numeric && number;
        } else if (wordCharacters > 0 && numeric && to - from == 1 && (folded[from] == u'.' || folded[from] == u',')) {
            // Skipping without a flush keeps the number open. If no letter or digit follows
            // directly, as in "12. ", the next character flushes "12" without the dot.
            return;
        } else {
            flush();
        }
    });
    // Text that ends in a word has no following character to flush it.
    flush();
    return result;
}

// Works in two stages: the page is first cut into pieces no longer than size, by line and then by
// sentence, and neighbouring pieces are then packed together until the next one would exceed size.
// A page that fits is returned whole, with its blank lines.
QStringList CallLibrary::chunks(const QString& page, qsizetype size) {
    const QString trimmed = page.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    if (Graphemes::count(trimmed) <= size) {
        return {trimmed};
    }

    QStringList pieces;
    for (QStringView line : QStringView(trimmed).split(u'\n')) {
        if (blankLine(line)) {
            continue;
        }
        if (Graphemes::count(line) <= size) {
            pieces.append(line.toString());
            continue;
        }
        // A long line is cut after a sentence mark or at the size, counted
        // in characters; the pieces are cut from the line by position, as a
        // file of a few megabytes has millions of characters.
        qsizetype pieceStart = 0;
        qsizetype accumulated = 0;
        Graphemes::forEach(line, [&](qsizetype start, qsizetype end) {
            const QStringView character = line.sliced(start, end - start);
            ++accumulated;
            const bool mark = character == u"." || character == u"!" || character == u"?" || character == u";";
            // The size limit cuts even in the middle of a word, so a line without sentence marks
            // still gives pieces within size.
            if ((mark && accumulated > sentencePieceMinimum) || accumulated >= size) {
                pieces.append(line.sliced(pieceStart, end - pieceStart).toString());
                pieceStart = end;
                accumulated = 0;
            }
        });
        // Keeps the tail after the last cut; it is empty when the line ended exactly at one.
        if (pieceStart < line.size()) {
            pieces.append(line.sliced(pieceStart).toString());
        }
    }

    QStringList result;
    QString current;
    qsizetype currentLength = 0;
    auto emitCurrent = [&] {
        const QString chunk = trimmedSpacesAndTabs(current);
        if (!chunk.isEmpty()) {
            result.append(chunk);
        }
        current.clear();
        currentLength = 0;
    };
    for (const QString& piece : pieces) {
        const qsizetype pieceLength = Graphemes::count(piece);
        // The extra 1 is the newline that joins the pieces. With size 100 and 60 characters
        // collected, a piece of 39 still fits, while one of 40 makes 101 and starts a new chunk.
        if (!current.isEmpty() && currentLength + pieceLength + 1 > size) {
            emitCurrent();
        }
        if (!current.isEmpty()) {
            current.append(u'\n');
            current.append(piece);
            currentLength += pieceLength + 1;
        } else {
            current = piece;
            currentLength = pieceLength;
        }
    }
    if (!current.isEmpty()) {
        emitCurrent();
    }
    return result;
}

CallLibrary::CallLibrary(const QList<Document>& documents, qsizetype budget) : budget_(budget) {
    for (const Document& document : documents) {
        // A document without text is left out of the prompt and the summary as well as the index.
        // One holding only whitespace stays, though chunks() makes no passages from it.
        if (document.characters() > 0) {
            documents_.append(document);
        }
    }
    for (const Document& document : std::as_const(documents_)) {
        const bool paged = document.pages.size() >= 2;
        for (qsizetype p = 0; p < document.pages.size(); ++p) {
            for (const QString& chunk : chunks(document.pages[p], passageSize)) {
                Passage passage;
                // The id equals the index in passages_. Postings store the id, and search() uses
                // it to index scores and lengths_, so passages must not be reordered or removed
                // afterwards.
                passage.id = int(passages_.size());
                passage.file = document.name;
                if (paged) {
                    passage.page = int(p + 1);
                }
                passage.text = chunk;
                passages_.append(passage);
            }
        }
    }

    lengths_.reserve(passages_.size());
    qint64 totalLength = 0;
    for (const Passage& passage : std::as_const(passages_)) {
        // The heading and the text meet at a space, which ends any word, so
        // tokenising them apart gives the tokens of the joined text.
        const QStringList passageTokens = tokens(passage.heading()) + tokens(passage.text);
        QHash<QString, int> counts;
        for (const QString& token : passageTokens) {
            ++counts[token];
        }
        // counts holds each term once, so a passage adds a single posting per term. The length of
        // a posting list is therefore the number of passages containing the term, which search()
        // relies on.
        for (auto term = counts.cbegin(); term != counts.cend(); ++term) {
            ++df_[term.key()];
            auto id = termIds_.constFind(term.key());
            if (id == termIds_.constEnd()) {
                id = termIds_.insert(term.key(), int(postings_.size()));
                postings_.append(QList<Posting>());
            }
            postings_[id.value()].append(Posting{passage.id, term.value()});
        }
        // Repeated tokens count towards the length, unlike in the posting lists.
        lengths_.append(int(passageTokens.size()));
        totalLength += passageTokens.size();
    }
    // The 1.0 avoids a division by zero when there are no passages.
    avgLength_ = passages_.isEmpty() ? 1.0 : double(totalLength) / double(passages_.size());
}

qsizetype CallLibrary::characters() const {
    qsizetype sum = 0;
    for (const Document& document : documents_) {
        sum += document.characters();
    }
    return sum;
}

bool CallLibrary::fits() const {
    // A total exactly equal to the budget still fits.
    return budget_ >= characters();
}

QString CallLibrary::summary() const {
    if (documents_.isEmpty()) {
        return {};
    }
    return fits() ? QStringLiteral("All read") : QStringLiteral("Searched as the call goes");
}

QString CallLibrary::promptText() const {
    if (documents_.isEmpty()) {
        return {};
    }
    QStringList blocks;
    if (fits()) {
        for (const Document& document : documents_) {
            QString body;
            // A single page gets no page label, in line with heading(), which names a page only
            // for documents of two or more.
            if (document.pages.size() < 2) {
                body = document.pages.value(0);
            } else {
                QStringList pages;
                for (qsizetype k = 0; k < document.pages.size(); ++k) {
                    // The page text is appended after arg() has run, so a "%1" inside a document
                    // is left alone.
                    pages.append(QStringLiteral("[page %1]\n").arg(k + 1) + document.pages[k]);
                }
                body = pages.join(u'\n');
            }
            blocks.append(QStringLiteral("### ") + document.name + u'\n' + body);
        }
        return blocks.join(QStringLiteral("\n\n"));
    }
    // A quarter of the budget is shared among the documents, within 600 to 4000 characters each. A
    // budget of 40000 gives five documents 2000 each, a single one 4000 instead of 10000, and a
    // hundred 600 instead of 100. The early return for no documents also prevents a division by
    // zero.
    const qsizetype opening = std::clamp<qsizetype>(budget_ / 4 / documents_.size(), 600, 4000);
    for (const Document& document : documents_) {
        blocks.append(QStringLiteral("### ") + document.name + QStringLiteral(" (") + document.size() +
                      QStringLiteral(")\n") + Graphemes::left(document.pages.join(u'\n'), opening) +
                      QString::fromUtf16(u"\n[…]"));
    }
    return preamble() + blocks.join(QStringLiteral("\n\n"));
}

QList<CallLibrary::Passage> CallLibrary::search(const QString& text, int limit, const QSet<int>& excluding) const {
    if (limit <= 0 || passages_.isEmpty()) {
        return {};
    }
    const QStringList queryTokens = tokens(text);
    QStringList query;
    for (const QString& token : queryTokens) {
        // A word repeated in the query counts once, so repetition in speech does not raise its
        // weight.
        if (!query.contains(token)) {
            query.append(token);
        }
    }
    if (query.isEmpty()) {
        return {};
    }

    // Scores are summed term by term in query order, so each passage's sum
    // runs over its terms in the same order as a passage-by-passage walk.
    const double n = double(passages_.size());
    std::vector<double> scores(size_t(passages_.size()), 0.0);
    for (const QString& term : std::as_const(query)) {
        const auto id = termIds_.constFind(term);
        if (id == termIds_.constEnd()) {
            continue;
        }
        const QList<Posting>& postings = postings_[id.value()];
        const double df = double(postings.size());
        // Rare terms weigh more: among 10 passages, a term found in one gets ln(9.5 / 1.5 + 1),
        // about 1.99, and a term found in all of them about 0.05. The + 1 keeps the logarithm
        // above zero, so a match never lowers a score.
        const double idf = std::log((n - df + 0.5) / (df + 0.5) + 1);
        for (const Posting& posting : postings) {
            const double tf = std::max(posting.count, 1);
            // For a passage of average length this is 1.2, so one occurrence adds exactly idf (2.2
            // / 2.2). At twice the average it is 2.1, and the same occurrence adds about 0.71 of
            // idf.
            const double lengthNorm = k1 * ((1 - b) + b * double(lengths_[posting.passage]) / avgLength_);
            scores[size_t(posting.passage)] += idf * tf * (k1 + 1) / (tf + lengthNorm);
        }
    }

    struct Scored {
        double score;
        int index;
    };
    QList<Scored> scored;
    for (int i = 0; i < passages_.size(); ++i) {
        // Excluded passages go before the best score is taken, so the cut-off is relative to what
        // can still be returned. A score of zero means no query term occurs in the passage.
        if (scores[size_t(i)] > 0 && !excluding.contains(passages_[i].id)) {
            scored.append(Scored{scores[size_t(i)], i});
        }
    }
    if (scored.isEmpty()) {
        return {};
    }
    const double best = std::max_element(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
                            return a.score < b.score;
                        })->score;
    scored.removeIf([&](const Scored& entry) { return entry.score < keptShare * best; });
    // The stable sort leaves equal scores in passage order, that is by document and then by
    // position, so results are repeatable. It has to precede the limit, which takes entries from
    // the front.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });

    QList<Passage> result;
    for (qsizetype i = 0; i < scored.size() && i < limit; ++i) {
        result.append(passages_[scored[i].index]);
    }
    return result;
}
