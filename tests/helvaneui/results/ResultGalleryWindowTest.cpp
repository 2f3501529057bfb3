// The gallery of result blocks as a user sees it: a real window on the
// test's own X server under a window manager (openbox), drawn by Qt Quick's
// OpenGL renderer on its render thread, clicked and typed at through the X
// server's test extension. A picture of the screen is kept as an artefact.

#include "Desktop.h"
#include "ResultGallery.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

using resultgallery::isText;
using resultgallery::itemsUnder;
using resultgallery::shown;

// The share of pixels of two pictures of the same size whose channels
// differ by more than a few steps.
double differingShare(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    if (left.size() != right.size() || left.isNull()) {
        return 1;
    }
    qint64 differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            if (std::abs(qRed(l[x]) - qRed(r[x])) > 8 || std::abs(qGreen(l[x]) - qGreen(r[x])) > 8 ||
                std::abs(qBlue(l[x]) - qBlue(r[x])) > 8) {
                ++differing;
            }
        }
    }
    return double(differing) / (double(left.width()) * left.height());
}

// Lit pixels (any channel off the background) inside a part of a picture.
int inkIn(const QImage& picture, QRect area, QColor background) {
    int ink = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                60) {
                ++ink;
            }
        }
    }
    return ink;
}

TEST(ResultGalleryWindow, DrawsOnScreenSelectsOnlyTheFallbackTextAndStaysStill) {
    ASSERT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), u"xcb"_s);
    walk::Desktop desktop;
    ASSERT_EQ(desktop.startWindowManager(), QString());
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    QQuickView view(engine.get(), nullptr);
    view.setTitle(u"Result blocks"_s);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(resultgallery::width, resultgallery::height);
    view.setColor(Qt::black);
    WindowEnvironment::of(&view)->setColorScheme(platform::DesktopAppearance::ColorScheme::dark);
    view.setContent(QUrl(), nullptr, nullptr);
    QQmlComponent component(engine.get());
    component.setData("import QtQuick\nimport HelvaneUI\nItem {\n" + resultgallery::items() + "\n}\n", QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* rootItem = qobject_cast<QQuickItem*>(root.get());
    rootItem->setParentItem(view.contentItem());
    rootItem->setSize(QSizeF(resultgallery::width, resultgallery::height));
    resultgallery::fill(rootItem);

    std::atomic<bool> renderThread = false;
    QObject::connect(
        &view, &QQuickWindow::beforeRendering, &view,
        [&] { renderThread = QThread::currentThread() != QGuiApplication::instance()->thread(); },
        Qt::DirectConnection);
    int frames = 0;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { ++frames; });
    view.show();
    ASSERT_TRUE(testsupport::runUntil([&] { return !desktop.windowPlace(view.title()).isEmpty() && frames > 0; }));
    ASSERT_TRUE(view.rendererInterface());
    EXPECT_EQ(view.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    EXPECT_TRUE(renderThread) << "drawn on Qt's render thread";

    // Nothing animates: once the window manager's placing and the first
    // frames are over (half a second without a frame), the window draws no
    // frame in 2 s.
    ASSERT_TRUE(testsupport::runUntil([&] { return view.isExposed(); }));
    QElapsedTimer settling;
    settling.start();
    int settled = -1;
    while (settled != frames && settling.elapsed() < 10000) {
        settled = frames;
        testsupport::runUntil([&] { return frames != settled; }, std::chrono::milliseconds(500));
    }
    ASSERT_EQ(settled, frames) << "the window kept drawing";
    QElapsedTimer still;
    still.start();
    testsupport::runUntil([&] { return frames != settled; }, std::chrono::milliseconds(2000));
    EXPECT_EQ(frames - settled, 0) << "frames drawn while nothing changed";
    EXPECT_GE(still.elapsed(), 2000);

    const QRect place = desktop.windowPlace(view.title());
    const QImage screen = desktop.picture();
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen.save(testsupport::artefactPath(u"helvaneui-results-window"_s, u"screen"_s)));
    const QImage onScreen = screen.copy(QRect(view.mapToGlobal(QPoint(0, 0)), view.size()));
    const QImage rendered = view.grabWindow();
    EXPECT_TRUE(rendered.save(testsupport::artefactPath(u"helvaneui-results-window"_s, u"rendered"_s)));
    EXPECT_LT(differingShare(onScreen, rendered.scaled(onScreen.size())), 0.01)
        << "the screen shows what the renderer drew (window at " << place.x() << "," << place.y() << ")";

    // Every shown text has a place on screen with ink in it.
    const QColor background = WindowEnvironment::of(&view)->palette().background;
    int texts = 0;
    for (QQuickItem* item : itemsUnder(rootItem)) {
        const QString text = item->property("text").toString();
        if (!(item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) || !shown(item) ||
            text.trimmed().isEmpty()) {
            continue;
        }
        ++texts;
        EXPECT_GT(item->width(), 0) << text.toStdString();
        EXPECT_GT(item->height(), 0) << text.toStdString();
        const QRect box(view.mapToGlobal(item->mapToScene(QPointF(0, 0)).toPoint()), item->size().toSize());
        EXPECT_GT(inkIn(screen, box, background), 0) << "no ink for " << text.toStdString();
    }
    EXPECT_GT(texts, 40);
    // The metric values are drawn in the equal-width digits face.
    QQuickItem* value = resultgallery::named(rootItem, u"metricValue"_s);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->property("font").value<QFont>().family(), Fonts::tabularFamily());

    // A drag over the fallback text and Ctrl+C copy exactly that text.
    auto* fallback = resultgallery::named(rootItem, u"unsupportedText"_s);
    ASSERT_TRUE(fallback);
    const QString fallbackText = fallback->property("text").toString();
    const QPoint start = view.mapToGlobal(fallback->mapToScene(QPointF(1, 3)).toPoint());
    const QPoint end =
        view.mapToGlobal(fallback->mapToScene(QPointF(fallback->width() - 1, fallback->height() - 2)).toPoint());
    desktop.press(start);
    desktop.moveTo((start + end) / 2);
    desktop.moveTo(end);
    desktop.release();
    ASSERT_TRUE(testsupport::runUntil([&] { return fallback->property("selectedText").toString() == fallbackText; }))
        << fallback->property("selectedText").toString().toStdString();
    QGuiApplication::clipboard()->clear();
    desktop.key(u"ctrl+c"_s);
    EXPECT_TRUE(testsupport::runUntil([&] { return QGuiApplication::clipboard()->text() == fallbackText; }))
        << QGuiApplication::clipboard()->text().toStdString();
    // The heading and the reason are not selectable text.
    for (const char* name : {"unsupportedHeading", "unsupportedReason"}) {
        auto* part = resultgallery::named(rootItem, QString::fromLatin1(name));
        ASSERT_TRUE(part) << name;
        for (QQuickItem* item : QList<QQuickItem*>{part} + itemsUnder(part)) {
            EXPECT_FALSE(item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput")) << name;
        }
    }

    // A click on the disabled "Open" chip changes nothing.
    auto* file = resultgallery::named(rootItem, u"fileAvailable"_s);
    ASSERT_TRUE(file);
    auto* open = resultgallery::named(file, u"fileOpen"_s);
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->isVisible());
    EXPECT_FALSE(open->isEnabled());
    QObject::connect(open, SIGNAL(clicked()), &view, SLOT(close()));
    const QPoint chip = view.mapToGlobal(open->mapToScene(QPointF(open->width() / 2, open->height() / 2)).toPoint());
    desktop.click(chip);
    testsupport::drainEvents();
    EXPECT_FALSE(open->property("pressed").toBool());
    EXPECT_TRUE(view.isVisible()) << "the chip's click reached nothing";
    root.reset();
}

}  // namespace
