// Inline Markdown: the reader's own cases, its agreement with the reference
// CommonMark parser on CommonMark's inline examples, and its speed on a long
// text.

#include "HelvaneUI/canvas/InlineMarkdown.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <limits>

namespace {

using Style = MarkdownStyle;

// Each test turns Markdown into runs with md() and compares the readings as bracketed text, so a
// mismatch prints both sides in full. The hand-written cases are compared run by run. The
// reference cases go further: both readings are split into styled characters, folded at line ends,
// regrouped by runsOf and only then described, so differing run boundaries cannot fail them. The
// reference readings come from a Node process as one JSON object, and the speed test judges the
// ratio of two timings rather than a fixed limit.
std::string describe(const MarkdownRuns& runs) {
    std::string out;
    for (const MarkdownRun& run : runs) {
        out += "[" + run.text.toStdString();
        if (run.styles & Style::Emphasis)
            out += " |emphasis";
        if (run.styles & Style::Strong)
            out += " |strong";
        if (run.styles & Style::Code)
            out += " |code";
        if (run.styles & Style::Strikethrough)
            out += " |strikethrough";
        if (!run.link.isEmpty())
            out += " ->" + run.link.toStdString();
        out += "]";
    }
    return out;
}

// An expected reading; the name is printed when the case fails, as the texts alone can be hard to
// tell apart.
struct OwnCase {
    const char* name;
    QString text;
    MarkdownRuns runs;
};

TEST(InlineMarkdown, ReadsTheCasesOfAiText) {
    // An empty text must give no runs at all: describe returns an empty string for an empty list,
    // but "[]" for one run without text.
    const QList<OwnCase> cases = {
        {"empty text", QString(), {}},
        {"strong word", "**word**", {{"word", Style::Strong, {}}}},
        {"code word", "`code`", {{"code", Style::Code, {}}}},
        {"emphasis", "an *idea* here", {{"an ", {}, {}}, {"idea", Style::Emphasis, {}}, {" here", {}, {}}}},
        {"strikethrough", "~~gone~~", {{"gone", Style::Strikethrough, {}}}},
        {"one tilde is text", "~a~", {{"~a~", {}, {}}}},
        {"headings and list markers stay",
         "# Title\n- one\n- two\n> quote\n1. first",
         {{"# Title\n- one\n- two\n> quote\n1. first", {}, {}}}},
        {"two spaces, tabs and line breaks stay", "a  b\t\tc\n\n  d  \n", {{"a  b\t\tc\n\n  d  \n", {}, {}}}},
        {"nested strong and emphasis", "***both***", {{"both", Style::Strong | Style::Emphasis, {}}}},
        {"link",
         "see [the docs](https://example.com/a) now",
         {{"see ", {}, {}}, {"the docs", {}, "https://example.com/a"}, {" now", {}, {}}}},
        {"strong link text", "[**go**](mailto:a@b.c)", {{"go", Style::Strong, "mailto:a@b.c"}}},
        {"escapes", "\\*not\\* \\`code\\`", {{"*not* `code`", {}, {}}}},
        {"entities", "&amp; &copy; &#35; &#x22; &nope;", {{"& \u00a9 # \" &nope;", {}, {}}}},
        {"unclosed markers stay", "**open and `tick", {{"**open and `tick", {}, {}}}},
        {"code keeps markers", "`**a**`", {{"**a**", Style::Code, {}}}},
        {"brackets without a link stay", "[a] and [b] (c)", {{"[a] and [b] (c)", {}, {}}}},
        {"snake_case stays", "snake_case_name", {{"snake_case_name", {}, {}}}},
    };
    for (const OwnCase& c : cases) {
        MarkdownRuns expected = c.runs;
        // Runs of the same looks and link are one run.
        MarkdownRuns merged;
        // Only the expected side is merged here. The result of md() is described as it comes, so a
        // reader that split "one two" into two plain runs would fail.
        for (const MarkdownRun& run : expected) {
            if (!merged.isEmpty() && merged.back().styles == run.styles && merged.back().link == run.link)
                merged.back().text += run.text;
            else
                merged.push_back(run);
        }
        EXPECT_EQ(describe(md(c.text)), describe(merged)) << c.name;
        EXPECT_EQ(plainText(md(c.text)), plainText(merged)) << c.name;
    }
}

// A character with its looks, for comparing two readings whatever their
// run boundaries.
struct Styled {
    QChar character;
    // The flags as a plain number, so that both readings and runsOf share one form; runsOf turns
    // it back with fromInt.
    int styles = 0;
    QString link;
    bool operator==(const Styled&) const = default;
};

// The reference folds a paragraph's line ends (spaces before and after a
// line break, and at its start and end), which this reader keeps: both
// sides are compared with them folded.
QList<Styled> folded(const QList<Styled>& characters) {
    // Blanks inside a line are kept, those touching a line end are dropped: "a \n b" becomes
    // "a\nb", while "a  b" keeps both spaces. Looks play no part, so a blank in code at a line end
    // goes too.
    QList<Styled> out;
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QChar c = characters.at(i).character;
        if (isBlank(c)) {
            qsizetype j = i;
            while (j < characters.size() && isBlank(characters.at(j).character))
                ++j;
            const bool atLineEnd = j == characters.size() || characters.at(j).character == u'\n';
            // This looks at what was kept, not at the input, so blanks at the very start count as
            // a line start as well.
            const bool atLineStart = out.isEmpty() || out.back().character == u'\n';
            if (atLineEnd || atLineStart) {
                // The whole stretch of blanks is skipped; one less than j, because the loop's own
                // step adds it back.
                i = j - 1;
                continue;
            }
        }
        out.push_back(characters.at(i));
    }
    // Line breaks at the end go as well, however many there are. Blanks between them were already
    // dropped above, so they cannot stop this loop early.
    while (!out.isEmpty() && out.back().character == u'\n')
        out.pop_back();
    return out;
}

