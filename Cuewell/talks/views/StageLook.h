#pragma once

#include "Cuewell/talks/Flow.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the stage's views draw at a point of a change of slides, from the
// slide's entry and the change's progress i (0 just begun, 1 done).
struct StageTransition {
    Q_GADGET
    QML_VALUE_TYPE(stagetransition)
    Q_PROPERTY(double leavingDim MEMBER leavingDim)
    Q_PROPERTY(double leavingScale MEMBER leavingScale)
    Q_PROPERTY(double leavingOpacity MEMBER leavingOpacity)
    Q_PROPERTY(double leavingOffset MEMBER leavingOffset)
    Q_PROPERTY(bool comingBars MEMBER comingBars)
    Q_PROPERTY(double comingScale MEMBER comingScale)
    Q_PROPERTY(double comingOpacity MEMBER comingOpacity)
    Q_PROPERTY(double comingOffset MEMBER comingOffset)
    Q_PROPERTY(bool leavingWhole READ leavingWhole)
    Q_PROPERTY(bool comingWhole READ comingWhole)

public:
    double leavingDim = 0;
    double leavingScale = 1;
    double leavingOpacity = 1;
    double leavingOffset = 0;
    bool comingBars = true;
    double comingScale = 1;
    double comingOpacity = 1;
    double comingOffset = 0;

    // A slide seen partly through is drawn whole first and then faded as
    // one picture, so its pieces never show what lies under them on the
    // slide; a slide fully shown or hidden needs no picture of its own.
    // The software renderer draws no such picture: there a fading slide
    // fades piece by piece.
    static bool drawnWhole(double opacity) { return opacity > 0 && opacity < 1; }
    bool leavingWhole() const { return drawnWhole(leavingOpacity); }
    bool comingWhole() const { return drawnWhole(comingOpacity); }

    bool operator==(const StageTransition&) const = default;
};

// How a piece on its way in is drawn: its opacity, how far it is moved down
// and scaled about its centre, and the share of its width (from the left)
// and height (from the bottom) that shows.
struct PieceComing {
    Q_GADGET
    QML_VALUE_TYPE(piececoming)
    Q_PROPERTY(double opacity MEMBER opacity)
    Q_PROPERTY(double drop MEMBER drop)
    Q_PROPERTY(double scale MEMBER scale)
    Q_PROPERTY(double shownWidth MEMBER shownWidth)
    Q_PROPERTY(double shownHeight MEMBER shownHeight)

public:
    double opacity = 1;
    double drop = 0;
    double scale = 1;
    double shownWidth = 1;
    double shownHeight = 1;

    bool operator==(const PieceComing&) const = default;
};

// The stage's drawing rules, for the views: the transition table, the fit
// of a slide in its room, the zoom of a rectangle and the ways pieces come
// in.
class StageLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor ground READ ground CONSTANT)

public:
    enum Entry {
        Push,
        Zoom,
        Fade
    };
    Q_ENUM(Entry)
    enum Coming {
        Rise,
        Grow,
        Wipe,
        Up
    };
    Q_ENUM(Coming)

    // The stage's black: behind every slide, and the veil over a leaving one.
    static QColor ground() { return QColor(Qt::black); }

    static Entry entry(Beat::Enter enter);
    static Coming coming(Beat::How how);

    // `plain`: reduced motion, or a fade; `forward`: towards a higher slide.
    static StageTransition transition(Entry entry, bool plain, double into, bool forward, double stageWidth);
    // The size a slide of `picture` pixels is drawn at in `room`, its
    // aspect kept.
    static QSizeF fit(QSizeF picture, QSizeF room);
    // A piece `away` from its place (0 in place, 1 hidden; a spring may
    // carry it past 0): opacities and masks follow the clamped value,
    // movement and scale the value itself. `step` is the drop of a hidden
    // rising piece.
    static PieceComing piece(Coming coming, double away, double step);
    // A rising piece drops by this share of the slide's height.
    static constexpr double riseShare = 0.028;

    Q_INVOKABLE StageTransition transitionAt(int entry, bool plain, double into, bool forward, double stageWidth) const;
    Q_INVOKABLE QSizeF fitIn(QSizeF picture, QSizeF room) const { return fit(picture, room); }
    // The zoom of `closer` (a null rectangle: none) on a slide drawn at
    // `size`: "scale", "x" and "y".
    Q_INVOKABLE QVariantMap zoomOf(const QRectF& closer, QSizeF size) const;
    // How piece `piece` of slide `slide` comes in, by the model's `how`.
    Q_INVOKABLE int comingOf(const QVariantMap& how, int slide, int piece) const;
    Q_INVOKABLE PieceComing pieceAt(int coming, double away, double sliceHeight) const;
    // 1 while the piece waits, 0 once it is in.
    Q_INVOKABLE double awayOf(const QList<int>& waiting, int piece) const { return waiting.contains(piece) ? 1 : 0; }
};
