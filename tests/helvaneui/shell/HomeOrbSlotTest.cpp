// The home's one orb: the slot, scale and inputs it takes in each state
// and in each placement of the answer, as a table and through the real
// store; and its way between slots over real items: it stands on the
// slot's centre and follows it, glides from where it stood to a new slot
// (a name, a slot item and a scale changed in any order counting as one
// move), and jumps the first time, back from no slot, in a still render
// and under reduce motion.

#include "HelvaneUI/shell/HomeOrbSlot.h"
#include "HelvaneUI/conversation/TalkLooks.h"
#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/HomeStateContent.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/OrbGlide.h"
#include "HelvaneUI/shell/ShellState.h"
#include "helvaneui/results/ConversationScript.h"
#include "support/EventLoop.h"

#include "Platform/clock/ManualClock.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using State = HomeStateLook::State;
using Face = HomeOrbSlot::Face;

namespace {

struct SlotCase {
    State state;
    bool restingOrb;
    CanvasLayout::Case placement;
    const char* name;
    double scale;
    Face face;
};

}  // namespace

TEST(HomeOrbSlot, EachStateAndPlacementGivesItsSlot) {
    using P = CanvasLayout::Case;
    const SlotCase cases[] = {
        {State::talk, false, P::right, "talk", 1.25, Face::talk},
        {State::answer, false, P::right, "right", 0.8, Face::answer},
        {State::answer, false, P::left, "left", 0.8, Face::answer},
        {State::answer, false, P::below, "below", 0.62, Face::answer},
        {State::answer, false, P::split, "split", 0.62, Face::answer},
        {State::answer, false, P::focus, "focus", 0.5, Face::answer},
        {State::update, true, P::focus, "update", 0.8, Face::resting},
        {State::pins, true, P::right, "pins", 0.8, Face::resting},
        // The pins without the orb while the assistant is hidden.
        {State::pins, false, P::right, "", 1, Face::none},
        {State::hidden, false, P::right, "", 1, Face::none},
        {State::idle, true, P::below, "idle", 1, Face::resting},
    };
    for (const SlotCase& c : cases) {
        HomeStateLook look;
        look.state = c.state;
        look.orb = c.restingOrb;
        const HomeOrbSlot slot = HomeOrbSlot::of(look, c.placement);
        const std::string what =
            look.stateName().toStdString() + "/" + CanvasLayout(c.placement).rawValue().toStdString();
        EXPECT_EQ(slot.name, QString::fromLatin1(c.name)) << what;
        EXPECT_DOUBLE_EQ(slot.scale, c.scale) << what;
        EXPECT_EQ(slot.face, c.face) << what;
    }
    EXPECT_DOUBLE_EQ(HomeOrbSlot::talkScale, talk::stageOrbScale(0)) << "the stage's orb at rest";
}

TEST(HomeOrbSlot, ItJumpsInAStillAndUnderReduceMotion) {
    EXPECT_TRUE(HomeOrbSlot::glides(false, false));
    EXPECT_FALSE(HomeOrbSlot::glides(true, false));
    EXPECT_FALSE(HomeOrbSlot::glides(false, true));
    EXPECT_FALSE(HomeOrbSlot::glides(true, true));
}

TEST(HomeOrbSlot, TheHomeGivesTheSlotOfItsStateAndPlacement) {
    platform::ManualClock clock{QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC)};
    platform::Clock::setShared(&clock);
    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"c%1"_s.arg(++next); }};
    ShellState state{ShellLayout{}, {}, {}};
    NotchShellModel model;
    model.setStore(&store);
    model.setShellState(&state);
    model.setClock(&clock);
    model.setPresentation(ShellPresentation::expanded(ShellRoute::home));
    ShellActions actions;
    actions.homeSize = QSizeF(720, 540);
    model.setActions(actions);
    HomeStateContent content;
    content.setShell(&model);
    EXPECT_EQ(content.orbSlot(), u"idle"_s);
    EXPECT_EQ(content.orbFace(), u"resting"_s);

    QSignalSpy changed(&content, &HomeStateContent::lookChanged);
    clock.advance(std::chrono::seconds(1));
    actions.canvasView = CanvasView(u"cv"_s, std::nullopt, {}, clock.now(), u"focus"_s, {}, std::nullopt, 1);
    model.setActions(actions);
    EXPECT_EQ(content.state(), u"answer"_s);
    EXPECT_EQ(content.orbSlot(), model.expanded()->homeAnswer().layout.rawValue());
    EXPECT_EQ(content.orbFace(), u"answer"_s);
    EXPECT_GE(changed.count(), 1);

    store.setTalking(true);
    EXPECT_EQ(content.state(), u"answer"_s) << "a fresh canvas wins over talk";
    actions.canvasSince = clock.now();
    model.setActions(actions);
    EXPECT_EQ(content.orbSlot(), u"talk"_s);
    EXPECT_DOUBLE_EQ(content.orbScale(), 1.25);
    store.setTalking(false);
    state.editLayout([](ShellLayout& layout) { layout.hideAssistant = true; });
    EXPECT_EQ(content.orbSlot(), QString());
    EXPECT_EQ(content.orbFace(), u"none"_s);
    platform::Clock::setShared(nullptr);
}

