// The introduction view over its model: the rows' scales, opacities and
// word colours, the voice bars' heights, the values the view derives from
// the model (shape sizes, where the content and the voice button stand,
// the question's wording while the computer is silent), and the view drawn
// in a window by the software renderer, live on a virtual clock and as a
// still picture.

#include "SetupScene.h"
#include "SilentNarration.h"

#include "Cuewell/onboarding/IntroModel.h"
#include "Cuewell/onboarding/views/IntroViewModel.h"
#include "Cuewell/onboarding/views/VoiceBarsLook.h"
#include "support/FakeClock.h"
#include "support/SteppedAnimations.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;

namespace {

NarrationPart greeting() {
    NarrationPart part;
    part.length = 4;
    part.rows = {2, 3, 2, 1, 1};
    part.words = {{"Hi,", 0.1, 0.3}, {"I'm", 0.4, 0.6}, {"here", 1.0, 1.2}, {"to", 1.3, 1.4},  {"help.", 1.5, 1.8},
                  {"Let", 2.0, 2.2}, {"me", 2.3, 2.4},  {"show", 2.6, 2.9}, {"you.", 3.0, 3.5}};
    return part;
}

// Stacks the view model on a real model and, once show() is called, the QML view on top. Tests of
// derived values leave the window out; item() needs it, as it searches the scene.
class IntroViewFixture : public testing::Test {
protected:
    void SetUp() override {
        model = std::make_unique<IntroModel>(*narrator, clock);
        model->log = [](const QString&) {};
        // The last argument says that a housing hides the closed shape, which gives it its height:
        // 213 by 32 instead of 213 by 0.
        model->place(32, false, 185, true);
        viewModel = std::make_unique<IntroViewModel>(*model, narrator);
    }
    void TearDown() override {
        // Taken down from the top: the scene holds a bare pointer to the view model, which in turn
        // works on the model.
        scene.reset();
        viewModel.reset();
        model.reset();
    }
    void show(bool isStatic = false) {
        SceneLook look;
        look.isStatic = isStatic;
        // The view's "model" property is the view model, not the IntroModel. The window has the
        // open size at the housing, 540 by 308, so the shape can grow without the window changing.
        scene = std::make_unique<SetupScene>(QUrl("qrc:/qt/qml/Cuewell/onboarding/views/IntroView.qml"),
                                             QVariantMap{{"model", QVariant::fromValue(viewModel.get())}},
                                             QSize(540, 308), look);
    }
    QQuickItem* item(const char* name) const { return scene->find(name); }
    // Moves only the view's animations, by nothing and then by 2 s. The script's clock stands
    // still meanwhile, so settling never brings the next step of the introduction.
    void settle() {
        animations.step(0ms);
        animations.step(2s);
    }
    // Runs the script to `seconds` after its start, letting the view's
    // animations end.
    void at(double seconds) {
        // Advances by what is missing up to the wanted time: at(2.9) after at(0.2) moves 2700 ms.
        // Rounding keeps a sum such as 3.35 + 1.35 from falling a millisecond short. Times count
        // from run(), so that comes first, and they must not go down.
        clock.advance(std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)) -
                      std::chrono::duration_cast<std::chrono::milliseconds>(clock.uptime() - begun));
        settle();
    }
    void run() {
        begun = clock.uptime();
        model->run();
    }

    // Members are built in the order they are declared: voice needs the clock, and narrator and
    // output refer to what is inside voice.
    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    // The key has to be the name IntroModel::helloClip() gives, or the model has no rows to show.
    SilentNarration voice{clock, {{"hello", greeting()}}};
    Narrator* narrator = voice.narrator.get();
    FakeOutputLevel& output = voice.output;
    std::unique_ptr<IntroModel> model;
    std::unique_ptr<IntroViewModel> viewModel;
    std::unique_ptr<SetupScene> scene;
    std::chrono::nanoseconds begun{0};
};

}  // namespace

