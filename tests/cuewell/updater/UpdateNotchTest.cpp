// The update notch's controller on the fake clock with a fake pointer: how a
// hold counts down only while the pointer is away, what cancels it, closing
// once however often it is asked, and the back page's hand-off to the
// notes, counted from when the page is in place. The panel is the real window with the real view, on the offscreen
// platform.

#include "Cuewell/updater/views/UpdateNotch.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Platform/app/NotchPanelWindow.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Page = UpdateNotch::Page;

class UpdateNotchController : public ::testing::Test {
protected:
    void SetUp() override {
        notch.pointer = [this] { return pointer; };
        notch.fullScreenInFront = [this] { return fullScreen; };
    }
    void TearDown() override {
        PrompterHost::placement = [] { return QStringLiteral("notch"); };
    }

    // Into the outline, and far from it.
    void pointInside() { pointer = notch.black().center(); }
    void pointAway() { pointer = QPointF(notch.black().left() - 40, 300); }
    Page::Kind shownKind() const { return notch.model()->page()->kind; }
    // Whether the shown page is in place (the panel drawn, its outline grown
    // to the page), from which the back page is held.
    bool inPlace() {
        return testsupport::runUntil([&] { return notch.onScreen() && notch.fitted(); }, 20s);
    }

    testsupport::FakeClock clock;
    platform::Defaults& defaults = platform::Defaults::standard();
    UpdateNotch notch{defaults};
    QPointF pointer{0, 500};
    bool fullScreen = false;
    const Page ready = Page::ready({"1.4", {}, {}, {}, {}});
};

}  // namespace

TEST_F(UpdateNotchController, APanelGrowsFromItsClosedShapeIntoThePage) {
    notch.show(ready);
    ASSERT_TRUE(notch.showing());
    ASSERT_TRUE(notch.panel());
    EXPECT_FALSE(notch.model()->open());
    EXPECT_EQ(notch.model()->shape(), notch.model()->closedSize());
    EXPECT_EQ(notch.panel()->size(), QSize(560, 560));
    clock.advance(59ms);
    EXPECT_FALSE(notch.model()->open());
    clock.advance(1ms);
    EXPECT_TRUE(notch.model()->open());
    EXPECT_EQ(shownKind(), Page::Kind::ready);
    // The pointer is taken only on the outline.
    EXPECT_EQ(notch.panel()->panelFrame(), notch.black().intersected(notch.panel()->geometry()));
    // A page asked for while the panel grows is the one it grows into.
    QCoro::Task<> closed = notch.close();
    clock.advance(420ms);
    ASSERT_TRUE(closed.isReady());
    notch.show(ready);
    notch.show(Page::installing("1.4"));
    clock.advance(60ms);
    EXPECT_EQ(shownKind(), Page::Kind::installing);
}

TEST_F(UpdateNotchController, AHoldRunsOnlyWhileThePointerIsAwayAndEndsNoSoonerThanTwoSecondsAfterItLeaves) {
    notch.show(ready, platform::Seconds(20));
    clock.advance(60ms);
    pointAway();
    clock.advance(18500ms);
    ASSERT_TRUE(notch.model()->open());
    // On the outline the time left comes back up to 2 s and stays.
    pointInside();
    clock.advance(30s);
    EXPECT_TRUE(notch.model()->open());
    pointAway();
    clock.advance(1750ms);
    EXPECT_TRUE(notch.model()->open());
    clock.advance(250ms);
    EXPECT_FALSE(notch.model()->open()) << "closing";
    clock.advance(420ms);
    EXPECT_FALSE(notch.showing());
    EXPECT_EQ(notch.panel(), nullptr);
}

TEST_F(UpdateNotchController, AHoldOfZeroClosesAtOnceAndAShowWithoutHoldCancelsTheCountdown) {
    notch.show(ready, platform::Seconds(0));
    ASSERT_TRUE(notch.showing());
    EXPECT_FALSE(notch.model()->open());
    clock.advance(420ms);
    EXPECT_FALSE(notch.showing());

    pointAway();
    notch.show(ready, platform::Seconds(5));
    clock.advance(3s);
    notch.show(Page::installing("1.4"));
    clock.advance(60s);
    ASSERT_TRUE(notch.showing());
    EXPECT_TRUE(notch.model()->open());
    EXPECT_EQ(shownKind(), Page::Kind::installing);
}

