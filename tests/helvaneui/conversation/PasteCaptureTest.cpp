// Large pastes into the notch shell's composer become attachments, over the
// real conversation store: the thresholds of length, line feeds and the
// run, a paste into the middle of a draft, dictated text left alone (while
// listening and for 1.5 s after a dictated draft, on a clock the test
// moves), a long text the host puts in, a slash command's long answer sent
// as text, a paste longer than the draft's cap kept whole, and characters
// counted as graphemes.

#include "HelvaneUI/conversation/PasteCapture.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/conversation/ShellComposerModel.h"
#include "Platform/clock/ManualClock.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

namespace pastecapturetest {

class ShellPaste : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Clock::setShared(&clock);
        composer.setStore(&store);
        composer.setSurface(Surface::notch);
        composer.setStyle(ComposerModel::Style::shell);
        QObject::connect(&composer, &ComposerModel::submitted, &composer,
                         [this](const ConversationMessage& turn) { sent << turn.text; });
    }
    void TearDown() override {
        testsupport::drainEvents();
        platform::Clock::setShared(nullptr);
    }
    ShellComposerModel* shell() const { return composer.shell(); }
    QStringList pasted() const {
        QStringList texts;
        for (const DraftAttachment& attachment : store.draftAttachments()) {
            if (attachment.kind == DraftAttachment::text) {
                texts << attachment.content;
            }
        }
        return texts;
    }

    platform::ManualClock clock{QDateTime(QDate(2026, 12, 20), QTime(8, 0), Qt::UTC)};
    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    ComposerModel composer;
    QStringList sent;
};

TEST_F(ShellPaste, TheThresholdsOfAPaste) {
    const QString lines8 = QStringList(8, QString(40, u'l')).join(u'\n');
    const QString short10 = QStringList(10, QString(15, u's')).join(u'\n');
    const struct {
        const char* name;
        QString paste;
        bool captured;
    } cases[] = {{"450 on one line", QString(450, u'a'), true},
                 {"300 on one line", QString(300, u'a'), false},
                 {"8 lines of 40", lines8, true},
                 {"10 short lines of 150 in all", short10, false}};
    for (const auto& c : cases) {
        store.setDraftAttachments({});
        shell()->edit(QString());
        shell()->edit(c.paste);
        EXPECT_EQ(pasted(), c.captured ? QStringList{c.paste} : QStringList()) << c.name;
        EXPECT_EQ(store.draft(), c.captured ? QString() : c.paste) << c.name;
    }
}

TEST_F(ShellPaste, APasteIntoTheMiddleKeepsTheTextAroundIt) {
    shell()->edit(QStringLiteral("Before  after"));
    const QString block(450, u'x');
    shell()->edit(QStringLiteral("Before ") + block + QStringLiteral(" after"));
    EXPECT_EQ(pasted(), QStringList{block});
    EXPECT_EQ(store.draft(), QStringLiteral("Before  after"));
    const QList<DraftAttachment> attachments = store.draftAttachments();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments.at(0).id.size(), 36) << "a UUID in its standard form";
}

TEST_F(ShellPaste, DictatedTextIsNeverTaken) {
    store.setDraft(QStringLiteral("said"), Surface::notch, true);
    clock.advance(std::chrono::milliseconds(1500));
    shell()->edit(QString(450, u'a'));
    EXPECT_TRUE(pasted().isEmpty()) << "within 1.5 s of a dictated draft";
    shell()->edit(QString());
    clock.advance(std::chrono::milliseconds(1));
    store.setVoiceListening(true);
    store.setDraft(QString(450, u'b'), Surface::notch, false);
    testsupport::drainEvents();
    EXPECT_TRUE(pasted().isEmpty()) << "while dictation listens";
    store.setVoiceListening(false);
    store.setDraft(QString(), Surface::notch, false);
    testsupport::drainEvents();
    shell()->edit(QString(450, u'c'));
    EXPECT_EQ(pasted(), QStringList{QString(450, u'c')}) << "once the guard has passed";
}

TEST_F(ShellPaste, ALongTextTheHostPutsInIsTakenToo) {
    store.setDraft(QString(500, u'h'), Surface::workspace, false);
    EXPECT_TRUE(pasted().isEmpty()) << "looked at once the turn of the event loop ends";
    testsupport::drainEvents();
    EXPECT_EQ(pasted(), QStringList{QString(500, u'h')});
    EXPECT_TRUE(store.draft().isEmpty());
}

TEST_F(ShellPaste, ASlashCommandsLongAnswerIsSentAsText) {
    ConversationHooks hooks;
    hooks.runSlash = [](const QString&) { return std::optional<QString>(QString(500, u'r')); };
    composer.setHooks(hooks);
    shell()->edit(QStringLiteral("/summary"));
    composer.send();
    testsupport::drainEvents();
    EXPECT_EQ(sent, QStringList{QString(500, u'r')});
    EXPECT_TRUE(store.draftAttachments().isEmpty());
}

TEST_F(ShellPaste, APasteLongerThanTheDraftsCapIsKeptWhole) {
    QString paste;
    for (int i = 0; i < 2000; ++i) {
        paste += QStringLiteral("line %1\n").arg(i, 4, 10, QLatin1Char('0'));
    }
    ASSERT_GT(paste.size(), 16000);
    shell()->edit(QStringLiteral("See: "));
    shell()->edit(QStringLiteral("See: ") + paste);
    EXPECT_EQ(pasted(), QStringList{paste}) << "nothing of it is cut";
    EXPECT_EQ(store.draft(), QStringLiteral("See: "));
}

TEST(PasteCapture, CountsCharactersAsGraphemes) {
    const pastecapture::Voice quiet;
    // 201 family emoji are 201 characters (far more code units): a run of
    // more than 200, but a growth of no more than 400.
    const QString family = QStringLiteral("👨‍👩‍👧");
    QString families;
    for (int i = 0; i < 201; ++i) {
        families += family;
    }
    EXPECT_FALSE(pastecapture::capture(QString(), families, quiet)) << "201 characters grow the draft by 201";
    // 401 e's with a combining accent are 401 characters: taken.
    QString accents;
    for (int i = 0; i < 401; ++i) {
        accents += QStringLiteral("e\u0301");
    }
    const auto taken = pastecapture::capture(QStringLiteral("é"), QStringLiteral("é") + accents, quiet);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->run, accents);
    EXPECT_EQ(taken->kept, QStringLiteral("é"));
    // Seven CR LF line breaks are no line feeds.
    const QString crlf = QStringList(8, QStringLiteral("abc")).join(QStringLiteral("\r\n"));
    EXPECT_FALSE(pastecapture::capture(QString(), crlf, quiet));
}

}  // namespace pastecapturetest