TEST(IntroLook, RowScalesOpacitiesAndWordColours) {
    struct Row {
        int row;
        double scale;
        double opacity;
    };
    // Row 2 is being read.
    for (const Row& r : {Row{0, 0.86, 0}, Row{1, 0.86, 0}, Row{2, 1, 1}, Row{3, 0.8, 0.5}, Row{4, 0.8, 0.33},
                         Row{5, 0.8, 0.16}, Row{6, 0.8, 0.15}, Row{9, 0.8, 0.15}}) {
        // Rows already read are gone, at opacity 0. Coming rows start at 0.5 and lose 0.17 with
        // each step away, giving 0.33 and 0.16; the fourth would be below zero and is held at
        // 0.15, as are those further off.
        EXPECT_DOUBLE_EQ(IntroViewModel::rowScale(r.row, 2), r.scale) << r.row;
        EXPECT_NEAR(IntroViewModel::rowOpacity(r.row, 2), r.opacity, 1e-9) << r.row;
    }
    const QColor green = QColor::fromRgbF(127 / 255.0F, 215 / 255.0F, 166 / 255.0F);
    const QColor amber = QColor::fromRgbF(242 / 255.0F, 198 / 255.0F, 109 / 255.0F);
    const QColor white(Qt::white);
    // Two words spoken, the third being spoken.
    for (const auto& [row, word, colour] :
         {std::tuple{2, 0, green}, std::tuple{2, 1, green}, std::tuple{2, 2, amber}, std::tuple{2, 3, white},
          std::tuple{1, 0, white}, std::tuple{3, 2, white}}) {
        // The last three arguments are the current row, its words ended and its words begun. Words
        // 0 and 1 have ended and are green, word 2 is begun but not ended and is amber, word 3 is
        // still white. In other rows the counts mean nothing: word 2 of row 3 stays white.
        EXPECT_EQ(IntroViewModel::wordInk(row, word, 2, 2, 3), colour) << row << "," << word;
    }
}

TEST(IntroLook, VoiceBarsMoveBetweenFiveAndFourteenPointsWhileActiveAndRestAtFour) {
    for (int bar = 0; bar < VoiceBarsLook::count; ++bar) {
        EXPECT_EQ(VoiceBarsLook::height(bar, 12.3, false), 4);
        for (const double t : {0.0, 0.37, 1.5, 1000.25}) {
            const double height = VoiceBarsLook::height(bar, t, true);
            // The sine's absolute value runs from 0 to 1, so the height runs from 5 to 14. Bar 0
            // at time 0 gives 0 * 9 + 5 = 5. Each bar has its own speed and its own offset, so
            // they do not move in step. At rest they are 4, lower than a moving bar ever gets.
            EXPECT_NEAR(height, std::abs(std::sin(t * (1.3 * bar + 5.2) + bar)) * 9 + 5, 1e-9);
            EXPECT_GE(height, 5);
            EXPECT_LE(height, 14);
        }
    }
    EXPECT_FLOAT_EQ(VoiceBarsLook::ink(true).alphaF(), 1);
    EXPECT_FLOAT_EQ(VoiceBarsLook::ink(false).alphaF(), 0.4F);
}

TEST_F(IntroViewFixture, DerivesTheShapeTheContentAndTheVoiceButtonFromTheModel) {
    EXPECT_EQ(viewModel->shapeSize(), QSizeF(213, 32)) << "closed: hugging the housing";
    EXPECT_EQ(viewModel->panelSize(), QSizeF(540, 308));
    EXPECT_DOUBLE_EQ(viewModel->contentTop(), 40);
    EXPECT_DOUBLE_EQ(viewModel->voiceTop(), 6);
    EXPECT_FALSE(viewModel->contentShown());
    run();
    at(0.2);
    EXPECT_EQ(viewModel->shapeSize(), QSizeF(540, 308));
    EXPECT_TRUE(viewModel->contentShown());
    EXPECT_FALSE(viewModel->voiceShown());
    EXPECT_DOUBLE_EQ(viewModel->helloSpace(), 62);
    EXPECT_EQ(viewModel->helloSize(), QSizeF(190, 64));
    at(2.9);
    EXPECT_TRUE(viewModel->lifted());
    // The greeting shrinks from 190 by 64 to make room for the question, which comes at the same
    // moment.
    EXPECT_EQ(viewModel->helloSize(), QSizeF(118, 38));
    EXPECT_TRUE(viewModel->voiceShown());
    EXPECT_FALSE(viewModel->reading());
    EXPECT_DOUBLE_EQ(viewModel->readingDrop(), 14);
    model->begin(true);
    EXPECT_TRUE(viewModel->reading());
    // Row 0 is being read. One row on, the offset is 40 lower, at -10, which moves the rows up.
    EXPECT_DOUBLE_EQ(viewModel->rowsOffset(), 30);
    // 1.1 s into the clip: the second row, its first word being spoken.
    at(3.35 + 1.1);
    // The clip began at 2.9 + 0.45 = 3.35. The second row came 0.3 s before its first word, at 0.7
    // s into the clip, and "here" is spoken from 1.0 to 1.2.
    EXPECT_EQ(viewModel->currentRow(), 1);
    EXPECT_DOUBLE_EQ(viewModel->rowsOffset(), -10);
    EXPECT_TRUE(viewModel->barsActive());

    // Placing the shape anew in the middle of the reading changes the derived values at once, with
    // no new view model.
    model->place(32, true, 185, false);
    EXPECT_DOUBLE_EQ(viewModel->contentTop(), 14);
    EXPECT_DOUBLE_EQ(viewModel->voiceTop(), 8);
    EXPECT_DOUBLE_EQ(viewModel->outlineRound(), 28);
}

