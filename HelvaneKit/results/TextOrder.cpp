#include "HelvaneKit/results/TextOrder.h"

#include "HelvaneKit/text/Canonical.h"

#include <algorithm>
#include <cstring>

namespace {

// UTF-16 units sort like scalar values except that surrogates (the scalars
// above U+FFFF) sort below U+E000…U+FFFF; lifting them fixes the order. The
// ranks still fit 16 bits.
char16_t scalarRank(char16_t unit) {
    if (unit >= 0xD800 && unit <= 0xDFFF) {
        return char16_t(unit + 0x2000);
    }
    if (unit >= 0xE000) {
        return char16_t(unit - 0x800);
    }
    return unit;
}

bool isAsciiText(QStringView text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

int TextOrder::compareComposed(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y) {
            return int(scalarRank(x)) - int(scalarRank(y));
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int TextOrder::compare(const QString& a, const QString& b) {
    if (isAsciiText(a) && isAsciiText(b)) {
        return compareComposed(a, b);
    }
    return compareComposed(Canonical::composed(a), Canonical::composed(b));
}

void TextOrder::appendOrderUnits(const QString& text, std::vector<char16_t>& units) {
    const size_t start = units.size();
    const size_t size = size_t(text.size());
    units.resize(start + size);
    // Text below U+0300 is composed already and its units are their own
    // ranks: a copy.
    char16_t* out = units.data() + start;
    std::memcpy(out, text.utf16(), size * sizeof(char16_t));
    char16_t highest = 0;
    for (size_t i = 0; i < size; ++i) {
        highest = highest < out[i] ? out[i] : highest;
    }
    if (highest < 0x300) {
        return;
    }
    units.resize(start);
    for (const QChar c : Canonical::composed(text)) {
        units.push_back(scalarRank(c.unicode()));
    }
}
