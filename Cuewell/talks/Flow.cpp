/*
 * Turns a talk's beats into script text and prompter parts, and finds the way back from script
 * parts to beats. parts() cuts each beat's text on its own and records where it came from, while
 * place() has only the words to go by. Slides are compared by index alone; the deck itself is read
 * only by notes().
 */
#include "Cuewell/talks/Flow.h"

#include "Cuewell/talks/Deck.h"
#include "HelvaneKit/following/PrompterText.h"
#include "HelvaneKit/following/ReadAlong.h"

#include <algorithm>

namespace {

// Beats looked at from the current one when a script part is placed.
constexpr int placeWindow = 8;
// Share of a part's words a beat must hold for the part to move there.
constexpr double placeShare = 0.45;

QSet<QString> wordSet(const QString& text) {
    const QStringList words = ReadAlong::plainWords(text);
    return QSet<QString>(words.cbegin(), words.cend());
}

}  // namespace

QString Flow::script() const {
    QString script;
    for (int index = 0; index < beats.size(); ++index) {
        if (index > 0) {
            script += beats[index].slide == beats[index - 1].slide ? QStringLiteral(" ") : QStringLiteral("\n\n");
        }
        script += beats[index].say;
    }
    return script;
}

Flow::Parts Flow::parts() const {
    Parts cut;
    for (int index = 0; index < beats.size(); ++index) {
        for (const QString& part : PrompterText::scriptParts(beats[index].say)) {
            cut.parts.append(part);
            // Both lists grow together, so entry i of one belongs to entry i of the other.
            cut.beat.append(index);
        }
    }
    return cut;
}

bool Flow::removable(int line) const {
    if (line < 0 || line >= beats.size()) {
        return false;
    }
    const int slide = beats[line].slide;
    return std::ranges::count(beats, slide, &Beat::slide) >= 2;
}

QSet<int> Flow::waiting(int slide) const {
    QList<const Beat*> ofSlide;
    for (const Beat& beat : beats) {
        if (beat.slide == slide) {
            ofSlide.append(&beat);
        }
    }
    QSet<int> waiting;
    for (qsizetype index = 1; index < ofSlide.size(); ++index) {
        for (const int piece : ofSlide[index]->show) {
            waiting.insert(piece);
        }
    }
    // A piece the first line shows is there from the start, even if a later line names it again:
    // shows of [0], [1, 2] and [0, 3] leave 1, 2 and 3 waiting.
    if (!ofSlide.isEmpty()) {
        for (const int piece : ofSlide.front()->show) {
            waiting.remove(piece);
        }
    }
    return waiting;
}

QList<int> Flow::place(const QStringList& parts) const {
    QList<QSet<QString>> beatWords;
    beatWords.reserve(beats.size());
    for (const Beat& beat : beats) {
        beatWords.append(wordSet(beat.say));
    }
    QList<int> placed;
    placed.reserve(parts.size());
    int current = 0;
    for (const QString& part : parts) {
        const QSet<QString> words = wordSet(part);
        if (!words.isEmpty() && !beats.isEmpty()) {
            const int end = std::min<int>(current + placeWindow, int(beats.size()));
            int best = current;
            double bestShare = -1;
            for (int index = current; index < end; ++index) {
                const double share = double(QSet<QString>(words).intersect(beatWords[index]).size()) / words.size();
                // Strictly greater, so of equally good beats the earliest wins.
                if (share > bestShare) {
                    best = index;
                    bestShare = share;
                }
            }
            // If a part has four distinct words, two found in a beat give 0.5 and move it there;
            // one gives 0.25, and the part stays with the beat of the part before it.
            if (bestShare >= placeShare) {
                current = best;
            }
        }
        placed.append(current);
    }
    return placed;
}

Flow Flow::notes(const Deck& deck) {
    Flow flow;
    for (int index = 0; index < deck.slides.size(); ++index) {
        const QString say = deck.slides[index].notes.simplified();
        // Notes of nothing but whitespace simplify to an empty text and give no beat; the others
        // keep their slide's own index.
        if (!say.isEmpty()) {
            flow.beats.append(Beat{index, {}, std::nullopt, std::nullopt, say, std::nullopt});
        }
    }
    return flow;
}
