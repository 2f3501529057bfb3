#pragma once

#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include <memory>

// QML of the Cuewell module shown in a real window of the test run's
// display and drawn by Qt Quick's software renderer (by OpenGL in a run
// that asks for it), so its items can be measured and its pixels read back. The objects named in `context` are
// reachable by name from the QML.
class SettingsScene {
public:
    SettingsScene(const QByteArray& items, int width, int height, const QVariantMap& context = {});
    ~SettingsScene();

    QQuickWindow* window() const { return window_.get(); }
    QQuickItem* find(const char* objectName) const;
    QImage grab();
    // The item's rectangle in the window.
    QRectF place(const QQuickItem* item) const;

private:
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
};

// The first item of that name under the root, in the visual tree as well as
// among QObject children (a repeater's items are only in the former).
QQuickItem* findItem(QQuickItem* root, const QString& objectName);

// Whether two colours agree within a few steps per channel.
bool nearColour(const QColor& actual, const QColor& expected, int tolerance = 3);
