// The mail, compare, timeline and code blocks, and the workspace blocks
// (the worktree diff, the git event, the skills, activity and health
// blocks), as a user meets them: a real window on the test's own X server
// under openbox, drawn by OpenGL on Qt's render thread, every animation
// moving on by one frame's step at each frame, clicked through the X
// server's test extension. Pictures of the screen are kept as artefacts.

#include "BlockScene.h"
#include "BlockWindow.h"
#include "CanvasDesktop.h"
#include "CornerPixels.h"
#include "MailDesktop.h"

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/GitEventDrawing.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FrameStepClock.h"
#include "support/QmlLoading.h"
#include "support/XClipboard.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Puts canvas blocks in a real window and records what they ask for. The actions given to the
// blocks only append to lists, so a test clicks a button and then reads the message that would
// have gone out. Each test sets its data as context properties, calls show, waits for a condition
// with runUntil and then checks messages, properties or screen pixels.
class RichBlockWindow : public BlockWindow {
protected:
    // The base sets up first. The recorders have to be in place before show, which builds the
    // canvas context from `actions`.
    void SetUp() override {
        BlockWindow::SetUp();
        actions.send = [this](const QString& text) { sent << text; };
        actions.draft = [this](const QString& text) { drafted << text; };
    }

    // Shows `items` (QML with the canvas context as `canvasContext`, made
    // of the provider and the allowed roots) in a dark window of `size`
    // titled `title`, once the window manager has it.
    void show(const QString& title, QSize size, const QByteArray& items, const CanvasProvider& provider = {},
              const QStringList& roots = {}) {
        // Set before the items are handed on, so that their bindings find `canvasContext` the
        // first time they are evaluated.
        engine->rootContext()->setContextProperty(QStringLiteral("canvasContext"),
                                                  QVariant::fromValue(CanvasContext(provider, actions, roots)));
        BlockWindow::show(title, size, items);
    }
    // Repeated parts share one object name, such as the three `diffRow` items, so this gives a
    // list. Callers index straight into it, so the items must exist by then.
    QList<QQuickItem*> allNamed(const QString& name) const {
        return blockscene::allNamed(qobject_cast<QQuickItem*>(root.get()), name);
    }
    // Where an item's top-leading corner is in a picture of the screen.
    QPointF cornerOf(QQuickItem* item) const {
        // mapToScene gives a place within the window, and the window's own place on the screen is
        // added to it: an item at (20, 20) in a window at (100, 50) is at (120, 70). The sum is
        // used as picture pixels as it stands, which holds while one logical unit is one pixel.
        return QPointF(window.mapToGlobal(QPoint(0, 0))) + item->mapToScene(QPointF(0, 0));
    }

    // Tests wait for the size to reach 1 before they call last(), which must not be called on an
    // empty list.
    QStringList sent;
    QStringList drafted;
    CanvasActions actions;
};

