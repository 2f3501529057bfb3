// The tour view drawn in a window by the software renderer over a tour
// model on a virtual clock: the panel grows from the size it is handed or
// out of the housing, the last scene's buttons, the written narration while
// the voice is off, a scene without narration, the silent showing without
// corner controls, and a still picture.

#include "FakeNarrationAudio.h"
#include "HandMadeParts.h"
#include "SetupScene.h"

#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/prompter/views/PanelLook.h"
#include "Cuewell/settings/Shortcuts.h"
#include "Cuewell/tour/TourModel.h"
#include "Cuewell/tour/views/TourViewModel.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/input/FakeKeyGrabs.h"
#include "support/FakeClock.h"
#include "support/SteppedAnimations.h"

#include <QFile>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// In tour order, so the numbers given to go and setIndex below are places in this list: 3 is the
// screen scene, 5 the last one.
const QList<TourScene> viewScenes{tourscene::allCases.begin(), tourscene::allCases.end()};

// The order of the members matters. The narrator, model, view model and scene stand after the
// clock, folder, settings and fakes they are built from, and are destroyed before them in reverse
// order.
class TourViewFixture : public testing::Test {
protected:
    // Tests with a table call this again for each row to get a fresh narrator and model, so the
    // first row replaces the pair that gtest has already had built. The clips are then opened
    // again in the same folder, which WriteOnly allows.
    void SetUp() override {
        QMap<QString, NarrationPart> parts;
        // Every scene but the screen scene has narration.
        for (const TourScene scene : tourscene::allCases) {
            if (scene == TourScene::screen) {
                continue;
            }
            const QString name = tourscene::rawValue(scene);
            QFile clip(folder.filePath(name + ".flac"));
            ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
            // Nothing is written to the clip; the timing comes from these lines. With words half a
            // second apart and 0.4 s long, the first line is spoken from 0.1 to 2.5 and the second
            // from 3.0 to 4.9.
            parts.insert(name, handMadePart({evenLine("N", {"Here", "is", "the", "first", "line."}, 0.1),
                                             evenLine("N", {"And", "then", "a", "second."}, 3.0)}));
        }
        narrator = std::make_unique<Narrator>(defaults, parts, folder.path(), clips, output, clock);
        model = std::make_unique<TourModel>(*narrator, clock);
        // The view at a camera housing, which hides its closed shape.
        model->setTop(32);
        // The housing's width of 185 and the top of 32 come back in the expected sizes: closed,
        // the panel is 185 + 28 by 32, and open it is 32 + 282 high.
        model->setNotchWidth(185);
        model->setHoused(true);
    }
    void TearDown() override {
        // The scene goes first, while the view model it draws is still there. The wait then lets
        // work left in the global thread pool finish before the members are destroyed.
        scene.reset();
        QThreadPool::globalInstance()->waitForDone();
    }
    // The scene holds a bare pointer to the view model, so a test that calls show again must reset
    // the scene first; otherwise the old scene would be left with a deleted model. No shortcuts
    // are handed over here, so the one test about them builds a view model of its own.
    void show(bool isStatic = false) {
        viewModel = std::make_unique<TourViewModel>(*model, narrator.get(), nullptr);
        SceneLook look;
        look.isStatic = isStatic;
        scene = std::make_unique<SetupScene>(QUrl("qrc:/qt/qml/Cuewell/tour/views/TourView.qml"),
                                             QVariantMap{{"model", QVariant::fromValue(viewModel.get())}},
                                             QSize(600, 340), look);
    }
    QQuickItem* item(const char* name) const { return scene->find(name); }
    QSizeF panelSize() const { return item("tourPanel")->size(); }
    // Lets the view's animations run to their end.
    void settle() {
        animations.step(0ms);
        animations.step(2s);
    }
    // There are two separate times. This one drives the model and its timers, and settle drives
    // the view's animations. A change that a timer starts and an animation carries out needs
    // advance first and settle after it.
    void advance(std::chrono::milliseconds by) { clock.advance(by); }

    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.conf")};
    FakeSoundClips clips;
    FakeOutputLevel output;
    std::unique_ptr<Narrator> narrator;
    std::unique_ptr<TourModel> model;
    std::unique_ptr<TourViewModel> viewModel;
    std::unique_ptr<SetupScene> scene;
};

}  // namespace

