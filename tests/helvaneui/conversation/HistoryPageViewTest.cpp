// The history page drawn offscreen: loading, the list with the reader and
// the empty state in the four looks; what is read as Markdown and what is
// shown as typed; which links open; folds kept while blocks scroll away;
// and how soon a long transcript shows its first screen.

#include "OffscreenWindow.h"
#include "ScriptedHistorySource.h"

#include "HelvaneUI/conversation/HistoryPageModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace historypageview {

using namespace std::chrono_literals;
using Scheme = platform::DesktopAppearance::ColorScheme;
using Role = HistoryEntry::Role;

const QByteArray pageScene = R"(
    Rectangle { anchors.fill: parent; color: Environment.palette.background }
    HistoryPage { objectName: "page"; anchors.fill: parent; model: pageModel }
)";

HistoryItem item(const QString& id, const QString& title, const QString& detail, qint64 depth = 1) {
    return HistoryItem{id, HistoryItem::Kind::conversation, title, detail, std::nullopt, std::nullopt, {}, depth};
}

// Leaves the entry's last field empty; id matters where entries become blocks, since a run of
// steps is known by the id of its first one.
HistoryEntry entry(qint64 id, Role role, const QString& text) {
    return HistoryEntry{id, role, text, std::nullopt};
}

// Every item drawn under an item, through the visual tree (the list's
// delegates have no object parent).
void collect(QQuickItem* under, QList<QQuickItem*>& into) {
    // Depth first: a child is listed before its own children, and siblings keep the order of
    // childItems().
    for (QQuickItem* child : under->childItems()) {
        into.append(child);
        collect(child, into);
    }
}

QList<QQuickItem*> drawn(const OffscreenWindow& scene) {
    QList<QQuickItem*> all;
    collect(scene.window()->contentItem(), all);
    return all;
}

// Hidden items are left out, so an empty result means "not shown" and not necessarily "not
// created". isVisible() also takes hidden ancestors into account.
QList<QQuickItem*> named(const OffscreenWindow& scene, const QString& name) {
    QList<QQuickItem*> found;
    for (QQuickItem* candidate : drawn(scene)) {
        if (candidate->objectName() == name && candidate->isVisible()) {
            found.append(candidate);
        }
    }
    return found;
}

// Gives the first visible match, or null. An empty text matches every candidate, even one without
// a text property, because a missing property reads as an empty string; tests use that to ask for
// a name alone.
QQuickItem* withText(const OffscreenWindow& scene, const QString& name, const QString& text) {
    for (QQuickItem* candidate : named(scene, name)) {
        if (candidate->property("text").toString().contains(text)) {
            return candidate;
        }
    }
    return nullptr;
}

// A page on a scripted source, shown in an offscreen window.
class HistoryPageView : public ::testing::Test {
protected:
    void SetUp() override {
        HistoryItem helper = item("h", "Helper: screenshots", "answered", 2);
        helper.status = QStringLiteral("answered");
        helper.provider = ProviderKind::codex;
        HistoryItem launch = item("a", "Launch plan for the website", "3 questions");
        launch.provider = ProviderKind::claude;
        launch.status = QStringLiteral("done");
        scripted.groups = {
            {QStringLiteral("web"), QStringLiteral("Website"), QStringLiteral("/home/u/web"), {launch, helper}},
            {QStringLiteral("loose"), QStringLiteral("Other"), std::nullopt, {item("c", "Receipts", "")}},
        };
        // Entries 2 to 4 form a run of three steps, which is folded, while step 8 stands alone and
        // shows its line. The asterisks in the question, the note and the last step are there to
        // reveal a text that is wrongly read as Markdown. The closing true marks the transcript as
        // partial, which brings up the partial notice.
        scripted.transcripts[QStringLiteral("a")] = HistoryTranscript{
            {entry(1, Role::you, "Can you **plan** the launch?"), entry(2, Role::step, "Read plan.md"),
             entry(3, Role::step, "Ran npm test"), entry(4, Role::step, "Wrote launch.md"),
             entry(5, Role::ai, "Here is the plan: **three** steps, see [the board](https://example.org/board)."),
             entry(6, Role::asked, "Which day suits you, Tuesday or **Thursday**?"),
             entry(7, Role::note, "Stopped by **you**"), entry(8, Role::step, "Edited **notes**.md")},
            true};
    }
    // The window goes first, because its scene holds a bare pointer to the page model. The source
    // is finished last, so answers still due arrive with no page left.
    void TearDown() override {
        scene.reset();
        page.reset();
        scripted.finish();
    }

