// The styled text of AI-written Markdown: its line limit, copying, links
// and how it draws, in the four looks, offscreen.

#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/CanvasLinks.h"
#include "HelvaneUI/canvas/StyledTextDocument.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// Some 300 characters, enough to run past three lines at a width of 200. It holds no quotation
// mark, backslash or line break, because one test pastes it unescaped between the quotes of a QML
// string.
const QString reportText =
    QStringLiteral("The **build** failed in `ci/run` after the tests of the canvas had passed, because the disk "
                   "of the runner filled up with pictures of every view in every look, and the step that cleans "
                   "them only runs when the whole suite is green, which it was not, so the next run found the "
                   "disk full again and failed earlier still.");

// The cast gives null both for a name that is not found and for an object that is no QQuickItem.
// EXPECT only records the failure, as ASSERT cannot be used in a function that returns a value, so
// the null still goes back to the caller.
QQuickItem* item(const OffscreenWindow& scene, const char* name) {
    auto* found = qobject_cast<QQuickItem*>(scene.find(name));
    EXPECT_TRUE(found) << name;
    return found;
}

TEST(StyledText, CutsALongTextAtItsLineLimitWithAnEllipsis) {
    const MarkdownRuns runs = md(reportText);
    const StyledRunsLook look{Fonts::monoFamily()};
    const QFont font = Fonts::body();
    // The result is a position in the runs' plain text. It must be above zero here, since -1 means
    // that nothing was cut.
    const qsizetype cut = StyledTextDocument::cutToFit(runs, look, font, 200, 3);
    ASSERT_GT(cut, 0);
    // The document has to be laid out as the cut was measured: same font, same width, design
    // metrics. The margin is set to zero because Qt's default of 4 on each side would leave 192 of
    // the 200 pixels for the text and move the line breaks.
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
    document.setTextWidth(200);
    writeRuns(document, runs, look, cut);
    EXPECT_EQ(lineCount(document), 3);
    EXPECT_TRUE(document.toPlainText().endsWith(QStringLiteral("…")));
    // chopped(1) takes off the ellipsis; what remains must be an unchanged beginning of the full
    // plain text.
    EXPECT_TRUE(plainText(runs).startsWith(document.toPlainText().chopped(1)));
    // One character more no longer fits.
    writeRuns(document, runs, look, cut + 1);
    // Together with the three lines counted above, this shows that the cut is the last position
    // that fits and not just one that does.
    EXPECT_GT(lineCount(document), 3);
    // A text that fits, or no limit, is never cut.
    EXPECT_EQ(StyledTextDocument::cutToFit(md("short"), look, font, 200, 3), -1);
    // A limit of 0 means unlimited, so the same text that was cut above gives -1 here.
    EXPECT_EQ(StyledTextDocument::cutToFit(runs, look, font, 200, 0), -1);
}

TEST(StyledText, TheItemNeverShowsAFourthLine) {
    // Width and limit are those of the test above, now going through the QML item instead of a
    // document built by hand.
    OffscreenWindow scene("StyledText { objectName: \"text\"; width: 200; lineLimit: 3; markdown: \"" +
                              reportText.toUtf8() + "\" }",
                          240, 200, {});
    QQuickItem* text = item(scene, "text");
    EXPECT_EQ(text->property("lineCount").toInt(), 3);
    EXPECT_TRUE(text->property("truncated").toBool());
    EXPECT_TRUE(text->property("text").toString().endsWith(QStringLiteral("…")));
    // Without a limit the text is whole.
    text->setProperty("lineLimit", 0);
    // Lets work queued by the new limit run before the properties are read again.
    testsupport::drainEvents();
    EXPECT_FALSE(text->property("truncated").toBool());
    // The whole text comes back without Markdown marks and without the ellipsis.
    EXPECT_EQ(text->property("text").toString(), plainText(md(reportText)));
    EXPECT_GT(text->property("lineCount").toInt(), 3);
}

