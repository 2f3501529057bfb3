#pragma once

#include "Platform/app/DesktopAppearance.h"
#include "SettingsScene.h"

#include <QByteArray>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>

#include <memory>

// The desktop's scheme and whether the view is drawn as a still picture.
struct SceneLook {
    platform::DesktopAppearance::ColorScheme scheme = platform::DesktopAppearance::ColorScheme::dark;
    bool isStatic = false;
};

// A view of the Cuewell module in a real window of the test run's display,
// drawn by Qt Quick's software renderer (by OpenGL in a run that asks for
// it, see SettingsScene) in the desktop's scheme and look the test names, so
// its items can be measured, pressed and its pixels read.
class SetupScene {
public:
    using Look = SceneLook;

    SetupScene(const QUrl& view, const QVariantMap& properties, QSize size, Look look = SceneLook());
    // QML text whose root item fills the window; `context` names objects
    // the text reaches.
    SetupScene(const QByteArray& items, const QVariantMap& context, QSize size, Look look = SceneLook());
    ~SetupScene();

    QQuickWindow* window() const { return window_.get(); }
    QQuickItem* root() const { return root_; }
    QQuickItem* find(const char* objectName) const;
    QImage grab();
    // Presses and releases the left button at the item's centre.
    void click(const QQuickItem* item);
    // Saves a picture among the test run's artefacts.
    static void keep(const QImage& picture, const QString& name);

private:
    void open(QSize size, Look look);
    void place(QObject* made);

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* root_ = nullptr;
};
