/*
 * Gathers the look of the repository tree block in one stateless place, read from two sides. C++
 * calls the static functions directly and needs no instance, while QML reads the same values as
 * properties of a singleton. Those properties are declared `CONSTANT` and have no change signal,
 * so a value that began to vary at run time would not reach bindings already evaluated. Several
 * colours are derived from the base ones through `faded`, so changing a base colour carries over
 * to them. A new value needs its own property line before QML can read it by name.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The repository tree block's fixed colours, sizes and faces for
// `RepositoryTreeBlock.qml`, `SyncPill.qml` and `PRChip.qml`.
class RepositoryTreeLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor violet READ violet CONSTANT)
    Q_PROPERTY(QColor cleanColor READ cleanColor CONSTANT)
    Q_PROPERTY(QColor changedFill READ changedFill CONSTANT)
    Q_PROPERTY(QColor tileFill READ tileFill CONSTANT)
    Q_PROPERTY(QColor pillFill READ pillFill CONSTANT)
    Q_PROPERTY(QColor chipFill READ chipFill CONSTANT)
    Q_PROPERTY(QColor pullAvatarFill READ pullAvatarFill CONSTANT)
    Q_PROPERTY(QColor litFill READ litFill CONSTANT)
    Q_PROPERTY(QColor litEdge READ litEdge CONSTANT)
    Q_PROPERTY(QColor litGlow READ litGlow CONSTANT)
    Q_PROPERTY(double chipTitleOpacity MEMBER chipTitleOpacity CONSTANT)
    Q_PROPERTY(double indent MEMBER indent CONSTANT)
    Q_PROPERTY(double avatar MEMBER avatar CONSTANT)
    Q_PROPERTY(double readingSpacing MEMBER readingSpacing CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing CONSTANT)
    Q_PROPERTY(double headerBelow MEMBER headerBelow CONSTANT)
    Q_PROPERTY(double tileSize MEMBER tileSize CONSTANT)
    Q_PROPERTY(double tileRadius MEMBER tileRadius CONSTANT)
    Q_PROPERTY(double titleSpacing MEMBER titleSpacing CONSTANT)
    Q_PROPERTY(double countsSpacing MEMBER countsSpacing CONSTANT)
    Q_PROPERTY(double leastGap MEMBER leastGap CONSTANT)
    Q_PROPERTY(double capsulePaddingH MEMBER capsulePaddingH CONSTANT)
    Q_PROPERTY(double capsulePaddingV MEMBER capsulePaddingV CONSTANT)
    Q_PROPERTY(double stateIconSize MEMBER stateIconSize CONSTANT)
    Q_PROPERTY(double stateSpacing MEMBER stateSpacing CONSTANT)
    Q_PROPERTY(double moreLeading MEMBER moreLeading CONSTANT)
    Q_PROPERTY(double moreTop MEMBER moreTop CONSTANT)
    Q_PROPERTY(double noteTop MEMBER noteTop CONSTANT)
    Q_PROPERTY(double branchSpacing MEMBER branchSpacing CONSTANT)
    Q_PROPERTY(double nameSpacing MEMBER nameSpacing CONSTANT)
    Q_PROPERTY(double litPaddingH MEMBER litPaddingH CONSTANT)
    Q_PROPERTY(double litPaddingV MEMBER litPaddingV CONSTANT)
    Q_PROPERTY(double litRadius MEMBER litRadius CONSTANT)
    Q_PROPERTY(double litEdgeWidth MEMBER litEdgeWidth CONSTANT)
    Q_PROPERTY(double litGlowRadius MEMBER litGlowRadius CONSTANT)
    Q_PROPERTY(double smallSymbolSize MEMBER smallSymbolSize CONSTANT)
    Q_PROPERTY(double branchSymbolSize MEMBER branchSymbolSize CONSTANT)
    Q_PROPERTY(double pillSpacing MEMBER pillSpacing CONSTANT)
    Q_PROPERTY(double pillPaddingH MEMBER pillPaddingH CONSTANT)
    Q_PROPERTY(double pillPaddingV MEMBER pillPaddingV CONSTANT)
    Q_PROPERTY(double chipSpacing MEMBER chipSpacing CONSTANT)
    Q_PROPERTY(double chipStatusSpacing MEMBER chipStatusSpacing CONSTANT)
    Q_PROPERTY(double chipPaddingH MEMBER chipPaddingH CONSTANT)
    Q_PROPERTY(double chipPaddingV MEMBER chipPaddingV CONSTANT)
    Q_PROPERTY(double chipRadius MEMBER chipRadius CONSTANT)
    Q_PROPERTY(double chipEdgeWidth MEMBER chipEdgeWidth CONSTANT)
    Q_PROPERTY(double chipTop MEMBER chipTop CONSTANT)
    Q_PROPERTY(double chipLeastGap MEMBER chipLeastGap CONSTANT)
    Q_PROPERTY(QFont readingFont READ readingFont CONSTANT)
    Q_PROPERTY(QFont smallFont READ smallFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont stateFont READ stateFont CONSTANT)
    Q_PROPERTY(QFont tileSymbolFont READ tileSymbolFont CONSTANT)
    Q_PROPERTY(QFont currentNameFont READ currentNameFont CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)
    Q_PROPERTY(QFont goneFont READ goneFont CONSTANT)
    Q_PROPERTY(QFont ageFont READ ageFont CONSTANT)
    Q_PROPERTY(QFont subjectFont READ subjectFont CONSTANT)
    Q_PROPERTY(QFont pillFont READ pillFont CONSTANT)
    Q_PROPERTY(QFont numberFont READ numberFont CONSTANT)
    Q_PROPERTY(QFont chipTitleFont READ chipTitleFont CONSTANT)
    Q_PROPERTY(QFont chipWordFont READ chipWordFont CONSTANT)

public:
    using QObject::QObject;

    // Opaque, as three whole numbers from 0 to 255 leave alpha at full. It marks the current
    // branch's dot and, faded, the header's clean state.
    static QColor green() { return {74, 222, 128}; }
    // The dot of a branch that is neither current nor remote only. It has no property, so QML
    // receives it through the row's `dot` value instead.
    static QColor blue() { return {110, 168, 254}; }
    // Colours the header's state when files are uncommitted, and is the base of `changedFill`, so
    // the two shift together.
    static QColor amber() { return {255, 179, 64}; }
    static QColor red() { return {255, 105, 97}; }
    static QColor violet() { return {196, 161, 255}; }
    // White at 35 %, given as fractions from 0 to 1, unlike the whole numbers above. Being
    // translucent, it takes on some of whatever lies behind it, and the avatar fill made from it
    // comes out fainter still: 0.35 × 0.16 = 0.056.
    static QColor remote() { return QColor::fromRgbF(1, 1, 1, 0.35F); }
    // Green starts opaque, so the result has an alpha of exactly the given share, 0.85.
    static QColor cleanColor() { return faded(green(), 0.85); }
    static QColor changedFill() { return faded(amber(), 0.13); }
    // One of three quiet white fills that differ by a single step of alpha: 0.07 here, then 0.06
    // for `pillFill` and 0.05 for `chipFill`. They lighten the background and do not cover it, so
    // their final shade depends on what is behind them.
    static QColor tileFill() { return QColor::fromRgbF(1, 1, 1, 0.07F); }
    static QColor pillFill() { return QColor::fromRgbF(1, 1, 1, 0.06F); }
    static QColor chipFill() { return QColor::fromRgbF(1, 1, 1, 0.05F); }
    // Uses the same 0.16 that `RepositoryTree::branchRow` applies to a branch's dot colour. The
    // two numbers are written separately, so change them together to keep the avatars equally
    // faint.
    static QColor pullAvatarFill() { return faded(violet(), 0.16); }
    // Replaces the faded dot colour when a branch is lit. At 90 % white it is nearly solid, where
    // the usual avatar fill is a faint tint.
    static QColor litAvatarFill() { return QColor::fromRgbF(1, 1, 1, 0.9F); }
    // Slightly stronger than the 7 % of `tileFill`, yet still translucent, so the background goes
    // on showing through.
    static QColor litFill() { return QColor::fromRgbF(1, 1, 1, 0.09F); }
    static QColor litEdge() { return faded(QColor(221, 232, 250), 0.7); }
    // The glow blue at 50 %, as it falls from the lit row: the row's own
    // cover is its faint fill and thin edge, so the shadow under it is that
    // much fainter than the colour (a shadow of a solid tile would grey the
    // row and hide its quiet texts).
    static QColor litGlow() { return faded(QColor(200, 216, 246), 0.5 * litGlowCover); }
    // The share of the glow that is left after the row's thin cover: 0.5 × 0.3 gives the glow an
    // alpha of 0.15. It may stand below its use because member function bodies see the whole
    // class.
    static constexpr double litGlowCover = 0.3;
    // `color` at `opacity` of its own alpha.
    static QColor faded(QColor color, double opacity);

    // The measures are `double` because some are fractions, such as 1.5, 4.5 and 0.6; an integer
    // type would cut these down. They are compile-time constants, so C++ code that uses one must
    // be rebuilt after a change.
    static constexpr double indent = 24;
    static constexpr double avatar = 20;
    static constexpr double readingSpacing = 7;
    static constexpr double headerSpacing = 9;
    static constexpr double headerBelow = 10;
    static constexpr double tileSize = 26;
    static constexpr double tileRadius = 7;
    static constexpr double titleSpacing = 1;
    static constexpr double countsSpacing = 5;
    static constexpr double leastGap = 6;
    static constexpr double capsulePaddingH = 7;
    static constexpr double capsulePaddingV = 3;
    static constexpr double stateIconSize = 11;
    static constexpr double stateSpacing = 4;
    static constexpr double moreLeading = 28;
    static constexpr double moreTop = 2;
    static constexpr double noteTop = 6;
    static constexpr double branchSpacing = 2;
    static constexpr double nameSpacing = 6;
    static constexpr double litPaddingH = 8;
    static constexpr double litPaddingV = 5;
    static constexpr double litRadius = 9;
    static constexpr double litEdgeWidth = 1;
    static constexpr double litGlowRadius = 8;
    static constexpr double smallSymbolSize = 9.5;
    static constexpr double branchSymbolSize = 10;
    static constexpr double pillSpacing = 4;
    static constexpr double pillPaddingH = 6;
    static constexpr double pillPaddingV = 1.5;
    static constexpr double chipSpacing = 6;
    static constexpr double chipStatusSpacing = 3;
    static constexpr double chipPaddingH = 8;
    static constexpr double chipPaddingV = 4.5;
    static constexpr double chipRadius = 8;
    static constexpr double chipEdgeWidth = 0.6;
    static constexpr double chipTop = 2;
    static constexpr double chipLeastGap = 4;
    // The pull request's title is the primary text at 90 %.
    static constexpr double chipTitleOpacity = 0.9;

    // Defined in the source file, which keeps the `Fonts` header out of everything that includes
    // this one. Each call builds a new `QFont`, so a caller may alter its copy without touching
    // the shared look.
    static QFont readingFont();
    static QFont smallFont();
    static QFont titleFont();
    static QFont stateFont();
    static QFont tileSymbolFont();
    static QFont currentNameFont();
    static QFont nameFont();
    static QFont goneFont();
    static QFont ageFont();
    static QFont subjectFont();
    static QFont pillFont();
    static QFont numberFont();
    static QFont chipTitleFont();
    static QFont chipWordFont();
};
