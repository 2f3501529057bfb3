/*
 * Each function works on its own copy of the list and returns the result, so the caller's list
 * stays as it was until the caller takes the new one. Ticking and pinning share one search and
 * differ only in the flag they name.
 */
#include "HelvaneUI/widgets/QuickNotes.h"

#include "HelvaneKit/text/Canonical.h"

#include <algorithm>

namespace quicknotes {

namespace {

bool isSpaceOrTab(QChar character) {
    return character == u' ' || character == u'\t';
}

// The member pointer picks the flag to flip. The search compares whole notes, so an outdated copy,
// say one taken before its note was ticked, matches nothing and gives none.
std::optional<QList<QuickNote>> flipped(QList<QuickNote> notes, const QuickNote& note, bool QuickNote::*flag) {
    const auto found = std::find(notes.begin(), notes.end(), note);
    if (found == notes.end()) {
        return std::nullopt;
    }
    (*found).*flag = !((*found).*flag);
    return notes;
}

}  // namespace

QList<QuickNote> sorted(const QList<QuickNote>& notes) {
    QList<QuickNote> order = notes;
    // Each test decides only when the ones before it tie, so a pinned note that is done still
    // precedes an unpinned one that is not.
    std::stable_sort(order.begin(), order.end(), [](const QuickNote& a, const QuickNote& b) {
        if (a.pinned != b.pinned) {
            return a.pinned;
        }
        if (a.done != b.done) {
            return !a.done;
        }
        return a.created.toMSecsSinceEpoch() > b.created.toMSecsSinceEpoch();
    });
    return order;
}

bool canAdd(const QString& draft) {
    // all_of is true for an empty draft, which is therefore refused.
    return !std::all_of(draft.begin(), draft.end(), isSpaceOrTab);
}

std::optional<QuickNote> noteOf(const QString& draft, const QUuid& id, const QDateTime& now) {
    const QString text = draft.trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return QuickNote{id.toString(QUuid::WithoutBraces), text, false, false, now};
}

QList<QuickNote> added(QList<QuickNote> notes, const QuickNote& note) {
    notes.prepend(note);
    return notes;
}

std::optional<QList<QuickNote>> ticked(QList<QuickNote> notes, const QuickNote& note) {
    return flipped(std::move(notes), note, &QuickNote::done);
}

std::optional<QList<QuickNote>> pinned(QList<QuickNote> notes, const QuickNote& note) {
    return flipped(std::move(notes), note, &QuickNote::pinned);
}

QList<QuickNote> deleted(QList<QuickNote> notes, const QString& id) {
    notes.removeIf([&id](const QuickNote& note) { return Canonical::equal(note.id, id); });
    return notes;
}

}  // namespace quicknotes
