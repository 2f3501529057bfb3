// The HTML block's rules (caption, heights, the still preview's text, the
// enlarge hook), the widget store's bounds and the store's answers, and the
// block drawn offscreen: in a still picture, and live in a program without
// the web engine, it shows the page's text and makes no web view.

#include "RichScene.h"

#include "HelvaneUI/canvas/CanvasBlockViews.h"
#include "HelvaneUI/canvas/HTMLBlock.h"
#include "HelvaneUI/canvas/HTMLBlockLooks.h"
#include "HelvaneUI/canvas/HTMLStaticPreview.h"
#include "HelvaneUI/canvas/SandboxCoordinator.h"
#include "HelvaneUI/canvas/WidgetStore.h"
#include "Platform/defaults/Defaults.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The lower-case data-helvane-diagram marker in this page is what makes the caption rule call it a
// diagram. The rule test and the drawn caption test both use it, so a change to the marker shows
// up in both.
const QString diagramPage = QStringLiteral("<div class=\"mermaid\" data-helvane-diagram>flowchart TD</div>");

TEST(HTMLBlockLooks, TheCaptionNamesDiagramsAndSandboxedPages) {
    EXPECT_EQ(HTMLBlockLooks::caption(diagramPage),
              (QVariantMap{{QStringLiteral("title"), QStringLiteral("Diagram")},
                           {QStringLiteral("notes"), QStringList{QStringLiteral("· pinch to zoom")}}}));
    // The marker's words stand here as plain text with a capital D, so the match fails and the
    // page gets the ordinary title. Only such a page carries the sandbox note; the pinch note
    // comes with either title.
    EXPECT_EQ(HTMLBlockLooks::caption(QStringLiteral("<p>data-helvane-Diagram</p>")),
              (QVariantMap{{QStringLiteral("title"), QStringLiteral("Interactive")},
                           {QStringLiteral("notes"),
                            QStringList{QStringLiteral("· sandboxed, offline"), QStringLiteral("· pinch to zoom")}}}))
        << "the marker is found case-sensitively";
}

TEST(HTMLBlockLooks, HeightRules) {
    // Reports without a fixed height: clamped to 80…560.
    for (const auto& [report, measured] : {std::pair{30.0, 80.0}, std::pair{400.0, 400.0}, std::pair{2000.0, 560.0},
                                           std::pair{80.0, 80.0}, std::pair{560.0, 560.0}, std::pair{-5.0, 80.0}}) {
        // The arguments are the fixed height, the height held so far and the new report. With no
        // fixed height the 160 held before plays no part: 30 and -5 both give 80, 2000 gives 560,
        // and the bounds 80 and 560 come back unchanged.
        EXPECT_EQ(HTMLBlockLooks::measuredAfter(QVariant(), 160, report), measured) << report;
    }
    // The held 160 comes back, neither the fixed 300 nor the clamped 560. The fixed height is
    // applied later, in contentHeight.
    EXPECT_EQ(HTMLBlockLooks::measuredAfter(QVariant(300.0), 160, 2000), 160) << "a fixed height ignores reports";
    EXPECT_EQ(HTMLBlockLooks::initialMeasured(), 160);
    // The arguments are the still flag, the fixed height, the measured height and the text's
    // height. These three calls pin the precedence: still text first, then the fixed height, then
    // the measured one.
    EXPECT_EQ(HTMLBlockLooks::contentHeight(false, QVariant(300.0), 400, 50), 300);
    EXPECT_EQ(HTMLBlockLooks::contentHeight(false, QVariant(), 400, 50), 400);
    EXPECT_EQ(HTMLBlockLooks::contentHeight(true, QVariant(300.0), 400, 50), 50)
        << "a still preview is as tall as its text";
}

