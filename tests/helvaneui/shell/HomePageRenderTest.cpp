// The home page drawn from one conversation and canvas in each of its six
// states, dark and light, live and still, by whichever renderer the run
// uses, without a warning: the talk stage with the update over it, the
// answer with its update line and the put-away control whole inside the
// page, the orb beside the update bar, beside the pins, nothing when
// hidden, and the orb alone over the masters' pulse line, whose opening
// asks the host for that project. The home's one orb sits on the slot of the state shown (the
// stage's orb, the answer's orb beside its caption, the resting places),
// and no other orb is drawn. The pictures are kept.

#include "HomeFixture.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/conversation/MastersPulseModel.h"
#include "HelvaneUI/shell/OrbGlide.h"
#include "HelvaneUI/shell/ShellState.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// Runs one home page through six states and four looks, then through one live change of state. The
// fixture's constructor puts the scene into the case's state before any window exists, so the page
// loads straight into it. The test waits for that state to settle, keeps a picture, and checks the
// orb's slot and scale along with the height the page reports. The state's string picks both the
// setup branch and the checking branch, with "idle" as the final else in both, so a new state
// needs a branch in each.
struct HomeStateLookCase {
    const char* state;
    const char* look;
    Scheme scheme;
    bool isStatic;
};

void PrintTo(const HomeStateLookCase& look, std::ostream* out) {
    *out << look.state << look.look;
}

// Both tests load this scene. The name home is the context property each test sets to the scene's
// shell, and keys is where the test reads back the heights the page reports.
const QByteArray pageScene = R"(
Rectangle { anchors.fill: parent; color: Environment.palette.background }
HeightKeys { id: keys; objectName: "keys" }
HomePage {
    objectName: "page"
    x: 16; y: 16; width: parent.width - 32; height: parent.height - 32
    model: home
    heightKeys: keys
}
)";

class HomePageRender : public ::testing::TestWithParam<HomeStateLookCase> {
protected:
    // The answer and talk branches return early because they need the conversation still open. The
    // other four states share the step that moves canvasSince up to the scene's present time, and
    // then add what sets them apart.
    HomePageRender() {
        scene.shell().setShellState(&state);
        homefixture::converse(scene);
        const QString name = QString::fromLatin1(GetParam().state);
        if (name == u"answer") {
            UpdateInfo info;
            info.version = u"2.4.0"_s;
            scene.change([&](ShellActions& a) {
                // The canvas and the update are set in one change, so this state covers an answer
                // with an update line above it.
                a.canvasView = homefixture::canvas(scene.clock().now(), u"right"_s);
                a.update = info;
            });
            return;
        }
        if (name == u"talk") {
            scene.store().setTalking(true);
            return;
        }
        // The conversation is put away: the home rests.
        scene.change([&](ShellActions& a) { a.canvasSince = scene.clock().now(); });
        if (name == u"update") {
            UpdateInfo info;
            info.version = u"2.4.0"_s;
            info.phase = UpdateInfo::Phase::of(UpdateInfo::Phase::Kind::updated);
            info.notes = {u"Faster search in long scripts"_s, u"The prompter keeps its place"_s};
            scene.change([&](ShellActions& a) { a.update = info; });
        } else if (name == u"pins") {
            // Pins and hiding are settings of the layout held in the shell state, so these two
            // branches edit that and leave the shell's actions alone.
            state.editLayout([](ShellLayout& layout) { layout.homePins = {u"clock"_s, u"date"_s}; });
        } else if (name == u"hidden") {
            state.editLayout([](ShellLayout& layout) { layout.hideAssistant = true; });
        } else {
            scene.change([&](ShellActions& a) {
                a.mastersPulse = homefixture::mastersPulse();
                a.openMasters = [this](const QString& project) { opened << project; };
            });
        }
    }

    HomeScene scene;
    ShellState state{ShellLayout{}, {}, {}};
    // The projects the page asked the host to open, in order. Only the idle setup connects it, so
    // it stays empty in the other states.
    QStringList opened;
};

}  // namespace

