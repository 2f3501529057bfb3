#include "Cuewell/hearing/SpokenWords.h"

#include <QChar>
#include <QList>

namespace {

bool unspaced(char32_t c)
{
    return (c >= 0x0E00 && c <= 0x0EFF) || (c >= 0x1000 && c <= 0x109F) || (c >= 0x1780 && c <= 0x17FF)
        || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF)
        || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

int SpokenWords::count(QStringView text)
{
    int words = 0;
    bool inWord = false;
    const QList<uint> scalars = text.toUcs4();
    for (const uint scalar : scalars) {
        const auto c = static_cast<char32_t>(scalar);
        const bool mark = QChar::category(c) == QChar::Mark_NonSpacing || QChar::category(c) == QChar::Mark_SpacingCombining;
        if (mark && inWord)
            continue;  // a combining mark belongs to the character before it
        if (!QChar::isLetterOrNumber(c)) {
            inWord = false;
        } else if (unspaced(c)) {
            ++words;
            inWord = false;
        } else if (!inWord) {
            ++words;
            inWord = true;
        }
    }
    return words;
}
