#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// What a person chip shows of a name or address: the initials in its
// circle and the circle's colour, the same for a value on every run.
namespace flowchips {

// The first letters, upper-cased, of the first two words of the name
// before any "<", with "@" read as a space: "Ada Lovelace <ada@x.org>"
// gives "AL", "a@b.c" gives "AB".
QString initials(const QString& value);

// h = 7, then h × 31 + each Unicode scalar, wrapping in 64 bits.
std::uint64_t hash(const QString& value);
// The magnitude of the hash read as a signed number, modulo 360, over 360.
double hue(const QString& value);
QColor colour(const QString& value);

constexpr int shownChips = 4;
// "+2" for six values; empty for four or fewer.
QString moreText(int valueCount);

}  // namespace flowchips