// Links are percent-decoded on this side, so "a%20b" is compared as "a b"; the reference's links
// are taken as its JSON gives them.
QList<Styled> charactersOf(const MarkdownRuns& runs) {
    QList<Styled> out;
    for (const MarkdownRun& run : runs) {
        for (QChar c : run.text)
            out.push_back({c, int(run.styles.toInt()), QUrl::fromPercentEncoding(run.link.toUtf8())});
    }
    return folded(out);
}

// Style names other than these three set no flag, and a missing key reads as an empty array or
// string.
QList<Styled> charactersOf(const QJsonArray& reference) {
    QList<Styled> out;
    for (const QJsonValue& value : reference) {
        const QJsonObject run = value.toObject();
        MarkdownStyles styles;
        for (const QJsonValue& style : run.value("styles").toArray()) {
            const QString name = style.toString();
            if (name == "emphasis")
                styles |= Style::Emphasis;
            else if (name == "strong")
                styles |= Style::Strong;
            else if (name == "code")
                styles |= Style::Code;
        }
        for (QChar c : run.value("text").toString())
            out.push_back({c, int(styles.toInt()), run.value("link").toString()});
    }
    return folded(out);
}

// The inverse of charactersOf: a new run starts only where the looks or the link change. Plain
// "a", plain "b" and strong "c" give "[ab][c |strong]".
MarkdownRuns runsOf(const QList<Styled>& characters) {
    MarkdownRuns out;
    for (const Styled& s : characters) {
        const MarkdownStyles styles = MarkdownStyles::fromInt(s.styles);
        if (!out.isEmpty() && out.back().styles == styles && out.back().link == s.link)
            out.back().text += s.character;
        else
            out.push_back({QString(s.character), styles, s.link});
    }
    return out;
}

