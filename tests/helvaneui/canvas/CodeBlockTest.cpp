// The code block: its header label, the copy button putting exactly the
// shown text on the clipboard, long lines scrolling live and cut in a
// still picture, and the card drawn offscreen in the four looks.

#include "RichScene.h"

#include "HelvaneUI/canvas/CanvasBlockViews.h"
#include "HelvaneUI/canvas/CodeBlockLooks.h"
#include "Platform/app/Pasteboard.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>

#include <gtest/gtest.h>

namespace {

// Follows a code block from its arguments to the screen and the clipboard. CodeBlockLooks is asked
// directly for the label and the button's face; the other tests build a CodeScene, which passes
// language and code through the dispatcher's own argument conversion into the QML. Items are then
// found by name, clicked or measured, with pending events run after a click before its effects are
// read. The clipboard tests share the one Pasteboard, so they write a known text first.
const QString sample =
    QStringLiteral("fn main() {\n\tlet x = 1;\n\n    // a comment\n\tprintln!(\"{}\", x);  "
                   "// a long line that runs far past the right edge of the card, so it has to scroll sideways\n}\n");

// No value and null both mean that no language was given and read "code". An empty string is a
// given language and stays empty, so the two must not be merged.
TEST(CodeBlockLooks, LabelsAndTheCopyButton) {
    EXPECT_EQ(CodeBlockLooks::label(QVariant()), QStringLiteral("code"));
    EXPECT_EQ(CodeBlockLooks::label(QVariant::fromValue(nullptr)), QStringLiteral("code"));
    EXPECT_EQ(CodeBlockLooks::label(QString()), QString());
    EXPECT_EQ(CodeBlockLooks::label(QStringLiteral("html")), QStringLiteral("html"));
    EXPECT_EQ(CodeBlockLooks::copyButton(false),
              (QVariantMap{{QStringLiteral("title"), QStringLiteral("Copy")},
                           {QStringLiteral("symbol"), QStringLiteral("doc.on.doc")}}));
    EXPECT_EQ(CodeBlockLooks::copyButton(true), (QVariantMap{{QStringLiteral("title"), QStringLiteral("Copied")},
                                                             {QStringLiteral("symbol"), QStringLiteral("checkmark")}}));
}

// A code block given what the dispatcher gives it for its block.
struct CodeScene : RichScene {
    // The block goes in twice: once as the scene's block and once as codeArguments, the map the
    // QML binds its language and code to. The view thus sees a missing language in the form the
    // dispatcher gives it.
    CodeScene(std::optional<QString> language, const QString& code, OffscreenWindow::Look look = {})
        : RichScene(R"(CodeBlock { objectName: "block"; x: 16; y: 16; width: 360; context: canvasContext
                                   language: codeArguments.language; code: codeArguments.code })",
                    CanvasBlockValue(CanvasBlock(canvasblocks::Code{language, code})), look, 400, 400,
                    {{QStringLiteral("codeArguments"),
                      CanvasBlockViews::argumentsOf(CanvasBlock(canvasblocks::Code{language, code}), {}, {})}}) {}
};

// The same three cases as for the label function, now after the trip through the dispatcher, where
// absent and empty have to remain apart.
TEST(CodeBlockView, TheHeaderNamesTheLanguageAsGiven) {
    for (const auto& [language, label] :
         {std::pair{std::optional<QString>(), QStringLiteral("code")},
          std::pair{std::optional<QString>(QString()), QString()},
          std::pair{std::optional<QString>(QStringLiteral("html")), QStringLiteral("html")}}) {
        CodeScene code(language, QStringLiteral("<p>Hi</p>"));
        EXPECT_EQ(code.part(QStringLiteral("codeLabel"))->property("text").toString(), label);
    }
}

