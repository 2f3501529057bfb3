#include "Cuewell/talks/views/FlowLook.h"

#include "Cuewell/settings/views/Look.h"

QVariantMap FlowLook::texts() {
    return {
        {QStringLiteral("placeholder"), QStringLiteral("What you say here")},
        {QStringLiteral("chipTip"),
         QStringLiteral("Comes in with this line. Press to leave it on the slide from the start.")},
        {QStringLiteral("bringIn"), QStringLiteral("+ Bring in")},
        {QStringLiteral("bringInName"), QStringLiteral("Bring in a piece with this line")},
        {QStringLiteral("readFromHere"), QStringLiteral("Read from here")},
        {QStringLiteral("bigMoment"), QStringLiteral("Big moment")},
        {QStringLiteral("bigTip"), QStringLiteral("The slide goes right up to what comes in")},
        {QStringLiteral("addTip"), QStringLiteral("A line after this one")},
        {QStringLiteral("removeTip"), QStringLiteral("Remove this line")},
    };
}

namespace {

QColor white(double opacity) {
    return QColor::fromRgbF(1, 1, 1, float(opacity));
}

}  // namespace

QVariantMap FlowLook::card(bool current) {
    return {{QStringLiteral("fill"), white(current ? 0.09 : 0.035)},
            {QStringLiteral("stroke"), white(current ? 0.2 : 0.0)}};
}

QVariantMap FlowLook::chip(bool strong) {
    return {{QStringLiteral("color"), strong ? Look::text() : Look::soft()},
            {QStringLiteral("fill"), white(strong ? 0.13 : 0.06)}};
}

QVariantMap FlowLook::deckSizes() {
    static const QVariantMap table{
        {QStringLiteral("rowSpacing"), 3.0},
        // The deck's name row and its remove button.
        {QStringLiteral("nameSpacing"), 6.0},
        {QStringLiteral("removeSize"), 14.0},
        // The card's small marks: the chevron of a row's value, the remove
        // cross and the hand of the XTest row. Below about 10 points a mark
        // of the icon set spans too few pixels to read: the chevron's two
        // strokes ran into a blur of six by four.
        {QStringLiteral("chevronSize"), 12.0},
        {QStringLiteral("removeMark"), 10.0},
        {QStringLiteral("keysMark"), 11.0},
        // The chevron and the crosses are drawn semibold to bold: at one
        // pixel their slanted strokes stay a grey haze in the faint ink.
        {QStringLiteral("markLineWidth"), 1.5},
        // The chip's remove cross, in its 12 by 12 target.
        {QStringLiteral("chipRemoveMark"), 10.0},
        {QStringLiteral("chipRemoveSize"), 12.0},
        // A row with a title and a value, and the XTest row.
        {QStringLiteral("rowHeight"), 20.0},
        // The note in place of the third row: up to two lines.
        {QStringLiteral("noteHeight"), 24.0},
        // The writing row and the main button of the last row.
        {QStringLiteral("writingHeight"), 24.0},
        {QStringLiteral("buttonHeight"), 24.0},
        {QStringLiteral("buttonRadius"), 8.0},
        {QStringLiteral("buttonPadding"), 12.0},
        {QStringLiteral("makeAgainWidth"), 34.0},
        // The menus of the place, with a line under each title, and of the
        // author and length.
        {QStringLiteral("placeMenuWidth"), 300.0},
        {QStringLiteral("authorMenuWidth"), 240.0},
    };
    return table;
}

QColor FlowLook::makeAgainFill() {
    return white(0.12);
}

QColor FlowLook::deckChipFill() {
    return white(0.18);
}

QColor FlowLook::sourceFill(bool chosen) {
    return white(chosen ? 0.18 : 0.09);
}

QColor FlowLook::previewRim() {
    return white(0.14);
}

Motion FlowLook::chipMotion() {
    static const Motion motion = Motion::spring(0.3, 0.825);
    return motion;
}

Motion FlowLook::adviceMotion() {
    static const Motion motion = Motion::easeOut(0.18);
    return motion;
}