    void show(OffscreenWindow::Look look = {}, int width = 700, int height = 480) {
        page = std::make_unique<HistoryPageModel>(scripted.source());
        // The callback puts the model into the context under the name that pageScene uses. The
        // page must exist before this line, as its pointer is handed over here.
        scene = std::make_unique<OffscreenWindow>(pageScene, width, height, look, [this](QQmlContext& context) {
            context.setContextProperty(QStringLiteral("pageModel"), page.get());
        });
    }
    // Lets the list load, the first item open and the rows come in, and
    // waits for the rows' fade to end.
    void settle() {
        // Forty steps of 50 ms give two seconds of virtual time, well past the 100 ms for the
        // groups and the 50 ms for the transcript.
        for (int step = 0; step < 40; ++step) {
            clock.advance(50ms);
        }
        testsupport::drainEvents();
        EXPECT_TRUE(testsupport::runUntil([&] {
            for (QQuickItem* row : named(*scene, QStringLiteral("historyItem"))) {
                // Opacity is not passed down to a child's own property, so a row inside a fading
                // parent still reads 1. The walk up through the parents catches that. Without
                // rows, as on the empty page, the wait ends at once.
                for (QQuickItem* at = row; at; at = at->parentItem()) {
                    if (at->opacity() < 1) {
                        return false;
                    }
                }
            }
            return true;
        }));
    }

    testsupport::FakeClock clock;
    ScriptedHistorySource scripted{clock};
    std::unique_ptr<HistoryPageModel> page;
    // Declared after the page, so it would also be destroyed before it if TearDown had not already
    // reset both.
    std::unique_ptr<OffscreenWindow> scene;
};

TEST_F(HistoryPageView, MarkdownIsReadInYourAndTheAIsTextsOnly) {
    show();
    settle();
    QQuickItem* you = withText(*scene, QStringLiteral("historyYou"), QString());
    ASSERT_TRUE(you);
    const QList<QQuickItem*> ai = named(*scene, QStringLiteral("historyAi"));
    ASSERT_EQ(ai.size(), 1);
    // The markers are gone and the words are bold.
    const auto boldAt = [](QQuickItem* text, const QString& word) {
        QTextDocument* document = text->property("textDocument").value<QQuickTextDocument*>()->textDocument();
        QTextCursor cursor(document);
        // charFormat() describes the character before the cursor, so the cursor goes one past the
        // word's first letter. For "plan" in "Can you plan the launch?" the index is 8 and the
        // position 9.
        cursor.setPosition(int(document->toPlainText().indexOf(word)) + 1);
        return cursor.charFormat().fontWeight() >= QFont::DemiBold;
    };
    QQuickItem* bubbleWords = nullptr;
    // The bubble itself is the item named historyYou; its words are in a child, recognised by
    // having a markdown property at all, whatever its value.
    for (QQuickItem* child : you->childItems()) {
        if (child->property("markdown").isValid()) {
            bubbleWords = child;
        }
    }
    ASSERT_TRUE(bubbleWords);
    EXPECT_EQ(bubbleWords->property("text").toString(), QStringLiteral("Can you plan the launch?"));
    EXPECT_TRUE(boldAt(bubbleWords, QStringLiteral("plan")));
    EXPECT_TRUE(ai[0]->property("text").toString().startsWith(QStringLiteral("Here is the plan: three steps")));
    EXPECT_TRUE(boldAt(ai[0], QStringLiteral("three")));
    // As typed in the note, the asked card and the step line.
    EXPECT_TRUE(withText(*scene, QStringLiteral("historyNote"), QString()));
    EXPECT_TRUE(withText(*scene, QStringLiteral("askedQuestion"), QStringLiteral("or **Thursday**?")));
    bool noteLiteral = false;
    bool stepLiteral = false;
    // Searches by exact text and not by name. Had the note been read as Markdown, its text would
    // be "Stopped by you" and would not match. Step 8 can be found because a run of one is not
    // folded.
    for (QQuickItem* text : drawn(*scene)) {
        const QString shown = text->property("text").toString();
        noteLiteral = noteLiteral || shown == QStringLiteral("Stopped by **you**");
        stepLiteral = stepLiteral || shown == QStringLiteral("Edited **notes**.md");
    }
    EXPECT_TRUE(noteLiteral);
    EXPECT_TRUE(stepLiteral);
    EXPECT_TRUE(!named(*scene, QStringLiteral("historyPartialNotice")).isEmpty());
}

