#include "OffscreenWindow.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/ThemeRoot.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"
#include "support/QuickRendererChoice.h"
#include "support/SharedQmlEngine.h"

#include <QQuickItem>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The renderer of this run (see `testsupport::chooseQuickRenderer`), chosen
// before any test runs.
class ChosenRenderer : public ::testing::Environment {
    void SetUp() override { testsupport::chooseQuickRenderer(TAVRO_MESA_SWRAST); }
};

[[maybe_unused]] ::testing::Environment* const chosenRenderer = ::testing::AddGlobalTestEnvironment(new ChosenRenderer);

}  // namespace

OffscreenWindow::OffscreenWindow(const QByteArray& items, int width, int height, Look look,
                                 const std::function<void(QQmlContext&)>& prepare, const QByteArray& imports,
                                 std::unique_ptr<QQmlEngine> ownEngine)
    : ownEngine_(std::move(ownEngine)),
      engine_(ownEngine_ ? ownEngine_.get() : &testsupport::sharedQmlEngine()),
      context_(std::make_unique<QQmlContext>(engine_->rootContext())) {
    if (prepare) {
        prepare(*context_);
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
    const QByteArray source =
        "import QtQuick\nimport HelvaneUI\n" + imports + "Item {\n anchors.fill: parent\n" + items + "\n}\n";
    auto loaded = testsupport::loadQmlText(*engine_, source, context_.get());
    EXPECT_TRUE(loaded.object) << qPrintable(loaded.errors);
    if (auto* root = qobject_cast<QQuickItem*>(loaded.object.release())) {
        root->setParent(window_->contentItem());
        root->setParentItem(window_->contentItem());
        root_ = root;
    }
    window_->show();
    window_->contentItem()->setSize(QSizeF(width, height));
    testsupport::drainEvents();
}

OffscreenWindow::~OffscreenWindow() {
    // A window lets its scene graph go before it deletes its items, and a
    // texture that dies with its item (a recoloured image's, as a menu
    // item's indicator has) is only freed by a later frame of the render
    // context. So the scene goes first, and one more frame frees them.
    delete root_;
    window_->grabWindow();
    window_.reset();
    context_.reset();
    // What the scene's scripts made and no one holds goes with the scene (by
    // the next turn of the event loop, at the latest the test's end), as it
    // went with an engine of the scene's own: no later test meets it.
    engine_->collectGarbage();
}

bool OffscreenWindow::drawsWithOpenGL() {
    return testsupport::drawsWithOpenGL();
}

QString OffscreenWindow::rendererName() {
    return drawsWithOpenGL() ? QStringLiteral("opengl") : QStringLiteral("software");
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

namespace {

// Tests wait on these walks every few milliseconds, so a walk copies no
// list of children and gathers into one list.
void gatherDrawnItemsNamed(const QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name) {
            found.append(child);
        }
        gatherDrawnItemsNamed(child, name, found);
    }
}

}  // namespace

QList<QQuickItem*> drawnItemsNamed(QObject* under, const QString& name) {
    QList<QQuickItem*> found;
    if (const auto* item = qobject_cast<QQuickItem*>(under)) {
        gatherDrawnItemsNamed(item, name, found);
    }
    return found;
}