TEST_P(HomePageRender, EachStateDrawsTheOneFixture) {
    OffscreenWindow window(pageScene, int(homefixture::width), int(homefixture::height),
                           {true, GetParam().scheme, GetParam().isStatic, false},
                           [&](QQmlContext& context) { context.setContextProperty(u"home"_s, &scene.shell()); });
    QObject* root = window.window()->contentItem();
    // Looks the item up afresh at each call and gives null when nothing is drawn under that name,
    // so a result may be used directly only in a state that has the item.
    const auto item = [&](const QString& name) { return drawnItemsNamed(root, name).value(0); };
    const QString name = QString::fromLatin1(GetParam().state);
    QObject* page = window.find("page");
    ASSERT_TRUE(page);
    // Stops here if the page chose another state, since the branches below use items that belong
    // to this one.
    ASSERT_EQ(page->property("content").value<QObject*>()->property("state").toString(), name);
    window.grab();
    scene.pass(2);
    QQuickItem* orb = item(u"homeOrb"_s);
    QQuickItem* button = item(u"homeOrbButton"_s);
    ASSERT_TRUE(orb && button);
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* putAway = item(u"homePutAway"_s);
        QQuickItem* pulse = item(u"homePulse"_s);
        // The name is tested first so that the items are touched only in the answer state;
        // elsewhere the lookup may have given null. The pulse line below is guarded the same way.
        const bool answered = name != u"answer" || (putAway->opacity() == 1 && item(u"replyBubble"_s)->opacity() == 1);
        const bool told = name != u"idle" || pulse->opacity() == 1;
        // The one orb sits on the slot of the state shown.
        auto* slot = button->property("slot").value<QQuickItem*>();
        // A hidden orb needs no slot and counts as placed. Otherwise the centres are compared, so
        // orb and slot may differ in size: 0.2 off both ways sums to 0.4 and passes, 0.3 both ways
        // sums to 0.6 and keeps waiting.
        const bool placed =
            !orb->isVisible() ||
            (slot &&
             (homefixture::sceneRect(orb).center() - homefixture::sceneRect(slot).center()).manhattanLength() < 0.5);
        return answered && told && placed;
    }));
    testsupport::drainEvents();
    // State, look and renderer are all in the name, as in home-page-answer-DarkLive followed by
    // the renderer, so no case overwrites another's picture.
    EXPECT_TRUE(window.grab().save(testsupport::artefactPath(
        u"helvaneui-shell"_s,
        u"home-page-%1-%2-%3"_s.arg(name, QString::fromLatin1(GetParam().look), OffscreenWindow::rendererName()))));

    const double reported = window.find("keys")->property("canvas").value<QObject*>()->property("value").toDouble();
    EXPECT_EQ(orb->isVisible(), name != u"hidden");
    // The count is 1 in the hidden state too: the orb's item stays and is merely not visible.
    EXPECT_EQ(drawnItemsNamed(root, u"homeOrb"_s).size(), 1) << "one orb, shown or not";
    for (const char* other : {"assistantHomeOrb", "talkOrb"}) {
        EXPECT_TRUE(drawnItemsNamed(root, QString::fromLatin1(other)).isEmpty()) << "no second orb: " << other;
    }
    const auto slotOf = [&] { return button->property("slot").value<QQuickItem*>(); };
    if (name == u"talk") {
        EXPECT_EQ(reported, 250);
        EXPECT_EQ(slotOf()->objectName(), u"talkOrbSlot"_s);
        EXPECT_DOUBLE_EQ(orb->scale(), 1.25) << "the stage's orb at rest";
    } else if (name == u"answer") {
        EXPECT_TRUE(item(u"homeUpdateLine"_s)->isVisible());
        const double line = window.find("keys")->property("updateLine").value<QObject*>()->property("value").toDouble();
        EXPECT_EQ(line, item(u"homeUpdateLine"_s)->height() + 8);
        EXPECT_GT(reported, line) << "the answer's height raised by the update line";
        QQuickItem* putAway = item(u"homePutAway"_s);
        const QRectF corner = homefixture::sceneRect(item(u"livingAnswer"_s));
        const QRectF home = homefixture::sceneRect(qobject_cast<QQuickItem*>(page));
        // The answer starts at the page's leading edge, so the control has no room to stand out
        // sideways and only rises 6 above the corner. With the answer 44 below the page's top, it
        // stands at 0, 38.
        EXPECT_EQ(homefixture::sceneRect(putAway).topLeft(), home.topLeft() + QPointF(0, corner.top() - home.top() - 6))
            << "out over the corner under the update line, at the page's leading edge";
        EXPECT_TRUE(home.contains(homefixture::sceneRect(putAway)))
            << "whole inside the page, which a shell cuts off at its edges";
        EXPECT_EQ(slotOf()->objectName(), u"assistantOrbSlot"_s);
        EXPECT_DOUBLE_EQ(orb->scale(), 0.8) << "beside the answer";
        EXPECT_EQ(button->property("tappable").toBool(), true) << "the assistant's tap";
    } else if (name == u"update") {
        EXPECT_EQ(reported, item(u"homeUpdate"_s)->height() + 8) << "installed with notes to read";
        EXPECT_DOUBLE_EQ(orb->scale(), 0.8);
        EXPECT_LE(homefixture::sceneRect(orb).right(), homefixture::sceneRect(item(u"homeUpdate"_s)).left());
    } else if (name == u"pins") {
        EXPECT_EQ(drawnItemsNamed(root, u"homePins"_s).size(), 1);
        EXPECT_GT(reported, 0);
        EXPECT_LE(homefixture::sceneRect(orb).right(), homefixture::sceneRect(item(u"homePins"_s)).left());
    } else if (name == u"hidden") {
        EXPECT_EQ(reported, 0);
    } else {
        // The resting orb and its pulse line add nothing to the reported height, just as the
        // hidden state does.
        EXPECT_EQ(reported, 0);
        EXPECT_DOUBLE_EQ(orb->scale(), 1);
        EXPECT_LE(homefixture::sceneRect(orb).bottom(), homefixture::sceneRect(item(u"homePulse"_s)).top());
        EXPECT_NEAR(homefixture::sceneRect(orb).center().x(),
                    homefixture::sceneRect(qobject_cast<QQuickItem*>(page)).center().x(), 1);
        QObject* pulse = item(u"homePulse"_s)->property("model").value<QObject*>();
        // Called by name on the pulse line's model, as the page holds it. The comparison with a
        // list of one also fails if the call reaches the host twice or not at all.
        QMetaObject::invokeMethod(pulse, "open");
        EXPECT_EQ(opened, QStringList{u"offsite"_s});
    }
}

