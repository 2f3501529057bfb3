/*
 * Matches each line of the walk against one pattern and compares its captured parts with lists
 * held in the same order.
 */
#include "GiveWayLines.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace harnesstests {

// A failed ASSERT leaves only this function; the calling test goes on.
void expectGiveWayLines(const QStringList& lines) {
    ASSERT_EQ(lines.size(), 4) << qPrintable(lines.join(u'\n'));
    const QStringList ways{"see", "side", "down", "stay"};
    const QStringList reactions{"see-through", "open ", "at the bottom", "in place"};
    const QRegularExpression form(QStringLiteral(
        R"(^(\w+): on the words ([\w -]+) \| top of the screen ([\w -]+) \| on the tabs ([\w -]+) \| gone in place$)"));
    // Index `i` ties a line to its setting and reaction. Prefixes are compared, so "open " accepts
    // whichever side follows.
    for (qsizetype i = 0; i < 4; ++i) {
        const auto match = form.match(lines[i]);
        ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(match.captured(1), ways[i]);
        EXPECT_TRUE(match.captured(3).startsWith(reactions[i])) << lines[i].toStdString();
        EXPECT_TRUE(match.captured(4).startsWith(reactions[i])) << lines[i].toStdString();
    }
    EXPECT_EQ(lines[3],
              QStringLiteral("stay: on the words in place | top of the screen in place | on the tabs in place | "
                             "gone in place"));
}

}  // namespace harnesstests
