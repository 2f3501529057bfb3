// The voice button drawn in a window: the faint speaker while the voice is
// on, "Sound off" while the narrator is muted or the output silent, nothing
// without narration; a click turns it off or on, and while it shows it
// checks the output every 0.4 s.

#include "FakeNarrationAudio.h"
#include "SetupScene.h"

#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/onboarding/views/VoiceButtonModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// An output whose level changes without its server telling, as a desktop
// whose volume moved while no event came.
class UntoldOutput : public FakeOutputLevel {
public:
    using FakeOutputLevel::FakeOutputLevel;
    platform::OutputLevel level() const override { return untold_ ? *untold_ : FakeOutputLevel::level(); }
    void setUntold(platform::OutputLevel level) { untold_ = level; }

private:
    std::optional<platform::OutputLevel> untold_;
};

class VoiceButtonFixture : public testing::Test {
protected:
    void SetUp() override {
        QFile clip(folder.filePath("hello.flac"));
        ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
        NarrationPart hello;
        hello.rows = {1};
        hello.words = {NarrationWord{"Hi.", 0, 0.5}};
        parts.insert("hello", hello);
    }
    std::unique_ptr<SetupScene> scene(Narrator& narrator) {
        return std::make_unique<SetupScene>(QByteArray(R"(
            import QtQuick
            import Cuewell
            Rectangle {
                color: "black"
                VoiceButton { objectName: "button"; x: 20; y: 10; narrator: voiceNarrator }
            }
        )"),
                                            QVariantMap{{"voiceNarrator", QVariant::fromValue<QObject*>(&narrator)}},
                                            QSize(160, 40));
    }
    static VoiceButtonModel* face(SetupScene& scene) { return scene.find("button")->findChild<VoiceButtonModel*>(); }
    // The brightest pixel of the button's capsule behind its symbol.
    static int capsuleLightness(SetupScene& scene) {
        const QQuickItem* button = scene.find("button");
        const QImage picture = scene.grab();
        const QPointF corner = button->mapToScene(QPointF(2, button->height() / 2));
        return qGray(picture.pixel(corner.toPoint()));
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.conf")};
    QMap<QString, NarrationPart> parts;
    FakeSoundClips clips;
    UntoldOutput output;
};

}  // namespace

TEST_F(VoiceButtonFixture, OnItIsAFaintSpeakerAndAClickMutesTheNarrator) {
    Narrator narrator(defaults, parts, folder.path(), clips, output, clock);
    auto view = scene(narrator);
    QQuickItem* button = view->find("button");
    ASSERT_TRUE(button);
    VoiceButtonModel* model = face(*view);
    ASSERT_TRUE(model);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(model->on());
    EXPECT_EQ(model->tip(), "Turn the voice off");
    EXPECT_EQ(model->label(), "");
    EXPECT_EQ(model->ink(), QColor::fromRgbF(1, 1, 1, 0.6F));
    EXPECT_EQ(model->fill().alphaF(), 0);
    EXPECT_EQ(button->height(), 20);
    const double onWidth = button->width();
    EXPECT_LT(onWidth, 24);
    EXPECT_LT(capsuleLightness(*view), 10);
    SetupScene::keep(view->grab(), "voice-button-on");

    view->click(button);
    EXPECT_TRUE(narrator.muted());
    EXPECT_FALSE(model->on());
    EXPECT_EQ(model->label(), "Sound off");
    EXPECT_EQ(model->tip(), "Turn the voice on");
    EXPECT_EQ(model->ink(), QColor::fromRgbF(1, 1, 1, 0.85F));
    EXPECT_EQ(model->fill(), QColor::fromRgbF(1, 1, 1, 0.14F));
    // The brighter capsule: white at 0.14 over black, as wide as the words
    // once drawn.
    EXPECT_NEAR(capsuleLightness(*view), 36, 6);
    EXPECT_GT(button->width(), onWidth + 30);
    SetupScene::keep(view->grab(), "voice-button-off");

    view->click(button);
    EXPECT_FALSE(narrator.muted());
    EXPECT_TRUE(model->on());
}

TEST_F(VoiceButtonFixture, OffForASilentOutputAClickTurnsTheOutputOnAndTheCheckFollowsTheDesktop) {
    output.set({true, true, true, 0.5});
    Narrator narrator(defaults, parts, folder.path(), clips, output, clock);
    auto view = scene(narrator);
    VoiceButtonModel* model = face(*view);
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->watching());
    EXPECT_EQ(model->label(), "Sound off");
    view->click(view->find("button"));
    EXPECT_EQ(output.unmutes, 1);
    EXPECT_TRUE(model->on());

    // The desktop's volume drops to 0 and no change is told: the next check
    // finds it within 0.4 s; raised to 0.02 it is on again at the check after.
    output.setUntold({true, true, false, 0.0});
    clock.advance(399ms);
    EXPECT_TRUE(model->on());
    clock.advance(1ms);
    EXPECT_FALSE(model->on());
    output.setUntold({true, true, false, 0.02});
    clock.advance(400ms);
    EXPECT_TRUE(model->on());

    // A second button over the same narrator shows the same.
    auto other = scene(narrator);
    EXPECT_EQ(face(*other)->on(), model->on());
    narrator.setMuted(true);
    EXPECT_FALSE(face(*other)->on());
    EXPECT_FALSE(model->on());

    // Hidden, it stops checking.
    const int refreshes = output.refreshes;
    view->window()->hide();
    other->window()->hide();
    clock.advance(2s);
    EXPECT_EQ(output.refreshes, refreshes);
}

TEST_F(VoiceButtonFixture, WithoutNarrationNothingIsDrawnAndNothingChecks) {
    Narrator narrator(defaults, {}, folder.path(), clips, output, clock);
    auto view = scene(narrator);
    QQuickItem* button = view->find("button");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->width(), 0);
    EXPECT_EQ(button->height(), 0);
    EXPECT_FALSE(face(*view)->shown());
    const int refreshes = output.refreshes;
    clock.advance(2s);
    EXPECT_EQ(output.refreshes, refreshes);
    EXPECT_LT(capsuleLightness(*view), 10);
}
