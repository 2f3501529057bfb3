/*
 * Pins what the validator reports for a widget tree and what text it offers when a tree is
 * refused. Small builders make nodes, chains and wide trees that sit on a limit or one step past
 * it, and the tests compare whole issue lists, so an extra, missing or reordered issue fails. A
 * valid result hands back the view; an invalid one carries issues and a fallback text. The
 * fallback reader is also called directly on nodes, because it has its own rules on what it
 * descends into.
 */
#include "HelvaneKit/contracts/WidgetValidator.h"

#include <gtest/gtest.h>

#include <ostream>

using Issue = WidgetValidator::Issue;

// Issues print readably when a comparison fails.
void PrintTo(const Issue& issue, std::ostream* out) {
    *out << "Issue(" << int(issue.kind) << ", \"" << issue.nodeId.toStdString() << "\", \""
         << issue.kindText.toStdString() << "\", " << issue.number << ")";
}

namespace {

// Leaving children out gives a node with no list at all, which differs from passing an empty
// vector. Title, text and the two optional fields after them stay unset.
WidgetNode node(const char* kind, const char* id, std::optional<std::vector<WidgetNode>> children = std::nullopt) {
    return WidgetNode(QString::fromUtf8(kind), QString::fromUtf8(id), std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::move(children));
}

WidgetNode titled(const char* kind, const char* id, QString title, std::optional<QString> text = std::nullopt) {
    return WidgetNode(QString::fromUtf8(kind), QString::fromUtf8(id), std::move(title), std::move(text));
}

WidgetView view(WidgetNode root, qint64 schema = 1) {
    return WidgetView{schema, "w1", "p1", std::move(root)};
}

// A stack with the given children, each a text node with a distinct id.
std::vector<WidgetNode> texts(int count, const char* prefix = "c") {
    // Only the list is returned; callers put it under a parent with node(). Ids are the prefix and
    // an index, c0, c1 and so on, so lists in one tree need different prefixes to avoid
    // duplicates.
    std::vector<WidgetNode> children;
    for (int i = 0; i < count; ++i) {
        children.push_back(node("text", (QByteArray(prefix) + QByteArray::number(i)).constData()));
    }
    return children;
}

// A chain of `levels` stacks, the root first.
WidgetNode chain(int levels) {
    // Built from the bottom up. The number in an id is the node's level: chain(3) makes n3 without
    // a list, wraps it in n2, then in n1, so the node past the limit in chain(9) is n9.
    WidgetNode leaf = node("stack", ("n" + QByteArray::number(levels)).constData());
    for (int level = levels - 1; level >= 1; --level) {
        leaf = node("stack", ("n" + QByteArray::number(level)).constData(), std::vector<WidgetNode>{leaf});
    }
    return leaf;
}

QList<Issue> issuesOf(const WidgetView& tree) {
    return WidgetValidator::validate(tree).issues();
}

// Literal sizes in the tests below, such as 161 or 51, rest on these values.
TEST(WidgetValidator, Limits) {
    EXPECT_EQ(WidgetValidator::maxDepth, 8);
    EXPECT_EQ(WidgetValidator::maxChildren, 50);
    EXPECT_EQ(WidgetValidator::maxNodes, 400);
    EXPECT_EQ(WidgetValidator::maxTitle, 160);
    EXPECT_EQ(WidgetValidator::maxText, 4000);
}

TEST(WidgetValidator, ValidViewComesBackUnchanged) {
    const WidgetView hello = view(titled("text", "a", "Hello"));
    const auto result = WidgetValidator::validate(hello);
    ASSERT_TRUE(result.isValid());
    EXPECT_EQ(result.view(), hello);
    EXPECT_TRUE(result.issues().isEmpty());

    // Schema 2 alone refuses this view, and its title becomes the fallback text.
    const auto second = WidgetValidator::validate(view(titled("text", "a", "Hello"), 2));
    ASSERT_FALSE(second.isValid());
    EXPECT_EQ(second.text(), "Hello");
    EXPECT_EQ(second.issues(), QList<Issue>{Issue::schemaVersion(2)});
}

TEST(WidgetValidator, IssueTable) {
    // e followed by a combining acute accent: two code units, one character.
    const QString accented = QString::fromUtf16(u"e\u0301");
    struct Row {
        const char* what;
        WidgetNode root;
        QList<Issue> issues;
    };
    // A repeated id counts once per repetition, so three nodes named x give two issues, while
    // empty ids are reported each time and not as duplicates. Overlong title and text share one
    // issue per node, but active content is reported per field. An unknown kind still registers
    // its id, which makes the later "t" a duplicate, yet its children are skipped: the nested "r"
    // would otherwise clash with the root.
    const Row rows[] = {
        {"two children of one id", node("stack", "r", std::vector{node("text", "x"), node("text", "x")}),
         {Issue::duplicateId("x")}},
        {"three children of one id",
         node("stack", "r", std::vector{node("text", "x"), node("text", "x"), node("text", "x")}),
         {Issue::duplicateId("x"), Issue::duplicateId("x")}},
        {"empty root id", node("text", ""), {Issue::emptyId()}},
        {"two empty ids, no duplicate", node("stack", "", std::vector{node("text", "")}),
         {Issue::emptyId(), Issue::emptyId()}},
        {"unknown kind is not descended",
         node("stack", "r",
              std::vector{node("Text", "t", std::vector{node("bogus", "hidden"), node("text", "r")}), node("text", "t")}),
         {Issue::unknownKind("Text", "t"), Issue::duplicateId("t")}},
        {"eight levels", chain(8), {}},
        {"nine levels", chain(9), {Issue::tooDeep("n9")}},
        {"an unknown kind at level nine is only unknown",
         [] {
             // Walks to n8, the one node without a list, and hangs the unknown node on level nine.
             // A known kind there would be too deep, as in the row above.
             WidgetNode root = chain(8);
             WidgetNode* at = &root;
             while (at->children) {
                 at = &at->children->front();
             }
             at->children = std::vector{node("mystery", "deep", std::vector{node("text", "never")})};
             return root;
         }(),
         {Issue::unknownKind("mystery", "deep")}},
        {"title of 160", titled("text", "a", QString(160, u't')), {}},
        {"title of 160 accented characters", titled("text", "a", accented.repeated(160)), {}},
        {"title of 161", titled("text", "a", QString(161, u't')), {Issue::textTooLong("a")}},
        {"text of 4000", titled("text", "a", "t", QString(4000, u'x')), {}},
        {"text of 4001", titled("text", "a", "t", QString(4001, u'x')), {Issue::textTooLong("a")}},
        {"both too long, one issue", titled("text", "a", QString(161, u't'), QString(4001, u'x')),
         {Issue::textTooLong("a")}},
        {"script in capitals", titled("text", "a", "Look: <SCRIPT>alert(1)</SCRIPT>"), {Issue::activeContent("a")}},
        {"javascript: in title and text", titled("text", "a", "javascript:go()", "JavaScript:go()"),
         {Issue::activeContent("a"), Issue::activeContent("a")}},
        {"an image with a source only", titled("text", "a", "<img src=\"x.png\">"), {}},
        {"an image with onerror=", titled("text", "a", "<img src=x onerror=alert(1)>"), {Issue::activeContent("a")}},
        {"onerror with a space", titled("text", "a", "<img src=x onerror =alert(1)>"), {}},
        {"iframe", titled("text", "a", "x", "<IFrame src=evil>"), {Issue::activeContent("a")}},
        {"leaf with empty children", node("text", "a", std::vector<WidgetNode>{}), {}},
        {"leaf with a child still walked", node("text", "a", std::vector{node("text", "a")}),
         {Issue::childrenOnLeaf("a"), Issue::duplicateId("a")}},
        {"50 children", node("stack", "r", texts(50)), {}},
        {"51 children, none visited", node("stack", "r", [] {
             std::vector<WidgetNode> children = texts(51);
             // Visiting this child would add an unknown kind and a duplicate of the root's id, so
             // the single expected issue proves that an overfull list is skipped whole.
             children[0] = node("bogus", "r");
             return children;
         }()),
         {Issue::tooManyChildren("r", 51)}},
        {"51 children on a leaf", node("metric", "m", texts(51)),
         {Issue::childrenOnLeaf("m"), Issue::tooManyChildren("m", 51)}},
        {"issues in pre-order",
         node("stack", "",
              std::vector{titled("text", "a", "<script>", QString(4001, u'x')),
                          node("row", "b", std::vector{node("odd", "a"), node("text", "")})}),
         {Issue::emptyId(), Issue::textTooLong("a"), Issue::activeContent("a"), Issue::duplicateId("a"),
          Issue::unknownKind("odd", "a"), Issue::emptyId()}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(issuesOf(view(row.root)), row.issues) << row.what;
    }
}

// 1 root + 8 stacks of 49 texts each = 401 nodes; without the last text, 400.
WidgetNode treeOf(int nodes) {
    std::vector<WidgetNode> groups;
    // Each round takes one list node and up to 49 texts from what is left after the root. For 401
    // that is 8 * 50 = 400; for 400 the last round has 49 left and makes a list of 48 texts. No
    // list passes 50 children and the depth is 3, so the node count is the only limit in reach.
    int left = nodes - 1;
    for (int group = 0; left > 0; ++group) {
        const int texts = std::min(left - 1, 49);
        // The local count hides the function texts(), hence the leading "::". The group number in
        // the prefix, as in "g0-", keeps ids unique over the whole tree.
        groups.push_back(node("list", ("g" + QByteArray::number(group)).constData(),
                              ::texts(texts, ("g" + QByteArray::number(group) + "-").constData())));
        left -= texts + 1;
    }
    return node("stack", "root", std::move(groups));
}

TEST(WidgetValidator, NodeCountIsTheLastIssue) {
    EXPECT_TRUE(WidgetValidator::validate(view(treeOf(400))).isValid());
    EXPECT_EQ(issuesOf(view(treeOf(401))), QList<Issue>{Issue::tooManyNodes(401)});
    // With both faults, the schema issue leads and the node count closes the list.
    const QList<Issue> issues = issuesOf(view(treeOf(401), 3));
    EXPECT_EQ(issues, (QList<Issue>{Issue::schemaVersion(3), Issue::tooManyNodes(401)}));
}

TEST(WidgetValidator, FallbackText) {
    const QString safely = "This result could not be displayed safely.";
    // No title or text anywhere, or only empty ones.
    EXPECT_EQ(WidgetValidator::validate(view(node("stack", "", std::vector{node("text", "a")}))).text(), safely);
    EXPECT_EQ(WidgetValidator::fallbackText(titled("text", "a", "", QString())), safely);

    // An unknown kind is not descended by the check, but is read here.
    const WidgetNode unknown = node("stack", "r", std::vector{titled("Text", "t", "Inside")});
    EXPECT_EQ(WidgetValidator::validate(view(unknown)).text(), "Inside");

    // Every "<" becomes "‹"; only the first 200 characters of a title count.
    const auto marked = WidgetValidator::validate(view(titled("text", "", "a <b> c", QString(300, u'y'))));
    EXPECT_EQ(marked.issues(), QList<Issue>{Issue::emptyId()});
    EXPECT_EQ(marked.text(), QString::fromUtf16(u"a \u2039b> c\n") + QString(200, u'y'));
    const QString accented = QString::fromUtf16(u"e\u0301");
    // Counting code units would cut after 100 pairs; the expected 200 pairs are 400 units.
    EXPECT_EQ(WidgetValidator::fallbackText(titled("text", "a", accented.repeated(250))), accented.repeated(200));

    // Thirty titled nodes give twenty lines; a text on the twentieth adds the
    // twenty-first.
    std::vector<WidgetNode> thirty;
    for (int i = 0; i < 30; ++i) {
        thirty.push_back(titled("text", ("t" + QByteArray::number(i)).constData(), "line " + QString::number(i)));
    }
    const WidgetNode many = node("stack", "", thirty);
    QStringList twenty;
    for (int i = 0; i < 20; ++i) {
        twenty << "line " + QString::number(i);
    }
    EXPECT_EQ(WidgetValidator::validate(view(many)).text(), twenty.join('\n'));
    thirty[19].text = "more";
    EXPECT_EQ(WidgetValidator::fallbackText(node("stack", "", thirty)), (twenty + QStringList{"more"}).join('\n'));

    // Levels below 8 and children past the fiftieth are not read.
    WidgetNode deep = chain(9);
    WidgetNode* at = &deep;
    // Ends at the node without a list, after n1 to n9 got the titles "level 1" to "level 9".
    for (int level = 1; at; ++level) {
        at->title = "level " + QString::number(level);
        at = at->children ? &at->children->front() : nullptr;
    }
    EXPECT_FALSE(WidgetValidator::fallbackText(deep).contains("level 9"));
    EXPECT_TRUE(WidgetValidator::fallbackText(deep).endsWith("level 8"));
    std::vector<WidgetNode> wide = texts(51);
    // Index 50 is the fifty-first child and the only node with a title, so reading it would
    // replace the fixed sentence.
    wide[50].title = "fifty-first";
    EXPECT_EQ(WidgetValidator::fallbackText(node("stack", "r", wide)), safely);
}

TEST(WidgetValidator, LooksActive) {
    struct Row {
        QString text;
        bool active;
    };
    // Matching ignores case but takes the markers literally, spaces included: "onerror=" counts in
    // the middle of a text, "onerror =" does not.
    const Row rows[] = {
        {"<script>", true},
        {"<ScRiPt src=x>", true},
        {"JAVASCRIPT:alert(1)", true},
        {"<iframe", true},
        {"x onerror=y", true},
        {"ONERROR=", true},
        {"onerror =", false},
        {"< script>", false},
        {"java script:", false},
        {"<img src=\"a.png\">", false},
        {"onload=alert(1)", false},
        {"plain words", false},
        {"", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(WidgetValidator::looksActive(row.text), row.active) << row.text.toStdString();
    }
}

}  // namespace
