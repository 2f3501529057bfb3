// The home answer's pieces drawn from a real store, each hosted directly,
// dark and light, live and still, by whichever renderer the run uses,
// without a warning: the live steps, the reply bubble with its document
// and controls, the assistant's orb with its caption, the asked line with
// a file and the news line under it, the note row, and the earlier
// exchanges with one open. The pictures are kept.

#include "HomeScene.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/conversation/TalkStageModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QImage>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// One row of the parameter table. The name ends up both in the test's own name and in the
// picture's file name, so it must be unique among the rows and made of letters, digits or
// underscores, as googletest requires.
struct HomeLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HomeLook; without it a failing row is printed as raw bytes.
void PrintTo(const HomeLook& look, std::ostream* out) {
    *out << look.name;
}

// The names home, noteHome, talkModel, liveSteps, liveStep and streamedReply are context
// properties the test sets. AskedLine stands here twice, and the checks take index 0 for "asked"
// and index 1 for "noteLine", so swapping the two would break them.
const QByteArray pieces = R"(
Rectangle { anchors.fill: parent; color: Environment.palette.background }
Column {
    x: 16; y: 16; width: 560; spacing: 12
    EarlierExchanges { objectName: "earlier"; width: parent.width; shell: home }
    AskedLine { objectName: "asked"; width: parent.width; shell: home }
    Row {
        spacing: 18
        AssistantHeader { objectName: "header"; shell: home; orbScale: 0.8; working: true; talk: talkModel }
        Column {
            spacing: 12
            TurnSteps { objectName: "steps"; width: 420; steps: liveSteps; current: liveStep }
            ReplyBubble { objectName: "reply"; width: 420; shell: home; replyId: streamedReply }
        }
    }
    AskedLine { objectName: "noteLine"; width: parent.width; shell: noteHome }
}
)";

// Holds two homes: one with earlier exchanges, a question, a news line and a reply still being
// written, the other with just a question and a note on either side of a canvas moment.
class HomeAnswerRender : public ::testing::TestWithParam<HomeLook> {
protected:
    HomeAnswerRender() {
        // The picture is really written, into a folder removed with the fixture, and its path goes
        // into the question below.
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 200));
        plan = files.filePath(u"plan.png"_s);
        picture.save(plan);

        // The order of telling is the order checked: the printer's exchange is row 0, catering's
        // is row 1.
        const QString printer = scene.say(u"What did the printer say?"_s);
        scene.answer(u"The posters are ready on Monday, and the banner on Tuesday."_s, printer);
        scene.pass(60);
        const QString catering = scene.say(u"Who is catering?"_s);
        scene.answer(u"Ada's kitchen.\n\n| Dish | Guests |\n| --- | --- |\n| Soup | 12 |\n| Salad | 12 |"_s, catering);
        // Opened by the id of its question, not by row number.
        scene.view().setOpenEarlier(catering);
        scene.pass(60);
        // The file travels inside the text: a paperclip and the path on the first line, the
        // question itself after the line break.
        const QString asked = u"📎 "_s + plan + u"\nIs the venue booked for Thursday, and can we get in at nine?"_s;
        question = scene.say(asked);
        scene.deliver(question, MessageDelivery::acknowledged);
        scene.pass(5);
        // The id returned here is dropped, so `question` still names the venue question and the
        // reply below goes to that one, not to the news.
        scene.say(u"[Helvane · jobs] The nightly build finished with every check green and the installer signed "
                  "for all three platforms."_s);
        // Streamed instead of answered, which leaves the reply unfinished and its controls hidden.
        // The fenced block is looked for outside the bubble, in "replyRest".
        scene.stream(u"Yes — the loft is booked from ten.\n\n```\ndoors 09:00\n```\n\nBring the badge."_s, question);
        // Read straight after streaming, while the reply is the last message in the store;
        // anything told in between would take its place.
        replyId = scene.store().messages().constLast().clientRequestId;
        scene.store().setLiveStatus(u"Checking the calendar"_s);

        noteScene.say(u"Where are we?"_s);
        noteScene.pass(10);
        // The canvas moment has to fall after the question and before the note, hence a pass on
        // both sides.
        noteScene.change([&](ShellActions& actions) { actions.canvasSince = noteScene.clock().now(); });
        noteScene.pass(10);
        noteScene.say(u"[Helvane · jobs] The release notes are ready for review."_s);
        talk.setStore(&scene.store());
    }

    QTemporaryDir files;
    QString plan;
    HomeScene scene;
    // Built from the clock of `scene`, so it must stay declared after it: members are constructed
    // in the order of declaration.
    HomeScene noteScene{scene.clock()};
    TalkStageModel talk;
    QString question;
    QString replyId;
};

}  // namespace

