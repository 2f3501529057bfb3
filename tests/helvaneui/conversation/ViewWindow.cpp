/*
 * Puts QML into a real X window and lets a test find, click and photograph its items. open() has
 * to come first, as the lookups and waits use the view and the frame count it sets up. An item is
 * found by name among the visible ones, its place is turned into screen coordinates, and the
 * desktop helper clicks or copies there. The waits run the event loop while the render thread
 * counts frames.
 */
#include "ViewWindow.h"

#include "HelvaneUI/conversation/ConversationHooksScope.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"
#include "support/SceneStill.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSGRendererInterface>

using namespace std::chrono_literals;
using conversationdesktop::desktop;

namespace {

// Lists a parent before its children and leaves out `under` itself. Hidden items are included;
// every() sorts them out.
void collect(QQuickItem* under, QList<QQuickItem*>& into) {
    for (QQuickItem* child : under->childItems()) {
        into.append(child);
        collect(child, into);
    }
}

}  // namespace

void ViewWindow::open(const QString& title, QSize size, const QByteArray& items,
                      const QList<std::pair<QString, QObject*>>& models) {
    ASSERT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    desktop();
    engine = testsupport::makeQmlEngine();
    // The names must exist before the component is created, since its bindings look them up as
    // they are first evaluated.
    for (const auto& [name, model] : models) {
        engine->rootContext()->setContextProperty(name, model);
    }
    view = std::make_unique<QQuickView>(engine.get(), nullptr);
    view->setTitle(title);
    view->resize(size);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    WindowEnvironment* environment = WindowEnvironment::of(view.get());
    environment->setColorScheme(platform::DesktopAppearance::ColorScheme::dark);
    view->setColor(environment->palette().background);
    QQmlComponent component(engine.get());
    component.setData("import QtQuick\nimport HelvaneUI\nItem {\n" + items + "\n}\n",
                      QUrl(QStringLiteral("qrc:/test/Card.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    ASSERT_TRUE(root) << qPrintable(component.errorString());
    view->setContent(QUrl(), &component, root);
    // frameSwapped comes from the render thread. The direct connection counts there at once,
    // without waiting for the event loop, which is why `frames` is atomic. It is made before
    // show() so that the first frame counts.
    QObject::connect(
        view.get(), &QQuickWindow::frameSwapped, view.get(), [this] { ++frames; }, Qt::DirectConnection);
    frameTimes = std::make_unique<testsupport::FrameTimes>(*view);
    view->show();
    ASSERT_TRUE(testsupport::runUntil([&] { return view->isExposed() && frames > 0; }));
    ASSERT_TRUE(testsupport::runUntil([&] { return desktop().windowPlace(view->title()).isValid(); }));
    EXPECT_EQ(view->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
}

QList<QQuickItem*> ViewWindow::every(const QString& name) const {
    QList<QQuickItem*> all;
    collect(view->contentItem(), all);
    QList<QQuickItem*> named;
    for (QQuickItem* candidate : all) {
        // isVisible() is also false for an item whose parent is hidden, but stays true at opacity
        // 0.
        if (candidate->objectName() == name && candidate->isVisible()) {
            named.append(candidate);
        }
    }
    return named;
}

QQuickItem* ViewWindow::one(const char* name) const {
    // Without a match value(0) gives null, where at(0) would abort; with several it gives the
    // first.
    return every(QString::fromLatin1(name)).value(0);
}

QRect ViewWindow::onScreen(QQuickItem* item) const {
    return QRect(view->mapToGlobal(item->mapToScene(QPointF()).toPoint()), item->size().toSize());
}

QRect ViewWindow::windowRect() const {
    return QRect(view->mapToGlobal(QPoint()), view->size());
}

void ViewWindow::click(const char* name) const {
    // A button still carried by a spring or a growing page would be missed
    // where it was: the click waits until its place held over two frames
    // drawn since (asked for, as a view at rest draws none by itself).
    QRect place;
    qsizetype heldSince = 0;
    const bool held = testsupport::runUntil(
        [&] {
            QQuickItem* item = one(name);
            const qsizetype drawn = frameTimes->all().size();
            const QRect now = item ? onScreen(item) : QRect();
            // A missing item or a new place starts the count again. If the place last changed when
            // 10 frames were drawn, the click waits for the 12th.
            if (!item || now != place) {
                place = now;
                heldSince = drawn;
            }
            view->update();
            return item && drawn >= heldSince + 2;
        },
        testsupport::realWork);
    ASSERT_TRUE(held) << name << " never held its place";
    desktop().click(place.center());
}

void ViewWindow::runFor(std::chrono::milliseconds span) {
    QElapsedTimer waited;
    waited.start();
    // The limit lies a second beyond the span, so the elapsed time ends the wait, not the limit.
    testsupport::runUntil([&] { return waited.elapsed() >= span.count(); }, span + 1s);
}

void ViewWindow::settled() {
    ASSERT_TRUE(testsupport::settle(*view));
}

void ViewWindow::expectShown(std::initializer_list<const char*> names, const QString& folder, const QString& picture) {
    if (breathes) {
        // Laid out anew and drawn at least once since the change.
        const int from = frames;
        // The first swap may belong to a frame already under way when the change was made; the
        // second cannot.
        ASSERT_TRUE(testsupport::runUntil([&] { return frames >= from + 2; }));
    } else {
        settled();
    }
    for (const char* name : names) {
        QQuickItem* shown = one(name);
        ASSERT_TRUE(shown) << name;
        // Only the part inside the window counts: an item 100 wide with 4 pixels showing fails,
        // with 5 it passes.
        const QRect place = onScreen(shown).intersected(windowRect());
        EXPECT_GT(place.width(), 4) << name;
        EXPECT_GT(place.height(), 4) << name;
    }
    // Kept last: a missing item returns above and leaves no picture, while one that is too small
    // still gets its picture.
    desktop().picture().copy(windowRect()).save(testsupport::artefactPath(folder, picture));
}

QQuickItem* ViewWindow::inputOf(const char* field) const {
    QQuickItem* shown = one(field);
    return shown ? shown->property("inputItem").value<QQuickItem*>() : nullptr;
}

void ViewWindow::giveHooks(const ConversationHooks& hooks) const {
    auto* scope = view->contentItem()->findChild<ConversationHooksScope*>(QStringLiteral("scope"));
    ASSERT_TRUE(scope);
    scope->setHooks(hooks);
}