// Clicks on links with a fake xdg-open first on the search path that
// writes down each address it is given.
class HistoryLinks : public HistoryPageView {
protected:
    void SetUp() override {
        // The base fills in the groups and a transcript for "a" first; the one set further down
        // replaces it.
        HistoryPageView::SetUp();
        QFile script(tools.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Appends one line per call, so a link opened twice leaves two lines. The path is put in
        // single quotes for the shell.
        script.write("#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(calls()) + "'\n");
        // Closed before use, so that the text is on disk and the file is no longer open for
        // writing when it is run.
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        savedPath = qgetenv("PATH");
        // Put in front of the old path, so this script is found before an installed xdg-open,
        // while sh and other tools are still found.
        qputenv("PATH", QFile::encodeName(tools.path()) + ":" + savedPath);
        scripted.transcripts[QStringLiteral("a")] = HistoryTranscript{
            {entry(1, Role::ai,
                   "[web](https://example.org) [script](javascript:alert(1)) [file](file:///etc/passwd) "
                   "<img src=\"file:///etc/hostname\"> [mail](mailto:a@example.org)")},
            false};
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the path is restored for the tests that
        // follow.
        qputenv("PATH", savedPath);
        HistoryPageView::TearDown();
    }

    QString calls() const { return tools.filePath(QStringLiteral("calls")); }
    // Gives an empty string as long as the file does not exist, which is the case until the script
    // has run once.
    QString written() const {
        QFile file(calls());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void clickCharacter(QQuickItem* text, int position) {
        QRectF rect;
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, position));
        // The rectangle is that of a cursor standing before the character at this position. Two
        // pixels to the right of its centre the click lands on the character itself and not on the
        // edge between two.
        const QPointF inWindow = text->mapToScene(rect.center() + QPointF(2, 0));
        QTest::mouseClick(scene->window(), Qt::LeftButton, {}, inWindow.toPoint());
        testsupport::drainEvents();
    }

    QTemporaryDir tools;
    QByteArray savedPath;
};

TEST_F(HistoryLinks, OnlyAWebLinkOpensAndOnlyOnce) {
    show();
    settle();
    const QList<QQuickItem*> ai = named(*scene, QStringLiteral("historyAi"));
    ASSERT_EQ(ai.size(), 1);
    const QString shown = ai[0]->property("text").toString();
    // The image tag appears as plain characters, so its words can be looked up and clicked like
    // the others.
    ASSERT_EQ(shown, QStringLiteral("web script file <img src=\"file:///etc/hostname\"> mail"));
    // Only the web link is a link in the document.
    QTextDocument* document = ai[0]->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    for (const char* word : {"script", "file", "img", "mail"}) {
        QTextCursor cursor(document);
        // One past the first letter again, as the format is read from the character before the
        // cursor.
        cursor.setPosition(int(shown.indexOf(QString::fromLatin1(word))) + 1);
        EXPECT_FALSE(cursor.charFormat().isAnchor()) << word;
    }
    // The web link is clicked last. Once its line has been written, the clicks on the other words
    // have already been handled, so the comparison below covers them as well.
    for (const char* word : {"script", "file", "hostname", "mail", "web"}) {
        clickCharacter(ai[0], int(shown.indexOf(QString::fromLatin1(word))) + 1);
    }
    // The script is a separate process, so its output needs real waiting. Waiting for the line
    // feed avoids reading half a line.
    EXPECT_TRUE(testsupport::runUntil([&] { return written().endsWith(u'\n'); }));
    testsupport::drainEvents();
    EXPECT_EQ(written(), QStringLiteral("https://example.org\n"));
}

TEST_F(HistoryPageView, AFoldStaysOpenWhenItsBlockScrollsAwayAndBack) {
    QList<HistoryEntry> entries{entry(1, Role::step, "Read a"), entry(2, Role::step, "Read b"),
                                entry(3, Role::step, "Ran make")};
    // Enough blocks to push the step run far out of view. Their ids start at 10, clear of the
    // steps' 1 to 3, because folds are kept by block id.
    for (int i = 0; i < 300; ++i) {
        entries.append(entry(10 + i, Role::ai, QStringLiteral("Answer %1").arg(i)));
    }
    scripted.transcripts[QStringLiteral("a")] = HistoryTranscript{entries, false};
    show();
    settle();
    // value(0) gives null for an empty list, which the check below turns into a clean failure
    // instead of a crash.
    QQuickItem* summary = named(*scene, QStringLiteral("stepRunSummary")).value(0);
    ASSERT_TRUE(summary);
    EXPECT_TRUE(named(*scene, QStringLiteral("stepRunLines")).isEmpty());
    const QPointF at = summary->mapToScene(QPointF(summary->width() / 2, summary->height() / 2));
    QTest::mouseClick(scene->window(), Qt::LeftButton, {}, at.toPoint());
    testsupport::drainEvents();
    // The run is known by the id of its first step, here 1. The open state is kept in the reader
    // model, which outlives the drawn block.
    EXPECT_TRUE(page->reader()->isOpen(1));
    ASSERT_EQ(named(*scene, QStringLiteral("stepRunLines")).size(), 1);
    auto* blocks = qobject_cast<QQuickItem*>(scene->find("historyBlocks"));
    ASSERT_TRUE(blocks);
    QMetaObject::invokeMethod(blocks, "positionViewAtEnd");
    testsupport::drainEvents();
    scene->grab();
    // The summary must really have gone from view, otherwise the return to the beginning would
    // prove nothing about a kept fold.
    EXPECT_TRUE(named(*scene, QStringLiteral("stepRunSummary")).isEmpty());
    QMetaObject::invokeMethod(blocks, "positionViewAtBeginning");
    testsupport::drainEvents();
    scene->grab();
    EXPECT_EQ(named(*scene, QStringLiteral("stepRunLines")).size(), 1);
    // Another transcript starts with every fold closed.
    page->openRow(1);
    clock.advance(50ms);
    testsupport::drainEvents();
    EXPECT_FALSE(page->reader()->isOpen(1));
}

TEST_F(HistoryPageView, AFiveThousandEntryTranscriptShowsItsFirstScreenAtOnce) {
    QList<HistoryEntry> entries;
    for (int i = 0; i < 5000; ++i) {
        // In each group of four, one entry is yours, two are the AI's and one is a step. No two
        // steps are neighbours, so none merge and the reader gets 5000 blocks.
        const Role role = i % 4 == 0 ? Role::you : i % 4 == 3 ? Role::step : Role::ai;
        entries.append(entry(i, role, QStringLiteral("Entry %1 of the long transcript, with **some** words.").arg(i)));
    }
    scripted.transcripts[QStringLiteral("a")] = HistoryTranscript{entries, false};
    show();
    // Brings in the groups but not yet the transcript. The drain and the grab get the window's
    // first drawing done before the timer starts.
    clock.advance(100ms);
    testsupport::drainEvents();
    scene->grab();
    ASSERT_TRUE(page->opening());
    QElapsedTimer timer;
    timer.start();
    // The transcript arrives within this call, so the measured time covers building the blocks as
    // well as drawing the first screen.
    clock.advance(50ms);
    const QImage first = scene->grab();
    const qint64 elapsed = timer.elapsed();
    ASSERT_FALSE(page->opening());
    EXPECT_FALSE(named(*scene, QStringLiteral("historyAi")).isEmpty());
    std::printf("first screen of 5000 entries: %lld ms\n", static_cast<long long>(elapsed));
    first.save(testsupport::artefactPath(QStringLiteral("helvaneui-conversation"), QStringLiteral("history-long")));
#ifdef NDEBUG
    // The limit holds for builds with NDEBUG; others just print the time, as unoptimised code
    // would make it meaningless.
    EXPECT_LT(elapsed, 100);
#endif
}

struct Variant {
    // Serves as the test's suffix and as part of the image's name. GoogleTest accepts letters,
    // digits and underscores here, and names must differ.
    const char* name;
    Scheme scheme;
    bool isStatic;
};

// WithParamInterface adds just the parameter. The test base already comes from HistoryPageView,
// and TestWithParam would bring in a second one.
class HistoryPageLooks : public HistoryPageView, public ::testing::WithParamInterface<Variant> {
protected:
    void keep(const char* state) {
        const QImage image = scene->grab();
        // A failing ASSERT leaves this function but not the test that called it, so the test goes
        // on with its next state.
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(testsupport::artefactPath(
            QStringLiteral("helvaneui-conversation"),
            QStringLiteral("history-%1-%2").arg(QString::fromLatin1(state), QString::fromLatin1(GetParam().name)))));
    }
    OffscreenWindow::Look look() const { return {true, GetParam().scheme, GetParam().isStatic, false}; }
};

