/*
 * Works out how dictation looks at a given moment: bar heights, glow, shimmer, and which words of
 * the transcript fit. The functions in `dictation` do the arithmetic; they take the time and level
 * as arguments and keep nothing between calls, so a view drives the animation by passing a new
 * time. The `DictationLooks` methods add the fonts, motions and labels and repack the results as
 * variant lists and maps.
 */
#include "HelvaneUI/conversation/DictationLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace dictation {

namespace {

// One weight for each bar. If `barCount` grew without new entries here, the added bars would get
// weight 0 and stay flat.
constexpr std::array<double, barCount> weights{0.55, 0.85, 1.0, 0.8, 0.6};
constexpr double frameHeight = 14;
constexpr double sweep = 1.4;

}  // namespace

double barHeight(int index, double level, double t) {
    const double weight = weights.at(std::size_t(index));
    const double ripple = 0.45 + 0.55 * (std::sin(9 * t + 1.3 * index) + 1) / 2;
    return std::max(frameHeight * (0.18 + std::min(1.6 * level, 1.0) * weight * ripple), 2.5);
}

QList<double> barHeights(double level, double t) {
    QList<double> heights;
    for (int index = 0; index < barCount; ++index) {
        heights.append(barHeight(index, level, t));
    }
    return heights;
}

Glow micGlow(bool listening, double level) {
    if (!listening) {
        return {};
    }
    // At level 0.5 the opacity is 0.65 and the radius 8.
    return {0.45 + 0.4 * level, 4 + 8 * level};
}

double shimmerPhase(double t) {
    const double into = std::fmod(t, sweep);
    // `fmod` keeps the sign of `t`, so a negative remainder is moved up by one sweep: t = -0.35
    // gives 1.05 / 1.4 = 0.75.
    return (into < 0 ? into + sweep : into) / sweep;
}

double shimmerOffset(double t, double width) {
    // Runs from -0.35 * width at phase 0 up to the full width as the phase nears 1. For a width of
    // 200 that is from -70 to 200.
    return shimmerPhase(t) * 1.35 * width - 0.35 * width;
}

// The last two words form the tail: "send it to Anna" gives "send it" and "to Anna". With two
// words or fewer the head is empty. Runs of spaces shrink to one in the result.
Split split(const QString& text) {
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const qsizetype tailFrom = std::max<qsizetype>(0, words.size() - 2);
    return {words.mid(0, tailFrom).join(u' '), words.mid(tailFrom).join(u' ')};
}

QList<Word> lastWords(const QString& transcript) {
    // The Unicode option makes `\s` match spaces beyond ASCII too. Being static, the pattern is
    // built once.
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList words = transcript.split(space, Qt::SkipEmptyParts);
    words = words.mid(std::max<qsizetype>(0, words.size() - keptWords));
    QList<Word> kept;
    for (qsizetype at = 0; at < words.size(); ++at) {
        const bool newest = at == words.size() - 1;
        // The oldest kept word is dimmed, unless it is also the newest, so a single word shows at
        // full opacity.
        kept.append({words.at(at), newest, !newest && at == 0 ? 0.65 : 1.0});
    }
    return kept;
}

// Counts from the newest word backwards, so it is the older ones that drop out. With a width of
// 100, spacing 5 and word widths of 40, 30 and 30 from the newest, the sums are 40, 75 and 110, so
// two fit. An empty list gives 0.
qsizetype wordsThatFit(const QList<Word>& words, double width, double spacing, const QFont& olderFont,
                       const QFont& newestFont, double newestPadding) {
    const QFontMetricsF older(olderFont);
    const QFontMetricsF newest(newestFont);
    double used = 0;
    qsizetype fitting = 0;
    for (auto word = words.crbegin(); word != words.crend(); ++word) {
        const double own = word->newest ? newest.horizontalAdvance(word->text) + 2 * newestPadding
                                        : older.horizontalAdvance(word->text);
        const double needed = used + (fitting > 0 ? spacing : 0) + own;
        // The newest word always shows, cut if it must be.
        if (fitting > 0 && needed > width) {
            break;
        }
        used = needed;
        ++fitting;
    }
    return fitting;
}

}  // namespace dictation

