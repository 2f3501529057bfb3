/*
 * Checks how a reply's text is split into segments and what is then derived from the text or the
 * segments. Parsing is compared segment by segment with tables of expected results, and the
 * preview tests build their segments directly, so a fault in parsing does not disturb them.
 * Previews are checked by weights and budgets, with limits worked out to the exact character. The
 * remaining tests cover the comparison of a reply with earlier bubbles, the one-line summary and
 * the question whether a reply is more than text.
 */
#include "HelvaneKit/canvas/ReplyDoc.h"
#include "HelvaneKit/canvas/Diagram.h"
#include "HelvaneKit/text/Graphemes.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using Segments = std::vector<ReplySegment>;

// Gives a segment a readable form for failure messages; it takes no part in the comparison itself.
// The html body is cut to 60 characters because a diagram becomes a whole page.
QString described(const ReplySegment& segment) {
    switch (segment.kind) {
    case ReplySegment::Kind::text:
        return "text(" + segment.body + ")";
    case ReplySegment::Kind::heading:
        return "heading(" + segment.body + ")";
    case ReplySegment::Kind::quote:
        return "quote(" + segment.body + ")";
    case ReplySegment::Kind::html:
        return "html(" + segment.body.left(60) + ")";
    case ReplySegment::Kind::code:
        return "code(" + segment.language.value_or("<none>") + ", " + segment.body + ")";
    case ReplySegment::Kind::list:
        return QString("list(%1, [%2])").arg(segment.ordered ? "ordered" : "bullets", segment.items.join("] ["));
    case ReplySegment::Kind::table: {
        QString rows;
        for (const QStringList& row : segment.rows) {
            rows += "[" + row.join(",") + "]";
        }
        return "table([" + segment.columns.join(",") + "], " + rows + ")";
    }
    case ReplySegment::Kind::rule:
        return "rule";
    }
    // Reached only when the kind is none of the enumerators. The switch has no default, so a
    // compiler can warn when a new kind is not handled.
    return {};
}

std::string described(const Segments& segments) {
    QStringList parts;
    for (const ReplySegment& segment : segments) {
        parts.append(described(segment));
    }
    return parts.join(" | ").toStdString();
}

// The name is printed when a row fails, since the text alone is often only blanks and line ends.
struct ParseCase {
    const char* name;
    QString text;
    Segments expected;
};

