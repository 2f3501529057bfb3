/*
 * Checks the canvas records that point outside the canvas: mail drafts, web previews with their
 * steps, and media items. A draft is turned into a mailto URL and into plain text, and a separate
 * Python process reads the URL back to confirm the escaping. Preview tests cover which addresses
 * count as local or allowed, then how a step is labelled, decoded and encoded. Media tests cover
 * how an item's kind and location follow from its type, path and URL.
 */
#include "HelvaneKit/canvas/CanvasMail.h"
#include "HelvaneKit/canvas/CanvasMediaItem.h"
#include "HelvaneKit/canvas/CanvasPreview.h"
#include "TestJson.h"

#include <QProcess>
#include <QUrlQuery>

#include <limits>

namespace {

// The sender stays unset, so tests that need a From line add it afterwards.
CanvasMail draft(QStringList to, QStringList cc, QString subject, QString body) {
    CanvasMail mail;
    mail.to = std::move(to);
    mail.cc = std::move(cc);
    mail.subject = std::move(subject);
    mail.body = std::move(body);
    return mail;
}

TEST(CanvasMail, MailtoKeepsThePartsInOrder) {
    const QUrl two = *draft({"a@x.org", "b@y.org"}, {}, "Hi", "Body").mailto();
    EXPECT_EQ(two.scheme(), "mailto");
    EXPECT_EQ(two.path(), "a@x.org,b@y.org");
    const QList<QPair<QString, QString>> items = QUrlQuery(two).queryItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].first, "subject");
    EXPECT_EQ(items[1].first, "body");
    const QUrl copied = *draft({"a@x.org"}, {"c@z.org"}, "", "").mailto();
    // Subject and body are written even when empty, which makes cc the third item. Without copies,
    // as in the first draft, there is no cc item at all.
    EXPECT_EQ(QUrlQuery(copied).queryItems().size(), 3);
    EXPECT_EQ(QUrlQuery(copied).queryItems()[2], (QPair<QString, QString>{"cc", "c@z.org"}));
    EXPECT_EQ(draft({}, {}, "", "").mailto()->toString(), "mailto:?subject=&body=");
}

TEST(CanvasMail, PlainTextLines) {
    // Empty sender, recipient and copy fields drop their whole line instead of leaving a bare
    // heading. A blank line separates the headings from the body.
    EXPECT_EQ(draft({}, {}, "S", "B").plainText(), "Subject: S\n\nB");
    CanvasMail full = draft({"a@x.org", "b@y.org"}, {"c@z.org"}, "S", "B");
    full.from = QStringLiteral("me@x.org");
    EXPECT_EQ(full.plainText(), "From: me@x.org\nTo: a@x.org, b@y.org\nCc: c@z.org\nSubject: S\n\nB");
}

// A real mail-URL reader gets back exactly what the draft holds.
TEST(CanvasMail, PythonReadsTheMailtoBack) {
    // The texts hold characters that mean something in a URL. A bare & would cut the subject after
    // "Q", a bare # would start the fragment, a + would be read as a space, and the literal %20
    // must have its own percent sign escaped to come back unchanged.
    const CanvasMail mail = draft({"a&b@x.org", "c+d@y.org"}, {"e=f@z.org", "g#h@w.org"}, "Q&A = fun #1 + more",
                                  "Line one & two\nx=y + z #end %20 é");
    // parse_qs splits and decodes the query but leaves the path alone, so the recipients are
    // unquoted separately. json.dumps writes non-ASCII characters as escapes by default, which
    // keeps the output independent of the process's locale.
    const QString script = R"(
import sys, json, urllib.parse
u = urllib.parse.urlsplit(sys.argv[1])
q = urllib.parse.parse_qs(u.query, keep_blank_values=True)
print(json.dumps({"scheme": u.scheme, "to": urllib.parse.unquote(u.path).split(","),
                  "subject": q["subject"], "body": q["body"], "cc": q["cc"][0].split(",")}))
)";
    QProcess process;
    // The arguments go straight to the process with no shell between, so they need no quoting.
    // FullyEncoded keeps the escapes that a more readable form of the URL could undo.
    process.start(QStringLiteral("/usr/bin/python3"), {"-c", script, mail.mailto()->toString(QUrl::FullyEncoded)});
    // This is also false when the process could not start, so the test needs an interpreter at
    // that path.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const WireValue read = json(process.readAllStandardOutput().trimmed());
    EXPECT_EQ(read.find(u"scheme")->toString(), "mailto");
    const auto texts = [&read](QStringView key) {
        QStringList out;
        for (const WireValue& item : read.find(key)->items()) {
            out.append(item.toString());
        }
        return out;
    };
    EXPECT_EQ(texts(u"to"), mail.to);
    EXPECT_EQ(texts(u"cc"), mail.cc);
    // parse_qs returns a list per key. Comparing with a one-element list also proves that the
    // subject appears just once.
    EXPECT_EQ(texts(u"subject"), QStringList{mail.subject});
    EXPECT_EQ(texts(u"body"), QStringList{mail.body});
}

