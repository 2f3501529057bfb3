// The now-playing widget drawn offscreen with preview data: playing with a
// lyric and a cover, paused, nothing playing, and the large "lyrics" type,
// dark and light, live and still, without a warning.

#include "OffscreenWindow.h"

#include "HelvaneUI/widgets/CoverPicture.h"
#include "HelvaneUI/widgets/NowPlayingLooks.h"
#include "HelvaneUI/widgets/NowPlayingModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// Wider than high, with a colour that changes across it, so the saved pictures show how the cover
// is cropped and blurred into place.
QImage sampleCover() {
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 300, 200);
    gradient.setColorAt(0, QColor(0xe0, 0x40, 0x60));
    gradient.setColorAt(1, QColor(0x30, 0x60, 0xd0));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// The two lyric scenes get the same track and lines in stage(); what tells them apart is
// lyricsFirst, set on the widget in the scene's QML.
enum class Scene {
    playingWithLyrics,
    paused,
    nothingPlaying,
    largeLyrics,
};

// One run of the test. The name becomes both the test's suffix and part of the picture's file
// name, so it must be unique and made of letters and digits.
struct WidgetLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryNowPlaying : public ::testing::TestWithParam<WidgetLook> {};

// At the staged 6.5 s the second line is current, since it starts at 5 s and the third at 9 s. It
// is long enough to wrap, and the third line has no text.
const QList<LyricLine> sampleLines{{0.0, u"We sang it all the way home"_s},
                                   {5.0, u"And the lights along the river burned all night until morning came"_s},
                                   {9.0, {}}};

void stage(NowPlayingModel& model, Scene scene, const QDateTime& now) {
    switch (scene) {
    case Scene::playingWithLyrics:
    case Scene::largeLyrics:
        model.preview(NowPlaying{u"Spotify"_s, u"River Lights"_s, u"The Evening Trains"_s, true, 6.5, 214.0,
                                 std::nullopt, now, 1},
                      sampleLines, sampleCover());
        break;
    case Scene::paused:
        model.preview(NowPlaying{u"Rhythmbox"_s, u"A Very Long Title That Does Not Fit In One Line At All"_s, u"Band"_s,
                                 false, 30.0, 200.0, std::nullopt, now, 1},
                      std::nullopt, {});
        break;
    // The model is left untouched: a widget that was given nothing is the scene.
    case Scene::nothingPlaying:
        break;
    }
}

}  // namespace

