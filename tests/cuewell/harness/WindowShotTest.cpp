// A window's picture as it draws itself, in the format its file names.

#include "Cuewell/harness/views/WindowShot.h"
#include "support/FullDisk.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QColor blue(0x20, 0x90, 0xe0);

void showSmallBlue(QQuickWindow& window) {
    window.resize(120, 80);
    window.setColor(blue);
    window.show();
}

}  // namespace

TEST(WindowShot, TheWindowIsDrawnIntoAPngOrAJpeg) {
    QQuickWindow window;
    showSmallBlue(window);
    QTemporaryDir folder;
    for (const QString& name : {QStringLiteral("shot.png"), QStringLiteral("shot.JPG"), QStringLiteral("shot.jpeg")}) {
        const QString file = folder.filePath(name);
        ASSERT_TRUE(WindowShot::take(window, file).ok()) << name.toStdString();
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_EQ(picture.size(), QSize(120, 80) * window.devicePixelRatio());
        const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        EXPECT_NEAR(middle.red(), 0x20, 6) << name.toStdString();
        EXPECT_NEAR(middle.green(), 0x90, 6);
        EXPECT_NEAR(middle.blue(), 0xe0, 6);
    }
    const auto refused = WindowShot::take(window, folder.filePath(QStringLiteral("shot.gif")));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message,
              QStringLiteral("A window picture is a .png or .jpg file, not %1.").arg(folder.filePath("shot.gif")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("shot.gif"))));
}

// On a full disk the picture is not written, and is said not to be; the one
// taken before stays whole and nothing is left beside it.
TEST(WindowShot, AFullDiskKeepsThePictureBefore) {
    QQuickWindow window;
    showSmallBlue(window);
    QTemporaryDir folder;
    testsupport::FullDisk disk(folder.path(), 256 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    for (const QString& name : {QStringLiteral("shot.png"), QStringLiteral("shot.jpg")}) {
        SCOPED_TRACE(name.toStdString());
        const QString file = folder.filePath(name);
        window.setColor(blue);
        ASSERT_TRUE(WindowShot::take(window, file).ok());
        QFile taken(file);
        ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
        const QByteArray before = taken.readAll();
        taken.close();
        ASSERT_TRUE(disk.fill());
        window.setColor(QColor(0xe0, 0x30, 0x20));
        const auto full = WindowShot::take(window, file);
        ASSERT_FALSE(full.ok());
        EXPECT_EQ(full.error().message, QStringLiteral("Couldn't write the window picture %1.").arg(file));
        ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
        EXPECT_EQ(taken.readAll(), before);
        EXPECT_EQ(disk.entries(), QStringList{name});
        disk.empty();
        QFile::remove(file);
    }
}
