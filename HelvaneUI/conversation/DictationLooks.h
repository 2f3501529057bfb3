#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the dictation views draw, computed from the level, the transcript
// and the time: the five live bars, the mic button's glow, the polish
// shimmer's band, a dictated line's head and arriving tail, and the last
// words of the live transcript. The time is the timeline's, in seconds
// since 1 January 2001, 00:00 UTC, so every view drawn at one moment is in
// step with every other.
namespace dictation {

inline constexpr int barCount = 5;
// The live transcript shows at most this many of its last words.
inline constexpr int keptWords = 9;
// The transcript's words: the gap between two, the newest one's padding.
inline constexpr double wordSpacing = 4;
inline constexpr double newestPadding = 5;

// The height of bar `index` (0 to 4) for a level at time t; the level is
// used as given, never clamped, and no bar is lower than 2.5.
double barHeight(int index, double level, double t);
QList<double> barHeights(double level, double t);

struct Glow {
    double opacity = 0;
    double radius = 0;
    bool operator==(const Glow&) const = default;
};
// The listening mic button's glow follows the level; idle it has none.
Glow micGlow(bool listening, double level);

// How far through its 1.4-second sweep the shimmer is (0 up to 1).
double shimmerPhase(double t);
// Where the shimmer's band starts for a shimmer `width` wide.
double shimmerOffset(double t, double width);

struct Split {
    QString head;
    QString tail;
    bool operator==(const Split&) const = default;
};
// A dictated line's words split at the space character alone: the last two
// words are its tail, the ones before its head.
Split split(const QString& text);

struct Word {
    QString text;
    bool newest = false;
    double opacity = 1;
    bool operator==(const Word&) const = default;
};
// The last nine words of the live transcript (split at any white space),
// the oldest kept first.
QList<Word> lastWords(const QString& transcript);
// How many of the words, from the newest back, fit in `width` at the
// spacing, each measured in its own font with the newest one's padding.
qsizetype wordsThatFit(const QList<Word>& words, double width, double spacing, const QFont& olderFont,
                       const QFont& newestFont, double newestPadding);

}  // namespace dictation

// The dictation views' colours, sizes, motions and computed values, for QML.
class DictationLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int barCount READ barCount CONSTANT)
    Q_PROPERTY(int keptWords READ keptWords CONSTANT)
    Q_PROPERTY(double barWidth MEMBER barWidth_ CONSTANT)
    Q_PROPERTY(double barSpacing MEMBER barSpacing_ CONSTANT)
    Q_PROPERTY(QColor micBars MEMBER micBars_ CONSTANT)
    Q_PROPERTY(QColor micGlowColour MEMBER micGlowColour_ CONSTANT)
    Q_PROPERTY(QColor capsuleTop MEMBER capsuleTop_ CONSTANT)
    Q_PROPERTY(QColor capsuleMiddle MEMBER capsuleMiddle_ CONSTANT)
    Q_PROPERTY(QColor capsuleBottom MEMBER capsuleBottom_ CONSTANT)
    Q_PROPERTY(QColor idleFill MEMBER idleFill_ CONSTANT)
    Q_PROPERTY(double barsWidth MEMBER barsWidth_ CONSTANT)
    Q_PROPERTY(double barsHeight MEMBER barsHeight_ CONSTANT)
    Q_PROPERTY(double micListeningWidth MEMBER micListeningWidth_ CONSTANT)
    Q_PROPERTY(double micIdleWidth MEMBER micIdleWidth_ CONSTANT)
    Q_PROPERTY(double micHeight MEMBER micHeight_ CONSTANT)
    Q_PROPERTY(QFont micSymbolFont READ micSymbolFont CONSTANT)
    Q_PROPERTY(QString micSymbol READ micSymbol CONSTANT)
    Q_PROPERTY(Motion micMotion READ micMotion CONSTANT)
    Q_PROPERTY(double shimmerBand MEMBER shimmerBand_ CONSTANT)
    Q_PROPERTY(QColor shimmerPeak MEMBER shimmerPeak_ CONSTANT)
    Q_PROPERTY(QColor pearlTop MEMBER pearlTop_ CONSTANT)
    Q_PROPERTY(QColor pearlMiddle MEMBER pearlMiddle_ CONSTANT)
    Q_PROPERTY(QColor pearlBottom MEMBER pearlBottom_ CONSTANT)
    Q_PROPERTY(int pearlBands READ pearlBands CONSTANT)
    Q_PROPERTY(QFont headFont READ headFont CONSTANT)
    Q_PROPERTY(QFont tailFont READ tailFont CONSTANT)
    Q_PROPERTY(double headOpacity MEMBER headOpacity_ CONSTANT)
    Q_PROPERTY(double lineSpacing MEMBER lineSpacing_ CONSTANT)
    Q_PROPERTY(double arriveDrop MEMBER arriveDrop_ CONSTANT)
    Q_PROPERTY(double arriveScale MEMBER arriveScale_ CONSTANT)
    Q_PROPERTY(Motion tailMotion READ tailMotion CONSTANT)
    Q_PROPERTY(double arriveBlur MEMBER arriveBlur_ CONSTANT)
    Q_PROPERTY(QColor tailShadow MEMBER tailShadow_ CONSTANT)
    Q_PROPERTY(double tailShadowRadius MEMBER tailShadowRadius_ CONSTANT)
    Q_PROPERTY(double tailShadowRoom MEMBER tailShadowRoom_ CONSTANT)
    Q_PROPERTY(QFont wordFont READ wordFont CONSTANT)
    Q_PROPERTY(QFont newestWordFont READ newestWordFont CONSTANT)
    Q_PROPERTY(double wordSpacing MEMBER lineSpacing_ CONSTANT)
    Q_PROPERTY(double wordPadding MEMBER wordPadding_ CONSTANT)
    Q_PROPERTY(double wordPaddingV MEMBER wordPaddingV_ CONSTANT)
    Q_PROPERTY(double highlightRadius MEMBER highlightRadius_ CONSTANT)
    Q_PROPERTY(double highlightOpacity MEMBER highlightOpacity_ CONSTANT)
    Q_PROPERTY(double transcriptLeading MEMBER transcriptLeading_ CONSTANT)
    Q_PROPERTY(QString transcriptLabel READ transcriptLabel CONSTANT)
    Q_PROPERTY(Motion transcriptMotion READ transcriptMotion CONSTANT)

