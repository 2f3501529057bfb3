#include "HelvaneKit/results/TextOrder.h"

#include "HelvaneKit/text/Canonical.h"

namespace {

// UTF-16 units sort like scalar values except that surrogates (the scalars
// above U+FFFF) sort below U+E000…U+FFFF; lifting them fixes the order.
int scalarRank(char16_t unit) {
    if (unit >= 0xD800 && unit <= 0xDFFF) {
        return int(unit) + 0x2000;
    }
    if (unit >= 0xE000) {
        return int(unit) - 0x800;
    }
    return unit;
}

bool ascii(QStringView text) {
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
            return scalarRank(x) - scalarRank(y);
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int TextOrder::compare(const QString& a, const QString& b) {
    if (ascii(a) && ascii(b)) {
        return compareComposed(a, b);
    }
    return compareComposed(Canonical::composed(a), Canonical::composed(b));
}