namespace {

// Two slots in a scene of real items, the orb placed in `layer`.
class OrbGlides : public ::testing::Test {
protected:
    OrbGlides() {
        layer.setParentItem(&scene);
        layer.setPosition({10, 20});
        resting.setParentItem(&scene);
        resting.setPosition({100, 200});
        resting.setSize({90, 82});
        holder.setParentItem(&scene);
        holder.setPosition({300, 40});
        answer.setParentItem(&holder);
        answer.setPosition({20, 10});
        answer.setSize({72, 64});
        glide.setWithin(&layer);
    }

    // The slot's centre in the layer.
    static QPointF centreOf(QQuickItem& slot, QPointF layerAt = {10, 20}) {
        return slot.mapToScene(QPointF(slot.width() / 2, slot.height() / 2)) - layerAt;
    }
    void stand(const QString& name, QQuickItem* slot, double scale) {
        glide.setName(name);
        glide.setSlotItem(slot);
        glide.setSlotScale(scale);
        testsupport::drainEvents();
    }

    QQuickItem scene;
    QQuickItem layer;
    QQuickItem resting;
    QQuickItem holder;
    QQuickItem answer;
    OrbGlide glide;
};

}  // namespace

TEST_F(OrbGlides, TheFirstPlaceIsTakenAtOnceAndFollowed) {
    QSignalSpy started(&glide, &OrbGlide::glideStarted);
    stand(u"idle"_s, &resting, 1);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(glide.centre(), QPointF(135, 221));
    EXPECT_DOUBLE_EQ(glide.scale(), 1);
    resting.setY(260);
    EXPECT_EQ(glide.centre(), QPointF(135, 281)) << "it follows its slot as it is laid out";
}

TEST_F(OrbGlides, ANewSlotIsReachedByGlidingFromWhereTheOrbStood) {
    stand(u"idle"_s, &resting, 1);
    const QPointF from = glide.centre();
    QSignalSpy started(&glide, &OrbGlide::glideStarted);
    // The inputs come in any order; the orb waits for all of them.
    glide.setSlotScale(0.8);
    glide.setSlotItem(&answer);
    EXPECT_EQ(glide.centre(), from);
    EXPECT_DOUBLE_EQ(glide.scale(), 1);
    glide.setName(u"right"_s);
    testsupport::drainEvents();
    ASSERT_EQ(started.count(), 1);
    EXPECT_TRUE(glide.gliding());
    EXPECT_EQ(glide.centre(), from);
    EXPECT_DOUBLE_EQ(glide.scale(), 1);

    glide.setProgress(0.5);
    const QPointF to = centreOf(answer);
    EXPECT_EQ(glide.centre(), (from + to) / 2);
    EXPECT_DOUBLE_EQ(glide.scale(), 0.9);
    // The slot moves while the orb is on its way: the way ends on it.
    holder.setX(340);
    glide.setProgress(1);
    EXPECT_FALSE(glide.gliding());
    EXPECT_EQ(glide.centre(), centreOf(answer));
    EXPECT_EQ(glide.target(), centreOf(answer));
    EXPECT_DOUBLE_EQ(glide.scale(), 0.8);
    layer.setX(0);
    EXPECT_EQ(glide.centre(), centreOf(answer, {0, 20})) << "and it follows the item it is placed in";
}

