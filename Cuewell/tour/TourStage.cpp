/*
 * Turns a scene, its narration and one moment into values a picture can draw: times, fades, word
 * colours and bar heights. The constructor takes the narration's lines once, and the other helpers
 * reach them through piece(), which answers a bad index with an empty line. Nothing changes after
 * construction, so the same moment gives the same picture.
 */
#include "Cuewell/tour/TourStage.h"

#include <algorithm>
#include <cmath>

namespace {

// Static because piece() hands it out by reference and it must outlive the call.
const NarrationPiece& stageEmptyLine() {
    static const NarrationPiece line{QStringLiteral("N"), {}};
    return line;
}

}  // namespace

TourStage::TourStage(TourScene scene, std::optional<NarrationPart> part, double t)
    : scene_(scene), part_(std::move(part)), t_(t) {
    if (part_) {
        pieces_ = part_->pieces();
    }
}

const NarrationPiece& TourStage::piece(int k) const {
    if (k < 0 || k >= pieces_.size()) {
        return stageEmptyLine();
    }
    return pieces_.at(k);
}

// A missing line counts as starting at 0, so fades tied to it run around the scene's beginning
// instead of failing.
double TourStage::start(int k) const {
    const NarrationPiece& line = piece(k);
    return line.words.isEmpty() ? 0 : line.words.first().from;
}

double TourStage::end(int k) const {
    const NarrationPiece& line = piece(k);
    return line.words.isEmpty() ? 0 : line.words.last().to;
}

int TourStage::said(int k) const {
    return piece(k).said(t_);
}

double TourStage::at(int k, const QString& prefix) const {
    return piece(k).when(prefix);
}

double TourStage::ease(double x) {
    const double limited = std::clamp(x, 0.0, 1.0);
    return limited * limited * (3 - 2 * limited);
}

// `over` must be above zero, as it divides. With from 2 and over 0.4, t = 2.1 gives x = 0.25 and a
// result of about 0.16.
double TourStage::ramp(double from, double over) const {
    return ease((t_ - from) / over);
}

double TourStage::shown(int k, double lead) const {
    return ramp(start(k) - lead, 0.3);
}

bool TourStage::saying(int k) const {
    return !piece(k).words.isEmpty() && start(k) <= t_ && t_ < end(k);
}

StageWords TourStage::words(const QStringList& texts, int said, int voice) {
    StageWords result;
    result.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Green is tested first and so wins when `said` exceeds `voice`; read() passes such counts
        // once a line is finished.
        const StageInk ink = i < said ? StageInk::green : i >= voice ? StageInk::white : StageInk::yellow;
        result.append(StageWord{texts.at(i), ink, 1});
    }
    return result;
}

StageWords TourStage::read(const NarrationPiece& piece, std::optional<WordSpan> span) const {
    const int count = int(piece.words.size());
    const int from = span ? std::clamp(span->from, 0, count) : 0;
    const int to = span ? std::clamp(span->to, from, count) : count;
    QStringList texts;
    texts.reserve(to - from);
    for (int i = from; i < to; ++i) {
        texts.append(piece.words.at(i).text);
    }
    // Counts are for the whole line and are shifted to the span. With 3 words started and a span
    // from 1, voice is 2 and greens is 1: the span's first word is green, its second yellow, the
    // rest white.
    const int started = piece.said(t_);
    const int first = span ? span->from : 0;
    const bool finished = piece.words.isEmpty() ? t_ >= 0 : t_ >= piece.words.last().to;
    const int voice = std::max(started - first, 0);
    const int greens = finished ? int(texts.size()) : std::max(started - first - 1, 0);
    return words(texts, greens, voice);
}

StageWords TourStage::appearing(int k, double started, double waiting, std::optional<WordSpan> span) const {
    const NarrationPiece& line = piece(k);
    const int count = int(line.words.size());
    const int from = span ? std::clamp(span->from, 0, count) : 0;
    const int to = span ? std::clamp(span->to, from, count) : count;
    const int begun = line.said(t_);
    StageWords result;
    result.reserve(to - from);
    for (int i = from; i < to; ++i) {
        result.append(StageWord{line.words.at(i).text, StageInk::white, i < begun ? started : waiting});
    }
    return result;
}

StageWords TourStage::quote(int k) const {
    StageWords result = appearing(k, 1, 0);
    // The marks become part of the outer words, so they appear with them and an empty line gets
    // none.
    if (!result.isEmpty()) {
        result.first().text.prepend(QChar(0x201C));
        result.last().text.append(QChar(0x201D));
    }
    return result;
}

double TourStage::waveBar(bool on, int i) const {
    if (!on) {
        return 4;
    }
    // Each bar has its own phase and speed, so neighbours don't move together. Heights run from 5
    // to 16, above the resting 4.
    return std::abs(std::sin(1.7 * i + (1.27 * i + 5.1) * t_)) * 11 + 5;
}
