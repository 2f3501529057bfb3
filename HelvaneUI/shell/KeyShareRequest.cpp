/*
 * Picks the stored key that best answers a request by counting shared words. The request is first
 * reduced to a set of distinct words, then each candidate's lower-cased name and purpose are
 * searched for them and the highest count wins. Nothing is kept between calls.
 */
#include "HelvaneUI/shell/KeyShareRequest.h"

#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"

#include <QChar>
#include <QHashFunctions>
#include <QSet>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<QStringView, 5> ignoredWords{u"api", u"key", u"token", u"the", u"for"};
constexpr qsizetype shortestWord = 3;

bool isWordCharacter(QStringView character) {
    return QChar::isLetterOrNumber(Graphemes::firstScalar(character));
}

// The lower-cased request's words worth looking for, each once.
QSet<QString> requestWords(QStringView request) {
    QSet<QString> words;
    QString word;
    qsizetype length = 0;
    // Closes the word gathered so far. In a run of separators the word is empty, falls below
    // shortestWord and adds nothing.
    const auto keep = [&] {
        if (length >= shortestWord &&
            std::find(ignoredWords.cbegin(), ignoredWords.cend(), word) == ignoredWords.cend()) {
            words.insert(word);
        }
        word.clear();
        length = 0;
    };
    const QString lowered = Folding::lower(request);
    Graphemes::forEach(lowered, [&](qsizetype start, qsizetype end) {
        const QStringView character = QStringView(lowered).sliced(start, end - start);
        if (isWordCharacter(character)) {
            word += character;
            ++length;
        } else {
            keep();
        }
    });
    // A request ending in a letter or number has no separator after its last word, so that word is
    // closed here.
    keep();
    return words;
}

}  // namespace

std::optional<QString> KeyShareRequest::bestMatch(QStringView request, const QList<Candidate>& candidates) {
    const QSet<QString> words = requestWords(request);
    std::optional<QString> best;
    qsizetype bestScore = 0;
    for (const Candidate& candidate : candidates) {
        const QString text = Folding::lower(QString(candidate.name + u' ' + candidate.purpose.value_or(QString())));
        // Counts substrings, not whole words: "the GitHub token for deploys" leaves "github" and
        // "deploys", and a key "github-ci" with purpose "deploys" scores 2.
        const qsizetype score =
            std::count_if(words.cbegin(), words.cend(), [&](const QString& word) { return text.contains(word); });
        // Strictly more, so the first listed stays first among equals.
        if (score > bestScore) {
            bestScore = score;
            best = candidate.name;
        }
    }
    return best;
}

size_t qHash(const KeyShareRequest::Candidate& candidate, size_t seed) {
    return qHashMulti(seed, candidate.name, candidate.purpose.has_value(), candidate.purpose.value_or(QString()));
}
