#pragma once

#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQuickItem;
namespace platform {
class NotchPanelWindow;
}

// The root view of a notch panel, laid over the whole panel in its one
// panel window, drawn dark as every notch panel is. A click on a window
// without the focus reaches the view under X11, so the first click on a
// button acts while another program is in front; the view never takes the
// focus itself (the window takes the keyboard only for a pressed text
// field). Every notch panel hosts its view this way.
class FirstClickView {
public:
    explicit FirstClickView(platform::NotchPanelWindow& window);
    ~FirstClickView();
    FirstClickView(const FirstClickView&) = delete;
    FirstClickView& operator=(const FirstClickView&) = delete;

    // Makes the view of `qml` with the given initial properties and lays
    // it into the panel in place of the one before. Gives the new root, or
    // none when the view did not load (the log says why).
    QQuickItem* host(const QUrl& qml, const QVariantMap& properties);
    QQuickItem* root() const { return root_.get(); }

private:
    platform::NotchPanelWindow& window_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickItem> root_;
};
