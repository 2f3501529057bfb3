/*
 * Computes the values the views animate with: how a slide enters, how a piece comes in and how a
 * picture fits its room. The later functions take plain ints and maps, bring them into range or
 * fill in a default, and call the earlier ones. A slide's progress runs from 0 to 1 as it arrives,
 * while a piece's runs from 1, away, to 0, in place.
 */
#include "Cuewell/talks/views/StageLook.h"

#include "Cuewell/talks/views/StageModel.h"

#include <algorithm>

StageLook::Entry StageLook::entry(Beat::Enter enter) {
    switch (enter) {
    case Beat::Enter::push:
        return Push;
    case Beat::Enter::zoom:
        return Zoom;
    case Beat::Enter::fade:
        break;
    }
    return Fade;
}

StageLook::Coming StageLook::coming(Beat::How how) {
    switch (how) {
    case Beat::How::rise:
        break;
    case Beat::How::grow:
        return Grow;
    case Beat::How::wipe:
        return Wipe;
    case Beat::How::up:
        return Up;
    }
    return Rise;
}

StageTransition StageLook::transition(Entry entry, bool plain, double into, bool forward, double stageWidth) {
    const double i = into;
    const double d = forward ? 1 : -1;
    StageTransition values;
    // Plain wins over the entry asked for; only the opacity is set, and the rest keeps its
    // defaults.
    if (plain || entry == Fade) {
        values.comingOpacity = i;
        return values;
    }
    if (entry == Push) {
        // Going forward at 0.25 on a stage 1000 wide, the leaving slide is at −75 and the coming
        // one at 750; going back flips both signs.
        values.leavingDim = 0.45 * i;
        values.leavingOffset = -0.3 * stageWidth * d * i;
        values.comingOffset = (1 - i) * stageWidth * d;
        return values;
    }
    values.leavingScale = 1 + 1.2 * i;
    // The leaving slide is gone after two thirds of the way and the coming one is opaque at 0.625,
    // while both go on scaling to the end.
    values.leavingOpacity = std::max(0.0, 1 - 1.5 * i);
    values.comingBars = false;
    values.comingScale = 0.62 + 0.38 * i;
    values.comingOpacity = std::min(1.0, 1.6 * i);
    return values;
}

QSizeF StageLook::fit(QSizeF picture, QSizeF room) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes, before the division.
    if (!(picture.width() > 0) || !(picture.height() > 0)) {
        return {};
    }
    const double f = std::min(room.width() / picture.width(), room.height() / picture.height());
    return picture * f;
}

PieceComing StageLook::piece(Coming coming, double away, double step) {
    // Opacity and shown shares use the clamped value, but drop and scale follow an overshoot: at
    // −0.1 a growing piece has scale 1.022 and opacity 1.
    const double p = std::clamp(away, 0.0, 1.0);
    PieceComing look;
    switch (coming) {
    case Rise:
        look.opacity = 1 - p;
        look.drop = away * step;
        break;
    case Grow:
        look.opacity = std::min(1.0, 1.6 * (1 - p));
        look.scale = 1 - 0.22 * away;
        break;
    case Wipe:
        look.shownWidth = 1 - p;
        break;
    case Up:
        look.shownHeight = 1 - p;
        break;
    }
    return look;
}

StageTransition StageLook::transitionAt(int entry, bool plain, double into, bool forward, double stageWidth) const {
    return transition(Entry(std::clamp(entry, int(Push), int(Fade))), plain, into, forward, stageWidth);
}

QVariantMap StageLook::zoomOf(const QRectF& closer, QSizeF size) const {
    const StageModel::Zoom zoom = closer.isNull() ? StageModel::Zoom{1, {}} : StageModel::closer(closer, size);
    return {{QStringLiteral("scale"), zoom.scale},
            {QStringLiteral("x"), zoom.offset.width()},
            {QStringLiteral("y"), zoom.offset.height()}};
}

int StageLook::comingOf(const QVariantMap& how, int slide, int piece) const {
    // Slide and piece share one key, which is unique only while the piece number stays below
    // piecesPerSlide. A piece without an entry rises.
    return how.value(QString::number(slide * StageModel::piecesPerSlide + piece), int(Rise)).toInt();
}

PieceComing StageLook::pieceAt(int coming, double away, double sliceHeight) const {
    // Only Rise uses the step, so the slice height has no effect on the other ways.
    return piece(Coming(std::clamp(coming, int(Rise), int(Up))), away, sliceHeight * riseShare);
}
