// The prompter's panel drawn by Qt Quick's hardware renderer (OpenGL
// through the offscreen platform's GLX), where its shader runs: the water
// really opens a hole to the desktop under the pointer, and everything,
// the drop glow too, is clipped to the outline's rounded corners rather
// than the panel's rectangle.

#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"
#include "support/QuickRendererChoice.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The RHI renderer with OpenGL, chosen before the first window exists.
class HardwareQuick : public ::testing::Environment {
    void SetUp() override { testsupport::drawWithOpenGL(TAVRO_MESA_SWRAST); }
};

[[maybe_unused]] ::testing::Environment* const hardwareQuick = ::testing::AddGlobalTestEnvironment(new HardwareQuick);

const QColor desktop(0x80, 0x80, 0x80);

// The panel on the island: 820 × 140 points, centred at the top of a
// 900 × 200 window, its corners rounded by 28.
struct Panel {
    PrompterViewModel model;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();

    explicit Panel(const PrompterViewState& state) {
        EXPECT_TRUE(Fonts::loadBundledFamily().ok());
        model.script(state);
        window->resize(900, 200);
        window->setColor(desktop);
        QQmlComponent component(engine.get(),
                                QUrl(QStringLiteral("qrc:/qt/qml/Cuewell/prompter/views/PrompterView.qml")),
                                QQmlComponent::PreferSynchronous);
        EXPECT_TRUE(component.isReady()) << qPrintable(component.errorString());
        auto* view = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}}));
        EXPECT_TRUE(view);
        if (view) {
            view->setParent(window->contentItem());
            view->setParentItem(window->contentItem());
            view->setSize(QSizeF(900, 200));
        }
        window->show();
        testsupport::drainEvents();
    }

    QImage grab() {
        testsupport::drainEvents();
        return window->grabWindow();
    }
};

PrompterViewState island() {
    PrompterViewState state;
    state.shown = true;
    state.active = true;
    state.island = true;
    state.strip = 140;
    state.inset = 14;
    return state;
}

bool near(const QColor& pixel, const QColor& colour, int tolerance = 3) {
    return std::abs(pixel.red() - colour.red()) <= tolerance && std::abs(pixel.green() - colour.green()) <= tolerance &&
           std::abs(pixel.blue() - colour.blue()) <= tolerance;
}

}  // namespace

TEST(PanelHardware, TheDropGlowStaysInsideTheRoundedOutline) {
    PrompterViewState state = island();
    state.target = true;
    Panel panel(state);
    ASSERT_EQ(panel.window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    const QImage picture = panel.grab();
    // Inside the panel along its top edge the glow lights the black.
    const QColor edge = picture.pixelColor(450, 4);
    EXPECT_GT(edge.blue(), 40) << qPrintable(edge.name());
    // In the corner outside the curve but inside the rectangle, and just
    // beside the panel, nothing of the glow shows: the desktop does.
    for (const QPoint point : {QPoint(41, 1), QPoint(42, 3), QPoint(858, 1), QPoint(41, 138), QPoint(35, 70)}) {
        EXPECT_TRUE(near(picture.pixelColor(point), desktop))
            << point.x() << "," << point.y() << " " << qPrintable(picture.pixelColor(point).name());
    }
}

TEST(PanelHardware, TheWaterOpensAHoleToTheDesktopUnderThePointer) {
    PrompterViewState state = island();
    Panel dry(state);
    EXPECT_TRUE(near(dry.grab().pixelColor(450, 70), Qt::black, 2));

    state.water = QPointF(410, 70);
    Panel wet(state);
    // The drop grows in on its spring; once grown the desktop shows through
    // its middle, and far from it the panel is its thinned black (0.74).
    ASSERT_TRUE(testsupport::runUntil([&] { return near(wet.grab().pixelColor(450, 70), desktop); }));
    const int thinned = qRound(desktop.red() * (1 - 0.74));
    EXPECT_TRUE(near(wet.grab().pixelColor(80, 20), QColor(thinned, thinned, thinned)))
        << qPrintable(wet.grab().pixelColor(80, 20).name());
}
