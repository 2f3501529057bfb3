#pragma once

#include "HelvaneUI/canvas/CanvasWidgetRecords.h"

#include <QDateTime>
#include <QList>
#include <QUuid>

#include <optional>

// The quick notes' rules, as pure functions of the list in stored order.
namespace quicknotes {

// Display order: pinned first, then not done before done, then newest
// first; notes equal in all three keep their stored order.
QList<QuickNote> sorted(const QList<QuickNote>& notes);

// Whether the add button takes the draft: something is left once spaces
// and tabs are trimmed from its ends.
bool canAdd(const QString& draft);
// The note a draft makes, trimmed of white space and line breaks at its
// ends, not done, not pinned; none when nothing is left.
std::optional<QuickNote> noteOf(const QString& draft, const QUuid& id, const QDateTime& now);
// The list with a new note in front.
QList<QuickNote> added(QList<QuickNote> notes, const QuickNote& note);

// The list with the done or pinned flag of the first note equal to `note`
// in every field flipped; none when no note equals it.
std::optional<QList<QuickNote>> ticked(QList<QuickNote> notes, const QuickNote& note);
std::optional<QList<QuickNote>> pinned(QList<QuickNote> notes, const QuickNote& note);
// The list without every note of that id, the rest in their order.
QList<QuickNote> deleted(QList<QuickNote> notes, const QString& id);

}  // namespace quicknotes
