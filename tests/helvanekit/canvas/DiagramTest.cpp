#include "HelvaneKit/canvas/Diagram.h"

#include <gtest/gtest.h>

namespace {

constexpr qsizetype head = 214;
constexpr qsizetype tail = 514;

TEST(Diagram, EmptySourceGivesTheWholePage) {
    const QString page = Diagram::page(u"");
    EXPECT_EQ(page.size(), head + Diagram::marker.size() + 1 + tail);
    EXPECT_TRUE(page.contains(QStringLiteral("data-helvane-diagram></div><div id=\"err\"></div>\n")));
    EXPECT_TRUE(page.startsWith("<style>body{padding:6px!important}"));
    EXPECT_TRUE(page.endsWith("go()})();</script>"));
}

TEST(Diagram, EscapesTheSource) {
    const QString page = Diagram::page(u"A</div><script>&lt;\"q\"");
    EXPECT_TRUE(page.contains("data-helvane-diagram>A&lt;/div&gt;&lt;script&gt;&amp;lt;\"q\"</div>"));
    EXPECT_EQ(page.count("<script>"), 1);
    EXPECT_EQ(page.count(Diagram::marker.toString()), 1);
    EXPECT_EQ(page, Diagram::page(u"A</div><script>&lt;\"q\""));
}

}  // namespace
