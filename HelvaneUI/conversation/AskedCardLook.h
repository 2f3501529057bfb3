#pragma once

#include <QString>

// A question the AI put to the user is long, and folds to five lines with a
// "Show all" control, when it has more than 320 characters or more than four
// line feeds.
namespace askedcardlook {

constexpr qsizetype longestShort = 320;
constexpr qsizetype mostLineFeeds = 4;
constexpr int closedLines = 5;

bool isLong(const QString& question);

}  // namespace askedcardlook
