/*
 * Turns the state of an update into what the bar shows: its title, its progress and the parts of
 * each release note. The functions keep no state between calls apart from colours and tables built
 * on first use. A progress value may leave here out of range, since the fill width clamps it at
 * the end.
 */
#include "HelvaneUI/foundation/UpdateBar.h"

#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/SpacesAndTabs.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/foundation/TrackFill.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QColor UpdateBar::ink() {
    static const QColor colour = hexColor(0x20232C, 1);
    return colour;
}

QLinearGradient UpdateBar::pearl() {
    // The three pearl colour getters read these stops by position, so their number and order must
    // stay as they are.
    static const QLinearGradient gradient = [] {
        QLinearGradient pearl(0, 0, 1, 1);
        pearl.setCoordinateMode(QGradient::ObjectMode);
        pearl.setStops({{0.0, hexColor(0xFFFFFF, 1)}, {0.5, hexColor(0xEDF2F8, 1)}, {1.0, hexColor(0xC9D1E0, 1)}});
        return pearl;
    }();
    return gradient;
}

namespace {

using Kind = UpdateInfo::Phase::Kind;

constexpr qsizetype longestHead = 70;

}  // namespace

qint64 UpdateBar::percent(double fraction) {
    if (!std::isfinite(fraction)) {
        return 0;
    }
    // Far beyond any real download, but inside what `llround` can give.
    constexpr double bound = 1e15;
    // Clamped before rounding, as llround has no defined result beyond its range. 0.125 gives 13,
    // and 1.2 gives 120, since the bound does not stop at 100.
    return std::llround(std::clamp(fraction * 100, -bound, bound));
}

QString UpdateBar::title(const UpdateInfo& info) {
    const UpdateInfo::Phase& phase = info.phase;
    switch (phase.kind) {
    case Kind::downloading:
        // The last percent sign is plain text; %2 takes the number.
        return u"Downloading %1 · %2%"_s.arg(info.version).arg(percent(phase.fraction));
    case Kind::failed:
        return u"Update didn't finish · "_s + phase.message;
    case Kind::available:
        return u"Helvane %1 is ready"_s.arg(info.version);
    case Kind::verifying:
        return u"Checking the download…"_s;
    case Kind::installing:
        return u"Installing %1…"_s.arg(info.version);
    case Kind::restarting:
        // Waiting is tested first, so a countdown set at the same time is not shown.
        if (info.waiting) {
            return u"Installed · restarts when %1 is done"_s.arg(*info.waiting);
        }
        if (info.countdown) {
            return u"Installed · restarting Helvane in %1…"_s.arg(*info.countdown);
        }
        return u"Restarting Helvane…"_s;
    case Kind::updated:
        return u"Updated to Helvane "_s + info.version;
    }
    return {};
}

std::optional<double> UpdateBar::progress(const UpdateInfo::Phase& phase) {
    switch (phase.kind) {
    case Kind::downloading:
        // Half a download gives 0.425 and a full one 0.85, which stays below the 0.9 of verifying,
        // so the bar does not fall back.
        return phase.fraction * 0.85;
    case Kind::verifying:
        return 0.9;
    case Kind::installing:
        return 0.96;
    case Kind::restarting:
        return 1.0;
    // No bar for available, failed and updated. The cases above are the phases that busy()
    // accepts, and the two lists should change together.
    default:
        return std::nullopt;
    }
}

double UpdateBar::fillWidth(double progress, double width) {
    // In a track of 200, a progress of 0.5 fills 100 and one of 0 still fills 6.
    return trackFill(progress, width, 6);
}

std::pair<QString, QString> UpdateBar::split(const QString& note) {
    // The order of separators counts, not their position: "Done. Fixed: crash" splits at the colon
    // into "Done. Fixed" and "Crash". Only the first place of each separator is tried, and a head
    // that is too long passes the turn to the next one.
    for (const QString& separator : {u": "_s, u". "_s, u" — "_s}) {
        const qsizetype at = note.indexOf(separator);
        if (at < 0 || Graphemes::count(QStringView(note).first(at)) > longestHead) {
            continue;
        }
        QString detail = trimmedSpacesAndTabs(QStringView(note).sliced(at + separator.size()));
        if (!detail.isEmpty()) {
            // Takes a whole visible character, so a letter and its combining marks stay together.
            // The rest is cut by the original size, because upper-casing can change the length.
            const QStringView first = Graphemes::first(detail);
            detail = first.toString().toUpper() + detail.sliced(first.size());
        }
        return {note.first(at), detail};
    }
    return {note, {}};
}

QString UpdateBar::symbol(const QString& note) {
    // Earlier entries win: a note with both "result" and "share" gets doc.text. Keywords must be
    // lower case, as they are sought in the lower-cased note, and they match inside longer words,
    // such as "step" in "steps".
    static const std::pair<QLatin1StringView, QString> table[] = {
        {"voice"_L1, symbolName("waveform")},    {"talk"_L1, symbolName("waveform")},
        {"microphone"_L1, symbolName("mic")},    {"bedrock"_L1, symbolName("cloud")},
        {"aws"_L1, symbolName("cloud")},         {"update"_L1, symbolName("arrow.down.circle")},
        {"result"_L1, symbolName("doc.text")},   {"helper"_L1, symbolName("person.2")},
        {"share"_L1, symbolName("hand.raised")}, {"notch"_L1, symbolName("rectangle.topthird.inset.filled")},
        {"icon"_L1, symbolName("app")},          {"pay"_L1, symbolName("creditcard")},
        {"browser"_L1, symbolName("safari")},    {"page"_L1, symbolName("safari")},
        {"step"_L1, symbolName("checklist")},
    };
    const QString lower = note.toLower();
    for (const auto& [keyword, name] : table) {
        if (lower.contains(keyword)) {
            return name;
        }
    }
    return symbolName("sparkles");
}
