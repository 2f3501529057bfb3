// The expanded shell's home over a real conversation store on a manual
// clock: the resting orb, nothing when the assistant is hidden, a reply at
// or before the host's cut-off or three hours old left out, talk mode
// giving way to a fresh canvas, the reply's placement by its first
// deciding segment and the home's width, the held question's own state
// winning over a turn in flight, the update line only while the assistant
// shows; the reply parsed once per version however often the home is
// built; files dropped twice attached once each; a canvas's send going out
// as a turn the host hears of.

#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/HomeAnswer.h"
#include "HelvaneUI/shell/HomeDrop.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/ShellState.h"
#include "helvaneui/results/ConversationScript.h"

#include "Platform/clock/ManualClock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Joins a conversation store, a shell state and a manual clock to one shell model, then reads back
// the keyed values its expanded part builds for the home. Most tests change one input, be it the
// store, the layout, the host's actions or the time, and check keys such as kind, reply or layout.
// Time moves only when a test advances the clock, so limits can be tried to the second. The
// placement of a reply is also checked by itself, as a function of segments and width.
class ShellHome : public ::testing::Test {
protected:
    ShellHome() {
        platform::Clock::setShared(&clock);
        model.setStore(&store);
        model.setShellState(&state);
        model.setClock(&clock);
        model.setPresentation(ShellPresentation::expanded(ShellRoute::home));
        base.submit = [this] { ++submits; };
        // Installs the base actions unchanged, so the submit counter is wired before a test
        // begins.
        give([](ShellActions&) {});
    }
    // The shared clock is a global pointer to a member of this fixture. It is cleared here, before
    // the members are destroyed, or it would dangle into the next test.
    ~ShellHome() override { platform::Clock::setShared(nullptr); }

    // Starts from base each time, so nothing from an earlier call carries over: a call with an
    // empty change drops the cut-off, canvas, update or size set before.
    void give(const std::function<void(ShellActions&)>& change) {
        ShellActions actions = base;
        change(actions);
        model.setActions(actions);
    }
    QString kind() { return model.expanded()->home().value(u"kind"_s).toString(); }
    QVariant home(const char* key) { return model.expanded()->home().value(QString::fromLatin1(key)); }
    // Stamped with the time of the call, so whether it counts as fresh depends on how far the
    // clock has moved past the cut-off.
    CanvasView freshCanvas() const {
        return CanvasView(u"cv"_s, std::nullopt, {}, clock.now(), std::nullopt, {}, std::nullopt, 1);
    }

    platform::ManualClock clock{QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC)};
    // Ids come out as c1, c2 and so on, which lets the tests name c1 in advance. The lambda is
    // mutable because it keeps the count in its own capture.
    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"c%1"_s.arg(++next); }};
    ShellState state{ShellLayout{}, {}, {}};
    // Declared after the clock, store and state it is given pointers to, so it is destroyed before
    // them.
    NotchShellModel model;
    ShellActions base;
    int submits = 0;
};

}  // namespace

TEST_F(ShellHome, RestsWithTheOrbOrWithNothingWhenTheAssistantIsHidden) {
    EXPECT_EQ(kind(), u"resting"_s);
    state.editLayout([](ShellLayout& layout) { layout.hideAssistant = true; });
    EXPECT_EQ(kind(), u"hidden"_s);
    UpdateInfo update;
    update.version = u"2.4.0"_s;
    give([&](ShellActions& a) { a.update = update; });
    EXPECT_EQ(kind(), u"hidden"_s) << "the update row needs the assistant";
    EXPECT_FALSE(home("updateLine").toBool());
    state.editLayout([](ShellLayout& layout) { layout.hideAssistant = false; });
    // The update given while the assistant was hidden is still held, so showing the assistant is
    // enough to bring its row in.
    EXPECT_EQ(kind(), u"restingUpdate"_s);
    // Takes the update away again, so that the pins alone decide the next kind.
    give([](ShellActions&) {});
    state.editLayout([](ShellLayout& layout) { layout.homePins = {u"clock"_s}; });
    EXPECT_EQ(kind(), u"restingPins"_s);
}

