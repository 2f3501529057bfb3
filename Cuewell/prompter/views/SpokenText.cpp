/*
 * Turns a prompter line into what the panel paints. `of` has PrompterText split the line by
 * reading position, then keeps the result twice: as three strings with the gaps between them
 * added, and as single words that carry a tone. `piecesVariant` makes maps of those words and
 * looks up the colour only then, so equality compares tones, not colours.
 */
#include "Cuewell/prompter/views/SpokenText.h"

#include "Cuewell/prompter/views/PanelColours.h"
#include "HelvaneKit/following/PrompterText.h"

#include <QRegularExpression>

namespace {

// The words of one span as pieces; the last word takes the span's closing
// gap.
void addSpan(QList<SpokenText::Piece>& pieces, const QString& span, const QString& gapAfter,
             PanelKinds::WordTone tone) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList words = span.split(spaces, Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Words inside a span were parted by white space, so each is followed by a space. The last
        // one gets it only when the gap isn't empty, so a word joined to the next span stays
        // joined.
        const bool last = i == words.size() - 1;
        pieces.append({words[i], tone, last ? !gapAfter.isEmpty() : true});
    }
}

}  // namespace

SpokenText SpokenText::of(const Prompter::Line& line, bool window) {
    const PrompterText::Lit lit = PrompterText::lit(line.text, line.read, line.heardTo, window, room);
    SpokenText spoken;
    // Voice and rest are passed together so that the gap after the said words is still found when
    // the voice span is empty.
    spoken.said = lit.said + PrompterText::gap(lit.said, lit.voice + lit.rest);
    spoken.voice = lit.voice + PrompterText::gap(lit.voice, lit.rest);
    spoken.rest = lit.rest;
    addSpan(spoken.pieces, lit.said, PrompterText::gap(lit.said, lit.voice + lit.rest), PanelKinds::WordTone::Said);
    addSpan(spoken.pieces, lit.voice, PrompterText::gap(lit.voice, lit.rest), PanelKinds::WordTone::Voice);
    addSpan(spoken.pieces, lit.rest, QString(), PanelKinds::WordTone::Ahead);
    return spoken;
}

QColor SpokenText::colour(PanelKinds::WordTone tone) {
    switch (tone) {
    case PanelKinds::WordTone::Said:
        return panelcolours::said();
    case PanelKinds::WordTone::Voice:
        return panelcolours::voice();
    case PanelKinds::WordTone::Coming:
        return panelcolours::paleBlue();
    case PanelKinds::WordTone::Ahead:
        return panelcolours::white();
    }
    return panelcolours::white();
}

QVariantList SpokenText::piecesVariant() const {
    QVariantList list;
    for (const Piece& piece : pieces) {
        list.append(QVariantMap{{QStringLiteral("text"), piece.text},
                                {QStringLiteral("colour"), colour(piece.tone)},
                                {QStringLiteral("spaceAfter"), piece.spaceAfter}});
    }
    return list;
}