TEST_F(UpdateNotchController, OverlappingClosesRemoveThePanelOnce) {
    // No panel: at once.
    EXPECT_TRUE(notch.close().isReady());

    notch.show(ready);
    clock.advance(60ms);
    QCoro::Task<> first = notch.close();
    clock.advance(200ms);
    QCoro::Task<> second = notch.close();
    clock.advance(220ms);
    EXPECT_TRUE(first.isReady());
    EXPECT_FALSE(notch.showing());
    // A panel shown anew before the second close ends is not taken by it.
    notch.show(Page::installing("1.4"));
    clock.advance(200ms);
    EXPECT_TRUE(second.isReady());
    ASSERT_TRUE(notch.showing());
    EXPECT_TRUE(notch.model()->open());
    EXPECT_TRUE(notch.panel()->isVisible());
}

TEST_F(UpdateNotchController, TheBackPageHandsOnToTheNotesOrCloses) {
    const QList<ReleaseNotes> notes{{"1.4", {"Faster answers"}}};
    // Without notes it closes 2.2 s after the page is in place: a panel that
    // has not drawn yet keeps the page.
    notch.back({});
    clock.advance(5s);
    EXPECT_EQ(shownKind(), Page::Kind::back);
    EXPECT_TRUE(notch.model()->open());
    ASSERT_TRUE(inPlace());
    clock.advance(2199ms);
    EXPECT_TRUE(notch.model()->open());
    clock.advance(1ms);
    EXPECT_FALSE(notch.model()->open());
    clock.advance(420ms);
    EXPECT_FALSE(notch.showing());

    // With notes the notes page follows, held 14 s.
    pointAway();
    notch.back(notes);
    clock.advance(60ms);
    ASSERT_TRUE(inPlace());
    clock.advance(2200ms);
    EXPECT_EQ(notch.model()->page(), Page::whatsNew(notes));
    clock.advance(13750ms);
    EXPECT_TRUE(notch.model()->open());
    clock.advance(250ms);
    EXPECT_FALSE(notch.model()->open());
    clock.advance(420ms);

    // A full-screen window in front: it closes after the back page.
    fullScreen = true;
    notch.back(notes);
    clock.advance(60ms);
    ASSERT_TRUE(inPlace());
    clock.advance(2200ms);
    EXPECT_FALSE(notch.model()->open());
    EXPECT_EQ(shownKind(), Page::Kind::back);
    clock.advance(420ms);
    EXPECT_FALSE(notch.showing());

    // A page shown during the back page cancels the notes.
    fullScreen = false;
    notch.back(notes);
    clock.advance(1s);
    notch.show(ready);
    clock.advance(10s);
    EXPECT_EQ(notch.model()->page(), ready);
    EXPECT_TRUE(notch.model()->open());
}

// A page that changes in a shown panel is in place once the outline, as the
// view lays it out, has reached the page's shape; the task that waits for
// it returns then, and at once when no panel shows.
TEST_F(UpdateNotchController, AChangedPageIsFittedOnceTheOutlineHasReachedItsShape) {
    notch.show(ready);
    clock.advance(60ms);
    ASSERT_TRUE(testsupport::runUntil([&] { return notch.onScreen() && notch.fitted(); }, 20s));
    const QSizeF readyShape = notch.model()->shape();
    notch.show(Page::installing("1.4"));
    ASSERT_NE(notch.model()->shape(), readyShape);
    EXPECT_FALSE(notch.fitted());
    QCoro::Task<> settling = notch.settled();
    EXPECT_FALSE(settling.isReady());
    ASSERT_TRUE(testsupport::runUntil([&] { return settling.isReady(); }, 20s));
    EXPECT_TRUE(notch.fitted());
    QCoro::Task<> closed = notch.close();
    clock.advance(420ms);
    EXPECT_FALSE(notch.showing());
    EXPECT_TRUE(notch.fitted());
    EXPECT_TRUE(notch.settled().isReady());
}

TEST_F(UpdateNotchController, TheIslandPanelStandsFivePointsBelowTheTopEdge) {
    PrompterHost::placement = [] { return QStringLiteral("island"); };
    const std::optional<UpdateNotch::Place> island = UpdateNotch::place(defaults);
    ASSERT_TRUE(island);
    EXPECT_TRUE(island->screen.island);
    PrompterHost::placement = [] { return QStringLiteral("notch"); };
    const std::optional<UpdateNotch::Place> notched = UpdateNotch::place(defaults);
    ASSERT_TRUE(notched);
    EXPECT_FALSE(notched->screen.island);
    EXPECT_EQ(island->frame.top(), notched->frame.top() + 5);
    EXPECT_EQ(notched->frame.size(), QSizeF(560, 560));
    EXPECT_EQ(notched->screen.notchWidth, 190);
    EXPECT_EQ(notched->screen.top, 32);

    PrompterHost::placement = [] { return QStringLiteral("island"); };
    notch.show(ready);
    EXPECT_EQ(notch.model()->shape(), QSizeF(180, 36));
    EXPECT_EQ(notch.black().top(), island->frame.top() - 4);
}