TEST_F(RichBlockWindow, TheMailSendsCopiesToTheClipboardAndSaysWhenNoMailAppTookIt) {
    // Named, so that it lives to the end of the test: the press on the open button, which has to
    // fail, comes last.
    const MailDesktop desktop(false);
    CanvasMail mail;
    mail.status = QStringLiteral("draft");
    mail.from = QStringLiteral("Linus <linus@example.org>");
    mail.to = {QStringLiteral("ada@example.org"), QStringLiteral("grace@navy.example")};
    mail.subject = QStringLiteral("Launch moves to Thursday");
    // The tab, the blank line and the ** marks matter, because the block's visible text is
    // compared with this raw string. A body that dropped the marks or folded the whitespace would
    // never match.
    mail.body = QStringLiteral("Hi both,\n\tthe launch moves to Thursday; the **beta** stays open.\n\nLinus");
    mail.attachments = {QStringLiteral("plan.pdf")};
    mail.at = QStringLiteral("09:41");
    engine->rootContext()->setContextProperty(QStringLiteral("mailBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(mail))));
    show(QStringLiteral("Mail block"), QSize(480, 420),
         R"(MailBlock { objectName: "mail"; x: 20; y: 20; width: 440; context: canvasContext; block: mailBlock })");
    QQuickItem* body = named(QStringLiteral("mailBody"));
    ASSERT_TRUE(body);
    // The item can exist before its text is complete, so the picture waits for the whole body.
    ASSERT_TRUE(testsupport::runUntil([&] { return body->property("visibleText").toString() == mail.body; },
                                      testsupport::realWork));
    settledPicture(QStringLiteral("mail"));

    clickOn(named(QStringLiteral("mailButton_send")));
    ASSERT_TRUE(testsupport::runUntil([&] { return sent.size() == 1; }));
    // The message names the subject in curly quotes and joins the recipients with a comma and a
    // space. The body, sender and attachment are not part of it.
    EXPECT_EQ(sent.last(), QStringLiteral("Send the mail draft \u201CLaunch moves to Thursday\u201D to "
                                          "ada@example.org, grace@navy.example."));

    clickOn(named(QStringLiteral("mailButton_copy")));
    // The title is read from the block's `buttons` list, where the copy button is the last entry.
    // The list comes back as a value, so each poll has to fetch it again to see the change.
    ASSERT_TRUE(testsupport::runUntil([&] {
        return named(QStringLiteral("mail"))
                   ->property("buttons")
                   .toList()
                   .last()
                   .toMap()
                   .value(QStringLiteral("title")) == QStringLiteral("Copied");
    }));
    // An X clipboard is served by the program that owns it, when another one asks. Reading it as
    // another client shows that the text really leaves this program, which reading our own
    // clipboard would not.
    EXPECT_EQ(testsupport::clipboardOfAnotherClient(), mail.plainText());

    QQuickItem* failure = named(QStringLiteral("mailOpenFailed"));
    // The notice is there from the start but hidden. Checking that first ties its appearance to
    // the press that follows.
    EXPECT_FALSE(failure->isVisible());
    clickOn(named(QStringLiteral("mailButton_open")));
    ASSERT_TRUE(testsupport::runUntil([&] { return failure->isVisible(); }));
    EXPECT_EQ(failure->property("text").toString(), QStringLiteral("Couldn't open a mail app on this computer."));
    settledPicture(QStringLiteral("mail-no-mail-app"));
}

TEST_F(RichBlockWindow, TheDecisionTimelineAndCodePlaySettleAndAnswer) {
    canvasblocks::Compare compare;
    compare.options = {{QStringLiteral("Plan A"),
                        QStringLiteral("The basic tier"),
                        {QStringLiteral("Cheapest")},
                        {QStringLiteral("Slow **support**")},
                        QStringLiteral("€9")},
                       {QStringLiteral("Plan B"), std::nullopt, {QStringLiteral("Fast")}, {}, QStringLiteral("€19")}};
    // Counted from zero, so 1 is Plan B. The column name `compareColumn1` and the expected message
    // "Go with Plan B." both depend on it. Plan B also leaves out the summary and the drawbacks,
    // so the empty case is drawn too.
    compare.pick = 1;
    canvasblocks::Timeline timeline;
    timeline.items = {{QStringLiteral("09:00"), QStringLiteral("Kick-off"), std::nullopt, QStringLiteral("done")},
                      {QStringLiteral("11:30"), QStringLiteral("Build the beta"), QStringLiteral("On **track**"),
                       QStringLiteral("now")},
                      {QStringLiteral("Fri"), QStringLiteral("Ship"), std::nullopt, QStringLiteral("waiting")}};
    // The second line has to be wider than the 440 wide card, or there would be nothing to scroll
    // and contentX would stay at 0. The tab and line breaks must come back unchanged from the
    // clipboard.
    const QString code = QStringLiteral("int main() {\n\treturn 0;  // a line long enough to run past the card's "
                                        "right edge and scroll sideways\n}");
    engine->rootContext()->setContextProperty(QStringLiteral("compareBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(compare))));
    engine->rootContext()->setContextProperty(QStringLiteral("timelineBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(timeline))));
    engine->rootContext()->setContextProperty(QStringLiteral("codeText"), code);
    show(QStringLiteral("Decision blocks"), QSize(480, 560), R"(
        Column {
            x: 20; y: 20; width: 440; spacing: 18
            CompareBlock { objectName: "compare"; width: parent.width; context: canvasContext; block: compareBlock }
            TimelineBlock { objectName: "timeline"; width: parent.width; context: canvasContext; block: timelineBlock }
            CodeBlock { objectName: "code"; width: parent.width; context: canvasContext; language: "cpp"; code: codeText }
        })");
    QQuickItem* compareView = named(QStringLiteral("compare"));
    QQuickItem* timelineView = named(QStringLiteral("timeline"));
    ASSERT_TRUE(compareView && timelineView);
    // What each frame showed of the glow and the growth.
    QList<double> glows;
    QList<double> growths;
    // With the threaded render loop frameSwapped is emitted on the render thread. Passing the
    // window as context object makes Qt queue the call to the window's own thread, so the
    // properties are read and the lists filled where the test also reads them, without a lock.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        glows << compareView->property("glow").toDouble();
        growths << timelineView->property("drawn").toDouble();
    });
    // last() needs a list that isn't empty. Testing `glows` is enough for both, since each call
    // appends to the two lists together.
    ASSERT_TRUE(testsupport::runUntil([&] { return !glows.isEmpty() && glows.last() == 1 && growths.last() == 1; },
                                      testsupport::realWork))
        << glows.size() << " frames";
    // A value strictly between the ends shows that the change was animated: samples of 0, 0.4, 1
    // pass, while a jump from 0 to 1 fails. The same test is made for the growth.
    EXPECT_TRUE(std::any_of(glows.begin(), glows.end(), [](double glow) { return glow > 0 && glow < 1; }))
        << "frames came while the pick lit up";
    EXPECT_TRUE(std::any_of(growths.begin(), growths.end(), [](double drawn) { return drawn > 0 && drawn < 1; }))
        << "frames came while the segments grew";
    const QImage screen = settledPicture(QStringLiteral("decision"));
    // The pick's border is lit blue on the window's black.
    const QRect picked = onScreen(blockscene::itemUnder(compareView, QStringLiteral("compareColumn1")));
    // The leftmost pixel at mid-height lies on the border and away from the corners. Blue must
    // lead red by more than 30, so a neutral grey such as (60, 60, 60) fails.
    const QColor border = screen.pixelColor(picked.left(), picked.center().y());
    EXPECT_GT(border.blue(), border.red() + 30) << "the pick's border";

    // The button's name doesn't say which option it belongs to, so it is looked for under column 1
    // only.
    clickOn(blockscene::itemUnder(compareView, QStringLiteral("compareColumn1"))
                ->findChild<QQuickItem*>(QStringLiteral("compareChoose")));
    ASSERT_TRUE(testsupport::runUntil([&] { return sent.size() == 1; }));
    EXPECT_EQ(sent.last(), QStringLiteral("Go with Plan B."));

    // The long line scrolls sideways under the wheel; the card stays put.
    QQuickItem* scroller = named(QStringLiteral("codeScroller"));
    ASSERT_TRUE(scroller);
    // Taken before the wheel turns, to compare with afterwards. The pointer is put inside this
    // rectangle, near its bottom edge, because X sends wheel clicks to what is under the pointer.
    // The arguments after `--repeat` mean six clicks of button 7.
    const QRect card = onScreen(named(QStringLiteral("codeCard")));
    // Buttons 6 and 7 are the wheel tilted left and right.
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(card.center().x()),
                       QString::number(card.bottom() - 14), QStringLiteral("click"), QStringLiteral("--repeat"),
                       QStringLiteral("6"), QStringLiteral("7")});
    ASSERT_TRUE(testsupport::runUntil([&] { return scroller->property("contentX").toDouble() > 0; }));
    // Exact equality: the scrolling must move only the code inside the card, not the card itself.
    EXPECT_EQ(onScreen(named(QStringLiteral("codeCard"))), card);
    clickOn(named(QStringLiteral("codeCopy")));
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return named(QStringLiteral("codeCopyTitle"))->property("text") == QStringLiteral("Copied"); }));
    EXPECT_EQ(testsupport::clipboardOfAnotherClient(), code);
    settledPicture(QStringLiteral("decision-scrolled"));
}