TEST(HTMLStaticPreview, TheVisibleTextAsOneParagraph) {
    // Lower-case style and script elements go with their contents, before other tags are stripped;
    // otherwise the '<b>' inside the script's string would be taken for a tag and the rest of the
    // script would show. An upper-case STYLE or an unclosed style loses only its tag, so "x" and
    // "unclosed" stay. A tag parts words like a space, entities are not decoded, runs of any white
    // space (no-break and em spaces too) become one space, and a page with nothing left gets a
    // fixed phrase.
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("<style>p{color:red}</style><script>var a='<b>';</script><p>Hello   <b>world</b></p>"),
         QStringLiteral("Hello world")},
        {QStringLiteral("<STYLE>x</STYLE><p>a</p>"), QStringLiteral("x a")},
        {QStringLiteral("<p>Tom &amp; Jerry</p>\n\n<p>next\tline</p>"), QStringLiteral("Tom &amp; Jerry next line")},
        {QStringLiteral("<script>\nlet s = 1;\n</script>\n<div><br></div>"), QStringLiteral("Interactive page")},
        {QString(), QStringLiteral("Interactive page")},
        {QStringLiteral("a\u00a0b\u2003c"), QStringLiteral("a b c")},
        {QStringLiteral("<p>x</p><style>unclosed"), QStringLiteral("x unclosed")},
    };
    for (const auto& [html, text] : cases) {
        EXPECT_EQ(HTMLStaticPreview::text(html), text) << html.toStdString();
    }
    // Long text is cut at 400 characters with nothing added to mark the cut.
    EXPECT_EQ(HTMLStaticPreview::text(QStringLiteral("<p>") + QString(1000, u'x') + QStringLiteral("</p>")),
              QString(400, u'x'));
    // Each repeat is two UTF-16 units, an e and a combining accent, that read as one character.
    // The cut counts the characters read, so 400 of them make 800 units; a cut by units would give
    // 400.
    const QString flags = QStringLiteral("e\u0301").repeated(500);
    EXPECT_EQ(HTMLStaticPreview::text(flags).size(), 800) << "400 characters, each with its accent";
}

TEST(HTMLBlockLooks, TheEnlargeHookPassesTheFragment) {
    // The hook is shared by the whole program, so the test clears what an earlier one may have
    // left, and clears its own before the list it captures by reference goes out of scope.
    HTMLBlock::expand.reset();
    EXPECT_FALSE(HTMLBlockLooks::canExpand());
    // Without a hook the call does nothing, and the fragment is not kept for a hook set later: the
    // list at the end holds only the second one.
    HTMLBlockLooks::expand(QStringLiteral("<p>lost</p>"));
    QStringList opened;
    HTMLBlock::expand = [&](const QString& fragment) { opened << fragment; };
    EXPECT_TRUE(HTMLBlockLooks::canExpand());
    HTMLBlockLooks::expand(QStringLiteral("<p>big</p>"));
    HTMLBlock::expand.reset();
    EXPECT_EQ(opened, QStringList{QStringLiteral("<p>big</p>")});
    EXPECT_EQ(HTMLBlock::document(u"<p>x</p>").count(QStringLiteral("<p>x</p>")), 1);
}

// Each member is built from the one before it, so the order of declaration matters. Destruction
// runs the other way, which leaves the temporary folder to be removed last.
class WidgetStoreTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    WidgetStore store{defaults};
};

TEST_F(WidgetStoreTest, ValuesComeBackFromTheFileAndScopesStayApart) {
    ASSERT_TRUE(store.set(QStringLiteral("tab-1"), QStringLiteral("count"), QStringLiteral("{\"n\":3}")));
    ASSERT_TRUE(store.set(QStringLiteral("team/board"), QStringLiteral("count"), QStringLiteral("7")));
    // A second Defaults opens the same file while the first is still alive and without any
    // explicit save, so a set must have reached the file by the time it returns.
    platform::Defaults again(defaults.filePath());
    WidgetStore reopened(again);
    EXPECT_EQ(reopened.value(QStringLiteral("tab-1"), QStringLiteral("count")), QStringLiteral("{\"n\":3}"));
    EXPECT_EQ(reopened.value(QStringLiteral("team/board"), QStringLiteral("count")), QStringLiteral("7"));
    EXPECT_EQ(reopened.value(QStringLiteral("tab-2"), QStringLiteral("count")), std::nullopt);
    EXPECT_TRUE(again.contains(QStringLiteral("helvane.widgetstore.tab-1")));
    EXPECT_TRUE(again.contains(QStringLiteral("helvane.widgetstore.team/board")));
}

TEST_F(WidgetStoreTest, AStoredEntryOfTheWrongShapeReadsEmpty) {
    // A scope is stored as the text of a JSON object whose values are all strings. These are an
    // array, an object holding a number, text that does not parse, and a setting that is not text.
    for (const QVariant& stored : {QVariant(QStringLiteral("[1,2]")), QVariant(QStringLiteral("{\"a\":1}")),
                                   QVariant(QStringLiteral("not json")), QVariant(5)}) {
        defaults.set(WidgetStore::defaultsKey(QStringLiteral("s")), stored);
        EXPECT_TRUE(store.entries(QStringLiteral("s")).isEmpty()) << stored.toString().toStdString();
    }
    ASSERT_TRUE(store.set(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("1")));
    EXPECT_EQ(store.entries(QStringLiteral("s")).size(), 1) << "the next set replaces it";
}