TEST_F(TourViewFixture, GrowsFromTheHandedSizeOrOutOfTheHousingToTheOpenPanel) {
    struct Row {
        std::optional<QSizeF> from;
        QSizeF first;
    };
    // With a size handed over the panel starts at exactly that size; without one it starts at the
    // housing's closed shape, 213 by 32.
    for (const Row& row : {Row{QSizeF(540, 308), QSizeF(540, 308)}, Row{std::nullopt, QSizeF(185 + 28, 32)}}) {
        SetUp();
        model->setFrom(row.from);
        model->run(viewScenes);
        show();
        // Even with two seconds of animation the panel must stay at its first size, because the
        // virtual clock has not moved and the model has not lit the panel yet.
        settle();
        EXPECT_EQ(panelSize(), row.first);
        EXPECT_DOUBLE_EQ(item("tourContent")->opacity(), 0) << "nothing shows before the panel lights";
        advance(50ms);
        animations.step(0ms);
        // Just 100 ms of animation, to catch the panel on its way. The name halfway is loose: the
        // check asks no more than that the size has left its starting value, which a jump delayed
        // to the end would fail.
        animations.step(100ms);
        const QSizeF halfway = panelSize();
        EXPECT_NE(halfway, row.first) << "the panel springs open";
        settle();
        EXPECT_EQ(panelSize(), QSizeF(600, 32 + 282));
        EXPECT_DOUBLE_EQ(item("tourContent")->opacity(), 1);
        SetupScene::keep(scene->grab(), row.from ? "tour-grown" : "tour-from-housing");
        model->close();
        advance(1s);
        settle();
        // Both rows end here, also the one that began at 540 by 308: the handed size is a starting
        // point for opening and plays no part in closing.
        EXPECT_EQ(panelSize(), QSizeF(185 + 28, 32)) << "closing shrinks it back into the housing";
        scene.reset();
    }
}

TEST_F(TourViewFixture, TheLastScenesButtonsSayWhatComesNext) {
    struct Row {
        bool goesOn;
        const char* main;
    };
    for (const Row& row : {Row{true, "One more thing"}, Row{false, "Start using it"}}) {
        SetUp();
        // goesOn decides the label of the main button on the last scene alone; before that the
        // button reads "Next" in both rows.
        model->goesOn = row.goesOn;
        model->run(viewScenes);
        show();
        advance(50ms);
        settle();
        EXPECT_TRUE(item("skip")->isVisible());
        EXPECT_EQ(QQmlProperty::read(item("next"), "text").toString(), "Next");
        model->go(5);
        settle();
        EXPECT_FALSE(item("skip")->isVisible()) << "the last scene has nothing to skip";
        EXPECT_TRUE(item("again")->isVisible());
        EXPECT_EQ(QQmlProperty::read(item("next"), "text").toString(), row.main);
        // On this scene the same button that leads from scene to scene has nowhere further to go,
        // so the click must put the model's light out.
        scene->click(item("next"));
        EXPECT_FALSE(model->lit()) << "the main button on the last scene closes the tour";
        scene.reset();
    }
}