TEST(ReplyDocParse, FollowsTheDialectLineByLine) {
    const QString svgBody = "<svg><circle r=\"4\"/></svg>";
    // Many rows come in pairs on either side of a limit: four heading marks make a heading and
    // five stay text. Where a table has a header, the header sets the width. Under A and B the row
    // 1, 2, 3 loses its third cell and the row x gets an empty second one.
    const std::vector<ParseCase> cases{
        {"empty text", "", {}},
        {"blank lines only", "\n  \n\t\n", {}},
        {"paragraphs join across blank lines", "Hello\n\nWorld", {ReplySegment::text("Hello\n\nWorld")}},
        {"heading", "# Title", {ReplySegment::heading("Title")}},
        {"heading of four marks, indented", "   #### Four  ", {ReplySegment::heading("Four")}},
        {"no space after the marks", "#Title", {ReplySegment::text("#Title")}},
        {"five marks", "##### Five", {ReplySegment::text("##### Five")}},
        {"rule of hyphens", "---", {ReplySegment::rule()}},
        {"rule of stars", "***", {ReplySegment::rule()}},
        {"rule of spaced underscores", "_ _ _", {ReplySegment::rule()}},
        {"rule of spaced hyphens", "- - -", {ReplySegment::rule()}},
        {"mixed marks are no rule", "-*-", {ReplySegment::text("-*-")}},
        {"one bullet", "- item", {ReplySegment::list(false, {"item"})}},
        {"code fence, language in lower case", "```SQL\nselect 1;\n```", {ReplySegment::code("sql", "select 1;")}},
        {"mermaid fence", "```Mermaid\ngraph TD; A-->B\n```", {ReplySegment::html(Diagram::page(u"graph TD; A-->B"))}},
        {"mindmap fence", "```mindmap\nroot\n```", {ReplySegment::html(Diagram::page(u"root"))}},
        {"fence as the last line", "Look:\n```", {ReplySegment::text("Look:"), ReplySegment::code(std::nullopt, "")}},
        {"unterminated fence runs to the end", "```py\na\n\nb", {ReplySegment::code("py", "a\n\nb")}},
        {"closing fence text is ignored",
         "```\nx\n```  trailing\nafter",
         {ReplySegment::code(std::nullopt, "x"), ReplySegment::text("after")}},
        {"unlabelled fence holding a page",
         "```\n<HTML><body>hi</body></HTML>\n```",
         {ReplySegment::html("<HTML><body>hi</body></HTML>")}},
        {"html fence", "```html\n<p>hi</p>\n```", {ReplySegment::html("<p>hi</p>")}},
        {"svg fence is wrapped",
         "```svg\n" + svgBody + "\n```",
         {ReplySegment::html("<body style=\"margin:0\">" + svgBody + "</body>")}},
        {"ordered list of three forms", "1. a\n2) b\n10. c", {ReplySegment::list(true, {"a", "b", "c"})}},
        {"four-digit number is no item", "1000. x", {ReplySegment::text("1000. x")}},
        {"blank line between bullets", "- a\n\n- b", {ReplySegment::list(false, {"a", "b"})}},
        {"blank line then text ends the list",
         "- a\n\ntext",
         {ReplySegment::list(false, {"a"}), ReplySegment::text("text")}},
        {"blank last line ends the list", "- a\n", {ReplySegment::list(false, {"a"})}},
        {"continuation line", "- a\n  more", {ReplySegment::list(false, {"a\nmore"})}},
        {"tab continuation", "1. a\n\tmore\n2. b", {ReplySegment::list(true, {"a\nmore", "b"})}},
        {"unindented line ends the list", "- a\nnext", {ReplySegment::list(false, {"a"}), ReplySegment::text("next")}},
        {"kind switch starts a new list",
         "- a\n1. b",
         {ReplySegment::list(false, {"a"}), ReplySegment::list(true, {"b"})}},
        {"blank line before the other kind ends the list",
         "- a\n\n1. b",
         {ReplySegment::list(false, {"a"}), ReplySegment::list(true, {"b"})}},
        {"indented items join one flat list", "- a\n  - b\n- c", {ReplySegment::list(false, {"a", "b", "c"})}},
        {"table with a header, filled up and cut",
         "| A | B |\n|---|:---:|\n| 1 | **2** | 3 |\n| x |",
         {ReplySegment::table({"A", "B"}, {{"1", "2"}, {"x", ""}})}},
        // A separator cell needs three hyphens, colons aside.
        {"short separator cell",
         "| A | B |\n|---|:--:|\n| 1 | 2 |",
         {ReplySegment::text("| A | B |\n|---|:--:|\n| 1 | 2 |")}},
        {"header table ends at a blank line",
         "| A | B |\n| --- | --- |\n| 1 | 2 |\n\nafter",
         {ReplySegment::table({"A", "B"}, {{"1", "2"}}), ReplySegment::text("after")}},
        {"table without a header",
         "a | b | c\nd | e | f",
         {ReplySegment::table({}, {{"a", "b", "c"}, {"d", "e", "f"}})}},
        {"one inner bar per line is no table", "| a | b |\n| c | d |", {ReplySegment::text("| a | b |\n| c | d |")}},
        {"quote of two lines", "> a\n> b", {ReplySegment::quote("a\nb")}},
        {"a lone quote mark", ">", {ReplySegment::quote("")}},
        {"a blank line ends a quote", "> a\n\n> b", {ReplySegment::quote("a"), ReplySegment::quote("b")}},
        {"mixed document",
         "Intro\n## Steps\n1. one\n2. two\n---\nBye",
         {ReplySegment::text("Intro"), ReplySegment::heading("Steps"), ReplySegment::list(true, {"one", "two"}),
          ReplySegment::rule(), ReplySegment::text("Bye")}},
        {"no-break space is blank", "\u00A0# Title\u3000", {ReplySegment::heading("Title")}},
    };
    // A failed row does not end the loop, so one run reports each row that differs.
    for (const ParseCase& row : cases) {
        const Segments parsed = ReplyDoc::parse(row.text);
        EXPECT_EQ(parsed, row.expected) << row.name << ": got " << described(parsed) << ", wanted "
                                        << described(row.expected);
    }
}

