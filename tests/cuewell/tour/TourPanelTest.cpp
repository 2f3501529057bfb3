// The tour's panel on the test run's own X server under the walk's window
// manager (openbox): where it goes on a screen with a simulated housing 185
// wide and 32 high, that it shows without taking the focus, that a click
// gives it the keyboard and its five keys act while others pass, refused
// and handed-over showings, the record of scenes seen, and a scene whose
// clip cannot be played. Three runs use a sound server of the test's own on
// the real clock: one plays all six scenes with the narration the build
// speaks and hears them, one meets a damaged clip, and one looks at the
// streams the narration holds on the server once its last clip ended.

#include "BuiltNarration.h"
#include "Desktop.h"
#include "FakeNarrationAudio.h"
#include "HandMadeParts.h"
#include "MonitorRecording.h"
#include "PanelPicture.h"
#include "SettingsScene.h"
#include "SoundDesktop.h"

#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/prompter/PanelScreen.h"
#include "Cuewell/tour/views/Tour.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/app/NotchPanelWindow.h"
#include "Platform/audio/PulseOutputLevel.h"
#include "Platform/audio/PulseSoundClips.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/FrameTimes.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;
using panelpicture::darkIn;
using panelpicture::drawnLeftOf;
using panelpicture::tipText;

namespace {

const QList<TourScene> panelScenes{tourscene::allCases.begin(), tourscene::allCases.end()};

// Counts the keys that reach the panel's view.
class KeysSeen : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

class TourPanelFixture : public testing::Test {
protected:
    void SetUp() override {
        const QString started = desktop.startWindowManager();
        ASSERT_TRUE(started.isEmpty()) << started.toStdString();
        ASSERT_TRUE(Fonts::loadBundledFamily().ok());
        defaults.set("tavro.notch.width", 185);
        defaults.set("tavro.notch.height", 32);
        QMap<QString, NarrationPart> parts;
        for (const TourScene scene : tourscene::allCases) {
            const QString name = tourscene::rawValue(scene);
            QFile clip(folder.filePath(name + ".flac"));
            ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
            parts.insert(name, handMadePart({evenLine("N", {"A", "line", "of", "words."}, 0.1)}));
        }
        narrator = std::make_unique<Narrator>(defaults, parts, folder.path(), clips, output, clock);
        tour = std::make_unique<Tour>(defaults, *narrator, nullptr, clock);
        tour->placement = [this] { return choice; };
    }
    void TearDown() override {
        tour.reset();
        QThreadPool::globalInstance()->waitForDone();
    }
    // Plays and returns once the panel is on the screen and lit.
    void playAndLight(bool goesOn = false) {
        tour->play(panelScenes, goesOn, true, std::nullopt, [this](std::optional<QSizeF> size) {
            ++thens;
            handed = size;
        });
        ASSERT_TRUE(tour->panel());
        ASSERT_TRUE(testsupport::runUntil([this] { return tour->panel()->isExposed(); }));
        clock.advance(50ms);
        testsupport::drainEvents();
        ASSERT_TRUE(tour->model().lit());
    }
    static int screenCentre() { return qRound(QRectF(QGuiApplication::primaryScreen()->geometry()).center().x()); }

    testsupport::FakeClock clock;
    walk::Desktop desktop;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.conf")};
    FakeSoundClips clips;
    FakeOutputLevel output;
    std::unique_ptr<Narrator> narrator;
    std::unique_ptr<Tour> tour;
    QString choice = "notch";
    int thens = 0;
    std::optional<QSizeF> handed;
};

PanelScreen screenOf(QRectF frame, double housing, double bar, bool main) {
    PanelScreen screen;
    screen.frame = frame;
    screen.safeAreaTop = housing;
    screen.statusBarThickness = bar;
    screen.simulatedNotchWidth = 185;
    screen.main = main;
    if (housing > 0) {
        screen.auxiliaryTopLeft = QRectF(frame.left(), frame.top(), frame.width() / 2 - 100, housing);
        screen.auxiliaryTopRight = QRectF(frame.center().x() + 100, frame.top(), frame.width() / 2 - 100, housing);
    }
    return screen;
}

// The streams a client of that name plays into the sound server: for each,
// whether it is held (corked).
QList<bool> streamsOf(const QString& client) {
    QProcess tool;
    tool.start(QStringLiteral("pactl"), {"--format=json", "list", "sink-inputs"});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0) {
        ADD_FAILURE() << "pactl could not list the streams";
        return {};
    }
    QList<bool> held;
    for (const QJsonValue input : QJsonDocument::fromJson(tool.readAllStandardOutput()).array()) {
        if (input[QStringLiteral("properties")][QStringLiteral("application.name")].toString() == client) {
            held.append(input[QStringLiteral("corked")].toBool());
        }
    }
    return held;
}