TEST_F(TourViewFixture, WithTheVoiceOffTheNarrationIsWrittenUnderASmallTitleAndTheButtonsMoveDown) {
    model->run(viewScenes);
    show();
    advance(50ms);
    settle();
    QQuickItem* title = item("tourTitle");
    QQuickItem* line = item("tourLine");
    QQuickItem* buttons = item("tourButtons");
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(QQmlProperty::read(title, "font.pixelSize").toInt(), 18);
    // Kept to compare with twice: the buttons must be lower while the text is written and back at
    // exactly this height once the voice returns.
    const double heardButtons = buttons->y();

    // A little over a second into the scene the first line, which runs to 2.5, is still being
    // spoken, so the text expected below is settled however the short waits add up.
    advance(1s);
    narrator->setMuted(true);
    // The written line is refreshed by a timer of a tenth of a second, so the clock has to pass
    // one beat before the view is read.
    advance(100ms);
    settle();
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(QQmlProperty::read(title, "font.pixelSize").toInt(), 12);
    EXPECT_NEAR(QQmlProperty::read(title, "color").value<QColor>().alphaF(), 0.5, 0.01);
    // The line being spoken, on its tenth-of-a-second timer.
    EXPECT_EQ(QQmlProperty::read(line, "text").toString(), "Here is the first line.");
    EXPECT_GT(buttons->y(), heardButtons) << "the buttons go to the bottom right";
    // The bottom edge of the buttons meets the bottom of the caption area, so a change of
    // captionHeight moves them along.
    EXPECT_DOUBLE_EQ(buttons->y() + buttons->height(), TourViewModel::captionHeight);
    SetupScene::keep(scene->grab(), "tour-written");

    narrator->setMuted(false);
    advance(100ms);
    settle();
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(QQmlProperty::read(title, "font.pixelSize").toInt(), 18);
    EXPECT_DOUBLE_EQ(buttons->y(), heardButtons);
}

TEST_F(TourViewFixture, AScenesWithoutNarrationShowsItsDetailUnderAFullTitle) {
    model->run(viewScenes);
    show();
    advance(50ms);
    // Index 3 is the screen scene, the one SetUp gives no narration. Its detail then takes the
    // place of the written line, though the voice is not muted.
    model->go(3);
    settle();
    EXPECT_EQ(QQmlProperty::read(item("tourTitle"), "text").toString(), "It sees what they're showing");
    EXPECT_EQ(QQmlProperty::read(item("tourTitle"), "font.pixelSize").toInt(), 18);
    QQuickItem* detail = item("tourDetail");
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(QQmlProperty::read(detail, "text").toString(),
              "With Screen on it keeps looking by itself. Something new comes up, and you get a line on it.");
    EXPECT_FALSE(item("tourLine")->isVisible());
    // Its bar fills over the scene's length without narration.
    EXPECT_DOUBLE_EQ(model->length(), 6.5);
    // 3250 ms is half of the 6.5 s length. The 180 ms before it must not count as scene time:
    // counted in, the bar would stand at 3.43 / 6.5, about 0.53, outside the tolerance of 0.02.
    advance(180ms + 3250ms);
    viewModel->frame();
    EXPECT_NEAR(viewModel->bars().at(3).toDouble(), 0.5, 0.02);
    // Scenes before the current one have full bars and later ones empty bars, even when go has
    // jumped over them and they were never played.
    EXPECT_DOUBLE_EQ(viewModel->bars().at(2).toDouble(), 1);
    EXPECT_DOUBLE_EQ(viewModel->bars().at(4).toDouble(), 0);
}

// A showing that does not speak puts its narration in writing from the start, without anyone
// muting the narrator, and hides the corner controls.
TEST_F(TourViewFixture, ASilentShowingDrawsNoCornerControls) {
    for (const bool speaks : {true, false}) {
        SetUp();
        model->speaks = speaks;
        model->run(viewScenes);
        show();
        advance(50ms);
        settle();
        EXPECT_EQ(item("tourCorner")->isVisible(), speaks);
        EXPECT_EQ(viewModel->written(), !speaks);
        scene.reset();
    }
}