// Runs the reference once for all examples. The exit code and the output are read after the wait,
// when the process has written everything. Output that is not JSON gives an empty object, which
// the caller's minimum count turns into a failure.
QJsonObject referenceReadings() {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    EXPECT_FALSE(node.isEmpty()) << "node is needed for the reference parser";
    QProcess reference;
    reference.start(node, {QStringLiteral(TAVRO_COMMONMARK_REFERENCE), QStringLiteral(TAVRO_NODE_MODULES)});
    EXPECT_TRUE(reference.waitForFinished(60000));
    EXPECT_EQ(reference.exitCode(), 0) << reference.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(reference.readAllStandardOutput()).object();
}

TEST(InlineMarkdown, AgreesWithTheReferenceParserOnCommonMarksInlineExamples) {
    const QJsonObject readings = referenceReadings();
    // A missing "compared" key gives an empty array, and the loop below would then pass without
    // checking anything; the minimum count prevents that.
    const QJsonArray compared = readings.value("compared").toArray();
    // CommonMark's emphasis, code span, link, escape and reference examples
    // that are one paragraph of inline syntax this reader reads.
    EXPECT_GE(compared.size(), 200);
    int agreed = 0;
    for (const QJsonValue& value : compared) {
        const QJsonObject example = value.toObject();
        const QString markdown = example.value("markdown").toString();
        const std::string ours = describe(runsOf(charactersOf(md(markdown))));
        const std::string theirs = describe(runsOf(charactersOf(example.value("runs").toArray())));
        EXPECT_EQ(ours, theirs) << "example " << example.value("number").toInt() << " ("
                                << example.value("section").toString().toStdString() << "): " << markdown.toStdString();
        // The count is for the printed summary only; the expectation above is what fails the test.
        agreed += ours == theirs ? 1 : 0;
    }
    std::cout << agreed << " of " << compared.size() << " inline examples agree; left out:\n";
    // Examples left out are printed with their reasons, so a shrinking comparison shows in the
    // log. They do not affect the result.
    for (const QJsonValue& value : readings.value("skipped").toArray()) {
        const QJsonObject skipped = value.toObject();
        std::cout << "  example " << skipped.value("number").toInt() << ": "
                  << skipped.value("reason").toString().toStdString() << "\n";
    }
}

// The result is at least the asked size and ends on a whole piece, so it runs over by less than
// one piece, which the reserve allows for. The piece is ASCII, so characters and UTF-8 bytes are
// equal in number. Openers without a partner pile up with each repetition, which is what makes a
// reader that searches back through them slow.
QString repeatedText(qsizetype bytes) {
    // Every construct, closed and left open: emphasis, code, links, escapes,
    // references, strikethrough, stray brackets and backticks.
    const QString piece =
        QStringLiteral("Some *words* and **strong** and `code` with a [link](https://a.b/c) \\* &amp; ~~old~~ "
                       "then *open and [open and `tick and _under a_b_ **x* ]( ~~ &#x41;\n");
    QString text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    return text;
}

// The smallest of three rounds is kept, since other work on the machine can only add time to a
// round.
qint64 fastestParse(const QString& text) {
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        const MarkdownRuns runs = md(text);
        // The time is taken before the check below, so the check is not part of it.
        fastest = std::min(fastest, timer.nsecsElapsed());
        EXPECT_FALSE(runs.isEmpty());
    }
    return fastest;
}

// The bound of ten lies between the two growth rates: if the quarter takes 20 ms, a linear reader
// needs about 80 ms for the whole, a quadratic one about 320 ms, and the limit is 200 ms.
TEST(InlineMarkdown, ParsesALongTextInLinearTime) {
    const QString quarter = repeatedText(256 * 1024);
    const QString whole = repeatedText(1024 * 1024);
    const qint64 quarterTime = fastestParse(quarter);
    const qint64 wholeTime = fastestParse(whole);
    std::cout << "1 MB in " << wholeTime / 1000000.0 << " ms, 256 KB in " << quarterTime / 1000000.0 << " ms\n";
    // Four times the text takes about four times as long; a quadratic
    // reader would take sixteen.
    EXPECT_LT(wholeTime, quarterTime * 10);
}

}  // namespace
