#pragma once

#include <QString>
#include <QStringList>

// How an AI text is written out word by word: its words are the pieces
// between single spaces, empty pieces kept, so the first n of them joined
// with one space are exactly the start of the text.
namespace revealwords {

QStringList words(const QString& text);
// Words shown per step: one for every 28, at least one.
int step(int wordCount);
// The text with its first `shown` words; the whole text from the word count on.
QString visible(const QString& text, int shown);
// A text of fewer words is shown whole at once.
constexpr int leastWords = 4;

}  // namespace revealwords
