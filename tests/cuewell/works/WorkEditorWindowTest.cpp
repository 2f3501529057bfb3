// The work editor the way the program opens it: its keyed window on the
// test's own display under the walk's window manager (openbox), drawn by Qt
// Quick's OpenGL renderer with its animations running. The screen is read
// back after each of the first frames the window shows: every document row
// that is drawn is drawn with its file's icon, and with its whole name.

#include "Cuewell/settings/views/Look.h"
#include "Cuewell/works/Works.h"
#include "Cuewell/works/views/WorkEditorModel.h"
#include "Cuewell/works/views/WorkWindow.h"
#include "Desktop.h"
#include "FakeWorkSession.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/app/KeyedWindow.h"
#include "Platform/defaults/Defaults.h"
#include "WorksFixture.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"
#include "support/QuickRendererChoice.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

using namespace std::chrono_literals;

namespace {

// The items of that name in the window's visual tree, in drawing order.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (item->objectName() == name) {
        found.append(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collect(child, name, found);
    }
}

// Where an item lies on the screen.
QRect onScreen(const QQuickItem* item) {
    const QPointF topLeft = item->window()->mapToGlobal(item->mapToScene(QPointF(0, 0)));
    return QRectF(topLeft, item->size()).toAlignedRect();
}

// How many pixels inside the rectangle stand out from the colour.
int standingOut(const QImage& picture, const QRect& place, QColor around) {
    int count = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const int difference = std::abs(pixel.red() - around.red()) + std::abs(pixel.green() - around.green()) +
                                   std::abs(pixel.blue() - around.blue());
            count += difference > 60 ? 1 : 0;
        }
    }
    return count;
}

struct Frame {
    qint64 ms = 0;
    QImage screen;
};

class WorkEditorWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    platform::Defaults defaults{dir.filePath("defaults.conf")};
    FakeWorkSession session;
    Works works{defaults, session, nullptr};
};

}  // namespace

TEST_F(WorkEditorWindow, EveryDocumentRowShowsItsIconFromTheFirstFrameItIsDrawnIn) {
    // Before the first window: the render tests linked here ask for the
    // software renderer at the start of the run.
    testsupport::drawWithOpenGL(TAVRO_MESA_SWRAST);
    walk::Desktop desktop;
    const QString managed = desktop.startWindowManager();
    ASSERT_TRUE(managed.isEmpty()) << managed.toStdString();
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const QString folder = worksfixture::freshFolder("editor-window");
    QList<QUrl> files;
    for (const char* name : {"Offer 2026.pdf", "Contract.docx", "Prices.xlsx", "Notes.txt"}) {
        worksfixture::write(folder + "/" + name);
        files.append(QUrl::fromLocalFile(folder + "/" + name));
    }
    const QUuid id = works.make();
    works.change(id, [](Work& work) { work.name = "Ferlo"; });
    works.add(files, id);
    WorkEditorModel editor(works, id, [] {});

    // The first frames the window shows, each read from the screen once it
    // is on it.
    const std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    platform::KeyedWindow window(engine.get(), WorkWindow::view(), WorkWindow::properties(&editor),
                                 {WorkWindow::title(), WorkWindow::size(), Look::window()});
    ASSERT_TRUE(window.loadErrors().isEmpty()) << window.loadErrors().toStdString();
    QList<Frame> frames;
    QElapsedTimer opened;
    QObject context;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &context,
        [&] {
            if (frames.size() < 12) {
                frames.append({opened.elapsed(), desktop.picture()});
                window.update();
            }
        },
        Qt::QueuedConnection);
    window.centre();
    opened.start();
    window.open();
    editor.shown();
    ASSERT_TRUE(testsupport::runUntil([&] { return frames.size() >= 12; }, 20s));
    ASSERT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    QList<QQuickItem*> icons;
    QList<QQuickItem*> names;
    collect(window.contentItem(), QStringLiteral("fileIcon"), icons);
    collect(window.contentItem(), QStringLiteral("fileName"), names);
    ASSERT_EQ(icons.size(), 4);
    ASSERT_EQ(names.size(), 4);
    int framesWithRows = 0;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames.at(i);
        frame.screen.save(testsupport::artefactPath(QStringLiteral("works"),
                                                    QStringLiteral("editor-frame-%1").arg(i, 2, 10, QChar(u'0'))));
        for (qsizetype row = 0; row < names.size(); ++row) {
            // The row's own fill, in its padding before the icon.
            const QRect icon = onScreen(icons.at(row));
            const QColor rowFill = frame.screen.pixelColor(icon.left() - 4, icon.center().y());
            // A row counts as drawn once its name is.
            if (standingOut(frame.screen, onScreen(names.at(row)), rowFill) < 10) {
                continue;
            }
            ++framesWithRows;
            EXPECT_GT(standingOut(frame.screen, icon, rowFill), 20)
                << "frame " << i << " at " << frame.ms << " ms: row " << row << " is drawn without its icon";
        }
    }
    // Each name is whole where the row has room for it.
    for (const QQuickItem* name : std::as_const(names)) {
        EXPECT_FALSE(name->property("truncated").toBool()) << name->property("text").toString().toStdString();
    }
    std::cout << "frames read: " << frames.size() << ", the last at " << frames.last().ms << " ms" << std::endl;
    EXPECT_GT(framesWithRows, 0) << "the rows were never drawn";
}