TEST(ReplyDocParse, SvgWrapperIsTheOpeningTagTheBodyAndTheClosingTag) {
    const QString body = "<svg/>";
    const Segments parsed = ReplyDoc::parse("```svg\n" + body + "\n```");
    ASSERT_EQ(parsed.size(), 1u);
    // The opening tag is 23 characters and the closing tag 7, so the exact size shows that nothing
    // is added between them and the body.
    EXPECT_EQ(parsed[0].body.size(), 23 + body.size() + 7);
    EXPECT_TRUE(parsed[0].body.startsWith("<body style=\"margin:0\">"));
    EXPECT_TRUE(parsed[0].body.endsWith("</body>"));
}

// The sample holds most block kinds because each ends its lines in its own way; a carriage return
// left in a code body or a last table cell would make the two results differ.
TEST(ReplyDocParse, CarriageReturnLineFeedParsesLikeLineFeed) {
    const QString text =
        "# Title\n\nSome text\nmore\n\n- a\n- b\n\n| A | B |\n|---|---|\n| 1 | 2 |\n```js\nx()\n```\n> q";
    QString crlf = text;
    crlf.replace("\n", "\r\n");
    EXPECT_EQ(ReplyDoc::parse(crlf), ReplyDoc::parse(text)) << described(ReplyDoc::parse(crlf));
}

// Calls the line-level steps directly, so a failure here points at the step and not at the
// parser's loop.
TEST(ReplyDocParse, InnerStepsReadMarksCellsAndBars) {
    EXPECT_FALSE(ReplyDoc::listItem(u"1000. x").has_value());
    const auto bullet = ReplyDoc::listItem(u"  • dot");
    ASSERT_TRUE(bullet.has_value());
    EXPECT_FALSE(bullet->ordered);
    EXPECT_EQ(bullet->text, "dot");
    // A lone bar is one empty cell and not an empty list.
    EXPECT_EQ(ReplyDoc::cells(u"|"), QStringList{""});
    EXPECT_EQ(ReplyDoc::cells(u" | a | **b**|c | "), (QStringList{"a", "b", "c"}));
    // A line that opens a fence counts no bars, whatever follows the marks, so it can't be taken
    // for a table row.
    EXPECT_EQ(ReplyDoc::pipes(u"```a|b|c"), 0);
    // Only inner bars count: of the four here the first and the last are the frame, which leaves
    // 2.
    EXPECT_EQ(ReplyDoc::pipes(u"| a | b | c |"), 2);
    EXPECT_EQ(ReplyDoc::pipes(u"   "), 0);
}

// Makes text of exactly the asked length, which may end in the middle of a sentence. The running
// number makes each sentence different, so a cut at the wrong one shows in a comparison.
QString sentences(int length) {
    QString text;
    int n = 0;
    while (text.size() < length) {
        text += QString("Sentence number %1 is here. ").arg(n++);
    }
    return text.left(length);
}