// The corner's note that the scene's voice cannot be played, and its tip.
QQuickItem* unheardNote(platform::NotchPanelWindow* panel) {
    return findItem(panel->contentItem(), QStringLiteral("unheard"));
}

}  // namespace

TEST(TourPanelPlace, OnTheScreenWithAHousingElseThePrimaryOneAtItsTopCentre) {
    const PanelScreen plain = screenOf(QRectF(0, 0, 1280, 800), 0, 32, true);
    const PanelScreen side = screenOf(QRectF(1280, 0, 1000, 700), 0, 32, false);
    const PanelScreen housed = screenOf(QRectF(-1512, 0, 1512, 982), 38, 38, false);
    const PanelScreen bare = screenOf(QRectF(0, 0, 1280, 800), 0, 0, true);
    struct Row {
        QList<PanelScreen> screens;
        QString choice;
        std::optional<Tour::Placement> placed;
    };
    const Row rows[] = {
        {{plain}, "notch", Tour::Placement{QRectF(340, 0, 600, 314), 32, 185, false}},
        {{plain}, "island", Tour::Placement{QRectF(340, 36, 600, 282), 32, 185, true}},
        // Linux screens have no housing: the automatic choice floats.
        {{plain}, "auto", Tour::Placement{QRectF(340, 36, 600, 282), 32, 185, true}},
        {{side, plain}, "notch", Tour::Placement{QRectF(340, 0, 600, 314), 32, 185, false}},
        {{side, housed, plain}, "auto", Tour::Placement{QRectF(-1056, 0, 600, 320), 38, 200, false, true}},
        {{bare}, "island", Tour::Placement{QRectF(340, 5, 600, 282), 0, 185, true}},
        {{side}, "notch", std::nullopt},
        {{}, "notch", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Tour::place(row.screens, row.choice), row.placed) << row.choice.toStdString();
    }
}

TEST_F(TourPanelFixture, ThePanelShowsAtTheTopCentreWithoutTakingTheFocus) {
    struct Row {
        QString choice;
        int top;
        int height;
    };
    for (const Row& row : {Row{"notch", 0, 314}, Row{"island", 36, 282}}) {
        choice = row.choice;
        thens = 0;
        playAndLight();
        platform::NotchPanelWindow* panel = tour->panel();
        EXPECT_EQ(panel->geometry(), QRect(screenCentre() - 300, row.top, 600, row.height)) << row.choice.toStdString();
        EXPECT_EQ(tour->model().island(), row.choice == "island");
        EXPECT_FALSE(panel->isActive()) << "shown without taking the focus";
        tour->model().close();
        clock.advance(420ms);
        testsupport::drainEvents();
        EXPECT_EQ(thens, 1);
        EXPECT_FALSE(handed.has_value());
        EXPECT_FALSE(tour->showing());
    }
}

// Without a camera housing to hide it, the panel grows out of the screen's
// top edge: from its first frame on, the closed panel draws no band the
// size of the simulated housing before it opens. On a white screen, read
// back from the X server.
TEST_F(TourPanelFixture, TheFirstFramesDrawNoClosedBandWithoutAHousing) {
    ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "white"}), 0);
    const QRect area(screenCentre() - 300, 0, 600, 320);
    ASSERT_TRUE(darkIn(desktop.picture().copy(area)).isEmpty()) << "the screen is white";
    tour->play(panelScenes, false, true, std::nullopt, nullptr);
    ASSERT_TRUE(tour->panel());
    platform::NotchPanelWindow& panel = *tour->panel();
    const testsupport::FrameTimes frames(panel);
    EXPECT_EQ(tour->model().closed().height(), 0) << "no housing on this screen";
    ASSERT_NO_FATAL_FAILURE(
        panelpicture::expectNothingDarkInFrames(desktop, panel, frames, area, 3, QStringLiteral("tour-panel")));
    // The panel opens: the pictures see it grow.
    clock.advance(50ms);
    EXPECT_TRUE(testsupport::runUntil([&] { return darkIn(desktop.picture().copy(area)).height() > 100; }));
}