TEST_P(HomeAnswerRender, EveryPieceDrawsFromTheStore) {
    // The context gets bare addresses of fixture members. The window is local to the test body, so
    // it is gone before they are.
    OffscreenWindow window(
        pieces, 600, 640, {true, GetParam().scheme, GetParam().isStatic, false}, [&](QQmlContext& context) {
            context.setContextProperty(u"home"_s, &scene.shell());
            context.setContextProperty(u"noteHome"_s, &noteScene.shell());
            context.setContextProperty(u"talkModel"_s, &talk);
            context.setContextProperty(u"liveSteps"_s, QStringList{u"Reading the brief"_s, u"Checking the calendar"_s});
            context.setContextProperty(u"liveStep"_s, u"Checking the calendar"_s);
            context.setContextProperty(u"streamedReply"_s, replyId);
        });
    QObject* root = window.window()->contentItem();
    // A grab taken earlier could catch the bubble or the second step half faded in. The lookups
    // are null or empty until the items exist, so both are checked before their opacity is read.
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* bubble = drawnItemsNamed(root, u"replyBubble"_s).value(0);
        const QList<QQuickItem*> steps = drawnItemsNamed(root, u"step1"_s);
        return bubble && bubble->opacity() == 1 && !steps.isEmpty() && steps[0]->opacity() == 1;
    }));
    testsupport::drainEvents();
    const QImage drawn = window.grab();
    // Look and renderer are both in the name, as in home-answer-DarkLive- followed by the
    // renderer, so that runs do not overwrite each other's pictures.
    EXPECT_TRUE(drawn.save(
        testsupport::artefactPath(u"helvaneui-shell"_s, u"home-answer-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                                                                                   OffscreenWindow::rendererName()))));

    const auto item = [&](const QString& name) { return drawnItemsNamed(root, name).value(0); };
    const auto text = [&](const QString& name) { return item(name)->property("text").toString(); };
    // The earlier exchanges: the printer's row closed, catering's open.
    EXPECT_EQ(drawnItemsNamed(root, u"earlierQuestion"_s).size(), 2);
    EXPECT_TRUE(drawnItemsNamed(root, u"earlierAnswer"_s).value(1)->isVisible());
    EXPECT_FALSE(drawnItemsNamed(root, u"earlierAnswer"_s).value(0)->isVisible());
    // The question with its file, its delivery and the news line.
    EXPECT_TRUE(item(u"askedFiles"_s)->isVisible());
    EXPECT_EQ(text(u"askedDeliveryText"_s), u"Your AI has it"_s);
    QQuickItem* news = item(u"newsText"_s);
    QQuickItem* state = item(u"newsState"_s);
    ASSERT_TRUE(news->isVisible());
    EXPECT_EQ(state->property("text").toString(), u"your AI is on it…"_s);
    // The reply while it is written: no controls.
    EXPECT_FALSE(item(u"replyControls"_s)->isVisible());
    EXPECT_TRUE(item(u"replyRest"_s)->isVisible()) << "the code block under the bubble";
    EXPECT_EQ(text(u"assistantStatus"_s), u"Checking the calendar"_s);
    // One title for each of the two entries in liveSteps.
    EXPECT_EQ(drawnItemsNamed(root, u"stepTitle"_s).size(), 2);
    // The note row of the other home.
    EXPECT_FALSE(item(u"askedNote"_s)->isVisible()) << "the question's home has no note row";
    QQuickItem* noteRow = drawnItemsNamed(root, u"askedNote"_s).value(1);
    ASSERT_TRUE(noteRow);
    EXPECT_TRUE(noteRow->isVisible());
    EXPECT_EQ(drawnItemsNamed(root, u"askedNoteTitle"_s).value(1)->property("text").toString(), u"Helvane → your AI"_s);
}

INSTANTIATE_TEST_SUITE_P(Looks, HomeAnswerRender,
                         ::testing::Values(HomeLook{"DarkLive", Scheme::dark, false},
                                           HomeLook{"DarkStill", Scheme::dark, true},
                                           HomeLook{"LightLive", Scheme::light, false},
                                           HomeLook{"LightStill", Scheme::light, true}),
                         [](const ::testing::TestParamInfo<HomeLook>& info) { return std::string(info.param.name); });

TEST(NewsLineRender, ALongNoteIsCutToOneLineWhileTheStateStaysWhole) {
    HomeScene scene;
    scene.say(u"Is the venue booked?"_s);
    scene.say(u"[Helvane · jobs] The nightly build finished with every check green, the installer signed for "
              "all three platforms and the release notes drafted for the team to review."_s);
    // The model is declared after the line that uses it; QML resolves ids across the whole
    // component, so the order does not matter.
    OffscreenWindow window("Rectangle { anchors.fill: parent; color: \"#1c1c1e\" }\n"
                           "NewsLine { objectName: \"news\"; x: 10; y: 10; width: 300; line: lineModel }\n"
                           "AskedLineModel { id: lineModel; shell: home }\n",
                           320, 60, {true, Scheme::dark, false, false},
                           [&](QQmlContext& context) { context.setContextProperty(u"home"_s, &scene.shell()); });
    QObject* root = window.window()->contentItem();
    // This picture is dropped; the properties below are read once a frame has been asked for.
    window.grab();
    QQuickItem* note = drawnItemsNamed(root, u"newsText"_s).value(0);
    QQuickItem* state = drawnItemsNamed(root, u"newsState"_s).value(0);
    ASSERT_TRUE(note && state);
    EXPECT_TRUE(note->property("truncated").toBool()) << "the note line is cut";
    EXPECT_EQ(note->property("lineCount").toInt(), 1);
    EXPECT_FALSE(state->property("truncated").toBool());
    // Equal widths mean the state was neither squeezed nor stretched, so the note alone gives way.
    EXPECT_EQ(state->width(), state->implicitWidth()) << "the state text stays whole";
    // Compared in scene coordinates: at least 6 pixels between the two, with half a pixel allowed
    // for rounding. A note ending at 200 lets the state begin at 205.5 or later.
    EXPECT_LE(note->mapToScene(QPointF(note->width(), 0)).x() + 6, state->mapToScene(QPointF(0, 0)).x() + 0.5);
    EXPECT_TRUE(window.grab().save(
        testsupport::artefactPath(u"helvaneui-shell"_s, u"news-line-long-%1"_s.arg(OffscreenWindow::rendererName()))));
}