TEST_P(HistoryPageLooks, LoadingListWithReaderAndEmpty) {
    show(look());
    // The clock has not moved since show(), so the groups are still on their way. The invitation
    // must not flash up during that time.
    EXPECT_EQ(named(*scene, QStringLiteral("historyLoading")).size(), 1);
    EXPECT_TRUE(named(*scene, QStringLiteral("historyInvitation")).isEmpty());
    keep("loading");
    settle();
    EXPECT_TRUE(named(*scene, QStringLiteral("historyLoading")).isEmpty());
    // The two items of "Website" and the one of "Other"; headings have another name and are not
    // counted.
    EXPECT_EQ(named(*scene, QStringLiteral("historyItem")).size(), 3);
    EXPECT_FALSE(named(*scene, QStringLiteral("historyAi")).isEmpty());
    keep("reader");
    // Same order as in TearDown: the scene before the model it points to. The groups are emptied
    // before the second page asks for them.
    scene.reset();
    page.reset();
    scripted.groups.clear();
    show(look(), 500, 360);
    settle();
    EXPECT_EQ(named(*scene, QStringLiteral("historyInvitation")).size(), 1);
    // The notice is compared in part, since the model's own test holds the full sentence.
    EXPECT_TRUE(withText(*scene, QStringLiteral("historyListNotice"), QStringLiteral("No conversations yet.")));
    keep("empty");
}

INSTANTIATE_TEST_SUITE_P(Looks, HistoryPageLooks,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace historypageview
