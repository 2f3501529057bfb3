#pragma once

#include "BlockScene.h"

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>

#include <memory>

// A block view drawn offscreen on the palette's background, with a canvas
// context that records what the block hands to the host. `view` is the
// view's QML; it reads the block as `richBlock` and the context as
// `canvasContext`, and is named "block"; `properties` are further context
// properties it reads.
struct RichScene {
    RichScene(const QByteArray& view, CanvasBlockValue shown, OffscreenWindow::Look look = {}, int width = 460,
              int height = 520, const QVariantMap& properties = {})
        : context(CanvasContext({}, recording(sent, drafted), {})),
          block(std::move(shown)),
          scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n" + view, width, height,
                look, [this, properties](QQmlContext& qmlContext) {
                    qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(context));
                    qmlContext.setContextProperty(QStringLiteral("richBlock"), QVariant::fromValue(block));
                    for (auto property = properties.begin(); property != properties.end(); ++property) {
                        qmlContext.setContextProperty(property.key(), property.value());
                    }
                }) {}

    static CanvasActions recording(std::shared_ptr<QStringList> sent, std::shared_ptr<QStringList> drafted) {
        CanvasActions actions;
        actions.send = [sent](const QString& text) { *sent << text; };
        actions.draft = [drafted](const QString& text) { *drafted << text; };
        return actions;
    }

    QQuickItem* root() const { return blockscene::sceneItem(scene, "block"); }
    QQuickItem* part(const QString& name) const {
        QQuickItem* found = blockscene::itemUnder(root(), name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    std::shared_ptr<QStringList> sent = std::make_shared<QStringList>();
    std::shared_ptr<QStringList> drafted = std::make_shared<QStringList>();
    CanvasContext context;
    CanvasBlockValue block;
    OffscreenWindow scene;
};

// Every text shown under `root`, for the words no text on this system may
// say.
inline QStringList textsUnder(QQuickItem* root) {
    QStringList texts;
    for (QQuickItem* child : root->childItems()) {
        const QVariant text = child->property("text");
        if (text.isValid()) {
            texts << text.toString();
        }
        texts << textsUnder(child);
    }
    return texts;
}

// Whether a shown text names a program or key of another system.
inline bool namesAnotherSystem(const QString& text) {
    return text.contains(QStringLiteral("Open in Mail")) || text.contains(QStringLiteral("Mac")) ||
           text.contains(QStringLiteral("\u2318"));
}