// The limit for showing everything is budget × 3 / 2. For 700 characters, a budget of 480 allows
// 720 and shows all; 400 allows 600 and cuts.
TEST(ReplyDocPreview, ShowsWholeUpToHalfAgainTheBudget) {
    const Segments whole{ReplySegment::text(sentences(700))};
    const ReplyDoc::Preview at480 = ReplyDoc::preview(whole, 480);
    EXPECT_FALSE(at480.cut);
    EXPECT_EQ(at480.shown, whole);

    const ReplyDoc::Preview at400 = ReplyDoc::preview(whole, 400);
    EXPECT_TRUE(at400.cut);
    ASSERT_EQ(at400.shown.size(), 1u);
    const QString shown = at400.shown[0].body;
    ASSERT_TRUE(shown.endsWith(" …"));
    // Takes off the space and the ellipsis, which are added after the cut and are not part of the
    // budget.
    const QString kept = shown.chopped(2);
    // Once a cut is needed, the text is held to the budget itself and not to the larger limit of
    // 600.
    EXPECT_LE(kept.size(), 400);
    const qsizetype lastStop = sentences(700).left(400).lastIndexOf(". ");
    // The full stop is kept and the space after it is not. Sentences 0 to 13 fill 382 characters
    // with their spaces and the next one would pass 400, so 381 characters stay.
    EXPECT_EQ(kept, sentences(700).left(lastStop + 1));
}

TEST(ReplyDocPreview, CutsByWeight) {
    // An html page weighs 600: alone under a budget of 300 it is still shown.
    const ReplyDoc::Preview html = ReplyDoc::preview({ReplySegment::html("<p>x</p>")}, 300);
    // The limit is 450, so the page counts as cut although it is shown whole: the first segment is
    // kept so that a preview is not empty.
    EXPECT_TRUE(html.cut);
    EXPECT_EQ(html.shown, Segments{ReplySegment::html("<p>x</p>")});

    // A segment that does not fit after others stops the preview.
    const Segments tableAfterText{ReplySegment::text(QString(100, 'a')),
                                  ReplySegment::table({"A"}, std::vector<QStringList>(10, QStringList{"x"}))};
    const ReplyDoc::Preview stopped = ReplyDoc::preview(tableAfterText, 200);
    // The limit is 300 and the text takes 100 of it. The table is left out whole; no part of its
    // rows is shown.
    EXPECT_TRUE(stopped.cut);
    EXPECT_EQ(stopped.shown, Segments{tableAfterText[0]});

    // A text cut with less than 120 characters left is dropped; with room it
    // is cut at the last space when it has no sentence end.
    const QString words = QString("word ").repeated(100);
    const Segments tight{ReplySegment::code("c", "1\n2\n3\n4\n5\n6\n7"), ReplySegment::text(words)};
    // Seven code lines weigh 350 and the words 500, together above the limit of 600. Only 50 of
    // the budget of 400 is left for the words, below the 120 a cut text needs.
    EXPECT_EQ(ReplyDoc::preview(tight, 400).shown, Segments{tight[0]});
    // The limit is 825, still below 850, but now 200 characters are left. That is exactly 40 words
    // with their spaces, and the last space is dropped before the ellipsis.
    const ReplyDoc::Preview roomy = ReplyDoc::preview(tight, 550);
    ASSERT_EQ(roomy.shown.size(), 2u);
    EXPECT_EQ(roomy.shown[1].body, QString("word ").repeated(40).trimmed() + " …");

    // Code weighs 50 per non-empty line; a rule 10; lists their items.
    const Segments light{ReplySegment::code(std::nullopt, "a\n\n \n"), ReplySegment::rule(),
                         ReplySegment::list(false, {"ab", "cd"})};
    // The code has two lines that count, because a line holding just a space is not empty; fully
    // empty lines weigh nothing.
    EXPECT_FALSE(ReplyDoc::preview(light, 76).cut);  // 100 + 10 + 4 = 114 ≤ 114
    // Half again 75 is at most 112.5, which is below 114, so this budget and the one before it sit
    // on either side of the limit.
    EXPECT_TRUE(ReplyDoc::preview(light, 75).cut);
}

