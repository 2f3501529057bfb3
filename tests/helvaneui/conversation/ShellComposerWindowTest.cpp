// The notch shell's composer as the app shows it: a real window on the
// test's own X server under openbox, drawn by OpenGL (Mesa) in the
// threaded render loop with the animations on the real clock, over the
// real store, used through XTest. A click in the field takes the keyboard,
// typed text arrives and Return sends; a slash command is picked with the
// pointer; Escape stops a running answer through the big Stop; Return on
// the dictated line asks the host to finish and send. Listening, the ring
// and the shimmer draw at most 31 frames a second, and with nothing going
// on the row draws nothing. Ctrl+V of a long text that another client
// holds on the X clipboard makes one whole attachment, its chip opens the
// text to select. Files dragged from another client's window over X drag
// and drop become attachments, one already attached not again, while a
// dragged web address is refused; dragged with a file, the file counts.

#include "ViewWindow.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/conversation/ConversationHooksScope.h"
#include "support/EventLoop.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace shellcomposerwindow {

using namespace std::chrono_literals;
using conversationdesktop::desktop;

class ShellComposerWindow : public ViewWindow {
protected:
    void SetUp() override {
        composer.setStore(&store);
        composer.setSurface(Surface::notch);
        composer.setStyle(ComposerModel::Style::shell);
        QObject::connect(&composer, &ComposerModel::submitted, &composer,
                         [this](const ConversationMessage& turn) { sent << turn.text; });
        hooks.toggleVoice = [this] { ++toggles; };
        hooks.stopTurn = [this] { ++stops; };
        hooks.slashCommands = [] {
            return QList<ConversationHooks::SlashCommand>{{QStringLiteral("review"), QStringLiteral("Review a change")},
                                                          {QStringLiteral("release"), QStringLiteral("Ship it")},
                                                          {QStringLiteral("help"), QStringLiteral("What I can do")}};
        };
        open(QStringLiteral("Shell composer"), QSize(640, 260), R"(
            Rectangle { anchors.fill: parent; color: "black" }
            ConversationHooksScope {
                objectName: "scope"
                anchors.fill: parent
                GlobalComposer { x: 20; y: 190; width: 600; model: composer }
            }
        )",
             {{QStringLiteral("composer"), &composer}});
        giveHooks(hooks);
    }
    void expectShown(std::initializer_list<const char*> names, const QString& picture) {
        ViewWindow::expectShown(names, QStringLiteral("shell-composer-window"), picture);
    }
    QQuickItem* fieldInput() const { return inputOf("composerField"); }
    // Drags the paths (or an address, with "://") from a file window of
    // another client, below this window, onto the middle of the row; gives
    // what the file window was told the drop did.
    QString dragOntoTheRow(const QStringList& paths) {
        QProcess source;
        const QPoint below(windowRect().left() + 40, windowRect().bottom() + 60);
        const QRect files = desktop().showFiles(source, QStringLiteral(TAVRO_DRAG_SOURCE), paths, below);
        if (files.isEmpty()) {
            return QStringLiteral("no file window");
        }
        const QString told = desktop().dropFilesOnOwnWindow(source, files, *view, onScreen(one("shellRow")).center());
        source.kill();
        source.waitForFinished();
        return told;
    }
    void typeIntoTheField(const QString& text) {
        click("composerField");
        ASSERT_TRUE(testsupport::runUntil([&] { return fieldInput() && fieldInput()->hasActiveFocus(); }));
        desktop().type(text);
        ASSERT_TRUE(testsupport::runUntil([&] { return store.draft() == text; })) << store.draft().toStdString();
    }

    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    ComposerModel composer;
    ConversationHooks hooks;
    QStringList sent;
    int toggles = 0;
    int stops = 0;
};

TEST_F(ShellComposerWindow, TypedTextArrivesAndReturnSendsIt) {
    expectShown({"shellRow", "composerField", "shellSend", "shellPlus", "scopePill", "shellMic"},
                QStringLiteral("01-empty"));
    typeIntoTheField(QStringLiteral("What changed"));
    expectShown({"composerField", "shellSend"}, QStringLiteral("02-typed"));
    desktop().key(QStringLiteral("Return"));
    ASSERT_TRUE(testsupport::runUntil([&] { return sent.size() == 1; }));
    EXPECT_EQ(sent.first(), QStringLiteral("What changed"));
    EXPECT_EQ(store.activeSurface(), Surface::notch);
    ASSERT_TRUE(testsupport::runUntil([&] { return fieldInput()->property("text").toString().isEmpty(); }));
}