// The bars carry their scene's index in their names, so a click on tourBar2 must give index 2. The
// play button is a switch: one click holds the tour, the next lets it go, and its tip names what
// the next click would do.
TEST_F(TourViewFixture, AClickOnABarGoesToItsSceneAndThePlayButtonHoldsTheTour) {
    model->run(viewScenes);
    show();
    advance(500ms);
    settle();
    scene->click(item("tourBar2"));
    EXPECT_EQ(model->index(), 2);
    EXPECT_TRUE(model->forward());
    scene->click(item("playPause"));
    EXPECT_TRUE(model->held());
    EXPECT_EQ(viewModel->playTip(), "Go on");
    EXPECT_FALSE(viewModel->animates()) << "a held tour stands still";
    scene->click(item("playPause"));
    EXPECT_FALSE(model->held());
    EXPECT_EQ(viewModel->playTip(), "Pause");
}

TEST_F(TourViewFixture, AStillDrawsTheOpenPanelAtTheStillTime) {
    model->setIndex(1);
    model->setStill(2.0);
    show(true);
    settle();
    EXPECT_FALSE(model->open());
    EXPECT_EQ(panelSize(), QSizeF(600, 32 + 282)) << "a closed model draws open";
    EXPECT_DOUBLE_EQ(item("tourContent")->opacity(), 1);
    EXPECT_TRUE(item("tourCorner")->isVisible());
    EXPECT_DOUBLE_EQ(item("tourCorner")->opacity(), 1);
    EXPECT_FALSE(viewModel->animates());
    EXPECT_DOUBLE_EQ(viewModel->stage()->t(), 2.0);
    EXPECT_NEAR(viewModel->bars().at(1).toDouble(), 2.0 / model->length(), 1e-9);
    EXPECT_DOUBLE_EQ(viewModel->bars().at(0).toDouble(), 1);
    advance(3s);
    EXPECT_DOUBLE_EQ(viewModel->stage()->t(), 2.0);
    SetupScene::keep(scene->grab(), "tour-still");
}

TEST_F(TourViewFixture, TheExplanationsNameTheShortcutsOnlyWhileTheyAreOn) {
    platform::FakeKeyGrabs grabs;
    Shortcuts shortcuts(defaults, grabs);
    shortcuts.start([](Shortcuts::Action) {});
    // Built on the fixture's model without a window, as detail is plain text. It is declared after
    // grabs and shortcuts, so it is destroyed before them.
    TourViewModel view(*model, narrator.get(), &shortcuts);
    model->setIndex(2);
    EXPECT_EQ(view.detail(),
              "Ctrl+Alt+E or the Explain button: what they just said, what they meant, and what you could say back.");
    model->setIndex(5);
    EXPECT_EQ(view.detail(), "Rest the pointer at the top centre of the screen or press Ctrl+Alt+P.");

    // Switched off in the settings: the keys are still recorded, but the
    // sentence no longer names them.
    shortcuts.setOn(Shortcuts::Action::open, false);
    // The same view model gives the new sentence right after the switch, so the text must follow
    // the current settings and not be fixed when the view model is built.
    EXPECT_EQ(view.detail(), "Rest the pointer at the top centre of the screen.");
    shortcuts.setOn(Shortcuts::Action::explain, false);
    model->setIndex(2);
    EXPECT_EQ(view.detail(), "The Explain button: what they just said, what they meant, and what you could say back.");
}

// The panel is the prompter panel's black, its island rim the prompter
// island's, the written line white and "Next" black on its pearl.
TEST(TourViewLook, ThePanelsColoursAreThePrompterPanels) {
    EXPECT_EQ(TourViewModel::face(), QColor(Qt::black));
    EXPECT_EQ(TourViewModel::islandEdge(), PanelLook::islandRim());
    // rgb() leaves out the alpha, so the colour is compared with plain white here and the opacity
    // on its own below, with some room because a colour stores its alpha in whole steps.
    EXPECT_EQ(TourViewModel::islandEdge().rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(TourViewModel::islandEdge().alphaF(), 0.12, 0.005);
    EXPECT_EQ(TourViewModel::lineInk(), QColor(Qt::white));
    EXPECT_EQ(TourViewModel::nextInk(), QColor(Qt::black));
}