TEST_F(ShellHome, OnlyWhatCameAfterTheCutOffAndUnderThreeHoursCounts) {
    conversationscript::say(store, u"Is the loft free?"_s);
    conversationscript::answer(store, u"Yes, from ten."_s, u"c1"_s);
    EXPECT_EQ(kind(), u"answer"_s);
    EXPECT_EQ(home("reply").toString(), u"Yes, from ten."_s);
    EXPECT_EQ(home("question").toString(), u"Is the loft free?"_s);

    // The host moves the cut-off to the reply's time: nothing counts.
    give([&](ShellActions& a) { a.canvasSince = clock.now(); });
    EXPECT_EQ(kind(), u"resting"_s);

    // Three hours on, a newer reply is left out too, at the next build.
    give([](ShellActions&) {});
    // One second short of the limit: with three hours kept the reply is 10,799 seconds old and
    // stays. The next second makes it 10,800, and it goes.
    clock.advance(std::chrono::seconds(HomeAnswer::replyKept) - std::chrono::seconds(1));
    model.setPinned(true);
    EXPECT_EQ(home("reply").toString(), u"Yes, from ten."_s);
    clock.advance(std::chrono::seconds(1));
    model.setPinned(false);
    // The age is judged when the home is built, so a build has to follow the clock's step before
    // the reply is read.
    model.expanded()->refresh();
    EXPECT_TRUE(home("reply").toString().isEmpty());
}

TEST_F(ShellHome, TalkModeGivesWayToAFreshCanvas) {
    store.setTalking(true);
    EXPECT_EQ(kind(), u"talk"_s);
    give([&](ShellActions& a) {
        a.canvasSince = clock.now();
        a.canvasView = freshCanvas();
    });
    EXPECT_EQ(kind(), u"talk"_s) << "a canvas made at the cut-off does not count";
    clock.advance(std::chrono::seconds(1));
    give([&](ShellActions& a) {
        // Now the cut-off lies one second before the canvas, which is therefore strictly newer and
        // takes the place of talk mode.
        a.canvasSince = clock.now().addSecs(-1);
        a.canvasView = freshCanvas();
    });
    EXPECT_EQ(kind(), u"answer"_s);
}