TEST_F(ShellComposerWindow, EscapeStopsTheRunningAnswerThroughTheBigStop) {
    typeIntoTheField(QStringLiteral("What changed"));
    desktop().key(QStringLiteral("Return"));
    ASSERT_TRUE(testsupport::runUntil([&] { return sent.size() == 1 && store.turnInFlight(); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return one("shellBigStop") && !one("shellSend"); }));
    expectShown({"shellBigStop"}, QStringLiteral("03-answering"));
    desktop().key(QStringLiteral("Escape"));
    ASSERT_TRUE(testsupport::runUntil([&] { return stops == 1; }));
    // With text in the draft the small Stop stands beside Send, which queues.
    desktop().type(QStringLiteral("and tests"));
    ASSERT_TRUE(testsupport::runUntil([&] { return one("shellSmallStop") && one("shellSend"); }));
    expectShown({"shellSmallStop", "shellSend"}, QStringLiteral("04-queueing"));
    click("shellSmallStop");
    ASSERT_TRUE(testsupport::runUntil([&] { return stops == 2; }));
}

TEST_F(ShellComposerWindow, ASlashCommandIsPickedWithThePointer) {
    typeIntoTheField(QStringLiteral("/re"));
    ASSERT_TRUE(testsupport::runUntil([&] { return every(QStringLiteral("slashRow")).size() == 2; }));
    expectShown({"shellSlashMenu", "slashRow"}, QStringLiteral("05-slash"));
    QQuickItem* release = nullptr;
    for (QQuickItem* row : every(QStringLiteral("slashRow"))) {
        if (row->property("command").toString() == QStringLiteral("release")) {
            release = row;
        }
    }
    ASSERT_TRUE(release);
    desktop().click(onScreen(release).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draft() == QStringLiteral("/release "); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return !one("shellSlashMenu") && fieldInput()->hasActiveFocus(); }));
    desktop().type(QStringLiteral("now"));
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draft() == QStringLiteral("/release now"); }));
}

TEST_F(ShellComposerWindow, ReturnOnTheDictatedLineAsksTheHostToFinishAndSend) {
    typeIntoTheField(QStringLiteral("Dear team,"));
    store.setVoiceTranscript(QStringLiteral("we ship on friday"));
    store.setVoiceListening(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return one("shellDictating") && !one("composerField"); }));
    QQuickItem* send = view->contentItem()->findChild<QQuickItem*>(QStringLiteral("shellSend"));
    ASSERT_TRUE(send);
    EXPECT_FALSE(send->isEnabled()) << "Send is off while dictation listens";
    breathes = true;
    expectShown({"shellDictating", "shellRing"}, QStringLiteral("06-dictating"));
    desktop().key(QStringLiteral("Return"));
    ASSERT_TRUE(testsupport::runUntil([&] { return toggles == 1; }));
    EXPECT_TRUE(store.sendAfterDictation());
    EXPECT_TRUE(sent.isEmpty());
    store.setVoiceListening(false);
    breathes = false;
}

TEST_F(ShellComposerWindow, ListeningDrawsAtMost31FramesASecondAndIdleNothing) {
    settled();
    const int idle = framesDuring(2000ms);
    std::cout << "[ figure ] shell row idle: " << idle << " frames in 2 s\n";
    EXPECT_EQ(idle, 0);
    store.setVoiceLevel(0.6);
    store.setVoiceListening(true);
    // The ring eases in, "Listening…" fades in and the mic button widens
    // into its capsule; then only the shimmer and the bars move.
    // A starved machine draws those motions in few frames, each moving them
    // on by one frame's step: the wait is as long as for real work.
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            return one("shellRing") && one("shellListening") && one("shellListening")->opacity() == 1 &&
                   one("shellMic")->width() == 34;
        },
        testsupport::realWork));
    EXPECT_TRUE(keepsDrawing(10)) << "the shimmer moves";
    const int listening = framesDuring(3000ms);
    std::cout << "[ figure ] shell row listening: " << listening << " frames in 3 s\n";
    EXPECT_LE(listening, 3 * 31);
    breathes = true;
    expectShown({"shellListening", "shellRing"}, QStringLiteral("07-listening"));
    breathes = false;
    store.setVoiceListening(false);
    settled();
    const int ended = framesDuring(2000ms);
    std::cout << "[ figure ] shell row once dictation ended: " << ended << " frames in 2 s\n";
    EXPECT_EQ(ended, 0);
}

// The X clipboard held by another client (xclip) for as long as it lives.
class ClipboardOfAnotherClient {
public:
    explicit ClipboardOfAnotherClient(const QString& text) {
        xclip_.setProgram(QStringLiteral("xclip"));
        xclip_.setArguments({QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-quiet"),
                             QStringLiteral("-i")});
        xclip_.setProcessChannelMode(QProcess::ForwardedChannels);
        xclip_.start();
        xclip_.write(text.toUtf8());
        xclip_.closeWriteChannel();
    }
    ~ClipboardOfAnotherClient() {
        xclip_.terminate();
        xclip_.waitForFinished();
    }
    ClipboardOfAnotherClient(const ClipboardOfAnotherClient&) = delete;
    ClipboardOfAnotherClient& operator=(const ClipboardOfAnotherClient&) = delete;

    bool started() { return xclip_.waitForStarted(); }

private:
    QProcess xclip_;
};