TEST(StyledText, CopyingGivesThePlainText) {
    OffscreenWindow scene(
        R"(StyledText { objectName: "text"; width: 400; markdown: "A **strong** word, `code` and a [link](https://example.com) ~~gone~~" })",
        420, 100, {});
    QQuickItem* text = item(scene, "text");
    // The runs keep their looks in the shown document.
    QTextDocument* document = text->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    // A cursor's charFormat is that of the character before it, hence the + 1: "strong" starts at
    // 2, the cursor goes to 3 and the format read is that of its "s". Position 2 would read the
    // space before it. A word that is not found gives -1 + 1 = 0, the format of the plain "A".
    const auto formatAt = [&](const QString& word) {
        QTextCursor cursor(document);
        cursor.setPosition(int(document->toPlainText().indexOf(word)) + 1);
        return cursor.charFormat();
    };
    EXPECT_EQ(formatAt("strong").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt("code").fontFamilies().toStringList(), QStringList{Fonts::monoFamily()});
    EXPECT_EQ(formatAt("link").anchorHref(), QStringLiteral("https://example.com"));
    EXPECT_TRUE(formatAt("gone").fontStrikeOut());
    // An unstyled word, to show that the looks of the runs around it do not spread.
    EXPECT_FALSE(formatAt("word").fontUnderline());
    // The selection comes first because copy takes what is selected. Both calls run at once on
    // this thread, so the clipboard can be read on the next line.
    QMetaObject::invokeMethod(text, "selectAll");
    QMetaObject::invokeMethod(text, "copy");
    // Of the link only its label is copied, not its address.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A strong word, code and a link gone"));
}

TEST(StyledText, OnlyWebAndMailLinksOpen) {
    struct Case {
        const char* address;
        CanvasLinks::Kind kind;
    };
    // The scheme is compared without regard to case, so HTTPS is web. The last two cases have an
    // allowed scheme with nothing behind it and are still inert.
    const QList<Case> cases = {
        {"https://example.com/a?b=c", CanvasLinks::Kind::web},
        {"http://127.0.0.1:8080/", CanvasLinks::Kind::web},
        {"HTTPS://EXAMPLE.COM", CanvasLinks::Kind::web},
        {"mailto:someone@example.com", CanvasLinks::Kind::mail},
        {"file:///etc/passwd", CanvasLinks::Kind::inert},
        {"javascript:alert(1)", CanvasLinks::Kind::inert},
        {"vscode://file/etc/passwd", CanvasLinks::Kind::inert},
        {"/relative/path", CanvasLinks::Kind::inert},
        {"https://", CanvasLinks::Kind::inert},
        {"mailto:", CanvasLinks::Kind::inert},
    };
    for (const Case& c : cases) {
        const QString address = QString::fromLatin1(c.address);
        EXPECT_EQ(CanvasLinks::kindOf(address), c.kind) << c.address;
        // A tool tip is given for the inert addresses and for no others; the two sides are equal
        // just when that holds.
        EXPECT_EQ(CanvasLinks::toolTip(address).isEmpty(), c.kind != CanvasLinks::Kind::inert) << c.address;
    }
    EXPECT_EQ(CanvasLinks::toolTip(QStringLiteral("file:///etc/passwd")),
              QStringLiteral("Only web and mail links open from here."));
    EXPECT_FALSE(CanvasLinks::open(QStringLiteral("javascript:alert(1)")));
}

// Clicks on the links of a drawn text, with a fake xdg-open first on the
// search path that writes each address it was given.
class LinkClicks : public ::testing::Test {
protected:
    void SetUp() override {
        QFile script(tools.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The arguments are joined by spaces and end in one line break, so each call makes one
        // line. Appending keeps the earlier calls, and the single quotes keep the shell from
        // splitting the path.
        script.write("#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(calls()) + "'\n");
        // Closing writes out the buffered text; Linux also refuses to run a file that is still
        // open for writing.
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Saved before the change so that TearDown can put it back. Standing first, the directory
        // wins over a real xdg-open further along the path.
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(tools.path()) + ":" + savedPath);
    }
    // The environment belongs to the whole process, so later tests would otherwise still find the
    // fake.
    void TearDown() override { qputenv("PATH", savedPath); }

    QString calls() const { return tools.filePath(QStringLiteral("calls")); }
    // Before the first call there is no file, which reads as empty; this lets a test poll from the
    // start.
    QString written() const {
        QFile file(calls());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Takes the cursor rectangle at the position, moves 2 pixels right from that thin edge onto
    // the character itself, and maps the point from the item to the window, where the mouse event
    // is sent. Callers pass a word's index plus one, so the click lands on its second letter.
    static void clickCharacter(OffscreenWindow& scene, QQuickItem* text, int position) {
        QRectF rect;
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, position));
        const QPointF inWindow = text->mapToScene(rect.center() + QPointF(2, 0));
        QTest::mouseClick(scene.window(), Qt::LeftButton, {}, inWindow.toPoint());
        testsupport::drainEvents();
    }

    // GoogleTest builds a new fixture for each test, so each starts with an empty directory; it is
    // removed with the fixture, after TearDown.
    QTemporaryDir tools;
    QByteArray savedPath;
};

TEST_F(LinkClicks, AScriptAndAFileLinkDoNothingAndAWebLinkOpens) {
    // The raw string needs its own delimiter, since the Markdown ends in a bracket followed by a
    // quotation mark, which would close a plain one.
    OffscreenWindow scene(
        R"qml(StyledText { objectName: "text"; width: 400; markdown: "[script](javascript:alert(1)) [file](file:///etc/passwd) [web](https://example.com/ok)" })qml",
        420, 100, {});
    QQuickItem* text = item(scene, "text");
    const QString shown = text->property("text").toString();
    ASSERT_EQ(shown, QStringLiteral("script file web"));
    clickCharacter(scene, text, int(shown.indexOf(u"script")) + 1);
    clickCharacter(scene, text, int(shown.indexOf(u"file")) + 1);
    clickCharacter(scene, text, int(shown.indexOf(u"web")) + 1);
    // The web link's call comes; by then the two before it would have
    // written theirs.
    EXPECT_TRUE(testsupport::runUntil([&] { return written().endsWith(u'\n'); }));
    // The whole file is compared, so a line from either of the first two clicks, or a second call
    // for the web link, fails here.
    EXPECT_EQ(written(), QStringLiteral("https://example.com/ok\n"));
}

// The name ends up in the test's name and in the picture's file name, so it must be unique and
// made of letters, digits or underscores.
struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class StyledTextLooks : public ::testing::TestWithParam<Variant> {};

TEST_P(StyledTextLooks, DrawsWithoutAWarning) {
    // Inside the raw string \n reaches QML as an escape and becomes a line break there, which
    // gives the second text three lines for its limit of two.
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            x: 10; y: 10; spacing: 8
            StyledText { width: 300; markdown: "Plain, **strong**, *emphasis*, `code`, ~~gone~~ and a [link](https://example.com)." }
            StyledText { width: 300; lineLimit: 2; markdown: "# not a heading\n- not a list\nand a third line that is cut away" }
        }
    )",
                          320, 140, {true, GetParam().scheme, GetParam().isStatic, false});
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(
        testsupport::artefactPath(QStringLiteral("helvaneui-canvas"),
                                  QStringLiteral("styled-text-%1").arg(QString::fromLatin1(GetParam().name)))));
}

// Both colour schemes, each live and static. The lambda names the tests after the variant, as in
// DrawsWithoutAWarning/darkLive, instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Looks, StyledTextLooks,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
