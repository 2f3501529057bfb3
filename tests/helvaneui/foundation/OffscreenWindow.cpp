#include "OffscreenWindow.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/ThemeRoot.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QQuickItem>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

namespace {

// Qt Quick draws with its software renderer in this program, so frames can
// be read back on the offscreen platform; with TAVRO_QUICK_RENDERER=opengl
// the same tests draw with the hardware renderer (OpenGL through the
// offscreen platform's GLX on the test run's X display), as the app does.
// It must be chosen before the first window exists, hence before any test
// runs. Mesa unloads its software driver when the last OpenGL context goes,
// before the leak check at exit, which then reports the driver's own
// process-long allocations with no module to name; keeping the driver loaded
// lets the check see them as still reachable.
class ChosenRenderer : public ::testing::Environment {
    void SetUp() override {
        if (OffscreenWindow::drawsWithOpenGL()) {
            driver_ = dlopen(TAVRO_MESA_SWRAST, RTLD_NOW | RTLD_NODELETE);
            QQuickWindow::setSceneGraphBackend(QStringLiteral("rhi"));
            QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        } else {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        }
    }
    void* driver_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const chosenRenderer = ::testing::AddGlobalTestEnvironment(new ChosenRenderer);

}  // namespace

OffscreenWindow::OffscreenWindow(const QByteArray& items, int width, int height, Look look,
                                 const std::function<void(QQmlEngine&)>& prepare)
    : engine_(testsupport::makeQmlEngine()) {
    if (prepare) {
        prepare(*engine_);
    }
    EXPECT_TRUE(Fonts::loadBundledFamily().ok());
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(width, height);
    window_->setColor(Qt::black);
    WindowEnvironment* environment = WindowEnvironment::of(window_.get());
    environment->setColorScheme(look.scheme);
    environment->setStaticRender(look.isStatic);
    environment->setReduceMotion(look.reduceMotion);
    if (look.themed) {
        helvaneTheme(window_.get());
    }
    const QByteArray source = "import QtQuick\nimport HelvaneUI\nItem {\n anchors.fill: parent\n" + items + "\n}\n";
    auto loaded = testsupport::loadQmlText(*engine_, source);
    EXPECT_TRUE(loaded.object) << qPrintable(loaded.errors);
    if (auto* root = qobject_cast<QQuickItem*>(loaded.object.release())) {
        root->setParent(window_->contentItem());
        root->setParentItem(window_->contentItem());
    }
    window_->show();
    window_->contentItem()->setSize(QSizeF(width, height));
    testsupport::drainEvents();
}

OffscreenWindow::~OffscreenWindow() = default;

bool OffscreenWindow::drawsWithOpenGL() {
    return qgetenv("TAVRO_QUICK_RENDERER") == "opengl";
}

QObject* OffscreenWindow::find(const char* objectName) const {
    return window_->contentItem()->findChild<QObject*>(QString::fromLatin1(objectName));
}

QImage OffscreenWindow::grab() {
    return window_->grabWindow();
}

bool nearColour(const QColor& actual, const QColor& expected, int tolerance) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}
