/*
 * Decodes small JSON snippets into CanvasBlock values and pins what comes out: defaults, caps,
 * clamps, fallbacks and the unsupported form. The helpers block(), json(), quoted(), repeated()
 * and textArray() build the input and come from outside this file; most tests then reach into the
 * result with as<T>(), or with groupRecord() for groups. The expected numbers are written out
 * here, so a changed limit in the decoder must be changed here too. The tests share no mutable
 * state and can run in any order.
 */
#include "HelvaneKit/canvas/CanvasBlock.h"
#include "HelvaneKit/canvas/Diagram.h"
#include "HelvaneKit/text/Graphemes.h"
#include "TestJson.h"

namespace {

using namespace canvasblocks;

// A text of `count` characters whose character at position `cutAt` (0-based)
// spans several code units, so a cut there must keep it whole or drop it.
QString textWithWideCharacterAt(qsizetype count, qsizetype cutAt, const QString& wide) {
    // The wide character counts as one, so count 2500 and cutAt 1999 give 1999 a's, the wide
    // character and 500 b's. cutAt must be below count, or the length of the tail turns negative.
    return QString(cutAt, 'a') + wide + QString(count - cutAt - 1, 'b');
}

// One visible character made of three emoji and two zero-width joiners, eight UTF-16 code units in
// all. A cut by code units could land inside a surrogate pair or between the joined parts.
const QString emoji = QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467");
// The letter and its accent are two code units but one character, so a careless cut would leave a
// bare e.
const QString combining = QString::fromUtf16(u"e\u0301");

// Each JSON type other than object is refused outright. An object is accepted even when empty and
// becomes an unsupported block with empty kind and text, so a canvas can still hold it.
TEST(CanvasBlockDecoder, OnlyNonObjectsFail) {
    for (const char* text : {"null", "7", "\"text\"", "true", "[]"}) {
        EXPECT_FALSE(CanvasBlock::decode(json(text))) << text;
    }
    EXPECT_EQ(block("{}"), CanvasBlock::unsupported("", ""));
}

// Kinds match exactly, including case, and a near miss such as project_misc or diagrams is not
// rounded to a known word. The unsupported block keeps the kind as written, while a kind that is
// not a string, like 7, reads as empty.
TEST(CanvasBlockDecoder, UnknownAndMiscasedWordsAreUnsupported) {
    struct Case {
        QByteArray json;
        QString kind;
        QString text;
    };
    const Case cases[] = {
        {R"({"kind":"Text","text":"hi"})", "Text", "hi"},
        {R"({"kind":"","text":"x"})", "", "x"},
        {R"({"kind":7,"text":"x"})", "", "x"},
        {R"({"kind":"sparkline"})", "sparkline", ""},
        {R"({"kind":"widget"})", "widget", ""},
        {R"({"kind":"project_misc"})", "project_misc", ""},
        {R"({"kind":"diagrams"})", "diagrams", ""},
    };
    for (const Case& c : cases) {
        const CanvasBlock decoded = block(c.json);
        EXPECT_EQ(decoded, CanvasBlock::unsupported(c.kind, c.text)) << c.json.toStdString();
        EXPECT_EQ(decoded.kind(), c.kind);
    }
    // An unsupported block keeps its whole text.
    const QString longText(5000, 'x');
    // 5000 characters is well past the 2000 that a text block keeps, so this shows that the cap
    // does not apply to unsupported blocks.
    EXPECT_EQ(block(R"({"kind":"odd","text":)" + quoted(longText) + "}").as<Unsupported>()->text, longText);
}

// Limits count whole characters, not code units. Each source is 500 characters too long, and the
// wide character sits either last inside the limit or first outside it.
TEST(CanvasBlockDecoder, TextCutsNeverSplitACharacter) {
    struct Case {
        QByteArray kind;
        QByteArray key;
        qsizetype limit;
    };
    const Case cases[] = {
        {"text", "text", 2000}, {"bubble", "text", 2000}, {"code", "code", 20000}, {"html", "html", 98304}};
    for (const Case& c : cases) {
        for (const QString& wide : {emoji, combining}) {
            // With limit 2000, position 1999 makes the wide character the 2000th and it must
            // survive whole; position 2000 makes it the 2001st and it must vanish completely.
            for (qsizetype at : {c.limit - 1, c.limit}) {
                const QString source = textWithWideCharacterAt(c.limit + 500, at, wide);
                const CanvasBlock decoded =
                    block(R"({"kind":")" + c.kind + R"(",")" + c.key + R"(":)" + quoted(source) + "}");
                QString cut;
                // The four kinds store their text in different records, so the first matching type
                // supplies it. If none matches, cut stays empty and the count below fails.
                if (const Text* t = decoded.as<Text>()) {
                    cut = t->text;
                } else if (const Bubble* b = decoded.as<Bubble>()) {
                    cut = b->text;
                } else if (const Code* code = decoded.as<Code>()) {
                    cut = code->code;
                } else if (const Html* html = decoded.as<Html>()) {
                    cut = html->html;
                }
                // With the emoji at 1999 the cut holds 2000 characters but 2007 code units, so
                // comparing cut.size() with the limit would be wrong here.
                EXPECT_EQ(Graphemes::count(cut), c.limit) << c.kind.toStdString() << " at " << at;
                EXPECT_EQ(cut, Graphemes::left(source, c.limit));
                EXPECT_EQ(cut.contains(wide), at < c.limit);
            }
        }
    }
    // A missing text gives an empty text block, not an unsupported one.
    EXPECT_EQ(block(R"({"kind":"text"})"), CanvasBlock(Text{""}));
}

// Each input list is longer than its cap, and the decoder keeps the allowed number instead of
// rejecting the list. The count functions capture nothing, so they convert to plain function
// pointers and let one table cover unrelated record types.
TEST(CanvasBlockDecoder, ListCaps) {
    struct Case {
        QByteArray json;
        size_t expected;
        size_t (*count)(const CanvasBlock&);
    };
    const QByteArray card = R"({"title":"c"})";
    const QByteArray item = R"({"text":"i"})";
    // Entries must be valid, since one malformed entry would empty the list and hide the cap. For
    // the same reason the preview uses a localhost address, without which its steps are dropped,
    // and the media paths are absolute.
    const Case cases[] = {
        {R"({"kind":"cards","items":)" + repeated(card, 30) + "}", 24,
         [](const CanvasBlock& b) { return b.as<Cards>()->items.size(); }},
        {R"({"kind":"checklist","items":)" + repeated(item, 50) + "}", 40,
         [](const CanvasBlock& b) { return b.as<Checklist>()->items.size(); }},
        {R"({"kind":"steps","items":)" + repeated(item, 50) + "}", 40,
         [](const CanvasBlock& b) { return b.as<Steps>()->items.size(); }},
        {R"({"kind":"metrics","items":)" + repeated(R"({"label":"l","value":"1"})", 9) + "}", 8,
         [](const CanvasBlock& b) { return b.as<Metrics>()->items.size(); }},
        {R"({"kind":"chart","points":)" + repeated(R"({"label":"l","value":1})", 70) + "}", 60,
         [](const CanvasBlock& b) { return b.as<Chart>()->points.size(); }},
        {R"({"kind":"ideas","items":)" + repeated(R"({"title":"t"})", 13) + "}", 12,
         [](const CanvasBlock& b) { return b.as<Ideas>()->items.size(); }},
        {R"({"kind":"compare","options":)" + repeated("{}", 5) + "}", 4,
         [](const CanvasBlock& b) { return b.as<Compare>()->options.size(); }},
        {R"({"kind":"timeline","items":)" + repeated(R"({"time":"1","title":"t"})", 31) + "}", 30,
         [](const CanvasBlock& b) { return b.as<Timeline>()->items.size(); }},
        {R"({"kind":"files","paths":)" + textArray(30) + "}", 24,
         [](const CanvasBlock& b) { return size_t(b.as<Files>()->paths.size()); }},
        {R"({"kind":"bubble","chips":)" + textArray(6) + "}", 4,
         [](const CanvasBlock& b) { return size_t(b.as<Bubble>()->chips.size()); }},
        {R"({"kind":"mail","to":)" + textArray(25) + "}", 20,
         [](const CanvasBlock& b) { return size_t(b.as<CanvasMail>()->to.size()); }},
        {R"({"kind":"mail","cc":)" + textArray(25) + "}", 20,
         [](const CanvasBlock& b) { return size_t(b.as<CanvasMail>()->cc.size()); }},
        {R"({"kind":"mail","attachments":)" + textArray(12) + "}", 10,
         [](const CanvasBlock& b) { return size_t(b.as<CanvasMail>()->attachments.size()); }},
        {R"({"kind":"preview","url":"http://localhost:3000","steps":)" + repeated(R"({"click":"a"})", 35) + "}", 30,
         [](const CanvasBlock& b) { return b.as<CanvasPreview>()->steps.size(); }},
        {R"({"kind":"media","items":)" + repeated(R"({"path":"/a.png"})", 14) + "}", 12,
         [](const CanvasBlock& b) { return b.as<Media>()->items.size(); }},
    };
    for (const Case& c : cases) {
        // Only the first 60 bytes label a failure, enough to show the kind without printing the
        // whole repeated list.
        EXPECT_EQ(c.count(block(c.json)), c.expected) << c.json.left(60).toStdString();
    }
}

// A list is taken whole or not at all: the card without a title also discards the valid card
// before it. Groups differ, as they skip bad entries and keep the rest.
TEST(CanvasBlockDecoder, OneMalformedRecordEmptiesTheList) {
    EXPECT_TRUE(block(R"({"kind":"cards","items":[{"title":"a"},{"badge":"b"}]})").as<Cards>()->items.empty());
    EXPECT_TRUE(block(R"({"kind":"cards","items":{"title":"a"}})").as<Cards>()->items.empty());
    EXPECT_TRUE(block(R"({"kind":"files","paths":["/a",3]})").as<Files>()->paths.isEmpty());
    EXPECT_TRUE(block(R"({"kind":"files","paths":"/a"})").as<Files>()->paths.isEmpty());
    // Recipients also accept a bare string, read as a list of one, whereas the paths of a files
    // block do not.
    EXPECT_EQ(block(R"({"kind":"mail","to":"a@x.org"})").as<CanvasMail>()->to, QStringList{"a@x.org"});
    EXPECT_TRUE(block(R"({"kind":"mail","to":["a@x.org",1]})").as<CanvasMail>()->to.isEmpty());
}

// Columns, rows and the cells of each row are capped separately: 10 columns become 8, 70 rows
// become 60, and 10 cells become 8.
TEST(CanvasBlockDecoder, TablesKeepEightColumnsSixtyRowsEightCells) {
    const QByteArray row = textArray(10, "c");
    const CanvasBlock decoded =
        block(R"({"kind":"table","columns":)" + textArray(10) + R"(,"rows":)" + repeated(row, 70) + "}");
    const Table* table = decoded.as<Table>();
    EXPECT_EQ(table->columns.size(), 8);
    // Must stop the test on failure, because the next line indexes the last kept row.
    ASSERT_EQ(table->rows.size(), 60u);
    EXPECT_EQ(table->rows[59].size(), 8);
    // The number in the second row discards the first row as well, though that one is valid.
    EXPECT_TRUE(block(R"({"kind":"table","rows":[["a"],[1]]})").as<Table>()->rows.empty());
}

// Three cases are kept apart: a missing value takes the default, a whole number out of range moves
// to the nearest bound, and a wrong type or a fraction counts as missing. So last gives 5 for 2,
// 60 for 1000, and 20 for both "10" and 10.5, while 12.0 passes as the whole number 12.
TEST(CanvasBlockDecoder, NumbersAreClamped) {
    struct Case {
        QByteArray json;
        qint64 expected;
        qint64 (*read)(const CanvasBlock&);
    };
    const auto last = [](const CanvasBlock& b) { return b.as<Activity>()->last; };
    const auto columns = [](const CanvasBlock& b) { return b.groupRecord()->columns; };
    const auto count = [](const CanvasBlock& b) { return b.as<GitEvent>()->count.value_or(-100); };
    const Case cases[] = {
        {R"({"kind":"activity"})", 20, last},
        {R"({"kind":"activity","last":2})", 5, last},
        {R"({"kind":"activity","last":1000})", 60, last},
        {R"({"kind":"activity","last":"10"})", 20, last},
        {R"({"kind":"activity","last":10.5})", 20, last},
        {R"({"kind":"activity","last":12.0})", 12, last},
        {R"({"kind":"group","columns":9})", 4, columns},
        {R"({"kind":"group","columns":0})", 2, columns},
        {R"({"kind":"group"})", 2, columns},
        {R"({"kind":"git","count":-3})", 0, count},
        {R"({"kind":"git","count":5000})", 999, count},
        {R"({"kind":"git"})", -100, count},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.read(block(c.json)), c.expected) << c.json.toStdString();
    }
    // Height bounds depend on the kind: 120 to 560 for html, 160 to 720 for a diagram and 240 to
    // 720 for a preview. A diagram is read back as Html yet keeps its own bounds. A missing html
    // height stays unset instead of taking a default.
    EXPECT_EQ(block(R"({"kind":"html","height":10})").as<Html>()->height, 120);
    EXPECT_EQ(block(R"({"kind":"html","height":900})").as<Html>()->height, 560);
    EXPECT_FALSE(block(R"({"kind":"html"})").as<Html>()->height);
    EXPECT_EQ(block(R"({"kind":"diagram","height":10})").as<Html>()->height, 160);
    EXPECT_EQ(block(R"({"kind":"diagram","height":900})").as<Html>()->height, 720);
    EXPECT_EQ(block(R"({"kind":"preview","url":"https://x.org","height":10})").as<CanvasPreview>()->height, 240);
    EXPECT_EQ(block(R"({"kind":"preview","url":"https://x.org","height":1e9})").as<CanvasPreview>()->height, 720);
}

// Unknown words fall back to a default in some fields, such as bar for a chart style or column for
// a group direction. A bubble's tone is open, so any word is kept.
TEST(CanvasBlockDecoder, WordsWithFixedChoices) {
    EXPECT_EQ(block(R"({"kind":"chart","style":"line"})").as<Chart>()->style, "line");
    EXPECT_EQ(block(R"({"kind":"chart","style":"pie"})").as<Chart>()->style, "bar");
    EXPECT_EQ(block(R"({"kind":"chart"})").as<Chart>()->style, "bar");
    EXPECT_EQ(block(R"({"kind":"group","direction":"diagonal"})").groupRecord()->direction, "column");
    EXPECT_EQ(block(R"({"kind":"group","direction":"grid","style":"glass"})").groupRecord()->style, "glass");
    EXPECT_EQ(block(R"({"kind":"bubble"})").as<Bubble>()->tone, "answer");
    EXPECT_EQ(block(R"({"kind":"bubble","tone":"anything"})").as<Bubble>()->tone, "anything");
    EXPECT_EQ(block(R"({"kind":"mail"})").as<CanvasMail>()->status, "draft");
    // The action is lowercased before it is matched, so PUSH is recognised, while the unknown
    // deploy becomes commit.
    EXPECT_EQ(block(R"({"kind":"git","action":"PUSH"})").as<GitEvent>()->action, "push");
    EXPECT_EQ(block(R"({"kind":"git","action":"deploy"})").as<GitEvent>()->action, "commit");
    EXPECT_EQ(block(R"({"kind":"git","text":"fixed it","url":"u"})").as<GitEvent>()->note, "fixed it");
    // The pick is kept although the block has no options, so code using it as an index must check
    // the range itself.
    EXPECT_EQ(block(R"({"kind":"compare","pick":9})").as<Compare>()->pick, 9);
    EXPECT_EQ(block(R"({"kind":"repository","folder":"/r","highlight":)" + quoted(QString(100, 'h')) + "}")
                  .as<Repository>()
                  ->highlight->size(),
              80);
}

// The diagram kind does not survive decoding: the source is wrapped into a page and the block
// reports html from then on. Its height is unset because none was given.
TEST(CanvasBlockDecoder, DiagramBecomesHtml) {
    const CanvasBlock diagram = block(R"({"kind":"diagram","mermaid":"graph TD; A-->B"})");
    EXPECT_EQ(diagram.kind(), "html");
    EXPECT_EQ(diagram, CanvasBlock(Html{Diagram::page(u"graph TD; A-->B"), std::nullopt}));
}

// A project section stores only the part after the prefix, and kind() puts the prefix back:
// project_plans is held as plans. The last line shows that a text sent along with such a word is
// ignored.
TEST(CanvasBlockDecoder, WidgetAndProjectWords) {
    EXPECT_EQ(block(R"({"kind":"clock"})"), CanvasBlock(Widget{"clock"}));
    EXPECT_EQ(block(R"({"kind":"clock"})").kind(), "clock");
    const CanvasBlock plans = block(R"({"kind":"project_plans"})");
    EXPECT_EQ(plans, CanvasBlock(ProjectSection{"plans"}));
    EXPECT_EQ(plans.kind(), "project_plans");
    EXPECT_NE(block(R"({"kind":"skills"})"), block(R"({"kind":"health"})"));
    EXPECT_EQ(block(R"({"kind":"skills","text":"x"})"), block(R"({"kind":"skills"})"));
}

// Steps are kept for a loopback address but dropped for a remote https one, which still previews.
// Plain http to a remote host gives an unsupported block whose text is a fixed explanation, not
// the text that was sent.
TEST(CanvasBlockDecoder, PreviewGating) {
    const CanvasBlock secure = block(R"({"kind":"preview","url":"https://x.org","steps":[{"click":"a"}]})");
    EXPECT_TRUE(secure.as<CanvasPreview>()->steps.empty());
    EXPECT_EQ(secure.as<CanvasPreview>()->device, "desktop");
    const CanvasBlock local =
        block(R"({"kind":"preview","url":"http://127.0.0.1:8000","device":"mobile","steps":[{"click":"a"}]})");
    EXPECT_EQ(local.as<CanvasPreview>()->steps.size(), 1u);
    EXPECT_EQ(local.as<CanvasPreview>()->device, "mobile");
    EXPECT_EQ(block(R"({"kind":"preview","url":"http://example.com","text":"x"})"),
              CanvasBlock::unsupported("preview", "Preview needs a local or https address"));
    // Even on a local address, a step whose wait is a string empties the step list.
    EXPECT_TRUE(block(R"({"kind":"preview","url":"http://localhost","steps":[{"wait":"x"}]})")
                    .as<CanvasPreview>()
                    ->steps.empty());
}

// An item with a relative path is dropped. Without a style in the input, the number of kept items
// decides: none gives grid and one gives hero, while a given strip wins over that choice.
TEST(CanvasBlockDecoder, MediaKeepsLocatedItems) {
    const CanvasBlock decoded = block(R"({"kind":"media","items":[{"path":"a.png"}]})");
    const Media* relative = decoded.as<Media>();
    EXPECT_TRUE(relative->items.empty());
    EXPECT_EQ(relative->style, "grid");
    EXPECT_EQ(block(R"({"kind":"media","items":[{"path":"/a.png"}]})").as<Media>()->style, "hero");
    EXPECT_EQ(block(R"({"kind":"media","style":"strip","items":[{"path":"/a.png"}]})").as<Media>()->style, "strip");
}

// Only non-objects are skipped, so of the four mixed entries 7 and null go, while the unknown kind
// nope stays as an unsupported block in its place.
TEST(CanvasBlockDecoder, GroupsCollectTwelveAndSkipNonObjects) {
    const QByteArray text = R"({"kind":"text","text":"x"})";
    const CanvasBlock bigBlock = block(R"({"kind":"group","blocks":)" + repeated(text, 15) + "}");
    const CanvasGroup* big = bigBlock.groupRecord();
    EXPECT_EQ(big->blocks.size(), 12u);
    const CanvasBlock mixedBlock =
        block(R"({"kind":"group","title":"G","blocks":[7,{"kind":"nope"},null,{"kind":"text"}]})");
    const CanvasGroup* mixed = mixedBlock.groupRecord();
    ASSERT_EQ(mixed->blocks.size(), 2u);
    EXPECT_EQ(mixed->blocks[0].kind(), "nope");
    EXPECT_EQ(mixed->title, "G");
    EXPECT_TRUE(block(R"({"kind":"group","blocks":{}})").groupRecord()->blocks.empty());
}

// Wraps a text block from the inside out, so depth 0 is the bare text and depth 2 is a group in a
// group. The text on each group identifies the level that the decoder refuses.
QByteArray nestedGroups(int depth) {
    QByteArray inner = R"({"kind":"text","text":"core"})";
    for (int i = 0; i < depth; ++i) {
        inner = R"({"kind":"group","text":"level","blocks":[)" + inner + "]}";
    }
    return inner;
}

// Counts groups along the first child only, which is enough for the single chain built above. The
// walk ends at a block that is not a group, and the empty check comes before front(), which needs
// an element.
int groupDepth(const CanvasBlock& outer) {
    int depth = 0;
    const CanvasBlock* at = &outer;
    while (const CanvasGroup* group = at->groupRecord()) {
        ++depth;
        if (group->blocks.empty()) {
            break;
        }
        at = &group->blocks.front();
    }
    return depth;
}

// The ninth group is not dropped or flattened: it turns into an unsupported block that keeps its
// kind and text, and its contents are gone.
TEST(CanvasBlockDecoder, GroupsNestAtMostEightDeep) {
    EXPECT_EQ(groupDepth(block(nestedGroups(8))), 8);
    const CanvasBlock nine = block(nestedGroups(9));
    EXPECT_EQ(groupDepth(nine), 8);
    const CanvasBlock* at = &nine;
    // Eight steps lead from the outermost group, level 1, to the block at level 9.
    for (int i = 0; i < 8; ++i) {
        at = &at->groupRecord()->blocks.front();
    }
    EXPECT_EQ(*at, CanvasBlock::unsupported("group", "level"));
}

// Editing a group means copying its record, changing the copy and building a new block from it.
// The original must still hold one child after the copy has gained a second.
TEST(CanvasBlockDecoder, CopiesAreIndependentValues) {
    const CanvasBlock original = block(R"({"kind":"group","blocks":[{"kind":"text","text":"a"}]})");
    const CanvasBlock copy = original;
    EXPECT_EQ(copy, original);
    CanvasGroup changed = *copy.groupRecord();
    changed.blocks.push_back(Text{"b"});
    EXPECT_NE(CanvasBlock::group(changed), original);
    EXPECT_EQ(original.groupRecord()->blocks.size(), 1u);
}

TEST(CanvasBlock, HasFortyOneKeys) {
    EXPECT_EQ(CanvasBlock::keys().size(), 41);
    // The set drops duplicates, so an equal size proves that the keys are distinct. Taking begin()
    // and end() from two calls works only while keys() returns a reference to the same list.
    EXPECT_EQ(QSet<QString>(CanvasBlock::keys().begin(), CanvasBlock::keys().end()).size(), 41);
}

}  // namespace