// The parameter is taken by value because a coroutine keeps a copy of its parameters in its own
// frame. The task then owns its diff and doesn't depend on the caller's variable.
QCoro::Task<std::optional<WorktreeDiff>> givenDiff(WorktreeDiff diff) {
    co_return diff;
}

TEST_F(RichBlockWindow, ADiffRowOpensAndDiscardWithUncommittedEditsTakesTwoPresses) {
    QTemporaryDir roots;
    // The worktree's folder is made inside the temporary folder, which is also the one allowed
    // root handed to show. Both are removed when `roots` goes out of scope at the end of the test.
    ASSERT_TRUE(QDir(roots.path()).mkpath(QStringLiteral("fix-login")));
    WorktreeDiff diff;
    diff.branch = QStringLiteral("helvane/fix-login");
    diff.base = QStringLiteral("main");
    diff.files = {{QStringLiteral("src/app/login.cpp"), 12, 3, std::nullopt},
                  {QStringLiteral("README.md"), 1, 0, std::nullopt},
                  {QStringLiteral("assets/logo.png"), 0, 0, true}};
    // The totals are written by hand and match the file list: 12 + 1 + 0 added and 3 + 0 + 0
    // deleted. Change them together with the files.
    diff.added = 13;
    diff.deleted = 3;
    // Only the first file has a patch, and it is the one opened below. It has one @@ header with
    // six lines under it, and the test waits for exactly seven `diffLine` items, so a line added
    // here changes that number.
    diff.patch = QStringLiteral("diff --git a/src/app/login.cpp b/src/app/login.cpp\n--- a/src/app/login.cpp\n"
                                "+++ b/src/app/login.cpp\n@@ -10,4 +10,6 @@ void Login::submit()\n"
                                "     if (key.isEmpty()) {\n-        return;\n+        keep(typed);\n"
                                "+        showRefusal();\n+        return;\n     }\n");
    // This is what makes discarding ask for a second press.
    diff.uncommitted = true;
    CanvasProvider provider;
    // The lambda isn't a coroutine itself: it hands its captured diff to givenDiff. Captures of a
    // coroutine lambda live in the lambda object rather than in the coroutine's frame, and could
    // be gone before the task is.
    provider.worktreeDiff = [diff](const QString&) { return givenDiff(diff); };
    // The press-again window runs on the program's clock, which moves with
    // the frames here: a busy machine's slow picture between the two presses
    // takes none of it.
    const testsupport::FrameStepClock clock;
    engine->rootContext()->setContextProperty(QStringLiteral("worktree"), roots.filePath(QStringLiteral("fix-login")));
    show(QStringLiteral("Diff block"), QSize(520, 420),
         R"(DiffBlock { objectName: "diff"; x: 20; y: 20; width: 480; context: canvasContext; path: worktree })",
         provider, {roots.path()});
    ASSERT_TRUE(testsupport::runUntil([&] { return allNamed(QStringLiteral("diffRow")).size() == 3; }));
    // Clicks go to a place on the screen through the X server, so the new rows get two frames to
    // be laid out and drawn before the first one.
    ASSERT_TRUE(drawFrames(2));

    clickOn(allNamed(QStringLiteral("diffFileButton"))[0]);
    QQuickItem* chevron = allNamed(QStringLiteral("diffChevron"))[0];
    // Waits for the chevron's final angle, not just for the lines, so that the next click doesn't
    // come in the middle of the turn.
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return allNamed(QStringLiteral("diffLine")).size() == 7 && chevron->rotation() == 90; }));
    QQuickItem* discard = named(QStringLiteral("diffAction_2"));
    // Reads the label afresh on each call, as its text goes through two changes below. It is
    // searched for under this button because its name carries no action number.
    const auto discardLabel = [&] {
        return blockscene::itemUnder(discard, QStringLiteral("diffActionLabel"))->property("text").toString();
    };
    clickOn(discard);
    ASSERT_TRUE(
        testsupport::runUntil([&] { return discardLabel() == QStringLiteral("Press again to discard edits"); }));
    EXPECT_TRUE(sent.isEmpty()) << "the first press sends nothing";
    // Taken between the two presses and kept, because the check of the capsule's edge at the end
    // of the test reads this picture.
    const QImage asking = settledPicture(QStringLiteral("diff-press-again"));
    clickOn(discard);
    ASSERT_TRUE(testsupport::runUntil([&] { return sent.size() == 1; }));
    // The message names the branch, not the folder's path, and says that the branch stays.
    EXPECT_EQ(sent.last(), QStringLiteral("Remove the worktree helvane/fix-login without merging (keep the branch)."));
    ASSERT_TRUE(testsupport::runUntil([&] { return discardLabel() == QStringLiteral("Asked…"); }));
    settledPicture(QStringLiteral("diff-asked"));

    // The merge button's white capsule and the list's card are smooth.
    QQuickItem* merge = named(QStringLiteral("diffAction_0"));
    // A capsule's corner radius is half its height. For a button 28 high that means a radius of 14
    // and at least 7 partly covered pixels. The corner is worked out now but looked up in the
    // earlier picture, so the button must not have moved since.
    EXPECT_GE(cornerpixels::partlyCovered(asking, cornerOf(merge), merge->height() / 2), int(merge->height() / 4))
        << "the capsule is smooth";
}

