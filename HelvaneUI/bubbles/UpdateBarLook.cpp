/*
 * Turns an update's state into everything its bar draws, so the view has no phases to interpret.
 * UpdateBarLook::of starts from a default look and fills in only what the phase and the embedded
 * flag call for; what it leaves alone keeps its default. UpdateBarLooks is the way in from QML and
 * adds the fonts, colours and motions that do not depend on the phase.
 */
#include "HelvaneUI/bubbles/UpdateBarLook.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/foundation/UpdateBar.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

using Kind = UpdateInfo::Phase::Kind;

// The one tint behind the card's stroke and the four glows, which differ only in opacity.
constexpr quint32 glowColour = 0xC8D8F6;

// Lists at most listedNotes notes, in their given order. Ids come from the position, so the first
// two rows are "n0" and "n1"; they identify a place in the list, not a note's text.
QVariantList noteRowsOf(const QStringList& notes) {
    QVariantList rows;
    for (qsizetype i = 0; i < std::min<qsizetype>(notes.size(), UpdateBarLook::listedNotes); ++i) {
        const auto [head, detail] = UpdateBar::split(notes.at(i));
        rows.append(QVariantMap{{u"id"_s, u"n%1"_s.arg(i)},
                                {u"depth"_s, 1},
                                {u"symbol"_s, UpdateBar::symbol(notes.at(i))},
                                {u"head"_s, head},
                                {u"detail"_s, detail}});
    }
    return rows;
}

}  // namespace

UpdateBarLook UpdateBarLook::of(const UpdateInfo& info, bool embedded) {
    UpdateBarLook look;
    const UpdateInfo::Phase& phase = info.phase;
    look.title = UpdateBar::title(info);
    look.embedded = embedded;
    // Embedded, the bar draws no card of its own.
    look.paddingH = embedded ? 16 : 12;
    look.paddingV = embedded ? 0 : 9;
    // Opacity 0 hides the fill, and likewise the stroke below, so the view needs no separate case
    // for an embedded bar.
    look.cardFill = lookcolour::white(embedded ? 0 : 0.06);
    look.cardStroke = hexColor(glowColour, embedded ? 0 : 0.25);
    look.markSymbol = phase.kind == Kind::updated ? symbolName("checkmark") : symbolName("arrow.down");
    look.orbWorking = phase.busy();
    look.orbHasUnseenResults = phase.kind == Kind::available;
    // Tests whether there is a progress, not whether it is above zero, so a download at 0 already
    // shows its track.
    if (const std::optional<double> progress = UpdateBar::progress(phase)) {
        look.showsTrack = true;
        look.progress = *progress;
    }
    // Notes appear only once the update is in and only if there are some. Embedded, there is room
    // for the first and a count of the rest: four notes give the first and "+3 more". Otherwise
    // they become rows.
    if (phase.kind == Kind::updated && !info.notes.isEmpty()) {
        if (embedded) {
            look.firstNote = info.notes.first();
            if (info.notes.size() > 1) {
                look.moreNotes = u"+%1 more — open Helvane"_s.arg(info.notes.size() - 1);
            }
        } else {
            look.noteRows = noteRowsOf(info.notes);
        }
    }
    // A failed update offers the same install action as an available one, under another label, so
    // trying again takes the same path. An updated bar can only be dismissed, and the remaining
    // phases keep the default action.
    switch (phase.kind) {
    case Kind::available:
    case Kind::failed:
        look.action = Action::install;
        look.actionText = phase.kind == Kind::available ? u"Update"_s : u"Try again"_s;
        look.actionHelp = u"Download, install and restart Helvane — takes a few seconds"_s;
        break;
    case Kind::updated:
        look.action = Action::dismiss;
        break;
    default:
        break;
    }
    return look;
}

QString UpdateBarLooks::closeLabel() {
    return u"Close"_s;
}

QColor UpdateBarLooks::glow() {
    return hexColor(glowColour, 1);
}

QColor UpdateBarLooks::markGlow() {
    return hexColor(glowColour, 0.7);
}

QColor UpdateBarLooks::fillGlow() {
    return hexColor(glowColour, 0.8);
}

QColor UpdateBarLooks::buttonGlow() {
    return hexColor(glowColour, 0.55);
}

QColor UpdateBarLooks::trackFill() {
    return lookcolour::white(0.1);
}

QColor UpdateBarLooks::noteAvatarFill() {
    return lookcolour::white(0.09);
}

QFont UpdateBarLooks::titleFont() {
    return Fonts::font(12, QFont::DemiBold);
}

QFont UpdateBarLooks::markFont() {
    return Fonts::font(8.5, QFont::ExtraBold);
}

QFont UpdateBarLooks::firstNoteFont() {
    return Fonts::font(11);
}

QFont UpdateBarLooks::moreNotesFont() {
    return Fonts::font(10.5);
}

QFont UpdateBarLooks::noteSymbolFont() {
    return Fonts::font(9.5, QFont::DemiBold);
}

QFont UpdateBarLooks::noteHeadFont() {
    return Fonts::font(11.5, QFont::DemiBold);
}

QFont UpdateBarLooks::noteDetailFont() {
    return Fonts::font(11);
}

QFont UpdateBarLooks::buttonFont() {
    return Fonts::font(12, QFont::Bold);
}

QFont UpdateBarLooks::closeFont() {
    return Fonts::font(9, QFont::Bold);
}

// QML hands the update over as a variant. If it holds no UpdateInfo and cannot be converted to
// one, value() gives a default-constructed UpdateInfo, and the look is built from that.
UpdateBarLook UpdateBarLooks::look(const QVariant& info, bool embedded) {
    return UpdateBarLook::of(info.value<UpdateInfo>(), embedded);
}

// A still picture gets no motion, so the fill is drawn at its final width rather than caught
// partway; titleMotion does the same for the title.
Motion UpdateBarLooks::fillMotion(bool still) {
    return still ? Motion::none() : Motion::easeOut(0.25);
}

Motion UpdateBarLooks::titleMotion(bool still) {
    return still ? Motion::none() : Motion::easeOut(0.2);
}

// Forwarded to UpdateBar, so the width rule is kept in one place for QML and C++.
double UpdateBarLooks::fillWidth(double progress, double width) {
    return UpdateBar::fillWidth(progress, width);
}