TEST_F(OrbGlides, ANewSlotMidWayStartsFromWhereTheOrbIs) {
    stand(u"idle"_s, &resting, 1);
    stand(u"right"_s, &answer, 0.8);
    glide.setProgress(0.25);
    const QPointF midway = glide.centre();
    const double midScale = glide.scale();
    stand(u"idle"_s, &resting, 1);
    EXPECT_EQ(glide.progress(), 0);
    EXPECT_EQ(glide.centre(), midway);
    EXPECT_DOUBLE_EQ(glide.scale(), midScale);
}

TEST_F(OrbGlides, ItJumpsWhereMotionDoesNotRunAndBackFromNoSlot) {
    struct MotionCase {
        bool still;
        bool reduce;
    };
    for (const MotionCase c : {MotionCase{true, false}, MotionCase{false, true}}) {
        OrbGlide other;
        other.setWithin(&layer);
        other.setStaticRender(c.still);
        other.setReduceMotion(c.reduce);
        QSignalSpy started(&other, &OrbGlide::glideStarted);
        for (auto [name, slot] : {std::pair{u"idle"_s, &resting}, std::pair{u"right"_s, &answer}}) {
            other.setName(name);
            other.setSlotItem(slot);
            testsupport::drainEvents();
            EXPECT_EQ(other.centre(), centreOf(*slot)) << c.still << c.reduce;
        }
        other.setProgress(0.3);
        EXPECT_FALSE(other.gliding()) << "nothing drives it off its slot";
        EXPECT_EQ(started.count(), 0);
    }

    QSignalSpy started(&glide, &OrbGlide::glideStarted);
    stand(u"idle"_s, &resting, 1);
    stand(QString(), nullptr, 1);
    stand(u"right"_s, &answer, 0.8);
    EXPECT_EQ(started.count(), 0) << "shown again, it stands on its slot";
    EXPECT_EQ(glide.centre(), centreOf(answer));
}

TEST_F(OrbGlides, ReduceMotionTurnedOnMidWayEndsTheGlideOnItsSlot) {
    stand(u"idle"_s, &resting, 1);
    stand(u"right"_s, &answer, 0.8);
    glide.setProgress(0.4);
    glide.setReduceMotion(true);
    EXPECT_FALSE(glide.gliding());
    EXPECT_EQ(glide.centre(), centreOf(answer));
    EXPECT_DOUBLE_EQ(glide.scale(), 0.8);
}

TEST_F(OrbGlides, TheOrbIsCutWhereItsSlotIsCutAndGlidesBetweenTheCuts) {
    stand(u"idle"_s, &resting, 1);
    EXPECT_TRUE(glide.clip().contains(QRectF(-2000, -2000, 6000, 6000))) << "a slot nothing cuts leaves all open";

    // The answer's slot stands in a viewport that shows only its top.
    holder.setSize({120, 40});
    holder.setClip(true);
    stand(u"below"_s, &answer, 0.62);
    glide.setProgress(0.5);
    EXPECT_TRUE(glide.clip().contains(QRectF(-2000, -2000, 6000, 6000))) << "open most of the way";
    glide.setProgress(1);
    const QRectF viewport(290, 20, 120, 40);
    EXPECT_EQ(glide.clip(), viewport);
    // Scrolled, the viewport stays where it is while the slot moves up.
    answer.setY(-30);
    EXPECT_EQ(glide.clip(), viewport);
    EXPECT_LT(glide.centre().y(), viewport.top() + 20);
    holder.setY(60);
    EXPECT_EQ(glide.clip(), viewport.translated(0, 20)) << "and the cut follows the viewport";
    holder.setClip(false);
    EXPECT_TRUE(glide.clip().contains(QRectF(-2000, -2000, 6000, 6000)));
    holder.setClip(true);

    // Out of sight, the cut is empty on the viewport's edge.
    holder.setSize({120, 0});
    EXPECT_TRUE(glide.clip().isEmpty());
    EXPECT_EQ(glide.clip().topLeft(), QPointF(290, 40));
    holder.setSize({120, 40});

    // An item that holds the orb's own layer too cuts nothing of the glide.
    scene.setClip(true);
    stand(u"idle"_s, &resting, 1);
    glide.setProgress(1);
    EXPECT_TRUE(glide.clip().contains(QRectF(-2000, -2000, 6000, 6000)));
}
