// The one rule of whether the strip shows what lies beneath it, read by the
// panel (from its window's renderer) and by the settings' note (from the
// program's choice of renderer).

#include "Cuewell/prompter/views/SeeThrough.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

TEST(SeeThrough, EveryRendererButTheSoftwareOneShowsWhatLiesBeneath) {
    const struct {
        QSGRendererInterface::GraphicsApi api;
        bool shows;
    } cases[] = {
        {QSGRendererInterface::Software, false}, {QSGRendererInterface::OpenGL, true},
        {QSGRendererInterface::Vulkan, true},    {QSGRendererInterface::OpenVG, true},
        {QSGRendererInterface::Unknown, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SeeThrough::drawnWith(c.api), c.shows) << c.api;
    }
}

// A window drawn with this run's renderer answers as the program's choice
// does: the panel and the settings' note never disagree.
TEST(SeeThrough, AWindowDrawnHereAnswersAsTheProgramsRenderer) {
    QQuickWindow window;
    window.resize(40, 20);
    ASSERT_FALSE(window.grabWindow().isNull());
    const QSGRendererInterface* renderer = window.rendererInterface();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(SeeThrough::drawnWith(renderer->graphicsApi()), SeeThrough::drawnHere());
}
