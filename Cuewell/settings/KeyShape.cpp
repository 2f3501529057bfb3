/*
 * Judges a text by its length and characters alone; trimming is left to the caller.
 */
#include "Cuewell/settings/KeyShape.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool KeyShape::accepts(const QString& trimmed) {
    return trimmed.size() >= 20 && trimmed.size() <= 400 &&
           std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isSpace(); }) &&
           !trimmed.contains(u"://"_s);
}