QFont DictationLooks::micSymbolFont() {
    return Fonts::font(12, QFont::DemiBold);
}

QString DictationLooks::micSymbol() {
    return symbolName("mic.fill");
}

Motion DictationLooks::micMotion() {
    return Motion::spring(0.3, 0.7);
}

QFont DictationLooks::headFont() {
    return Fonts::font(13.5);
}

QFont DictationLooks::tailFont() {
    return Fonts::font(13.5, QFont::Medium);
}

Motion DictationLooks::tailMotion() {
    return Motion::spring(0.32, 0.85);
}

QFont DictationLooks::wordFont() {
    return Fonts::font(14, QFont::Medium);
}

QFont DictationLooks::newestWordFont() {
    return Fonts::font(14, QFont::DemiBold);
}

QString DictationLooks::transcriptLabel() {
    return QStringLiteral("Live voice transcript");
}

Motion DictationLooks::transcriptMotion() {
    return Motion::easeOut(0.17);
}

QVariantList DictationLooks::bars(double level, double t) {
    QVariantList heights;
    for (const double height : dictation::barHeights(level, t)) {
        heights.append(height);
    }
    return heights;
}

QVariantMap DictationLooks::glow(bool listening, double level) {
    const dictation::Glow glow = dictation::micGlow(listening, level);
    return {{QStringLiteral("opacity"), glow.opacity}, {QStringLiteral("radius"), glow.radius}};
}

QVariantMap DictationLooks::line(const QString& text) {
    const dictation::Split parts = dictation::split(text);
    return {{QStringLiteral("head"), parts.head}, {QStringLiteral("tail"), parts.tail}};
}

QVariantList DictationLooks::words(const QString& transcript, double width) {
    const QList<dictation::Word> all = dictation::lastWords(transcript);
    // The words are measured with the fonts from `wordFont` and `newestWordFont`; a view that
    // draws them in others would make the count wrong.
    const qsizetype fitting = dictation::wordsThatFit(all, width, dictation::wordSpacing, wordFont(), newestWordFont(),
                                                      dictation::newestPadding);
    QVariantList shown;
    // Skips the older words that do not fit and keeps the rest in spoken order. Opacity was set
    // before the fitting, so once the oldest kept word is skipped no shown word is dimmed.
    for (qsizetype at = all.size() - fitting; at < all.size(); ++at) {
        const dictation::Word& word = all.at(at);
        shown.append(QVariantMap{{QStringLiteral("text"), word.text},
                                 {QStringLiteral("newest"), word.newest},
                                 {QStringLiteral("opacity"), word.opacity}});
    }
    return shown;
}

QString DictationLooks::micLabel(bool listening) {
    return listening ? QStringLiteral("Finish dictation") : QStringLiteral("Voice input");
}

QString DictationLooks::micHelp(bool listening) {
    return listening ? QStringLiteral("Stop — your words stay in the message, nothing is sent")
                     : QStringLiteral("Dictate into this message without sending it");
}

QColor DictationLooks::pearlAt(double position) const {
    const double at = std::clamp(position, 0.0, 1.0);
    const auto mix = [](const QColor& from, const QColor& to, double share) {
        return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                                float(from.greenF() + (to.greenF() - from.greenF()) * share),
                                float(from.blueF() + (to.blueF() - from.blueF()) * share));
    };
    // Each half of the range is stretched to a full 0 to 1 blend: 0.25 lies midway between top and
    // middle, 0.75 midway between middle and bottom, and 0.5 is the middle colour itself. Alpha is
    // not blended; the result is opaque.
    return at < 0.5 ? mix(pearlTop_, pearlMiddle_, at * 2) : mix(pearlMiddle_, pearlBottom_, at * 2 - 1);
}
