/*
 * Shows QML items in a real window on one shared desktop, so that tests can click in it, count its
 * frames and read back pixels. Building a view starts the desktop if need be, then creates the
 * scene, shows it and runs the event loop until the window is exposed, has swapped a frame and has
 * a place on the screen. Clicks go through the desktop and are confirmed by an event filter on the
 * window.
 */
#include "RealWindow.h"

#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/EventLoop.h"
#include "support/FrameCount.h"
#include "support/QmlLoading.h"
#include "support/SceneStill.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQmlComponent>

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace realwindow {
namespace {

// Empty until desktop() is first called; every view shares it, and the environment's teardown
// empties it.
std::unique_ptr<walk::Desktop> sharedDesktop;

class WindowDesktop : public ::testing::Environment {
    // The window manager goes before the program's last windows.
    void TearDown() override { sharedDesktop.reset(); }
};

// GoogleTest owns the environment from here on, so nothing deletes it. It is registered as the
// program's globals are set up, ahead of the tests.
[[maybe_unused]] ::testing::Environment* const windowDesktop = ::testing::AddGlobalTestEnvironment(new WindowDesktop);

// Whether a spinner shows under the item: it turns as long as it shows.
bool spinnerShowsUnder(const QQuickItem* item) {
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) {
        // A hidden child ends the search of its branch. The engine names a QML type's class after
        // its file with "_QMLTYPE" and a number added, hence the match on the start.
        return child->isVisible() &&
               (QLatin1StringView(child->metaObject()->className()).startsWith(QLatin1StringView("Spinner_QMLTYPE")) ||
                spinnerShowsUnder(child));
    });
}

}  // namespace

walk::Desktop& desktop() {
    if (!sharedDesktop) {
        sharedDesktop = std::make_unique<walk::Desktop>();
        const QString started = sharedDesktop->startWindowManager();
        // A failed start is reported but the desktop is kept, so later calls return the same one
        // without trying again.
        EXPECT_TRUE(started.isEmpty()) << started.toStdString();
    }
    return *sharedDesktop;
}

bool runsInARealWindow() {
    return QGuiApplication::platformName() == u"xcb";
}

bool fullyShown(const QQuickItem* item) {
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        // An item's opacity() is its own and leaves out its parents', so each ancestor is asked. A
        // null item passes, as the loop never runs.
        if (!up->isVisible() || up->opacity() != 1) {
            return false;
        }
    }
    return true;
}

int partlyCovered(const QImage& picture, QRect area, int background) {
    int brightest = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            brightest = std::max(brightest, picture.pixelColor(x, y).red());
        }
    }
    int partly = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int red = picture.pixelColor(x, y).red();
            // The margin of 2 at each end leaves out near-equal shades: with a background of 20
            // and a brightest of 200, reds from 23 to 197 count. If nothing is brighter than the
            // background, nothing counts.
            partly += red > background + 2 && red < brightest - 2;
        }
    }
    return partly;
}

// Counts the mouse buttons let go of over the window, as the window hears
// them.
class RealView::ButtonReleases : public QObject {
public:
    explicit ButtonReleases(QWindow& window) { window.installEventFilter(this); }

    int count() const { return count_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        count_ += event->type() == QEvent::MouseButtonRelease ? 1 : 0;
        // The base class returns false, so the window still gets the event.
        return QObject::eventFilter(watched, event);
    }

    int count_ = 0;
};

RealView::RealView(const QByteArray& items, QSize size, const QString& title,
                   const std::function<void(QQuickItem& root)>& prepare,
                   platform::DesktopAppearance::ColorScheme scheme)
    : engine_(testsupport::makeQmlEngine()) {
    desktop();
    view_ = std::make_unique<QQuickView>(engine_.get(), nullptr);
    view_->setTitle(title);
    view_->resize(size);
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    WindowEnvironment* environment = WindowEnvironment::of(view_.get());
    environment->setThemed(true);
    environment->setColorScheme(scheme);
    view_->setColor(environment->palette().background);
    QQmlComponent component(engine_.get());
    component.setData("import QtQuick\nimport HelvaneUI\nItem {\n" + items + "\n}\n",
                      QUrl(QStringLiteral("qrc:/test/Real.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    EXPECT_TRUE(root) << qPrintable(component.errorString());
    // This comes before setContent() and show(), so no frame is drawn of an unprepared root.
    if (root && prepare) {
        prepare(*root);
    }
    view_->setContent(QUrl(), &component, root);
    frameTimes_ = std::make_unique<testsupport::FrameTimes>(*view_);
    releases_ = std::make_unique<ButtonReleases>(*view_);
    view_->show();
    EXPECT_TRUE(testsupport::runUntil([&] { return view_->isExposed() && !frames().isEmpty(); }))
        << "the window was never drawn";
    EXPECT_TRUE(testsupport::runUntil([&] { return desktop().windowPlace(title).isValid(); }));
}

// Defaulted here, where ButtonReleases is complete. Members go in reverse order: the release
// counter and the frame times before the view, and the view before its engine.
RealView::~RealView() = default;

QObject* RealView::find(const char* name) const {
    return view_->rootObject()->findChild<QObject*>(QString::fromLatin1(name));
}

bool RealView::settle() {
    return testsupport::settle(*view_);
}

bool RealView::clickHeard(QPoint at) {
    // Read before the click, so a release heard at any moment after it counts, and releases from
    // earlier clicks don't.
    const int before = releases_->count();
    desktop().click(at);
    return testsupport::runUntil([&] { return releases_->count() > before; });
}

bool RealView::drawnAsItStands() {
    return (breathes_ || spinnerShowsUnder(view_->contentItem())) ? testsupport::drawFrames(*view_, 2) : settle();
}

QPoint RealView::onScreen(QQuickItem* item, QPointF at) const {
    return view_->mapToGlobal(item->mapToScene(at).toPoint());
}

}  // namespace realwindow