TEST(HomeAnswer, TheFirstDecidingSegmentPlacesTheReply) {
    const QStringList five{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
    const QStringList four{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    // Five columns send a table below and four leave it at the right. A table ahead of HTML
    // decides first, whereas text decides nothing and lets the HTML after it take the focus. With
    // no deciding segment the width settles it: right at 638, below at 400.
    const struct {
        std::vector<ReplySegment> segments;
        double width;
        CanvasLayout layout;
    } cases[] = {
        {{ReplySegment::table(five, {})}, 638, CanvasLayout::Case::below},
        {{ReplySegment::table(four, {})}, 638, CanvasLayout::Case::right},
        {{ReplySegment::table(five, {}), ReplySegment::html(u"<p>x</p>"_s)}, 638, CanvasLayout::Case::below},
        {{ReplySegment::text(u"a"_s), ReplySegment::html(u"<p>x</p>"_s)}, 638, CanvasLayout::Case::focus},
        {{}, 638, CanvasLayout::Case::right},
        {{ReplySegment::text(u"a"_s)}, 400, CanvasLayout::Case::below},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(HomeAnswer::replyLayout(one.segments, one.width), one.layout);
    }
}

TEST_F(ShellHome, TheWidthIsTheHostsLessThirtyTwoElse638) {
    EXPECT_EQ(home("width").toDouble(), 638);
    EXPECT_EQ(home("layout").toString(), u"right"_s);
    // 452 less 32 is 420, narrow enough to move the placement from right to below even with no
    // reply to show.
    give([](ShellActions& a) { a.homeSize = QSizeF(452, 300); });
    EXPECT_EQ(home("width").toDouble(), 420);
    EXPECT_EQ(home("layout").toString(), u"below"_s);
}

TEST_F(ShellHome, TheHeldQuestionsOwnStateWinsOverATurnInFlight) {
    conversationscript::say(store, u"Is the loft free?"_s);
    conversationscript::answer(store, u"Yes, from ten."_s, u"c1"_s);
    // A note opens a turn but is not shown as a question, so the home keeps holding the earlier
    // one, which already has its answer.
    conversationscript::say(store, ConversationMessage::notePrefix + u"A teammate joined]"_s);
    // Secures the premise: with no turn in flight, the check that the home is not working would
    // prove nothing.
    ASSERT_TRUE(store.turnInFlight().has_value());
    EXPECT_EQ(home("question").toString(), u"Is the loft free?"_s);
    EXPECT_FALSE(home("working").toBool());
}

TEST_F(ShellHome, ALongReplyIsParsedOncePerVersionWhateverRebuildsTheHome) {
    conversationscript::say(store, u"Summarise the contract"_s);
    store.setStreaming(u"c1"_s, u"| a | b |\n|---|---|\n| 1 | 2 |\n"_s, {});
    // Taken before the home is read, so the comparison after the typing also shows that reading
    // the home parses nothing more.
    const qint64 first = model.expanded()->segmentCache().parses();
    EXPECT_GE(home("segments").toInt(), 1);
    // Twenty-two separate draft changes, each a change to the store that leaves the reply's text
    // as it was.
    for (const QChar typed : u"Thanks, and the dates?"_s) {
        store.setDraft(store.draft() + typed, Surface::notch, false);
    }
    EXPECT_EQ(home("draft").toString(), u"Thanks, and the dates?"_s);
    EXPECT_EQ(model.expanded()->segmentCache().parses(), first) << "typing parses nothing";
    store.setStreaming(u"c1"_s, u"| a | b |\n|---|---|\n| 1 | 2 |\nMore.\n"_s, {});
    // The text grew by one line, which is one new version and so exactly one more parse.
    EXPECT_EQ(model.expanded()->segmentCache().parses(), first + 1);
}

TEST_F(ShellHome, TwoFilesDroppedTwiceAreTwoAttachments) {
    QTemporaryDir folder;
    // The files are never created; the drop works from their paths alone.
    const QList<QUrl> files{QUrl::fromLocalFile(folder.filePath(u"brief.pdf"_s)),
                            QUrl::fromLocalFile(folder.filePath(u"notes.txt"_s))};
    HomeDrop drop;
    drop.setShell(&model);
    EXPECT_TRUE(drop.perform(files));
    // Three URLs that add nothing: both paths are attached already, and the web page is not a
    // local file.
    EXPECT_TRUE(drop.perform(files + QList<QUrl>{QUrl(u"https://example.org/page"_s)}));
    ASSERT_EQ(store.draftAttachments().size(), 2);
    EXPECT_EQ(store.draftAttachments().at(0).content, folder.filePath(u"brief.pdf"_s));
    EXPECT_EQ(store.draftAttachments().at(1).kind, DraftAttachment::file);
    EXPECT_TRUE(drop.perform({QUrl(u"https://example.org/page"_s)})) << "taken, though it adds nothing";
    EXPECT_TRUE(drop.perform({})) << "an empty drop is taken too";
    EXPECT_EQ(store.draftAttachments().size(), 2);
    drop.setHover(true);
    // The hover is set on the drop but read from the store, which it reaches through the shell
    // model.
    EXPECT_TRUE(store.dropHover());
}

TEST_F(ShellHome, ACanvasSendGoesOutAsATurnAndTheHostHearsOfIt) {
    model.expanded()->canvasSend(u"Book it"_s);
    EXPECT_EQ(store.messages().constLast().text, u"Book it"_s);
    EXPECT_EQ(submits, 1);
    // A canvas draft only fills the input: the counter stays at 1 because nothing is sent.
    model.expanded()->canvasDraft(u"Book it for Friday"_s);
    EXPECT_EQ(store.draft(), u"Book it for Friday"_s);
    EXPECT_EQ(submits, 1);
}