// Six states in four looks make 24 cases. State and look joined, as in talkDarkLive, give each a
// distinct name.
INSTANTIATE_TEST_SUITE_P(States, HomePageRender, ::testing::ValuesIn([] {
                             std::vector<HomeStateLookCase> looks;
                             for (const char* state : {"talk", "answer", "update", "pins", "hidden", "idle"}) {
                                 looks.push_back({state, "DarkLive", Scheme::dark, false});
                                 looks.push_back({state, "DarkStill", Scheme::dark, true});
                                 looks.push_back({state, "LightLive", Scheme::light, false});
                                 looks.push_back({state, "LightStill", Scheme::light, true});
                             }
                             return looks;
                         }()),
                         [](const ::testing::TestParamInfo<HomeStateLookCase>& info) {
                             return std::string(info.param.state) + info.param.look;
                         });

// Asked a question, the resting home gives way to the answer: where motion
// runs the one orb sets off from its resting place; in a still render it
// stands on the answer's place for it at once.
TEST(HomePageOrb, AStateChangeGlidesTheOrbOnlyWhereMotionRuns) {
    // Each run builds its own scene and window, so the still run inherits nothing from the moving
    // one.
    for (const bool still : {false, true}) {
        HomeScene scene;
        homefixture::converse(scene);
        scene.change([&](ShellActions& a) { a.canvasSince = scene.clock().now(); });
        OffscreenWindow window(pageScene, int(homefixture::width), int(homefixture::height),
                               {true, Scheme::dark, still, false},
                               [&](QQmlContext& context) { context.setContextProperty(u"home"_s, &scene.shell()); });
        QObject* root = window.window()->contentItem();
        window.grab();
        // Pending events are handled before the resting place is read, as every distance below is
        // measured from it.
        testsupport::drainEvents();
        auto* glide = window.find("page")->findChild<OrbGlide*>();
        ASSERT_TRUE(glide);
        QQuickItem* orb = drawnItemsNamed(root, u"homeOrb"_s).value(0);
        const QPointF resting = homefixture::sceneRect(orb).center();
        ASSERT_EQ(glide->name(), u"idle"_s);

        scene.pass(1);
        scene.say(u"Can the crew come in at nine?"_s);
        testsupport::drainEvents();
        ASSERT_EQ(window.find("page")->property("content").value<QObject*>()->property("state").toString(),
                  u"answer"_s);
        // The glide names its destination as soon as the state changes, so this holds in both
        // runs, even while the orb is still far from that slot.
        ASSERT_EQ(glide->slotItem()->objectName(), u"assistantOrbSlot"_s);
        // Events are only drained before this, not waited on, so the moving run is caught with its
        // glide still under way.
        EXPECT_EQ(glide->gliding(), !still);
        const QPointF slot = homefixture::sceneRect(glide->slotItem()).center();
        // The two places must lie well apart, or being on the slot and being on the way could not
        // be told from each other.
        EXPECT_GT(QLineF(resting, slot).length(), 40);
        const QPointF now = homefixture::sceneRect(orb).center();
        if (still) {
            EXPECT_LT((now - slot).manhattanLength(), 0.5) << "on the answer's place at once";
        } else {
            EXPECT_GT((now - slot).manhattanLength(), 0.5) << "still on its way";
            // The orb must be nearer its resting place than the slot is. With places 100 apart, an
            // orb 30 along passes, and so does one that has not moved yet.
            EXPECT_LT(QLineF(resting, now).length(), QLineF(resting, slot).length());
        }
        EXPECT_EQ(drawnItemsNamed(root, u"homeOrb"_s), QList<QQuickItem*>{orb}) << "the same orb";
    }
}
