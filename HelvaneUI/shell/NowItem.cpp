/*
 * Derives what the live surfaces show from items and a given time, and parses a board's goal line.
 * `at` is the base: it turns an overdue working item into a silent one, and both the working count
 * and the summary pass items through it before looking at their state. `rank` and `stepsLine` read
 * the stored fields directly. The goal reader stands apart and relies on the two text helpers to
 * split and check each step. Nothing here changes an item in place; results are new values.
 */
#include "HelvaneUI/shell/NowItem.h"

#include <QStringList>

#include <charconv>
#include <string>

namespace {

// An optional sign and one or more digits, within the signed 64-bit range.
bool wholeNumber(QStringView text) {
    const std::string ascii = text.toString().toStdString();
    // Index of the first digit: 1 after a sign, else 0. The size check below then rejects both an
    // empty text and a lone sign, and keeps `ascii[0]` further down within bounds.
    const std::size_t digits = !ascii.empty() && (ascii[0] == '+' || ascii[0] == '-') ? 1 : 0;
    if (ascii.size() == digits) {
        return false;
    }
    // This check also stops "+-5", which would otherwise pass as -5 once the plus is skipped.
    for (std::size_t at = digits; at < ascii.size(); ++at) {
        if (ascii[at] < '0' || ascii[at] > '9') {
            return false;
        }
    }
    // from_chars takes a minus but no plus.
    const char* begin = ascii.data() + (ascii[0] == '+' ? 1 : 0);
    const char* end = ascii.data() + ascii.size();
    long long value = 0;
    const auto [stopped, error] = std::from_chars(begin, end, value);
    // The digits are already checked, so what can still fail is the range: 9223372036854775808 is
    // one too large and gives false.
    return error == std::errc() && stopped == end;
}

// A part cut at spaces at most once: leading spaces skipped, the first word,
// then everything after the space that ends it; empty pieces dropped.
QList<QStringView> twoPieces(QStringView part) {
    // "  1 Build: done" gives "1" and "Build: done"; "1 " gives one piece. Further spaces stay at
    // the start of the second piece. The pieces are views into the caller's text, which must
    // outlive them.
    qsizetype from = 0;
    while (from < part.size() && part[from] == u' ') {
        ++from;
    }
    const QStringView rest = part.mid(from);
    const qsizetype space = rest.indexOf(u' ');
    QList<QStringView> pieces;
    const QStringView first = space < 0 ? rest : rest.left(space);
    if (!first.isEmpty()) {
        pieces.append(first);
    }
    if (space >= 0) {
        const QStringView second = rest.mid(space + 1);
        if (!second.isEmpty()) {
            pieces.append(second);
        }
    }
    return pieces;
}

}  // namespace

NowItem NowItem::at(const QDateTime& now) const {
    if (state.kind != State::Case::working || !silentAfter) {
        return *this;
    }
    const QDateTime& reference = lastSign ? *lastSign : since;
    const double elapsed = double(reference.msecsTo(now)) / 1000.0;
    // The limit itself still counts as working: with `silentAfter` 60, an elapsed 60.0 seconds
    // stays working and 60.001 is silent. An invalid date makes `msecsTo` return 0, so no time
    // appears to have passed.
    if (*silentAfter < elapsed) {
        NowItem quiet = *this;
        quiet.state = State::silent();
        return quiet;
    }
    return *this;
}

// Uses the stored state, so a quiet item ranks as working (2) unless the caller ranks the result
// of `at(now)`, which gives 1.
int NowItem::rank() const {
    if (isGoal()) {
        return -1;
    }
    switch (state.kind) {
    case State::Case::waitingForYou:
        return 0;
    case State::Case::stopped:
    case State::Case::silent:
        return 1;
    case State::Case::working:
        return 2;
    case State::Case::waitingOn:
        return 3;
    case State::Case::done:
        return 4;
    }
    return 4;
}

std::optional<QString> NowItem::stepsLine() const {
    if (!isGoal() || !done || !total || *total < 1) {
        return std::nullopt;
    }
    return QStringLiteral("%1/%2 steps").arg(*done).arg(*total);
}

int NowItem::workingCount(const QList<NowItem>& items, const QDateTime& now) {
    int count = 0;
    for (const NowItem& item : items) {
        // The condition adds 1 or 0. Going through `at` keeps items that have fallen silent out of
        // the count.
        count += !item.isGoal() && item.at(now).state.kind == State::Case::working;
    }
    return count;
}

std::optional<QString> NowItem::summary(const QList<NowItem>& items, const QDateTime& now) {
    int needsYou = 0;
    int stuck = 0;
    int waiting = 0;
    for (const NowItem& item : items) {
        switch (item.at(now).state.kind) {
        case State::Case::waitingForYou:
            ++needsYou;
            break;
        case State::Case::stopped:
        case State::Case::silent:
            ++stuck;
            break;
        case State::Case::waitingOn:
            ++waiting;
            break;
        // Working items are left to `workingCount`, which skips goals. Goals do count in the other
        // three numbers, so a lone working goal yields no summary at all.
        case State::Case::working:
        case State::Case::done:
            break;
        }
    }
    const int working = workingCount(items, now);
    QStringList parts;
    const std::pair<int, const char*> counts[] = {
        {needsYou, " needs you"}, {stuck, " stuck"}, {working, " working"}, {waiting, " waiting"}};
    for (const auto& [count, word] : counts) {
        if (count > 0) {
            parts.append(QString::number(count) + QLatin1String(word));
        }
    }
    if (parts.isEmpty()) {
        return std::nullopt;
    }
    return parts.join(QStringLiteral(" · "));
}

// "Goal: Ship — 1 Build: done; 2 Test: open" gives the title "Ship" with the steps Build/done and
// Test/open. Without the dash the whole rest is the title and the steps are empty.
std::optional<std::pair<QString, QList<NowItem::Step>>> NowItem::boardGoal(QStringView line) {
    static const QString prefix = QStringLiteral("Goal: ");
    if (!line.startsWith(prefix)) {
        return std::nullopt;
    }
    const QStringView rest = line.mid(prefix.size());
    static const QString separator = QStringLiteral(" — ");
    const qsizetype cut = rest.indexOf(separator);
    if (cut < 0) {
        return std::pair(rest.toString(), QList<Step>());
    }
    QList<Step> steps;
    for (const QStringView part : rest.mid(cut + separator.size()).split(QStringLiteral("; "))) {
        const QList<QStringView> pieces = twoPieces(part);
        // A malformed step is skipped and the others are kept. The number only proves the form; it
        // isn't stored, and the steps keep the line's order.
        if (pieces.size() != 2 || !wholeNumber(pieces[0])) {
            continue;
        }
        // The last ": " separates the status, so a step title may hold one itself: "2 Fix: parser:
        // open" gives "Fix: parser" and "open".
        const qsizetype colon = pieces[1].lastIndexOf(QStringLiteral(": "));
        if (colon < 0) {
            continue;
        }
        steps.append({pieces[1].left(colon).toString(), pieces[1].mid(colon + 2).toString()});
    }
    return std::pair(rest.left(cut).toString(), steps);
}