TEST_F(TourPanelFixture, AfterAClickTheFiveKeysActAndOtherKeysPassOn) {
    playAndLight();
    platform::NotchPanelWindow* panel = tour->panel();
    KeysSeen seen;
    panel->contentItem()->installEventFilter(&seen);
    // A click on the picture, where no button is, gives the panel the
    // keyboard.
    const QPoint picture = panel->geometry().topLeft() + QPoint(300, 32 + 8 + 60);
    desktop.click(picture);
    ASSERT_TRUE(testsupport::runUntil([&] { return panel->isActive(); }));
    EXPECT_EQ(tour->model().index(), 0) << "the click itself changes nothing";

    desktop.key("Right");
    ASSERT_TRUE(testsupport::runUntil([&] { return tour->model().index() == 1; }));
    desktop.key("Return");
    ASSERT_TRUE(testsupport::runUntil([&] { return tour->model().index() == 2; }));
    desktop.key("Left");
    ASSERT_TRUE(testsupport::runUntil([&] { return tour->model().index() == 1; }));
    EXPECT_FALSE(tour->model().forward());
    desktop.key("space");
    ASSERT_TRUE(testsupport::runUntil([&] { return tour->model().held(); }));
    desktop.key("space");
    ASSERT_TRUE(testsupport::runUntil([&] { return !tour->model().held(); }));
    EXPECT_EQ(seen.count, 0) << "the tour's keys go no further";

    desktop.key("a");
    ASSERT_TRUE(testsupport::runUntil([&] { return seen.count == 1; })) << "another key passes on";
    desktop.key("Down");
    ASSERT_TRUE(testsupport::runUntil([&] { return seen.count == 2; }));
    EXPECT_EQ(tour->model().index(), 1);
    EXPECT_FALSE(tour->model().held());

    desktop.key("Escape");
    ASSERT_TRUE(testsupport::runUntil([&] { return !tour->model().lit(); }));
    EXPECT_EQ(seen.count, 2);
    clock.advance(420ms);
    testsupport::drainEvents();
    EXPECT_EQ(thens, 1);
    EXPECT_FALSE(tour->showing());
}

TEST_F(TourPanelFixture, ASecondPlayAndAnEmptyListAreRefusedAtOnce) {
    int refused = 0;
    std::optional<QSizeF> refusedWith = QSizeF(1, 1);
    tour->play({}, true, true, std::nullopt, [&](std::optional<QSizeF> size) {
        ++refused;
        refusedWith = size;
    });
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(refusedWith.has_value());
    EXPECT_FALSE(tour->showing()) << "nothing is shown for no scenes";

    playAndLight();
    platform::NotchPanelWindow* panel = tour->panel();
    clock.advance(1s);
    tour->play({TourScene::yours}, true, true, QSizeF(540, 308), [&](std::optional<QSizeF> size) {
        ++refused;
        refusedWith = size;
    });
    EXPECT_EQ(refused, 2);
    EXPECT_FALSE(refusedWith.has_value());
    EXPECT_EQ(tour->panel(), panel) << "the running tour is left alone";
    EXPECT_EQ(tour->model().scenes(), panelScenes);
    EXPECT_EQ(tour->model().index(), 0);
    EXPECT_EQ(thens, 0);
}

TEST_F(TourPanelFixture, AHandedOverTourGivesItsOpenSizeAndItsPanelGoesAMomentLater) {
    playAndLight(true);
    platform::NotchPanelWindow* panel = tour->panel();
    tour->model().close();
    clock.advance(179ms);
    EXPECT_EQ(thens, 0);
    clock.advance(1ms);
    EXPECT_EQ(thens, 1);
    EXPECT_EQ(handed, QSizeF(600, 32 + 282));
    EXPECT_FALSE(tour->showing());
    EXPECT_TRUE(panel->isVisible()) << "the panel stays until the next one is up";
    clock.advance(49ms);
    EXPECT_TRUE(panel->isVisible());
    const QPointer<platform::NotchPanelWindow> gone(panel);
    clock.advance(1ms);
    EXPECT_TRUE(gone.isNull()) << "and goes 0.05 s after the hand-over";
}

