// Reading a turn's attachment lines back: the body without them, the paths
// they name, every edge of the mark, the pasted-text form, blanks, carriage
// returns, and a text written by the real conversation store.

#include "HelvaneKit/conversation/AttachmentLines.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One text with both readings expected of it, so a case shows for the same input what stays in the
// body and what becomes a path; name is printed when a check fails.
struct LinesCase {
    const char* name;
    QString text;
    QString body;
    QStringList paths;
};

// The sign lies outside the basic plane and fills two UTF-16 units of a QString. The mark is this
// sign plus a space, so the cases add the space themselves.
const QString clip = u"\U0001F4CE"_s;

}  // namespace

// A mark counts only at the very start of a line. For pasted text the path begins after the last
// "): ", so "(2 lines): /odd): name.txt" gives "name.txt". A "\r\n" does not end a line, so a mark
// after it stays in the body, while a lone "\r" at the end stays part of the path. A mark with
// nothing behind it still yields one empty path.
TEST(AttachmentLines, BodyAndPathsOfEveryForm) {
    const QList<LinesCase> cases{
        {"no attachment lines", u"  Hello there \n"_s, u"Hello there"_s, {}},
        {"only attachment lines", clip + u" /a.png\n"_s + clip + u" /b.pdf"_s, QString(), {u"/a.png"_s, u"/b.pdf"_s}},
        {"the example",
         u"Look at these\n"_s + clip + u" /tmp/shot.png\n"_s + clip + u" Pasted text (3 lines): /tmp/paste.txt"_s,
         u"Look at these"_s,
         {u"/tmp/shot.png"_s, u"/tmp/paste.txt"_s}},
        {"an empty line between kept lines stays", u"\n\none\n\ntwo\n\n"_s, u"one\n\ntwo"_s, {}},
        {"a letter right after the sign", clip + u"x /a.png"_s, clip + u"x /a.png"_s, {}},
        {"a blank before the sign", u" "_s + clip + u" /a.png"_s, clip + u" /a.png"_s, {}},
        {"blanks round the path, and inside it",
         clip + u"   /my files/a b.png \t "_s,
         QString(),
         {u"/my files/a b.png"_s}},
        {"a saved path holding the closing",
         clip + u" Pasted text (2 lines): /odd): name.txt"_s,
         QString(),
         {u"name.txt"_s}},
        {"the words alone", clip + u" Pasted text"_s, QString(), {u"Pasted text"_s}},
        {"letter case counts",
         clip + u" pasted text (2 lines): /x.txt"_s,
         QString(),
         {u"pasted text (2 lines): /x.txt"_s}},
        {"only the mark", clip + u" "_s, QString(), {QString()}},
        {"the sign alone is no mark", clip, clip, {}},
        {"carriage returns keep one line",
         u"words\r\n"_s + clip + u" /a.png\r\n"_s,
         u"words\r\n"_s + clip + u" /a.png"_s,
         {}},
        {"a line of a carriage return and a clip", u"note\n"_s + clip + u" /a.png\r"_s, u"note"_s, {u"/a.png\r"_s}},
        {"duplicates stay", clip + u" /a.png\n"_s + clip + u" /a.png"_s, QString(), {u"/a.png"_s, u"/a.png"_s}},
        {"other line ends trimmed", u"\u2029\u0085 body \u2028\t"_s, u"body"_s, {}},
    };
    for (const LinesCase& c : cases) {
        EXPECT_EQ(attachmentlines::bodyText(c.text), c.body) << c.name;
        EXPECT_EQ(attachmentlines::attachmentPaths(c.text), c.paths) << c.name;
    }
}

TEST(AttachmentLines, ATurnWrittenByTheStoreReadsBack) {
    testsupport::FakeClock clock;
    int ids = 0;
    // The lambda holds ids by reference and counts from r1, so ids has to outlive the store.
    PresentationStore store(u"global"_s, [&] { return u"r%1"_s.arg(++ids); });
    // This path has a closing bracket but no "): ", so reading back must not cut it at the
    // bracket.
    store.setSaveAttachmentText([](const QString&) -> std::optional<QString> { return u"/home/u/pasted (1).txt"_s; });
    store.setDraft(u"  Please look \n at both\n"_s, Surface::workspace, false);
    store.setDraftAttachments({DraftAttachment::filePath(u"f"_s, u"/home/u/Holiday photo.JPG"_s),
                               DraftAttachment::pastedText(u"t"_s, u"one\ntwo"_s)});
    // submit() hands back the text it sent, and both readers below work on that text; a failed
    // result has no value to read, hence the fatal check.
    const auto sent = store.submit();
    ASSERT_TRUE(sent.ok());
    EXPECT_EQ(attachmentlines::bodyText(sent.value()), u"Please look \n at both");
    EXPECT_EQ(attachmentlines::attachmentPaths(sent.value()),
              (QStringList{u"/home/u/Holiday photo.JPG"_s, u"/home/u/pasted (1).txt"_s}));
}