TEST(CodeBlockView, CopyPutsExactlyTheShownTextOnTheClipboard) {
    // Other text is put there first, so that a match afterwards can only come from the click.
    platform::Pasteboard::setText(QStringLiteral("something from before"));
    CodeScene code(QStringLiteral("rust"), sample);
    // The sample has tabs, an empty line, double spaces and a final line break, so any trimming or
    // tab conversion on the way would show.
    EXPECT_EQ(code.part(QStringLiteral("codeText"))->property("text").toString(), sample);
    EXPECT_EQ(code.part(QStringLiteral("codeCopyTitle"))->property("text").toString(), QStringLiteral("Copy"));
    blockscene::click(code.part(QStringLiteral("codeCopy")));
    testsupport::drainEvents();
    EXPECT_EQ(platform::Pasteboard::text(), sample);
    EXPECT_EQ(code.part(QStringLiteral("codeCopyTitle"))->property("text").toString(), QStringLiteral("Copied"));
    // With the clipboard changed from elsewhere, a second click has to copy again even though the
    // button still reads "Copied".
    platform::Pasteboard::setText(QStringLiteral("changed"));
    blockscene::click(code.part(QStringLiteral("codeCopy")));
    testsupport::drainEvents();
    EXPECT_EQ(platform::Pasteboard::text(), sample);
    EXPECT_EQ(code.part(QStringLiteral("codeCopyTitle"))->property("text").toString(), QStringLiteral("Copied"));
}

TEST(CodeBlockView, LongLinesScrollLiveAndAreCutStill) {
    QStringList hundred;
    for (int i = 0; i < 100; ++i) {
        hundred << QStringLiteral("line %1").arg(i);
    }
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still ? "still" : "live");
        CodeScene code(std::nullopt, sample, {true, platform::DesktopAppearance::ColorScheme::dark, still, false});
        QQuickItem* scroller = code.part(QStringLiteral("codeScroller"));
        QQuickItem* text = code.part(QStringLiteral("codeText"));
        EXPECT_GT(text->width(), scroller->width()) << "the long line is not wrapped";
        EXPECT_TRUE(scroller->clip());
        // A still picture cannot be scrolled, so there the long line is just clipped at the card's
        // edge.
        EXPECT_EQ(scroller->property("interactive").toBool(), !still);
        EXPECT_NEAR(scroller->width(), 360, 0.5) << "the card keeps its width";
        if (!still) {
            // Scrolled to its end, the line's last part lies in the card.
            scroller->setProperty("contentX", text->width() - scroller->width());
            // With a text 900 wide in a card of 360, the offset is 540 and the text's end lands at
            // 900 - 540 = 360, the right edge. This holds as long as the text starts at the left
            // edge of the scrolled content.
            EXPECT_NEAR(text->mapToItem(scroller, QPointF(text->width(), 0)).x(), scroller->width(), 0.5);
        }
    }
    CodeScene tall(std::nullopt, hundred.join(u'\n'));
    // At 12 units a line or more, a hundred lines pass the window's height of 400, so the card is
    // not limited by it.
    EXPECT_GT(tall.root()->height(), 100 * 12) << "every line shows; the card grows with them";
}

// One test runs per look, each with its own scheme and its live or static state.
class CodeRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(CodeRender, TheCardDrawsWithoutAWarning) {
    CodeScene code(QStringLiteral("rust"), sample, {true, GetParam().scheme, GetParam().isStatic, false});
    testsupport::drainEvents();
    const QImage image = code.scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("code-%1").arg(QString::fromLatin1(GetParam().name)))));
    for (const QString& text : textsUnder(code.root())) {
        EXPECT_FALSE(namesAnotherSystem(text)) << text.toStdString();
    }
    // The card lies darker than a light background; on the dark one its
    // header band shows lighter.
    QQuickItem* card = code.part(QStringLiteral("codeCard"));
    const qreal ratio = image.devicePixelRatio();
    // The body is read close to the lower left corner, and the header band 3 units under the top
    // edge.
    const QColor body = image.pixelColor((card->mapToScene(QPointF(4, card->height() - 4)) * ratio).toPoint());
    const QColor header = image.pixelColor((card->mapToScene(QPointF(card->width() / 2, 3)) * ratio).toPoint());
    // The block starts at 16, 16, so this pixel lies outside the card.
    const QColor background = image.pixelColor(2, 2);
    if (GetParam().scheme == platform::DesktopAppearance::ColorScheme::light) {
        // Lightness runs from 0 to 255; a gap of 40 asks for a card that is clearly darker and not
        // just tinted.
        EXPECT_LT(body.lightness(), background.lightness() - 40);
    } else {
        EXPECT_GT(header.lightness(), background.lightness());
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, CodeRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
