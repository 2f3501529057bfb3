/*
 * Cuts text with one shared pattern, so trimmedLines and hasLineBreak agree on what ends a line.
 */
#include "HelvaneKit/project/OutputLines.h"

#include "HelvaneKit/text/SpacesAndTabs.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& lineBreak() {
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\n\\r\\x0B\\x0C\\x{85}\\x{2028}\\x{2029}]"));
    return breaks;
}

}  // namespace

QStringList outputlines::trimmedLines(QStringView text) {
    QStringList lines;
    for (const QStringView line : text.toString().split(lineBreak(), Qt::SkipEmptyParts)) {
        // Trimming can empty a line the split kept, hence the second check: "a", a line of blanks
        // and " b" give a and b.
        if (QString trimmed = trimmedSpacesAndTabs(line); !trimmed.isEmpty()) {
            lines << std::move(trimmed);
        }
    }
    return lines;
}

bool outputlines::hasLineBreak(QStringView text) {
    return lineBreak().match(text.toString()).hasMatch();
}
