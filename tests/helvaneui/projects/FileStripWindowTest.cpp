// The file strip in a real window drawn by OpenGL on Qt's render thread:
// the thumbnails of a PNG and a PDF come in and show on the screen.

#include "DropWindow.h"
#include "OffscreenWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FileStripWindow, TheThumbnailsShowOnTheScreen) {
    QTemporaryDir folder;
    // The same blue and orange halves as a plain photo tile needs: blue up to x 149, so a point
    // near the tile's left side must come out blue.
    const QString photo = folder.filePath(u"photo.png"_s);
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(0xd9, 0x5f, 0x3a));
    QPainter(&picture).fillRect(QRect(0, 0, 150, 200), QColor(0x3a, 0x8f, 0xd9));
    ASSERT_TRUE(picture.save(photo));
    const QString report = folder.filePath(u"report.pdf"_s);
    {
        // The painter and then the writer end with this block, which completes the PDF before the
        // strip is given its path.
        QPdfWriter writer(report);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, writer.width(), writer.height()), Qt::white);
        painter.fillRect(QRect(0, 0, writer.width(), writer.height() / 3), QColor(0x3a, 0x8f, 0xd9));
    }
    // The window is declared after the folder and so is destroyed before the files are removed.
    DropWindow scene("FileStrip { objectName: \"strip\"; x: 12; y: 12; width: 300 }\n", QSize(330, 150));
    QObject* strip = scene.item("strip");
    ASSERT_TRUE(strip);
    // notes.md is never written. Its tile counts towards the three, but the wait below asks for
    // the first two pictures only.
    strip->setProperty("paths", QStringList{photo, report, folder.filePath(u"notes.md"_s)});
    const QList<QQuickItem*> pictures = drawnItemsNamed(strip, u"thumbPicture"_s);
    ASSERT_TRUE(testsupport::runUntil([&] {
        // The tiles are looked up again in each round, so the check does not depend on items found
        // before the strip was filled.
        const QList<QQuickItem*> now = drawnItemsNamed(strip, u"thumbPicture"_s);
        return now.size() == 3 && now.at(0)->isVisible() && now.at(1)->isVisible();
    }));
    const QList<QQuickItem*> items = drawnItemsNamed(strip, u"stripItem"_s);
    const QPoint inPhoto = scene.onScreen(items.at(0), QPointF(20, 46));
    // The page's blue top third, below the tile's inset.
    const QPoint inPage = scene.onScreen(items.at(1), QPointF(37, 12));
    QImage screen;
    // A visible item is not yet a drawn one, as the render thread puts the frame on the screen
    // later. The screen is therefore pictured again and again until both points are blue, and the
    // last picture is the one saved below.
    EXPECT_TRUE(testsupport::runUntil([&] {
        screen = realwindow::desktop().picture();
        return nearColour(screen.pixelColor(inPhoto), QColor(0x3a, 0x8f, 0xd9), 16) &&
               nearColour(screen.pixelColor(inPage), QColor(0x3a, 0x8f, 0xd9), 16);
    })) << "the photo's and the page's own colours on the screen";
    EXPECT_TRUE(screen.save(testsupport::artefactPath(u"helvaneui-projects"_s, u"file-strip-window"_s)));
    strip->setProperty("paths", QStringList());
}
