#pragma once

#include "HelvaneKit/canvas/ActivityEntry.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QVariantList>

#include <vector>

// What the activity block shows of the record's entries: each entry's
// clock time, its mark (a symbol and a colour by what it was), its title
// and whether it failed.
namespace activitycontent {

QString readingText();
QString emptyText();
QString failedText();

struct Mark {
    QString symbol;
    QColor colour;
    bool operator==(const Mark&) const = default;
};
// The first rule that matches: an allowed approval, any other approval, an
// outcome beginning "error", a worktree action, a cost or server action,
// anything else.
Mark markOf(const ActivityEntry& entry);

// The entry's title, "You: " before an approval's.
QString titleOf(const ActivityEntry& entry);
// Whether the outcome begins with "error" (exactly so).
bool failed(const ActivityEntry& entry);

// The hours and minutes of a moment as the ICU locale writes them ("12:05",
// "12:05 PM"), in an IANA zone; empty names are the user's own.
QString timeOf(const QDateTime& at, const QString& locale = {}, const QByteArray& timeZone = {});

// The rows, oldest first: {time, symbol, colour, title, failed, detail,
// final}; the last row is the final one.
QVariantList rows(const std::vector<ActivityEntry>& entries, const QString& locale = {},
                  const QByteArray& timeZone = {});

}  // namespace activitycontent