TEST(CanvasPreview, LoopbackAndAllowedAddresses) {
    struct Case {
        const char* address;
        bool loopback;
        bool allowed;
    };
    const Case cases[] = {
        {"http://localhost:3000/x", true, true},
        {"https://127.0.0.1/", true, true},
        {"http://127.0.0.1:8080", true, true},
        {"http://[::1]:5173/", true, true},
        {"http://app.localhost/", true, true},
        {"http://APP.LOCALHOST/", true, true},
        {"file:///etc/passwd", false, false},
        {"ftp://localhost/", false, false},
        {"ws://localhost/", false, false},
        {"http://localhost.evil.com/", false, false},
        {"http://mylocalhost/", false, false},
        {"http://example.com/", false, false},
        {"https://example.com/page", false, true},
        {"", false, false},
        {"https://", false, false},
        {"not a url at all", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanvasPreview::isLoopback(QString::fromUtf8(c.address)), c.loopback) << c.address;
        EXPECT_EQ(CanvasPreview::allowed(QString::fromUtf8(c.address)), c.allowed) << c.address;
    }
}

TEST(CanvasPreviewStep, Labels) {
    struct Case {
        CanvasPreviewStep step;
        QString label;
    };
    // Two actions are set at once to show which one names the step: click comes before fill.
    CanvasPreviewStep clickAndFill;
    clickAndFill.click = "text=Save now";
    clickAndFill.fill = "#name";
    CanvasPreviewStep fill;
    fill.fill = "#name";
    fill.value = "Ada";
    CanvasPreviewStep press;
    press.press = "Enter";
    CanvasPreviewStep wait;
    wait.wait = 1500.7;
    CanvasPreviewStep negative;
    // The fraction is cut towards zero, so -2.9 becomes -2 and not -3, just as 1500.7 becomes
    // 1500.
    negative.wait = -2.9;
    CanvasPreviewStep waitFor;
    waitFor.waitFor = "text=Done";
    CanvasPreviewStep goTo;
    goTo.goTo = "/next";
    CanvasPreviewStep eval;
    eval.eval = "1+1";
    // A "text=" prefix is dropped from the label, while a selector such as "#name" stays whole.
    // The fill label leaves out the value typed, and a step with nothing set is labelled like a
    // script.
    const Case cases[] = {
        {clickAndFill, "Click Save now"},
        {fill, "Fill #name"},
        {press, "Press Enter"},
        {wait, "Wait 1500 ms"},
        {negative, "Wait -2 ms"},
        {waitFor, "Wait for Done"},
        {goTo, "Go to /next"},
        {eval, "Run a script"},
        {CanvasPreviewStep{}, "Run a script"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.step.label(), c.label);
    }
    // None of these fits an integer, and converting such a double directly is undefined behaviour
    // in C++. label must deal with them first; only the start of its text is fixed here.
    for (double odd : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        CanvasPreviewStep step;
        step.wait = odd;
        EXPECT_TRUE(step.label().startsWith("Wait ")) << step.label().toStdString();
    }
}