TEST_P(EveryNowPlaying, DrawsEveryScene) {
    testsupport::FakeClock clock;
    const WidgetLook look = GetParam();
    // Two columns of 280 with a gap of 24 and margins of 12 need 608, which fits the width of 620.
    // The widgets share one window, so a single picture shows the four scenes.
    OffscreenWindow window("Rectangle { anchors.fill: parent; color: Environment.palette.surface }\n"
                           "Grid { x: 12; y: 12; columns: 2; spacing: 24\n"
                           "  NowPlayingWidget { objectName: \"playing\"; width: 280 }\n"
                           "  NowPlayingWidget { objectName: \"paused\"; width: 280 }\n"
                           "  NowPlayingWidget { objectName: \"nothing\"; width: 280 }\n"
                           "  NowPlayingWidget { objectName: \"large\"; width: 280; lyricsFirst: true } }",
                           620, 560, {true, look.scheme, look.isStatic, false});
    // Each widget makes its own model, reached through its "model" property, and the scenes are
    // staged there without a player.
    const auto modelOf = [&](const char* name) {
        return window.find(name)->property("model").value<NowPlayingModel*>();
    };
    stage(*modelOf("playing"), Scene::playingWithLyrics, clock.now());
    stage(*modelOf("paused"), Scene::paused, clock.now());
    stage(*modelOf("nothing"), Scene::nothingPlaying, clock.now());
    stage(*modelOf("large"), Scene::largeLyrics, clock.now());
    testsupport::drainEvents();
    window.grab();
    // Live, the new covers, titles and symbols fade in first.
    QList<QQuickItem*> fading;
    // Gathered once the models are staged and the window has been drawn. The symbols, titles and
    // covers are the items that fade, and the checks below wait on this same list.
    for (QQuickItem* item : window.window()->contentItem()->findChildren<QQuickItem*>()) {
        if (item->objectName() == u"mediaGlyph" || item->objectName() == u"trackTitle" ||
            qobject_cast<CoverPicture*>(item)) {
            fading.append(item);
        }
    }
    // The blurred backdrop comes to rest at its own lower opacity, so waiting for 1 there would
    // never end; the others end at 1. Comparing exactly works because a finished animation sets
    // its end value.
    const auto settled = [&] {
        return std::all_of(fading.begin(), fading.end(), [](QQuickItem* item) {
            return qobject_cast<CoverPicture*>(item) && item->objectName() == u"coverBackdrop"
                       ? item->opacity() == NowPlayingLooks::backdropOpacity()
                       : item->opacity() == 1;
        });
    };
    if (look.isStatic) {
        // Checked without waiting: a still picture may be taken right away, so its first frame has
        // to be the final one.
        EXPECT_TRUE(settled()) << "a still picture fades nothing in";
    } else {
        ASSERT_TRUE(testsupport::runUntil(settled));
    }

    // A missing item and a hidden one both count as not visible, so the checks hold whether the
    // QML hides a part or never creates it. isVisible() also takes in the parents: a part inside a
    // hidden row is not visible.
    const auto visibleNamed = [](QObject* under, const char* name) {
        auto* item = under->findChild<QQuickItem*>(QString::fromLatin1(name));
        return item && item->isVisible();
    };
    QObject* nothing = window.find("nothing");
    EXPECT_TRUE(visibleNamed(nothing, "nothingPlaying"));
    EXPECT_FALSE(visibleNamed(nothing, "nowPlayingHeader"));
    EXPECT_FALSE(visibleNamed(nothing, "transport"));
    // With no player to name, the heading falls back to the widget's own title.
    EXPECT_EQ(nothing->findChild<QQuickItem*>(u"widgetTitleText"_s)->property("text").toString(), u"NOW PLAYING");

    QObject* paused = window.find("paused");
    EXPECT_FALSE(visibleNamed(paused, "nothingPlaying"));
    // This scene was staged without lines and without a cover, so neither the strip nor the
    // backdrop may take up room.
    EXPECT_FALSE(visibleNamed(paused, "lyricStrip"));
    EXPECT_FALSE(visibleNamed(paused, "coverBackdrop"));
    ASSERT_TRUE(visibleNamed(paused, "seekBar"));
    auto* track = paused->findChild<QQuickItem*>(u"seekTrack"_s);
    auto* played = paused->findChild<QQuickItem*>(u"seekPlayed"_s);
    // 30 s of 200 s is 0.15 of the track. The comparison is against the drawn width, so it holds
    // whatever room the times beside the bar take.
    EXPECT_NEAR(played->width(), 0.15 * track->width(), 0.01);
    EXPECT_EQ(paused->findChild<QQuickItem*>(u"seekElapsed"_s)->property("text").toString(), u"0:30");
    EXPECT_EQ(paused->findChild<QQuickItem*>(u"seekRemaining"_s)->property("text").toString(), u"-2:50");
    EXPECT_EQ(paused->findChild<QQuickItem*>(u"playPauseButton"_s)->property("symbol").toString(), u"play.fill");
    EXPECT_EQ(paused->findChild<QQuickItem*>(u"widgetTitleText"_s)->property("text").toString(), u"RHYTHMBOX");
    auto* art = paused->findChild<QQuickItem*>(u"coverArt"_s);
    // Still, the smaller cover is there at once. Live, a spring takes it from full size to 0.88,
    // so the test has to wait for the end of the motion.
    if (look.isStatic) {
        EXPECT_DOUBLE_EQ(art->scale(), 0.88);
    } else {
        ASSERT_TRUE(testsupport::runUntil([&] { return art->scale() == 0.88; })) << "shrinks on a spring";
    }

    for (const char* name : {"playing", "large"}) {
        QObject* widget = window.find(name);
        EXPECT_TRUE(visibleNamed(widget, "lyricStrip")) << name;
        EXPECT_TRUE(visibleNamed(widget, "coverBackdrop")) << name;
        EXPECT_EQ(widget->findChild<QQuickItem*>(u"playPauseButton"_s)->property("symbol").toString(), u"pause.fill");
        auto* cover = widget->findChild<CoverPicture*>();
        ASSERT_TRUE(cover) << name;
    }
    // Row 1 is the current line at 6.5 s. The height is read only when the three sample lines are
    // drawn as three rows; any other count gives 0.
    const auto currentRowHeight = [&](const char* name) {
        const auto rows = drawnItemsNamed(window.find(name), u"lyricRow"_s);
        return rows.size() == 3 ? rows.at(1)->height() : 0.0;
    };
    // Both widgets are 280 wide and show the same line, so the difference in height comes from the
    // larger type.
    EXPECT_GT(currentRowHeight("large"), currentRowHeight("playing")) << "the lyrics widget sets the line larger";

    const QImage picture = window.grab();
    // The renderer is part of the file name, so a run with OpenGL and one with the software
    // renderer keep separate pictures.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(picture.save(testsupport::artefactPath(
        u"helvaneui-widgets"_s, u"now-playing-%1-%2"_s.arg(QString::fromLatin1(look.name), renderer))));
}

// The last argument names each case after its look, so a failure reads "darkStatic" instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Looks, EveryNowPlaying,
                         ::testing::Values(WidgetLook{"darkLive", Scheme::dark, false},
                                           WidgetLook{"darkStatic", Scheme::dark, true},
                                           WidgetLook{"lightLive", Scheme::light, false},
                                           WidgetLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