TEST_F(WidgetStoreTest, AScopeIsBounded) {
    EXPECT_FALSE(store.set(QStringLiteral("s"), QString(121, u'k'), QStringLiteral("1")));
    EXPECT_TRUE(store.set(QStringLiteral("s"), QString(120, u'k'), QStringLiteral("1")));
    EXPECT_FALSE(store.set(QStringLiteral("b"), QStringLiteral("big"), QString(200'001, u'v')));
    EXPECT_TRUE(store.set(QStringLiteral("b"), QStringLiteral("big"), QString(200'000, u'v')));
    // The key of 120 letters already takes one place, so 255 more from i = 1 fill the scope to
    // exactly 256. The refused key of 121 letters took none.
    for (int i = 1; i < 256; ++i) {
        ASSERT_TRUE(store.set(QStringLiteral("s"), QStringLiteral("key %1").arg(i), QStringLiteral("1")));
    }
    EXPECT_EQ(store.entries(QStringLiteral("s")).size(), 256);
    EXPECT_FALSE(store.set(QStringLiteral("s"), QStringLiteral("the 257th"), QStringLiteral("1")));
    // The limit on the number of keys holds for new keys only, so a full scope can still be
    // updated. The value is not JSON, and the store takes it as it is.
    EXPECT_TRUE(store.set(QStringLiteral("s"), QStringLiteral("key 2"), QStringLiteral("changed")))
        << "a key already there can change";
    // Characters: keys and values of a scope count together, up to
    // 2,000,000; the stored entry here holds nine values of 200,000 and
    // one more no longer fits.
    QJsonObject nine;
    for (int i = 0; i < 9; ++i) {
        nine.insert(QStringLiteral("v%1").arg(i), QString(200'000, u'v'));
    }
    defaults.set(WidgetStore::defaultsKey(QStringLiteral("t")),
                 QString::fromUtf8(QJsonDocument(nine).toJson(QJsonDocument::Compact)));
    // Nine keys of 2 characters with values of 200,000 make 1,800,018. Another 200,002 would give
    // 2,000,020, over the bound; the next value brings it to 1,999,920, which fits. The refused
    // set leaves the nine entries in place.
    EXPECT_FALSE(store.set(QStringLiteral("t"), QStringLiteral("v9"), QString(200'000, u'v')));
    EXPECT_TRUE(store.set(QStringLiteral("t"), QStringLiteral("v9"), QString(199'900, u'v')));
    EXPECT_EQ(store.entries(QStringLiteral("t")).size(), 10);
}

TEST_F(WidgetStoreTest, TheSandboxAnswersOnlyWithAScopeAndAShortKey) {
    using Request = platform::PageBridge::StoreRequest;
    // "none" is a request left unanswered, "null" an answer of null.
    const auto answer = [&](const std::optional<QString>& scope, Request request) -> QString {
        // The result is an optional within an optional: the outer one says whether to answer at
        // all, the inner one holds the value or null.
        const auto given = SandboxCoordinator::answer(defaults, scope, request);
        return !given ? QStringLiteral("none") : given->value_or(QStringLiteral("null"));
    };
    EXPECT_EQ(answer(std::nullopt, Request{1, QStringLiteral("k"), false, {}}), QStringLiteral("none"));
    EXPECT_EQ(answer(QStringLiteral("s"), Request{1, QString(121, u'k'), true, QStringLiteral("1")}),
              QStringLiteral("none"));
    EXPECT_EQ(answer(QStringLiteral("s"), Request{1, QStringLiteral("k"), false, {}}), QStringLiteral("null"))
        << "a key never set gives null";
    // A set is answered with null, not with the value stored, so the answer alone does not tell a
    // stored value from a refused one.
    EXPECT_EQ(answer(QStringLiteral("s"), Request{2, QStringLiteral("k"), true, QStringLiteral("{\"a\":1}")}),
              QStringLiteral("null"));
    EXPECT_EQ(answer(QStringLiteral("s"), Request{3, QStringLiteral("k"), true, QString(200'001, u'x')}),
              QStringLiteral("null"))
        << "a value too long is answered null all the same";
    EXPECT_EQ(answer(QStringLiteral("s"), Request{4, QStringLiteral("k"), false, {}}), QStringLiteral("{\"a\":1}"))
        << "the value before stays";
    EXPECT_EQ(answer(QStringLiteral("other"), Request{5, QStringLiteral("k"), false, {}}), QStringLiteral("null"));
}

// An HTML block given what the dispatcher gives it.
struct HTMLScene : RichScene {
    // The block goes in twice, as the scene's own value and through argumentsOf, whose result QML
    // reads as htmlArguments. An absent height therefore takes the dispatcher's own conversion
    // instead of one made up for the test.
    HTMLScene(const QString& html, std::optional<double> height, OffscreenWindow::Look look = {})
        : RichScene(R"(HTMLBlock { objectName: "block"; x: 16; y: 16; width: 380; context: canvasContext
                                   html: htmlArguments.html; htmlHeight: htmlArguments.htmlHeight })",
                    CanvasBlockValue(CanvasBlock(canvasblocks::Html{html, height})), look, 420, 360,
                    {{QStringLiteral("htmlArguments"),
                      CanvasBlockViews::argumentsOf(CanvasBlock(canvasblocks::Html{html, height}), {}, {})}}) {}
};

// The title comes first and the notes follow in the order they are found, so comparing the lists
// also checks the order of the notes.
QStringList captionTexts(const HTMLScene& scene) {
    QStringList texts{scene.part(QStringLiteral("htmlTitle"))->property("text").toString()};
    for (QQuickItem* note : blockscene::allNamed(scene.root(), QStringLiteral("htmlNote"))) {
        texts << note->property("text").toString();
    }
    return texts;
}

TEST(HTMLBlockView, WithoutTheWebEngineThePageShowsAsText) {
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still ? "still" : "live");
        // The hook must be set before the scene is built. It is cleared straight afterwards, yet
        // the live button is still expected to show, so the view keeps what it found when it was
        // made.
        HTMLBlock::expand = [](const QString&) {};
        HTMLScene block(QStringLiteral("<style>b{}</style><p>Hello   <b>world</b></p>"), std::nullopt,
                        {true, platform::DesktopAppearance::ColorScheme::dark, still, false});
        HTMLBlock::expand.reset();
        EXPECT_EQ(block.part(QStringLiteral("htmlStaticText"))->property("text").toString(),
                  QStringLiteral("Hello world"));
        EXPECT_EQ(blockscene::itemUnder(block.root(), QStringLiteral("sandboxCoordinator")), nullptr)
            << "no web view is made";
        EXPECT_EQ(block.part(QStringLiteral("htmlEnlarge"))->isVisible(), !still)
            << "the enlarge button shows live only, when a host set the hook";
        EXPECT_EQ(captionTexts(block),
                  (QStringList{QStringLiteral("Interactive"), QStringLiteral("· sandboxed, offline"),
                               QStringLiteral("· pinch to zoom")}));
    }
    HTMLScene plain(QStringLiteral("<p>x</p>"), std::nullopt);
    EXPECT_FALSE(plain.part(QStringLiteral("htmlEnlarge"))->isVisible()) << "no hook, no button";
    HTMLScene diagram(diagramPage, 300.0);
    EXPECT_EQ(captionTexts(diagram), (QStringList{QStringLiteral("Diagram"), QStringLiteral("· pinch to zoom")}));
}

TEST(HTMLBlockView, TheEnlargeButtonHandsTheFragmentToTheHost) {
    QStringList opened;
    HTMLBlock::expand = [&](const QString& fragment) { opened << fragment; };
    const QString fragment = QStringLiteral("<p>the <i>fragment</i></p>");
    HTMLScene block(fragment, std::nullopt);
    blockscene::click(block.part(QStringLiteral("htmlEnlarge")));
    // Events are drained while the hook is still set, so a click handled late still reaches the
    // list.
    testsupport::drainEvents();
    HTMLBlock::expand.reset();
    // The host gets the fragment as written, tags included, not the preview's plain text or the
    // full document built around it.
    EXPECT_EQ(opened, QStringList{fragment});
}

class HTMLRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(HTMLRender, TheStillFormDrawsWithoutAWarning) {
    // The parameter supplies the colour scheme and whether the picture is still; its name also
    // goes into the artefact's file name.
    HTMLScene block(QStringLiteral("<h1>Budget</h1><p>Drag the slider to plan the month.</p><script>x()</script>"),
                    std::nullopt, {true, GetParam().scheme, GetParam().isStatic, false});
    testsupport::drainEvents();
    const QImage image = block.scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("html-%1").arg(QString::fromLatin1(GetParam().name)))));
    // The heading and the paragraph run together with one space between them, and the script's
    // call leaves no trace. This must hold in the live looks too, as no web engine is there to
    // draw the page.
    EXPECT_EQ(block.part(QStringLiteral("htmlStaticText"))->property("text").toString(),
              QStringLiteral("Budget Drag the slider to plan the month."));
}

INSTANTIATE_TEST_SUITE_P(Looks, HTMLRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