TEST_F(IntroViewFixture, TheQuestionSaysWhenTheComputersSoundIsOff) {
    EXPECT_EQ(viewModel->subline(), "Two minutes, and I talk out loud. Not alone? Put your headphones on.");
    EXPECT_EQ(viewModel->primaryText(), "Start with sound");
    int changes = 0;
    QObject::connect(viewModel.get(), &IntroViewModel::changed, [&changes] { ++changes; });
    output.set({true, true, true, 1.0});
    narrator->look();
    // At least one, since the test does not depend on how many signals a single look sends.
    EXPECT_GE(changes, 1);
    EXPECT_EQ(viewModel->subline(), "Two minutes, and I talk out loud. Your computer's sound is off right now.");
    EXPECT_EQ(viewModel->primaryText(), "Turn sound on and start");
}

TEST_F(IntroViewFixture, WithoutASoundOutputTheQuestionOffersNoSoundItCannotGive) {
    // A muted output can be turned on; a missing one cannot.
    const struct Case {
        // The third flag is the mute, the only difference between the first two cases. The last
        // two both have the second flag off, and read the same whether the first is on or not.
        platform::OutputLevel level;
        const char* subline;
        const char* primary;
        const char* symbol;
    } cases[] = {
        {{true, true, false, 1.0},
         "Two minutes, and I talk out loud. Not alone? Put your headphones on.",
         "Start with sound",
         "speaker.wave.2.fill"},
        {{true, true, true, 1.0},
         "Two minutes, and I talk out loud. Your computer's sound is off right now.",
         "Turn sound on and start",
         "speaker.wave.2.fill"},
        {{false, false, false, 0},
         "Two minutes, and I talk out loud, but no sound output works here right now.",
         "Start",
         "play.fill"},
        {{true, false, false, 0},
         "Two minutes, and I talk out loud, but no sound output works here right now.",
         "Start",
         "play.fill"},
    };
    for (const Case& each : cases) {
        output.set(each.level);
        // The wording follows what the narrator last saw, so every new level needs a look before
        // it is checked.
        narrator->look();
        EXPECT_EQ(viewModel->subline(), each.subline) << each.primary;
        EXPECT_EQ(viewModel->primaryText(), each.primary);
        EXPECT_EQ(viewModel->primarySymbol(), each.symbol);
    }

    // In the window, the answer reads what it does and only starts.
    show();
    // The output is still the loop's last one, with nothing to play on, and the window's texts
    // rest on that.
    run();
    at(2.9);
    QQuickItem* primary = item("introWithSound");
    EXPECT_EQ(primary->property("text").toString(), "Start");
    SetupScene::keep(scene->grab(), "intro-question-without-sound");
    // Muted beforehand to show which mute the answer lifts: the narrator's own goes, while the
    // output gets neither an unmute nor a new volume. With a silent but working output the same
    // answer would turn the sound on.
    narrator->setMuted(true);
    scene->click(primary);
    EXPECT_TRUE(model->started());
    EXPECT_FALSE(narrator->muted());
    EXPECT_EQ(output.unmutes, 0);
    EXPECT_TRUE(output.volumes.empty());
}