TEST(ReplyDocPreview, CountsUserPerceivedCharacters) {
    // 150 flags are 300 code units but 150 characters, within 100 × 3 / 2.
    const QString flags = QString("🇹🇷").repeated(150);
    // A flag is two code points of two UTF-16 units each but one character to a reader, so
    // counting units would cut this text.
    EXPECT_FALSE(ReplyDoc::preview({ReplySegment::text(flags)}, 100).cut);
    const QString words = QString("🇹🇷🇹🇷 ").repeated(100);
    const ReplyDoc::Preview cut = ReplyDoc::preview({ReplySegment::text(words)}, 120);
    ASSERT_TRUE(cut.cut);
    // Each group is two flags and a space, 3 characters. The first 120 hold 40 groups and end in a
    // space, and cutting at that space leaves 119. The two code units chopped off are the space
    // and the ellipsis.
    EXPECT_EQ(Graphemes::count(cut.shown[0].body.chopped(2)), 119);
}

// The first argument is the reply and the list holds the bubbles to compare it with. Case and
// punctuation do not count.
TEST(ReplyDocSaid, ComparesWordsOnly) {
    EXPECT_TRUE(ReplyDoc::said(u"Hello, World!", {"hello world"}));
    // A reply without words has nothing new to say, so it counts as said even when there are no
    // bubbles.
    EXPECT_TRUE(ReplyDoc::said(u"?! ...", {}));
    EXPECT_FALSE(ReplyDoc::said(u"hello", {}));
    // Bubbles that are empty once their punctuation is gone must not match, or each reply would
    // count as said.
    EXPECT_FALSE(ReplyDoc::said(u"hello", {"", "!!"}));
    // A reply found inside a longer bubble is enough, and a tab separates words as a space does.
    EXPECT_TRUE(ReplyDoc::said(u"world", {"Hello\tworld."}));
    // A dropped line feed joins the words on either side.
    EXPECT_TRUE(ReplyDoc::said(u"helloworld", {"hello\nworld"}));
    // Canonically equivalent letters are the same.
    EXPECT_TRUE(ReplyDoc::said(u"Cafe\u0301 au lait", {"café au lait"}));

    // The first 60 characters of a bubble and a reply at most a fifth longer.
    const QString bubble = QString("abcdefghij ").repeated(10).trimmed();                  // 109 characters
    // A fifth more than 109 is 130.8. The reply is 60 + 35 × 2 = 130 characters here, and one more
    // pair in the next line makes 132.
    EXPECT_TRUE(ReplyDoc::said(bubble.left(60) + QString(" x").repeated(35), {bubble}));   // 130 ≤ 130
    EXPECT_FALSE(ReplyDoc::said(bubble.left(60) + QString(" x").repeated(36), {bubble}));  // 132 > 130
    // The length would fit, but the reply does not begin with the bubble's first 60 characters and
    // is not contained in it either.
    EXPECT_FALSE(ReplyDoc::said("zz " + bubble, {bubble + " more"}));
}

TEST(ReplyDocFirstLine, SkipsBlocksAndMarks) {
    // Fences, table rows and tag lines are passed over, and nested marks are stripped until words
    // remain. An unclosed fence hides the rest of the text, so the fallback sentence is returned,
    // as it is for a line of marks alone. Long lines are cut at 140 characters.
    const std::vector<std::pair<QString, QString>> cases{
        {"", "Tap to see it"},
        {"```\ncode\n```\n| a | b |\n## Title", "Title"},
        {"1. First item", "First item"},
        {"**Bold** text", "Bold text"},
        {"---\nNext", "Next"},
        {"<div>\n> > - `quoted` words", "quoted words"},
        {"```\nunclosed\nnever", "Tap to see it"},
        {"**", "Tap to see it"},
        {QString(200, 'x'), QString(140, 'x')},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ReplyDoc::firstLine(text), expected) << text.toStdString();
    }
}

TEST(ReplyDocRich, IsRichWithAnyNonTextSegment) {
    // No segments at all is not rich, and neither is plain text with blank lines, which parses to
    // a single text segment.
    EXPECT_FALSE(ReplyDoc::isRich({}));
    EXPECT_FALSE(ReplyDoc::isRich(ReplyDoc::parse(u"just\n\nwords")));
    EXPECT_TRUE(ReplyDoc::isRich(ReplyDoc::parse(u"words\n---")));
}

}  // namespace