TEST_F(RichBlockWindow, TheGitEventPlaysOnceAndRestsOnItsFinalFrame) {
    GitEvent event{QStringLiteral("merge"),
                   QStringLiteral("helvane/fix-login"),
                   QStringLiteral("main"),
                   QStringLiteral("Merged after review."),
                   3,
                   QStringLiteral("https://github.com/acme/site/pull/7")};
    engine->rootContext()->setContextProperty(QStringLiteral("gitBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(event))));
    show(QStringLiteral("Git event block"), QSize(480, 160),
         R"(GitEventBlock { objectName: "gitEvent"; x: 20; y: 20; width: 440; block: gitBlock })");
    QQuickItem* picture = named(QStringLiteral("gitEventPicture"));
    ASSERT_TRUE(picture);
    QList<double> progress;
    // afterAnimating comes on the window's own thread, once the animations have moved on and
    // before the frame is drawn. Each frame therefore adds the value it is about to show.
    QObject::connect(&window, &QQuickWindow::afterAnimating, &window,
                     [&] { progress << picture->property("progress").toDouble(); });
    QQuickItem* block = named(QStringLiteral("gitEvent"));
    ASSERT_TRUE(testsupport::runUntil([&] { return block->property("settled").toBool(); }, testsupport::realWork))
        << progress.size() << " frames";
    // It plays on the animation clock, one step a frame here: the frames of
    // its 1.6 s show the curve growing rather than jumping to its end.
    EXPECT_GE(std::count_if(progress.begin(), progress.end(), [](double at) { return at > 0.05 && at < 0.95; }), 2)
        << "frames came while the curve grew";
    // Equal neighbours are allowed, but a fall is not. A second play would go from 1 back towards
    // 0 and fail here.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Looked up as a plain QObject, since what drives the frames need not be an item in the scene.
    // Once settled it must have stopped, or the block would go on asking for frames.
    QObject* frames = root->findChild<QObject*>(QStringLiteral("gitEventFrames"));
    ASSERT_TRUE(frames);
    EXPECT_FALSE(frames->property("running").toBool());
    const QImage screen = settledPicture(QStringLiteral("git-event"));
    // Read after the picture was taken, so it also shows that the progress didn't move on or start
    // again meanwhile.
    EXPECT_EQ(picture->property("progress").toDouble(), 1) << "it rests on its final frame";

    // The end dot of the merge, green, its edge and the curve drawn smooth.
    const QPointF origin = cornerOf(picture) + QPointF((picture->width() - gitevent::width) / 2,
                                                       (picture->height() - gitevent::height) / 2);
    // `origin` is the top-leading corner of the drawing, which sits centred in its item: a drawing
    // 140 wide in an item 440 wide would start 150 in. Positions within the drawing can then be
    // added to it, here the centre of the end dot at (128, 16).
    const QColor centre = screen.pixelColor((origin + QPointF(128, 16)).toPoint());
    EXPECT_GT(centre.green(), 180) << centre.name().toStdString();
    // The dot has a radius of 6, so its bounding corner is its centre less 6 each way: (128 - 6,
    // 16 - 6) is (122, 10).
    EXPECT_GE(cornerpixels::partlyCovered(screen, origin + QPointF(122, 10), 6), 3) << "the end dot is smooth";
}

// Like givenDiff, this and the next two take their data by value, so each task holds its own copy.
QCoro::Task<QList<SkillInfo>> givenSkills(QList<SkillInfo> skills) {
    co_return skills;
}
QCoro::Task<QString> givenRecord(QString record) {
    co_return record;
}
QCoro::Task<QList<HealthCheck>> givenChecks(QList<HealthCheck> checks) {
    co_return checks;
}

TEST_F(RichBlockWindow, TheSkillsActivityAndHealthBlocksLoadAndDraw) {
    CanvasProvider provider;
    provider.skills = [] {
        return givenSkills({{QStringLiteral("deploy"), QStringLiteral("Ships the site to staging and production."),
                             QStringLiteral("work"), std::nullopt},
                            {QStringLiteral("release-notes"), QStringLiteral("Writes the notes of a release."),
                             QStringLiteral("work"), QStringLiteral("you")},
                            {QStringLiteral("triage"), QStringLiteral("Sorts new issues by area."),
                             QStringLiteral("work"), QStringLiteral("Dana")}});
    };
    // One JSON object a line, each ended by a line break, so three lines give the three rows
    // waited for. The block below asks for the last 20, which cuts none of them. Only the first
    // has a detail, and the outcomes differ.
    provider.activity = [] {
        return givenRecord(QStringLiteral(
            "{\"at\":\"2026-12-20T09:41:00Z\",\"action\":\"approval\",\"outcome\":\"allowed\",\"detail\":\"git "
            "push\"}\n"
            "{\"at\":\"2026-12-20T09:42:00Z\",\"action\":\"helvane_worktree_merge\",\"outcome\":\"error: conflict\"}\n"
            "{\"at\":\"2026-12-20T09:43:00Z\",\"action\":\"helvane_cost_record\",\"outcome\":\"ok\"}\n"));
    };
    // The only failing check, and the only one with an explanation and a fix. It gives the single
    // health card and the button pressed at the end.
    HealthCheck key{QStringLiteral("key"),
                    QStringLiteral("AI"),
                    QStringLiteral("Key expired"),
                    HealthCheck::State::fail,
                    QStringLiteral("The key the AI answers with expired."),
                    QStringLiteral("No answers reach the strip."),
                    QStringLiteral("Renew"),
                    QStringLiteral("renew")};
    HealthCheck mic{QStringLiteral("mic"),
                    QStringLiteral("Voice"),
                    QStringLiteral("Microphone"),
                    HealthCheck::State::ok,
                    std::nullopt,
                    std::nullopt,
                    std::nullopt,
                    std::nullopt};
    // A copy of the passing check with its own id and title, so the optional fields stay empty
    // here too.
    HealthCheck disk = mic;
    disk.id = QStringLiteral("disk");
    disk.title = QStringLiteral("Disk space");
    provider.health = [key, mic, disk] { return givenChecks({key, mic, disk}); };
    show(QStringLiteral("Workspace blocks"), QSize(480, 760), R"(
        Column {
            x: 20; y: 20; width: 440; spacing: 22
            SkillsBlock { objectName: "skills"; width: parent.width; context: canvasContext }
            ActivityBlock { objectName: "activity"; width: parent.width; context: canvasContext; last: 20 }
            HealthBlock { objectName: "health"; width: parent.width; context: canvasContext }
        })",
         provider);
    // The three blocks load separately and may finish in any order, so one wait covers all of
    // them. Three checks are given but only one card is expected, for the one that fails.
    ASSERT_TRUE(testsupport::runUntil([&] {
        return allNamed(QStringLiteral("skillCard")).size() == 3 &&
               allNamed(QStringLiteral("activityRow")).size() == 3 &&
               allNamed(QStringLiteral("healthCard")).size() == 1;
    }));
    const QImage screen = settledPicture(QStringLiteral("workspace-blocks"));
    QQuickItem* skill = allNamed(QStringLiteral("skillCard"))[0];
    // The corner is measured with a radius of 10 here and 11 for the health card. Both need at
    // least 5 partly covered pixels, which a hard, stepped edge would not have.
    EXPECT_GE(cornerpixels::partlyCovered(screen, cornerOf(skill), 10), 5) << "the skill card's corner is smooth";
    QQuickItem* card = allNamed(QStringLiteral("healthCard"))[0];
    EXPECT_GE(cornerpixels::partlyCovered(screen, cornerOf(card), 11), 5) << "the health card's corner is smooth";
    // Counts over the whole window, all three blocks together, so a change to the data of one
    // block can change this number.
    EXPECT_EQ(allNamed(QStringLiteral("chipCapsule")).size(), 2);

    clickOn(named(QStringLiteral("healthFix")));
    // The label is looked up again at each poll, so the wait also works if the press makes the
    // block rebuild its card.
    ASSERT_TRUE(testsupport::runUntil([&] {
        return allNamed(QStringLiteral("healthFixLabel"))[0]->property("text").toString() == QStringLiteral("Fixing…");
    }));
    settledPicture(QStringLiteral("workspace-health-fixing"));
}

}  // namespace
