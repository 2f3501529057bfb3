/*
 * Builds the fonts, colours and motions of the home answer, each from fixed numbers or a shared
 * foundation value and without stored state. The getters behind constant properties take no input;
 * only the bubble's fill is given one, as it differs by palette.
 */
#include "HelvaneUI/shell/HomeAnswerLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/ShellMotion.h"

QFont HomeAnswerLooks::checkFont() {
    // Uses the same constant that QML reads as `checkSize`, so the mark's font and its stated size
    // change together.
    return Fonts::font(checkSize, QFont::Bold);
}

QFont HomeAnswerLooks::stepFont() {
    return Fonts::font(11.5);
}

QFont HomeAnswerLooks::counterFont() {
    // Tabular figures share one width, so a count does not shift sideways as its digits change.
    return Fonts::tabular(10.5);
}

Motion HomeAnswerLooks::stepsMotion() {
    return Motion::easeOut(0.18);
}

QColor HomeAnswerLooks::bubbleFill(const Palette& palette) {
    // Compares the whole palette: one that differs from the dark palette in any compared value
    // gets its own surface colour instead.
    return palette == Palette::dark() ? lookcolour::white(0.085) : palette.surface;
}

QFont HomeAnswerLooks::foldFont() {
    return Fonts::font(11, QFont::DemiBold);
}

QFont HomeAnswerLooks::openFont() {
    return Fonts::font(11);
}

Motion HomeAnswerLooks::canvasMotion() {
    // Taken from the shell's shared motion, so a change there reaches this piece too.
    return ShellMotion::canvas();
}

QColor HomeAnswerLooks::orbGlow() {
    return QColor(221, 232, 250);
}

Motion HomeAnswerLooks::levelMotion() {
    return Motion::spring(0.18, 0.7);
}

Motion HomeAnswerLooks::bounceMotion() {
    return Motion::spring(0.22, 0.5);
}

QFont HomeAnswerLooks::statusFont() {
    return Fonts::font(11);
}

Motion HomeAnswerLooks::statusMotion() {
    return Motion::easeOut(0.15);
}

QFont HomeAnswerLooks::newsLineFont() {
    return Fonts::font(11);
}

QFont HomeAnswerLooks::newsStateFont() {
    return Fonts::font(10.5);
}

QColor HomeAnswerLooks::newsFill() {
    // White at a twentieth opacity: over black it comes out near 13 of 255, and over a lighter
    // ground it lightens less.
    return QColor::fromRgbF(1, 1, 1, 0.05F);
}

QFont HomeAnswerLooks::noteTitleFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}

QFont HomeAnswerLooks::noteLineFont() {
    return Fonts::font(11.5);
}

QFont HomeAnswerLooks::questionFont() {
    return Fonts::font(12.5);
}

QColor HomeAnswerLooks::questionFill() {
    // More than twice as opaque as the news line's fill; over black it comes out near 31 of 255.
    return QColor::fromRgbF(1, 1, 1, 0.12F);
}

QFont HomeAnswerLooks::deliveryFont() {
    return Fonts::font(10.5);
}

QColor HomeAnswerLooks::failure() {
    return QColor(255, 105, 97);
}

QFont HomeAnswerLooks::earlierQuestionFont() {
    return Fonts::font(11.5, QFont::Medium);
}

QFont HomeAnswerLooks::earlierAnswerFont() {
    return Fonts::font(11.5);
}

QFont HomeAnswerLooks::readAllFont() {
    return Fonts::font(11, QFont::DemiBold);
}

Motion HomeAnswerLooks::fadeMotion() {
    return Motion::easeOut(0.18);
}

QFont HomeAnswerLooks::canvasTitleFont() {
    return Fonts::font(15, QFont::DemiBold);
}

QFont HomeAnswerLooks::workingFont() {
    return Fonts::font(11);
}
