/*
 * Keeps one window from its making to its closing within a single coroutine, setting colour and
 * scheme before the QML loads and the size after, since that is read from the loaded root item.
 */
#include "Cuewell/harness/views/ScenarioPicture.h"

#include "Cuewell/harness/views/HarnessWindow.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "Platform/clock/Clock.h"

#include <QQuickItem>

#include <cmath>
#include <memory>

QCoro::Task<> ScenarioPicture::take(QString folder, QString name, QUrl view, QVariantMap properties, Then then,
                                    Scheme scheme, QColor backdrop) {
    auto window = std::make_unique<HarnessWindow>(QRect(place, QSize(1, 1)));
    if (backdrop.isValid()) {
        window->setColor(backdrop);
    }
    WindowEnvironment* environment = WindowEnvironment::of(window.get());
    environment->setThemed(true);
    if (scheme == Scheme::dark) {
        environment->setColorScheme(WindowEnvironment::ColorScheme::dark);
    }
    window->host(view, properties);
    // Rounds up, so a width of 300.2 becomes 301 and nothing is cut off; a view that did not load
    // leaves the window at 1 by 1.
    if (const QQuickItem* root = window->rootObject()) {
        window->resize(QSize(int(std::ceil(root->implicitWidth())), int(std::ceil(root->implicitHeight())))
                           .expandedTo(QSize(1, 1)));
    }
    window->present();
    if (then) {
        co_await then();
    }
    co_await platform::Clock::shared().sleep(drawing);
    window->photograph(HarnessWindow::picturePath(folder, name));
    window->close();
}
