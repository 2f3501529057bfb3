#pragma once

#include <QString>

// Counting text in user-perceived characters (extended grapheme clusters).
namespace graphemes {

qsizetype count(const QString& text);
// The text without its first `n` characters (all of it gone when it has
// fewer).
QString dropFirst(const QString& text, qsizetype n);

}  // namespace graphemes
