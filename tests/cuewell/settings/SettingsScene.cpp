#include "SettingsScene.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"
#include "support/QuickRendererChoice.h"

#include <QQmlContext>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Qt Quick draws with its software renderer in this program, so frames can
// be read back; it must be chosen before the first window exists. A run that
// asks for OpenGL (see `testsupport::chooseQuickRenderer`) is left to the
// program's own choice of it: the scenes then draw with OpenGL too, whatever
// order the program's test environments were registered in.
class SoftwareQuick : public ::testing::Environment {
    void SetUp() override {
        if (!testsupport::drawsWithOpenGL()) {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        }
    }
};

[[maybe_unused]] ::testing::Environment* const softwareQuick = ::testing::AddGlobalTestEnvironment(new SoftwareQuick);

}  // namespace

SettingsScene::SettingsScene(const QByteArray& items, int width, int height, const QVariantMap& context)
    : engine_(testsupport::makeQmlEngine()) {
    for (auto it = context.begin(); it != context.end(); ++it) {
        engine_->rootContext()->setContextProperty(it.key(), it.value());
    }
    EXPECT_TRUE(Fonts::loadBundledFamily().ok());
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(width, height);
    window_->setColor(Qt::black);
    const QByteArray source =
        "import QtQuick\nimport QtQuick.Layouts\nimport HelvaneUI\nimport Cuewell\nItem {\n anchors.fill: parent\n" +
        items + "\n}\n";
    auto loaded = testsupport::loadQmlText(*engine_, source);
    EXPECT_TRUE(loaded.object) << qPrintable(loaded.errors);
    if (auto* root = qobject_cast<QQuickItem*>(loaded.object.release())) {
        root->setParent(window_->contentItem());
        root->setParentItem(window_->contentItem());
    }
    window_->show();
    window_->contentItem()->setSize(QSizeF(width, height));
    testsupport::runUntil([this] { return window_->isExposed(); });
    // Typing reaches the focused field of the active window only.
    window_->requestActivate();
    testsupport::runUntil([this] { return window_->isActive(); }, std::chrono::seconds(2));
    testsupport::drainEvents();
}

SettingsScene::~SettingsScene() = default;

QQuickItem* SettingsScene::find(const char* objectName) const {
    return findItem(window_->contentItem(), QString::fromLatin1(objectName));
}

QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    if (!root) {
        return nullptr;
    }
    if (root->objectName() == objectName) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName)) {
            return found;
        }
    }
    return root->findChild<QQuickItem*>(objectName);
}

QImage SettingsScene::grab() {
    testsupport::drainEvents();
    return window_->grabWindow();
}

QRectF SettingsScene::place(const QQuickItem* item) const {
    return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
}

bool nearColour(const QColor& actual, const QColor& expected, int tolerance) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}
