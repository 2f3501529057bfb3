/*
 * Supplies the colours, fonts and texts of the history page from fixed numbers, the Fonts helpers
 * and historytexts. Two functions work something out instead: paneWidth scales and clamps a width,
 * and statusColor matches a word. The class holds no state, so calls need no order, and QML
 * bindings and C++ callers such as HistoryRow::toVariant share the same values.
 */
#include "HelvaneUI/conversation/HistoryLooks.h"

#include "HelvaneUI/conversation/AskedCardLook.h"
#include "HelvaneUI/conversation/HistoryTexts.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <algorithm>

namespace {

QColor white(double opacity) {
    return QColor::fromRgbF(1, 1, 1, float(opacity));
}

// Channels run from 0 to 255 while opacity runs from 0 to 1; leaving opacity out gives an opaque
// colour.
QColor rgb(int red, int green, int blue, double opacity = 1) {
    QColor colour(red, green, blue);
    colour.setAlphaF(float(opacity));
    return colour;
}

}  // namespace

double HistoryLooks::paneWidth(double available) {
    // A page 700 wide gives 266. Below about 632 the floor of 240 holds and above about 868 the
    // cap of 330: 500 gives 190, raised to 240, and 1000 gives 380, cut to 330.
    return std::min(std::max(0.38 * available, 240.0), 330.0);
}

QColor HistoryLooks::statusColor(const QString& status) {
    if (status == QLatin1String("done") || status == QLatin1String("answered")) {
        return rgb(48, 209, 88);
    }
    if (status == QLatin1String("running")) {
        return rgb(100, 210, 255);
    }
    if (status == QLatin1String("question")) {
        return rgb(255, 159, 10);
    }
    if (status == QLatin1String("failed") || status == QLatin1String("stopped") ||
        status == QLatin1String("cancelled")) {
        return rgb(255, 69, 58);
    }
    // Matching is case-sensitive, so "Done" lands here, as does the empty string that
    // HistoryRow::toVariant passes for an item without a status.
    return white(0.35);
}

QColor HistoryLooks::divider() {
    return white(0.07);
}
QColor HistoryLooks::searchFill() {
    return white(0.06);
}
QFont HistoryLooks::searchFont() {
    return Fonts::font(12);
}
QFont HistoryLooks::listFont() {
    return Fonts::font(12);
}
QColor HistoryLooks::treeLine() {
    return white(0.16);
}
QFont HistoryLooks::headingFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}
QFont HistoryLooks::countFont() {
    QFont font = Fonts::font(10.5, QFont::Medium);
    // Only the family is replaced, so the size and weight set by Fonts::font stay.
    font.setFamily(Fonts::tabularFamily());
    return font;
}
QFont HistoryLooks::itemFont() {
    return Fonts::font(12, QFont::Medium);
}
QFont HistoryLooks::selectedItemFont() {
    return Fonts::font(12, QFont::DemiBold);
}
QFont HistoryLooks::itemDetailFont() {
    return Fonts::font(10.5);
}
QColor HistoryLooks::selectedFill() {
    return white(0.1);
}
QColor HistoryLooks::glyphFill() {
    return white(0.08);
}
QFont HistoryLooks::readerTitleFont() {
    return Fonts::font(15, QFont::DemiBold);
}
QFont HistoryLooks::providerFont() {
    return Fonts::font(11, QFont::Medium);
}
QFont HistoryLooks::readerDetailFont() {
    return Fonts::font(11);
}
QFont HistoryLooks::openingFont() {
    return Fonts::font(12);
}
QFont HistoryLooks::invitationFont() {
    return Fonts::font(12.5);
}
QFont HistoryLooks::noticeFont() {
    return Fonts::font(11);
}
QFont HistoryLooks::messageFont() {
    return Fonts::font(12.5);
}
QColor HistoryLooks::bubbleFill() {
    return white(0.1);
}
QFont HistoryLooks::noteFont() {
    return Fonts::font(12);
}
QColor HistoryLooks::noteTint() {
    return rgb(255, 179, 64);
}
QColor HistoryLooks::noteFill() {
    // The same red, green and blue as the "question" status, at a tenth of its opacity.
    return rgb(255, 159, 10, 0.1);
}
QFont HistoryLooks::summaryFont() {
    return Fonts::font(11, QFont::Medium);
}
QFont HistoryLooks::stepFont() {
    QFont font = Fonts::mono();
    // A pixel size replaces whatever size the shared mono font carries; `font` is a copy, so other
    // users of it are unaffected.
    font.setPixelSize(11);
    return font;
}
QFont HistoryLooks::askedLabelFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}
QFont HistoryLooks::askedFont() {
    return Fonts::font(12);
}
int HistoryLooks::askedLines() {
    // Taken from askedcardlook, which also judges for HistoryReaderModel whether a card's text is
    // long; a separate number here could disagree with it.
    return askedcardlook::closedLines;
}
QFont HistoryLooks::toggleFont() {
    return Fonts::font(11, QFont::Medium);
}
QColor HistoryLooks::toggleColour() {
    return rgb(143, 184, 255);
}
QColor HistoryLooks::askedFill() {
    return white(0.05);
}
QColor HistoryLooks::askedBar() {
    return white(0.18);
}
Motion HistoryLooks::fold() {
    return Motion::easeOut(0.2);
}
QString HistoryLooks::searchPlaceholder() {
    return historytexts::searchPlaceholder();
}
QString HistoryLooks::loadingList() {
    return historytexts::loadingList();
}
QString HistoryLooks::invitation() {
    return historytexts::invitation();
}
QString HistoryLooks::opening() {
    return historytexts::opening();
}
QString HistoryLooks::partialNotice() {
    return historytexts::partialNotice();
}
QString HistoryLooks::askedLabel() {
    return historytexts::askedLabel();
}
