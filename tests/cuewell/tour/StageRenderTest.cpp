// Each scene's picture painted by the stage view offscreen, at several
// moments of the narration the build speaks, without a warning from QML;
// the pictures are kept side by side as one strip per scene, and a few of
// their pixels are checked against what the display list says is there.

#include "BuiltNarration.h"
#include "Cuewell/tour/views/StageItem.h"
#include "StageWindow.h"
#include "support/Artefacts.h"
#include "support/SteppedAnimations.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The moments of a clip the strip shows, as shares of its length.
constexpr std::array<double, 6> moments{0.05, 0.2, 0.4, 0.6, 0.8, 0.97};

const StageItem* findEntry(const StageItems& items, const QString& name) {
    for (const StageItem& item : items) {
        if (item.name == name) {
            return &item;
        }
    }
    return nullptr;
}

QColor pixelAt(const QImage& picture, QPointF point) {
    return picture.pixelColor(point.toPoint());
}

}  // namespace

class StageRender : public testing::TestWithParam<TourScene> {};

TEST_P(StageRender, EachSceneIsPaintedAtMomentsOfItsNarration) {
    const QMap<QString, NarrationPart> index = builtNarration();
    const QString name = tourscene::rawValue(GetParam());
    ASSERT_TRUE(index.contains(name)) << name.toStdString();
    const NarrationPart& part = index[name];
    testsupport::SteppedAnimations animations;
    StageWindow stage;
    ASSERT_TRUE(stage.show());
    QImage strip(StageWindow::size().width(), StageWindow::size().height() * int(moments.size()), QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    for (size_t i = 0; i < moments.size(); ++i) {
        const double t = moments.at(i) * part.length;
        stage.stage().show(GetParam(), part);
        stage.stage().setT(t);
        // The script's rows settle on their spring, which starts on the
        // clock's next step.
        animations.step(0ms);
        animations.step(2s);
        const QImage picture = stage.grab();
        ASSERT_EQ(picture.size(), StageWindow::size());
        painter.drawImage(0, StageWindow::size().height() * int(i), picture);
        // Something is drawn on the black at every moment but the first.
        bool drawn = false;
        for (int y = 0; y < picture.height() && !drawn; y += 2) {
            for (int x = 0; x < picture.width() && !drawn; x += 2) {
                drawn = qGray(picture.pixel(x, y)) > 40;
            }
        }
        EXPECT_TRUE(drawn || i == 0) << name.toStdString() << " at " << t;
        // The yours picture: the desktop's blue beside its window, its
        // panel along the top edge darker than the blue, and under the top
        // edge's middle the strip's black once it came down that far, the
        // desktop's blue before.
        const StageItems& items = stage.stage().entries();
        if (GetParam() == TourScene::yours) {
            const StageItem* desktop = findEntry(items, "yoursDesktop");
            const StageItem* stripEntry = findEntry(items, "yoursStrip");
            ASSERT_TRUE(desktop && stripEntry);
            const QColor blue = pixelAt(picture, desktop->frame.topLeft() + QPointF(20, 30));
            EXPECT_GT(blue.blue(), blue.red() + 30) << qPrintable(blue.name());
            // Between the panel's menu and where the strip comes down.
            const QColor panel = pixelAt(picture, desktop->frame.topLeft() + QPointF(30, 4));
            EXPECT_LT(qGray(panel.rgb()), qGray(blue.rgb()) - 15) << qPrintable(panel.name());
            EXPECT_GT(panel.blue(), 20) << "the panel is the desktop's, not a camera housing's black";
            const QPointF underTheEdge = desktop->frame.topLeft() + QPointF(desktop->frame.width() / 2, 20);
            const QColor middle = pixelAt(picture, underTheEdge);
            if (stripEntry->frame.bottom() > underTheEdge.y() + 2) {
                EXPECT_LT(qGray(middle.rgb()), 20) << qPrintable(middle.name());
            } else if (stripEntry->frame.bottom() < underTheEdge.y() - 2) {
                EXPECT_GT(middle.blue(), middle.red() + 30) << qPrintable(middle.name());
            }
        }
        if (GetParam() == TourScene::screen) {
            const StageItem* slide = findEntry(items, "slide");
            ASSERT_TRUE(slide);
            // The slide's paper, at most tinted by the scan band.
            EXPECT_GT(qGray(pixelAt(picture, slide->frame.topLeft() + QPointF(100, 4)).rgb()), 200);
        }
    }
    painter.end();
    const QString path = testsupport::artefactPath(QStringLiteral("tour"), name);
    ASSERT_TRUE(strip.save(path));
    std::cout << "kept " << path.toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Scenes, StageRender, testing::ValuesIn(tourscene::allCases),
                         [](const testing::TestParamInfo<TourScene>& info) {
                             return tourscene::rawValue(info.param).toStdString();
                         });

TEST(StageRender, TheScriptsRowsGlideOnTheirSpringWhenTheCurrentRowChanges) {
    const NarrationPart part = builtNarration()[QStringLiteral("reading")];
    ASSERT_FALSE(part.words.isEmpty());
    testsupport::SteppedAnimations animations;
    StageWindow stage;
    ASSERT_TRUE(stage.show());
    // The fourth word of line 5 starts row 1.
    const QList<NarrationPiece> lines = part.pieces();
    ASSERT_GT(lines.size(), 5);
    ASSERT_GT(lines.at(5).words.size(), 3);
    const double change = lines.at(5).words.at(3).from;
    stage.stage().show(TourScene::reading, part);
    stage.stage().setT(change - 0.05);
    animations.step(0ms);
    animations.step(2s);
    QQuickItem* word = stage.entry(QStringLiteral("script3"));
    ASSERT_TRUE(word);
    QQuickItem* body = StageWindow::body(word);
    ASSERT_TRUE(body);
    const double before = body->y();
    stage.stage().setT(change + 0.01);
    // Row 1 takes the place of row 0, at the script's top.
    const double after = 10;
    // The spring starts on the next step of the clock.
    animations.step(0ms);
    animations.step(100ms);
    // On its way up, not yet at the top.
    EXPECT_LT(body->y(), before - 1);
    EXPECT_GT(body->y(), after + 1);
    animations.step(2s);
    EXPECT_NEAR(body->y(), after, 0.01);
}
