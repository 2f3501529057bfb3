#include "SetupScene.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>

#include <gtest/gtest.h>

SetupScene::SetupScene(const QUrl& view, const QVariantMap& properties, QSize size, Look look)
    : engine_(testsupport::makeQmlEngine()) {
    open(size, look);
    QQmlComponent component(engine_.get(), view, QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        ADD_FAILURE() << qPrintable(component.errorString());
        return;
    }
    place(component.createWithInitialProperties(properties));
}

SetupScene::SetupScene(const QByteArray& items, const QVariantMap& context, QSize size, Look look)
    : engine_(testsupport::makeQmlEngine()) {
    for (auto it = context.begin(); it != context.end(); ++it) {
        engine_->rootContext()->setContextProperty(it.key(), it.value());
    }
    open(size, look);
    const QByteArray source = "import QtQuick\nimport HelvaneUI\nimport Cuewell\n" + items + "\n";
    auto loaded = testsupport::loadQmlText(*engine_, source);
    EXPECT_TRUE(loaded.object) << qPrintable(loaded.errors);
    place(loaded.object.release());
}

void SetupScene::open(QSize size, Look look) {
    EXPECT_TRUE(Fonts::loadBundledFamily().ok());
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    window_->setColor(Qt::black);
    WindowEnvironment* environment = WindowEnvironment::of(window_.get());
    environment->setColorScheme(look.scheme);
    environment->setStaticRender(look.isStatic);
}

void SetupScene::place(QObject* made) {
    root_ = qobject_cast<QQuickItem*>(made);
    if (!root_) {
        ADD_FAILURE() << "the view made no item";
        delete made;
        return;
    }
    root_->setParent(window_->contentItem());
    root_->setParentItem(window_->contentItem());
    if (root_->width() <= 0) {
        root_->setSize(window_->size());
    }
    window_->show();
    testsupport::runUntil([this] { return window_->isExposed(); });
    root_->forceActiveFocus();
    testsupport::drainEvents();
}

SetupScene::~SetupScene() {
    // The view goes before its window, as when a window closes.
    delete root_;
}

QQuickItem* SetupScene::find(const char* objectName) const {
    return findItem(window_->contentItem(), QString::fromLatin1(objectName));
}

QImage SetupScene::grab() {
    testsupport::drainEvents();
    return window_->grabWindow();
}

void SetupScene::click(const QQuickItem* item) {
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, window_->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.get(), &event);
    }
    testsupport::drainEvents();
}

void SetupScene::keep(const QImage& picture, const QString& name) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts/setup");
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + u'/' + name + QStringLiteral(".png")));
}
