/*
 * Builds diagram pages as plain strings and compares their text, so no page is ever drawn here.
 * Some tests fix the page's layout, escaping and policy, and one checks which leading settings a
 * source loses and which it keeps.
 */
#include "HelvaneKit/canvas/Diagram.h"

#include <gtest/gtest.h>

namespace {

// Together with the marker and one more character these add up to the size of a page with an empty
// source, so an edit to the page's fixed text has to change them too.
constexpr qsizetype head = 357;
constexpr qsizetype tail = 682;

TEST(Diagram, EmptySourceGivesTheWholePage) {
    const QString page = Diagram::page(u"");
    EXPECT_EQ(page.size(), head + Diagram::marker.size() + 1 + tail);
    EXPECT_TRUE(page.contains(QStringLiteral("data-helvane-diagram></div><div id=\"err\"></div>\n")));
    EXPECT_TRUE(page.contains("\">\n<style>body{padding:6px!important}"));
    EXPECT_TRUE(page.endsWith("go()})();</script>"));
}

// The ampersand is escaped as well as the angle brackets, so an entity typed in the source shows
// as typed. The one script tag counted is the page's own.
TEST(Diagram, EscapesTheSource) {
    const QString page = Diagram::page(u"A</div><script>&lt;\"q\"");
    EXPECT_TRUE(page.contains("data-helvane-diagram>A&lt;/div&gt;&lt;script&gt;&amp;lt;\"q\"</div>"));
    EXPECT_EQ(page.count("<script>"), 1);
    EXPECT_EQ(page.count(Diagram::marker.toString()), 1);
    EXPECT_EQ(page, Diagram::page(u"A</div><script>&lt;\"q\""));
}

}  // namespace

namespace {

TEST(Diagram, LeavesOutSettingsThatReachOutsideOrLoosenThePage) {
    struct Case {
        const char* source;
        const char* kept;
    };
    // A block with one refused setting goes as a whole, and an unclosed one takes the rest of the
    // source with it.
    const Case cases[] = {
        {"%%{init: {\"themeCSS\": \"a{}\"}}%%\nflowchart TD\nA-->B", "\nflowchart TD\nA-->B"},
        {"%%{init: {'securityLevel': 'loose'}}%%\ngraph LR\nA-->B", "\ngraph LR\nA-->B"},
        {"%%{init: {\"themeVariables\": {\"primaryColor\": \"url(http://x/y)\"}}}%%\nA", "\nA"},
        {"%%{init: {\"flowchart\": {\"htmlLabels\": true}}}%%\nA", "\nA"},
        {"%%{INIT: {\"ThemeCSS\": 1}}%%A", "A"},
        {"%%{init: {\"themeCSS\": \"never closed", ""},
        {"---\nconfig:\n  themeCSS: x\n---\nflowchart TD\nA-->B", "flowchart TD\nA-->B"},
        // Harmless settings stay.
        {"%%{init: {\"theme\": \"forest\"}}%%\nA", "%%{init: {\"theme\": \"forest\"}}%%\nA"},
        {"---\ntitle: Plan\n---\nA", "---\ntitle: Plan\n---\nA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Diagram::withoutUnsafeSettings(QString::fromUtf8(c.source)), QString::fromUtf8(c.kept));
    }
}

TEST(Diagram, ThePageAllowsNoNetworkSourceAndNoHtmlLabels) {
    const QString page = Diagram::page(u"A-->B");
    // A policy in a meta element governs only what follows it, so it has to open the page.
    EXPECT_TRUE(page.startsWith(QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"") +
                                Diagram::contentPolicy.toString() + "\">"));
    EXPECT_TRUE(Diagram::contentPolicy.startsWith(u"default-src 'none'; img-src data:;"));
    EXPECT_TRUE(page.contains("htmlLabels:false,flowchart:{htmlLabels:false}"));
}

}  // namespace