TEST_F(TourPanelFixture, ScenesAreRecordedAsTheyBeginAndTheWholeTourWhenItCloses) {
    defaults.set(TourSeen::key, QStringList{"later"});
    tour->play({TourScene::explain, TourScene::yours}, false, false, std::nullopt,
               [this](std::optional<QSizeF>) { ++thens; });
    clock.advance(50ms);
    EXPECT_EQ(defaults.strings(TourSeen::key), (QStringList{"later", "explain"}));
    tour->model().next();
    EXPECT_EQ(defaults.strings(TourSeen::key), (QStringList{"later", "explain", "yours"}));
    tour->model().close();
    clock.advance(420ms);
    EXPECT_EQ(thens, 1);
    EXPECT_EQ(defaults.strings(TourSeen::key),
              (QStringList{"answers", "reading", "explain", "screen", "presentation", "yours"}));
    EXPECT_TRUE(tour->unseen().isEmpty());
}

TEST_F(TourPanelFixture, AClipThatCannotBePlayedIsWrittenOutAndTheCornerSaysWhy) {
    ASSERT_TRUE(QFile::remove(folder.filePath("answers.flac")));
    playAndLight();
    platform::NotchPanelWindow* panel = tour->panel();
    QQuickItem* note = unheardNote(panel);
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->isVisible()) << "nothing is told before the clip is said";
    clock.advance(1s);
    testsupport::drainEvents();
    ASSERT_EQ(tour->model().scene(), TourScene::answers);
    EXPECT_TRUE(tour->model().trouble().contains("no such clip")) << tour->model().trouble().toStdString();
    EXPECT_TRUE(tour->model().written()) << "the words the user cannot hear are written out";
    ASSERT_TRUE(testsupport::runUntil([&] { return note->isVisible(); }));

    // Drawn in the corner, left of the play and pause button, and lit.
    QQuickItem* play = findItem(panel->contentItem(), QStringLiteral("playPause"));
    ASSERT_TRUE(play);
    EXPECT_TRUE(drawnLeftOf(desktop, note, play));

    // Its tip tells why, under the pointer.
    const QString why = tipText(note);
    EXPECT_TRUE(why.contains("can't be played")) << why.toStdString();
    EXPECT_TRUE(why.contains("no such clip")) << why.toStdString();

    // With the voice off the button says "Sound off" and the note goes.
    narrator->setMuted(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return !note->isVisible(); }));
    narrator->setMuted(false);
    ASSERT_TRUE(testsupport::runUntil([&] { return note->isVisible(); }));

    // The next scene's clip plays: heard, not written, nothing to tell.
    tour->model().next();
    clock.advance(1s);
    testsupport::drainEvents();
    EXPECT_EQ(tour->model().scene(), TourScene::reading);
    EXPECT_TRUE(tour->model().trouble().isEmpty());
    EXPECT_FALSE(tour->model().written());
    ASSERT_TRUE(testsupport::runUntil([&] { return !note->isVisible(); }));
}

// A tour on the real clock whose narration plays into the speakers of a
// sound server of the test's own, their monitor recorded from the start.
class TourSound : public testing::Test {
protected:
    void SetUp() override {
        const QString ready = stage.start(80);
        ASSERT_TRUE(ready.isEmpty()) << ready.toStdString();
        ASSERT_TRUE(monitor.start(QStringLiteral("speakers.monitor")));
        // The narration's clips and level reach the test's own server.
        clips.emplace(client);
        output.emplace();
    }

    // The tour whose narration plays the clips of the folder `voices`.
    Tour& tourOf(const QString& voices) {
        narrator.emplace(defaults, index, voices, *clips, *output, platform::Clock::shared());
        tour.emplace(defaults, *narrator, nullptr, platform::Clock::shared());
        tour->placement = [] { return QStringLiteral("notch"); };
        return *tour;
    }

    const QString client = QStringLiteral("tour test");
    const QMap<QString, NarrationPart> index = builtNarration();
    SoundDesktop stage;
    MonitorRecording monitor;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.conf")};
    std::optional<platform::PulseSoundClips> clips;
    std::optional<platform::PulseOutputLevel> output;
    std::optional<Narrator> narrator;
    std::optional<Tour> tour;
};

