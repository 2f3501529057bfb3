/*
 * Gives QML the tray's looks and rules in types it can read. Texts, sizes and file rules are
 * forwarded to TrayBubble, so the logic stays there, while colours, fonts and symbols are chosen
 * here. Structs and optionals are turned into maps and flags on the way, because the view works
 * with values it can read by name. No state is kept, so calls may come in any order.
 */
#include "HelvaneUI/bubbles/TrayBubbleLooks.h"

#include "HelvaneUI/bubbles/TrayBubble.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"

using namespace Qt::StringLiterals;
using lookcolour::white;

QString TrayBubbleLooks::emptyInvitation() {
    return TrayBubble::emptyInvitation();
}

QString TrayBubbleLooks::emptySymbol() {
    return symbolName("tray.and.arrow.down");
}

QString TrayBubbleLooks::headerSymbol() {
    return symbolName("tray.full.fill");
}

QString TrayBubbleLooks::closeSymbol() {
    return symbolName("chevron.right");
}

QString TrayBubbleLooks::removeSymbol() {
    return symbolName("xmark");
}

QString TrayBubbleLooks::attachSymbol() {
    return symbolName("arrow.up.message.fill");
}

// Forwarded rather than repeated, so the view and C++ code that uses the TrayBubble constant share
// one size.
double TrayBubbleLooks::cardStack() {
    return TrayBubble::cardStack;
}

double TrayBubbleLooks::emptySymbolBox() {
    return TrayBubble::emptySymbolBox;
}

QColor TrayBubbleLooks::faceSymbolColor() {
    return white(0.7);
}

// Black at partial opacity, so what lies under the border still shows through and darkens with it.
QColor TrayBubbleLooks::cardBorder() {
    return lookcolour::withOpacity(Qt::black, 0.6);
}

QColor TrayBubbleLooks::cardShadow() {
    return lookcolour::withOpacity(Qt::black, 0.5);
}

QColor TrayBubbleLooks::headerSymbolColor() {
    return white(0.8);
}

QColor TrayBubbleLooks::countColor() {
    return white(0.5);
}

QColor TrayBubbleLooks::clearColor() {
    return white(0.6);
}

QColor TrayBubbleLooks::closeColor() {
    return white(0.7);
}

QColor TrayBubbleLooks::closeFill() {
    return white(0.08);
}

QColor TrayBubbleLooks::emptySymbolColor() {
    return white(0.35);
}

QColor TrayBubbleLooks::emptyTextColor() {
    return white(0.45);
}

QColor TrayBubbleLooks::tileButtonFill() {
    return lookcolour::withOpacity(Qt::black, 0.65);
}

QColor TrayBubbleLooks::nameColor() {
    return white(0.7);
}

// Tabular digits share one width, so the badge does not shift as its number changes; the header's
// count uses them for the same reason.
QFont TrayBubbleLooks::badgeFont() {
    return Fonts::tabular(9.5, QFont::Bold);
}

QFont TrayBubbleLooks::titleFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}

QFont TrayBubbleLooks::countFont() {
    return Fonts::tabular(11);
}

QFont TrayBubbleLooks::clearFont() {
    return Fonts::font(11, QFont::Medium);
}

QFont TrayBubbleLooks::emptyFont() {
    return Fonts::font(11);
}

QFont TrayBubbleLooks::nameFont() {
    return Fonts::font(10);
}

Motion TrayBubbleLooks::hoverSpring() {
    return Motion::spring(0.3, 0.6);
}

// QML passes the pin as a flag and three numbers, which are packed into the optional that
// TrayBubble::progress expects. Unpinned, the three pinned numbers are ignored: a hovering value
// of 0.4 gives targeted 0.4, or 1 when the host's flag is set. Pinned, the host's values and the
// hovering glow are ignored instead.
QVariantMap TrayBubbleLooks::progress(double appear, double open, bool targeted, double hovering, bool pinned,
                                      double pinnedAppear, double pinnedOpen, double pinnedTargeted) {
    const std::optional<TrayOverride::Values> values =
        pinned ? std::optional(TrayOverride::Values{pinnedAppear, pinnedOpen, pinnedTargeted}) : std::nullopt;
    const TrayBubble::Progress progress = TrayBubble::progress(appear, open, targeted, hovering, values);
    // These keys are what the view reads by name, so renaming one here means renaming it there
    // too.
    return {{u"appear"_s, progress.appear}, {u"open"_s, progress.open}, {u"targeted"_s, progress.targeted}};
}

QString TrayBubbleLooks::accessibleLabel(int files) {
    return TrayBubble::accessibleLabel(files);
}

QString TrayBubbleLooks::faceTooltip(int files) {
    return TrayBubble::faceTooltip(files);
}

// Keeps the order of TrayBubble::fan, in which the newest card comes last and so is painted on top
// when the view stacks them in list order. The offset is split into x and y so each can be bound
// by itself.
QVariantList TrayBubbleLooks::fan(const QStringList& files) {
    QVariantList cards;
    for (const TrayBubble::FanCard& card : TrayBubble::fan(files)) {
        cards.append(QVariantMap{{u"path"_s, card.path},
                                 {u"rotation"_s, card.rotation},
                                 {u"x"_s, card.offset.x()},
                                 {u"y"_s, card.offset.y()}});
    }
    return cards;
}

QStringList TrayBubbleLooks::gridFiles(const QStringList& files, bool still) {
    return TrayBubble::gridFiles(files, still);
}

QString TrayBubbleLooks::newest(const QStringList& files) {
    return TrayBubble::newest(files);
}

// Takes the text after the last slash: "/a/b.txt" gives "b.txt", a path without a slash comes back
// whole, and one ending in a slash gives an empty string.
QString TrayBubbleLooks::fileName(const QString& path) {
    return path.section(u'/', -1);
}