TEST_F(IntroViewFixture, DrawsTheGreetingTheQuestionAndTheRowsAsTheScriptGoes) {
    show();
    // Before the script runs the shape is closed, and its content is in the scene but fully
    // transparent. The items can therefore be found at any stage, and the tests tell them apart by
    // opacity.
    EXPECT_DOUBLE_EQ(item("introShape")->width(), 213);
    EXPECT_DOUBLE_EQ(item("introContent")->opacity(), 0);
    run();
    // Past the opening at 0.2 and the greeting at 0.5, but well before the question at 2.9. The
    // animations have been run to their ends, so the sizes and opacities are exact.
    at(0.6);
    EXPECT_DOUBLE_EQ(item("introShape")->width(), 540);
    EXPECT_DOUBLE_EQ(item("introShape")->height(), 308);
    EXPECT_DOUBLE_EQ(item("introContent")->opacity(), 1);
    EXPECT_DOUBLE_EQ(item("introQuestion")->opacity(), 0);
    at(2.9);
    EXPECT_DOUBLE_EQ(item("introQuestion")->opacity(), 1);
    EXPECT_DOUBLE_EQ(item("introVoice")->opacity(), 1);
    EXPECT_DOUBLE_EQ(item("introHello")->width(), 118);
    SetupScene::keep(scene->grab(), "intro-question");

    scene->click(item("introJustRead"));
    EXPECT_TRUE(model->started());
    // The first row's two words spoken, then the second row being read.
    at(3.35 + 1.35);
    // At 1.35 s into the clip "here" has ended (1.2), "to" is being spoken (1.3 to 1.4) and
    // "help." has yet to begin (1.5). That gives the three word colours checked below in one row.
    EXPECT_DOUBLE_EQ(item("introQuestion")->opacity(), 0);
    EXPECT_DOUBLE_EQ(item("introRows")->opacity(), 1);
    EXPECT_DOUBLE_EQ(item("introRow0")->opacity(), 0);
    EXPECT_DOUBLE_EQ(item("introRow1")->opacity(), 1);
    EXPECT_DOUBLE_EQ(item("introRow2")->opacity(), 0.5);
    EXPECT_DOUBLE_EQ(item("introRow2")->scale(), 0.8);
    EXPECT_EQ(item("introWord1_0")->property("color").value<QColor>(), IntroViewModel::spokenInk());
    EXPECT_EQ(item("introWord1_1")->property("color").value<QColor>(), IntroViewModel::speakingInk());
    EXPECT_EQ(item("introWord1_2")->property("color").value<QColor>(), QColor(Qt::white));
    // The bars run on a time of their own, so the expected height is worked out from the seconds
    // the view itself holds and not from the script's clock.
    EXPECT_DOUBLE_EQ(item("voiceBar0")->height(),
                     VoiceBarsLook::height(0, item("voiceBars")->property("seconds").toDouble(), true));
    SetupScene::keep(scene->grab(), "intro-reading");

    scene->click(item("introReadingSkip"));
    // The skip closes the shape in the model at once; the drawn width gets there only when its
    // animation has run.
    settle();
    EXPECT_FALSE(model->running());
    EXPECT_DOUBLE_EQ(item("introShape")->width(), 213) << "alone, the shape shrinks back into the housing";
}

TEST_F(IntroViewFixture, AStillPictureShowsTheOpenFilledInLook) {
    // The script is never run here: the open shape, the active lettering and the lit words all
    // come from the still look, with the second row shown as if its third word were being spoken.
    show(true);
    EXPECT_DOUBLE_EQ(item("introShape")->width(), 540);
    EXPECT_DOUBLE_EQ(item("introContent")->opacity(), 1);
    EXPECT_TRUE(item("introHello")->childItems().constFirst()->property("active").toBool());
    EXPECT_DOUBLE_EQ(item("introRows")->opacity(), 1);
    EXPECT_DOUBLE_EQ(item("introRow1")->opacity(), 1);
    EXPECT_EQ(item("introWord1_1")->property("color").value<QColor>(), IntroViewModel::spokenInk());
    EXPECT_EQ(item("introWord1_2")->property("color").value<QColor>(), IntroViewModel::speakingInk());
    const QImage picture = scene->grab();
    SetupScene::keep(picture, "intro-still");
    // The shape is black where nothing is drawn on it, and a lit word is
    // drawn somewhere on it.
    EXPECT_EQ(picture.pixelColor(270, 303).rgb(), QColor(Qt::black).rgb());
    bool green = false;
    for (int y = 0; y < picture.height() && !green; ++y) {
        for (int x = 0; x < picture.width() && !green; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Smoothed letter edges blend into the black, so most pixels of a word are not its
            // pure colour. One pixel within 5 of 127, 215, 166 in each channel is enough, and both
            // loops stop there.
            green = std::abs(pixel.red() - 127) < 6 && std::abs(pixel.green() - 215) < 6 &&
                    std::abs(pixel.blue() - 166) < 6;
        }
    }
    EXPECT_TRUE(green) << "the spoken words are drawn green";
}