TEST_F(TourSound, ADamagedClipIsWrittenOutAndTheCornerSaysWhy) {
    // The first scene's clip is damaged: its file holds no sound.
    QFile damaged(folder.filePath("answers.flac"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    ASSERT_GT(damaged.write(QByteArray(4096, 'x')), 0);
    damaged.close();
    ASSERT_TRUE(index.contains("answers"));
    Tour& tour = tourOf(folder.path());
    ASSERT_FALSE(narrator->macSilent());

    bool ended = false;
    tour.play({TourScene::answers}, false, true, std::nullopt, [&](std::optional<QSizeF>) { ended = true; });
    ASSERT_TRUE(tour.panel());
    QQuickItem* note = nullptr;
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            note = unheardNote(tour.panel());
            return note && note->isVisible();
        },
        testsupport::realWork));
    EXPECT_TRUE(tour.model().trouble().contains(folder.filePath("answers.flac")))
        << tour.model().trouble().toStdString();
    EXPECT_TRUE(tour.model().written());
    EXPECT_TRUE(tipText(note).contains("could not be read")) << tipText(note).toStdString();
    tour.model().close();
    ASSERT_TRUE(testsupport::runUntil([&] { return ended; }));
}

TEST_F(TourSound, AllSixScenesPlayAloudIntoTheSoundServerAndTheTourEnds) {
    ASSERT_GE(index.size(), 6);
    Tour& tour = tourOf(TAVRO_VOICE_FOLDER);
    ASSERT_FALSE(narrator->macSilent());

    double expected = 0;
    for (const TourScene scene : tourscene::allCases) {
        expected += index.value(tourscene::rawValue(scene)).length + 1.0;
    }
    bool ended = false;
    QList<TourScene> begun;
    tour.play(panelScenes, false, true, std::nullopt, [&](std::optional<QSizeF>) { ended = true; });
    ASSERT_TRUE(tour.showing());
    const auto sceneBegins = [&] {
        if (begun.isEmpty() || begun.constLast() != tour.model().scene()) {
            begun.append(tour.model().scene());
        }
    };
    // The last scene stops at its end and waits for "Start using it".
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            sceneBegins();
            return tour.model().onLast() && tour.model().pausedAt().has_value();
        },
        std::chrono::milliseconds(std::llround((expected + 20) * 1000))));
    EXPECT_EQ(begun, panelScenes);
    EXPECT_TRUE(monitor.firstLoud(0, 0.05F).has_value()) << "the narration was heard";
    tour.model().next();
    ASSERT_TRUE(testsupport::runUntil([&] { return ended; }));
    EXPECT_FALSE(tour.showing());
}

TEST_F(TourSound, ANarrationThatEndedLeavesNoStreamAndTheNextClipPlaysInANewOne) {
    // The shortest scene, played alone: it is the last, so the tour waits
    // at its end.
    TourScene shortest = tourscene::allCases.front();
    for (const TourScene scene : tourscene::allCases) {
        if (index.value(tourscene::rawValue(scene)).length < index.value(tourscene::rawValue(shortest)).length) {
            shortest = scene;
        }
    }
    ASSERT_TRUE(index.contains(tourscene::rawValue(shortest)));
    Tour& tour = tourOf(TAVRO_VOICE_FOLDER);
    bool ended = false;
    tour.play({shortest}, false, true, std::nullopt, [&](std::optional<QSizeF>) { ended = true; });
    const double length = index.value(tourscene::rawValue(shortest)).length;
    const auto within = std::chrono::milliseconds(std::llround((length + 20) * 1000));

    // While the clip plays, its stream plays.
    ASSERT_TRUE(testsupport::runUntil([&] { return streamsOf(client) == QList<bool>{false}; }, within));
    EXPECT_TRUE(testsupport::runUntil([&] { return monitor.firstLoud(0, 0.05F).has_value(); }, within));
    // Once it has played to its end the tour waits, and the sound server
    // holds nothing of ours: no stream that goes on playing silence.
    ASSERT_TRUE(testsupport::runUntil([&] { return tour.model().pausedAt().has_value(); }, within));
    EXPECT_TRUE(testsupport::runUntil([&] { return streamsOf(client).isEmpty(); }, testsupport::realWork))
        << "streams of ours left: " << streamsOf(client).size();

    // The scene played again opens a stream of its own, which is heard.
    const size_t before = monitor.size();
    tour.model().back();
    EXPECT_TRUE(testsupport::runUntil([&] { return streamsOf(client) == QList<bool>{false}; }, within));
    EXPECT_TRUE(testsupport::runUntil([&] { return monitor.firstLoud(before, 0.05F).has_value(); }, within))
        << "the scene played again was heard";
    tour.model().close();
    ASSERT_TRUE(testsupport::runUntil([&] { return ended; }));
}