TEST(CanvasPreviewStep, DecodesAndEncodesPresentKeysOnly) {
    CanvasPreviewStep wait;
    wait.wait = 250;
    EXPECT_EQ(CanvasPreviewStep::encodeList({wait}).value(), R"([{"wait":250}])");
    // The goTo member is stored under the key "goto", which is a reserved word in C++. A null
    // value counts as absent, and the unknown key is dropped.
    const CanvasPreviewStep read =
        *CanvasPreviewStep::decode(json(R"({"waitFor":"#x","goto":"/a","value":null,"other":1})"));
    EXPECT_EQ(read.waitFor, "#x");
    EXPECT_EQ(read.goTo, "/a");
    EXPECT_FALSE(read.value);
    // The keys come out as goto, then waitFor, although the input had them the other way round,
    // and the slash is written escaped. Code that compares encoded text depends on this form.
    EXPECT_EQ(CanvasPreviewStep::encodeList({read}).value(), R"([{"goto":"\/a","waitFor":"#x"}])");
    EXPECT_FALSE(CanvasPreviewStep::decode(json(R"({"wait":"soon"})")));
    CanvasPreviewStep endless;
    endless.wait = std::numeric_limits<double>::infinity();
    // JSON has no way to write infinity, so encoding reports an error.
    EXPECT_FALSE(CanvasPreviewStep::encodeList({endless}).ok());
}

CanvasMediaItem media(std::optional<QString> path, std::optional<QString> url, std::optional<QString> type) {
    return CanvasMediaItem{std::move(path), std::move(url), std::move(type), std::nullopt};
}

TEST(CanvasMediaItem, KindFromTypeOrExtension) {
    struct Case {
        CanvasMediaItem item;
        QString kind;
    };
    // A type of "video" beats the .png ending. When both path and URL are present the path
    // decides, so b.webm gives video despite the mp3 address. The dot in "/a.dir/file" belongs to
    // a folder and is no extension; an item with nothing to go by counts as an image.
    const Case cases[] = {
        {media("/a/b.png", std::nullopt, "video"), "video"},
        {media("/a/CLIP.MP4", std::nullopt, "movie"), "video"},
        {media(std::nullopt, "https://x.org/a.mp4?t=3", std::nullopt), "image"},
        {media(std::nullopt, "https://x.org/song.mp3", std::nullopt), "audio"},
        {media("/a.dir/file", std::nullopt, std::nullopt), "image"},
        {media("/a/b.webm", "https://x.org/a.mp3", std::nullopt), "video"},
        {media(std::nullopt, std::nullopt, std::nullopt), "image"},
        {media("/a/b.aiff", std::nullopt, "Audio"), "audio"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item.kind(), c.kind) << c.item.path.value_or(c.item.url.value_or("")).toStdString();
    }
}

TEST(CanvasMediaItem, Location) {
    EXPECT_EQ(media("/tmp/a b.png", std::nullopt, std::nullopt).location(), QUrl::fromLocalFile("/tmp/a b.png"));
    // A relative path is passed over in favour of the URL, and without a URL it gives no location
    // at all.
    EXPECT_EQ(media("pics/a.png", "https://x.org/a.png", std::nullopt).location(), QUrl("https://x.org/a.png"));
    EXPECT_FALSE(media("pics/a.png", std::nullopt, std::nullopt).location());
    // A plain http address is not accepted as a location, unlike the https one above.
    EXPECT_FALSE(media(std::nullopt, "http://x.org/a.png", std::nullopt).location());
    EXPECT_FALSE(media(std::nullopt, std::nullopt, std::nullopt).location());
    EXPECT_FALSE(CanvasMediaItem::decode(json(R"({"path":7})")));
}

}  // namespace