public:
    explicit DictationLooks(QObject* parent = nullptr) : QObject(parent) {}

    static int barCount() { return dictation::barCount; }
    static int keptWords() { return dictation::keptWords; }
    // Text in the pearl is drawn in this many bands from top to bottom,
    // each in the pearl's colour at its middle: no layer is redrawn when
    // the text changes.
    static int pearlBands() { return 8; }
    static QFont micSymbolFont();
    static QString micSymbol();
    static Motion micMotion();
    static QFont headFont();
    static QFont tailFont();
    static Motion tailMotion();
    static QFont wordFont();
    static QFont newestWordFont();
    static QString transcriptLabel();
    static Motion transcriptMotion();

    Q_INVOKABLE static QVariantList bars(double level, double t);
    // {opacity, radius}.
    Q_INVOKABLE static QVariantMap glow(bool listening, double level);
    Q_INVOKABLE static double shimmerOffset(double t, double width) { return dictation::shimmerOffset(t, width); }
    // {head, tail}.
    Q_INVOKABLE static QVariantMap line(const QString& text);
    // [{text, newest, opacity}], only the newest that fit in `width`.
    Q_INVOKABLE static QVariantList words(const QString& transcript, double width);
    // The mic button's accessible label and help for its state.
    Q_INVOKABLE static QString micLabel(bool listening);
    Q_INVOKABLE static QString micHelp(bool listening);
    // The pearl's colour at a height of what it fills, 0 at its top and 1
    // at its bottom: from the top colour to the middle one over the upper
    // half, and on to the bottom colour over the lower.
    Q_INVOKABLE QColor pearlAt(double position) const;

private:
    double barWidth_ = 2.2;
    double barSpacing_ = 2;
    QColor micBars_{32, 35, 44};
    QColor micGlowColour_{200, 216, 246};
    QColor capsuleTop_{255, 255, 255};
    QColor capsuleMiddle_{237, 242, 248};
    QColor capsuleBottom_{201, 209, 224};
    QColor idleFill_ = QColor::fromRgbF(1, 1, 1, 0.07F);
    double barsWidth_ = 18;
    double barsHeight_ = 14;
    double micListeningWidth_ = 34;
    double micIdleWidth_ = 26;
    double micHeight_ = 26;
    double shimmerBand_ = 0.35;
    QColor shimmerPeak_ = QColor::fromRgbF(1, 1, 1, 0.28F);
    QColor pearlTop_{255, 255, 255};
    QColor pearlMiddle_{237, 242, 248};
    QColor pearlBottom_{214, 222, 236};
    double headOpacity_ = 0.78;
    double lineSpacing_ = dictation::wordSpacing;
    double arriveDrop_ = 3;
    double arriveScale_ = 1.06;
    double arriveBlur_ = 5;
    QColor tailShadow_ = QColor::fromRgbF(221 / 255.0F, 232 / 255.0F, 250 / 255.0F, 0.75F);
    double tailShadowRadius_ = 6;
    // The room the tail's shadow takes around its text: as far as the
    // shader's taps reach.
    double tailShadowRoom_ = 8;
    double wordPadding_ = dictation::newestPadding;
    double wordPaddingV_ = 2;
    double highlightRadius_ = 5;
    double highlightOpacity_ = 0.22;
    double transcriptLeading_ = 4;
};