TEST_F(ShellComposerWindow, PastesFromAnotherClientBecomeWholeAttachments) {
    typeIntoTheField(QStringLiteral("See "));
    QStringList whole;
    for (const int size : {450, 20000}) {
        QString text;
        for (int line = 0; text.size() < size; ++line) {
            text += QStringLiteral("line %1 of the pasted notes\n").arg(line);
        }
        text.truncate(size);
        ClipboardOfAnotherClient clipboard(text);
        ASSERT_TRUE(clipboard.started());
        ASSERT_TRUE(testsupport::runUntil([&] { return QGuiApplication::clipboard()->text() == text; }));
        desktop().key(QStringLiteral("ctrl+v"));
        whole << text;
        ASSERT_TRUE(testsupport::runUntil([&] { return store.draftAttachments().size() == whole.size(); }));
        EXPECT_EQ(store.draftAttachments().last().content, text) << "the paste of " << size << " is kept whole";
        EXPECT_EQ(store.draft(), QStringLiteral("See "));
    }
    ASSERT_TRUE(testsupport::runUntil([&] { return every(QStringLiteral("attachmentChip")).size() == 2; }));
    expectShown({"attachmentChips", "composerField"}, QStringLiteral("08-pasted"));
    desktop().click(onScreen(every(QStringLiteral("attachmentChip")).first()).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return one("pastedText"); }));
    QQuickItem* text = one("pastedText");
    EXPECT_EQ(text->property("text").toString(), whole.first());
    const QRect place = onScreen(text);
    const QPoint from(place.left() + 14, place.top() + 20);
    const QPoint to(place.left() + 120, place.top() + 20);
    desktop().press(from);
    for (int step = 1; step <= 4; ++step) {
        desktop().moveTo(from + (to - from) * step / 4);
    }
    desktop().release();
    ASSERT_TRUE(testsupport::runUntil([&] { return !text->property("selectedText").toString().isEmpty(); }));
    expectShown({"pastedText"}, QStringLiteral("09-reading"));
    desktop().key(QStringLiteral("Escape"));
    ASSERT_TRUE(testsupport::runUntil([&] { return !one("pastedText"); }));
}

TEST_F(ShellComposerWindow, FilesDraggedFromAnotherClientBecomeAttachmentsOnce) {
    QTemporaryDir folder;
    QStringList paths;
    for (const QString& name :
         {QStringLiteral("Quarterly report.pdf"), QStringLiteral("harbour.txt"), QStringLiteral("minutes.md")}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
        paths << file.fileName();
    }
    typeIntoTheField(QStringLiteral("Have a look"));
    store.setDraftAttachments({DraftAttachment::filePath(QStringLiteral("kept"), paths.first())});
    QList<bool> hovers;
    QObject::connect(&store, &PresentationStore::dropHoverChanged, &store, [&] { hovers << store.dropHover(); });

    const QString mixedIn = paths.takeLast();
    EXPECT_EQ(dragOntoTheRow(paths), QStringLiteral("copy"));
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draftAttachments().size() == 2; }));
    EXPECT_EQ(store.draftAttachments().first().id, QStringLiteral("kept")) << "the file attached before stays alone";
    EXPECT_EQ(store.draftAttachments().last().kind, DraftAttachment::file);
    EXPECT_EQ(store.draftAttachments().last().content, paths.last());
    EXPECT_EQ(hovers, (QList<bool>{true, false})) << "the drag hovered, and left with the drop";
    EXPECT_EQ(store.draft(), QStringLiteral("Have a look"));
    ASSERT_TRUE(testsupport::runUntil([&] { return every(QStringLiteral("attachmentChip")).size() == 2; }));
    expectShown({"attachmentChips", "shellRow"}, QStringLiteral("10-dropped"));

    hovers.clear();
    EXPECT_EQ(dragOntoTheRow({QStringLiteral("https://example.com/page.html")}), QStringLiteral("ignore"))
        << "a web address is refused";
    EXPECT_EQ(store.draftAttachments().size(), 2);
    EXPECT_TRUE(hovers.isEmpty()) << "and never hovers";

    // A browser's selection: a web address and a file dragged together.
    EXPECT_EQ(dragOntoTheRow({QStringLiteral("https://example.com/page.html"), mixedIn}), QStringLiteral("copy"))
        << "the file of a mixed drag is taken";
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draftAttachments().size() == 3; }));
    EXPECT_EQ(store.draftAttachments().last().kind, DraftAttachment::file);
    EXPECT_EQ(store.draftAttachments().last().content, mixedIn) << "and the address left out";
    EXPECT_EQ(hovers, (QList<bool>{true, false}));
    ASSERT_TRUE(testsupport::runUntil([&] { return every(QStringLiteral("attachmentChip")).size() == 3; }));
    expectShown({"attachmentChips", "shellRow"}, QStringLiteral("11-dropped-with-a-link"));
}

}  // namespace shellcomposerwindow
