/*
 * Presents a list of transfers as rows for a view and refreshes their time-dependent texts once a
 * second. All time-based output comes from one stored moment, `now_`, so rows and bar shift agree
 * with each other between ticks. Going still cancels the ticking and pins the shift to zero;
 * leaving it starts the ticking again. Opening and revealing are passed to optional callbacks by
 * transfer id. The looks at the end are stateless.
 */
#include "HelvaneUI/bubbles/TransfersNow.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/foundation/TrackFill.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString stateName(const Transfer::State& state) {
    switch (state.kind) {
    case Transfer::State::Kind::active:
        return u"active"_s;
    case Transfer::State::Kind::done:
        return u"done"_s;
    case Transfer::State::Kind::failed:
        return u"failed"_s;
    }
    // There is no default case, so compilers that check enum switches can point out a kind added
    // later; a value outside the enum gives an empty name.
    return {};
}

}  // namespace

TransfersNow::TransfersNow(QList<Transfer> items, Action open, Action reveal, QObject* parent)
    : QObject(parent),
      items_(std::move(items)),
      open_(std::move(open)),
      reveal_(std::move(reveal)),
      now_(platform::Clock::shared().now()) {
    startTicking();
}

void TransfersNow::setItems(QList<Transfer> items) {
    // Setting an equal list emits nothing, which spares the view from rebuilding its rows.
    if (items == items_) {
        return;
    }
    items_ = std::move(items);
    emit changed();
}

void TransfersNow::startTicking() {
    // The handle is kept so that `setStill` can cancel the repetition.
    ticking_ = platform::Clock::shared().every(1s, this, [this] { tick(); });
}

void TransfersNow::tick() {
    // Stored even when the card is empty, so that items arriving later are not measured against an
    // old time.
    now_ = platform::Clock::shared().now();
    // An empty card draws nothing that depends on the time.
    if (!items_.isEmpty()) {
        emit changed();
    }
}

void TransfersNow::setStill(bool still) {
    if (still == still_) {
        return;
    }
    still_ = still;
    // Cancelled in both directions before any restart, so two repetitions can never run side by
    // side.
    ticking_.cancel();
    if (!still_) {
        startTicking();
    }
    // Read again at once: on resuming, the rows would otherwise show the time of the pause until
    // the first tick.
    now_ = platform::Clock::shared().now();
    emit stillChanged();
    emit changed();
}

QVariantList TransfersNow::rows() const {
    QVariantList rows;
    for (const Transfer& transfer : items_) {
        const QString line = transfer.line(now_);
        const QString heading = transfer.heading();
        rows.append(QVariantMap{
            {u"id"_s, transfer.id},
            {u"name"_s, transfer.name},
            {u"heading"_s, heading},
            {u"line"_s, line},
            {u"state"_s, stateName(transfer.state)},
            {u"icon"_s, icon(transfer.direction)},
            {u"hasFraction"_s, transfer.fraction.has_value()},
            {u"fraction"_s, transfer.fraction.value_or(0)},
            // The row is one element for accessibility, its texts combined.
            {u"accessibleLabel"_s, QStringList{transfer.name, heading, line}.join(u", "_s)},
        });
    }
    return rows;
}

QString TransfersNow::moving() const {
    // With five items of which two are active this gives "2 moving"; with none active the text is
    // empty instead of "0 moving".
    const auto active = std::count_if(items_.begin(), items_.end(), [](const Transfer& t) { return t.isActive(); });
    return active == 0 ? QString() : u"%1 moving"_s.arg(active);
}

double TransfersNow::shift() const {
    return still_ ? 0.0 : shiftAt(now_);
}

// Depends on the given time alone, so all bars shown at one moment shift alike. The result runs
// from 0 up to but not including 0.75 over two seconds, then starts over: one second into a cycle
// gives 0.375.
double TransfersNow::shiftAt(const QDateTime& now) {
    const double seconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    double cycle = std::fmod(seconds, 2.0);
    // `fmod` keeps the sign of its first argument, so times before 1970 come out negative: -0.5
    // becomes 1.5, which gives a shift of 0.5625.
    if (cycle < 0) {
        cycle += 2.0;
    }
    return 0.75 * cycle / 2.0;
}

void TransfersNow::open(const QString& id) const {
    if (open_) {
        open_(id);
    }
}

void TransfersNow::reveal(const QString& id) const {
    if (reveal_) {
        reveal_(id);
    }
}

QString TransfersNow::icon(TransferDirection direction) {
    switch (direction) {
    case TransferDirection::download:
        return symbolName("arrow.down.circle");
    case TransferDirection::driveDownload:
        return symbolName("icloud.and.arrow.down");
    case TransferDirection::driveUpload:
        return symbolName("icloud.and.arrow.up");
    }
    return {};
}

QString TransfersLooks::heading() {
    return u"TRANSFERS"_s;
}

QString TransfersLooks::open() {
    return u"Open"_s;
}

QString TransfersLooks::showInFolder() {
    return u"Show in folder"_s;
}

QString TransfersLooks::showInFolderLabel(const QString& name) {
    return u"Show %1 in its folder"_s.arg(name);
}

QColor TransfersLooks::cardFill() {
    return lookcolour::white(0.05);
}

QColor TransfersLooks::barTrack() {
    return lookcolour::white(0.1);
}

QColor TransfersLooks::failed() {
    return hexColor(0xFF6961, 1);
}

QColor TransfersLooks::chipText() {
    return hexColor(0x0B0B0C, 1);
}

QColor TransfersLooks::chipFill() {
    return hexColor(0xF2F2F4, 1);
}

QFont TransfersLooks::headingFont() {
    QFont font = Fonts::font(9.5, QFont::DemiBold);
    // Absolute spacing adds 0.6 pixels after each letter; the other spacing type would read the
    // number as a percentage.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

QFont TransfersLooks::movingFont() {
    return Fonts::font(10);
}

QFont TransfersLooks::iconFont() {
    return Fonts::font(13, QFont::DemiBold);
}

QFont TransfersLooks::nameFont() {
    return Fonts::font(11.5, QFont::DemiBold);
}

QFont TransfersLooks::sourceFont() {
    return Fonts::font(10);
}

QFont TransfersLooks::lineFont() {
    QFont font = Fonts::font(10.5);
    // Only the family is replaced; the size of 10.5 set above stays.
    font.setFamily(Fonts::tabularFamily());
    return font;
}

QFont TransfersLooks::chipFont() {
    return Fonts::font(10.5, QFont::DemiBold);
}

QFont TransfersLooks::folderFont() {
    return Fonts::font(11.5);
}

Motion TransfersLooks::barMotion(bool still) {
    // When still, a bar jumps to its new width without easing.
    return still ? Motion::none() : Motion::easeOut(0.4);
}

double TransfersLooks::fillWidth(double fraction, double width) {
    return trackFill(fraction, width, 3);
}
