/*
 * Derives the whole look of the panel from one PrompterViewState. PanelFrame::of fills a fresh
 * frame, with later fields built on earlier ones: the width feeds the size and the content's
 * width, upsideDown decides whether the strip is filled, and contentFace feeds face. toVariant
 * then flattens the result into a map for QML, with enums as ints. The frame keeps no link to the
 * state, so a changed state needs a new frame.
 */
#include "Cuewell/prompter/views/PanelFrame.h"

namespace {

// The cut counts only on the side that is open, so at most one of the two sides gets it.
double cutOn(const PrompterViewState& state, Prompter::Side side) {
    return state.open == side ? state.cut : 0;
}

}  // namespace

PanelFrame PanelFrame::of(const PrompterViewState& state) {
    PanelFrame frame;
    frame.width = state.active && state.focus ? narrowWidth : wideWidth;
    // Closing changes the size alone: width and contentHeight keep their open values, so the
    // content need not be laid out for the closed size.
    frame.size = state.shown ? QSizeF(frame.width, state.strip) : state.closedSize;
    frame.bottomAligned = state.docked;
    frame.fill = state.water ? fillOpacityWithWater : fillOpacity;
    frame.rim = state.island || state.docked;
    frame.rimOpacity = frame.rim ? (state.island ? rimOpacityIsland : rimOpacityDocked) : 0;
    frame.sideMarginNow = state.island ? sideMarginIsland : sideMargin;
    frame.contentWidth = frame.width - state.cut;
    // With a width of 820 and a cut of 100 on the left, the content is 720 wide and shifts by +50,
    // half the cut; on the right it shifts by -50.
    frame.contentShift = (cutOn(state, Prompter::Side::left) - cutOn(state, Prompter::Side::right)) / 2;
    frame.contentOpacity = state.shown ? 1 : 0;
    frame.open = state.open;
    frame.contentHeight = state.strip;
    frame.inset = state.inset;
    frame.upsideDown = state.docked && !state.island;
    // Upside down, the strip keeps its defaults; PanelOutline::path reads no cuts in that case
    // either.
    if (!frame.upsideDown) {
        frame.strip.left = state.shown ? cutOn(state, Prompter::Side::left) : 0;
        frame.strip.right = state.shown ? cutOn(state, Prompter::Side::right) : 0;
        frame.strip.island = state.island;
        frame.strip.round = state.shown ? roundOpen : roundClosed;
    }
    // An island or a cut takes the full outline even when docked, so this test comes before the
    // docked one.
    if (state.island || state.cut > 0) {
        frame.dropEdge = PanelKinds::DropEdge::Outline;
    } else {
        frame.dropEdge = state.docked ? PanelKinds::DropEdge::RimUpsideDown : PanelKinds::DropEdge::Rim;
    }
    frame.dropOpacity = state.target || state.caught ? 1 : 0;
    // If target ends while caught holds, the opacity stays 1, and the slower fade shows once both
    // are off.
    frame.dropMotion = state.target ? Motion::easeOut(0.14) : Motion::easeInOut(0.4);
    if (!state.active) {
        frame.contentFace = PanelKinds::Face::Setup;
    } else {
        frame.contentFace = state.focus ? PanelKinds::Face::Focus : PanelKinds::Face::Live;
    }
    // contentFace does not depend on shown; only face turns to Closed.
    frame.face = state.shown ? frame.contentFace : PanelKinds::Face::Closed;
    frame.explanationUnder = state.active && state.explanation && state.explainsUnder;
    return frame;
}

Motion PanelFrame::sizeMotion() {
    return Motion::spring(0.4, 1.0);
}

Motion PanelFrame::contentIn() {
    return Motion::easeOut(0.1);
}

Motion PanelFrame::contentOut() {
    return Motion::curve(0.42, 0, 1, 1, 0.18);
}

// QML finds these values by their string keys, so a key renamed here alone breaks its readers
// without a compile error.
QVariantMap PanelFrame::toVariant() const {
    return {
        {QStringLiteral("width"), width},
        {QStringLiteral("frameWidth"), size.width()},
        {QStringLiteral("frameHeight"), size.height()},
        {QStringLiteral("strip"), contentHeight},
        {QStringLiteral("inset"), inset},
        {QStringLiteral("bottomAligned"), bottomAligned},
        {QStringLiteral("fill"), fill},
        {QStringLiteral("rim"), rim},
        {QStringLiteral("rimOpacity"), rimOpacity},
        {QStringLiteral("rimWidth"), rimWidth},
        {QStringLiteral("sideMargin"), sideMarginNow},
        {QStringLiteral("bottomMargin"), bottomMargin},
        {QStringLiteral("contentWidth"), contentWidth},
        {QStringLiteral("contentShift"), contentShift},
        {QStringLiteral("contentOpacity"), contentOpacity},
        // The open side the content is laid out for (-1 for none).
        {QStringLiteral("side"), open ? int(*open) : -1},
        // The chips show their symbols only while a side is open.
        {QStringLiteral("chipsBare"), open.has_value()},
        {QStringLiteral("upsideDown"), upsideDown},
        {QStringLiteral("stripLeft"), strip.left},
        {QStringLiteral("stripRight"), strip.right},
        {QStringLiteral("stripIsland"), strip.island},
        {QStringLiteral("stripRound"), strip.round},
        {QStringLiteral("dropEdge"), int(dropEdge)},
        // The drop highlight's line: the notch rim alone, and which way up.
        {QStringLiteral("dropRimOnly"), dropEdge != PanelKinds::DropEdge::Outline},
        {QStringLiteral("dropUpsideDown"),
         dropEdge == PanelKinds::DropEdge::RimUpsideDown || (dropEdge == PanelKinds::DropEdge::Outline && upsideDown)},
        {QStringLiteral("dropOpacity"), dropOpacity},
        {QStringLiteral("dropMotion"), QVariant::fromValue(dropMotion)},
        {QStringLiteral("face"), int(face)},
        {QStringLiteral("contentFace"), int(contentFace)},
        {QStringLiteral("explanationUnder"), explanationUnder},
        {QStringLiteral("explanationBand"), explanationBand},
        {QStringLiteral("liveSpacing"), liveSpacing},
        {QStringLiteral("edgeWidth"), edgeWidth},
        {QStringLiteral("edgeOpacity"), edgeOpacity},
    };
}
